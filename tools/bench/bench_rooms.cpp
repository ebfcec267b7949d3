// The heaviest rooms headless: each booted the way `--headless --room NAME`
// does, then stepped 2,000 times with no keys held. One benchmark a room, its
// time per step.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/app/app.h"
#include "engine/engine.h"

namespace {

using namespace engine;

constexpr int kSteps = 2000;

const char* const kHeavyRooms[] = {
    "rKuvo_11",  "rKuvo_3",     "rKuvo_2",           "rGUKRoomChase", "rJurpGriboClearRoom", "rIcepiercer7",
    "rFinalStage", "rFinalStagePart2", "rOsvik_02", "rStarLevel6",   "rIcepiercer9",        "rFinalBoss",
};

void BM_HeavyRoom(benchmark::State& state, const std::string& name) {
  // Saves and settings of the boot go to a scratch folder, not beside the program.
  static const std::string data = [] {
    auto dir = std::filesystem::temp_directory_path() / ("qlmr_bench_rooms_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }();
  world().reset();
  AppOptions opt;
  opt.headless = true;
  opt.room = name;
  opt.data_dir = data;
  if (app_start_world(opt, true) != 0) {
    state.SkipWithError(("the room did not start: " + name).c_str());
    return;
  }
  const int target = room_get_index(name);
  for (int i = 0; i < 600 && room != target && !world().ended(); ++i) world().step();
  if (room != target) {
    state.SkipWithError(("the boot did not reach " + name).c_str());
    return;
  }
  for (auto _ : state) world().step();
  state.counters["instances"] = static_cast<double>(all_instances().size());
  world().reset();
}

const bool kRegistered = [] {
  for (const char* name : kHeavyRooms)
    benchmark::RegisterBenchmark((std::string("BM_HeavyRoom/") + name).c_str(),
                                 [name](benchmark::State& s) { BM_HeavyRoom(s, name); })
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kSteps)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  return true;
}();

}  // namespace
