#pragma once
// What feeds the two tools (the eraser and pencil pick-ups), the draw trigger
// that makes the pencil's marks solid, and the debris every broken thing of the
// stage throws.
#include "engine/engine.h"

class objPlayer;
class objFreeTrigger;

// Adds one eraser throw; bobs in place unless `gaming` is 0.
class objVopp_254 : public engine::Instance {
  QLMR_OBJECT(objVopp_254, engine::Instance, 36010)
 public:
  double gaming = 1, t = 0;
  QLMR_VARS(gaming, t)
  void ev_create() override;
  void ev_step() override;
  void col_objFreeTrigger(objFreeTrigger& other);
  void col_objPlayer(objPlayer& other);
};

// Adds 25 marks of ink.
class objVopp_254_2 : public engine::Instance {
  QLMR_OBJECT(objVopp_254_2, engine::Instance, 36011)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

// Touched, turns every pencil mark of the room into a solid drawn block.
class objVopp_DrawTrigger : public engine::Instance {
  QLMR_OBJECT(objVopp_DrawTrigger, engine::Instance, 36012)
 public:
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

// One coloured speck of a burst; lives until it leaves the room.
class objVopp_Dies : public engine::Instance {
  QLMR_OBJECT(objVopp_Dies, engine::Instance, 36013)
 public:
  void ev_create() override;
  void ev_outside_room() override { instance_destroy(); }
};

namespace vopp {
// Twenty specks thrown from the 32 by 32 square right of and below (x, y).
// Blocks and spikes draw the vertical offset first; the rest the horizontal.
void burst(double x, double y, bool yFirst = false);
}  // namespace vopp
