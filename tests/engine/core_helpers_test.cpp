#include <gtest/gtest.h>

#include "engine/fixture.h"

using namespace engine;

TEST(CoreHelpers, RectangleInRectangle) {
  struct Case {
    double s[4];
    int want;
  } cases[] = {{{10, 10, 20, 20}, 1}, {{-5, 10, 5, 20}, 2}, {{101, 0, 120, 5}, 0}, {{0, 0, 100, 100}, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(rectangle_in_rectangle(c.s[0], c.s[1], c.s[2], c.s[3], 0, 0, 100, 100), c.want) << c.s[0];
}

namespace {
class hlpThing : public Instance {
  QLMR_OBJECT(hlpThing, Instance, 90990)
};
QLMR_REGISTER(hlpThing, d.visible = false;);
class CoreMoveHelpers : public fx::EngineTest {};
}  // namespace

TEST_F(CoreMoveHelpers, WrapAndTowards) {
  ASSERT_TRUE(fx::start(fx::room("rHlp", [](RoomDef& r) { r.width = 800; r.height = 608; })));
  auto* t = instance_create<hlpThing>(805, -20);
  t->move_wrap(true, true, 0);
  EXPECT_DOUBLE_EQ(t->x, 5);
  EXPECT_DOUBLE_EQ(t->y, 588);
  t->move_towards_point(t->x, t->y - 10, 3);
  EXPECT_NEAR(t->vspeed, -3, 1e-9);
  EXPECT_NEAR(t->hspeed, 0, 1e-9);
}

namespace {
// Alarm 0 arms alarm 1 for one step; that alarm must not also count down in the
// step that armed it.
class hlpChain : public Instance {
  QLMR_OBJECT(hlpChain, Instance, 90991)
 public:
  std::vector<int> fired;  // step counts at which alarm 1 fired
  int steps = 0;
  void ev_create() override { alarm[0] = 2; }
  void ev_step() override { ++steps; }
  void ev_alarm(int n) override {
    if (n == 0) alarm[1] = 1;
    if (n == 1) fired.push_back(steps);
  }
};
QLMR_REGISTER(hlpChain, d.visible = false;);
}  // namespace

TEST_F(CoreMoveHelpers, AlarmArmedByAnotherAlarmWaitsForTheNextStep) {
  ASSERT_TRUE(fx::start(fx::room("rHlpAl", [](RoomDef&) {})));
  auto* c = instance_create<hlpChain>(0, 0);
  fx::step(4);
  // Alarm 0 fires in the second step (before its step event), alarm 1 in the third.
  ASSERT_EQ(c->fired.size(), 1u);
  EXPECT_EQ(c->fired[0], 2);
}

TEST(CoreAlarms, FractionalSettingsRoundHalfToEven) {
  hlpThing t;
  struct Case {
    double set;
    int want;
  } cases[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {-1, -1}, {0.5, 0}, {7, 7}};
  for (const auto& c : cases) {
    t.alarm[3] = c.set;
    EXPECT_EQ(static_cast<int>(t.alarm[3]), c.want) << c.set;
  }
}
