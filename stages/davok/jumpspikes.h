#pragma once
// The castle's jump spikes: eight small ones that travel the full 32 pixels,
// one that also sets off when its trigger is set, and the marker that puts the
// full-size jump spikes behind the tiles with them.
#include "engine/engine.h"
#include "gimmicks/hazard_jumpspikes.h"

namespace davok {
// Just behind the tile layer at 1000000.
inline constexpr double kBehindTiles = 1000001;
inline constexpr double kBehindTiles2 = 1000002;
// DAVOKRed5 .. DAVOKRed1.
bool inRedRoom();
}  // namespace davok

namespace davok {
// What the eight minis share: the create that takes each one's travel axis
// and red-room sprite. Not an object of its own; each mini is a jump spike.
class MiniJumpSpike : public objJumpSpike {
 public:
  using Parent = objJumpSpike;
  void ev_create() override;
};
}  // namespace davok

#define QLMR_MINI_JUMP_SPIKE(Cls, Index)             \
  class Cls : public davok::MiniJumpSpike {          \
    QLMR_OBJECT(Cls, davok::MiniJumpSpike, Index)    \
  };
QLMR_MINI_JUMP_SPIKE(objMiniJumpSpike_UpOut, 34003)
QLMR_MINI_JUMP_SPIKE(objMiniJumpSpike_UpIn, 34004)
QLMR_MINI_JUMP_SPIKE(objMiniJumpSpike_RightOut, 34005)
QLMR_MINI_JUMP_SPIKE(objMiniJumpSpike_RightIn, 34006)
QLMR_MINI_JUMP_SPIKE(objMiniJumpSpike_LeftOut, 34007)
QLMR_MINI_JUMP_SPIKE(objMiniJumpSpike_LeftIn, 34008)
QLMR_MINI_JUMP_SPIKE(objJMiniJumpSpikeDownOut, 34009)
QLMR_MINI_JUMP_SPIKE(objMiniJumpSpike_DownIn, 34010)
#undef QLMR_MINI_JUMP_SPIKE

// Drops and rises with every jump like an Up-Out spike; once its trigger is set
// it also takes the speed it was given, for good.
class DAVOKJumpSpikeTrigger : public objJumpSpike {
  QLMR_OBJECT(DAVOKJumpSpikeTrigger, objJumpSpike, 34011)
 public:
  double trg = 0, v = 0, h = 0, dir = 0, spd = 0, pth = 0, triggered = 0;
  QLMR_VARS(trg, v, h, dir, spd, pth, triggered)
  void ev_create() override;
  void ev_step() override;
};

// Puts the eight full-size jump spikes of its room behind the tiles.
class objUlboJumpSpikeDepth : public engine::Instance {
  QLMR_OBJECT(objUlboJumpSpikeDepth, engine::Instance, 34012)
 public:
  void ev_room_start() override;
};
