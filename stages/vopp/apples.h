#pragma once
// The stage's killer apples. Stage apples hang or fly (bouncing when told to),
// break under the eraser and are caught by drawn blocks; circling apples ride
// an apple circle; the boss's three apples fly where its attacks send them and
// end at the room's edge.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objVopp_Eraser;
class objFreeTrigger;
class objCherryNotDestroyOutsideRoom;
class objPlayer;

class objVopp_Apple : public objPlayerKiller {
  QLMR_OBJECT(objVopp_Apple, objPlayerKiller, 36030)
 public:
  double bounce = 0, timer = 0;
  QLMR_VARS(bounce, timer)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
  void col_objFreeTrigger(objFreeTrigger& other);
  void col_objCherryNotDestroyOutsideRoom(objCherryNotDestroyOutsideRoom& other);
};

class objVopp_AppleH : public objPlayerKiller {
  QLMR_OBJECT(objVopp_AppleH, objPlayerKiller, 36031)
 public:
  double bounce = 0, timer = 0;
  QLMR_VARS(bounce, timer)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objVopp_AppleH)
  void col_objVopp_Eraser(objVopp_Eraser& other);
  void col_objFreeTrigger(objFreeTrigger& other);
  void col_objCherryNotDestroyOutsideRoom(objCherryNotDestroyOutsideRoom& other);
  void col_objPlayer(objPlayer& other);
};

// The boss's apples: `curving` degrees are added to the direction each step.
class objVopp_AppleDies : public objPlayerKiller {
  QLMR_OBJECT(objVopp_AppleDies, objPlayerKiller, 36032)
 public:
  double bounce = 0, timer = 0, curving = 0;
  QLMR_VARS(bounce, timer, curving)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override { instance_destroy(); }
};

class objVopp_AppleDoesntDiesHow : public objPlayerKiller {
  QLMR_OBJECT(objVopp_AppleDoesntDiesHow, objPlayerKiller, 36033)
 public:
  double bounce = 0, timer = 0, curving = 3.6;
  QLMR_VARS(bounce, timer, curving)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override { instance_destroy(); }
};

class objVopp_How : public objPlayerKiller {
  QLMR_OBJECT(objVopp_How, objPlayerKiller, 36034)
 public:
  double bounce = 0, timer = 0;
  QLMR_VARS(bounce, timer)
  void ev_create() override;
  void ev_outside_room() override { instance_destroy(); }
};
