#pragma once
// Screen wrap: the full wrap turns view 0 into a wrap-around area; the strips
// along the room border send the Kid (and moving platforms) back in at the
// opposite edge.
#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

class objScreenWrapFull : public engine::Instance {
  QLMR_OBJECT(objScreenWrapFull, engine::Instance, 15125)
 public:
  void ev_create() override;
  void ev_end_step() override;
  void ev_room_end() override;
  void ev_draw() override;
};

class objScreenWrap : public objRoomChanger {
  QLMR_OBJECT(objScreenWrap, objRoomChanger, 136)
 public:
  void col_platform(engine::Instance& other);
  void col_objPlayer(objPlayer& other);
};
