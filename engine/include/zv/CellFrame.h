#pragma once
/// \file
/// Every cell the display drew in one pass, in drawing order: the picture a surface is
/// handed whole to show.

#include <zv/ValueTypes.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zv {

/// A colour a cell is drawn in, as red, green and blue of 0 to 255: any of the 24-bit
/// colours, made from its three components, or one of the eight named colours, made from
/// its name as the pure colour it has always been drawn in. A surface draws the three
/// components and never looks at a name.
class CellColor {
public:
  /// White, the colour of sprites that set none.
  constexpr CellColor() = default;
  /// One of the eight named colours; any other value is white.
  constexpr CellColor(Color named)
      : red(full(named == RED || named == YELLOW || named == MAGENTA || isWhite(named))),
        green(full(named == GREEN || named == YELLOW || named == CYAN || isWhite(named))),
        blue(full(named == BLUE || named == MAGENTA || named == CYAN || isWhite(named))) {}
  /// Any colour, from its red, green and blue.
  constexpr CellColor(std::uint8_t redPart, std::uint8_t greenPart, std::uint8_t bluePart)
      : red(redPart), green(greenPart), blue(bluePart) {}

  /// Red, 0 to 255.
  constexpr std::uint8_t getRed() const { return red; }
  /// Green, 0 to 255.
  constexpr std::uint8_t getGreen() const { return green; }
  /// Blue, 0 to 255.
  constexpr std::uint8_t getBlue() const { return blue; }
  /// The named colour of these components; white for a colour that is none of the eight.
  Color getNamed() const;

  /// Whether the two are the same colour.
  constexpr bool operator==(const CellColor &other) const {
    return red == other.red && green == other.green && blue == other.blue;
  }
  /// Whether the two are different colours.
  constexpr bool operator!=(const CellColor &other) const { return !(*this == other); }

private:
  static constexpr bool isWhite(Color named) { return named < BLACK || named > CYAN; }
  static constexpr std::uint8_t full(bool on) { return on ? std::uint8_t{255} : std::uint8_t{0}; }

  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
};

/// The cells drawn in one pass, in the order they were drawn: a later cell is painted
/// over an earlier one where they meet.
class CellFrame {
public:
  /// One character drawn.
  struct Cell {
    float column = 0;     ///< The cell's left edge in cells of the window, fractional.
    float row = 0;        ///< Its top edge in cells of the window, fractional.
    char character = ' '; ///< The character.
    CellColor color;      ///< The character's colour.
    /// Whether the character is drawn straight over what is there; otherwise its cell is
    /// painted in the background colour first.
    bool noBackground = false;
    /// The colour its cell is painted in first, unless it has no background.
    CellColor background{BLACK};

    /// Whether the two are the same cell drawn the same way.
    bool operator==(const Cell &other) const {
      return column == other.column && row == other.row && character == other.character &&
             color == other.color && noBackground == other.noBackground &&
             background == other.background;
    }
  };

  /// Adds a cell drawn after every cell added so far.
  void add(const Cell &cell) {
    // Written field by field into its place: a cell built whole on the stack and copied
    // in as one 16-byte load waits on its narrower stores, a stall that cost a headless
    // game a sixth of its time.
    Cell &added = cells.emplace_back();
    added.column = cell.column;
    added.row = cell.row;
    added.character = cell.character;
    added.color = cell.color;
    added.noBackground = cell.noBackground;
    added.background = cell.background;
  }
  /// Empties the frame, keeping its room for the next pass's cells.
  void clear() { cells.clear(); }

  /// The cells in drawing order.
  const std::vector<Cell> &getCells() const { return cells; }
  /// How many cells were drawn.
  std::size_t size() const { return cells.size(); }
  /// Whether no cell was drawn.
  bool empty() const { return cells.empty(); }
  /// The first cell drawn.
  std::vector<Cell>::const_iterator begin() const { return cells.begin(); }
  /// Past the last cell drawn.
  std::vector<Cell>::const_iterator end() const { return cells.end(); }

  /// Whether the two frames draw the same picture: the same cells in the same order.
  bool operator==(const CellFrame &other) const { return cells == other.cells; }
  /// Whether the two frames differ in some cell or in their order.
  bool operator!=(const CellFrame &other) const { return !(*this == other); }

private:
  std::vector<Cell> cells;
};

} // namespace zv
