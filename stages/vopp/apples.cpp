/*
 * Runs two families of apples through shared templates. Stage apples may bounce off solids, vanish
 * when drawn blocks hold them, and are removed by the eraser, a free trigger or a certain cherry;
 * the eraser alone adds a burst and a sound. Boss apples start on a still frame, and two of the
 * three kinds turn their flight by curving each step. In both families bounce and timer start at
 * 0, so bouncing has to be switched on after creation.
 */
#include "stages/vopp/apples.h"

#include "assets/ids/hazards.h"
#include "assets/ids/vopp.h"
#include "player/player.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"

using namespace engine;

namespace {

// A template because it reaches for bounce and timer, fields that the plain Instance type does not
// offer.
template <class Apple>
void stageAppleCreate(Apple& a) {
  if (vopp::secretLookAtCreate()) a.sprite_index = sprVopp_Bummer5;
  a.bounce = 0;
  a.timer = 0;
}

// A bouncing apple held by drawn blocks for 10 steps in a row is gone.
template <class Apple>
void stageAppleStep(Apple& a) {
  // With bounce at anything but 1 the whole step is skipped, so such an apple is not counted
  // against drawn blocks either.
  if (!req(a.bounce, 1)) return;
  move_bounce_solid(a, false);
  if (place_meeting(a, a.x, a.y, objVopp_Draw::kIndex))
    a.timer += 1;
  else
    a.timer = 0;
  // One free step resets the count: nine blocked steps, a gap and nine more leave the apple alive,
  // while ten in a row remove it.
  if (req(a.timer, 10)) a.instance_destroy();
}

void erased(Instance& a) {
  // The burst takes its place from the apple, so it comes before the destroy.
  vopp::burst(a.x, a.y);
  audio_play_sound(sndDotkidChange, 1, false);
  a.instance_destroy();
}

template <class Apple>
void bossAppleCreate(Apple& a) {
  a.image_speed = 0;
  a.bounce = 0;
  a.timer = 0;
}

}  // namespace

void objVopp_Apple::ev_create() { stageAppleCreate(*this); }
void objVopp_Apple::ev_step() { stageAppleStep(*this); }
void objVopp_Apple::ev_draw() {
  // This event draws a picture only while the secret look is on; otherwise it puts out nothing.
  // objVopp_AppleH has no draw event of its own here.
  if (vopp::drawsSecretLook()) draw_sprite(sprVopp_Bummer5, 0, x, y);
}
void objVopp_Apple::col_objVopp_Eraser(objVopp_Eraser&) { erased(*this); }
void objVopp_Apple::col_objFreeTrigger(objFreeTrigger&) { instance_destroy(); }
void objVopp_Apple::col_objCherryNotDestroyOutsideRoom(objCherryNotDestroyOutsideRoom&) { instance_destroy(); }

void objVopp_AppleH::ev_create() { stageAppleCreate(*this); }
void objVopp_AppleH::ev_step() { stageAppleStep(*this); }
void objVopp_AppleH::col_objVopp_Eraser(objVopp_Eraser&) { erased(*this); }
void objVopp_AppleH::col_objFreeTrigger(objFreeTrigger&) { instance_destroy(); }
void objVopp_AppleH::col_objCherryNotDestroyOutsideRoom(objCherryNotDestroyOutsideRoom&) { instance_destroy(); }
void objVopp_AppleH::col_objPlayer(objPlayer&) {
  // Deadly at full opacity alone: an apple at alpha 0.99 does no harm, so any fade also disarms
  // it.
  if (req(image_alpha, 1)) scrKillPlayer();
}

void objVopp_AppleDies::ev_create() {
  bossAppleCreate(*this);
  // Zero means straight flight; a value written later bends the path by that many degrees a step.
  curving = 0;
}
void objVopp_AppleDies::ev_step() { direction = direction + curving; }

void objVopp_AppleDoesntDiesHow::ev_create() {
  bossAppleCreate(*this);
  // Turning 3.6 degrees a step closes a full circle in 100 steps; at speed 3 that is a ring about
  // 48 pixels in radius.
  curving = 3.6;
  // Holds the second frame, since the shared setup has stopped the animation.
  image_index = 1;
}
void objVopp_AppleDoesntDiesHow::ev_step() { direction = direction + curving; }

void objVopp_How::ev_create() { bossAppleCreate(*this); }

QLMR_REGISTER(objVopp_Apple, d.sprite = sprVopp_Apple; d.depth = 0; d.collide(&objVopp_Apple::col_objVopp_Eraser);
              d.collide(&objVopp_Apple::col_objFreeTrigger);
              d.collide(&objVopp_Apple::col_objCherryNotDestroyOutsideRoom););
// Unlike objVopp_Apple, this one also registers a handler for touching the player.
QLMR_REGISTER(objVopp_AppleH, d.sprite = sprVopp_Apple; d.depth = 0; d.collide(&objVopp_AppleH::col_objVopp_Eraser);
              d.collide(&objVopp_AppleH::col_objFreeTrigger);
              d.collide(&objVopp_AppleH::col_objCherryNotDestroyOutsideRoom);
              d.collide(&objVopp_AppleH::col_objPlayer););
// The very low depth puts the boss apples in front of nearly everything else drawn.
QLMR_REGISTER(objVopp_AppleDies, d.sprite = sprVopp_AwesomeGame; d.depth = -1000000000;);
QLMR_REGISTER(objVopp_AppleDoesntDiesHow, d.sprite = sprVopp_AwesomeGame; d.depth = -1000000000;);
QLMR_REGISTER(objVopp_How, d.sprite = sprVopp_AwesomeGame; d.depth = -1000000000;);
