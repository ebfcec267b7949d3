/*
 * A bullet hit, or a touch with the shoot button just pressed, is routed into one user event that
 * decides whether saving is allowed. If it is, that event starts the sound, text, stars and
 * squash, then saves the game. An alarm limits how often this can happen, and the step events ease
 * the scales back to 1. The star object doubles as the spark handed out to other stage objects.
 */
#include "stages/osvik/save.h"

#include "assets/ids/osvik.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

void objOsvik_Save::ev_create() {
  dissapear = 0;
  image_speed = 0;
  canSave = 1;
  grav = 1;
  // Very Hard and Impossible play the stage without save points.
  if (global.difficulty > 1) instance_destroy();
  draw_xscale = 1;
  draw_yscale = 1;
}

void objOsvik_Save::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}

void objOsvik_Save::ev_step() {
  draw_xscale = lerp(draw_xscale, 1, 0.1);
  draw_yscale = lerp(draw_yscale, 1, 0.1);
  if (req(dissapear, 1)) {
    image_alpha -= 0.02;
    if (image_alpha < 0) instance_destroy();
  }
}

// The bullet is used up even when the save is then refused.
void objOsvik_Save::col_objBullet(objBullet& other) {
  other.instance_destroy();
  event_user(0);
}

void objOsvik_Save::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

// Saving needs canSave, a Kid, and a gravity equal to this point's grav. A Kid outside the room is
// also refused while edgeDeath is on; the borders themselves count as inside.
void objOsvik_Save::ev_user(int n) {
  if (n != 0) return;
  objPlayer* kid = first<objPlayer>();
  if (std::trunc(canSave) < 1 || !kid || !req(global.grav, grav)) return;
  bool inside = kid->x >= 0 && kid->x <= room_width && kid->y >= 0 && kid->y <= room_height;
  if (!inside && std::trunc(global.edgeDeath) >= 1) return;
  if (!audio_is_playing(sndOsvik_Save)) audio_play_sound(sndOsvik_Save, 0, false);
  if (!instance_exists<objOsvik_SaveText>()) instance_create<objOsvik_SaveText>(x, y - 32);
  // Sparks from keySpark are the same type, so one still alive also holds back this burst of six,
  // at 60 to 110 degrees.
  if (!instance_exists<objOsvik_StarEffect>()) {
    for (i = 60; i <= 110; i += 10) {
      objOsvik_StarEffect* star = instance_create<objOsvik_StarEffect>(x, y - 16);
      a = star->id;
      star->speed = random_range(4, 7);
      star->direction = i;
    }
  }
  draw_xscale = 0.6;
  draw_yscale = 1.25;
  // Blocks further saves until alarm 0 sets it again 30 steps later.
  canSave = 0;
  alarm[0] = 30;
  image_index = 1;
  image_speed = 0.017;
  scrSaveGame(true);
}

void objOsvik_Save::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

void objOsvik_Save::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, draw_xscale, draw_yscale, image_angle, image_blend, image_alpha);
}

void objOsvik_SaveText::ev_create() {
  draw_xscale = 0.02;
  draw_yscale = 2;
  image_alpha = 1;
  image_speed = 0.2;
  alarm[0] = 40;
}

// After 40 steps the alarm re-arms itself every 2, taking 0.1 off the alpha until ev_step sees it
// below zero.
void objOsvik_SaveText::ev_alarm(int n) {
  if (n != 0) return;
  image_alpha -= 0.1;
  alarm[0] = 2;
}

void objOsvik_SaveText::ev_begin_step() {
  if (req(image_index, 9)) image_speed = 0;
}

void objOsvik_SaveText::ev_step() {
  draw_xscale = lerp(draw_xscale, 1, 0.2);
  draw_yscale = lerp(draw_yscale, 1, 0.2);
  if (image_alpha < 0) instance_destroy();
}

void objOsvik_SaveText::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, draw_xscale, draw_yscale, image_angle, image_blend, image_alpha);
}

void objOsvik_StarEffect::ev_create() {
  RandomScale = random_range(0.5, 1);
  gravity = 0.3;
  gravity_direction = 270;
  image_speed = 0;
  image_index = random(6);
  image_xscale = image_yscale = RandomScale;
  image_angle = random(360);
  MinScale = 0.015;
}

// At 0.015 a step, a starting scale of 0.5 to 1 lasts 34 to 67 steps.
void objOsvik_StarEffect::ev_step() {
  image_xscale -= MinScale;
  image_yscale -= MinScale;
  if (image_xscale < 0) instance_destroy();
}

// These values must follow creation, since ev_create sets its own MinScale and angle. The caller
// gives the spark its motion.
objOsvik_StarEffect* osvik::keySpark(double x, double y, double minScale) {
  objOsvik_StarEffect* s = instance_create<objOsvik_StarEffect>(x, y);
  s->sprite_index = sprOsvik_KeyPart;
  s->MinScale = minScale;
  s->image_angle = 0;
  return s;
}

QLMR_REGISTER(objOsvik_Save, d.sprite = sprOsvik_Save; d.visible = true; d.depth = 1;
              d.collide(&objOsvik_Save::col_objBullet); d.collide(&objOsvik_Save::col_objPlayer););
QLMR_REGISTER(objOsvik_SaveText, d.sprite = sprOsvik_SaveText; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_StarEffect, d.sprite = sprOsvik_StarEffect; d.visible = true; d.depth = 2;);
