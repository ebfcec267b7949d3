#pragma once
// The last two rooms' moving lava: bands of a surface row and a body that,
// once the room's trigger is set and while the Kid is on foot, rise a pixel a
// step in fire and sink one in ice; and the stage's end, where the flying Kid
// fades the music and the screen to black before the stage-clear screen.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objTulmoFinalSegment_Top : public objPlayerKiller {
  QLMR_OBJECT(objTulmoFinalSegment_Top, objPlayerKiller, 30021)
 public:
  double trg = 1, xScale = 1, starStageA = 0, starStageB = 0, starStageC = 0;
  QLMR_VARS(trg, xScale, starStageA, starStageB, starStageC)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_draw() override;
};

class objTulmoFinalSegment_Depth : public objPlayerKiller {
  QLMR_OBJECT(objTulmoFinalSegment_Depth, objPlayerKiller, 30022)
 public:
  double trg = 1, starStageA = 0, starStageB = 0, starStageC = 0;
  QLMR_VARS(trg, starStageA, starStageB, starStageC)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
};

class objTulmoTransitionFinal : public engine::Instance {
  QLMR_OBJECT(objTulmoTransitionFinal, engine::Instance, 30023)
 public:
  double alpha = 0;
  QLMR_VARS(alpha)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_draw_gui() override;
  void col_flight(engine::Instance& flight);
};
