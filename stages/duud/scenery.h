#pragma once
// The dream world's pictures and its two secret items.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "stageflow/objItems.h"

// A big picture in the first secret room that kills on touch.
class object249 : public objPlayerKiller {
  QLMR_OBJECT(object249, objPlayerKiller, 34104)
 public:
  void ev_create() override {}
};

#define QLMR_DUUD_PICTURE(Cls, Index)          \
  class Cls : public engine::Instance {        \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
  };
QLMR_DUUD_PICTURE(object250, 34105)
QLMR_DUUD_PICTURE(object251, 34106)
QLMR_DUUD_PICTURE(object260, 34107)
QLMR_DUUD_PICTURE(object261, 34108)
#undef QLMR_DUUD_PICTURE

class object262 : public objVashmereSecretItem {
  QLMR_OBJECT(object262, objVashmereSecretItem, 34109)
};

class object263 : public objVashmereSecretItem {
  QLMR_OBJECT(object263, objVashmereSecretItem, 34110)
};
