#pragma once
// The bouncy-ball stage's killers (spikes in three looks, still and bouncing
// cherries, an unplaced cherry circle), its still dark platform and its
// decoration: scanlines and fog behind everything, a spotlight on the Kid,
// twinkling stars, the last room's glow and an unplaced save spark.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

// Spikes without code: the look is the sprite of the same name.
#define QLMR_WEXA_SPIKE(Cls, Index)        \
  class Cls : public objPlayerKiller {     \
    QLMR_OBJECT(Cls, objPlayerKiller, Index) \
  };
QLMR_WEXA_SPIKE(objWexa_SpikeUp, 32230)
QLMR_WEXA_SPIKE(objWexa_SpikeRight, 32231)
QLMR_WEXA_SPIKE(objWexa_SpikeLeft, 32232)
QLMR_WEXA_SPIKE(objWexa_SpikeDown, 32233)
QLMR_WEXA_SPIKE(objWexa_MiniUp, 32234)
QLMR_WEXA_SPIKE(objWexa_MiniRight, 32235)
QLMR_WEXA_SPIKE(objWexa_MiniLeft, 32236)
QLMR_WEXA_SPIKE(objWexa_MiniDown, 32237)
QLMR_WEXA_SPIKE(objWexa_DarkUp, 32238)
QLMR_WEXA_SPIKE(objWexa_DarkRight, 32239)
QLMR_WEXA_SPIKE(objWexa_DarkLeft, 32240)
QLMR_WEXA_SPIKE(objWexa_DarkDown, 32241)
QLMR_WEXA_SPIKE(objWexa_DarkMini, 32242)
QLMR_WEXA_SPIKE(objWexa_DarkMiniRight, 32243)
QLMR_WEXA_SPIKE(objWexa_DarkMiniLeft, 32244)
QLMR_WEXA_SPIKE(objWexa_DarkMiniDown, 32245)
QLMR_WEXA_SPIKE(objWexa_TowerSpikeUp, 32246)
QLMR_WEXA_SPIKE(objWexa_TowerSpikeRight, 32247)
QLMR_WEXA_SPIKE(objWexa_TowerSpikeLeft, 32248)
QLMR_WEXA_SPIKE(objWexa_TowerSpikeDown, 32249)
QLMR_WEXA_SPIKE(objWexa_TowerMiniUp, 32250)
QLMR_WEXA_SPIKE(objWexa_TowerMiniRight, 32251)
QLMR_WEXA_SPIKE(objWexa_TowerMiniLeft, 32252)
QLMR_WEXA_SPIKE(objWexa_TowerMiniDown, 32253)
#undef QLMR_WEXA_SPIKE

class objWexa_TowerCherry : public objPlayerKiller {
  QLMR_OBJECT(objWexa_TowerCherry, objPlayerKiller, 32254)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};

// Travels for ever between two blocks at the speed the room gives it.
class objWexa_TowerCherryBounce : public objCherry {
  QLMR_OBJECT(objWexa_TowerCherryBounce, objCherry, 32255)
 public:
  void ev_create() override;
  void ev_step() override;
};

// Cherries turning round the circle's centre (placed by no room).
class objWexa_TowerCherryCircle : public engine::Instance {
  QLMR_OBJECT(objWexa_TowerCherryCircle, engine::Instance, 32256)
 public:
  double numCherries = 3, dt = 0.005, motion = 1, radius = 80, t = 0;
  std::vector<double> cherries;
  QLMR_VARS(numCherries, dt, motion, radius, t, cherries)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

// A jump-through platform with the better moving platform's create and carry,
// which nothing ever raises: it stands still.
class objWexa_DarkPlat : public objPlatform {
  QLMR_OBJECT(objWexa_DarkPlat, objPlatform, 32257)
 public:
  double yspeed = 0, player = engine::noone, wasCarrying = 0, bbox_tPrevious = 0, bbox_bPrevious = 0;
  QLMR_VARS(yspeed, player, wasCarrying, bbox_tPrevious, bbox_bPrevious)
  void ev_create() override;
};

// Scanlines standing still and two fog layers drifting at 50 pixels a second.
class objWexa_BG : public engine::Instance {
  QLMR_OBJECT(objWexa_BG, engine::Instance, 32258)
 public:
  void ev_draw() override;
};

class objWexa_Spotlight : public engine::Instance {
  QLMR_OBJECT(objWexa_Spotlight, engine::Instance, 32259)
 public:
  void ev_create() override;
  void ev_end_step() override;
  void follow();
};

class objWexa_Star : public engine::Instance {
  QLMR_OBJECT(objWexa_Star, engine::Instance, 32260)
 public:
  void ev_create() override;
};

class objWexa_TowerGlow : public engine::Instance {
  QLMR_OBJECT(objWexa_TowerGlow, engine::Instance, 32261)
};

// A spark rising and circling round its column as it fades (created by nothing).
class objWexa_SaveParticle : public engine::Instance {
  QLMR_OBJECT(objWexa_SaveParticle, engine::Instance, 32262)
 public:
  double blend = 0, radius = 0, angle = 0, cosA = 0, drawX = 0, drawY = 0, drawR = 0;
  QLMR_VARS(blend, radius, angle, cosA, drawX, drawY, drawR)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
