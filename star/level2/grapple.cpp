/*
 * Hands out the grapple, takes it back, and swings a Yoshi under a fixed pivot. The first two work
 * by touch and share one state, whether an objGrappleControl exists: one creates it if there is
 * none, the other destroys it with the hook's parts and clears the Kid's swing values. The
 * pendulum stands apart: it creates its own Yoshi, sets it on the arc each step, and ends once
 * that Yoshi is grappled or gone.
 */
#include "star/level2/grapple.h"

#include <cmath>

#include "assets/ids/gubbs.h"
#include "assets/ids/guk.h"
#include "assets/ids/hazards.h"
#include "gimmicks/field_yoshi.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/guk/control.h"
#include "stages/guk/hook.h"

using namespace engine;

void objStarGiveGrapple::ev_create() {
  t = 0;
  image_speed = 0;
}

void objStarGiveGrapple::ev_step() {
  t += 1;
  image_angle = 20 * std::sin(2 * M_PI * t / 40);
}

void objStarGiveGrapple::col_objPlayer(objPlayer&) {
  double gx = x, gy = y;
  with<objSave>([&](objSave& s) {
    // Saves beside the pick-up go with it: in the second stage, the save at (3264, 1296) is about
    // 66 pixels from the pick-up at (3200, 1280).
    if (distance_to_point(s, gx, gy) < 100) s.instance_destroy();
  });
  instance_destroy();
  if (!instance_exists<objGrappleControl>()) instance_create<objGrappleControl>(0, 0);
  audio_play_sound(sndTooClose, 0, false);
}

void objStarTakeAwayGrapple::ev_create() { image_speed = 0; }

void objStarTakeAwayGrapple::ev_draw() {
  draw_sprite_ext(sprGUKGrappleHook, 0, x + 16, y + 16, 2, 2, 0, c_white, 1);
  draw_self();
}

void objStarTakeAwayGrapple::col_objPlayer(objPlayer& kid) {
  // The marker stays after a touch, so this check keeps the sound and the reset from repeating
  // while the Kid passes through.
  if (!instance_exists<objGrappleControl>()) return;
  with<objGrappleControl>([](Instance& i) { i.instance_destroy(); });
  with<objGrappleHook>([](Instance& i) { i.instance_destroy(); });
  with<objGUKLock>([](Instance& i) { i.instance_destroy(); });
  with<objGUKFuzz>([](Instance& i) { i.instance_destroy(); });
  audio_play_sound(sndGUKFallingFall, 0, false);
  background_visible[3] = false;
  kid.isswing = kid.hook_dir = kid.reel = kid.len = kid.dir = 0;
  kid.grplAngVel = kid.prevGrplAngVel = kid.hadDjump = 0;
}

void objYoshiGrapplingHook::ev_create() {
  yoshi = instance_create<objYoshi>(x, y)->id;
  t = 0;
  radius = 96;
  maxAngle = 35;
  centerAngle = 270;
  period = 70;
}

void objYoshiGrapplingHook::ev_step() {
  auto* y0 = static_cast<objYoshi*>(find_instance(yoshi));
  if (!y0 || truth(y0->grappled)) {  // mounted, or the hook has it now
    instance_destroy();
    return;
  }
  t += 1;
  // 270 points straight down, so the defaults swing between 235 and 305 degrees, a quarter period
  // (17.5 steps) from the middle to either end.
  double a = centerAngle + maxAngle * std::sin(2 * M_PI * t / period);
  y0->x = x + lengthdir_x(radius, a);
  y0->y = y + lengthdir_y(radius, a);
  y0->vspeed = 0;
}

void objYoshiGrapplingHook::ev_draw() {
  Instance* y0 = find_instance(yoshi);
  if (!y0) return;
  // Halving the distance makes the arm's texture repeat every 2 pixels, 48 times on a 96-pixel
  // rope, which needs texture repeat on.
  double dir = std::atan2(y - y0->y, x - y0->x), len = point_distance(x, y, y0->x, y0->y) / 2;
  double sx = std::sin(dir), cy = std::cos(dir);
  texture_set_repeat(true);
  draw_primitive_begin_texture(pr_trianglestrip, sprite_get_texture(sprGUKGrappleArm, 0));
  draw_vertex_texture(y0->x + sx, y0->y + cy, 0, 0);
  draw_vertex_texture(y0->x - sx, y0->y - cy, 1, 0);
  draw_vertex_texture(x + sx, y + cy, 0, len);
  draw_vertex_texture(x - sx, y - cy, 1, len);
  draw_primitive_end();
  texture_set_repeat(false);
  draw_sprite_ext(sprGUKGrappleHook, 1, x, y, 1, 1, 90, c_white, 1);
  draw_set_colour(c_black);
}

QLMR_REGISTER(objStarGiveGrapple, d.sprite = sprGUKGrappleHook; d.mask = sprCherry; d.depth = 0;
              d.collide(&objStarGiveGrapple::col_objPlayer););
QLMR_REGISTER(objStarTakeAwayGrapple, d.sprite = sprStarX; d.mask = sprCherry; d.depth = 0;
              d.collide(&objStarTakeAwayGrapple::col_objPlayer););
QLMR_REGISTER(objYoshiGrapplingHook, d.sprite = sprCherry; d.depth = 0;);
