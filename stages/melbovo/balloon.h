#pragma once
// The balloon: the Kid grabs it from below or beside and rides it up, steering
// left and right; a block or a sideways/downward spike pops it and drops him,
// a killer on his hitbox (the rider) pops it and kills him, and leaving by the
// top counts a death and ends in the moon scene.
#include "engine/engine.h"

class objMelbovoBalloon : public engine::Instance {
  QLMR_OBJECT(objMelbovoBalloon, engine::Instance, 53000)
 public:
  double trg = 0, vspd = 0.075, max_vspeed = 3, drawX = 1, index = 0, camera = 0;
  double hat_sprite = -1, pet_sprite = -1, cosmetic_index = 0, cosmetic_img_spd = 0.2;
  double pet_x = 0, pet_y = 0, pet_x_scale = 1, pet_theta = 0, pet_wiggle_spd = 2, pet_distance = 16,
         pet_follow_speed = 0.1, hat_x = 0, hat_y = 0;
  QLMR_VARS(trg, vspd, max_vspeed, drawX, index, camera, hat_sprite, pet_sprite, cosmetic_index, cosmetic_img_spd,
            pet_x, pet_y, pet_x_scale, pet_theta, pet_wiggle_spd, pet_distance, pet_follow_speed, hat_x, hat_y)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
  void ev_user(int n) override;
  void col_pop(engine::Instance& other);
  void col_ridden_pop(engine::Instance& other);
  void col_wrap(engine::Instance& other);
  void col_kid(engine::Instance& kid);
};

// The riding Kid's hitbox; it follows its balloon.
class objMelbovoOnBalloon : public engine::Instance {
  QLMR_OBJECT(objMelbovoOnBalloon, engine::Instance, 513)
 public:
  double hit = 0, init = 0;
  QLMR_VARS(hit, init)
  void ev_create() override;
  void col_balloon(engine::Instance& balloon);
  void col_killer(engine::Instance& killer);
};

class objMelbovoBalloonPop : public engine::Instance {
  QLMR_OBJECT(objMelbovoBalloonPop, engine::Instance, 53001)
 public:
  void ev_create() override;
  void ev_animation_end() override;
};

// A balloon appearing in the dragon's room: spins in and shrinks to size.
class objMelbovoBalloonSpawn : public engine::Instance {
  QLMR_OBJECT(objMelbovoBalloonSpawn, engine::Instance, 481)
 public:
  void ev_create() override;
  void ev_step() override;
};
