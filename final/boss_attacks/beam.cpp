/*
 * Runs a beam through two phases that share one step counter, t. During the telegraph the beam
 * wears a mask that hits nothing and only the indicator is drawn, while it may turn, slide and
 * widen. When t reaches tell_dur, the counter restarts, the hitbox mask comes in and the shot
 * thins over fire_dur steps before the beam removes itself. scrFBPBeam creates the instance first
 * and then lays the given arguments over the defaults from the create event.
 */
#include "final/boss_attacks/beam.h"

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_boss1.h"
#include "final/boss_attacks/actions.h"
#include "frame/scripts.h"

using namespace engine;

void objMirvoFBPBeam::ev_create() {
  tell_dur = 30;
  fire_dur = 7;
  size = 32;
  angle_incr = 0;
  image_angle = 90;
  travel_dist_x = 0;
  travel_dist_y = 0;
  image_xscale = 100;  // 16000 px: across any room both ways
  mask_index = sprMirvoNoMask;
  image_alpha = 0;
  t = 0;
  tell_finished = 0;
  indicator_alpha = 0;
  shrinking_indicator_alpha = 0;
  indicator_scale = 1;
}

void objMirvoFBPBeam::ev_step() {
  if (!truth(tell_finished)) {
    t += 1;
    if (rlt(t, tell_dur)) {
      double ratio = t / tell_dur;
      indicator_alpha = scrMirvoEaseOutSine(t, 0, 0.2, tell_dur);
      indicator_scale = scrMirvoEaseOutSine(t, 0, image_yscale, tell_dur);
      // The angle grows with the square of t, so the flicker quickens: with tell_dur 30 it is 15 *
      // 0.5 * 20 = 150 degrees at step 15 but about 561 at step 29.
      shrinking_indicator_alpha = std::fabs(dsin(t * ratio * 20));
      image_angle += angle_incr;
      if (rne(travel_dist_x, 0)) x = scrMirvoEaseOutSine(t, xstart, xstart + travel_dist_x, tell_dur);
      if (rne(travel_dist_y, 0)) y = scrMirvoEaseOutSine(t, ystart, ystart + travel_dist_y, tell_dur);
    } else {
      // Fires where the last telegraph step left it. Several beams firing in
      // one step restart one sound instead of stacking.
      t = 0;
      tell_finished = 1;
      mask_index = sprMirvoFBPBeamHitbox;
      image_alpha = 1;
      audio_stop_sound(sndMirvoFBBeam);
      audio_play_sound(sndMirvoFBBeam, 0, false);
    }
    return;
  }
  // fire_dur must be a whole number, since t climbs by one and is compared for equality; with 7
  // the beam thins for seven steps and goes on the eighth.
  if (req(t, fire_dur)) {
    instance_destroy();
    return;
  }
  t += 1;
  if (req(t, 1)) scrFBShakeCam(15, 0, 8, 0, 3);
  image_yscale = scrMirvoEaseOutSine(t, size / sprite_get_height(sprMirvoFBPBeamHitbox), 0, fire_dur);
}

void objMirvoFBPBeam::ev_draw() {
  if (truth(tell_finished)) {
    draw_self();
    return;
  }
  draw_sprite_ext(sprMirvoFBPBeamIndicator, 0, x, y, image_xscale, image_yscale, image_angle, c_white,
                  indicator_alpha);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoFBPBeamIndicator, 0, x, y, image_xscale, indicator_scale, image_angle, c_white,
                  indicator_alpha * shrinking_indicator_alpha);
  draw_set_blend_mode(bm_normal);
}

void scrFBPBeamApply(objMirvoFBPBeam& b, const FBPBeamArgs& a) {
  if (!std::isnan(a.size)) {
    b.size = a.size;
    // The indicator widens towards this scale while the shot starts from size, so both are set
    // together to keep the warning as wide as the shot.
    b.image_yscale = a.size / sprite_get_height(sprMirvoFBPBeamHitbox);
  }
  if (!std::isnan(a.angle)) b.image_angle = a.angle;
  if (!std::isnan(a.angle_incr)) b.angle_incr = a.angle_incr;
  if (!std::isnan(a.tell_dur)) b.tell_dur = a.tell_dur;
  if (!std::isnan(a.fire_dur)) b.fire_dur = a.fire_dur;
  if (!std::isnan(a.travel_dist_x)) b.travel_dist_x = a.travel_dist_x;
  if (!std::isnan(a.travel_dist_y)) b.travel_dist_y = a.travel_dist_y;
}

double scrFBPBeam(double x, double y, const FBPBeamArgs& a) {
  auto* b = instance_create<objMirvoFBPBeam>(x, y);
  scrFBPBeamApply(*b, a);
  return b->id;
}

QLMR_REGISTER(objMirvoFBPBeam, d.sprite = sprMirvoFBPBeam; d.mask = sprMirvoNoMask; d.depth = -20;);
