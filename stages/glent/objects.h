#pragma once
// The flip-on-jump stage's own objects: the random controllers that reverse
// the Kid's controls and flip his gravity, the guard against holding both
// directions, the shoot-only save point, the gravity line, the survival timer
// of the last challenge and the drifting dots of the star field.
#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"

// Reversed controls now and then (the first two rooms), only while on screen.
class objGlentKidCont1 : public engine::Instance {
  QLMR_OBJECT(objGlentKidCont1, engine::Instance, 27900)
 public:
  double a = 0, b = 0;
  QLMR_VARS(a, b)
  void ev_create() override;
  void ev_step() override;
};

// Gravity flips now and then (the next two rooms), only while on screen.
class objGlentKidCont2 : public engine::Instance {
  QLMR_OBJECT(objGlentKidCont2, engine::Instance, 27901)
 public:
  double a = 0, b = 0;
  QLMR_VARS(a, b)
  void ev_create() override;
  void ev_step() override;
};

// Both, everywhere (the last three rooms).
class objGlentKidCont3 : public engine::Instance {
  QLMR_OBJECT(objGlentKidCont3, engine::Instance, 27902)
 public:
  double a = 0, b = 0;
  QLMR_VARS(a, b)
  void ev_create() override;
  void ev_step() override;
};

// Both direction keys held: the Kid stands still.
class objGlentBugFix : public engine::Instance {
  QLMR_OBJECT(objGlentBugFix, engine::Instance, 27903)
 public:
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objGlentBugFix)
};

// Saves on the shoot key only; bullets pass.
class objGlentSave : public objSave {
  QLMR_OBJECT(objGlentSave, objSave, 27904)
 public:
  void ev_create() override;
  void ev_user(int n) override;
  void ev_alarm(int n) override;
  void ev_animation_end() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
};

// Flips the Kid once per contact in the flip-on-jump mode.
class objGlentLine : public engine::Instance {
  QLMR_OBJECT(objGlentLine, engine::Instance, 27905)
 public:
  double flipped = 1;
  QLMR_VARS(flipped)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_animation_end() override;
  void col_objPlayer(objPlayer& other);
};

// Fifteen seconds under a cherry a second, then the way on.
class objGlentAvoidance : public engine::Instance {
  QLMR_OBJECT(objGlentAvoidance, engine::Instance, 27906)
 public:
  double timer = 0, a = 15;
  QLMR_VARS(timer, a)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objGlentDotSpawner : public engine::Instance {
  QLMR_OBJECT(objGlentDotSpawner, engine::Instance, 27907)
 public:
  double a = 0;
  QLMR_VARS(a)
  void ev_create() override;
  void ev_step() override;
};

class objGlentDot1 : public engine::Instance {
  QLMR_OBJECT(objGlentDot1, engine::Instance, 27908)
 public:
  void ev_create() override;
  void ev_room_start() override;
  void ev_outside_room() override { instance_destroy(); }
};

namespace glent {
// The stage's chain in play order; the room table keeps rGlent7 apart.
int nextRoom(int from);
}  // namespace glent
