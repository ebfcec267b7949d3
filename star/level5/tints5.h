#pragma once
// The fifth star level's ice tint: a pale full-screen wash drawn over the GUI
// while the ice theme is on. Its cyan twin is addressed by the room and the
// theme switch but never placed.
#include "engine/engine.h"

class objTulmoStarStageBackground : public engine::Instance {
  QLMR_OBJECT(objTulmoStarStageBackground, engine::Instance, 55050)
 public:
  double alpha = 0.2;
  QLMR_VARS(alpha)
  void ev_create() override { alpha = 0.2; }
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objTulmoStarStageBackground)
  void ev_draw_gui() override;
};

class objTulmoStarStageBackground2 : public objTulmoStarStageBackground {
  QLMR_OBJECT(objTulmoStarStageBackground2, engine::Instance, 55051)
 public:
  void ev_draw_gui() override;
};
