// Frames of every room in a window, for the survey of what a small machine keeps
// up with (tools/bench/room_frames.sh runs it on two cores with Mesa's software
// renderer). `BM_RoomFrames/NAME`: the room booted the way `qlmr2 --room NAME
// --seed 0` does, then one step and its frame per iteration, finished with
// glFinish, in wall time (the rasterizer's threads do most of the work); the counter
// `cpu_ms` is the CPU time of every thread a frame, which the machine's other work
// moves less than the wall time.
// `BM_PausedFrames/NAME`: the same with the pause menu open over the room.
// The rooms come from the room table (assets/rooms.txt from the checkout's top,
// or the file $QLMR_FRAME_ROOMS names). Needs a display.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/gfx/hooks.h"
#include "frame/globals.h"
#include "tools/bench/boot.h"

namespace {

using namespace engine;

// Steps of logic alone after the boot, then drawn ones, before the timed frames.
constexpr int kLogicLead = 30, kDrawnLead = 5, kFrames = 30;

std::vector<std::string> table_rooms() {
  const char* file = std::getenv("QLMR_FRAME_ROOMS");
  std::ifstream in(file ? file : "assets/rooms.txt");
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
    if (!line.empty() && line[0] != '#') out.push_back(line);
  }
  return out;
}

double process_cpu_ms() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void BM_Frames(benchmark::State& state, const std::string& name, bool paused) {
  // One window for the whole run (it stays open): a new one would load every texture
  // and shader again for each room.
  if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, false)) {
    state.SkipWithError("no display");
    return;
  }
  if (!benchboot::boot(name, false, true)) {
    state.SkipWithError(("the room did not start: " + name).c_str());
    return;
  }
  for (int i = 0; i < kLogicLead && !world().ended(); ++i) world().step_logic();
  if (paused && !world().ended()) {
    const double key = global.pauseButton[0];
    keyboard_key_press(key);
    world().step();
    keyboard_key_release(key);
    // The menu's opening takes 20 steps; then it stands.
    for (int i = 0; i < 30 && !world().ended(); ++i) world().step();
  }
  for (int i = 0; i < kDrawnLead && !world().ended(); ++i) world().step();
  glFinish();
  const std::string at = room_get_name(room);
  const double cpu0 = process_cpu_ms();
  for (auto _ : state) {
    if (world().ended()) {
      state.SkipWithError(("the game ended in " + name).c_str());
      break;
    }
    world().step();
    glFinish();
  }
  state.counters["cpu_ms"] = (process_cpu_ms() - cpu0) / kFrames;
  state.SetLabel(at + (paused && truth(global.gamePaused) ? " paused" : ""));
  world().reset();
}

const bool kRegistered = [] {
  for (const std::string& name : table_rooms())
    for (bool paused : {false, true})
      benchmark::RegisterBenchmark((std::string(paused ? "BM_PausedFrames/" : "BM_RoomFrames/") + name).c_str(),
                                   [name, paused](benchmark::State& s) { BM_Frames(s, name, paused); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(kFrames)
          ->UseRealTime();
  return true;
}();

}  // namespace
