#include <zv/Files.h>

#include <filesystem>
#include <system_error>

namespace zv {

bool isRegularFile(const std::string &fileName) {
  std::error_code error;
  return std::filesystem::is_regular_file(fileName, error);
}

std::string workingDirectory() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  if (error)
    return "(unknown: " + error.message() + ")";
  return here.string();
}

} // namespace zv
