#pragma once
// The worm boss: a head dragging a chain of segments through the floor and the
// walls; four counted hits destroy a part and the worm splits there.
#include <vector>

#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stages/tallimor/markers.h"

class objTallimorOrb : public engine::Instance {
  QLMR_OBJECT(objTallimorOrb, engine::Instance, 22080)
 public:
  void ev_create() override;
  void col_objBullet(objBullet& b);
};

class objTallimorBoss : public objTallimorDoNotDeactivateKiller {
  QLMR_OBJECT(objTallimorBoss, objTallimorDoNotDeactivateKiller, 22081)
 public:
  double bodyparts = 25, separator = 36, maxSpeed = 11, hp = 4, iframes = 0, sat = 0, mode = 0, destroy = -1,
         dig = 0, initialWorm = 0, a = engine::noone, b = engine::noone;
  std::vector<double> body;
  QLMR_VARS(bodyparts, separator, maxSpeed, hp, iframes, sat, mode, destroy, dig, initialWorm, body, a, b)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void col_objBullet(objBullet& bullet);
  // Builds `bodyparts` segments in a line to the left, the tail last.
  void buildBody();

 private:
  void changeMode(const objPlayer& kid);
  void steer(const objPlayer& kid);
  void pullChain();
  void split();
};

class objTallimorBossBody : public objTallimorDoNotDeactivateKiller {
  QLMR_OBJECT(objTallimorBossBody, objTallimorDoNotDeactivateKiller, 22082)
 public:
  double hp = 0, iframes = 0, sat = 0;
  QLMR_VARS(hp, iframes, sat)
  void ev_create() override;
  void ev_step() override;
  void col_objBullet(objBullet& bullet);
};

class objTallimorBossTail : public objTallimorBossBody {
  QLMR_OBJECT(objTallimorBossTail, objTallimorBossBody, 22083)
};

// Marks a worm head that is out of the room, at the room's edge.
class objTallimorBossArrow : public engine::Instance {
  QLMR_OBJECT(objTallimorBossArrow, engine::Instance, 22084)
 public:
  double target = engine::noone;
  QLMR_VARS(target)
  void ev_step() override;
};

class objTallimorBossGore : public engine::Instance {
  QLMR_OBJECT(objTallimorBossGore, engine::Instance, 22085)
 public:
  double image = 0, rot = 0, landed = 0;
  QLMR_VARS(image, rot, landed)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// Ends the fight once no head is left: the music stops and the pipe rises.
class objTallimorBossController : public engine::Instance {
  QLMR_OBJECT(objTallimorBossController, engine::Instance, 22086)
 public:
  void ev_step() override;
};
