#pragma once
// The tower controller: coins, the shop and its cursor, the carried tower on
// the 16-pixel grid three cells ahead of the player actor, and sell mode; and
// the sell area, the cursor on the ground that sells a standing tower.
#include <array>

#include "engine/engine.h"

class objMirvoTower;

class objMirvoTowerController : public engine::Instance {
  QLMR_OBJECT(objMirvoTowerController, engine::Instance, 23020)
 public:
  static constexpr int kSlots = 6, kSellSlot = 6;
  double coins = 0, in_use = 0, shop_visible = 0, sell_mode = 0, equiped_tower = -4, sell_area_inst = -4,
         tower_point_x = 200, tower_point_y = 152, t = 0, slot_index = 0, old_slot_index = 0, draw_t = 0,
         coin_count_x = 188, coin_count_y = -14, sell_button_x = 200, sell_button_y = 284, show_coin_count = 1,
         show_coin_dur = 100, grid_alpha = 0, shop_bg_alpha = 0, shop_alpha = 0, fade_in_shop = 0,
         cursor_rejected_val = 0, cursor_shake_pos = 0, cursor_blend_col = 16777215, slot_start_x = 88,
         slot_start_y = 88, slot_hor_margin = 112, slot_ver_margin = 120;
  std::array<double, kSlots> tower{}, tower_slot_scale{}, tower_slot_alpha{}, tower_sprite{}, tower_cost{},
      tower_slot_revealed{};
  std::array<std::string, kSlots> tower_name{};
  QLMR_VARS(coins, in_use, shop_visible, sell_mode, equiped_tower, sell_area_inst, tower_point_x, tower_point_y,
            slot_index, old_slot_index, draw_t, show_coin_count, coin_count_y, grid_alpha, shop_bg_alpha, shop_alpha,
            fade_in_shop, cursor_rejected_val, tower_slot_scale, tower_cost, tower_name, tower_slot_revealed, t,
            coin_count_x, sell_button_x, sell_button_y, show_coin_dur, cursor_shake_pos, cursor_blend_col, slot_start_x,
            slot_start_y, slot_hor_margin, slot_ver_margin)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void ev_draw() override;
  void ev_draw_gui() override;
};

// The shop cursor's move for one step's pressed directions.
double scrMirvoShopCursorMove(double slot, double old_slot, double hor, double ver);

class objMirvoSellArea : public engine::Instance {
  QLMR_OBJECT(objMirvoSellArea, engine::Instance, 23080)
 public:
  double t = 0, target_x = 0, target_y = 0, lerp_spd = 0.4, shake_amnt = 0;
  QLMR_VARS(t, target_x, target_y, lerp_spd, shake_amnt)
  void ev_create() override;
  void ev_step() override;
  void col_objMirvoTower(objMirvoTower& tower);
  void ev_draw() override;
};
