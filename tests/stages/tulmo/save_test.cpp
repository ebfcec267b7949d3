// The theme across a save and the restart key: the restart brings back the
// theme of the last save with position, and the persistent controller shows
// it on the room built anew.
#include "frame/scripts.h"
#include "frame/frame_fixture.h"
#include "player/objPlayer.h"
#include "stages/tulmo/switch.h"
#include "stages/tulmo/theme.h"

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
  EXPECT_EQ(global.musicType, 1) << "the pair is not part of the save";
}

}  // namespace
