/*
 * Declares three kinds of spawner and the triggers that control them. A spawner does its work in
 * ev_step; a trigger has no step and acts only in col_objPlayer, when the player touches it. Beam
 * and ring triggers address all spawners of their kind, while orb triggers pick theirs by
 * spawner_num.
 */
#pragma once
// Attack spawners: the final boss's beams, closing orb rings and falling orbs
// thrown at the Kid without the boss, switched on and off by trigger areas.
#include "engine/engine.h"

// The handlers take the player by reference, so this declaration is enough and the full header
// stays out.
class objPlayer;

class objMirvoBeamSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoBeamSpawner, engine::Instance, 48060)
 public:
  // ev_create writes these same numbers again, so a default has to be changed in both places. t
  // counts active steps.
  double active = 0, horizontal = 0, t = 0, spawn_period = 70, beam_tell_period = 50;
  QLMR_VARS(active, horizontal, t, spawn_period, beam_tell_period)
  void ev_create() override;
  void ev_step() override;
};

class objMirvoActivateBeamSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoActivateBeamSpawner, engine::Instance, 48061)
 public:
  // Copied over the spawner's own values on contact, so what is set on the trigger wins.
  double horizontal = 0, spawn_period = 70, beam_tell_period = 50;
  QLMR_VARS(horizontal, spawn_period, beam_tell_period)
  void ev_create() override;
  void col_objPlayer(objPlayer& kid);
};

// Changes the orientation only; it neither starts nor stops a spawner.
class objMirvoChangeBeamOrientation : public engine::Instance {
  QLMR_OBJECT(objMirvoChangeBeamOrientation, engine::Instance, 48062)
 public:
  double horizontal = 0;
  QLMR_VARS(horizontal)
  void ev_create() override { horizontal = 0; }
  void col_objPlayer(objPlayer& kid);
};

class objMirvoDeactivateBeamSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoDeactivateBeamSpawner, engine::Instance, 48063)
 public:
  void col_objPlayer(objPlayer& kid);
};

class objMirvoCircleSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoCircleSpawner, engine::Instance, 48064)
 public:
  // The sign of circle_init_spd is running state, flipped with each ring; its size stays the same.
  double active = 0, t = 0, spawn_period = 160, circle_orbs = 5, circle_rad = 100, circle_rot_period = 60,
         circle_rot_spd = 0, circle_init_spd = 10;
  QLMR_VARS(active, t, spawn_period, circle_orbs, circle_rad, circle_rot_period, circle_rot_spd, circle_init_spd)
  void ev_create() override;
  void ev_step() override;
};

class objMirvoActivateCircleSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoActivateCircleSpawner, engine::Instance, 48065)
 public:
  double spawn_period = 160, circle_orbs = 5, circle_rad = 100, circle_rot_period = 60, circle_rot_spd = 0;
  QLMR_VARS(spawn_period, circle_orbs, circle_rad, circle_rot_period, circle_rot_spd)
  void ev_create() override;
  void col_objPlayer(objPlayer& kid);
};

// Carries no settings: it clears active on all ring spawners and is then destroyed.
class objMirvoDeactivateCircleSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoDeactivateCircleSpawner, engine::Instance, 48066)
 public:
  void col_objPlayer(objPlayer& kid);
};

class objMirvoOrbSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoOrbSpawner, engine::Instance, 48067)
 public:
  // orb_min_dir and orb_max_dir bound a random angle in degrees; with both at -90 the orb heads
  // straight down. previous_x starts at the spawner's x once ev_create has run.
  double spawner_num = 0, spawn_period = 40, orb_size = 64, orb_min_dir = -90, orb_max_dir = -90, orb_spd = 0,
         orb_accel = 0.01, orb_nested_orbs = 0, t = 0, previous_x = 0, spawn_disparity = 200, active = 0;
  QLMR_VARS(spawner_num, spawn_period, orb_size, orb_min_dir, orb_max_dir, orb_spd, orb_accel, orb_nested_orbs, t,
            previous_x, spawn_disparity, active)
  void ev_create() override;
  void ev_step() override;
  // Where the next orb starts across the strip, at least spawn_disparity from the last.
  double nextOrbX();
};

class objMirvoActivateOrbSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoActivateOrbSpawner, engine::Instance, 48068)
 public:
  // Must equal the spawner's number; several spawners with one number switch together.
  double spawner_num = 0;
  QLMR_VARS(spawner_num)
  void ev_create() override { spawner_num = 0; }
  void col_objPlayer(objPlayer& kid);
};

class objMirvoDeactivateOrbSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoDeactivateOrbSpawner, engine::Instance, 48069)
 public:
  double spawner_num = 0;
  QLMR_VARS(spawner_num)
  void ev_create() override { spawner_num = 0; }
  void col_objPlayer(objPlayer& kid);
};

