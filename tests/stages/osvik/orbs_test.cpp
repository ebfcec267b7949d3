// Gravity orbs: the Kid's still copy stands in while the view eases through
// half a turn (kept in single precision), then a new Kid appears for the new
// gravity; the ring counts down on its own clock.
#include <gtest/gtest.h>

#include "gimmicks/field_rotate.h"
#include "stages/osvik/orbs.h"
#include "tests/stages/osvik/osvik_fixture.h"

namespace {

using namespace engine;

class OsvikOrbs : public osv::Test {
 protected:
  template <class Orb>
  void touchOrb(double grav, double view) {
    global.grav = grav;
    start([](RoomDef& r) {
      r.place<Orb>(400, 440);
      r.place<objPlayer>(400, 440);
    });
    view_angle[0] = view;
  }
};

TEST_F(OsvikOrbs, TheSpinKeepsTheKidOutFor78StepsAndEndsOnTheFloatAngle) {
  touchOrb<objOsvik_Grav1>(1, 0);
  fx::step();  // the touch
  ASSERT_FALSE(instance_exists<objPlayer>());
  ASSERT_TRUE(instance_exists<objSpinTransitionPlayer>());
  double copyY = first<objSpinTransitionPlayer>()->y;
  int absent = 1;
  bool pressed = false;
  while (!instance_exists<objPlayer>() && absent < 200) {
    if (absent == 77) {
      EXPECT_NE(view_angle[0], 180) << "the 76th eased step is just short of the turn";
    }
    if (absent == 40 && !pressed) {
      // A jump pressed in the spin reaches the new Kid.
      pressed = true;
      press(static_cast<int>(global.jumpButton[0]));
    } else {
      fx::step();
    }
    if (!instance_exists<objPlayer>()) ++absent;
    if (absent == 78) {
      EXPECT_EQ(view_angle[0], 180) << "the 77th eased step reads the turn exactly";
    }
  }
  EXPECT_EQ(absent, 78);
  objPlayer* k = kid();
  ASSERT_NE(k, nullptr);
  EXPECT_DOUBLE_EQ(global.grav, -1);
  EXPECT_DOUBLE_EQ(global.invertControls, 1);
  // Made 4 pixels towards the new floor, then one step of his new gravity.
  EXPECT_NEAR(k->y, copyY - 4 - 0.4, 1e-9);
  EXPECT_DOUBLE_EQ(k->rotateJumpBuffered, 1);
  EXPECT_EQ(view_angle[0], 180);
  EXPECT_DOUBLE_EQ(first<objOsvik_Grav1>()->Angle, 0);
}

TEST_F(OsvikOrbs, TheWayBackEasesTo360AndResetsTheView) {
  touchOrb<objOsvik_Grav2>(-1, 180);
  fx::step();
  fx::step();
  EXPECT_NEAR(view_angle[0], 72, 1e-4);  // the ease starts from the orb's own 0
  int absent = 2;
  while (!instance_exists<objPlayer>() && absent < 200) {
    fx::step();
    if (!instance_exists<objPlayer>()) ++absent;
  }
  EXPECT_EQ(absent, 78);
  EXPECT_DOUBLE_EQ(global.grav, 1);
  EXPECT_DOUBLE_EQ(global.invertControls, 0);
  EXPECT_EQ(view_angle[0], 0);
}

TEST_F(OsvikOrbs, AnOrbOfTheOtherGravityDoesNothing) {
  touchOrb<objOsvik_Grav2>(1, 0);
  fx::step(3);
  EXPECT_TRUE(instance_exists<objPlayer>());
  EXPECT_EQ(instance_number<objOsvik_Count>(), 0);
}

TEST_F(OsvikOrbs, TheRingCountsThreeTwoOneAndGoes) {
  touchOrb<objOsvik_Grav1>(1, 0);
  fx::step();
  objOsvik_Count* ring = first<objOsvik_Count>();
  ASSERT_NE(ring, nullptr);
  double id = ring->id;
  struct Row {
    int step;
    const char* number;
  };
  for (Row row : {Row{49, "3"}, {50, "2"}, {64, "2"}, {65, "1"}, {124, "1"}}) {
    while (ring->time < row.step) fx::step();
    ASSERT_TRUE(fx::alive(id)) << row.step;
    EXPECT_EQ(ring->number, row.number) << row.step;
  }
  fx::step();
  EXPECT_FALSE(fx::alive(id));
}

}  // namespace
