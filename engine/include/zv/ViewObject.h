#pragma once
// A labelled number fixed to the screen: its position is relative to the view, so it
// stays put while the view scrolls over the world.

#include <zv/Object.h>

#include <string>

namespace zv {

enum ViewObjectLocation : int {
  TOP_LEFT = 0,
  TOP_CENTER,
  TOP_RIGHT,
  CENTER_LEFT,
  CENTER_CENTER,
  CENTER_RIGHT,
  BOTTOM_LEFT,
  BOTTOM_CENTER,
  BOTTOM_RIGHT,
};

class ViewObject : public Object {
public:
  ViewObject();

  // Adds a matching view event's value to this one; 1 for every view event.
  int eventHandler(const Event &event) override;
  void draw() override;

  // Places the object on the current view; a value outside the nine changes nothing.
  void setLocation(ViewObjectLocation where);
  ViewObjectLocation getLocation() const { return location; }
  void setBorder(bool value);
  bool getBorder() const { return border; }
  void setLabel(const std::string &newLabel) { label = newLabel; }
  const std::string &getLabel() const { return label; }
  void setValue(int newValue) { value = newValue; }
  int getValue() const { return value; }
  void setColor(Color newColor) { color = newColor; }
  Color getColor() const { return color; }

  /// The cells that draw() covers on the screen, relative to the view, as a centred
  /// sprite's box is taken: the cell at column c spans c - 0.5 to c + 0.5, so a box that
  /// overlaps this one stands on at least one of these cells (or touches their edge).
  /// @return the box of the label, the value and the border around them
  Box getScreenBox() const;

private:
  // The label and value as drawn, in their border if there is one.
  std::string shownLine() const;

  std::string label;
  int value = 0;
  bool border = true;
  Color color = WHITE;
  ViewObjectLocation location = TOP_CENTER;
};

} // namespace zv
