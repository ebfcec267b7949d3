// The cyberspace stage drawn for real (needs a display): a tutorial sign's text
// faded in above it, a fresh level flying in, and the battery gauge between levels.
#include <gtest/gtest.h>

#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/ruvo/layout.h"
#include "stages/ruvo/objects.h"
#include "tests/stages/stage_shots.h"

using namespace engine;

namespace {

class RuvoShots : public stageshots::ShotTest {
 protected:
  bool startRoom(const char* name) {
    ruvo::scrRuvoRoomStorage();
    global.seed = -1;
    global.layout = 0;
    return fx::start(room_get_index(name), 3);
  }
  static bool yellow(int r, int g, int b) { return r > 200 && g > 200 && b < 80; }
  static bool pale(int r, int g, int b) { return r + g + b > 580; }
  static bool charge(int r, int g, int b) { return g > 120 && g > 2 * r && g > b + 40; }
};

TEST_F(RuvoShots, ASignsTextFadesInAboveItWhileTheKidStandsAtIt) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(startRoom("rRuvoTutorial"));
  fx::step(2);
  auto* kid = first<objPlayer>();
  ASSERT_TRUE(kid);
  gfx::Image before = shoot("tutorial_before");
  kid->x = 320;  // at the sign about the red squares
  kid->y = 551;
  fx::step(30);
  gfx::Image after = shoot("tutorial_sign");
  // Yellow text with a black outline in the 200 pixels above the sign.
  int was = count(before, 200, 360, 440, 520, yellow), is = count(after, 200, 360, 440, 520, yellow);
  EXPECT_GT(is, was + 150) << "the sign's text is not shown";
}

TEST_F(RuvoShots, AFreshLevelFliesInAndThenShowsItsKid) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(startRoom("rRuvoLayout"));
  fx::step(40);
  auto* kid = first<objPlayer>();
  ASSERT_TRUE(kid);
  EXPECT_FALSE(kid->visible);
  EXPECT_TRUE(truth(kid->frozen));
  gfx::Image mid = shoot("layout_flyin");
  // The cell walls are up from the start; the pieces are still on their way.
  EXPECT_GT(count(mid, 0, 0, 800, 608, yellow), 400);
  fx::step(100);
  EXPECT_TRUE(kid->visible);
  EXPECT_FALSE(truth(kid->frozen));
  shoot("layout_shown");
}

TEST_F(RuvoShots, TheGaugeShowsTheCountBetweenLevels) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(startRoom("rRuvoLayout"));
  fx::step(130);
  auto* kid = first<objPlayer>();
  auto* warp = first<objRuvoWarp>();
  ASSERT_TRUE(kid && warp);
  gfx::Image playing = shoot("layout_playing");
  kid->x = warp->x;
  kid->y = warp->y;
  fx::step(60);  // the warp took the level; the gauge comes 50 steps later
  EXPECT_EQ(instance_number<objPlayer>(), 0);
  gfx::Image gauge = shoot("layout_gauge");
  EXPECT_GT(count(gauge, 230, 240, 570, 368, pale), count(playing, 230, 240, 570, 368, pale) + 2000)
      << "no gauge in the middle of the screen";
  EXPECT_LT(count(gauge, 230, 240, 570, 368, charge), 50) << "the old count, no level cleared yet";
  fx::step(40);  // the count goes up and the gauge starts to fade
  EXPECT_EQ(global.layout, 1);
  gfx::Image one = shoot("layout_gauge_one");
  EXPECT_GT(count(one, 230, 240, 570, 368, charge), 800) << "one charge after the first level";
}

}  // namespace
