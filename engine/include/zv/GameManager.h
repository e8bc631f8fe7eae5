#pragma once
// Starts and stops the other managers and runs the fixed-rate game loop.

#include <zv/Manager.h>

namespace zv {

const int FRAME_TIME_DEFAULT = 33;

class GameManager : public Manager {
public:
  static GameManager &getInstance();

  // Starts log, world, display, input and resources in that order; -1 at the first
  // that fails, leaving the ones before it running.
  int startUp() override;
  // Stops them in the reverse order; safe after a failed start-up and when repeated.
  void shutDown() override;

  // Runs passes until game over is found set before one; steps count from 1 each run,
  // and only the passes that stepped count.
  void run();
  // One pass of the loop without its pacing: input, the step event with this step's
  // number, the world's update, drawing and the swap. True when the world stepped,
  // false when the game was paused after the input.
  bool pass(int stepCount);

  void setGameOver(bool value = true) { gameOver = value; }
  bool getGameOver() const { return gameOver; }
  int getFrameTime() const { return frameTime; }

  /// Pauses or resumes the world. While paused, a pass still reads input, draws and
  /// swaps, but no step event goes out, the world does not update and sprites keep their
  /// frames, so nothing moves and every count kept on steps stands still. Start-up
  /// clears it.
  /// @param value true to pause, false to resume
  void setPaused(bool value = true) { paused = value; }
  /// @return whether the world is paused
  bool isPaused() const { return paused; }

private:
  GameManager();
  void takeStopSignal();

  bool gameOver = false;
  bool paused = false;
  int frameTime = FRAME_TIME_DEFAULT;
  bool timerResolutionHeld = false;
  bool stopSignalLogged = false;
};

} // namespace zv
