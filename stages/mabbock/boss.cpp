/*
 * Runs the boss fight as a cycle: a countdown in ev_step picks the attack, the attack sprite's
 * frames time the projectiles, and ev_animation_end returns the boss to idle. Cannonballs lower
 * the boss's own count and that of the health bar whose id is in a. Destroying the boss leaves a
 * separate exploding body and shows the arrows, while the wall, finding no boss, removes itself.
 * Shots and missiles act on their own once created.
 */
#include "stages/mabbock/boss.h"

#include "assets/ids/blocks.h"
#include "assets/ids/mabbock.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_hpbar.h"

using namespace engine;

namespace {
constexpr double kTop = 108, kBottom = 490;  // the boss bounces between these heights
constexpr double kNextAttack = 70;           // after a shot or the first missile
// Quarter steps land exactly on whole frames (2.75, 3, 3.25), which the equality tests on frames
// 3, 5 and 7 need; 0.4 would go from 2.8 to 3.2 and never fire the shot.
constexpr double kAttackFrameSpeed = 0.25;
}  // namespace

void objMabbockSunfishJones::ev_create() {
  bossHP = 15;
  shootInterval = 120;
  launchRevo = 7;
  lanuchRevoMax = 7;
  attackState = 0;
  a = noone;
  direction = 90;
  speed = 1.55;
  image_speed = 1.0 / 6.0;
}

void objMabbockSunfishJones::ev_step() {
  if (sprite_index == sprMabbockSunfishJones) {
    image_xscale = 1 + scrOscillate(0.1, 50, 0);
    image_yscale = 1 + scrOscillate(0.1, 50, 25);
  }
  // The heading is set outright, not flipped, so a boss past a limit keeps moving back until it is
  // inside. Shot attacks don't stop the drift.
  if (req(attackState, 2))
    speed = 0;
  else if (y <= kTop)
    direction = 270;
  else if (y >= kBottom)
    direction = 90;

  shootInterval -= 1;
  if (shootInterval <= 0) {
    // This block repeats each step until a projectile resets shootInterval, so the frame is
    // rewound from idle only; rewinding every time would hold the animation at frame 0.
    if (req(attackState, 0)) image_index = 0;
    if (req(launchRevo, 0)) {
      attackState = 2;
      sprite_index = sprMabbockSunfishJonesLaunch;
    } else {
      attackState = 1;
      sprite_index = sprMabbockSunfishJonesShoot;
    }
    image_speed = kAttackFrameSpeed;
    image_xscale = image_yscale = 1;
  }

  if (req(attackState, 1) && req(image_index, 3)) {
    instance_create<objMabbockJonesShot>(x - 40, y);
    audio_play_sound(sndMabbockJonesShoot, 3, false);
    launchRevo -= 1;
    shootInterval = kNextAttack;
  }
  if (req(attackState, 2)) {
    if (req(image_index, 5)) {
      instance_create<objMabbockJonesMissile>(x + 16, y);
      audio_play_sound(sndMabbockJonesMissile, 3, false);
      // The interval must be reset along with this refill: were it still at or below 0, the block
      // above would see launchRevo at 7 and switch to a shot attack before frame 7 launches the
      // second missile.
      launchRevo = lanuchRevoMax;
      shootInterval = kNextAttack;
    }
    if (req(image_index, 7)) {
      instance_create<objMabbockJonesMissile>(x + 16, y);
      audio_play_sound(sndMabbockJonesMissile, 3, false);
    }
  }
}

void objMabbockSunfishJones::ev_animation_end() {
  // The idle animation ends too, and must not restart itself or change the speed.
  if (req(attackState, 0)) return;
  attackState = 0;
  sprite_index = sprMabbockSunfishJones;
  image_index = 0;
  image_speed = 1.0 / 6.0;
  speed = 2;
}

void objMabbockSunfishJones::col_objMabbockCannonball(objMabbockCannonball& other) {
  bossHP -= 1;
  // The bar is looked up by id on each hit, so one that is gone gives null. bossHP alone decides
  // when the boss dies.
  Instance* found = find_instance(a);
  if (objHPbar* bar = found ? found->as<objHPbar>() : nullptr) {
    bar->bossHP -= 1;
  } else {
    // A room that made no bar still gets a boss that can be beaten.
    unbarredHits += 1;
    show_debug_message("objMabbockSunfishJones: hit with no health bar (" + std::to_string(static_cast<int>(bossHP)) +
                       " left)");
  }
  audio_play_sound(sndBossHit, 3, false);
  other.instance_destroy();
  if (req(bossHP, 0)) instance_destroy();
}

void objMabbockSunfishJones::ev_destroy() {
  instance_create<objMabbockJonesDeath>(x, y);
  if (Instance* bar = find_instance(a)) bar->instance_destroy();
  with<objMabbockArrow>([](objMabbockArrow& arrow) { arrow.visible = true; });
}

void objMabbockJonesShot::ev_create() {
  image_speed = 1.0 / 3.0;
  hspeed = -2;
  // The first pair comes after 10 to 50 steps, later ones every 75 steps, which at 2 pixels a step
  // is 150 pixels apart.
  spawnTime = irandom_range(10, 50);
}

void objMabbockJonesShot::ev_step() {
  spawnTime -= 1;
  if (spawnTime <= 0) {
    instance_create<objMabbockJonesShotSmallUp>(x, y);
    instance_create<objMabbockJonesShotSmallDown>(x, y);
    spawnTime = 75;
  }
}

void objMabbockJonesShot::ev_outside_room() { instance_destroy(); }

namespace {
void smallShotCreate(Instance& s, double angle) {
  s.image_angle = angle;
  s.vspeed = 0;
  s.image_xscale = s.image_yscale = 0.6;
  s.image_speed = 1.0 / 3.0;
}
}  // namespace

// The big shot flies left with this sprite unturned; adding 270 to left (180) gives 450, which is
// 90, up.
void objMabbockJonesShotSmallUp::ev_create() { smallShotCreate(*this, 270); }

void objMabbockJonesShotSmallUp::ev_step() {
  // From rest it takes about 50 steps to reach full speed; the clamp takes off any overshoot.
  if (vspeed <= -5)
    vspeed = -5;
  else
    vspeed = vspeed - 0.1;
}

void objMabbockJonesShotSmallUp::ev_outside_room() { instance_destroy(); }

void objMabbockJonesShotSmallDown::ev_create() { smallShotCreate(*this, 90); }

void objMabbockJonesShotSmallDown::ev_step() {
  if (vspeed >= 5)
    vspeed = 5;
  else
    vspeed = vspeed + 0.1;
}

void objMabbockJonesShotSmallDown::ev_outside_room() { instance_destroy(); }

void objMabbockBossWall::ev_step() {
  // The boss must exist by the wall's first step, or the wall goes at once.
  if (!instance_exists<objMabbockSunfishJones>()) instance_destroy();
}

void objMabbockJonesMissile::ev_create() {
  speed = 2;
  direction = 0;
  rotateAmount = 2.7;
  followTime = 500;
  slowTime = 60;
  slow = 1;
  hp = 3;
  iframes = 15;
}

void objMabbockJonesMissile::ev_step() {
  objPlayer* kid = first<objPlayer>();
  if (followTime > 0 && kid) {
    // With the missile heading 1 and the Kid at 359, the window runs from 356.3 to 361.7, so it
    // turns on by 2.7 and does not lock.
    double target = point_direction(x, y, kid->x, kid->y);
    double dir = direction;
    if (!req(dir, target)) {
      // Turns clockwise only; the lock-on window does not wrap around 0/360.
      if (target - rotateAmount < dir && dir < target + rotateAmount)
        direction = target;
      else if (y > kid->y)
        direction = dir - rotateAmount;
      else if (y < kid->y || x < kid->x)
        direction = dir - rotateAmount;
    }
  }
  if (slowTime <= 0 && req(slow, 1)) {
    slow = 0;
    sprite_index = sprMabbockJonesMissile;
  }
  // Takes about 60 steps from 2 to 8. The turn stays at 2.7 degrees a step, so the turning circle
  // widens from a radius of about 42 pixels to 170.
  if (req(slow, 0) && speed < 8) speed = speed + 0.1;
  followTime -= 1;
  slowTime -= 1;
  iframes -= 1;
  image_angle = direction;
}

void objMabbockJonesMissile::ev_outside_room() {
  // While it still homes it may leave the room and turn back.
  if (followTime < 0) instance_destroy();
}

void objMabbockJonesMissile::col_objBullet(objBullet& other) {
  // iframes also starts at 15, so a new missile can't be hurt at first; the bullet is used up
  // either way.
  if (iframes <= 0) {
    hp -= 1;
    audio_play_sound(sndBossHit, 3, false);
    iframes = 15;
    if (req(hp, 0)) {
      instance_destroy();
      audio_play_sound(sndGlass, 3, false);
    }
  }
  other.instance_destroy();
}

void objMabbockJonesDeath::ev_create() {
  lifetime = 150;
  interval = 6;
  timer = interval;
  scrStopMusic();
}

void objMabbockJonesDeath::ev_step() {
  // Tested before the countdown, so bursts come on steps 7, 13 and so on to 151, 25 in all; the
  // last shares its step with the big explosion.
  if (timer <= 0) {
    timer = interval;
    double hw = sprite_width() / 2, hh = sprite_height() / 2;
    instance_create<objMabbockExplosion>(irandom_range(x - hw, x + hw), irandom_range(y - hh, y + hh));
    audio_play_sound(sndMabbockBossExplosion, 3, false);
  }
  if (lifetime <= 0) {
    instance_create<objMabbockBigExplosion>(x, y);
    audio_play_sound(sndMabbockBossDefeat, 3, false);
    instance_destroy();
  }
  timer -= 1;
  lifetime -= 1;
}

void MabbockBurst::ev_create() { image_speed = 0.5; }

void MabbockBurst::ev_animation_end() { instance_destroy(); }

void objMabbockBigExplosion::ev_create() {
  // Called by hand because this override replaces it; without it the burst's animation speed would
  // not be set.
  MabbockBurst::ev_create();
  image_xscale = image_yscale = 6;
}

QLMR_REGISTER(objMabbockSunfishJones, d.sprite = sprMabbockSunfishJones; d.depth = 0;
              d.collide(&objMabbockSunfishJones::col_objMabbockCannonball););
QLMR_REGISTER(objMabbockJonesShot, d.sprite = sprMabbockJonesShot; d.depth = 0;);
QLMR_REGISTER(objMabbockJonesShotSmallUp, d.sprite = sprMabbockJonesShot; d.depth = 0;);
QLMR_REGISTER(objMabbockJonesShotSmallDown, d.sprite = sprMabbockJonesShot; d.depth = 0;);
QLMR_REGISTER(objMabbockBossWall, d.sprite = sprBlockMask; d.visible = false; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objMabbockJonesMissile, d.sprite = sprMabbockJonesMissileSlow; d.depth = 0;
              d.collide(&objMabbockJonesMissile::col_objBullet););
QLMR_REGISTER(objMabbockJonesDeath, d.sprite = sprMabbockJonesDead; d.depth = 0;);
QLMR_REGISTER(objMabbockExplosion, d.sprite = sprMabbockExplosion; d.depth = -1;);
QLMR_REGISTER(objMabbockBigExplosion, d.sprite = sprMabbockExplosion; d.depth = -1;);
QLMR_REGISTER(objMabbockEndWords, d.sprite = sprMabbockEndWords; d.depth = 0;);
