/*
 * Moves things that leave an area back in at its opposite edge. objScreenWrapFull does this for
 * view 0 at the end of each step and draws copies beyond the borders, so that something crossing
 * an edge shows on both sides. objScreenWrap works by collision and measures against the room
 * instead. In both, a Kid just above a moving platform is left alone, so that he isn't separated
 * from it.
 */
#include "gimmicks/field_screenwrap.h"

#include "assets/ids/blocks.h"
#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"

using namespace engine;

namespace {
constexpr int kMovingPlatform = objMovingPlatform::kIndex;

// Keeps x in the half-open range from vx to vx + vw, and y likewise. With vx 0 and vw 800, -3
// becomes 797 and 800 becomes 0. One call shifts by at most one view size per axis.
void wrap_view(Instance& o, double vx, double vy, double vw, double vh) {
  if (o.x < vx)
    o.x += vw;
  else if (o.x >= vx + vw)
    o.x -= vw;
  if (o.y < vy)
    o.y += vh;
  else if (o.y >= vy + vh)
    o.y -= vh;
}

// The original is drawn elsewhere; these are its four neighbours, one view size away. A negative
// sprite means there is nothing to draw.
void draw_copies(int spr, double sub, double x, double y, double xs, double ys, double angle, int blend,
                 double alpha, double vw, double vh) {
  if (spr < 0) return;
  draw_sprite_ext(spr, sub, x + vw, y, xs, ys, angle, blend, alpha);
  draw_sprite_ext(spr, sub, x - vw, y, xs, ys, angle, blend, alpha);
  draw_sprite_ext(spr, sub, x, y + vh, xs, ys, angle, blend, alpha);
  draw_sprite_ext(spr, sub, x, y - vh, xs, ys, angle, blend, alpha);
}
}  // namespace

void objScreenWrapFull::ev_create() { global.edgeDeath = 0; }
// Sets edge death back to 1 whatever it was before this object was created.
void objScreenWrapFull::ev_room_end() { global.edgeDeath = 1; }

void objScreenWrapFull::ev_end_step() {
  double vx = view_xview[0], vy = view_yview[0], vw = view_wview[0], vh = view_hview[0];
  with<objPlayer>([&](objPlayer& p) {
    // A Kid riding a moving platform crosses with it, not on his own.
    if (!place_meeting(p, p.x, p.y + 2, kMovingPlatform)) wrap_view(p, vx, vy, vw, vh);
  });
  // Bullets and platforms wrap without the platform test that holds the Kid back.
  with<objBullet>([&](objBullet& b) { wrap_view(b, vx, vy, vw, vh); });
  with(kMovingPlatform, [&](Instance& m) { wrap_view(m, vx, vy, vw, vh); });
}

void objScreenWrapFull::ev_draw() {
  double vw = view_wview[0], vh = view_hview[0];
  with<objPlayer>([&](objPlayer& p) {
    draw_copies(p.sprite_index, p.image_index, p.x, p.y, p.image_xscale * p.xScale, p.image_yscale * global.grav,
                p.image_angle, p.image_blend, p.image_alpha, vw, vh);
  });
  with<objPlatform>([&](objPlatform& p) {
    draw_copies(p.sprite_index, p.image_index, p.x, p.y, p.image_xscale, p.image_yscale, p.image_angle,
                p.image_blend, p.image_alpha, vw, vh);
  });
}

void objScreenWrap::col_platform(Instance& other) {
  // Both borders count as inside here, so an instance exactly at room_width stays. In a room 800
  // wide, 801 becomes 1 and -1 becomes 799.
  if (other.x >= 0 && other.x <= room_width && other.y >= 0 && other.y <= room_height) return;
  if (other.x < 0) other.x += room_width;
  if (other.x > room_width) other.x -= room_width;
  if (other.y < 0) other.y += room_height;
  if (other.y > room_height) other.y -= room_height;
}

void objScreenWrap::col_objPlayer(objPlayer&) {
  with<objPlayer>([](objPlayer& p) {
    if (p.x >= 0 && p.x <= room_width && p.y >= 0 && p.y <= room_height) return;
    // Looks 2 pixels below him; on a platform he keeps his place until he is off it.
    if (place_meeting(p, p.x, p.y + 2, kMovingPlatform)) return;
    if (p.x < 0) {
      p.x += room_width;
      // The pet shifts by the same amount, which keeps its distance from the Kid instead of
      // leaving it a room away.
      p.pet_x += room_width;
    }
    if (p.x > room_width) {
      p.x -= room_width;
      p.pet_x -= room_width;
    }
    if (p.y < 0) {
      p.y += room_height;
      p.pet_y += room_height;
    }
    if (p.y > room_height) {
      p.y -= room_height;
      p.pet_y -= room_height;
    }
  });
}

QLMR_REGISTER(objScreenWrapFull, d.sprite = -1; d.depth = -10;);
// Platforms are registered by index and arrive as a plain Instance, while the Kid has a typed
// handler.
QLMR_REGISTER(objScreenWrap, d.sprite = sprTriggerMask; d.visible = false; d.depth = 10;
              d.collide_index(kMovingPlatform, &objScreenWrap::col_platform);
              d.collide(&objScreenWrap::col_objPlayer););
