/*
 * Runs two room warps that the eraser can break. Their create events fill in the warp fields, such
 * as the destination in roomTo, and no code here changes the room itself. objVopp_YahYeet also
 * keeps a hold count, t, which its step event raises and its draw event shows as a ring.
 */
#include "stages/vopp/warps.h"

#include "assets/ids/hazards.h"
#include "assets/ids/menus.h"
#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"

using namespace engine;

namespace {
constexpr double kKeyS = 83;  // the physical key, not a binding
}

void objVopp_Warp::ev_create() {
  if (vopp::secretLookAtCreate()) sprite_index = sprVopp_Bummer6;
  grav = 1;
  warpX = 0;
  warpY = 0;
  roomTo = rTemplate;
}

void objVopp_Warp::ev_draw() {
  if (vopp::drawsSecretLook()) draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, 0, 1);
}

void objVopp_Warp::col_objVopp_Eraser(objVopp_Eraser&) {
  vopp::burst(x, y);
  audio_play_sound(sndDotkidChange, 1, false);
  audio_play_sound(sndVopp_bruh, 0, false);
  instance_destroy();
}

void objVopp_YahYeet::ev_create() {
  if (vopp::secretLookAtCreate()) sprite_index = sprVopp_Bummer6;
  grav = 1;
  warpX = 0;
  warpY = 0;
  roomTo = rVoppStage8;
  t = 0;
}

// The key is read raw each step: held counts up, a release starts again.
void objVopp_YahYeet::ev_step() {
  if (!keyboard_check(kKeyS)) {
    t = 0;
    return;
  }
  t += 1;
  // t rises in whole steps, so this first holds at 50. While the key stays down, the warp is put
  // on the Kid again at each step; with no Kid it stays where it is.
  if (rgt(t, 49)) {
    if (objPlayer* kid = first<objPlayer>()) {
      x = kid->x;
      y = kid->y;
    }
  }
}

void objVopp_YahYeet::ev_draw() {
  with<objPlayer>([&](objPlayer& k) {
    // The share is 0.5 after 25 steps and 1 after 50, the step on which the warp moves.
    scrMirvoDrawPieTexExt(k.x, k.y, t / 50, sprMirvoMenuSaveCompletionRing, 0, 16777215, 1);
  });
}

void objVopp_YahYeet::col_objVopp_Eraser(objVopp_Eraser&) {
  vopp::burst(x, y);
  audio_play_sound(sndDotkidChange, 1, false);
  instance_destroy();
}

QLMR_REGISTER(objVopp_Warp, d.sprite = sprVopp_Warp; d.depth = 0; d.collide(&objVopp_Warp::col_objVopp_Eraser););
QLMR_REGISTER(objVopp_YahYeet, d.sprite = sprVopp_Warp; d.depth = 0;
              d.collide(&objVopp_YahYeet::col_objVopp_Eraser););
