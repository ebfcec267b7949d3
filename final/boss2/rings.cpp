/*
 * Two controllers without a sprite own circles of orbs by id and place them anew each step. Both
 * wait one step after creation before making the orbs, and orbs_set holds back the step event
 * until then. The speed ring shrinks to its centre and bursts there, while the collapse ring
 * follows the ship, stops to widen, and does its attack in its destroy event. Orbs may die early,
 * so later lookups by id allow for missing ones.
 */
#include "final/boss2/rings.h"

#include <cmath>

#include "assets/ids/final_boss2.h"
#include "final/boss2/ship.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_attacks/orbs.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
// The result multiplies speeds and angles, so it must be -1 or 1 and never 0.
double pickSense() { return random(1) < 0.5 ? -1 : 1; }

// Puts each living orb on the circle; true when none is left.
template <class Orb>
bool placeOrbs(Instance& ring, const std::vector<double>& orbs, double amnt, double rad, double dir, double fade) {
  // Angles go by index, 36 degrees apart for 10 orbs, so a dead orb leaves a gap and the others
  // keep their places.
  double a = 360 / amnt;
  int missing = 0;
  for (int i = 0; i < amnt && i < static_cast<int>(orbs.size()); i++) {
    if (auto* o = static_cast<Orb*>(find_instance(orbs[i]))) {
      o->x = ring.x + lengthdir_x(rad, dir + a * i);
      o->y = ring.y + lengthdir_y(rad, dir + a * i);
      // Hands the ring's own fade to its orbs; once they have all gone, the true result lets the
      // ring end too.
      o->fade_out = fade;
    } else if (++missing == amnt) {
      return true;
    }
  }
  return false;
}
// The ring's orbs, all made at one point from the room's origin (the ring's
// first step puts them in place) and kept alive outside the room.
template <class Orb, class Make>
std::vector<double> makeRingOrbs(const Instance& ring, double amnt, double rad, double size, Make make) {
  // The count must be whole, because the vector is sized by truncation while the loop runs up to
  // amnt itself. A negative count gives an empty list.
  std::vector<double> ids(static_cast<size_t>(std::max(0.0, amnt)), noone);
  for (int i = 0; i < amnt; i++) {
    FBPOrbArgs a;
    a.size = size;
    ids[i] = make(lengthdir_x(rad, 360 / amnt), lengthdir_y(rad, 360 / amnt), a);
    // Used without a null check, so make has to return the id of a living Orb.
    auto* o = static_cast<Orb*>(find_instance(ids[i]));
    o->destroy_when_outside = 0;
    o->depth = ring.depth;
  }
  return ids;
}
}  // namespace

void objMirvoFB2PSpeedRing::ev_create() {
  orb_amnt = 10;
  orb_size = 48;
  start_rad = room_width / 2 + 100;
  rad = start_rad;
  shrink_length = 300;
  spd = 0;
  spin_dir = pickSense();
  t = 0;
  dir = random(360);
  projectile_count = 12;
  fade_out = 0;
  orbs_set = 0;
  // The delay lets scrMirvoFB2PSpeedRing write orb_amnt and the other settings before the orbs are
  // built from them.
  alarm[0] = 1;
}

void objMirvoFB2PSpeedRing::ev_alarm(int n) {
  if (n != 0) return;
  orb = makeRingOrbs<objMirvoFBPOrb>(*this, orb_amnt, rad, orb_size,
                                     [](double x, double y, const FBPOrbArgs& a) { return scrFBPOrb(x, y, a); });
  orbs_set = 1;
}

void objMirvoFB2PSpeedRing::ev_step() {
  if (!truth(orbs_set)) return;
  if (placeOrbs<objMirvoFBPOrb>(*this, orb, orb_amnt, rad, dir, fade_out)) instance_destroy();
  // Turning pulses between 0 and 2 degrees a step, about every 55 steps, in the direction given by
  // spin_dir.
  spd = std::fabs(dsin(t * 3.3)) * (2 * spin_dir);
  dir += spd;
  t += 1;
  rad = scrMirvoEaseInSine(t, start_rad, 0, shrink_length);
  // t rises by one before this test, so shrink_length must be a whole number of at least 1 for the
  // ring to close.
  if (req(t, shrink_length)) {
    // Only the first orb bursts; the rest vanish at the same point.
    for (int i = 0; i < static_cast<int>(orb.size()); i++) {
      auto* o = static_cast<objMirvoFBPOrb*>(find_instance(orb[i]));
      if (!o) continue;
      if (i != 0) o->is_outside = 1;
      o->instance_destroy();
    }
    if (projectile_count > 0 && !truth(fade_out)) {
      FBPOrbArgs a;
      a.size = 32;
      scrFBPSquishOrbCircle(x, y, random(360), projectile_count, a);
      with<objMirvoFBPSquishOrb>([](objMirvoFBPSquishOrb& s) {
        // A separate random gain for each orb breaks up the even circle as it spreads.
        s.spd_incr = random_range(0.01, 0.15);
        s.squish_multi = 0.1;
      });
    }
    // placeOrbs may already have ended the ring in this same step.
    if (!destroyed()) instance_destroy();
  }
}

void objMirvoFB2PCollapseRing::set_spin(double sense) {
  spin_dir = sense;
  // With sense 1 and a draw of 90 the ring turns from 400 back to 90 degrees; sense -1 mirrors
  // that as -400 to -90.
  start_angle = 400 * spin_dir;
  target_angle = random(180) * spin_dir;
}

void objMirvoFB2PCollapseRing::ev_create() {
  orb_amnt = 3;
  orb_size = 48;
  start_rad = 150;
  expand_rad = start_rad + 50;
  rad = start_rad;
  set_spin(pickSense());
  spin_dur = 40;
  expand_dur = 20;
  is_expanding = 0;
  dash_orb_spd = 30;
  dash_orb_squish_amnt = 0.01;
  t = 0;
  dir = 0;
  fade_out = 0;
  orbs_set = 0;
  audio_play_sound(sndFB2CollapseRingAppear, 0, false);
  alarm[0] = 1;
}

void objMirvoFB2PCollapseRing::ev_alarm(int n) {
  if (n != 0) return;
  orb = makeRingOrbs<objMirvoFBPFadeOrb>(*this, orb_amnt, rad, orb_size,
                                         [](double x, double y, const FBPOrbArgs& a) { return scrFBPFadeOrb(x, y, a); });
  for (double id : orb) {
    auto* o = static_cast<objMirvoFBPFadeOrb*>(find_instance(id));
    o->sprite_index = sprMirvoFBPOrbRed;
    o->trail_sprite = sprMirvoFBPOrbTrailRed;
  }
  orbs_set = 1;
}

void objMirvoFB2PCollapseRing::ev_step() {
  if (!truth(orbs_set)) return;
  t += 1;
  if (truth(is_expanding)) {
    // The centre no longer follows the ship here, so the last 20 steps, while the radius grows
    // from 150 to 200, are the time to move away.
    rad = scrMirvoEaseOutSine(t, start_rad, expand_rad, expand_dur);
    if (req(t, expand_dur)) {
      instance_destroy();
      // The destroy event has just replaced the orbs, so there is nothing left to place.
      return;
    }
  } else {
    dir = scrMirvoEaseOutSine(t, start_angle, target_angle, spin_dur);
    // Without a ship the ring goes on turning where it last stood.
    if (auto* ship = first<objMirvoFlyingPlayer>()) {
      x = ship->x;
      y = ship->y;
    }
    if (req(t, spin_dur)) {
      is_expanding = 1;
      // t is shared by both phases and must restart for the widening to begin at start_rad.
      t = 0;
    }
  }
  if (placeOrbs<objMirvoFBPFadeOrb>(*this, orb, orb_amnt, rad, dir, fade_out)) instance_destroy();
}

// The collapse: each orb dashes through the centre as a squish orb.
void objMirvoFB2PCollapseRing::ev_destroy() {
  // A ring told to fade ends without dashes, shake or sound.
  if (truth(fade_out)) return;
  for (double id : orb) {
    auto* o = static_cast<objMirvoFBPFadeOrb*>(find_instance(id));
    if (!o) continue;
    FBPOrbArgs a;
    a.size = orb_size;
    // Aims from the orb at the ring's centre: an orb 200 to the right gets direction 180 and, at
    // speed 30, reaches the centre in about 7 steps. The zero increments keep path, speed and size
    // constant.
    a.direction = point_direction(o->x, o->y, x, y);
    a.dir_incr = 0;
    a.speed = dash_orb_spd;
    a.spd_incr = 0;
    a.size_incr = 0;
    auto* s = static_cast<objMirvoFBPSquishOrb*>(find_instance(scrFBPSquishOrb(o->x, o->y, a)));
    s->squish_multi = dash_orb_squish_amnt;
    s->sprite_index = sprMirvoFBPOrbRed;
    s->trail_sprite = sprMirvoFBPOrbTrailRed;
    o->is_outside = 1;
    o->instance_destroy();
  }
  scrFBShakeCam(15, 5, 5, 3, 2);
  audio_play_sound(sndFB2CollapseRingCollapse, 0, false);
}

double scrMirvoFB2PSpeedRing(double x, double y, double orb_amnt, double shrink_length, double spin_dir,
                             double projectile_count) {
  auto* r = instance_create<objMirvoFB2PSpeedRing>(x, y);
  r->orb_amnt = orb_amnt;
  r->shrink_length = shrink_length;
  r->spin_dir = spin_dir;
  r->projectile_count = projectile_count;
  return r->id;
}

double scrMirvoFB2PCollapseRing(double x, double y, double orb_amnt, double spin_dir) {
  auto* r = instance_create<objMirvoFB2PCollapseRing>(x, y);
  r->orb_amnt = orb_amnt;
  // Both angles carry the sense, so setting spin_dir alone would leave the ones drawn at creation.
  r->set_spin(spin_dir);
  return r->id;
}

QLMR_REGISTER(objMirvoFB2PSpeedRing, d.sprite = -1;);
QLMR_REGISTER(objMirvoFB2PCollapseRing, d.sprite = -1;);
