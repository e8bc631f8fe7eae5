#pragma once
/// \file
/// Tells an object that its move has just taken it wholly outside the world.

#include <zv/Event.h>

namespace zv {

/// Tells an object that its move has just taken it wholly outside the world.
class EventOut : public Event {
public:
  /// An event of type OUT_EVENT.
  EventOut() : Event(OUT_EVENT) {}
};

} // namespace zv
