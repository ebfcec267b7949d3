/*
 * Runs the boss through its entrance, its attacks, its vulnerable windows and its defeat, and
 * draws it with its bars. ev_step advances the counters, the HUD and the entrance; ev_end_step
 * then settles the position, opens a window once the orb circle is gone, takes bullets and runs
 * the current attack. The flags intro_finished, vulnerable, recovering and beaten decide which of
 * these parts may act. ev_user holds the shared transitions (refill attacks, end an attack, raise
 * a shield, defeat), and the alarms time the steps that follow. Drawing reads this state and
 * changes none of the fight's.
 */
#include "final/boss_phase1/boss.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/cosmetics.h"
#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/star.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_phase1/camera.h"
#include "final/boss_phase1/crown.h"
#include "final/boss_phase1/shield.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "star/background.h"
#include "star/renderer.h"

using namespace engine;

namespace {

// The cast is unchecked, so pass only ids of particles. Callers test the result for null before
// they touch it.
objMirvoParticle* particle(double id) { return static_cast<objMirvoParticle*>(find_instance(id)); }

double risen(double v, double d, double lim) { return std::min(v + d, lim); }
double fallen(double v, double d, double lim) { return std::max(v - d, lim); }

// Counts 0 when the circle can't be found, so the HUD needs no check of its own for a broken
// shield.
double orbsLeft(double circle) {
  auto* c = static_cast<objMirvoFinalBossShieldOrbCircle*>(find_instance(circle));
  return c ? c->available_orbs : 0;
}

void setFrozen(double f) {
  with<objPlayer>([&](objPlayer& k) { k.frozen = f; });
}

// Bullet sparks at (x, y); cyan ones when a bullet glances off.
void sparks(double x, double y, bool glance) {
  for (int i = 0; i < 3; i++) {
    // One random angle serves as both flight direction and sprite rotation, so each spark points
    // the way it flies.
    double d = random(360);
    if (auto* p = particle(scrMirvoMakeParticle(x, y, 10, sprMirvoFBParticleSpark, 0, d, random_range(6, 9), 1, 0, 0))) {
      p->image_angle = d;
      if (glance) p->start_col = 16776960;
      p->blend_mode = 1;
    }
  }
}

}  // namespace

void objMirvoFinalBoss::ev_create() {
  t = 0;
  intro_finished = 0;
  // 60 hp against 20 hits per window means the third window is the earliest in which the boss can
  // fall.
  hp = 60;
  max_hp = hp;
  hit_count = 0;
  max_hits = 20;
  vulnerable = 0;
  iframes = 0;
  max_iframes = 5;
  shield_rad = 40;
  recovery_time = 200;
  recovering = 0;
  beaten = 0;
  player_defeated = 0;
  // These three describe the next shield, not the current one: event 2 hands them to the new
  // circle and then makes them harder.
  shield_orb_spawn_amnt = 5;
  shield_orb_rad = 64;
  shield_orb_spd = -1;
  shield_orb_circle_id = -4;
  exp_amnt = 0;
  exp_max = 100;
  // Gain per step: at 0.035 an untouched boss fills 100 exp in 2858 steps, and after one recovery,
  // at 0.05, in 2000. A bullet on the shield adds 5 at once.
  exp_idle_gain = 0.035;
  exp_shield_gain = 5;
  exp_ready_to_level_up = 0;
  exp_level = 1;
  exp_max_level = 3;
  on_ground = 1;
  ground_level = 512;
  default_gravity = 0.2;
  dist_from_player = 250;
  dist_from_room_edges = 96;
  side_from_player = choose({-1.0, 1.0});
  fallback_sprite = -4;
  fallback_image_speed = 0.3;
  look_at_player = 0;
  floating = 0;
  float_y = 0;
  float_dist = 8;
  float_spd = 2;
  recovery_float_t = 0;
  draw_t = 0;
  shield_alpha = 0;
  shield_scale = 0.5;
  shield_start_scale = 0.6;
  shield_target_scale = 0.3;
  show_black_bars = 0;
  bars_y = 0;
  bars_target_y = 96;
  aura_spd = 3;
  aura_alpha = 1;
  aura_base_alpha = 0.5;
  aura_add_alpha = 0.2;
  aura_scale = 1.5;
  aura_base_scale = aura_scale;
  aura_add_scale = 0.3;
  show_bars = 1;
  health_bar_alpha = health_bar_alpha2 = 0;
  health_bar_length = 672;
  health_bar_strip_length = 0;
  health_bar_strip_max_length = health_bar_length + 24;
  health_bar_strip_color = health_bar_strip_shielded_color = 8073164;
  health_bar_strip_vulnerable_color = 12100687;
  health_bar_color_blend_amnt = 0;
  health_bar_strip_trail_color = 4306416;
  health_bar_trailing_strip_length = 0;
  health_bar_x = 32;
  health_bar_x2 = display_get_gui_width() - 64;
  health_bar_y = 24;
  health_bar_eye_icons_alpha = 0;
  health_bar_eye_icons_scale = 2;
  health_bar_eye_icons_pad = 64;
  exp_bar_alpha = exp_bar_alpha2 = exp_bar_max_level_alpha = 0;
  exp_bar_strip_max_level_color = 4306416;
  exp_bar_length = 640;
  exp_bar_strip_length = 0;
  // Half the width, since the strip grows from the centre to both sides: (640 + 18) / 2 = 329.
  exp_bar_strip_max_length = (exp_bar_length + 18) / 2;
  exp_bar_strip_color = exp_bar_strip_secondary_color = 8073164;
  exp_bar_strip_first_color = 12100687;
  exp_bar_color_blend_amnt = 0;
  exp_bar_flicker_t = 0;
  exp_bar_font = fLobbySmall;
  exp_bar_font_col = 15261919;
  exp_bar_x = 64;
  exp_bar_x2 = display_get_gui_width() - 80;
  exp_bar_y = 55;
  blk_texture = sprFinalStarLevelTexture;
  blk_col_r = 105 / 255.0;
  blk_col_g = 100 / 255.0;
  blk_col_b = 165 / 255.0;
  bg_target_hue = 0.7;
  bg_target_sat = 0.5;
  bg_target_val = 0.15;
  bg_hue_incr = 0.022;
  bg_sat_incr = 0.038;
  bg_val_incr = 0.6;
  indicator_ground_stomp_alpha = indicator_ground_stomp_alpha_target = 0;
  indicator_dash_alpha = indicator_dash_alpha_target = 0;
  lvlup_alpha = 0;
  current_attack = -4;
  last_attack = -4;
  attack_list = ds_list_create();
  // Needs the list created and last_attack set beforehand. With last_attack at -4 the first
  // shuffle is always accepted, as no attack in the list has that number.
  event_user(0);
  part_system = part_system_create();
  part_type = part_type_create();
  part_system_depth(part_system, 1000);
  part_type_life(part_type, 180, 220);
  part_type_alpha2(part_type, 0.1, 0);
  // Size 5 shrinking by 0.025 a step reaches zero after 200 steps, about the middle of the 180 to
  // 220 step life.
  part_type_size(part_type, 5, 5, -0.025, 0);
  part_type_shape(part_type, 7);
  part_type_colour2(part_type, 13381552, 8395842);
  part_type_speed(part_type, 0, 0, 0.02, 0);
  part_type_direction(part_type, 90, 90, 0, 2);
  part_type_blend(part_type, 1);
}

int objMirvoFinalBoss::attacks_left() const { return static_cast<int>(ds_list_size(attack_list)); }
// i must be below attacks_left(); callers fill the list or test its size first.
double objMirvoFinalBoss::attack_at(int i) const { return ds_list_find_value(attack_list, i).real(); }

// Particle systems and types don't go away with the instance, so they are freed by hand. Setting
// both ids to -1 lets room end, game end and destroy all call this without freeing anything twice.
void objMirvoFinalBoss::free_particles() {
  if (part_system >= 0) part_system_destroy(part_system);
  if (part_type >= 0) part_type_destroy(part_type);
  part_system = part_type = -1;
}

void objMirvoFinalBoss::ev_destroy() {
  if (attack_list >= 0) ds_list_destroy(attack_list);
  attack_list = -1;
  free_particles();
}

void objMirvoFinalBoss::ev_room_end() { free_particles(); }
void objMirvoFinalBoss::ev_game_end() { free_particles(); }

void objMirvoFinalBoss::ev_user(int n) {
  switch (n) {
    case 0:
      t = 0;
      // Refills the list with attacks 0 to 6 in random order and shuffles again while the first
      // equals the last one used. If attack 3 ended the old list, the new one can't start with 3.
      // Seven distinct entries guarantee that some order passes. Attack 7, the level-up, stays out
      // because ev_end_step picks it by itself.
      do {
        ds_list_clear(attack_list);
        for (int k = 0; k <= 6; k++) ds_list_add(attack_list, k);
        ds_list_shuffle(attack_list);
      } while (req(attack_at(0), last_attack));
      break;
    // Ends the running attack: -4 makes ev_end_step choose another, t restarts for it, and the
    // boss swaps the side it takes beside the player.
    case 1:
      t = 0;
      current_attack = -4;
      fallback_sprite = -4;
      fallback_image_speed = 0.3;
      side_from_player = -side_from_player;
      look_at_player = 1;
      break;
    case 2: {
      auto* c = instance_create<objMirvoFinalBossShieldOrbCircle>(x, y);
      shield_orb_circle_id = c->id;
      // The circle gets the present values before they grow, so successive shields have 5, 6, then
      // 7 orbs at radius 64, 72, 80 and speed -1, -1.15, -1.3. The orb count stops at 7; radius
      // and speed go on growing.
      c->rad_target = shield_orb_rad;
      c->target_spd = shield_orb_spd;
      c->shield_orb_amnt = shield_orb_spawn_amnt;
      shield_orb_rad += 8;
      shield_orb_spd -= 0.15;
      shield_orb_spawn_amnt = std::min(shield_orb_spawn_amnt + 1, 7.0);
      audio_play_sound(sndMirvoFBShieldRestored, 0, false);
      break;
    }
    case 3: {
      // Cancels the pending recovery, which would otherwise start the recover animation in the
      // middle of the defeat. vulnerable is left at 1, and that keeps ev_end_step from running
      // attacks or reopening the window.
      alarm[0] = -1;
      recovering = 0;
      show_bars = 0;
      look_at_player = 1;
      show_black_bars = 1;
      scrStopMusic();
      audio_play_sound(sndMirvoFBDefeat, 0, false);
      instance_create<objMirvoFinalBossDefeatCutsceneColorEffect>(0, 0);
      // Inside the lambda hspeed and x belong to the boss and only k is the player, so the boss is
      // thrown away from the player.
      with<objPlayer>([&](objPlayer& k) { hspeed = k.x < x ? 1 : -1; });
      vspeed = -1.5;
      // Upward speed 1.5 against gravity 0.015 gives about 100 steps of rise, followed by a slow
      // fall until alarm 1 removes the gravity.
      gravity = 0.015;
      sprite_index = sprMirvoFinalBossKnockedOut;
      image_index = 0;
      image_speed = 0.04;
      if (auto* p = particle(scrMirvoMakeParticle(x, y, 200, sprMirvoPlayerBloodSplatter, 0.06, 0, 0, 0, 0, 0))) {
        p->depth = -1000;
        p->image_xscale = p->image_yscale = 2;
        p->start_col = 0;
        p->end_on_last_frame = 1;
      }
      for (Instance* k : instances_of(objPlayerKiller::kIndex))
        if (k->object_index != object_index) k->instance_destroy();
      // Starts the chain of alarms: after 150 steps the drift is braked, and 40 steps later the
      // crown appears.
      alarm[1] = 150;
      setFrozen(1);
      global.noPause = 1;
      global.noRestart = 1;
      part_particles_clear(part_system);
      with<objMirvoFBCam>([&](objMirvoFBCam& c) {
        // Lets the view leave the room by 1000 to the left, right and top, so it can follow the
        // drifting boss.
        c.anchor_strength = 1;
        c.update_max_coords = 0;
        c.min_x = -1000;
        c.max_x = room_width + 1000;
        c.min_y = -1000;
      });
      break;
    }
    default:
      break;
  }
}

void objMirvoFinalBoss::ev_alarm(int n) {
  switch (n) {
    // The window's time is up. vulnerable stays 1 until the power-up animation ends, so the boss
    // can still be hit while it recovers.
    case 0:
      recovering = 1;
      sprite_index = sprMirvoFinalBossRecover;
      image_speed = 0.2;
      break;
    case 1:
      alarm[2] = 40;
      // With gravity gone, friction takes 0.05 off the speed each step, so the boss comes to rest
      // before the crown appears.
      friction = 0.05;
      gravity = 0;
      break;
    case 2:
      instance_create<objMirvoFinalBossCutsceneCrown>(x, y);
      audio_play_sound(sndMirvoFBAstralCrownAppear, 0, false);
      break;
    // Set by ev_step 50 steps after the player is gone: the boss reappears in view and the camera
    // turns to it.
    case 3:
      scrFinalBossTP(*this, view_xview[0] + 400, 300, sprMirvoFinalBossIdleExcited);
      image_speed = 0.2;
      fallback_sprite = -4;
      with<objMirvoFBCam>([&](objMirvoFBCam& c) {
        c.target_obj = id;
        c.zoom_on_boss = 1;
      });
      break;
    default:
      break;
  }
}

void objMirvoFinalBoss::ev_animation_end() {
  // Lets a sprite play once and then give way to the fallback. The second test leaves a fallback
  // that is already showing to loop on its own, without a restart from here.
  if (!req(fallback_sprite, -4) && !req(fallback_sprite, sprite_index)) {
    sprite_index = static_cast<int>(fallback_sprite);
    image_speed = fallback_image_speed;
    image_index = 0;
  }
  // Holds the last frame, as the animation would otherwise begin again.
  if (sprite_index == sprMirvoFinalBossKnockedOut) {
    image_index = image_number() - 1;
    image_speed = 0;
  }
}

void objMirvoFinalBoss::col_objPlayer(objPlayer&) {
  // Touching the boss kills except during a window or after the defeat.
  if (!truth(vulnerable) && !truth(beaten)) scrKillPlayer();
}

// Handles at most one bullet a step. In a window a hit costs hp; otherwise the shield swallows the
// bullet and turns it into exp, so firing at a shielded boss speeds up its next level.
void objMirvoFinalBoss::bullet_check() {
  if (truth(vulnerable)) {
    Instance* hit = collision_circle(x, y, 32, objBullet::kIndex, true, true, this);
    // A hit sets iframes to 5 and ev_end_step takes one off in the same step, so the next hit can
    // count five steps later. Bullets that arrive in between are still destroyed, without damage.
    if (hit && req(iframes, 0)) {
      if (hit_count < max_hits) {
        hp -= 1;
        hit_count += 1;
        iframes = max_iframes;
        audio_play_sound(sndBossHit, 0, false);
        for (int i = 0; i < 3; i++)
          if (auto* p = particle(scrMirvoMakeParticle(x, y + 5, 14, sprMirvoGlowOrb, 0, random_range(40, 140),
                                                      random_range(6, 11), 0, 1, 0))) {
            p->image_xscale = p->image_yscale = 0.4;
            p->image_blend = 255;
            p->gravity = 0.35;
            p->add_scale = -0.02;
            p->blend_mode = 1;
          }
      } else {
        // The window's hits are used up: the bullet glances off with a
        // doubled ricochet at one pitch.
        iframes = max_iframes;
        double p = random_range(0.9, 1.1);
        for (int i = 0; i < 2; i++) {
          double s = audio_play_sound(sndMirvoFBRicochet, 0, false);
          audio_sound_pitch(s, p);
        }
        sparks(hit->x, hit->y, true);
      }
    }
    // Comes after the sparks, which read the bullet's position.
    if (hit) hit->instance_destroy();
    // Equality is enough because hp starts whole and falls by exactly 1. ev_end_step stops calling
    // this once beaten is set, so the defeat event fires once.
    if (req(hp, 0)) {
      beaten = 1;
      event_user(3);
    }
  } else {
    Instance* hit = collision_circle(x, y, shield_rad, objBullet::kIndex, true, true, this);
    if (hit) {
      // Capped at exp_max, so a hit at 98 gives 100 and the surplus is lost.
      exp_amnt = std::min(exp_amnt + exp_shield_gain, exp_max);
      shield_scale = shield_start_scale;
      shield_alpha = 1;
      exp_bar_color_blend_amnt = 1;
      audio_play_sound(sndMirvoFBShieldHit, 0, false);
      sparks(hit->x, hit->y, false);
      hit->instance_destroy();
    }
  }
}

// The order matters: position and on_ground are settled first, then the shield test may open a
// window, then bullets are checked against the new state, and recovery and attacks come last.
void objMirvoFinalBoss::ev_end_step() {
  Instance* kid = instance_find(objPlayer::kIndex, 0);
  if (kid && truth(look_at_player)) image_xscale = kid->x > x ? 1 : -1;
  // Two pixels of slack keep the boss grounded when it hovers just above the floor.
  if (bbox_bottom() < ground_level - 2) {
    on_ground = 0;
  } else {
    // on_ground still holds the previous step's value here, so the sound plays once per landing.
    if (!truth(on_ground) && sprite_index != sprMirvoFinalBossIdle) audio_play_sound(sndMirvoFBLand, 0, false);
    on_ground = 1;
  }
  // Lifts the boss out of the floor a pixel at a time and kills its motion, so that it doesn't
  // sink again on the next step.
  while (bbox_bottom() > ground_level) {
    y -= 1;
    speed = 0;
    gravity = 0;
  }
  Instance* circle = find_instance(shield_orb_circle_id);
  if (circle) {
    circle->x = x;
    circle->y = y;
  }
  // Idle gain pauses during a window and while a level-up is waiting. At the top level exp stays
  // full, since the next test lets no further level-up through.
  if (truth(intro_finished) && !truth(vulnerable) && !truth(exp_ready_to_level_up))
    exp_amnt = std::min(exp_amnt + exp_idle_gain, exp_max);
  if (exp_amnt >= exp_max && exp_level < exp_max_level && !truth(exp_ready_to_level_up)) exp_ready_to_level_up = 1;
  // A missing circle means the shield is broken. intro_finished is needed because no circle exists
  // early in the entrance either, and player_defeated stops a window from opening after the
  // player's death.
  if (truth(intro_finished) && !circle && !truth(vulnerable) && !truth(player_defeated)) {
    vulnerable = 1;
    fallback_sprite = -4;
    indicator_dash_alpha = indicator_dash_alpha_target = 0;
    alarm[0] = recovery_time;
    y = ground_level;
    audio_play_sound(sndMirvoFBShieldBroken, 0, false);
    if (auto* p = particle(scrMirvoMakeParticleExt(x, y, 25, sprMirvoFinalBossMagicCircle, 0, 0, 0, 0, 0, 0, 8388736,
                                                   8388736, 1, 0, 1, 0, depth - 1, 0))) {
      p->image_xscale = p->image_yscale = 0.5;
      p->add_scale = 0.05;
      p->image_alpha = 0.5;
    }
    scrFBPExplosionParticles(*this, sprMirvoFinalBossMagicCircle, 15, 0.5, 0.03, 1, 1, 10, 15, 1, -0.075, 8);
    // on_ground dates from before the snap to ground_level, so a boss caught in the air goes
    // through the teleport. So does one too near a wall: with a margin of 96, x = 40 becomes 96.
    if (truth(on_ground) && dist_from_room_edges <= x && x <= room_width - dist_from_room_edges) {
      sprite_index = sprMirvoFinalBossVulnerable;
    } else {
      scrFinalBossTP(*this, clamp(x, dist_from_room_edges, room_width - dist_from_room_edges), ground_level,
                     sprMirvoFinalBossVulnerable);
    }
    image_speed = 0.15;
    // A shield broken mid level-up would leave the Kid frozen, the bars hidden
    // and the music at half gain: the abandoned level-up hands all three back.
    if (req(current_attack, 7)) {
      setFrozen(0);
      show_bars = 1;
      show_black_bars = 0;
      lvlup_alpha = 0;
      audio_sound_gain(musFinalBoss, 1, 1500);
      with<objMirvoFBCam>([](objMirvoFBCam& c) { c.zoom_on_boss = 0; });
    }
  }
  if (truth(intro_finished) && !truth(beaten)) bullet_check();
  iframes = std::max(iframes - 1, 0.0);
  // Recovery is a chain told apart by sprite: recover, float up, power up. Each stage starts the
  // next on its last frame or when its counter runs out, so another sprite set meanwhile would
  // stall it.
  if (truth(recovering)) {
    if (sprite_index == sprMirvoFinalBossRecover && req(engine::round(image_index), image_number() - 1)) {
      sprite_index = sprMirvoFinalBossFloatUp;
      image_speed = 0.2;
      recovery_float_t = 0;
    }
    if (sprite_index == sprMirvoFinalBossFloatUp) {
      recovery_float_t += 1;
      // The counter rises by 1 and is clamped, so it lands on 80 exactly and the equality below
      // holds.
      double k = clamp(recovery_float_t, 0, 80);
      y = scrMirvoEaseInOutSine(k, ground_level - 24, ground_level - 250, 80);
      if (req(k, 80)) {
        sprite_index = sprMirvoFinalBossPowerUp;
        image_index = 0;
        image_speed = 0.3;
      }
    }
    if (sprite_index == sprMirvoFinalBossPowerUp) {
      // At 0.3 frames a step the rounded index stays at 10 for several steps, so the existence
      // test is what prevents a second circle.
      if (req(engine::round(image_index), 10) && !instance_exists(shield_orb_circle_id)) event_user(2);
      if (req(std::ceil(image_index), image_number() - 1)) {
        // The new circle has to exist before vulnerable is cleared, or the shield test would open
        // another window on the next step.
        recovering = 0;
        vulnerable = 0;
        // Unused hits carry over: after 12 of 20, hit_count becomes -8 and the next window accepts
        // 28.
        hit_count -= max_hits;
        exp_idle_gain += 0.015;
        event_user(1);
      }
    }
  }
  if (truth(intro_finished) && !truth(vulnerable) && instance_exists(objPlayer::kIndex)) {
    if (req(current_attack, -4)) {
      // A waiting level-up jumps the queue and leaves the list and last_attack as they were.
      if (truth(exp_ready_to_level_up)) {
        current_attack = 7;
      } else if (attacks_left() > 0) {
        current_attack = attack_at(0);
        last_attack = current_attack;
        ds_list_delete(attack_list, 0);
      } else {
        // Only refills; current_attack remains -4 for this step and the next step takes the first
        // entry.
        event_user(0);
      }
    }
    scrFBRunAttack(*this, current_attack);
  }
}

// Moves the displayed bar values towards the real ones by small fractions, so hp and exp changes
// slide instead of jumping. ev_draw_gui only paints the result.
void objMirvoFinalBoss::hud_step() {
  if (truth(show_bars)) {
    health_bar_alpha = risen(health_bar_alpha, 0.1, 1);
    // Covers a tenth of the remaining gap each step. At 30 of 60 hp the target is half of 696, so
    // 348.
    health_bar_strip_length = lerp(health_bar_strip_length, hp / max_hp * health_bar_strip_max_length, 0.1);
    health_bar_strip_color = merge_colour(static_cast<int>(health_bar_strip_shielded_color),
                                          static_cast<int>(health_bar_strip_vulnerable_color),
                                          health_bar_color_blend_amnt);
    // The trailing strip is left alone during a window, so it marks all the health lost in it; it
    // catches up after the window closes.
    if (truth(vulnerable)) {
      health_bar_alpha2 = lerp(health_bar_alpha2, 0, 0.1);
      health_bar_color_blend_amnt = risen(health_bar_color_blend_amnt, 0.05, 1);
    } else {
      health_bar_trailing_strip_length = lerp(health_bar_trailing_strip_length, health_bar_strip_length, 0.1);
      health_bar_alpha2 = lerp(health_bar_alpha2, std::abs(dsin(draw_t * 2)), 0.1);
      health_bar_color_blend_amnt = fallen(health_bar_color_blend_amnt, 0.05, 0);
    }
    if (orbsLeft(shield_orb_circle_id) > 0) {
      health_bar_eye_icons_alpha = lerp(health_bar_eye_icons_alpha, 1, 0.1);
      health_bar_eye_icons_scale = lerp(health_bar_eye_icons_scale, 1, 0.1);
    } else {
      // Returns the icons to invisible and double size, so the next shield's icons fade and shrink
      // into place again.
      health_bar_eye_icons_alpha = 0;
      health_bar_eye_icons_scale = 2;
    }
  } else {
    health_bar_trailing_strip_length = lerp(health_bar_trailing_strip_length, health_bar_strip_length, 0.1);
    // Glow and icons go first and the bar itself after them. The fixed step of 0.1 reaches exactly
    // 0, which the final fade waits for.
    if (health_bar_alpha2 > 0 || health_bar_eye_icons_alpha > 0) {
      health_bar_alpha2 = fallen(health_bar_alpha2, 0.1, 0);
      health_bar_eye_icons_alpha = fallen(health_bar_eye_icons_alpha, 0.1, 0);
    } else {
      health_bar_alpha = fallen(health_bar_alpha, 0.1, 0);
    }
  }
  if (truth(show_bars)) {
    exp_bar_alpha = risen(exp_bar_alpha, 0.1, 1);
    exp_bar_strip_length = lerp(exp_bar_strip_length, exp_amnt / exp_max * exp_bar_strip_max_length, 0.1);
    exp_bar_strip_color = merge_colour(static_cast<int>(exp_bar_strip_first_color),
                                       static_cast<int>(exp_bar_strip_secondary_color), exp_bar_color_blend_amnt);
    // bullet_check sets the blend to 1, so a shield hit flashes the strip and the colour drains
    // back by 5% a step.
    exp_bar_color_blend_amnt = lerp(exp_bar_color_blend_amnt, 0, 0.05);
    if (exp_amnt < exp_max) {
      // The glow flickers faster as exp grows: 6 degrees a step at half, close to 12 when nearly
      // full.
      exp_bar_flicker_t += 12 * exp_amnt / exp_max;
      exp_bar_alpha2 = dsin(exp_bar_flicker_t);
      exp_bar_max_level_alpha = fallen(exp_bar_max_level_alpha, 0.05, 0);
    } else {
      exp_bar_max_level_alpha = risen(exp_bar_max_level_alpha, 0.05, 1);
    }
  } else if (exp_bar_alpha2 > 0 || exp_bar_max_level_alpha > 0) {
    exp_bar_alpha2 = fallen(exp_bar_alpha2, 0.1, 0);
    exp_bar_max_level_alpha = fallen(exp_bar_max_level_alpha, 0.1, 0);
  } else {
    exp_bar_alpha = fallen(exp_bar_alpha, 0.1, 0);
  }
}

// Plays the entrance by t and by sprite, and must run only while a player exists, because kid is
// used unchecked. ev_step makes that test.
void objMirvoFinalBoss::entrance_step() {
  Instance* kid = instance_find(objPlayer::kIndex, 0);
  if (req(t, 1)) {
    scrFinalBossTP(*this, x, ground_level, sprMirvoFinalBossGroundStomp);
    image_speed = 0.31;
    image_xscale = kid->x > x ? 1 : -1;
  }
  if (req(engine::round(image_index), image_number() - 1) && sprite_index == sprMirvoFinalBossGroundStomp)
    scrFinalBossTP(*this, room_width / 2, 260, sprMirvoFinalBossIntro);
  if (sprite_index == sprMirvoFinalBossIntro) {
    // For the first 174 steps the view closes in to 0.4 of its size with the player frozen;
    // afterwards it opens out to full size, twice as fast.
    bool closing = t < 175;
    if (closing) setFrozen(1);
    with<objMirvoFBCam>([&](objMirvoFBCam& c) {
      c.zoom_lvl = lerp(c.zoom_lvl, closing ? 0.4 : 1, closing ? 0.05 : 0.1);
      // Size comes before position, since the corner is worked out from half the new size to keep
      // the boss centred.
      view_wview[0] = c.default_view_w * c.zoom_lvl;
      view_hview[0] = c.default_view_h * c.zoom_lvl;
      view_xview[0] = room_width / 2 - view_wview[0] / 2;
      view_yview[0] = 260 - view_hview[0] / 2;
    });
  }
  if (t > 100) health_bar_alpha = risen(health_bar_alpha, 0.05, 1);
  if (t > 120) {
    exp_bar_alpha = risen(exp_bar_alpha, 0.05, 1);
    health_bar_strip_length = lerp(health_bar_strip_length, health_bar_strip_max_length, 0.1);
  }
  if (req(t, 175)) {
    // The shield must be up before intro_finished is set, or ev_end_step would find no circle and
    // open a window at once.
    event_user(2);
    setFrozen(0);
  }
  if (t > 175) {
    health_bar_eye_icons_alpha = lerp(health_bar_eye_icons_alpha, 1, 0.1);
    health_bar_eye_icons_scale = lerp(health_bar_eye_icons_scale, 1, 0.1);
  }
  if (image_index >= image_number() - 1 && sprite_index == sprMirvoFinalBossIntro) {
    intro_finished = 1;
    look_at_player = 1;
    // Restarted so the first attack counts from zero.
    t = 0;
    sprite_index = sprMirvoFinalBossIdle;
    with<objMirvoFBCam>([](objMirvoFBCam& c) { c.lock_in_place = 0; });
    for (Instance* b : instances_of(objBlock::kIndex))
      if (b->y < ground_level && b->y >= 0 && b->x > 0 && b->x < room_width) b->instance_destroy();
    global.skipFBIntro = 1;
    scrSaveGame(false);
  }
}

void objMirvoFinalBoss::ev_step() {
  // t restarts with attacks and events; draw_t runs on, so waves built on it don't jump when an
  // attack ends.
  t += 1;
  draw_t += 1;
  bars_y = lerp(bars_y, truth(show_black_bars) ? bars_target_y : 0, 0.1);
  if (truth(intro_finished)) hud_step();
  if (truth(floating)) {
    // An offset for drawing only: collisions use y, so the bobbing doesn't move the hit area.
    float_y = dsin(draw_t * float_spd) * float_dist;
  } else {
    float_y = lerp(float_y, 0, 0.1);
  }
  shield_alpha = fallen(shield_alpha, 0.1, 0);
  shield_scale = lerp(shield_scale, shield_target_scale, 0.1);
  bool open = truth(vulnerable);
  // In a window the base sinks to -0.2, and with a swing of 0.2 the sum peaks at 0, so the aura
  // fades out.
  aura_base_alpha = lerp(aura_base_alpha, open ? -aura_add_alpha : 0.5, 0.05);
  aura_base_scale = lerp(aura_base_scale, open ? 3 : 1.5, 0.05);
  aura_alpha = aura_base_alpha + dsin(draw_t * aura_spd) * aura_add_alpha;
  // Carries the facing sign to mirror the aura; ev_draw takes the absolute value for its height.
  aura_scale = (aura_base_scale + dsin(draw_t * aura_spd) * aura_add_scale) * sign(image_xscale);
  indicator_ground_stomp_alpha = lerp(indicator_ground_stomp_alpha, indicator_ground_stomp_alpha_target, 0.05);
  indicator_dash_alpha = lerp(indicator_dash_alpha, indicator_dash_alpha_target, 0.05);
  if (!truth(intro_finished) && instance_exists(objPlayer::kIndex)) entrance_step();
  // Waits until the level-up flag is cleared, so the stage doesn't change its look while a
  // level-up is still pending. Level 1 keeps the values from ev_create.
  if (!truth(exp_ready_to_level_up)) {
    if (req(exp_level, 2)) {
      blk_texture = sprFinalStarLevelTexture2;
      blk_col_r = 60 / 255.0;
      blk_col_g = 125 / 255.0;
      blk_col_b = 100 / 255.0;
      bg_target_hue = 0.68;
      bg_target_sat = 0.5;
      bg_target_val = 0.15;
      bg_hue_incr = -0.027;
      bg_sat_incr = 0.05;
      bg_val_incr = 1.2;
    } else if (exp_level >= 3) {
      blk_texture = sprFinalStarLevelTexture3;
      blk_col_r = 170 / 255.0;
      blk_col_g = 80 / 255.0;
      blk_col_b = 60 / 255.0;
      bg_target_hue = 0.9;
      bg_target_sat = 0.5;
      bg_target_val = 0.15;
      bg_hue_incr = 0.03;
      bg_sat_incr = 0.06;
      bg_val_incr = 1.6;
    }
  }
  with<objMirvoObstacleRenderer>([&](objMirvoObstacleRenderer& r) {
    r.block_texture_sprite = blk_texture;
    r.outline_col = {blk_col_r, blk_col_g, blk_col_b};
  });
  with<objMirvoStarStageBG>([&](objMirvoStarStageBG& b) {
    // Makes sure three components exist before they are indexed.
    if (b.base_col_hsv.size() < 3) b.base_col_hsv.resize(3, 0);
    b.base_col_hsv[0] = lerp(b.base_col_hsv[0], bg_target_hue, 0.05);
    b.base_col_hsv[1] = lerp(b.base_col_hsv[1], bg_target_sat, 0.05);
    b.base_col_hsv[2] = lerp(b.base_col_hsv[2], bg_target_val, 0.05);
    b.hue_increment = lerp(b.hue_increment, bg_hue_incr, 0.05);
    b.sat_increment = lerp(b.sat_increment, bg_sat_incr, 0.05);
    b.val_increment = lerp(b.val_increment, bg_val_incr, 0.05);
  });
  if (!truth(beaten))
    for (int i = 0; i < 5; i++)
      part_particles_create(part_system, random_range(-50, room_width + 50), ground_level + 130, part_type, 1);
  // player_defeated makes this run once. Clearing alarm 0 and both flags drops any open window or
  // recovery, so nothing interrupts the victory pose set by alarm 3.
  if (!instance_exists(objPlayer::kIndex) && !truth(player_defeated)) {
    alarm[3] = 50;
    sprite_index = sprMirvoFinalBossIdle;
    player_defeated = 1;
    vulnerable = 0;
    recovering = 0;
    alarm[0] = -1;
  }
}

void objMirvoFinalBoss::ev_draw() {
  int spr = sprite_index;
  if (lvlup_alpha > 0) {
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(sprMirvoFBParticleMagicCircle, 0, x, y, 1, 1, draw_t, c_white, lvlup_alpha * 0.25);
    draw_sprite_ext(sprMirvoFBParticleMagicCircle, 0, x, y, 2, 2, -draw_t, c_white, lvlup_alpha * 0.25);
  }
  draw_set_blend_mode(bm_normal);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(spr, image_index, x, y + float_y, aura_scale, std::abs(aura_scale), image_angle, 16711935,
                  aura_alpha);
  draw_set_blend_mode(bm_normal);
  draw_sprite_ext(spr, image_index, x, y + float_y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
  draw_sprite_ext(sprMirvoFinalBossMagicCircle, 0, x, y, shield_scale, shield_scale, 0, c_white, shield_alpha);
  draw_set_blend_mode(bm_add);
  // A shield hit sets shield_alpha to 1, so this line flashes from the boss to the top middle of
  // the view with each hit. At the top level it is left out, as exp gains nothing more.
  if (!req(exp_level, exp_max_level)) {
    draw_set_alpha(shield_alpha * 0.7);
    draw_line_width_colour(x, y, view_xview[0] + view_wview[0] / 2, view_yview[0] + view_hview[0] / 8.4, 3, 8388736,
                           8073164);
  }
  draw_set_blend_mode(bm_normal);
  draw_set_alpha(1);
  // Hit flash: drawn after the end step, it fades 0.8, 0.6, 0.4, 0.2, 0. It turns cyan once the
  // hits are used up, which includes the twentieth hit itself.
  double a = iframes / max_iframes;
  int col = hit_count >= max_hits ? 16776960 : 255;
  draw_sprite_ext(spr, image_index, x, y + float_y, image_xscale, image_yscale, image_angle, col, a);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(spr, image_index, x, y + float_y, image_xscale, image_yscale, image_angle, col, a);
  draw_set_blend_mode(bm_normal);
  // The eased alpha only creeps towards 0, so a small threshold ends the drawing.
  if (indicator_ground_stomp_alpha > 0.01) {
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(sprMirvoFBGroundGlow, 0, room_width / 2, 512, 200, 2, 0, c_white, indicator_ground_stomp_alpha);
    draw_set_blend_mode(bm_normal);
  }
  if (indicator_dash_alpha > 0.01) {
    double al = indicator_dash_alpha;
    // Four ghosts close in as the indicator strengthens: at 0.5 they circle 75 away at 1.75 times
    // the size, at 1 they meet on the boss at 1.5.
    double d = 150 - 150 * al, s = 2 - 0.5 * al, base = draw_t * 3;
    draw_set_blend_mode(bm_add);
    for (int i = 0; i < 4; i++)
      draw_sprite_ext(spr, image_index, x + lengthdir_x(d, base + i * 90), y + lengthdir_y(d, base + i * 90),
                      image_xscale * s, image_yscale * s, 0, 16711935, al * 0.5);
    // Seventeen copies 32 apart mark the dash path, 512 ahead in the facing direction.
    for (int i = 0; i <= 16; i++)
      draw_sprite_ext(spr, image_index, x + 32 * i * sign(image_xscale), y, image_xscale, image_yscale, 0, 16711935,
                      al * 0.6);
    for (int i = 0; i < 3; i++)
      draw_sprite_ext(spr, image_index, x, y, image_xscale, image_yscale, 0, c_white, dsin(draw_t * 50));
    draw_set_blend_mode(bm_normal);
  }
}

void objMirvoFinalBoss::ev_draw_gui() {
  double gw = display_get_gui_width(), gh = display_get_gui_height();
  double n = orbsLeft(shield_orb_circle_id);
  double x1 = health_bar_x + 20, y1 = health_bar_y + 4, x2 = x1 + health_bar_strip_length;
  double full = x1 + health_bar_strip_max_length, y2 = health_bar_y + 12;
  draw_set_alpha(health_bar_alpha);
  draw_set_colour(4533035);
  draw_rectangle(x1, y1, full, y2, false);
  // The trail waits for a fully visible bar and lies under the health strip, so only the lost part
  // shows.
  if (health_bar_alpha >= 1) {
    draw_set_colour(static_cast<int>(health_bar_strip_trail_color));
    draw_rectangle(x1, y1, x1 + health_bar_trailing_strip_length, y2, false);
  }
  draw_set_colour(static_cast<int>(health_bar_strip_color));
  draw_rectangle(x1, y1, x2, y2, false);
  draw_set_alpha(health_bar_alpha2);
  draw_set_blend_mode(bm_add);
  draw_rectangle(x1, y1, x2, y2, false);
  draw_set_alpha(health_bar_alpha);
  draw_set_blend_mode(bm_normal);
  // The end caps keep their size and the 16 wide middle is stretched 672 / 16 = 42 times. The
  // plain calls use the current draw alpha, which is why it is set again above, while the
  // stretched one takes it as an argument.
  draw_sprite_part(sprMirvoFBHealthBar, 0, 0, 0, 32, 16, health_bar_x, health_bar_y);
  draw_sprite_part_ext(sprMirvoFBHealthBar, 0, 32, 0, 16, 16, health_bar_x + 32, health_bar_y,
                       health_bar_length / 16, 1, c_white, health_bar_alpha);
  draw_sprite_part(sprMirvoFBHealthBar, 0, 48, 0, 32, 16, health_bar_x2, health_bar_y);
  // Centres the row of icons: with 5 at a spacing of 64 and a width of 800, the first sits at 272
  // and the last at 528, around 400.
  double first = gw / 2 - n * health_bar_eye_icons_pad / 2 + health_bar_eye_icons_pad / 2 * sign(n);
  for (int i = 0; i < n; i++)
    draw_sprite_ext(sprMirvoFBHealthBarEyeIcon, 0, first + i * health_bar_eye_icons_pad, health_bar_y + 8,
                    health_bar_eye_icons_scale, health_bar_eye_icons_scale, 0, c_white, health_bar_eye_icons_alpha);
  // Half exp gives 164.5 to each side of the centre.
  double ex1 = gw / 2 - exp_bar_strip_length, ex2 = gw / 2 + exp_bar_strip_length;
  double ey1 = exp_bar_y + 2, ey2 = exp_bar_y + 7;
  draw_set_alpha(exp_bar_alpha);
  draw_set_colour(4533035);
  draw_rectangle(gw / 2 - exp_bar_strip_max_length, ey1, gw / 2 + exp_bar_strip_max_length, ey2, false);
  if (exp_bar_strip_length > 0) {
    draw_set_colour(static_cast<int>(exp_bar_strip_color));
    draw_rectangle(ex1, ey1, ex2, ey2, false);
    draw_set_alpha(exp_bar_alpha2);
    draw_set_blend_mode(bm_add);
    draw_rectangle(ex1, ey1, ex2, ey2, false);
    draw_set_blend_mode(bm_normal);
    draw_set_colour(static_cast<int>(exp_bar_strip_max_level_color));
    draw_set_alpha(exp_bar_max_level_alpha);
    draw_rectangle(ex1, ey1, ex2, ey2, false);
    draw_set_alpha(exp_bar_alpha);
  }
  draw_sprite_part(sprMirvoFBExpBar, 0, 0, 0, 16, 8, exp_bar_x, exp_bar_y);
  draw_sprite_part_ext(sprMirvoFBExpBar, 0, 16, 0, 16, 8, exp_bar_x + 16, exp_bar_y, exp_bar_length / 16, 1, c_white,
                       exp_bar_alpha);
  draw_sprite_part(sprMirvoFBExpBar, 0, 16, 0, 96, 20, gw / 2 - 48, exp_bar_y);
  draw_sprite_part(sprMirvoFBExpBar, 0, 112, 0, 16, 8, exp_bar_x2, exp_bar_y);
  std::string label = req(exp_level, exp_max_level) ? "MAX LEVEL!" : "LEVEL " + string(exp_level);
  draw_set_font(static_cast<int>(exp_bar_font));
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  draw_set_colour(static_cast<int>(exp_bar_font_col));
  draw_text(gw / 2, exp_bar_y + 12, label);
  // Alignment, alpha and colour are global draw state, so they are put back for whatever draws
  // next.
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_alpha(1);
  // Painted last so the black bars cover the HUD. The eased height only nears 0, hence the cut-off
  // at 1.
  if (bars_y > 1) {
    draw_set_colour(c_black);
    draw_rectangle(0, 0, gw, bars_y, false);
    draw_rectangle(0, gh - bars_y, gw, gh, false);
  }
  draw_set_colour(c_white);
}

// Registers the class with its starting sprite and depth and binds the player collision to
// col_objPlayer.
QLMR_REGISTER(objMirvoFinalBoss, d.sprite = sprMirvoFinalBossIdle; d.depth = -1;
              d.collide(&objMirvoFinalBoss::col_objPlayer););
