#pragma once
// What the dusk rooms hold: bounce toggles that throw the Kid up every step he is
// inside them and, 50 steps after the first touch, trade places with the
// killer blocks; the sound stopper; the cherry circles of the snow and dusk
// rooms; and the hidden spike that slides out when its entry is set. Toggles
// and killer blocks also serve the sixth star stage.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stages/dream/gim/forest.h"

// The once-only motion start both cell kinds share.
struct DreamCellMotion {
  double trg = 0, h = 0, v = 0, dir = 0, spd = 0;
  bool triggered2 = false;
  void motion_start(engine::Instance& self);
};

class objTibbobounceToggle : public engine::Instance, public DreamCellMotion {
  QLMR_OBJECT(objTibbobounceToggle, engine::Instance, 25620)
 public:
  bool triggered = false, playBeeps = false;
  double switcherObject1 = -1, switcherObject2 = -1;
  QLMR_VARS(triggered, playBeeps, switcherObject1, switcherObject2, trg, h, v, dir, spd, triggered2)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_draw() override;
};

class objTibboMYkillerObj : public objPlayerKiller, public DreamCellMotion {
  QLMR_OBJECT(objTibboMYkillerObj, objPlayerKiller, 25621)
 public:
  QLMR_VARS(trg, h, v, dir, spd, triggered2)
  void ev_create() override;
  void ev_begin_step() override { motion_start(*this); }
};

class objFenkStopBounceSound : public engine::Instance {
  QLMR_OBJECT(objFenkStopBounceSound, engine::Instance, 25622)
 public:
  void ev_room_end() override;
  QLMR_DRAWS_NOTHING(objFenkStopBounceSound)
};

class objDurbiSnowCherryCircle : public DreamCherryRing {
  QLMR_OBJECT(objDurbiSnowCherryCircle, engine::Instance, 25623)
 public:
  QLMR_VARS(numCherries, dt, motion, radius, t, cherries)
  void ev_create() override { ring_create(); }
  void ev_room_start() override;
  void ev_step() override { ring_step(); }
};

class objFenkCherryCircle : public DreamCherryRing {
  QLMR_OBJECT(objFenkCherryCircle, engine::Instance, 25624)
 public:
  QLMR_VARS(numCherries, dt, motion, radius, t, cherries)
  void ev_create() override { ring_create(); }
  void ev_room_start() override;
  void ev_step() override { ring_step(); }
};

class objDulvaSideTriggerSpike : public engine::Instance {
  QLMR_OBJECT(objDulvaSideTriggerSpike, engine::Instance, 25625)
 public:
  double trg = 1;
  QLMR_VARS(trg)
  void ev_create() override { trg = 1; }
  void ev_step() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};
