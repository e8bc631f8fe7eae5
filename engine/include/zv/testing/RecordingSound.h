#pragma once
/// @file
/// A sound device that plays nothing and keeps a record of what was played and stopped,
/// and in which pass, for tests to read back.

#include <zv/SoundDevice.h>

#include <memory>
#include <string>
#include <vector>

namespace zv {

/// A sound device for tests that plays nothing and notes every play and stop.
///
/// Every file that passed the engine's check loads, and each play and stop of a voice is
/// noted with its file and the number of the step it happened in
/// (GameManager::getStepCount()), so that a test can say "the gun's sound played at step
/// 41":
/// @code
/// EXPECT_EQ(engine.sound().stepsPlayed("sounds/MachineGun.wav"), std::vector<int>{41});
/// @endcode
/// Its voices may outlive it, as the resource manager keeps its sounds from one start-up
/// to the next; their record goes with the last of them.
class RecordingSound : public SoundDevice {
public:
  /// What a voice was told.
  enum Action {
    PLAYED, ///< Voice::play()
    STOPPED ///< Voice::stop()
  };
  /// One play or stop.
  struct Entry {
    Action action = PLAYED; ///< Played or stopped.
    std::string file;       ///< The file the voice was loaded from.
    int step = 0;           ///< The number of the step it happened in.
    /// Equal when all three are.
    bool operator==(const Entry &other) const {
      return action == other.action && file == other.file && step == other.step;
    }
  };

  /// A device with no voice made and nothing noted.
  RecordingSound();

  /// A silent voice that notes its plays and stops under this file's name; never none,
  /// as the file is not decoded.
  std::unique_ptr<Voice> load(const std::string &fileName) override;
  /// The voices this device has made that are still held.
  int getVoiceCount() const override;

  /// Every play and stop so far, in order.
  const std::vector<Entry> &getEntries() const;
  /// The files loaded so far, in order, one for each voice made.
  const std::vector<std::string> &getLoaded() const;
  /// The numbers of the steps in which the file was played, in order, once for every
  /// play.
  std::vector<int> stepsPlayed(const std::string &fileName) const;

  /// What the device and its voices share, kept for as long as either is.
  struct Record;

private:
  std::shared_ptr<Record> record;
};

} // namespace zv
