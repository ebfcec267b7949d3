#pragma once
// The scripted moving-block family and its controller.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objBetterBlock : public objBlock {
  QLMR_OBJECT(objBetterBlock, objBlock, 47)
};

class objBetterBlockCtrl : public engine::Instance {
  QLMR_OBJECT(objBetterBlockCtrl, engine::Instance, 262)
};
