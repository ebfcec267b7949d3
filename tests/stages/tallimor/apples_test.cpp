// The apple gauntlet's schedule and the column the Kid runs through for ever.
#include "engine/gfx/draw.h"
#include <set>

#include "gimmicks/objBlock.h"
#include "stages/tallimor/apples.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/camera.h"
#include "tallimor_fixture.h"

namespace {

using namespace engine;

class TallimorApples : public tl::Test {};

TEST_F(TallimorApples, GauntletShutsTheArenaThrowsItsVolleysAndGivesTheCameraBack) {
  tl::start();
  auto* cam = tl::make<objTallimorTransitionCamera>(2400, 0);
  cam->followPlayer = 1;
  auto* g = tl::make<objTallimorAppleGauntlet>(2912, 0);
  g->image_yscale = 10;
  tl::make<objBlock>(2912, 224);  // something to stand on inside the arena
  auto* kid = tl::make<objPlayer>(2928, 215);
  kid->frozen = 1;
  global.noDeath = 1;  // the apples fly through him; the count is what matters here
  fx::step();
  EXPECT_DOUBLE_EQ(g->t, 1);
  EXPECT_DOUBLE_EQ(cam->followPlayer, 0);
  EXPECT_EQ(instance_number<objTallimorShinyBlock>(), 16);
  std::set<double> thrown;
  for (int s = 2; s < 400; ++s) {
    fx::step();
    with<objTallimorApple>([&](objTallimorApple& a) { thrown.insert(a.id); });
  }
  EXPECT_EQ(thrown.size(), 39u + 9u);  // 39 from the left, 9 from below
  fx::step(190);
  EXPECT_EQ(instance_number<objTallimorAppleGauntlet>(), 0);
  EXPECT_DOUBLE_EQ(cam->followPlayer, 1);
}

TEST_F(TallimorApples, InfiniteRunSetsTheKidTheCameraAndTheFarSceneryBack) {
  tl::start();
  auto* cam = tl::make<objTallimorTransitionCamera>(3200, 608);
  auto* par = tl::make<objTallimorParallax>(0, 0);
  auto* run = tl::make<objTallimorInfiniteRun>(3552, 672);
  run->image_yscale = 13;
  auto* kid = tl::make<objPlayer>(3560, 900);
  kid->frozen = 1;
  cam->followPlayer = 0;
  double camX = cam->x;
  fx::step();
  EXPECT_DOUBLE_EQ(kid->x, 3560 - 32);
  EXPECT_NEAR(cam->x, camX - 32, 1e-9);
  EXPECT_DOUBLE_EQ(par->bg_offset, -22.4);
  EXPECT_NEAR(background_x[0], view_xview[0] * 0.3 - 22.4, 1e-9);
}

}  // namespace
