// The bouncy-ball stage's flow: the fading transition's timeline and its
// autosave (never armed by a restart during the fade), the ending's melt and
// its locked pause menu, and the save points that sound at every try.
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stageflow/stageflow_fixture.h"
#include "stageflow/objStageClearUI.h"
#include "stages/wexa/flow.h"

namespace {

using namespace engine;

class WexaFlow : public sfx::StageflowTest {
 protected:
  objWexa_RoomTransition* fade() { return first<objWexa_RoomTransition>(); }
  // The Kid in rWexa_MyBalls touching its exit warp this step.
  void touchTheFadingWarp(double difficulty) {
    ASSERT_TRUE(play("rWexa_MyBalls"));
    fx::step();
    global.autosave = 0;
    global.difficulty = difficulty;
    if (!kid()) instance_create<objPlayer>(400, 300);
    kid()->frozen = 1;
    instance_create<objWexa_TransitionWarp>(kid()->x - 16, kid()->y - 16);
    fx::step();
  }
};

TEST_F(WexaFlow, TheFadeDarkensFor30StepsChangesRoomAndIsGone59StepsAfterTheTouch) {
  for (double difficulty : {0.0, 3.0}) {
    SCOPED_TRACE(difficulty);
    touchTheFadingWarp(difficulty);
    EXPECT_EQ(kid(), nullptr) << "the Kid goes at once";
    ASSERT_NE(fade(), nullptr);
    global.saveRoom.clear();
    // Step 1 was the touch; the fade's own steps follow.
    double darkest = 0, armedBefore = -1, armedAfter = -1;
    int changedAt = 0, goneAt = 0;
    for (int n = 1; n <= 70 && !goneAt; ++n) {
      if (n == 30) armedBefore = global.autosave;
      fx::step();
      if (n == 30) armedAfter = global.autosave;
      if (!changedAt && roomName() == "rWexa_FurryPorn") changedAt = n;
      if (!fade()) {
        goneAt = n;
        break;
      }
      darkest = std::max(darkest, fade()->fadeAlpha);
    }
    EXPECT_EQ(changedAt, 30);
    EXPECT_EQ(goneAt, 59);
    EXPECT_NEAR(darkest, 29.0 / 30, 1e-9);
    // Armed with the change of room, so that the next room's Kid saves there (below Impossible).
    EXPECT_EQ(armedBefore, 0);
    if (difficulty < 3) {
      EXPECT_EQ(global.saveRoom, "rWexa_FurryPorn");
    } else {
      EXPECT_EQ(armedAfter, 0);
      EXPECT_EQ(global.saveRoom, "");
    }
  }
}

TEST_F(WexaFlow, ARestartDuringTheFadeLeavesNoAutosavePending) {
  touchTheFadingWarp(0);
  fx::step(10);
  EXPECT_EQ(global.autosave, 0);
  // The restart's load goes to another room: the fade removes itself there.
  room_goto(room_get_index("rWexa_Outside"));
  fx::step(3);
  EXPECT_EQ(fade(), nullptr);
  EXPECT_EQ(global.autosave, 0);
}

TEST_F(WexaFlow, TheEndingLocksThePauseAndOpensTheClearScreenOnFrame300) {
  ASSERT_TRUE(play("rWexa_Champ"));
  fx::step();
  if (!kid()) instance_create<objPlayer>(400, 300);
  instance_create<objWexa_TransitionWarp2>(0, 0);
  EXPECT_EQ(global.noPause, 1);
  kid()->x = 16;
  kid()->y = 16;
  fx::step();
  EXPECT_EQ(kid(), nullptr);
  EXPECT_EQ(instance_number(bitch::kIndex), 1);
  auto* warp = first<objWexa_TransitionWarp2>();
  int opened = 0;
  for (int frame = 2; frame <= 320 && !opened; ++frame) {
    fx::step();
    if (instance_exists<objStageClearUI>()) opened = frame;
  }
  EXPECT_EQ(opened, 300) << "inc " << warp->inc;
  // Leaving the room for any reason unlocks the pause menu.
  room_goto(room_get_index("rWexa_Intro"));
  fx::step(2);
  EXPECT_EQ(global.noPause, 0);
}

TEST_F(WexaFlow, SavesSaveOnceIn30StepsAndOnlyAtNormalGravity) {
  ASSERT_TRUE(play("rWexa_Intro"));
  fx::step();
  if (!kid()) instance_create<objPlayer>(400, 300);
  kid()->frozen = 1;
  auto* save = instance_create<objWexa_Save>(0, 0);
  save->event_user(0);
  EXPECT_EQ(save->canSave, 0);
  EXPECT_EQ(save->image_index, 1);
  EXPECT_EQ(save->alarm[0], 30);
  save->alarm[0] = -1;
  save->canSave = 1;
  global.grav = -1;
  save->event_user(0);
  EXPECT_EQ(save->canSave, 1) << "no save under flipped gravity";
  global.grav = 1;
  global.difficulty = 2;
  EXPECT_EQ(instance_create<objWexa_SaveDark>(0, 0)->destroyed(), true) << "none on Very Hard";
}

}  // namespace
