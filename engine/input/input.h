#pragma once
// Keyboard by the game's key codes 0-255; gamepads by slot and the game's
// button constants. Pressed/released hold for the one step after the change.
#include <string_view>

namespace engine {

constexpr int vk_nokey = 0, vk_anykey = 1, vk_backspace = 8, vk_tab = 9, vk_enter = 13, vk_return = 13,
              vk_shift = 16, vk_control = 17, vk_alt = 18, vk_pause = 19, vk_escape = 27, vk_space = 32,
              vk_pageup = 33, vk_pagedown = 34, vk_end = 35, vk_home = 36, vk_left = 37, vk_up = 38,
              vk_right = 39, vk_down = 40, vk_insert = 45, vk_delete = 46, vk_f1 = 112, vk_f2 = 113,
              vk_f3 = 114, vk_f4 = 115, vk_f5 = 116, vk_f6 = 117, vk_f7 = 118, vk_f8 = 119, vk_f9 = 120,
              vk_f10 = 121, vk_f11 = 122, vk_f12 = 123, vk_lshift = 160, vk_rshift = 161,
              vk_lcontrol = 162, vk_rcontrol = 163, vk_lalt = 164, vk_ralt = 165;

constexpr int gp_face1 = 32769, gp_face2 = 32770, gp_face3 = 32771, gp_face4 = 32772, gp_shoulderl = 32773,
              gp_shoulderr = 32774, gp_shoulderlb = 32775, gp_shoulderrb = 32776, gp_select = 32777,
              gp_start = 32778, gp_stickl = 32779, gp_stickr = 32780, gp_padu = 32781, gp_padd = 32782,
              gp_padl = 32783, gp_padr = 32784;
constexpr int gp_axislh = 32785, gp_axislv = 32786, gp_axisrh = 32787, gp_axisrv = 32788;

bool keyboard_check(double key);
bool keyboard_check_pressed(double key);
bool keyboard_check_released(double key);
bool keyboard_check_direct(double key);
extern int keyboard_key;       // last key held down
extern int keyboard_lastkey;
void keyboard_clear(double key);
void io_clear();
// Makes the engine see a key as down/up from the next step on (replays, tests).
void keyboard_key_press(double key);
void keyboard_key_release(double key);

// The mouse: buttons like keys (pressed/released for one step), the pointer in
// room coordinates of view 0 (the window's picture mapped onto the view).
constexpr int mb_left = 1, mb_right = 2, mb_middle = 3;
bool mouse_check_button(double button);
bool mouse_check_button_pressed(double button);
bool mouse_check_button_released(double button);
double mouse_x();
double mouse_y();
// The window layer and tests: the pointer at a point of the picture (0..1 across
// and down), a button down or up from the next step on.
void mouse_set_position(double fx, double fy);
void mouse_button_set(double button, bool down);

bool gamepad_is_supported();
bool gamepad_is_connected(double slot);
double gamepad_get_device_count();
bool gamepad_button_check(double slot, double button);
bool gamepad_button_check_pressed(double slot, double button);
bool gamepad_button_check_released(double slot, double button);
double gamepad_button_value(double slot, double button);
double gamepad_axis_value(double slot, double axis);
void gamepad_set_axis_deadzone(double slot, double dz);
void gamepad_set_button_threshold(double slot, double t);
std::string_view gamepad_get_description(double slot);
// Replays and tests: set a gamepad button on a slot. A slot used so becomes
// connected, and its discovery is reported like a real gamepad's.
void gamepad_button_set(double slot, double button, bool down);
// Replays and tests: plug a virtual gamepad in or out (reported at the next step).
void gamepad_set_connected(double slot, bool connected);

// The world calls this at the start of every step: pressed/released are
// recomputed from the changes since the previous step. A key pressed and
// released within one step counts as pressed in that step and released in the
// next. Gamepads plugged in or out since then raise the asynchronous system
// event here, on every instance, with `async_load` a map of "event_type"
// ("gamepad discovered" / "gamepad lost") and "pad_index".
void input_begin_step();
// The map of the asynchronous event being run, -1 outside it.
extern double async_load;
void input_reset();
// Window mode: the main loop hands every SDL event here (an SDL_Event*).
void input_handle_sdl_event(const void* sdl_event);
// Window mode: opens game controllers already plugged in.
void input_open_devices();

}  // namespace engine
