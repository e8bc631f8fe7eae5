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

  // Runs passes until game over is found set before one; steps count from 1 each run.
  void run();
  // One pass of the loop without its pacing: input, the step event with this step's
  // number, the world's update, drawing and the swap.
  void pass(int stepCount);

  // Logs a signal to end that has arrived since the last look (once in the program's
  // life) and sets game over; the loop looks before every pass, the program's entry once
  // more after its final wait.
  void takeStopSignal();

  void setGameOver(bool value = true) { gameOver = value; }
  bool getGameOver() const { return gameOver; }
  int getFrameTime() const { return frameTime; }

private:
  GameManager();

  bool gameOver = false;
  int frameTime = FRAME_TIME_DEFAULT;
  bool timerResolutionHeld = false;
  bool stopSignalLogged = false;
};

} // namespace zv
