#pragma once
// The diamond stage's gates: switches a diamond rests on, and spikes that slide
// one cell out when their switch is covered and back when it is uncovered.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

// Clears the whole switch board.
double scrBrumoltTrigger2();

// Placed once in the stage's room: a fresh board on every entry.
class objBrumoltInit : public engine::Instance {
  QLMR_OBJECT(objBrumoltInit, engine::Instance, 21000)
 public:
  void ev_create() override;
};

class objBrumoltTrigger2 : public engine::Instance {
  QLMR_OBJECT(objBrumoltTrigger2, engine::Instance, 21001)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_step() override;
  void ev_room_start() override;
};

class objBrumoltSpike : public objPlayerKiller {
  QLMR_OBJECT(objBrumoltSpike, objPlayerKiller, 21002)
 public:
  double trg = 0;
  double xScalar = 0, yScalar = 0;
  double dist = 32, moveSpeed = 6, speedSign = 1;
  double count = 0, dCount = 0;
  double trg2 = 0;
  double trigger = 0;
  QLMR_VARS(trg, xScalar, yScalar, dist, moveSpeed, speedSign, count, dCount, trg2, trigger)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
};

// Eight looks of one behaviour.
#define QLMR_BRUMOLT_SPIKE(Cls, Index) \
  class Cls : public objBrumoltSpike { QLMR_OBJECT(Cls, objBrumoltSpike, Index) };
QLMR_BRUMOLT_SPIKE(objBrumoltSpikeUp, 21003)
QLMR_BRUMOLT_SPIKE(objBrumoltSpikeRight, 21004)
QLMR_BRUMOLT_SPIKE(objBrumoltSpikeLeft, 21005)
QLMR_BRUMOLT_SPIKE(objBrumoltSpikeDown, 21006)
QLMR_BRUMOLT_SPIKE(objBrumoltMiniUp, 21007)
QLMR_BRUMOLT_SPIKE(objBrumoltMiniRight, 21008)
QLMR_BRUMOLT_SPIKE(objBrumoltMiniLeft, 21009)
QLMR_BRUMOLT_SPIKE(objBrumoltMiniDown, 21010)
#undef QLMR_BRUMOLT_SPIKE
