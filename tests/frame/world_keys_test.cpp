// The restart key and its refusals, the function keys, the freeze under the pause menu,
// the pause menu driven from a gamepad, and the exit pages' actions.
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "frame_fixture.h"
#include "gimmicks/objBetterBlock.h"
#include "stageflow/objStageClearUI.h"

namespace {

using namespace engine;

// Counts its steps and alarms, so a test sees whether it ran.
class objFrameTicker : public Instance {
  QLMR_OBJECT(objFrameTicker, Instance, 96500)
 public:
  double steps = 0, alarms = 0;
  QLMR_VARS(steps, alarms)
  void ev_create() override { alarm[0] = 1; }
  void ev_step() override { steps += 1; }
  void ev_alarm(int) override {
    alarms += 1;
    alarm[0] = 1;
  }
};
QLMR_REGISTER(objFrameTicker, d.depth = 0;);

// A room music object of another stage: a child of objPlayMusic stays awake with it.
class objFrameMusicChild : public objPlayMusic {
  QLMR_OBJECT(objFrameMusicChild, objPlayMusic, 96501)
 public:
  double steps = 0;
  QLMR_VARS(steps)
  void ev_step() override { steps += 1; }
};
QLMR_REGISTER(objFrameMusicChild, d.depth = 0;);

class FrameKeys : public ffx::FrameTest {
 protected:
  void SetUp() override {
    ffx::FrameTest::SetUp();
    ASSERT_TRUE(boot());
    fx::step();
    global.gameStarted = 1;
    global.saveRoom = "rMenu";
  }
  void fresh() {
    TearDown();
    SetUp();
  }
  static bool world_ended() { return engine::world().ended(); }
  bool slot_written() { return std::filesystem::exists(dir_ / "Data" / "save1"); }
  void pad_tap(int button, int steps_after = 1) {
    gamepad_button_set(0, button, true);
    fx::step();
    gamepad_button_set(0, button, false);
    fx::step(steps_after);
  }
  void open_pause() {
    press(vk_escape);
    fx::step(20);
    ASSERT_EQ(world().pause_top_option_num, 0);
  }
};

TEST_F(FrameKeys, RestartKeyActsOnlyWhenNothingRefusesIt) {
  struct Case {
    const char* name;
    std::function<void(FrameKeys&)> setup;
    bool acts;
  } cases[] = {
      {"plain play", [](FrameKeys&) {}, true},
      {"paused", [](FrameKeys&) { global.gamePaused = 1; }, false},
      {"menu still closing", [](FrameKeys&) { first<objWorld>()->pause_anim_progress = 0.2; }, false},
      {"stage-clear screen", [](FrameKeys&) { instance_create<objStageClearUI>(0, 0); }, false},
      {"tower-defence room",
       [](FrameKeys&) {
         room_goto(room_get_index("rMirvoMyStage"));
         fx::step();
       },
       false},
      {"game not started", [](FrameKeys&) { global.gameStarted = 0; }, false},
      // A scene's or a boss's noRestart does not refuse it.
      {"first final fight won",
       [](FrameKeys&) {
         room_goto(room_get_index("rFinalBoss"));
         fx::step();
         global.noRestart = 1;
       },
       true},
  };
  bool first_case = true;
  for (const auto& c : cases) {
    if (!first_case) fresh();
    first_case = false;
    c.setup(*this);
    std::filesystem::remove_all(dir_ / "Data");
    press(82);
    EXPECT_EQ(slot_written(), c.acts) << c.name;
  }
}

TEST_F(FrameKeys, RestartCancelsAMusicFade) {
  world().event_user(0);
  EXPECT_EQ(global.musicFading, 1);
  EXPECT_EQ(world().alarm[0], 50);
  fx::step(10);
  tap(82);
  EXPECT_EQ(global.musicFading, 0);
  EXPECT_EQ(world().alarm[0], -1);
  EXPECT_TRUE(slot_written());
  EXPECT_EQ(room, rMenu);  // the restore went to the saved room
}

TEST_F(FrameKeys, FunctionKeysWorkOnlyWhileNotPaused) {
  struct Case {
    const char* name;
    bool paused;
    bool ctrl;
    int key;
    double want_fullscreen, want_mute;
  } cases[] = {
      {"F4 flips full screen", false, false, vk_f4, 1, 0},
      {"F4 while paused", true, false, vk_f4, 0, 0},
      {"Ctrl+M mutes", false, true, 77, 0, 1},
      {"M alone", false, false, 77, 0, 0},
      {"Ctrl+M while paused", true, true, 77, 0, 0},
      {"F5 leaves both", false, false, vk_f5, 0, 0},
  };
  for (const auto& c : cases) {
    global.fullscreenMode = 0;
    global.muteMusic = 0;
    global.gamePaused = c.paused ? 1 : 0;
    scrSaveConfig();
    std::string before = config();
    if (c.ctrl) keyboard_key_press(vk_control);
    press(c.key);
    if (c.ctrl) keyboard_key_release(vk_control);
    fx::step();
    EXPECT_EQ(global.fullscreenMode, c.want_fullscreen) << c.name;
    EXPECT_EQ(global.muteMusic, c.want_mute) << c.name;
    bool changed = c.want_fullscreen != 0 || c.want_mute != 0;
    EXPECT_EQ(config() != before, changed) << c.name;
  }
}

TEST_F(FrameKeys, PauseFreezesEveryKindButTheListedOnes) {
  instance_create<objPlayMusic>(0, 0);
  auto* child = instance_create<objFrameMusicChild>(0, 0);
  auto* ticker = instance_create<objFrameTicker>(0, 0);
  fx::step(3);
  double steps = ticker->steps, alarms = ticker->alarms, child_steps = child->steps;
  ASSERT_GT(steps, 0);
  ASSERT_GT(alarms, 0);
  press(vk_escape);
  ASSERT_EQ(global.gamePaused, 1);
  steps = ticker->steps;
  alarms = ticker->alarms;
  child_steps = child->steps;
  double count = global.count;
  fx::step(30);
  EXPECT_FALSE(ticker->active());
  EXPECT_EQ(ticker->steps, steps);
  EXPECT_EQ(ticker->alarms, alarms);
  EXPECT_TRUE(child->active());
  EXPECT_EQ(child->steps, child_steps + 30);
  EXPECT_EQ(global.count, count + 30);  // the world controller goes on counting
  for (auto* p : {static_cast<Instance*>(first<objImprovedSmoothingMode>()),
                  static_cast<Instance*>(first<objBetterBlockCtrl>()), static_cast<Instance*>(first<objPlayMusic>())})
    EXPECT_TRUE(p->active());
  world().event_user(2);  // close: still frozen through the closing animation
  fx::step(19);
  EXPECT_FALSE(ticker->active());
  EXPECT_EQ(ticker->steps, steps);
  fx::step();
  EXPECT_TRUE(ticker->active());
  EXPECT_EQ(ticker->steps, steps + 1);
}

TEST_F(FrameKeys, GamepadDrivesThePagesAndRebindsAButton) {
  gamepad_button_set(0, gp_face1, false);  // the pad is reported and becomes the controller
  fx::step();
  ASSERT_EQ(global.controllerMode, 1);
  pad_tap(gp_start, 20);
  ASSERT_EQ(global.gamePaused, 1);
  ASSERT_EQ(world().pause_top_option_num, 0);
  pad_tap(gp_padr);
  EXPECT_EQ(world().pause_top_option_num, 1);
  pad_tap(gp_padl);
  pad_tap(gp_padl);
  EXPECT_EQ(world().pause_top_option_num, 3);
  pad_tap(gp_padl);  // Options
  pad_tap(gp_face1);
  ASSERT_EQ(world().pause_top_option_selected, 1);
  for (int i = 0; i < 8; ++i) pad_tap(gp_padd);
  ASSERT_EQ(world().pause_options_index, 8);
  pad_tap(gp_face1, 16);  // Controller Options
  ASSERT_EQ(world().pause_options_keybind_menu, 2);
  EXPECT_EQ(world().pause_keybind_key[4], "A/Cross");
  for (int i = 0; i < 4; ++i) pad_tap(gp_padd);
  ASSERT_EQ(world().pause_options_controller_index, 4);
  pad_tap(gp_face1);  // Jump Button: wait for a button
  ASSERT_EQ(world().pause_setting_key, 1);
  pad_tap(gp_padd);  // the cursor is held while waiting, and the button is bound
  EXPECT_EQ(world().pause_options_controller_index, 4);
  EXPECT_EQ(global.jumpButton[1], gp_padd);
  EXPECT_EQ(global.jumpButton[0], 16);
  pad_tap(gp_face1);
  pad_tap(gp_face3);
  EXPECT_EQ(global.jumpButton[1], gp_face3);
  EXPECT_EQ(world().pause_keybind_key[4], "X/Square");
  pad_tap(gp_face1);
  tap(65);  // a key ends the controller page's wait and binds nothing
  EXPECT_EQ(world().pause_setting_key, 0);
  EXPECT_EQ(global.jumpButton[1], gp_face3);
  EXPECT_EQ(global.jumpButton[0], 16);
  global.controllerMode = 1;
  global.controllerDelay = -1;
  pad_tap(gp_face2);  // back: the file holds the new button
  EXPECT_EQ(world().pause_options_keybind_menu, 0);
  EXPECT_NE(config().find("Jump=\"32771.000000\""), std::string::npos) << config();
  pad_tap(gp_face2);  // back to the top row, then the pause button closes
  EXPECT_EQ(world().pause_top_option_selected, 0);
  pad_tap(gp_start);
  EXPECT_EQ(global.gamePaused, 0);
}

TEST_F(FrameKeys, ExitPagesActWhenTheCoverHasRisen) {
  struct Case {
    const char* name;
    int row;
  } cases[] = {{"to the title", 0}, {"quit", 1}, {"leave the stage", 2}};
  bool first_case = true;
  for (const auto& c : cases) {
    if (!first_case) fresh();
    first_case = false;
    global.stage = 5;
    global.saveStage = 5;
    open_pause();
    tap(vk_left);  // Exit
    tap(vk_shift);
    fx::step(15);  // the title fades out, then the exit list in
    for (int i = 0; i < c.row; ++i) tap(vk_down);
    tap(vk_shift);
    ASSERT_EQ(world().pause_exit_menu, 1) << c.name;
    EXPECT_EQ(world().fenkor_exit_index, c.row);
    tap(vk_down);  // while the page is still hidden its cursor stays on "Nope"
    EXPECT_EQ(world().pause_exit_hub_index, 0);
    fx::step(15);
    tap(vk_down);  // "Yeah"
    ASSERT_EQ(world().pause_exit_hub_index, 1);
    press(vk_shift);
    ASSERT_NE(world().pause_exit_hub_protocol, -1) << c.name;
    tap(vk_up);  // the cursor no longer moves while the action runs
    EXPECT_EQ(world().pause_exit_hub_index, 1);
    fx::step(70);  // the 72nd step after "Yeah": the cover is not yet past 1.8
    EXPECT_EQ(global.gamePaused, 1) << c.name;
    EXPECT_FALSE(world_ended());
    fx::step();
    if (c.row == 0) {
      // The game started again straight in the title, past the volume check and the
      // intro; the title has cleared the flag and written it back.
      fx::step();
      EXPECT_EQ(global.gameStarted, 0);
      EXPECT_EQ(room, rNewTitle);
      EXPECT_EQ(global.skipGameIntro, 0);
      EXPECT_NE(config().find("skipGameIntro=\"0.000000\""), std::string::npos) << config();
      EXPECT_EQ(instance_number<objWorld>(), 1);
    } else if (c.row == 1) {
      EXPECT_TRUE(world_ended());
      EXPECT_EQ(config().find("skipGameIntro=\"1.000000\""), std::string::npos);
    } else {
      EXPECT_EQ(global.gamePaused, 0);
      EXPECT_EQ(global.stage, 42);
      EXPECT_EQ(world().pause_exit_hub_protocol, -1);
      EXPECT_EQ(world().pause_black_overlay_alpha, 0);
      EXPECT_FALSE(surface_exists(global.pauseSurf));
      fx::step(2);
      EXPECT_EQ(world().pause_anim_progress, 0);
      EXPECT_EQ(world().pause_top_option_num, -1);
    }
  }
}

}  // namespace
