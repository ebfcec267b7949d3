/*
 * Spawns the projectiles of the six star attacks from the boss's step counter t, which the boss
 * advances once after each call. The only state changed here between calls is the pair of
 * direction signs kept on the boss. Each script ends in endIfBroken, which watches shield_hp: at
 * zero it fades the projectile types that script names and raises the boss's user event 0, after
 * which the boss stops calling until another star starts.
 */
#include "final/boss2/attacks.h"

#include <cmath>
#include <initializer_list>

#include "final/boss2/boss.h"
#include "final/boss2/depth_orbs.h"
#include "final/boss2/hazards.h"
#include "final/boss2/rings.h"
#include "final/boss2/ship.h"
#include "final/boss2/star_projectiles.h"
#include "final/boss_attacks/orbs.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

namespace {

// Schedules read t with the engine's remainder, whose sign follows the dividend.
bool every(double t, double first, double period) { return req(mod(t - first, period), 0); }

double rx() { return random_range(0, room_width); }
double ry() { return random_range(0, room_height); }

template <class O>
void fade() {
  with<O>([](O& o) { o.fade_out = 1; });
}

// The shield check every attack ends with.
template <class... O>
void endIfBroken(objMirvoFinalBoss2& boss) {
  // Hits stop shield_hp at exactly 0, so equality is enough here; a NaN never counts as broken.
  if (std::isnan(boss.shield_hp) || !req(boss.shield_hp, 0)) return;
  (fade<O>(), ...);
  boss.event_user(0);
}

// Dereferences the first ship directly, so a script may run only while a ship exists; the boss
// tests that before every call.
objMirvoFlyingPlayer& ship() { return *first<objMirvoFlyingPlayer>(); }

void greenStar(double x, double y, double dir) { instance_create<objMirvoFB2PGreenStar>(x, y)->direction = dir; }

}  // namespace

void scrMirvoFB2BlueStarAttack(objMirvoFinalBoss2& b) {
  if (req(b.t, 10))
    for (int i = 0; i < 25; i++) instance_create<objMirvoFB2PScreenWrapSquishOrb>(rx(), ry());
  if (every(b.t, 0, 100)) scrMirvoFB2P3DCurveOrb(b.x, b.y, b.z + 1, ship().x, ship().y);
  endIfBroken<objMirvoFB2PScreenWrapSquishOrb, objMirvoFB2P3DCurveOrb>(b);
}

void scrMirvoFB2YellowStarAttack(objMirvoFinalBoss2& b) {
  if (every(b.t, 0, 25)) {
    double x = rx(), y = ry();
    scrMirvoFB2P3DImpactOrb(x, y, irandom_range(-10, -15), 11);
  }
  endIfBroken<objMirvoFB2P3DImpactOrb, objMirvoFBPOrb>(b);
}

void scrMirvoFB2RedStarAttack(objMirvoFinalBoss2& b) {
  if (every(b.t, 0, 350)) {
    scrMirvoFB2P3DWaveOrbLine(-400, room_height / 2, 0, 3, 20, 64, 10, room_width + 600);
    scrMirvoFB2P3DWaveOrbLine(room_width / 2, -400, -90, 3, 25, 64, 10, room_height + 600);
  }
  // Fires at t 30, 200, 370 and so on, each time at the ship's position of that moment; the sign
  // passed along flips from one ring to the next.
  if (every(b.t, 30, 170)) {
    scrMirvoFB2PCollapseRing(ship().x, ship().y, 3, b.collapse_ring_spin_dir);
    b.collapse_ring_spin_dir *= -1;
  }
  endIfBroken<objMirvoFB2P3DWaveOrb, objMirvoFB2PCollapseRing, objMirvoFBPSquishOrb>(b);
}

void scrMirvoFB2PurpleStarAttack(objMirvoFinalBoss2& b) {
  if (every(b.t, 0, 250)) {
    scrMirvoFB2PSpeedRing(room_width / 2, room_height / 2, 10, 350, b.speed_ring_dir, 12);
    b.speed_ring_dir *= -1;
  }
  endIfBroken<objMirvoFB2PSpeedRing, objMirvoFBPSquishOrb>(b);
}

void scrMirvoFB2GreenStarAttack(objMirvoFinalBoss2& b) {
  // Four stars enter 10 steps apart from above, below, left and right, each heading inwards: t 10,
  // 20, 30 and 40, then again from 310. Before the first time t - first is negative, as -10 at t
  // 0, and matches nothing.
  if (every(b.t, 10, 300)) greenStar(rx(), -100, -90);
  if (every(b.t, 20, 300)) greenStar(rx(), room_height + 100, 90);
  if (every(b.t, 30, 300)) greenStar(-100, ry(), 0);
  if (every(b.t, 40, 300)) greenStar(room_width + 100, ry(), 180);
  endIfBroken<objMirvoFB2PGreenStar, objMirvoFBPOrb>(b);
}

void scrMirvoFB2WhiteStarAttack(objMirvoFinalBoss2& b) {
  if (req(b.t, 20)) instance_create<objMirvoFB2PPullVoid>(room_width / 2, room_height / 2);
  // The first orb comes at t 60, since 50 itself is excluded, then one every 10 steps.
  if (rgt(b.t, 50) && every(b.t, 0, 10)) instance_create<objMirvoFB2PCirclingOrb>(room_width / 2, room_height / 2);
  endIfBroken<objMirvoFB2PPullVoid, objMirvoFB2PCirclingOrb>(b);
}

void scrMirvoFB2StarAttack(objMirvoFinalBoss2& boss, double star) {
  switch (static_cast<int>(star)) {
    case 0: scrMirvoFB2BlueStarAttack(boss); break;
    case 1: scrMirvoFB2GreenStarAttack(boss); break;
    case 2: scrMirvoFB2PurpleStarAttack(boss); break;
    case 3: scrMirvoFB2YellowStarAttack(boss); break;
    case 4: scrMirvoFB2RedStarAttack(boss); break;
    case 5: scrMirvoFB2WhiteStarAttack(boss); break;
    default: break;
  }
}

// A save without position copies no progress by itself: the clear is copied here
// so quitting in the credits keeps it, while the save point stays where it was.
void mirvoFB2SaveClear() {
  global.saveGameClear = global.gameClear;
  scrSaveGame(false);
}
