// Collision queries in a running room: kinds and descendants, the solid rule,
// inactive and destroyed instances, contact moves, bounces and the index.
#include <cmath>

#include "engine/collide/internal.h"
#include "engine/fixture.h"
#include "tests/engine/collide_fixture.h"

namespace {

using namespace collide_test;
using engine::Instance;

// The tests' own random numbers, the same on every machine: rnd(n) is in [0, n).
struct Lcg {
  unsigned seed;
  int operator()(int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  }
};

class cBlock : public Instance {
  QLMR_OBJECT(cBlock, Instance, 95000)
};
QLMR_REGISTER(cBlock, d.sprite = kBlock; d.solid = true;);

class cBlockChild : public cBlock {
  QLMR_OBJECT(cBlockChild, cBlock, 95001)
};
QLMR_REGISTER(cBlockChild, d.sprite = kBlock; d.solid = true;);

class cPlat : public cBlock {  // a descendant that is not solid
  QLMR_OBJECT(cPlat, cBlock, 95002)
};
QLMR_REGISTER(cPlat, d.sprite = kBlock; d.solid = false;);

class cSpike : public Instance {
  QLMR_OBJECT(cSpike, Instance, 95003)
};
QLMR_REGISTER(cSpike, d.sprite = kSpikeUp;);

class cKid : public Instance {
  QLMR_OBJECT(cKid, Instance, 95004)
};
QLMR_REGISTER(cKid, d.sprite = kKid;);

class cMover : public Instance {  // walks right one pixel a step
  QLMR_OBJECT(cMover, Instance, 95005)
 public:
  void ev_step() override { x += 1; }
};
QLMR_REGISTER(cMover, d.sprite = kBlock;);

class cBouncer : public Instance {
  QLMR_OBJECT(cBouncer, Instance, 95006)
 public:
  void ev_step() override { engine::move_bounce_solid(*this, false); }
};
QLMR_REGISTER(cBouncer, d.sprite = kDot;);

// Stops against solids the way the Kid does in his collision event with blocks.
class cLander : public Instance {
  QLMR_OBJECT(cLander, Instance, 95007)
 public:
  int hits = 0;
  void col_block(cBlock&) {
    ++hits;
    if (!engine::place_free(*this, x + hspeed, y)) {
      engine::move_contact_solid(*this, hspeed <= 0 ? 180 : 0, std::fabs(hspeed));
      hspeed = 0;
    }
    if (!engine::place_free(*this, x, y + vspeed)) {
      engine::move_contact_solid(*this, vspeed <= 0 ? 90 : 270, std::fabs(vspeed));
      vspeed = 0;
    }
    if (!engine::place_free(*this, x + hspeed, y + vspeed)) hspeed = 0;
  }
};
QLMR_REGISTER(cLander, d.sprite = kKid; d.collide(&cLander::col_block););

class cBumper : public Instance {  // has a collision event with blocks that does nothing
  QLMR_OBJECT(cBumper, Instance, 95008)
 public:
  int hits = 0;
  void col_block(cBlock&) { ++hits; }
};
QLMR_REGISTER(cBumper, d.sprite = kKid; d.collide(&cBumper::col_block););

// A block that, once told to, walks right two pixels a step and looks at its own
// new place, as a push block does: its own query brings its cached box up to date.
class cWalkingBlock : public cBlock {
  QLMR_OBJECT(cWalkingBlock, cBlock, 95009)
 public:
  bool go = false;
  void ev_step() override {
    if (!go) return;
    x += 2;
    engine::place_meeting(*this, x, y, cKid::kIndex);
  }
};
QLMR_REGISTER(cWalkingBlock, d.sprite = kBlock; d.solid = true;);

class CollideWorld : public fx::EngineTest {
 protected:
  void SetUp() override {
    fx::EngineTest::SetUp();
    old_ = engine::collide::set_sprite_source(&source);
  }
  void TearDown() override {
    fx::EngineTest::TearDown();
    engine::collide::set_sprite_source(old_);
  }
  engine::collide::SpriteSource old_ = nullptr;
};

// A block, a child block, a non-solid descendant and a spike in a row, and the Kid.
void row_room(engine::RoomDef& d) {
  d.place<cBlock>(64, 64);
  d.place<cBlockChild>(96, 64);
  d.place<cPlat>(192, 64);
  d.place<cSpike>(256, 64);
  d.place<cKid>(400, 400);
}

TEST_F(CollideWorld, KindsDescendantsAndTheSolidRule) {
  ASSERT_TRUE(fx::start(fx::room("rRow", row_room)));
  Instance* kid = engine::first<cKid>();
  Instance* block = engine::first<cBlock>();  // the plain block comes first in engine order
  ASSERT_TRUE(kid && block);
  ASSERT_EQ(block->object_index, cBlock::kIndex);
  const double block_id = block->id;
  struct Case {
    double x, y, obj;
    bool meet, free;
    int found;  // object index of instance_place, -1 none
  } cases[] = {
      {58, 80, cBlock::kIndex, false, true, -1},  // flush against the block's left side
      {59, 80, cBlock::kIndex, true, false, cBlock::kIndex},
      {58.5, 80, cBlock::kIndex, false, true, -1},  // halves round down: still flush
      {58.6, 80, cBlock::kIndex, true, false, cBlock::kIndex},
      {80, 55, cBlock::kIndex, false, true, -1},  // standing on top
      {80, 56, cBlock::kIndex, true, false, cBlock::kIndex},
      {80, 108, cBlock::kIndex, false, true, -1},  // head just under it
      {80, 107, cBlock::kIndex, true, false, cBlock::kIndex},
      {110, 80, cBlock::kIndex, true, false, cBlockChild::kIndex},  // descendants count
      {110, 80, cBlockChild::kIndex, true, false, cBlockChild::kIndex},
      {80, 80, cBlockChild::kIndex, false, false, -1},  // a parent is not a child
      {96, 80, cBlock::kIndex, true, false, cBlock::kIndex},  // on two: the first in engine order
      {200, 80, cBlock::kIndex, true, true, cPlat::kIndex},    // met, but not solid
      {80, 80, block_id, true, false, cBlock::kIndex},         // one instance by id
      {120, 80, block_id, false, false, -1},
      {80, 80, engine::all, true, false, cBlock::kIndex},
      {272, 56, cSpike::kIndex, true, true, cSpike::kIndex},  // spike tip
      {272, 55, cSpike::kIndex, false, true, -1},
      {255, 76, cSpike::kIndex, false, true, -1},  // beside the slope
      {256, 76, cSpike::kIndex, true, true, cSpike::kIndex},
      {400, 400, cKid::kIndex, false, true, -1},  // the caller never meets itself
      {80, 80, engine::noone, false, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kid at " << c.x << "," << c.y << " obj " << c.obj);
    EXPECT_EQ(engine::place_meeting(*kid, c.x, c.y, c.obj), c.meet);
    EXPECT_EQ(engine::place_free(*kid, c.x, c.y), c.free);
    Instance* f = engine::instance_place(*kid, c.x, c.y, c.obj);
    EXPECT_EQ(f ? f->object_index : -1, c.found);
    EXPECT_EQ(engine::instance_place_list(*kid, c.x, c.y, c.obj).size(), c.found < 0 ? 0u : (c.x == 96 ? 2u : 1u));
  }
  EXPECT_TRUE(engine::place_empty(*kid, 400, 400));
  EXPECT_FALSE(engine::place_empty(*kid, 200, 80));
}

TEST_F(CollideWorld, InactiveAndDestroyedInstancesAreNeverSeen) {
  ASSERT_TRUE(fx::start(fx::room("rRow", row_room)));
  Instance* kid = engine::first<cKid>();
  ASSERT_TRUE(engine::place_meeting(*kid, 80, 80, cBlock::kIndex));
  engine::instance_deactivate_object(cBlock::kIndex);
  EXPECT_FALSE(engine::place_meeting(*kid, 80, 80, cBlock::kIndex));
  EXPECT_FALSE(engine::place_meeting(*kid, 110, 80, engine::all));
  EXPECT_TRUE(engine::place_free(*kid, 80, 80));
  EXPECT_EQ(engine::collision_point(70, 70, cBlock::kIndex, true, false), nullptr);
  EXPECT_EQ(engine::instance_nearest(70, 70, cBlock::kIndex), nullptr);
  EXPECT_EQ(engine::distance_to_object(*kid, cBlock::kIndex), 1000000);
  engine::instance_activate_all();
  EXPECT_TRUE(engine::place_meeting(*kid, 80, 80, cBlock::kIndex));
  Instance* block = engine::first<cBlock>();
  engine::instance_destroy(block);  // gone at once, storage kept until the step ends
  EXPECT_FALSE(engine::place_meeting(*kid, 80, 80, cBlock::kIndex));
  EXPECT_TRUE(engine::place_meeting(*kid, 110, 80, cBlock::kIndex));
  fx::step(1);
  EXPECT_FALSE(engine::place_meeting(*kid, 80, 80, cBlock::kIndex));
  EXPECT_EQ(engine::instance_number(cBlock::kIndex), 2);
}

TEST_F(CollideWorld, PointRectangleCircleAndLine) {
  ASSERT_TRUE(fx::start(fx::room("rRow", row_room)));
  Instance* kid = engine::first<cKid>();
  auto obj = [](Instance* i) { return i ? i->object_index : -1; };
  const int B = cBlock::kIndex, S = cSpike::kIndex;
  // Points: the pixel holding the point.
  EXPECT_EQ(obj(engine::collision_point(64, 64, B, true, false)), B);
  EXPECT_EQ(obj(engine::collision_point(63.99, 64, B, true, false)), -1);
  EXPECT_EQ(obj(engine::collision_point(95.99, 95.99, B, true, false)), B);
  EXPECT_EQ(obj(engine::collision_point(96, 80, B, true, false)), cBlockChild::kIndex);
  EXPECT_EQ(obj(engine::collision_point(257, 65, S, true, false)), -1);  // outside the triangle ...
  EXPECT_EQ(obj(engine::collision_point(257, 65, S, false, false)), S);  // ... inside its box
  EXPECT_TRUE(engine::position_meeting(271, 64, S));
  EXPECT_FALSE(engine::position_meeting(270, 64, S));
  EXPECT_FALSE(engine::position_empty(80, 80));
  EXPECT_TRUE(engine::position_empty(10, 10));
  // Rectangles: the pixels between the corners, both included.
  EXPECT_EQ(obj(engine::collision_rectangle(0, 0, 63, 63, B, false, false)), -1);
  EXPECT_EQ(obj(engine::collision_rectangle(0, 0, 64, 64, B, false, false)), B);
  EXPECT_EQ(obj(engine::collision_rectangle(64, 64, 0, 0, B, false, false)), B);  // corners in any order
  EXPECT_EQ(obj(engine::collision_rectangle(256, 64, 262, 70, S, true, false)), -1);
  EXPECT_EQ(obj(engine::collision_rectangle(256, 64, 262, 70, S, false, false)), S);
  // Circles: pixels whose centres lie within the radius.
  EXPECT_EQ(obj(engine::collision_circle(60, 80.5, 3.5, B, true, false)), -1);
  EXPECT_EQ(obj(engine::collision_circle(60, 80.5, 4.5, B, true, false)), B);
  EXPECT_EQ(obj(engine::collision_circle(272, 50, 15, S, true, false)), S);
  EXPECT_EQ(obj(engine::collision_circle(258, 50, 15, S, true, false)), -1);
  EXPECT_EQ(obj(engine::collision_circle(258, 50, 15, S, false, false)), S);
  // Ellipses: inscribed in the rectangle of their corners.
  EXPECT_EQ(obj(engine::collision_ellipse(56, 70, 66, 90, B, true, false)), B);
  EXPECT_EQ(obj(engine::collision_ellipse(50, 70, 60, 90, B, true, false)), -1);
  EXPECT_EQ(obj(engine::collision_ellipse(1e12, 70, -1e12, 90, B, true, false)), B);  // huge, and no harm
  // Lines: every pixel passed through.
  EXPECT_EQ(obj(engine::collision_line(0, 0, 63, 63.9, B, true, false)), -1);
  EXPECT_EQ(obj(engine::collision_line(0, 0, 70, 70, B, true, false)), B);
  EXPECT_EQ(obj(engine::collision_line(100, 0, 100, 200, B, true, false)), cBlockChild::kIndex);
  EXPECT_EQ(obj(engine::collision_line(0, 65, 500, 65, engine::all, true, false)), B);
  // notme leaves out the caller (given or current).
  EXPECT_EQ(engine::collision_point(400, 400, cKid::kIndex, true, false), kid);
  EXPECT_EQ(engine::collision_point(400, 400, cKid::kIndex, true, true, kid), nullptr);
}

TEST_F(CollideWorld, DistancesAndNearest) {
  ASSERT_TRUE(fx::start(fx::room("rRow", row_room)));
  Instance* kid = engine::first<cKid>();
  struct Case {
    double x, y, dist;
  } cases[] = {
      {58, 80, 0},      // touching the block's side
      {57, 80, 1},      // one free column between
      {80, 55, 0},      // standing on it
      {80, 40, 15},
      {55, 51, 5},      // diagonal: 3 columns and 4 rows apart
      {80, 80, 0},      // overlapping
  };
  for (const auto& c : cases) {
    kid->x = c.x, kid->y = c.y;
    EXPECT_DOUBLE_EQ(engine::distance_to_object(*kid, cBlock::kIndex), c.dist) << c.x << "," << c.y;
  }
  EXPECT_EQ(engine::distance_to_object(*kid, cMover::kIndex), 1000000);
  EXPECT_EQ(engine::distance_to_object(*kid, cKid::kIndex), 1000000);  // itself does not count
  kid->x = 80, kid->y = 40;
  EXPECT_DOUBLE_EQ(engine::distance_to_point(*kid, 80, 100), 100 - 49);
  EXPECT_DOUBLE_EQ(engine::distance_to_point(*kid, 80, 40), 0);
  EXPECT_EQ(engine::instance_nearest(100, 64, cBlock::kIndex)->object_index, cBlockChild::kIndex);
  EXPECT_EQ(engine::instance_nearest(80, 64, cBlock::kIndex)->object_index, cBlock::kIndex);  // a tie: engine order
  EXPECT_EQ(engine::instance_furthest(0, 0, cBlock::kIndex)->object_index, cPlat::kIndex);
  EXPECT_EQ(engine::instance_nearest(0, 0, cMover::kIndex), nullptr);
}

// each_reaching hands over, in engine order, the active members whose reach meets
// one of the boxes as they stand when their turn comes; a turned one reaches
// everywhere, and fn may move the boxes or stop the walk.
TEST_F(CollideWorld, EachReachingWalksTheNearMembersInEngineOrder) {
  ASSERT_TRUE(fx::start(fx::room("rReach", [](engine::RoomDef& d) {
    d.place<cBlock>(64, 64);         // "near": covers 64..95
    d.place<cBlock>(600, 600);       // "far"
    d.place<cBlock>(2000, 64);       // "sliver", turned
    d.place<cBlockChild>(96, 64);    // "child": its reach starts at 95
    d.place<cBlock>(90, 30);         // "late": covers rows 30..61, reach to 62
    d.place<cBlock>(60, 40);         // "off": would meet the box, but deactivated
  })));
  auto named = [](const Instance* i) -> std::string {
    if (i->y == 600) return "far";
    if (i->x == 2000) return "sliver";
    if (i->x == 96) return "child";
    if (i->x == 90) return "late";
    return i->x == 60 ? "off" : "near";
  };
  for (Instance* i : engine::instances_of(cBlock::kIndex)) {
    if (named(i) == "sliver") i->image_angle = 33;  // turned: may cover anything a fraction away
    if (named(i) == "off") engine::instance_deactivate_object(i->id);
  }
  using engine::collide::Box;
  struct Case {
    const char* what;
    int stop_after;  // visits before fn says stop, -1 never
    bool move_boxes;  // each visit moves the box onto "far"
    std::string want;
  } cases[] = {
      {"plain walk", -1, false, "near sliver late child "},
      {"stopped", 1, false, "near "},
      {"boxes moved", -1, true, "near far sliver "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Box> boxes = {Box{90, 62, 95, 70}};
    std::string seen;
    int visits = 0;
    engine::collide::each_reaching(cBlock::kIndex, boxes, [&](Instance& i) {
      seen += named(&i) + " ";
      if (c.move_boxes) boxes = {Box{600, 600, 610, 610}};
      return ++visits != c.stop_after;
    });
    EXPECT_EQ(seen, c.want);
  }
  std::string none;
  engine::collide::each_reaching(cBlock::kIndex, {}, [&](Instance& i) { return none += named(&i), true; });
  EXPECT_EQ(none, "");
}

// A floor at y 320 and a wall at x 320, each a row of blocks.
void box_room(engine::RoomDef& d) {
  for (int i = 0; i < 10; ++i) d.place<cBlock>(i * 32, 320);
  for (int i = 0; i < 10; ++i) d.place<cBlock>(320, i * 32);
  d.place<cKid>(100, 100);
}

TEST_F(CollideWorld, ContactMovesStopFlush) {
  ASSERT_TRUE(fx::start(fx::room("rBox", box_room)));
  Instance* kid = engine::first<cKid>();
  struct Case {
    double x, y, dir, maxdist, ex, ey;
  } cases[] = {
      {100, 100, 270, 1000, 100, 311},   // lands standing on the floor (top - 9)
      {100, 100, 270, 0, 100, 311},      // 0 means 1000
      {100, 100, 270, 50, 100, 150},     // stops at the limit
      {100, 100, 270, 49.5, 100, 150},   // the limit taken to the nearest whole number
      {100, 100, 270, 50.6, 100, 151},
      {100, 100.5, 270, 1000, 100, 311.5},  // keeps its fraction; 311.5 rounds down: still free
      {100, 100, 0, 1000, 314, 100},     // against the wall (left - 6)
      {100, 100, 315, 1000, 0, 0},       // diagonal: checked below
      {100, 315, 270, 1000, 100, 315},   // already inside the floor: no move
      {100, 100, 90, 60, 100, 40},
  };
  for (const auto& c : cases) {
    kid->x = c.x, kid->y = c.y;
    engine::move_contact_solid(*kid, c.dir, c.maxdist);
    SCOPED_TRACE(testing::Message() << "from " << c.x << "," << c.y << " dir " << c.dir << " max " << c.maxdist);
    if (c.dir == 315) {
      EXPECT_TRUE(engine::place_free(*kid, kid->x, kid->y));
      const double s = std::sqrt(0.5);
      EXPECT_FALSE(engine::place_free(*kid, kid->x + s, kid->y + s));
      continue;
    }
    EXPECT_DOUBLE_EQ(kid->x, c.ex);
    EXPECT_DOUBLE_EQ(kid->y, c.ey);
    if (c.maxdist == 1000 && c.ey != 315) {  // flush: one more pixel would touch
      EXPECT_FALSE(engine::place_free(*kid, kid->x + (c.dir == 0), kid->y + (c.dir == 270)));
    }
  }
  kid->x = 100, kid->y = 315;
  engine::move_outside_solid(*kid, 90, 100);
  EXPECT_DOUBLE_EQ(kid->y, 311);
  kid->x = 100, kid->y = 100;
  engine::move_contact_all(*kid, 0, 1000);
  EXPECT_DOUBLE_EQ(kid->x, 314);
}

TEST_F(CollideWorld, BounceReversesTheBlockedAxis) {
  ASSERT_TRUE(fx::start(fx::room("rBox", box_room)));
  struct Case {
    double x, y, hs, vs, ehs, evs;
  } cases[] = {
      {200, 317, 2, 3, 2, -3},    // floor ahead: vertical reversed
      {317, 200, 3, 2, -3, 2},    // wall ahead
      {317, 317, 3, 3, -3, -3},   // into the corner
      {200, 200, 3, 3, 3, 3},     // nothing ahead
      {200, 300, 0, 1, 0, 1},     // free for now
  };
  for (const auto& c : cases) {
    auto* b = engine::instance_create<cBouncer>(c.x, c.y);
    b->hspeed = c.hs;
    b->vspeed = c.vs;
    engine::move_bounce_solid(*b, false);
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
    EXPECT_DOUBLE_EQ(b->hspeed, c.ehs);
    EXPECT_DOUBLE_EQ(b->vspeed, c.evs);
    engine::instance_destroy(b);
  }
  // The advanced bounce mirrors the motion about the surface.
  auto* a = engine::instance_create<cBouncer>(200, 317);
  a->hspeed = 2;
  a->vspeed = 3;
  engine::move_bounce_solid(*a, true);
  EXPECT_NEAR(a->hspeed, 2, 1e-9);
  EXPECT_NEAR(a->vspeed, -3, 1e-9);
  engine::instance_destroy(a);
  // In the step loop it bounces between floor and ceiling of its own accord.
  auto* b = engine::instance_create<cBouncer>(100, 300);
  b->vspeed = 4;
  for (int i = 0; i < 20; ++i) {
    fx::step(1);
    EXPECT_LE(b->bbox_bottom(), 319) << "step " << i;
  }
}

// The index keeps up with moves, creations and kinds of many members.
TEST_F(CollideWorld, IndexFollowsMovesAndCreations) {
  int r = fx::room("rMany", [](engine::RoomDef& d) {
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 15; ++j) d.place<cBlock>(i * 64, j * 64 + 700);  // 300 blocks below the room
    d.place<cMover>(0, 0);
    d.place<cKid>(400, 300);
  });
  ASSERT_TRUE(fx::start(r));
  Instance* kid = engine::first<cKid>();
  Instance* mover = engine::first<cMover>();
  for (int s = 0; s < 40; ++s) {
    // The mover is found wherever it walked to, in the same step as its move.
    fx::step(1);
    EXPECT_TRUE(engine::place_meeting(*kid, mover->x + 10, 10, cMover::kIndex)) << "step " << s;
    EXPECT_FALSE(engine::place_meeting(*kid, mover->x - 7, 10, cMover::kIndex)) << "step " << s;
  }
  // A block still for many steps, moved by code: seen in its new place after the next sync.
  Instance* b = engine::instance_find(cBlock::kIndex, 0);
  EXPECT_FALSE(engine::place_meeting(*kid, 400, 300, cBlock::kIndex));
  b->x = 390, b->y = 290;
  engine::collide::sync();
  EXPECT_TRUE(engine::place_meeting(*kid, 400, 300, cBlock::kIndex));
  EXPECT_FALSE(engine::place_meeting(*kid, 10, 712, cBlock::kIndex) &&
               engine::instance_place(*kid, 10, 712, cBlock::kIndex) == b);
  // A short move by code is seen at once, even toward a place its old box did not reach.
  fx::step(30);
  EXPECT_FALSE(engine::place_meeting(*kid, 390 - 11, 300, cBlock::kIndex));
  b->x -= 6;
  EXPECT_TRUE(engine::place_meeting(*kid, 390 - 11, 300, cBlock::kIndex));
  // ... and at once, however far, when the world was told it might have changed.
  Instance* b2 = engine::instance_find(cBlock::kIndex, 1);
  fx::step(30);
  b2->x = 500, b2->y = 100;
  engine::collide::touch(*b2);
  EXPECT_TRUE(engine::place_meeting(*kid, 510, 120, cBlock::kIndex));
  // New instances are seen at once, also after some were reclaimed.
  Instance* n = engine::instance_create<cBlock>(600, 200);
  EXPECT_TRUE(engine::place_meeting(*kid, 610, 220, cBlock::kIndex));
  engine::instance_destroy(n);
  fx::step(1);
  engine::instance_create<cBlock>(650, 200);
  EXPECT_FALSE(engine::place_meeting(*kid, 610, 220, cBlock::kIndex));
  EXPECT_TRUE(engine::place_meeting(*kid, 660, 220, cBlock::kIndex));
  // A block scaled over the whole room is found anywhere.
  Instance* big = engine::instance_find(cBlock::kIndex, 5);
  big->image_xscale = 40;
  big->image_yscale = 40;
  big->x = 0, big->y = 0;
  fx::step(1);
  EXPECT_TRUE(engine::place_meeting(*kid, 700, 500, cBlock::kIndex));
}

}  // namespace

namespace {

// A block that stood still long enough to be gridded and then moves in its own
// step, looking at itself there, is still found by others wherever it walked.
TEST_F(CollideWorld, IndexFollowsAGriddedBlockThatMovesItself) {
  int r = fx::room("rWalk", [](engine::RoomDef& d) {
    for (int i = 0; i < 20; ++i) d.place<cBlock>(i * 32, 576);  // enough blocks to grid the kind
    d.place<cWalkingBlock>(64, 544);
    d.place<cKid>(400, 300);
  });
  ASSERT_TRUE(fx::start(r));
  Instance* kid = engine::first<cKid>();
  auto* w = engine::first<cWalkingBlock>();
  fx::step(40);  // settled into the grid
  w->go = true;
  for (int s = 0; s < 40; ++s) {
    fx::step(1);
    EXPECT_TRUE(engine::place_meeting(*kid, w->x + 31 + 5, 560, cBlock::kIndex)) << "step " << s;
  }
}

// The step loop's solid rule with the queries: put back, stop flush.
TEST_F(CollideWorld, SolidPutBackAndLanding) {
  struct Case {
    double x, y, hs, vs;
    int steps;
    double ex, ey;
  } cases[] = {
      {112, 300, 0, 7, 3, 112, 311},          // falls onto the floor: top - 9
      {100, 300, 0, 7, 3, 100, 311},          // ... across two of its blocks
      {112.5, 300.5, 0, 7, 3, 112.5, 311.5},  // fractions kept; 311.5 rounds down, so flush
      {300, 112, 3, 0, 6, 314, 112},          // runs into the wall: left - 6
      {300.5, 112, 3, 0, 6, 314.5, 112},
      {300, 300, 3, 5, 6, 314, 311},          // into the corner
  };
  for (const auto& c : cases) {
    fx::reset();
    ASSERT_TRUE(fx::start(fx::room("rBox", box_room)));
    auto* k = engine::instance_create<cLander>(c.x, c.y);
    k->hspeed = c.hs;
    k->vspeed = c.vs;
    fx::step(c.steps);
    SCOPED_TRACE(testing::Message() << "from " << c.x << "," << c.y << " speed " << c.hs << "," << c.vs);
    EXPECT_DOUBLE_EQ(k->x, c.ex);
    EXPECT_DOUBLE_EQ(k->y, c.ey);
    EXPECT_GT(k->hits, 0);
    EXPECT_TRUE(engine::place_free(*k, k->x, k->y));
  }
  // A handler that leaves the speed as it was: put back to the previous place each step.
  fx::reset();
  ASSERT_TRUE(fx::start(fx::room("rBox", box_room)));
  auto* b = engine::instance_create<cBumper>(112, 307);
  b->vspeed = 7;
  fx::step(3);
  EXPECT_DOUBLE_EQ(b->y, 307);
  EXPECT_EQ(b->hits, 3);  // one event a step
}

}  // namespace

namespace {

// Moved, turned, scaled, created and destroyed at random between steps: the
// index must answer as a check of every instance would.
TEST_F(CollideWorld, IndexAgreesWithCheckingEveryInstance) {
  ASSERT_TRUE(fx::start(fx::room("rRandom", [](engine::RoomDef& d) { d.width = 1280, d.height = 960; })));
  Lcg rnd{7u};
  std::vector<Instance*> live;
  auto make = [&] {
    Instance* i = rnd(3) ? static_cast<Instance*>(engine::instance_create<cBlock>(rnd(1400) - 60, rnd(1100) - 60))
                         : engine::instance_create<cSpike>(rnd(1400) - 60, rnd(1100) - 60);
    if (rnd(4) == 0) i->image_xscale = (rnd(5) + 1) * 0.5 * (rnd(2) ? 1 : -1);
    if (rnd(4) == 0) i->image_angle = rnd(4) ? rnd(4) * 90 : rnd(360);
    if (rnd(20) == 0) i->image_xscale = 30;  // spans many cells
    live.push_back(i);
  };
  for (int k = 0; k < 300; ++k) make();
  Instance* probe = engine::instance_create<cKid>(0, 0);
  int mismatches = 0, hits = 0, sweeps = 0;
  for (int s = 0; s < 60; ++s) {
    // Some still, some moving a little every step, some jumping now and then.
    for (size_t k = 0; k < live.size(); ++k) {
      Instance* i = live[k];
      if (k % 10 == 0) i->x += rnd(5) - 2;
      if (rnd(50) == 0) i->y = rnd(1100) - 60;
      if (rnd(200) == 0) i->sprite_index = i->sprite_index == kBlock ? kSpikeUp : kBlock;
    }
    if (rnd(3) == 0) {
      size_t k = static_cast<size_t>(rnd(static_cast<int>(live.size())));
      engine::instance_destroy(live[k]);
      live.erase(live.begin() + static_cast<long>(k));
      make();
    }
    if (s % 7 == 3) engine::instance_deactivate_object(cSpike::kIndex);
    if (s % 7 == 5) engine::instance_activate_all();
    fx::step(1);
    for (int q = 0; q < 40; ++q) {
      // Code moving an instance a little between two queries of a step (each at most once).
      Instance* m = nullptr;
      if (q % 2 == 0) {
        m = live[static_cast<size_t>(q / 2 * 13 + s) % live.size()];
        m->x += rnd(17) - 8;
        m->y += rnd(17) - 8;
      }
      double px = rnd(1400) - 60 + 0.5 * rnd(2), py = rnd(1100) - 60;
      if (m && q % 4 == 0) px = m->x + rnd(40) - 4, py = m->y + rnd(40) - 4;  // right at it
      double obj = q % 3 == 0 ? cBlock::kIndex : q % 3 == 1 ? cSpike::kIndex : engine::all;
      bool fast = engine::place_meeting(*probe, px, py, obj);
      probe->x = px, probe->y = py;
      bool slow = false;
      for (Instance* o : engine::all_instances())
        if (o != probe && o->active() && (obj == engine::all || o->is_a(static_cast<int>(obj))) &&
            engine::instances_meet(*probe, *o))
          slow = true;
      mismatches += fast != slow;
      hits += slow;
      // A rectangle of the same size, by boxes and by pixels.
      const bool prec = q % 2 != 0;
      const int x0 = static_cast<int>(std::floor(px)) - 5, y0 = static_cast<int>(std::floor(py)) - 12;
      // (The probe itself, teleported by the test between looks, is left out.)
      bool rect_fast = engine::collision_rectangle(x0, y0, x0 + 10, y0 + 20, obj, prec, true, probe) != nullptr;
      bool rect_slow = false;
      for (Instance* o : engine::all_instances()) {
        if (o == probe || !o->active() || !(obj == engine::all || o->is_a(static_cast<int>(obj)))) continue;
        const auto& g = engine::collide::detail::geo(*o);
        for (int yy = y0; yy <= y0 + 20 && !rect_slow; ++yy)
          for (int xx = x0; xx <= x0 + 10 && !rect_slow; ++xx)
            rect_slow = prec ? engine::collide::detail::covers(g, xx, yy)
                             : (xx >= g.l && xx <= g.r && yy >= g.t && yy <= g.b);
      }
      mismatches += rect_fast != rect_slow;
      if (q % 5 == 0) {
        // A contact move stops where checking every solid instance at each pixel stops.
        const double dir = 1 + rnd(88) + 90 * rnd(4), sx = px, sy = py;
        probe->x = sx, probe->y = sy;
        engine::move_contact_solid(*probe, dir, 60);
        const double ex = probe->x, ey = probe->y;
        auto solid_met = [&] {
          for (Instance* o : engine::all_instances())
            if (o != probe && o->active() && o->solid && engine::instances_meet(*probe, *o)) return true;
          return false;
        };
        probe->x = sx, probe->y = sy;
        const double r = dir * engine::pi / 180.0, ux = std::cos(r), uy = -std::sin(r);
        for (int n = 0; n < 60 && !solid_met(); ++n) {
          const double bx = probe->x, by = probe->y;
          probe->x += ux, probe->y += uy;
          if (solid_met()) probe->x = bx, probe->y = by, n = 60;
        }
        mismatches += ex != probe->x || ey != probe->y;
        sweeps += ex != sx || ey != sy;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(hits, 100);  // the probes did meet things
  EXPECT_GT(sweeps, 100);  // and the contact moves went somewhere
}

// Still blocks over several grid cells, met by a probe over one cell or several
// at whole and half-pixel places: each block met is listed once, in engine
// order, as a check of every block lists them.
TEST_F(CollideWorld, BlocksOverSeveralCellsAreListedOnce) {
  struct Big {
    double x, y, xs, ys;
  };
  const Big bigs[] = {
      {40, 40, 4, 3},    // three cells each way
      {100, 10, 1, 6},   // one column, four rows
      {0, 150, 8, 1},    // four columns, one row
      {63, 127, 2, 2},   // a pixel short of the cells' edges
      {128, 64, 1, 1},   // one cell, at its corner
  };
  ASSERT_TRUE(fx::start(fx::room("rSpans", [&](engine::RoomDef& d) {
    d.width = 640, d.height = 480;
    for (const Big& g : bigs)
      d.place<cBlock>(g.x, g.y, [g](cBlock& b) {
        b.image_xscale = g.xs;
        b.image_yscale = g.ys;
      });
    for (int k = 0; k < 16; ++k) d.place<cBlock>(400 + (k % 4) * 40, 300 + (k / 4) * 40);  // enough to be gridded
    d.place<cKid>(600, 20);
  })));
  fx::step(30);  // the blocks settle into the grid
  Instance* kid = engine::first<cKid>();
  const double scales[] = {1, 7};
  int mismatches = 0, several = 0;
  for (double s : scales) {
    kid->image_xscale = s, kid->image_yscale = s;
    for (int py = 0; py < 270; py += 9)
      for (int px = 0; px < 300; px += 7) {
        const double x = px + 0.5 * (py % 2);
        const std::vector<Instance*> fast = engine::instance_place_list(*kid, x, py, cBlock::kIndex);
        kid->x = x, kid->y = py;
        std::vector<Instance*> slow;
        for (Instance* o : engine::instances_of(cBlock::kIndex))
          if (engine::instances_meet(*kid, *o)) slow.push_back(o);
        kid->x = 600, kid->y = 20;
        mismatches += fast != slow;
        several += slow.size() > 1;
      }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(several, 50);  // the probes met several blocks at once
}

}  // namespace

namespace {

// Counts the blocks the step's collision search pairs it with.
class cSensor : public Instance {
  QLMR_OBJECT(cSensor, Instance, 95020)
 public:
  int hits = 0;
  void col_cBlock(cBlock&) { ++hits; }
};
QLMR_REGISTER(cSensor, d.sprite = kKid; d.collide(&cSensor::col_cBlock););

// Instances that walk and turn every step, then stop and settle, some of them
// switching between solid and not between two queries: place_meeting,
// place_free, contact moves and the collision events answer as checking every
// instance would.
TEST_F(CollideWorld, IndexAgreesWhileThingsTurnStopAndChangeSolidity) {
  ASSERT_TRUE(fx::start(fx::room("rTurning", [](engine::RoomDef& d) { d.width = 960, d.height = 720; })));
  Lcg rnd{11u};
  const int shapes[] = {kBlock, kDiamond, kEllipse, kSpikeUp, kHoles};
  std::vector<Instance*> movers;
  for (int k = 0; k < 240; ++k) {
    Instance* i = rnd(2) ? static_cast<Instance*>(engine::instance_create<cBlock>(rnd(1000) - 20, rnd(760) - 20))
                         : engine::instance_create<cSpike>(rnd(1000) - 20, rnd(760) - 20);
    i->sprite_index = shapes[rnd(5)];
    if (rnd(3) == 0) i->image_xscale = 0.5 + rnd(4) * 0.5;
    if (k % 3 == 0) movers.push_back(i);
  }
  std::vector<cSensor*> sensors;
  for (int k = 0; k < 60; ++k) sensors.push_back(engine::instance_create<cSensor>(rnd(1000) - 20, rnd(760) - 20));
  Instance* probe = engine::instance_create<cKid>(0, 0);
  // Built afresh, so that checking leaves the instances' cached geometry as the
  // index left it.
  auto meet = [](const Instance& a, const Instance& b) {
    engine::collide::detail::Geo ga, gb;
    engine::collide::detail::build(a, a.x, a.y, ga);
    engine::collide::detail::build(b, b.x, b.y, gb);
    return engine::collide::detail::meet(ga, gb);
  };
  auto meets_any = [&](double obj, bool solid_only) {
    for (Instance* o : engine::all_instances())
      if (o != probe && o->active() && (obj == engine::all || o->is_a(static_cast<int>(obj))) &&
          (!solid_only || o->solid) && meet(*probe, *o))
        return true;
    return false;
  };
  int mismatches = 0, hits = 0;
  for (int s = 0; s < 90; ++s) {
    // Walking and turning for 40 steps, then standing still long enough to settle
    // (unasked meanwhile, but by the collision search).
    if (s < 40)
      for (size_t k = 0; k < movers.size(); ++k) {
        Instance* m = movers[k];
        m->x += static_cast<double>(k % 7) - 3 + rnd(3) - 1;  // drifting off, each its own way
        m->y += static_cast<double>(k % 5) - 2 + rnd(3) - 1;
        m->image_angle += 3 + rnd(20);
      }
    for (cSensor* c : sensors) c->hits = 0;
    fx::step(1);
    for (cSensor* c : sensors) {
      int n = 0;
      for (Instance* o : engine::all_instances())
        if (o->active() && o->is<cBlock>() && meet(*c, *o)) ++n;
      mismatches += c->hits != n;
      hits += n;
    }
    if (s >= 40 && s < 70) continue;  // left alone while they settle
    for (int q = 0; q < 30; ++q) {
      if (q % 6 == 0) {
        Instance* m = movers[static_cast<size_t>(rnd(static_cast<int>(movers.size())))];
        m->solid = !m->solid;
      }
      Instance* near = movers[static_cast<size_t>(rnd(static_cast<int>(movers.size())))];
      const double px = q % 2 ? near->x + rnd(30) - 15 : rnd(1000) - 20, py = q % 2 ? near->y + rnd(30) - 15 : rnd(760) - 20;
      const double obj = q % 3 == 0 ? cBlock::kIndex : q % 3 == 1 ? cSpike::kIndex : engine::all;
      const bool met = engine::place_meeting(*probe, px, py, obj);
      const bool free = engine::place_free(*probe, px, py);
      probe->x = px, probe->y = py;
      mismatches += met != meets_any(obj, false);
      mismatches += free != !meets_any(engine::all, true);
      hits += met;
      if (q % 5 == 0) {
        // The contact move against walking, turning solids, pixel by pixel.
        const double dir = rnd(360);
        engine::move_contact_solid(*probe, dir, 40);
        const double ex = probe->x, ey = probe->y;
        probe->x = px, probe->y = py;
        const double r = dir * engine::pi / 180.0, ux = std::cos(r), uy = -std::sin(r);
        for (int n = 0; n < 40 && !meets_any(engine::all, true); ++n) {
          const double bx = probe->x, by = probe->y;
          probe->x += ux, probe->y += uy;
          if (meets_any(engine::all, true)) probe->x = bx, probe->y = by, n = 40;
        }
        mismatches += ex != probe->x || ey != probe->y;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(hits, 200);
}

}  // namespace

namespace {

// Probing a turned, scaled or mirrored caller at whole-pixel offsets answers
// as moving it there would.
TEST_F(CollideWorld, ProbesAtOffsetsMatchMovingThere) {
  ASSERT_TRUE(fx::start(fx::room("rDots", [](engine::RoomDef& d) {
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) d.place<cBlock>(40 + i * 37, 40 + j * 41, [](cBlock& b) { b.image_xscale = 0.25; });
  })));
  struct Pose {
    double angle, xs, ys;
  } poses[] = {{30, 1.7, 1.7}, {0, 0.4, 0.6}, {90, -1, 1}, {200, 1, -2}, {0, 1, 1}};
  int mismatches = 0, hits = 0;
  for (const auto& p : poses) {
    auto* s = engine::instance_create<cSpike>(250.5, 250.25);
    s->image_angle = p.angle, s->image_xscale = p.xs, s->image_yscale = p.ys;
    for (int dy = -40; dy <= 40; dy += 3)
      for (int dx = -40; dx <= 40; dx += 3) {
        bool fast = engine::place_meeting(*s, s->x + dx, s->y + dy, cBlock::kIndex);
        s->x += dx, s->y += dy;
        bool slow = false;
        for (Instance* b : engine::instances_of(cBlock::kIndex)) slow = slow || engine::instances_meet(*s, *b);
        s->x -= dx, s->y -= dy;
        mismatches += fast != slow;
        hits += slow;
      }
    engine::instance_destroy(s);
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(hits, 50);
}

}  // namespace

namespace {

// Long contact moves (laser beams sweep up to a thousand pixels) through a sparse
// field, passing close beside things and stopping at them, in every pose of the
// mover: each stops where checking every instance at each pixel stops.
TEST_F(CollideWorld, LongContactMovesStopWhereEveryPixelWouldStop) {
  ASSERT_TRUE(fx::start(fx::room("rField", [](engine::RoomDef& d) {
    d.width = 1600, d.height = 1600;
    for (int i = 0; i < 9; ++i)
      for (int j = 0; j < 9; ++j) {
        const double x = 60 + i * 173 + (j % 3) * 11, y = 50 + j * 181 + (i % 4) * 7;
        if ((i + j) % 3 == 0) d.place<cSpike>(x, y);  // not solid
        else if ((i + 2 * j) % 5 == 0) d.place<cPlat>(x, y);  // not solid either
        else d.place<cBlock>(x, y, [angle = (i * j) % 4 == 1 ? 30.0 : 0.0](cBlock& b) { b.image_angle = angle; });
      }
  })));
  struct Pose {
    int sprite;
    double angle, xs, ys;
  } poses[] = {
      {kKid, 0, 1, 1},     {kSpikeUp, 0, 1, 1},  {kSpikeUp, 37, 1.5, 1}, {kSpikeUp, 0, 0.5, 0.75},
      {kSpikeUp, 0, -2, 1}, {kHoles, 90, 1, -1}, {kDot, 0, 1, 1},        {kEllipse, 200, 0.3, 2},
  };
  Lcg rnd{11u};
  int mismatches = 0, stopped = 0, long_moves = 0;
  for (const auto& p : poses) {
    auto* m = engine::instance_create<cKid>(0, 0);
    m->sprite_index = p.sprite, m->image_angle = p.angle, m->image_xscale = p.xs, m->image_yscale = p.ys;
    for (int k = 0; k < 40; ++k) {
      const bool solid_only = k % 4 != 3;
      const double sx = rnd(1500) + 50 + 0.25 * rnd(4), sy = rnd(1500) + 50 + 0.5 * rnd(2);
      const double dir = k % 5 == 0 ? 90.0 * rnd(4) : rnd(3600) / 10.0;
      const double reach = k % 2 ? 1020 : 1 + rnd(300);
      m->x = sx, m->y = sy;
      if (solid_only) engine::move_contact_solid(*m, dir, reach);
      else engine::move_contact_all(*m, dir, reach);
      const double ex = m->x, ey = m->y;
      auto met = [&] {
        for (Instance* o : engine::all_instances())
          if (o != m && o->active() && (!solid_only || o->solid) && engine::instances_meet(*m, *o)) return true;
        return false;
      };
      m->x = sx, m->y = sy;
      double ux, uy;
      const double r = dir * engine::pi / 180.0;
      ux = std::cos(r), uy = -std::sin(r);
      if (dir == 0) ux = 1, uy = 0;
      if (dir == 90) ux = 0, uy = -1;
      if (dir == 180) ux = -1, uy = 0;
      if (dir == 270) ux = 0, uy = 1;
      int n = 0;
      if (!met())
        for (; n < static_cast<int>(reach); ++n) {
          const double bx = m->x, by = m->y;
          m->x += ux, m->y += uy;
          if (met()) {
            m->x = bx, m->y = by;
            ++stopped;
            break;
          }
        }
      mismatches += ex != m->x || ey != m->y;
      long_moves += n > 200;
    }
    engine::instance_destroy(m);
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(stopped, 100);     // most moves end against something
  EXPECT_GT(long_moves, 40);   // and many cross long open stretches first
}

}  // namespace

namespace {

// Instances leaving the world (still ones in the grid, moving ones, a large one,
// one made and destroyed between two looks, half the room at once, new ones
// made where old ones were freed): afterwards the queries answer as a check of
// every instance would, and ties among a kind still go to the earliest made.
TEST_F(CollideWorld, RemovalsLeaveTheIndexAnsweringAsEveryInstanceWould) {
  enum Pick { kOneStill, kOneMoving, kTheLarge, kMadeAndGone, kHalf, kTheFirstOfATie };
  const Pick picks[] = {kOneStill, kOneMoving, kTheLarge, kMadeAndGone, kHalf, kTheFirstOfATie};
  for (Pick pick : picks) {
    SCOPED_TRACE(static_cast<int>(pick));
    ASSERT_TRUE(fx::start(fx::room("rRemovals", [](engine::RoomDef& d) {
      d.width = 1280, d.height = 960;
      for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 10; ++j) {
          if (i % 3 == 0) d.place<cBlockChild>(32 + i * 60, 40 + j * 90);
          else d.place<cBlock>(32 + i * 60, 40 + j * 90);
        }
      for (int k = 0; k < 10; ++k) d.place<cMover>(100 + k * 100, 75);
      d.place<cBlock>(0, 900, [](cBlock& b) { b.image_xscale = 30; });
      // Two blocks the same distance from (1240, 940): the earlier made is the nearest.
      d.place<cBlock>(1224, 924);
      d.place<cBlock>(1256, 924);
      d.place<cKid>(0, 0);
    })));
    fx::step(30);  // the still ones settle into the grid
    std::vector<Instance*> blocks = engine::instances_of(cBlock::kIndex);
    std::vector<Instance*> movers = engine::instances_of(cMover::kIndex);
    Instance* tie_first = nullptr;
    for (Instance* b : blocks)
      if (b->x == 1224 && b->y == 924) tie_first = b;
    ASSERT_NE(tie_first, nullptr);
    std::vector<std::pair<double, double>> freed;  // where blocks were destroyed
    auto kill = [&](Instance* i) {
      if (i->is_a(cBlock::kIndex) && i->image_xscale == 1) freed.emplace_back(i->x, i->y);
      engine::instance_destroy(i);
    };
    switch (pick) {
      case kOneStill: kill(blocks[37]); break;
      case kOneMoving: kill(movers[4]); break;
      case kTheLarge:
        for (Instance* b : blocks)
          if (b->image_xscale == 30) kill(b);
        break;
      case kMadeAndGone: engine::instance_destroy(engine::instance_create<cBlock>(700, 300)); break;
      case kHalf:
        for (size_t k = 0; k < blocks.size(); k += 2) kill(blocks[k]);
        break;
      case kTheFirstOfATie: kill(tie_first); break;
    }
    fx::step(1);
    // New blocks where old ones stood, likely in their freed memory too.
    for (auto [x, y] : freed) engine::instance_create<cBlock>(x, y);
    for (int k = 0; k < 3; ++k) engine::instance_create<cBlock>(300 + k * 200, 300);
    fx::step(1);
    Instance* kid = engine::first<cKid>();
    for (auto [x, y] : freed) {
      std::vector<Instance*> met = engine::instance_place_list(*kid, x + 16, y + 16, cBlock::kIndex);
      EXPECT_EQ(met.size(), 1u) << x << "," << y;  // the new block, once
    }
    int mismatches = 0, hits = 0;
    for (int py = 0; py < 960; py += 23)
      for (int px = 0; px < 1280; px += 19) {
        const bool fast = engine::place_meeting(*kid, px, py, cBlock::kIndex);
        kid->x = px, kid->y = py;
        bool slow = false;
        for (Instance* o : engine::instances_of(cBlock::kIndex)) slow = slow || engine::instances_meet(*kid, *o);
        kid->x = 0, kid->y = 0;
        mismatches += fast != slow;
        hits += slow;
      }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(hits, 30);
    // The nearest by a check of every block, the earliest made among equals.
    Instance* want = nullptr;
    double best = 0;
    for (Instance* o : engine::instances_of(cBlock::kIndex)) {
      const double d = std::hypot(o->x - 1240, o->y - 940);
      if (!want || d < best || (d == best && engine::collide::detail::engine_before(o, want))) want = o, best = d;
    }
    EXPECT_EQ(engine::instance_nearest(1240, 940, cBlock::kIndex), want);
    if (pick != kTheFirstOfATie && pick != kHalf) {
      EXPECT_EQ(want, tie_first);  // the tie is still there
    }
  }
}

}  // namespace
