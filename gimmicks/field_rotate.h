#pragma once
// The rotating room: an arrow turns view 0 by half a turn and then flips
// gravity. During the turn the Kid is replaced by objSpinTransitionPlayer, who
// stands in his place and carries his hat and pet.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objRotateKid : public engine::Instance {
  // Shared code of the two arrows; not a game object of its own.
 public:
  double spin = 0;
  double jumpBuffered = 0;
  double jumpBufferLeeway = 40;
  double v_target = 0;
  void rotate_create();
  void rotate_start(double needed_grav);
  void rotate_step(double target, bool down);
};

class objRotateKidDown : public objRotateKid {
  QLMR_OBJECT(objRotateKidDown, engine::Instance, 15160)
 public:
  QLMR_VARS(spin, jumpBuffered, jumpBufferLeeway, v_target)
  void ev_create() override { rotate_create(); }
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
  void ev_room_start() override;
};

class objRotateKidUp : public objRotateKid {
  QLMR_OBJECT(objRotateKidUp, engine::Instance, 15161)
 public:
  QLMR_VARS(spin, jumpBuffered, jumpBufferLeeway, v_target)
  void ev_create() override { rotate_create(); }
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objSpinTransitionPlayer : public engine::Instance {
  QLMR_OBJECT(objSpinTransitionPlayer, engine::Instance, 15162)
 public:
  double hat_sprite = -1, pet_sprite = -1;
  double cosmetic_index = 0, cosmetic_img_spd = 0.2;
  double hat_x = 0, hat_y = 0, pet_x = 0, pet_y = 0;
  double pet_x_scale = 1, pet_theta = 0, pet_wiggle_spd = 2, pet_distance = 16, pet_follow_speed = 0.1;
  double hat_yoshi_x_offset = -3, hat_yoshi_y_offset = -37;
  double xScale = 1;
  QLMR_VARS(hat_sprite, pet_sprite, cosmetic_index, cosmetic_img_spd, hat_x, hat_y, pet_x, pet_y, pet_x_scale,
            pet_theta, pet_wiggle_spd, pet_distance, pet_follow_speed, hat_yoshi_x_offset, hat_yoshi_y_offset,
            xScale)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
};
