// The full-frame work of zv_window_bench done through libtcod, the peer: a console of
// 128 x 43 or 256 x 86 tiles of 15 x 25 pixels from the game's font, every tile a
// printable character in one of 8 foreground and 8 background colours, shown through
// libtcod's OpenGL 2 renderer and its SDL2 renderer (which redraws only changed tiles),
// every tile changing at every frame or the frame unchanged. Needs an X display of
// 3840 x 2160; run it from a run directory.

#include <libtcod.h>

#include <benchmark/benchmark.h>

namespace {

const TCOD_color_t PALETTE[8] = {{0, 0, 0},   {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                 {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

void drawFrames(benchmark::State &state, int renderer, bool changing) {
  const int columns = static_cast<int>(state.range(0)) * 128 / 1920;
  const int rows = columns * 43 / 128;
  TCOD_Tileset *tileset = TCOD_load_truetype_font_("zv-font.ttf", 15, 25);
  if (!tileset) {
    state.SkipWithError("no zv-font.ttf in the working directory");
    return;
  }
  TCOD_ContextParams params{};
  params.tcod_version = TCOD_COMPILEDVERSION;
  params.columns = columns;
  params.rows = rows;
  params.renderer_type = renderer;
  params.tileset = tileset;
  params.vsync = 0;
  params.window_title = "bench";
  TCOD_Context *context = nullptr;
  if (TCOD_context_new(&params, &context) != TCOD_E_OK) {
    state.SkipWithError(TCOD_get_error());
    TCOD_tileset_delete(tileset);
    return;
  }
  TCOD_Console *console = TCOD_console_new(columns, rows);
  int frame = 0;
  for (auto _ : state) {
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < columns; ++x)
        TCOD_console_put_char_ex(console, x, y, 33 + (x * 7 + y * 13 + frame) % 94,
                                 PALETTE[(x + y + frame) % 8], PALETTE[(x * 3 + y + frame) % 8]);
    TCOD_context_present(context, console, nullptr);
    if (changing)
      ++frame;
  }
  state.SetItemsProcessed(state.iterations() * columns * rows);
  TCOD_console_delete(console);
  TCOD_context_delete(context);
  TCOD_tileset_delete(tileset);
}

void BM_LibtcodOpenGl2FullFrame(benchmark::State &state) {
  drawFrames(state, TCOD_RENDERER_OPENGL2, true);
}
void BM_LibtcodSdl2FullFrame(benchmark::State &state) {
  drawFrames(state, TCOD_RENDERER_SDL2, true);
}
void BM_LibtcodSdl2UnchangedFrame(benchmark::State &state) {
  drawFrames(state, TCOD_RENDERER_SDL2, false);
}
void BM_LibtcodOpenGl2UnchangedFrame(benchmark::State &state) {
  drawFrames(state, TCOD_RENDERER_OPENGL2, false);
}

BENCHMARK(BM_LibtcodOpenGl2FullFrame)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibtcodSdl2FullFrame)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibtcodSdl2UnchangedFrame)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibtcodOpenGl2UnchangedFrame)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);

} // namespace
