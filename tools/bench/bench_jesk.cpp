// One step of the rising-water stage's boss room late in a long fight. Its
// flippers, water bands and falling pictures are never removed and its bullets
// never expire, so the room only grows: the step must stay cheap anyway.
#include <benchmark/benchmark.h>

#include "assets/rooms.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/jesk/flippers.h"
#include "stages/jesk/waters.h"

namespace {

using namespace engine;

// range(0): steps of flipper stream before measuring; range(1): 1 when switch 4
// has been touched halfway, so water bands fall for the second half.
void BM_JeskBossLongFight(benchmark::State& state) {
  world().reset();
  global = Globals{};
  global.noDeath = 1;
  WorldOptions o;
  o.first_room = rJeskStage3;
  world().start(o);
  world().step();  // the switch clears its entry at room start
  global.trigger[0] = 1;
  const int steps = static_cast<int>(state.range(0));
  auto keepKid = [] {
    objPlayer* k = first<objPlayer>();
    if (!k) k = instance_create<objPlayer>(400, 300);
    k->x = 400;
    k->y = 300;
    k->vspeed = 0;
    return k;
  };
  for (int i = 0; i < steps; ++i) {
    if (state.range(1) && i == steps / 2) global.trigger[2] = global.trigger[4] = 1;
    objPlayer* k = keepKid();
    if (i % 10 == 0) instance_create<objBullet>(k->x, k->y);
    world().step();
  }
  int n = 0;
  for (auto _ : state) {
    objPlayer* k = keepKid();
    if (n++ % 10 == 0) instance_create<objBullet>(k->x, k->y);  // five shots a second
    world().step();
  }
  state.counters["flippers"] = instance_number(objJeskShootFlipperR::kIndex);
  state.counters["bands"] = instance_number(objJeskCatharsisWater::kIndex) +
                            instance_number(objJeskReverseCatharsis::kIndex);
  state.counters["instances"] = static_cast<double>(all_instances().size());
  world().reset();
}
BENCHMARK(BM_JeskBossLongFight)
    ->Args({100, 0})
    ->Args({15000, 0})
    ->Args({30000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100)  // the room grows with every step measured
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
