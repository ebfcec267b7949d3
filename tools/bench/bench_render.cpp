// One rendered frame: 1,000 sprites, 200 primitives and 20 lines of text into
// the application surface, then the surface onto the window and a swap.
// Needs a display (run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "assets/ids/gfx.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"

using namespace engine;

namespace {

void draw_scene() {
  gfx::frame_begin();
  gfx::view_begin(-1);
  // Sprites: two sprites, mixed frames, scales, rotations and tints.
  for (int i = 0; i < 1000; ++i) {
    int spr = i % 5 == 0 ? sprGfxTestSpike : sprGfxTest;
    double x = (i * 37) % 800, y = (i * 53) % 608;
    draw_sprite_ext(spr, i % 2, x, y, 1 + (i % 3) * 0.5, 1, (i % 8) * 45.0, i % 7 ? c_white : c_aqua, 0.9);
  }
  // Primitives: rectangles, outlines, circles, lines and triangles.
  for (int i = 0; i < 200; ++i) {
    double x = (i * 41) % 760, y = (i * 29) % 570;
    draw_set_colour(make_colour_hsv(i % 256, 200, 255));
    switch (i % 5) {
      case 0: draw_rectangle(x, y, x + 30, y + 20, false); break;
      case 1: draw_rectangle(x, y, x + 30, y + 20, true); break;
      case 2: draw_circle(x + 15, y + 15, 12, false); break;
      case 3: draw_line_width(x, y, x + 40, y + 25, 3); break;
      default: draw_triangle(x, y, x + 30, y, x + 15, y + 25, false); break;
    }
  }
  draw_set_colour(c_white);
  draw_set_font(fntGfxTest);
  for (int i = 0; i < 20; ++i) draw_text(20, 20 + i * 28, "Line " + std::to_string(i) + ": the quick brown fox jumps");
  gfx::view_end();
  gfx::gui_begin();
  gfx::gui_end();
  gfx::frame_end();
  glFinish();
}

void BM_RenderFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, false)) {
    state.SkipWithError("no display");
    return;
  }
  gfx::reset();
  room_width = 800;
  room_height = 608;
  draw_scene();  // textures, atlases and programs are made on first use
  for (auto _ : state) draw_scene();
  gfx::window_close();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
