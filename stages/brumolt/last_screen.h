#pragma once
// The diamond stage's last screen (left edge at x 2400) wakes when the camera
// shows it: two dark Kids shoot at the shuttling diamond, a giant cherry fires
// at the Kid until one bullet pops it, and a hidden trigger parts a pair of
// spikes in front of the secret item. Also the view deactivator no room places.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

// The left edge of the screen that wakes the last screen's objects.
inline constexpr double kBrumoltLastScreenX = 2400;

class objBrumoltDarkKid : public engine::Instance {
  QLMR_OBJECT(objBrumoltDarkKid, engine::Instance, 21020)
 public:
  double shoot = 0, shoot2 = 1;
  // Steps from waking to the first shot.
  double al = 50;
  QLMR_VARS(shoot, shoot2, al)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

class objBrumoltCherry : public objPlayerKiller {
  QLMR_OBJECT(objBrumoltCherry, objPlayerKiller, 21021)
 public:
  double shoot = 0, shoot2 = 1;
  double rand = 0;
  double a = engine::noone, b = engine::noone;
  QLMR_VARS(shoot, shoot2, rand, a, b)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

class objFenkSecretSpike : public objPlayerKiller {
  QLMR_OBJECT(objFenkSecretSpike, objPlayerKiller, 21022)
 public:
  double xoff = 32;
  double active = 0;
  // How far open, 0 to 1.
  double t = 0;
  QLMR_VARS(xoff, active, t)
  void ev_step() override;
};

class objFenkSecretTrigger : public engine::Instance {
  QLMR_OBJECT(objFenkSecretTrigger, engine::Instance, 21023)
 public:
  void col_objPlayer(objPlayer& other);
};

class objBrumoltDeactivate : public engine::Instance {
  QLMR_OBJECT(objBrumoltDeactivate, engine::Instance, 21024)
 public:
  double xViewLast = -10000, yViewLast = -10000;
  QLMR_VARS(xViewLast, yViewLast)
  void ev_create() override;
  void ev_end_step() override;
};
