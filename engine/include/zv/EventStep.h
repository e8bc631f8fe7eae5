#pragma once
/// \file
/// One pass of the game loop, numbered from 1 in every run.

#include <zv/Event.h>

namespace zv {

/// One pass of the game loop, numbered from 1 in every run.
class EventStep : public Event {
public:
  /// The step of pass number count.
  explicit EventStep(int count = 0) : Event(STEP_EVENT), stepCount(count) {}

  /// The number of this pass of the game loop.
  int getStepCount() const { return stepCount; }
  /// Sets the number of the pass.
  void setStepCount(int count) { stepCount = count; }

private:
  int stepCount;
};

} // namespace zv
