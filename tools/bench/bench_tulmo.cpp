// One theme switch in the fire-and-ice stage's main room: the controller runs
// its whole protocol, and the particle sky refills itself with twenty seconds
// of particles (1000 updates) before the next frame is drawn. It must fit in a
// frame at 50 steps a second (20 ms), with room to spare for the step itself.
#include <benchmark/benchmark.h>

#include "assets/rooms.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "stages/tulmo/backdrop.h"
#include "stages/tulmo/switch.h"

namespace {

using namespace engine;

void BM_TulmoSwitchFlip(benchmark::State& state) {
  world().reset();
  global = Globals{};
  global.noDeath = 1;
  WorldOptions o;
  o.first_room = rTulmo01;
  world().start(o);
  for (int i = 0; i < 100; ++i) world().step();  // the sky streams as in play
  auto* sw = instance_create<objTulmoSwitchState>(-100, -100);
  for (auto _ : state) sw->event_user(0);
  state.counters["sky_systems"] = instance_number(objTulmoParticleBackground::kIndex);
  world().reset();
}
BENCHMARK(BM_TulmoSwitchFlip)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

}  // namespace
