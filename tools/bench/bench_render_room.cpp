// Frames of a real room in the window: the tunnel boss's room booted the way
// `qlmr2 --room rFinalBoss2 --seed 0` does, then one step and its frame per
// iteration, finished with glFinish. Needs a display (run under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/gfx/hooks.h"
#include "tools/bench/boot.h"

namespace {

using namespace engine;

// range(0): steps into the room before the measured frames.
void BM_RenderRoomFinalBoss2(benchmark::State& state) {
  if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, false)) {
    state.SkipWithError("no display");
    return;
  }
  if (!benchboot::boot("rFinalBoss2", false, true)) {
    state.SkipWithError("the room did not start");
    gfx::window_close();
    return;
  }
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
