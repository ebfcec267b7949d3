#pragma once
// Small gimmicks of the gravity-floor stage: gravity lines and circles that
// flip the Kid once a visit, a button on the switch board, and the mover that
// raises floor 5's gravity platforms and lowers one of its spikes.
#include "engine/engine.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_triggers.h"

class objPulkoGravLineH : public engine::Instance {
  QLMR_OBJECT(objPulkoGravLineH, engine::Instance, 21140)
 public:
  void ev_step() override;
};

class objPulkoGravLineV : public objPulkoGravLineH {
  QLMR_OBJECT(objPulkoGravLineV, objPulkoGravLineH, 21141)
};

class objPulkoGravCircle : public objPulkoGravLineH {
  QLMR_OBJECT(objPulkoGravCircle, objPulkoGravLineH, 21142)
 public:
  void ev_create() override;
};

class objPulkoButton : public objFreeTrigger {
  QLMR_OBJECT(objPulkoButton, objFreeTrigger, 21143)
 public:
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

class objPulkoObjectMover : public engine::Instance {
  QLMR_OBJECT(objPulkoObjectMover, engine::Instance, 21144)
 public:
  double t = 0, t2 = 0;
  QLMR_VARS(t, t2)
  void ev_step() override;
};

// Wall panels that turn the Kid's gravity over once a visit: shot from
// either side, or shot point-blank while he stands against the face.
class objPulkoShootWallFlipBruhR : public objShootRefresher {
  QLMR_OBJECT(objPulkoShootWallFlipBruhR, objShootRefresher, 21145)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
};

class objPulkoShootWallFlipBruhL : public objPulkoShootWallFlipBruhR {
  QLMR_OBJECT(objPulkoShootWallFlipBruhL, objPulkoShootWallFlipBruhR, 21146)
};

// A hidden mole: the first touch shows it, dings and kills.
class objPulkoYo : public engine::Instance {
  QLMR_OBJECT(objPulkoYo, engine::Instance, 21147)
 public:
  void ev_create() override;
  void ev_step() override;
};
