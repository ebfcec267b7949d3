#pragma once
// Incidental sound: a trigger that plays once when walked into (and may repeat
// on a timer until then), and a machine hum for as long as its room lasts.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objSFX_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSFX_Kuvo, engine::Instance, 516)
 public:
  double snd = -1, playedTimed = 0, timer = 0, threshold = 100, vol = 1;
  QLMR_VARS(snd, playedTimed, timer, threshold, vol)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
  void ev_room_start() override;
  void ev_room_end() override;
};

class objAmbience_Kuvo : public engine::Instance {
  QLMR_OBJECT(objAmbience_Kuvo, engine::Instance, 527)
 public:
  void ev_room_start() override;
  void ev_room_end() override;
  void ev_destroy() override;
  QLMR_DRAWS_NOTHING(objAmbience_Kuvo)
};
