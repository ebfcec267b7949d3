#include "stages/grurm/boss.h"

#include "assets/ids/blocks.h"
#include "assets/ids/grurm.h"
#include "assets/rooms.h"
#include "frame/scripts.h"
#include "stageflow/objWarps.h"
#include "stages/grurm/pictures.h"
#include "stages/grurm/signs.h"

using namespace engine;

namespace {
constexpr double kHits = 9;
constexpr double kImmune = 150;
constexpr double kRingEvery = 400, kShotPause = 100, kShotEvery = 20;
constexpr int kAimedPerHit = 5;
}  // namespace

void objGribBossMoment::ev_create() {
  alarm[0] = 50;
  alarm[1] = 1;
  hp = kHits;
  iframes = 0;
  vspeed = 3;
}

void objGribBossMoment::ev_alarm(int n) {
  switch (n) {
    case 0:
      image_speed = random_range(0.1, 2);
      alarm[0] = 50;
      break;
    case 1:
      // 50 corners of a unit circle, 5 men an edge: 250 leaving at twice their distance.
      scrMakeShapes(x, y, 180, 50, 5, 2, objGribBossMotor::kIndex);
      alarm[1] = kRingEvery;
      alarm[2] = kShotPause;
      ringThisStep = true;
      break;
    case 2:
      // A ring's step is always a shot's step too (400 = 100 + 15 x 20). Our
      // alarms all count down before any fires, so the shot would fire after
      // the ring and undo its pause; the ring's pause wins, as in the game.
      if (ringThisStep) break;
      instance_create<objGribBossShotty>(x, y);
      alarm[2] = kShotEvery;
      break;
    default:
      break;
  }
}

void objGribBossMoment::ev_step() {
  ringThisStep = false;
  if (iframes >= 1) {
    image_alpha = 0.5;
    iframes -= 1;
  }
  if (iframes <= 1) image_alpha = 1;
  if (hp > 0) return;
  // The killer row and every gun shot go with it; the men already out fly on.
  with<objGribInstaYoshiMurder>([](objGribInstaYoshiMurder& k) { k.instance_destroy(); });
  instance_create<objGribBossDEAD>(x, y);
  instance_create<objGriboBossSign>(80, 96);
  with<objJurmTouchMe>([](objJurmTouchMe& p) { p.visible = true; });
  instance_destroy();
}

void objGribBossMoment::col_objBlock(objBlock&) {
  vspeed = -vspeed;
  y += vspeed;
}

// The game makes a hit's five aimed shots and destroys them again in the same
// event, so none is ever seen. Here a hit leaves them flying, as their own
// events (aimed at the Kid with a jitter, turned along their way) expect.
void objGribBossMoment::col_objBullet(objBullet& bullet) {
  if (iframes > 0) return;
  for (int i = 0; i < kAimedPerHit; ++i) instance_create<objGribBossShotty2>(x, y);
  audio_play_sound(sndBossHit, 0, false);
  bullet.instance_destroy();
  hp -= 1;
  iframes = kImmune;
}

void objGribBossMotor::ev_step() { image_angle += 10; }
void objGribBossMotor::ev_outside_room() { instance_destroy(); }

void objGribBossShotty::ev_create() {
  direction = random_range(180, 360);
  image_xscale = 1.5;
  image_yscale = 1.5;
  speed = 7;
}
void objGribBossShotty::ev_step() { image_angle = direction; }

void objGribBossShotty2::ev_create() {
  if (objPlayer* kid = first<objPlayer>()) move_towards_point(kid->x, kid->y, random_range(3, 8));
  direction += random_range(-15, 15);
}
void objGribBossShotty2::ev_step() { image_angle = direction; }

void objGribBossDEAD::openWarp(Instance& yoshi) {
  yoshi.instance_destroy();
  objWarp* w = instance_create<objWarp>(x, y);
  w->roomTo = rJurpGriboClearRoom;
  instance_destroy();
}
void objGribBossDEAD::col_objYoshiLost(objYoshiLost& yoshi) { openWarp(yoshi); }
void objGribBossDEAD::col_objYoshiDead(objYoshiDead& yoshi) { openWarp(yoshi); }

QLMR_REGISTER(objGribBossMoment, d.sprite = sprGribDisgustingPieceofShit; d.depth = 0;
              d.collide(&objGribBossMoment::col_objBlock); d.collide(&objGribBossMoment::col_objBullet););
QLMR_REGISTER(objGribBossMotor, d.sprite = sprGribBossShootsMotorcycleMen; d.depth = -10000000;);
QLMR_REGISTER(objGribBossShotty, d.sprite = sprGribBossShootsGuns; d.depth = -10000000;);
QLMR_REGISTER(objGribBossShotty2, d.sprite = sprGribBossShootsGuns; d.depth = -10000000;);
QLMR_REGISTER(objGribBossDEAD, d.sprite = sprGribDisgustingBeat; d.visible = true; d.solid = false; d.depth = 0;
              d.collide(&objGribBossDEAD::col_objYoshiLost); d.collide(&objGribBossDEAD::col_objYoshiDead););
