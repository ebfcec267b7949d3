// Collision events of the step: which pairs meet, which handler runs, the solid rule.
#include "engine/collide_fixture.h"
#include "engine/fixture.h"

namespace {

using engine::Instance;
namespace ct = collide_test;

class ceWall;
class ceTarget;
class ceKBase;
class ceKSpecial;

class ceMover : public Instance {
  QLMR_OBJECT(ceMover, Instance, 90300)
 public:
  int wall_hits = 0, target_hits = 0, base_hits = 0, special_hits = 0;
  int on_wall = 0;  // 0 leave the speed, 1 stop, 2 slow down to 1
  void col_ceWall(ceWall&);
  void col_ceTarget(ceTarget&) { ++target_hits; }
  void col_ceKBase(ceKBase&) { ++base_hits; }
  void col_ceKSpecial(ceKSpecial&) { ++special_hits; }
};
class ceWall : public Instance {
  QLMR_OBJECT(ceWall, Instance, 90301)
 public:
  int hits = 0;
  double seen_mover_x = -1;
  void col_ceMover(ceMover& m) {
    ++hits;
    seen_mover_x = m.x;
  }
};
class ceTarget : public Instance {
  QLMR_OBJECT(ceTarget, Instance, 90302)
};
class ceKBase : public Instance {
  QLMR_OBJECT(ceKBase, Instance, 90310)
};
class ceKSpecial : public ceKBase {
  QLMR_OBJECT(ceKSpecial, ceKBase, 90311)
};
class ceKGrand : public ceKSpecial {
  QLMR_OBJECT(ceKGrand, ceKSpecial, 90312)
};
class ceKOther : public ceKBase {
  QLMR_OBJECT(ceKOther, ceKBase, 90313)
};

void ceMover::col_ceWall(ceWall&) {
  ++wall_hits;
  if (on_wall == 1) hspeed = 0;
  if (on_wall == 2) hspeed = 1;
}

QLMR_REGISTER(ceMover, d.sprite = ct::kBlock; d.collide(&ceMover::col_ceWall); d.collide(&ceMover::col_ceTarget);
              d.collide(&ceMover::col_ceKBase); d.collide(&ceMover::col_ceKSpecial););
QLMR_REGISTER(ceWall, d.sprite = ct::kBlock; d.solid = true; d.collide(&ceWall::col_ceMover););
QLMR_REGISTER(ceTarget, d.sprite = ct::kBlock;);
QLMR_REGISTER(ceKBase, d.sprite = ct::kBlock;);
// Object sprites are not inherited: each kind names its own.
QLMR_REGISTER(ceKSpecial, d.sprite = ct::kBlock;);
QLMR_REGISTER(ceKGrand, d.sprite = ct::kBlock;);
QLMR_REGISTER(ceKOther, d.sprite = ct::kBlock;);

// A crowd of drifters (more than a handful, and always moving), a sender that puts
// the drifter it meets onto the receiver, and the receiver.
class ceDrifter : public Instance {
  QLMR_OBJECT(ceDrifter, Instance, 90320)
 public:
  void ev_step() override { x += (engine::world().step_count() % 2) ? 1 : -1; }
};
class ceSender : public Instance {
  QLMR_OBJECT(ceSender, Instance, 90321)
 public:
  int sent = 0;
  bool seen_there = false;  // by a query in the event itself, after the move
  void col_ceDrifter(ceDrifter& d) {
    ++sent;
    d.x = 500, d.y = 500;
    seen_there = engine::collision_point(510, 510, ceDrifter::kIndex, true, false) == &d;
  }
};
class ceReceiver : public Instance {
  QLMR_OBJECT(ceReceiver, Instance, 90322)
 public:
  int hits = 0;
  void col_ceDrifter(ceDrifter&) { ++hits; }
};
QLMR_REGISTER(ceDrifter, d.sprite = ct::kBlock;);
QLMR_REGISTER(ceSender, d.sprite = ct::kBlock; d.collide(&ceSender::col_ceDrifter););
QLMR_REGISTER(ceReceiver, d.sprite = ct::kBlock; d.collide(&ceReceiver::col_ceDrifter););

// A maker that, meeting its target, makes a kind no one had made yet, on top of
// itself; its next handler is for that kind.
class ceLate : public Instance {
  QLMR_OBJECT(ceLate, Instance, 90330)
};
class ceMaker : public Instance {
  QLMR_OBJECT(ceMaker, Instance, 90331)
 public:
  int late_hits = 0;
  void col_ceTarget(ceTarget&) {
    if (!engine::instance_exists(ceLate::kIndex)) engine::instance_create<ceLate>(x, y);
  }
  void col_ceLate(ceLate&) { ++late_hits; }
};
QLMR_REGISTER(ceLate, d.sprite = ct::kBlock;);
QLMR_REGISTER(ceMaker, d.sprite = ct::kBlock; d.collide(&ceMaker::col_ceTarget); d.collide(&ceMaker::col_ceLate););

class CollisionEvents : public ct::WorldTable {};

TEST_F(CollisionEvents, WhoMeetsWhom) {
  struct Case {
    const char* what;
    int spr;
    double x, y, xs, ys, angle;
    int tspr;
    double tx, ty;
    bool hit;
  };
  std::vector<Case> cases = {
      {"fraction below a half", ct::kBlock, 31.6, 0, 1, 1, 0, ct::kBlock, 64, 0, false},
      {"a half rounds down", ct::kBlock, 32.5, 0, 1, 1, 0, ct::kBlock, 64, 0, false},
      {"past the half", ct::kBlock, 32.6, 0, 1, 1, 0, ct::kBlock, 64, 0, true},
      {"scaled twice, touching", ct::kBlock, 0, 0, 2, 1, 0, ct::kBlock, 64, 0, false},
      {"scaled twice, one pixel in", ct::kBlock, 0.6, 0, 2, 1, 0, ct::kBlock, 64, 0, true},
      {"mirrored", ct::kBlock, 64, 0, -1, 1, 0, ct::kBlock, 64, 0, false},
      {"mirrored, one pixel in", ct::kBlock, 65, 0, -1, 1, 0, ct::kBlock, 64, 0, true},
      {"wide box above", ct::kCentred, 100, 100, 1, 1, 0, ct::kBlock, 107, 60, false},
      {"turned upright reaches up", ct::kCentred, 100, 100, 1, 1, 90, ct::kBlock, 107, 60, true},
      {"turned upright is narrow", ct::kCentred, 100, 100, 1, 1, 90, ct::kBlock, 108, 84, false},
      {"spike corner is empty", ct::kDot, 1, 1, 1, 1, 0, ct::kSpikeUp, 0, 0, false},
      {"spike tip", ct::kDot, 16, 1, 1, 1, 0, ct::kSpikeUp, 0, 0, true},
      {"spike base", ct::kDot, 1, 31, 1, 1, 0, ct::kSpikeUp, 0, 0, true},
      {"beside the spike's slope", ct::kDot, 4, 6, 1, 1, 0, ct::kSpikeUp, 0, 0, false},
  };
  for (auto& c : cases) {
    fx::reset();
    int r = fx::room("rCeMeet", [c](engine::RoomDef& d) {
      d.place<ceMover>(c.x, c.y, [c](ceMover& m) {
        m.sprite_index = c.spr;
        m.image_xscale = c.xs;
        m.image_yscale = c.ys;
        m.image_angle = c.angle;
      });
      d.place<ceTarget>(c.tx, c.ty, [c](ceTarget& t) { t.sprite_index = c.tspr; });
    });
    ASSERT_TRUE(fx::start(r));
    fx::step(2);
    auto* m = engine::first<ceMover>();
    EXPECT_EQ(m->target_hits, c.hit ? 2 : 0) << c.what;
  }
}

TEST_F(CollisionEvents, SolidPutBack) {
  struct Case {
    const char* what;
    int on_wall;
    double x_after;
  };
  // A 32-pixel mover at 0 runs right at 4 px a step into a solid wall at 34.
  std::vector<Case> cases = {
      {"speed left as it was: moved again, still meets, back again", 0, 0},
      {"stopped by the handler", 1, 0},
      {"slowed to 1: moved by 1, clear of the wall", 2, 1},
  };
  for (auto& c : cases) {
    fx::reset();
    int r = fx::room("rCeSolid", [c](engine::RoomDef& d) {
      d.place<ceMover>(0, 0, [c](ceMover& m) {
        m.hspeed = 4;
        m.on_wall = c.on_wall;
      });
      d.place<ceWall>(34, 0);
    });
    ASSERT_TRUE(fx::start(r));
    fx::step();
    auto* m = engine::first<ceMover>();
    auto* w = engine::first<ceWall>();
    EXPECT_EQ(m->wall_hits, 1) << c.what;
    EXPECT_EQ(w->hits, 1) << c.what;  // each side's handler once for the pair
    EXPECT_EQ(w->seen_mover_x, 0) << c.what;  // handlers see the put-back position
    EXPECT_DOUBLE_EQ(m->x, c.x_after) << c.what;
    EXPECT_DOUBLE_EQ(w->x, 34) << c.what;
  }
}

TEST_F(CollisionEvents, NearestAncestorHandlerOnly) {
  struct Case {
    int kind;
    int base, special;
  };
  std::vector<Case> cases = {
      {ceKBase::kIndex, 1, 0},
      {ceKSpecial::kIndex, 0, 1},
      {ceKGrand::kIndex, 0, 1},  // grandchild: the special handler is nearer
      {ceKOther::kIndex, 1, 0},
  };
  for (auto& c : cases) {
    fx::reset();
    int kind = c.kind;
    int r = fx::room("rCeKind", [kind](engine::RoomDef& d) {
      d.place<ceMover>(0, 0);
      d.place_index(kind, 10, 10);
    });
    ASSERT_TRUE(fx::start(r));
    fx::step();
    auto* m = engine::first<ceMover>();
    EXPECT_EQ(m->base_hits, c.base) << engine::object_get_name(kind);
    EXPECT_EQ(m->special_hits, c.special) << engine::object_get_name(kind);
  }
}

TEST_F(CollisionEvents, DestroyedInHandlerMeetsNoMore) {
  int r = fx::room("rCeDestroy", [](engine::RoomDef& d) {
    d.place<ceMover>(0, 0);
    d.place<ceTarget>(8, 0);
    d.place<ceTarget>(16, 0);
  });
  ASSERT_TRUE(fx::start(r));
  fx::step();  // one event per overlapping target
  EXPECT_EQ(engine::first<ceMover>()->target_hits, 2);
  engine::with<ceTarget>([](ceTarget& t) { t.instance_destroy(); });
  fx::step();
  EXPECT_EQ(engine::first<ceMover>()->target_hits, 2);
}

// The search for pairs looks at what the events before it moved: the receiver
// meets the drifter the sender's event has just put on it, in the same step.
TEST_F(CollisionEvents, SearchesAfterAnEventSeeWhatItMoved) {
  int r = fx::room("rCeMoved", [](engine::RoomDef& d) {
    d.width = 1280, d.height = 960;
    for (int k = 0; k < 20; ++k) d.place<ceDrifter>(40 + (k % 5) * 200, 700 + (k / 5) * 60);
    d.place<ceSender>(1200, 100);  // away from everything until moved
    d.place<ceReceiver>(500, 500);
  });
  ASSERT_TRUE(fx::start(r));
  fx::step(30);  // the drifters settle into the index's moving list
  auto* sender = engine::first<ceSender>();
  auto* receiver = engine::first<ceReceiver>();
  ASSERT_EQ(sender->sent, 0);
  ASSERT_EQ(receiver->hits, 0);
  sender->x = 240, sender->y = 700;  // onto a drifter
  fx::step();
  EXPECT_EQ(sender->sent, 1);
  EXPECT_TRUE(sender->seen_there);
  EXPECT_EQ(receiver->hits, 1);  // the moved drifter, in the same step
}

TEST_F(CollisionEvents, AKindMadeDuringTheSearchIsSought) {
  int r = fx::room("rCeLate", [](engine::RoomDef& d) {
    d.place<ceMaker>(100, 100);
    d.place<ceTarget>(100, 100);
    d.place<ceMaker>(300, 100);  // later in order, away from both
  });
  ASSERT_TRUE(fx::start(r));
  fx::step();
  auto makers = engine::instances_of(ceMaker::kIndex);
  ASSERT_EQ(makers.size(), 2u);
  EXPECT_EQ(static_cast<ceMaker*>(makers[0])->late_hits, 1);  // by its next handler, in the same step
  EXPECT_EQ(static_cast<ceMaker*>(makers[1])->late_hits, 0);
  makers[1]->x = 100;  // onto the made one: found by the first search of the next step
  fx::step();
  EXPECT_EQ(static_cast<ceMaker*>(makers[1])->late_hits, 1);
}

}  // namespace
