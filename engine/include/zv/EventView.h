#pragma once
// A value shown on screen changes: every view object with this label adds the value
// (or takes it, when delta is off).

#include <zv/Event.h>

#include <string>

namespace zv {

class EventView : public Event {
public:
  EventView(const std::string &newLabel, int newValue) : label(newLabel), value(newValue) {
    setType(VIEW_EVENT);
  }

  std::string getLabel() const { return label; }
  void setLabel(const std::string &newLabel) { label = newLabel; }
  int getValue() const { return value; }
  void setValue(int newValue) { value = newValue; }
  bool getDelta() const { return delta; }
  void setDelta(bool newDelta) { delta = newDelta; }

private:
  std::string label;
  int value;
  bool delta = true;
};

} // namespace zv
