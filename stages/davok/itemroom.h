#pragma once
// The way into the castle's item room and what waits there: the invisible
// passage with its white flash, the flickering darkness that gives endless air
// jumps, the label over the Kid's head and the door to the last room.
#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

// Takes the game to the next room with the Kid where he stands.
class DAVOKFadeEffect : public objOutsideRoomChanger {
  QLMR_OBJECT(DAVOKFadeEffect, objOutsideRoomChanger, 34022)
 public:
  void col_objPlayer(objPlayer& other);
};

// A white flash of five steps that outlives the room change.
class objFade : public engine::Instance {
  QLMR_OBJECT(objFade, engine::Instance, 34023)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class DAVOKLightItem : public engine::Instance {
  QLMR_OBJECT(DAVOKLightItem, engine::Instance, 34024)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

// "Inf Jump" over the Kid's head: fades in, stays until step 80, fades out.
class objInfJump : public engine::Instance {
  QLMR_OBJECT(objInfJump, engine::Instance, 34025)
 public:
  double Phase = 0;
  QLMR_VARS(Phase)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_begin_step() override;
};

class DoorWarp : public engine::Instance {
  QLMR_OBJECT(DoorWarp, engine::Instance, 34026)
 public:
  void ev_room_end() override;
  void col_objPlayer(objPlayer& other);
};
