// Window mode: SDL keyboard events and game controllers into the input state.
#include <SDL.h>

#include <map>

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/gfx/internal.h"

namespace engine {

namespace input {

// Gives the virtual key code used by the input state, or 0 for a key with no mapping. The layout's
// keycode is tried before the physical scancode, so the order of the tests matters: on a French
// keyboard the key in the US Q position reports 'a' and returns 'A' (65), where its scancode alone
// would give 'Q'.
int key_from_sdl(int scancode, int keycode) {
  // Letters and digits follow the label on the key (the keyboard layout).
  if (keycode >= 'a' && keycode <= 'z') return keycode - 'a' + 'A';
  if (keycode >= '0' && keycode <= '9') return keycode;
  // Reached when the layout gives no Latin letter or digit here, as on a Cyrillic layout; the
  // key's US position then decides.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + scancode - SDL_SCANCODE_A;
  // SDL numbers the digit scancodes 1 to 9 and then 0, so 0 cannot join this range and has its own
  // case in the switch.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + scancode - SDL_SCANCODE_1;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return vk_f1 + scancode - SDL_SCANCODE_F1;
  // F13 to F24 form a separate scancode range in SDL, not following on from F12, so they need
  // their own base: F13 gives 124 and F24 gives 135.
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) return 124 + scancode - SDL_SCANCODE_F13;
  // Keypad digits have keycodes of their own in SDL, so they pass the digit test above and stay
  // distinct from the top row: keypad 5 gives 101, top row 5 gives 53. Keypad 0 comes after 9 in
  // SDL and is handled in the switch.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return 97 + scancode - SDL_SCANCODE_KP_1;
  switch (scancode) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: case SDL_SCANCODE_RETURN2: return vk_enter;
    case SDL_SCANCODE_ESCAPE: return vk_escape;
    case SDL_SCANCODE_BACKSPACE: return vk_backspace;
    case SDL_SCANCODE_TAB: return vk_tab;
    case SDL_SCANCODE_SPACE: return vk_space;
    case SDL_SCANCODE_MINUS: return 189;
    case SDL_SCANCODE_EQUALS: return 187;
    case SDL_SCANCODE_LEFTBRACKET: return 219;
    case SDL_SCANCODE_RIGHTBRACKET: return 221;
    case SDL_SCANCODE_BACKSLASH: case SDL_SCANCODE_NONUSHASH: return 220;
    case SDL_SCANCODE_SEMICOLON: return 186;
    case SDL_SCANCODE_APOSTROPHE: return 222;
    case SDL_SCANCODE_GRAVE: return 192;
    case SDL_SCANCODE_COMMA: return 188;
    case SDL_SCANCODE_PERIOD: return 190;
    case SDL_SCANCODE_SLASH: return 191;
    case SDL_SCANCODE_NONUSBACKSLASH: return 226;
    case SDL_SCANCODE_CAPSLOCK: return 20;
    case SDL_SCANCODE_PRINTSCREEN: return 44;
    case SDL_SCANCODE_SCROLLLOCK: return 145;
    case SDL_SCANCODE_PAUSE: return vk_pause;
    case SDL_SCANCODE_INSERT: return vk_insert;
    case SDL_SCANCODE_HOME: return vk_home;
    case SDL_SCANCODE_PAGEUP: return vk_pageup;
    case SDL_SCANCODE_DELETE: return vk_delete;
    case SDL_SCANCODE_END: return vk_end;
    case SDL_SCANCODE_PAGEDOWN: return vk_pagedown;
    case SDL_SCANCODE_RIGHT: return vk_right;
    case SDL_SCANCODE_LEFT: return vk_left;
    case SDL_SCANCODE_DOWN: return vk_down;
    case SDL_SCANCODE_UP: return vk_up;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
    case SDL_SCANCODE_KP_DIVIDE: return 111;
    case SDL_SCANCODE_KP_MULTIPLY: return 106;
    case SDL_SCANCODE_KP_MINUS: return 109;
    case SDL_SCANCODE_KP_PLUS: return 107;
    case SDL_SCANCODE_KP_PERIOD: return 110;
    case SDL_SCANCODE_APPLICATION: return 93;
    case SDL_SCANCODE_LCTRL: return vk_lcontrol;
    case SDL_SCANCODE_RCTRL: return vk_rcontrol;
    case SDL_SCANCODE_LSHIFT: return vk_lshift;
    case SDL_SCANCODE_RSHIFT: return vk_rshift;
    case SDL_SCANCODE_LALT: return vk_lalt;
    case SDL_SCANCODE_RALT: return vk_ralt;
    case SDL_SCANCODE_LGUI: return 91;
    case SDL_SCANCODE_RGUI: return 92;
    // The event handler hands this 0 to set_key without filtering it.
    default: return 0;
  }
}

namespace {

// What an open controller needs for its events and its closing: the SDL handle to release and the
// pad slot its input goes to.
struct Open {
  SDL_GameController* gc;
  int slot;
};
std::map<SDL_JoystickID, Open> g_open;  // by joystick instance id

// Takes a device index, which is valid just while the device list stays the same, and turns it
// into the lasting instance id that later events carry.
void open_device(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  SDL_JoystickID jid = SDL_JoystickGetDeviceInstanceID(device_index);
  if (g_open.count(jid)) return;  // already open (start-up scan and the added event both report it)
  // The slot is looked up before the controller is opened, so with no slot free there is no handle
  // to give back. Such a controller stays out of g_open and its later events are dropped.
  int slot = pad_free_slot();
  if (slot < 0) return;
  SDL_GameController* gc = SDL_GameControllerOpen(device_index);
  if (!gc) return;
  const char* name = SDL_GameControllerName(gc);
  g_open[jid] = {gc, slot};
  // SDL may have no name for a controller and then returns null, hence the fallback.
  pad_connect(slot, name ? name : "Gamepad");
}

// Takes an instance id, not a device index. An id that was not opened, for instance for lack of a
// slot, is ignored. The entry is erased last because the slot and the handle are read from it.
void close_device(SDL_JoystickID jid) {
  auto it = g_open.find(jid);
  if (it == g_open.end()) return;
  pad_disconnect(it->second.slot);
  SDL_GameControllerClose(it->second.gc);
  g_open.erase(it);
}

// SDL button -> index from gp_face1, in the game's order.
int button_from_sdl(int b) {
  // Indices 6 and 7 are left out because the triggers fill them from axis events. Buttons with no
  // index give -1, which the caller drops.
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 8;
    case SDL_CONTROLLER_BUTTON_START: return 9;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 10;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 11;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 12;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 13;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 14;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 15;
    default: return -1;
  }
}

}  // namespace

}  // namespace input

using namespace input;

void input_open_devices() {
  // Starts the controller subsystem if nobody has yet; if that fails, the game runs on without
  // pads.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open_device(i);
}

// The pointer must be to an SDL_Event. Event types not listed here are ignored.
void input_handle_sdl_event(const void* sdl_event) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdl_event);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats only matter after io_clear, where they bring a held key back.
      set_key(key_from_sdl(e.key.keysym.scancode, e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    // The loop starts at 2, so codes 0 and 1 are left alone. Mouse and pad buttons keep their
    // state on focus loss.
    case SDL_WINDOWEVENT:
      // Keys let go while another window has the focus never report their release.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        for (int k = 2; k < 256; ++k) set_key(k, false);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The pointer over the picture, whatever the window's size and bars.
      int px = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
      int py = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
      int x, y, w, h;
      gfx::window_content_rect(x, y, w, h);
      // The position is a fraction of the picture: with x = 100, w = 800 and px = 500 it is 0.5.
      // Over the bars it falls below 0 or above 1. An empty rectangle would divide by zero, so the
      // old position is kept then.
      if (w > 0 && h > 0) mouse_set_position(static_cast<double>(px - x) / w, static_cast<double>(py - y) / h);
      if (e.type != SDL_MOUSEMOTION) {
        // Buttons other than these three become 0 and are not passed on.
        int b = e.button.button == SDL_BUTTON_LEFT ? mb_left : e.button.button == SDL_BUTTON_RIGHT ? mb_right
                : e.button.button == SDL_BUTTON_MIDDLE                             ? mb_middle
                                                                                   : 0;
        if (b) mouse_button_set(b, e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    }
    // SDL puts a device index in `which` for this event but an instance id for the removal below,
    // so the two functions take different arguments.
    case SDL_CONTROLLERDEVICEADDED: open_device(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: close_device(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = g_open.find(e.cbutton.which);
      int b = button_from_sdl(e.cbutton.button);
      // Digital buttons are stored as full (1) or no (0) pressure, on the same scale as the
      // triggers.
      if (it != g_open.end() && b >= 0) pad_set_button(it->second.slot, b, e.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = g_open.find(e.caxis.which);
      if (it == g_open.end()) break;
      // Sticks run from -32768 to 32767, so full left comes out a hair under -1; triggers run from
      // 0 to 1.
      double v = e.caxis.value / 32767.0;
      int slot = it->second.slot;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pad_set_axis(slot, 0, v); break;
        case SDL_CONTROLLER_AXIS_LEFTY: pad_set_axis(slot, 1, v); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: pad_set_axis(slot, 2, v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: pad_set_axis(slot, 3, v); break;
        // Triggers are the shoulder buttons lb/rb, held above the threshold.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad_set_button(slot, 6, v); break;
        // The analog value is passed on as it is, not reduced to 0 or 1 here.
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad_set_button(slot, 7, v); break;
        default: break;
      }
      break;
    }
    default: break;
  }
}

}  // namespace engine
