#pragma once
// SFML writes its complaints to its own error stream, the terminal by default. While the
// engine runs they go to the log instead, each distinct message once: without a sound
// card the audio library repeats a handful of messages thousands of times a start. So do
// ALSA's, which it writes to the terminal itself. What every system shares is in
// SfmlErrorLog.cpp; the audio libraries that each system has of its own, in posix/ or win32/.

#include "LogLine.h"

#include <string>

namespace zv {

// From now on, to the end of the program, SFML's messages go to this log (which writes
// nowhere while it is shut: the sounds let go of their voices only at exit), each
// distinct one once in every log written anew. Called as the log starts.
void logSfmlErrors(LogLine log);

// Logs the message of this library the first time it is seen in the log written anew.
void reportLibraryMessage(const char *library, const std::string &message);
// The system's half of logSfmlErrors(): from now on the audio libraries' own messages go
// to reportLibraryMessage() or nowhere.
void routeAudioLibraryMessages();

} // namespace zv
