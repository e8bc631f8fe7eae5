#pragma once
/// @file
/// The engine's pseudo-random generator: the same sequence from the same seed on every
/// platform and compiler, so that a game played again from its seed takes the same turns.

#include <cstdint>

namespace zv {

/// A small pseudo-random generator (SplitMix64). Unlike the C library's rand(), whose
/// sequence differs between C libraries, its numbers depend on the seed alone.
class Random {
public:
  /// A generator seeded with 0.
  Random() = default;
  /// Starts the sequence of this seed afresh.
  void seed(std::uint64_t value) {
    first = value;
    state = value;
  }
  /// The seed the sequence started from.
  std::uint64_t getSeed() const { return first; }
  /// The next number of the sequence, from 0 to 2^32 - 1.
  std::uint32_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
  }
  /// The next number of the sequence taken modulo n, from 0 to n - 1; n is at least 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
  std::uint64_t first = 0;
  std::uint64_t state = 0;
};

} // namespace zv
