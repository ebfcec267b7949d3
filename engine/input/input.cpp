// Keyboard and gamepad state per step. Devices (SDL or a replay) change the raw
// state at any time; input_begin_step turns the changes into the step's held,
// pressed and released flags, so every event of a step sees the same input.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ds.h"
#include "engine/core/real.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/io/files.h"

namespace engine {

// Turns raw key, mouse button and gamepad changes into flags that stay fixed for a step. Device
// code calls set_key, mouse_button_set or the pad functions, which record changes in a Channel;
// input_begin_step settles them, and the held, pressed and released queries read the result.
// Channels with something to settle are listed in g_live, so code that clears one directly must
// also prune or empty that list. Gamepad arrivals and losses queue as reports, which
// input_begin_step hands to the instances last.
int keyboard_key = 0;
int keyboard_lastkey = 0;
double async_load = -1;

namespace input {

namespace {

struct Channel;
// The channels that are not idle, each once; the step looks at these only.
std::vector<Channel*> g_live;

// One key or button. A press and a release within one step still show: pressed
// in that step, released in the next.
// Eight bytes, all zero when idle: most of the 256 keys are, every step.
struct alignas(8) Channel {
  bool raw = false, held = false, pressed = false, released = false;
  // These remember changes that raw alone would lose, such as down and up again before the next
  // step.
  bool saw_down = false, saw_up = false, deferred_release = false;
  // Fills the eighth byte, so idle() compares no padding, whose value would be unspecified.
  bool unused_ = false;

  bool idle() const {
    uint64_t w;
    std::memcpy(&w, this, sizeof w);
    return w == 0;
  }

  // Repeats of the current state are ignored, so a key repeat makes no new press. The idle test
  // must come before raw changes: it is what lists the channel in g_live just once.
  void set(bool down) {
    if (down == raw) return;
    if (idle()) g_live.push_back(this);
    raw = down;
    (down ? saw_down : saw_up) = true;
  }
  // A tap between two steps arrives with raw false and saw_down true. This step then gives pressed
  // and held, the next gives released through deferred_release, and the one after leaves the
  // channel idle.
  void step() {
    if (idle()) return;  // idle: stays idle
    pressed = released = false;
    bool h = held;
    // Pays out the release owed by a tap before looking at new changes, so a second tap shows
    // released and pressed in one step.
    if (deferred_release) {
      released = true;
      h = false;
      deferred_release = false;
    }
    if (raw) {
      if (!h) {
        pressed = true;
      } else if (saw_up) {  // let go and pressed again within the step
        pressed = released = true;
      }
      h = true;
    } else if (h) {
      released = true;
      h = false;
    } else if (saw_down) {
      pressed = true;
      h = true;
      deferred_release = true;
    }
    held = h;
    saw_down = saw_up = false;
  }
  void clear() { *this = Channel{}; }
};
static_assert(sizeof(Channel) == 8, "a channel is one word");

// After channels were cleared behind set()'s back: the idle ones leave the list.
void prune_live() { std::erase_if(g_live, [](const Channel* c) { return c->idle(); }); }

// The settings live here too, so pad_connect, which replaces the whole Pad, puts dead zone and
// threshold back to their defaults.
struct Pad {
  bool connected = false;
  std::string description;
  double deadzone = 0.15, threshold = 0.5;
  double value[kButtons] = {};
  double axis[kAxes] = {};
  Channel ch[kButtons];
};

Channel g_keys[256];
Channel g_mouse[4];
double g_mouse_fx = 0, g_mouse_fy = 0;
int g_last_pressed = 0;  // last key that went down since the previous step
Pad g_pads[kSlots];
std::vector<std::pair<std::string, int>> g_async;  // pending hot-plug reports

bool key_ok(double k) { return std::isfinite(k) && k >= 0 && k < 256; }
Pad* pad(double slot) {
  if (!std::isfinite(slot) || slot < 0 || slot >= kSlots) return nullptr;
  return &g_pads[static_cast<int>(slot)];
}
int button_index(double b) {
  // The negated comparison rejects NaN as well, since NaN compares false.
  if (!(std::fabs(b) < 1e9)) return -1;  // finite but huge would not fit the int
  int i = static_cast<int>(b) - gp_face1;
  return b == std::floor(b) && i >= 0 && i < kButtons ? i : -1;
}

// The test against 0 matters when the threshold is 0: a button at rest would otherwise count as
// down.
void update_pad_channel(Pad& p, int i) { p.ch[i].set(p.value[i] > 0 && p.value[i] >= p.threshold); }

void report(const char* type, int slot) { g_async.emplace_back(type, slot); }

void dispatch_async() {
  // Reports made while instances run their handlers wait for the next step.
  auto pending = std::move(g_async);
  // A moved-from vector has no promised contents, so it is emptied before handlers can add to it.
  g_async.clear();
  for (const auto& [type, slot] : pending) {
    double m = ds_map_create();
    ds_map_add(m, "event_type", type);
    ds_map_add(m, "pad_index", slot);
    async_load = m;
    with(all, [](Instance& i) { event_perform(i, EventType::AsyncSystem, 0); });
    async_load = -1;
    // The map lives only while the handlers run; they must copy what they want to keep.
    ds_map_destroy(m);
  }
}

}  // namespace

void set_key(int code, bool down) {
  // Codes 0 and 1 are vk_nokey and vk_anykey, which are questions to the query functions and have
  // no state to set.
  if (code <= vk_anykey || code > 255) return;
  // A generic modifier on its own stands for the left key.
  if (code == vk_shift) code = vk_lshift;
  if (code == vk_control) code = vk_lcontrol;
  if (code == vk_alt) code = vk_lalt;
  g_keys[code].set(down);
  if (down) {
    g_last_pressed = code;
    keyboard_lastkey = code;
  }
  struct Sides {
    int generic, left, right;
  } const sides[] = {{vk_shift, vk_lshift, vk_rshift}, {vk_control, vk_lcontrol, vk_rcontrol},
                     {vk_alt, vk_lalt, vk_ralt}};
  // The generic code stays down until both sides are up: with both Shift keys held, letting go of
  // the left leaves vk_shift down.
  for (const auto& s : sides)
    if (code == s.left || code == s.right) g_keys[s.generic].set(g_keys[s.left].raw || g_keys[s.right].raw);
}

void pad_connect(int slot, const std::string& description) {
  Pad* p = pad(slot);
  if (!p || p->connected) return;
  *p = Pad{};
  // Replacing the Pad wiped channels that may still be listed from the last disconnect. A stale
  // entry would be listed twice after the next press and stepped twice, which loses the pressed
  // flag.
  prune_live();
  p->connected = true;
  p->description = description;
  report("gamepad discovered", slot);
}

void pad_disconnect(int slot) {
  Pad* p = pad(slot);
  if (!p || !p->connected) return;
  for (int i = 0; i < kButtons; ++i) {
    p->value[i] = 0;
    // Going through set() keeps the channel in g_live until step() has settled it.
    p->ch[i].set(false);
  }
  for (double& a : p->axis) a = 0;
  p->connected = false;
  report("gamepad lost", slot);
}

void pad_set_button(int slot, int index, double value) {
  Pad* p = pad(slot);
  if (!p || index < 0 || index >= kButtons) return;
  p->value[index] = std::clamp(value, 0.0, 1.0);
  update_pad_channel(*p, index);
}

void pad_set_axis(int slot, int index, double value) {
  Pad* p = pad(slot);
  if (!p || index < 0 || index >= kAxes) return;
  p->axis[index] = std::clamp(value, -1.0, 1.0);
}

int pad_free_slot() {
  for (int i = 0; i < kSlots; ++i)
    if (!g_pads[i].connected) return i;
  return -1;
}

}  // namespace input

using namespace input;

bool keyboard_check(double key) {
  if (key == vk_nokey) {
    for (int k = 2; k < 256; ++k)
      if (g_keys[k].held) return false;
    return true;
  }
  if (key == vk_anykey) {
    for (int k = 2; k < 256; ++k)
      if (g_keys[k].held) return true;
    return false;
  }
  return key_ok(key) && g_keys[static_cast<int>(key)].held;
}

bool keyboard_check_pressed(double key) {
  if (key == vk_anykey) {
    for (int k = 2; k < 256; ++k)
      if (g_keys[k].pressed) return true;
    return false;
  }
  return key_ok(key) && key > vk_anykey && g_keys[static_cast<int>(key)].pressed;
}

bool keyboard_check_released(double key) {
  if (key == vk_anykey) {
    for (int k = 2; k < 256; ++k)
      if (g_keys[k].released) return true;
    return false;
  }
  return key_ok(key) && key > vk_anykey && g_keys[static_cast<int>(key)].released;
}

// Reads raw, so it can change in the middle of a step while keyboard_check stays the same.
bool keyboard_check_direct(double key) {
  if (key == vk_anykey) {
    for (int k = 2; k < 256; ++k)
      if (g_keys[k].raw) return true;
    return false;
  }
  return key_ok(key) && key > vk_anykey && g_keys[static_cast<int>(key)].raw;
}

// Clears this one code only: clearing vk_shift leaves vk_lshift as it was.
void keyboard_clear(double key) {
  if (!key_ok(key)) return;
  g_keys[static_cast<int>(key)].clear();
  prune_live();
  if (keyboard_key == static_cast<int>(key)) keyboard_key = 0;
}

// Keys held now read as up until they are pressed again (or the system repeats them).
void io_clear() {
  for (auto& k : g_keys) k.clear();
  prune_live();
  keyboard_key = 0;
  g_last_pressed = 0;
}

void keyboard_key_press(double key) {
  if (key_ok(key)) set_key(static_cast<int>(key), true);
}
void keyboard_key_release(double key) {
  if (key_ok(key)) set_key(static_cast<int>(key), false);
}

bool gamepad_is_supported() { return true; }
bool gamepad_is_connected(double slot) {
  Pad* p = pad(slot);
  return p && p->connected;
}
double gamepad_get_device_count() { return kSlots; }

bool gamepad_button_check(double slot, double button) {
  Pad* p = pad(slot);
  int i = button_index(button);
  return p && p->connected && i >= 0 && p->ch[i].held;
}
bool gamepad_button_check_pressed(double slot, double button) {
  Pad* p = pad(slot);
  int i = button_index(button);
  return p && p->connected && i >= 0 && p->ch[i].pressed;
}
bool gamepad_button_check_released(double slot, double button) {
  Pad* p = pad(slot);
  int i = button_index(button);
  return p && p->connected && i >= 0 && p->ch[i].released;
}
double gamepad_button_value(double slot, double button) {
  Pad* p = pad(slot);
  int i = button_index(button);
  return p && p->connected && i >= 0 ? p->value[i] : 0;
}
double gamepad_axis_value(double slot, double axis) {
  Pad* p = pad(slot);
  if (!p || !p->connected || !(std::fabs(axis) < 1e9)) return 0;
  int i = static_cast<int>(axis) - gp_axislh;
  if (axis != std::floor(axis) || i < 0 || i >= kAxes) return 0;
  // The dead zone is a plain cut without rescaling: at the default 0.15, 0.14 reads 0 and 0.16
  // reads 0.16.
  return std::fabs(p->axis[i]) < p->deadzone ? 0 : p->axis[i];
}
void gamepad_set_axis_deadzone(double slot, double dz) {
  if (Pad* p = pad(slot)) p->deadzone = std::isfinite(dz) ? std::clamp(dz, 0.0, 1.0) : p->deadzone;
}
void gamepad_set_button_threshold(double slot, double t) {
  Pad* p = pad(slot);
  if (!p || !std::isfinite(t)) return;
  p->threshold = std::clamp(t, 0.0, 1.0);
  // A value that has not moved may now lie on the other side: a trigger at 0.4 goes down when the
  // threshold drops from 0.5 to 0.3.
  for (int i = 0; i < kButtons; ++i) update_pad_channel(*p, i);
}
// The view points into the Pad's own string; copy it to keep it past a reconnect or input_reset.
std::string_view gamepad_get_description(double slot) {
  Pad* p = pad(slot);
  return p && p->connected ? std::string_view(p->description) : std::string_view();
}

void gamepad_set_connected(double slot, bool connected) {
  if (!pad(slot)) return;
  if (connected)
    pad_connect(static_cast<int>(slot), "Virtual gamepad");
  else
    pad_disconnect(static_cast<int>(slot));
}

void gamepad_button_set(double slot, double button, bool down) {
  Pad* p = pad(slot);
  int i = button_index(button);
  if (!p || i < 0) return;
  // Connecting comes before setting the button, because pad_connect wipes the Pad.
  if (!p->connected) pad_connect(static_cast<int>(slot), "Virtual gamepad");
  pad_set_button(static_cast<int>(slot), i, down ? 1 : 0);
}

void input_begin_step() {
  // Channels are independent of each other: their order does not matter.
  for (size_t j = 0; j < g_live.size();) {
    Channel* c = g_live[j];
    c->step();
    if (c->idle()) {
      // The last channel moves into place j, so j does not advance and that channel is stepped
      // next.
      g_live[j] = g_live.back();
      g_live.pop_back();
    } else {
      ++j;
    }
  }
  // The newest key takes over only if it really went down this step, not on a mere repeat;
  // otherwise the old one stays until it is no longer held.
  if (g_last_pressed && g_keys[g_last_pressed].pressed)
    keyboard_key = g_last_pressed;
  else if (keyboard_key && !g_keys[keyboard_key].held)
    keyboard_key = 0;
  g_last_pressed = 0;
  // Runs last, so the handlers see this step's flags.
  dispatch_async();
}

// All channels are zeroed, so g_live can simply be emptied. Pads vanish without a "gamepad lost"
// report, and pending reports are dropped.
void input_reset() {
  for (auto& k : g_keys) k.clear();
  for (auto& m : g_mouse) m.clear();
  g_mouse_fx = g_mouse_fy = 0;
  for (auto& p : g_pads) p = Pad{};
  g_live.clear();
  g_async.clear();
  keyboard_key = keyboard_lastkey = g_last_pressed = 0;
  async_load = -1;
}

namespace {
// Buttons index g_mouse by their own codes 1 to 3; element 0 is not handed out.
Channel* mouse_channel(double button) {
  int b = static_cast<int>(button);
  return b >= 1 && b <= 3 ? &g_mouse[b] : nullptr;
}
}  // namespace

bool mouse_check_button(double button) {
  Channel* c = mouse_channel(button);
  return c && c->held;
}
bool mouse_check_button_pressed(double button) {
  Channel* c = mouse_channel(button);
  return c && c->pressed;
}
bool mouse_check_button_released(double button) {
  Channel* c = mouse_channel(button);
  return c && c->released;
}
// A room without views shows itself whole.
double mouse_x() { return view_wview[0] > 0 ? view_xview[0] + g_mouse_fx * view_wview[0] : g_mouse_fx * room_width; }
// With view 0 at y 100 and 608 high, a pointer halfway down (0.5) is at 100 + 304 = 404.
double mouse_y() { return view_hview[0] > 0 ? view_yview[0] + g_mouse_fy * view_hview[0] : g_mouse_fy * room_height; }
void mouse_set_position(double fx, double fy) {
  g_mouse_fx = fx;
  g_mouse_fy = fy;
}
void mouse_button_set(double button, bool down) {
  if (Channel* c = mouse_channel(button)) c->set(down);
}

}  // namespace engine
