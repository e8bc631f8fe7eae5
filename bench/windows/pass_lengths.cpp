// pass-lengths: how long the game loop's passes really take on Windows, measured with the
// performance counter while the title screen sits idle in its real window.
//
//   pass-lengths [PASSES]
//
// starts the engine as the game does, shows the title screen for PASSES passes (150 by
// default, about 5 s) and prints one line: the passes measured, how many lasted 30 to
// 36 ms, how many more than 42 ms, and the shortest, median and longest pass.

#include "Game.h"
#include "GameStart.h"
#include <zv/Event.h>
#include <zv/EventStep.h>
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/Object.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Notes the performance counter at every step event and ends the run after so many.
class PassClock : public zv::Object {
public:
  explicit PassClock(int passes) : wanted(passes) {
    setType("PassClock");
    setSolidness(zv::SPECTRAL);
    starts.reserve(static_cast<std::size_t>(passes) + 1);
  }

  int eventHandler(const zv::Event &event) override {
    if (event.getType() != zv::STEP_EVENT)
      return 0;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    starts.push_back(now.QuadPart);
    // One pass more than asked, so that the last one measured has ended.
    if (static_cast<int>(starts.size()) > wanted)
      zv::GameManager::getInstance().setGameOver(true);
    return 1;
  }

  // The passes' lengths in milliseconds.
  std::vector<double> lengths() const {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> result;
    for (std::size_t i = 1; i < starts.size(); i++)
      result.push_back(static_cast<double>(starts[i] - starts[i - 1]) * 1000.0 /
                       static_cast<double>(frequency.QuadPart));
    return result;
  }

private:
  int wanted;
  std::vector<long long> starts;
};

} // namespace

int main(int argc, char **argv) {
  int passes = argc > 1 ? std::atoi(argv[1]) : 150;
  if (passes < 2) {
    std::printf("pass-lengths: PASSES must be 2 or more\n");
    return 0;
  }
  zv::GameManager &game = zv::GameManager::getInstance();
  if (game.startUp() != 0) {
    std::printf("pass-lengths: the engine did not start (see zorvan.log)\n");
    game.shutDown();
    return 0;
  }
  zv::LogManager::getInstance().setFlush(true);
  if (loadResources() != 0) {
    std::printf("pass-lengths: the game's sprites are missing (see zorvan.log)\n");
    return 0;
  }
  new GameStart();
  PassClock *clock = new PassClock(passes);
  game.run();
  std::vector<double> lengths = clock->lengths();
  game.shutDown();

  std::size_t within = 0, over = 0;
  for (double length : lengths) {
    within += length >= 30.0 && length <= 36.0;
    over += length > 42.0;
  }
  std::sort(lengths.begin(), lengths.end());
  std::printf("pass-lengths: %zu passes, %zu within 30..36 ms (%.1f %%), %zu over 42 ms; "
              "shortest %.1f ms, median %.1f ms, longest %.1f ms\n",
              lengths.size(), within,
              100.0 * static_cast<double>(within) / static_cast<double>(lengths.size()), over,
              lengths.front(), lengths[lengths.size() / 2], lengths.back());
  std::fflush(stdout);
  return 0;
}
