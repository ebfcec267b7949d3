// The drawing stage drawn for real: the rainbow filling the blocks of the
// water-shaft room over their drop shadows, the third secret room's black
// look, and the boss mid-attack under its health bar.
#include "../stage_shots.h"
#include "player/objPlayer.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/boss.h"
#include "stages/vopp/renderers.h"

namespace {

using namespace engine;

// Each test returns early on skip_ before it enters a room, then steps the game and shoots, so the
// colour counts read the state those steps left. Counts are compared with wide margins rather than
// exact pixels.
class VoppShots : public stageshots::ShotTest {
 protected:
  // gameStarted is set before the start, so whatever runs while the room starts already sees it. A
  // failed ASSERT_TRUE returns from enter() alone; the calling test goes on.
  void enter(const char* name) {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(room_get_index(name)));
  }
};

TEST_F(VoppShots, WaterShaftRoomFillsItsBlocksWithTheRainbowOverTheirShadows) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rVoppStage6");
  fx::step(5);
  ASSERT_TRUE(instance_exists<objVopp_Rainbow>());
  auto img = shoot("vopp_stage6");
  // The rectangles below are fixed pixel positions, so they only fit a picture 800 wide.
  ASSERT_EQ(img.w, 800);
  // The start floor (192..416, 384..416) shows many hues, not the block's own white.
  auto reddish = [](int r, int g, int b) { return r > 200 && g < 170 && b < 170; };
  // Green is left free here, so cyan counts as blue; greenish needs blue under 170, so no pixel
  // counts for both.
  auto bluish = [](int r, int g, int b) { return b > 200 && r < 170; };
  auto greenish = [](int r, int g, int b) { return g > 200 && r < 170 && b < 170; };
  auto white = [](int r, int g, int b) { return r > 245 && g > 245 && b > 245; };
  // 224 by 32 is 7168 pixels: each hue needs more than 358 of them, and white must stay under 143.
  int area = 224 * 32;
  EXPECT_GT(count(img, 192, 384, 416, 416, reddish), area / 20);
  EXPECT_GT(count(img, 192, 384, 416, 416, bluish), area / 20);
  EXPECT_GT(count(img, 192, 384, 416, 416, greenish), area / 20);
  EXPECT_LT(count(img, 192, 384, 416, 416, white), area / 50);
  // Its shadow: a band 3 pixels deep under it, the sky darkened by a third.
  auto shade = [](int r, int g, int b) { return g > 130 && g < 200 && b > 130 && b < 200 && r < 110; };
  // The strip is 216 by 3, 648 pixels, of which more than 540 must be shaded. A sky of 128, 255,
  // 255 cut by a third gives about 85, 170, 170, inside the shade's ranges.
  EXPECT_GT(count(img, 200, 416, 416, 419, shade), 3 * 180);
  auto sky = [](int r, int g, int b) { return std::abs(r - 128) < 30 && g > 235 && b > 235; };
  EXPECT_GT(count(img, 200, 420, 416, 430, sky), 1000) << "nothing below the shadow's band";
}

TEST_F(VoppShots, ThirdSecretRoomIsBlackOnItsOwnRed) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rVoppSecret3");
  fx::step(30);
  EXPECT_FALSE(instance_exists<objVopp_Rainbow>());
  auto img = shoot("vopp_secret3");
  auto black = [](int r, int g, int b) { return r < 25 && g < 25 && b < 25; };
  auto red = [](int r, int g, int b) { return std::abs(r - 220) < 12 && std::abs(g - 78) < 12 && std::abs(b - 102) < 12; };
  auto bright = [](int r, int g, int b) {
    int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    // The room's red, 220, 78, 102, has a spread of 142 and would itself pass as bright, hence the
    // exclusion around it.
    return hi > 200 && hi - lo > 120 && !(std::abs(r - 220) < 40 && std::abs(g - 78) < 40);
  };
  EXPECT_GT(count(img, 0, 0, 800, 608, black), 60000) << "the blocks and walls";
  EXPECT_GT(count(img, 0, 0, 800, 608, red), 150000) << "the room's colour";
  // The top 96 rows are left out; under 3000 of the remaining 409600 pixels may be bright.
  EXPECT_LT(count(img, 0, 96, 800, 608, bright), 3000) << "no rainbow left";
}

TEST_F(VoppShots, BossMidAttackUnderItsFullHealthBar) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rVoppBoss");
  fx::step(80);
  ASSERT_NE(first<objVopp_Boss>(), nullptr);
  // The 80 steps must land inside an attack, or the apples counted next prove nothing about it.
  EXPECT_EQ(first<objVopp_BossAttack>()->is_he_ballin, 1);
  int apples = instance_number<objVopp_AppleDies>() + instance_number<objVopp_How>() +
               instance_number<objVopp_AppleDoesntDiesHow>();
  EXPECT_GT(apples, 3);
  auto img = shoot("vopp_boss");
  auto bar = [](int r, int g, int b) { return g > 100 && r < 120 && b < 100; };
  // The strip holds 768 by 8 pixels and half must match, which a bar somewhat over half as long
  // could also reach; the next count pins the right end.
  EXPECT_GT(count(img, 16, 16, 784, 24, bar), 768 * 4) << "the bar runs the full 768 pixels";
  EXPECT_GT(count(img, 700, 16, 784, 24, bar), 70 * 4);
  auto skin = [](int r, int g, int b) { return r > 235 && g > 200 && g < 240 && b > 150 && b < 200; };
  EXPECT_GT(count(img, 340, 50, 460, 170, skin), 2000) << "the boss's face";
}

}  // namespace
