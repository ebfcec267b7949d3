/*
 * Gives the player a shadow on touch and takes it away at another pick-up. The give side vanishes,
 * creates the shadow and its trail only if no shadow exists, and can start marked munchers along a
 * path. The take side stays in place and does nothing until there is a shadow to remove.
 */
#include "star/level3/shadow_pickups.h"

#include <cmath>

#include "assets/ids/gubbs.h"
#include "assets/ids/guk.h"
#include "assets/ids/hazards.h"
#include "assets/ids/star.h"
#include "assets/ids/trelk.h"
#include "player/objPlayer.h"
#include "stages/trelk/shadow.h"

using namespace engine;

void objStarGiveShadow::ev_create() {
  t = 0;
  image_speed = 0;
  munchersMoveUp = 0;
}

void objStarGiveShadow::ev_step() {
  t += 1;
  // One full swing takes 40 steps: t = 10 gives 20 degrees, t = 30 gives -20.
  image_angle = 20 * std::sin(t / 40 * 2 * M_PI);
}

void objStarGiveShadow::col_objPlayer(objPlayer& kid) {
  instance_destroy();
  if (!instance_exists<objTrelkShadow>()) {
    instance_create<objTrelkShadow>(kid.x, kid.y);
    instance_create<objTrelkShadowTrail>(0, 0);
  }
  audio_play_sound(sndTooClose, 0, false);
  // Reached even when a shadow already existed. The flag has to be set after ev_create, which
  // zeroes it.
  if (req(munchersMoveUp, 1))
    with<objStarStageMuncher>([](objStarStageMuncher& m) {
      if (req(m.moveUp, 1)) m.path_start(path32Up, 6, path_action_stop, false);
    });
}

void objStarTakeAwayShadow::ev_create() { image_speed = 0; }

void objStarTakeAwayShadow::ev_draw() {
  draw_sprite_ext(sprTrelkStarStageItem, 0, x + 16, y + 16, 1, 1, 0, c_white, 1);
  draw_self();
}

void objStarTakeAwayShadow::col_objPlayer(objPlayer&) {
  if (!instance_exists<objTrelkShadow>()) return;
  with<objTrelkShadow>([](Instance& s) { s.instance_destroy(); });
  audio_play_sound(sndGUKFallingFall, 0, false);
}

void objStarStageMuncher::ev_create() {
  // The base event goes first, so the values set below stand whatever it assigns.
  objMirvoShadowSpike::ev_create();
  image_speed = 0.06;
  moveUp = 0;
}

QLMR_REGISTER(objStarGiveShadow, d.sprite = sprTrelkStarStageItem; d.depth = 0;
              d.collide(&objStarGiveShadow::col_objPlayer););
QLMR_REGISTER(objStarTakeAwayShadow, d.sprite = sprStarX; d.mask = sprCherry; d.depth = 0;
              d.collide(&objStarTakeAwayShadow::col_objPlayer););
QLMR_REGISTER(objStarStageMuncher, d.sprite = sprStarStage3Muncher; d.visible = false; d.depth = 1;);
