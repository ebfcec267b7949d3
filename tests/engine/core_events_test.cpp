// Who runs before whom: across the phases of a step, at start-up and across a room change.
#include <map>

#include "engine/fixture.h"

namespace {

using engine::Instance;

// Logs every event it gets as "<object><xstart>.<event>".
class LogBase : public Instance {
 public:
  std::string tag() const { return engine::object_get_name(object_index).substr(2) + std::to_string(int(xstart)); }
  void ev_create() override { fx::note(tag() + ".create"); }
  void ev_begin_step() override { fx::note(tag() + ".begin"); }
  void ev_alarm(int n) override { fx::note(tag() + ".alarm" + std::to_string(n)); }
  void ev_step() override { fx::note(tag() + ".step"); }
  void ev_end_step() override { fx::note(tag() + ".end"); }
  void ev_room_start() override { fx::note(tag() + ".roomstart"); }
  void ev_room_end() override { fx::note(tag() + ".roomend"); }
  void ev_game_start() override { fx::note(tag() + ".gamestart"); }
  void ev_draw_begin() override { fx::note(tag() + ".drawbegin"); }
  void ev_draw() override { fx::note(tag() + ".draw"); }
  void ev_draw_end() override { fx::note(tag() + ".drawend"); }
  void ev_draw_gui() override { fx::note(tag() + ".gui"); }
  void ev_destroy() override { fx::note(tag() + ".destroy"); }
};

int g_goto_room = -1;

// Registered in an order unlike their indices, so the index is what orders them.
class evB : public LogBase {
  QLMR_OBJECT(evB, LogBase, 90011)
};
class evA : public LogBase {
  QLMR_OBJECT(evA, LogBase, 90010)
 public:
  void ev_create() override {
    LogBase::ev_create();
    // Every placed instance exists before the first create event.
    fx::note("A.sees" + std::to_string(engine::instance_number<evB>()) + "B");
    alarm[0] = 1;
  }
  void ev_step() override {
    LogBase::ev_step();
    if (g_goto_room >= 0 && engine::world().step_count() == 2) {
      engine::room_goto(g_goto_room);
      fx::note(tag() + ".after_goto");  // the calling code runs to its end
    }
  }
};
class evC : public LogBase {
  QLMR_OBJECT(evC, LogBase, 90012)
};

QLMR_REGISTER(evB, d.depth = -5; d.persistent = true;);
QLMR_REGISTER(evA, d.depth = 5;);
QLMR_REGISTER(evC, d.depth = 0;);

class EventOrder : public fx::EngineTest {};

TEST_F(EventOrder, StartUpStepsAndRoomChange) {
  int r2 = fx::room("rEvTwo", [](engine::RoomDef& r) { r.place<evC>(7, 0); });
  int r1 = fx::room("rEvOne", [](engine::RoomDef& r) {
    r.place<evB>(1, 0, [](evB& b) { fx::note(b.tag() + ".code"); });
    r.place<evA>(2, 0, [](evA& a) { fx::note(a.tag() + ".code"); });
    r.place<evB>(3, 0, [](evB& b) { fx::note(b.tag() + ".code"); });
    r.creation_code = [] { fx::note("room.code"); };
  });
  g_goto_room = r2;
  struct Phase {
    int steps;  // steps to run before comparing (0: the start-up)
    std::vector<std::string> want;
  };
  std::vector<Phase> table = {
      {0,
       {"B1.create", "B1.code", "A2.create", "A.sees2B", "A2.code", "B3.create", "B3.code", "room.code",
        // game start and room start both by ascending depth
        "B1.gamestart", "B3.gamestart", "A2.gamestart", "B1.roomstart", "B3.roomstart", "A2.roomstart"}},
      {1,
       {"A2.begin", "B1.begin", "B3.begin", "A2.alarm0", "A2.step", "B1.step", "B3.step", "A2.end", "B1.end",
        "B3.end",
        // drawing: largest depth first, each pass over everyone before the next
        "A2.drawbegin", "B1.drawbegin", "B3.drawbegin", "A2.draw", "B1.draw", "B3.draw", "A2.drawend",
        "B1.drawend", "B3.drawend", "A2.gui", "B1.gui", "B3.gui"}},
      {1,
       {"A2.begin", "B1.begin", "B3.begin", "A2.step", "A2.after_goto", "B1.step", "B3.step",
        // the change comes right after the step phase: no end step or drawing in the old room
        "A2.roomend", "B1.roomend", "B3.roomend", "C7.create", "B1.roomstart", "B3.roomstart", "C7.roomstart"}},
      {1,
       {"B1.begin", "B3.begin", "C7.begin", "B1.step", "B3.step", "C7.step", "B1.end", "B3.end", "C7.end",
        "C7.drawbegin", "B1.drawbegin", "B3.drawbegin", "C7.draw", "B1.draw", "B3.draw", "C7.drawend",
        "B1.drawend", "B3.drawend", "C7.gui", "B1.gui", "B3.gui"}},
  };
  ASSERT_TRUE(fx::start(r1));
  for (size_t k = 0; k < table.size(); ++k) {
    if (k > 0) {
      fx::log().clear();
      fx::step(table[k].steps);
    }
    EXPECT_EQ(fx::log(), table[k].want) << "phase " << k;
  }
  EXPECT_EQ(engine::room, r2);
  g_goto_room = -1;
}

// Made during a room-start walk: placed after all instances of equal or smaller
// depth, it gets room start only if the walk has not passed that place yet.
class rsSpawner : public Instance {
  QLMR_OBJECT(rsSpawner, Instance, 90020)
 public:
  bool spawn = false;
  void ev_room_start() override;
};
class rsChild : public Instance {
  QLMR_OBJECT(rsChild, Instance, 90021)
 public:
  void ev_room_start() override { fx::note("child" + std::to_string(int(depth))); }
};
void rsSpawner::ev_room_start() {
  fx::note("spawner" + std::to_string(int(depth)));
  if (spawn) engine::instance_create<rsChild>(0, 0);
}
QLMR_REGISTER(rsSpawner);
QLMR_REGISTER(rsChild, d.depth = 0;);

class RoomStartInsert : public fx::EngineTest {};

TEST_F(RoomStartInsert, CreatedDuringRoomStart) {
  // Spawner at depth 10 makes a child at depth 0: the walk (by ascending depth)
  // has passed depth 0, so the child gets no room start. The second room has
  // the spawner at -10: the child at depth 0 lies ahead and gets it.
  struct Case {
    double spawner_depth;
    std::vector<std::string> want;
  };
  std::vector<Case> cases = {
      {10, {"spawner-5", "spawner10"}},
      {-10, {"spawner-10", "spawner-5", "child0"}},
  };
  for (auto& c : cases) {
    fx::reset();
    fx::log().clear();
    double d = c.spawner_depth;
    int r = fx::room("rRsIns", [d](engine::RoomDef& rd) {
      rd.place<rsSpawner>(0, 0, [d](rsSpawner& s) {
        s.depth = d;
        s.spawn = true;
      });
      rd.place<rsSpawner>(0, 0, [](rsSpawner& s) { s.depth = -5; });
    });
    ASSERT_TRUE(fx::start(r));
    EXPECT_EQ(fx::log(), c.want) << "spawner depth " << d;
  }
}

// Headless, a draw event marked as only drawing is passed over: the marked
// kind's and that of a kind below which keeps it. A kind below with a draw of
// its own runs it again, and the marked kinds' other draw events still run.
class dpPictures : public LogBase {
  QLMR_OBJECT(dpPictures, LogBase, 90030)
  QLMR_DRAW_ONLY_PICTURES(dpPictures);

 public:
  void ev_draw() override { fx::note(tag() + ".draw"); }  // noted only to see whether it runs
};
class dpHeir : public dpPictures {
  QLMR_OBJECT(dpHeir, dpPictures, 90031)
};
class dpOwn : public dpPictures {
  QLMR_OBJECT(dpOwn, dpPictures, 90032)
 public:
  void ev_draw() override { fx::note(tag() + ".owndraw"); }
};
class dpNothing : public Instance {
  QLMR_OBJECT(dpNothing, Instance, 90033)
 public:
  QLMR_DRAWS_NOTHING(dpNothing)
};
class dpNothingHeir : public dpNothing {
  QLMR_OBJECT(dpNothingHeir, dpNothing, 90034)
 public:
  void ev_draw() override { fx::note("NothingHeir.draw"); }
};
QLMR_REGISTER(dpPictures);
QLMR_REGISTER(dpHeir);
QLMR_REGISTER(dpOwn);
QLMR_REGISTER(dpNothing);
QLMR_REGISTER(dpNothingHeir);

class DrawOnlyMarks : public fx::EngineTest {};

TEST_F(DrawOnlyMarks, HeadlessPassesOverMarkedDrawsOnly) {
  using engine::detail::event_mask_of;
  EXPECT_FALSE(event_mask_of<dpPictures>().headless_draw);
  EXPECT_FALSE(event_mask_of<dpHeir>().headless_draw);
  EXPECT_TRUE(event_mask_of<dpOwn>().headless_draw);
  EXPECT_FALSE(event_mask_of<dpNothing>().headless_draw);
  EXPECT_TRUE(event_mask_of<dpNothingHeir>().headless_draw);
  EXPECT_FALSE(event_mask_of<Instance>().headless_draw);  // the built-in draw_self
  EXPECT_TRUE(event_mask_of<LogBase>().headless_draw);

  int r = fx::room("rDrawMarks", [](engine::RoomDef& rd) {
    rd.place<dpPictures>(1, 0);
    rd.place<dpHeir>(2, 0);
    rd.place<dpOwn>(3, 0);
    rd.place<dpNothing>(4, 0);
    rd.place<dpNothingHeir>(5, 0);
  });
  ASSERT_TRUE(fx::start(r));
  fx::log().clear();
  fx::step(1);
  std::vector<std::string> drawn;
  for (const std::string& e : fx::log())
    if (e.find("draw") != std::string::npos || e.find("gui") != std::string::npos) drawn.push_back(e);
  const std::vector<std::string> want = {"Pictures1.drawbegin", "Heir2.drawbegin", "Own3.drawbegin",
                                         "Own3.owndraw",        "NothingHeir.draw", "Pictures1.drawend",
                                         "Heir2.drawend",       "Own3.drawend",     "Pictures1.gui",
                                         "Heir2.gui",           "Own3.gui"};
  EXPECT_EQ(drawn, want);
}

}  // namespace
