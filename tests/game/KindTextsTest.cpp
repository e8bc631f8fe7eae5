// The texts that list the tower kinds for the player, checked against the table: the
// title picture, the README, the manual page and the Windows folder's README. A kind
// added to the table fails here until every one of them tells of it.

#include "GameTestKit.h"

#include "TowerKind.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readTreeFile(const std::string &file) {
  std::ifstream in(std::string(ZV_SOURCE_DIR) + "/" + file, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << file;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every run of blanks and line ends (the Windows text's too) as one blank, so that a
// phrase may wrap.
std::string flowed(const std::string &text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (blank && (out.empty() || out.back() == ' '))
      continue;
    out += blank ? ' ' : c;
  }
  return out;
}

std::string keyOf(const TowerKind &kind) {
  return std::string(1, static_cast<char>('1' + (kind.key - zv::NUM1)));
}

std::vector<const TowerKind *> kinds() {
  return std::vector<const TowerKind *>(TOWER_KINDS, TOWER_KINDS + TOWER_KIND_COUNT);
}

// "a gun tower (80), a rocket tower (150) or a beam tower (200)"
std::string choices() {
  std::string out;
  for (int i = 0; i < TOWER_KIND_COUNT; ++i) {
    const TowerKind &kind = *TOWER_KINDS[i];
    if (i > 0)
      out += i + 1 == TOWER_KIND_COUNT ? " or " : ", ";
    const bool vowel = std::string("aeiou").find(kind.name[0]) != std::string::npos;
    out += std::string(vowel ? "an " : "a ") + kind.name + " tower (" + std::to_string(kind.price) +
           ")";
  }
  return out;
}

// The keys one after the other: the first before each separator, the last after `last`.
std::string keys(const std::string &before, const std::string &after, const std::string &separator,
                 const std::string &last) {
  std::string out;
  for (int i = 0; i < TOWER_KIND_COUNT; ++i) {
    if (i > 0)
      out += i + 1 == TOWER_KIND_COUNT ? last : separator;
    out += before + keyOf(*TOWER_KINDS[i]) + after;
  }
  return out;
}

struct TextCase {
  const char *name;
  const char *file;
  std::string says; // flowed
};

void PrintTo(const TextCase &c, std::ostream *os) {
  *os << c.name;
}

std::vector<TextCase> textCases() {
  return {
      {"Readme", "README.md", keys("`", "`", ", ", " and ") + " choose " + choices() + ";"},
      {"ManualPage", "packaging/zorvan.6",
       ".BR " + keys("", "", " \", \" ", " \", \" ") + " Choose " + choices() + "."},
      {"WindowsReadme", "windows/README.txt", keys("", "", ", ", ", ") + " choose " + choices()},
  };
}

class KindTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(KindTexts, ListEveryKindWithItsKeyAndPrice) {
  const TextCase &c = GetParam();
  EXPECT_NE(flowed(readTreeFile(c.file)).find(c.says), std::string::npos)
      << c.file << " does not say: " << c.says;
}

INSTANTIATE_TEST_SUITE_P(TowerKinds, KindTexts, ::testing::ValuesIn(textCases()), kit::ByName());

// The row's cells between the borders, cut where three blanks or more stand together.
std::vector<std::string> columnsOf(const std::string &row) {
  std::vector<std::string> columns;
  std::string inner = row;
  if (inner.size() >= 2 && inner.front() == '|' && inner.back() == '|')
    inner = inner.substr(1, inner.size() - 2);
  size_t at = inner.find_first_not_of(' ');
  while (at != std::string::npos) {
    size_t end = inner.find("   ", at);
    columns.push_back(inner.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? end : inner.find_first_not_of(' ', end);
  }
  return columns;
}

// Each frame of the title picture names every kind under its key with its price, on one
// row, and its list of controls starts with the kinds' keys.
TEST(TitlePicture, ListsEveryKindWithItsKeyAndPriceInEveryFrame) {
  std::vector<std::string> offered;
  for (const TowerKind *kind : kinds())
    offered.push_back(keyOf(*kind) + "  " + kind->name + "  " + std::to_string(kind->price));
  const std::string keysRow = keys("", "", ", ", ", ");

  std::istringstream lines(readTreeFile("sprites/gamestart-spr.txt"));
  int frames = 0, towerRows = 0, keyRows = 0;
  for (std::string line; std::getline(lines, line);) {
    frames += line == "end";
    const std::vector<std::string> columns = columnsOf(line);
    towerRows += columns == offered;
    keyRows += !columns.empty() && columns[0] == keysRow && columns.size() == 2 &&
               columns[1].rfind("choose a tower", 0) == 0;
  }
  ASSERT_GT(frames, 0);
  EXPECT_EQ(towerRows, frames) << "a row of every frame should read, in columns: " << [&] {
    std::string all;
    for (const std::string &column : offered)
      all += "[" + column + "] ";
    return all;
  }();
  EXPECT_EQ(keyRows, frames) << "a row of every frame should begin: " << keysRow;
}

} // namespace
