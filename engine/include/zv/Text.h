#pragma once
/// \file
/// A string shown at a place on the screen or in the world: justified, coloured, perhaps
/// framed, and changed by a call or by a text event.

#include <zv/DisplayManager.h>
#include <zv/Object.h>

#include <string>
#include <vector>

namespace zv {

/// Which cells a text's position counts in.
enum TextSpace : int {
  /// Cells of the window: the text stays where it is on the screen while the view
  /// scrolls, and is drawn wherever the view is.
  SCREEN_TEXT = 0,
  /// Cells of the world: the text stays beside the world's objects and scrolls with them,
  /// drawn when the view is over it.
  WORLD_TEXT = 1,
};

/// A string shown at a place on the screen or in the world: justified against its
/// position, in a colour, framed or not, changed by setText() or by an EventText with
/// its label. A spectral object of type "Text" on the top layer.
///
/// The first line stands on the position's row, and each line after it one row lower;
/// a newline character starts a new line. The justification places the whole text, its frame
/// included, against the position's column as DisplayManager::drawString() places a
/// string: LEFT_JUSTIFIED starts at it, CENTER_JUSTIFIED puts the middle character on
/// it, RIGHT_JUSTIFIED ends just before it; lines shorter than the longest are placed
/// the same way among them. A framed text has a row of "+--+" above and below and "| "
/// and " |" at the sides of each line:
///
/// @code
///   against column 10:
///   CENTER_JUSTIFIED, framed               RIGHT_JUSTIFIED, "Score\nLives"
///   +-------+   columns 6 to 14,           Score   columns 5 to 9
///   | Score |   the "o" on column 10       Lives
///   +-------+
/// @endcode
///
/// Its box (getBox()) follows the text: every change of the string, the justification or
/// the frame fits it to the cells drawn, as a centred sprite's box is taken (the cell at
/// column c spans c - 0.5 to c + 0.5), so the world's searches find the text where it
/// shows and a world text is drawn whenever any of it is in view.
///
/// @code
/// zv::Text *title = new zv::Text("Snake", zv::Vector(1, 0)); // top-left of the screen
/// title->setColor(zv::GREEN);
/// zv::Text *sign = new zv::Text("Exit", zv::Vector(40, 12), zv::WORLD_TEXT);
/// sign->setJustification(zv::CENTER_JUSTIFIED);
/// sign->setFramed(true);
/// sign->setLabel("sign");
/// zv::EventText open("sign", "Exit open");
/// zv::WorldManager::getInstance().onEvent(open); // the sign now reads "Exit open"
/// @endcode
class Text : public Object {
public:
  /// Shows the string at where, in cells of the window for a SCREEN_TEXT or of the world
  /// for a WORLD_TEXT: left-justified, white, unframed, on a cleared background.
  explicit Text(const std::string &shown = "", Vector where = Vector(),
                TextSpace space = SCREEN_TEXT);

  /// An EventText with this text's label replaces the string: 1 then, 0 for any other
  /// event. A text with no label hears no text event.
  int eventHandler(const Event &event) override;
  /// Draws every line, and the frame, at the cells its box covers.
  void draw() override;

  /// Shows this string from now on, and fits the box to it.
  void setText(const std::string &shown);
  /// The string shown.
  const std::string &getText() const { return text; }
  /// Places the text against its position as the justification says, and fits the box;
  /// a value outside the three changes nothing.
  void setJustification(Justification newJustification);
  /// How the text stands against its position (LEFT_JUSTIFIED until set).
  Justification getJustification() const { return justification; }
  /// Counts the position in cells of the window or of the world; a value outside the two
  /// changes nothing. The position itself is kept as it is.
  void setSpace(TextSpace newSpace);
  /// Which cells the position counts in (as made).
  TextSpace getSpace() const { return space; }
  /// Draws a frame around the text or not, and fits the box to it.
  void setFramed(bool value);
  /// True when a frame is drawn around the text (false until set).
  bool isFramed() const { return framed; }
  /// Sets the colour of the text and of its frame: a named colour or any 24-bit one.
  void setColor(CellColor newColor) { color = newColor; }
  /// The colour of the text and of its frame (WHITE until set).
  CellColor getColor() const { return color; }
  /// Sets the colour its cells are painted in under it, when it draws a background.
  void setBackgroundColor(CellColor newColor) { backgroundColor = newColor; }
  /// The colour its cells are painted in under it (BLACK until set).
  CellColor getBackgroundColor() const { return backgroundColor; }
  /// Sets the label that text events name this text by; empty for none.
  void setLabel(const std::string &newLabel) { label = newLabel; }
  /// The label that text events name this text by (none until set).
  const std::string &getLabel() const { return label; }

private:
  // One row of characters as drawn, from its first column relative to the position.
  struct Row {
    Vector offset;
    std::string characters;
  };

  // The rows the text and its frame draw, top to bottom.
  std::vector<Row> layOut() const;
  // Sets the box to the cells the rows cover.
  void fitBox();

  std::string text;
  std::string label;
  Justification justification = LEFT_JUSTIFIED;
  TextSpace space = SCREEN_TEXT;
  bool framed = false;
  CellColor color{WHITE};
  CellColor backgroundColor{BLACK};
};

} // namespace zv
