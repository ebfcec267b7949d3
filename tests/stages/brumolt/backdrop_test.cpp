// The diamond stage's backdrop follows the Kid; its drift is renewed per screen.
#include <gtest/gtest.h>

#include "player/objPlayer.h"
#include "stages/brumolt/backdrop.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class BrumoltBackdrop : public hz::Test {
 protected:
  void TearDown() override {
    // view_xview outlives the test, and the batch test leaves it at 800; without this reset the
    // next test would begin with a scrolled view.
    view_xview[0] = 0;
    hz::Test::TearDown();
  }
};

TEST_F(BrumoltBackdrop, StartsOnThePlayerStartAndThenFollowsTheKidWithinTheStep) {
  hz::start([](RoomDef& d) {
    d.place<objPlayerStart>(96, 400);
    d.place<objBrumoltBackgroundEffect>(0, 0);
  });
  auto* b = first<objBrumoltBackgroundEffect>();
  EXPECT_EQ(b->x, 96);
  EXPECT_EQ(b->y, 400);
  objPlayer* k = first<objPlayer>();
  // A Kid is made only if the player start has not already produced one, so there is a single Kid
  // to follow. He stands away from (96, 400), so the match below proves that the backdrop moved.
  if (!k) k = hz::make<objPlayer>(200, 300);
  k->frozen = 1;
  fx::step();
  EXPECT_EQ(b->x, k->x);
  EXPECT_EQ(b->y, k->y);
}

TEST_F(BrumoltBackdrop, EachNewScreenGetsAFreshBatchOfEight) {
  hz::start([](RoomDef& d) {
    d.width = 4000;
    d.place<objBrumoltBackground2Spawner>(0, 0);
  });
  EXPECT_EQ(instance_number<objBrumoltBackgroundEffect2>(), 8);
  fx::step(30);
  EXPECT_EQ(instance_number<objBrumoltBackgroundEffect2>(), 8);
  // The view jumps one screen, 0 to 800. The count must stay at 8, not reach 16, and each effect
  // must carry the new viewx, so the old batch was replaced.
  view_xview[0] = 800;
  fx::step();
  EXPECT_EQ(instance_number<objBrumoltBackgroundEffect2>(), 8);
  with<objBrumoltBackgroundEffect2>([](objBrumoltBackgroundEffect2& p) {
    EXPECT_EQ(p.viewx, 800);
    EXPECT_GE(p.x, 800);
    EXPECT_LE(p.x, 1600 + 4);
  });
}

}  // namespace
