#pragma once
// The towers: the shared parent (ghost and placed looks, pop-up top, stun,
// selling, the saved record) and the six kinds, one row each in a table.
#include "stages/mirvo/kit.h"

class objMirvoTowerStunner : public engine::Instance {
  QLMR_OBJECT(objMirvoTowerStunner, engine::Instance, 23070)
};

class objMirvoTower : public objMirvoBlock {
  QLMR_OBJECT(objMirvoTower, objMirvoBlock, 23060)
 public:
  std::string name = "Basic Tower";
  double portrait = -1, cost = 10, grid_size = 2, fire_frequency = 40, projectile = -1, height = 32,
         fire_radius = 0, range = 0, top_sprite = -1, top_x = 0, top_y = 0, top_x_offset = 0, top_y_offset = 0,
         top_image_index = 0, top_image_spd = 0.3, top_scale = 0, top_t = 0, t = 0, active = 0, blocked = 0,
         out_of_range = 0, fake_x = 0, fake_y = 0, tower_shake_amnt = 0, stunned = 0, stun_time = 75, star_t = 0;
  // Kind state (only the kinds that aim or burst use these).
  double target_x = 0, target_y = 0, shoot_angle = 0, wobble_len = 3, fire_spray = 0, starting_bullet_angle = -10,
         bullet_angle = -10, angle_increase = 10, shots = 0, max_shots = 3, delay_between_bullets = 5,
         burst_x = 0, burst_y = 0;  // the last point a burst aimed at
  QLMR_VARS(name, cost, range, fire_frequency, t, active, blocked, out_of_range, fake_x, fake_y, tower_shake_amnt,
            stunned, top_scale, top_t, target_x, target_y, shoot_angle, fire_spray, shots, portrait, grid_size,
            projectile, height, fire_radius, top_sprite, top_x, top_y, top_x_offset, top_y_offset, top_image_index,
            top_image_spd, stun_time, star_t, wobble_len, starting_bullet_angle, bullet_angle, angle_increase,
            max_shots, delay_between_bullets, burst_x, burst_y)
  void ev_create() override;
  void ev_end_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void col_objMirvoTowerStunner(objMirvoTowerStunner& stunner);
  void ev_draw() override;

 // One kind's row; the kinds' create events start from it.
  struct Kind;

 protected:
  void takeKind(const Kind& k);
  const Kind* kind_ = nullptr;
  void kindEndStep();
  void fire(double dir);
};

#define QLMR_MIRVO_TOWER(Cls, Index)                 \
  class Cls : public objMirvoTower {                 \
    QLMR_OBJECT(Cls, objMirvoTower, Index)           \
   public:                                           \
    void ev_create() override;                       \
    void ev_end_step() override;                     \
    void ev_draw_end() override;                     \
  };
// Towers are saved by object index: these numbers stay fixed.
QLMR_MIRVO_TOWER(objMirvoAimerTower, 23061)
QLMR_MIRVO_TOWER(objMirvoOctoTower, 23062)
QLMR_MIRVO_TOWER(objMirvoSpiralTower, 23063)
QLMR_MIRVO_TOWER(objMirvoBlasterTower, 23064)
QLMR_MIRVO_TOWER(objMirvoSprayerTower, 23065)
QLMR_MIRVO_TOWER(objMirvoBouncerTower, 23066)
#undef QLMR_MIRVO_TOWER
