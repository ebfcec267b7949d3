// Temporary do-nothing definitions so everything links before the module lands.
// The module owner deletes this file when the real definitions exist.
#include "engine/input/input.h"
#include <string>
#include <vector>
#include <string_view>
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace engine {
// Empty braces value-initialise the return type, so each query answers false, 0.0 or an empty
// view, whatever key, slot or button is passed.
bool keyboard_check(double key) { return {}; }
bool keyboard_check_pressed(double key) { return {}; }
bool keyboard_check_released(double key) { return {}; }
bool keyboard_check_direct(double key) { return {}; }
// Objects at namespace scope start at zero. They are real definitions, so a second definition of
// either name elsewhere in the program would break the link.
int keyboard_key;
int keyboard_lastkey;
void keyboard_clear(double key) {}
void io_clear() {}
void keyboard_key_press(double key) {}
void keyboard_key_release(double key) {}
bool gamepad_is_supported() { return {}; }
bool gamepad_is_connected(double slot) { return {}; }
double gamepad_get_device_count() { return {}; }
bool gamepad_button_check(double slot, double button) { return {}; }
bool gamepad_button_check_pressed(double slot, double button) { return {}; }
bool gamepad_button_check_released(double slot, double button) { return {}; }
double gamepad_button_value(double slot, double button) { return {}; }
double gamepad_axis_value(double slot, double axis) { return {}; }
void gamepad_set_axis_deadzone(double slot, double dz) {}
void gamepad_set_button_threshold(double slot, double t) {}
// The default view has a null data pointer and length 0, so read it by its length, not as a C
// string.
std::string_view gamepad_get_description(double slot) { return {}; }
void gamepad_button_set(double slot, double button, bool down) {}
void input_begin_step() {}
void input_reset() {}
// The pointer is never dereferenced, so null is accepted too.
void input_handle_sdl_event(const void* sdl_event) {}
void input_open_devices() {}
}
