// The dice fields in a small room: the roll made inside acts on the next step
// inside, the dice run 0..60 and 0..40, and nothing rolls with the Kid outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "star/level1/fields.h"

namespace {

using namespace engine;

class StarFields : public hz::Test {
 protected:
  void start() {
    hz::start([](RoomDef& d) {
      Placement& r = d.place<objGlentReverseControlsField>(100, 100);
      r.xscale = 4;
      r.yscale = 4;
      Placement& f = d.place<objGlentFlipGravityField>(400, 100);
      f.xscale = 4;
      f.yscale = 4;
    });
    global.gameStarted = 1;
    kid_ = hz::make<objPlayer>(160, 160);
    kid_->frozen = 1;
  }
  // Holds the Kid at (x, y) against gravity for one step.
  void holdAt(double x, double y) {
    kid_->x = x;
    kid_->y = y;
    kid_->vspeed = 0;
    fx::step();
  }
  objPlayer* kid_ = nullptr;
};

TEST_F(StarFields, ARollOfOneOrTwoActsOnTheNextStepInside) {
  start();
  auto* rev = first<objGlentReverseControlsField>();
  auto* flip = first<objGlentFlipGravityField>();
  const struct {
    double roll;
    double expectInvert;
  } cases[] = {{1, 1}, {5, 1}, {2, 0}, {7, 0}};
  for (auto c : cases) {
    rev->a = c.roll;
    holdAt(160, 160);
    EXPECT_EQ(global.invertControls, c.expectInvert) << c.roll;
  }
  // Outside: the stored roll waits for the next visit.
  rev->a = 1;
  holdAt(300, 160);
  EXPECT_EQ(rev->a, 1);
  EXPECT_EQ(global.invertControls, 0);
  holdAt(160, 160);
  EXPECT_EQ(global.invertControls, 1);
  // The flip field flips gravity on a 1 only.
  flip->b = 3;
  holdAt(460, 160);
  EXPECT_EQ(global.grav, 1);
  flip->b = 1;
  holdAt(460, 160);
  EXPECT_EQ(global.grav, -1);
}

TEST_F(StarFields, DiceRunZeroToSixtyAndZeroToForty) {
  start();
  auto* rev = first<objGlentReverseControlsField>();
  auto* flip = first<objGlentFlipGravityField>();
  double maxA = 0, maxB = 0;
  for (int i = 0; i < 3000; ++i) {
    kid_->x = 160;
    kid_->y = 160;
    rev->ev_step();
    ASSERT_LE(rev->a, 60);
    ASSERT_EQ(rev->a, std::floor(rev->a));
    maxA = std::max(maxA, rev->a);
    kid_->x = 460;
    flip->ev_step();
    ASSERT_LE(flip->b, 40);
    ASSERT_EQ(flip->b, std::floor(flip->b));
    maxB = std::max(maxB, flip->b);
  }
  EXPECT_EQ(maxA, 60);
  EXPECT_EQ(maxB, 40);
}

}  // namespace
