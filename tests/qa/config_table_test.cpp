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

TEST_F(QaBadFiles, ConfigWithHugeAndBrokenValues) {
  const std::string cases[] = {
      "[Controls]\nLeft=1e300\nRight=-1e300\nJump=4294967296\n[Controller]\nIndex=1e300\nJump=1e300\nShoot=-7\n",
      "[Settings]\nVolume_level=1e308\nFullscreen_mode=1e308\n[Controls]\nShoot=nan\nPause=inf\n",
      std::string("\x00\xff[Controls\nLeft==\n[]\n=\n\n[Controls]\nLeft", 36),
      std::string(100000, '['),
  };
  for (const auto& text : cases) {
    ASSERT_TRUE(play("rPlayerTest"));
    write("config.ini", text);
    scrLoadConfig();
    EXPECT_TRUE(global.volumeLevel >= 0 && global.volumeLevel <= 100);
    // Every binding is shown by name and checked every step, keys and pad alike.
    for (const Binding* b : {&global.leftButton, &global.rightButton, &global.jumpButton, &global.shootButton,
                             &global.pauseButton}) {
      (void)scrGetKeybind((*b)[0]);
      (void)scrGetControllerBind((*b)[1]);
    }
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

// After a damaged table is read, a stage's pause menu and clear screen still work.
TEST_F(QaBadFiles, DamagedTableThenPauseAndClearScreen) {
  std::string odd = "T\tM\tn\trTest1\trLobbyFloor3\tnan,1e300,-1,3\tinf\tnan";
  for (int j = 0; j < 12; ++j) odd += "\t1e999";
  const std::string tables[] = {
      "", std::string("\x00\x01\x02", 3), std::string(50, '\t'), odd + "\r\n" + odd, std::string(200, '\n'),
  };
  for (const auto& text : tables) {
    ASSERT_TRUE(play("rPlayerTest"));
    stageDataLoadText(text);
    global.stage = 0;
    press(vk_escape);
    fx::step(30);
    press(vk_escape);
    fx::step(30);
    createStageEndScreen();
    fx::step(60);
    EXPECT_TRUE(instance_exists<objStageClearUI>());
    fx::reset();
  }
}

}  // namespace
