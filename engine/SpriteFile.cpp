#include "SpriteFile.h"

#include "Files.h"
#include <zv/LogManager.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace zv {

namespace {

// No sprite needs a line this long (a screen 4K pixels wide holds 256 cells). A longer
// line is kept only so far and the rest of it counted and passed over, so that a damaged
// file with a line of a hundred megabytes costs no more memory than this.
const std::size_t MAX_LINE_LENGTH = 65536;

// Reads the next line without its line end, keeping at most MAX_LINE_LENGTH characters
// of it; length, when asked for, is the whole line's. True only when the line ended at a
// line end, so that a last line cut off by the end of the file is caught. A CR right
// before the LF belongs to the line end, which makes CR LF files read like LF files.
bool readRawLine(std::istream &file, std::string &line, std::size_t *length = nullptr) {
  line.clear();
  if (!file)
    return false;
  std::streambuf &buffer = *file.rdbuf();
  std::size_t whole = 0;
  int last = 0;
  for (;;) {
    const int next = buffer.sbumpc();
    if (next == std::char_traits<char>::eof()) {
      file.setstate(whole == 0 ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      return false;
    }
    if (next == '\n')
      break;
    if (line.size() < MAX_LINE_LENGTH)
      line += static_cast<char>(next);
    last = next;
    ++whole;
  }
  if (last == '\r') {
    if (line.size() == whole)
      line.pop_back();
    --whole;
  }
  if (length)
    *length = whole;
  return true;
}

// A header number read the way atoi reads it, but with a value out of range pinned to
// the nearest int, where atoi itself would be undefined.
int numberFromValue(const std::string &value) {
  long number = std::strtol(value.c_str(), nullptr, 10);
  if (number > INT_MAX)
    return INT_MAX;
  if (number < INT_MIN)
    return INT_MIN;
  return static_cast<int>(number);
}

// A rejected line as the log quotes it: a line of any length makes one short log line.
std::string quoted(const std::string &line) {
  const std::size_t longest = 200;
  if (line.size() <= longest)
    return line;
  return line.substr(0, longest) + "...";
}

// Reads the frames, width or height header line: its number, or 0 after the messages
// that name what (the "number of frames", the "width", the "height") could not be read.
// An empty value takes back the count of a header line that held nothing, and also
// lowers the count when the line was refused; the messages count that way.
int readHeaderNumber(std::istream &file, int &lineCount, const char *tag, const char *what,
                     const std::string &label) {
  const std::string value = readLine(file, lineCount, tag);
  if (value.empty())
    --lineCount;
  const int number = numberFromValue(value);
  if (!value.empty() && number >= 1)
    return number;
  LogManager &log = LogManager::getInstance();
  log.writeLog("Error  ResourceManager::loadSprite() could not read the %s for sprite: %s", what,
               label.c_str());
  log.writeLog("Line: %d", lineCount);
  return 0;
}

// Reads the optional background line into background; false after the messages when
// the line is there but names no colour. Without the line, the stream is left where it
// was, at the first frame.
bool readBackground(std::istream &file, int &lineCount, const std::string &label,
                    CellColor &background) {
  // A stream that cannot go back (none the game reads) has no background line.
  const std::streampos start = file.tellg();
  if (start == std::streampos(-1))
    return true;
  std::string line;
  const std::string tag = std::string(BACKGROUND_TAG) + ' ';
  if (!readRawLine(file, line) || line.compare(0, tag.size(), tag) != 0) {
    file.clear();
    file.seekg(start);
    return true;
  }
  ++lineCount;
  const std::string value = line.substr(tag.size());
  if (colorFromHex(value, background))
    return true;
  const Color named = colorFromName(value);
  // Unlike the colour's line, the background's is new: a word must name a colour.
  if (named != WHITE || value == "white") {
    background = CellColor(named);
    return true;
  }
  LogManager &log = LogManager::getInstance();
  log.writeLog("Error  ResourceManager::loadSprite() the background \"%s\" is neither a color "
               "word nor #rrggbb for sprite: %s",
               quoted(value).c_str(), label.c_str());
  log.writeLog("Line: %d", lineCount);
  return false;
}

} // namespace

std::string readLine(std::istream &file, int &lineCount, const std::string &tag) {
  LogManager &log = LogManager::getInstance();
  std::string line;
  if (!readRawLine(file, line)) {
    log.writeLog("Error  Sprite::readLine() Line not good");
    return "";
  }
  if (line.compare(0, tag.size(), tag) != 0) {
    log.writeLog("Error  Sprite::readLine() Line %d. Did not find tag %s", lineCount, tag.c_str());
    log.writeLog("Line was \"%s\"", quoted(line).c_str());
    return "";
  }
  ++lineCount;
  // The tag is followed by exactly one separator, whatever character it is.
  const std::size_t start = tag.size() + 1;
  if (line.size() <= start)
    return "";
  return line.substr(start);
}

Frame readFrame(std::istream &file, int &lineCount, int width, int height) {
  LogManager &log = LogManager::getInstance();
  std::string text;
  std::string line;
  for (int row = 0; row < height; ++row) {
    std::size_t length = 0;
    const bool good = readRawLine(file, line, &length);
    ++lineCount;
    if (!good) {
      log.writeLog("Error  Sprite::readFrame Line %d not good", lineCount);
      return Frame();
    }
    if (static_cast<long long>(length) != width || length != line.size()) {
      log.writeLog("Error  Sprite::readFrame Line %d. Line width %d, expected %d", lineCount,
                   static_cast<int>(length), width);
      log.writeLog("Line is: \"%s\"", quoted(line).c_str());
      return Frame();
    }
    text += line;
  }
  const bool good = readRawLine(file, line);
  ++lineCount;
  if (!good) {
    log.writeLog("Error  Sprite::readFrame Line %d not good", lineCount);
    return Frame();
  }
  if (line != END_FRAME_TAG) {
    log.writeLog("Error  Sprite::readFrame Line %d is not %s", lineCount, END_FRAME_TAG);
    log.writeLog("Line is \"%s\"", quoted(line).c_str());
    return Frame();
  }
  return Frame(width, height, text);
}

Color colorFromName(const std::string &name) {
  static const struct {
    const char *word;
    Color color;
  } words[] = {{"black", BLACK}, {"red", RED},         {"green", GREEN}, {"yellow", YELLOW},
               {"blue", BLUE},   {"magenta", MAGENTA}, {"cyan", CYAN},   {"white", WHITE}};
  for (const auto &entry : words)
    if (name == entry.word)
      return entry.color;
  return WHITE;
}

bool colorFromHex(const std::string &value, CellColor &color) {
  if (value.size() != 7 || value[0] != '#')
    return false;
  std::uint8_t parts[3] = {};
  for (std::size_t i = 1; i < value.size(); ++i) {
    const char digit = value[i];
    int number = 0;
    if (digit >= '0' && digit <= '9')
      number = digit - '0';
    else if (digit >= 'a' && digit <= 'f')
      number = digit - 'a' + 10;
    else if (digit >= 'A' && digit <= 'F')
      number = digit - 'A' + 10;
    else
      return false;
    std::uint8_t &part = parts[(i - 1) / 2];
    part = static_cast<std::uint8_t>(part * 16 + number);
  }
  color = CellColor(parts[0], parts[1], parts[2]);
  return true;
}

std::unique_ptr<Sprite> readSprite(std::istream &file, const std::string &label) {
  LogManager &log = LogManager::getInstance();
  int lineCount = 0;

  const int frames = readHeaderNumber(file, lineCount, FRAMES_TAG, "number of frames", label);
  if (frames < 1)
    return nullptr;
  const int width = readHeaderNumber(file, lineCount, WIDTH_TAG, "width", label);
  if (width < 1)
    return nullptr;
  const int height = readHeaderNumber(file, lineCount, HEIGHT_TAG, "height", label);
  if (height < 1)
    return nullptr;

  // Unlike the numbers, an empty colour keeps the count as it is.
  const std::string colorName = readLine(file, lineCount, COLOR_TAG);
  if (colorName.empty()) {
    log.writeLog("Error  ResourceManager::loadSprite() could not read the color for sprite: %s",
                 label.c_str());
    log.writeLog("Line: %d", lineCount);
    return nullptr;
  }
  // A word that names no colour has always drawn white; a "#" starts a colour that must
  // be whole.
  CellColor color(colorFromName(colorName));
  if (colorName[0] == '#' && !colorFromHex(colorName, color)) {
    log.writeLog("Error  ResourceManager::loadSprite() the color \"%s\" is not #rrggbb for "
                 "sprite: %s",
                 quoted(colorName).c_str(), label.c_str());
    log.writeLog("Line: %d", lineCount);
    return nullptr;
  }
  CellColor background(BLACK);
  if (!readBackground(file, lineCount, label, background))
    return nullptr;

  auto sprite = std::make_unique<Sprite>(frames);
  sprite->setWidth(width);
  sprite->setHeight(height);
  sprite->setColor(color);
  sprite->setBackground(background);

  for (int number = 1; number <= frames; ++number) {
    const Frame frame = readFrame(file, lineCount, width, height);
    if (frame.getString().empty()) {
      log.writeLog("Error  ResourceManager::loadSprite Could not load frame number %d of sprite %s",
                   number, label.c_str());
      log.writeLog("Line: %d", lineCount);
      return nullptr;
    }
    if (sprite->addFrame(frame) != 0) {
      log.writeLog("Error  ResourceManager::loadSprite error adding frame to sprite: %s",
                   label.c_str());
      log.writeLog("Frame string: %s", frame.getString().c_str());
      return nullptr;
    }
  }

  // The closing line is not counted, so its messages give one less than its number.
  std::string line;
  if (!readRawLine(file, line)) {
    log.writeLog("Error  Sprite::loadSprite Line %d not good", lineCount);
    return nullptr;
  }
  if (line != END_SPRITE_TAG) {
    log.writeLog("Error  Sprite::loadSprite Line %d is not %s", lineCount, END_SPRITE_TAG);
    log.writeLog("Line is \"%s\"", quoted(line).c_str());
    return nullptr;
  }

  sprite->setLabel(label);
  return sprite;
}

std::unique_ptr<Sprite> readSpriteFile(const std::string &fileName, const std::string &label) {
  // Binary, so that line ends are ours to read the same way on every system.
  std::ifstream file;
  std::string problem = whyNotReadable(fileName);
  if (problem.empty())
    file.open(fileName, std::ios::binary);
  if (!file.is_open()) {
    if (problem.empty())
      problem = std::strerror(errno);
    LogManager::getInstance().writeLog(
        "Error  ResourceManager::loadSprite() Could not open file %s: %s", fileName.c_str(),
        problem.c_str());
    return nullptr;
  }
  return readSprite(file, label);
}

} // namespace zv
