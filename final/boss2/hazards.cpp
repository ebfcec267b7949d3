/*
 * Runs the wrapping squish orbs, the crossing test shared by the depth hazards, and the caution
 * marks. A hazard saves z in the begin step, moves during the step or end step, and compares the
 * two signs in user event 10. Events 11 and 12 lay its mark and start the mark's fade, with
 * caution_area_id as the only link between them.
 */
#include "final/boss2/hazards.h"

#include <cmath>

#include "assets/ids/final_boss2.h"
#include "final/boss2/ship.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/effects.h"

using namespace engine;

void objMirvoFB2PScreenWrapSquishOrb::ev_create() {
  size = 48;
  size_incr = 0;
  const double turns[4] = {-0.5, -0.25, 0.25, 0.5};
  dir_incr = turns[static_cast<int>(irandom_range(0, 3))];
  min_spd = 3;
  max_spd = 7;
  t = 0;
  direction = random(360);
  image_alpha = 0;
  squish_multi = 0.06;
  room_margin = 80;
  fade_out = 0;
}

void objMirvoFB2PScreenWrapSquishOrb::ev_step() {
  t += 1;
  direction += dir_incr;
  // Speed pulses between min_spd and max_spd, peaking first at step 60 and repeating every 120
  // steps.
  speed = min_spd + std::fabs(dsin(t * 1.5)) * (max_spd - min_spd);
  size += size_incr;
  // Both scales are rebuilt from size each step, so the squish below never accumulates. At speed 7
  // it adds 0.42 to the length and takes 0.42 from the height.
  image_xscale = size / sprite_get_height(sprMirvoFBPOrbHitbox);
  image_yscale = image_xscale;
  double s = std::fabs(speed) * squish_multi;
  image_xscale += s;
  image_yscale -= s;
  image_angle = direction;
  if (truth(fade_out)) {
    image_alpha -= 0.025;
    if (rle(image_alpha, 0)) instance_destroy();
  } else {
    // Fading in takes 143 steps, and the trail waits until it is complete; fading out from full
    // takes 40.
    image_alpha = std::min(image_alpha + 0.007, 1.0);
    if (rge(image_alpha, 1) && req(mod(t, 3), 0) && scrInView(*this)) {
      if (auto* p = kid::particle(x, y, 8, sprMirvoFBPOrbTrailBlue, 0, direction, 0, 0, 1, 0)) {
        p->image_xscale = image_xscale;
        p->image_yscale = image_yscale;
        p->image_angle = direction;
        p->blend_mode = 1;
      }
    }
  }
  // The jump spans the room plus both margins. In a room 800 wide, an orb at 883 moves to -77,
  // which is inside the left limit, so it does not wrap straight back.
  if (x > room_width + room_margin) x -= room_width + 2 * room_margin;
  if (x < -room_margin) x += room_width + 2 * room_margin;
  if (y > room_height + room_margin) y -= room_height + 2 * room_margin;
  if (y < -room_margin) y += room_height + 2 * room_margin;
}

void objMirvoFB2PScreenWrapSquishOrb::ev_draw() {
  draw_set_blend_mode(bm_add);
  draw_self();
  draw_set_blend_mode(bm_normal);
}

void objMirvoPseudo3DHazard::ev_create() {
  objMirvoPseudo3D::ev_create();
  z_previous = z;
  z_passed_zero = 0;
  can_kill = 1;
  destroy_on_zero = 0;
  caution_area_id = noone;
}

// Must be saved before the step event, since some hazards set z there while others move by zspeed
// in the end step.
void objMirvoPseudo3DHazard::ev_begin_step() { z_previous = z; }

void objMirvoPseudo3DHazard::ev_user(int n) {
  if (n == 10) {
    project();
    // sign gives 0 at the plane itself, so a path of 15, 0, -15 counts as passing on both of the
    // last two steps.
    if (sign(z_previous) != sign(z) || req(z, 0)) {
      z_passed_zero = 1;
      event_user(12);
      if (truth(destroy_on_zero)) instance_destroy();
    } else {
      z_passed_zero = 0;
    }
    // The ship goes outright, whatever hearts it has left.
    if (truth(z_passed_zero) && truth(can_kill) && !truth(global.noDeath) &&
        place_meeting(*this, x, y, objMirvoFlyingPlayer::kIndex)) {
      with<objMirvoFlyingPlayer>([](objMirvoFlyingPlayer& s) { s.instance_destroy(); });
    }
  } else if (n == 11) {
    int m = mask_index >= 0 ? mask_index : sprite_index;
    // Makes the mark as wide as the hazard's mask: a mask 32 wide at scale 3 over a mark sprite 64
    // wide gives 1.5.
    double s = sprite_get_width(m) * image_xscale / sprite_get_width(sprMirvoFB2CautionArea);
    auto* area = instance_create<objMirvoFB2CautionArea>(x, y);
    caution_area_id = area->id;
    area->scale = s;
  } else if (n == 12) {
    // May run twice, at the crossing and again on destruction; the lookup covers a mark that is
    // already gone.
    if (auto* area = find_instance(caution_area_id)) static_cast<objMirvoFB2CautionArea*>(area)->fade_out = 1;
  }
}

void objMirvoPseudo3DHazard::ev_destroy() { event_user(12); }

void objMirvoPseudo3DHazard::ev_outside_room() { instance_destroy(); }

void objMirvoFB2CautionArea::ev_create() {
  image_alpha = 0;
  t = 0;
  fade_out = 0;
  fade_dur = 20;
  scale = 1;
  flicker_alpha = 0;
  col = make_colour_rgb(230, 69, 57);
}

void objMirvoFB2CautionArea::ev_step() {
  if (truth(fade_out)) {
    // A full mark disappears in 4 steps, from 20 through 15, 10 and 5 to 0, against 20 steps to
    // appear.
    t -= 5;
    if (rle(t, 0)) instance_destroy();
  } else {
    t += 1;
  }
  t = clamp(t, 0, fade_dur);
  image_alpha = scrMirvoEaseInOutSine(t, 0, 1, fade_dur);
  // The mark closes in from twice its size while appearing, then holds its size as it fades.
  if (!truth(fade_out)) {
    image_xscale = scrMirvoEaseInOutSine(t, scale * 2, scale, fade_dur);
    image_yscale = image_xscale;
  }
  // The flicker takes away up to a third of the alpha and follows the clock, not the step count.
  flicker_alpha = std::fabs(dsin(current_time() / 20 * 30) / 3) * image_alpha;
}

void objMirvoFB2CautionArea::ev_draw() {
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, static_cast<int>(col),
                  image_alpha - flicker_alpha);
  draw_set_blend_mode(bm_normal);
}

void objMirvoPseudo3DProjectileSpawner::ev_step() {
  // This moment comes once: if no ship exists at t 0, the count moves on and no orbs are made.
  if (req(t, 0) && instance_exists<objMirvoFlyingPlayer>()) {
    for (int i = 0; i < 25; i++)
      instance_create<objMirvoFB2PScreenWrapSquishOrb>(random_range(0, room_width), random_range(0, room_height));
  }
  if (req(t, 500)) with<objMirvoFB2PScreenWrapSquishOrb>([](objMirvoFB2PScreenWrapSquishOrb& o) { o.fade_out = 1; });
  t += 1;
}

QLMR_REGISTER(objMirvoFB2PScreenWrapSquishOrb, d.sprite = sprMirvoFBPOrbBlue; d.mask = sprMirvoFBPOrbHitbox;
              d.depth = -20;);
QLMR_REGISTER(objMirvoPseudo3DHazard, d.sprite = -1;);
QLMR_REGISTER(objMirvoFB2CautionArea, d.sprite = sprMirvoFB2CautionArea; d.depth = 2;);
QLMR_REGISTER(objMirvoPseudo3DProjectileSpawner, d.sprite = -1;);
