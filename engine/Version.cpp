/*
 * Reports the engine's version, and checks and compares dotted version numbers part by part.
 */
#include <zv/Version.h>

#include <charconv>
#include <sstream>
#include <system_error>

namespace zv {

namespace {

// One number of a version, all of the word in decimal digits.
bool readNumber(const std::string &word, unsigned long &value) {
  const char *end = word.data() + word.size();
  const std::from_chars_result result = std::from_chars(word.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

} // namespace

const char *engineVersion() {
  return ZV_VERSION_STRING;
}

bool isVersion(const std::string &text) {
  // The added dot makes a trailing one count: "1.2." becomes "1.2..", whose empty third part is
  // refused, where getline() alone would stop after the 2.
  std::istringstream parts(text + ".");
  std::string part;
  while (std::getline(parts, part, '.')) {
    unsigned long number = 0;
    if (!readNumber(part, number))
      return false;
  }
  return !text.empty();
}

bool isVersionBefore(const std::string &version, const std::string &other) {
  std::istringstream left(version);
  std::istringstream right(other);
  // Runs until both are used up, a missing part counting as 0: "1.2" equals "1.2.0", and "1.9"
  // comes before "1.10" because 9 < 10 as numbers.
  while (left || right) {
    std::string a;
    std::string b;
    std::getline(left, a, '.');
    std::getline(right, b, '.');
    unsigned long x = 0;
    unsigned long y = 0;
    readNumber(a, x);
    readNumber(b, y);
    if (x != y)
      return x < y;
  }
  return false;
}

} // namespace zv
