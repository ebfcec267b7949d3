#pragma once
// The pastel stage's cherries and what moves them: the emitter sends a steady
// stream of cherries that travel a set distance and vanish, the spinner turns
// a ring about itself in one of four motions, and the still and swaying
// cherries take their size (and sway) from the room's settings.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/hazard_cherries.h"

class objCherryCtrl : public engine::Instance {
  QLMR_OBJECT(objCherryCtrl, engine::Instance, 26400)
 public:
  double pDist = 100, pTime = 100, pDir = 0, pRate = 50, pOff = 0, step = -1, pSize = 1, pUndertiles = 0;
  QLMR_VARS(pDist, pTime, pDir, pRate, pOff, step, pSize, pUndertiles)
  void ev_create() override;
  void ev_step() override;
};

class objCherryDisappear : public objCherry {
  QLMR_OBJECT(objCherryDisappear, objCherry, 26401)
 public:
  double pDist = 100, pTime = 100, pDir = 0;
  QLMR_VARS(pDist, pTime, pDir)
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objPasteloftSpinner : public engine::Instance {
  QLMR_OBJECT(objPasteloftSpinner, engine::Instance, 26402)
 public:
  double numCherries = 3, dt = 0.005, motion = 1, radius = 80, pSize = 1, t = 0;
  std::vector<double> cherries;
  QLMR_VARS(numCherries, dt, motion, radius, pSize, t, cherries)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

class objDarodidedUruriv : public objCherry {
  QLMR_OBJECT(objDarodidedUruriv, objCherry, 26403)
 public:
  double pSize = 1;
  QLMR_VARS(pSize)
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objDarodidedUrurivSwaying : public objDarodidedUruriv {
  QLMR_OBJECT(objDarodidedUrurivSwaying, objDarodidedUruriv, 26404)
 public:
  double pMag = 32, pPer = 150, pOff = 0, pVert = 0;
  QLMR_VARS(pMag, pPer, pOff, pVert)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};
