#pragma once
// The long course keeps only what is near the view running; these marker kinds,
// and everything descended from them, keep running wherever they are.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objTallimorDoNotDeactivate : public engine::Instance {
  QLMR_OBJECT(objTallimorDoNotDeactivate, engine::Instance, 22000)
};

class objTallimorDoNotDeactivateKiller : public objPlayerKiller {
  QLMR_OBJECT(objTallimorDoNotDeactivateKiller, objPlayerKiller, 22001)
};

// The invisible turning post of the walkers.
class objTallimorWall : public objTallimorDoNotDeactivate {
  QLMR_OBJECT(objTallimorWall, objTallimorDoNotDeactivate, 22002)
};

// Reactivates the marker kinds and the game-wide objects after a sweep.
void scrTallimorActivate();
// Every shake of the stage: amplitude in pixels; `continuous` keeps it from dying away.
void scrTallimorShake(double amount, double continuous);

// Code-less killers of the course and the cactus room.
class objTallimorCactus : public objPlayerKiller {
  QLMR_OBJECT(objTallimorCactus, objPlayerKiller, 22003)
};
class objTallimorUp : public objPlayerKiller {
  QLMR_OBJECT(objTallimorUp, objPlayerKiller, 22004)
};
class objTallimorDown : public objPlayerKiller {
  QLMR_OBJECT(objTallimorDown, objPlayerKiller, 22005)
};

// The big sign on the upper platform: scenery without code.
class objTallimorBigSign : public engine::Instance {
  QLMR_OBJECT(objTallimorBigSign, engine::Instance, 22114)
};
