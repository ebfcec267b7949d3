#pragma once
// Barrels shoot the Kid: touching one he vanishes into it, a jump press fires
// him out of its mouth as the launched Kid, a spinning projectile that turns
// back into the Kid (with his legs companion) where it meets a solid, dies on
// killers, lit walls and fire enemies, and leaves its room through two markers.
#include "engine/engine.h"

class objTulmoBarrel : public engine::Instance {
  QLMR_OBJECT(objTulmoBarrel, engine::Instance, 30004)
 public:
  double inside = 0, spd = 8, starStageFix = 0;
  QLMR_VARS(inside, spd, starStageFix)
  void ev_create() override;
  void ev_step() override;
  void col_kid(engine::Instance& kid);
  void col_launched(engine::Instance& flight);
};

class objTulmoBarrelSmoke : public engine::Instance {
  QLMR_OBJECT(objTulmoBarrelSmoke, engine::Instance, 30005)
 public:
  void ev_create() override;
  void ev_animation_end() override;
};

class objTulmoBarrelPlayerLaunch : public engine::Instance {
  QLMR_OBJECT(objTulmoBarrelPlayerLaunch, engine::Instance, 30006)
 public:
  double angle = 0, asd = 0, handedBack = 0;
  QLMR_VARS(angle, asd, handedBack)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void ev_outside_room() override;
  void ev_draw() override;
  void col_block(engine::Instance& other);
  void col_betterBlock(engine::Instance& other);
  void col_enemy(engine::Instance& other);
  void col_killer(engine::Instance& other);
  void col_wall(engine::Instance& other);
  void col_outsideChanger(engine::Instance& other);
  void col_marker(engine::Instance& other);

 private:
  void solidResponse();
  void fitKid();
  void fatalTouch();
};
