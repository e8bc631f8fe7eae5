#pragma once
// What the objects of a test did, in the order they did it: each writes a line into the
// journal, and the test compares the journal with the lines it expects.

#include <zv/ValueTypes.h>

#include <string>
#include <vector>

// Cleared by the test before the objects act.
extern std::vector<std::string> journal;

// A position as the journal writes it: "x,y", as a stream writes the two floats.
std::string at(zv::Vector v);
