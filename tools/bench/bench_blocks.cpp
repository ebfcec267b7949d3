// One step of a room with 200 scripted moving blocks, each on a small
// oscillation, and the Kid riding one of them: the controller's four block
// passes, the platform pass and the crush test over every block, every step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "assets/ids/blocks.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

class objBenchSwayBlock : public objBetterBlock {
  QLMR_OBJECT(objBenchSwayBlock, objBetterBlock, 94900)
 public:
  double t = 0, phase = 0;
  void ev_step() override {
    t += 1;
    x = xstart + 3 * std::sin(t * 0.05 + phase);
    y = ystart + 2 * std::cos(t * 0.07 + phase);
  }
};
QLMR_REGISTER(objBenchSwayBlock, d.sprite = sprBlockMask; d.visible = false;);

void BM_BlocksRideStep(benchmark::State& state) {
  world().reset();
  global = Globals{};
  int r = add_test_room("rBenchBlocks", [](RoomDef& d) {
    d.width = 1600;
    d.height = 1216;
    // 20 columns by 10 rows, far enough apart that the Kid on one meets no other.
    for (int i = 0; i < 200; ++i)
      d.place<objBenchSwayBlock>(40 + (i % 20) * 76, 80 + (i / 20) * 112,
                                 [i](objBenchSwayBlock& b) { b.phase = i * 0.37; });
  });
  WorldOptions o;
  o.first_room = r;
  world().start(o);
  if (!instance_exists<objBetterBlockCtrl>()) instance_create<objBetterBlockCtrl>(0, 0);
  auto* carrier = first<objBenchSwayBlock>();
  auto* kid = instance_create<objPlayer>(carrier->x + 16, carrier->bbox_top() - 9);
  for (int i = 0; i < 5; ++i) world().step();
  const double ridden = carrier->id;
  int riding_steps = 0, steps = 0;
  for (auto _ : state) {
    world().step();
    ++steps;
    riding_steps += (instance_exists<objPlayer>() && kid->riding == ridden) ? 1 : 0;
  }
  // 1 when the Kid rode the block through every measured step.
  state.counters["riding"] = steps ? static_cast<double>(riding_steps) / steps : 0;
  world().reset();
}
BENCHMARK(BM_BlocksRideStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
