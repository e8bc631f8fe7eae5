#pragma once
/// \file
/// A labelled number fixed to the screen: its position is relative to the view, so it
/// stays put while the view scrolls over the world.

#include <zv/Object.h>

#include <string>

namespace zv {

/// The nine places on the view where a view object can stand.
enum ViewObjectLocation : int {
  TOP_LEFT = 0,  ///< At the top, a sixth of the width in.
  TOP_CENTER,    ///< At the top, in the middle.
  TOP_RIGHT,     ///< At the top, five sixths of the width in.
  CENTER_LEFT,   ///< Half-way down, a sixth of the width in.
  CENTER_CENTER, ///< Half-way down, in the middle.
  CENTER_RIGHT,  ///< Half-way down, five sixths of the width in.
  BOTTOM_LEFT,   ///< At the bottom, a sixth of the width in.
  BOTTOM_CENTER, ///< At the bottom, in the middle.
  BOTTOM_RIGHT,  ///< At the bottom, five sixths of the width in.
};

/// A labelled number fixed to the screen: its position is relative to the view, so it
/// stays put while the view scrolls over the world.
class ViewObject : public Object {
public:
  /// A spectral "ViewObject" on the top layer, bordered, at TOP_CENTER of the view.
  ViewObject();

  /// A view event with this object's label adds its value to this one, or replaces it
  /// when the event is not a delta; 1 for every view event, 0 for any other.
  int eventHandler(const Event &event) override;
  /// Draws the label and the value, centred on the position, boxed when bordered.
  void draw() override;

  /// Places the object on the current view; a value outside the nine changes nothing.
  void setLocation(ViewObjectLocation where);
  /// Where on the view the object was last placed.
  ViewObjectLocation getLocation() const { return location; }
  /// Draws a box around the text or not, and places the object again to fit.
  void setBorder(bool value);
  /// True (until set) when a box is drawn around the text.
  bool getBorder() const { return border; }
  /// Sets the label shown before the value, and matched by view events.
  void setLabel(const std::string &newLabel) { label = newLabel; }
  /// The label shown before the value, and matched by view events.
  const std::string &getLabel() const { return label; }
  /// Sets the value shown.
  void setValue(int newValue) { value = newValue; }
  /// The value shown (0 until set).
  int getValue() const { return value; }
  /// Shows the value after the label, or the label alone.
  void setDrawValue(bool shown = true) { drawValue = shown; }
  /// True (until set) when the value is shown after the label.
  bool getDrawValue() const { return drawValue; }
  /// Sets the colour of the text and its border.
  void setColor(Color newColor) { color = newColor; }
  /// The colour of the text and its border (WHITE until set).
  Color getColor() const { return color; }

  /// The cells that draw() covers on the screen, relative to the view, as a centred
  /// sprite's box is taken: the cell at column c spans c - 0.5 to c + 0.5, so a sprite
  /// whose box overlaps the inside of this one is drawn on at least one of these cells.
  /// @return the box of the label, the value and the border around them
  Box getScreenBox() const;

private:
  // The label and value as drawn, in their border if there is one.
  std::string shownLine() const;

  std::string label;
  int value = 0;
  bool drawValue = true;
  bool border = true;
  Color color = WHITE;
  ViewObjectLocation location = TOP_CENTER;
};

} // namespace zv
