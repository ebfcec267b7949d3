#pragma once
// The boat rooms' enemies. They sleep ahead of the screen and wake when the
// scroller's outline reaches them: the Brollow charges left (its warning sign
// shows first), the Katonbyon flies left and drops one bomb on the Kid, and
// MrI stands and fires aimed shots. One cannonball kills any of them.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "stages/mabbock/boat.h"

class objMabbockBrollow : public objPlayerKiller {
  QLMR_OBJECT(objMabbockBrollow, objPlayerKiller, 39030)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void col_objMabbockCannonball(objMabbockCannonball& other);
};

class objMabbockBrollowWarning : public engine::Instance {
  QLMR_OBJECT(objMabbockBrollowWarning, engine::Instance, 39031)
 public:
  double activated = 0, existTime = 50;
  QLMR_VARS(activated, existTime)
  void ev_create() override;
  void ev_step() override;
  void col_objMabbockScrollBoundary(objMabbockScrollBoundary& other);
};

class objMabbockKatonbyon : public objPlayerKiller {
  QLMR_OBJECT(objMabbockKatonbyon, objPlayerKiller, 39032)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void col_objMabbockCannonball(objMabbockCannonball& other);
};

class objMabbockKatonbyonBomb : public objPlayerKiller {
  QLMR_OBJECT(objMabbockKatonbyonBomb, objPlayerKiller, 39033)
 public:
  void ev_step() override;
  void ev_outside_room() override;
};

class objMabbockMrI : public objPlayerKiller {
  QLMR_OBJECT(objMabbockMrI, objPlayerKiller, 39034)
 public:
  double projTimer = 75, time = 75, activated = 0;
  QLMR_VARS(projTimer, time, activated)
  void ev_create() override;
  void ev_step() override;
  void col_objMabbockCannonball(objMabbockCannonball& other);
};

// Flies on where it was aimed, beyond the room too, until the room ends.
class objMabbockMrIShot : public objPlayerKiller {
  QLMR_OBJECT(objMabbockMrIShot, objPlayerKiller, 39035)
 public:
  void ev_create() override;
};
