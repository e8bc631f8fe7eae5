// The installed font a game falls back on when it has no font file of its own: found by
// name in the font folders, said once in the log, and the old failure when there is none.

#include "Files.h"
#include <zv/GameManager.h>
#include <zv/LogManager.h>
#include <zv/Settings.h>
#include <zv/headless/MemorySurface.h>
#include <zv/testing/TestEngine.h>

#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace zv;
namespace fs = std::filesystem;

namespace {

// The memory window, loading a font only from a file that is there.
class FileFontSurface : public MemorySurface {
public:
  explicit FileFontSurface(std::vector<std::string> &loads) : loaded(loads) {}
  bool loadFont(const std::string &fileName) override {
    loaded.push_back(fileName);
    return isRegularFile(fileName);
  }

private:
  std::vector<std::string> &loaded;
};

void makeFile(const fs::path &file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "a font";
}

const char *const LOG_START = "INFO  DisplayManager::startUp(): no font file \"";

// An engine not yet started, in a scratch directory holding font folders.
class FontFallbackTest : public ::testing::Test {
protected:
  FontFallbackTest() : engine(TestEngine::Options{960, 600, "", {}, false}) {
    const fs::path here = engine.directory();
    fs::create_directories(here / "empty");
    // A decoy of another name before the one looked for, deeper down as Debian puts it.
    makeFile(here / "fonts" / "truetype" / "dejavu" / "DejaVuSansMono.ttf");
    installed = (here / "fonts" / "truetype" / "inconsolata" / "Inconsolata.otf").string();
    makeFile(installed);
  }

  // Starts the engine with this font setting and these folders; the log's lines after.
  std::vector<std::string> start(const std::string &fontFile,
                                 const std::vector<std::string> &folders) {
    Settings settings = engine.takeSettings();
    settings.surface = std::make_unique<FileFontSurface>(loaded);
    settings.fontFile = fontFile;
    settings.fontFolders = folders;
    ::testing::internal::CaptureStderr();
    started = GameManager::getInstance().startUp(std::move(settings));
    said = ::testing::internal::GetCapturedStderr();
    LogManager::getInstance().flushNow();
    return readLogMessages();
  }

  std::vector<std::string> folders() const {
    return {engine.directory() + "/empty", engine.directory() + "/missing",
            engine.directory() + "/fonts"};
  }

  TestEngine engine;
  std::string installed;
  std::vector<std::string> loaded;
  int started = -1;
  std::string said;
};

long countFallbackLines(const std::vector<std::string> &lines) {
  return std::count_if(lines.begin(), lines.end(),
                       [](const std::string &line) { return line.rfind(LOG_START, 0) == 0; });
}

} // namespace

TEST_F(FontFallbackTest, NoFontFileHereDrawsWithTheInstalledFontAndSaysSoOnce) {
  // The default setting, zv-font.ttf, with no such file in the working directory.
  const std::vector<std::string> lines = start(FONT_FILE_DEFAULT, folders());
  EXPECT_EQ(started, 0);
  EXPECT_EQ(loaded, (std::vector<std::string>{"zv-font.ttf", installed}));
  EXPECT_EQ(countFallbackLines(lines), 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      std::string(LOG_START) + "zv-font.ttf\" in " + engine.directory() +
                          ", so the characters are drawn with the installed font " + installed),
            lines.end());
  EXPECT_EQ(said, "");
}

TEST(FontFallback, AMissingOrEmptySettingFallsBackAndAFontHereIsUsedAsBefore) {
  // The upstream release's file name, alone in its folder.
  struct Case {
    std::string fontFile;
    bool fileHere;
    std::vector<std::string> expectedLoads; // "installed" for the installed font
    long fallbackLines;
  };
  const std::vector<Case> cases = {
      {"game-font.ttf", false, {"game-font.ttf", "installed"}, 1},
      {"", false, {"installed"}, 1},
      {"zv-font.ttf", true, {"zv-font.ttf"}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("font setting \"" + c.fontFile + "\"");
    TestEngine caseEngine(TestEngine::Options{960, 600, "", {}, false});
    const fs::path here = caseEngine.directory();
    if (c.fileHere)
      makeFile(here / c.fontFile);
    const std::string caseFont = (here / "fonts" / "Inconsolata-Regular.ttf").string();
    makeFile(caseFont);
    std::vector<std::string> caseLoads;
    Settings settings = caseEngine.takeSettings();
    settings.surface = std::make_unique<FileFontSurface>(caseLoads);
    settings.fontFile = c.fontFile;
    settings.fontFolders = std::vector<std::string>{(here / "fonts").string()};
    EXPECT_EQ(GameManager::getInstance().startUp(std::move(settings)), 0);
    std::vector<std::string> expected = c.expectedLoads;
    std::replace(expected.begin(), expected.end(), std::string("installed"), caseFont);
    EXPECT_EQ(caseLoads, expected);
    LogManager::getInstance().flushNow();
    EXPECT_EQ(countFallbackLines(readLogMessages()), c.fallbackLines);
  }
}

TEST_F(FontFallbackTest, NoFontAnywhereFailsTheStartAsBefore) {
  const std::vector<std::string> lines =
      start(FONT_FILE_DEFAULT, {engine.directory() + "/empty", engine.directory() + "/missing"});
  EXPECT_EQ(started, -1);
  EXPECT_EQ(countFallbackLines(lines), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "Error  DisplayManager::StartUp(): Could not load font from file: "
                       "zv-font.ttf. No such file or directory"),
            1);
  EXPECT_EQ(said, "Could not load the font file zv-font.ttf from the working directory " +
                      engine.directory() + ": No such file or directory\n");
}
