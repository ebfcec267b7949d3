// Engine rules the game's objects lean on: collisions with a destroyed side, instances made
// mid-step, destroy, camera-style culling, masks without frames and kept persistent instances.
#include "engine/collide_fixture.h"
#include "engine/fixture.h"

namespace {

using engine::Instance;
namespace ct = collide_test;

// Sprites of these tests: the collision table plus a sprite without frames.
constexpr int kFrameless = 90890;
const engine::SpriteAsset* sprites(int id) {
  static engine::SpriteAsset frameless = [] {
    engine::SpriteAsset s;
    s.name = "frameless";
    s.width = 32, s.height = 32, s.frames = 0, s.mask = engine::MaskKind::Rect;
    s.bbox_right = 31, s.bbox_bottom = 31;
    return s;
  }();
  return id == kFrameless ? &frameless : ct::source(id);
}

class RulesTest : public fx::EngineTest {
 protected:
  void SetUp() override {
    old_ = engine::collide::set_sprite_source(&sprites);
    fx::EngineTest::SetUp();
  }
  void TearDown() override {
    fx::EngineTest::TearDown();
    engine::collide::set_sprite_source(old_);
  }
  engine::collide::SpriteSource old_ = nullptr;
};

// ---- Both handlers of a pair run, whichever side destroys the other first.

class rlHurt;
int g_kill = 0;  // 1: the lower index destroys its partner, 2: the higher one does, 3: each itself
class rlShot : public Instance {
  QLMR_OBJECT(rlShot, Instance, 90500)
 public:
  void col_rlHurt(rlHurt& h);
};
class rlHurt : public Instance {
  QLMR_OBJECT(rlHurt, Instance, 90501)
 public:
  void col_rlShot(rlShot& s) {
    fx::note("hurt.meets");
    if (g_kill == 2) s.instance_destroy();
    if (g_kill == 3) instance_destroy();
  }
};
void rlShot::col_rlHurt(rlHurt& h) {
  fx::note("shot.meets");
  if (g_kill == 1) h.instance_destroy();
  if (g_kill == 3) instance_destroy();
}
QLMR_REGISTER(rlShot, d.sprite = ct::kBlock; d.collide(&rlShot::col_rlHurt););
QLMR_REGISTER(rlHurt, d.sprite = ct::kBlock; d.collide(&rlHurt::col_rlShot););

TEST_F(RulesTest, BothHandlersRunWhenOneSideIsDestroyed) {
  struct Case {
    int kill;
    int shots_left, hurts_left;
  } cases[] = {{0, 1, 1}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0}};
  for (const Case& c : cases) {
    fx::reset();
    fx::log().clear();
    g_kill = c.kill;
    int r = fx::room("rRlPair", [](engine::RoomDef& d) {
      d.place<rlShot>(0, 0);
      d.place<rlHurt>(16, 0);
    });
    ASSERT_TRUE(fx::start(r));
    fx::step();
    EXPECT_EQ(fx::log(), (std::vector<std::string>{"shot.meets", "hurt.meets"})) << c.kill;
    EXPECT_EQ(engine::instance_number<rlShot>(), c.shots_left) << c.kill;
    EXPECT_EQ(engine::instance_number<rlHurt>(), c.hurts_left) << c.kill;
  }
  g_kill = 0;
}

// ---- An instance made in a step event: moved, met and given its end step in that step.

class rlSpawned;
class rlWallMark;
class rlSpawner : public Instance {
  QLMR_OBJECT(rlSpawner, Instance, 90510)
 public:
  void ev_step() override;
};
class rlSpawned : public Instance {
  QLMR_OBJECT(rlSpawned, Instance, 90511)
 public:
  void ev_create() override { hspeed = 8; }
  void ev_step() override { fx::note("spawned.step@" + std::to_string(int(x))); }
  void ev_end_step() override { fx::note("spawned.end@" + std::to_string(int(x))); }
  void col_rlWallMark(rlWallMark&) { fx::note("spawned.meets@" + std::to_string(int(x))); }
};
class rlWallMark : public Instance {
  QLMR_OBJECT(rlWallMark, Instance, 90512)
};
void rlSpawner::ev_step() {
  if (engine::world().step_count() == 1) engine::instance_create<rlSpawned>(0, 0);
}
QLMR_REGISTER(rlSpawner);
QLMR_REGISTER(rlSpawned, d.sprite = ct::kBlock; d.collide(&rlSpawned::col_rlWallMark););
QLMR_REGISTER(rlWallMark, d.sprite = ct::kBlock;);

TEST_F(RulesTest, MadeInAStepEventJoinsTheRestOfTheStep) {
  int r = fx::room("rRlSpawn", [](engine::RoomDef& d) {
    d.place<rlSpawner>(0, 0);
    d.place<rlWallMark>(36, 0);  // met only after the first move (pixels 8..39 reach 36)
  });
  ASSERT_TRUE(fx::start(r));
  fx::step(2);
  EXPECT_EQ(fx::log(), (std::vector<std::string>{"spawned.meets@8", "spawned.end@8", "spawned.step@8",
                                                 "spawned.meets@16", "spawned.end@16"}));
}

// ---- instance_destroy: the destroy event at once and only once; the caller's code goes on.

class rlSelfEnd : public Instance {
  QLMR_OBJECT(rlSelfEnd, Instance, 90520)
 public:
  int times = 1;
  void ev_destroy() override { fx::note("destroy"); }
  void ev_step() override {
    for (int k = 0; k < times; ++k) instance_destroy();
    fx::note(std::string("after:") + (engine::instance_exists<rlSelfEnd>() ? "seen" : "gone") +
             (destroyed() ? ":destroyed" : ""));
  }
};
QLMR_REGISTER(rlSelfEnd);

TEST_F(RulesTest, DestroyRunsOnceAndTheCallerGoesOn) {
  for (int times : {1, 2, 3}) {
    fx::reset();
    fx::log().clear();
    int r = fx::room("rRlDestroy", [times](engine::RoomDef& d) {
      d.place<rlSelfEnd>(0, 0, [times](rlSelfEnd& s) { s.times = times; });
    });
    ASSERT_TRUE(fx::start(r));
    fx::step(2);
    EXPECT_EQ(fx::log(), (std::vector<std::string>{"destroy", "after:gone:destroyed"})) << times;
  }
}

// ---- Culling as the cameras do it: all outside a region off, then some kinds (with children) on.

class rlThing : public Instance {
  QLMR_OBJECT(rlThing, Instance, 90530)
 public:
  int steps = 0;
  void ev_step() override { ++steps; }
};
class rlKeep : public rlThing {
  QLMR_OBJECT(rlKeep, rlThing, 90531)
};
class rlKeepChild : public rlKeep {
  QLMR_OBJECT(rlKeepChild, rlKeep, 90532)
};
class rlCamera : public Instance {
  QLMR_OBJECT(rlCamera, Instance, 90533)
 public:
  void ev_begin_step() override {
    engine::instance_activate_all();
    // Keep what touches [100, 200) x [100, 200); then the always-on kinds.
    engine::instance_deactivate_region(100, 100, 100, 100, false, true);
    engine::instance_activate_object(rlKeep::kIndex);
  }
};
QLMR_REGISTER(rlThing, d.sprite = ct::kBlock;);
QLMR_REGISTER(rlKeep, d.sprite = ct::kBlock;);
QLMR_REGISTER(rlKeepChild, d.sprite = ct::kBlock;);
QLMR_REGISTER(rlCamera);  // no mask: stands at (0, 0), far outside, and is spared as the caller

TEST_F(RulesTest, CameraCullingKeepsTheRegionAndTheListedKinds) {
  struct Case {
    int kind;
    double x, y;
    bool runs;
  } cases[] = {
      {rlThing::kIndex, 150, 150, true},     // inside
      {rlThing::kIndex, 69, 150, true},      // covers 69..100: touches the left edge
      {rlThing::kIndex, 68, 150, false},     // covers 68..99: just outside
      {rlThing::kIndex, 199, 199, true},     // the last pixel of the region
      {rlThing::kIndex, 200, 150, false},    // the right edge is open
      {rlThing::kIndex, 150, 200, false},    // so is the bottom
      {rlKeep::kIndex, 900, 900, true},      // a listed kind anywhere
      {rlKeepChild::kIndex, 900, 900, true}, // and its children
  };
  int r = fx::room("rRlCull", [&](engine::RoomDef& d) {
    d.width = 1000, d.height = 1000;
    d.place<rlCamera>(0, 0);
    for (const Case& c : cases) d.place_index(c.kind, c.x, c.y);
  });
  ASSERT_TRUE(fx::start(r));
  fx::step(3);
  const auto& all = engine::all_instances();
  ASSERT_EQ(all.size(), std::size(cases) + 1);
  for (size_t k = 0; k < std::size(cases); ++k) {
    auto* t = static_cast<rlThing*>(all[k + 1]);
    EXPECT_EQ(t->steps, cases[k].runs ? 3 : 0) << cases[k].x << "," << cases[k].y;
    EXPECT_EQ(t->active(), cases[k].runs) << cases[k].x << "," << cases[k].y;
  }
}

// ---- A mask without frames meets nothing: queries, regions and collision events.

class rlGhost : public Instance {
  QLMR_OBJECT(rlGhost, Instance, 90540)
 public:
  int hits = 0;
  void col_rlThing(rlThing&) { ++hits; }
};
QLMR_REGISTER(rlGhost, d.sprite = ct::kBlock; d.collide(&rlGhost::col_rlThing););

TEST_F(RulesTest, MaskWithoutFramesMeetsNothing) {
  struct Case {
    int mask;
    bool meets;
  } cases[] = {{-1, true}, {kFrameless, false}, {ct::kBlock, true}};
  for (const Case& c : cases) {
    fx::reset();
    int r = fx::room("rRlGhost", [](engine::RoomDef& d) {
      d.place<rlGhost>(100, 100);
      d.place<rlThing>(110, 110);
    });
    ASSERT_TRUE(fx::start(r));
    auto* g = engine::first<rlGhost>();
    g->mask_index = c.mask;
    engine::collide::sync();
    EXPECT_EQ(engine::place_meeting(*g, g->x, g->y, rlThing::kIndex), c.meets) << c.mask;
    EXPECT_EQ(engine::collision_rectangle(100, 100, 105, 105, rlGhost::kIndex, false, false) != nullptr, c.meets)
        << c.mask;
    fx::step();
    EXPECT_EQ(g->hits, c.meets ? 1 : 0) << c.mask;
    // Regions of the activation calls still see it: by its position when it covers nothing.
    engine::instance_deactivate_region(100, 100, 6, 6, true, false);
    EXPECT_FALSE(g->active()) << c.mask;
  }
}

// ---- A persistent instance is not made again by the placement it came from.

class rlStay : public Instance {
  QLMR_OBJECT(rlStay, Instance, 90550)
 public:
  int rooms_seen = 0;
  void ev_room_start() override { ++rooms_seen; }
};
QLMR_REGISTER(rlStay, d.persistent = true;);

TEST_F(RulesTest, KeptPersistentInstanceTakesItsPlacementsPlace) {
  struct Case {
    const char* what;
    std::vector<int> route;  // rooms entered after the start: 0 = A, 1 = B, 2 = C
    int count;
  } cases[] = {
      {"restart", {0}, 1},
      {"away and back", {1, 0}, 1},
      {"another room placing the kind", {2}, 2},
      {"there and restarted: both kept, neither made again", {2, 2}, 2},
  };
  for (const Case& c : cases) {
    fx::reset();
    int rooms[3];
    rooms[0] = fx::room("rRlA", [](engine::RoomDef& d) { d.place<rlStay>(0, 0); });
    rooms[1] = fx::room("rRlB", [](engine::RoomDef&) {});
    rooms[2] = fx::room("rRlC", [](engine::RoomDef& d) { d.place<rlStay>(0, 0); });
    ASSERT_TRUE(fx::start(rooms[0]));
    double first_id = engine::first<rlStay>()->id;
    for (int k : c.route) {
      engine::room_goto(rooms[k]);
      fx::step();
    }
    EXPECT_EQ(engine::instance_number<rlStay>(), c.count) << c.what;
    auto* kept = engine::first<rlStay>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->id, first_id) << c.what;
    EXPECT_EQ(kept->rooms_seen, int(c.route.size()) + 1) << c.what;
  }
}

}  // namespace

namespace {

// ---- The phases of one step, as one instance walking out of the room onto a wall sees them.

class rlWall;
class rlWalker : public Instance {
  QLMR_OBJECT(rlWalker, Instance, 90560)
 public:
  std::string at() const { return "@" + std::to_string(int(x)); }
  void ev_begin_step() override { fx::note("begin" + at()); }
  void ev_alarm(int) override { fx::note("alarm" + at()); }
  void ev_step() override { fx::note("step" + at()); }
  void ev_outside_room() override {
    fx::note("outside" + at());
    x = 100;  // wrapped back in, onto the wall, before collisions are sought
  }
  void col_rlWall(rlWall&) { fx::note("meets" + at()); }
  void ev_end_step() override { fx::note("end" + at()); }
};
class rlWall : public Instance {
  QLMR_OBJECT(rlWall, Instance, 90561)
};
QLMR_REGISTER(rlWalker, d.sprite = ct::kBlock; d.collide(&rlWalker::col_rlWall););
QLMR_REGISTER(rlWall, d.sprite = ct::kBlock;);

TEST_F(RulesTest, PhasesOfAStep) {
  int r = fx::room("rRlPhases", [](engine::RoomDef& d) {
    d.width = 200, d.height = 200;
    d.place<rlWalker>(160, 0, [](rlWalker& w) {
      w.hspeed = 20;
      w.alarm[0] = 1;
      double tl = engine::timeline_add();
      engine::timeline_moment_add(tl, 0, [](Instance& i) { fx::note("timeline@" + std::to_string(int(i.x))); });
      w.timeline_index = static_cast<int>(tl);
      w.timeline_running = true;
    });
    d.place<rlWall>(100, 0);
  });
  ASSERT_TRUE(fx::start(r));
  fx::log().clear();
  fx::step();  // 160 + 20 leaves the 200-pixel room wholly only at 200: not yet
  EXPECT_EQ(fx::log(), (std::vector<std::string>{"begin@160", "timeline@160", "alarm@160", "step@160", "end@180"}));
  fx::log().clear();
  fx::step();
  EXPECT_EQ(fx::log(), (std::vector<std::string>{"begin@180", "step@180", "outside@200", "meets@100", "end@100"}));
}

}  // namespace

namespace {

// ---- Drawing: every visible view gets begin, draw and end passes; the GUI comes once, after all.

class rlPainter : public Instance {
  QLMR_OBJECT(rlPainter, Instance, 90570)
 public:
  std::string tag() const { return std::to_string(int(depth)) + "v" + std::to_string(engine::view_current); }
  void ev_draw_begin() override { fx::note("begin" + tag()); }
  void ev_draw() override { fx::note("draw" + tag()); }
  void ev_draw_end() override { fx::note("end" + tag()); }
  void ev_draw_gui() override { fx::note("gui" + std::to_string(int(depth))); }
};
QLMR_REGISTER(rlPainter);

TEST_F(RulesTest, ViewsThenGuiEachPassByDepth) {
  int r = fx::room("rRlViews", [](engine::RoomDef& d) {
    d.views_enabled = true;
    d.views[0].visible = true;
    d.views[1].visible = false;  // a hidden view draws nothing
    d.views[2].visible = true;
    d.place<rlPainter>(0, 0, [](rlPainter& p) { p.depth = -5; });
    d.place<rlPainter>(0, 0, [](rlPainter& p) { p.depth = 3; });
    d.place<rlPainter>(0, 0, [](rlPainter& p) {
      p.depth = 0;
      p.visible = false;  // no drawing events at all
    });
  });
  ASSERT_TRUE(fx::start(r));
  fx::log().clear();
  fx::step();
  EXPECT_EQ(fx::log(), (std::vector<std::string>{"begin3v0", "begin-5v0", "draw3v0", "draw-5v0", "end3v0", "end-5v0",
                                                 "begin3v2", "begin-5v2", "draw3v2", "draw-5v2", "end3v2", "end-5v2",
                                                 "gui3", "gui-5"}));
}

}  // namespace

namespace {

// ---- A view that follows a kind with no instance keeps its place.

class rlFollowed : public Instance {
  QLMR_OBJECT(rlFollowed, Instance, 90580)
};
QLMR_REGISTER(rlFollowed);

TEST_F(RulesTest, ViewWithNothingToFollowStaysPut) {
  struct Case {
    const char* what;
    bool placed;       // an instance to follow from the start
    bool destroy;      // gone after the first step
    double want_x;     // view 0's left edge after three steps
  } cases[] = {
      {"never any: the placed position", false, false, 300},
      {"followed: the view moves to it", true, false, 1200},
      {"followed, then gone: the view stays where it got", true, true, 1200},
  };
  for (const Case& c : cases) {
    fx::reset();
    bool placed = c.placed;
    int r = fx::room("rRlFollow", [placed](engine::RoomDef& d) {
      d.width = 2000, d.height = 608;
      d.views_enabled = true;
      d.views[0].visible = true;
      d.views[0].xview = 300;
      d.views[0].object = rlFollowed::kIndex;
      if (placed) d.place<rlFollowed>(1990, 300);
    });
    ASSERT_TRUE(fx::start(r));
    fx::step();
    if (c.destroy) engine::with<rlFollowed>([](rlFollowed& f) { f.instance_destroy(); });
    fx::step(2);
    EXPECT_DOUBLE_EQ(engine::view_xview[0], c.want_x) << c.what;
    EXPECT_DOUBLE_EQ(engine::view_yview[0], 0) << c.what;
  }
}

}  // namespace

namespace {

// ---- Outside room: once when wholly outside, including for one that starts out there.

class rlStray : public Instance {
  QLMR_OBJECT(rlStray, Instance, 90590)
 public:
  std::vector<int> outs;  // steps in which the event ran
  void ev_outside_room() override { outs.push_back(int(engine::world().step_count())); }
};
class rlStrayMaker : public Instance {
  QLMR_OBJECT(rlStrayMaker, Instance, 90591)
 public:
  void ev_step() override {
    if (engine::world().step_count() == 2) engine::instance_create<rlStray>(-50, 10);
  }
};
QLMR_REGISTER(rlStray, d.sprite = ct::kBlock;);
QLMR_REGISTER(rlStrayMaker);

TEST_F(RulesTest, OutsideRoomForPlacedMadeAndStraddling) {
  struct Case {
    const char* what;
    double x, y;
    bool made;  // made at step 2 at (-50, 10) rather than placed
    std::vector<int> want;
  } cases[] = {
      {"placed wholly left of the room", -40, 10, false, {1}},
      {"placed wholly below", 10, 200, false, {1}},
      {"straddling the left edge: never", -31, 10, false, {}},
      {"straddling the bottom edge: never", 10, 99, false, {}},
      {"made outside in a step event: that step", 0, 0, true, {2}},
  };
  for (const Case& c : cases) {
    fx::reset();
    int r = fx::room("rRlStray", [&c](engine::RoomDef& d) {
      d.width = 100, d.height = 100;
      if (c.made)
        d.place<rlStrayMaker>(0, 0);
      else
        d.place<rlStray>(c.x, c.y);
    });
    ASSERT_TRUE(fx::start(r));
    fx::step(4);
    auto* s = engine::first<rlStray>();
    ASSERT_NE(s, nullptr) << c.what;
    EXPECT_EQ(s->outs, c.want) << c.what;
  }
}

}  // namespace

namespace {

// ---- Leaving a room: who goes along, and nobody gets a destroy event.

class rlTraveller : public Instance {
  QLMR_OBJECT(rlTraveller, Instance, 90600)
 public:
  void ev_destroy() override { fx::note("destroy"); }
  void ev_room_end() override { fx::note("roomend"); }
  void ev_room_start() override { fx::note("roomstart@" + engine::room_get_name(engine::room)); }
};
QLMR_REGISTER(rlTraveller);

TEST_F(RulesTest, RoomChangeKeepsOnlyActivePersistentOnes) {
  struct Case {
    const char* what;
    bool persistent, deactivate;
    std::vector<std::string> log;
    int after;
  } cases[] = {
      {"plain: dropped quietly", false, false, {"roomend"}, 0},
      {"persistent: carried, room start there", true, false, {"roomend", "roomstart@rRlTo"}, 1},
      {"persistent but inactive: stays behind", true, true, {}, 0},
      {"plain and inactive", false, true, {}, 0},
  };
  for (const Case& c : cases) {
    fx::reset();
    bool p = c.persistent;
    int to = fx::room("rRlTo", [](engine::RoomDef&) {});
    int from = fx::room("rRlFrom", [p](engine::RoomDef& d) {
      d.place<rlTraveller>(0, 0, [p](rlTraveller& t) { t.persistent = p; });
    });
    ASSERT_TRUE(fx::start(from));
    if (c.deactivate) engine::instance_deactivate_object(rlTraveller::kIndex);
    fx::log().clear();
    engine::room_goto(to);
    fx::step();
    EXPECT_EQ(engine::room, to) << c.what;
    EXPECT_EQ(fx::log(), c.log) << c.what;
    EXPECT_EQ(engine::instance_number<rlTraveller>(), c.after) << c.what;
    engine::instance_activate_all();  // nothing left behind comes back
    EXPECT_EQ(engine::instance_number<rlTraveller>(), c.after) << c.what;
  }
}

}  // namespace

namespace {

// ---- Alarms armed in create and step events, against the step events around them.

class rlTimer : public Instance {
  QLMR_OBJECT(rlTimer, Instance, 90610)
 public:
  int in_create = -1, in_step = -1, at_step = 0;  // values to arm with, and the step of the step-event arming
  void ev_create() override { alarm[0] = in_create; }
  void ev_alarm(int) override { fx::note("alarm" + std::to_string(engine::world().step_count())); }
  void ev_step() override {
    fx::note("step" + std::to_string(engine::world().step_count()));
    if (int(engine::world().step_count()) == at_step) alarm[0] = in_step;
  }
};
QLMR_REGISTER(rlTimer);

TEST_F(RulesTest, AlarmsArmedInCreateAndStep) {
  struct Case {
    const char* what;
    int in_create, in_step, at_step;
    std::vector<std::string> want;  // over three steps
  } cases[] = {
      {"1 in create: before the first step event", 1, -1, 0, {"alarm1", "step1", "step2", "step3"}},
      {"0 in create: never", 0, -1, 0, {"step1", "step2", "step3"}},
      {"2 in a step event: the second step after", -1, 2, 1, {"step1", "step2", "alarm3", "step3"}},
      {"1 in a step event: the next step", -1, 1, 1, {"step1", "alarm2", "step2", "step3"}},
      {"0 in a step event: never", -1, 0, 1, {"step1", "step2", "step3"}},
  };
  for (const Case& c : cases) {
    fx::reset();
    fx::log().clear();
    int r = fx::room("rRlTimer", [&c](engine::RoomDef& d) {
      d.place<rlTimer>(0, 0, [&c](rlTimer& t) {
        t.in_step = c.in_step;
        t.at_step = c.at_step;
        if (c.in_create >= 0) t.alarm[0] = c.in_create;  // as if the create event had set it
      });
    });
    ASSERT_TRUE(fx::start(r));
    fx::step(3);
    EXPECT_EQ(fx::log(), c.want) << c.what;
  }
}

}  // namespace
