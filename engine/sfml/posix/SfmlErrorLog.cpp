#include "SfmlErrorLog.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace zv {

namespace {

// ALSA, under the audio library, writes its complaints straight to the terminal; they go
// the way of SFML's own, marked as ALSA's. Its format is ALSA's printf format.
__attribute__((format(printf, 5, 6))) void logAlsaError(const char *, int, const char *, int,
                                                        const char *format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  reportLibraryMessage("ALSA", text);
}

} // namespace

void routeAudioLibraryMessages() {
  snd_lib_error_set_handler(logAlsaError);
  // OpenAL Soft's own messages ("AL lib: (EE) ...") go to the terminal too; what they say
  // reaches the log through SFML's. It reads this at its first use, so this is in time; a
  // player who wants them sets ALSOFT_LOGLEVEL.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
}

} // namespace zv
