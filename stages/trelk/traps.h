#pragma once
// The shadow stage's traps: triggers the Kid touches, spikes and blocks that
// then slide once along a short path, bars the shadow switches on (and that
// then kill), the gate that opens once every bar is on, and blocks that go
// once the Kid has touched them and stepped away.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stages/trelk/shadow.h"

namespace trelk {
// Room settings store paths by number: the path asset behind one (-1 unknown).
int storedPath(double number);
// The number the first two rooms store for pathTrelk1 (32 pixels right).
inline constexpr double kStoredTrelk1 = 50;
}  // namespace trelk

// What a sliding spike and a sliding block share: wait for entry `trg`, then
// run `path` (by its stored number, 1 = path32Up) relative at 2 pixels a step, once.
#define QLMR_TRELK_SLIDER(Cls, Base, Index)   \
  class Cls : public Base {                   \
    QLMR_OBJECT(Cls, Base, Index)             \
   public:                                    \
    double trg = 0, triggered = 0, path = 1;  \
    QLMR_VARS(trg, triggered, path)           \
    void ev_create() override;                \
    void ev_step() override;                  \
  };
QLMR_TRELK_SLIDER(objTrelkpathspike, objPlayerKiller, 32110)
QLMR_TRELK_SLIDER(objTrelkblockpath, objBlock, 32111)
#undef QLMR_TRELK_SLIDER

class objTrelktrigger : public engine::Instance {
  QLMR_OBJECT(objTrelktrigger, engine::Instance, 32112)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_room_start() override;
  void col_objPlayer(objPlayer& other);
};

// Looks like a trigger; goes when a real one is touched.
class objTrelktriggerphantom : public engine::Instance {
  QLMR_OBJECT(objTrelktriggerphantom, engine::Instance, 32113)
 public:
  void ev_create() override;
};

// Frame 0 off, 1 on: the shadow switches it on, the Kid dies in it once on.
class objTrelkbar : public engine::Instance {
  QLMR_OBJECT(objTrelkbar, engine::Instance, 32114)
 public:
  void ev_create() override;
  void col_objTrelkShadow(objTrelkShadow& other);
  void col_objPlayer(objPlayer& other);
};

class objTrelkcheckblock : public objBlock {
  QLMR_OBJECT(objTrelkcheckblock, objBlock, 32115)
 public:
  void ev_create() override;
  void ev_step() override;
};

// Frame 3 until touched, 4 once touched; gone when the Kid is more than a pixel away.
class objTrelkblockdestroy : public objBlock {
  QLMR_OBJECT(objTrelkblockdestroy, objBlock, 32116)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};
