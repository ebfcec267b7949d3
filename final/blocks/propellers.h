#pragma once
// Propeller blocks: solid blocks whose propeller face kills and blows wind
// along a wind area in front of them. The Kid's own step turns the push the
// areas give him into speed; a bubble in the wind is pushed twice as hard.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoPropelorBlock : public objBlock {
  QLMR_OBJECT(objMirvoPropelorBlock, objBlock, 48040)
 public:
  double wind_dir = 0, wind_pow = 0.2, t = 0, part_frequency = 6;
  QLMR_VARS(wind_dir, wind_pow, t, part_frequency)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
};

class objMirvoPropelorBlockUp : public objMirvoPropelorBlock {
  QLMR_OBJECT(objMirvoPropelorBlockUp, objMirvoPropelorBlock, 48041)
 public:
  void ev_create() override;
};
class objMirvoPropelorBlockDown : public objMirvoPropelorBlock {
  QLMR_OBJECT(objMirvoPropelorBlockDown, objMirvoPropelorBlock, 48042)
 public:
  void ev_create() override;
};
class objMirvoPropelorBlockLeft : public objMirvoPropelorBlock {
  QLMR_OBJECT(objMirvoPropelorBlockLeft, objMirvoPropelorBlock, 48043)
 public:
  void ev_create() override;
};
class objMirvoPropelorBlockRight : public objMirvoPropelorBlock {
  QLMR_OBJECT(objMirvoPropelorBlockRight, objMirvoPropelorBlock, 48044)
 public:
  void ev_create() override;
};

// The deadly face, laid over the strip the block's own box leaves out.
class objMirvoPropelorBlockKillerPart : public objPlayerKiller {
  QLMR_OBJECT(objMirvoPropelorBlockKillerPart, objPlayerKiller, 48045)
};

class objMirvoPropelorBlockPart : public engine::Instance {
  QLMR_OBJECT(objMirvoPropelorBlockPart, engine::Instance, 48046)
 public:
  double shrink = 0;
  QLMR_VARS(shrink)
  void ev_create() override;
  void ev_step() override;
  void ev_animation_end() override;
};

class objMirvoPropelorBlockWindArea : public engine::Instance {
  QLMR_OBJECT(objMirvoPropelorBlockWindArea, engine::Instance, 48047)
 public:
  double wind_dir = 0, wind_pow = 0.2;
  QLMR_VARS(wind_dir, wind_pow)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

