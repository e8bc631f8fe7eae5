#pragma once
// Whole games through the program's entry, played by a script with their input recorded,
// and recordings played back headless as `--replay FILE --headless` plays them. Each
// gives the digest the program prints at its end and the world as its rules see it at
// the passes asked for. Object ids count over the process's life, so two games in one
// process are compared by their worlds and by the digest's counts, not by its hash.

#include "Game.h"
#include "ZorvanEngine.h"

#include "Bank.h"
#include "Health.h"
#include "Recording.h"
#include "ReplayInput.h"
#include "WaveState.h"
#include "WaveView.h"
#include <zv/ObjectList.h>
#include <zv/WorldManager.h>
#include <zv/testing/ScriptedInput.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kit {

using Looks = std::map<int, std::vector<std::string>>; // the world, by pass

// The world as its rules see it: every object but the speed's own view, by type and
// place, and the counts the HUD shows.
inline std::vector<std::string> rulesWorld() {
  std::vector<std::string> seen;
  std::string hud;
  const zv::ObjectList objects = zv::WorldManager::getInstance().getAllObjects();
  for (int i = 0; i < objects.getCount(); ++i) {
    const zv::Object *object = objects.get(i);
    if (object->getType() == "SpeedView")
      continue;
    std::ostringstream line;
    line << object->getType() << " " << object->getPosition().x << " " << object->getPosition().y;
    if (const auto *health = dynamic_cast<const Health *>(object))
      hud += " health " + std::to_string(health->getValue());
    if (const auto *wave = dynamic_cast<const WaveView *>(object))
      hud += " countdown " + std::to_string(wave->getCountdown());
    seen.push_back(line.str());
  }
  std::sort(seen.begin(), seen.end());
  seen.push_back("money " + std::to_string(Bank::getInstance().getValue()) + " wave " +
                 std::to_string(getWaveState().wave) + hud);
  return seen;
}

// The digest without its hash of ids and places.
inline std::string counts(const std::string &digest) {
  return digest.substr(0, digest.find(", positions "));
}

struct Played {
  std::string digest;    // the line the program printed at its end
  std::string recording; // the text of the game's recording
  Looks looks;           // the world at the start of the passes asked for
};

// A game on a 960 x 600 desktop seeded with this calendar time, its input recorded;
// the script runs at the start of every pass with its number.
inline Played playRecorded(long long seconds, const std::set<int> &watched,
                           const std::function<void(zv::ScriptedInput &, int)> &script) {
  ZorvanEngine::Options options;
  options.startUp = false;
  ZorvanEngine engine(options);
  engine.platform().setCalendarSeconds(seconds);
  Played played;
  zv::ScriptedInput &input = engine.input();
  input.setScript([&](int pass) {
    if (watched.count(pass))
      played.looks[pass] = rulesWorld();
    script(input, pass);
  });
  zv::Settings settings = engine.takeSettings();
  settings.recordFile = "game.zvrec";
  ::testing::internal::CaptureStdout();
  zorvanMain(std::move(settings), true);
  played.digest = ::testing::internal::GetCapturedStdout();
  std::ifstream file("game.zvrec");
  std::ostringstream text;
  text << file.rdbuf();
  played.recording = text.str();
  return played;
}

// A replay that looks at the world at the start of the passes asked for.
class WatchedReplay : public zv::ReplayInput {
public:
  WatchedReplay(zv::Recording played, const std::set<int> &at, Looks &into)
      : ReplayInput(std::move(played)), watched(at), looks(into) {}
  void beginPass() override {
    if (watched.count(static_cast<int>(getPasses()) + 1))
      looks[static_cast<int>(getPasses()) + 1] = rulesWorld();
    ReplayInput::beginPass();
  }

private:
  const std::set<int> &watched;
  Looks &looks;
};

// The game this recording replays, with its seed, pass length and desktop.
inline Played replay(const std::string &text, const std::set<int> &watched) {
  Played played;
  played.recording = text;
  zv::Recording recording;
  std::string error;
  std::istringstream in(text);
  EXPECT_TRUE(zv::readRecording(in, "game.zvrec", recording, error)) << error;
  ZorvanEngine::Options options;
  options.startUp = false;
  options.desktopWidth = recording.header.widthPixels;
  options.desktopHeight = recording.header.heightPixels;
  ZorvanEngine engine(options);
  zv::Settings settings = engine.takeSettings();
  settings.seed = recording.header.seed;
  settings.passMilliseconds = recording.header.passMilliseconds;
  settings.input = std::make_unique<WatchedReplay>(std::move(recording), watched, played.looks);
  ::testing::internal::CaptureStdout();
  zorvanMain(std::move(settings), true);
  played.digest = ::testing::internal::GetCapturedStdout();
  return played;
}

// The text with every line that reads exactly so taken out, or put in place of another.
inline std::string withLine(const std::string &text, const std::string &line,
                            const std::string &instead) {
  std::istringstream in(text);
  std::string out;
  for (std::string read; std::getline(in, read);)
    if (read != line)
      out += read + "\n";
    else if (!instead.empty())
      out += instead + "\n";
  return out;
}

} // namespace kit
