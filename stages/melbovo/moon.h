#pragma once
// The scene after a balloon leaves by the top: the Kid drifts up toward the
// moon, the balloon swells and bursts, he falls and the game is over.
#include "engine/engine.h"

// The moon; its `t` is the scene's clock and it moves the view.
class objMelbovoMoon : public engine::Instance {
  QLMR_OBJECT(objMelbovoMoon, engine::Instance, 53062)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
};

class objMelbovoMoonStarEmitter : public engine::Instance {
  QLMR_OBJECT(objMelbovoMoonStarEmitter, engine::Instance, 53063)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objMelbovoMoonStars : public engine::Instance {
  QLMR_OBJECT(objMelbovoMoonStars, engine::Instance, 53064)
 public:
  double maxSpd = 10;
  QLMR_VARS(maxSpd)
  void ev_create() override;
  void ev_step() override;
};

class objMelbovoMoonBalloon : public engine::Instance {
  QLMR_OBJECT(objMelbovoMoonBalloon, engine::Instance, 53065)
 public:
  double pop = 0;
  QLMR_VARS(pop)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objMelbovoBlackFadeOut : public engine::Instance {
  QLMR_OBJECT(objMelbovoBlackFadeOut, engine::Instance, 53066)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objMelbovoBlackFadeOut)
  void ev_draw_gui() override;
};

class objMelbovoMoonKid : public engine::Instance {
  QLMR_OBJECT(objMelbovoMoonKid, engine::Instance, 53067)
 public:
  double pitch = 1;
  QLMR_VARS(pitch)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};
