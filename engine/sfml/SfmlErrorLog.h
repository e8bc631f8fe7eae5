#pragma once
// SFML writes its complaints to its own error stream, the terminal by default. While the
// engine runs they go to the log instead, each distinct message once: without a sound
// card the audio library repeats a handful of messages thousands of times a start. So do
// ALSA's, which it writes to the terminal itself.

namespace zv {

// From now on, to the end of the program, SFML's messages go to the log (and nowhere
// while it is shut: the sounds let go of their voices only at exit), each distinct one
// once in every log written anew. The log's start-up calls it.
void logSfmlErrors();

} // namespace zv
