#pragma once
// The white flash that ends a villain's scene: the screen fades to white, holds,
// the Kid is taken out and the game goes on in the next room, where the white
// fades away again. Being persistent it also outlives a restart of the old room
// and still goes on.
#include "engine/engine.h"

class objMirvoFinalStageCutsceneTransition : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalStageCutsceneTransition, engine::Instance, 47110)
 public:
  double room_to = -1, fade_dur = 30, stall_dur = 20, t = 0, alpha = 0, new_room = 0;
  QLMR_VARS(room_to, fade_dur, stall_dur, t, alpha, new_room)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_draw_gui() override;
};
