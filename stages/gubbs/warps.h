#pragma once
// The bamboo stage's warps: a room changer that can carry a label, and the
// next-room warp that asks for an autosave on the way.
#include <string>

#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

class objGubbWarp : public objRoomChanger {
  QLMR_OBJECT(objGubbWarp, objRoomChanger, 42000)
 public:
  std::string warpText;
  QLMR_VARS(warpText)
  void ev_create() override;
  void ev_draw() override;
};

class objGubbWarpNext : public objWarpNext {
  QLMR_OBJECT(objGubbWarpNext, objWarpNext, 42001)
 public:
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};
