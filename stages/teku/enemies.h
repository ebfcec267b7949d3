#pragma once
// The volcano's hammer thrower (the shared one, quicker to be hit again) and
// the invisible killing areas under its lava.
#include "engine/engine.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/objPlayerKiller.h"

// The shared thrower's code, but a kind of its own with no parent: what acts
// on every shared thrower leaves this one alone.
class objBetterBlockHammerBroTekuBeku : public objBetterBlockHammerBro {
  QLMR_OBJECT(objBetterBlockHammerBroTekuBeku, engine::Instance, 34200)
 public:
  void col_objBullet(objBullet& other);
};

class objTekuInvisableKillerBlock : public objPlayerKiller {
  QLMR_OBJECT(objTekuInvisableKillerBlock, objPlayerKiller, 34201)
};
