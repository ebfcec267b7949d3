#pragma once
// Small one-off objects of the stage's rooms: the picture that turns cherries
// into apples, the shoot sign, a text sign, the secret rooms' spike launchers
// and spike rain, a music silencer, and three plain pictures.
#include <string>

#include "engine/engine.h"

class objVopp_SuperMarioInRealLife : public engine::Instance {
  QLMR_OBJECT(objVopp_SuperMarioInRealLife, engine::Instance, 36070)
 public:
  void ev_step() override;
};

// Shown while the Kid has an eraser to throw.
class objVopp_ShootIndicator : public engine::Instance {
  QLMR_OBJECT(objVopp_ShootIndicator, engine::Instance, 36071)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objVopp_TextAss : public engine::Instance {
  QLMR_OBJECT(objVopp_TextAss, engine::Instance, 36072)
 public:
  std::string text = "bruh";
  QLMR_VARS(text)
  void ev_create() override;
  void ev_draw() override;
};

// Up spikes rising from the bottom of the view, one every 3 steps.
class objVopp_Uppies : public engine::Instance {
  QLMR_OBJECT(objVopp_Uppies, engine::Instance, 36073)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
};

// A left spike fired from its own place every 40 steps.
class objVopp_Lefties : public engine::Instance {
  QLMR_OBJECT(objVopp_Lefties, engine::Instance, 36074)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
};

// Once the joke trigger is gone: 1199 steps of falling spikes and sinking
// eraser pick-ups.
class objVopp_YoMamaJoke : public engine::Instance {
  QLMR_OBJECT(objVopp_YoMamaJoke, engine::Instance, 36075)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
};

class objVopp_ShutUpBro : public engine::Instance {
  QLMR_OBJECT(objVopp_ShutUpBro, engine::Instance, 36076)
 public:
  void ev_step() override;
};

// Pictures: drawn from their sprites, nothing else.
class objVopp_AwesomeGaming : public engine::Instance {
  QLMR_OBJECT(objVopp_AwesomeGaming, engine::Instance, 36077)
};
class objVopp_GamingAwesome : public engine::Instance {
  QLMR_OBJECT(objVopp_GamingAwesome, engine::Instance, 36078)
};
class objVopp_IAmDumb : public engine::Instance {
  QLMR_OBJECT(objVopp_IAmDumb, engine::Instance, 36079)
};
