#pragma once
// The switch-block stage's sliding killer blocks and their switches. While
// the Kid stands on a first-kind switch every block slides forward; on a
// second-kind switch every block slides back; with neither, every block
// creeps back at a twentieth of the speed. Walls stop them. The stop blocks
// stand until the room's last spike switch is taken, then break. The moving
// blocks share one parent, which the grapple hook locks onto; it has no
// events and is not a block.
#include "engine/engine.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

class Obj_WimboBlockParent : public engine::Instance {
  QLMR_OBJECT(Obj_WimboBlockParent, engine::Instance, 31001)
};

class Obj_WimboSwitch : public engine::Instance {
  QLMR_OBJECT(Obj_WimboSwitch, engine::Instance, 31300)
 public:
  double touching = 0;
  QLMR_VARS(touching)
  void ev_create() override;
  void ev_step() override;
};

// The second kind is no child of the first: a test of "a first-kind switch"
// must not take it in.
class Obj_WimboSwitch2 : public engine::Instance {
  QLMR_OBJECT(Obj_WimboSwitch2, engine::Instance, 31301)
 public:
  double touching = 0;
  QLMR_VARS(touching)
  void ev_create() override;
  void ev_step() override;
};

// The four sliding blocks, children of the parent itself; they differ only
// in their forward direction.
#define QLMR_WIMBO_SLIDER_EVENTS(Forward)  \
 public:                                   \
  void ev_step() override;                 \
  void ev_destroy() override;              \
  void col_block(engine::Instance& block); \
  void col_objPlayer(objPlayer& kid);      \
  static constexpr double kForward = Forward;

class Obj_WimboBlockUp : public Obj_WimboBlockParent {
  QLMR_OBJECT(Obj_WimboBlockUp, Obj_WimboBlockParent, 31303)
  QLMR_WIMBO_SLIDER_EVENTS(90)
  double fenkMaxY = -1;
  QLMR_VARS(fenkMaxY)
  void ev_create() override { fenkMaxY = -1; }
  void ev_end_step() override;
};

class Obj_WimboBlockLeft : public Obj_WimboBlockParent {
  QLMR_OBJECT(Obj_WimboBlockLeft, Obj_WimboBlockParent, 31304)
  QLMR_WIMBO_SLIDER_EVENTS(180)
  double fenkMaxX = -1;
  QLMR_VARS(fenkMaxX)
  void ev_create() override { fenkMaxX = -1; }
  void ev_end_step() override;
};

class Obj_WimboBlockRight : public Obj_WimboBlockParent {
  QLMR_OBJECT(Obj_WimboBlockRight, Obj_WimboBlockParent, 31305)
  QLMR_WIMBO_SLIDER_EVENTS(0)
};

class Obj_WimboBlockDown : public Obj_WimboBlockParent {
  QLMR_OBJECT(Obj_WimboBlockDown, Obj_WimboBlockParent, 31306)
  QLMR_WIMBO_SLIDER_EVENTS(270)
};
#undef QLMR_WIMBO_SLIDER_EVENTS

class Obj_WimboBlockStop : public objBlock {
  QLMR_OBJECT(Obj_WimboBlockStop, objBlock, 31307)
 public:
  void ev_step() override;
  void ev_destroy() override;
};

class Obj_WimboBlockDestroy : public engine::Instance {
  QLMR_OBJECT(Obj_WimboBlockDestroy, engine::Instance, 31308)
 public:
  void ev_create() override;
  void ev_step() override;
};

// The stage's look on the shared switcher spikes; no code of their own.
#define QLMR_WIMBO_SPIKE(Cls, Parent, Index) \
  class Cls : public Parent {                \
    QLMR_OBJECT(Cls, Parent, Index)          \
  };
QLMR_WIMBO_SPIKE(Obj_WimboSpikeUp, objGreenSpikeUp, 31310)
QLMR_WIMBO_SPIKE(Obj_WimboSpikeRight, objGreenSpikeRight, 31311)
QLMR_WIMBO_SPIKE(Obj_WimboSpikeDown, objGreenSpikeDown, 31312)
QLMR_WIMBO_SPIKE(Obj_WimboSpikeLeft, objGreenSpikeLeft, 31313)
QLMR_WIMBO_SPIKE(Obj_WimboSpikeUp2, objOrangeSpikeUp, 31314)
QLMR_WIMBO_SPIKE(Obj_WimboSpikeRight2, objOrangeSpikeRight, 31315)
QLMR_WIMBO_SPIKE(Obj_WimboSpikeDown2, objOrangeSpikeDown, 31316)
QLMR_WIMBO_SPIKE(Obj_WimboSpikeLeft2, objOrangeSpikeLeft, 31317)
#undef QLMR_WIMBO_SPIKE
