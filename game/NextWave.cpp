#include "NextWave.h"

#include "EnemyKind.h"

namespace {

// The heading: the next wave's number and the whole seconds until it starts.
std::string heading(int nextWave, int countdownSteps, bool fieldClear, int passMilliseconds) {
  const std::string wave = "Next wave " + std::to_string(nextWave);
  if (fieldClear)
    return wave + " now:";
  const long long milliseconds = static_cast<long long>(countdownSteps) * passMilliseconds;
  return wave + " in " + std::to_string(milliseconds / 1000) + " s:";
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
  std::vector<std::string> lines{heading(nextWave, countdownSteps, fieldClear, passMilliseconds)};
  // A part that would run past the last column begins a row of its own.
  for (const std::string &part : kindParts(nextWave)) {
    std::string &last = lines.back();
    if (static_cast<int>(last.size() + 1 + part.size()) <= columns)
      last += " " + part;
    else
      lines.push_back(part);
  }
  return lines;
}
