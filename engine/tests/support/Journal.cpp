/*
 * Holds the journal that a test's objects share, and formats their positions.
 */
#include "Journal.h"

#include <sstream>

std::vector<std::string> journal;

std::string at(zv::Vector v) {
  std::ostringstream out;
  out << v.x << "," << v.y;
  return out.str();
}
