#pragma once
// One sound effect of the game with a single voice: playing it again starts it over.

#include <memory>
#include <string>
#include <utility>

namespace zv {

class Sound {
public:
  Sound();
  ~Sound();
  Sound(const Sound &) = delete;
  Sound &operator=(const Sound &) = delete;

  // Decodes the file into this sound's buffer; -1 (and a log line) when it cannot.
  int loadSound(const std::string &fileName);
  // Starts the sound from its beginning, cutting off the play still going on.
  void play();

  const std::string &getLabel() const { return label; }
  void setLabel(std::string newLabel) { label = std::move(newLabel); }

private:
  // The audio library's voice and samples, kept out of this header so that whoever
  // includes the resource manager does not include the audio library too.
  struct Voice;

  std::unique_ptr<Voice> voice;
  std::string label;
};

} // namespace zv
