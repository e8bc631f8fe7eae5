#pragma once
// Tells an object that its move has just taken it wholly outside the world.

#include <zv/Event.h>

namespace zv {

class EventOut : public Event {
public:
  EventOut() { setType(OUT_EVENT); }
};

} // namespace zv
