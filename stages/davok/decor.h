#pragma once
// The castle's own killers and furniture: cherries that glow in their half's
// colour, candelabra and wall lights, and a platform that waits for a touch.
#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

namespace davok {
// What the three cherries share: a glow drawn over each one pixel to the right.
// Not an object of its own; each cherry is a child of the killer family.
class GlowCherry : public objPlayerKiller {
 public:
  using Parent = objPlayerKiller;
  void ev_create() override;
  void ev_outside_room() override;
  void ev_draw() override;
};
}  // namespace davok

#define QLMR_DAVOK_CHERRY(Cls, Index)           \
  class Cls : public davok::GlowCherry {        \
    QLMR_OBJECT(Cls, davok::GlowCherry, Index)  \
  };
QLMR_DAVOK_CHERRY(DAVOKCherryGray, 34014)
QLMR_DAVOK_CHERRY(DAVOKCherryRed, 34015)
QLMR_DAVOK_CHERRY(DAVOKCherryItem, 34016)
#undef QLMR_DAVOK_CHERRY

namespace davok {
// The glow colour of a castle cherry kind (engine colour value).
int cherryGlow(int object);
}  // namespace davok

// Candelabra and wall lights: slow animation, nothing else.
#define QLMR_DAVOK_DECOR(Cls, Index)                 \
  class Cls : public engine::Instance {              \
    QLMR_OBJECT(Cls, engine::Instance, Index)        \
   public:                                           \
    void ev_create() override { image_speed = 0.0666666666666667; } \
  };
QLMR_DAVOK_DECOR(object230, 34017)
QLMR_DAVOK_DECOR(object231, 34018)
QLMR_DAVOK_DECOR(object232, 34019)
QLMR_DAVOK_DECOR(object233, 34020)
#undef QLMR_DAVOK_DECOR

// Rests until the Kid first touches it, then moves as a moving platform.
class DAVOKPlatformGray2 : public objMovingPlatform {
  QLMR_OBJECT(DAVOKPlatformGray2, objMovingPlatform, 34021)
 public:
  double h = 0, v = 0, Act = 0;
  QLMR_VARS(h, v, Act)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};
