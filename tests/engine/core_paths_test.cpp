// Paths moving instances, and timelines.
#include "engine/fixture.h"

namespace {

using engine::Instance;

class ptWalker : public Instance {
  QLMR_OBJECT(ptWalker, Instance, 90200)
 public:
  int ends = 0;
  void ev_path_end() override { ++ends; }
};
QLMR_REGISTER(ptWalker);

class CorePath : public fx::EngineTest {};

TEST_F(CorePath, GeometryStraightAndSmooth) {
  double p = engine::path_add();
  engine::path_add_point(p, 0, 0, 100);
  engine::path_add_point(p, 100, 0, 100);
  engine::path_add_point(p, 100, 100, 100);
  EXPECT_EQ(engine::path_get_length(p), 200);
  EXPECT_EQ(engine::path_get_x(p, 0.25), 50);
  EXPECT_EQ(engine::path_get_y(p, 0.75), 50);
  engine::path_set_closed(p, true);
  EXPECT_NEAR(engine::path_get_length(p), 200 + std::sqrt(2.0) * 100, 1e-9);
  engine::path_set_closed(p, false);
  engine::path_set_kind(p, 1);
  // Smooth: same ends, cuts the corner.
  EXPECT_EQ(engine::path_get_x(p, 0), 0);
  EXPECT_NEAR(engine::path_get_x(p, 1), 100, 1e-9);
  EXPECT_NEAR(engine::path_get_y(p, 1), 100, 1e-9);
  EXPECT_LT(engine::path_get_length(p), 200);
  EXPECT_EQ(engine::path_get_number(p), 3);
  EXPECT_EQ(engine::path_get_point_x(p, 1), 100);
}

TEST_F(CorePath, StartRelativeAbsoluteAndEndActions) {
  int r = fx::room("rPath", [](engine::RoomDef& d) { d.place<ptWalker>(300, 300); });
  ASSERT_TRUE(fx::start(r));
  double p = engine::path_add();
  engine::path_add_point(p, 0, 0, 100);
  engine::path_add_point(p, 40, 0, 100);
  auto* w = engine::first<ptWalker>();

  struct Case {
    int action;
    bool absolute;
    double x_after5, x_after12;
    int ends;
  };
  // speed 10 on a 40 px path: 4 steps to the end.
  std::vector<Case> cases = {
      {engine::path_action_stop, false, 340, 340, 1},
      {engine::path_action_stop, true, 40, 40, 1},
      {engine::path_action_restart, false, 310, 300, 3},
      {engine::path_action_continue, false, 350, 420, 3},
      {engine::path_action_reverse, false, 330, 340, 3},
  };
  for (auto& c : cases) {
    w->x = 300;
    w->y = 300;
    w->ends = 0;
    w->path_start(static_cast<int>(p), 10, c.action, c.absolute);
    fx::step(5);
    EXPECT_DOUBLE_EQ(w->x, c.x_after5) << "action " << c.action << " abs " << c.absolute;
    fx::step(7);
    EXPECT_DOUBLE_EQ(w->x, c.x_after12) << "action " << c.action << " abs " << c.absolute;
    EXPECT_EQ(w->ends, c.ends) << "action " << c.action;
    EXPECT_DOUBLE_EQ(w->y, c.absolute ? 0 : 300);
    w->path_end();
  }
  EXPECT_EQ(w->path_index, -1);
}

class tlRunner : public Instance {
  QLMR_OBJECT(tlRunner, Instance, 90201)
 public:
  std::vector<int> hits;
};
QLMR_REGISTER(tlRunner);

TEST_F(CorePath, TimelineMomentsByStepAndLoop) {
  int r = fx::room("rTl", [](engine::RoomDef& d) { d.place<tlRunner>(0, 0); });
  ASSERT_TRUE(fx::start(r));
  double tl = engine::timeline_add();
  for (int m : {0, 2, 3})
    engine::timeline_moment_add(tl, m, [m](Instance& i) {
      static_cast<tlRunner&>(i).hits.push_back(m * 100 + static_cast<int>(engine::world().step_count()));
    });
  EXPECT_EQ(engine::timeline_max_moment(tl), 3);
  auto* t = engine::first<tlRunner>();
  t->timeline_index = static_cast<int>(tl);
  t->timeline_running = true;
  t->timeline_loop = true;
  fx::step(6);
  // moment 0 in step 1, 2 in step 3, 3 in step 4, then around again: 0 in step 5.
  EXPECT_EQ(t->hits, (std::vector<int>{1, 203, 304, 5}));
}

}  // namespace
