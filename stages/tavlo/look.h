#pragma once
// The forest's look: the settings object dresses cherries and vines in the
// stage's sprites and drops a leaf from the top every 50 steps; leaves sink and
// swing, carry across the stage's rooms and vanish outside it; the hint arrow
// fades in and blinks.
#include "engine/engine.h"

class objTavloDestroyLeaf_StopBoulder;

class objTavloDesignSettings : public engine::Instance {
  QLMR_OBJECT(objTavloDesignSettings, engine::Instance, 27000)
 public:
  double timer = 0;
  QLMR_VARS(timer)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objTavloDesignSettings)
};

class objTavloLeaf : public engine::Instance {
  QLMR_OBJECT(objTavloLeaf, engine::Instance, 27001)
 public:
  double timer = 0, fall_speed = 0, angle_rotation = 0, sway_randomness = 0, sway_base = 0, frequency = 0,
         amplitude = 0, amplitude_max = 0, x_offset = 0;
  QLMR_VARS(timer, fall_speed, angle_rotation, sway_randomness, sway_base, frequency, amplitude, amplitude_max,
            x_offset)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_outside_room() override { instance_destroy(); }
  void col_objTavloDestroyLeaf_StopBoulder(objTavloDestroyLeaf_StopBoulder& other);
};

class objTavloArrow : public engine::Instance {
  QLMR_OBJECT(objTavloArrow, engine::Instance, 27002)
 public:
  void ev_create() override;
  void ev_step() override;
};
