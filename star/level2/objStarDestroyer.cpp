/*
 * Ends the grapple stage's blocks and the water where they touch a marker and, independently,
 * drops coloured cherries on a timer.
 */
#include "star/level2/objStarDestroyer.h"

#include "assets/ids/gubbs.h"
#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "gimmicks/field_water.h"
#include "stages/gubbs/cherries.h"
#include "stages/guk/blocks.h"

using namespace engine;

void objStarDestroyer::col_objGUKMovingBlockH(objGUKMovingBlockH& other) {
  other.instance_destroy();
  audio_play_sound(sndDeath, 0, false);
}

void objStarDestroyer::col_objWater2(objWater2& other) { other.instance_destroy(); }

void objStarCherryRain::ev_create() {
  t = 0;
  period = 60;
}

void objStarCherryRain::ev_step() {
  t += 1;
  if (!(t >= period)) return;
  // Subtracting the period instead of zeroing t keeps the remainder, so a fractional period holds
  // its average: 2.5 would drop at steps 3, 5, 8 and 10.
  t -= period;
  if (auto* c = instance_create<objGubbCherry1>(x, y)) {
    c->vspeed = 4;
    c->image_blend = make_colour_hsv(irandom(255), 255, 255);
  }
}

QLMR_REGISTER(objStarDestroyer, d.sprite = sprStarX; d.depth = -300;
              d.collide(&objStarDestroyer::col_objGUKMovingBlockH);
              d.collide(&objStarDestroyer::col_objWater2););
QLMR_REGISTER(objStarCherryRain, d.sprite = sprCherry; d.visible = false; d.depth = 0;);
