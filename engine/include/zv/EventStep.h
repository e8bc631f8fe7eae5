#pragma once
// One pass of the game loop, numbered from 1 in every run.

#include <zv/Event.h>

namespace zv {

class EventStep : public Event {
public:
  explicit EventStep(int count = 0) : stepCount(count) { setType(STEP_EVENT); }

  int getStepCount() const { return stepCount; }
  void setStepCount(int count) { stepCount = count; }

private:
  int stepCount;
};

} // namespace zv
