#pragma once
/// @file
/// Starts and stops the other managers and runs the fixed-rate game loop.

#include <zv/Manager.h>
#include <zv/Random.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zv {

class Platform;
class Recorder;
struct Settings;

/// The length of a pass of the game loop unless the settings give another, in milliseconds.
const int FRAME_TIME_DEFAULT = 33;

/// The engine as a whole: its start-up and shut-down, and the game loop.
class GameManager : public Manager {
public:
  /// The one game manager.
  static GameManager &getInstance();
  /// Puts the system's platform back.
  ~GameManager() override;

  /// Starts with the default settings: what Settings holds when default-made.
  int startUp() override;
  /// Puts the settings' platform in use, then starts log, world, display, input and
  /// resources in that order; -1 at the first that fails, leaving the ones before it
  /// running. The desktop is measured here, on the settings' platform. When the settings
  /// name a recording file, the input is recorded there from the first pass on.
  int startUp(Settings settings);
  /// Finishes the recording, then stops them in the reverse order; safe after a failed start-up and
  /// when repeated.
  void shutDown() override;
  /// Makes this call at the beginning of every later start-up, before any manager
  /// starts: for the records a game keeps beside the world (the ends of a path, a count
  /// of enemies), which point into the world of the game before and so begin afresh.
  void onStartUp(std::function<void()> call) { startCalls.push_back(std::move(call)); }

  /// Runs passes until game over is found set before one; steps count from 1 each run,
  /// and only the steps taken count.
  void run();
  /// One pass of the loop without its pacing: input, then each step the pass takes (the
  /// step event with its number, the first firstStep, and the world's update), drawing and
  /// the swap. A step that sets game over is the pass's last.
  /// @return the steps taken: 0 when the world was paused after the input, else up to
  /// getStepsPerPass() as it stood after the input
  int pass(int firstStep);
  /// The number of the step going on, or of the last one taken; 0 before the first pass
  /// since the start-up.
  int getStepCount() const { return stepCount; }
  /// The length of one pass in milliseconds, as the settings of the last start-up gave it.
  int getPassMilliseconds() const { return passMilliseconds; }

  /// Logs a signal to end that has arrived since the last look (once in the program's
  /// life) and sets game over, for the program's entry to look once more after its final
  /// wait. The loop looks before every pass, and ends its run after that pass, which takes
  /// all its steps.
  void takeStopSignal();
  /// Ends the current run of the loop once this pass has taken all its steps: a replay's
  /// last pass plays as its game played it, however many steps a pass takes.
  void endAfterPass() { endingAfterPass = true; }

  /// Ends the current run of the loop after this pass (true), or lets the next run play.
  void setGameOver(bool value = true) { gameOver = value; }
  /// Whether the loop ends before its next pass.
  bool getGameOver() const { return gameOver; }

  /// Pauses or resumes the world. While paused, a pass still reads input, draws and
  /// swaps, but no step event goes out, the world does not update and sprites keep their
  /// frames, so nothing moves and every count kept on steps stands still. Start-up
  /// clears it.
  /// @param value true to pause, false to resume
  void setPaused(bool value = true) { paused = value; }
  /// Whether the world is paused.
  /// @return true while the world is paused
  bool isPaused() const { return paused; }

  /// Sets how many steps of the world each pass takes: at 2 the world goes twice as
  /// fast, its input still read and its frame drawn once a pass, and the pass keeps its
  /// length. Taken from the next pass's steps on; a value below 1 changes nothing.
  /// Start-up sets it to 1.
  void setStepsPerPass(int steps);
  /// How many steps of the world each pass takes (1 from the start-up).
  /// @return the steps each pass takes
  int getStepsPerPass() const { return stepsPerPass; }

  /// The game's random generator, seeded at every start-up with the settings' seed, or
  /// with the calendar time in whole seconds when they give none. Its seed is the run's.
  Random &getRandom() { return random; }

private:
  GameManager();
  void startRecording(const std::string &fileName);

  bool logStopSignal();

  bool gameOver = false;
  bool endingAfterPass = false;
  bool paused = false;
  int stepsPerPass = 1;
  int passMilliseconds = FRAME_TIME_DEFAULT;
  int stepCount = 0;
  Random random;
  bool timerResolutionHeld = false;
  bool stopSignalLogged = false;
  // The settings' platform, in use from its start-up until the next.
  std::unique_ptr<Platform> platformInUse;
  // The recording the settings asked for, from start-up to shut-down.
  std::unique_ptr<Recorder> recorder;
  std::vector<std::function<void()>> startCalls;
};

} // namespace zv
