// One step of a busy room: 600 solid blocks, 250 spike killers, 100 movers
// with step events, and one instance asking place_meeting 30 times (and
// having a collision event with the killers).
#include <benchmark/benchmark.h>

#include <map>

#include "engine/engine.h"

namespace {

using engine::Instance;

constexpr int kSprBlock = 95000, kSprSpike = 95001, kSprKid = 95002;

// Looks up the three bench sprites in a table built on the first call; any other id falls through
// to the engine's own assets. The table is static and never changed afterwards, so the returned
// pointers stay valid.
const engine::SpriteAsset* bench_sprites(int id) {
  static std::map<int, engine::SpriteAsset> t = [] {
    std::map<int, engine::SpriteAsset> m;
    auto add = [&](int id, int w, int h, engine::MaskKind k) {
      engine::SpriteAsset s;
      // The box edges are inclusive, so a 32-pixel sprite ends at 31.
      s.width = w, s.height = h, s.mask = k, s.bbox_right = w - 1, s.bbox_bottom = h - 1;
      m[id] = s;
    };
    add(kSprBlock, 32, 32, engine::MaskKind::Rect);
    add(kSprSpike, 32, 32, engine::MaskKind::SpikeUp);
    add(kSprKid, 11, 21, engine::MaskKind::Rect);
    return m;
  }();
  auto it = t.find(id);
  return it == t.end() ? engine::sprite_asset(id) : &it->second;
}

class bnBlock : public Instance {
  QLMR_OBJECT(bnBlock, Instance, 95100)
};
class bnKiller : public Instance {
  QLMR_OBJECT(bnKiller, Instance, 95101)
};
class bnMover : public Instance {
  QLMR_OBJECT(bnMover, Instance, 95102)
 public:
  double t = 0;
  void ev_step() override {
    t += 1;
    // Turns round every 20 steps, so the mover stays near its start: -1 while t is 1 to 19, 1 from
    // 20 to 39, then -1 again.
    hspeed = (static_cast<int>(t) / 20) % 2 ? 1 : -1;
  }
};
class bnAsker : public Instance {
  QLMR_OBJECT(bnAsker, Instance, 95103)
 public:
  int found = 0, touched = 0;
  void col_bnKiller(bnKiller&) { ++touched; }
  void ev_step() override {
    for (int k = 0; k < 30; ++k) found += engine::place_meeting(*this, x + k, y + 1, bnBlock::kIndex);
  }
};
QLMR_REGISTER(bnBlock, d.sprite = kSprBlock; d.solid = true;);
QLMR_REGISTER(bnKiller, d.sprite = kSprSpike;);
QLMR_REGISTER(bnMover, d.sprite = kSprKid;);
QLMR_REGISTER(bnAsker, d.sprite = kSprKid; d.collide(&bnAsker::col_bnKiller););

// The benchmark library may call this several times to settle its iteration count, so each call
// sets up and tears down the world itself.
void BM_BusyRoomStep(benchmark::State& state) {
  engine::collide::set_sprite_source(&bench_sprites);
  engine::world().reset();
  int r = engine::add_test_room("rBenchBusy", [](engine::RoomDef& d) {
    d.width = 3200;
    d.height = 1600;
    // Six rows of 100 blocks, 160 apart, from y 1568 up to 768.
    for (int i = 0; i < 600; ++i) d.place<bnBlock>((i % 100) * 32, 1568 - (i / 100) * 160);
    for (int i = 0; i < 250; ++i) d.place<bnKiller>((i % 100) * 32 + 16, 1536 - (i / 100) * 160);
    for (int i = 0; i < 100; ++i) d.place<bnMover>(50 + i * 31, 800);
    // The 21-pixel-high sprite covers y 1547 to 1567, so the probe at y + 1 just reaches the block
    // row at 1568.
    d.place<bnAsker>(400, 1547);
  });
  engine::WorldOptions o;
  o.first_room = r;
  engine::world().start(o);
  for (auto _ : state) engine::world().step();
  engine::world().reset();
  // Undoes the process-wide sprite source, which would otherwise outlast this benchmark.
  engine::collide::set_sprite_source(nullptr);
}
BENCHMARK(BM_BusyRoomStep)->Unit(benchmark::kMicrosecond);

}  // namespace

