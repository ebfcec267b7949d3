#pragma once
// Railings and grinding. A railing is only a drawing with an invisible mask
// holding its rail line; the legs (a hidden box at the Kid's feet) find the
// mask under a falling Kid, slide him along it at 6 a step the way he faces,
// and keep him flying at that speed after he leaves it until a block stops him.
#include "engine/engine.h"
#include "stages/melbovo/balloon.h"

class objMelbovoRailing : public engine::Instance {
  QLMR_OBJECT(objMelbovoRailing, engine::Instance, 53020)
  QLMR_DRAW_ONLY_PICTURES(objMelbovoRailing);
 public:
  void ev_create() override;
  void ev_draw() override;
};
class objMelbovoRailing2 : public objMelbovoRailing {  // falls 16 left to right
  QLMR_OBJECT(objMelbovoRailing2, objMelbovoRailing, 53021)
 public:
  void ev_create() override;
  void ev_draw() override;
};
class objMelbovoRailing3 : public objMelbovoRailing {  // rises 16 left to right
  QLMR_OBJECT(objMelbovoRailing3, objMelbovoRailing, 53022)
 public:
  void ev_create() override;
  void ev_draw() override;
};

// The rail line: its y at the tile's left and right edge.
class objMelbovoRailingMask : public engine::Instance {
  QLMR_OBJECT(objMelbovoRailingMask, engine::Instance, 53023)
 public:
  double left = 0, right = 0;
  QLMR_VARS(left, right)
  void ev_create() override;
};
class objMelbovoRailingMask2 : public objMelbovoRailingMask {
  QLMR_OBJECT(objMelbovoRailingMask2, objMelbovoRailingMask, 53024)
 public:
  void ev_create() override;
};
class objMelbovoRailingMask3 : public objMelbovoRailingMask {
  QLMR_OBJECT(objMelbovoRailingMask3, objMelbovoRailingMask, 53025)
 public:
  void ev_create() override;
};

class objMelbovoPlayerLegs : public engine::Instance {
  QLMR_OBJECT(objMelbovoPlayerLegs, engine::Instance, 503)
 public:
  double connected = 0, keep_speed = 0;
  // The Kid's place along the current rail tile, 0 at its left edge to 1 at its right (the game keeps it on the Kid).
  double k = 0;
  QLMR_VARS(connected, keep_speed, k)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
};

class objMelbovoSpark : public engine::Instance {
  QLMR_OBJECT(objMelbovoSpark, engine::Instance, 53026)
 public:
  void ev_create() override;
  void ev_step() override;
};
