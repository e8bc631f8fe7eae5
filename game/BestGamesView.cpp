#include "BestGamesView.h"

#include <zv/DisplayManager.h>
#include <zv/ResourceManager.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <utility>

namespace {

const char TITLE[] = "Your best games";
const int GAP = 3; // blanks between two columns

std::string entry(int place, const Score &game) {
  char text[96];
  std::snprintf(text, sizeof text, "%d. %2d waves %3d enemies %2d towers %s", place, game.wavesHeld,
                game.enemiesDestroyed, game.towersBuilt, game.date.c_str());
  return text;
}

} // namespace

BestGamesView::BestGamesView(std::vector<Score> games) : best(std::move(games)) {
  // In the picture's colour, whatever colour the player's picture has.
  if (const zv::Sprite *picture = zv::ResourceManager::getInstance().getSprite("GameStart")) {
    pictureRows = picture->getHeight();
    setColor(picture->getColor().getNamed());
  }
  setType("BestGamesView");
  setBorder(false);
  setLocation(zv::CENTER_CENTER);
}

std::vector<std::string> BestGamesView::shownLines(int columns, int rows) const {
  // A new player's title is the picture alone.
  if (rows < 1 || best.empty())
    return {};
  std::vector<std::string> entries;
  size_t width = 0;
  for (size_t i = 0; i < best.size(); ++i) {
    entries.push_back(entry(static_cast<int>(i) + 1, best[i]));
    width = std::max(width, entries.back().size());
  }
  const int count = static_cast<int>(entries.size());
  // Two columns side by side when one is too long for the rows and two fit across.
  const bool twoColumns = count > rows - 1 && static_cast<int>(2 * width) + GAP <= columns;
  const int perColumn = twoColumns ? (count + 1) / 2 : count;
  std::vector<std::string> lines{TITLE};
  for (int row = 0; row < perColumn && static_cast<int>(lines.size()) < rows; ++row) {
    const auto index = static_cast<std::size_t>(row);
    std::string line = entries[index];
    if (twoColumns && row + perColumn < count)
      line += std::string(width - line.size() + GAP, ' ') +
              entries[index + static_cast<std::size_t>(perColumn)];
    lines.push_back(line);
  }
  return lines;
}

void BestGamesView::draw() {
  if (!keepsScores())
    return;
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  const int columns = display.getHorizontal();
  const int rows = display.getVertical();
  // The picture is centred on the middle of the view, on a half row when the rows are
  // odd; the list starts on the first whole row under it.
  const float pictureBottom =
      static_cast<float>(rows) * 0.5f + static_cast<float>(pictureRows) * 0.5f - 0.5f;
  const int below = static_cast<int>(std::ceil(pictureBottom + 1));
  const std::vector<std::string> lines = shownLines(columns, rows - below);
  const zv::Vector corner = zv::WorldManager::getInstance().getView().corner;
  size_t width = 0;
  for (const std::string &line : lines)
    width = std::max(width, line.size());
  // Every line starts in the same column, the block centred.
  const float left = corner.x + static_cast<float>((columns - static_cast<int>(width)) / 2);
  for (size_t i = 0; i < lines.size(); ++i)
    display.drawString(
        zv::Vector(left, corner.y + static_cast<float>(below) + static_cast<float>(i)), lines[i],
        zv::LEFT_JUSTIFIED, getColor(), false);
}
