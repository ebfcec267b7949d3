/*
 * Throws beams, orb rings and single orbs on a timer while a spawner is active. Each spawner
 * counts its active steps in t and fires when t is a multiple of spawn_period. The triggers act on
 * player contact and reach the spawners through with, writing active and, for beams and rings, the
 * attack settings. Stopping a spawner leaves t as it is, so a restart goes on from the old count.
 */
#include "final/blocks/spawners.h"

#include "final/boss_attacks/beam.h"
#include "final/boss_attacks/black_orbs.h"
#include "final/boss_phase1/rings.h"
#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/final_blocks.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

void objMirvoBeamSpawner::ev_create() {
  active = horizontal = t = 0;
  spawn_period = 70;
  beam_tell_period = 50;
}

void objMirvoBeamSpawner::ev_step() {
  auto* p = first<objPlayer>();
  if (!truth(active) || !p) return;
  // Tested before t is raised, so the first beam comes on the first active step and, at period 70,
  // the next ones at t 70 and 140.
  if (req(mod(t, spawn_period), 0)) {
    FBPBeamArgs a;
    a.size = 64;
    a.angle = truth(horizontal) ? 0 : 90;
    a.angle_incr = 0;
    a.tell_dur = beam_tell_period;
    // The call yields an id, so the beam is looked up before its depth can be set, and skipped if
    // it isn't found.
    if (Instance* b = find_instance(scrFBPBeam(p->x, p->y, a))) b->depth = -201;
  }
  t += 1;
}

void objMirvoActivateBeamSpawner::ev_create() {
  horizontal = 0;
  spawn_period = 70;
  beam_tell_period = 50;
}

// Makes a spawner if the room has none, then overwrites the settings of all there are. t is left
// alone: with t at 75 and a new period of 110, the next beam is 35 steps away.
void objMirvoActivateBeamSpawner::col_objPlayer(objPlayer&) {
  if (!instance_exists<objMirvoBeamSpawner>()) instance_create<objMirvoBeamSpawner>(0, 0);
  const auto& a = *this;
  with<objMirvoBeamSpawner>([&](objMirvoBeamSpawner& s) {
    s.active = 1;
    s.horizontal = a.horizontal;
    s.spawn_period = a.spawn_period;
    s.beam_tell_period = a.beam_tell_period;
  });
  instance_destroy();
}

// This trigger isn't destroyed, so it works on every pass. The new orientation is read when the
// next beam is thrown.
void objMirvoChangeBeamOrientation::col_objPlayer(objPlayer&) {
  double h = horizontal;
  with<objMirvoBeamSpawner>([h](objMirvoBeamSpawner& s) { s.horizontal = h; });
}

void objMirvoDeactivateBeamSpawner::col_objPlayer(objPlayer&) {
  with<objMirvoBeamSpawner>([](objMirvoBeamSpawner& s) { s.active = 0; });
  instance_destroy();
}

void objMirvoCircleSpawner::ev_create() {
  active = t = 0;
  spawn_period = 160;
  circle_orbs = 5;
  circle_rad = 100;
  circle_rot_period = 60;
  circle_rot_spd = 0;
  circle_init_spd = 10;
}

// Like the beams, the count stands still while there is no player, since the ring is centred on
// him.
void objMirvoCircleSpawner::ev_step() {
  auto* p = first<objPlayer>();
  if (!truth(active) || !p) return;
  if (req(mod(t, spawn_period), 0)) {
    // Flipped before use, so from 10 the first ring gets -10 and the next 10. The sign also turns
    // circle_rot_spd, so successive rings rotate in opposite directions.
    circle_init_spd *= -1;
    double ring = scrFBPOrbShrinkingCircle(p->x, p->y, circle_orbs, 24, circle_rad, circle_rot_period, 60,
                                           circle_init_spd, circle_rot_spd * sign(circle_init_spd));
    if (auto* r = dynamic_cast<objMirvoFBOrbShrinkingCircle*>(find_instance(ring))) {
      r->depth = -201;
      r->dir = 0;
    }
  }
  t += 1;
}

void objMirvoActivateCircleSpawner::ev_create() {
  spawn_period = 160;
  circle_orbs = 5;
  circle_rad = 100;
  circle_rot_period = 60;
  circle_rot_spd = 0;
}

// circle_init_spd isn't among the copied settings, so the spawner keeps its own alternation across
// activations.
void objMirvoActivateCircleSpawner::col_objPlayer(objPlayer&) {
  if (!instance_exists<objMirvoCircleSpawner>()) instance_create<objMirvoCircleSpawner>(0, 0);
  const auto& a = *this;
  with<objMirvoCircleSpawner>([&](objMirvoCircleSpawner& s) {
    s.active = 1;
    s.spawn_period = a.spawn_period;
    s.circle_orbs = a.circle_orbs;
    s.circle_rad = a.circle_rad;
    s.circle_rot_period = a.circle_rot_period;
    s.circle_rot_spd = a.circle_rot_spd;
  });
  instance_destroy();
}

void objMirvoDeactivateCircleSpawner::col_objPlayer(objPlayer&) {
  with<objMirvoCircleSpawner>([](objMirvoCircleSpawner& s) { s.active = 0; });
  instance_destroy();
}

void objMirvoOrbSpawner::ev_create() {
  spawner_num = 0;
  spawn_period = 40;
  orb_size = 64;
  orb_min_dir = orb_max_dir = -90;
  orb_spd = 0;
  orb_accel = 0.01;
  orb_nested_orbs = 0;
  t = 0;
  // The first orb is therefore kept away from the spawner's own x.
  previous_x = x;
  spawn_disparity = 200;
  active = 0;
}

double objMirvoOrbSpawner::nextOrbX() {
  double l = bbox_left(), r = bbox_right();
  double px = random_range(l, r);
  // On a strip no wider than spawn_disparity the first draw stands and previous_x is not updated.
  // On a wider one, with the last orb at 1100 and a disparity of 200, 1250 is drawn again and 1300
  // is taken.
  if (sprite_width() > spawn_disparity) {
    // A strip with no place far enough from the last orb would redraw for
    // ever; after a bounded number of draws the last one is taken.
    for (int tries = 0; std::fabs(px - previous_x) < spawn_disparity && tries < 1000; ++tries)
      px = random_range(l, r);
    previous_x = px;
  }
  return px;
}

// Needs no player. t is raised before the test, so at period 40 the first orb comes on the
// fortieth active step, not the first.
void objMirvoOrbSpawner::ev_step() {
  if (!truth(active)) return;
  t += 1;
  if (!req(mod(t, spawn_period), 0)) return;
  double px = nextOrbX();
  FBPFadeBeamArgs a;
  a.size = orb_size;
  a.direction = random_range(orb_min_dir, orb_max_dir);
  a.dir_incr = 0;
  a.speed = orb_spd;
  a.spd_incr = orb_accel;
  a.size_incr = 0;
  a.fade_spd = 0.05;
  a.projectile_count = orb_nested_orbs;
  scrFBPFadeBeamOrb(px, y, a);
}

// Starts the spawners that share its number and creates none, unlike the beam and ring triggers.
void objMirvoActivateOrbSpawner::col_objPlayer(objPlayer&) {
  double n = spawner_num;
  with<objMirvoOrbSpawner>([n](objMirvoOrbSpawner& s) {
    if (req(s.spawner_num, n)) s.active = 1;
  });
  instance_destroy();
}

void objMirvoDeactivateOrbSpawner::col_objPlayer(objPlayer&) {
  double n = spawner_num;
  with<objMirvoOrbSpawner>([n](objMirvoOrbSpawner& s) {
    if (req(s.spawner_num, n)) s.active = 0;
  });
  instance_destroy();
}

QLMR_REGISTER(objMirvoBeamSpawner, d.sprite = -1; d.depth = 0;);
// Although invisible, the trigger needs its sprite for the contact area; collide ties the handler
// to it.
QLMR_REGISTER(objMirvoActivateBeamSpawner, d.sprite = sprMirvoActivateBeamSpawner; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoActivateBeamSpawner::col_objPlayer););
QLMR_REGISTER(objMirvoChangeBeamOrientation, d.sprite = sprMirvoChangeBeamOrientation; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoChangeBeamOrientation::col_objPlayer););
QLMR_REGISTER(objMirvoDeactivateBeamSpawner, d.sprite = sprMirvoDeactivateBeamSpawner; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoDeactivateBeamSpawner::col_objPlayer););
QLMR_REGISTER(objMirvoCircleSpawner, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMirvoActivateCircleSpawner, d.sprite = sprMirvoActivateCircleSpawner; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoActivateCircleSpawner::col_objPlayer););
QLMR_REGISTER(objMirvoDeactivateCircleSpawner, d.sprite = sprMirvoDeactivateCircleSpawner; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoDeactivateCircleSpawner::col_objPlayer););
// This spawner has a sprite, unlike the other two, because nextOrbX takes the strip's edges from
// its bounding box.
QLMR_REGISTER(objMirvoOrbSpawner, d.sprite = sprTriggerMask; d.visible = false; d.depth = -1000;);
QLMR_REGISTER(objMirvoActivateOrbSpawner, d.sprite = sprMirvoActivateOrbSpawner; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoActivateOrbSpawner::col_objPlayer););
QLMR_REGISTER(objMirvoDeactivateOrbSpawner, d.sprite = sprMirvoDeactivateOrbSpawner; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoDeactivateOrbSpawner::col_objPlayer););
