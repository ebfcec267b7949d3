#pragma once
// Jump stars (how many jumps the Kid has) and the movement fields. The fields
// are passive: the Kid tests them at his own position every step.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objJumpStar : public engine::Instance {
  // Shared code of the three stars; not a game object of its own.
 public:
  double effect = 0;
  double xs = 1, ys = 1, aa = 1;
  void take(objPlayer& kid, double jumps, int snd);
  void draw_star();
};

#define QLMR_JUMP_STAR(Cls, Index)                          \
  class Cls : public objJumpStar {                          \
    QLMR_OBJECT(Cls, engine::Instance, Index)               \
   public:                                                  \
    QLMR_VARS(effect, xs, ys, aa)                           \
    void ev_create() override;                              \
    void col_objPlayer(objPlayer& other);                   \
    void ev_draw() override { draw_star(); }                \
  };
QLMR_JUMP_STAR(objSingleJumpStar, 15070)
QLMR_JUMP_STAR(objDoubleJumpStar, 15071)
QLMR_JUMP_STAR(objTripleJumpStar, 15072)
#undef QLMR_JUMP_STAR

class objLowGravityField : public engine::Instance {
  QLMR_OBJECT(objLowGravityField, engine::Instance, 15073)
 public:
  void ev_create() override;
  void ev_step() override;
};

#define QLMR_FIELD(Cls, Index)                \
  class Cls : public engine::Instance {       \
    QLMR_OBJECT(Cls, engine::Instance, Index) \
   public:                                    \
    void ev_create() override;                \
  };
QLMR_FIELD(objHighGravityField, 15074)
QLMR_FIELD(objHighSpeedField, 15075)
QLMR_FIELD(objLowSpeedField, 15076)
#undef QLMR_FIELD

class objMagnetField : public engine::Instance {
  QLMR_OBJECT(objMagnetField, engine::Instance, 15077)
 public:
  double yOffset = 0;
  QLMR_VARS(yOffset)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
