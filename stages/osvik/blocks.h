#pragma once
// Look-alike blocks: the breakable one shatters when shot; its negative-world
// twin kills the Kid who shoots it, wherever he stands.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objBullet;

class objOsvik_BreakBlock : public objBlock {
  QLMR_OBJECT(objOsvik_BreakBlock, objBlock, 37080)
 public:
  double destroy = 0;
  QLMR_VARS(destroy)
  void ev_create() override;
  void ev_step() override;
  void col_objBullet(objBullet& other);
};

class objOsvik_KillerBlock : public objBlock {
  QLMR_OBJECT(objOsvik_KillerBlock, objBlock, 37081)
 public:
  void ev_create() override;
  void col_objBullet(objBullet& other);
};
