#pragma once
// Loot boxes: a floating box holding a hat or a pet that opens for the hub
// player once its requirement is met; the star parts of its burst; and the
// preview that shows the prize rising over the box.
#include "engine/engine.h"

// What the three boxes share: their variables and the opening sequence. Each box
// object is its own kind without a parent; this only carries the common code.
class LootBoxBase : public engine::Instance {
 public:
  using Parent = engine::Instance;
  double hat_id = -1, pet_id = -1, colliding = 0, collected = 0, locked = 1, timer = 0, draw_x = 0, draw_y = 0,
         arrow_x = 0, arrow_y = 0, arrow_image_index = 0, lock_angle = 0, lock_shake_amnt = 20,
         lock_shake_limiter = 0, halo_angle = 0, halo_spin_spd = 1, halo_alpha = 0.5, halo_scale = 0.4,
         halo_add_scale = 0.1, halfs_distance = 0, halfs_alpha = 1, shader = -1, shader_timer = 0, u_time = -1,
         u_visibility = -1, shader_vis = 1;
  QLMR_VARS(hat_id, pet_id, colliding, collected, locked, timer, draw_x, draw_y, arrow_x, arrow_y,
            arrow_image_index, lock_angle, lock_shake_amnt, lock_shake_limiter, halo_angle, halo_spin_spd,
            halo_alpha, halo_scale, halo_add_scale, halfs_distance, halfs_alpha, shader, shader_timer, shader_vis)

 protected:
  void init_box();
  // Room start: a box whose prize is already owned is gone.
  bool remove_if_owned();
  // The eight steps every box takes each step (the overlap test, the opening, the animations).
  void step_box();
  void end_step_box();
  // The box's own sprite under the glow shader.
  void draw_locked_sprite();
  void draw_press_arrow();
  // The box's own sprite cut into halves that drift apart.
  void draw_cut_halves();

 private:
  void open();
};

class objMirvoLootBox : public LootBoxBase {
  QLMR_OBJECT(objMirvoLootBox, LootBoxBase, 20001)
 public:
  double min_secret_amnt = 1;
  QLMR_VARS(min_secret_amnt)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override { step_box(); }
  void ev_end_step() override { end_step_box(); }
  void ev_alarm(int n) override;
  void ev_draw() override;
};

// The minigame floor's box: unlocks during the visit once the best score is high enough.
class objMirvoMinigameLootBox : public LootBoxBase {
  QLMR_OBJECT(objMirvoMinigameLootBox, LootBoxBase, 20002)
 public:
  double min_high_score = 100;
  QLMR_VARS(min_high_score)
  void ev_create() override;
  void ev_room_start() override { remove_if_owned(); }
  void ev_step() override;
  void ev_end_step() override { end_step_box(); }
  void ev_alarm(int n) override;
  void ev_draw() override;
};

// The crown's box: opens at full completion, with a ring showing the percentage.
class objMirvoFullCompletionLootBox : public LootBoxBase {
  QLMR_OBJECT(objMirvoFullCompletionLootBox, LootBoxBase, 20003)
 public:
  double circle_num = 0, circle_num_target = 0, circle_t = 0, circle_fade_dur = 20, circle_alpha = 0,
         circle_activation_dist = 55, shader_surf = -4;
  std::string _ring_string;
  QLMR_VARS(circle_num, circle_num_target, circle_t, circle_fade_dur, circle_alpha, circle_activation_dist,
            shader_surf, _ring_string)
  void ev_create() override;
  void ev_room_start() override { remove_if_owned(); }
  void ev_step() override;
  void ev_end_step() override { end_step_box(); }
  void ev_alarm(int n) override;
  void ev_draw() override;
  void ev_destroy() override;
  void ev_room_end() override { instance_destroy(); }
  void ev_game_end() override { instance_destroy(); }
};

// Share of the whole game done, floored, at most 100.
double fullCompletionPercent();

class objMirvoLootBoxStarPart : public engine::Instance {
  QLMR_OBJECT(objMirvoLootBoxStarPart, engine::Instance, 20004)
 public:
  double hue = 0, theta = 0, thetaIncr = 0, slowDown = 0, xscale = 1;
  QLMR_VARS(hue, theta, thetaIncr, slowDown, xscale)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class objMirvoCosmeticPreviewFromBox : public engine::Instance {
  QLMR_OBJECT(objMirvoCosmeticPreviewFromBox, engine::Instance, 20005)
 public:
  double hat_id = -1, pet_id = -1, scale = 2, init_scale = 0, aura_scale = 0.7, aura_angle = 0, aura_spin_spd = -20,
         aura_alpha = 0, theta = 0, go_up = 0, text_x = 0, text_y = 0, text_alpha = 0;
  QLMR_VARS(hat_id, pet_id, scale, init_scale, aura_scale, aura_angle, aura_spin_spd, aura_alpha, theta, go_up,
            text_x, text_y, text_alpha)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_outside_room() override { instance_destroy(); }
  void ev_draw() override;
};
