/*
 * Checks the keyboard and gamepad state one step at a time, without a window or a world. Changes
 * are fed in through the key and pad setters or as hand-built SDL events, input_begin_step then
 * makes them visible, and the check functions are read. The state is global, so the fixture resets
 * it around each test. Direct key reads, the clears and axis values are the cases here that are
 * read without a new step.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_state.h"

using namespace engine;

namespace {
class Input : public ::testing::Test {
 protected:
  void SetUp() override { input_reset(); }
  void TearDown() override { input_reset(); }
};

// One step of a script: the key changes before it, then what the step reads.
struct StepCase {
  // Key code and whether it goes down, applied in order, so a down and an up of one key can share
  // a step.
  std::vector<std::pair<int, bool>> events;
  bool held, pressed, released;
};

// Resets first, so several scripts can run in one test without keys leaking from one to the next.
// Each step's events go in before input_begin_step, because the checks only see what that call has
// taken over. The name and step index in a failure tell which script broke.
void run_script(int key, const std::vector<StepCase>& steps, const char* name) {
  input_reset();
  for (size_t i = 0; i < steps.size(); ++i) {
    for (auto [k, down] : steps[i].events) down ? keyboard_key_press(k) : keyboard_key_release(k);
    input_begin_step();
    EXPECT_EQ(keyboard_check(key), steps[i].held) << name << " step " << i;
    EXPECT_EQ(keyboard_check_pressed(key), steps[i].pressed) << name << " step " << i;
    EXPECT_EQ(keyboard_check_released(key), steps[i].released) << name << " step " << i;
  }
}
}  // namespace

TEST_F(Input, PressedAndReleasedHoldForOneStep) {
  const int Z = 90;
  run_script(Z, {{{{Z, true}}, true, true, false}, {{}, true, false, false}, {{{Z, false}}, false, false, true},
                 {{}, false, false, false}},
             "hold");
  // Down and up within one step: pressed in it, released in the next.
  run_script(Z, {{{{Z, true}, {Z, false}}, true, true, false}, {{}, false, false, true}, {{}, false, false, false}},
             "tap");
  // Up and down again between two steps of holding: both show.
  run_script(Z, {{{{Z, true}}, true, true, false}, {{{Z, false}, {Z, true}}, true, true, true}}, "re-press");
  // Two taps in a row.
  run_script(Z, {{{{Z, true}, {Z, false}}, true, true, false}, {{{Z, true}, {Z, false}}, true, true, true},
                 {{}, false, false, true}},
             "double tap");
}

TEST_F(Input, ChangesWaitForTheNextStep) {
  input_begin_step();
  // Pressed after the step began, so the per-step check still reads up while the direct check
  // already reads down.
  keyboard_key_press(vk_left);
  EXPECT_FALSE(keyboard_check(vk_left));
  EXPECT_TRUE(keyboard_check_direct(vk_left));
  input_begin_step();
  EXPECT_TRUE(keyboard_check(vk_left));
}

TEST_F(Input, ModifiersAnyKeyAndLastKey) {
  keyboard_key_press(vk_rshift);
  input_begin_step();
  // vk_shift answers for either side, while vk_lshift and vk_rshift stay separate.
  EXPECT_TRUE(keyboard_check(vk_shift));
  EXPECT_TRUE(keyboard_check_pressed(vk_shift));
  EXPECT_TRUE(keyboard_check(vk_rshift));
  EXPECT_FALSE(keyboard_check(vk_lshift));
  EXPECT_EQ(keyboard_key, vk_rshift);
  EXPECT_TRUE(keyboard_check(vk_anykey));
  EXPECT_TRUE(keyboard_check_pressed(vk_anykey));
  EXPECT_FALSE(keyboard_check(vk_nokey));
  // The left shift goes down before the right comes up. The combined key therefore has no edge in
  // this step, though the current key moves from right to left.
  keyboard_key_press(vk_lshift);
  keyboard_key_release(vk_rshift);
  input_begin_step();
  EXPECT_TRUE(keyboard_check(vk_shift));  // still one shift held
  EXPECT_FALSE(keyboard_check_pressed(vk_shift));
  EXPECT_FALSE(keyboard_check_released(vk_shift));
  EXPECT_EQ(keyboard_key, vk_lshift);
  keyboard_key_release(vk_lshift);
  input_begin_step();
  EXPECT_TRUE(keyboard_check_released(vk_shift));
  // With nothing held the current key falls back to 0, but the last key is kept.
  EXPECT_EQ(keyboard_key, 0);
  EXPECT_EQ(keyboard_lastkey, vk_lshift);
  EXPECT_TRUE(keyboard_check(vk_nokey));
  // A tapped key is still the current key in the step it is pressed.
  keyboard_key_press('R');
  keyboard_key_release('R');
  input_begin_step();
  EXPECT_EQ(keyboard_key, 'R');
  // Codes outside the key range must read as not held rather than index anything: one below 0,
  // 256, a huge value, and 0.0 / 0.0, which is NaN and can't be converted to an integer with a
  // defined result.
  for (double bad : {-1.0, 256.0, 1e9, 0.0 / 0.0}) EXPECT_FALSE(keyboard_check(bad)) << bad;
}

TEST_F(Input, IoClearForgetsHeldKeysUntilPressedAgain) {
  keyboard_key_press('Z');
  input_begin_step();
  // Takes effect at once, with no new step needed, and the key stays up afterwards even though no
  // release was fed in.
  io_clear();
  EXPECT_FALSE(keyboard_check('Z'));
  EXPECT_EQ(keyboard_key, 0);
  input_begin_step();
  EXPECT_FALSE(keyboard_check('Z'));
  EXPECT_FALSE(keyboard_check_pressed('Z'));
  keyboard_key_release('Z');  // the physical release of a cleared key changes nothing
  input_begin_step();
  EXPECT_FALSE(keyboard_check_released('Z'));
  keyboard_key_press('Z');
  input_begin_step();
  EXPECT_TRUE(keyboard_check_pressed('Z'));
  // Cleared while held and pressed again before the next step, by either clear.
  for (int by_key = 0; by_key < 2; ++by_key) {
    // Lets go of the key left held by the code above or by the previous pass, so each pass starts
    // from a clean press.
    keyboard_key_release('Z');
    input_begin_step();
    keyboard_key_press('Z');
    input_begin_step();
    // No step sees the key up between the clear and the new press, yet the press must still count
    // as a new one.
    by_key ? keyboard_clear('Z') : io_clear();
    keyboard_key_press('Z');
    input_begin_step();
    EXPECT_TRUE(keyboard_check_pressed('Z')) << by_key;
    EXPECT_TRUE(keyboard_check('Z')) << by_key;
  }
}

TEST_F(Input, GamepadButtonsThresholdAndAxes) {
  EXPECT_FALSE(gamepad_is_connected(0));
  EXPECT_FALSE(gamepad_button_check(-1, gp_face1));
  // Setting a button is enough to make pad 0 connected; pad 1 is unaffected.
  gamepad_button_set(0, gp_face1, true);
  input_begin_step();
  EXPECT_TRUE(gamepad_is_connected(0));
  EXPECT_TRUE(gamepad_button_check(0, gp_face1));
  EXPECT_TRUE(gamepad_button_check_pressed(0, gp_face1));
  EXPECT_FALSE(gamepad_button_check(1, gp_face1));
  EXPECT_FALSE(gamepad_button_check(0, gp_axislh));
  gamepad_button_set(0, gp_face1, false);
  input_begin_step();
  EXPECT_TRUE(gamepad_button_check_released(0, gp_face1));

  // Triggers are buttons held at or above the threshold.
  gamepad_set_button_threshold(0, 0.3);
  // This setter takes the button as an offset from gp_face1 and an analogue value. At 0.25 the
  // trigger is under the 0.3 threshold and not held, though its raw value can still be read; at
  // 0.35 it crosses and counts as pressed.
  input::pad_set_button(0, gp_shoulderlb - gp_face1, 0.25);
  input_begin_step();
  EXPECT_FALSE(gamepad_button_check(0, gp_shoulderlb));
  EXPECT_DOUBLE_EQ(gamepad_button_value(0, gp_shoulderlb), 0.25);
  input::pad_set_button(0, gp_shoulderlb - gp_face1, 0.35);
  input_begin_step();
  EXPECT_TRUE(gamepad_button_check_pressed(0, gp_shoulderlb));

  gamepad_set_axis_deadzone(0, 0.2);
  // Axis values are read straight away, without a step. With a dead zone of 0.2, 0.15 reads as 0,
  // while -0.5 comes back unchanged rather than rescaled to the remaining range.
  input::pad_set_axis(0, 0, 0.15);
  EXPECT_EQ(gamepad_axis_value(0, gp_axislh), 0);
  input::pad_set_axis(0, 0, -0.5);
  EXPECT_DOUBLE_EQ(gamepad_axis_value(0, gp_axislh), -0.5);

  // The trigger is still held at 0.35 here, so this also shows that disconnecting drops held
  // buttons.
  gamepad_set_connected(0, false);
  input_begin_step();
  EXPECT_FALSE(gamepad_is_connected(0));
  EXPECT_FALSE(gamepad_button_check(0, gp_shoulderlb));
  EXPECT_EQ(gamepad_get_description(0), "");
}

TEST_F(Input, SdlKeysMapToTheGamesCodes) {
  // Pairs a physical key and its layout label with the expected code. Letters follow the label, so
  // the Q position labelled A gives 65, but the digit row follows the position, so the 1 key
  // labelled with an ampersand still gives 49. A key with no code gives 0.
  struct Case {
    SDL_Scancode sc;
    SDL_Keycode kc;
    int code;
  } cases[] = {
      {SDL_SCANCODE_A, SDLK_a, 65},        {SDL_SCANCODE_Z, SDLK_z, 90},
      {SDL_SCANCODE_Q, SDLK_a, 65},        // a French layout: the label counts
      {SDL_SCANCODE_0, SDLK_0, 48},        {SDL_SCANCODE_1, SDLK_AMPERSAND, 49},
      {SDL_SCANCODE_F1, SDLK_F1, 112},     {SDL_SCANCODE_F12, SDLK_F12, 123},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},  {SDL_SCANCODE_UP, SDLK_UP, 38},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39}, {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 161},
      {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 162}, {SDL_SCANCODE_RALT, SDLK_RALT, 165},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32}, {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27}, {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
      {SDL_SCANCODE_KP_9, SDLK_KP_9, 105}, {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186},
      {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222}, {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192},
      {SDL_SCANCODE_MUTE, SDLK_MUTE, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(input::key_from_sdl(c.sc, c.kc), c.code) << SDL_GetScancodeName(c.sc);
}

TEST_F(Input, SdlKeyEventsReachTheState) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_LSHIFT;
  e.key.keysym.sym = SDLK_LSHIFT;
  input_handle_sdl_event(&e);
  input_begin_step();
  EXPECT_TRUE(keyboard_check_pressed(vk_shift));
  // The same event is reused with only its type changed, so the release names the same key as the
  // press.
  e.type = SDL_KEYUP;
  input_handle_sdl_event(&e);
  input_begin_step();
  EXPECT_TRUE(keyboard_check_released(vk_lshift));

  // Losing the focus lets go of every key.
  keyboard_key_press('Z');
  input_begin_step();
  // Unlike io_clear, losing the focus reports a release in the next step, so code waiting for one
  // still sees it.
  SDL_Event f{};
  f.type = SDL_WINDOWEVENT;
  f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input_handle_sdl_event(&f);
  input_begin_step();
  EXPECT_TRUE(keyboard_check_released('Z'));
  EXPECT_FALSE(keyboard_check(vk_anykey));
}
