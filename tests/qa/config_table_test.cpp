// Damaged config.ini and stage tables: the game keeps going on sane values and says why.
#include <filesystem>
#include <fstream>

#include "../stageflow/stageflow_fixture.h"
#include "frame/menus.h"
#include "frame/scripts.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/stage.h"

using namespace engine;

namespace {

class QaBadFiles : public sfx::StageflowTest {
 protected:
  void write(const std::string& name, const std::string& text) {
    std::ofstream((dir_ / name).string(), std::ios::binary) << text;
  }
};

// A value outside its kind (a key code past the keys, a button that is no button, a
// flag that is neither 0 nor 1, no number at all) takes its default; the volume is
// clamped, and a key the file does not hold keeps its default. The Kid runs right
// only while the right binding is the right arrow.
TEST_F(QaBadFiles, ConfigWithHugeAndBrokenValues) {
  struct Case {
    std::string text;
    double left, right, jump, shoot, pause, volume, fullscreen;
    double padIndex, padJump, padShoot;
    std::string leftName, rightName, padJumpName;
  };
  const Case cases[] = {
      {"[Controls]\nLeft=1e300\nRight=-1e300\nJump=4294967296\n[Controller]\nIndex=1e300\nJump=1e300\nShoot=-7\n",
       37, 39, 16, 90, 27, 100, 0, -1, 32769, 32771, "Left", "Right", "A/Cross"},
      {"[Settings]\nVolume_level=1e308\nFullscreen_mode=1e308\n[Controls]\nShoot=nan\nPause=inf\n", 37, 39, 16, 90,
       27, 100, 0, -1, 32769, 32771, "Left", "Right", "A/Cross"},
      {"[Controls]\nRight=300\nLeft=-1\n", 37, 39, 16, 90, 27, 100, 0, -1, 32769, 32771, "Left", "Right", "A/Cross"},
      // Broken section lines hold no keys; a key line without '=' is none.
      {std::string("\x00\xff[Controls\nLeft==\n[]\n=\n\n[Controls]\nLeft", 36), 37, 39, 16, 90, 27, 100, 0, -1,
       32769, 32771, "Left", "Right", "A/Cross"},
      {std::string(100000, '['), 37, 39, 16, 90, 27, 100, 0, -1, 32769, 32771, "Left", "Right", "A/Cross"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    ASSERT_TRUE(play("rPlayerTest"));
    write("config.ini", c.text);
    scrLoadConfig();
    EXPECT_EQ(global.leftButton[0], c.left);
    EXPECT_EQ(global.rightButton[0], c.right);
    EXPECT_EQ(global.jumpButton[0], c.jump);
    EXPECT_EQ(global.shootButton[0], c.shoot);
    EXPECT_EQ(global.pauseButton[0], c.pause);
    EXPECT_EQ(global.volumeLevel, c.volume);
    EXPECT_EQ(global.fullscreenMode, c.fullscreen);
    EXPECT_EQ(global.controllerIndex, c.padIndex);
    EXPECT_EQ(global.jumpButton[1], c.padJump);
    EXPECT_EQ(global.shootButton[1], c.padShoot);
    EXPECT_EQ(scrGetKeybind(global.leftButton[0]), c.leftName);
    EXPECT_EQ(scrGetKeybind(global.rightButton[0]), c.rightName);
    EXPECT_EQ(scrGetControllerBind(global.jumpButton[1]), c.padJumpName);
    // The file is written back with what was taken.
    scrLoadConfig();
    EXPECT_EQ(global.leftButton[0], c.left);
    EXPECT_EQ(global.volumeLevel, c.volume);
    // Held right for 10 steps: the Kid runs only when right is still the right arrow.
    objPlayer* k = kid();
    ASSERT_NE(k, nullptr);
    const double x0 = k->x;
    hold(vk_right);
    fx::step(10);
    release(vk_right);
    ASSERT_EQ(kid(), k);
    if (c.right == vk_right)
      EXPECT_GT(k->x, x0);
    else
      EXPECT_EQ(k->x, x0);
    // The options and the pad mode step with these bindings.
    instance_create<objOptionsMenu>(0, 0);
    hold(vk_right);
    fx::step(10);
    global.controllerMode = 1;
    fx::step(10);
    global.controllerMode = 0;
    release(vk_right);
    fx::reset();
  }
}

TEST_F(QaBadFiles, SecretIdsThatIndexNothingAreLeftOut) {
  struct Case {
    const char* field;
    std::vector<double> want;
  } cases[] = {
      {"nan", {}}, {"inf", {}}, {"-inf", {}}, {"1e300", {}}, {"-3", {}}, {"2.5", {}}, {"4,1e300,9", {4, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    std::string t;
    for (int s = 0; s < 43; ++s) {
      std::string l = "T\tM\tn\trTest1\trLobbyFloor3\t" + std::string(s == 0 ? c.field : "none") + "\t1\t1";
      for (int j = 0; j < 12; ++j) l += "\tx";
      t += (s ? "\r\n" : "") + l;
    }
    debug_.clear();
    EXPECT_FALSE(stageDataLoadText(t));
    EXPECT_EQ(stageSecretIds(0), c.want);
    EXPECT_TRUE(debugHas("left out"));
  }
}

// A table damaged on every line tells its first faults and how many more, not one line each.
TEST_F(QaBadFiles, ADamagedTableTellsAFewFaultsNotEveryOne) {
  std::string t;
  for (int s = 0; s < 5000; ++s) t += (s ? "\r\n" : "") + std::string("x\tnan,y\tno room\tq");
  debug_.clear();
  EXPECT_FALSE(stageDataLoadText(t));
  int lines = 0;
  for (const auto& l : debug_) lines += l.rfind("stage table: ", 0) == 0;
  EXPECT_EQ(lines, 11);
  EXPECT_TRUE(debugHas("more faults like these not shown"));
}

// After a damaged table is read, a stage's pause menu and clear screen still work.
TEST_F(QaBadFiles, DamagedTableThenPauseAndClearScreen) {
  std::string odd = "T\tM\tn\trTest1\trLobbyFloor3\tnan,1e300,-1,3\tinf\tnan";
  for (int j = 0; j < 12; ++j) odd += "\t1e999";
  const std::string tables[] = {
      "", std::string("\x00\x01\x02", 3), std::string(50, '\t'), odd + "\r\n" + odd, std::string(200, '\n'),
  };
  for (const auto& text : tables) {
    ASSERT_TRUE(play("rPlayerTest"));
    EXPECT_FALSE(stageDataLoadText(text));  // every one of these is damaged
    EXPECT_TRUE(debugHas("stage table: "));
    global.stage = 0;
    press(vk_escape);
    fx::step(45);  // past the pause key's 40-step delay
    EXPECT_EQ(global.gamePaused, 1);
    press(vk_escape);
    fx::step(30);
    EXPECT_EQ(global.gamePaused, 0);
    ASSERT_NE(kid(), nullptr);
    createStageEndScreen();
    fx::step(60);
    EXPECT_TRUE(instance_exists<objStageClearUI>());
    fx::reset();
  }
}

}  // namespace
