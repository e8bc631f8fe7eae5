#include <zv/ResourceManager.h>

#include "SpriteFile.h"
#include <zv/LogManager.h>

#include "defaults/Defaults.h"

#include <utility>

namespace zv {

// Unlike the other managers, this one keeps the type every manager starts with.
ResourceManager::ResourceManager() = default;

ResourceManager &ResourceManager::getInstance() {
  static ResourceManager instance;
  return instance;
}

ResourceManager::~ResourceManager() {
  SoundDevice::install(nullptr);
}

int ResourceManager::startUp() {
  return startUp(nullptr);
}

int ResourceManager::startUp(std::unique_ptr<SoundDevice> device) {
  // The new device is in use before the one it replaces goes.
  if (!device)
    device = makeDefaultSoundDevice();
  SoundDevice::install(device.get());
  soundDevice = std::move(device);
  spriteCount = 0;
  soundCount = 0;
  return Manager::startUp();
}

void ResourceManager::shutDown() {
  for (std::size_t i = 0; i < spriteCount; ++i)
    sprites[i].reset();
  spriteCount = 0;
  Manager::shutDown();
}

int ResourceManager::loadSprite(const std::string &fileName, const std::string &label) {
  // Checked before the file is read, so a full table costs no reading at all.
  if (spriteCount >= sprites.size()) {
    LogManager::getInstance().writeLog(
        "Warn  ResourceManager::loadSprite Could not load sprite, sprite array is full");
    return -1;
  }
  std::unique_ptr<Sprite> sprite = readSpriteFile(fileName, label);
  if (!sprite)
    return -1;
  sprites[spriteCount] = std::move(sprite);
  ++spriteCount;
  return 0;
}

Sprite *ResourceManager::getSprite(const std::string &label) const {
  for (std::size_t i = 0; i < spriteCount; ++i)
    if (sprites[i]->getLabel() == label)
      return sprites[i].get();
  LogManager::getInstance().writeLog("WARN  RM::getSprite() Could not get sprite with label %s",
                                     label.c_str());
  return nullptr;
}

int ResourceManager::loadSound(const std::string &fileName, std::string label) {
  LogManager &log = LogManager::getInstance();
  if (soundCount >= sounds.size()) {
    log.writeLog("Warn  ResourceManager::loadSound Could not load sound, sound array is full");
    return -1;
  }
  // A failed load leaves the count alone, so the next load tries this slot again.
  Sound &slot = sounds[soundCount];
  if (slot.loadSound(fileName) != 0) {
    log.writeLog("Error  ResourceManager::loadSound Could not load sound from file: %s",
                 fileName.c_str());
    return -1;
  }
  slot.setLabel(std::move(label));
  ++soundCount;
  return 0;
}

Sound *ResourceManager::getSound(const std::string &label) {
  for (std::size_t i = 0; i < soundCount; ++i)
    if (sounds[i].getLabel() == label)
      return &sounds[i];
  LogManager::getInstance().writeLog("WARN  RM::getSound() Could not get sounds with label %s",
                                     label.c_str());
  return nullptr;
}

} // namespace zv
