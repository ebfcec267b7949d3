#pragma once
// The underground rooms' look: five tiled backdrop layers with parallax (one
// scrolls down in fire), a room full of rising embers or drifting ice flakes,
// and the stage's camera that also follows the flying Kid.
#include "engine/engine.h"

class objTulmoSetBackground : public engine::Instance {
  QLMR_OBJECT(objTulmoSetBackground, engine::Instance, 30024)
 public:
  double bck_speed = 0;
  QLMR_VARS(bck_speed)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_draw() override;
};

class objTulmoParticleBackground : public engine::Instance {
  QLMR_OBJECT(objTulmoParticleBackground, engine::Instance, 30025)
 public:
  double fire_eff = -1, fire_type = -1, fire_emit = -1, ice_eff = -1, ice_type = -1, ice_emit = -1;
  QLMR_VARS(fire_eff, fire_type, fire_emit, ice_eff, ice_type, ice_emit)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_destroy() override;
  void ev_game_end() override;
  void ev_room_end() override;
};

class objTulmoSmoothCamera : public engine::Instance {
  QLMR_OBJECT(objTulmoSmoothCamera, engine::Instance, 30026)
 public:
  double snapDiv = 4, nofollowPlayer = 0, pointX = 0, pointY = 0;
  QLMR_VARS(snapDiv, nofollowPlayer, pointX, pointY)
  void ev_create() override;
  void ev_end_step() override;
};
