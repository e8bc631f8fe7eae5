#pragma once
// Whole powers by repeated multiplication: each step a correctly rounded IEEE product, so
// the result is the same bit for bit on every platform, which the C library's pow() does
// not promise. Prices and enemies' health grow by these, and a replay on another platform
// must find them alike.

#include <cmath>

inline double power(double base, int exponent) {
  double result = 1;
  // Once infinite, a power of a base above 1 stays so: the highest waves cost no time.
  for (int i = 0; i < exponent && !std::isinf(result); ++i)
    result *= base;
  return result;
}
