// The four-layer sky: where the layers sit for a view, the strips' bob, and
// the one controller that lives through the stage's rooms and no further.
#include <gtest/gtest.h>

#include "assets/ids/melbovo.h"
#include "stages/melbovo/parallax.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class MelbovoParallax : public hz::Test {};

// A stage room of the given height with its marker and a view at (vx, vy).
int stageRoom(const std::string& name, double height, double vx, double vy, bool marker = true,
              bool placedController = false) {
  return fx::room(name, [=](RoomDef& d) {
    d.width = 2400;
    d.height = height;
    d.views_enabled = true;
    d.views[0].visible = true;
    d.views[0].xview = vx;
    d.views[0].yview = vy;
    if (marker) d.place<objMelbovoRoom>(0, 0);
    if (placedController) d.place<objMelbovo_BGController>(64, 0);
  });
}

TEST_F(MelbovoParallax, LayersFollowViewZero) {
  struct Case {
    double height, vx, vy;
    double x0, x1, x2, x3, yscale0;
  };
  for (const Case& c : {Case{608, 0, 0, 0, 0, 0, 0, 1}, Case{608, 1000, 0, 1000, 800, 500, 400, 1},
                        Case{1216, 250, 608, 250, 200, 125, 100, 2}, Case{1824, 0, 1216, 0, 0, 0, 0, 3}}) {
    fx::reset();
    ASSERT_TRUE(fx::start(stageRoom("rPx", c.height, c.vx, c.vy)));
    fx::step();
    auto* bg = first<objMelbovo_BGController>();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(background_index[0], bgMelbovo1);
    EXPECT_EQ(background_index[3], bgMelbovo2_3);
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(background_visible[i]);
      EXPECT_FALSE(background_vtiled[i]);
    }
    EXPECT_DOUBLE_EQ(background_yscale[0], c.yscale0);
    EXPECT_DOUBLE_EQ(background_x[0], c.x0);
    EXPECT_DOUBLE_EQ(background_x[1], c.x1);
    EXPECT_DOUBLE_EQ(background_x[2], c.x2);
    EXPECT_DOUBLE_EQ(background_x[3], c.x3);
    // The strips keep their screen height whatever band of the sky shows.
    EXPECT_DOUBLE_EQ(background_y[1] - c.vy, 304 + bg->bg1Mover);
    EXPECT_DOUBLE_EQ(background_y[2] - c.vy, 275 + bg->bg2Mover);
    EXPECT_DOUBLE_EQ(background_y[3] - c.vy, 304 + bg->bg3Mover);
  }
}

TEST_F(MelbovoParallax, StripsSwingForeverBetweenFixedLimits) {
  ASSERT_TRUE(fx::start(stageRoom("rPx", 608, 0, 0)));
  fx::step();
  auto* bg = first<objMelbovo_BGController>();
  EXPECT_NEAR(bg->bg1Mover, -5.99, 1e-9);
  EXPECT_NEAR(bg->bg2Mover, -7.99, 1e-9);
  EXPECT_NEAR(bg->bg3Mover, -9.99, 1e-9);
  fx::step();
  EXPECT_NEAR(bg->bg1Mover, -5.97, 1e-9);
  EXPECT_NEAR(bg->bg3Mover, -9.97, 1e-9);
  double lo = 0, hi = 0;
  for (int i = 0; i < 2000; ++i) {
    fx::step();
    lo = std::min(lo, bg->bg3Mover);
    hi = std::max(hi, bg->bg3Mover);
  }
  EXPECT_GT(lo, -10.01);
  EXPECT_LT(hi, 10.3) << "no growth: the swing keeps its size";
  EXPECT_GT(hi, 10);
}

TEST_F(MelbovoParallax, OneControllerLivesThroughTheStageAndEndsOutsideIt) {
  const int a = stageRoom("rPxA", 608, 0, 0);
  const int b = stageRoom("rPxB", 608, 0, 0, true, true);  // places its own as well
  const int out = stageRoom("rPxOut", 608, 0, 0, false);
  ASSERT_TRUE(fx::start(a));
  fx::step(30);
  const double id = first<objMelbovo_BGController>()->id;
  const double mover = first<objMelbovo_BGController>()->bg1Mover;
  room_goto(b);
  fx::step(2);
  ASSERT_EQ(instance_number<objMelbovo_BGController>(), 1) << "the placed one gives way";
  EXPECT_EQ(first<objMelbovo_BGController>()->id, id);
  EXPECT_NE(first<objMelbovo_BGController>()->bg1Mover, -6) << "the bob goes on";
  EXPECT_NE(first<objMelbovo_BGController>()->bg1Mover, mover);
  room_goto(out);
  fx::step();
  EXPECT_EQ(instance_number<objMelbovo_BGController>(), 0);
  // Coming back starts a fresh one; entering by the room with its own one
  // leaves exactly one too.
  room_goto(b);
  fx::step(2);
  ASSERT_EQ(instance_number<objMelbovo_BGController>(), 1);
  EXPECT_NEAR(first<objMelbovo_BGController>()->bg1Mover, -5.995, 0.006) << "fresh bob";
}

}  // namespace
