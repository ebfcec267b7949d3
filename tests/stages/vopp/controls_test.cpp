// The drawing stage's tools in a tiny room: the up key switches them, the
// eraser spends one throw a press, the pencil one mark of ink a step.
#include <gtest/gtest.h>

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/vopp/controls.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class VoppControls : public hz::Test {
 protected:
  // A room with the selector and both controls, the Kid standing in it.
  objPlayer* startWithTools(double eraserThrows, double ink, bool withSelector = true) {
    hz::start([=](RoomDef& d) {
      if (withSelector) d.place<objVopp_Select>(0, 0);
      d.place<objVopp_EraserControl>(0, 0, [=](objVopp_EraserControl& c) { c.amnt = eraserThrows; });
      d.place<objVopp_DrawControl>(0, 0, [=](objVopp_DrawControl& c) { c.amnt = ink; });
    });
    return hz::make<objPlayer>(200, 200);
  }
  static void tap(const Binding& b) {
    keyboard_key_press(b[0]);
    fx::step();
    keyboard_key_release(b[0]);
    fx::step();
  }
};

TEST_F(VoppControls, UpSwitchesBetweenTheToolsAndEachSwitchSounds) {
  startWithTools(0, 0);
  auto* select = first<objVopp_Select>();
  EXPECT_TRUE(vopp::eraserSelected(*select)) << "every room begins with the eraser";
  for (bool eraserAfter : {false, true, false}) {
    audio_stop_sound(sndShootRefresher);
    tap(global.upButton);
    EXPECT_EQ(vopp::eraserSelected(*select), eraserAfter) << "after " << select->w << " switches";
    EXPECT_TRUE(audio_is_playing(sndShootRefresher));
  }
}

TEST_F(VoppControls, TheEraserThrowsOneAPressAheadOfTheKidWhileStocked) {
  struct Case {
    double throws, facing;
    int thrown;
  };
  for (Case c : {Case{3, 1, 1}, Case{3, -1, 1}, Case{0, 1, 0}}) {
    objPlayer* kid = startWithTools(c.throws, 0);
    kid->xScale = c.facing;
    keyboard_key_press(global.shootButton[0]);
    fx::step();
    keyboard_key_release(global.shootButton[0]);
    EXPECT_EQ(instance_number<objVopp_Eraser>(), c.thrown) << "with " << c.throws << " throws";
    EXPECT_EQ(first<objVopp_EraserControl>()->amnt, c.throws - c.thrown);
    if (auto* e = first<objVopp_Eraser>()) {
      EXPECT_EQ(e->hspeed, 16 * c.facing);
    }
  }
}

TEST_F(VoppControls, ThePencilLaysAMarkAStepUntilItsInkRunsOut) {
  objPlayer* kid = startWithTools(0, 25);
  tap(global.upButton);
  keyboard_key_press(global.shootButton[0]);
  fx::step(30);
  EXPECT_EQ(instance_number<objBullet>(), 0) << "the press's own shot is taken back";
  EXPECT_EQ(instance_number<objVopp_DrawInit>(), 25);
  EXPECT_EQ(first<objVopp_DrawControl>()->amnt, 0);
  with<objVopp_DrawInit>([&](objVopp_DrawInit& m) {
    EXPECT_EQ(m.x, kid->x);
    EXPECT_FALSE(m.solid) << "a mark stays passable";
  });
  keyboard_key_release(global.shootButton[0]);
  fx::step();
  EXPECT_EQ(first<objVopp_DrawControl>()->g, 0);
}

// The pencil never sees a release made while the eraser is selected, so it
// draws again as soon as it is chosen, without a new press.
TEST_F(VoppControls, SwitchingAwayWhileDrawingKeepsThePencilDown) {
  startWithTools(0, 100);
  tap(global.upButton);
  keyboard_key_press(global.shootButton[0]);
  fx::step(3);
  tap(global.upButton);
  keyboard_key_release(global.shootButton[0]);
  fx::step(3);
  int marks = instance_number<objVopp_DrawInit>();
  tap(global.upButton);
  EXPECT_EQ(instance_number<objVopp_DrawInit>(), marks + 2);
  EXPECT_EQ(first<objVopp_DrawControl>()->g, 1);
}

TEST_F(VoppControls, WithoutASelectorTheControlsDoNothing) {
  startWithTools(3, 25, false);
  keyboard_key_press(global.shootButton[0]);
  fx::step(5);
  EXPECT_EQ(instance_number<objVopp_Eraser>(), 0);
  EXPECT_EQ(instance_number<objVopp_DrawInit>(), 0);
  EXPECT_EQ(first<objVopp_EraserControl>()->amnt, 3);
  EXPECT_EQ(first<objVopp_DrawControl>()->amnt, 25);
}

}  // namespace
