/*
 * Keeps the boat under the Kid, fires the cannon and drives the scrolling view. The cannon reads
 * the boat's position each step, and a new cannonball copies the cannon's angle. The scroll
 * boundary writes its own position to view 0, ends cannonballs that touch it, and on room start
 * brings the scroll and the enemies in line with where the Kid stands.
 */
#include "stages/mabbock/boat.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/mabbock.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stages/mabbock/enemies.h"

using namespace engine;

namespace {
constexpr double kScreenWidth = 800;
constexpr int kReloadGreen = 32768;
}  // namespace

void objMabbockBoat::ev_create() {
  objBetterBlock::ev_create();
  carry = 0;  // it follows the Kid; carrying him sideways too would double his move
}

void objMabbockBoat::ev_step() {
  if (objPlayer* kid = first<objPlayer>()) x = kid->x;
}

void objMabbockCannon::ev_create() {
  fireRate = 40;
  maxFireRate = 40;
}

void objMabbockCannon::ev_step() {
  if (objMabbockBoat* boat = first<objMabbockBoat>()) {
    x = boat->x + 48;
    y = boat->y - 16;
  }
  // Set before the shot below, because the cannonball's ev_create reads this angle.
  direction = 45;
  if (instance_exists<objPlayer>() && scrButtonCheckPressed(global.shootButton) && fireRate >= maxFireRate) {
    fireRate = 0;
    instance_create<objMabbockCannonball>(x, y);
  }
  // Runs in the firing step too: 0 becomes 1 there, 40 is reached 39 steps later, and the next
  // shot can come 40 steps after the last.
  if (fireRate < maxFireRate) fireRate += 1;
  image_angle = direction;
}

void objMabbockCannon::ev_draw() {
  draw_self();
  draw_healthbar(x - 12, y - 21, x + 12, y - 16, fireRate / maxFireRate * 100, 0, kReloadGreen, kReloadGreen, 0,
                 true, false);
}

void objMabbockCannonball::ev_create() {
  // At 45 degrees a speed of 15 is about 10.6 right and 10.6 up; ev_step adds 0.4 downward, so the
  // ball starts to fall after 27 steps.
  if (objMabbockCannon* cannon = first<objMabbockCannon>()) direction = cannon->direction;
  speed = 15;
}

void objMabbockCannonball::ev_step() { vspeed = vspeed + 0.4; }

void objMabbockCannonball::ev_outside_room() { instance_destroy(); }

void objMabbockCannonball::col_objMabbockScrollBoundary(objMabbockScrollBoundary&) { instance_destroy(); }

void objMabbockScrollBoundary::ev_create() {
  direction = 0;
  speed = 1;
  distanceTravelled = 0;
  maxDistance = room_width - kScreenWidth;
  destroyOnFinish = 0;
}

void objMabbockScrollBoundary::ev_room_start() {
  objPlayer* kid = first<objPlayer>();
  if (!kid || kid->x <= 100) return;
  // Back after a restart: resume the scroll around the Kid, the passed enemies gone.
  x = kid->x - 600;
  // A Kid at 1500 gives x = 900, distance 900 and a reach of 1700.
  distanceTravelled = x;
  double reach = x + kScreenWidth;
  auto passed = [reach](Instance& e) {
    if (e.x <= reach) e.instance_destroy();
  };
  with<objMabbockBrollow>(passed);
  with<objMabbockBrollowWarning>(passed);
  with<objMabbockKatonbyon>(passed);
  double rate = speed;
  // An MrI within reach stays and is put in mid-cycle: at x = 1000 and rate 1, fmod(1000, 75) is
  // 25, so it fires on its 25th step.
  with<objMabbockMrI>([reach, rate](objMabbockMrI& m) {
    if (m.x > reach) return;
    m.activated = 1;
    m.time = std::fmod(m.x * rate, m.projTimer);
  });
}

void objMabbockScrollBoundary::ev_step() {
  view_xview[0] = x;
  view_yview[0] = y;
  distanceTravelled += speed;
  // Once stopped, speed adds 0 and this test stays true, so destroyOnFinish still works if set
  // later.
  if (distanceTravelled >= maxDistance) {
    speed = 0;
    if (req(destroyOnFinish, 1)) instance_destroy();
  }
}

void objMabbockArrow::ev_create() { image_speed = 1.0 / 3.0; }

QLMR_REGISTER(objMabbockBoat, d.sprite = sprMabbockBoat; d.visible = true; d.solid = false; d.depth = 0;);
QLMR_REGISTER(objMabbockCannon, d.sprite = sprMabbockCannon; d.depth = 50;);
QLMR_REGISTER(objMabbockCannonball, d.sprite = sprMabbockCannonball; d.depth = 51;
              d.collide(&objMabbockCannonball::col_objMabbockScrollBoundary););
QLMR_REGISTER(objMabbockScrollBoundary, d.sprite = sprMabbockScrollBoundary; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objMabbockArrow, d.sprite = sprMabbockArrow; d.depth = 1000;);
QLMR_REGISTER(objMabbockHugeShip, d.sprite = sprMabbockHugeShip; d.depth = 100;);
QLMR_REGISTER(objMabbockCloud, d.sprite = sprMabbockCloud1; d.depth = 500;);
QLMR_REGISTER(objMabbockCloud2, d.sprite = sprMabbockCloud2; d.depth = 500;);
QLMR_REGISTER(objMabbockCloud3, d.sprite = sprMabbockCloud3; d.depth = 500;);
QLMR_REGISTER(objMabbockAutoscrollCheckpoint, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;);
