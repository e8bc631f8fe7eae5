#include "ScreenSpace.h"

#include "OverviewMap.h"
#include <zv/ViewObject.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <cmath>

namespace {

zv::Box blockBox(zv::Vector topLeft, int columns, int rows) {
  return zv::Box(
      topLeft - zv::Vector(0.5f, 0.5f),
      topLeft + zv::Vector(static_cast<float>(columns) - 0.5f, static_cast<float>(rows) - 0.5f));
}

bool overlapsInside(const zv::Box &a, const zv::Box &b) {
  return a.corner.x < b.farCorner.x && b.corner.x < a.farCorner.x && a.corner.y < b.farCorner.y &&
         b.corner.y < a.farCorner.y;
}

// So far from low to high that length still fits; low when it does not fit at all.
float pulledInside(float at, float length, float low, float high) {
  return std::fmax(low, std::fmin(at, high - length));
}

} // namespace

std::vector<zv::Box> hudBoxes() {
  static std::vector<zv::Object *> views;
  zv::WorldManager::getInstance().findTagged(zv::VIEW_OBJECT_TAG, views);
  std::vector<zv::Box> boxes;
  boxes.reserve(views.size() + 1);
  for (const zv::Object *view : views)
    boxes.push_back(static_cast<const zv::ViewObject *>(view)->getScreenBox());
  if (isOverviewMapShown())
    boxes.push_back(overviewMapBox());
  return boxes;
}

float wholeRows() {
  return zv::WorldManager::getInstance().getView().getHeight() - 1;
}

zv::Vector fitBlock(zv::Vector wanted, int columns, int rows, Taken *taken) {
  const float width = zv::WorldManager::getInstance().getView().getWidth();
  const float height = wholeRows();
  const float across = static_cast<float>(columns);
  const float down = static_cast<float>(rows);
  const zv::Vector inside(pulledInside(wanted.x, across, 0, width),
                          pulledInside(wanted.y, down, 0, height));
  // The HUD's boxes and what is taken, looked up once for every place tried.
  std::vector<zv::Box> kept = hudBoxes();
  if (taken)
    kept.insert(kept.end(), taken->begin(), taken->end());
  const auto clear = [&](zv::Vector at) {
    const zv::Box box = blockBox(at, columns, rows);
    return std::none_of(kept.begin(), kept.end(),
                        [&box](const zv::Box &other) { return overlapsInside(box, other); });
  };
  zv::Vector at = inside;
  bool found = clear(inside);
  for (float step = 1; step <= height && !found; ++step)
    for (const float y : {inside.y + step, inside.y - step})
      if (!found && y >= 0 && y + down <= height && clear(zv::Vector(inside.x, y))) {
        at = zv::Vector(inside.x, y);
        found = true;
      }
  for (float step = 1; step <= width && !found; ++step)
    for (const float x : {inside.x + step, inside.x - step})
      if (!found && x >= 0 && x + across <= width && clear(zv::Vector(x, inside.y))) {
        at = zv::Vector(x, inside.y);
        found = true;
      }
  if (taken)
    taken->push_back(blockBox(at, columns, rows));
  return at;
}

void drawTextInside(zv::Vector where, const std::string &text, zv::Justification justification,
                    zv::Color color, Taken *taken) {
  const int length = static_cast<int>(text.size());
  float first = where.x;
  if (justification == zv::CENTER_JUSTIFIED)
    first -= static_cast<float>(length / 2);
  else if (justification == zv::RIGHT_JUSTIFIED)
    first -= static_cast<float>(length);
  const zv::Vector corner = zv::WorldManager::getInstance().getView().corner;
  const zv::Vector at = fitBlock(zv::Vector(first, where.y) - corner, length, 1, taken);
  zv::DisplayManager::getInstance().drawString(at + corner, text, zv::LEFT_JUSTIFIED, color, false);
}

namespace {

std::vector<PanelLine> wrapped(const std::vector<PanelLine> &lines, int columns) {
  std::vector<PanelLine> out;
  const size_t room = static_cast<size_t>(std::max(8, columns - 4));
  for (PanelLine line : lines) {
    while (line.text.size() > room) {
      // Between the summary's parts, after a comma, or at a blank, the last that fits.
      size_t cut = std::string::npos, skip = 0;
      for (const char *gap : {"   ", ", ", " "}) {
        const size_t at = line.text.rfind(gap, room - (gap[0] == ',' ? 1 : 0));
        if (at != std::string::npos && at > 0) {
          cut = gap[0] == ',' ? at + 1 : at;
          skip = gap[0] == ',' ? 1 : std::string(gap).size();
          break;
        }
      }
      if (cut == std::string::npos) {
        cut = room;
        skip = 0;
      }
      out.push_back({line.text.substr(0, cut), line.color, line.centred});
      line.text = line.text.substr(cut + skip);
    }
    out.push_back(line);
  }
  return out;
}

} // namespace

std::vector<PanelLine> fitted(const std::vector<PanelLine> &lines) {
  return wrapped(lines, static_cast<int>(zv::WorldManager::getInstance().getView().getWidth()));
}

namespace {

bool sameLines(const std::vector<PanelLine> &a, const std::vector<PanelLine> &b) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(), [](const PanelLine &one, const PanelLine &other) {
        return one.text == other.text && one.color == other.color && one.centred == other.centred;
      });
}

// A panel is drawn at every pass while it shows, and its lines and the view's width change
// seldom: the lines fitted last are kept with what they became.
const std::vector<PanelLine> &keptFitted(const std::vector<PanelLine> &lines) {
  static std::vector<PanelLine> given, made;
  static int columns = -1;
  const int width = static_cast<int>(zv::WorldManager::getInstance().getView().getWidth());
  if (width != columns || !sameLines(lines, given)) {
    given = lines;
    made = wrapped(lines, width);
    columns = width;
  }
  return made;
}

zv::Vector sizeOf(const std::vector<PanelLine> &lines) {
  size_t widest = 0;
  for (const PanelLine &line : lines)
    widest = std::max(widest, line.text.size());
  // A blank and a bar on either side, and a row of frame above and below.
  return zv::Vector(static_cast<float>(widest + 4), static_cast<float>(lines.size() + 2));
}

} // namespace

zv::Vector panelSize(const std::vector<PanelLine> &given) {
  return sizeOf(keptFitted(given));
}

namespace {

// On a whole or half column not far from the origin, where sums of such columns are exact.
bool onHalfColumn(float x) {
  return std::fabs(x) < 1e6f && x * 2 == std::floor(x * 2);
}

// A row of so many blanks from where, on a cleared background, but for the cells of the
// text of so many characters from textStart drawn over them next: a cell drawn with its
// background over one that was so drawn shows the same, and a panel is drawn at every
// pass. Where the text's cells are not the blanks' own, every blank is drawn.
void drawBlanks(zv::Vector where, size_t count, float textStart, size_t textLength,
                zv::Color color) {
  size_t skipFrom = count, skipTo = count;
  const float offset = textStart - where.x;
  if (onHalfColumn(where.x) && onHalfColumn(textStart) && offset == std::floor(offset) &&
      offset >= 0 && offset + static_cast<float>(textLength) <= static_cast<float>(count)) {
    skipFrom = static_cast<size_t>(offset);
    skipTo = skipFrom + textLength;
  }
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  if (skipFrom > 0)
    display.drawString(where, std::string(skipFrom, ' '), zv::LEFT_JUSTIFIED, color, false);
  if (skipTo < count)
    display.drawString(where + zv::Vector(static_cast<float>(skipTo), 0),
                       std::string(count - skipTo, ' '), zv::LEFT_JUSTIFIED, color, false);
}

} // namespace

zv::Box drawPanel(zv::Vector wanted, const std::vector<PanelLine> &given, zv::Color frameColor,
                  Taken *taken) {
  const std::vector<PanelLine> &lines = keptFitted(given);
  const zv::Vector size = sizeOf(lines);
  const int columns = static_cast<int>(size.x);
  const int rows = static_cast<int>(size.y);
  const zv::Vector corner = zv::WorldManager::getInstance().getView().corner;
  const zv::Vector at = fitBlock(wanted, columns, rows, taken);
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  const std::string edge = "+" + std::string(static_cast<size_t>(columns - 2), '-') + "+";
  const size_t blanks = static_cast<size_t>(columns - 4);
  display.drawString(at + corner, edge, zv::LEFT_JUSTIFIED, frameColor, false);
  for (size_t i = 0; i < lines.size(); ++i) {
    const zv::Vector row = at + corner + zv::Vector(0, static_cast<float>(i + 1));
    display.drawString(row, "| ", zv::LEFT_JUSTIFIED, frameColor, false);
    const float length = static_cast<float>(lines[i].text.size());
    float first = at.x + 2;
    if (lines[i].centred)
      first = pulledInside(wanted.x + static_cast<float>(columns / 2) -
                               static_cast<float>(lines[i].text.size() / 2),
                           length, at.x + 2, at.x + size.x - 2);
    const zv::Vector text(first + corner.x, row.y);
    drawBlanks(row + zv::Vector(2, 0), blanks, text.x, lines[i].text.size(), frameColor);
    display.drawString(text, lines[i].text, zv::LEFT_JUSTIFIED, lines[i].color, false);
    display.drawString(row + zv::Vector(size.x - 2, 0), " |", zv::LEFT_JUSTIFIED, frameColor,
                       false);
  }
  display.drawString(at + corner + zv::Vector(0, size.y - 1), edge, zv::LEFT_JUSTIFIED, frameColor,
                     false);
  return blockBox(at, columns, rows);
}
