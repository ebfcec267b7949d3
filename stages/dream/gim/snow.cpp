/*
 * Runs the snow rooms' snowfall, breakable blocks, paired warps and halfway trigger. The spawner
 * makes the flakes once, and they then persist across rooms, checking at each room start whether a
 * spawner is there to keep them. Warps find their partner by number and use a latch on both ends,
 * set on contact and released in the end step, to keep the Kid from bouncing between them.
 */
#include "stages/dream/gim/snow.h"

#include "assets/ids/blocks.h"
#include "assets/ids/dream_gim.h"
#include "assets/ids/hazards.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/hazard_triggers.h"
#include "stages/dream/scripts.h"

using namespace engine;

// A flake that fell out of the bottom comes back above the room. One that left
// by a side stays out there, alive, and the snowfall thins as time passes.
void objFenkSnow::ev_outside_room() {
  if (bbox_top() > 608) fenkResetSnow(*this, true);
}

// Flakes are persistent, so they reach every following room and must remove themselves in one
// without snow.
void objFenkSnow::ev_room_start() {
  if (!instance_exists<objFenkSnowSpawner>()) instance_destroy();
}

void objFenkSnowSpawner::ev_create() {
  // Without this test each new snow room would add another 200 flakes to those carried over.
  if (instance_exists<objFenkSnow>()) return;  // they came along from the last snow room
  for (int i = 0; i < 200; ++i) {
    double fy = random(608);
    double fx = random_range(-200, 800);
    fenkResetSnow(*instance_create<objFenkSnow>(fx, fy), false);
  }
}

void objDurbiSnowBreakBlock::col_objBullet(objBullet& other) {
  instance_destroy();
  other.instance_destroy();
  hazards::play(sndBlockCrash);
}

void objDurbiSnowTeleWarp::ev_create() {
  image_speed = 0;
  num = 0;
  touchingPlayer = false;
  hasCooldown = false;
  cooldownT = 0;
}

// Latches this warp even if no other has its number. If several do, the Kid ends at the last one
// visited.
void objDurbiSnowTeleWarp::col_objPlayer(objPlayer& kid) {
  if (touchingPlayer) return;
  touchingPlayer = true;
  with<objDurbiSnowTeleWarp>([&](objDurbiSnowTeleWarp& w) {
    if (&w == this || !req(w.num, num)) return;
    double nx = w.x + 16, ny = w.y + 16;
    // The pet moves by the same distance as the Kid, so this must come before kid.x changes. A Kid
    // at x 100 sent to a warp at 400 lands at 416, and the pet moves 316.
    kid.pet_x += nx - kid.x;
    kid.pet_y += ny - kid.y;
    kid.x = nx;
    kid.y = ny;
    // Latched before the Kid's arrival can count as a new touch, which would send him straight
    // back.
    w.touchingPlayer = true;
    if (w.hasCooldown) w.cooldownT = 20;
    if (hasCooldown) cooldownT = 20;
  });
}

void objDurbiSnowTeleWarp::ev_end_step() {
  if (touchingPlayer && !place_meeting(*this, x, y, objPlayer::kIndex)) touchingPlayer = false;
  if (cooldownT > 0) cooldownT -= 1;
}

void objDurbiSnowTeleWarp::ev_draw() {
  // The cooldown shows only as fading here; the latch alone decides whether a touch warps.
  image_alpha = cooldownT > 0 ? 0.5 : 1;
  draw_self();
}

void objFenkVisualsHalfwayTrigger::col_objPlayer(objPlayer&) {
  with<objTriggerButton>([](objTriggerButton& b) { b.image_index = 1; });
  // Removing the trigger keeps later contact from pressing the buttons again.
  instance_destroy();
}

QLMR_REGISTER(objFenkSnow, d.sprite = sprFenkSnowParticle; d.depth = 0; d.persistent = true;);
QLMR_REGISTER(objFenkSnowSpawner, d.depth = 0;);
QLMR_REGISTER(objDurbiSnowBreakBlock, d.sprite = sprDurbiSnowBreakBlock; d.depth = -1; d.solid = true;
              d.collide(&objDurbiSnowBreakBlock::col_objBullet););
QLMR_REGISTER(objDurbiSnowCherry, d.sprite = sprDurbiSnowCherry; d.depth = 10000001;);
QLMR_REGISTER(objDurbiSnowman, d.sprite = sprDurbiSnowman; d.depth = -600;);
QLMR_REGISTER(objDurbiSnowTeleWarp, d.sprite = sprDurbiSnowTeleWarp; d.depth = 0;
              d.collide(&objDurbiSnowTeleWarp::col_objPlayer););
QLMR_REGISTER(objFenkVisualsHalfwayTrigger, d.sprite = sprWater; d.visible = false; d.depth = 0;
              d.collide(&objFenkVisualsHalfwayTrigger::col_objPlayer););
