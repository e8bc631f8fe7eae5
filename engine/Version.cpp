#include <zv/Version.h>

namespace zv {

const char *engineVersion() {
  return ZV_VERSION_STRING;
}

} // namespace zv
