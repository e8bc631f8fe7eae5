// A full frame of the 1920 x 1080 window, every one of its 128 x 43 cells drawn, shown
// with clear and display: through the batched renderer and through one rectangle and
// one text per cell. Needs an X display (bench/window-figures.sh starts one).

#include "BatchedRenderer.h"
#include "CellGeometry.h"
#include "PerCellRenderer.h"

#include <SFML/Graphics.hpp>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int WIDTH = 1920;
const int HEIGHT = 1080;
const int COLUMNS = 128;
const int ROWS = 43;

template <class Renderer> void BM_FullFrame(benchmark::State &state) {
  sf::RenderWindow window(sf::VideoMode(WIDTH, HEIGHT, 32), "bench", sf::Style::None);
  sf::Font font;
  if (!font.loadFromFile("zv-font.ttf")) {
    state.SkipWithError("no zv-font.ttf in the working directory");
    return;
  }
  Renderer renderer(font, zv::CellGeometry(WIDTH, HEIGHT, COLUMNS, ROWS));
  for (auto _ : state) {
    window.clear(sf::Color::Black);
    for (int y = 0; y < ROWS; ++y)
      for (int x = 0; x < COLUMNS; ++x)
        renderer.drawCell(window, static_cast<float>(x), static_cast<float>(y),
                          static_cast<char>(33 + (x * 7 + y * 13) % 94),
                          static_cast<zv::Color>((x + y) % 8), false);
    renderer.flush(window);
    window.display();
  }
  state.SetItemsProcessed(state.iterations() * COLUMNS * ROWS);
}
BENCHMARK_TEMPLATE(BM_FullFrame, zv::BatchedRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FullFrame, zv::PerCellRenderer)->Unit(benchmark::kMillisecond);

} // namespace
