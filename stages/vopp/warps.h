#pragma once
// The stage's warps, which the eraser can break, and the secret rooms' return
// warp: held for a second, the S key calls it to the Kid and so back to the
// last stage room, while a ring fills around him.
#include "engine/engine.h"
#include "stageflow/objWarps.h"

class objVopp_Eraser;

class objVopp_Warp : public objRoomChanger {
  QLMR_OBJECT(objVopp_Warp, objRoomChanger, 36040)
 public:
  void ev_create() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
};

class objVopp_YahYeet : public objRoomChanger {
  QLMR_OBJECT(objVopp_YahYeet, objRoomChanger, 36041)
 public:
  double t = 0;  // steps S has been held
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
};
