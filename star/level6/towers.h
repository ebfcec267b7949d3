/*
 * Declares one tower base class with six kinds over it, then the shots and helper objects that go
 * with them. Each kind replaces the creation and end-step events, while the base's draw event
 * serves them all. The three aiming kinds pass through a middle class that holds the target point,
 * and each adds a draw-end event of its own. The three shot classes carry the same set of fields,
 * among them a tower_id, and end themselves on leaving the room.
 */
#pragma once
// The sixth star level's towers: a better-block base that owns the firing
// clock, the popping turret and the range ring, and six kinds that aim or
// fire in patterns. Their shots, the explosion, the remover and the deflector
// live here too, since only the towers make or undo them.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objPlayerKiller.h"

// Forward declarations are enough here because the header only takes references to these two
// types; a source file that uses their members needs the full classes.
class objPlayer;
class objTallimorShinyBlock;

class objStarStage6Tower : public objBetterBlock {
  QLMR_OBJECT(objStarStage6Tower, objBetterBlock, 55000)
 public:
  double t = 0, top_sprite = -1, top_image_index = 0, top_image_spd = 0.3, top_x = 0, top_y = 0, top_x_offset = 0,
         top_y_offset = 0, top_scale = 0, top_t = 0, active = 1, trg = -1, range = 0, out_of_range = 0,
         circle_alpha = 0, fire_frequency = 40, projectile = -1, height = 32, fire_radius = 0;
  // Lists every field declared above, so a field added there belongs here too.
  QLMR_VARS(t, top_sprite, top_image_index, top_x, top_y, top_scale, top_t, active, trg, range, out_of_range,
            circle_alpha, fire_frequency, height, fire_radius, top_image_spd, top_x_offset, top_y_offset, projectile)
  void ev_create() override;
  // All six kinds override this, so the base's end step runs for a kind only where its own
  // override calls it.
  void ev_end_step() override;
  // No kind overrides this one, so a change here shows on all six.
  void ev_draw() override;

  bool gate_open() const;
  // Where a shot in direction `dir` leaves the turret.
  double muzzle_x(double dir) const;
  double muzzle_y(double dir) const;
};

// The three kinds that watch the Kid within `range`.
class objStarStage6AimingTower : public objStarStage6Tower {
 public:
  // Registered by each aiming kind in its own QLMR_VARS, since this middle class has no such list.
  double target_x = 0, target_y = 0;
 protected:
  // Follows the Kid, or holds the clock just short of firing while he is away.
  void track(double hold_period, double hold_value, double* seen_x = nullptr, double* seen_y = nullptr);
  void sight(int colour, int marker);
};

class objStarStage6Aimer : public objStarStage6AimingTower {
  // Names objStarStage6Tower as the parent, not the C++ base: the aiming class has no QLMR_OBJECT
  // line, so the object tree passes over it.
  QLMR_OBJECT(objStarStage6Aimer, objStarStage6Tower, 55001)
 public:
  QLMR_VARS(target_x, target_y)
  void ev_create() override;
  void ev_end_step() override;
  // Draw-end events come after the ordinary draw events, so what is drawn here lies over the
  // towers.
  void ev_draw_end() override;
};

class objStarStage6Octo : public objStarStage6Tower {
  QLMR_OBJECT(objStarStage6Octo, objStarStage6Tower, 55002)
 public:
  // Kept apart from the inherited t, so the two can run at different paces.
  double atk_t = 0;
  QLMR_VARS(atk_t)
  void ev_create() override;
  void ev_end_step() override;
};

class objStarStage6Spiral : public objStarStage6Tower {
  QLMR_OBJECT(objStarStage6Spiral, objStarStage6Tower, 55003)
 public:
  // Separate from the bouncer's field of the same name, which starts at 45 and not 0.
  double shoot_angle = 0;
  QLMR_VARS(shoot_angle)
  void ev_create() override;
  void ev_end_step() override;
};

class objStarStage6Blaster : public objStarStage6AimingTower {
  QLMR_OBJECT(objStarStage6Blaster, objStarStage6Tower, 55004)
 public:
  double wobble_len = 3;
  QLMR_VARS(target_x, target_y, wobble_len)
  void ev_create() override;
  void ev_end_step() override;
  void ev_draw_end() override;
};

class objStarStage6Sprayer : public objStarStage6AimingTower {
  QLMR_OBJECT(objStarStage6Sprayer, objStarStage6Tower, 55005)
 public:
  // bullet_angle starts equal to starting_bullet_angle; keep the two defaults alike. From -10,
  // steps of 10 give -10, 0 and 10, which is an even fan for max_shots of 3.
  double last_target_x = 0, last_target_y = 0, fire_spray = 0, starting_bullet_angle = -10, bullet_angle = -10,
         angle_increase = 10, shots = 0, max_shots = 3, delay_between_bullets = 5;
  QLMR_VARS(target_x, target_y, last_target_x, last_target_y, fire_spray, bullet_angle, shots, starting_bullet_angle,
            angle_increase, max_shots, delay_between_bullets)
  void ev_create() override;
  void ev_end_step() override;
  void ev_draw_end() override;
};

class objStarStage6Bouncer : public objStarStage6Tower {
  QLMR_OBJECT(objStarStage6Bouncer, objStarStage6Tower, 55006)
 public:
  // Three steps of 120 make a full turn: 45, 165, 285, then 45 again, before any variation is
  // added.
  double shoot_angle = 45, shoot_angle_add = 120, shoot_angle_variation = 35;
  QLMR_VARS(shoot_angle, shoot_angle_add, shoot_angle_variation)
  void ev_create() override;
  void ev_end_step() override;
};

// Shots: grow in, fly, fade out; `range` 9999 never runs out.
#define QLMR_STAR6_SHOT_VARS                                                                             \
  double range = 9999, despawn = 0, rotateWithDirection = 0, tower_id = engine::noone, collision_delay = 0; \
  QLMR_VARS(range, despawn, rotateWithDirection, tower_id, collision_delay)

class objStarStage6Projectile : public objPlayerKiller {
  QLMR_OBJECT(objStarStage6Projectile, objPlayerKiller, 55010)
 public:
  // Expands to the same five fields in each of the three shot classes, so an edit to the macro
  // reaches them all.
  QLMR_STAR6_SHOT_VARS
  void ev_create() override;
  void ev_step() override;
  // Ends even a shot whose range never runs out, so strays do not pile up outside the room.
  void ev_outside_room() override { instance_destroy(); }
};

class objStarStage6BlasterProjectile : public objPlayerKiller {
  QLMR_OBJECT(objStarStage6BlasterProjectile, objPlayerKiller, 55011)
 public:
  QLMR_STAR6_SHOT_VARS
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
  void ev_outside_room() override { instance_destroy(); }
  // Takes a plain engine::Instance, so the handler itself has to sort out which kinds matter.
  void col_any(engine::Instance& other);
};

class objStarStage6BouncerProjectile : public objPlayerKiller {
  QLMR_OBJECT(objStarStage6BouncerProjectile, objPlayerKiller, 55012)
 public:
  QLMR_STAR6_SHOT_VARS
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override { instance_destroy(); }
};
#undef QLMR_STAR6_SHOT_VARS

class objStarStage6BlasterExplosion : public objPlayerKiller {
  QLMR_OBJECT(objStarStage6BlasterExplosion, objPlayerKiller, 55013)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  // The explosion lasts at most one pass of its animation, so its sprite and image speed bound how
  // long it can kill.
  void ev_animation_end() override { instance_destroy(); }
  void col_objTallimorShinyBlock(objTallimorShinyBlock& block);
};

class objStarStage6ProjectileRemover : public engine::Instance {
  QLMR_OBJECT(objStarStage6ProjectileRemover, engine::Instance, 55014)
 public:
  void col_objPlayer(objPlayer& kid);
};

// An invisible wall that only bouncer shots see.
class objStarStage6BouncerDeflector : public engine::Instance {
  // Has no events or fields of its own; it exists to be found by its type.
  QLMR_OBJECT(objStarStage6BouncerDeflector, engine::Instance, 55015)
};

class objStarStageLandOnTowerIndicator : public engine::Instance {
  QLMR_OBJECT(objStarStageLandOnTowerIndicator, engine::Instance, 55016)
};
