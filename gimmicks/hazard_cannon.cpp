/*
 * A cannon re-arms a single alarm to fire bullets along its current angle, which its step event
 * may keep turning towards the player. Each bullet then moves by the engine's own speed and
 * direction until it leaves the room. The holder only draws, stretching a pole down to the first
 * block below it.
 */
#include "gimmicks/hazard_cannon.h"

#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
bool reskinned_room() { return hazards::is_bedo_room() || room == rStarLevel5; }
}  // namespace

void objRedBulletCannon::ev_create() {
  followPlayer = 0;
  delay = 60;
  dir = 0;
  bulletSpeed = 5;
}

void objRedBulletCannon::ev_room_start() {
  // Read at room start and not in the create event, so that a `dir` or `delay` assigned after
  // creation still counts.
  image_angle = dir;
  alarm[0] = static_cast<int>(delay);
  if (reskinned_room()) sprite_index = sprBedoRedBulletCannon;
}

void objRedBulletCannon::ev_alarm(int n) {
  if (n != 0) return;
  Instance* b = instance_create<objRedBulletBill>(x, y);
  a = b->id;
  b->direction = image_angle;
  b->speed = bulletSpeed;
  alarm[0] = static_cast<int>(delay);
}

void objRedBulletCannon::ev_step() {
  // With no Kid the cannon keeps its last angle.
  objPlayer* kid = first<objPlayer>();
  if (std::trunc(followPlayer) > 0 && kid) image_angle = point_direction(x, y, kid->x, kid->y);
}

void objRedBulletBill::ev_create() {
  if (reskinned_room()) sprite_index = sprBedoRedBulletBill;
}
void objRedBulletBill::ev_step() { image_angle = direction; }
void objRedBulletBill::ev_outside_room() { instance_destroy(); }

void objRedBulletHolder::ev_draw() {
  draw_self();
  if (instance_position(x - 16, y + 49, objBlock::kIndex) != nullptr) return;
  // The pole reaches down the holder's left column to the first block, or past view 0.
  double i = 0;
  // Probes one pixel lower each pass. If the first block is at y + 59, the loop ends with i = 10
  // and the pole is scaled by 11 from y + 48.
  do {
    i += 1;
  } while (instance_position(x - 16, y + 49 + i, objBlock::kIndex) == nullptr && !(y + 49 + i > view_yview[0] + 608));
  draw_sprite_ext(sprRedBulletHolderExt, 0, x, y + 48, 1, i + 1, 0, c_white, 1);
}

QLMR_REGISTER(objRedBulletCannon, d.sprite = sprRedBulletCannon; d.depth = -1;);
QLMR_REGISTER(objRedBulletBill, d.sprite = sprRedBulletBill; d.depth = 0;);
QLMR_REGISTER(objRedBulletHolder, d.sprite = sprRedBulletHolder; d.depth = 100;);
