#pragma once
// Small pieces of the stage: the screen that shows the whole room, the
// albatross triggers and their timers, the boss warp's fade-in, and the
// first room's hidden cherry burst.
#include <vector>

#include "engine/engine.h"
#include "stageflow/objWarps.h"

// While the Kid stands at it, view 1 shows the whole room.
class objMelbovoScreenShower : public engine::Instance {
  QLMR_OBJECT(objMelbovoScreenShower, engine::Instance, 53056)
 public:
  void ev_create() override;
  void ev_step() override;
};

// A trigger and a timer run the script they are given; `trg` is its state.
using MelbovoScript = void (*)(engine::Instance&);

class objMelbovoTrigger : public engine::Instance {
  QLMR_OBJECT(objMelbovoTrigger, engine::Instance, 53057)
 public:
  double trg = 0;
  // The trigger the script addresses by its editor id (the second one).
  double partner = 0;
  MelbovoScript script = nullptr;
  QLMR_VARS(trg, partner)
  void col_kid(engine::Instance& kid);
};

class objMelbovoTimer : public engine::Instance {
  QLMR_OBJECT(objMelbovoTimer, engine::Instance, 53058)
 public:
  double trg = 0;
  MelbovoScript script = nullptr;
  QLMR_VARS(trg)
  void ev_alarm(int n) override;
};

class objMelbovoAlbatross : public engine::Instance {
  QLMR_OBJECT(objMelbovoAlbatross, engine::Instance, 53059)
 public:
  void ev_create() override;
  void ev_end_step() override;
};

// Fades every warp in after the dragon falls.
class objMelbovoWarpAlpha : public engine::Instance {
  QLMR_OBJECT(objMelbovoWarpAlpha, engine::Instance, 53060)
 public:
  void ev_step() override;
};

void scrMelbovoTempAlbatross(engine::Instance& self);

// Over the first room's ledge: one touch fires a fixed burst of cherries.
class objMelbovoNoSecretTrg : public engine::Instance {
  QLMR_OBJECT(objMelbovoNoSecretTrg, engine::Instance, 53061)
 public:
  double xx = 0, yy = 0, spd = 0, angle = 0, arr_ind = 0;
  std::vector<double> a;
  QLMR_VARS(xx, yy, spd, angle, arr_ind, a)
  void col_kid(engine::Instance& kid);
};

struct MelbovoBurstEntry {
  double direction, speed;  // degrees; speed factor before the burst's scale
};
// The burst's 108 entries, H first, then A, then the exclamation mark.
const std::vector<MelbovoBurstEntry>& melbovoBurstTable();
void scrMelbovoNoSecret(objMelbovoNoSecretTrg& self);

