/*
 * Runs a boss on two alarms that set each other, one raising a spike and the other clearing it,
 * while bullets wear down its hit points and bring cherries. Its sound is stopped on destruction
 * and at room end.
 */
#include "stages/duud/boss.h"

#include "assets/ids/duud.h"
#include "assets/ids/hazards.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_spikes.h"

using namespace engine;

namespace {
constexpr double kHalfCycle = 100;
constexpr double kFloorSpikeY = 384;  // on the floor, whose top is at 416
constexpr double kFieldWidth = 768, kFieldHeight = 576;
}  // namespace

void object248::ev_create() {
  alarm[0] = kHalfCycle;
  hp = 20;
  audio_play_sound(soundAgony, 0, false);
}

void object248::ev_alarm(int n) {
  if (n == 0) {
    alarm[1] = kHalfCycle;
    instance_create<objSpikeUp>(random(kFieldWidth), kFloorSpikeY);
  } else if (n == 1) {
    alarm[0] = kHalfCycle;
    // This clears every objSpikeUp in the room, not just the one raised 100 steps earlier.
    with<objSpikeUp>([](objSpikeUp& s) { s.instance_destroy(); });
  }
}

void object248::col_objBullet(objBullet& other) {
  for (int i = 0; i < 4; ++i) {
    double cy = random(kFieldHeight);
    double cx = random(kFieldWidth);
    instance_create<object252>(cx, cy);
  }
  hp -= 1;
  other.instance_destroy();
  // With hp at 20, the twentieth bullet brings it to 0, after its own four cherries have appeared.
  if (hp <= 0) instance_destroy();
}

void object248::ev_destroy() {
  audio_stop_sound(soundAgony);
  scrStopMusic();
  audio_play_sound(sndDuudPleaseFix, 0, false);
}

void object248::ev_room_end() { audio_stop_sound(soundAgony); }

void object252::ev_create() {
  direction = 270;
  // Speeds start from 0, so some cherries barely move.
  speed = random(10);
}

QLMR_REGISTER(object248, d.sprite = sprite194; d.depth = 0; d.collide(&object248::col_objBullet););
QLMR_REGISTER(object252, d.sprite = sprCherry; d.depth = 0;);
