#pragma once
// Gravity platforms turn the Kid's gravity over at each jump made inside one;
// zero-gravity blocks hold his vertical speed; rise blocks lift him. The
// platforms and blocks are markers: one manager per room does the work.
#include "engine/engine.h"
#include "gimmicks/hazard_jumpspikes.h"

// A jump spike without a mask: it never touches the Kid, but it hears every jump.
class objPulkoGravityPlatformManager : public objJumpSpike {
  QLMR_OBJECT(objPulkoGravityPlatformManager, objJumpSpike, 21100)
 public:
  // The Kid's vertical speed at the start of the step, while he is in a field.
  double lastVspeed = 0;
  QLMR_VARS(lastVspeed)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_user(int n) override;
};

// "Up" acts while gravity is normal, "Down" while it is flipped.
class objPulkoGravityPlatformUp : public engine::Instance {
  QLMR_OBJECT(objPulkoGravityPlatformUp, engine::Instance, 21101)
 public:
  void ev_create() override;
};

class objPulkoGravityPlatformDown : public engine::Instance {
  QLMR_OBJECT(objPulkoGravityPlatformDown, engine::Instance, 21102)
 public:
  void ev_create() override;
};

class objPulkoZeroGravity : public engine::Instance {
  QLMR_OBJECT(objPulkoZeroGravity, engine::Instance, 21103)
 public:
  void ev_create() override;
};

class objPulkoRise : public engine::Instance {
  QLMR_OBJECT(objPulkoRise, engine::Instance, 21104)
};

// A platform placed larger than one cell draws its own large sprite at half the scale.
void scrPulkoUseLargeSprite(engine::Instance& self, int largeSprite);
