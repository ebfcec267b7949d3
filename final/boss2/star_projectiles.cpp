/*
 * Animates three hazards that end in the same way: once fade_out is set, they lose alpha each step
 * and destroy themselves at zero. The void drags the ship towards itself and gains its collision
 * mask only at full pull. Circling orbs close in on their starting point and begin to fade when
 * they touch the void. The green star shows a warning at the view's edge until its alarm launches
 * it along its direction.
 */
#include "final/boss2/star_projectiles.h"

#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_boss2.h"
#include "assets/ids/stageflow.h"
#include "final/boss2/ship.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_attacks/orbs.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/effects.h"

using namespace engine;

void objMirvoFB2PPullVoid::ev_create() {
  image_alpha = 0;
  mask_index = sprMirvoNoMask;
  // The loop fades in from silence over two seconds.
  wormhole_sfx = audio_play_sound(sndFB2PullVoid, 0, true);
  audio_sound_gain(wormhole_sfx, 0, 0);
  audio_sound_gain(wormhole_sfx, 1, 2000);
  t = 0;
  pull_strength = 0;
  max_pull_strength = 3;
  fade_out = 0;
  glow_scale = 1;
  glow_alpha = 1;
}

// End step comes after the ship's own step, so the pull is added to the movement already made.
void objMirvoFB2PPullVoid::ev_end_step() {
  image_angle -= 2;
  t += 1;
  if (t > 50) t -= 50;
  // The glow shrinks from double size to nothing while it brightens, then starts over every 50
  // steps.
  glow_scale = scrMirvoEaseInSine(t, 2, 0, 50) * image_xscale;
  glow_alpha = scrMirvoEaseInSine(t, 0, 1, 50) * image_alpha;
  if (req(mod(t, 5), 0)) {
    // Each particle starts on a circle 300 px out and heads for p + 180, straight at the centre.
    double p = random(360);
    double id = scrMirvoMakeParticleExt(x + lengthdir_x(300, p), y + lengthdir_y(300, p), 50, sprMirvoGlowOrb, 0, 0,
                                        0, p + 180, 0, 0.2, 0, 16776960, 0, 1, 0, 0, depth - 1, 0);
    if (auto* part = static_cast<objMirvoParticle*>(find_instance(id))) {
      part->image_alpha = 0;
      part->add_alpha = 0.01;
    }
  }
  if (truth(fade_out)) {
    // pull_strength is zeroed just below, so the sound's one-second fade is started once and not
    // restarted each step.
    if (pull_strength > 0) audio_sound_gain(wormhole_sfx, 0, 1000);
    image_alpha = std::max(image_alpha - 0.025, 0.0);
    mask_index = -1;
    pull_strength = 0;
    if (rle(image_alpha, 0)) instance_destroy();
    return;
  }
  image_alpha = lerp(image_alpha, 1, 0.02);
  image_xscale = lerp(image_xscale, 1, 0.02);
  image_yscale = image_xscale;
  pull_strength = std::min(pull_strength + 0.1, max_pull_strength);
  // Full pull takes about 30 steps at 0.1 each. The ship is spared for longer, since its collision
  // ignores killers until their alpha passes 0.95, about 149 steps with this lerp.
  if (req(pull_strength, max_pull_strength)) mask_index = sprite_index;
  if (auto* ship = first<objMirvoFlyingPlayer>()) {
    // At most 3 px a step, less than the ship's 4 or 8, so it can fly clear. Closer than the pull,
    // the distance turns negative and the ship crosses over: 2 px away becomes 1 px on the far
    // side.
    double d = point_distance(x, y, ship->x, ship->y) - pull_strength;
    double a = point_direction(x, y, ship->x, ship->y);
    ship->x = x + lengthdir_x(d, a);
    ship->y = y + lengthdir_y(d, a);
  }
}

void objMirvoFB2PPullVoid::ev_destroy() { audio_stop_sound(sndFB2PullVoid); }

// Goes through ev_destroy so that the looping sound does not carry on into the next room.
void objMirvoFB2PPullVoid::ev_room_end() { instance_destroy(); }

void objMirvoFB2PPullVoid::ev_draw() {
  draw_self();
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprite_index, 0, x, y, glow_scale, glow_scale, image_angle * 2.5, c_white, glow_alpha);
  draw_set_blend_mode(bm_normal);
}

void objMirvoFB2PCirclingOrb::ev_create() {
  image_alpha = 0;
  size = 48;
  // Starts beyond the room's sides: 600 + 192 = 792 in a room 1200 wide.
  rad = room_width / 2 + size * 4;
  rad_shrink = 4;
  dir = random(360);
  dir_incr = -1;
  t = 0;
  squish_multi = 0.03;
  scale_mult = 1;
  fade_out = 0;
}

void objMirvoFB2PCirclingOrb::ev_step() {
  t += 1;
  image_xscale = size / sprite_get_height(sprMirvoFBPOrbHitbox) * scale_mult;
  image_yscale = image_xscale;
  // The circle closes whatever the sign of rad_shrink; from 792 at 4 a step it reaches the centre
  // in 198 steps.
  rad -= std::fabs(rad_shrink);
  dir += dir_incr;
  x = xstart + lengthdir_x(rad, dir);
  y = ystart + lengthdir_y(rad, dir);
  // Stretches the orb along its path by the distance just moved: 20 px adds 0.6 to the length and
  // takes 0.6 off the width. The scale is rebuilt above each step, so this does not pile up.
  double s = point_distance(xprevious, yprevious, x, y) * squish_multi;
  image_xscale += s;
  image_yscale -= s;
  image_angle = point_direction(xprevious, yprevious, x, y);
  if (truth(fade_out)) {
    mask_index = sprMirvoNoMask;
    image_alpha -= 0.05;
    scale_mult = image_alpha;
    if (rle(image_alpha, 0)) instance_destroy();
    return;
  }
  // The first step jumps from the centre out to the circle and would stretch the orb enormously,
  // so it stays unseen until the second.
  if (req(t, 2)) image_alpha = 1;
  if (rge(image_alpha, 1) && req(mod(t, 3), 0)) {
    if (auto* p = kid::particle(x, y, 8, sprMirvoFBPOrbTrailWhite, 0, direction, 0, 0, 1, 0)) {
      p->image_xscale = image_xscale;
      p->image_yscale = image_yscale;
      p->image_angle = image_angle;
      p->blend_mode = 1;
    }
  }
}

void objMirvoFB2PCirclingOrb::col_objMirvoFB2PPullVoid(objMirvoFB2PPullVoid&) {
  // An orb created on top of the void still has alpha 0, so this test keeps it from fading at
  // birth.
  if (req(image_alpha, 1) && !truth(fade_out)) fade_out = 1;
}

void objMirvoFB2PCirclingOrb::ev_draw() {
  draw_set_blend_mode(bm_add);
  draw_self();
  draw_set_blend_mode(bm_normal);
}

void objMirvoFB2PGreenStar::ev_create() {
  image_xscale = image_yscale = 1.5;
  t = 0;
  rot_spd = -20;
  orb_size = 32;
  orb_spawn_freq = 2;
  orb_dir = random(1) < 0.5 ? -1 : 1;
  warning_alpha = 0;
  launch_glow_alpha = 0;
  launch = 0;
  launch_spd = 20;
  was_in_view = 0;
  alarm[0] = 50;
  fade_out = 0;
}

void objMirvoFB2PGreenStar::ev_alarm(int n) {
  // A star told to fade before its alarm never launches.
  if (n != 0 || truth(fade_out)) return;
  launch = 1;
  launch_glow_alpha = 1;
  speed = launch_spd;
  scrFBShakeCam(15, 5, 5, 3, 2);
  audio_play_sound(sndFB2GreenStarLaunch, 0, false);
}

void objMirvoFB2PGreenStar::ev_step() {
  if (truth(launch)) t += 1;
  if (req(mod(t, orb_spawn_freq), 0) && !truth(fade_out)) {
    FBPOrbArgs a;
    a.size = orb_size;
    // orb_dir changes sign after each orb, so they leave by turns to either side of the path: at
    // direction 0, towards 90 and then -90.
    a.direction = direction + 90 * orb_dir;
    a.dir_incr = 0;
    a.speed = 0;
    a.spd_incr = 0.025;
    orb_dir *= -1;
    auto* o = static_cast<objMirvoFBPOrb*>(find_instance(scrFBPOrb(x, y, a)));
    o->sprite_index = sprMirvoFBPOrbGreen;
    o->spawn_trail = 0;
  }
  image_angle += rot_spd;
  launch_glow_alpha = std::max(launch_glow_alpha - 0.05, 0.0);
  if (!truth(launch) && !truth(fade_out)) {
    warning_alpha = std::min(warning_alpha + 0.1, 1.0);
  } else {
    warning_alpha = std::max(warning_alpha - 0.2, 0.0);
  }
  if (scrInView(*this)) {
    was_in_view = 1;
    int m = mask_index >= 0 ? mask_index : sprMirvoFBPStarHitbox;
    if (auto* p = kid::particle(x, y, 8, m, 0, direction, 0, 0, 1, 0)) {
      p->image_xscale = image_xscale;
      p->image_yscale = image_yscale;
      p->image_angle = image_angle;
      p->image_blend = 65280;
      p->blend_mode = 1;
      p->add_scale = -0.025;
    }
  }
  if (truth(fade_out)) {
    image_alpha -= 0.025;
    mask_index = sprMirvoNoMask;
    if (rle(image_alpha, 0)) instance_destroy();
  }
}

void objMirvoFB2PGreenStar::ev_outside_room() {
  // A star may start outside the room, so it is removed only after it has once been in view.
  if (truth(was_in_view)) instance_destroy();
}

void objMirvoFB2PGreenStar::ev_draw() {
  draw_self();
  if (warning_alpha > 0) {
    double wx = x, wy = y;
    // The sign stands on the edge the star comes from: one flying right (0) is announced at the
    // left edge, one flying down (270 or -90) at the top.
    if (req(direction, 0)) {
      wx = view_xview[0];
    } else if (req(direction, 180)) {
      wx = view_xview[0] + view_wview[0];
    } else if (req(direction, 270) || req(direction, -90)) {
      wy = view_yview[0];
    } else {
      wy = view_yview[0] + view_hview[0];
    }
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(sprMirvoFB2GreenStarCaution, 0, wx, wy, 1, 1, direction, c_white, warning_alpha);
    draw_set_blend_mode(bm_normal);
  }
  draw_set_alpha(launch_glow_alpha);
  draw_set_blend_mode(bm_add);
  draw_set_circle_precision(32);
  // Drawn at the start position, so the flash stays behind while the star flies off. The outer
  // colour 0 adds nothing in additive blending, which gives a soft rim.
  draw_circle_colour(xstart, ystart, 500, 65280, 0, false);
  draw_set_blend_mode(bm_normal);
  draw_set_circle_precision(24);
  draw_set_alpha(1);
}

QLMR_REGISTER(objMirvoFB2PPullVoid, d.sprite = sprMirvoFB2Void; d.depth = 2;);
// The orb handles its meeting with the void, so the void needs no collision code for it.
QLMR_REGISTER(objMirvoFB2PCirclingOrb, d.sprite = sprMirvoFBPOrbWhite; d.mask = sprMirvoFBPOrbHitbox; d.depth = -20;
              d.collide(&objMirvoFB2PCirclingOrb::col_objMirvoFB2PPullVoid););
QLMR_REGISTER(objMirvoFB2PGreenStar, d.sprite = sprMirvoFBPStarGreen; d.mask = sprMirvoFBPStarHitbox; d.depth = 0;);
