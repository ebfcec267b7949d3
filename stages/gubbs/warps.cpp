#include "stages/gubbs/warps.h"

#include "assets/ids/frame.h"
#include "assets/ids/gubbs.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/player.h"

using namespace engine;

namespace gubbs {

int nextRoom(int from) {
  // The stage's own chain: the room table holds these rooms out of this order.
  const int chain[] = {rGubbStage1,      rGubbStage2, rGubbStage3, rGubbTransition1,
                       rGubbStage4,      rGubbStage5, rGubbStage6, rGubbStage7};
  for (size_t i = 0; i + 1 < std::size(chain); ++i)
    if (chain[i] == from) return chain[i + 1];
  return -1;
}

}  // namespace gubbs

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

void objGubbWarpNext::col_objPlayer(objPlayer&) {
  if (global.difficulty < 3) global.autosave = 1;
  if (rne(global.grav, grav)) scrFlipGrav();
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  int to = gubbs::nextRoom(room);
  if (to >= 0) room_goto(to);
  else room_goto_next();
}

QLMR_REGISTER(objGubbWarp, d.sprite = sprWarpGubb; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objGubbWarpNext, d.sprite = sprWarpGubb; d.depth = 0; d.collide(&objGubbWarpNext::col_objPlayer););
