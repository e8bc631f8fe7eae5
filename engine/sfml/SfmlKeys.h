#pragma once
// The windowing library's key codes in the engine's keys, for its events and for held
// keys alike.

#include <zv/EventKeyboard.h>

namespace zv {

// The engine key for a key code of the windowing library; UNDEFINED_KEY for a key the
// engine does not know.
Key translateKey(int keyCode);

} // namespace zv
