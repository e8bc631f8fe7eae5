#pragma once
/// @file
/// What a game tells the engine at start-up: its names, its pace, its window and the
/// services the engine works through.

#include <zv/DisplayManager.h>
#include <zv/GameManager.h>
#include <zv/InputSource.h>
#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/SoundDevice.h>
#include <zv/Surface.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {

/// A size in pixels.
struct PixelSize {
  /// Pixels across.
  int width = 0;
  /// Pixels down.
  int height = 0;
};

/// A cell's size in pixels, fractional.
struct CellPixels {
  /// Pixels across.
  float width = static_cast<float>(CELL_WIDTH_PIXELS);
  /// Pixels down.
  float height = static_cast<float>(CELL_HEIGHT_PIXELS);
};

/// A grid's size in cells.
struct CellCount {
  /// Cells across.
  int columns = 0;
  /// Cells down.
  int rows = 0;
};

/// Everything the engine takes from the game at start-up, handed to
/// GameManager::startUp(Settings). A default-made Settings holds the engine's defaults.
///
/// Settings is move-only: it owns the platform, surface, input source and sound device it
/// names. The start-up takes them over, and the engine keeps them after its shut-down, so
/// that what they recorded can still be read, until the next start-up replaces them. An
/// empty pointer stands for the engine's own choice.
struct Settings {
  /// The log file, written anew in the working directory at every start-up.
  std::string logFile = LOGFILE_NAME;
  /// The window's title.
  std::string title = WINDOW_TITLE_DEFAULT;
  /// The font file the characters are drawn with, opened from the working directory.
  /// Empty, or naming a file that is not there: the installed Inconsolata, found in
  /// fontFolders, and the log says which file that is.
  std::string fontFile = FONT_FILE_DEFAULT;
  /// The folders searched, each with its subfolders, for the installed Inconsolata;
  /// empty for the system's font folders (the XDG data folders' fonts/, ~/.fonts,
  /// /usr/local/share/fonts and /usr/share/fonts; none on Windows, where the font ships
  /// beside the program).
  std::optional<std::vector<std::string>> fontFolders;
  /// The length of one pass of the game loop, in milliseconds; at least 1.
  int passMilliseconds = FRAME_TIME_DEFAULT;
  /// The size in pixels of a titled, decorated window, each side at least 1; empty for a
  /// borderless window the size of the desktop. The cells are made from its size.
  /// On a desktop too small for it the window is shown smaller, its picture scaled and
  /// the pointer read in these pixels all the same.
  std::optional<PixelSize> windowed;
  /// The size the window's cells come close to, each side at least 1 pixel: the window
  /// holds as many whole cells of it as fit across and down (at least one each way),
  /// each then a little larger so that they fill it, and the characters are drawn at twice
  /// the cell's smaller side (30 for cells of 15 x 25 pixels). Twice the default, 30 x 50,
  /// gives a 3840 x 2160 screen the 128 x 43 cells of a 1920 x 1080 one.
  CellPixels cellPixels;
  /// The window's cells across and down, each at least 1; given, the window is divided
  /// into so many whatever their pixels, and cellPixels is not used. A replay gives the
  /// cells of its recording here.
  std::optional<CellCount> cells;
  /// The seed of the game's random generator (GameManager::getRandom()); empty for the
  /// calendar time in whole seconds at start-up.
  std::optional<std::uint64_t> seed;
  /// A recording file to write the game's input to, made anew in the working directory at
  /// start-up and finished at shut-down; empty for none. replayRecording() plays it again.
  std::string recordFile;
  /// The operating system's services; empty for the system's own.
  std::unique_ptr<Platform> platform;
  /// Where the characters are drawn; empty for the SFML window on the desktop.
  std::unique_ptr<Surface> surface;
  /// Where the player's input is read; empty for the surface's own.
  std::unique_ptr<InputSource> input;
  /// Where the sounds are heard; empty for the SFML audio device.
  std::unique_ptr<SoundDevice> sound;
};

} // namespace zv
