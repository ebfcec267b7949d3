// The heaviest rooms headless: each booted the way `--headless --room NAME`
// does, then stepped 2,000 times with no keys held. One benchmark a room, its
// time per step.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.h"
#include "tools/bench/boot.h"

namespace {

using namespace engine;

constexpr int kSteps = 2000;

const char* const kHeavyRooms[] = {
    "rKuvo_11",  "rKuvo_3",     "rKuvo_2",           "rGUKRoomChase", "rJurpGriboClearRoom", "rIcepiercer7",
    "rFinalStage", "rFinalStagePart2", "rOsvik_02", "rStarLevel6",   "rIcepiercer9",        "rFinalBoss",
};

void BM_HeavyRoom(benchmark::State& state, const std::string& name) {
  if (!benchboot::boot(name, true, false)) {
    state.SkipWithError(("the room did not start: " + name).c_str());
    return;
  }
  if (room != room_get_index(name)) {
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
