/*
 * Hands out voices that play nothing but keep a shared count of those alive.
 */
#include <zv/headless/SilentSound.h>

#include <utility>

namespace zv {

namespace {

class SilentVoice : public Voice {
public:
  explicit SilentVoice(std::shared_ptr<int> count) : held(std::move(count)) { ++*held; }
  ~SilentVoice() override { --*held; }
  // A copied voice would lower the count without having raised it.
  SilentVoice(const SilentVoice &) = delete;
  SilentVoice &operator=(const SilentVoice &) = delete;
  void play() override {}
  void stop() override {}

private:
  std::shared_ptr<int> held;
};

} // namespace

// The name is ignored.
std::unique_ptr<Voice> SilentSound::load(const std::string &) {
  return std::make_unique<SilentVoice>(voices);
}

} // namespace zv
