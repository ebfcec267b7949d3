/*
 * Holds the state that the sentry, bullet and elevator handlers carry from one event to the next.
 * Flags and counters alike are doubles, with flags kept at 0 or 1 and tested through truth or req.
 * The platform and its stopper share no data and meet only in a collision event.
 */
#pragma once
// The ceiling sentries and their camera bullets, and the elevator platform that
// rises on an up press until a stopper halts it.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

class objSentryDown_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSentryDown_Kuvo, engine::Instance, 35100)
 public:
  // The sentry's step rewrites active from the trigger each time, so a value preset here does not
  // last; trg is what decides.
  double trg = 0, active = 0, isSpammer = 0, numberOfBullets = 5, bulletSpeed = 2, increaseAngle = 1, angle = 0;
  double offSync = 0, hasSetOffSync = 0, animationTimer = 0, hasShot = 0, hasPlayedSounds = 0, vol = 0.6;
  double hasPlayedSound = 0;
  QLMR_VARS(trg, active, isSpammer, numberOfBullets, bulletSpeed, increaseAngle, angle, offSync, hasSetOffSync,
            animationTimer, hasShot, hasPlayedSounds, vol, hasPlayedSound)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
};

class objCameraBullet_Kuvo : public engine::Instance {
  QLMR_OBJECT(objCameraBullet_Kuvo, engine::Instance, 35101)
 public:
  double lethal = 1, fadeOut = 0;
  QLMR_VARS(lethal, fadeOut)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void col_objBlock(objBlock& other);
  void col_objPlayer(objPlayer& other);
  void ev_outside_room() override;
};

// Fires a random ring on its own timer; no room places it.
class objSentry_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSentry_Kuvo, engine::Instance, 35102)
 public:
  // The wait between attacks is counted by timer; animationTimer runs only during one, from 0 to
  // 35.
  double timer = 0, animationTimer = 0, doAttack = 0, attackFrequency = 100, active = 1, tag = 0;
  QLMR_VARS(timer, animationTimer, doAttack, attackFrequency, active, tag)
  void ev_create() override;
  void ev_step() override;
};

class objPlatformStopper_Kuvo;

class objMovingPlatform_Kuvo : public objPlatform {
  QLMR_OBJECT(objMovingPlatform_Kuvo, objPlatform, 35103)
 public:
  // Riding now is active, ride already taken is hasBeenActive, and canGoActive permits it at all.
  // A negative theSpeed rises, as y grows downward.
  double active = 0, canGoActive = 1, hasBeenActive = 0, theSpeed = -3, stopY = -4, playerTouching = 0;
  double hasPlayedStartSound = 0, hasPlayedEndSound = 0, resetGlobal = 0, room9Logic = 0, timer = 0;
  QLMR_VARS(active, canGoActive, hasBeenActive, theSpeed, stopY, playerTouching, hasPlayedStartSound,
            hasPlayedEndSound, resetGlobal, room9Logic, timer)
  void ev_create() override;
  void ev_step() override;
  void col_objPlatformStopper_Kuvo(objPlatformStopper_Kuvo& other);
  void ev_room_start() override;
  void ev_draw() override;
};

// A bare marker without state; the halting is done by the platform's handler.
class objPlatformStopper_Kuvo : public engine::Instance {
  QLMR_OBJECT(objPlatformStopper_Kuvo, engine::Instance, 35104)
};
