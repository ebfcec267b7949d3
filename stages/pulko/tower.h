#pragma once
// The tower's rides: the black wipe that carries the Kid from floor to floor
// (saving as it uncovers the next one), the two wipes of the stage's ending,
// and the floors' frame and elevators.
#include "engine/engine.h"

// Edge of a wiped row or column: its delayed clock raised to the wipe's power.
double pulkoWipeEdge(double progress, double delay, double power);

class objPulkoTransition : public engine::Instance {
  QLMR_OBJECT(objPulkoTransition, engine::Instance, 21160)
 public:
  // -1 uncovering, 0 idle, 1 covering.
  double state = -1;
  double progress = 0;
  QLMR_VARS(state, progress)
  void ev_create() override;
  void ev_room_start() override;
  void ev_draw_gui() override;
};

class objPulkoTransition2 : public engine::Instance {
  QLMR_OBJECT(objPulkoTransition2, engine::Instance, 21161)
 public:
  double state = 0, progress = 0, timer = 0;
  // 0 rising columns, then the end room; 1 closing bands, then the stage-clear screen.
  double type = 0;
  QLMR_VARS(state, progress, timer, type)
  void ev_create() override;
  void ev_draw_gui() override;
};

class objPulkoFloorManager : public engine::Instance {
  QLMR_OBJECT(objPulkoFloorManager, engine::Instance, 21162)
 public:
  void ev_draw() override;
};

class objPulkoElevatorEntrace : public engine::Instance {
  QLMR_OBJECT(objPulkoElevatorEntrace, engine::Instance, 21163)
 public:
  void ev_create() override;
  void ev_room_start() override;
  void ev_draw() override;
};

class objPulkoElevatorExit : public engine::Instance {
  QLMR_OBJECT(objPulkoElevatorExit, engine::Instance, 21164)
 public:
  double t = 0, a = 0, playerOnGround = 0;
  QLMR_VARS(t, a, playerOnGround)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
