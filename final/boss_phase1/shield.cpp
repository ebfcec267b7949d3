/*
 * Runs a ring of breakable orbs round a centre. The circle makes its orbs in alarm 0, a step after
 * creation, so that scrFBSpawnShieldOrbCircle can set count, radius and speeds first. Each later
 * step counts the orbs still alive and places them: turning while three or more are left, in fixed
 * spots for two or one, and with none left the circle destroys itself. Orbs keep their own hp: a
 * bullet lowers it and delays regrowth, and the orb's step bursts it at zero, which the circle
 * notices when the id no longer resolves.
 */
#include "final/boss_phase1/shield.h"

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/boss_attacks/orbs.h"
#include "final/pulse.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
// The cast is unchecked, so id must come from a particle script; a null lookup stays null, and
// callers test for it.
objMirvoParticle* particle(double id) { return static_cast<objMirvoParticle*>(find_instance(id)); }
}  // namespace

void objMirvoFinalBossShieldOrbCircle::ev_create() {
  shield_orb_amnt = 5;
  available_orbs = shield_orb_amnt;
  old_available_orbs = shield_orb_amnt;
  rad = 0;
  rad_target = 64;
  rad_anim_dur = 15;
  initial_spd = -10;
  target_spd = -1;
  spd = initial_spd;
  spd_change_dur = 50;
  t = 0;
  snap_to_pos_t = 0;
  snap_to_pos_dur = 20;
  dir = 0;
  orbs_set = 0;
  alarm[0] = 1;
  if (auto* p = particle(scrMirvoMakeParticleExt(x, y, 50, sprMirvoFinalBossMagicCircle, 0, 0, 0, 0, 0, 0, -1, -1, 1,
                                                 0, 1, 0, depth, 0))) {
    p->image_xscale = p->image_yscale = 0.5;
    p->add_scale = 0.02;
  }
  if (auto* p = particle(scrMirvoMakeParticleExt(x, y, 25, sprMirvoFinalBossMagicCircle, 0, 0, 0, 0, 0, 0, 8388736,
                                                 8388736, 1, 0, 1, 0, depth, 0))) {
    p->image_xscale = p->image_yscale = 0.5;
    p->add_scale = 0.05;
    p->image_alpha = 0.5;
  }
}

void objMirvoFinalBossShieldOrbCircle::ev_alarm(int n) {
  if (n != 0) return;
  int count = static_cast<int>(shield_orb_amnt);
  orb.assign(count, -4);
  initial_orb_x.assign(count, x);
  initial_orb_y.assign(count, y);
  for (int i = 0; i < count; i++) orb[i] = instance_create<objMirvoFinalBossShieldOrb>(x, y)->id;
  available_orbs = shield_orb_amnt;
  orbs_set = 1;
  instance_create<objMirvoScreenPulseEffect>(0, 0);
}

void objMirvoFinalBossShieldOrbCircle::ev_step() {
  if (!truth(orbs_set)) return;
  int count = static_cast<int>(orb.size());
  available_orbs = 0;
  for (int i = 0; i < count; i++)
    if (instance_exists(orb[i])) available_orbs += 1;
  // When an orb is lost, the survivors' present positions become the start of the glide to their
  // fixed spots, so they don't jump.
  if (!req(available_orbs, old_available_orbs)) {
    snap_to_pos_t = 0;
    for (int i = 0; i < count; i++)
      if (Instance* o = find_instance(orb[i])) {
        initial_orb_x[i] = o->x;
        initial_orb_y[i] = o->y;
      }
  }
  old_available_orbs = available_orbs;
  if (available_orbs > 2) {
    dir += spd;
    for (int i = 0; i < count; i++)
      if (Instance* o = find_instance(orb[i])) {
        // Spacing follows the original count: of five orbs, 72 degrees apart, a broken one leaves
        // its gap open.
        double a = dir + i * 360.0 / shield_orb_amnt;
        o->x = x + lengthdir_x(rad, a);
        o->y = y + lengthdir_y(rad, a);
      }
  } else {
    snap_to_pos_t += 1;
    double k = clamp(snap_to_pos_t, 0, snap_to_pos_dur);
    bool pair = req(available_orbs, 2);
    // A pair sits at radius 64 whatever radius the maker chose.
    if (pair) rad_target = 64;
    bool first = true;
    for (int i = 0; i < count; i++)
      if (Instance* o = find_instance(orb[i])) {
        // Two orbs go left and right of the centre, the one with the lower index to the left; a
        // single orb goes straight above.
        double tx = pair ? (first ? x - rad : x + rad) : x;
        double ty = pair ? y : y - rad;
        first = false;
        o->x = scrMirvoEaseOutSine(k, initial_orb_x[i], tx, snap_to_pos_dur);
        o->y = scrMirvoEaseOutSine(k, initial_orb_y[i], ty, snap_to_pos_dur);
      }
  }
  t += 1;
  // The spin slows from initial_spd to target_spd over 50 steps and then holds, while the radius
  // opens from 0 in the first 15.
  spd = scrMirvoEaseOutSine(clamp(t, 0, spd_change_dur), initial_spd, target_spd, spd_change_dur);
  rad = scrMirvoEaseOutSine(clamp(t, 0, rad_anim_dur), 0, rad_target, rad_anim_dur);
  if (req(available_orbs, 0)) instance_destroy();
}

void objMirvoFinalBossShieldOrb::ev_create() {
  image_speed = 0.25;
  hp = 3;
  max_hp = hp;
  regen = 0;
  dur_before_regen = 80;
  regen_rate = 0.1;
  glow_t = 0;
  glow_alpha = 0;
}

void objMirvoFinalBossShieldOrb::ev_alarm(int n) {
  if (n == 0) regen = 1;
}

void objMirvoFinalBossShieldOrb::col_objBullet(objBullet& bullet) {
  bullet.instance_destroy();
  hp -= 1;
  regen = 0;
  // Each hit restarts the wait, so regrowth needs 80 steps without a bullet.
  alarm[0] = dur_before_regen;
  audio_stop_sound(sndMirvoFBShieldOrbHit);
  audio_play_sound(sndMirvoFBShieldOrbHit, 0, false);
  for (int i = 0; i < 2; i++)
    if (auto* p = particle(scrMirvoMakeParticle(x, y, 7, sprMirvoFinalBossLowHPShieldOrb, 0.3, direction, 0, 0, 1, 0))) {
      p->image_xscale = image_xscale;
      p->image_yscale = image_yscale;
      p->blend_mode = 1;
      p->add_scale = 0.1;
      p->depth = depth - 1;
    }
  // Hides the normal sprite, baring the low-HP one that ev_draw paints beneath it.
  image_alpha = 0;
}

void objMirvoFinalBossShieldOrb::ev_step() {
  if (truth(regen)) {
    // At 0.1 a step, one lost point takes 10 steps to regrow; the normal sprite fades back in over
    // 20.
    hp = std::min(hp + regen_rate, max_hp);
    image_alpha = std::min(image_alpha + 0.05, 1.0);
  }
  // Tested here and not in the collision, so several bullets in one step still cause one burst.
  // The hit cleared regen, so hp at zero isn't raised before this test.
  if (hp <= 0) {
    scrFBPExplosionParticles(*this, sprMirvoFinalBossLowHPShieldOrb, 25, 1.4, -0.1 * image_xscale, 1, 1, 8, 10, 1,
                             -0.08, random_range(10, 15));
    if (auto* p =
            particle(scrMirvoMakeParticle(x, y, 25, sprMirvoFinalBossLowHPShieldOrb, 0.3, direction, 0, 0, 1, 0))) {
      p->image_xscale = image_xscale * 1.5;
      p->image_yscale = image_yscale * 1.5;
      p->blend_mode = 1;
      p->add_scale = 0.125;
      p->depth = depth - 1;
    }
    scrFBPOrbCircle(x, y, 0, 8, {.size = 24, .dir_incr = 0, .speed = 3, .spd_incr = 0.15, .size_incr = 0});
    audio_play_sound(sndMirvoFBShieldOrbBroken, 0, false);
    instance_destroy();
  }
  // The pulse quickens with damage: 6 degrees a step at full hp, 26 with one point of three left.
  glow_t += ((1 - hp / max_hp) + 0.2) * 30;
  glow_alpha = dsin(glow_t);
  image_speed = 0.25 + 0.15 * (1 - hp / max_hp);
}

void objMirvoFinalBossShieldOrb::ev_draw() {
  // Drawn opaque first; draw_self covers it as far as image_alpha allows, so the damaged look
  // shows through after a hit.
  draw_sprite_ext(sprMirvoFinalBossLowHPShieldOrb, image_index, x, y, image_xscale, image_yscale, image_angle, c_white,
                  1);
  draw_self();
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoFinalBossLowHPShieldOrb, image_index, x, y, image_xscale, image_yscale, image_angle, c_white,
                  glow_alpha);
  draw_set_blend_mode(bm_normal);
}

double scrFBSpawnShieldOrbCircle(double x, double y, double count, double rad, double initial_spd, double target_spd) {
  // The fields set here are read when alarm 0 makes the orbs and in the steps after it, so they
  // replace the create event's defaults in time.
  auto* c = instance_create<objMirvoFinalBossShieldOrbCircle>(x, y);
  c->shield_orb_amnt = count;
  c->rad_target = rad;
  c->initial_spd = initial_spd;
  c->target_spd = target_spd;
  return c->id;
}

QLMR_REGISTER(objMirvoFinalBossShieldOrbCircle, d.depth = 0;);
QLMR_REGISTER(objMirvoFinalBossShieldOrb, d.sprite = sprMirvoFinalBossShieldOrb; d.depth = -202;
              d.collide(&objMirvoFinalBossShieldOrb::col_objBullet););
