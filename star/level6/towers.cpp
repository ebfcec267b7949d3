/*
 * Runs the stage's shooting towers, their shots and the zones that act on them. Each tower's end
 * step first runs the base step, which advances the clock t, then decides whether to fire and lets
 * the top sprite fall back to idle. Aiming kinds call track in between to find the Kid and hold
 * the clock while he is out of range; pattern kinds fire without aiming. Shots share flight for
 * growth, range and fading, and differ in what they do on contact. Triggers open gated towers, and
 * the remover clears those triggers again.
 */
#include "star/level6/towers.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/lobby.h"
#include "assets/ids/mirvo.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/star.h"
#include "assets/ids/wimbola.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/pipes.h"

using namespace engine;

namespace {

// Counters are reals: a multiple within the usual tolerance.
bool multiple(double v, double period) {
  // A value a hair under a multiple leaves a remainder close to the period, not to 0, hence the
  // second test: 89.9999999 against 45 leaves 44.9999999. A value of 0 counts as a multiple too.
  double m = std::fmod(v, period);
  return req(m, 0) || req(std::fabs(m), period);
}

template <class Shot>
Shot* shoot(objStarStage6Tower& tw, double dir) {
  // The shot's create event has already run when this returns, so callers can replace its default
  // speed, range and sprite.
  auto* s = instance_create<Shot>(tw.muzzle_x(dir), tw.muzzle_y(dir));
  s->direction = dir;
  return s;
}

// Fading, growing, travel and turning, shared by the three shots.
template <class Shot>
void flight(Shot& s) {
  // Scale runs from 0 to 2 in ten steps, and a fade takes it back down at the same rate. The
  // tolerance tests absorb the rounding error of adding 0.2 repeatedly.
  if (truth(s.despawn)) {
    s.image_xscale -= 0.2;
    s.image_yscale -= 0.2;
    if (s.image_xscale <= 0 || req(s.image_xscale, 0)) s.instance_destroy();
  } else if (s.image_xscale < 2 && !req(s.image_xscale, 2)) {
    s.image_xscale += 0.2;
    s.image_yscale += 0.2;
  }
  // A range of 9999 means unlimited and is never used up. Any other range is spent by distance
  // flown: 160 at speed 4.5 runs out on step 36, and the shot then shrinks away over the next ten
  // steps.
  if (s.range > 0 && !req(s.range, 9999)) s.range -= s.speed;
  if (s.range <= 0) {
    s.despawn = 1;
    // Without a mask the shrinking shot can no longer touch anything.
    s.mask_index = sprNone;
  }
  if (truth(s.rotateWithDirection)) s.image_angle = s.direction;
}

void revert(objStarStage6Tower& tw, int idle) {
  // The index moves in fractions, so it may never equal the last frame exactly; reaching or
  // passing it ends the shooting animation. A top that is already idle is left to loop.
  if (tw.top_sprite != idle && tw.top_image_index >= sprite_get_number(static_cast<int>(tw.top_sprite)) - 1) {
    tw.top_image_index = 0;
    tw.top_sprite = idle;
  }
}

void shoot_look(objStarStage6Tower& tw, int spr) {
  tw.top_image_index = 0;
  tw.top_sprite = spr;
}

bool kid_exists() { return instance_exists<objPlayer>(); }

}  // namespace

// ---- base ----

void objStarStage6Tower::ev_create() {
  // Derived towers call this first and then overwrite the defaults, so anything computed here from
  // a field they change would be out of date.
  objBetterBlock::ev_create();
  t = 0;
  top_sprite = sprMirvoAimerTowerIdle;
  top_image_index = 0;
  top_image_spd = 0.3;
  top_x = x;
  top_y = y;
  top_x_offset = 0;
  top_y_offset = 0;
  top_scale = 0;
  top_t = 0;
  active = 1;
  trg = -1;
  range = 0;
  out_of_range = 0;
  circle_alpha = 0;
  fire_frequency = 40;
  height = 32;
  fire_radius = 0;
}

// A trg of -1 marks a tower without a gate; any other value names the trigger that has to be set.
bool objStarStage6Tower::gate_open() const { return trg == -1 || hazards::trigger_set(trg); }
double objStarStage6Tower::muzzle_x(double dir) const { return x + lengthdir_x(fire_radius, dir); }
double objStarStage6Tower::muzzle_y(double dir) const { return y + lengthdir_y(fire_radius, dir) - height; }

void objStarStage6Tower::ev_end_step() {
  objBetterBlock::ev_end_step();
  // Derived end steps test t straight after this base step, so they have to call it before their
  // firing checks.
  t += 1;
  top_image_index += top_image_spd;
  image_alpha = 1;
  if (top_t < 20) {
    // The offsets are set by the derived create events, after the base one has copied x and y into
    // the top's position. They are therefore applied here, on the second end step, while the top
    // is still growing.
    if (top_t == 1) {
      top_x = x + top_x_offset;
      top_y = y + top_y_offset;
    }
    top_t += 1;
    top_scale = scrMirvoEaseOutBounce(top_t, 0, 1, 20);
  }
  // The ring fades in over the last 64 pixels before the range. With a range of 160 it is
  // invisible at 224, half strength at 192 and full at 160 or nearer. Without a Kid the last alpha
  // stays.
  if (kid_exists())
    circle_alpha = std::clamp(scrInverseLerp(range + 64, range, distance_to_object(*this, objPlayer::kIndex)), 0.0, 1.0);
}

void objStarStage6Tower::ev_draw() {
  draw_set_circle_precision(48);
  // Towers with a range of 9999 get no ring.
  if (range < 1000) {
    draw_set_alpha(circle_alpha);
    draw_set_colour(c_black);
    draw_circle(x, y, range + 1, true);
    draw_circle(x, y, range - 1, true);
    draw_set_colour(truth(out_of_range) ? c_white : c_red);
    draw_circle(x, y, range, true);
    draw_set_alpha(1);
  }
  draw_set_circle_precision(24);
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
  if (top_sprite >= 0)
    draw_sprite_ext(static_cast<int>(top_sprite), top_image_index, top_x, top_y, top_scale * image_xscale,
                    top_scale * image_yscale, 0, c_white, 1);
}

// ---- aiming kinds ----

void objStarStage6AimingTower::track(double hold_period, double hold_value, double* seen_x, double* seen_y) {
  // Having no target is stored as 0,0, which sight reads as nothing to draw. When no Kid exists,
  // out_of_range keeps its old value, so the callers test for him separately before firing.
  auto* kid = first<objPlayer>();
  if (!kid) {
    target_x = target_y = 0;
    return;
  }
  target_x = kid->x;
  target_y = kid->y;
  // Stored before the range test, so the caller keeps the Kid's latest position even when he is
  // out of range.
  if (seen_x) *seen_x = target_x;
  if (seen_y) *seen_y = target_y;
  if (point_distance(x, y, target_x, target_y) > range && !req(point_distance(x, y, target_x, target_y), range)) {
    target_x = target_y = 0;
    out_of_range = 1;
    // Parks the clock just short of firing while the Kid is away. The aimer passes 35 and 34: t
    // climbs to 35 and is put back to 34 each step, so once he comes in range the shot at 45
    // follows ten steps after the first step inside.
    if (multiple(t, hold_period)) t = hold_value;
  } else {
    out_of_range = 0;
  }
}

void objStarStage6AimingTower::sight(int colour, int marker) {
  if (target_x + target_y == 0) return;
  // The blend mode is drawing state shared with whatever is drawn next, so it is put back to
  // normal after the line.
  draw_set_blend_mode(bm_add);
  double dir = point_direction(x, y - height, target_x, target_y);
  draw_line_colour(muzzle_x(dir), muzzle_y(dir), target_x, target_y - 8, colour, c_black);
  draw_set_blend_mode(bm_normal);
  draw_sprite(marker, 0, target_x, target_y);
}

void objStarStage6Aimer::ev_create() {
  objStarStage6Tower::ev_create();
  top_sprite = sprMirvoAimerTowerIdle;
  range = 160;
  fire_frequency = 45;
  projectile = objStarStage6Projectile::kIndex;
  height = 13;
  fire_radius = 0;
  top_y_offset = -1;
}

void objStarStage6Aimer::ev_end_step() {
  objStarStage6Tower::ev_end_step();
  track(fire_frequency - 10, fire_frequency - 11);
  if (truth(active) && !truth(out_of_range) && kid_exists() && gate_open() && multiple(t, fire_frequency)) {
    // The angle is measured from height above the origin, the point the shot leaves from when
    // fire_radius is 0. The range check in the condition above also keeps the 0,0 target from
    // being aimed at.
    double dir = point_direction(x, y - height, target_x, target_y);
    auto* s = shoot<objStarStage6Projectile>(*this, dir);
    s->sprite_index = sprMirvoRedProjectile;
    s->speed = 4.5;
    s->range = range;
    shoot_look(*this, sprMirvoAimerTowerShoot);
  }
  revert(*this, sprMirvoAimerTowerIdle);
}

void objStarStage6Aimer::ev_draw_end() { sight(c_red, sprMirvoAimTowerTarget); }

void objStarStage6Blaster::ev_create() {
  objStarStage6Tower::ev_create();
  top_sprite = sprMirvoBlasterTowerIdle;
  range = 96;
  fire_frequency = 60;
  projectile = objStarStage6BlasterProjectile::kIndex;
  height = 16;
  fire_radius = 0;
  top_y_offset = -1;
  // Starts the clock at 49 of 60. track then parks it at 58 while the Kid is out of range, so the
  // blaster answers on his second step inside.
  t = fire_frequency - 11;
  wobble_len = 3;
}

void objStarStage6Blaster::ev_end_step() {
  objStarStage6Tower::ev_end_step();
  track(fire_frequency - 1, fire_frequency - 2);
  if (truth(active) && !truth(out_of_range) && kid_exists() && multiple(t, fire_frequency)) {
    double dir = point_direction(x, y - height, target_x, target_y);
    auto* s = shoot<objStarStage6BlasterProjectile>(*this, dir);
    s->speed = 2.5;
    // The shot outflies the distance at which the tower notices the Kid: 96 + 300 is 396 pixels,
    // or 159 steps at 2.5.
    s->range = range + 300;
    // The shot starts on top of its own tower and needs this id to tell that contact from a real
    // hit.
    s->tower_id = id;
    shoot_look(*this, sprMirvoBlasterTowerShoot);
  }
  revert(*this, sprMirvoBlasterTowerIdle);
  // Replaces the base placement every step. The top floats between 7 and 13 pixels above y, one
  // cycle per 360 counts of t, and hangs still while track holds the clock.
  top_y = y + top_y_offset - 3 * wobble_len + wobble_len * dsin(t);
}

void objStarStage6Blaster::ev_draw_end() { sight(make_colour_rgb(255, 160, 64), sprMirvoBlasterTowerTarget); }

void objStarStage6Sprayer::ev_create() {
  objStarStage6Tower::ev_create();
  top_sprite = sprMirvoSprayerTowerIdle;
  range = 256;
  fire_frequency = 50;
  projectile = objStarStage6Projectile::kIndex;
  height = 13;
  fire_radius = 0;
  top_y_offset = -1;
  bullet_angle = starting_bullet_angle;
}

void objStarStage6Sprayer::ev_end_step() {
  objStarStage6Tower::ev_end_step();
  // Besides the aim, this keeps the last known position, which a running burst goes on using after
  // target_x and target_y have been cleared.
  track(fire_frequency - 10, fire_frequency - 11, &last_target_x, &last_target_y);
  if (truth(active) && !truth(out_of_range) && kid_exists() && gate_open() && multiple(t, fire_frequency)) {
    fire_spray = 1;
    shoot_look(*this, sprMirvoSprayerTowerShoot);
  }
  // Range, gate and Kid are checked only to begin a burst; once begun, it runs until max_shots are
  // out. Each bullet turns by angle_increase from the last, giving a fan around the aim.
  if (truth(fire_spray) && multiple(t, delay_between_bullets)) {
    double dir = point_direction(x, y - height, last_target_x, last_target_y) + bullet_angle;
    auto* s = shoot<objStarStage6Projectile>(*this, dir);
    s->sprite_index = sprMirvoPinkProjectile;
    s->speed = 5;
    s->range = range - 50;
    s->rotateWithDirection = 1;
    bullet_angle += angle_increase;
    shots += 1;
    if (shots >= max_shots) {
      shots = 0;
      // Puts the fan back to its first angle, so the next burst sweeps the same way.
      bullet_angle = starting_bullet_angle;
      fire_spray = 0;
    }
  }
  revert(*this, sprMirvoSprayerTowerIdle);
}

void objStarStage6Sprayer::ev_draw_end() { sight(make_colour_rgb(128, 0, 128), sprMirvoSprayerTowerTarget); }

// ---- pattern kinds ----

void objStarStage6Octo::ev_create() {
  objStarStage6Tower::ev_create();
  top_sprite = sprMirvoOctoTowerIdle;
  range = 9999;
  fire_frequency = 110;
  projectile = objStarStage6Projectile::kIndex;
  height = 0;
  fire_radius = 3;
  atk_t = 0;
}

void objStarStage6Octo::ev_end_step() {
  objStarStage6Tower::ev_end_step();
  if (truth(active) && gate_open()) {
    // atk_t counts only while the gate is open, so a newly opened octo waits its full 110 steps
    // before the first ring. Closing the gate pauses the count without clearing it.
    atk_t += 1;
    if (multiple(atk_t, fire_frequency)) {
      for (int k = 0; k < 8; ++k) {
        auto* s = shoot<objStarStage6Projectile>(*this, 45.0 * k);
        s->sprite_index = sprMirvoYellowProjectile;
        s->speed = 3;
        s->range = range;
      }
      shoot_look(*this, sprMirvoOctoTowerShoot);
    }
  }
  revert(*this, sprMirvoOctoTowerIdle);
}

void objStarStage6Spiral::ev_create() {
  objStarStage6Tower::ev_create();
  top_sprite = sprMirvoSpiralTowerIdle;
  range = 9999;
  fire_frequency = 35;
  projectile = objStarStage6Projectile::kIndex;
  height = 2;
  fire_radius = 3;
  top_y_offset = -3;
  shoot_angle = 0;
}

void objStarStage6Spiral::ev_end_step() {
  objStarStage6Tower::ev_end_step();
  // This uses t, which runs on behind a closed gate, so the first pair can come anywhere from at
  // once to 35 steps after opening.
  if (truth(active) && gate_open() && multiple(t, fire_frequency)) {
    for (int i = 0; i < 2; ++i) {
      // shoot_angle counts volleys here, not degrees. Pairs leave at 0 and 180, then 45 and 225,
      // 90 and 270, 135 and 315; the fifth volley is back on the first line.
      auto* s = shoot<objStarStage6Projectile>(*this, 180.0 * i + 45 * shoot_angle);
      s->sprite_index = sprMirvoCyanProjectile;
      s->speed = 2;
      s->range = range;
    }
    shoot_angle += 1;
    shoot_look(*this, sprMirvoSpiralTowerShoot);
  }
  revert(*this, sprMirvoSpiralTowerIdle);
}

void objStarStage6Bouncer::ev_create() {
  objStarStage6Tower::ev_create();
  top_sprite = sprMirvoBouncerTowerIdle;
  fire_frequency = 200;
  height = 8;
  fire_radius = 0;
  shoot_angle = 45;
}

void objStarStage6Bouncer::ev_end_step() {
  objStarStage6Tower::ev_end_step();
  if (truth(active) && gate_open() && multiple(t, fire_frequency)) {
    // Here shoot_angle is in degrees and is advanced before use, so the first shot already leaves
    // turned by shoot_angle_add from 45. The random variation goes into dir alone and does not
    // build up from shot to shot.
    shoot_angle += shoot_angle_add;
    double dir = shoot_angle + random_range(-shoot_angle_variation, shoot_angle_variation);
    auto* s = shoot<objStarStage6BouncerProjectile>(*this, dir);
    s->tower_id = id;
    shoot_look(*this, sprMirvoBouncerTowerShoot);
  }
  revert(*this, sprMirvoBouncerTowerIdle);
}

// ---- shots ----

void objStarStage6Projectile::ev_create() {
  image_speed = 0.3;
  image_xscale = image_yscale = 0;
  speed = 2.5;
  range = 9999;
}

void objStarStage6Projectile::ev_step() {
  flight(*this);
  // This is what ends shots of unlimited range, which flight never fades by distance.
  if (!scrInView(*this, 100)) instance_destroy();
}

void objStarStage6BlasterProjectile::ev_create() {
  image_speed = 0.3;
  image_xscale = image_yscale = 0;
  speed = 2.5;
  range = 9999;
  tower_id = noone;
}

void objStarStage6BlasterProjectile::ev_step() {
  flight(*this);
  if (!scrInView(*this, 100)) instance_destroy();
}

void objStarStage6BlasterProjectile::col_any(Instance&) {
  // Contact is ignored as long as the shot still overlaps its own tower, since it would otherwise
  // burst on leaving the muzzle.
  if (!place_meeting(*this, x, y, tower_id)) instance_destroy();
}

// Every end but a fade bursts, leaving the view included.
void objStarStage6BlasterProjectile::ev_destroy() {
  // despawn is set when the range is used up, so a shot that has simply run out vanishes without a
  // blast or a camera shake.
  if (truth(despawn)) return;
  auto* e = instance_create<objStarStage6BlasterExplosion>(x, y);
  e->image_xscale = image_xscale;
  e->image_yscale = image_yscale;
  scrMirvoShakeCam(15, 4, 4, 2, 3);
}

void objStarStage6BouncerProjectile::ev_create() {
  image_speed = 0.3;
  image_xscale = image_yscale = 0;
  speed = 2;
  // At speed 2 this lasts 350 steps, bounces included, because flight subtracts speed and not
  // displacement.
  range = 700;
  tower_id = noone;
  collision_delay = 0;
}

namespace {
// Deflectors count as walls only through this test, which is why other shots fly through them.
bool wall_at(const Instance& s, double px, double py) {
  return place_meeting(s, px, py, objBlock::kIndex) || place_meeting(s, px, py, objStarStage6BouncerDeflector::kIndex);
}
}  // namespace

void objStarStage6BouncerProjectile::ev_step() {
  flight(*this);
  // After a bounce the wall tests rest for two steps, so the shot can move clear before it could
  // be turned round again. flight has already run, so range and scale keep changing meanwhile.
  if (collision_delay > 0) {
    collision_delay -= 1;
    return;
  }
  // Near its own tower the shot passes through walls.
  if (!(distance_to_object(*this, tower_id) > 64)) return;
  // Looks one step ahead, creeps up pixel by pixel until the wall is adjacent, then reverses only
  // this axis. A shot that has not reached the wall after 50 pixels of creeping is destroyed,
  // which bounds the loop.
  if (wall_at(*this, x + hspeed, y)) {
    int moves = 0;
    double sx = hspeed > 0 ? 1 : (hspeed < 0 ? -1 : 0);
    while (sx != 0 && !wall_at(*this, x + sx, y)) {
      x += sx;
      if (++moves > 50) {
        instance_destroy();
        return;
      }
    }
    hspeed = -hspeed;
    collision_delay = 2;
  }
  // Tested from the x the horizontal pass may have changed, so a shot running into a corner can
  // reverse both axes in one step and go back the way it came.
  if (wall_at(*this, x, y + vspeed)) {
    int moves = 0;
    double sy = vspeed > 0 ? 1 : (vspeed < 0 ? -1 : 0);
    while (sy != 0 && !wall_at(*this, x, y + sy)) {
      y += sy;
      if (++moves > 50) {
        instance_destroy();
        return;
      }
    }
    vspeed = -vspeed;
    collision_delay = 2;
  }
}

// ---- explosion, remover ----

void objStarStage6BlasterExplosion::ev_create() {
  image_speed = 0.6;
  // The blast can touch things only until this alarm removes its mask; the picture plays on after
  // that.
  alarm[0] = 3;
  audio_play_sound(sndMirvoExplosion, 0, false);
}

void objStarStage6BlasterExplosion::ev_alarm(int n) {
  if (n == 0) mask_index = sprNone;
}

// Several blocks broken in one step sound as one.
void objStarStage6BlasterExplosion::col_objTallimorShinyBlock(objTallimorShinyBlock& block) {
  block.instance_destroy();
  audio_stop_sound(sndBreak);
  audio_play_sound(sndBreak, 0, false);
  scrTallimorCreateDebris(block);
}

void objStarStage6ProjectileRemover::col_objPlayer(objPlayer&) {
  with<objStarStage6Projectile>([](objStarStage6Projectile& p) { p.despawn = 1; });
  // Entries belong to trigger numbers, not to towers, so clearing one shuts every tower that waits
  // on the same number. They stay shut until that trigger is set again.
  with<objStarStage6Tower>([](objStarStage6Tower& tw) {
    if (tw.trg != -1) hazards::trigger_entry(tw.trg) = 0;
  });
}

QLMR_REGISTER(objStarStage6Tower, d.sprite = sprMirvoDummyTower; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objStarStage6Aimer, d.sprite = sprMirvoAimerTowerBase; d.mask = sprMirvoTowerMask; d.depth = -11;);
QLMR_REGISTER(objStarStage6Octo, d.sprite = sprMirvoOctoTowerBase; d.mask = sprMirvoTowerMaskStarStage; d.depth = -11;);
QLMR_REGISTER(objStarStage6Spiral, d.sprite = sprMirvoSpiralTowerBase; d.mask = sprMirvoTowerMaskStarStage;
              d.depth = -11;);
QLMR_REGISTER(objStarStage6Blaster, d.sprite = sprMirvoBlasterTowerBase; d.mask = sprMirvoTowerMaskStarStage;
              d.depth = -11;);
QLMR_REGISTER(objStarStage6Sprayer, d.sprite = sprMirvoSprayerTowerBase; d.mask = sprMirvoTowerMaskStarStage;
              d.depth = -11;);
QLMR_REGISTER(objStarStage6Bouncer, d.sprite = sprMirvoBouncerTowerBase; d.mask = sprMirvoTowerMaskStarStage;
              d.depth = -11;);
QLMR_REGISTER(objStarStage6Projectile, d.sprite = sprMirvoRedProjectile; d.depth = -201;);
// One handler serves tower bodies, plain blocks and the Kid, so the exception for the shot's own
// tower applies whichever of them was touched.
QLMR_REGISTER(objStarStage6BlasterProjectile, d.sprite = sprMirvoOrangeProjectile; d.depth = -201;
              d.collide_index(objBetterBlock::kIndex, &objStarStage6BlasterProjectile::col_any);
              d.collide_index(objBlock::kIndex, &objStarStage6BlasterProjectile::col_any);
              d.collide_index(objPlayer::kIndex, &objStarStage6BlasterProjectile::col_any););
QLMR_REGISTER(objStarStage6BouncerProjectile, d.sprite = sprMirvoBouncerProjectile; d.depth = -201;);
QLMR_REGISTER(objStarStage6BlasterExplosion, d.sprite = sprMirvoBlasterTowerExplosion; d.depth = -201;
              d.collide(&objStarStage6BlasterExplosion::col_objTallimorShinyBlock););
QLMR_REGISTER(objStarStage6ProjectileRemover, d.sprite = sprMirvoChangeColorBlockMaxID; d.visible = false;
              d.depth = -1000; d.collide(&objStarStage6ProjectileRemover::col_objPlayer););
// Has no collision handler of its own; the bouncer's shots look for it themselves.
QLMR_REGISTER(objStarStage6BouncerDeflector, d.sprite = sprMirvoIceBlockSprite; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objStarStageLandOnTowerIndicator, d.sprite = sprLandOnTowerIndicator; d.depth = 0;);
