#pragma once
// The station's two small solids: the invisible doorway wall that goes when its
// trigger is set, and the metal bar that bounces between blocks carrying the Kid.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"

class objBlockTrig_Kuvo : public objBlock {
  QLMR_OBJECT(objBlockTrig_Kuvo, objBlock, 535)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_step() override;
};

class objMoser_Kuvo : public objBetterBlock {
  QLMR_OBJECT(objMoser_Kuvo, objBetterBlock, 536)
 public:
  void ev_create() override;
  void col_objBlock(objBlock& other);
};
