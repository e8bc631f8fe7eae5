/*
 * Places one or more lines of text, with or without a frame of plain characters, at an object's
 * position. layOut() turns the text, justification and frame into rows with offsets from that
 * position, and both the box and the drawing are taken from those rows, so they agree. The setters
 * of these three therefore end in fitBox(). An event carrying the object's label replaces the text
 * through setText(), which refits the box too.
 */
#include <zv/Text.h>

#include <zv/EventText.h>
#include <zv/WorldManager.h>

#include <algorithm>

namespace zv {

namespace {

// Empty lines are kept: "a\n\nb" gives three lines, and an empty text gives one.
std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos)
      return lines;
    start = end + 1;
  }
}

// Where a run of length cells starts against a column, in a space of width cells that
// itself starts at 0, as drawString() places a string against its position.
std::size_t placeIn(std::size_t width, std::size_t length, Justification justification) {
  // The halves are rounded down separately, as whole columns: width 5 and length 3 give 2 - 1 = 1.
  // A length above the width could wrap the unsigned subtraction.
  if (justification == CENTER_JUSTIFIED)
    return width / 2 - length / 2;
  if (justification == RIGHT_JUSTIFIED)
    return width - length;
  return 0;
}

} // namespace

Text::Text(const std::string &shown, Vector where, TextSpace textSpace) : text(shown) {
  setType("Text");
  setAltitude(MAX_ALTITUDE);
  setSolidness(SPECTRAL);
  setSpace(textSpace);
  setPosition(where);
  fitBox();
}

void Text::setText(const std::string &shown) {
  text = shown;
  fitBox();
}

void Text::setJustification(Justification newJustification) {
  if (newJustification != LEFT_JUSTIFIED && newJustification != CENTER_JUSTIFIED &&
      newJustification != RIGHT_JUSTIFIED)
    return;
  justification = newJustification;
  fitBox();
}

void Text::setSpace(TextSpace newSpace) {
  if (newSpace != SCREEN_TEXT && newSpace != WORLD_TEXT)
    return;
  space = newSpace;
  setDrawnAnywhere(space == SCREEN_TEXT);
}

void Text::setFramed(bool value) {
  framed = value;
  fitBox();
}

std::vector<Text::Row> Text::layOut() const {
  const std::vector<std::string> lines = linesOf(text);
  std::size_t width = 0;
  for (const std::string &line : lines)
    width = std::max(width, line.size());
  const std::size_t whole = framed ? width + 4 : width;
  // The whole text's first column, counted from the position.
  const float first = -static_cast<float>(placeIn(whole, 0, justification));

  std::vector<Row> rows;
  const std::string edge = "+" + std::string(width + 2, '-') + "+";
  // The top edge goes one row above the position, so a frame leaves the text's first line where it
  // was.
  if (framed)
    rows.push_back({Vector(first, -1), edge});
  float down = 0;
  for (const std::string &line : lines) {
    const std::size_t at = placeIn(width, line.size(), justification);
    if (framed) {
      std::string inside(width, ' ');
      inside.replace(at, line.size(), line);
      rows.push_back({Vector(first, down), "| " + inside + " |"});
    } else if (!line.empty()) {
      rows.push_back({Vector(first + static_cast<float>(at), down), line});
    }
    // An empty line outside a frame makes no row but still counts here, so the lines below it keep
    // their distance.
    ++down;
  }
  if (framed)
    rows.push_back({Vector(first, down), edge});
  return rows;
}

void Text::fitBox() {
  const std::vector<Row> rows = layOut();
  if (rows.empty()) {
    setBox(Box());
    return;
  }
  Vector low = rows.front().offset;
  Vector high = low;
  for (const Row &row : rows) {
    low.x = std::min(low.x, row.offset.x);
    low.y = std::min(low.y, row.offset.y);
    high.x = std::max(high.x, row.offset.x + static_cast<float>(row.characters.size()));
    high.y = std::max(high.y, row.offset.y + 1);
  }
  // A character is centred on its whole coordinates, so the box starts half a cell earlier:
  // "hello", unframed and left justified, spans -0.5 to 4.5 across and -0.5 to 0.5 down.
  setBox(Box(low - Vector(0.5f, 0.5f), high - Vector(0.5f, 0.5f)));
}

int Text::eventHandler(const Event &event) {
  // Without a label the object takes no text event, not even one whose label is empty as well.
  if (!event.isType(TEXT_EVENT) || label.empty())
    return 0;
  const EventText &change = static_cast<const EventText &>(event);
  if (change.getLabel() != label)
    return 0;
  setText(change.getText());
  return 1;
}

void Text::draw() {
  Vector anchor = getPosition();
  if (space == SCREEN_TEXT)
    anchor = anchor + WorldManager::getInstance().getView().corner;
  const DisplayManager &display = DisplayManager::getInstance();
  // The offsets already hold the justification, so each row is drawn from its left end.
  for (const Row &row : layOut())
    display.drawString(anchor + row.offset, row.characters, LEFT_JUSTIFIED, color, !hasBackground(),
                       backgroundColor);
}

} // namespace zv
