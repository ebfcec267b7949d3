/*
 * Four independent pieces: a figure that turns towards the Kid, a spitter and the flame it throws,
 * and an arena that locks the Kid into one screen. The spitter and the arena both run on a step
 * counter t, compared for exact values, that stands still while there is no player.
 */
#include "stages/tulmo/unplaced.h"

#include "assets/ids/blocks.h"
#include "assets/ids/tulmo.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "stages/tulmo/backdrop.h"
#include "stages/tulmo/theme.h"

using namespace engine;

void objTulmoCirno::ev_create() { image_speed = 0.2; }

void objTulmoCirno::ev_step() {
  // Without a player the figure keeps its last facing; at equal x it faces right.
  if (auto* kid = first<objPlayer>()) image_xscale = kid->x < x ? -1 : 1;
}

void objTulmoKarbine::ev_create() {
  image_speed = 0.2;
  fireTime = 50;
  t = 0;
}

void objTulmoKarbine::ev_step() {
  // Ice pauses the count without clearing it, so the spitter resumes where it stopped.
  if (tulmoIce() || !instance_exists<objPlayer>()) return;
  t += 1;
  // Needs an exact match, so fireTime must be a positive whole number: 50.5 would be stepped over.
  if (req(t, fireTime)) {
    t = 0;
    alarm[0] = 1;
  }
}

void objTulmoKarbine::ev_alarm(int n) {
  if (n != 0) return;
  auto* flame = instance_create<objTulmoKarbineFire>(x, y + 8);
  // Rising at 5 and losing 0.2 a step, the flame climbs for 25 steps, then falls.
  flame->vspeed = -5;
  flame->gravity = 0.2;
  sprite_index = sprTulmoKarbine2;
  image_index = 0;
  if (scrTulmoCheck_InsideRoom(*this, 10, 0)) audio_play_sound(sndTulmoBarrelBreak, 0, false);
}

void objTulmoKarbine::ev_animation_end() {
  if (sprite_index == sprTulmoKarbine2) {
    sprite_index = sprTulmoKarbine;
    image_index = 0;
  }
}

void objTulmoKarbineFire::ev_create() {
  image_angle = irandom(360);
  image_xscale = image_yscale = 1;
  image_speed = 0;
  image_index = irandom(2);
}

void objTulmoKarbineFire::ev_step() {
  image_angle += 3;
  if (image_xscale < 5) {
    // Grows from 1 to 5 in about 20 steps.
    image_xscale += 0.2;
    image_yscale = image_xscale;
  }
}

void objTulmoKarbineFire::ev_outside_room() { instance_destroy(); }

void objTulmoSurvival::ev_create() {
  start = 0;
  t = 0;
}

void objTulmoSurvival::col_kid(objPlayer&) {
  if (truth(start)) return;
  start = 1;
  with<objTulmoSmoothCamera>([](objTulmoSmoothCamera& c) {
    c.nofollowPlayer = 1;
    // The centre of the screen that spans x 800 to 1600.
    c.pointX = 1200;
    c.pointY = 304;
  });
}

void objTulmoSurvival::ev_step() {
  if (!truth(start) || !instance_exists<objPlayer>()) return;
  t += 1;
  if (req(t, 10)) {
    // Two columns 19 blocks tall, 608 pixels, close that screen on both sides; the left one ends
    // at 768 + 32 = 800.
    for (double wx : {768.0, 1600.0}) instance_create<objBlock>(wx, 0)->image_yscale = 19;
  } else if (req(t, 70)) {
    with<objTulmoSmoothCamera>([](objTulmoSmoothCamera& c) { c.instance_destroy(); });
    // With the camera object gone nothing here moves the view further, so it is set flush with the
    // arena.
    view_xview[0] = 800;
  } else if (req(t, 100)) {
    audio_play_sound(sndBlockChange, 0, false);
  }
}

QLMR_REGISTER(objTulmoCirno, d.sprite = sprTulmoCirno_Idle; d.depth = 0;);
QLMR_REGISTER(objTulmoKarbine, d.sprite = sprTulmoKarbine; d.depth = 0;);
QLMR_REGISTER(objTulmoKarbineFire, d.sprite = sprTulmoSMW_Fire; d.depth = -1;);
QLMR_REGISTER(objTulmoSurvival, d.sprite = sprTriggerMask; d.depth = 0; d.collide(&objTulmoSurvival::col_kid););
