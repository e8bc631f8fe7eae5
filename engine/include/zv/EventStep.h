#pragma once
/// \file
/// One step of the world, numbered from 1 in every run: a pass of the game loop takes one,
/// or GameManager::getStepsPerPass() of them.

#include <zv/Event.h>

namespace zv {

/// One step of the world, numbered from 1 in every run: a pass of the game loop takes one,
/// or GameManager::getStepsPerPass() of them.
class EventStep : public Event {
public:
  /// The step numbered count.
  explicit EventStep(int count = 0) : Event(STEP_EVENT), stepCount(count) {}

  /// The number of this step.
  int getStepCount() const { return stepCount; }
  /// Sets the number of the step.
  void setStepCount(int count) { stepCount = count; }

private:
  int stepCount;
};

} // namespace zv
