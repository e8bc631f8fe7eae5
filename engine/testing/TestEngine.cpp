/*
 * Runs the engine without a window for a test, from a working directory that the constructor
 * enters and the destructor leaves. The constructor fills the settings with headless parts,
 * scripted input and recording sound, keeping pointers to them for the test to use. Starting up
 * hands those settings to the game manager, and passes are then run one by one. The current
 * directory and the manager are shared by the whole process, so only one such engine should live
 * at a time.
 */
#include <zv/testing/TestEngine.h>

#include <zv/GameManager.h>
#include <zv/headless/Headless.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace zv {

namespace fs = std::filesystem;

namespace {

// A new directory of its own under the temporary folder, so that tests running side by
// side never share a log or any other file.
std::string makeScratchDirectory() {
  std::random_device seed;
  std::mt19937 draw(seed());
  std::error_code error;
  const fs::path base = fs::temp_directory_path(error);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = base / ("zv-test-" + std::to_string(draw()));
    // An existing directory gives false without an error, so a taken name leads to another draw.
    if (fs::create_directory(candidate, error))
      return candidate.string();
  }
  std::fprintf(stderr, "TestEngine: no scratch directory could be made under %s\n",
               base.string().c_str());
  return fs::current_path(error).string();
}

} // namespace

TestEngine::TestEngine() : TestEngine(Options()) {}

TestEngine::TestEngine(const Options &options) {
  std::error_code error;
  previousDirectory = fs::current_path(error).string();
  scratch = options.directory.empty();
  workingDirectory = scratch ? makeScratchDirectory() : options.directory;
  for (const std::string &source : options.copyIn) {
    const fs::path target = fs::path(workingDirectory) / fs::path(source).filename();
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
             error);
    if (error)
      std::fprintf(stderr, "TestEngine: could not copy %s into %s: %s\n", source.c_str(),
                   workingDirectory.c_str(), error.message().c_str());
  }
  // Changed only after the copying, so relative paths in copyIn are read from the previous
  // directory.
  fs::current_path(workingDirectory, error);
  if (error)
    std::fprintf(stderr, "TestEngine: could not change to %s: %s\n", workingDirectory.c_str(),
                 error.message().c_str());

  const Headless headless = useHeadless(settings, options.desktopWidth, options.desktopHeight);
  clock = headless.platform;
  screen = headless.surface;
  // A test reads back every sleep the loop asked for.
  clock->setSleepsKept(true);
  auto scripted = std::make_unique<ScriptedInput>();
  // Taken before the move below empties the unique_ptr; it stays valid only while the input's new
  // owner keeps it.
  player = scripted.get();
  settings.input = std::move(scripted);
  auto recording = std::make_unique<RecordingSound>();
  recorder = recording.get();
  settings.sound = std::move(recording);
  if (options.startUp)
    startUp();
}

TestEngine::~TestEngine() {
  GameManager::getInstance().shutDown();
  std::error_code ignored;
  // Left before the removal, as Windows does not delete a process's current directory.
  fs::current_path(previousDirectory, ignored);
  if (scratch)
    fs::remove_all(workingDirectory, ignored);
}

Settings TestEngine::takeSettings() {
  Settings taken = std::move(settings);
  // The prepared settings can be taken once; a second call returns plain defaults without the
  // scripted input or recording sound.
  settings = Settings();
  return taken;
}

int TestEngine::startUp() {
  return GameManager::getInstance().startUp(takeSettings());
}

void TestEngine::pass() {
  // A paused pass hands its number on, as in the game loop.
  ++stepCount;
  // From 7, the manager is given 8: a result of 1 keeps 8, and 0 goes back to 7 so that 8 is given
  // again.
  stepCount += GameManager::getInstance().pass(stepCount) - 1;
}

void TestEngine::passes(int count) {
  for (int i = 0; i < count; ++i)
    pass();
}

// Only queues the events, so nothing is heard until a pass reads them.
void TestEngine::clickCell(int column, int row, MouseButton button) {
  player->queuePointerMoveToCell(column, row);
  player->queueButtonPressAtCell(button, column, row);
}

} // namespace zv
