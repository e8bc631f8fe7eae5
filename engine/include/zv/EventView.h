#pragma once
/// \file
/// A value shown on screen changes: every view object with this label adds the value
/// (or takes it, when delta is off).

#include <zv/Event.h>

#include <string>

namespace zv {

/// A value shown on screen changes: every view object with this label adds the value
/// (or takes it, when delta is off).
class EventView : public Event {
public:
  /// A change of newValue for the view objects labelled newLabel, added by default.
  EventView(const std::string &newLabel, int newValue)
      : Event(VIEW_EVENT), label(newLabel), value(newValue) {}

  /// The label of the view objects this event is for.
  std::string getLabel() const { return label; }
  /// Sets the label of the view objects this event is for.
  void setLabel(const std::string &newLabel) { label = newLabel; }
  /// The value to add, or to take when delta is off.
  int getValue() const { return value; }
  /// Sets the value to add or to take.
  void setValue(int newValue) { value = newValue; }
  /// True (the default) when the value is added, false when it replaces the shown one.
  bool getDelta() const { return delta; }
  /// Chooses between adding the value (true) and replacing the shown one (false).
  void setDelta(bool newDelta) { delta = newDelta; }

private:
  std::string label;
  int value;
  bool delta = true;
};

} // namespace zv
