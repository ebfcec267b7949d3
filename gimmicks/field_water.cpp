/*
 * Each water kind slows the player's fall on contact, and two of the three also set his `djump` to
 * 1. The sign works through one flag: its step event raises it when up is pressed while the player
 * overlaps the sign and clears it once he is off, and its draw event reads it.
 */
#include "gimmicks/field_water.h"

#include "assets/ids/frame.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

namespace {
// Falling faster than 2 pixels a step in the direction of gravity is slowed to 2.
void cap_fall(objPlayer& p) {
  // The product with `grav` makes one test serve both directions: with `grav` -1, a `vspeed` of -5
  // gives 5 and becomes -2, while a `vspeed` of 5 gives -5 and is left alone.
  if (p.vspeed * global.grav > 2) p.vspeed = 2 * global.grav;
}
}  // namespace

void objWater::col_objPlayer(objPlayer&) {
  with<objPlayer>([](objPlayer& p) {
    p.djump = 1;
    cap_fall(p);
  });
}

void objWater2::col_objPlayer(objPlayer& other) { cap_fall(other); }

void objWater3::col_objPlayer(objPlayer& other) {
  Parent::col_objPlayer(other);
  other.djump = 1;
}

void objSign::ev_create() {
  signText = "";
  showText = 0;
  textColor = 0;
}

void objSign::ev_step() {
  if (place_meeting(*this, x, y, objPlayer::kIndex)) {
    if (scrButtonCheckPressed(global.upButton)) showText = 1;
  } else {
    showText = 0;
  }
}

void objSign::ev_draw() {
  draw_self();
  if (!truth(showText)) return;
  draw_set_colour(static_cast<int>(textColor));
  draw_set_font(fDefault12);
  draw_set_halign(fa_center);
  draw_set_valign(fa_top);
  // The last line ends 8 pixels above the sign, however many lines there are.
  scrDrawTextOutline(x + sprite_width() / 2, y - (string_height(signText) + 8), signText, c_white, c_black);
  // Alignment outlasts this event, so text drawn later would be centred without this.
  draw_set_halign(fa_left);
}

QLMR_REGISTER(objWater, d.sprite = sprWater; d.depth = -50; d.collide(&objWater::col_objPlayer););
QLMR_REGISTER(objWater2, d.sprite = sprWater2; d.depth = -50; d.collide(&objWater2::col_objPlayer););
QLMR_REGISTER(objWater3, d.sprite = sprWater3; d.depth = -50; d.collide(&objWater3::col_objPlayer););
QLMR_REGISTER(objSign, d.sprite = sprSign; d.depth = 10;);
