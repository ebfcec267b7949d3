#pragma once
// Small helpers the menu screens share.
#include <string>

#include "frame/globals.h"
#include "frame/scripts.h"

namespace menus {
// Menu sounds play once, at priority 0.
inline void snd(int sound) { engine::audio_play_sound(sound, 0, false); }
// A button's name on the device in use, for the key hints.
inline std::string button_name(const Binding& b) {
  return engine::truth(global.controllerMode) ? scrGetControllerBind(b[1]) : scrGetKeybind(b[0]);
}
}  // namespace menus
