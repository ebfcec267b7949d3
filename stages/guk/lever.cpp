/*
 * Drives a lever by its own y: contact with a lock lowers it a pixel at a time, and steps without
 * a lock raise it again. Thresholds on y choose the sounds, the face and the shaking, and reaching
 * 656 removes the player and goes to the next room. While pulled, the lever is not solid and a
 * scaled grapple block, moved along in the end step, covers it.
 */
#include "stages/guk/lever.h"

#include "assets/ids/guk.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stages/guk/blocks.h"
#include "stages/guk/boss.h"
#include "stages/guk/grapple.h"
#include "stages/guk/hook.h"

using namespace engine;

namespace {
// One s shifts lever and face on both axes, so they shake together along a diagonal.
void drawLever(Instance& l, double frame, double face, double s) {
  draw_sprite_ext(sprGUKGiantLever, frame, l.x + s, l.y + s, l.image_xscale, l.image_yscale, l.image_angle, c_white, 1);
  draw_sprite_ext(sprGUKFaceSymbols, face, l.x + l.sprite_width() / 2 + s, l.y + 48 + s, l.image_xscale * 4,
                  l.image_yscale * 4, l.image_angle, c_white, 1);
}
}  // namespace

void objGUKGiantLever::ev_create() {
  up_pos = ystart;
  inc = 0;
  face_image = 0;
  block = noone;
  snd = -1;
  image_speed = 0;
}

void objGUKGiantLever::ev_step() {
  if (!instance_exists<objGUKLock>()) {
    face_image = 0;
    image_index = 0;
    solid = true;
    if (!req(block, noone)) {
      if (Instance* b = find_instance(block)) b->instance_destroy();
      block = noone;
    }
    if (!req(y, up_pos)) {
      // The climb gains speed up to 6 a step, and col_lock zeroes inc so each release starts
      // slowly. The last move can overshoot, hence the stop at up_pos.
      inc = approach(inc, 6, 0.25);
      y -= inc;
      if (y <= up_pos) y = up_pos;
    }
  }
  if (y >= 320 && !audio_is_playing(sndGUKLeverLoop)) {
    snd = audio_play_sound(sndGUKLeverLoop, 52, true);
    // Silenced first, then faded in over 3000 ms; without the zero gain the loop would start at
    // full volume.
    audio_sound_gain(snd, 0, 0);
    audio_sound_gain(snd, 1, 3000);
  }
  if (y < 320 && snd >= 0) audio_stop_sound(snd);
  if (y >= 528) {
    face_image = 3;
    if (y < 529) audio_play_sound(sndGUKLeverAlmost, 30, false);
  }
  if (y >= 656) {
    instance_create<objGUKFlash>(view_xview[0], view_yview[0]);
    audio_play_sound(sndGUKLeverDone, 35, false);
    with<objPlayer>([](objPlayer& k) { k.instance_destroy(); });  // no death
    room_goto_next();
  }
}

void objGUKGiantLever::col_lock(objGUKLock&) {
  y += 1;
  image_index = 1;
  solid = false;
  inc = 0;
  face_image = 7;
  if (req(block, noone)) {
    auto* b = instance_create<objGUKGrappleBlock>(x, y);
    b->image_xscale = 4;
    b->image_yscale = 4;
    block = b->id;
  }
}

void objGUKGiantLever::ev_end_step() {
  if (Instance* b = find_instance(block)) {
    b->x = x;
    b->y = y;
  }
  // The cap equals the finishing height tested in ev_step; a smaller one would make the ending
  // unreachable.
  y = clamp(y, ystart, 656);
}

void objGUKGiantLever::ev_room_end() {
  audio_stop_sound(sndGUKLeverLoop);
  view_xview[0] = 0;
  view_yview[0] = 0;
}

void objGUKGiantLever::ev_draw() {
  // Face 3 is passed directly because col_lock writes 7 to face_image on contact, at this height
  // too.
  if (y >= 528)
    drawLever(*this, image_index, 3, random_range(-8, 8));
  else
    drawLever(*this, image_index, face_image, 0);
}

QLMR_REGISTER(objGUKGiantLever, d.sprite = sprGUKGiantLever; d.solid = true; d.visible = true; d.depth = 0;
              d.collide(&objGUKGiantLever::col_lock););

void objGUKGiantLeverON::ev_create() {
  image_speed = 0;
  alarm[0] = 30;
}
void objGUKGiantLeverON::ev_alarm(int n) {
  if (n == 0) audio_play_sound(sndGUKBossPowerOn, 45, false);
}
void objGUKGiantLeverON::ev_draw() { drawLever(*this, 2, 2, random_range(-8, 8)); }

QLMR_REGISTER(objGUKGiantLeverON, d.sprite = sprGUKGiantLever; d.solid = true; d.visible = true; d.depth = 0;);
