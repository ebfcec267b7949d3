#pragma once
// The ice caverns' puzzles: a floor button and keys set trigger entries;
// waters move once by a fixed distance and cages break open when their entry
// is set; vines on a cage go with it. Also the caverns' spikes, door and decor.
#include "engine/engine.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

class objMabbockWaterLevelTrigger : public engine::Instance {
  QLMR_OBJECT(objMabbockWaterLevelTrigger, engine::Instance, 39000)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_room_start() override;
  void col_objPlayer(objPlayer& other);
};

// What a surface segment and the stretched body below it share: both are
// plain waters that move once by a fixed distance when their entry is set.
// Not an object of its own: each kind's parent is the water.
class MabbockTriggerWaterMove : public objWater3 {
 public:
  double trg = 0, time = 0, spd = 0, dir = 0, v = 0, h = 0, timestore = 0, triggered = 0;
  void ev_create() override;
  void ev_step() override;
};

// A surface segment; the stretched body below it moves the same way.
class objMabbockTriggerWaterTop : public MabbockTriggerWaterMove {
  QLMR_OBJECT(objMabbockTriggerWaterTop, objWater3, 39001)
 public:
  QLMR_VARS(trg, time, spd, dir, v, h, timestore, triggered)
};

class objMabbockTriggerWater : public MabbockTriggerWaterMove {
  QLMR_OBJECT(objMabbockTriggerWater, objWater3, 39002)
 public:
  QLMR_VARS(trg, time, spd, dir, v, h, timestore, triggered)
};

class objMabbockKey : public objFreeTrigger {
  QLMR_OBJECT(objMabbockKey, objFreeTrigger, 39003)
 public:
  double playsound = 1;
  QLMR_VARS(playsound)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

class objMabbockCage : public objBlock {
  QLMR_OBJECT(objMabbockCage, objBlock, 39004)
 public:
  double trg = 0, triggered = 0;
  QLMR_VARS(trg, triggered)
  void ev_create() override;
  void ev_step() override;
};

class objMabbockCageVineR : public objWalljumpR {
  QLMR_OBJECT(objMabbockCageVineR, objWalljumpR, 39005)
 public:
  void ev_step() override;
};

class objMabbockCageVineL : public objWalljumpL {
  QLMR_OBJECT(objMabbockCageVineL, objWalljumpL, 39006)
 public:
  void ev_step() override;
};

// The second bonus room's walls: a plain solid that shimmers.
class objMabbockSecretBlock : public objBlock {
  QLMR_OBJECT(objMabbockSecretBlock, objBlock, 39007)
 public:
  void ev_create() override;
};

class objMabbockIceSpikeUp : public objPlayerKiller {
  QLMR_OBJECT(objMabbockIceSpikeUp, objPlayerKiller, 39008)
};
class objMabbockIceSpikeDown : public objPlayerKiller {
  QLMR_OBJECT(objMabbockIceSpikeDown, objPlayerKiller, 39009)
};
class objMabbockIceSpikeLeft : public objPlayerKiller {
  QLMR_OBJECT(objMabbockIceSpikeLeft, objPlayerKiller, 39010)
};
class objMabbockIceSpikeRight : public objPlayerKiller {
  QLMR_OBJECT(objMabbockIceSpikeRight, objPlayerKiller, 39011)
};

// The door out of the last ice cavern onto the deck.
class objMabbockOutsideDoor : public objRoomChanger {
  QLMR_OBJECT(objMabbockOutsideDoor, objRoomChanger, 39012)
};

class objMabbockRopeDecor : public engine::Instance {
  QLMR_OBJECT(objMabbockRopeDecor, engine::Instance, 39013)
};
class objMabbockPoleDecor : public engine::Instance {
  QLMR_OBJECT(objMabbockPoleDecor, engine::Instance, 39014)
};
class objMabbockAnchor : public engine::Instance {
  QLMR_OBJECT(objMabbockAnchor, engine::Instance, 39015)
};
