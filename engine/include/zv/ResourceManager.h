#pragma once
/// \file
/// Keeps every sprite and sound of the game under a short label ("gun-tower", "laser"),
/// loaded once at start-up and handed out by pointer.

#include <zv/Manager.h>
#include <zv/Sound.h>
#include <zv/SoundDevice.h>
#include <zv/Sprite.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace zv {

const int MAX_SPRITES = 1000; ///< The most sprites the resource manager holds.
const int MAX_SOUNDS = 128;   ///< The most sounds the resource manager holds.

/// Keeps every sprite and sound of the game under a short label, handed out by pointer.
class ResourceManager : public Manager {
public:
  /// The one resource manager.
  static ResourceManager &getInstance();
  /// Puts the SFML audio device back in use.
  ~ResourceManager() override;

  /// Starts as startUp(std::unique_ptr<SoundDevice>) does, on the SFML audio device.
  int startUp() override;
  /// Starts with no sprite and no sound stored and marks the manager started; 0. The
  /// sounds loaded from now on play on this device (the SFML audio device when none),
  /// which stays in use, to be read, until the next start-up.
  int startUp(std::unique_ptr<SoundDevice> device);
  /// Destroys every sprite; the sounds stay loaded until the program ends.
  void shutDown() override;

  /// Reads the sprite file and stores the sprite under label; -1 when it cannot.
  /// Returns 0 when stored; a full table or a bad file is logged.
  int loadSprite(const std::string &fileName, const std::string &label);
  /// The first sprite stored under exactly this label, or none.
  /// None is logged as a warning.
  Sprite *getSprite(const std::string &label) const;

  /// Loads the sound file into the next free slot under label; -1 when it cannot.
  /// Returns 0 when loaded; a full table or a file that does not load is logged.
  int loadSound(const std::string &fileName, std::string label);
  /// The first sound stored under exactly this label, or none.
  /// None is logged as a warning.
  Sound *getSound(const std::string &label);

private:
  ResourceManager();

  // The start-up's sound device, in use from then until the next.
  std::unique_ptr<SoundDevice> soundDevice;
  std::array<std::unique_ptr<Sprite>, MAX_SPRITES> sprites;
  // Held in place, so a pointer handed out stays good as long as the manager lives.
  std::array<Sound, MAX_SOUNDS> sounds;
  std::size_t spriteCount = 0;
  std::size_t soundCount = 0;
};

} // namespace zv
