/*
 * Plays the falling-asleep scene from a step counter. The spawner makes the scene object when the
 * Kid touches it; ev_step then moves the Kid, the view and the sound at fixed steps, while
 * ev_draw_end reads the same counter to lay captions and black over the room. Reaching the last
 * step or pressing skip takes one shared exit to the next room.
 */
#include "stages/dream/intro.h"

#include <algorithm>

#include "assets/ids/blocks.h"
#include "assets/ids/dream.h"
#include "assets/ids/dream_gim.h"
#include "assets/ids/player.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "stages/dream/transition.h"
#include "stages/fenk/black_fade.h"

using namespace engine;

namespace {
constexpr int kJumpIntoBed = 840, kCamera = 871, kLightsOut = 1130, kSceneEnd = 1275;

template <class F>
void everyKid(F&& f) {
  with<objPlayer>(f);
}
}  // namespace

// Destroying itself keeps a lasting touch from starting a second scene with its own counter.
void objCollab_IntroCutsceneSpawner::col_objPlayer(objPlayer&) {
  instance_create<objCollab_IntroCutscene>(x, y);
  instance_destroy();
}

void objCollab_NightLight::ev_create() {
  depth = -1000000;
  image_alpha = 0.9;
}

void obj_intro_alarm_small::ev_create() { image_speed = 0; }

void objCollab_IntroCutscene::ev_create() {
  everyKid([](objPlayer& p) { p.frozen = 1; });
  time = 0;
}

void objCollab_IntroCutscene::ev_step() {
  time += 1;
  int t = static_cast<int>(time);
  // 179 steps at 2 pixels make 358, which would carry the Kid from x 364 to 722, by the bed at
  // 704; the jump at 840 falls within the walk.
  if (t >= 691 && t <= 869) everyKid([](objPlayer& p) {
      p.hspeed = 2;
      p.sprite_index = sprPlayerRunning;
    });
  if (t == kJumpIntoBed) {
    everyKid([](objPlayer& p) {
      p.vspeed = -6;
      p.sprite_index = sprPlayerJump;
    });
    audio_play_sound(sndJump, 1, false);
  }
  // The camera, the zoom and falling asleep never share a step.
  if (t == kCamera) {
    // View 0 of the room follows objSmoothCamera, so it has no target until this step.
    objPlayer* kid = first<objPlayer>();
    if (kid) instance_create<objSmoothCamera>(kid->x, kid->y);
  } else if (t >= 880 && t <= 954) {
    // The 75 steps take 600 off the width and 456 off the height: 800 by 608 becomes 200 by 152,
    // the same shape.
    view_hview[0] -= 6.08;
    view_wview[0] -= 8;
  } else if (t >= 1001 && t <= kLightsOut) {
    everyKid([](objPlayer& p) { p.sprite_index = sprCollab_KidFalling; });
  }
  if (t == kLightsOut) {
    audio_play_sound(sndCollab_Lightswitch, 1, false);
    // Gone, so switching the music back on does not bring the crickets back.
    with<objPlayMusic>([](objPlayMusic& m) { m.instance_destroy(); });
    // At 50 steps a second the 2000 ms fade takes 100 steps, done before the scene ends at 1275.
    if (!truth(global.muteMusic)) audio_sound_gain(global.currentMusic, 0, 2000);
  }
  if (t == kSceneEnd || scrButtonCheckPressed(global.skipButton)) {
    everyKid([](objPlayer& p) { p.instance_destroy(); });
    global.autosave = 1;
    instance_create<objFenkBlackFade>(0, 0);
    instance_create<objFenkTextbox>(0, 0)->image_index = 0;
    room_goto_next();
  }
}

void objCollab_IntroCutscene::ev_draw_end() {
  // The clamp holds full black through step 50; step 60 gives 0.6, and from 75 the room is clear.
  int t = static_cast<int>(time);
  auto blackout = [](double alpha) {
    draw_set_colour(c_black);
    draw_set_alpha(alpha);
    draw_rectangle(0, 0, room_width, room_height, false);
    draw_set_alpha(1);
  };
  // One chain: the fade-in's window covers steps up to 179, so the first caption waits for 180.
  if (t <= 40) blackout(1);
  else if (t <= 179) blackout(std::clamp(1 - 0.04 * (t - 50), 0.0, 1.0));
  else if (t <= 374) draw_sprite(sprCollab_DurbiText, 0, 168, 272);
  else if (t >= 390 && t <= 664) draw_sprite(sprCollab_DurbiText, 1, 168, 272);
  if (t > kLightsOut) blackout(1);
  // Drawn last, so the blackouts do not cover it.
  draw_sprite(sprFenkQueenSkipText, 0, 800, 608);
}

QLMR_REGISTER(objCollab_IntroCutscene, d.sprite = -1; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objCollab_IntroCutsceneSpawner, d.sprite = sprTriggerMask; d.depth = 0; d.visible = false;
              d.collide(&objCollab_IntroCutsceneSpawner::col_objPlayer););
QLMR_REGISTER(obCollab_DurbiBed, d.sprite = sprCollab_IntroBed; d.depth = -500; d.visible = true;);
QLMR_REGISTER(objCollab_DurbiCollabDoor, d.sprite = sprCollab_IntroDoor; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objCollab_LampLight, d.sprite = sprCollab_LampLight; d.depth = -1000000; d.visible = true;);
QLMR_REGISTER(objCollab_NightLight, d.sprite = sprCollab_NightLight; d.depth = -1000000; d.visible = true;);
QLMR_REGISTER(obj_intro_alarm_small, d.sprite = spr_ending_alarm_small2_kebbo; d.depth = 0; d.visible = true;);
