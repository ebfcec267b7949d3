// Alphabet Blocks drawn for real: the tutorial as entered, the maze with the
// Kid in the eye (true sprites and trigger digits), and the clear room while
// its frame flies in.
#include "../stage_shots.h"
#include "player/objPlayer.h"
#include "stages/tobb/letters.h"
#include "stages/tobb/switchboard.h"

namespace {

using namespace engine;

class TobbShots : public stageshots::ShotTest {
 protected:
  void enter(const char* name) {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(room_get_index(name)));
  }
  static bool backdrop(int r, int g, int b) { return std::abs(r - 115) < 6 && std::abs(g - 90) < 6 && std::abs(b - 70) < 6; }
  static bool white(int r, int g, int b) { return r > 235 && g > 235 && b > 225; }
};

TEST_F(TobbShots, TutorialAsEnteredSpellsItsWordsOnTheBrownBackdrop) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rTobbStageTutorial");
  fx::step(5);
  auto img = shoot("tobb_tutorial");
  ASSERT_EQ(img.w, 800);
  // The open room is the stage's brown; TUTORIAL and SAVE carry white capitals.
  EXPECT_GT(count(img, 64, 128, 736, 224, backdrop), 60000);
  EXPECT_GT(count(img, 32, 32, 288, 64, white), 400);
  EXPECT_GT(count(img, 640, 256, 768, 288, white), 150);
}

TEST_F(TobbShots, MazeWithTheKidInTheEyeShowsTrueSpritesAndDigits) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rTobbStageMaze");
  fx::step();
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 48;
  kid->y = 567;
  fx::step(3);
  ASSERT_EQ(global.eyeTrigger, 1);
  auto img = shoot("tobb_maze_eye");
  // No letter left in the grid but the three static title letters: the grid
  // shows gimmick sprites, which carry no white capitals.
  int letters = count(img, 164, 100, 540, 572, white);
  EXPECT_LT(letters, 2500);
  EXPECT_GT(count(img, 32, 32, 160, 64, white), 150) << "M, A and E of the title stay letters";
  // The trigger of entry 3 at (224, 160) shows its digit at its top-right corner.
  EXPECT_GT(count(img, 248, 152, 264, 168, white), 10);
  kid->x = 100;
  fx::step(3);
  auto back = shoot("tobb_maze_left");
  EXPECT_GT(count(back, 164, 100, 540, 572, white), letters + 3000) << "letters again once he leaves";
}

TEST_F(TobbShots, ClearRoomMidCollapse) {
  if (skip_) GTEST_SKIP() << "no display";
  enter("rTobbStageClear");
  fx::step();
  auto img0 = shoot("tobb_clear_whole");
  global.noDeath = 1;  // he watches the blocks come instead of the game-over screen
  global.trigger[1] = 1;
  fx::step(50);
  auto img = shoot("tobb_clear_collapse");
  // Halfway there: the left wall has left its column, and the top row crosses
  // the middle of the room under the words.
  EXPECT_LT(count(img0, 0, 100, 32, 500, backdrop), 100);
  EXPECT_GT(count(img, 0, 100, 32, 500, backdrop), 10000);
  EXPECT_GT(count(img0, 240, 292, 360, 318, backdrop), 2800);
  EXPECT_LT(count(img, 240, 292, 360, 318, backdrop), 1200);
}

}  // namespace
