// The options page and the two binding pages: every setting changes, persists in
// config.ini when the page is left, and a new binding works at once.
#include "menus_fixture.h"

namespace {

using namespace engine;

class MenuOptions : public mfx::MenuTest {
 protected:
  // From the title: "Options", then the page's fade-in.
  objNewOptionsMenu* to_options() {
    to_title();
    tap(vk_left);
    tap(vk_enter, 20);
    fx::step(14);
    return first<objNewOptionsMenu>();
  }
  // Down `n` rows, one tap each (a tap is one held step: no repeat).
  void down(int n) {
    for (int i = 0; i < n; ++i) tap(vk_down);
  }
  void pad_tap(int button, int steps_after = 1) {
    gamepad_button_set(0, button, true);
    fx::step();
    gamepad_button_set(0, button, false);
    fx::step(steps_after);
  }
  static bool has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }
};

TEST_F(MenuOptions, EverySettingFlipsAndIsWrittenWhenThePageIsLeft) {
  objNewOptionsMenu* m = to_options();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->canSelect, 1);
  EXPECT_EQ(m->select, 0);
  tap(vk_shift);  // Music off
  EXPECT_EQ(global.muteMusic, 1);
  tap(vk_down);
  tap(vk_shift);  // Volume: accept does nothing
  hold(vk_left, 16);  // held steps 1 and 16
  EXPECT_EQ(global.volumeLevel, 80);
  for (int row = 2; row <= 6; ++row) {
    tap(vk_down);
    tap(vk_enter);
  }
  EXPECT_EQ(global.fullscreenMode, 1);
  EXPECT_EQ(global.smoothingMode, 1);
  EXPECT_EQ(global.vsyncMode, 1);
  EXPECT_EQ(global.reduceEffects, 1);
  EXPECT_EQ(global.originalDeathSound, 1);
  EXPECT_FALSE(has(config(), "Reduce_effects=\"1.000000\""));  // written only on leaving
  tap(vk_escape, 19);
  std::string c = config();
  for (const char* line : {"Mute_music=\"1.000000\"", "Volume_level=\"80.000000\"", "Fullscreen_mode=\"1.000000\"",
                           "Smoothing_mode=\"1.000000\"", "Vsync_mode=\"1.000000\"", "Original_death_sound=\"1.000000\"",
                           "Reduce_effects=\"1.000000\""})
    EXPECT_TRUE(has(c, line)) << line << "\n" << c;
  EXPECT_EQ(title().can_interact, 0);
  fx::step();  // 20 steps after the back press the title takes input again
  EXPECT_EQ(title().can_interact, 1);
  EXPECT_EQ(instance_number<objNewOptionsMenu>(), 0);
  // A new start reads them back.
  ASSERT_TRUE(boot());
  EXPECT_EQ(global.volumeLevel, 80);
  EXPECT_EQ(global.reduceEffects, 1);
}

TEST_F(MenuOptions, SelectionRepeatsWhenHeldAndWraps) {
  objNewOptionsMenu* m = to_options();
  tap(vk_up);
  EXPECT_EQ(m->select, 8);
  tap(vk_down);
  EXPECT_EQ(m->select, 0);
  hold(vk_down, 30);  // held steps 1, 25 and 30
  EXPECT_EQ(m->select, 3);
}

TEST_F(MenuOptions, KeyboardRebindingWorksAtOnceAndIsSavedOnTheWayBack) {
  objNewOptionsMenu* m = to_options();
  down(7);
  ASSERT_EQ(m->select, 7);
  tap(vk_shift, 20);
  auto* k = first<objNewKeyboardMenu>();
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(has(config(), "[Controls]"));  // written when the options page was left
  fx::step(14);
  down(4);  // "Jump Button"
  tap(vk_enter);
  EXPECT_EQ(k->settingKey, 1);
  tap('X');
  EXPECT_EQ(k->settingKey, 0);
  EXPECT_EQ(global.jumpButton[0], 'X');
  EXPECT_EQ(k->strKey[4], "X");
  // At once: the game's own button check now answers to X.
  keyboard_key_press('X');
  fx::step();
  EXPECT_TRUE(scrButtonCheck(global.jumpButton));
  keyboard_key_release('X');
  tap(vk_down);  // "Shoot Button": the left Shift is stored as Shift
  tap(vk_enter);
  tap(vk_lshift);
  EXPECT_EQ(global.shootButton[0], vk_shift);
  tap(vk_down);  // "Restart Button": Escape is a key like any other while waiting
  tap(vk_enter);
  tap(vk_escape);
  EXPECT_EQ(global.restartButton[0], vk_escape);
  EXPECT_NE(instance_number<objNewKeyboardMenu>(), 0);
  tap(vk_escape, 20);  // back: written now, the options page again on its entry
  EXPECT_TRUE(has(config(), "Jump=\"88.000000\"")) << config();
  EXPECT_TRUE(has(config(), "Restart=\"27.000000\""));
  auto* o = first<objNewOptionsMenu>();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->select, 7);
}

TEST_F(MenuOptions, KeyboardResetRestoresTenKeysAndLeavesAlignAndPad) {
  to_options();
  down(7);
  tap(vk_shift, 34);
  global.jumpButton = {88, 32772};
  global.suicideButton = {70, 32772};
  global.alignLeftButton = {71, 32772};
  tap(vk_up);  // "Reset Controls"
  tap(vk_shift);
  EXPECT_EQ(global.jumpButton[0], 16);
  EXPECT_EQ(global.suicideButton[0], 81);
  EXPECT_EQ(global.jumpButton[1], 32772);  // the pad halves stay
  EXPECT_EQ(global.alignLeftButton[0], 71);
  EXPECT_EQ(first<objNewKeyboardMenu>()->strKey[4], "Shift");
  EXPECT_NEAR(first<objNewKeyboardMenu>()->reset_keybinds_color_mix, 0.9, 1e-9);  // fading back
}

TEST_F(MenuOptions, ControllerPageBindsPadButtonsAndAKeyCancels) {
  to_options();
  down(8);
  tap(vk_shift, 34);
  auto* c = first<objNewControllerMenu>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->strKey[0], "D-Pad Left");
  tap(vk_enter);  // "Left Button": waits for a pad button
  EXPECT_EQ(c->settingKey, 1);
  pad_tap(32771);  // plugging the pad in makes it the menu's device too
  EXPECT_EQ(global.controllerMode, 1);
  EXPECT_EQ(c->settingKey, 0);
  EXPECT_EQ(global.leftButton[1], 32771);
  EXPECT_EQ(global.leftButton[0], 37);
  EXPECT_EQ(c->strKey[0], "X/Square");
  pad_tap(32769);  // accept on the pad: waiting again
  EXPECT_EQ(c->settingKey, 1);
  tap('Q');  // a key cancels the wait and keeps the button
  EXPECT_EQ(c->settingKey, 0);
  EXPECT_EQ(global.leftButton[1], 32771);
  pad_tap(32781);  // up to "Reset Controls"
  pad_tap(32769);
  EXPECT_EQ(global.leftButton[1], 32783);
  EXPECT_EQ(global.suicideButton[1], 32777);
  pad_tap(32770, 20);  // back
  EXPECT_TRUE(has(config(), "Left=\"32783.000000\"")) << config();
  auto* o = first<objNewOptionsMenu>();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->select, 8);
}

}  // namespace
