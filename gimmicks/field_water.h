#pragma once
// Waters cap the Kid's fall; what jump he gets in them is his jump script's
// business (it looks for each kind at his feet). The sign shows its text.
#include <string>

#include "engine/engine.h"
#include "player/objPlayer.h"

class objWater : public engine::Instance {
  QLMR_OBJECT(objWater, engine::Instance, 253)
 public:
  void col_objPlayer(objPlayer& other);
};

class objWater2 : public engine::Instance {
  QLMR_OBJECT(objWater2, engine::Instance, 254)
 public:
  void col_objPlayer(objPlayer& other);
};

class objWater3 : public objWater2 {
  QLMR_OBJECT(objWater3, objWater2, 255)
 public:
  void col_objPlayer(objPlayer& other);
};

class objSign : public engine::Instance {
  QLMR_OBJECT(objSign, engine::Instance, 259)
 public:
  std::string signText;
  double showText = 0;
  double textColor = 0;
  QLMR_VARS(signText, showText, textColor)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
