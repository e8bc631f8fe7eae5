#include "NextWave.h"

#include "EnemyKind.h"

namespace {

// The heading: the next wave's number and the whole seconds until it starts.
std::string heading(int nextWave, bool fieldClear, long long seconds) {
  const std::string wave = "Next wave " + std::to_string(nextWave);
  if (fieldClear)
    return wave + " now:";
  return wave + " in " + std::to_string(seconds) + " s:";
}

// One part for each kind the wave brings, in the kinds' order, the parts but the last
// ending in a comma.
std::vector<std::string> kindParts(int wave) {
  std::vector<std::string> parts;
  for (int i = 0; i < ENEMY_KIND_COUNT; ++i) {
    const EnemyKind &kind = *ENEMY_KINDS[i];
    const int count = countAt(kind, wave);
    if (count <= 0)
      continue;
    if (!parts.empty())
      parts.back() += ",";
    parts.push_back(std::to_string(count) + " " + kind.name + " " +
                    std::to_string(healthAt(kind, wave)) + " hp");
  }
  return parts;
}

} // namespace

std::vector<std::string> nextWaveLines(int currentWave, int countdownSteps, bool fieldClear,
                                       int passMilliseconds, int columns) {
  const int nextWave = currentWave + 1;
  const long long seconds = static_cast<long long>(countdownSteps) * passMilliseconds / 1000;
  // Shown at every pass, and changed about once a second: the lines made last are kept.
  struct Kept {
    int nextWave = 0;
    bool fieldClear = false;
    long long seconds = -1;
    int columns = 0;
    std::vector<std::string> lines;
  };
  static Kept kept;
  if (kept.nextWave == nextWave && kept.fieldClear == fieldClear &&
      (fieldClear || kept.seconds == seconds) && kept.columns == columns && !kept.lines.empty())
    return kept.lines;
  std::vector<std::string> lines{heading(nextWave, fieldClear, seconds)};
  // A part that would run past the last column begins a row of its own.
  for (const std::string &part : kindParts(nextWave)) {
    std::string &last = lines.back();
    if (static_cast<int>(last.size() + 1 + part.size()) <= columns)
      last += " " + part;
    else
      lines.push_back(part);
  }
  kept = Kept{nextWave, fieldClear, seconds, columns, lines};
  return lines;
}
