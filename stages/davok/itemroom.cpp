/*
 * Takes the Kid into the item room, helps him through it and lets him out, using collisions,
 * alarms and steps. The passage creates its flash before it asks for the next room. The darkness
 * refills the air jump on every step, independent of its flicker, which runs on an alarm. The
 * label has two phases, and either its alarm or the Kid's absence moves it to the second.
 */
#include "stages/davok/itemroom.h"

#include "assets/ids/blocks.h"
#include "assets/ids/davok.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

void DAVOKFadeEffect::col_objPlayer(objPlayer&) {
  // The Kid is persistent: he arrives on the same pixel with his speed.
  instance_create<objFade>(0, 0);
  room_goto_next();
}

void objFade::ev_create() {
  image_xscale = 800;
  image_yscale = 800;
  audio_play_sound(PossibleRed1, 0, false);
  alarm[0] = 5;
}

void objFade::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void DAVOKLightItem::ev_create() {
  x = view_xview[0];
  y = view_yview[0];
  image_xscale = 800;
  image_yscale = 800;
  image_blend = c_black;
  alarm[0] = 1;
}

void DAVOKLightItem::ev_alarm(int n) {
  if (n != 0) return;
  // A new opacity between 0 and 0.3 is picked every 15 steps; the first pick comes one step after
  // creation.
  image_alpha = random(0.3);
  alarm[0] = 15;
}

void DAVOKLightItem::ev_step() {
  with<objPlayer>([](objPlayer& p) { p.djump = 1; });
}

void objInfJump::ev_create() {
  image_alpha = 0;
  Phase = 0;
  alarm[0] = 80;
}

void objInfJump::ev_alarm(int n) {
  if (n == 0) Phase = 1;
}

// Alpha reaches 1 in 25 steps and holds there until the alarm at step 80 starts the fade out,
// which takes about 25 more.
void objInfJump::ev_begin_step() {
  if (req(Phase, 0)) {
    image_alpha = engine::min(image_alpha + 0.04, 1.0);
  } else if (req(Phase, 1)) {
    image_alpha -= 0.04;
    if (image_alpha < 0) {
      instance_destroy();
      return;
    }
  }
  if (objPlayer* k = first<objPlayer>()) {
    x = k->x;
    y = k->y - 8;
  } else {
    // Without a Kid the label stays where it last was and begins fading on the next step, ahead of
    // the alarm.
    Phase = 1;
  }
}

void DoorWarp::col_objPlayer(objPlayer&) {
  if (!scrButtonCheckPressed(global.upButton)) return;
  // The Kid persists across rooms, so without this he would be carried into GGroom.
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  audio_play_sound(Door, 0, false);
  room_goto(GGroom);
}

// Runs on any exit from this room, not just through the door.
void DoorWarp::ev_room_end() { global.gameStarted = 1; }

QLMR_REGISTER(DAVOKFadeEffect, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&DAVOKFadeEffect::col_objPlayer););
QLMR_REGISTER(objFade, d.sprite = sprFade; d.visible = true; d.depth = -20; d.persistent = true;);
QLMR_REGISTER(DAVOKLightItem, d.sprite = sprFade; d.visible = true; d.depth = -100000;);
QLMR_REGISTER(objInfJump, d.sprite = Inf_Jump; d.visible = true; d.depth = 0;);
QLMR_REGISTER(DoorWarp, d.sprite = DAVOKDoor; d.visible = true; d.depth = 1000002;
              d.collide(&DoorWarp::col_objPlayer););
