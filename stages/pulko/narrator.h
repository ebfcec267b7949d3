#pragma once
// The tower's narrator: a box at the top of the screen typing the floor's
// line; invisible triggers hand it new lines. It never follows the Kid off its floor.
#include <string>

#include "engine/engine.h"

// The tower floors in climbing order (the room table's order is not theirs).
bool scrPulkoIsTowerFloor(double room);
// The floor after this one; -1 past the top or off the tower.
int scrPulkoNextFloor(double room);

class objPulkoTextbox : public engine::Instance {
  QLMR_OBJECT(objPulkoTextbox, engine::Instance, 21150)
 public:
  std::string text = "text";
  // Characters revealed, growing by halves.
  double scrollLength = 0;
  double r = -1;
  double f12Timer = 0;
  double boxWidth = 640, boxHeight = 96, boxLeft = 80, boxTop = 16;
  QLMR_VARS(text, scrollLength, r, f12Timer, boxWidth, boxHeight, boxLeft, boxTop)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_draw_gui() override;
};

class objPulkoTextboxTrigger : public engine::Instance {
  QLMR_OBJECT(objPulkoTextboxTrigger, engine::Instance, 21151)
 public:
  std::string text = "text";
  QLMR_VARS(text)
  void ev_step() override;
};
