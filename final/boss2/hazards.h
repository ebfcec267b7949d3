#pragma once
// The blue star's screen-wrapping squish orbs; the depth hazards, which can end
// the ship only in the end step their depth reaches or crosses the ship's plane,
// with the red caution mark that warns of their arrival; and the spawner that
// fills the room with wrapping orbs for a while.
#include "engine/engine.h"
#include "final/boss2/depth.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoFB2PScreenWrapSquishOrb : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFB2PScreenWrapSquishOrb, objPlayerKiller, 52010)
 public:
  double size = 48, size_incr = 0, dir_incr = 0, min_spd = 3, max_spd = 7, t = 0, squish_multi = 0.06,
         room_margin = 80, fade_out = 0;
  QLMR_VARS(size, dir_incr, t, fade_out, size_incr, min_spd, max_spd, squish_multi, room_margin)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objMirvoPseudo3DHazard : public objMirvoPseudo3D {
  QLMR_OBJECT(objMirvoPseudo3DHazard, objMirvoPseudo3D, 52011)
 public:
  double z_previous = 0, z_passed_zero = 0, can_kill = 1, destroy_on_zero = 0, caution_area_id = engine::noone;
  QLMR_VARS(z_previous, z_passed_zero, can_kill, destroy_on_zero, caution_area_id)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_user(int n) override;
  void ev_destroy() override;
  void ev_outside_room() override;
};

class objMirvoFB2CautionArea : public engine::Instance {
  QLMR_OBJECT(objMirvoFB2CautionArea, engine::Instance, 52012)
 public:
  double t = 0, fade_out = 0, fade_dur = 20, scale = 1, flicker_alpha = 0, col = 0;
  QLMR_VARS(t, fade_out, scale, flicker_alpha, fade_dur, col)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objMirvoPseudo3DProjectileSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoPseudo3DProjectileSpawner, engine::Instance, 52013)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_step() override;
};
