#pragma once
// The grapple boss, steered down its shaft into mines, and the small objects
// it shares with the rest of the stage: jet puffs, mines and the white flash.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objGUKMine;

class objGUKBoss : public objPlayerKiller {
  QLMR_OBJECT(objGUKBoss, objPlayerKiller, 41040)
 public:
  double state = 0, hp = 4, maxhp = 4, knockback = 0, face_image = 0, face_frames = 0, body_frames = 0, land = 0;
  double quips = -1, snd = 0;
  QLMR_VARS(state, hp, maxhp, knockback, face_image, face_frames, body_frames, land, quips, snd)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void ev_draw() override;
  void ev_room_end() override;
  void col_mine(objGUKMine& other);
  void stopQuips();
};

class objGUKBossParticle : public engine::Instance {
  QLMR_OBJECT(objGUKBossParticle, engine::Instance, 41041)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class objGUKMine : public objPlayerKiller {
  QLMR_OBJECT(objGUKMine, objPlayerKiller, 41042)
 public:
  void ev_create() override { image_speed = 0.125; }
  void ev_step() override { image_angle -= 7; }
};

class objGUKFlash : public engine::Instance {
  QLMR_OBJECT(objGUKFlash, engine::Instance, 41043)
 public:
  double started = 0;
  QLMR_VARS(started)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
};
