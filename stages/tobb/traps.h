#pragma once
// The maze's trap blocks: each looks and acts like an ordinary letter and, the
// first time its switch-board entry is set, puts another letter in its place
// (at its own x, y: half a cell off for the A traps, whose origin is the
// cell's middle) and goes. The digit in the name is the entry the maze gives
// it; the object itself watches entry 0. TOBB_TRAPS lists every member with
// its parent and what it becomes; the rest of its row is in traps.cpp.
#include "assets/ids/tobb.h"
#include "stages/tobb/letters.h"

template <class P>
class TobbTrap : public TobbSwapped<P> {
 public:
  using GameParent = P;
  double trg = 0, triggered = 0;
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
  // The fake-type members: the first touch hides them; they stay and keep watching.
  void col_objPlayer(objPlayer& other);
};

// clang-format off
#define TOBB_TRAPS(ROW)                                                  \
  ROW(objTobbT1RedCDown, objSlideBlockL, 43240, sprTobbRCDown)           \
  ROW(objTobbT2GreenF, engine::Instance, 43241, sprTobbGF)               \
  ROW(objTobbT3RedW, objTobbRedW, 43242, sprTobbRW)                      \
  ROW(objTobbT3YellowF, engine::Instance, 43243, sprTobbYF)              \
  ROW(objTobbT3GreenA, objTobbGreenA, 43244, sprTobbGA)                  \
  ROW(objTobbT3BlueA, objTobbBlueA, 43245, sprTobbBA)                    \
  ROW(objTobbT4RedX, objTobbGreenX, 43246, sprTobbRX)                    \
  ROW(objTobbT4YellowCDown, objTobbBlueCDown, 43247, sprTobbYCDown)      \
  ROW(objTobbT1RedP, objTobbRedP, 43248, sprTobbRP)                      \
  ROW(objTobbT1RedP_new, objTobbRedP, 43249, sprTobbRP)                  \
  ROW(objTobbT2RedF, engine::Instance, 43250, sprTobbRF)                 \
  ROW(objTobbT4GreenX, objTobbGreenX, 43251, sprTobbGX)                  \
  ROW(objTobbT4BlueCDown, objTobbBlueCDown, 43252, sprTobbBCDown)        \
  ROW(objTobbT3BlueA_new, objTobbBlueA, 43253, sprTobbBA)                \
  ROW(objTobbT3GreenA_new, objTobbGreenA, 43254, sprTobbGA)              \
  ROW(objTobbT3RedW_new, objTobbRedW, 43255, sprTobbRW)                  \
  ROW(objTobbT3YellowF_new, engine::Instance, 43256, sprTobbYF)
// clang-format on

#define TOBB_DECLARE_TRAP(Cls, P, I, Spr) \
  class Cls : public TobbTrap<P> {        \
    QLMR_OBJECT(Cls, P, I)                \
  };
TOBB_TRAPS(TOBB_DECLARE_TRAP)
#undef TOBB_DECLARE_TRAP
