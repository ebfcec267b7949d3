// Room requests, restarts, the --room redirection and the registry checks.
#include "engine/core/internal.h"
#include "engine/fixture.h"

namespace {

using engine::Instance;

// What the test wants done at a given step.
std::function<void()> g_at_step3;

// Writes its events to the shared log with the current room's name, so a test can compare their
// order and the room they ran in. Its step event is also where a test's action is fired.
class rwActor : public Instance {
  QLMR_OBJECT(rwActor, Instance, 90400)
 public:
  int creates = 0;
  void ev_create() override { fx::note("create@" + engine::room_get_name(engine::room)); }
  void ev_game_start() override { fx::note("gamestart@" + engine::room_get_name(engine::room)); }
  void ev_game_end() override { fx::note("gameend"); }
  void ev_room_end() override { fx::note("roomend@" + engine::room_get_name(engine::room)); }
  void ev_destroy() override { fx::note("destroy"); }
  void ev_step() override {
    // The count already reads 3 while the third step runs. The null check lets tests without an
    // action use the same actor.
    if (engine::world().step_count() == 3 && g_at_step3) g_at_step3();
  }
};
// Logs only room starts, which shows whether it came along into the room entered.
class rwKeeper : public Instance {  // persistent
  QLMR_OBJECT(rwKeeper, Instance, 90401)
 public:
  void ev_room_start() override { fx::note("keeper@" + engine::room_get_name(engine::room)); }
};
QLMR_REGISTER(rwActor);
// The second argument runs on the object's definition d; without it the keeper would not outlive a
// room change.
QLMR_REGISTER(rwKeeper, d.persistent = true;);

class WorldRooms : public fx::EngineTest {
 protected:
  void TearDown() override {
    // The action is a global and may hold a lambda that captured this fixture, so it is dropped
    // here before the fixture goes away.
    g_at_step3 = nullptr;
    fx::EngineTest::TearDown();
  }
  int a_ = -1, b_ = -1, c_ = -1;
  // The order of registration is the room order: "next" from a_ leads to b_. A reset removes test
  // rooms, so this has to be called again after one.
  void rooms() {
    a_ = fx::room("rWa", [](engine::RoomDef& d) {
      d.place<rwActor>(0, 0);
      d.place<rwKeeper>(0, 0);
    });
    b_ = fx::room("rWb", [](engine::RoomDef& d) {
      d.speed = 25;
      d.place<rwActor>(0, 0);
    });
    c_ = fx::room("rWc", [](engine::RoomDef& d) { d.place<rwActor>(0, 0); });
  }
};

TEST_F(WorldRooms, Requests) {
  rooms();
  struct Case {
    const char* what;
    std::function<void()> act;
    std::string room_after;
    std::vector<std::string> log;  // from step 3 on
    // One keeper is right in these cases; two would mean that a room placed another beside the
    // kept one.
    int keepers = 1;
  };
  std::vector<Case> cases = {
      {"next", [] { engine::room_goto_next(); }, "rWb",
       {"roomend@rWa", "create@rWb", "keeper@rWb"}},
      {"previous of the first test room: nothing", [] { engine::room_goto_previous(); }, "rWa", {}},
      // The kept keeper stands for the room's placement it came from, which is not made again.
      {"restart", [] { engine::room_restart(); }, "rWa", {"roomend@rWa", "create@rWa", "keeper@rWa"}},
      {"goto, the last request wins", [this] { engine::room_goto(b_); engine::room_goto(c_); }, "rWc",
       {"roomend@rWa", "create@rWc", "keeper@rWc"}},
      {"game restart: persistent ones go too, game start again", [] { engine::game_restart(); }, "rWa",
       {"create@rWa", "gamestart@rWa", "keeper@rWa"}},
      {"game end", [] { engine::game_end(); }, "rWa", {"gameend"}},
  };
  for (auto& c : cases) {
    fx::reset();
    // Refreshes b_ and c_ too, which the goto action reads through this only when it runs in step
    // 3.
    rooms();
    g_at_step3 = c.act;
    ASSERT_TRUE(fx::start(a_));
    fx::step(2);
    // Drops what the start and the first two steps logged, so the comparison sees step 3 alone.
    fx::log().clear();
    fx::step(1);
    EXPECT_EQ(engine::room_get_name(engine::room), c.room_after) << c.what;
    EXPECT_EQ(fx::log(), c.log) << c.what;
    EXPECT_EQ(engine::instance_number<rwKeeper>(), c.keepers) << c.what;
  }
  // Relies on "game end" being the last case in the table.
  EXPECT_TRUE(engine::world().ended());
  fx::step();
  EXPECT_EQ(engine::world().step_count(), 3u);  // an ended game steps no more
}

TEST_F(WorldRooms, RoomSpeedAndDeltaTime) {
  rooms();
  g_at_step3 = [] { engine::room_goto_next(); };
  ASSERT_TRUE(fx::start(a_));
  // Microseconds per step: 1000000 / 50 = 20000, and 1000000 / 25 = 40000 once the second room is
  // entered.
  EXPECT_EQ(engine::delta_time, 20000);
  EXPECT_EQ(engine::room_speed, 50);
  fx::step(3);
  EXPECT_EQ(engine::room_speed, 25);
  EXPECT_EQ(engine::delta_time, 40000);
}

// The hook below captures nothing, so it reports its slot through this global; -1 means it has not
// run.
int g_hook_slot = -1;

TEST_F(WorldRooms, StartRoomRedirectsTheFirstChange) {
  rooms();
  // The hook outlives a world reset as far as this test is concerned, so the previous one is kept
  // and put back at the end.
  auto* game_hook = engine::room_override_hook();
  engine::set_room_override_hook([](int slot) {
    g_hook_slot = slot;
    fx::note("hook@" + engine::room_get_name(engine::room));
  });
  struct Case {
    const char* what;
    bool leaver;  // the first room's actor leaves at game start (as the world controller does)
  };
  for (Case c : {Case{"a controller leaves at game start", true}, Case{"no controller: straight there", false}}) {
    fx::reset();
    fx::log().clear();
    // Registered before the others, so its "next" room is rWa. Ending up in rWc therefore shows
    // the redirection at work.
    int first = fx::room("rWfirst", [c](engine::RoomDef& d) {
      if (c.leaver) d.creation_code = [] { engine::room_goto_next(); };
    });
    rooms();
    g_hook_slot = -1;
    engine::WorldOptions o;
    o.first_room = first;
    o.start_room = "rWc";
    o.slot = 3;
    ASSERT_TRUE(engine::world().start(o)) << c.what;
    EXPECT_EQ(engine::room_get_name(engine::room), "rWc") << c.what;
    EXPECT_EQ(g_hook_slot, 3) << c.what;
    // The exact log proves two things: the hook ran while the first room was still current, and
    // rWa was not entered on the way, as its actor would have logged a create.
    EXPECT_EQ(fx::log(), (std::vector<std::string>{"hook@rWfirst", "create@rWc"})) << c.what;
    // Only the first change is redirected.
    engine::room_goto(a_);
    fx::step();
    EXPECT_EQ(engine::room_get_name(engine::room), "rWa") << c.what;
  }
  engine::set_room_override_hook(game_hook);
}

TEST(CoreRegistry, ProblemsNameTheObjects) {
  auto def = [](const char* n, int idx, int parent) {
    engine::ObjectDef d;
    d.name = n;
    d.index = idx;
    d.parent = parent;
    return d;
  };
  std::map<int, engine::ObjectDef> ok = {{1, def("objA", 1, -1)}, {2, def("objB", 2, 1)}};
  EXPECT_EQ(engine::registry_problems(ok), "");
  std::map<int, engine::ObjectDef> orphan = {{1, def("objA", 1, -1)}, {2, def("objOrphan", 2, 77)}};
  // Searches for a part of the text, so other wording around it may change freely.
  EXPECT_NE(engine::registry_problems(orphan).find("objOrphan has parent index 77"), std::string::npos);
  // Each object names the other as its parent, so following parents would never reach the -1 that
  // ends a chain.
  std::map<int, engine::ObjectDef> cycle = {{1, def("objA", 1, 2)}, {2, def("objB", 2, 1)}};
  EXPECT_NE(engine::registry_problems(cycle).find("parent cycle"), std::string::npos);
}

}  // namespace
