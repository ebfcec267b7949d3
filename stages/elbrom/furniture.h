#pragma once
// The pastel stage's furniture: the pulsing warp (a negative target ends the
// stage), the blocks that open while the plain green jet passes, the pastel
// jump-through platform and the code-less scenery.
#include "assets/ids/elbrom.h"
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objWarps.h"

class objPasteloftWarp : public objRoomChanger {
  QLMR_OBJECT(objPasteloftWarp, objRoomChanger, 26000)
 public:
  double pSize = 1, pMag = 0.2;
  QLMR_VARS(pSize, pMag)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

// Solid while no plain green jet overlaps them, blank and open while one does.
class PasteloftSpecialBlock : public objBlock {
 public:
  void ev_step() override;

 protected:
  virtual int closedSprite() const = 0;
};

#define QLMR_PASTELOFT_SPECIAL_BLOCK(Cls, Index, Sprite)           \
  class Cls : public PasteloftSpecialBlock {                       \
    QLMR_OBJECT(Cls, objBlock, Index)                              \
                                                                   \
   protected:                                                      \
    int closedSprite() const override { return Sprite; }           \
  };
QLMR_PASTELOFT_SPECIAL_BLOCK(objPasteloftBlockSpecial, 26001, sprPasteloftBlock)
QLMR_PASTELOFT_SPECIAL_BLOCK(objPasteloftBlockSpecial2, 26002, sprPasteloftBlock16_2)
QLMR_PASTELOFT_SPECIAL_BLOCK(objPasteloftBlockSpecial3, 26003, sprPasteloftBlock3)
#undef QLMR_PASTELOFT_SPECIAL_BLOCK

class objPasteloftPlatform : public objPlatform {
  QLMR_OBJECT(objPasteloftPlatform, objPlatform, 26004)
};

// Scenery: drawn, never met.
#define QLMR_PASTELOFT_SCENERY(Cls, Index) \
  class Cls : public engine::Instance {    \
    QLMR_OBJECT(Cls, engine::Instance, Index) \
  };
QLMR_PASTELOFT_SCENERY(objPasteloftBlock, 26010)
QLMR_PASTELOFT_SCENERY(objPasteloftBlock2, 26011)
QLMR_PASTELOFT_SCENERY(objPasteloftBlock3, 26012)
QLMR_PASTELOFT_SCENERY(objPasteloftBlock16_1, 26013)
QLMR_PASTELOFT_SCENERY(objPasteloftBlock16_2, 26014)
QLMR_PASTELOFT_SCENERY(objPasteloftBlock16_3, 26015)
QLMR_PASTELOFT_SCENERY(objPasteloftHeader, 26016)
QLMR_PASTELOFT_SCENERY(objPasteloftHeader2, 26017)
QLMR_PASTELOFT_SCENERY(objPasteloftVCtrl, 26018)
#undef QLMR_PASTELOFT_SCENERY
