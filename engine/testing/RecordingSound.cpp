/*
 * Stands in for real sound by writing down what is asked of it. Loading notes the file name and
 * hands out a voice, and each play or stop on that voice adds an entry stamped with the game's
 * step count. The sound and its voices share one record, so a voice can outlive the sound that
 * made it.
 */
#include <zv/testing/RecordingSound.h>

#include <zv/GameManager.h>

#include <utility>

namespace zv {

struct RecordingSound::Record {
  std::vector<Entry> entries;
  std::vector<std::string> loaded;
  int voices = 0;
};

namespace {

class RecordedVoice : public Voice {
public:
  RecordedVoice(std::shared_ptr<RecordingSound::Record> shared, std::string fileName)
      : record(std::move(shared)), file(std::move(fileName)) {
    ++record->voices;
  }
  ~RecordedVoice() override { --record->voices; }
  // A copy would lower the voice count when destroyed without ever having raised it.
  RecordedVoice(const RecordedVoice &) = delete;
  RecordedVoice &operator=(const RecordedVoice &) = delete;

  void play() override { note(RecordingSound::PLAYED); }
  void stop() override { note(RecordingSound::STOPPED); }

private:
  void note(RecordingSound::Action action) {
    record->entries.push_back({action, file, GameManager::getInstance().getStepCount()});
  }

  std::shared_ptr<RecordingSound::Record> record;
  std::string file;
};

} // namespace

RecordingSound::RecordingSound() : record(std::make_shared<Record>()) {}

std::unique_ptr<Voice> RecordingSound::load(const std::string &fileName) {
  record->loaded.push_back(fileName);
  return std::make_unique<RecordedVoice>(record, fileName);
}

int RecordingSound::getVoiceCount() const {
  return record->voices;
}

const std::vector<RecordingSound::Entry> &RecordingSound::getEntries() const {
  return record->entries;
}

const std::vector<std::string> &RecordingSound::getLoaded() const {
  return record->loaded;
}

// Stops are skipped and repeats kept: played at 3, stopped at 5 and played at 9 gives {3, 9}.
std::vector<int> RecordingSound::stepsPlayed(const std::string &fileName) const {
  std::vector<int> steps;
  for (const Entry &entry : record->entries)
    if (entry.action == PLAYED && entry.file == fileName)
      steps.push_back(entry.step);
  return steps;
}

} // namespace zv
