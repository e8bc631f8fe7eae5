#include <zv/GameManager.h>

#include "Recorder.h"
#include <zv/DisplayManager.h>
#include <zv/EventStep.h>
#include <zv/InputManager.h>
#include <zv/LogManager.h>
#include <zv/Platform.h>
#include <zv/ResourceManager.h>
#include <zv/Settings.h>
#include <zv/Version.h>
#include <zv/WorldManager.h>

namespace zv {

GameManager::GameManager() {
  setType("GameManager");
}

GameManager::~GameManager() {
  recorder.reset();
  if (platformInUse)
    Platform::install(nullptr);
}

GameManager &GameManager::getInstance() {
  static GameManager instance;
  return instance;
}

int GameManager::startUp() {
  return startUp(Settings());
}

int GameManager::startUp(Settings settings) {
  for (const std::function<void()> &call : startCalls)
    call();
  // The new platform is in use before the one it replaces goes.
  Platform::install(settings.platform.get());
  platformInUse = std::move(settings.platform);
  Platform::get().catchStopSignals();
  random.seed(settings.seed ? *settings.seed
                            : static_cast<std::uint64_t>(Platform::get().getCalendarSeconds()));
  LogManager &log = LogManager::getInstance();
  if (log.startUp(settings.logFile) != 0)
    return -1;
  if (WorldManager::getInstance().startUp() != 0)
    return -1;
  if (settings.passMilliseconds < 1) {
    log.writeLog("Error  GameManager::startUp(): a pass must last at least 1 millisecond, not %d",
                 settings.passMilliseconds);
    return -1;
  }
  DisplayManager &display = DisplayManager::getInstance();
  if (display.startUp(std::move(settings.surface), settings) != 0)
    return -1;
  if (InputManager::getInstance().startUp(std::move(settings.input)) != 0)
    return -1;
  if (ResourceManager::getInstance().startUp(std::move(settings.sound)) != 0)
    return -1;

  WorldManager &world = WorldManager::getInstance();
  const Box screen(Vector(0, 0), Vector(static_cast<float>(display.getHorizontal()),
                                        static_cast<float>(display.getVertical())));
  world.setBoundary(screen);
  world.setView(screen);
  passMilliseconds = settings.passMilliseconds;
  if (!settings.recordFile.empty())
    startRecording(settings.recordFile);
  gameOver = false;
  endingAfterPass = false;
  paused = false;
  stepsPerPass = 1;
  stepCount = 0;
  timerResolutionHeld = Platform::get().requestTimerResolution();
  return Manager::startUp();
}

void GameManager::startRecording(const std::string &fileName) {
  const DisplayManager &display = DisplayManager::getInstance();
  RecordingHeader header;
  header.engine = engineVersion();
  header.seed = random.getSeed();
  header.columns = display.getHorizontal();
  header.rows = display.getVertical();
  header.widthPixels = display.getHorizontalPixels();
  header.heightPixels = display.getVerticalPixels();
  header.passMilliseconds = passMilliseconds;
  recorder = std::make_unique<Recorder>();
  if (recorder->open(fileName, header))
    InputManager::getInstance().setRecorder(recorder.get());
}

void GameManager::shutDown() {
  InputManager::getInstance().setRecorder(nullptr);
  recorder.reset();
  ResourceManager::getInstance().shutDown();
  InputManager::getInstance().shutDown();
  DisplayManager::getInstance().shutDown();
  WorldManager::getInstance().shutDown();
  LogManager::getInstance().shutDown();
  gameOver = true;
  if (timerResolutionHeld) {
    Platform::get().releaseTimerResolution();
    timerResolutionHeld = false;
  }
  Manager::shutDown();
}

void GameManager::run() {
  Platform &platform = Platform::get();
  int stepCounter = 0;
  while (!gameOver) {
    const long long start = platform.getMonotonicMilliseconds();

    // A signal to end lets this pass take its steps, as a replay's last pass does, and
    // ends the run after it.
    if (logStopSignal())
      endAfterPass();
    // A paused pass hands its number on to the next one, so the steps resume in turn.
    stepCounter += pass(stepCounter + 1);

    long long elapsed = platform.getMonotonicMilliseconds() - start;
    if (elapsed < 0)
      elapsed = 0;
    // After a signal to end the pass is not slept out, however long a pass is.
    if (platform.getStopSignal() != 0)
      continue;
    if (elapsed < passMilliseconds)
      platform.sleepMilliseconds(static_cast<long>(passMilliseconds - elapsed));
    else
      LogManager::getInstance().writeLog("WARN  Game loop took %lu milliseconds.",
                                         static_cast<unsigned long>(elapsed));
  }
}

// A signal to end ends the game as closing the window does, in every run after it.
void GameManager::takeStopSignal() {
  if (logStopSignal())
    gameOver = true;
}

bool GameManager::logStopSignal() {
  const int signal = Platform::get().getStopSignal();
  if (signal == 0)
    return false;
  if (!stopSignalLogged)
    LogManager::getInstance().writeLog("INFO  GameManager::run() Signal %d received: the game ends",
                                       signal);
  stopSignalLogged = true;
  return true;
}

void GameManager::setStepsPerPass(int steps) {
  if (steps >= 1)
    stepsPerPass = steps;
}

int GameManager::pass(int firstStep) {
  WorldManager &world = WorldManager::getInstance();
  stepCount = firstStep;
  InputManager::getInstance().getInput();
  const int steps = paused ? 0 : stepsPerPass;
  int taken = 0;
  // A step that ends the game is the last, as it would be the last pass.
  while (taken < steps && (taken == 0 || !gameOver)) {
    stepCount = firstStep + taken;
    EventStep step(stepCount);
    onEvent(step);
    world.update();
    ++taken;
  }
  if (endingAfterPass) {
    gameOver = true;
    endingAfterPass = false;
  }
  world.draw();
  DisplayManager::getInstance().swapBuffers();
  return taken;
}

} // namespace zv
