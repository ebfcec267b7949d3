// Instances: alarms, with snapshots, destroy semantics, deactivation, outside room (by masks too),
// handler inheritance, built-in motion.
#include "engine/collide_fixture.h"
#include "engine/fixture.h"

namespace {

using engine::Instance;

// ---- alarms ----
class alCounter : public Instance {
  QLMR_OBJECT(alCounter, Instance, 90100)
 public:
  std::vector<int> fired;  // step numbers at which alarm 0 ran
  void ev_alarm(int n) override {
    if (n == 0) fired.push_back(static_cast<int>(engine::world().step_count()));
  }
};
QLMR_REGISTER(alCounter);

class Alarms : public fx::EngineTest {};

TEST_F(Alarms, CountDownFireAndCancel) {
  struct Case {
    int set;                 // value given in the creation code
    std::vector<int> fired;  // steps in which the event runs within 6 steps
    int left;                // value after 6 steps
  };
  std::vector<Case> cases = {
      {1, {1}, -1}, {3, {3}, -1}, {0, {}, -1}, {-1, {}, -1}, {8, {}, 2},
  };
  for (auto& c : cases) {
    fx::reset();
    int set = c.set;
    int r = fx::room("rAlarm", [set](engine::RoomDef& d) { d.place<alCounter>(0, 0, [set](alCounter& a) { a.alarm[0] = set; }); });
    ASSERT_TRUE(fx::start(r));
    fx::step(6);
    auto* a = engine::first<alCounter>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->fired, c.fired) << "alarm set to " << c.set;
    EXPECT_EQ(a->alarm[0], c.left) << "alarm set to " << c.set;
  }
}

class alRearm : public Instance {
  QLMR_OBJECT(alRearm, Instance, 90101)
 public:
  int count = 0;
  void ev_create() override { alarm[2] = 2; }
  void ev_alarm(int n) override {
    ++count;
    alarm[n] = 2;  // a handler that sets its own alarm again keeps it running
  }
};
QLMR_REGISTER(alRearm);

TEST_F(Alarms, HandlerRearms) {
  int r = fx::room("rRearm", [](engine::RoomDef& d) { d.place<alRearm>(0, 0); });
  ASSERT_TRUE(fx::start(r));
  fx::step(7);
  EXPECT_EQ(engine::first<alRearm>()->count, 3);  // steps 2, 4, 6
}

// ---- with, create and destroy ----
class wItem : public Instance {
  QLMR_OBJECT(wItem, Instance, 90110)
 public:
  void ev_destroy() override { fx::note("destroy" + std::to_string(int(x))); }
};
class wSub : public wItem {
  QLMR_OBJECT(wSub, wItem, 90111)
};
QLMR_REGISTER(wItem);
QLMR_REGISTER(wSub);

class With : public fx::EngineTest {};

TEST_F(With, SnapshotSkipsNewAndDestroyed) {
  int r = fx::room("rWith", [](engine::RoomDef& d) {
    d.place<wSub>(1, 0);
    d.place<wItem>(2, 0);
    d.place<wItem>(3, 0);
  });
  ASSERT_TRUE(fx::start(r));
  std::vector<int> order;
  engine::with<wItem>([&](wItem& w) {
    order.push_back(int(w.x));
    EXPECT_EQ(engine::current_self(), &w);
    if (w.x == 2) {
      // The child's instance comes last in engine order: destroyed before its turn, it is skipped.
      engine::instance_destroy(engine::instance_find<wItem>(2));
      EXPECT_EQ(fx::log(), (std::vector<std::string>{"destroy1"}));  // the destroy event ran at once
      engine::instance_create<wItem>(9, 0);  // made inside the loop: not visited
    }
  });
  // Engine order: the kind's own instances (index 90110) by creation, then the child's.
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
  EXPECT_EQ(fx::log(), (std::vector<std::string>{"destroy1"}));
  EXPECT_EQ(engine::instance_number<wItem>(), 3);  // 2, 3 and the new 9
  EXPECT_EQ(engine::instance_number<wSub>(), 0);
  fx::step();
  EXPECT_EQ(engine::instance_number<wItem>(), 3);
}

TEST_F(With, GridPlacesRowByRow) {
  int r = fx::room("rGrid", [](engine::RoomDef& d) {
    d.grid({"#.x", " #"}, {{'#', wItem::kIndex}, {'x', wSub::kIndex}}, 32, 100, 0);
  });
  ASSERT_TRUE(fx::start(r));
  std::vector<std::pair<double, double>> at;
  for (engine::Instance* i : engine::all_instances()) at.push_back({i->x, i->y});
  EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{100, 0}, {164, 0}, {132, 32}}));
  EXPECT_EQ(engine::instance_number<wSub>(), 1);
}

TEST_F(With, FirstAndReadFirstWhenNone) {
  // Asked before any world has started, a kind has no instances.
  EXPECT_FALSE(engine::instance_exists(wSub::kIndex));
  EXPECT_EQ(engine::first<wItem>(), nullptr);
  int r = fx::room("rEmpty", [](engine::RoomDef&) {});
  ASSERT_TRUE(fx::start(r));
  EXPECT_EQ(engine::first<wItem>(), nullptr);
  EXPECT_EQ(engine::read_first<wItem>(&wItem::x), 0.0);
  EXPECT_FALSE(engine::instance_exists(wItem::kIndex));
  EXPECT_FALSE(engine::instance_exists(engine::noone));
  auto* w = engine::instance_create<wItem>(5, 6);
  EXPECT_EQ(engine::read_first<wItem>(&wItem::y), 6.0);
  EXPECT_EQ(engine::find_instance(w->id), w);
  EXPECT_TRUE(engine::instance_exists(w->id));
  auto* w2 = engine::instance_create<wItem>(5, 6);
  EXPECT_GT(w2->id, w->id);
  w->instance_destroy();
  EXPECT_EQ(engine::find_instance(w->id), nullptr);
  fx::step();
  auto* w3 = engine::instance_create<wItem>(5, 6);
  EXPECT_GT(w3->id, w2->id);  // ids are never reused
}

class wLate : public Instance {
  QLMR_OBJECT(wLate, Instance, 90113)
 public:
  int steps = 0, ends = 0;
  void ev_step() override { ++steps; }
  void ev_end_step() override { ++ends; }
};
class wMaker : public Instance {
  QLMR_OBJECT(wMaker, Instance, 90112)
 public:
  void ev_step() override {
    // A later-index kind made during the step pass waits for the next pass of steps.
    if (engine::world().step_count() == 1) engine::instance_create<wLate>(0, 0);
  }
};
QLMR_REGISTER(wMaker);
QLMR_REGISTER(wLate);

TEST_F(With, CreatedDuringPassGetsLaterPhases) {
  int r = fx::room("rMaker", [](engine::RoomDef& d) { d.place<wMaker>(0, 0); });
  ASSERT_TRUE(fx::start(r));
  fx::step();
  auto* l = engine::first<wLate>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->steps, 0);
  EXPECT_EQ(l->ends, 1);
  fx::step();
  EXPECT_EQ(l->steps, 1);
}

// ---- activation ----
class acThing : public Instance {
  QLMR_OBJECT(acThing, Instance, 90120)
 public:
  int steps = 0, draws = 0, alarms = 0;
  void ev_step() override { ++steps; }
  void ev_alarm(int) override { ++alarms; }
  void ev_draw() override { ++draws; }
};
QLMR_REGISTER(acThing);

class Activation : public fx::EngineTest {};

TEST_F(Activation, InactiveGetNothingAndAreUnseen) {
  int r = fx::room("rAct", [](engine::RoomDef& d) {
    d.place<acThing>(10, 10, [](acThing& a) { a.alarm[0] = 2; });
    d.place<acThing>(500, 10);
  });
  ASSERT_TRUE(fx::start(r));
  auto* near = engine::instance_find<acThing>(0);
  auto* far = engine::instance_find<acThing>(1);
  // Outside the region [0, 100) x [0, 100): only the far one goes.
  engine::instance_deactivate_region(0, 0, 100, 100, false, false);
  EXPECT_FALSE(far->active());
  EXPECT_EQ(engine::instance_number<acThing>(), 1);
  EXPECT_EQ(engine::find_instance(far->id), nullptr);
  engine::instance_deactivate_object(acThing::kIndex);
  EXPECT_FALSE(engine::instance_exists<acThing>());
  int visited = 0;
  engine::with<acThing>([&](acThing&) { ++visited; });
  EXPECT_EQ(visited, 0);
  fx::step(3);
  EXPECT_EQ(near->steps + near->draws + near->alarms, 0);
  EXPECT_EQ(near->alarm[0], 2);  // paused, not counting
  engine::instance_activate_region(0, 0, 100, 100, true);
  EXPECT_TRUE(near->active());
  EXPECT_FALSE(far->active());
  fx::step(2);
  EXPECT_EQ(near->steps, 2);
  EXPECT_EQ(near->draws, 2);
  EXPECT_EQ(near->alarms, 1);
  engine::instance_activate_all();
  EXPECT_EQ(engine::instance_number<acThing>(), 2);
}

class acBoss : public Instance {
  QLMR_OBJECT(acBoss, Instance, 90121)
 public:
  void ev_step() override {
    if (engine::world().step_count() == 1) engine::instance_deactivate_all(true);
  }
};
QLMR_REGISTER(acBoss);

TEST_F(Activation, DeactivateAllNotMe) {
  int r = fx::room("rAct2", [](engine::RoomDef& d) {
    d.place<acBoss>(0, 0);
    d.place<acThing>(0, 0);
  });
  ASSERT_TRUE(fx::start(r));
  fx::step();
  EXPECT_TRUE(engine::instance_exists<acBoss>());
  EXPECT_FALSE(engine::instance_exists<acThing>());
}

// ---- outside room ----
class orMover : public Instance {
  QLMR_OBJECT(orMover, Instance, 90130)
 public:
  int outs = 0;
  void ev_outside_room() override { ++outs; }
};
QLMR_REGISTER(orMover);

class OutsideRoom : public fx::EngineTest {};

TEST_F(OutsideRoom, FiresOnceUntilBackInside) {
  int r = fx::room("rOut", [](engine::RoomDef& d) {
    d.width = 100;
    d.place<orMover>(98, 50, [](orMover& m) { m.hspeed = 1; });
  });
  ASSERT_TRUE(fx::start(r));
  auto* m = engine::first<orMover>();
  fx::step();  // x 99: inside
  EXPECT_EQ(m->outs, 0);
  fx::step(4);  // x 100 .. 103: outside from x 100 on, once
  EXPECT_EQ(m->outs, 1);
  m->hspeed = -2;
  fx::step(3);  // back in at 97
  EXPECT_EQ(m->outs, 1);
  m->hspeed = 3;
  fx::step(2);  // 100, 103
  EXPECT_EQ(m->outs, 2);
}

// Masks that turn, are scaled or lie off their origin leave by their exact box:
// each crossing raises the event once, on the step a box computed afresh says so.
class orSpinner : public Instance {
  QLMR_OBJECT(orSpinner, Instance, 90131)
 public:
  double turn = 0;
  int outs = 0;
  void ev_step() override {
    image_angle += turn;
    if (engine::world().step_count() % 90 == 0) hspeed = -hspeed, vspeed = -vspeed;
  }
  void ev_outside_room() override { ++outs; }
};
QLMR_REGISTER(orSpinner);

class OutsideRoomMasks : public collide_test::WorldTable {};

TEST_F(OutsideRoomMasks, ByTheExactBoxWhileTurningAndMoving) {
  namespace ct = collide_test;
  struct Mover {
    int sprite;
    double x, y, hs, vs, turn, scale;
  };
  const Mover movers[] = {
      {ct::kBoxed, 150, 100, 1, 0, 0, 1},         // its box starts 8 px right of its origin
      {ct::kBoxed, 50, 100, -1, 0.5, 0, 1},
      {ct::kSpikeUp, 100, 140, 0, 1, 7, 1.5},     // turning and scaled
      {ct::kSpikeUp, 100, 60, 0.7, -1, -11, 0.5},
      {ct::kCentred, 60, 60, -1, -1, 3, 2},
      {ct::kHoles, 100, 100, 1.3, 0.2, 5, 1},     // wider than the room
      {ct::kBoxed, 100, 40, 1, 0, 0, 6},          // scaled, its box far off its origin
  };
  int r = fx::room("rOutMasks", [&](engine::RoomDef& d) {
    d.width = 200, d.height = 200;
    for (const Mover& m : movers)
      d.place<orSpinner>(m.x, m.y, [m](orSpinner& o) {
        o.sprite_index = m.sprite;
        o.hspeed = m.hs, o.vspeed = m.vs;
        o.turn = m.turn;
        o.image_xscale = o.image_yscale = m.scale;
      });
  });
  ASSERT_TRUE(fx::start(r));
  auto all = engine::instances_of(orSpinner::kIndex);
  ASSERT_EQ(all.size(), std::size(movers));
  std::vector<bool> was_out(all.size(), false);
  std::vector<int> want(all.size(), 0);
  int crossings = 0;
  for (int step = 0; step < 400; ++step) {
    fx::step();
    for (size_t k = 0; k < all.size(); ++k) {
      const Instance& o = *all[k];
      engine::collide::Box b = engine::collide::bbox_at(o, o.x, o.y);
      if (b.empty()) b.l = b.r = o.x, b.t = b.b = o.y;
      const bool out = b.r < 0 || b.l >= 200 || b.b < 0 || b.t >= 200;
      if (out && !was_out[k]) ++want[k], ++crossings;
      was_out[k] = out;
      ASSERT_EQ(static_cast<const orSpinner&>(o).outs, want[k]) << "mover " << k << " step " << step;
    }
  }
  EXPECT_GT(crossings, 6);  // each leaves and comes back more than once
}

// ---- handler inheritance ----
class inBase : public Instance {
  QLMR_OBJECT(inBase, Instance, 90140)
 public:
  void ev_step() override { fx::note("base.step"); }
  void ev_user(int n) override { fx::note("base.user" + std::to_string(n)); }
  void ev_end_step() override { fx::note("base.end"); }
};
class inChild : public inBase {  // no handlers: runs the parent's
  QLMR_OBJECT(inChild, inBase, 90141)
};
class inGrand : public inChild {
  QLMR_OBJECT(inGrand, inChild, 90142)
 public:
  void ev_step() override {
    Parent::ev_step();  // event_inherited
    fx::note("grand.step");
  }
  void ev_end_step() override {}  // an empty handler silences the parent's
};
QLMR_REGISTER(inBase);
QLMR_REGISTER(inChild);
QLMR_REGISTER(inGrand);

class Inheritance : public fx::EngineTest {};

TEST_F(Inheritance, ParentsEmptyOverridesAndPerform) {
  int r = fx::room("rInh", [](engine::RoomDef& d) {
    d.place<inGrand>(0, 0);
    d.place<inChild>(0, 0);
  });
  ASSERT_TRUE(fx::start(r));
  fx::step();
  EXPECT_EQ(fx::log(), (std::vector<std::string>{"base.step", "base.step", "grand.step", "base.end"}));
  fx::log().clear();
  auto* g = engine::first<inGrand>();
  engine::with<inBase>([](inBase& b) { b.event_user(3); });
  engine::event_perform(*g, engine::EventType::Step, 0);
  engine::event_perform_object(*g, inBase::kIndex, engine::EventType::Step, 0);
  EXPECT_EQ(fx::log(), (std::vector<std::string>{"base.user3", "base.user3", "base.step", "grand.step", "base.step"}));
  EXPECT_TRUE(g->is<inBase>());
  EXPECT_EQ(engine::instance_number<inBase>(), 2);
  EXPECT_EQ(engine::instance_number<inGrand>(), 1);
}

// ---- built-in motion ----
class mvBody : public Instance {
  QLMR_OBJECT(mvBody, Instance, 90150)
};
QLMR_REGISTER(mvBody);

class Motion : public fx::EngineTest {};

TEST_F(Motion, SpeedDirectionComponentsStayInStep) {
  int r = fx::room("rMv", [](engine::RoomDef& d) { d.place<mvBody>(100, 100); });
  ASSERT_TRUE(fx::start(r));
  auto* b = engine::first<mvBody>();
  b->speed = 5;
  b->direction = 90;
  EXPECT_EQ(double(b->hspeed), 0.0);  // exact, not 3e-16
  EXPECT_EQ(double(b->vspeed), -5.0);
  b->hspeed = 3;
  b->vspeed = 4;
  EXPECT_DOUBLE_EQ(double(b->speed), 5.0);
  EXPECT_NEAR(double(b->direction), 306.8699, 1e-4);
  b->direction = -90;
  EXPECT_EQ(double(b->direction), 270.0);
  EXPECT_EQ(double(b->vspeed), 5.0);
  b->hspeed = 0;
  b->vspeed = 0;
  EXPECT_EQ(double(b->direction), 270.0);  // standing keeps its heading
  b->hspeed = engine::max(b->hspeed, 2);
  EXPECT_EQ(double(b->speed), 2.0);
}

TEST_F(Motion, MotionAddIsSettingHspeedThenVspeed) {
  int r = fx::room("rMv3", [](engine::RoomDef& d) {
    d.place<mvBody>(100, 100);
    d.place<mvBody>(200, 100);
  });
  ASSERT_TRUE(fx::start(r));
  auto* a = engine::instance_find<mvBody>(0);
  auto* b = engine::instance_find<mvBody>(1);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  struct Case {
    double hs, vs, dir0;  // motion before
    double add_dir, add_speed;
  };
  // Ending at rest after vspeed alone was left (heading from that moment), after
  // hspeed alone, after both; turned directions in turn; the same one twice.
  const std::vector<Case> cases = {
      {0, 3, 45, 90, 3},     {2, 0, 45, 180, 2},  {0, 0, 123, 0, 0},  {1, -1, 10, 315, std::sqrt(2.0)},
      {0.5, 0.25, 0, 270, 0.4}, {0.5, 0.25, 0, 30, 0.4}, {0.5, 0.25, 0, 270, 0.4}, {-3, 4, 200, -90, 1},
      {0, -2, 7, 270, 2},    {4, 1, 7, 33.3, 5},  {4, 1, 7, 33.3, 5},  {0, 1.5, 99, 270, -1.5},
  };
  for (const Case& c : cases) {
    for (Instance* i : {a, b}) {
      i->direction = c.dir0;
      i->hspeed = c.hs;
      i->vspeed = c.vs;
    }
    a->motion_add(c.add_dir, c.add_speed);
    b->hspeed = double(b->hspeed) + engine::lengthdir_x(c.add_speed, c.add_dir);
    b->vspeed = double(b->vspeed) + engine::lengthdir_y(c.add_speed, c.add_dir);
    const std::string what = "adding " + std::to_string(c.add_speed) + " at " + std::to_string(c.add_dir) +
                             " to (" + std::to_string(c.hs) + ", " + std::to_string(c.vs) + ")";
    EXPECT_EQ(double(a->hspeed), double(b->hspeed)) << what;
    EXPECT_EQ(double(a->vspeed), double(b->vspeed)) << what;
    EXPECT_EQ(double(a->speed), double(b->speed)) << what;
    EXPECT_EQ(double(a->direction), double(b->direction)) << what;
  }
}

TEST_F(Motion, LengthdirOfOneDirectionAfterAnother) {
  // Each answer is the plain formula's, whatever direction came before it.
  const std::vector<double> dirs = {270, 270, 0, -0.0, 90, 33.3, 270, 1e-300, 720, 33.3, -45};
  for (double d : dirs)
    for (double len : {1.0, 0.4, -7.25}) {
      const double r = d * engine::pi / 180.0;
      auto cut = [](double v) {
        const double w = std::trunc(v);
        return std::fabs(v - w) < 0.0001 ? w : v;
      };
      EXPECT_EQ(engine::lengthdir_x(len, d), cut(len * std::cos(r))) << d;
      EXPECT_EQ(engine::lengthdir_y(len, d), cut(-len * std::sin(r))) << d;
    }
}

TEST_F(Motion, FrictionThenGravityThenMove) {
  int r = fx::room("rMv2", [](engine::RoomDef& d) { d.place<mvBody>(100, 100); });
  ASSERT_TRUE(fx::start(r));
  auto* b = engine::first<mvBody>();
  b->hspeed = 2;
  b->friction = 0.5;
  b->gravity = 1;  // down
  fx::step();
  // friction on speed 2 -> 1.5 (rightwards), then gravity adds 1 down
  EXPECT_DOUBLE_EQ(double(b->hspeed), 1.5);
  EXPECT_DOUBLE_EQ(double(b->vspeed), 1.0);
  EXPECT_DOUBLE_EQ(b->x, 101.5);
  EXPECT_DOUBLE_EQ(b->y, 101.0);
  EXPECT_DOUBLE_EQ(b->xprevious, 100.0);
  b->gravity = 0;
  b->hspeed = 0.2;
  b->vspeed = 0;
  fx::step();
  EXPECT_EQ(double(b->speed), 0.0);  // friction larger than the speed stops it
}

}  // namespace
