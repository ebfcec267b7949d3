// The credits: every contest stage sent in once on its schedule, the way back to
// the reception, the text file's reading, the fast-forward key, and the clear of
// the last contest stage that leads here over the stage-clear screen.
#include <filesystem>
#include <fstream>
#include <set>

#include "assets/ids/final_credits.h"
#include "final/boss2/color_effect.h"
#include "final/credits/credits.h"
#include "frame/globals.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/stage.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

class Credits : public gamefx::GameTest {
 protected:
  Credits() : GameTest("credits") {}
  void enter() {
    global.gameStarted = 1;
    initAllStageData();
    ASSERT_TRUE(fx::start(room_get_index("rCredits")));
  }
};

TEST_F(Credits, EveryStageWalksInOnceAndTheRoomEndsAtTheReception) {
  enter();
  global.stage = 41;
  global.noPause = global.noRestart = 1;
  std::set<double> sent;
  std::vector<double> at;
  double last = noone;
  auto* c = first<objCreditsController>();
  for (int i = 0; i < 12218; i++) {
    fx::step();
    if (c->d != last) {
      last = c->d;
      auto* dude = static_cast<objCreditsDude*>(find_instance(c->d));
      ASSERT_NE(dude, nullptr);
      sent.insert(dude->idx);
      EXPECT_NE(dude->sprite_index, sprCreditsWalker) << "stage " << dude->idx << " walks in as its own art";
      at.push_back(c->t);
    }
  }
  EXPECT_EQ(sent.size(), 35u);
  ASSERT_EQ(at.size(), 35u);
  EXPECT_EQ(at[0], 930);
  EXPECT_EQ(at[1], 1201);
  EXPECT_EQ(at[34], 1201 + 300 * 33);
  EXPECT_EQ(view_yview[0], 2392) << "the climb stops 5000 above its start";
  // The zoom-out's last update is one past its duration, a little beyond its end size.
  EXPECT_NEAR(view_wview[0], 7352.8, 0.1);
  EXPECT_NEAR(view_hview[0], 5588.1, 0.1);
  EXPECT_NEAR(view_xview[0], -3447.2, 0.1);
  // Floors 1 to 5 have faded away in turn, every 2000 steps; floor 6 stays.
  auto* bg = first<objCreditsBGController>();
  EXPECT_EQ(bg->bg_alpha, (std::vector<double>{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(instance_number<objCreditsBlock>(), 35);
  EXPECT_EQ(room, room_get_index("rCredits"));
  fx::step();
  EXPECT_EQ(room, room_get_index("rLobbyReception"));
  EXPECT_EQ(global.stage, 42);
  EXPECT_EQ(global.saveRoom, "rLobbyReception") << "the autosave on arrival";
  EXPECT_EQ(global.noPause, 0);
  EXPECT_EQ(global.noRestart, 0);
}

TEST_F(Credits, TheTextFileIsReadLineByLineAndAMissingOneReadsAsNone) {
  std::filesystem::path dir = dir_ / "program";
  std::filesystem::create_directories(dir);
  const std::string shipped = program_dir();
  set_program_dir(dir.string());
  EXPECT_TRUE(creditsReadLines("credits.txt").empty());
  EXPECT_TRUE(debug_contains("credits.txt"));
  std::ofstream(dir / "credits.txt", std::ios::binary) << "f12\r\nStages\r\n\r\nf6\nPulko\nF6\n--\nlast";
  EXPECT_EQ(creditsReadLines("credits.txt"),
            (std::vector<std::string>{"f12", "Stages", "", "f6", "Pulko", "F6", "--", "last"}));
  set_program_dir(shipped);
}

TEST_F(Credits, HoldingSRunsTenTimesAsFastUntilLetGoOrTheRoomEnds) {
  enter();
  keyboard_key_press(83);
  fx::step();
  EXPECT_EQ(room_speed, 500);
  keyboard_key_release(83);
  fx::step();
  EXPECT_EQ(room_speed, 50);
  keyboard_key_press(83);
  fx::step();
  room_goto(room_get_index("rLobbyReception"));
  fx::step();
  keyboard_key_release(83);
  EXPECT_EQ(room_speed, 50);
}

TEST_F(Credits, ClearingTheLastStageWritesStagesClearAndGoesToTheCredits) {
  global.gameStarted = 1;
  int r = fx::room("rAllClearTest", [](RoomDef&) {});
  ASSERT_TRUE(fx::start(r));
  for (int s = 0; s < 35; s++) global.stageCleared[s] = s == 7 ? 0 : 1;
  global.stage = 7;
  // Cleared upside down, under reversed keys, with a stage's jump count.
  global.grav = -1;
  global.invertControls = 1;
  global.permaNumJumps = 1;
  // The stage-clear screen goes to its room and clears the stage from there.
  instance_create<objStageClearUI>(0, 0);
  objMirvoFB2DefeatCutsceneColorEffect* e = nullptr;
  for (int i = 0; i < 100 && room != room_get_index("rStageClear"); i++) fx::step();
  for (int i = 0; i < 3000 && !e; i++) {
    if (i % 2 == 0) {
      press(static_cast<int>(global.jumpButton[0]));  // past the statistics
    } else {
      fx::step();
    }
    e = first<objMirvoFB2DefeatCutsceneColorEffect>();
  }
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(room, room_get_index("rStageClear"));
  EXPECT_EQ(e->clear_string, "STAGESCLEAR");
  EXPECT_EQ(e->t, 401) << "started at 400, its first step already run";
  EXPECT_EQ(e->letter_x[0], 70);
  EXPECT_EQ(e->letter_x[6], 135);
  ASSERT_NE(first<objStageClearUI>(), nullptr);
  EXPECT_EQ(e->depth, first<objStageClearUI>()->depth - 1);
  // No exit runs, yet the hotel must get the Kid upright with his own keys.
  EXPECT_EQ(global.grav, 1);
  EXPECT_EQ(global.invertControls, 0);
  EXPECT_EQ(global.permaNumJumps, 2);
  fx::step(598);
  EXPECT_EQ(room, room_get_index("rStageClear"));
  fx::step(1);
  EXPECT_EQ(room, room_get_index("rCredits"));
  EXPECT_EQ(instance_number<objStageClearUI>(), 0);
}

}  // namespace
