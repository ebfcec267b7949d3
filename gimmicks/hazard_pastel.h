/*
 * Declares the spikes as killers, and the green water and its placeholder as plain instances that
 * find each other by overlap. The macros give each spike class its own fields, which the templates
 * in the source file reach by name, so renaming a field means changing both. Emitters remember the
 * water they poured last, and green water the placeholder it left last.
 */
#pragma once
// Pastel spikes react to being shot: black ones glide away, blue ones pour a
// block of water, green ones pour green water that dissolves blocks; each
// dissolved block waits as a placeholder until no green water covers it.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

// `moving` is 0 at rest and 1 while gliding; a bullet pushes the spike only at 0.
#define QLMR_PASTEL_BLACK(Cls, Index)          \
  class Cls : public objPlayerKiller {         \
    QLMR_OBJECT(Cls, objPlayerKiller, Index)   \
   public:                                     \
    double moving = 0;                         \
    QLMR_VARS(moving)                          \
    void ev_create() override;                 \
    void ev_step() override;                   \
    void col_objBullet(objBullet& other);      \
  };
QLMR_PASTEL_BLACK(objPastelBlackDown, 15170)
QLMR_PASTEL_BLACK(objPastelBlackUp, 15171)
#undef QLMR_PASTEL_BLACK

#define QLMR_PASTEL_EMITTER(Cls, Index)          \
  class Cls : public objPlayerKiller {           \
    QLMR_OBJECT(Cls, objPlayerKiller, Index)     \
   public:                                       \
    double destroy = 0;                          \
    double waterSpeed = 2;                       \
    double a = engine::noone;                    \
    QLMR_VARS(destroy, waterSpeed, a)            \
    void ev_create() override;                   \
    void col_objBullet(objBullet& other);        \
  };
// Only these two scale the water they pour.
#define QLMR_PASTEL_EMITTER_SCALED(Cls, Index)                          \
  class Cls : public objPlayerKiller {                                  \
    QLMR_OBJECT(Cls, objPlayerKiller, Index)                            \
   public:                                                              \
    double destroy = 0;                                                 \
    double waterSpeed = 2;                                              \
    double waterXScale = 1, waterYScale = 1;                            \
    double a = engine::noone;                                           \
    QLMR_VARS(destroy, waterSpeed, waterXScale, waterYScale, a)         \
    void ev_create() override;                                          \
    void col_objBullet(objBullet& other);                               \
  };
QLMR_PASTEL_EMITTER(objPastelBlueDown, 15172)
QLMR_PASTEL_EMITTER_SCALED(objPastelBlueUp, 15173)
QLMR_PASTEL_EMITTER_SCALED(objPastelBlueLeft, 15174)
QLMR_PASTEL_EMITTER(objPastelBlueRight, 15175)
QLMR_PASTEL_EMITTER(objPastelGreenDown, 15176)
QLMR_PASTEL_EMITTER(objPastelGreenUp, 15177)
QLMR_PASTEL_EMITTER(objPastelGreenLeft, 15178)
QLMR_PASTEL_EMITTER(objPastelGreenRight, 15179)
#undef QLMR_PASTEL_EMITTER
#undef QLMR_PASTEL_EMITTER_SCALED

class objPastelGreenWater : public engine::Instance {
  QLMR_OBJECT(objPastelGreenWater, engine::Instance, 192)
 public:
  // The block overlapped in the latest step. After a block is taken its id stays here until the
  // next step, though the block itself is gone.
  double collide = engine::noone;
  // The newest placeholder; each block taken overwrites it, and nothing here follows the earlier
  // ones.
  double a = engine::noone;
  QLMR_VARS(collide, a)
  void ev_step() override;
};

// Not an objBlock, so tests for blocks pass over it. That is what opens the way while the water is
// there, even though it looks like the block it replaced.
class objPlaceholderBlock : public engine::Instance {
  QLMR_OBJECT(objPlaceholderBlock, engine::Instance, 193)
 public:
  // An object index kept as a double, cast to int when the block is made again.
  double place_index = -1;  // the object to put back
  QLMR_VARS(place_index)
  void ev_create() override;
  void ev_end_step() override;
};
