/*
 * A sentry runs on two counters: t measures the sleep and look_t the time open. ev_step starts the
 * opening animation, ev_animation_end sets open when it finishes, and openStep then runs each step
 * until it starts the closing animation, whose end puts both counters back to 0. Once spotted is
 * set, openStep follows the Kid and charges instead of glancing. The code moves targets, and
 * ev_step eases the pupil and the spotlight towards them.
 */
#include "final/blocks/sentries.h"

#include "assets/ids/final_blocks.h"
#include "assets/ids/player.h"
#include "final/pulse.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

void objMirvoEyeSentry::ev_create() {
  image_speed = 0.25;
  image_xscale = image_yscale = 2;
  t = active = open = spotted = 0;
  sleep_time = 150;
  open_time = 80;
  look_t = 0;
  look_dur = 20;
  look_times = 3;
  look_lerp_spd = 0.15;
  look_angle = random(360);
  charge_t = 0;
  charge_dur = 40;
  charge_spotlight_alpha = charge_spotlight_scale = 0;
  pupil_radius = 24;
  pupil_x = pupil_target_x = spotlight_x = spotlight_target_x = x;
  pupil_y = pupil_target_y = spotlight_y = spotlight_target_y = y;
  pupil_sprite = sprMirvoEyeSentryPupil;
  spotlight_radius = 250;
  spotlight_alpha = 0;
}

// The order of the branches matters. Being spotted comes first, so a sentry that has seen the Kid
// neither glances nor closes here, and nothing but ev_create clears spotted.
void objMirvoEyeSentry::openStep(objPlayer& p) {
  if (p.sprite_index != sprPlayerIdle) spotted = 1;
  if (truth(spotted)) {
    look_angle = point_direction(x, y, p.x, p.y);
    pupil_sprite = sprMirvoEyeSentryPupilAlerted;
    pupil_target_x = x + lengthdir_x(pupil_radius, look_angle);
    pupil_target_y = y + lengthdir_y(pupil_radius, look_angle);
    spotlight_target_x = p.x;
    spotlight_target_y = p.y;
    charge_t += 1;
    charge_spotlight_alpha = charge_spotlight_scale = scrMirvoEaseInSine(charge_t / charge_dur, 0, 1, 1);
    // charge_t rises by 1 and is tested for equality, so the warning comes once, at 1, and the
    // kill once, at charge_dur.
    if (req(charge_t, 1)) {
      event_user(0);
      audio_play_sound(sndMirvoEyeSentrySpotted, 0, false);
    }
    if (req(charge_t, charge_dur)) {
      scrKillPlayer();
      scrMirvoMakeParticleExt(spotlight_x, spotlight_y, 10, sprMirvoEyeSentrySpotlight, 0, image_speed, 0, 0, 0, 0,
                              -1, -1, 1, 0, 1, 0, depth + 1, 0);
      instance_create<objMirvoScreenPulseEffect>(0, 0);
      pupil_sprite = sprMirvoEyeSentryPupil;
    }
  } else if (req(mod(look_t, look_dur), 0) && look_t < open_time) {
    // With the default values the eye glances at look_t 0, 20 and 40 and recentres at 60. 80 is a
    // multiple of 20 too, so the open_time limit in the condition above leaves it for the closing
    // branch.
    if (look_t < look_times * look_dur) {
      // One angle serves both, 24 pixels out for the pupil and 250 for the light, so the light
      // falls where the pupil points.
      look_angle = random(360);
      pupil_target_x = x + lengthdir_x(pupil_radius, look_angle);
      pupil_target_y = y + lengthdir_y(pupil_radius, look_angle);
      spotlight_target_x = x + lengthdir_x(spotlight_radius, look_angle);
      spotlight_target_y = y + lengthdir_y(spotlight_radius, look_angle);
      audio_sound_pitch(sndMirvoEyeSentryLook, random_range(1, 1.3));
      audio_play_sound(sndMirvoEyeSentryLook, 0, false);
    } else {
      pupil_target_x = spotlight_target_x = x;
      pupil_target_y = spotlight_target_y = y;
      audio_play_sound(sndMirvoEyeSentryResetPupil, 0, false);
    }
  } else if (req(look_t, open_time)) {
    sprite_index = sprMirvoEyeSentryClosing;
    image_index = 0;
    audio_play_sound(sndMirvoEyeSentryClose, 0, false);
    // Cleared as the animation starts, not when it ends, so openStep isn't called and the light
    // fades while the lid closes.
    open = 0;
  }
  look_t += 1;
  spotlight_alpha = min(spotlight_alpha + 0.05, 1);
}

void objMirvoEyeSentry::ev_step() {
  auto* p = first<objPlayer>();
  if (truth(active) && p) {
    t += 1;
    // t goes on past sleep_time while the eye is open, so testing for equality opens it once per
    // cycle.
    if (req(t, sleep_time)) {
      sprite_index = sprMirvoEyeSentryOpening;
      image_index = 0;
      audio_play_sound(sndMirvoEyeSentryOpen, 0, false);
    }
    if (truth(open))
      openStep(*p);
    else
      spotlight_alpha = max(spotlight_alpha - 0.05, 0);
  } else {
    // Reached when the sentry is switched off or there is no Kid. t is left alone, so a sleep
    // broken off here goes on later from the same count.
    pupil_target_x = spotlight_target_x = x;
    pupil_target_y = spotlight_target_y = y;
    charge_spotlight_alpha = charge_spotlight_scale = 0;
    spotlight_alpha = max(spotlight_alpha - 0.05, 0);
    if (truth(open) && req(engine::round(pupil_target_x), x) && req(engine::round(pupil_target_y), y)) {
      sprite_index = sprMirvoEyeSentryClosing;
      image_index = 0;
      open = 0;
    }
  }
  // Each step covers 15 percent of what is left: a pupil 24 pixels from its target moves 3.6, then
  // 3.06. The shared speed keeps pupil and light in step.
  pupil_x = lerp(pupil_x, pupil_target_x, look_lerp_spd);
  pupil_y = lerp(pupil_y, pupil_target_y, look_lerp_spd);
  spotlight_x = lerp(spotlight_x, spotlight_target_x, look_lerp_spd);
  spotlight_y = lerp(spotlight_y, spotlight_target_y, look_lerp_spd);
}

// Throws off a growing copy of the sprite shown at that moment, so sprite_index has to be set
// before the call, as ev_animation_end does.
void objMirvoEyeSentry::ev_user(int n) {
  if (n != 0) return;
  double pid = scrMirvoMakeParticleExt(x, y, 25, sprite_index, 0, image_speed, 0, 0, 0, 0, -1, -1, 1, 0, 1, 0,
                                       depth + 1, 0);
  if (auto* f = static_cast<objMirvoParticle*>(find_instance(pid))) {
    f->image_xscale = f->image_yscale = 2;
    f->add_scale = 0.07;
  }
}

void objMirvoEyeSentry::ev_animation_end() {
  if (sprite_index == sprMirvoEyeSentryOpening) {
    sprite_index = sprMirvoEyeSentryOpen;
    image_index = 0;
    open = 1;
    event_user(0);
  }
  if (sprite_index == sprMirvoEyeSentryClosing) {
    sprite_index = sprMirvoEyeSentryClosed;
    image_index = 0;
    // look_t has to restart as well: it is left at 81 after closing, which no later glance or
    // closing test would match, so the eye would stay open from then on.
    t = look_t = 0;
  }
}

void objMirvoEyeSentry::ev_draw() {
  draw_self();
  if (truth(open))
    draw_sprite_ext(static_cast<int>(pupil_sprite), image_index, pupil_x, pupil_y, 2, 2, 0, c_white, 1);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoEyeSentrySpotlight, 0, spotlight_x, spotlight_y, 1, 1, 0, c_white, spotlight_alpha);
  // The charge light lies over the steady one and grows with charge_spotlight_scale, which also
  // serves as its alpha curve.
  draw_sprite_ext(sprMirvoEyeSentrySpotlight, 0, spotlight_x, spotlight_y, charge_spotlight_scale,
                  charge_spotlight_scale, 0, c_white, charge_spotlight_alpha);
  draw_set_blend_mode(bm_normal);
}

// The area stays in place while there is no sentry, and is used up by the first touch that finds
// one.
void objMirvoEyeSentryEnable::col_objPlayer(objPlayer&) {
  auto* s = static_cast<objMirvoEyeSentry*>(instance_nearest(x, y, objMirvoEyeSentry::kIndex));
  if (!s) return;
  s->active = 1;
  instance_destroy();
}

void objMirvoEyeSentryDisable::col_objPlayer(objPlayer&) {
  auto* s = static_cast<objMirvoEyeSentry*>(instance_nearest(x, y, objMirvoEyeSentry::kIndex));
  if (!s) return;
  // A sentry that has spotted the Kid can't be switched off this way, yet the area is used up all
  // the same.
  if (!truth(s->spotted)) s->active = 0;
  instance_destroy();
}

QLMR_REGISTER(objMirvoEyeSentry, d.sprite = sprMirvoEyeSentryClosed; d.depth = -202;);
QLMR_REGISTER(objMirvoEyeSentryEnable, d.sprite = sprMirvoEyeSentryEnable; d.visible = false; d.depth = -1000;
              d.collide(&objMirvoEyeSentryEnable::col_objPlayer););
QLMR_REGISTER(objMirvoEyeSentryDisable, d.sprite = sprMirvoEyeSentryDisable; d.visible = false; d.depth = -1000;
              d.collide(&objMirvoEyeSentryDisable::col_objPlayer););
