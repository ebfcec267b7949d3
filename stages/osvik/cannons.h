/*
 * Declares two mirrored pairs, each a cannon and its own flame class: objOsvik_Cannon shoots
 * objOsvik_Fire to the right, and objOsvik_Cannon_1 shoots objOsvik_Fire_1 to the left. The
 * cannons are blocks, while the flames derive from objPlayerKiller.
 */
#pragma once
// Fixed cannons, solid to stand on, shooting a flame every 100 steps.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objOsvik_Cannon : public objBlock {
  QLMR_OBJECT(objOsvik_Cannon, objBlock, 37090)
 public:
  // Draw_Angle is the drawn tilt in degrees, dir the heading given to flames, and period the steps
  // between shots.
  double Draw_Angle = 0, dir = 0, period = 100;
  QLMR_VARS(Draw_Angle, dir, period)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
};

class objOsvik_Cannon_1 : public objBlock {
  QLMR_OBJECT(objOsvik_Cannon_1, objBlock, 37091)
 public:
  // 360 draws the same as 0 but lets the recoil ease upwards from 335.
  double Draw_Angle = 360, dir = 180;
  QLMR_VARS(Draw_Angle, dir)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
};

class objOsvik_Fire : public objPlayerKiller {
  QLMR_OBJECT(objOsvik_Fire, objPlayerKiller, 37092)
 public:
  void ev_create() override;
  void ev_step() override;
  // Runs however the flame ends, so leaving the room throws embers too.
  void ev_destroy() override;
  void ev_outside_room() override;
  void col_objBlock(objBlock& other);
  void col_objPlayer(objPlayer& other);
};

class objOsvik_Fire_1 : public objPlayerKiller {
  QLMR_OBJECT(objOsvik_Fire_1, objPlayerKiller, 37093)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
  void ev_outside_room() override;
  void col_objBlock(objBlock& other);
  void col_objPlayer(objPlayer& other);
};
