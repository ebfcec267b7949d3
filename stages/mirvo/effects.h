/*
 * Declares effect instances that derive directly from engine::Instance and do their work in event
 * overrides. Field initialisers give starting values, which some ev_create methods set again. Most
 * effects end themselves, through an alarm, a finished fade, the end of a path or the end of an
 * animation; the vignette has no such ending here and frees its surface when destroyed or when the
 * room ends.
 */
#pragma once
// The stage's screen effects: path arrows before the first wave, the view
// shake, the vignette with its hurt flash, the fade-in, and the finish beam.
#include "engine/engine.h"

class objMirvoPathArrowSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoPathArrowSpawner, engine::Instance, 23120)
 public:
  // The path id stays at -1 until ev_create picks one; arrows_spawned counts the pairs still to
  // come in the current burst.
  double path = -1, arrow_spawn_frequency = 150, arrows_per_chunk = 4, arrow_seperation = 10, arrow_speed = 3,
         arrows_spawned = 0;
  QLMR_VARS(arrow_spawn_frequency, arrows_per_chunk, arrow_seperation, arrow_speed, arrows_spawned, path)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class objMirvoPathArrow : public engine::Instance {
  QLMR_OBJECT(objMirvoPathArrow, engine::Instance, 23121)
 public:
  void ev_step() override;
  // Catches arrows that reach the end of the path before their fade has finished.
  void ev_path_end() override { instance_destroy(); }
};

class objMirvoScreenShake : public engine::Instance {
  QLMR_OBJECT(objMirvoScreenShake, engine::Instance, 23130)
 public:
  // Distance is the current reach in view units and shrinks every step; the intensities are
  // degrees added per step to x_t and y_t.
  double distance = 4, duration = 10, x_intensity = 60, y_intensity = 40, x_t = 0, y_t = 0;
  QLMR_VARS(distance, duration, x_intensity, y_intensity, x_t, y_t)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class objMirvoVignetteEffect : public engine::Instance {
  QLMR_OBJECT(objMirvoVignetteEffect, engine::Instance, 23131)
 public:
  // Raising merge_val from outside triggers the flash; ev_step pulls it back towards 0.
  double surf = -4, merge_val = 0, vignette_color = 8421504;
  QLMR_VARS(surf, merge_val, vignette_color)
  void ev_step() override;
  void ev_draw() override;
  void ev_destroy() override { freeSurface(); }
  // The surface is freed here as well, so leaving the room does not depend on a destroy event to
  // release it.
  void ev_room_end() override { freeSurface(); }

 private:
  void freeSurface();
};

class objMirvoFadeInRoom : public engine::Instance {
  QLMR_OBJECT(objMirvoFadeInRoom, engine::Instance, 23132)
 public:
  double fade_alpha = 1, fade_out_spd = 0.03;
  QLMR_VARS(fade_alpha, fade_out_spd)
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objMirvoFadeInRoom)
  void ev_draw_gui() override;
};

class objMirvoFinishBeam : public engine::Instance {
  QLMR_OBJECT(objMirvoFinishBeam, engine::Instance, 23140)
 public:
  double flash_alpha = 0.7;
  QLMR_VARS(flash_alpha)
  void ev_create() override;
  void ev_step() override;
  // The animation's length is the beam's whole lifetime.
  void ev_animation_end() override { instance_destroy(); }
  void ev_draw_gui() override;
};

class objMirvoFinishBeamBlast : public engine::Instance {
  QLMR_OBJECT(objMirvoFinishBeamBlast, engine::Instance, 23141)
 public:
  void ev_create() override { image_speed = 0.3; }
  void ev_animation_end() override { instance_destroy(); }
};
