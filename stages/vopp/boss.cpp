/*
 * Runs the boss fight through two objects that share the boss's bossHP. The eraser's collision
 * calls hitBoss, which lowers it; the boss's own step handles blinking, eraser pick-ups, the late
 * spike phase and the clean-up on death. The attack object reads bossHP to choose from a pool of
 * attacks, then alternates between firing and resting on one timer. It stands still whenever the
 * boss or the player is gone.
 */
#include "stages/vopp/boss.h"

#include "assets/ids/blocks.h"
#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "assets/ids/vopp.h"
#include "frame/objPlayMusic.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_hpbar.h"
#include "player/objPlayer.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/warps.h"

using namespace engine;

namespace {

// Durations; attack 9 ends at 100 rather than 0.
constexpr double kDuration[11] = {0, 340, 400, 500, 500, 400, 400, 400, 400, 500, 400};

template <class T>
T* from(objVopp_Boss& boss) {
  return instance_create<T>(boss.x, boss.y);
}

// Falls back to 0, straight right, when there is no player.
double towardsKid(objVopp_Boss& boss) {
  objPlayer* k = first<objPlayer>();
  return k ? point_direction(boss.x, boss.y, k->x, k->y) : 0;
}

// Attacks 3 and 8: one apple from the boss, one falling from the top edge.
void rain(objVopp_Boss& boss, bool aimed) {
  auto* a = from<objVopp_How>(boss);
  a->speed = random_range(3, 5);
  // Aimed means towards a random point on the line y = 608, not at the Kid.
  a->direction = aimed ? point_direction(boss.x, boss.y, random(800), 608) : random(360);
  a->image_index = 2;
  auto* b = instance_create<objVopp_How>(random(800), 0);
  b->speed = random_range(3, 5);
  b->direction = 270;
  b->image_index = 2;
}

}  // namespace

namespace vopp {

bool hitBoss() {
  auto* first_boss = first<objVopp_Boss>();
  // A blinking boss refuses the hit, and the false result lets the eraser fly on.
  if (!first_boss || !rlt(first_boss->iframes, 1)) return false;
  with<objVopp_Boss>([](objVopp_Boss& b) {
    // The health bar keeps its own count, so both are lowered together; a missing bar is skipped.
    if (Instance* bar = find_instance(b.a))
      if (auto* hp = bar->as<objHPbar>()) hp->bossHP -= 1;
    b.bossHP -= 1;
    b.iframes = 125;
    audio_play_sound(sndBossHit, 1, false);
    // 6 and 3 are the values at which the attack pool in objVopp_BossAttack changes.
    if (req(b.bossHP, 6) || req(b.bossHP, 3)) audio_play_sound(sndVopp_How, 1, false);
  });
  return true;
}

}  // namespace vopp

void objVopp_Boss::ev_create() {
  bossHP = 9;
  iframes = 0;
  t = 150;
  h = 0;
}

void objVopp_Boss::ev_step() {
  // Death is handled before all else and returns at once, so no pick-up or spike phase can start
  // in the same step. It also removes the fight's apples and the room's up spikes, and moves the
  // warps down 128 pixels.
  if (rlt(bossHP, 1)) {
    if (Instance* bar = find_instance(a)) bar->instance_destroy();
    audio_play_sound(sndDeath, 1, false);
    audio_stop_sound(sndVopp_mus3);
    with<objVopp_Warp>([](objVopp_Warp& w) { w.y += 128; });
    with<objPlayMusic>([](objPlayMusic& m) { m.instance_destroy(); });
    with<objVopp_SpikeUp>([](objVopp_SpikeUp& s) { s.instance_destroy(); });
    with<objVopp_AppleDies>([](objVopp_AppleDies& s) { s.instance_destroy(); });
    with<objVopp_How>([](objVopp_How& s) { s.instance_destroy(); });
    with<objVopp_AppleDoesntDiesHow>([](objVopp_AppleDoesntDiesHow& s) { s.instance_destroy(); });
    instance_destroy();
    return;
  }
  if (!instance_exists<objPlayer>()) {
    audio_stop_sound(sndVopp_mus3);
    with<objPlayMusic>([](objPlayMusic& m) { m.instance_destroy(); });
  }
  // h makes this happen once. Arming a spike that already walks would take its t from 0 to -1,
  // past the test for 0, and leave it stuck in the countdown state.
  if (rlt(bossHP, 4) && req(h, 0)) {
    audio_play_sound(sndBlockChange, 1, false);
    h = 1;
    with<objVopp_SpikeUp>([](objVopp_SpikeUp& s) {
      s.lets_fucking_goooo = 1;
      s.direction = 0;
    });
  }
  if (rgt(iframes, 0)) {
    iframes -= 1;
    image_alpha = 0.3;
    if (req(iframes, 0)) image_alpha = 1;
  }
  // The timer runs only while no pick-up is in the room. Line by line: the first appears after 150
  // steps, at one of nine spots, and t is then held at 100 until it is gone, so the next follows
  // 100 steps later.
  if (!instance_exists<objVopp_254>()) t -= 1;
  if (req(t, 0)) {
    if (!instance_exists<objVopp_254>()) {
      audio_play_sound(sndDotkidChange, 1, false);
      double px = choose({80.0, 400.0, 720.0});
      double py = choose({272.0, 400.0, 528.0});
      instance_create<objVopp_254>(px, py);
    }
    t = 100;
  }
  if (instance_exists<objVopp_254>()) t = 100;
  // Shakes around the starting point, so the boss never drifts. The shake grows as hit points
  // fall: within 1 pixel at 9, within 9 pixels at 1.
  x = xstart + random_range(10 - bossHP, bossHP - 10);
  y = ystart + random_range(10 - bossHP, bossHP - 10);
}

void objVopp_BossAttack::ev_create() {
  atk = 2;
  is_he_ballin = 0;
  // One step before zero, so the first attack is chosen on the first step that finds both boss and
  // player.
  t = 1;
  start = 0;
  a = 0;
  b = 0;
}

void objVopp_BossAttack::ev_step() {
  objVopp_Boss* boss = first<objVopp_Boss>();
  if (!boss || !instance_exists<objPlayer>()) return;
  // The same timer measures the rest between attacks and the attack itself; is_he_ballin tells
  // which.
  t -= 1;
  if (req(is_he_ballin, 0) && req(t, 0)) {
    double hp = boss->bossHP;
    // With 7 to 9 hit points attacks 1 to 5 are drawn, with 4 to 6 attacks 6 to 10, and with 3 or
    // fewer any of the ten.
    if (rgt(hp, 6))
      atk = irandom_range(1, 5);
    else if (rgt(hp, 3) && rlt(hp, 7))
      atk = irandom_range(6, 10);
    else if (rlt(hp, 4))
      atk = irandom_range(1, 10);
    is_he_ballin = 1;
    audio_play_sound(sndBlockChange, 1, false);
    start = 1;
  }
  if (!req(is_he_ballin, 1)) return;
  int n = static_cast<int>(atk);
  if (n < 1 || n > 10) return;
  // Loads the duration before fire runs, so an attack sees its full starting value in its first
  // step.
  if (req(start, 1)) {
    t = kDuration[n];
    start = 0;
  }
  fire(*boss);
  if (req(t, n == 9 ? 100 : 0)) {
    is_he_ballin = 0;
    t = 50;
    // Apples of attack 10 still in flight stop turning and go straight on.
    if (n == 10) with<objVopp_AppleDies>([](objVopp_AppleDies& s) { s.curving = 0; });
  }
}

void objVopp_BossAttack::fire(objVopp_Boss& boss) {
  auto every = [&](double k, double r) { return req(mod(t, k), r); };
  switch (static_cast<int>(atk)) {
    case 1:
      if (rgt(t, 0)) {
        // The two streams start straight up and open like a fan. At t = 300 grown is 40, so the
        // speed is 6 and the directions lie near 110 and 70 degrees; by the end both point almost
        // straight down.
        double grown = 340 - t;
        for (double side : {1.0, -1.0}) {
          auto* s = from<objVopp_AppleDies>(boss);
          s->image_index = 1;
          s->speed = 5 + grown / 40;
          s->direction = 90 + random_range(-5, 5) + side * grown / 2;
        }
      }
      break;
    case 2:
      if (rgt(t, 0) && every(13, 0)) {
        // a grows with each ring and b grows by a, so the value passed on moves in ever larger
        // steps. Neither is reset between attacks.
        scrMakeCircle(boss.x, boss.y, b, 5, 4, objVopp_AppleDies::kIndex);
        a += random_range(2, 5);
        b += a;
      }
      break;
    case 3:
      if (rgt(t, 100) && every(10, 0)) rain(boss, true);
      break;
    case 4:
      if (rgt(t, 0) && every(20, 1)) {
        auto* s = from<objVopp_AppleDies>(boss);
        s->speed = 5;
        s->direction = towardsKid(boss);
        s->image_index = 3;
      }
      break;
    case 5:
      if (rgt(t, 0) && every(6, 0)) {
        auto* s = from<objVopp_AppleDies>(boss);
        s->direction = random(360);
        s->speed = 3.5;
        s->gravity = 0.05;
        s->image_index = 4;
      }
      break;
    case 6:
      if (rgt(t, 0) && every(4, 0)) {
        double sx = choose({-10.0, 800.0});
        auto* s = instance_create<objVopp_AppleDies>(sx, random(608));
        s->direction = random(360);
        s->speed = random_range(2, 4);
        s->gravity = 0;
        s->image_index = 0;
      }
      break;
    case 7:
      if (rgt(t, 0) && every(100, 0)) {
        // Runs before the new ring is made, or that ring would scatter at once. A curving of 3.6
        // marks apples not yet released. Rings come at t = 400, 300 and 200; t = 100 only releases
        // the last.
        with<objVopp_AppleDoesntDiesHow>([](objVopp_AppleDoesntDiesHow& s) {
          if (!req(s.curving, 3.6)) return;
          s.direction = random(360);
          s.speed = random_range(2, 6);
          s.curving = 0;
        });
        if (rgt(t, 100)) scrMakeCircle(boss.x, boss.y, 0, 75, 3.8, objVopp_AppleDoesntDiesHow::kIndex);
        audio_play_sound(sndBlockChange, 1, false);
      }
      break;
    case 8:
      if (rgt(t, 100) && every(10, 0)) rain(boss, false);
      break;
    case 9:
      if (rgt(t, 0) && every(2, 1)) {
        auto* s = from<objVopp_AppleDies>(boss);
        // Speeds up as t falls: about 2 near t = 500, 4 at t = 400 and nearly 10 when the attack
        // ends at 100.
        s->speed = 4 + (400 - t) / 50;
        s->direction = towardsKid(boss);
        s->image_index = 3;
      }
      break;
    case 10:
      if (rgt(t, 0) && every(3, 0)) {
        auto* s = from<objVopp_AppleDies>(boss);
        s->direction = random(360);
        s->speed = random_range(3.5, 5);
        s->curving = random_range(0.3, 1);
        s->image_index = 4;
      }
      break;
    default:
      break;
  }
}

QLMR_REGISTER(objVopp_Boss, d.sprite = sprVopp_HowIsThisMan; d.depth = 0;);
QLMR_REGISTER(objVopp_BossAttack, d.depth = 0;);
