// The Kid in a final-stage room with every instance awake (the star camera culls
// nothing then), so a room test can stand him anywhere and walk him about.
#pragma once

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "star/camera.h"

namespace finaltest {

inline objPlayer* placeKid(double x, double y) {
  engine::first<objMirvoStarStageCam>()->disable_objects = 0;
  engine::instance_activate_all();
  objPlayer* kid = engine::first<objPlayer>();
  if (!kid) return nullptr;
  kid->x = kid->xprevious = x;
  kid->y = kid->yprevious = y;
  return kid;
}

// Runs right for `steps` and returns the Kid then (null if he is gone).
inline objPlayer* runRight(int steps) {
  engine::keyboard_key_press(global.rightButton[0]);
  fx::step(steps);
  engine::keyboard_key_release(global.rightButton[0]);
  return engine::first<objPlayer>();
}

}  // namespace finaltest
