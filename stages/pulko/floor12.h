#pragma once
// The tower's top floor: touching its trigger cuts the power. The Kid is held,
// the screen blacks out and fades back, the tiles flicker to their dead frame,
// the elevators' doors close and every spike sinks into its surface.
#include "engine/engine.h"

// Width of each closing door half at manager step t; 0 before the doors move.
double pulkoF12DoorWidth(double t);

class objPulkoF12Manager : public engine::Instance {
  QLMR_OBJECT(objPulkoF12Manager, engine::Instance, 21180)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objPulkoElevatorF12 : public engine::Instance {
  QLMR_OBJECT(objPulkoElevatorF12, engine::Instance, 21181)
 public:
  double px = 0;
  QLMR_VARS(px)
  void ev_create() override;
  void ev_draw() override;
};

class objPulkoF12Tile : public engine::Instance {
  QLMR_OBJECT(objPulkoF12Tile, engine::Instance, 21182)
 public:
  double offset = 0;
  QLMR_VARS(offset)
  void ev_create() override;
  void ev_step() override;
};

class objPulkoF12Background : public objPulkoF12Tile {
  QLMR_OBJECT(objPulkoF12Background, objPulkoF12Tile, 21183)
 public:
  void ev_step() override;
};
