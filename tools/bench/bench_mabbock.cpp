// One step of the boat stage's second scrolling room late in its ride. The
// MrIs' aimed shots live until the room ends, so by the last screen hundreds
// of them are in flight: the step must stay cheap anyway.
#include <benchmark/benchmark.h>

#include "assets/rooms.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/mabbock/enemies.h"

namespace {

using namespace engine;

// range(0): steps of the ride before measuring.
void BM_MabbockLongRide(benchmark::State& state) {
  world().reset();
  global = Globals{};
  global.noDeath = 1;
  WorldOptions o;
  o.first_room = rIcepiercer9;
  world().start(o);
  for (int i = 0; i < state.range(0) && !world().ended(); ++i) world().step();
  for (auto _ : state) world().step();
  state.counters["shots"] = instance_number(objMabbockMrIShot::kIndex);
  state.counters["instances"] = static_cast<double>(all_instances().size());
  world().reset();
}
BENCHMARK(BM_MabbockLongRide)
    ->Arg(100)
    ->Arg(3500)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
