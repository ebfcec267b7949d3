/*
 * Runs the bullet-firing sentries, the bullets themselves and a platform that makes a single ride.
 * Each sentry moves its animation by hand and fires at a set point in it, creating bullets and
 * then overwriting their default speed, or calling scrMakeCircle. From there a bullet looks after
 * itself until a block, the room's edge or its own fade removes it. The platform waits for an up
 * press from a Kid standing on it and runs until the stopper's collision ends the ride. Whether
 * the start is heard depends on global.playElevatorStartSound_Kuvo, which outlives the platform.
 */
#include "stages/kuvo/shaft.h"

#include "assets/ids/blocks.h"
#include "assets/ids/kuvo.h"
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_triggers.h"
#include "player/player.h"

using namespace engine;

void objSentryDown_Kuvo::ev_create() {
  depth = -10;
  image_speed = 0;
  image_index = 0;
  trg = active = isSpammer = 0;
  numberOfBullets = 5;
  bulletSpeed = 2;
  increaseAngle = 1;
  angle = 0;
  offSync = hasSetOffSync = animationTimer = hasShot = hasPlayedSounds = 0;
  vol = 0.6;
}

// Depends on image_speed staying 0: the exact frame tests below hold because image_index moves
// here in whole frames. Woken with a zero timer, the sentry reaches frame 4, and its volley, on
// step 20; with offSync it starts at frame 3 and gets there on step 5.
void objSentryDown_Kuvo::ev_step() {
  if (req(hazards::trigger_entry(trg), 1)) {
    active = 1;
    if (!truth(hasPlayedSounds)) {
      audio_play_sound(sndBlipBlip_Kuvo, 0, false);
      audio_sound_gain(sndBlipBlip_Kuvo, vol, 0);
      hasPlayedSounds = 1;
    }
  } else {
    // Asleep at frame 0; the animation timer and the volley flag carry over.
    active = 0;
    image_index = 0;
    // Cleared so the three-frame head start is given again at the next waking, now that
    // image_index is back at 0.
    hasSetOffSync = 0;
    hasPlayedSounds = 0;
  }
  if (std::trunc(active) <= 0) return;
  animationTimer += 1;
  if (truth(offSync) && !truth(hasSetOffSync)) {
    image_index += 3;
    hasSetOffSync = 1;
  }
  if (animationTimer >= 5) {
    image_index += 1;
    animationTimer = 0;
  }
  // Wrapped before the tests, since frame 0 has to come round again for hasShot to clear.
  image_index = std::fmod(image_index, image_number());
  // Frame 4 lasts five steps; hasShot keeps that to one volley.
  if (req(image_index, 4) && !truth(hasShot)) {
    event_user(truth(isSpammer) ? 1 : 0);
    hasShot = 1;
  }
  if (req(image_index, 0)) hasShot = 0;
}

void objSentryDown_Kuvo::ev_alarm(int n) {
  if (n == 1) hasPlayedSound = 0;
}

void objSentryDown_Kuvo::ev_user(int n) {
  if (n == 0) {
    for (int k = 0; k < static_cast<int>(std::trunc(numberOfBullets)); ++k) {
      auto* b = instance_create<objCameraBullet_Kuvo>(x + 14, y + 14);
      // Straight down is 270, so the spread is 70 degrees to either side of it.
      b->direction = random_range(200, 340);
      b->speed = bulletSpeed;
    }
  } else if (n == 1) {
    if (truth(increaseAngle)) {
      // Kept between volleys and turned before use: from 0, the rings are given 15, 30, 45.
      angle += 15;
      scrMakeCircle(x + 13, y + 14, angle, 8, bulletSpeed, objCameraBullet_Kuvo::kIndex);
    } else {
      // The fixed ring passes angle 0 and 2 whatever angle and bulletSpeed hold.
      scrMakeCircle(x + 13, y + 14, 0, 14, 2, objCameraBullet_Kuvo::kIndex);
    }
  } else {
    return;
  }
  audio_play_sound(sndShoot, 0, false);
}

void objCameraBullet_Kuvo::ev_create() {
  lethal = 1;
  fadeOut = 0;
  image_speed = 0;
  image_index = choose({0.0, 1.0, 2.0, 3.0});
  speed = 3;
  // The fade starts after 190 steps and, from full alpha at 0.1 a step, takes about ten more.
  alarm[2] = 190;
}

void objCameraBullet_Kuvo::ev_alarm(int n) {
  if (n == 2) fadeOut = 1;
}

// Harmless from the step its fade begins, before that step's collisions.
void objCameraBullet_Kuvo::ev_step() {
  if (!truth(fadeOut)) return;
  lethal = 0;
  if (rgt(image_alpha, 0)) image_alpha -= 0.1;
  if (rle(image_alpha, 0)) instance_destroy();
}

void objCameraBullet_Kuvo::col_objBlock(objBlock&) { instance_destroy(); }

void objCameraBullet_Kuvo::col_objPlayer(objPlayer&) {
  if (truth(lethal)) scrKillPlayer();
}

void objCameraBullet_Kuvo::ev_outside_room() { instance_destroy(); }

void objSentry_Kuvo::ev_create() {
  image_speed = 0;
  timer = animationTimer = doAttack = 0;
  attackFrequency = 100;
  active = 1;
  tag = 0;
  depth = 2000;
}

// The wait timer keeps counting through an attack, so attacks begin attackFrequency steps apart:
// 100 by default, not 100 plus the attack's own 36.
void objSentry_Kuvo::ev_step() {
  if (!truth(active)) {
    image_index = 0;
    return;
  }
  timer += 1;
  if (timer >= attackFrequency) {
    doAttack = 1;
    timer = 0;
  }
  if (!truth(doAttack)) {
    image_speed = 0;
    return;
  }
  // Advances the frame at counts 1, 6, 11, 16, 21, 26 and 31, so the volley at 20 falls between
  // the fourth and fifth change.
  if (req(std::fmod(animationTimer, 5), 1)) image_index += 1;
  if (req(animationTimer, 20)) {
    for (int k = 0; k < 5; ++k) {
      auto* b = instance_create<objCameraBullet_Kuvo>(x + 16, y + 14);
      b->direction = random(360);
      b->speed = 2;
    }
    audio_play_sound(sndShoot, 5, false);
  }
  animationTimer += 1;
  if (animationTimer > 35) {
    doAttack = 0;
    animationTimer = 0;
  }
}

void objMovingPlatform_Kuvo::ev_create() {
  objPlatform::ev_create();
  active = 0;
  canGoActive = 1;
  hasBeenActive = 0;
  theSpeed = -3;
  stopY = -4;
  playerTouching = 0;
  hasPlayedStartSound = hasPlayedEndSound = 0;
  resetGlobal = room9Logic = 0;
  timer = 0;
}

void objMovingPlatform_Kuvo::ev_step() {
  // Tested 4 pixels higher, so a Kid resting on top counts as touching.
  playerTouching = place_meeting(*this, x, y - 4, objPlayer::kIndex) ? 1 : 0;
  if (!truth(active)) {
    vspeed = 0;
    speed = 0;
    // A stopY of -4 means no stop height was given. Any other value pins the platform there once
    // its ride is over, which removes any overshoot of the last move.
    if (!req(stopY, -4) && truth(hasBeenActive)) y = stopY;
  } else if (!(req(speed, 0) && req(yspeed, 0))) {
    platformCarryStep(*this);
  }
  // Nothing here clears hasBeenActive, so each instance rides once. This comes after the carry
  // branch, so carrying begins with the next step.
  if (scrButtonCheckPressed(global.upButton) && truth(canGoActive) && !truth(hasBeenActive) &&
      truth(playerTouching)) {
    active = 1;
    vspeed = theSpeed;
    // The first start heard uses up the global; later starts are silent until it is set again, as
    // a resetGlobal platform does at room start.
    if (!truth(hasPlayedStartSound) && truth(global.playElevatorStartSound_Kuvo)) {
      audio_play_sound(sndElevatorStart_Kuvo, 0, false);
      hasPlayedStartSound = 1;
      global.playElevatorStartSound_Kuvo = 0;
    }
    hasBeenActive = 1;
  }
}

void objMovingPlatform_Kuvo::col_objPlatformStopper_Kuvo(objPlatformStopper_Kuvo&) {
  active = 0;
  vspeed = 0;
  // The overlap may last, and the event repeats with each step of it; the flag keeps the sound to
  // one.
  if (truth(hasPlayedEndSound)) return;
  audio_play_sound(sndElevatorEnd_Kuvo, 0, false);
  hasPlayedEndSound = 1;
}

void objMovingPlatform_Kuvo::ev_room_start() {
  if (truth(resetGlobal)) global.playElevatorStartSound_Kuvo = 1;
  objPlayer* kid = first<objPlayer>();
  // A Kid at height 399 counts as above, at 400 not. Without a Kid the platform stays where it was
  // placed.
  if (truth(room9Logic) && kid && room == rKuvo_9 && kid->y < 400) {
    // Arriving from above: the elevator is already parked, silently.
    y = 320;
    canGoActive = 0;
    hasPlayedEndSound = 1;
  }
}

void objMovingPlatform_Kuvo::ev_draw() {
  draw_self();
  if (!truth(playerTouching) || truth(active) || truth(hasBeenActive)) return;
  // The arrow sinks from 50 to about 42 pixels above the platform's y in some 20 draws, then jumps
  // back.
  timer += 0.4;
  draw_sprite(sprArrowUp_Kuvo, 0, x + 16, y - 50 + timer);
  if (timer > 8) timer = 0;
}

QLMR_REGISTER(objSentryDown_Kuvo, d.sprite = sprSentryDown_Kuvo;);
QLMR_REGISTER(objCameraBullet_Kuvo, d.sprite = sprCameraBullet_Kuvo; d.depth = -8000;
              d.collide(&objCameraBullet_Kuvo::col_objBlock); d.collide(&objCameraBullet_Kuvo::col_objPlayer););
QLMR_REGISTER(objSentry_Kuvo, d.sprite = sprSentry_Kuvo;);
QLMR_REGISTER(objMovingPlatform_Kuvo, d.sprite = sprPlatform_Kuvo; d.visible = true;
              d.collide(&objMovingPlatform_Kuvo::col_objPlatformStopper_Kuvo););
QLMR_REGISTER(objPlatformStopper_Kuvo, d.sprite = sprTriggerMask; d.visible = false;);
