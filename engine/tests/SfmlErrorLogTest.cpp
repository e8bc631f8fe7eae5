// While the engine runs, what SFML writes to its error stream goes to the log, each
// distinct message once and as one line, and nothing of it to the terminal.

#include "ScratchDir.h"
#include <zv/testing/TestEngine.h>

#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int linesReading(const std::string &message) {
  const std::vector<std::string> lines = readLogMessages();
  return static_cast<int>(std::count(lines.begin(), lines.end(), message));
}

TEST(SfmlErrorLog, EachDistinctMessageIsLoggedOnceAsOneLine) {
  zv::TestEngine engine;
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    sf::err() << "An internal OpenAL call failed in Sound.cpp(87)."
              << "\nExpression:\n   alSourceStop(m_source)\n"
              << std::endl;
    sf::err() << "Setting vertical sync not supported" << std::endl;
  }
  sf::err() << "Failed to open the audio device" << std::endl;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  EXPECT_EQ(linesReading("WARN  SFML: An internal OpenAL call failed in Sound.cpp(87). / "
                         "Expression: / alSourceStop(m_source)"),
            1);
  EXPECT_EQ(linesReading("WARN  SFML: Setting vertical sync not supported"), 1);
  // The audio library's failure to find a device is also said in the game's own words.
  EXPECT_EQ(linesReading("WARN  No sound device could be opened: the game plays without sound"), 1);
}

} // namespace
