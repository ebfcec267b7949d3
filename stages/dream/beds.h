#pragma once
// The dream stage's save points are beds; the alarm clock and its sound were
// made to end a room with a long white-out, though no room places them.
#include "engine/engine.h"
#include "player/objPlayer.h"

// Shoot it (or press shoot on it) to save; only on Medium and Hard.
class objFenkBed : public engine::Instance {
  QLMR_OBJECT(objFenkBed, engine::Instance, 25910)
 public:
  double canSave = 1, grav = 1;
  QLMR_VARS(canSave, grav)
  void ev_create() override;
  void ev_user(int n) override;
  void ev_alarm(int n) override;
  void ev_animation_end() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
};

// The bed for flipped gravity.
class objFenkBed2 : public objFenkBed {
  QLMR_OBJECT(objFenkBed2, objFenkBed, 25911)
 public:
  void ev_create() override;
};

// Where the Kid stands in one of these, a bed will not save.
class objFenkNoSave : public engine::Instance {
  QLMR_OBJECT(objFenkNoSave, engine::Instance, 25912)
};

// A rattling clock that ends the room when touched, with a white-out of 151 steps.
class objFenkAlarmClock : public engine::Instance {
  QLMR_OBJECT(objFenkAlarmClock, engine::Instance, 25913)
 public:
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

// The clock's ringing, louder the nearer the Kid is to a clock.
class objFenkAlarmSound : public engine::Instance {
  QLMR_OBJECT(objFenkAlarmSound, engine::Instance, 25914)
 public:
  double startRoom = -1, sound = -1, volume = 0;
  QLMR_VARS(startRoom, sound, volume)
  void ev_create() override;
  void ev_end_step() override;
  void ev_room_start() override;
};
