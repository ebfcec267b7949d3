/*
 * Flies the ship, times its shots and turns hits into lost hearts or the Kid's death. Each step
 * moves the ship, eases crosshair and feet towards it, then hands the button state to fire, which
 * works through two counters: charge_t for a held charge and shoot_t for the gap between shots,
 * negative during a cooldown. The drawing pass reads the same fields, so a change to a counter
 * here also changes what is shown. Bullets come from scrMirvoFPMakeBullet, and can_shoot, 0 at
 * creation, gates both shots and crosshair.
 */
#include "final/boss2/ship.h"

#include <cmath>

#include "assets/ids/final_boss2.h"
#include "assets/ids/player.h"
#include "final/boss_attacks/actions.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/effects.h"
#include "player/player.h"

using namespace engine;


void objMirvoFlyingPlayer::ev_create() {
  spd = 0;
  move_spd = 8;
  slow_spd = 4;
  room_edge_margin = 16;
  frozen = 0;
  hp = 3;
  max_hp = hp;
  hp_showtime = 0;
  hp_max_showtime = 70;
  hp_sep = 30;
  hp_y_offset = -50;
  hp_iframes = 0;
  hp_max_iframes = 80;
  body_sprite = sprMirvoFPBodyFlat;
  feet_sprite = sprMirvoFPFeetFlat;
  body_scale = 2;
  body_xflip = 1;
  feet_x = x;
  feet_y = y;
  feet_snap_spd = 0.5;
  hitbox_alpha = 0;
  crosshair_x = x;
  crosshair_y = y;
  crosshair_move_dist = 0;
  crosshair_snap_spd = 0.25;
  crosshair_render_distance = 0.5;
  crosshair_alpha = 0;
  crosshair_angle = 0;
  crosshair_scale = 2;
  can_shoot = 0;
  bullet_speed = 10;
  shoot_t = 0;
  shoot_freq = 6;
  charge_shot_dmg = 12;
  charge_t = 0;
  charge_dur = 30;
  charge_cooldown = 25;
  charge_alpha = 0;
  charge_scale = 2;
  charge_glow_alpha = 0;
  charge_glow_alpha_t = 0;
  charge_glow_freq = 7;
  charge_finished_index = 10;
  charge_finished_img_spd = 0.5;
  charge_shot_index = 10;
  charge_shot_img_spd = 0.5;
  show_charge_text = 0;
  charge_text_alpha = 0;
  image_speed = 0.3;
  // The count grows by one with each ship lost and returns to 0 at a full charge, so the prompt
  // appears once it has reached 3.
  if (global.FB2AttemptsWithoutCharge > 2) alarm[0] = 1;
}

void objMirvoFlyingPlayer::ev_step() {
  double hor = (scrButtonCheck(global.rightButton) ? 1 : 0) - (scrButtonCheck(global.leftButton) ? 1 : 0);
  double ver = (scrButtonCheck(global.downButton) ? 1 : 0) - (scrButtonCheck(global.upButton) ? 1 : 0);
  bool firing = scrButtonCheck(global.jumpButton) || scrButtonCheck(global.shootButton);
  double dir = point_direction(0, 0, hor, ver);
  if (!truth(frozen)) {
    // Opposite buttons cancel out, and point_direction gives 0 for no movement, which would read
    // as right; hence this test. A diagonal keeps the same speed: at 8, about 5.7 on each axis.
    if (std::fabs(hor) + std::fabs(ver) == 0) {
      spd = 0;
    } else {
      spd = firing ? slow_spd : move_spd;
      x += lengthdir_x(spd, dir);
      y += lengthdir_y(spd, dir);
    }
  }
  // The clamp also runs while frozen, so a ship shifted by other code, such as the void's pull, is
  // back inside the margin by its next step.
  x = clamp(x, room_edge_margin, room_width - room_edge_margin);
  y = clamp(y, room_edge_margin, room_height - room_edge_margin);

  bool aiming = truth(can_shoot);
  crosshair_alpha = lerp(crosshair_alpha, aiming ? 1 : 0, 0.15);
  crosshair_angle = lerp(crosshair_angle, aiming ? 0 : 180, 0.15);
  crosshair_scale = lerp(crosshair_scale, aiming ? 2 : 6, 0.15);
  double lead = crosshair_move_dist * std::fabs(sign(spd));
  // The target lies between the ship and the room centre: in a room 1200 wide, a ship at x 200
  // with no lead aims at 400.
  double tx = lerp(x + lengthdir_x(lead, dir), room_width / 2, crosshair_render_distance);
  double ty = lerp(y + lengthdir_y(lead, dir), room_height / 2, crosshair_render_distance);
  crosshair_x = lerp(crosshair_x, tx, crosshair_snap_spd);
  crosshair_y = lerp(crosshair_y, ty, crosshair_snap_spd);

  if (hor != 0 && !truth(frozen)) {
    body_sprite = sprMirvoFPBodyTilted;
    feet_sprite = sprMirvoFPFeetTilted;
    body_xflip = hor;
  } else {
    body_sprite = sprMirvoFPBodyFlat;
    feet_sprite = sprMirvoFPFeetFlat;
    body_xflip = 1;
  }
  feet_x = lerp(feet_x, x, feet_snap_spd);
  feet_y = lerp(feet_y, y, feet_snap_spd);
  hitbox_alpha = firing ? std::min(hitbox_alpha + 0.2, 1.0) : std::max(hitbox_alpha - 0.2, 0.0);

  fire(firing);

  // Both indices run on past their last frame, where the drawing pass stops showing them; fire
  // sets one back to 0 to replay its animation.
  charge_finished_index += charge_finished_img_spd;
  charge_shot_index += charge_shot_img_spd;
  image_alpha = truth(global.noDeath) ? 0.6 : 1;
  if (hp_iframes > 0) {
    hp_iframes -= 1;
    // The alpha was set afresh just above, so the negation lasts one step in four. The count also
    // divides by 4 at 0, so the next line undoes that last flip.
    if (req(mod(hp_iframes, 4), 0)) image_alpha = -image_alpha;
    if (req(hp_iframes, 0)) image_alpha = 1;
  }
}

// Holding the button charges and returns early; otherwise a full charge is released or the
// ordinary shots run on. Ordinary shots therefore come only while no charge is being held.
void objMirvoFlyingPlayer::fire(bool firing) {
  if (truth(can_shoot) && firing && shoot_t >= 0) {
    // The cap is one above charge_dur so that the equality below holds for a single step: 30 plays
    // the ready sounds, then the count rests at 31.
    charge_t = std::min(charge_t + 1, charge_dur + 1);
    if (charge_t >= charge_dur) {
      if (req(charge_t, charge_dur)) {
        charge_alpha = 0;
        charge_finished_index = 0;
        audio_play_sound(sndFB2PlayerChargedBulletReady, 0, false);
        audio_play_sound(sndFB2PlayerChargeReadyLoop, 0, true);
        global.FB2AttemptsWithoutCharge = 0;
      }
      // The absolute sine repeats every 180 degrees, so a step of 180 / 7 gives one pulse in 7
      // steps.
      charge_glow_alpha_t += 180 / charge_glow_freq;
      charge_glow_alpha = std::fabs(dsin(charge_glow_alpha_t));
    } else {
      if (req(charge_t, 1)) {
        // A fresh press restarts the shot timer, so quick tapping puts off the ordinary shots: the
        // next needs shoot_t to climb back to 6.
        shoot_t = 1;
        charge_alpha = 0;
        charge_scale = body_scale + 2;
        audio_play_sound(sndFB2PlayerCharging, 0, false);
      }
      charge_glow_alpha_t = 0;
      charge_alpha = std::min(charge_alpha + 0.2, 1.0);
      charge_scale = std::max(charge_scale - 0.1, body_scale);
    }
    return;
  }
  // Reached on every step without a charge, so both sounds end on release and also when can_shoot
  // is withdrawn in mid-hold.
  audio_stop_sound(sndFB2PlayerCharging);
  audio_stop_sound(sndFB2PlayerChargeReadyLoop);
  // If can_shoot has gone, the charge is still spent, with its flash and cooldown, but no bullet
  // is made.
  if (charge_t >= charge_dur) {
    if (truth(can_shoot)) {
      Instance* shot = find_instance(scrMirvoFPMakeBullet(*this, charge_shot_dmg, bullet_speed));
      shot->sprite_index = sprMirvoFPChargedBullet;
      shot->image_xscale = 4;
      shot->image_yscale = 4;
      audio_play_sound(sndFB2PlayerChargedBulletShot, 0, false);
    }
    charge_shot_index = 0;
    // The increment below makes this -24 in the same step, so a new charge cannot begin until 24
    // more steps have brought it to 0.
    shoot_t = -charge_cooldown;
  }
  charge_t = 0;
  charge_glow_alpha = 0;
  charge_alpha = std::max(charge_alpha - 0.2, 0.0);
  if (charge_alpha <= 0) charge_scale = body_scale + 2;
  shoot_t += 1;
  // Negative multiples such as -24 and -18 also pass the mod test, so the shoot_t >= 0 check is
  // what keeps the cooldown silent.
  if (truth(can_shoot) && req(mod(shoot_t, shoot_freq), 0) && shoot_t >= 0) scrMirvoFPMakeBullet(*this, 1, bullet_speed);
}

void objMirvoFlyingPlayer::ev_alarm(int n) {
  if (n == 0) {
    show_charge_text = 1;
    alarm[1] = 150;
  } else if (n == 1) {
    show_charge_text = 0;
  }
}

// Killers that are still fading in (or out) do no harm; two in one step cost one heart.
void objMirvoFlyingPlayer::col_objPlayerKiller(objPlayerKiller& other) {
  if (hp_iframes > 0 || truth(global.noDeath) || !(other.image_alpha > 0.95)) return;
  // The last heart goes through ev_destroy, which stops the charge sounds and kills the Kid, so hp
  // is never lowered to 0 here.
  if (hp <= 1) {
    instance_destroy();
    return;
  }
  hp -= 1;
  hp_iframes = hp_max_iframes;
  hp_showtime = hp_max_showtime;
  audio_play_sound(sndMirvoKidLostHealth, 0, false);
  if (auto* flash = kid::particle(x, y, 20, sprPlayerDamagedPart, 0.4, 0, 0, 0, 0, 0)) {
    flash->end_on_last_frame = 1;
    flash->depth = -300;
  }
  for (int i = 0; i < 6; i++) {
    double dir = random(360);
    if (auto* s = kid::particle(x, y, 20, sprMirvoFBParticleSpark, 0, dir, random_range(3, 6), 1, 0, 0)) {
      s->image_angle = dir;
      s->start_col = 255;
      s->blend_mode = 1;
    }
  }
}

// The Kid comes back, unseen, to die the ordinary death where the ship was.
void objMirvoFlyingPlayer::ev_destroy() {
  Instance* kid = instance_create<objPlayer>(x, y);
  kid->visible = false;
  audio_stop_sound(sndFB2PlayerCharging);
  audio_stop_sound(sndFB2PlayerChargeReadyLoop);
  scrKillPlayer();
  global.FB2AttemptsWithoutCharge += 1;
}

void objMirvoFlyingPlayerBullet::ev_create() {
  // The base event goes first so that the values below have the last word.
  objMirvoPseudo3D::ev_create();
  image_speed = 0.5;
  image_xscale = 2;
  image_yscale = 2;
  damage = 1;
  z = 0;
  zspeed = -5;
  alpha_to_z = -1;
  destroy_on_max_z = 1;
}

// Only a shot the boss stopped leaves an impact; one lost in the distance goes quietly.
void objMirvoFlyingPlayerBullet::ev_destroy() {
  if (!(z < scale_to_z)) return;
  auto* p = kid::particle(draw_x, draw_y, 20, sprMirvoFPBulletImpact, 0.7, 0, 0, 0, 0, 0);
  if (!p) return;
  p->end_on_last_frame = 1;
  p->image_angle = random(360);
  p->depth = z - 1;
  // Damage alone tells the two shots apart: ordinary ones carry 1, the charged one 12.
  if (damage > 1) {
    p->sprite_index = sprMirvoFPChargedBulletImpact;
    p->image_angle = 0;
    p->image_xscale = 2;
    p->image_yscale = 2;
    scrFBShakeCam(10, 5, 5, 2, 1);
    audio_play_sound(sndFB2PlayerChargedBulletHit, 0, false);
  } else {
    audio_play_sound(sndFB2PlayerBulletHit, 0, false);
  }
}

// Overwrites the damage and zspeed that ev_create gave the bullet. It returns an id, so a caller
// that wants to restyle the shot looks it up with find_instance, as fire does.
double scrMirvoFPMakeBullet(Instance& self, double damage, double zspeed) {
  auto* shot = instance_create<objMirvoFlyingPlayerBullet>(self.x, self.y);
  shot->damage = damage;
  shot->zspeed = zspeed;
  return shot->id;
}

// The mask is the hitbox sprite, so collisions stay the same whichever body sprite is drawn.
QLMR_REGISTER(objMirvoFlyingPlayer, d.sprite = sprMirvoFPBodyFlat; d.mask = sprMirvoFPHitbox; d.depth = 1;
              d.collide(&objMirvoFlyingPlayer::col_objPlayerKiller););
QLMR_REGISTER(objMirvoFlyingPlayerBullet, d.sprite = sprMirvoFPBullet; d.depth = 2;);
