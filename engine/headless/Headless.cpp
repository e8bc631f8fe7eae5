/*
 * Fills a Settings with a hand-driven clock, an in-memory surface and a silent sound, returning
 * plain pointers to the first two.
 */
#include <zv/headless/Headless.h>

#include <memory>

namespace zv {

Headless useHeadless(Settings &settings, int desktopWidth, int desktopHeight) {
  Headless headless;
  auto clock = std::make_unique<ManualPlatform>(desktopWidth, desktopHeight);
  clock->setSleepsKept(false);
  // Taken before the move empties clock; settings owns the object.
  headless.platform = clock.get();
  settings.platform = std::move(clock);
  auto surface = std::make_unique<MemorySurface>();
  headless.surface = surface.get();
  settings.surface = std::move(surface);
  settings.sound = std::make_unique<SilentSound>();
  return headless;
}

} // namespace zv
