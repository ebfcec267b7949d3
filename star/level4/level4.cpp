/*
 * Runs the level's moving hazards, touch triggers and rainbow overlay. Asteroid spawners launch
 * their asteroids at room start and then remove themselves, while the spheres reverse against
 * unseen blocks. The triggers wait for the player or the helmet to touch them, then create or
 * destroy other instances. The overlay persists between rooms, rebuilds its picture on each draw
 * and removes itself when a different room starts.
 */
#include "star/level4/level4.h"

#include "assets/ids/blocks.h"
#include "assets/ids/kuvo.h"
#include "assets/ids/star.h"
#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_cherries.h"
#include "player/objPlayer.h"
#include "stages/kuvo/hazards.h"
#include "stages/kuvo/station.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/saves.h"
#include "stages/vopp/spawners.h"

using namespace engine;

namespace {
// Each asteroid circles its own copy of the loop, laid from where it appears.
void launch(double x, double y) {
  auto* a = instance_create<objAstroid_Kuvo>(x, y);
  if (!a) return;
  a->pathFollower = 1;
  a->spd = random_range(1, 2.5);
  a->path_start(pathStar4Asteroid, a->spd, path_action_continue, false);
  // Set after path_start, which begins at position 0; a random place on the loop keeps the
  // asteroids from starting bunched together.
  a->path_position = random_range(0, 1);
  a->sprite_index = choose({sprAstroid1_Kuvo, sprAstroid2_Kuvo});
}
}  // namespace

void objStarStage4Asteroid::ev_room_start() {
  launch(x + 150, y);
  // With index 1, a spawner at (2848, 2064) launches at (2998, 2064) and again at (448, 3312).
  if (req(index, 1)) launch(x - 2400, y + 1248);
  instance_destroy();
}

void objStarStage4HelmetDestroyer::col_objHelmet_Kuvo(objHelmet_Kuvo& other) { other.instance_destroy(); }

void objStarStage4KuvoBounce::ev_create() {
  image_xscale = image_yscale = 0.3;
  speed = 1;
  // One of five frames, 0 to 4, held still by the zero image_speed.
  image_index = irandom(4);
  image_speed = 0;
  direction = random_range(0, 360);
}

// Both tests come from the step-back position before either axis flips, so a
// corner sends the sphere straight back.
void objStarStage4KuvoBounce::col_objStarStage4BounceBlock(objStarStage4BounceBlock&) {
  // Undo the step that met the block, then test each axis alone. With hspeed 0.6 and vspeed 0.8
  // against a wall on the right, only hspeed flips, to -0.6, so the speed stays 1.
  x -= hspeed;
  y -= vspeed;
  bool h = place_meeting(*this, x + hspeed, y, objStarStage4BounceBlock::kIndex);
  bool v = place_meeting(*this, x, y + vspeed, objStarStage4BounceBlock::kIndex);
  if (h) hspeed = -hspeed;
  if (v) vspeed = -vspeed;
  x += hspeed;
  y += vspeed;
}

// A give trigger never swaps a tool already held; only a take trigger ends it.
void objStarStage4VoppTrigger::col_objPlayer(objPlayer&) {
  if (active > 0.5) {
    if (instance_exists<objVopp_Select>()) return;
    if (auto* s = instance_create<objVopp_Select>(0, 0)) s->w = w;
    return;
  }
  with<objVopp_Select>([](objVopp_Select& s) { s.instance_destroy(); });
}

void objStarStage4VoppRaimbow::ev_create() {
  surfW = view_wview[0];
  surfH = view_hview[0];
  surf = surface_create(surfW, surfH);
  step = 0;
}

void objStarStage4VoppRaimbow::ev_room_start() {
  if (room != rStarLevel4) instance_destroy();
}

namespace {
template <class T>
void copy_into_view() {
  with<T>([](T& i) {
    // Room to surface coordinates: with the view at x 2200, an instance at 2500 lands at 300.
    draw_sprite_ext(i.sprite_index, i.image_index, i.x - view_xview[0], i.y - view_yview[0], i.image_xscale,
                    i.image_yscale, i.image_angle, i.image_blend, i.image_alpha);
  });
}
}  // namespace

// The shapes are drawn first; the rainbow then takes their colour but keeps
// their alpha, so only the pixels they cover show it.
void objStarStage4VoppRaimbow::ev_draw() {
  step += 1;
  // A surface can be lost between draws, so it is remade at the size stored in ev_create.
  if (!surface_exists(surf)) surf = surface_create(surfW, surfH);
  surface_set_target(surf);
  draw_clear_alpha(c_black, 0);
  copy_into_view<objVopp_Apple>();
  copy_into_view<objVopp_AppleH>();
  copy_into_view<objVopp_Save>();
  copy_into_view<objVopp_AppleSpawner>();
  copy_into_view<objCherry>();
  copy_into_view<objCherryNotDestroyOutsideRoom>();
  // Source times destination alpha: a pixel with alpha 1 takes the rainbow whole, one with alpha 0
  // stays empty, hence the clear to alpha 0 above.
  draw_set_blend_mode_ext(bm_dest_alpha, bm_zero);
  draw_background_tiled(bgVopp_AwesomeEpicRainbow, step / 2, step / 2);
  // Normal blending has to be back before the surface itself is drawn into the view.
  draw_set_blend_mode(bm_normal);
  surface_reset_target();
  draw_surface(surf, view_xview[0], view_yview[0]);
}

void objStarStage4VoppRaimbow::ev_destroy() {
  // A surface is not freed along with the instance that made it.
  if (surface_exists(surf)) surface_free(surf);
  surf = -1;
}

QLMR_REGISTER(objStarStage4Asteroid, d.sprite = sprAstroid1_Kuvo; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objStarStage4HelmetDestroyer, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objStarStage4HelmetDestroyer::col_objHelmet_Kuvo););
QLMR_REGISTER(objStarBevuSoundMarker, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objStarStage4BounceBlock, d.sprite = sprSlipBlockMask; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objStarStage4KuvoBounce, d.sprite = sprSphere2_Kuvo; d.depth = -2;
              d.collide(&objStarStage4KuvoBounce::col_objStarStage4BounceBlock););
QLMR_REGISTER(objStarStage4VoppTrigger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objStarStage4VoppTrigger::col_objPlayer););
QLMR_REGISTER(objStarStage4VoppActive, d.depth = 0;);
QLMR_REGISTER(objStarStage4VoppRaimbow, d.sprite = sprVopp_ix; d.depth = -5; d.persistent = true;);
