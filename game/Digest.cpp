/*
 * Walks the world's object list once, picking up health and money, counting towers and enemies,
 * and feeding each object's id, type and position into one running hash. The hash therefore
 * depends on the order of the list as well as on what is in it.
 */
#include "Digest.h"

#include "Bank.h"
#include "Enemy.h"
#include "Health.h"
#include "Tower.h"
#include "WaveState.h"
#include <zv/Object.h>
#include <zv/WorldManager.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// FNV-1a, 64 bits, over the bytes as they are: the same on every platform, as the floats
// are IEEE singles everywhere the game runs.
class Hash {
public:
  void add(const void *data, std::size_t size) {
    const auto *bytes = static_cast<const unsigned char *>(data);
    for (std::size_t i = 0; i < size; ++i)
      value = (value ^ bytes[i]) * 0x100000001B3ULL;
  }
  void add(std::int32_t number) { add(&number, sizeof number); }
  // Hashes the bit pattern, so 0.0 and -0.0 differ here although they compare equal.
  void add(float number) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    add(&bits, sizeof bits);
  }
  std::uint64_t get() const { return value; }

private:
  std::uint64_t value = 0xCBF29CE484222325ULL;
};

} // namespace

std::string digestLine() {
  int health = 0, money = 0, towers = 0, enemies = 0;
  Hash positions;
  const zv::ObjectList &objects = zv::WorldManager::getInstance().getObjects();
  for (int i = 0; i < objects.getCount(); ++i) {
    const zv::Object *object = objects.get(i);
    // Without such an object in the world the figure stays 0; with several the last one counts.
    if (const auto *view = dynamic_cast<const Health *>(object))
      health = view->getValue();
    else if (const auto *bank = dynamic_cast<const Bank *>(object))
      money = bank->getValue();
    else if (dynamic_cast<const Tower *>(object))
      ++towers;
    else if (dynamic_cast<const Enemy *>(object))
      ++enemies;
    positions.add(static_cast<std::int32_t>(object->getId()));
    positions.add(object->getType().data(), object->getType().size());
    positions.add(object->getPosition().x);
    positions.add(object->getPosition().y);
  }
  // The fixed text takes 71 characters, six ints at most 11 each and the hash 16: 153 and the
  // terminator, within 200.
  char line[200];
  std::snprintf(line, sizeof line,
                "digest: wave %d, health %d, money %d, towers %d, enemies %d, objects %d, "
                "positions %016" PRIx64,
                getWaveState().wave, health, money, towers, enemies, objects.getCount(),
                positions.get());
  return line;
}
