#pragma once
// The dragon fight's small objects: the camera that settles the view after a
// shake, trail copies, roar rings, warning marks, fireballs, the acid pool,
// sparks and the beaten dragon. The bigger attacks live here as kinds too.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objPlayerKiller.h"

class objPlayer;

class objMelbovoBossCamera : public engine::Instance {
  QLMR_OBJECT(objMelbovoBossCamera, engine::Instance, 53072)
 public:
  void ev_step() override;
};

class objMelbovoTrail : public engine::Instance {
  QLMR_OBJECT(objMelbovoTrail, engine::Instance, 53073)
 public:
  void ev_create() override;
  void ev_step() override;
};
// Leaves a fading copy of `src` just behind it, facing `xscale`.
void melbovoTrailOf(const engine::Instance& src, double xscale);

class objMelbovoDragonSoundWave : public engine::Instance {
  QLMR_OBJECT(objMelbovoDragonSoundWave, engine::Instance, 53074)
 public:
  double t = 0, r = 64, rad_inc = 8;
  QLMR_VARS(t, r, rad_inc)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objMelbovoDragonHint : public engine::Instance {
  QLMR_OBJECT(objMelbovoDragonHint, engine::Instance, 53075)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objMelbovoDragonBall : public engine::Instance {
  QLMR_OBJECT(objMelbovoDragonBall, engine::Instance, 53076)
 public:
  double kill = 1, effectTrail = 1;
  QLMR_VARS(kill, effectTrail)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void col_kid(objPlayer& kid);
};

class objMelbovoDragonBallBig : public engine::Instance {
  QLMR_OBJECT(objMelbovoDragonBallBig, engine::Instance, 53077)
 public:
  double kill = 1, effectTrail = 1, i = 0, a = engine::noone;
  QLMR_VARS(kill, effectTrail, i, a)
  void ev_create() override;
  void ev_step() override;
  void col_kid(objPlayer& kid);
};

// The pool kills only while shown: it lies hidden below the room until the
// second phase raises it.
class objMelbovoAcidTop : public engine::Instance {
  QLMR_OBJECT(objMelbovoAcidTop, engine::Instance, 53078)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_kid(objPlayer& kid);
};

class objMelbovoAcidInside : public engine::Instance {
  QLMR_OBJECT(objMelbovoAcidInside, engine::Instance, 53079)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_kid(objPlayer& kid);
};

class objMelbovoSparkle : public engine::Instance {
  QLMR_OBJECT(objMelbovoSparkle, engine::Instance, 53080)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};

class objMelbovoBossDown : public engine::Instance {
  QLMR_OBJECT(objMelbovoBossDown, engine::Instance, 53081)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

// ---- Snakes: rows or a random four burst out of the floor -------------------

class objMelbovoBigSnekAttack : public engine::Instance {
  QLMR_OBJECT(objMelbovoBigSnekAttack, engine::Instance, 53082)
 public:
  double t = 0, pattern = 1, i = 0;
  std::vector<double> position;
  QLMR_VARS(t, pattern, i, position)
  void ev_create() override;
  void ev_step() override;
};

class objMelbovoBigSnek : public engine::Instance {
  QLMR_OBJECT(objMelbovoBigSnek, engine::Instance, 53090)
 public:
  double t = 0, killer = 0, special = 0, a = engine::noone;
  QLMR_VARS(t, killer, special, a)
  void ev_create() override;
  void ev_step() override;
  void col_kid(objPlayer& kid);
};

class objMelbovoBigSnekEffect : public engine::Instance {
  QLMR_OBJECT(objMelbovoBigSnekEffect, engine::Instance, 53091)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objMelbovoBigSnekWave : public engine::Instance {
  QLMR_OBJECT(objMelbovoBigSnekWave, engine::Instance, 53092)
 public:
  double t = 0, killer = 1;
  QLMR_VARS(t, killer)
  void ev_create() override;
  void ev_step() override;
  void col_kid(objPlayer& kid);
};

// ---- Balloons: marks, then a real balloon and a fake one ---------------------

class objMelbovoDragonBalloonSpawner : public engine::Instance {
  QLMR_OBJECT(objMelbovoDragonBalloonSpawner, engine::Instance, 53083)
 public:
  double t = 0, i = 0;
  std::vector<double> position;
  QLMR_VARS(t, i, position)
  void ev_create() override;
  void ev_step() override;
};

class objMelbovoBalloonFake : public engine::Instance {
  QLMR_OBJECT(objMelbovoBalloonFake, engine::Instance, 53093)
 public:
  void ev_create() override;
  void ev_animation_end() override;
  void col_kid(objPlayer& kid);
};

// ---- Bubbles: two turning rings, one harmless, both white before they move --

class objMelbovoBubbleHandler : public engine::Instance {
  QLMR_OBJECT(objMelbovoBubbleHandler, engine::Instance, 53084)
 public:
  double state = 0, t = 0, pattern = 0, fake = 0, angle = 0, shrink = 0, move_x = 0, r = 0, i = 0;
  QLMR_VARS(state, t, pattern, fake, angle, shrink, move_x, r, i)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

// An earlier handler nothing places or makes: every ring it opens is mixed
// (the first three bubbles deadly) and drifts on until it leaves the room.
class objMelbovoBubbleHandler_old : public engine::Instance {
  QLMR_OBJECT(objMelbovoBubbleHandler_old, engine::Instance, 53096)
 public:
  double state = 0, t = 0, pattern = 0, angle = 0, move_x = 0, r = 0, i = 0;
  QLMR_VARS(state, t, pattern, angle, move_x, r, i)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objMelbovoBubble : public engine::Instance {
  QLMR_OBJECT(objMelbovoBubble, engine::Instance, 53094)
 public:
  double killer = 0, parent = engine::noone, phase = 0;
  QLMR_VARS(killer, parent, phase)
  void ev_create() override;
  void ev_begin_step() override;
  void col_block(engine::Instance& block);
  void col_kid(objPlayer& kid);
  void popBubble();
};

// ---- Eggs and the mini dragons they hatch ------------------------------------

class objMelbovoDragonEgg : public engine::Instance {
  QLMR_OBJECT(objMelbovoDragonEgg, engine::Instance, 53085)
 public:
  double spike = 0, left = 0;
  QLMR_VARS(spike, left)
  void ev_create() override;
  void ev_step() override;
};

class objMelbovoDragonEggShell : public engine::Instance {
  QLMR_OBJECT(objMelbovoDragonEggShell, engine::Instance, 53095)
 public:
  double spin = 0, spin2 = 0;
  QLMR_VARS(spin, spin2)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objMelbovoDragonMini : public objMovingPlatform {
  QLMR_OBJECT(objMelbovoDragonMini, objMovingPlatform, 53086)
 public:
  double left = 0, alpha = 0.8;
  QLMR_VARS(left, alpha)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
};

class objMelbovoDragonMini2 : public objPlayerKiller {
  QLMR_OBJECT(objMelbovoDragonMini2, objPlayerKiller, 53087)
 public:
  double left = 0;
  QLMR_VARS(left)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class objMelbovoDragonMiniDown : public engine::Instance {
  QLMR_OBJECT(objMelbovoDragonMiniDown, engine::Instance, 53088)
 public:
  void ev_create() override;
};
