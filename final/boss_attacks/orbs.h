#pragma once
// The boss fights' glowing orbs: the plain orb, the fading orb that harms by
// its own touch test only once opaque, and the squish orb stretched along its
// motion; their makers, rings and burst.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objPlayer;

class objMirvoFBPOrb : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPOrb, objPlayerKiller, 50000)
  QLMR_DRAW_ONLY_PICTURES(objMirvoFBPOrb);
 public:
  double size = 32, dir_incr = 0, spd_incr = 0, size_incr = 0, is_outside = 0, explosion_sfx = -1,
         destroy_when_outside = 1, spawn_trail = 1, trail_sprite = -1, fade_out = 0;
  QLMR_VARS(size, dir_incr, spd_incr, size_incr, is_outside, destroy_when_outside, spawn_trail, fade_out, explosion_sfx,
            trail_sprite)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  void ev_draw() override;
};

class objMirvoFBPSquishOrb : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPSquishOrb, objPlayerKiller, 50001)
  QLMR_DRAW_ONLY_PICTURES(objMirvoFBPSquishOrb);
 public:
  double size = 32, dir_incr = 0, spd_incr = 0, size_incr = 0, is_outside = 0, trail_sprite = -1, fade_out = 0,
         squish_multi = 0.05;
  QLMR_VARS(size, dir_incr, spd_incr, size_incr, is_outside, fade_out, squish_multi, trail_sprite)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  void ev_draw() override;
};

// No killer parent: it kills through its own touch test, once nearly opaque.
class objMirvoFBPFadeOrb : public engine::Instance {
  QLMR_OBJECT(objMirvoFBPFadeOrb, engine::Instance, 50002)
  QLMR_DRAW_ONLY_PICTURES(objMirvoFBPFadeOrb);
 public:
  double size = 32, dir_incr = 0, spd_incr = 0, size_incr = 0, is_outside = 0, destroy_when_outside = 1,
         trail_sprite = -1, fade_out = 0, fade_spd = 0.025, explosion_sfx = -1;
  QLMR_VARS(size, dir_incr, spd_incr, size_incr, is_outside, destroy_when_outside, fade_out, fade_spd, trail_sprite,
            explosion_sfx)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& kid);
};

// A black orb that passes through blocks until armed; armed, it bursts on the
// first block and leaves its payload object there.
class objMirvoFBPOrbWithObj : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPOrbWithObj, objPlayerKiller, 50005)
  QLMR_DRAW_ONLY_PICTURES(objMirvoFBPOrbWithObj);
 public:
  double size = 32, dir_incr = 0, spd_incr = 0, size_incr = 0, obj_on_col = -1, spawn_obj_on_death = -1,
         death_sfx = -1, is_outside = 0, explosion_sfx = -1;
  QLMR_VARS(size, dir_incr, spd_incr, size_incr, obj_on_col, spawn_obj_on_death, death_sfx, is_outside, explosion_sfx)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  void ev_end_step() override;
  void ev_draw() override;
};

// Optional arguments after x, y as the makers take them; NaN for one not given.
struct FBPOrbArgs {
  double size = NAN, direction = NAN, dir_incr = NAN, speed = NAN, spd_incr = NAN, size_incr = NAN;
};

double scrFBPOrb(double x, double y, const FBPOrbArgs& a = {});
double scrFBPFadeOrb(double x, double y, const FBPOrbArgs& a = {}, double fade_spd = NAN);
double scrFBPSquishOrb(double x, double y, const FBPOrbArgs& a = {});
// Rings of count orbs, orb i at dir + 360 / count * i; a.direction is ignored.
double scrFBPOrbCircle(double x, double y, double dir, double count, const FBPOrbArgs& a = {}, double depth = NAN);
void scrFBPSquishOrbCircle(double x, double y, double dir, double count, const FBPOrbArgs& a = {});
// A ring whose speeds are cut along the directions between the points, so it
// spreads as a star of that many points.
double scrFBPOrbStar(double x, double y, double dir, double points, double count, const FBPOrbArgs& a = {});
// An orb armed with an object: it leaves one where it meets a block. The
// angle turns the sprite only; the heading stays random.
double scrFBPOrbWithObj(double x, double y, double obj, double death_sfx = NAN, const FBPOrbArgs& a = {},
                        double angle = NAN);
// One trail particle at the projectile's place, in the boss's additive style;
// add_share of its x scale is added to the particle's scales every step.
void fbpTrailParticle(const engine::Instance& o, double life, double sprite, double add_share,
                      bool copy_alpha = false);
// One flash of the sprite and count sparks at the caller's position.
double scrFBPExplosionParticles(const engine::Instance& self, double spr, double flash_life, double flash_scale,
                                double flash_add_scale, double flash_fade, double flash_blend, double spark_count,
                                double spark_life, double spark_scale, double spark_add_scale, double spark_speed);
