/*
 * Tiles a drifting overlay with additive blending and registers the stage's spikes, still picture
 * and hidden touch trigger. The overlay measures its background once, moves and wraps its offset
 * every step, and draws from that offset.
 */
#include "stages/dream/space.h"

#include "assets/ids/blocks.h"
#include "assets/ids/dream.h"
#include "assets/ids/dream_space.h"
#include "stageflow/objSave.h"

using namespace engine;

void objDulvaBackground::ev_create() {
  xx = 0;
  yy = 0;
  w = background_get_width(bgDulvaSpaceOverlay);
  h = background_get_height(bgDulvaSpaceOverlay);
}

// The offset moves 0.8 across and 0.6 down per step, so the two axes wrap at different times.
void objDulvaBackground::ev_step() {
  xx += 0.8;
  yy += 0.6;
  // Wrap on both sides, so an offset pushed past either end stays in the tile.
  if (w > 0 && (xx >= w || xx < 0)) xx = 0;
  if (h > 0 && (yy >= h || yy < 0)) yy = 0;
}

void objDulvaBackground::ev_draw() {
  // The blend mode is shared drawing state, so it must return to normal or later drawing would be
  // added too.
  draw_set_blend_mode(bm_add);
  draw_background_tiled_ext(bgDulvaSpaceOverlay, xx, yy, 1, 1, c_white, 0.7);
  draw_set_blend_mode(bm_normal);
}

void objDurbi_BonkersNoSavey::col_objPlayer(objPlayer&) {
  with<objSave>([](objSave& s) { s.vspeed = 3; });
}

QLMR_REGISTER(objDulvaBackground, d.depth = -10000;);
QLMR_REGISTER(objDulvaSpikeUp, d.sprite = sprDulvaSpikeUp; d.depth = 10;);
QLMR_REGISTER(objDulvaSpikeDown, d.sprite = sprDulvaSpikeDown; d.depth = 10;);
QLMR_REGISTER(objDulvaSpikeLeft, d.sprite = sprDulvaSpikeLeft; d.depth = 2500000;);
QLMR_REGISTER(objDulvaSpikeRight, d.sprite = sprDulvaSpikeRight; d.depth = 2500000;);
QLMR_REGISTER(objEbboMario, d.sprite = sprEbboMario; d.depth = 2000000;);
QLMR_REGISTER(objDurbi_BonkersNoSavey, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objDurbi_BonkersNoSavey::col_objPlayer););
