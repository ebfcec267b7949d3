#pragma once
// The end of the castle's gray half: a warp that takes the Kid away and breaks
// the whole picture up for 180 steps before the red half begins.
#include "engine/engine.h"
#include "stageflow/objWarps.h"

class DAVOKGlitchWarp : public objRoomChanger {
  QLMR_OBJECT(DAVOKGlitchWarp, objRoomChanger, 34000)
 public:
  double Act = 0;
  QLMR_VARS(Act)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};

// While it exists the room's picture reaches the screen only through the glitch shader.
class DAVOKGlitch : public engine::Instance {
  QLMR_OBJECT(DAVOKGlitch, engine::Instance, 34001)
 public:
  void ev_create() override;
  QLMR_DRAWS_NOTHING(DAVOKGlitch)
  void ev_draw_gui() override;
  void ev_room_end() override;
};
