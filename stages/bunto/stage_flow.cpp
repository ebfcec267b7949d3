/*
 * Runs the stage's scenery and transitions through their create, step and collision events, plus
 * one helper for room code. The broken warp and the backdrop both work through opacity, one by
 * elapsed steps and the other by the Kid's distance from a warp. The glare leaves its launch to
 * its parent class and adds a limit on its travel.
 */
#include "stages/bunto/stage_flow.h"

#include <cmath>

#include "assets/ids/brumolt.h"
#include "assets/ids/bunto.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "stageflow/objWarps.h"
#include "stageflow/stage.h"

using namespace engine;

void objBunto_ColoredWarpBroken::ev_create() { image_speed = 0; }

// In the boss room the marker fades out over the fight's first 50 steps.
void objBunto_ColoredWarpBroken::ev_step() {
  if (room != rBuntoStageBoss) return;
  image_alpha -= 0.02;
  if (image_alpha <= 0) instance_destroy();
}

void objBunto_GlareTrap::ev_create() {
  objKillerTrigger::ev_create();
  trg = 1;
  v = 8;
  yend = 208;
}

void objBunto_GlareTrap::ev_step() {
  objKillerTrigger::ev_step();
  // yend is a distance from ystart, not a coordinate, so its sign does not matter: 208 stops the
  // glare once it is 208 pixels away. The position is not snapped, so a step that does not divide
  // the distance evenly overshoots a little.
  if (std::fabs(y - ystart) >= std::fabs(yend)) vspeed = 0;
}

void objBunto_BackgroundTransition::ev_create() {
  sprite_index = sprBunto_BackgroundTransition;
  image_alpha = 0;
  depth = 2500000;
}

// Not clamped: above 1 near the warp, below 0 far from it.
void objBunto_BackgroundTransition::ev_step() {
  objPlayer* kid = first<objPlayer>();
  objWarp* warp = first<objWarp>();
  // With either one gone, the backdrop keeps its last alpha.
  if (!kid || !warp) return;
  double d = point_distance(kid->x, kid->y, warp->x + warp->sprite_width() / 2, warp->y + warp->sprite_height() / 2);
  // Alpha is 1 at distance 160, 0.5 at 360 and 0 at 560.
  image_alpha = 1.15 - (d - 100) / 400;
}

void objBunto_WarpFade::ev_create() {
  image_xscale = 5;
  image_yscale = 5;
  image_alpha = 0;
  speed = 2;
  direction = 270;
}

void objBunto_WarpFade::ev_step() {
  // Sinking from 100 to 260 at 2 pixels a step takes 80 steps, so alpha is near 0.8 when the warp
  // stops; the fade goes on for about 20 steps more.
  if (y >= 100 && image_alpha < 1) image_alpha += 0.01;
  if (y >= 260) speed = 0;
}

// Ends the stage at any alpha; the clear screen opens once.
void objBunto_WarpFade::col_objPlayer(objPlayer&) { createStageEndScreen(); }

void buntoHideKillers(bool exemptBouncingCherries, bool whiteCherries) {
  with<objPlayerKiller>([exemptBouncingCherries](objPlayerKiller& k) {
    // Skips this killer alone; the loop goes on with the next.
    if (exemptBouncingCherries && k.is_a(objCherryBounce::kIndex)) return;
    if (place_meeting(k, k.x, k.y, objBlock::kIndex)) k.depth = 1200000;
  });
  if (whiteCherries) with<objCherry>([](objCherry& c) { c.sprite_index = sprCherryWhite; });
}

QLMR_REGISTER(objBunto_ColoredWarpBroken, d.sprite = sprBunto_ColoredWarpBroken; d.depth = 1000000;);
QLMR_REGISTER(objBunto_GlareTrap, d.sprite = sprBunto_GlareTrap; d.depth = 1200000;);
QLMR_REGISTER(objBunto_BackgroundTransition, d.sprite = -1; d.depth = 2500000;);
QLMR_REGISTER(objBunto_WarpFade, d.sprite = sprWarp; d.depth = 0; d.collide(&objBunto_WarpFade::col_objPlayer););
