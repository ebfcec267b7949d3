#pragma once
// The Yoshi stage's still things: the boss room's pipe, the pictures, and the
// marker whose presence lets the Kid leave the screen without dying.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objGribPipe : public objBlock {
  QLMR_OBJECT(objGribPipe, objBlock, 31420)
};

class objGribSubtle : public engine::Instance {
  QLMR_OBJECT(objGribSubtle, engine::Instance, 31421)
};

// The two pictures of the boss's attacks; a placement may show the guns.
class objGribPreBossImages : public engine::Instance {
  QLMR_OBJECT(objGribPreBossImages, engine::Instance, 31422)
};

// Hidden until the boss dies.
class objJurmTouchMe : public engine::Instance {
  QLMR_OBJECT(objJurmTouchMe, engine::Instance, 31423)
};

class objNoBorderDeathThisScreen : public engine::Instance {
  QLMR_OBJECT(objNoBorderDeathThisScreen, engine::Instance, 31424)
 public:
  QLMR_DRAWS_NOTHING(objNoBorderDeathThisScreen)
};
