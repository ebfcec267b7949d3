#pragma once
// What lives across the gravity-floor stage's rooms: the stage controller
// (particles, the save points' star type, the stage's sound gains) and the
// room manager placed in every room, which creates the controller on entry,
// has it dress each room and removes it when the Kid leaves the stage.
#include "engine/engine.h"
#include "frame/links.h"  // scrPulkoInitializeGlobals: clears both progress arrays

// Nothing calls it.
double pulkoInit();

class objPulkoGlobal : public engine::Instance {
  QLMR_OBJECT(objPulkoGlobal, engine::Instance, 21110)
 public:
  double savePartType = -1;
  double bgIndex = -1;
  QLMR_VARS(savePartType, bgIndex)
  void ev_create() override;
  void ev_destroy() override;
  void ev_user(int n) override;
  void ev_room_end() override;
};

class objPulkoRoomManager : public engine::Instance {
  QLMR_OBJECT(objPulkoRoomManager, engine::Instance, 21111)
 public:
  double r = -1;
  double realObj = 0;
  QLMR_VARS(r, realObj)
  void ev_create() override;
  void ev_room_start() override;
};
