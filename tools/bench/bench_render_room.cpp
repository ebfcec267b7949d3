// Frames of a real room in the window: the tunnel boss's room booted the way
// `qlmr2 --room rFinalBoss2 --seed 0` does, then one step and its frame per
// iteration, finished with glFinish. Needs a display (run under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/app.h"
#include "engine/engine.h"
#include "engine/gfx/hooks.h"

namespace {

using namespace engine;

// range(0): steps into the room before the measured frames.
void BM_RenderRoomFinalBoss2(benchmark::State& state) {
  if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, false)) {
    state.SkipWithError("no display");
    return;
  }
  static const std::string data = [] {
    auto dir = std::filesystem::temp_directory_path() / ("qlmr_bench_render_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }();
  world().reset();
  AppOptions opt;
  opt.room = "rFinalBoss2";
  opt.data_dir = data;
  opt.seed_given = true;
  if (app_start_world(opt, false) != 0) {
    state.SkipWithError("the room did not start");
    gfx::window_close();
    return;
  }
  const int target = room_get_index(opt.room);
  for (int i = 0; i < 600 && room != target; ++i) world().step();
  for (int i = 0; i < state.range(0); ++i) world().step();
  glFinish();
  for (auto _ : state) {
    world().step();
    glFinish();
  }
  state.counters["instances"] = static_cast<double>(all_instances().size());
  world().reset();
  gfx::window_close();
}
BENCHMARK(BM_RenderRoomFinalBoss2)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
