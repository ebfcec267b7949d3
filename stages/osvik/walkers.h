#pragma once
// Ground walkers: the shell of the normal world bounces a Kid who lands on it;
// the Wexa walker of the negative world bursts. Any other touch kills.
#include "engine/engine.h"

class objOsvik_Walker : public engine::Instance {
  // Shared code of the two walkers; not a game object of its own.
 public:
  double xscale = 1, xd = 0, asd2 = 0;
  void walker_create();
  void walker_alarm(int n);
  void walker_step();
  void walker_draw();
  // True when the Kid met this end step landed on it (and was bounced).
  bool walker_meet(bool bursts);
};

class objOsvik_Shell : public objOsvik_Walker {
  QLMR_OBJECT(objOsvik_Shell, engine::Instance, 37085)
 public:
  QLMR_VARS(xscale, xd, asd2)
  void ev_create() override { walker_create(); }
  void ev_alarm(int n) override { walker_alarm(n); }
  void ev_step() override { walker_step(); }
  void ev_end_step() override { walker_meet(false); }
  void ev_draw() override { walker_draw(); }
};

class objOsvik_Wexa : public objOsvik_Walker {
  QLMR_OBJECT(objOsvik_Wexa, engine::Instance, 37086)
 public:
  QLMR_VARS(xscale, xd, asd2)
  void ev_create() override { walker_create(); }
  void ev_alarm(int n) override { walker_alarm(n); }
  void ev_step() override { walker_step(); }
  void ev_end_step() override { walker_meet(true); }
  void ev_draw() override { walker_draw(); }
};
