/*
 * Splits the hazards by what they inherit: the spikes and the cherry derive from objPlayerKiller,
 * the block from objBlock, and the refresher, water and picture from the bare instance. The yellow
 * spikes keep their state and events in one common base, so a change there reaches all four
 * directions.
 */
#pragma once
// The tower's hazards: yellow spikes that kill like any spike but, shot,
// release a jump refresher drifting off in their direction; the refresher; the
// slow-fall water; the animated cherry; and the tower's plain blocks, spikes
// and picture, which only carry their own look.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objFenkYellowSpike : public objPlayerKiller {
  QLMR_OBJECT(objFenkYellowSpike, objPlayerKiller, 31110)
 public:
  // shot is 1 while the spike is spent; h and v are the refresher's speed in pixels per step;
  // reuse decides whether the spike rearms, and cooldown after how many steps.
  double shot = 0, h = 0, v = 0, reuse = 0, cooldown = 50;
  QLMR_VARS(shot, h, v, reuse, cooldown)
  void ev_create() override;
  void ev_step() override;
  // Alarm 0 rearms the spike and restores its colour.
  void ev_alarm(int n) override;
};

// The four directions differ in type and sprite alone; the drift comes from h and v, not from the
// type.
class objFenkYellowUp : public objFenkYellowSpike {
  QLMR_OBJECT(objFenkYellowUp, objFenkYellowSpike, 31111)
};
class objFenkYellowRight : public objFenkYellowSpike {
  QLMR_OBJECT(objFenkYellowRight, objFenkYellowSpike, 31112)
};
class objFenkYellowLeft : public objFenkYellowSpike {
  QLMR_OBJECT(objFenkYellowLeft, objFenkYellowSpike, 31113)
};
class objFenkYellowDown : public objFenkYellowSpike {
  QLMR_OBJECT(objFenkYellowDown, objFenkYellowSpike, 31114)
};

class objFenkJR : public engine::Instance {
  QLMR_OBJECT(objFenkJR, engine::Instance, 31115)
 public:
  // Works once, since the refresher destroys itself at the end.
  void col_objPlayer(objPlayer& kid);
};

class objFenkCatharsisWater : public engine::Instance {
  QLMR_OBJECT(objFenkCatharsisWater, engine::Instance, 31116)
 public:
  // Caps falling speed only, so upward movement is not slowed.
  void col_objPlayer(objPlayer& kid);
};

class objFenkCherry : public objPlayerKiller {
  QLMR_OBJECT(objFenkCherry, objPlayerKiller, 31117)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};

class objFenkBlock : public objBlock {
  QLMR_OBJECT(objFenkBlock, objBlock, 31118)
};

class objFenkSpikeUp : public objPlayerKiller {
  QLMR_OBJECT(objFenkSpikeUp, objPlayerKiller, 31119)
};
class objFenkSpikeRight : public objPlayerKiller {
  QLMR_OBJECT(objFenkSpikeRight, objPlayerKiller, 31120)
};
class objFenkSpikeLeft : public objPlayerKiller {
  QLMR_OBJECT(objFenkSpikeLeft, objPlayerKiller, 31121)
};
class objFenkSpikeDown : public objPlayerKiller {
  QLMR_OBJECT(objFenkSpikeDown, objPlayerKiller, 31122)
};
class objFenkMiniUp : public objPlayerKiller {
  QLMR_OBJECT(objFenkMiniUp, objPlayerKiller, 31123)
};
class objFenkMiniRight : public objPlayerKiller {
  QLMR_OBJECT(objFenkMiniRight, objPlayerKiller, 31124)
};
class objFenkMiniLeft : public objPlayerKiller {
  QLMR_OBJECT(objFenkMiniLeft, objPlayerKiller, 31125)
};
class objFenkMiniDown : public objPlayerKiller {
  QLMR_OBJECT(objFenkMiniDown, objPlayerKiller, 31126)
};

class objFenkInstructions : public engine::Instance {
  QLMR_OBJECT(objFenkInstructions, engine::Instance, 31127)
};
