/*
 * Drives the orbs and the rings they form. A riding orb looks up its carrier by id each step and
 * rebuilds its position from a fixed offset, the carrier's angle and its radius multiplier.
 * Controllers create a tagged ring at room start, then advance that angle and multiplier. Intro
 * orbs reuse the riding orb's step and bullet handling, add a bob, and switch off the lit upright
 * beams when the last of them is shot.
 */
#include "stages/kuvo/orbs.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/brumolt.h"
#include "assets/ids/hazards.h"
#include "assets/ids/kuvo.h"
#include "frame/globals.h"
#include "gimmicks/hazard_lasers.h"
#include "stages/kuvo/boss.h"
#include "stages/kuvo/effects.h"

using namespace engine;

namespace {
// Whatever carries a ring: the saucer or a controller.
struct Carrier {
  double x, y, alpha, mult;
};

// On false c is left unfilled, so callers must test the result before reading it.
bool carrierOf(double id, Carrier& c) {
  Instance* found = find_instance(id);
  if (!found) return false;
  if (auto* ufo = found->as<objUfo_Kuvo>()) {
    c = {ufo->x, ufo->y, ufo->m2d_alpha, ufo->m2d_radius_mult};
    return true;
  }
  if (auto* ctl = found->as<objSphereController_Kuvo>()) {
    c = {ctl->x, ctl->y, ctl->m2d_alpha, ctl->m2d_radius_mult};
    return true;
  }
  return false;
}
}  // namespace

void objSphere_Kuvo::ev_create() {
  tag = 0;
  m2d_carrier = noone;
  m2d_x = m2d_y = 0;
  m2d_temp_array[0] = m2d_temp_array[1] = 0;
  followCarrier = 1;
  enableGravity = 0;
  // Gravity's direction is read once, at creation; a later flip of global.grav does not reach this
  // orb.
  theGravity = 0.6 * global.grav;
  hp = 2;
  mortal = 1;
}

void objSphere_Kuvo::ev_step() {
  Carrier c;
  if (truth(followCarrier) && carrierOf(m2d_carrier, c)) {
    // Turning the stored offset afresh each step keeps rounding errors from piling up. An offset
    // of (100, 0) at alpha 90 becomes (0, 100), and a mult of 0.5 puts the orb 50 px below its
    // carrier. Without a carrier the orb keeps its place and is free to fall.
    m2d_temp_array[0] = m2d_x * dcos(c.alpha) - m2d_y * dsin(c.alpha);
    m2d_temp_array[1] = m2d_x * dsin(c.alpha) + m2d_y * dcos(c.alpha);
    x = c.x + m2d_temp_array[0] * c.mult;
    y = c.y + m2d_temp_array[1] * c.mult;
  }
  if (truth(enableGravity)) vspeed += 0.3 * theGravity;
}

void objSphere_Kuvo::col_objBullet(objBullet& other) {
  // An orb with mortal 0 loses no hp and does not use up the bullet.
  if (truth(mortal)) {
    hp -= 1;
    audio_play_sound(sndBossHit, 1, false);
    other.instance_destroy();
  }
  if (hp < 1) {
    audio_play_sound(sndExplosion2_Kuvo, 0, false);
    instance_create<objExplosion_Kuvo>(x, y);
    instance_destroy();
  }
}

void objSphere_Kuvo_Intro::ev_create() {
  objSphere_Kuvo::ev_create();
  t = 0;
}

void objSphere_Kuvo_Intro::ev_step() {
  objSphere_Kuvo::ev_step();
  t += 1;
  // Set after the base step so that the bob decides y. One wave lasts 100 steps and reaches 8 px
  // either way; adding x shifts the phase, so orbs in different columns move out of time.
  y = ystart + 8 * std::sin(t / 100 * 3.14159265358979 * 2 + x);
}

void objSphere_Kuvo_Intro::col_objBullet(objBullet& other) {
  objSphere_Kuvo::col_objBullet(other);
  if (!destroyed()) return;
  bool last = true;
  // Testing destroyed() on each orb gives the right answer whether or not the loop still visits
  // the one that was just shot.
  with<objSphere_Kuvo_Intro>([&](objSphere_Kuvo_Intro& o) { last = last && o.destroyed(); });
  if (!last) return;
  with<objCLaserOnV>([](objCLaserOnV& l) {
    l.killer = 0;
    l.sprite_index = sprCLaserOffV;
  });
}

void objSphere3_Kuvo::ev_create() {
  image_speed = 0.1;
  size = 0.5;
  image_xscale = image_yscale = size;
  theSpeed = 1.5;
  speed = theSpeed;
  direction = 90;
  depth = -10005;
  animation_timer = 0;
}

// Shrinks on 9 steps, grows on 10, rests on the 20th: a little wider each cycle.
void objSphere3_Kuvo::ev_step() {
  animation_timer += 1;
  // The timer is raised first, so from 0.5 the width falls to 0.41 on steps 1 to 9, then climbs to
  // 0.51 on steps 10 to 19.
  if (animation_timer >= 0 && animation_timer < 10) image_xscale -= 0.01;
  if (animation_timer >= 10 && animation_timer < 20) image_xscale += 0.01;
  if (animation_timer >= 20) animation_timer = 0;
}

void objSphere3_Kuvo::ev_outside_room() { instance_destroy(); }

void objSphere2_Kuvo::ev_create() {
  image_speed = 0;
  image_index = choose({0.0, 1.0, 2.0, 3.0, 4.0});
  scale = 0.25;
  image_xscale = image_yscale = scale;
  image_alpha = 0.9;
}

void objSphere2_Kuvo::ev_outside_room() { instance_destroy(); }

void objSphereSpawner_Kuvo::ev_create() { timer = 0; }

void objSphereSpawner_Kuvo::ev_room_start() {
  // Seven orbs from y 0 to 576 fill the column at once, so it does not start empty.
  for (double yy = 0; yy < 608; yy += 96) instance_create<objSphere3_Kuvo>(choose({x, x - 32, x + 32}), yy)->speed = 6;
}

void objSphereSpawner_Kuvo::ev_step() {
  timer += 1;
  if (!req(timer, 14)) return;
  // At speed 6 a new orb every 14 steps leaves 84 px between neighbours.
  instance_create<objSphere3_Kuvo>(choose({x, x - 32, x + 32}), 608)->speed = 6;
  timer = 0;
}

namespace {
template <class C>
void attachRing(C& c, double radius, double tag) {
  KuvoPatternCursor cur;
  scrCreateCircleTag_Kuvo<objSphere3_Kuvo>(cur, c.x, c.y, radius, 0, 10, tag);
  c.i = cur.i;
  c.a = cur.a;
  with<objSphere3_Kuvo>([&](objSphere3_Kuvo& o) {
    // The tag alone tells this ring's orbs from others, so two rings in one room need different
    // tags; the controllers here use 1 and 2.
    if (!req(o.tag, tag)) return;
    o.m2d_x = c.x - o.x;
    o.m2d_y = c.y - o.y;
    o.m2d_carrier = c.id;
    o.followCarrier = 1;
  });
}

// The ring breathes in over the first half of the cycle and out over the second.
void breathe(objSphereController_Kuvo& c, double delta, double half, double rate) {
  c.m2d_alpha += delta;
  c.timer += 1;
  // With half 200 and rate -0.004 the multiplier goes from 1 to 0.204 over 199 steps, then gains
  // 0.004 on each of the next 200; step 400 only resets the timer.
  if (c.timer < half)
    c.m2d_radius_mult += rate;
  else if (c.timer < 2 * half)
    c.m2d_radius_mult -= rate;
  if (c.timer >= 2 * half) c.timer = 0;
}
}  // namespace

void objSphereController_Kuvo::ev_create() {
  m2d_alpha = 0;
  m2d_alpha_delta = 0.33;
  m2d_radius_mult = 1;
  tag = 0;
  timer = 0;
}

void objSphereController_Kuvo::ev_room_start() { attachRing(*this, 175, 1); }
void objSphereController_Kuvo::ev_step() { breathe(*this, m2d_alpha_delta, 200, -0.004); }
void objSphereController2_Kuvo::ev_room_start() { attachRing(*this, 60, 2); }
// The negated delta turns this ring the other way, and the positive rate makes it widen first and
// narrow afterwards.
void objSphereController2_Kuvo::ev_step() { breathe(*this, -m2d_alpha_delta, 160, 0.01); }

void objCircle_Kuvo::ev_create() {
  center_x = x;
  center_y = y;
  for (i = 0; i <= 7; i += 1) {
    auto* o = instance_create<objSphere3_Kuvo>(center_x + lengthdir_x(80, 45 * i), center_y + lengthdir_y(80, 45 * i));
    o->speed = -3;
    // Degrees of turn per step that match this speed on a radius of 80: -3 / 80 radians is about
    // -2.15 degrees.
    o->curve = o->speed / 80 * 180 / 3.14159265358979;
    o->direction = 45 * i + 90;
    a = o->id;
  }
}

QLMR_REGISTER(objSphere_Kuvo, d.sprite = sprSphere_Kuvo; d.collide(&objSphere_Kuvo::col_objBullet););
// col_objBullet is not virtual, so the intro orb has to register its own; with the base's handler
// the beams would stay lit.
QLMR_REGISTER(objSphere_Kuvo_Intro, d.sprite = sprSphere_Kuvo; d.collide(&objSphere_Kuvo_Intro::col_objBullet););
QLMR_REGISTER(objSphere3_Kuvo, d.sprite = sprSphere_Kuvo;);
QLMR_REGISTER(objSphere2_Kuvo, d.sprite = sprSphere2_Kuvo;);
QLMR_REGISTER(objSphereSpawner_Kuvo, d.sprite = sprTriggerMask; d.visible = false;);
QLMR_REGISTER(objSphereController_Kuvo, d.sprite = sprLaserStart_Kuvo; d.visible = false;);
QLMR_REGISTER(objSphereController2_Kuvo, d.sprite = sprCherry; d.visible = false;);
QLMR_REGISTER(objCircle_Kuvo, d.sprite = sprCherryWhite; d.visible = false;);
