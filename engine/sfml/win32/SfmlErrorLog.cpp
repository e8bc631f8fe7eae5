#include "SfmlErrorLog.h"

namespace zv {

// On Windows the audio library's messages all come through SFML's error stream.
void routeAudioLibraryMessages() {}

} // namespace zv
