/*
 * Declares the objects of the chase, linked by who creates or changes whom: the trigger creates
 * the saucer, the saucer its lasers, and the gun alters the saucer when it is taken.
 */
#pragma once
// The chase: the trigger line, the saucer with its laser column, and the gun
// that ends the stage.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objPlayer;
class objBullet;
class objGrappleHook;

class objGUKFinalTrigger : public engine::Instance {
  QLMR_OBJECT(objGUKFinalTrigger, engine::Instance, 41060)
 public:
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objGUKFinalUFO : public objPlayerKiller {
  QLMR_OBJECT(objGUKFinalUFO, objPlayerKiller, 41061)
 public:
  // state is 0 while climbing, 1 while advancing and 2 once the gun is taken.
  double state = 0, face_image = 4, inst = engine::noone;
  QLMR_VARS(state, face_image, inst)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
  void col_objBullet(objBullet& other);
};

class objGUKFinalLaser : public objPlayerKiller {
  QLMR_OBJECT(objGUKFinalLaser, objPlayerKiller, 41062)
 public:
  void ev_create() override { image_speed = 0.25; }
  void ev_step() override;
};

class objGUKTheGun : public engine::Instance {
  QLMR_OBJECT(objGUKTheGun, engine::Instance, 41063)
 public:
  // state is 0 waiting, 1 holding the Kid, 2 firing and 3 rising; px and py are where he is held.
  double state = 0, touched = 0, px = 0, py = 0;
  QLMR_VARS(state, touched, px, py)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_outside_room() override;
  void col_objPlayer(objPlayer& other);
  void col_hook(objGrappleHook& other);
  // alarmIndex is 0 or 1, and both alarms run the same code.
  void grab(int alarmIndex);
};
