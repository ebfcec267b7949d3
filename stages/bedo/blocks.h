#pragma once
// The laser city's walls, see-through blocks, backdrop tiles, animated decor,
// the blue jump-through platform, the warp of the last corridor and the
// unplaced sun item.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarps.h"

#define QLMR_BEDO_BLOCK(Cls, Index)  \
  class Cls : public objBlock {      \
    QLMR_OBJECT(Cls, objBlock, Index) \
  };
QLMR_BEDO_BLOCK(objBedozBbblock, 27250)
QLMR_BEDO_BLOCK(objBedozBblockflat, 27251)
QLMR_BEDO_BLOCK(objBedozBblockHor, 27252)
QLMR_BEDO_BLOCK(objBedozBblockVer, 27253)
QLMR_BEDO_BLOCK(objBedozWindowBlock, 27254)
QLMR_BEDO_BLOCK(objBedozWindowBlock2, 27255)
QLMR_BEDO_BLOCK(objBedozobject276, 27256)
QLMR_BEDO_BLOCK(objBedozobject279, 27257)
QLMR_BEDO_BLOCK(objBedozBblockDonger, 27258)
QLMR_BEDO_BLOCK(objBedozBblockExtraThin, 27259)
#undef QLMR_BEDO_BLOCK

// Look like blocks or sit behind the play: nothing collides with them.
#define QLMR_BEDO_SCENERY(Cls, Index)          \
  class Cls : public engine::Instance {        \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
  };
QLMR_BEDO_SCENERY(objBedozBblockSecret, 27260)
QLMR_BEDO_SCENERY(objBedozBblockSecret1, 27261)
QLMR_BEDO_SCENERY(objBedozBblockBG, 27262)
QLMR_BEDO_SCENERY(objBedozBblockBG_PurpleLight, 27263)
QLMR_BEDO_SCENERY(objBedozBblockBG_Window, 27264)
QLMR_BEDO_SCENERY(objBedozBblockBG_BetterWindow, 27265)
#undef QLMR_BEDO_SCENERY

// Animated decor: each create only sets its animation speed.
#define QLMR_BEDO_GIF(Cls, ParentCls, Index) \
  class Cls : public ParentCls {             \
    QLMR_OBJECT(Cls, ParentCls, Index)       \
   public:                                   \
    void ev_create() override;               \
  };
QLMR_BEDO_GIF(objBedozBblockGif, objBlock, 27270)
QLMR_BEDO_GIF(objBedozBblockGif1, objBlock, 27271)
QLMR_BEDO_GIF(objBedozBblockGif2, objBlock, 27272)
QLMR_BEDO_GIF(objBedozBblockGif2GZR, objBlock, 27273)
QLMR_BEDO_GIF(objBedozBblockBG_Gif, engine::Instance, 27274)
QLMR_BEDO_GIF(objBedozBblockBG_Gif1, engine::Instance, 27275)
QLMR_BEDO_GIF(objBedozBblockBG_Gif2, engine::Instance, 27276)
#undef QLMR_BEDO_GIF

class objBedozBluePlat : public objPlatform {
  QLMR_OBJECT(objBedozBluePlat, objPlatform, 27280)
 public:
  void ev_create() override { yspeed = 0; }
};

class objBedozWarp : public objRoomChanger {
  QLMR_OBJECT(objBedozWarp, objRoomChanger, 27281)
};

class objBedoSecretItem : public objVashmereSecretItem {
  QLMR_OBJECT(objBedoSecretItem, objVashmereSecretItem, 27282)
 public:
  void ev_draw() override;
};
