#pragma once
// The stage's solid block: a plain wall for the Kid, drawn with black lines that
// slide in from the outer edges of the shape the blocks make together.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objJeskBlock : public objBlock {
  QLMR_OBJECT(objJeskBlock, objBlock, 33000)
 public:
  double up = 0, down = 0, left = 0, right = 0;
  double ul = 0, ur = 0, dl = 0, dr = 0;
  double active = 1, special = 0, step = 0, onscreen = 0;
  double xx = 0, yy = 0;  // the secret room's frame: where it stands from the Kid
  QLMR_VARS(up, down, left, right, ul, ur, dl, dr, active, special, step, onscreen, xx, yy)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

namespace jesk {
// One cycle of the sliding line (15 pixels of inset) lasts 35.25 steps at full speed.
inline constexpr double kLineCycle = 15;
inline constexpr double kLineSteps = 35.25;
}  // namespace jesk
