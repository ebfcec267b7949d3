/*
 * Changes how many jumps the Kid has and animates the movement fields. Each star's collision goes
 * to take, which sets the Kid's numJumps, adjusts his djump and starts a burst that draw_star then
 * plays out. The fields don't touch the Kid here: their code only picks frames, or scrolls and
 * tiles the magnet column.
 */
#include "gimmicks/field_stars.h"

#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"
#include "star/globals_star.h"

using namespace engine;

void objJumpStar::take(objPlayer& kid, double jumps, int snd) {
  // A Kid who already has this count gets no sound and no burst, so standing in a star triggers it
  // once.
  if (req(kid.numJumps, jumps)) return;
  // Afterwards djump is made to fit the new count: 0.5 becomes 0 with two jumps, 0 becomes 0.5
  // with three. A full 1 stays, and a single-jump star leaves djump as it is.
  kid.numJumps = jumps;
  // Two jumps take away a half-used third; three give a spent Kid his extra one.
  if (req(jumps, 2) && req(kid.djump, 0.5)) kid.djump = 0;
  if (req(jumps, 3) && req(kid.djump, 0)) kid.djump = 0.5;
  effect = 1;
  xs = 1;
  ys = 1;
  aa = 1;
  hazards::play(snd);
}

// The burst advances per draw, not per step. Losing 0.04 of alpha each time, it lasts about 25
// draws and grows to about 2.25 times the size.
void objJumpStar::draw_star() {
  draw_sprite(sprite_index, image_index, x, y);
  if (truth(effect)) {
    aa -= 0.04;
    xs += 0.05;
    ys += 0.05;
    draw_sprite_ext(sprite_index, image_index, x, y, xs, ys, 0, c_white, aa);
    if (aa <= 0) effect = 0;
  }
}

#define QLMR_STAR_EVENTS(Cls, Jumps, Snd)                            \
  void Cls::ev_create() {                                            \
    effect = 0;                                                      \
    xs = 1;                                                          \
    ys = 1;                                                          \
    aa = 1;                                                          \
  }                                                                  \
  void Cls::col_objPlayer(objPlayer& other) { take(other, Jumps, Snd); }
QLMR_STAR_EVENTS(objSingleJumpStar, 1, sndLoseStar)
QLMR_STAR_EVENTS(objDoubleJumpStar, 2, sndLoseStar)
QLMR_STAR_EVENTS(objTripleJumpStar, 3, sndGainStar)
#undef QLMR_STAR_EVENTS

void objLowGravityField::ev_create() { image_speed = 0.3; }
void objLowGravityField::ev_step() {
  // The star stage's camera clock keeps every field of that room on one frame.
  if (room == rStarLevel3) image_index = globalStar.gravAnimT * 0.3;
}
void objHighGravityField::ev_create() { image_speed = 0.3; }
void objHighSpeedField::ev_create() { image_speed = 0.3; }
void objLowSpeedField::ev_create() { image_speed = 0.3; }

void objMagnetField::ev_create() { yOffset = 0; }

void objMagnetField::ev_step() {
  const SpriteAsset* spr = sprite_asset(sprite_index);
  // Without a sprite height there is nothing to wrap by, so the offset is left alone.
  if (!spr || spr->height <= 0) return;
  double h = spr->height;
  yOffset -= 4;
  // Keeps the offset from 0 up to but not including h. With h 32, 0 goes to -4 and ends as 28,
  // then 24, 20 and so on; the next line covers a negative remainder.
  yOffset = mod(yOffset, h);
  if (yOffset < 0) yOffset += h;
}

void objMagnetField::ev_draw() {
  // The one frame tiled down the column, flowing upwards.
  double w = sprite_get_width(sprite_index);
  double fh = sprite_get_height(sprite_index);
  // The length to fill includes the instance's scale, while tiles are drawn at vertical scale 1,
  // so a taller field gets more tiles, not stretched ones.
  double total = sprite_height();
  draw_set_blend_mode(bm_add);
  // The top piece is the lower yOffset rows of the frame. With fh 32, yOffset 28 and total 64, it
  // fills 0 to 28, a whole tile follows at 28, and 4 rows at 60.
  draw_sprite_part_ext(sprite_index, 0, 0, fh - yOffset, w, yOffset, x, y, image_xscale, 1, image_blend,
                       image_alpha);
  // The fh test prevents an endless loop, since a zero height would never advance e.
  for (double e = yOffset; e < total && fh > 0; e += fh) {
    draw_sprite_part_ext(sprite_index, 0, 0, 0, w, engine::min(fh, total - e), x, y + e, image_xscale, 1,
                         image_blend, image_alpha);
  }
  // The blend mode is shared drawing state; left additive, it would affect whatever is drawn next.
  draw_set_blend_mode(bm_normal);
}

QLMR_REGISTER(objSingleJumpStar, d.sprite = sprSingleJumpStar; d.depth = 0;
              d.collide(&objSingleJumpStar::col_objPlayer););
QLMR_REGISTER(objDoubleJumpStar, d.sprite = sprDoubleJumpStar; d.depth = 0;
              d.collide(&objDoubleJumpStar::col_objPlayer););
QLMR_REGISTER(objTripleJumpStar, d.sprite = sprTripleJumpStar; d.depth = 0;
              d.collide(&objTripleJumpStar::col_objPlayer););
QLMR_REGISTER(objLowGravityField, d.sprite = sprLowGravityField; d.depth = 0;);
QLMR_REGISTER(objHighGravityField, d.sprite = sprHighGravityField; d.depth = 0;);
QLMR_REGISTER(objHighSpeedField, d.sprite = sprHighSpeedField; d.depth = 0;);
QLMR_REGISTER(objLowSpeedField, d.sprite = sprLowSpeedField; d.depth = 0;);
QLMR_REGISTER(objMagnetField, d.sprite = sprMagnetField; d.depth = -50;);
