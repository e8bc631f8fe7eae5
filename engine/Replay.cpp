#include <zv/Replay.h>

#include "Recording.h"
#include "ReplayInput.h"

#include <memory>
#include <utility>

namespace zv {

bool replayRecording(const std::string &fileName, Settings &settings, PixelSize &desktop,
                     std::string &message) {
  Recording recording;
  std::string error;
  if (!readRecordingFile(fileName, recording, error)) {
    message = error;
    return false;
  }
  message = recording.cutShort;
  desktop = PixelSize{recording.header.widthPixels, recording.header.heightPixels};
  settings.seed = recording.header.seed;
  settings.passMilliseconds = recording.header.passMilliseconds;
  // The cells the game was played in, whatever their size: its input and its world are in
  // cells.
  settings.cells = CellCount{recording.header.columns, recording.header.rows};
  settings.input = std::make_unique<ReplayInput>(std::move(recording));
  return true;
}

} // namespace zv
