#pragma once
// The bouncy-ball stage's balls and the ways it gives the Kid his air jumps
// back: one-sided shoot refreshers, gold vines (three jumps until he lands),
// plain and dark vines, and water, some of it shaped like spikes.
#include "engine/engine.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_water.h"
#include "player/objPlayer.h"

namespace wexa {
// Half an air jump back with three jumps, all of it with two.
void refill(objPlayer& kid);
}  // namespace wexa

// Any touch throws the Kid up at a full jump's speed, upward on the screen
// whatever the gravity; the kinds differ only in shape.
#define QLMR_WEXA_BALL(Cls, Index)            \
  class Cls : public engine::Instance {       \
    QLMR_OBJECT(Cls, engine::Instance, Index) \
   public:                                    \
    void ev_create() override;                \
    void col_objPlayer(objPlayer& other);     \
  };
QLMR_WEXA_BALL(objWexa_Bouncy, 32200)
QLMR_WEXA_BALL(objWexa_VBouncy, 32201)
QLMR_WEXA_BALL(objWexa_HBouncy, 32202)
QLMR_WEXA_BALL(objWexa_BouncyMini, 32203)
QLMR_WEXA_BALL(objWexa_BouncyMini2, 32204)
#undef QLMR_WEXA_BALL

// Refills once when a bullet moving right hits it (the bullet's step decides the side).
class objWexa_ShootRefresherR : public objShootRefresher {
  QLMR_OBJECT(objWexa_ShootRefresherR, objShootRefresher, 32205)
 public:
  void ev_create() override;
  void ev_user(int n) override;
};
// The mirror: bullets moving left. It belongs to the shared right-hand
// refresher's family but refills as the stage's own does.
class objWexa_ShootRefresherL : public objShootRefresherR {
  QLMR_OBJECT(objWexa_ShootRefresherL, objShootRefresherR, 32206)
 public:
  void ev_create() override;
  void ev_user(int n) override;
};

// Gold vines: the Kid's wall-jump routine knows them by name.
class objWexa_TJumpR : public engine::Instance {
  QLMR_OBJECT(objWexa_TJumpR, engine::Instance, 32207)
};
class objWexa_TJumpL : public engine::Instance {
  QLMR_OBJECT(objWexa_TJumpL, engine::Instance, 32208)
};

class objWexa_VineR : public objWalljumpR {
  QLMR_OBJECT(objWexa_VineR, objWalljumpR, 32209)
};
class objWexa_DarkVineR : public objWalljumpR {
  QLMR_OBJECT(objWexa_DarkVineR, objWalljumpR, 32210)
};
class objWexa_VineL : public objWalljumpL {
  QLMR_OBJECT(objWexa_VineL, objWalljumpL, 32211)
};
class objWexa_DarkVineL : public objWalljumpL {
  QLMR_OBJECT(objWexa_DarkVineL, objWalljumpL, 32212)
};

// Water that refills the air jump every step of overlap.
class objWexa_Water3 : public objWater2 {
  QLMR_OBJECT(objWexa_Water3, objWater2, 32213)
 public:
  void col_objPlayer(objPlayer& other);
};

// Water in the shape of a spike: harmless, it refills like the water.
#define QLMR_WEXA_WATER_SPIKE(Cls, Index)   \
  class Cls : public objWater2 {            \
    QLMR_OBJECT(Cls, objWater2, Index)      \
   public:                                  \
    void ev_user(int n) override;           \
    void col_objPlayer(objPlayer& other);   \
  };
QLMR_WEXA_WATER_SPIKE(objWexa_WaterSpikeUp, 32214)
QLMR_WEXA_WATER_SPIKE(objWexa_WaterSpikeRight, 32215)
QLMR_WEXA_WATER_SPIKE(objWexa_WaterSpikeLeft, 32216)
QLMR_WEXA_WATER_SPIKE(objWexa_WaterSpikeDown, 32217)
#undef QLMR_WEXA_WATER_SPIKE
