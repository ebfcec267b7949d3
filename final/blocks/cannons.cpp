/*
 * Passes the Kid between two objects: a cannon that holds and aims him, and a launch that carries
 * him. Touching a cannon hides and freezes him, and each step pins him to its centre until fire
 * creates a launch with the aimed direction. The launch's user event 0 shows and frees him again.
 * A cannon that catches him in flight destroys the launch without that event, so he stays hidden
 * and frozen from one cannon to the next.
 */
#include "final/blocks/cannons.h"

#include "assets/ids/final_blocks.h"
#include "assets/ids/frame.h"
#include "assets/ids/player.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/lookup.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

namespace {
constexpr int kPartEnd = 3356797;  // RGB 125, 56, 51

// Does nothing when there is no Kid, so callers need no check of their own.
void withKid(const std::function<void(objPlayer&)>& fn) { with<objPlayer>(fn); }
}  // namespace

void objMirvoCannonWarp::ev_create() {
  in_use = t = cooldown_t = 0;
  draw_scale = 1;
  draw_bounce_length = 15;
  glow_alpha = line_alpha = spiral_angle = 0;
  spiral_rotate_spd = spiral_target_spd = -5;
  line_angle = line_target_angle = 0;
}

void objMirvoCannonWarp::ev_step() {
  t += 1;
  if (truth(in_use)) {
    // Capped at draw_bounce_length, so the eases hold their end values: over 15 steps the scale
    // settles from 1.5 to 1 and the line fades in.
    double k = min(t, draw_bounce_length);
    glow_alpha = std::fabs(dcos(2 * t));
    line_alpha = scrMirvoEaseOutSine(k, 0, 1, draw_bounce_length);
    draw_scale = scrMirvoEaseOutSine(k, 1.5, 1, draw_bounce_length);
  } else {
    line_alpha = 0;
    draw_scale = lerp(draw_scale, 1, 0.1);
  }
  spiral_angle += spiral_rotate_spd;
  spiral_rotate_spd = lerp(spiral_rotate_spd, spiral_target_spd, 0.1);
  line_angle = lerp(line_angle, line_target_angle, 0.25);
  // A turn to the right may end at 360; folding it back to 0 lets the next turn start from the low
  // end.
  if (engine::round(line_angle) >= 360) line_angle = line_target_angle = 0;

  bool fire = scrButtonCheckPressed(global.jumpButton) || scrButtonCheckPressed(global.shootButton);
  // Opposite keys pressed in the same step cancel to 0.
  int h = scrButtonCheckPressed(global.rightButton) - scrButtonCheckPressed(global.leftButton);
  int v = scrButtonCheckPressed(global.downButton) - scrButtonCheckPressed(global.upButton);
  cooldown_t = max(cooldown_t - 1, 0);
  // If the Kid vanishes while held, the cannon goes back to idle with its aim cleared, ready for
  // the next one.
  if (!instance_exists<objPlayer>()) {
    in_use = 0;
    line_angle = line_target_angle = 0;
    spiral_rotate_spd = spiral_target_spd = -5;
  }
  if (!truth(in_use)) return;
  double cx = x, cy = y;
  withKid([&](objPlayer& p) {
    p.x = cx;
    p.y = cy;
  });
  // Right is kept as 360 coming from below or the left, and down as 270 after
  // a jump to 359 coming from 0, so every turn takes the short way.
  if (h == 1) line_target_angle = line_target_angle >= 180 ? 360 : 0;
  if (h == -1) line_target_angle = 180;
  if (v == 1) {
    if (req(line_target_angle, 0)) line_angle = 359;
    line_target_angle = 270;
  }
  // The vertical checks come after the horizontal ones, so right and up pressed together aim up.
  if (v == -1) line_target_angle = 90;
  if (h != 0 || v != 0) audio_play_sound(sndMirvoMenuSwitchOption, 0, false);
  if (fire) {
    in_use = 0;
    auto* l = instance_create<objMirvoCannonWarpLaunch>(x, y);
    // Takes the target, not the eased line_angle, so a shot fired in mid-turn still flies exactly
    // along the chosen direction.
    l->launch_dir = line_target_angle;
    l->image_angle = line_target_angle;
    line_angle = line_target_angle = 0;
    spiral_rotate_spd = -20;
    spiral_target_spd = -5;
    // The Kid is still over the cannon here. The count reaches 0 in the fifth step after this one,
    // and until then the collision returns early instead of catching him again.
    cooldown_t = 5;
    event_user(0);
  }
}

void objMirvoCannonWarp::col_objPlayer(objPlayer& p) {
  if (truth(in_use) || !req(cooldown_t, 0)) return;
  in_use = 1;
  t = 0;
  spiral_rotate_spd = -20;
  spiral_target_spd = -10;
  audio_play_sound(sndMirvoCannonWarpIn, 0, false);
  with<objMirvoCannonWarpLaunch>([&](objMirvoCannonWarpLaunch& l) {
    // The line starts along the flight direction, so pressing fire without aiming sends him on the
    // same way. Destroying the launch skips its user event 0, which would free him and set off the
    // explosion.
    line_angle = line_target_angle = l.launch_dir;
    l.instance_destroy();
  });
  // Leaving a bubble shows and frees the Kid, so this comes before he is hidden.
  kid::withName("objMirvoBubble", [](Instance& b) {
    if (truth(kid::var(b, "active"))) b.instance_destroy();
  });
  p.frozen = 1;
  p.visible = false;
  event_user(0);
}

void objMirvoCannonWarp::ev_user(int n) {
  if (n != 0) return;
  // Eight particles spread at 0, 45, up to 315 degrees, one depth behind the cannon, both on
  // catching and on firing.
  for (i = 0; i < 8; i += 1) {
    scrMirvoMakeParticleExt(x, y, 12, sprMirvoCannonWarpPart, 0, 0, 0, 45 * i, 6, -0.2, 16777215, kPartEnd, 0, 1,
                            0, 0, depth + 1, 0);
  }
}

void objMirvoCannonWarp::ev_draw() {
  draw_sprite_ext(sprMirvoCannonWarp, 0, x, y, draw_scale, draw_scale, 0, c_white, 1);
  if (truth(in_use)) {
    draw_sprite_ext(sprMirvoCannonWarp, 1, x, y, draw_scale, draw_scale, 0, c_white, glow_alpha);
    draw_set_blend_mode(bm_add);
    // The glow moves the line's strength between 0.4 and 0.6 of line_alpha. The blend mode must go
    // back to normal afterwards, or the spiral and later drawing would be additive too.
    draw_sprite_ext(sprMirvoCannonWarpLine, 0, x, y, 1, 1, line_angle, c_white, line_alpha * (0.4 + 0.2 * glow_alpha));
    draw_set_blend_mode(bm_normal);
  }
  draw_sprite_ext(sprMirvoCannonWarpSpiral, 0, x, y, draw_scale, draw_scale, spiral_angle, c_white, 1);
}

void objMirvoCannonWarpLaunch::ev_create() {
  image_speed = 0.35;
  travel_spd = 16;
  // A placeholder: the cannon sets the direction after this event has run.
  launch_dir = 0;
  image_angle = 0;
  travel_amnt = 0;
  kid_angle = 0;
  audio_play_sound(sndMirvoCannonWarpLaunch, 0, false);
}

// Cuts the flight sound however the launch ends, by impact or by a catch.
void objMirvoCannonWarpLaunch::ev_destroy() { audio_stop_sound(sndMirvoCannonWarpLaunch); }

void objMirvoCannonWarpLaunch::ev_step() {
  if (!instance_exists<objPlayer>()) {
    event_user(0);
    return;
  }
  // Once released, the launch is gone after this event, and what its
  // remaining moves meet runs nothing more: releasing, shaking and exploding
  // again on every later pixel of the same step carried a destroyed launch on.
  bool released = false;
  // Moves one pixel at a time, testing after each, so a step of 16 cannot jump over a thin block
  // or killer. travel_amnt counts the pixels of this step and is cleared after the loop.
  while (travel_amnt < travel_spd && !released) {
    travel_amnt += 1;
    x += lengthdir_x(1, launch_dir);
    y += lengthdir_y(1, launch_dir);
    double lx = x, ly = y;
    withKid([&](objPlayer& p) {
      p.x = lx;
      p.y = ly - 4;
    });
    if (place_meeting(*this, x, y, objBlock::kIndex)) {
      event_user(0);
      audio_play_sound(sndMirvoCannonWarpImpact, 0, false);
      released = true;
    }
    if (place_meeting(*this, x, y, objPlayerKiller::kIndex)) {
      scrKillPlayer();
      event_user(0);
      released = true;
    }
  }
  travel_amnt = 0;
  kid_angle -= 20;
  scrMirvoMakeParticleExt(x, y, 6, sprMirvoCannonWarpPart, 0, 0, 0, 0, 0, 0, 16777215, kPartEnd, 0, 1, 0, 0,
                          depth + 1, 0);
}

// Undoes the frozen and hidden state set by the cannon. vspeed is zeroed so that he leaves the
// launch without old vertical speed.
void objMirvoCannonWarpLaunch::ev_user(int n) {
  if (n != 0) return;
  withKid([](objPlayer& p) {
    p.vspeed = 0;
    p.visible = true;
    p.frozen = 0;
    p.djump = 1;
  });
  scrMirvoMakeParticle(x, y, 12, sprMirvoCannonWarpExplosion, 0.49, 0, 0, 0, 0, 0);
  scrMirvoShakeCam(10, 5, 5, 3, 2);
  instance_destroy();
}

void objMirvoCannonWarpLaunch::ev_draw() {
  draw_self();
  // Stands in for the hidden Kid: his falling sprite blended to black, turning 20 degrees a step,
  // a full turn in 18 steps.
  draw_sprite_ext(sprPlayerFall, image_index, x, y, 0.8, 0.8, kid_angle, 0, 1);
}

QLMR_REGISTER(objMirvoCannonWarp, d.sprite = sprMirvoCannonWarp; d.depth = -201;
              d.collide(&objMirvoCannonWarp::col_objPlayer););
QLMR_REGISTER(objMirvoCannonWarpLaunch, d.sprite = sprMirvoCannonWarpLaunch; d.depth = 1;);
