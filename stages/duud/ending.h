#pragma once
// The dream world's last rooms: the changer that shades every block black, and
// the trigger under the last room that ends the stage in a fade to black.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objDuudBlackBlockChanger : public engine::Instance {
  QLMR_OBJECT(objDuudBlackBlockChanger, engine::Instance, 34102)
 public:
  void ev_room_start() override;
};

class objDuudEndTrigger : public engine::Instance {
  QLMR_OBJECT(objDuudEndTrigger, engine::Instance, 34103)
 public:
  void ev_room_start() override;
  void ev_room_end() override;
  void col_objPlayer(objPlayer& other);
};
