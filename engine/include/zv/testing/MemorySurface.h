#pragma once
// A window in memory, one cell per character, that tests read back as rows of text and
// colours: the last frame shown, as the player would have seen it.

#include <zv/Surface.h>

#include <vector>

namespace zv {

class InputSource;

class MemorySurface : public Surface {
public:
  struct Cell {
    char character = ' ';
    Color color = BLACK;
  };

  bool open(int columns, int rows, const std::string &title) override;
  bool isOpen() const override { return opened; }
  void close() override { opened = false; }
  bool loadFont(const std::string &fileName) override;
  void drawCell(float column, float row, char character, Color color, bool noBackground) override;
  void display() override;
  void clear() override;
  void setKeyRepeatEnabled(bool enabled) override { keyRepeat = enabled; }
  std::unique_ptr<InputSource> makeInput() override;

  // Makes opening fail, as when no window can be created.
  void setOpenFails(bool fails) { openFails = fails; }
  const std::string &getTitle() const { return title; }
  bool getKeyRepeat() const { return keyRepeat; }
  int getColumns() const { return columns; }
  int getRows() const { return rows; }
  int getFramesShown() const { return framesShown; }
  int getCellsDrawn() const { return cellsDrawn; }

  // The frame last shown.
  std::string row(int y) const;
  Cell cell(int x, int y) const;
  // The frame being drawn, not yet shown.
  std::string pendingRow(int y) const;
  Cell pendingCell(int x, int y) const;
  // Whether some row of the frame last shown contains the text.
  bool shows(const std::string &text) const;

private:
  static std::string rowOf(const std::vector<Cell> &cells, int columns, int y);

  bool opened = false;
  bool openFails = false;
  bool keyRepeat = true;
  std::string title;
  int columns = 0;
  int rows = 0;
  int framesShown = 0;
  int cellsDrawn = 0;
  std::vector<Cell> back;
  std::vector<Cell> shown;
};

} // namespace zv
