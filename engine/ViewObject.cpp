/*
 * Shows a label, and if wanted a value, at one of nine places in the view, with an optional
 * border. The position is relative to the view's corner, which draw() adds each time, so the
 * object stays put on the screen as the view moves. Events with a matching label change the value,
 * and the next draw shows it. getScreenBox() works out the same extent that draw() fills, so the
 * two must change together.
 */
#include <zv/ViewObject.h>

#include <zv/DisplayManager.h>
#include <zv/EventView.h>
#include <zv/WorldManager.h>

#include <charconv>

namespace zv {

ViewObject::ViewObject() {
  setType("ViewObject");
  addTags(VIEW_OBJECT_TAG);
  setDrawnAnywhere(true);
  setAltitude(MAX_ALTITUDE);
  setSolidness(SPECTRAL);
  setLocation(TOP_CENTER);
}

// Columns lie at one, three and five sixths of the view's width: 80 cells give about 13.3, 40 and
// 66.7. An unknown location returns before anything is changed.
void ViewObject::setLocation(ViewObjectLocation where) {
  const Box view = WorldManager::getInstance().getView();
  const float w = view.getWidth();
  const float h = view.getHeight();
  float x = 0, y = 0;
  switch (where) {
  case TOP_LEFT:
  case CENTER_LEFT:
  case BOTTOM_LEFT:
    x = w / 6;
    break;
  case TOP_CENTER:
  case CENTER_CENTER:
  case BOTTOM_CENTER:
    x = w * 3 / 6;
    break;
  case TOP_RIGHT:
  case CENTER_RIGHT:
  case BOTTOM_RIGHT:
    x = w * 5 / 6;
    break;
  default:
    return;
  }
  switch (where) {
  case TOP_LEFT:
  case TOP_CENTER:
  case TOP_RIGHT:
    // With a border the line moves one row inwards, leaving row 0 to the upper edge; at the
    // bottom, h - 2 does the same for the lower one.
    y = border ? 1 : 0;
    break;
  case CENTER_LEFT:
  case CENTER_CENTER:
  case CENTER_RIGHT:
    y = h * 0.5f;
    break;
  default:
    y = border ? h - 2 : h - 1;
    break;
  }
  setPosition(Vector(x, y));
  location = where;
}

void ViewObject::setBorder(bool enabled) {
  if (enabled == border)
    return;
  border = enabled;
  // The border shifts the top and bottom rows, so the position is worked out again, replacing one
  // set by other means.
  setLocation(location);
}

int ViewObject::eventHandler(const Event &event) {
  if (!event.isType(VIEW_EVENT))
    return 0;
  const EventView &view = static_cast<const EventView &>(event);
  if (view.getLabel() == label)
    value = view.getDelta() ? value + view.getValue() : view.getValue();
  // A view event counts as handled even when its label belongs to another object.
  return 1;
}

std::string ViewObject::shownLine() const {
  const std::string line = drawValue ? label + " " + std::to_string(value) : label;
  return border ? "| " + line + " |" : line;
}

Box ViewObject::getScreenBox() const {
  // The shown line's length, counted rather than made: the game asks for every view's box
  // many times a pass.
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  // Must match shownLine(): "Score" with value 120 and a border is 5 + 4 + 4 = 13 characters, so
  // at x = 40 the box runs from 33.5 to 46.5.
  const size_t length = label.size() +
                        (drawValue ? 1 + static_cast<size_t>(written.ptr - digits) : 0) +
                        (border ? 4 : 0);
  // drawString puts a centred text's first character half its length to the left.
  const float first = getPosition().x - static_cast<float>(length / 2);
  const float rows = border ? 1.0f : 0.0f;
  return Box(Vector(first - 0.5f, getPosition().y - rows - 0.5f),
             Vector(first + static_cast<float>(length) - 0.5f, getPosition().y + rows + 0.5f));
}

void ViewObject::draw() {
  const std::string line = shownLine();
  const DisplayManager &display = DisplayManager::getInstance();
  const Vector anchor = getPosition() + WorldManager::getInstance().getView().corner;
  display.drawString(anchor, line, CENTER_JUSTIFIED, color, false);
  if (border) {
    // A bordered line has at least its four frame characters, so the subtraction cannot wrap, and
    // the edge comes out as long as the line.
    const std::string edge = "+" + std::string(line.size() - 2, '-') + "+";
    display.drawString(Vector(anchor.x, anchor.y - 1), edge, CENTER_JUSTIFIED, color, false);
    display.drawString(Vector(anchor.x, anchor.y + 1), edge, CENTER_JUSTIFIED, color, false);
  }
}

} // namespace zv
