/*
 * Declares the enemies, whose main difference is how they treat distance and touch. Those derived
 * from a DoNotDeactivate kind keep running far from the view, while the plain instances may be put
 * to sleep there. Most handle the Kid in their own col_objPlayer; the tower leaves that to its
 * killer base.
 */
#pragma once
// Walking and flying enemies: goombas, exploding goombas, paragoombas, the fake
// paragoomba, and the goomba tower that grows on the mushroom and chases.
#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stages/tallimor/markers.h"

// Named here without their headers, since the tower's handlers take them by reference.
class objTallimorAxe;
class objTallimorShinyBlock;

class objTallimorGoomba : public engine::Instance {
  QLMR_OBJECT(objTallimorGoomba, engine::Instance, 22050)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorExplodingGoomba : public objTallimorDoNotDeactivate {
  QLMR_OBJECT(objTallimorExplodingGoomba, objTallimorDoNotDeactivate, 22051)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& kid);
};

// Invisible and still; kills on any touch and blows up when stomped.
class objTallimorExplodingGoomba2 : public objTallimorDoNotDeactivate {
  QLMR_OBJECT(objTallimorExplodingGoomba2, objTallimorDoNotDeactivate, 22052)
 public:
  void col_objPlayer(objPlayer& kid);
};

class objTallimorGoombaDead : public engine::Instance {
  QLMR_OBJECT(objTallimorGoombaDead, engine::Instance, 22053)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objTallimorParagoomba : public engine::Instance {
  QLMR_OBJECT(objTallimorParagoomba, engine::Instance, 22054)
 public:
  // Steps since creation, the phase of the bobbing.
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorParagoombaFake : public engine::Instance {
  QLMR_OBJECT(objTallimorParagoombaFake, engine::Instance, 22055)
 public:
  // flag goes from 0 to 1 when the trigger strip is touched, and to 2 when the slide is over.
  double t = 0, flag = 0;
  QLMR_VARS(t, flag)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorParagoombaTrigger : public engine::Instance {
  QLMR_OBJECT(objTallimorParagoombaTrigger, engine::Instance, 22056)
 public:
  void col_objPlayer(objPlayer& kid);
};

// Its own collision handlers cover the axe, which destroys it, and shiny blocks, which it breaks
// during the chase.
class objTallimorGoombaTower : public objTallimorDoNotDeactivateKiller {
  QLMR_OBJECT(objTallimorGoombaTower, objTallimorDoNotDeactivateKiller, 22057)
 public:
  // spin_timer must stay 360 / spin_speed, here 45, or the spin ends short of or beyond a full
  // turn; ev_create works it out again.
  double spd = -0.5, spin = 0, spin_speed = 8, spin_timer = 45, chase = 0;
  QLMR_VARS(spd, spin, spin_speed, spin_timer, chase)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  void col_objTallimorAxe(objTallimorAxe& axe);
  void col_objTallimorShinyBlock(objTallimorShinyBlock& block);
};
