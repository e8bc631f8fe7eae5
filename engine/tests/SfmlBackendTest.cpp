// The SFML backend writes to the log it is handed when it is made, and asks no manager:
// with the engine's log shut, its lines still reach the one it was given.

#include "FreshProcess.h"
#include "SfmlErrorLog.h"

#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SfmlBackend, TheErrorStreamWritesToTheLogItIsHanded) {
  // SFML's error stream is the process's own: what this sets stays in the fresh one.
  inFreshProcess([] {
    std::vector<std::string> lines;
    zv::logSfmlErrors([&lines](const std::string &line) { lines.push_back(line); });
    for (int i = 0; i < 2; ++i)
      sf::err() << "Setting vertical sync not supported" << std::endl;
    sf::err() << "Failed to open the audio device" << std::endl;
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "WARN  SFML: Setting vertical sync not supported",
                         "WARN  SFML: Failed to open the audio device",
                         "WARN  No sound device could be opened: the game plays without sound"}));

    // A log handed anew hears every message again; none handed, nothing is written.
    std::vector<std::string> again;
    zv::logSfmlErrors([&again](const std::string &line) { again.push_back(line); });
    sf::err() << "Setting vertical sync not supported" << std::endl;
    EXPECT_EQ(again, (std::vector<std::string>{"WARN  SFML: Setting vertical sync not supported"}));
    zv::logSfmlErrors({});
    sf::err() << "Setting vertical sync not supported" << std::endl;
    EXPECT_EQ(again.size(), 1u);
  });
}

} // namespace
