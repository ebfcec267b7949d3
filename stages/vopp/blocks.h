#pragma once
// The drawing stage's own blocks and spikes. Each breaks under the thrown
// eraser; outside the secret rooms they draw nothing themselves (the stage's
// renderers fill and shade them). The up spike can be armed: it then counts
// down 100 steps under an alarm picture and walks along the blocks beneath it.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objVopp_Eraser;
class objFreeTrigger;

class objVopp_block : public objBlock {
  QLMR_OBJECT(objVopp_block, objBlock, 36020)
  QLMR_DRAW_ONLY_PICTURES(objVopp_block);
 public:
  void ev_create() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
};

// A block that turns walking spikes back; with `joke` 1 it is the joke block,
// which hides above the room when erased and sends fog in for ever.
class objVopp_BlockBounce : public objBlock {
  QLMR_OBJECT(objVopp_BlockBounce, objBlock, 36021)
 public:
  double joke = 0, t = 0;
  QLMR_VARS(joke, t)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
};

class objVopp_SpikeUp : public objPlayerKiller {
  QLMR_OBJECT(objVopp_SpikeUp, objPlayerKiller, 36022)
  QLMR_DRAW_ONLY_PICTURES(objVopp_SpikeUp);
 public:
  double lets_fucking_goooo = 0;  // 0 idle, 1 counting down, 2 walking
  double t = 100, h = 0, pos = 32;
  QLMR_VARS(lets_fucking_goooo, t, h, pos)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
  void col_objVopp_BlockBounce(objVopp_BlockBounce& other);
};

// Looks like an up spike and kills nothing; walks at once when armed.
class objVopp_SpikeUpButNot : public engine::Instance {
  QLMR_OBJECT(objVopp_SpikeUpButNot, engine::Instance, 36023)
 public:
  double lets_fucking_goooo = 0, h = 0;
  QLMR_VARS(lets_fucking_goooo, h)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
};

// The three plain spikes share one shape: a killer that breaks under the
// eraser and draws a black silhouette in the secret rooms.
class objVopp_SpikeLeft : public objPlayerKiller {
  QLMR_OBJECT(objVopp_SpikeLeft, objPlayerKiller, 36024)
 public:
  void ev_create() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
  void col_objFreeTrigger(objFreeTrigger& other);
};

class objVopp_SpikeDown : public objPlayerKiller {
  QLMR_OBJECT(objVopp_SpikeDown, objPlayerKiller, 36025)
 public:
  void ev_create() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
  void col_objFreeTrigger(objFreeTrigger& other);
};

class objVopp_SpikeRight : public objPlayerKiller {
  QLMR_OBJECT(objVopp_SpikeRight, objPlayerKiller, 36026)
 public:
  void ev_create() override;
  void ev_draw() override;
  void col_objVopp_Eraser(objVopp_Eraser& other);
};

// An invisible killer.
class objVopp_WackySpikeDown : public objPlayerKiller {
  QLMR_OBJECT(objVopp_WackySpikeDown, objPlayerKiller, 36027)
 public:
  void ev_create() override;
  QLMR_DRAWS_NOTHING(objVopp_WackySpikeDown)
  void col_objVopp_Eraser(objVopp_Eraser& other);
  void col_objFreeTrigger(objFreeTrigger& other);
};
