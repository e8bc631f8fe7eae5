#pragma once
/// \file
/// A text on screen changes: every Text with this label shows the new string.

#include <zv/Event.h>

#include <string>

namespace zv {

/// A text on screen changes: every Text with this label shows the new string in place of
/// its own.
class EventText : public Event {
public:
  /// The string newText for the texts labelled newLabel.
  EventText(const std::string &newLabel, const std::string &newText)
      : Event(TEXT_EVENT), label(newLabel), text(newText) {}

  /// The label of the texts this event is for.
  const std::string &getLabel() const { return label; }
  /// Sets the label of the texts this event is for.
  void setLabel(const std::string &newLabel) { label = newLabel; }
  /// The string the texts show from now on.
  const std::string &getText() const { return text; }
  /// Sets the string the texts show from now on.
  void setText(const std::string &newText) { text = newText; }

private:
  std::string label;
  std::string text;
};

} // namespace zv
