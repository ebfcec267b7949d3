#pragma once
// Input internals shared by the state machine and the SDL layer.
#include <string>

namespace engine::input {

constexpr int kSlots = 12;     // gamepad slots
constexpr int kButtons = 16;   // gp_face1 .. gp_padr
constexpr int kAxes = 4;       // gp_axislh .. gp_axisrv

// The game's key code for an SDL key, 0 when it has none.
int key_from_sdl(int scancode, int keycode);
// Physical key change (window mode and replays); the generic Shift/Control/Alt
// codes follow their left and right keys.
void set_key(int code, bool down);
// Gamepad changes from the SDL layer.
void pad_connect(int slot, const std::string& description);
void pad_disconnect(int slot);
void pad_set_button(int slot, int index, double value);  // index 0..15, value 0..1
void pad_set_axis(int slot, int index, double value);    // -1..1
// First slot with nothing connected, -1 when all are taken.
int pad_free_slot();

}  // namespace engine::input
