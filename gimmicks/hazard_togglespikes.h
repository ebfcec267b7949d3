/*
 * Declares two separate bases, one for each way of flipping, with the deadly flag and the kill
 * test in the base. The classes made by the macros differ in sprite, starting state or fading. As
 * the bases are not related, the spike switch, which goes through objSwitcherSpike, leaves toggle
 * spikes alone.
 */
#pragma once
// Spikes outside the killer family that test the Kid themselves while deadly:
// the toggle spikes (flipped by every press of shoot) and the switcher spikes
// (inverted by the spike switch).
#include "engine/engine.h"
#include "player/objPlayer.h"

class objToggleSpike : public engine::Instance {
  QLMR_OBJECT(objToggleSpike, engine::Instance, 103)
 public:
  // 0 until alarm 0 fires, then 1; shoot has no effect before that.
  double ready = 0;
  // Keep this to 0 and 1: the kill test asks for more than 0, while flipping and fading go by
  // `truth`.
  double killer = 1;
  QLMR_VARS(ready, killer)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
};

// Adds an index and nothing else: state, events and drawing are inherited, and the sprite comes
// from the registration.
#define QLMR_TOGGLE_SPIKE(Cls, Index) \
  class Cls : public objToggleSpike { QLMR_OBJECT(Cls, objToggleSpike, Index) };
// Overrides create just to start harmless; the alarm and the flipping stay those of
// objToggleSpike.
#define QLMR_TOGGLE_SPIKE_EMPTY(Cls, Index)   \
  class Cls : public objToggleSpike {         \
    QLMR_OBJECT(Cls, objToggleSpike, Index)   \
   public:                                    \
    void ev_create() override;                \
  };
QLMR_TOGGLE_SPIKE(objToggleSpike_Up, 15030)
QLMR_TOGGLE_SPIKE(objToggleSpike_Right, 15031)
QLMR_TOGGLE_SPIKE(objToggleSpike_Left, 15032)
QLMR_TOGGLE_SPIKE(objToggleSpike_Down, 15033)
QLMR_TOGGLE_SPIKE_EMPTY(objToggleSpike_UpEmpty, 15034)
QLMR_TOGGLE_SPIKE_EMPTY(objToggleSpike_RightEmpty, 15035)
QLMR_TOGGLE_SPIKE_EMPTY(objToggleSpike_LeftEmpty, 15036)
QLMR_TOGGLE_SPIKE_EMPTY(objToggleSpike_DownEmpty, 15037)
#undef QLMR_TOGGLE_SPIKE
#undef QLMR_TOGGLE_SPIKE_EMPTY

class objSwitcherSpike : public engine::Instance {
  QLMR_OBJECT(objSwitcherSpike, engine::Instance, 172)
 public:
  // The green spikes have no create of their own and so start from the base's 0.
  double killer = 0;
  QLMR_VARS(killer)
  void ev_create() override;
  void ev_end_step() override;
};

// The coloured spikes fade while harmless; orange ones start deadly.
#define QLMR_SWITCHER_SPIKE(Cls, Index)          \
  class Cls : public objSwitcherSpike {          \
    QLMR_OBJECT(Cls, objSwitcherSpike, Index)    \
   public:                                       \
    void ev_step() override;                     \
  };
// The extra create is all that sets these apart from the macro above.
#define QLMR_SWITCHER_SPIKE_ON(Cls, Index)       \
  class Cls : public objSwitcherSpike {          \
    QLMR_OBJECT(Cls, objSwitcherSpike, Index)    \
   public:                                       \
    void ev_create() override;                   \
    void ev_step() override;                     \
  };
QLMR_SWITCHER_SPIKE(objGreenSpikeUp, 15040)
QLMR_SWITCHER_SPIKE(objGreenSpikeRight, 15041)
QLMR_SWITCHER_SPIKE(objGreenSpikeLeft, 15042)
QLMR_SWITCHER_SPIKE(objGreenSpikeDown, 15043)
QLMR_SWITCHER_SPIKE_ON(objOrangeSpikeUp, 15044)
QLMR_SWITCHER_SPIKE_ON(objOrangeSpikeRight, 15045)
QLMR_SWITCHER_SPIKE_ON(objOrangeSpikeLeft, 15046)
QLMR_SWITCHER_SPIKE_ON(objOrangeSpikeDown, 15047)
#undef QLMR_SWITCHER_SPIKE
#undef QLMR_SWITCHER_SPIKE_ON

class objSpikeSwitch : public engine::Instance {
  QLMR_OBJECT(objSpikeSwitch, engine::Instance, 181)
 public:
  // A label drawn on the switch when above 0. It does not choose which spikes flip: a touch
  // inverts them all.
  double number = 0;
  QLMR_VARS(number)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
  void ev_draw() override;
};
