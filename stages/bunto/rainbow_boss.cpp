/*
 * Runs a boss fight of 28 points in four phases, and the spikes that turn the Kid's shots into
 * bullets flying up. In ev_step the points choose which timers count down, and each attack then
 * fires on its own timer and flags without asking for the phase. Both bullet collisions call hit,
 * remove the bullet and then call afterHit, which has to see the points already lowered. The
 * health bar is created with the boss, reads its points when drawn and is destroyed with it.
 */
#include "stages/bunto/rainbow_boss.h"

#include "assets/ids/blocks.h"
#include "assets/ids/bunto.h"
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "frame/scripts.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "stages/bunto/rainbow_shot.h"
#include "stages/bunto/stage_flow.h"

using namespace engine;

namespace {

void snd(int s) { audio_play_sound(s, 0, false); }

// A beam the full height of the room, sweeping in from one side.
template <class Beam>
void sendBeam(bool fromLeft) {
  auto* b = instance_create<Beam>(fromLeft ? -16 : 816, 0);
  b->image_yscale = 19;
  b->hspeed = fromLeft ? 10 : -10;
}

// Both green beams are sent from the right, so they leave past the left edge. The first one found
// decides: once it is at x -50 or less, all of them go.
void clearGreenBeams() {
  auto* g = first<objGreenBeam>();
  if (g && g->x <= -50) with<objGreenBeam>([](objGreenBeam& b) { b.instance_destroy(); });
}

// Stops at exactly 0, which the attacks test for. A timer that isn't reset rests there, so an
// attack meant to run once also needs a flag.
void countDown(double& timer) {
  if (timer > 0) timer -= 1;
}

}  // namespace

void objBunto_Yuyuko::ev_create() {
  MaxHP = 28;
  CurrentHP = MaxHP;
  RecoveryTime = 0;
  MaxRecovery = 75;
  attackTimer1A = 50;
  SpiralDirection = random_range(0, 360);
  RoundsFired = 0;
  attackTimer1B = 200;
  attackTimer2 = 50;
  SpeedChange = 0;
  Attack2Start = 0;
  attackTimer3A = 125;
  Attack3Start = 0;
  SpawnLocation = choose({-16.0, 816.0});
  ShotPattern = irandom_range(0, 2);
  attackTimer3B = 100;
  attackTimer4 = 50;
  Attack4Start = 0;
  image_speed = 0.1;
  instance_create<objBunto_HealthBar>(x, y);
}

// Each phase lasts seven points: 28 to 22, 21 to 15, 14 to 8 and 7 to 1.
int objBunto_Yuyuko::phase() const {
  if (CurrentHP >= 22) return 1;
  if (CurrentHP >= 15) return 2;
  if (CurrentHP >= 8) return 3;
  if (CurrentHP >= 1) return 4;
  return 0;
}

void objBunto_Yuyuko::ev_begin_step() {
  if (CurrentHP > 0) {
    if (RecoveryTime > 0) {
      RecoveryTime -= 1;
      image_alpha = 0.25;
    } else {
      image_alpha = 1;
    }
  }
  if (objPlayer* kid = first<objPlayer>()) image_xscale = kid->x < x ? -1 : 1;
}

void objBunto_Yuyuko::ev_step() {
  objPlayer* kid = first<objPlayer>();
  // The phase-3 green beam goes with the step the timer comes down to 75; a
  // timer resting there (the Kid dead, or the phase over) sends no more.
  greenOpenerDue_ = false;
  // Without the Kid no timer moves, so no further attack comes due. A phase that ends with its
  // timer above 0 leaves it frozen there, which is what stops that phase's attacks.
  if (CurrentHP > 0 && kid) {
    switch (phase()) {
      case 1:
        countDown(attackTimer1A);
        countDown(attackTimer1B);
        break;
      case 2:
        countDown(attackTimer2);
        break;
      case 3:
        if (attackTimer3A > 0) {
          attackTimer3A -= 1;
          greenOpenerDue_ = req(attackTimer3A, 75);
        }
        if (req(Attack3Start, 1)) countDown(attackTimer3B);
        break;
      case 4:
        countDown(attackTimer4);
        break;
      default:
        break;
    }
  }

  // 1. Ring.
  if (req(attackTimer1A, 0)) {
    double frame = static_cast<long>(RoundsFired) % 2 == 0 ? 0 : 4;
    for (int i = 0; i < 10; ++i) buntoShot(x, y, -1, frame, random_range(4, 6), SpiralDirection + 360.0 * i / 10);
    SpiralDirection += random_range(10, 15);
    RoundsFired += 1;
    attackTimer1A = 20;
  }
  // 2. Column from below, centred on where the Kid stands now.
  if (req(attackTimer1B, 0)) {
    if (kid)
      for (int i = -2; i <= 2; ++i) buntoShot(kid->x + 20 * i, 620, 1, 6, 1, 90);
    attackTimer1B = irandom_range(80, 120);
  }
  // 3. Phase 2: the yellow beam, then the six burst shots.
  if (req(attackTimer2, 0)) {
    // SpeedChange marks how far the opening has got: 50 steps into the phase the beam goes, 50
    // later the shots. The timer then rests at 0, and Attack2Start keeps the shots from coming
    // again.
    if (req(SpeedChange, 0)) {
      sendBeam<objYellowBeam>(true);
      attackTimer2 = 50;
      SpeedChange = 1;
    } else if (req(SpeedChange, 1) && req(Attack2Start, 0)) {
      for (int i = 0; i < 6; ++i) {
        double stored = random_range(3, 7);
        auto* s = buntoShot(x, y, 2, 1, stored, choose({0.0, 180.0}));
        s->image_xscale = 2;
        s->image_yscale = 2;
        s->BurstTimer = 100;
        // Kept so that afterHit can give the shot its starting speed back when the points come
        // down to 14, the start of phase 3.
        s->StoredSpeed = stored;
      }
      snd(sndBlockChange);
      Attack2Start = 1;
    }
  }
  // 4. Phase 3 opening: green beam, then purple beam.
  if (req(Attack3Start, 0)) {
    if (greenOpenerDue_) {
      sendBeam<objGreenBeam>(false);
      with<objYellowBeam>([](objYellowBeam& b) { b.instance_destroy(); });
    }
    if (req(attackTimer3A, 0)) {
      sendBeam<objPurpleBeam>(true);
      Attack3Start = 1;
    }
  }
  // 5. Wall of three from one side; the odd row turns back.
  if (req(Attack3Start, 1) && req(attackTimer3A, 0)) {
    // The first wall goes in the same step as the purple beam, since that block has just set
    // Attack3Start and left the timer at 0. Later walls follow 50 steps apart, at y 496, 461 and
    // 426.
    bool fromLeft = req(SpawnLocation, -16);
    for (int i = 0; i < 3; ++i) {
      double frame = req(ShotPattern, i) ? 6 : (fromLeft ? 2 : 5);
      buntoShot(SpawnLocation, 496 - 35 * i, 3, frame, 4, fromLeft ? 0 : 180);
    }
    ShotPattern = irandom_range(0, 2);
    SpawnLocation = choose({-16.0, 816.0});
    attackTimer3A = 50;
  }
  // 6. Rain across the room, then the beam clean-up.
  if (req(attackTimer3B, 0)) {
    // The random spacing gives 8 to 11 drops: steps of 105 from x 24 make 8, steps of 80 from x 8
    // make 11.
    for (double xx = random_range(8, 24); xx < 840; xx += random_range(80, 105)) {
      auto* s = buntoShot(xx, y - random_range(40, 80), -1, 3, random_range(1, 2), 90);
      // The drops start upwards and the pull turns them round: at speed 1 a drop stops rising
      // after 20 steps, at speed 2 after 40, and then falls.
      s->gravity = 0.05;
      s->gravity_direction = 270;
    }
    clearGreenBeams();
    auto* p = first<objPurpleBeam>();
    if (p && p->x >= 850) with<objPurpleBeam>([](objPurpleBeam& b) { b.instance_destroy(); });
    attackTimer3B = 125;
  }
  // 7. Phase 4 opening.
  if (req(Attack4Start, 0) && req(attackTimer4, 0)) {
    sendBeam<objGreenBeam>(false);
    attackTimer4 = 50;
    Attack4Start = 1;
  }
  // 8. Corner shots, a pair every 10 steps.
  if (req(Attack4Start, 1) && req(attackTimer4, 0)) {
    for (int i = 0; i < 2; ++i) {
      // -16 is listed twice for the height, so two pairs in three come from the top on average.
      // base points from the chosen corner into the room: 315 is down and to the right, from the
      // top left.
      double sx = choose({-16.0, 816.0}), sy = choose({-16.0, -16.0, 624.0});
      double base = sx < 0 ? (sy < 0 ? 315 : 45) : (sy < 0 ? 225 : 135);
      auto* s = buntoShot(sx, sy, -1, irandom_range(0, 5), random_range(2, 4), base + random_range(-30, 30));
      s->image_xscale = 0.7;
      s->image_yscale = 0.7;
    }
    clearGreenBeams();
    attackTimer4 = 10;
  }
}

void objBunto_Yuyuko::ev_draw() { draw_self(); }

void objBunto_Yuyuko::ev_destroy() {
  with<objBunto_HealthBar>([](objBunto_HealthBar& h) { h.instance_destroy(); });
}

void objBunto_Yuyuko::hit() {
  // A hit during the 75 steps of recovery costs no points, though the callers still use up the
  // bullet and run afterHit.
  if (RecoveryTime <= 0 && CurrentHP > 0) {
    CurrentHP -= 1;
    snd(sndBossHit);
    RecoveryTime = MaxRecovery;
  }
}

// Runs on every hit while the points have that value, so a boss at 0 points
// always dies, whichever bullet took its last point.
void objBunto_Yuyuko::afterHit() {
  if (req(CurrentHP, 14)) {
    with<objBunto_RainbowShot>([](objBunto_RainbowShot& s) {
      if (req(s.type, 2)) s.speed = s.StoredSpeed;
    });
  }
  if (req(CurrentHP, 0)) {
    if (objPlayer* kid = first<objPlayer>()) {
      double kx = kid->x, ky = kid->y;
      // Hazards fly straight away from where the Kid stands at this moment: the direction towards
      // the Kid, turned by 180. With no Kid they are left as they are.
      with<objPlayerKiller>([kx, ky](objPlayerKiller& k) {
        k.speed = 6;
        k.direction = point_direction(k.x, k.y, kx, ky) + 180;
      });
    }
    instance_create<objBunto_WarpFade>(320, 0);
    scrStopMusic();
    snd(sndDeath);
    instance_destroy();
  }
}

void objBunto_Yuyuko::col_objBunto_BossBullet(objBunto_BossBullet& b) {
  // Two bullets may touch the boss in one step. Once the first has destroyed it, the second must
  // not reach afterHit, which would run the ending again at 0 points.
  if (destroyed()) return;
  hit();
  b.instance_destroy();
  afterHit();
}

void objBunto_Yuyuko::col_objBullet(objBullet& b) {
  if (destroyed()) return;
  hit();
  b.instance_destroy();
  afterHit();
}

// Only in the boss room; it reads the boss's points and height.
void objBunto_HealthBar::ev_draw() {
  if (room != rBuntoStageBoss) return;
  objBunto_Yuyuko* boss = first<objBunto_Yuyuko>();
  if (!boss) return;
  // The width follows the share of points left, and the 0.001 keeps the scale above zero when none
  // are.
  double xs = boss->CurrentHP * 608 / boss->MaxHP / 100 + 0.001;
  draw_sprite_ext(sprBunto_HealthBar, 0, 96, y - boss->sprite_height() / 2 - 16, xs, 1, 0, c_white, 1);
}

void objBunto_ShootingSpike::ev_create() { depth = 1500000; }

void objBunto_ShootingSpike::col_objBullet(objBullet& b) {
  // Allows at most three boss bullets at a time: with three in flight the Kid's shot is still used
  // up but sends nothing.
  if (instance_number<objBunto_BossBullet>() <= 2) {
    auto* bb = instance_create<objBunto_BossBullet>(x + 16, y);
    bb->direction = 90;
    bb->speed = 6;
  }
  b.instance_destroy();
}

void objBunto_BossBullet::ev_create() {
  image_index = irandom_range(0, 1);
  image_speed = 0;
}

void objBunto_BossBullet::col_block(Instance&) { instance_destroy(); }

QLMR_REGISTER(objBunto_Yuyuko, d.sprite = sprBunto_Yuyuko; d.depth = 250000;
              d.collide(&objBunto_Yuyuko::col_objBunto_BossBullet); d.collide(&objBunto_Yuyuko::col_objBullet););
QLMR_REGISTER(objBunto_HealthBar, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objBunto_ShootingSpike, d.sprite = sprBunto_ShootingSpike; d.depth = 1500000;
              d.collide(&objBunto_ShootingSpike::col_objBullet););
QLMR_REGISTER(objBunto_BossBullet, d.sprite = sprBunto_BossBullet; d.depth = -1;
              d.collide_index(objBlock::kIndex, &objBunto_BossBullet::col_block););
