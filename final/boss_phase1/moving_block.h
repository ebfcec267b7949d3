#pragma once
// The final stage's moving solid in its least form: when its target changes it
// glides there over move_dur steps, carrying what stands on it. The final
// stage completes it.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"

class objMirvoMovingBlock : public objBetterBlock {
  QLMR_OBJECT(objMirvoMovingBlock, objBetterBlock, 1847)
 public:
  double target_x = 0, target_y = 0, move_dur = 60, easing_style = 0, t = 0, from_x = 0, from_y = 0,
         last_target_x = 0, last_target_y = 0;
  QLMR_VARS(target_x, target_y, move_dur, t, from_x, from_y)
  void ev_create() override;
  void ev_step() override;
};
