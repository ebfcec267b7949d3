/*
 * A bubble waits where it was placed until the Kid touches it; from then on it hides and freezes
 * him, draws his sprite itself and carries his position along. While it is active, ev_end_step
 * does the work in a fixed order: animation, wind, steering, wall bounces, moving the Kid, then
 * the test for the end. Time-out, jump, killer and capture by another bubble all finish in
 * ev_destroy, which hands the Kid back. The prompt sign is separate and fades in or out when one
 * of two strips sets its active flag.
 */
#include "final/gimmicks/bubble.h"

#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_gimmicks.h"
#include "assets/ids/player.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/lookup.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

namespace {
// Stops at zero instead of crossing it: 0.1 reduced by 0.25 gives 0, not -0.15, so a slowing
// bubble can't start to creep backwards.
double toward_zero(double v, double by) { return v > 0 ? std::max(v - by, 0.0) : std::min(v + by, 0.0); }
}  // namespace

// Any other kind of instance is ignored. The sum may pass the limit here, as ev_end_step clamps it
// before it is used.
void scrMirvoBubbleAddWind(Instance& bubble, double ax, double ay) {
  if (auto* b = dynamic_cast<objMirvoBubble*>(&bubble)) {
    b->wind_accel_x += ax;
    b->wind_accel_y += ay;
  }
}

void objMirvoBubble::ev_create() {
  active = 0;
  t = 0;
  duration = 250;
  jump_cooldown = 20;
  x_spd = y_spd = 0;
  acceleration = 0.4;
  deceleration = 0.25;
  max_speed = 4.5;
  wind_accel_x = wind_accel_y = 0;
  wind_max_accel_x = wind_max_accel_y = 6;
  wind_decel = 0.5;
  player_start_x = player_x = x;
  player_start_y = player_y = y;
  player_xscale = 1;
  draw_xscale = draw_yscale = 1;
  boing_spd = 40;
  boing_amnt = 0;
  image_speed = 0.3;
}

void objMirvoBubble::col_player(objPlayer& other) {
  if (active > 0.5) return;
  // Passing from one bubble into the next: the old one lets go first.
  with<objMirvoBubble>([&](objMirvoBubble& b) {
    // ev_destroy of the old bubble shows and unfreezes the Kid, so this has to come before the
    // lines that hide and freeze him.
    if (b.active > 0.5) engine::instance_destroy(&b);
  });
  active = 1;
  boing_amnt = 0.5;
  player_start_x = other.x;
  player_start_y = other.y;
  other.visible = false;
  other.djump = 0;
  other.frozen = 1;
  audio_play_sound(sndMirvoBubbleIn, 0, false);
}

void objMirvoBubble::col_killer(objPlayerKiller&) {
  if (active > 0.5) instance_destroy();
}

// Steps up to the wall a pixel at a time, then throws the bubble back off it by
// twice its speed at once; the speed it moves by next step stays the old one.
void objMirvoBubble::bounce(double& pos, double spd, double& axis_spd, bool horizontal) {
  // Tests one axis with the other held where it is now. Since ev_end_step bounces x first, the y
  // test already uses the corrected x.
  auto at = [&](double p) {
    return horizontal ? place_meeting(*this, p, y, objBlock::kIndex) : place_meeting(*this, x, p, objBlock::kIndex);
  };
  if (!at(pos + spd)) return;
  double s = sign(spd);
  // A spd of 0 has no direction to step in, so the loop is skipped; the cap of 1000 bounds the
  // search.
  for (int i = 0; i < 1000 && s != 0 && !at(pos + s); i++) pos += s;
  // Only the steering share is reversed, not the wind. From 3 it becomes -6, the bubble moves back
  // 6 px, and the next step's clamp cuts it to -4.5.
  axis_spd *= -2;
  boing_amnt = 0.5;
  pos += axis_spd;
  audio_play_sound(sndMirvoBubbleBounce, 0, false);
}

void objMirvoBubble::ev_end_step() {
  if (active > 0.5) {
    t += 1;
    // The drawn Kid slides from the point of capture to the bubble during the first 10 steps; his
    // real position is set further down.
    double s = std::min(t, 10.0);
    player_x = scrMirvoEaseOutSine(s, player_start_x, x, 10);
    player_y = scrMirvoEaseOutSine(s, player_start_y, y, 10);
    player_xscale = hspeed == 0 ? 1 : sign(hspeed);
    // At 40 degrees a step a wobble lasts 9 steps. Width follows the cosine and height the sine,
    // so they peak at different times, and 0.5 fades out in 10 steps.
    draw_xscale = 1 + dcos(t * boing_spd) * boing_amnt;
    draw_yscale = 1 + dsin(t * boing_spd) * boing_amnt;
    boing_amnt = std::max(boing_amnt - 0.05, 0.0);
    // With a duration of 250 the flicker starts past step 150, on multiples of 7 (154 first). Past
    // 200 multiples of 3 flip it too, and those of 7 still count through the else branch.
    if (t > duration - 50 && req(fmod(t, 3), 0))
      image_alpha = -image_alpha;
    else if (t > duration - 100 && req(fmod(t, 7), 0))
      image_alpha = -image_alpha;
  }
  if (place_meeting(*this, x + wind_accel_x, y, objBlock::kIndex)) wind_accel_x = 0;
  if (place_meeting(*this, x, y + wind_accel_y, objBlock::kIndex)) wind_accel_y = 0;
  wind_accel_x = clamp(wind_accel_x, -wind_max_accel_x, wind_max_accel_x);
  wind_accel_y = clamp(wind_accel_y, -wind_max_accel_y, wind_max_accel_y);
  int wind_area = kid::obj("objMirvoPropelorBlockWindArea");
  // Wind fades only outside a wind area, from the full 6 to 0 in 12 steps. This runs before the
  // active test, so an idle bubble loses its wind too.
  if (wind_area < 0 || !place_meeting(*this, x, y, wind_area)) {
    wind_accel_x = toward_zero(wind_accel_x, wind_decel);
    wind_accel_y = toward_zero(wind_accel_y, wind_decel);
  }
  bool jump = scrButtonCheckPressed(global.jumpButton);
  double h = scrButtonCheck(global.rightButton) - scrButtonCheck(global.leftButton);
  double v = scrButtonCheck(global.downButton) - scrButtonCheck(global.upButton);
  if (active < 0.5) return;

  // Taking the direction first keeps diagonals from being faster: right and down together add
  // about 0.28 per axis instead of 0.4.
  double dir = point_direction(0, 0, h, v);
  x_spd += lengthdir_x(std::fabs(h) * acceleration, dir);
  y_spd += lengthdir_y(std::fabs(v) * acceleration, dir);
  x_spd = clamp(x_spd, -max_speed, max_speed);
  y_spd = clamp(y_spd, -max_speed, max_speed);
  if (h == 0) x_spd = toward_zero(x_spd, deceleration);
  if (v == 0) y_spd = toward_zero(y_spd, deceleration);
  // max_speed limits steering alone, so with full wind an axis can reach 4.5 + 6 = 10.5.
  hspeed = x_spd + wind_accel_x;
  vspeed = y_spd + wind_accel_y;
  bounce(x, hspeed, x_spd, true);
  bounce(y, vspeed, y_spd, false);
  with<objPlayer>([&](objPlayer& k) {
    k.x = x;
    k.y = y;
  });
  objPlayer* kid = first<objPlayer>();
  // The 20-step cooldown keeps the jump press that led into the bubble from popping it at once. A
  // missing Kid ends it as well.
  if (rge(t, duration) || (jump && rge(t, jump_cooldown)) || !kid) {
    if (jump && kid) {
      kid->frozen = 0;
      kid->djump = 0;
      kid->vspeed = -kid->jump2;
      audio_play_sound(sndDJump, 0, false);
      // A press and release within one step would otherwise miss the cut that shortens a jump.
      if (scrButtonCheckReleased(global.jumpButton)) scrPlayerVJump(*kid);
    }
    instance_destroy();
  }
}

void objMirvoBubble::ev_destroy() {
  if (active < 0.5) return;  // only a bubble that holds the Kid ever ends
  if (objPlayer* kid = first<objPlayer>()) {
    // A falling Kid is caught and gets his double jump back. "Falling" follows
    // the gravity he is under, so a flipped Kid is treated the same way.
    if (kid->vspeed * global.grav > 0) {
      kid->vspeed = 0;
      kid->djump = 1;
    }
    kid->visible = true;
    kid->frozen = 0;
  }
  scrMirvoMakeParticle(x, y, 10, sprMirvoBubblePop, 0.49, 0, 0, 0, 0, 0);
  audio_play_sound(sndMirvoBubblePop, 0, false);
}

void objMirvoBubble::ev_draw() {
  if (active > 0.5) draw_sprite_ext(sprPlayerFall, image_index, player_x, player_y, player_xscale, 1, 0, c_white, 1);
  draw_sprite_ext(sprite_index, image_index, x, y, draw_xscale, draw_yscale, 0, c_white, image_alpha);
}

void objMirvoBubbleJumpSign::ev_create() {
  active = 0;
  t = 0;
  anim_dur = 40;
  target_alpha = 1;
  target_scale = 2;
  image_alpha = image_xscale = image_yscale = 0;
}

void objMirvoBubbleJumpSign::ev_step() {
  // t runs back down when inactive, so hiding plays the same 40-step curve in reverse from
  // wherever it stood.
  t += active > 0.5 ? 1 : -1;
  t = clamp(t, 0, anim_dur);
  image_alpha = scrMirvoEaseOutElastic(t, 0, target_alpha, anim_dur);
  image_xscale = image_yscale = scrMirvoEaseOutElastic(t, 0, target_scale, anim_dur);
}

void objMirvoBubbleActivateSign::col_player(objPlayer&) {
  with<objMirvoBubbleJumpSign>([](objMirvoBubbleJumpSign& s) { s.active = 1; });
  instance_destroy();
}

void objMirvoBubbleDeactivateSign::ev_create() {
  int look = kid::asset("sprMirvoDarkCloneDespawnArea");
  // If the name isn't found, the sprite given at registration stays.
  if (look >= 0) sprite_index = look;
}

void objMirvoBubbleDeactivateSign::col_player(objPlayer&) {
  with<objMirvoBubbleJumpSign>([](objMirvoBubbleJumpSign& s) { s.active = 0; });
  instance_destroy();
}

QLMR_REGISTER(objMirvoBubble, d.sprite = sprMirvoBubble; d.depth = -30; d.collide(&objMirvoBubble::col_killer);
              d.collide(&objMirvoBubble::col_player););
QLMR_REGISTER(objMirvoBubbleJumpSign, d.sprite = sprMirvoBubbleJumpSign; d.depth = -1000;);
QLMR_REGISTER(objMirvoBubbleActivateSign, d.sprite = sprMirvoChangeColorBlockMaxID; d.depth = -1000;
              d.visible = false; d.collide(&objMirvoBubbleActivateSign::col_player););
QLMR_REGISTER(objMirvoBubbleDeactivateSign, d.sprite = sprMirvoChangeColorBlockMaxID; d.depth = -1000;
              d.visible = false; d.collide(&objMirvoBubbleDeactivateSign::col_player););
