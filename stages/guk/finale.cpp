/*
 * Plays out the chase in order: the trigger line saves and calls up the saucer, the saucer
 * advances to the right with its laser column, and touching or hooking the gun ends the pursuit.
 * State numbers steer both saucer and gun, and the gun writes the saucer's state, position and
 * face directly. From the grab on, the gun holds the Kid in place, fires by alarms, rises out of
 * the room with him and brings up the stage end screen. The boss music flag is shared with the
 * room controller.
 */
#include "stages/guk/finale.h"

#include "assets/ids/blocks.h"
#include "assets/ids/guk.h"
#include "assets/ids/player.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "stageflow/stage.h"
#include "stages/guk/boss.h"
#include "stages/guk/control.h"
#include "stages/guk/hook.h"
#include "stages/guk/killers.h"
#include "stages/guk/globals_guk.h"

using namespace engine;

// ---- the trigger line ------------------------------------------------------------------

void objGUKFinalTrigger::ev_step() {
  // Pulls a Kid who overshot back to the trigger, so a fast swing cannot skip it: with the trigger
  // at x 500, a Kid at 530 returns to 500.
  if (objPlayer* k = first<objPlayer>(); k && k->x > x) k->x = x;
}

void objGUKFinalTrigger::col_objPlayer(objPlayer&) {
  scrSaveGame(true);
  with<objSlipBlock>([](objSlipBlock& b) { b.instance_destroy(); });
  instance_create<objGUKFinalUFO>(32, 608);
  instance_destroy();
}

QLMR_REGISTER(objGUKFinalTrigger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objGUKFinalTrigger::col_objPlayer););

// ---- the saucer --------------------------------------------------------------------------

void objGUKFinalUFO::ev_create() {
  globalGuk.GUKBossMusicPlaying = 1;
  image_speed = 0.222222222222222;
  alarm[0] = 50;
  face_image = 4;
  state = 0;
}

void objGUKFinalUFO::ev_alarm(int n) {
  if (n == 0) {
    if (req(globalGuk.GUKBossPlayedAudioIntro, 0)) {
      audio_play_sound(sndGUKBossIntroFinal, 90, false);
      globalGuk.GUKBossPlayedAudioIntro = 1;
    }
    // The lasers come 100 steps after creation, when the climb to y 64, about 56 steps at speed
    // 12, is over.
    alarm[1] = 50;
  } else if (n == 1) {
    audio_play_sound(sndGUKBossFinalLaser, 96, false);
    // Nineteen pieces 32 pixels apart form the column; inst keeps just the last id.
    for (int i = 0; i <= 18; ++i) inst = instance_create<objGUKFinalLaser>(x - 32, y + 32 * i)->id;
  }
}

void objGUKFinalUFO::ev_step() {
  objPlayer* k = first<objPlayer>();
  if (req(state, 0)) {
    move_towards_point(420, 64, 12);
    if (y <= 64) {
      state = 1;
      speed = 0;
    }
  }
  if (req(state, 1)) {
    y = 64 + scrOscillate(32, 200, 0);
    hspeed = k ? 2.5 : 0;
  }
  audio_stop_sound(musGUKExit);
  // The flag keeps the boss track alive by restarting it whenever it is not playing.
  if (req(globalGuk.GUKBossMusicPlaying, 1) && !audio_is_playing(musGUKBoss)) audio_play_sound(musGUKBoss, 95, true);
  if (req(state, 2)) {
    face_image = 2;
    hspeed = 0;
    with<objGUKFinalLaser>([](objGUKFinalLaser& l) { l.instance_destroy(); });
  }
  // As long as the Kid is left of the saucer, each step adds ten fireballs in random directions.
  if (k && k->x < x) {
    for (int i = 0; i < 10; ++i) {
      auto* f = instance_create<objGUKFireball>(x, y);
      inst = f->id;
      f->direction = random(360);
      f->speed = irandom_range(12, 24);
    }
  }
}

void objGUKFinalUFO::ev_draw() {
  draw_self();
  draw_sprite_ext(sprGUKBossFace, face_image, x, y, image_xscale, image_yscale, image_angle, 16777215, 1);
}

void objGUKFinalUFO::col_objBullet(objBullet& b) {
  if (irandom_range(1, 10) >= 6) audio_play_sound(sndGUKBossHit, 98, false);
  // The gun's final shot, scaled to 16, passes this test and destroys the saucer. A bullet of
  // scale 1 just disappears, with the hit sound in five cases out of ten.
  if (b.image_xscale > 1) {
    for (int i = 0; i < 300; ++i) {
      auto* p = instance_create<objGUKBossParticle>(x, y);
      p->direction = random(360);
      p->speed = random_range(1, 8);
    }
    audio_play_sound(sndGUKBossDie, 100, false);
    instance_destroy();
  }
  b.instance_destroy();
}

QLMR_REGISTER(objGUKFinalUFO, d.sprite = sprGUKFinalUFO; d.depth = -100000001;
              d.collide(&objGUKFinalUFO::col_objBullet););

void objGUKFinalLaser::ev_step() {
  objGUKFinalUFO* u = first<objGUKFinalUFO>();
  // Sharing the saucer's speed and oscillation keeps the column moving with it, and ystart
  // preserves the spacing of the pieces.
  hspeed = u ? static_cast<double>(u->hspeed) : 0.0;
  y = ystart + scrOscillate(32, 200, 0);
}

QLMR_REGISTER(objGUKFinalLaser, d.sprite = sprGUKFinalLaser; d.depth = -100000000;);

// ---- the gun -------------------------------------------------------------------------------

void objGUKTheGun::ev_create() {
  state = 0;
  touched = 0;
  px = py = 0;
  image_xscale = -1;
  image_angle = 90;
}

void objGUKTheGun::ev_step() {
  objPlayer* k = first<objPlayer>();
  if (!k) return;
  if (req(state, 0)) {
    y = ystart + scrOscillate(64, 150, 0);
    // A Kid at x 464 or beyond puts the gun at its resting place at once. From 208 it flies there
    // by itself, gaining 0.2 a step up to 16.
    if (k->x >= 464) {
      x = 6624;
      y = 272;
    }
    if (k->x >= 208 && !req(x, 6624)) {
      move_towards_point(6624, 272, approach(speed, 16, 0.2));
      if (x >= 6624) {
        x = 6624;
        y = 272;
        speed = 0;
      }
    }
  }
  if (req(state, 1)) {
    // Held behind the gun from the grab on, not at the room's corner.
    k->vspeed = 0;
    k->x = px;
    k->y = py;
  }
  if (req(state, 2)) {
    k->vspeed = 0;
    k->x = px;
    k->y = py;
    // Arming an alarm only when it is idle lets it run out; setting it each step would hold it at
    // its start value. Small shots thus repeat about every three steps, and the big one comes
    // after 275.
    if (!(alarm[2] > 0)) alarm[2] = 3;
    if (!(alarm[3] > 0)) alarm[3] = 275;
  }
  if (req(state, 3)) {
    k->vspeed = approach(k->vspeed, -12, 1);
    vspeed = approach(vspeed, -12, 1);
  }
}

void objGUKTheGun::grab(int alarmIndex) {
  // Player and hook can both touch the gun, so touched lets the sequence start once.
  if (!req(touched, 0)) return;
  state = 1;
  touched = 1;
  px = x + 80;
  py = y;
  audio_play_sound(sndGUKItemGet, 97, false);
  audio_stop_sound(musGUKBoss);
  // Cleared together with the stop, or the saucer's next step would start the track again.
  globalGuk.GUKBossMusicPlaying = 0;
  instance_create<objGUKFlash>(view_xview[0], view_yview[0]);
  with<objGUKFinalUFO>([this](objGUKFinalUFO& u) {
    // This is left of the held Kid, who is at 6704 when the gun rests at 6624, so the saucer's
    // fireball test stays false.
    u.x = 6240;
    u.y = y;
    u.face_image = 2;
    u.state = 2;
  });
  alarm[alarmIndex] = 90;
}

void objGUKTheGun::col_objPlayer(objPlayer&) { grab(0); }

void objGUKTheGun::col_hook(objGrappleHook&) {
  grab(1);
  if (objPlayer* k = first<objPlayer>()) {
    k->grplAngVel = 0;
    k->hspeed = 0;
  }
}

void objGUKTheGun::ev_alarm(int n) {
  objPlayer* k = first<objPlayer>();
  switch (n) {
    case 0:
    case 1:
      audio_play_sound(musGUKEnding, 99, false);
      px = x + 80;
      py = y;
      state = 2;
      break;
    case 2:
      if (k) {
        audio_play_sound(sndShoot, 5, false);
        // Turns the Kid left, toward where grab() put the saucer.
        k->xScale = -1;
        instance_create<objBullet>(x, y - random_range(4, 26));
      }
      break;
    case 3:
      if (k) {
        audio_play_sound(sndShoot, 5, false);
        k->xScale = -1;
        auto* b = instance_create<objBullet>(x, y - 24);
        b->image_xscale = 16;
        b->image_yscale = 16;
      }
      alarm[5] = 50;
      break;
    case 4:
      createStageEndScreen();
      break;
    case 5:
      state = 3;
      break;
    default:
      break;
  }
}

void objGUKTheGun::ev_outside_room() {
  // Once the Kid is removed, a repeat of this event ends here, so alarm 4 is not pushed back and
  // no second static appears.
  if (!instance_exists<objPlayer>()) return;
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });  // no death
  instance_create<objGUKFuzz>(view_xview[0], view_yview[0]);
  alarm[4] = 11;
}

QLMR_REGISTER(objGUKTheGun, d.sprite = sprGUKTheGun; d.depth = -2; d.collide(&objGUKTheGun::col_objPlayer);
              d.collide(&objGUKTheGun::col_hook););
