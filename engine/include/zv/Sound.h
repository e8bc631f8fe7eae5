#pragma once
/// \file
/// One sound effect of the game with a single voice: playing it again starts it over.

#include <memory>
#include <string>
#include <utility>

namespace zv {

/// One sound effect with a single voice; the resource manager holds them under labels.
class Sound {
public:
  /// A sound with nothing loaded, which plays nothing.
  Sound();
  /// Stops the voice and frees the samples.
  ~Sound();
  /// A sound is held in one place.
  Sound(const Sound &) = delete;
  /// A sound is held in one place.
  Sound &operator=(const Sound &) = delete;

  /// Decodes the file into this sound's buffer; -1 (and a log line) when it cannot.
  int loadSound(const std::string &fileName);
  /// Starts the sound from its beginning, cutting off the play still going on.
  void play();

  /// The label the sound is found under.
  const std::string &getLabel() const { return label; }
  /// Sets the label the sound is found under.
  void setLabel(std::string newLabel) { label = std::move(newLabel); }

private:
  // The audio library's voice and samples, kept out of this header so that whoever
  // includes the resource manager does not include the audio library too.
  struct Voice;

  std::unique_ptr<Voice> voice;
  std::string label;
};

} // namespace zv
