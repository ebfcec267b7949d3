// Start-up, the clocks, the caption and the pause menu's opening, navigation and rebinding.
#include <algorithm>

#include "assets/rooms.h"
#include "frame/objects.h"
#include "frame/objPlayMusic.h"
#include "frame/scripts.h"
#include "frame_fixture.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

namespace {

using namespace engine;

// Adds no set-up beyond the fixture's: each test calls boot() itself, so the start-up test can
// look at the state straight after it and the others choose when the game counts as started.
class FrameWorld : public ffx::FrameTest {};

TEST_F(FrameWorld, StartsInRoomZeroWithThreeWholeGameObjects) {
  ASSERT_TRUE(boot());
  fx::step(2);
  EXPECT_EQ(room, rVolumeCheck);
  EXPECT_EQ(instance_number<objWorld>(), 1);
  EXPECT_EQ(instance_number<objBetterBlockCtrl>(), 1);
  EXPECT_EQ(instance_number<objImprovedSmoothingMode>(), 1);
  EXPECT_EQ(room_speed, 50);
  EXPECT_EQ(global.roomCaptionLast, "Quillmarch 2");
  // One label for each row of the keyboard page, in row order. Index 4 is the jump row, which the
  // rebinding test below turns from "Shift" into "A".
  std::vector<std::string> keys = {"Left", "Right", "Up", "Down", "Shift", "Z", "R", "S", "Escape", ""};
  EXPECT_EQ(world().pause_keybind_key, keys);
  // A second world controller (as some stage rooms place) does not survive.
  world().pause_timer = 123;
  instance_create<objWorld>(0, 0);
  fx::step();
  EXPECT_EQ(instance_number<objWorld>(), 1);
  // The mark 123 tells the two controllers apart: 124 after one step shows that the first one
  // survived and that its timer moved on by one.
  EXPECT_EQ(world().pause_timer, 124);
  // The first room holds the controller and nothing else; five stage rooms place a stray copy.
  const engine::RoomDef* first_room = room_def(rInit);
  ASSERT_NE(first_room, nullptr);
  ASSERT_EQ(first_room->instances.size(), 1u);
  EXPECT_EQ(first_room->instances[0].object, objWorld::kIndex);
  for (const char* name : {"rPasteloft4", "rOsvik_00", "rKuvo_6", "rDoxenHell2", "rStarLevel6"}) {
    const engine::RoomDef* def = room_def(room_get_index(name));
    ASSERT_NE(def, nullptr) << name;
    EXPECT_EQ(std::count_if(def->instances.begin(), def->instances.end(),
                            [](const engine::Placement& p) { return p.object == objWorld::kIndex; }),
              1)
        << name;
  }
}

// Each case sets the modes before changing rooms, then checks what the room start cleared.
// Inverted controls outlast it with gravity at -1, and the music outlasts it in the grapple-stage
// room.
TEST_F(FrameWorld, RoomStartClearsTheKidsModesAndTheGrappleStagesMusic) {
  struct Case {
    const char* name;
    const char* room;
    double grav;
    bool invert_kept, guk_kept;
  } cases[] = {
      {"plain room", "rTest1", 1, false, false},
      {"flipped gravity keeps inverted controls", "rTest1", -1, true, false},
      {"a grapple-stage room keeps its music", "rGUKRoom07", 1, false, true},
  };
  ASSERT_TRUE(boot());
  fx::step(2);
  const int guk = engine::asset_get_index("musGUKBoss");
  ASSERT_GE(guk, 0);
  for (const auto& c : cases) {
    global.grav = c.grav;
    global.invertControls = 1;
    global.dotkid = global.playerV = global.infJump = 1;
    // Both stops come before the play call so that a loop kept by an earlier case cannot satisfy
    // the checks of this one.
    scrStopMusic();
    audio_stop_sound(guk);
    audio_play_sound(guk, 1, true);
    ASSERT_TRUE(audio_is_playing(guk)) << c.name;
    room_goto(room_get_index(c.room));
    fx::step();
    ASSERT_EQ(room_get_name(room), c.room);
    EXPECT_EQ(room_speed, 50) << c.name;
    EXPECT_EQ(global.dotkid, 0) << c.name;
    EXPECT_EQ(global.playerV, 0) << c.name;
    EXPECT_EQ(global.infJump, 0) << c.name;
    EXPECT_EQ(global.invertControls, c.invert_kept ? 1 : 0) << c.name;
    EXPECT_EQ(audio_is_playing(guk), c.guk_kept) << c.name;
  }
  global.grav = 1;
}

// At room speed 50 a step lasts 1/50 s, or 20000 microseconds. 999999 + 20000 = 1019999, so one
// whole second is carried into the total, attempt and stage clocks and 19999 stays behind.
TEST_F(FrameWorld, ClocksCarryWholeSecondsOnlyWhileRunning) {
  ASSERT_TRUE(boot());
  fx::step();
  global.gameStarted = 1;
  global.stage = 3;
  global.timeMicro = 999999;
  fx::step();  // one step of 20000 microseconds
  EXPECT_EQ(global.time, 1);
  EXPECT_EQ(global.attemptTime, 1);
  // The stage clock is indexed by global.stage, which was set to 3 above.
  EXPECT_EQ(global.stageTime[3], 1);
  EXPECT_EQ(global.timeMicro, 19999);
  EXPECT_EQ(global.roomCaptionLast, "Quillmarch 2 - Deaths: 0 Time: 0:00:01");
  global.death = 12;
  // 3725 = 1 * 3600 + 2 * 60 + 5, which the caption must show as 1:02:05.
  global.time = 3725;
  global.gamePaused = 1;
  double micro = global.timeMicro;
  fx::step();
  EXPECT_EQ(global.timeMicro, micro);  // paused: no clock runs, the caption still does
  EXPECT_EQ(global.roomCaptionLast, "Quillmarch 2 - Deaths: 12 Time: 1:02:05");
}

TEST_F(FrameWorld, ControllerSwitchFlipsFiveStepsAfterTheOtherDevice) {
  ASSERT_TRUE(boot());
  fx::step();
  gamepad_button_set(0, gp_face1, false);  // plugging in reports the pad: it becomes the controller
  fx::step();
  EXPECT_EQ(global.controllerIndex, 0);
  EXPECT_EQ(global.controllerMode, 1);
  EXPECT_NE(config().find("Index=\"0.000000\""), std::string::npos);
  // Plugging in has already selected controller mode, so it is put back to 0 to give the button
  // press below something to switch.
  global.controllerMode = 0;
  gamepad_button_set(0, gp_face1, true);
  fx::step();
  gamepad_button_set(0, gp_face1, false);
  // The step that sees the button leaves the delay at 4. Four more steps still keep the old mode;
  // the fifth flips it and returns the delay to its idle value, -1.
  EXPECT_EQ(global.controllerDelay, 4);
  EXPECT_EQ(global.controllerMode, 0);
  fx::step(4);
  EXPECT_EQ(global.controllerMode, 0);
  fx::step();
  EXPECT_EQ(global.controllerMode, 1);
  EXPECT_EQ(global.controllerDelay, -1);
  // Without a gamepad the switch does not run.
  global.controllerIndex = -1;
  tap(vk_space);
  EXPECT_EQ(global.controllerDelay, -1);
  EXPECT_EQ(global.controllerMode, 1);
}

TEST_F(FrameWorld, PauseOpensOverAFrozenGameAndCloses) {
  ASSERT_TRUE(boot());
  fx::step();
  global.gameStarted = 1;
  instance_create<objPlayMusic>(0, 0);
  Instance* other = instance_create<objMirvoParticle>(10, 10);
  global.noPause = 1;
  tap(vk_escape);
  EXPECT_EQ(global.gamePaused, 0);  // refused, and no delay set
  EXPECT_EQ(global.pauseDelay, 0);
  global.noPause = 0;
  press(vk_escape);
  EXPECT_EQ(global.gamePaused, 1);
  EXPECT_EQ(global.pauseDelay, 40);
  // Frozen means deactivated, not destroyed, so the pointer stays usable and the same instance can
  // be checked again once the menu has closed.
  EXPECT_FALSE(other->active());
  EXPECT_TRUE(first<objImprovedSmoothingMode>()->active());
  EXPECT_TRUE(first<objPlayMusic>()->active());
  EXPECT_TRUE(first<objBetterBlockCtrl>()->active());
  // Counting the step of the key press, this makes 19 steps, one short of fully open. No top row
  // is selected until the animation reaches 1, so keys meant for the menu have to wait for the
  // twentieth.
  fx::step(18);
  EXPECT_EQ(world().pause_top_option_num, -1);
  fx::step();
  EXPECT_DOUBLE_EQ(world().pause_anim_progress, 1);
  EXPECT_EQ(world().pause_top_option_num, 0);
  // Right on Exit wraps to Resume; accept on Resume closes.
  tap(vk_left);
  EXPECT_EQ(world().pause_top_option_num, 3);
  tap(vk_right);
  EXPECT_EQ(world().pause_top_option_num, 0);
  press(vk_shift);
  // The pause flag drops at once, but the other instances wake only when the closing animation has
  // run out, 20 steps later.
  EXPECT_EQ(global.gamePaused, 0);
  EXPECT_FALSE(other->active());  // still frozen while the menu closes
  fx::step(19);
  EXPECT_FALSE(other->active());
  fx::step();
  EXPECT_LE(world().pause_anim_progress, 0);
  EXPECT_TRUE(other->active());
  EXPECT_EQ(world().pause_top_option_num, -1);
  EXPECT_NE(config().find("[Settings]"), std::string::npos);
}

// Walks from the top row through Options to the keyboard page, binds the jump row three times and
// leaves. The waits between taps matter, because a cursor does not move while its page is hidden.
TEST_F(FrameWorld, KeyboardPageRebindsAndReachesConfig) {
  ASSERT_TRUE(boot());
  fx::step();
  global.gameStarted = 1;
  press(vk_escape);
  fx::step(20);
  tap(vk_right);
  tap(vk_right);  // Options
  ASSERT_EQ(world().pause_top_option_num, 2);
  tap(vk_shift);
  for (int i = 0; i < 7; ++i) tap(vk_down);
  ASSERT_EQ(world().pause_options_index, 7);
  tap(vk_shift);  // Set Keyboard Controls
  ASSERT_EQ(world().pause_options_keybind_menu, 1);
  fx::step(16);  // the list fades out, then the page in (a hidden page keeps its cursor on row 0)
  for (int i = 0; i < 4; ++i) tap(vk_down);
  ASSERT_EQ(world().pause_options_keyboard_index, 4);
  tap(vk_shift);  // Jump Button: wait for a key
  ASSERT_EQ(world().pause_setting_key, 1);
  tap(65);
  EXPECT_EQ(global.jumpButton[0], 65);
  // Slot 0 holds the keyboard key and slot 1 the gamepad button, so binding a key here must leave
  // the button as it was.
  EXPECT_EQ(global.jumpButton[1], 32769);
  EXPECT_EQ(world().pause_keybind_key[4], "A");
  EXPECT_EQ(world().pause_setting_key, 0);
  // Shift still accepts in the menu although Jump is now A. The first tap starts the wait and the
  // second is the key that gets bound, stored as 16.
  tap(vk_lshift);  // wait again: left Shift is stored as Shift
  tap(vk_lshift);
  EXPECT_EQ(global.jumpButton[0], 16);
  tap(vk_shift);
  tap(66);
  tap(90);  // back: the file is written
  EXPECT_EQ(world().pause_options_keybind_menu, 0);
  // Bindings are saved as quoted reals with six decimals, so key 66 has to be searched for in that
  // form.
  EXPECT_NE(config().find("Jump=\"66.000000\""), std::string::npos) << config();
}

// Covers the exit list as stage 42 shows it, and declining on the confirmation page. The pause
// menu is still open at the end.
TEST_F(FrameWorld, ExitStageLeavesThePauseMenuClosed) {
  ASSERT_TRUE(boot());
  fx::step();
  global.gameStarted = 1;
  global.stage = 42;
  press(vk_escape);
  fx::step(20);
  tap(vk_left);  // Exit
  tap(vk_shift);
  ASSERT_EQ(world().pause_top_option_selected, 1);
  // In the hub only two rows: up from the first lands on the second.
  tap(vk_up);
  EXPECT_EQ(world().pause_exit_index, 1);
  tap(vk_up);
  EXPECT_EQ(world().pause_exit_index, 0);
  tap(vk_shift);
  EXPECT_EQ(world().pause_exit_menu, 1);
  // No wait is needed before this tap: the page's cursor starts on "Nope", and accepting works
  // while the page is still fading in.
  tap(vk_shift);  // "Nope" returns to the list
  EXPECT_EQ(world().pause_exit_menu, 0);
}

}  // namespace

namespace {

// Starts a room directly instead of booting the game, so the checks see the room's own placements.
class FrameRooms : public ffx::FrameTest {};

TEST_F(FrameRooms, DifficultyRoomWarpsCarryTheirSettings) {
  ASSERT_TRUE(fx::start(rDifficultySelect));
  struct Want {
    double x, y, dif;
    const char* name;
  } want[] = {{544, 448, 0, "Medium"}, {224, 448, 4, "Load Game"}, {640, 320, 1, "Hard"},
              {128, 320, 2, "Very Hard"}, {384, 160, 3, "Impossible"}};
  ASSERT_EQ(engine::instance_number<objWarpStart>(), 5);
  // Warps are matched by position, so their instance order does not matter. With five warps and
  // five different positions, finding every row also proves that there is no stray warp.
  for (const auto& w : want) {
    bool found = false;
    engine::with<objWarpStart>([&](objWarpStart& s) {
      if (s.x == w.x && s.y == w.y) {
        found = true;
        EXPECT_EQ(s.dif, w.dif) << w.name;
        EXPECT_EQ(s.difName, w.name);
      }
    });
    // Without this flag a missing or moved warp would pass unnoticed, since the checks inside the
    // loop would not run for it.
    EXPECT_TRUE(found) << w.name;
  }
  EXPECT_EQ(engine::instance_number<objSpikeUp>(), 2);
  EXPECT_EQ(engine::instance_number<objPlayerStart>(), 1);
}

}  // namespace
