#pragma once
// Eye sentries: while switched on an eye sleeps, opens, glances about with a
// spotlight and closes again. A Kid on anything but his idle sprite while it
// is open is spotted, and dies 40 steps later. Areas switch the nearest
// sentry on and off.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objPlayer;

class objMirvoEyeSentry : public objPlayerKiller {
  QLMR_OBJECT(objMirvoEyeSentry, objPlayerKiller, 48080)
 public:
  double t = 0, active = 0, open = 0, spotted = 0, sleep_time = 150, open_time = 80, look_t = 0, look_dur = 20,
         look_times = 3, look_lerp_spd = 0.15, look_angle = 0, charge_t = 0, charge_dur = 40,
         charge_spotlight_alpha = 0, charge_spotlight_scale = 0, pupil_radius = 24, pupil_x = 0, pupil_y = 0,
         pupil_sprite = -1, pupil_target_x = 0, pupil_target_y = 0, spotlight_radius = 250, spotlight_alpha = 0,
         spotlight_x = 0, spotlight_y = 0, spotlight_target_x = 0, spotlight_target_y = 0;
  QLMR_VARS(t, active, open, spotted, sleep_time, open_time, look_t, look_dur, look_times, look_lerp_spd, look_angle,
            charge_t, charge_dur, charge_spotlight_alpha, charge_spotlight_scale, pupil_radius, pupil_x, pupil_y,
            pupil_sprite, pupil_target_x, pupil_target_y, spotlight_radius, spotlight_alpha, spotlight_x, spotlight_y,
            spotlight_target_x, spotlight_target_y)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_animation_end() override;
  void ev_draw() override;

 private:
  void openStep(objPlayer& p);
};

class objMirvoEyeSentryEnable : public engine::Instance {
  QLMR_OBJECT(objMirvoEyeSentryEnable, engine::Instance, 48081)
 public:
  void col_objPlayer(objPlayer& kid);
};

class objMirvoEyeSentryDisable : public engine::Instance {
  QLMR_OBJECT(objMirvoEyeSentryDisable, engine::Instance, 48082)
 public:
  void col_objPlayer(objPlayer& kid);
};
