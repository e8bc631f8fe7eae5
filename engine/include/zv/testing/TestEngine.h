#pragma once
/// @file
/// The whole engine in-process on the headless platform (a manual clock, a window in
/// memory), with scripted input and a recording sound device, in a working directory of
/// its own, for a game's tests.

#include <zv/Settings.h>
#include <zv/headless/ManualPlatform.h>
#include <zv/headless/MemorySurface.h>
#include <zv/testing/RecordingSound.h>
#include <zv/testing/ScriptedInput.h>

#include <string>
#include <vector>

namespace zv {

/// Runs a game without a display, pass by pass. Made, it changes to its working
/// directory and (unless told not to) starts the engine on its doubles; gone, it shuts
/// the engine down and returns to the directory it came from.
///
/// A test of a game's own:
/// @code
/// zv::TestEngine::Options options;
/// options.copyIn = {"sprites"};
/// zv::TestEngine engine(options);
/// new Player();
/// engine.input().holdKey(zv::LEFT_ARROW);
/// engine.passes(10);
/// EXPECT_TRUE(engine.surface().shows("Score 0"));
/// EXPECT_TRUE(engine.sound().getEntries().empty());
/// @endcode
class TestEngine {
public:
  /// How the engine is set up.
  struct Options {
    /// The desktop's width in pixels, which the cells are made from.
    int desktopWidth = 960;
    /// The desktop's height in pixels.
    int desktopHeight = 600;
    /// The working directory, which must exist; empty for a scratch directory of its
    /// own, made under the system's temporary folder and removed with everything in it.
    std::string directory;
    /// Files and folders copied into the working directory under their own names, as a
    /// game opens them from there (its font, its sprites); relative paths are taken from
    /// the directory the test runs in.
    std::vector<std::string> copyIn;
    /// Starts the engine now; otherwise takeSettings() gives the settings to start with.
    bool startUp = true;
  };

  /// Sets up with the default options: a 960 x 600 desktop, a scratch directory, started.
  TestEngine();
  /// Sets up as the options say. Files that cannot be copied are named on standard error.
  explicit TestEngine(const Options &options);
  /// Shuts the engine down, returns to the earlier working directory and removes the
  /// scratch directory.
  ~TestEngine();
  /// One engine, one directory.
  TestEngine(const TestEngine &) = delete;
  /// One engine, one directory.
  TestEngine &operator=(const TestEngine &) = delete;

  /// The clock and desktop the engine runs on.
  ManualPlatform &platform() { return *clock; }
  /// The window in memory the engine draws into.
  MemorySurface &surface() { return *screen; }
  /// The input the engine reads, with its script.
  ScriptedInput &input() { return *player; }
  /// The sound device the engine plays on, with its record of what was played.
  RecordingSound &sound() { return *recorder; }
  /// The working directory.
  const std::string &directory() const { return workingDirectory; }

  /// Settings that run the engine on this engine's doubles, for a start-up of the test's
  /// own (GameManager::startUp(Settings), or a game's entry that takes settings). Handed
  /// out once: later calls give the defaults.
  Settings takeSettings();
  /// Starts the engine on the doubles: GameManager::startUp(takeSettings()).
  int startUp();
  /// One pass of the game loop as GameManager::run() makes it, without the sleep; the
  /// steps count on from 1 over the engine's life.
  void pass();
  /// So many passes, one after the other.
  void passes(int count);
  /// A player's click on this cell of the window, read in the next pass: the pointer
  /// moves to the cell's middle, then the button goes down there, so that the move, the
  /// click and the tap's held press are all heard at the cell.
  void clickCell(int column, int row, MouseButton button = LEFT);

private:
  Settings settings;
  ManualPlatform *clock;
  MemorySurface *screen;
  ScriptedInput *player;
  RecordingSound *recorder;
  std::string workingDirectory;
  std::string previousDirectory;
  bool scratch = false;
  int stepCount = 0;
};

} // namespace zv
