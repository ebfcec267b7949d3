// Engine benchmarks: a full step of a busy room, and single collision queries
// in a large one. Rooms are built from their own object types and sprites.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "engine/engine.h"

namespace {

using engine::Instance;

enum Spr { kBlock = 96000, kSpike, kKid, kSaw };

const engine::SpriteAsset* sprites(int id) {
  static std::map<int, engine::SpriteAsset> t = [] {
    std::map<int, engine::SpriteAsset> m;
    auto add = [&](int sid, int w, int h, double ox, double oy, engine::MaskKind k) {
      engine::SpriteAsset s;
      s.width = w, s.height = h, s.xorig = ox, s.yorig = oy, s.mask = k;
      s.bbox_right = w - 1, s.bbox_bottom = h - 1;
      m[sid] = s;
    };
    add(kBlock, 32, 32, 0, 0, engine::MaskKind::Rect);
    add(kSpike, 32, 32, 0, 0, engine::MaskKind::SpikeUp);
    add(kKid, 11, 21, 5, 12, engine::MaskKind::Rect);
    add(kSaw, 64, 64, 32, 32, engine::MaskKind::Ellipse);
    return m;
  }();
  auto it = t.find(id);
  return it == t.end() ? engine::sprite_asset(id) : &it->second;
}

class bBlock : public Instance {
  QLMR_OBJECT(bBlock, Instance, 96000)
};
QLMR_REGISTER(bBlock, d.sprite = kBlock; d.solid = true;);

class bKiller : public Instance {
  QLMR_OBJECT(bKiller, Instance, 96001)
};
QLMR_REGISTER(bKiller, d.sprite = kSpike;);

// Scenery: drawn, never moving, no events.
class bScenery : public Instance {
  QLMR_OBJECT(bScenery, Instance, 96004)
};
QLMR_REGISTER(bScenery, d.sprite = kBlock;);

// Walks to and fro along its row.
class bMover : public Instance {
  QLMR_OBJECT(bMover, Instance, 96002)
 public:
  double dir = 1;
  void ev_step() override {
    x += dir;
    if (x > xstart + 64 || x < xstart - 64) dir = -dir;
  }
};
QLMR_REGISTER(bMover, d.sprite = kBlock;);

// Probes around itself the way the Kid's step does: 30 place_meeting calls;
// like the Kid it has a collision event with the spikes.
class bKid : public Instance {
  QLMR_OBJECT(bKid, Instance, 96003)
 public:
  int hits = 0, touched = 0;
  void col_bKiller(bKiller&) { ++touched; }
  void ev_step() override {
    for (int k = 0; k < 30; ++k) {
      double dx = (k % 5) - 2, dy = (k % 3) - 1;
      double obj = (k % 2) ? bKiller::kIndex : bBlock::kIndex;
      hits += engine::place_meeting(*this, x + dx, y + dy, obj);
    }
  }
};
QLMR_REGISTER(bKid, d.sprite = kKid; d.collide(&bKid::col_bKiller););

// Deterministic scatter of 32-pixel cells.
struct Lcg {
  unsigned s = 12345;
  unsigned next() { return s = s * 1103515245u + 12345u; }
};

// 1,000 instances: 600 solid blocks, 250 spikes, 100 movers, a Kid and 49
// pieces of scenery (no two share a cell).
void busy_room(engine::RoomDef& d) {
  d.width = 1600, d.height = 1216;
  const int cols = 50, rows = 38;
  std::vector<char> used(cols * rows, 0);
  Lcg r;
  auto place_free_cell = [&](int& cx, int& cy, int row_from, int row_to) {
    do {
      cx = static_cast<int>(r.next() >> 8) % cols;
      cy = row_from + static_cast<int>(r.next() >> 8) % (row_to - row_from);
    } while (used[cy * cols + cx]);
    used[cy * cols + cx] = 1;
  };
  int cx, cy;
  // Movers get rows of their own so they never pass through blocks.
  for (int i = 0; i < 100; ++i) {
    int row = 30 + i % 8, col = 2 + (i / 8) * 4;
    used[row * cols + col] = 1;
    d.place<bMover>(col * 32, row * 32);
  }
  for (int i = 0; i < 600; ++i) {
    place_free_cell(cx, cy, 0, 30);
    d.place<bBlock>(cx * 32, cy * 32);
  }
  for (int i = 0; i < 250; ++i) {
    place_free_cell(cx, cy, 0, 30);
    d.place<bKiller>(cx * 32, cy * 32);
  }
  for (int i = 0; i < 49; ++i) {
    place_free_cell(cx, cy, 0, 30);
    d.place<bScenery>(cx * 32, cy * 32);
  }
  place_free_cell(cx, cy, 0, 30);
  d.place<bKid>(cx * 32 + 16, cy * 32 + 20);
}

struct WorldScope {
  engine::collide::SpriteSource old;
  bool started = false;
  explicit WorldScope(std::function<void(engine::RoomDef&)> room) {
    old = engine::collide::set_sprite_source(&sprites);
    engine::world().reset();
    engine::WorldOptions o;
    o.first_room = engine::add_test_room("rBench", std::move(room));
    started = engine::world().start(o);
  }
  ~WorldScope() {
    engine::world().reset();
    engine::collide::set_sprite_source(old);
  }
};

// A whole step (the headless drawing pass included).
// A world that failed to start steps nothing in about a microsecond: refuse
// to report that as the busy room.
void BM_StepBusyRoom(benchmark::State& state) {
  WorldScope w(busy_room);
  for (int i = 0; i < 60; ++i) engine::world().step();  // let the still ones settle
  size_t n = engine::all_instances().size();
  if (!w.started || n != 1000) {
    state.SkipWithError(("the busy room did not start with its 1,000 instances: " + engine::world().error()).c_str());
    return;
  }
  for (auto _ : state) engine::world().step();
  state.counters["instances"] = static_cast<double>(engine::all_instances().size());
}
BENCHMARK(BM_StepBusyRoom)->Unit(benchmark::kMicrosecond);


// 5,000 still instances (blocks and spikes) over a 3200x1600 room, half the
// cells full; one Kid probing places in turn.
void BM_PlaceMeeting5000(benchmark::State& state) {
  WorldScope w([](engine::RoomDef& d) {
    d.width = 3200, d.height = 1600;
    const int cols = 100, rows = 50;
    std::vector<char> used(cols * rows, 0);
    Lcg r;
    for (int i = 0; i < 5000; ++i) {
      int cx, cy;
      do {
        cx = static_cast<int>(r.next() >> 8) % cols;
        cy = static_cast<int>(r.next() >> 8) % rows;
      } while (used[cy * cols + cx] && i < 2500);
      used[cy * cols + cx] = 1;
      if (i % 4 == 3) {
        d.place<bKiller>(cx * 32, cy * 32);
      } else {
        d.place<bBlock>(cx * 32, cy * 32);
      }
    }
    d.place<bKid>(1600, 800);
  });
  for (int i = 0; i < 60; ++i) engine::world().step();
  Instance* kid = engine::first<bKid>();
  std::vector<std::pair<double, double>> probes;
  Lcg r;
  for (int i = 0; i < 256; ++i)
    probes.push_back({(r.next() >> 8) % 3200 + 0.5 * (i % 2), (r.next() >> 8) % 1600});
  size_t k = 0;
  int hits = 0;
  for (auto _ : state) {
    const auto& p = probes[k++ & 255];
    hits += engine::place_meeting(*kid, p.first, p.second, (k & 1) ? bKiller::kIndex : bBlock::kIndex);
  }
  benchmark::DoNotOptimize(hits);
  state.counters["instances"] = static_cast<double>(engine::all_instances().size());
}
BENCHMARK(BM_PlaceMeeting5000)->Unit(benchmark::kNanosecond);

}  // namespace

namespace {
// A 64-pixel round blade turning a little each step, tested against the Kid
// beside it (arg 0) or asked for its exact box (arg 1).
void BM_TurningBlade(benchmark::State& state) {
  auto old = engine::collide::set_sprite_source(&sprites);
  Instance saw, kid;
  saw.sprite_index = kSaw;
  saw.x = 400, saw.y = 300;
  kid.sprite_index = kKid;
  kid.x = 440, kid.y = 300;
  double sum = 0;
  for (auto _ : state) {
    saw.image_angle += 7;
    sum += state.range(0) ? saw.bbox_left() : engine::instances_meet(saw, kid);
  }
  benchmark::DoNotOptimize(sum);
  engine::collide::set_sprite_source(old);
}
BENCHMARK(BM_TurningBlade)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// The per-step look at every instance of the busy room, nothing having moved.
void BM_SyncBusyRoom(benchmark::State& state) {
  WorldScope w(busy_room);
  for (int i = 0; i < 60; ++i) engine::world().step();
  for (auto _ : state) engine::collide::sync();
}
BENCHMARK(BM_SyncBusyRoom)->Unit(benchmark::kMicrosecond);
}  // namespace
