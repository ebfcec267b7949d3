/*
 * Declares objects that act through an engine event or a collision with the Kid. Macros stamp out
 * the pairs whose declarations are identical, so the two halves of a pair differ only in object
 * index here and in their definitions. Flip blocks and the swap carry a setting of their own; the
 * others work on global state alone.
 */
#pragma once
// Objects that switch the Kid's modes: gravity flippers, flip blocks, the
// gravity-dependent kill blocks, flip-on-jump markers and coins, and the
// small-Kid swap and marker.
#include "engine/engine.h"
#include "player/objPlayer.h"

// col_objPlayer is a plain method and not an override: it runs because the registration passes it
// to d.collide. A new object made with this macro needs that call too.
#define QLMR_TOUCH_OBJECT(Cls, Index)          \
  class Cls : public engine::Instance {        \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
   public:                                     \
    void col_objPlayer(objPlayer& other);      \
  };
QLMR_TOUCH_OBJECT(objGravityUp, 15090)
QLMR_TOUCH_OBJECT(objGravityDown, 15091)
QLMR_TOUCH_OBJECT(objKidBlockUp, 162)
QLMR_TOUCH_OBJECT(objKidBlockDown, 163)
#undef QLMR_TOUCH_OBJECT

// `djump` here is the block's own setting: whether its flip also refills the air jump.
#define QLMR_FLIP_BLOCK(Cls, Index)            \
  class Cls : public engine::Instance {        \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
   public:                                     \
    double djump = 0;                          \
    QLMR_VARS(djump)                           \
    void ev_create() override;                 \
    void col_objPlayer(objPlayer& other);      \
  };
QLMR_FLIP_BLOCK(objFlipBlockUp, 15092)
QLMR_FLIP_BLOCK(objFlipBlockDown, 15093)
#undef QLMR_FLIP_BLOCK

class objRoomStartVPlayer : public engine::Instance {
  QLMR_OBJECT(objRoomStartVPlayer, engine::Instance, 15094)
 public:
  void ev_room_start() override;
};

#define QLMR_V_COIN(Cls, Index)                \
  class Cls : public engine::Instance {        \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
   public:                                     \
    void ev_create() override;                 \
    void col_objPlayer(objPlayer& other);      \
  };
QLMR_V_COIN(objVCoinA, 15095)
QLMR_V_COIN(objVCoinB, 15096)
#undef QLMR_V_COIN

class objDotkidSwap : public engine::Instance {
  QLMR_OBJECT(objDotkidSwap, engine::Instance, 15097)
 public:
  // When non-zero, using the swap also destroys each objSave whose flag of the same name is set.
  // ev_create clears it, so it has to be set after creation.
  double starStage1SaveDestroy = 0;
  QLMR_VARS(starStage1SaveDestroy)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

// Sets the small mode at room start and then renews the mask of the Kids present at that moment.
class objRoomStartDotkid : public engine::Instance {
  QLMR_OBJECT(objRoomStartDotkid, engine::Instance, 15098)
 public:
  void ev_room_start() override;
};
