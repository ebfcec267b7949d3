#pragma once
// The stage's own room changers: the seamless edge between flooded rooms, the
// lighthouse door that opens after a second, and the whitening way out of the tower.
#include "engine/engine.h"
#include "stageflow/objWarps.h"

class objDoxen_RoomTransition : public objRoomChanger {
  QLMR_OBJECT(objDoxen_RoomTransition, objRoomChanger, 40020)
 public:
  double smoothTransition = 0;
  QLMR_VARS(smoothTransition)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

class objDoxen_DelayWarp : public objRoomChanger {
  QLMR_OBJECT(objDoxen_DelayWarp, objRoomChanger, 40021)
 public:
  double canWarp = 0;
  QLMR_VARS(canWarp)
  void ev_create() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};

class objDoxen_WhitenTransition : public objRoomChanger {
  QLMR_OBJECT(objDoxen_WhitenTransition, objRoomChanger, 40022)
 public:
  double active = 0, smoothTransition = 0;
  QLMR_VARS(active, smoothTransition)
  void ev_create() override;
  void ev_alarm(int n) override;
  QLMR_DRAWS_NOTHING(objDoxen_WhitenTransition)
  void ev_draw_end() override;
  void col_objPlayer(objPlayer& other);
};
