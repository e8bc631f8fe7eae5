// Full frames of a 1920 x 1080 window (128 x 43 cells) and of a 3840 x 2160 one
// (256 x 86), every cell drawn with its background, a frame made and presented as the
// game's window does it: every cell changing from one frame to the next, the same frame again
// and again, and a window that is only cleared and shown, the limit any frame can reach;
// full frames of true colours over coloured backgrounds. The per-cell renderer at
// 1920 x 1080 beside them. Needs an X display of 3840 x 2160
// (bench/window-figures.sh starts one); run it from a run directory.

#include "BatchedRenderer.h"
#include "CellGeometry.h"
#include "PerCellRenderer.h"

#include <SFML/Graphics.hpp>
#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// The window's width in pixels from the benchmark's argument; 128 cells of 15 pixels
// across and 43 of 25 down at 1920 x 1080, twice as many each way at 3840 x 2160.
struct Size {
  explicit Size(const benchmark::State &state)
      : width(static_cast<int>(state.range(0))), height(width * 9 / 16),
        columns(width * 128 / 1920), rows(height * 43 / 1080) {}
  int width, height, columns, rows;
};

sf::RenderWindow *openWindow(const Size &size) {
  static sf::RenderWindow *window = nullptr;
  if (window && static_cast<int>(window->getSize().x) == size.width)
    return window;
  delete window;
  window = new sf::RenderWindow(
      sf::VideoMode(static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), 32),
      "bench", sf::Style::None);
  window->setVerticalSyncEnabled(false);
  return window;
}

// A cell in any 24-bit colour over a background of another.
zv::CellFrame::Cell trueColourCell(int x, int y, int frame) {
  const auto part = [](int value) { return static_cast<std::uint8_t>(value % 256); };
  return {static_cast<float>(x),
          static_cast<float>(y),
          static_cast<char>(33 + (x * 7 + y * 13 + frame) % 94),
          zv::CellColor(part(x * 2 + frame), part(y * 3), part(255 - x)),
          false,
          zv::CellColor(part(y + frame), part(x), part(x + y))};
}

// Every cell, with characters and colours that move on by one at every frame when the
// frames change: the eight named colours, or with trueColours any 24-bit ones.
template <class Renderer>
void drawFrames(benchmark::State &state, bool changing, bool trueColours = false) {
  const Size size(state);
  sf::RenderWindow &window = *openWindow(size);
  sf::Font font;
  if (!font.loadFromFile("zv-font.ttf")) {
    state.SkipWithError("no zv-font.ttf in the working directory");
    return;
  }
  Renderer renderer(font, zv::CellGeometry(size.width, size.height, size.columns, size.rows));
  // Filled anew every pass, as the display fills its frame.
  zv::CellFrame cells;
  int frame = 0;
  for (auto _ : state) {
    cells.clear();
    for (int y = 0; y < size.rows; ++y)
      for (int x = 0; x < size.columns; ++x)
        if (trueColours)
          cells.add(trueColourCell(x, y, frame));
        else
          cells.add({static_cast<float>(x), static_cast<float>(y),
                     static_cast<char>(33 + (x * 7 + y * 13 + frame) % 94),
                     static_cast<zv::Color>((x + y + frame) % 8), false});
    if (renderer.draw(window, cells))
      window.display();
    if (changing)
      ++frame;
  }
  state.SetItemsProcessed(state.iterations() * size.columns * size.rows);
}

template <class Renderer> void BM_FullFrame(benchmark::State &state) {
  drawFrames<Renderer>(state, true);
}
template <class Renderer> void BM_UnchangedFrame(benchmark::State &state) {
  drawFrames<Renderer>(state, false);
}

// Every cell in its own colour over a background of its own, changing every frame.
template <class Renderer> void BM_FullFrameTrueColours(benchmark::State &state) {
  drawFrames<Renderer>(state, true, true);
}

void BM_ClearAndPresent(benchmark::State &state) {
  sf::RenderWindow &window = *openWindow(Size(state));
  for (auto _ : state) {
    window.clear(sf::Color::Black);
    window.display();
  }
}

BENCHMARK(BM_ClearAndPresent)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FullFrame, zv::BatchedRenderer)
    ->Arg(1920)
    ->Arg(3840)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_UnchangedFrame, zv::BatchedRenderer)
    ->Arg(1920)
    ->Arg(3840)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FullFrameTrueColours, zv::BatchedRenderer)
    ->Arg(1920)
    ->Arg(3840)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FullFrame, zv::PerCellRenderer)->Arg(1920)->Unit(benchmark::kMillisecond);

} // namespace
