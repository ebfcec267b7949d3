#pragma once
// The bamboo stage's own solids and spikes: platforms that start rising or
// falling once the Kid stands on them, fake blocks that vanish on touch, the
// metal blocks of the boss arena, the spike restyler and a spike that only moves.
#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"

class objPlatformRiseGubb : public objMovingPlatformNoBounce {
  QLMR_OBJECT(objPlatformRiseGubb, objMovingPlatformNoBounce, 42010)
 public:
  void ev_step() override;
};

class objPlatformFallGubb : public objMovingPlatformNoBounce {
  QLMR_OBJECT(objPlatformFallGubb, objMovingPlatformNoBounce, 42011)
 public:
  void ev_step() override;
};

// Neither solid nor a block: the Kid walks into one and it is gone.
class objSandFakeGubb : public engine::Instance {
  QLMR_OBJECT(objSandFakeGubb, engine::Instance, 42012)
 public:
  void col_objPlayer(objPlayer& other);
};

// A kind of its own, not a child of the sand one: only the look is shared.
class objRobotFakeGubb : public engine::Instance {
  QLMR_OBJECT(objRobotFakeGubb, engine::Instance, 42013)
 public:
  void col_objPlayer(objPlayer& other);
};

class objGubbMetal : public objBetterBlock {
  QLMR_OBJECT(objGubbMetal, objBetterBlock, 42014)
 public:
  void ev_outside_room() override;
};

class objGubbMetal1 : public objGubbMetal {
  QLMR_OBJECT(objGubbMetal1, objGubbMetal, 42015)
};
class objGubbMetal2 : public objGubbMetal {
  QLMR_OBJECT(objGubbMetal2, objGubbMetal, 42016)
};
class objGubbMetal3 : public objGubbMetal {
  QLMR_OBJECT(objGubbMetal3, objGubbMetal, 42017)
};

// Gives the plain spikes of its room the stage's animated sprites, at once and
// a step later for spikes placed after it.
class objGubbSpikes : public engine::Instance {
  QLMR_OBJECT(objGubbSpikes, engine::Instance, 42018)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  QLMR_DRAWS_NOTHING(objGubbSpikes)
};

// Looks like a spike, moves when its switch-board entry is set, never kills.
class objSpikeTriggerUpNoKill : public engine::Instance {
  QLMR_OBJECT(objSpikeTriggerUpNoKill, engine::Instance, 42019)
 public:
  double trg = 0, v = 0, h = 0, dir = 0, spd = 0, snd = -1, triggered = 0;
  QLMR_VARS(trg, v, h, dir, spd, snd, triggered)
  void ev_create() override;
  void ev_step() override;
};
