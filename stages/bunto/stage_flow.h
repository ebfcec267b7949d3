#pragma once
// The stage's objects outside the fight: the broken warp that marks where the
// Kid arrives, the glare that drops when its trigger is touched, the boss
// backdrop that fades in near the fifth room's exit, the last warp that sinks
// in after the boss's death, and the room code that hides wall-stuck killers.
#include "engine/engine.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"

class objBunto_ColoredWarpBroken : public engine::Instance {
  QLMR_OBJECT(objBunto_ColoredWarpBroken, engine::Instance, 31220)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objBunto_GlareTrap : public objKillerTrigger {
  QLMR_OBJECT(objBunto_GlareTrap, objKillerTrigger, 31221)
 public:
  double yend = 208;
  QLMR_VARS(yend)
  void ev_create() override;
  void ev_step() override;
};

class objBunto_BackgroundTransition : public engine::Instance {
  QLMR_OBJECT(objBunto_BackgroundTransition, engine::Instance, 31222)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objBunto_WarpFade : public engine::Instance {
  QLMR_OBJECT(objBunto_WarpFade, engine::Instance, 31223)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& kid);
};

// Room code of rooms 1 to 5: a killer stuck in a wall goes behind the tiles
// (bouncing cherries exempt when asked); optionally every cherry turns white.
void buntoHideKillers(bool exemptBouncingCherries, bool whiteCherries);
