#include <zv/Sprite.h>

#include <zv/LogManager.h>

#include <algorithm>
#include <new>

namespace zv {

namespace {
// Room made up front: enough for every sprite the game draws, small enough that a
// file lying about its frame count cannot exhaust memory.
const int INITIAL_FRAME_ROOM = 16;
} // namespace

Sprite::Sprite(int maxFrameCount_) : maxFrameCount(std::max(maxFrameCount_, 0)) {
  try {
    frames.reserve(static_cast<std::size_t>(std::min(maxFrameCount, INITIAL_FRAME_ROOM)));
  } catch (const std::bad_alloc &) {
    LogManager::getInstance().writeLog("Error  Sprite::Sprite() Could not allocate frame array");
    maxFrameCount = 0;
  }
}

const Frame &Sprite::getFrame(int index) const {
  // Handed out in place, as a frame may be large; one empty frame serves every sprite.
  static const Frame EMPTY;
  if (index < 0 || index >= frameCount)
    return EMPTY;
  return frames[static_cast<std::size_t>(index)];
}

const Frame *Sprite::getFrameToDraw(int index) const {
  if (index >= 0 && index < frameCount)
    return &frames[static_cast<std::size_t>(index)];
  return lackingDrawn.insert(index).second ? &getFrame(index) : nullptr;
}

int Sprite::addFrame(const Frame &frame) {
  LogManager &log = LogManager::getInstance();
  if (frameCount >= maxFrameCount) {
    log.writeLog("Warn  Sprite::addFrame() could not add to full sprite: %s", label.c_str());
    return -1;
  }
  if (frame.getWidth() != width || frame.getHeight() != height) {
    log.writeLog("Warn  Sprite::addFrame() could not add frame, wrong dimensions");
    log.writeLog("Frame has string %s", frame.getString().c_str());
    return -1;
  }
  try {
    frames.push_back(frame);
  } catch (const std::bad_alloc &) {
    // The frames grow as they are added (see the constructor), so running out of memory
    // shows here.
    log.writeLog("Error  Sprite::addFrame() Could not grow frame array");
    return -1;
  }
  ++frameCount;
  return 0;
}

} // namespace zv
