/*
 * Both warps run their base create code first and set image_speed afterwards, so the value given
 * here wins; a warp with an empty warpText draws just its sprite.
 */
#include "stages/gubbs/warps.h"

#include "assets/ids/frame.h"
#include "assets/ids/gubbs.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

void objGubbWarp::ev_create() {
  objRoomChanger::ev_create();
  image_speed = 0.2;
  warpText = "";
}

void objGubbWarp::ev_draw() {
  draw_self();
  if (warpText.empty()) return;
  draw_set_font(fDefault12);
  draw_set_halign(fa_center);
  draw_set_valign(fa_top);
  scrDrawTextOutline(x + sprite_width() / 2, y + 40, warpText, c_white, c_black);
}

void objGubbWarpNext::ev_create() {
  objWarpNext::ev_create();
  image_speed = 0.2;
}

void objGubbWarpNext::col_objPlayer(objPlayer& other) {
  // Autosave is requested below difficulty 3, and before the base handler, so the flag is already
  // set when that runs.
  if (global.difficulty < 3) global.autosave = 1;
  objWarpNext::col_objPlayer(other);
}

QLMR_REGISTER(objGubbWarp, d.sprite = sprWarpGubb; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objGubbWarpNext, d.sprite = sprWarpGubb; d.depth = 0; d.collide(&objGubbWarpNext::col_objPlayer););
