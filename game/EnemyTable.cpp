/*
 * Turns the enemy kinds and their loaded sprites into rows of coloured text pieces, then draws
 * them above the title picture. Each piece is drawn where the one before it ended, so the padding
 * alone keeps the columns in line.
 */
#include "EnemyTable.h"

#include "EnemyKind.h"
#include <zv/DisplayManager.h>
#include <zv/Frame.h>
#include <zv/GameManager.h>
#include <zv/Object.h>
#include <zv/ResourceManager.h>
#include <zv/Sprite.h>
#include <zv/WorldManager.h>

#include <algorithm>
#include <cstdio>

namespace {

// The columns' widths, blanks after the text included; the reward comes last.
const size_t NAME_WIDTH = 7;
const size_t PICTURE_WIDTH = 9;
const size_t SPEED_WIDTH = 13;
// The columns take 7 + 9 + 13 + 11 = 40 characters and "reward 25" another 9, which makes the 49
// of ENEMY_TABLE_WIDTH.
const size_t HEALTH_WIDTH = 11;

// Text already as wide as its column comes back uncut, and longer text pushes the rest of its row
// to the right.
std::string padded(std::string text, size_t width) {
  if (text.size() < width)
    text.append(width - text.size(), ' ');
  return text;
}

// The kind's picture on one row, the rows of a taller one side by side.
TablePiece picture(const EnemyKind &kind) {
  TablePiece piece;
  const zv::Sprite *sprite = zv::ResourceManager::getInstance().getSprite(kind.sprite.label);
  // An empty piece is padded by the caller, so a kind without a picture still keeps its column.
  if (!sprite || sprite->getFrameCount() == 0)
    return piece;
  const zv::Frame &frame = sprite->getFrame(0);
  const auto width = static_cast<size_t>(frame.getWidth());
  // The frame holds its rows end to end in one string: a frame 2 wide and 2 high with "abcd"
  // becomes "ab cd".
  for (size_t row = 0; row < static_cast<size_t>(frame.getHeight()); ++row) {
    if (row > 0)
      piece.text += ' ';
    piece.text += frame.getString().substr(row * width, width);
  }
  piece.color = sprite->getColor().getNamed();
  return piece;
}

// A speed of 0.15 cells a step at 33 ms a pass gives 150 / 33, shown as "4.5 cells/s". The lower
// bound of 1 prevents a division by zero.
std::string speedText(const EnemyKind &kind, int passMilliseconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f cells/s",
                static_cast<double>(kind.speed) * 1000.0 / std::max(1, passMilliseconds));
  return text;
}

} // namespace

std::vector<std::vector<TablePiece>> enemyTableRows(int passMilliseconds) {
  std::vector<std::vector<TablePiece>> rows{{{"The enemies, with their health at wave 1:"}}};
  for (int i = 0; i < ENEMY_KIND_COUNT; ++i) {
    const EnemyKind &kind = *ENEMY_KINDS[i];
    TablePiece look = picture(kind);
    look.text = padded(look.text, PICTURE_WIDTH);
    rows.push_back({{padded(kind.name, NAME_WIDTH)},
                    look,
                    {padded(speedText(kind, passMilliseconds), SPEED_WIDTH) +
                     padded("health " + std::to_string(healthAt(kind, 1)), HEALTH_WIDTH) +
                     "reward " + std::to_string(kind.reward)}});
  }
  return rows;
}

void drawEnemyTable(const zv::Object &title) {
  const zv::Sprite *sprite = title.getSprite();
  if (!sprite)
    return;
  const std::vector<std::vector<TablePiece>> rows =
      enemyTableRows(zv::GameManager::getInstance().getPassMilliseconds());
  const float pictureHeight = static_cast<float>(sprite->getHeight());
  const zv::Vector corner = zv::WorldManager::getInstance().getView().corner;
  // The picture is centred on the title's place; the table ends a blank row above it. On a
  // screen too low for both the picture is the title, whole.
  const float pictureTop = title.getPosition().y - (pictureHeight * 0.5f - 0.5f);
  // For a title at y = 12 with a picture 5 high, pictureTop is 10. Four rows then start at 5 and
  // fill 5 to 8, leaving row 9 blank.
  const float top = pictureTop - 1 - static_cast<float>(rows.size());
  if (top < corner.y)
    return;
  // The integer division gives 24, so the shift to the left is a whole number of cells.
  zv::Vector at(title.getPosition().x - static_cast<float>(ENEMY_TABLE_WIDTH / 2), top);
  const zv::DisplayManager &display = zv::DisplayManager::getInstance();
  for (const std::vector<TablePiece> &row : rows) {
    zv::Vector cell = at;
    for (const TablePiece &piece : row) {
      display.drawString(cell, piece.text, zv::LEFT_JUSTIFIED, piece.color, false);
      cell.x += static_cast<float>(piece.text.size());
    }
    at.y += 1;
  }
}
