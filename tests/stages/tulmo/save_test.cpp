// The theme across a save and the restart key: the restart brings back the
// theme of the last save with position, and the persistent controller shows
// it on the room built anew.
#include "assets/rooms.h"
#include "frame/scripts.h"
#include "frame/frame_fixture.h"
#include "player/objPlayer.h"
#include "stages/tulmo/backdrop.h"
#include "stages/tulmo/switch.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/globals_tulmo.h"

namespace {

using namespace engine;

class TulmoSave : public ffx::FrameTest {};

TEST_F(TulmoSave, TheRestartBringsBackTheSavedTheme) {
  ASSERT_TRUE(boot());
  fx::step();
  room_goto(rTulmo01_2);
  fx::step(3);
  ASSERT_EQ(room, rTulmo01_2);
  global.gameStarted = 1;
  auto* sw = first<objTulmoSwitchState>();
  ASSERT_NE(sw, nullptr);
  sw->event_user(0);
  ASSERT_EQ(global.theme, 1);
  scrSaveGame(true);
  EXPECT_EQ(global.saveTheme, 1);
  sw->event_user(0);
  ASSERT_EQ(global.theme, 0);
  scrLoadGame(false);
  fx::step(2);
  EXPECT_EQ(room, rTulmo01_2);
  EXPECT_EQ(global.theme, 1);
  EXPECT_EQ(instance_number<objTulmoThemeController>(), 1);
  EXPECT_EQ(first<objTulmoSwitchState>()->image_index, 1) << "the fresh switch shows the ice face";
  EXPECT_EQ(globalTulmo.musicType, 1) << "the pair is not part of the save";
}

// The scrolling sky keeps its place across a restart, stored when the
// keyboard's R is pressed: a rebound restart key stores nothing.
TEST_F(TulmoSave, TheSkyPlaceIsKeptOnROnlyWhateverTheRestartBinding) {
  ASSERT_TRUE(boot());
  fx::step();
  room_goto(rTulmo01);
  fx::step(20);
  ASSERT_EQ(room, rTulmo01);
  ASSERT_EQ(global.theme, 0) << "the sky scrolls in fire";
  auto* sky = first<objTulmoSetBackground>();
  ASSERT_NE(sky, nullptr);
  globalTulmo.bgY = 0;
  global.restartButton[0] = ord("Q");
  keyboard_key_press(static_cast<int>(ord("Q")));
  fx::step();
  keyboard_key_release(static_cast<int>(ord("Q")));
  EXPECT_EQ(globalTulmo.bgY, 0) << "the rebound restart key stores nothing";
  fx::step(5);
  sky = first<objTulmoSetBackground>();
  ASSERT_NE(sky, nullptr);
  double place = sky->bck_speed;
  ASSERT_NE(place, 0);
  keyboard_key_press(static_cast<int>(ord("R")));
  fx::step();
  keyboard_key_release(static_cast<int>(ord("R")));
  EXPECT_EQ(globalTulmo.bgY, place) << "R stores the place the layer had";
}

}  // namespace
