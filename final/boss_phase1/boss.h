/*
 * Declares the one instance that carries the whole state of the first fight, as public doubles in
 * the GameMaker style, with 0 or 1 for flags and negative values such as -4, GameMaker's noone,
 * for "nothing yet". The engine drives it through the event overrides, which share these fields
 * instead of passing values to one another. Other code reaches in from outside: the camera finds
 * the boss by class name as its default anchor, the defeat picture reads its sprite, position and
 * scale, and scrFBRunAttack takes it by reference.
 */
#pragma once
// The first phase's boss: it lands, makes its entrance, then fights behind a
// ring of shield orbs, running seven attacks in shuffled rounds and levelling
// up as it gathers experience. With the shield gone it lies open to the Kid's
// bullets for a while, then rises and raises a new shield; sixty hits beat it.
#include "engine/engine.h"

// A forward declaration is enough, since the class below uses the player by reference and needs no
// member of it here.
class objPlayer;

// The defeat picture loops over live instances of this class to paint the black silhouette, so the
// boss has to exist for as long as that picture shows. The initialisers below hold until ev_create
// runs. Limits are separate literals beside the values they bound: hp and max_hp are both 60, and
// changing one means changing the other.
class objMirvoFinalBoss : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalBoss, engine::Instance, 51001)
 public:
  // Fight state.
  double t = 0, intro_finished = 0, hp = 60, max_hp = 60, hit_count = 0, max_hits = 20, vulnerable = 0, iframes = 0,
         max_iframes = 5, shield_rad = 40, recovery_time = 200, recovering = 0, beaten = 0, player_defeated = 0;
  // Shield.
  double shield_orb_spawn_amnt = 5, shield_orb_rad = 64, shield_orb_spd = -1, shield_orb_circle_id = -4;
  // Experience.
  double exp_amnt = 0, exp_max = 100, exp_idle_gain = 0.035, exp_shield_gain = 5, exp_ready_to_level_up = 0,
         exp_level = 1, exp_max_level = 3;
  // Movement and placement.
  double on_ground = 1, ground_level = 512, default_gravity = 0.2, dist_from_player = 250, dist_from_room_edges = 96,
         side_from_player = 1, fallback_sprite = -4, fallback_image_speed = 0.3, look_at_player = 0, floating = 0,
         float_y = 0, float_dist = 8, float_spd = 2, recovery_float_t = 0;
  // Attack cycle and owned resources.
  double current_attack = -4, last_attack = -4, attack_list = -1, part_system = -1, part_type = -1;
  // Presentation.
  double draw_t = 0, shield_alpha = 0, shield_scale = 0.5, shield_start_scale = 0.6, shield_target_scale = 0.3,
         show_black_bars = 0, bars_y = 0, bars_target_y = 96, aura_spd = 3, aura_alpha = 1, aura_base_alpha = 0.5,
         aura_add_alpha = 0.2, aura_scale = 1.5, aura_base_scale = 1.5, aura_add_scale = 0.3, show_bars = 1,
         health_bar_alpha = 0, health_bar_alpha2 = 0, health_bar_length = 672, health_bar_strip_length = 0,
         health_bar_strip_max_length = 696, health_bar_strip_color = 8073164,
         health_bar_strip_shielded_color = 8073164, health_bar_strip_vulnerable_color = 12100687,
         health_bar_color_blend_amnt = 0, health_bar_strip_trail_color = 4306416,
         health_bar_trailing_strip_length = 0, health_bar_x = 32, health_bar_x2 = 736, health_bar_y = 24,
         health_bar_eye_icons_alpha = 0, health_bar_eye_icons_scale = 2, health_bar_eye_icons_pad = 64,
         exp_bar_alpha = 0, exp_bar_alpha2 = 0, exp_bar_max_level_alpha = 0, exp_bar_strip_max_level_color = 4306416,
         exp_bar_length = 640, exp_bar_strip_length = 0, exp_bar_strip_max_length = 329,
         exp_bar_strip_color = 8073164, exp_bar_strip_first_color = 12100687,
         exp_bar_strip_secondary_color = 8073164, exp_bar_color_blend_amnt = 0, exp_bar_flicker_t = 0,
         exp_bar_font = -1, exp_bar_font_col = 15261919, exp_bar_x = 64, exp_bar_x2 = 720, exp_bar_y = 55,
         blk_texture = -1, blk_col_r = 105 / 255.0, blk_col_g = 100 / 255.0, blk_col_b = 165 / 255.0,
         bg_target_hue = 0.7, bg_target_sat = 0.5, bg_target_val = 0.15, bg_hue_incr = 0.022, bg_sat_incr = 0.038,
         bg_val_incr = 0.6, indicator_ground_stomp_alpha = 0, indicator_ground_stomp_alpha_target = 0,
         indicator_dash_alpha = 0, indicator_dash_alpha_target = 0, lvlup_alpha = 0;
  // Repeats the fields by name in an order of its own, so a field that is renamed or removed above
  // has to be changed here as well.
  QLMR_VARS(t, intro_finished, hp, hit_count, vulnerable, iframes, recovering, beaten, player_defeated,
            shield_orb_spawn_amnt, shield_orb_rad, shield_orb_spd, shield_orb_circle_id, exp_amnt, exp_idle_gain,
            exp_ready_to_level_up, exp_level, on_ground, side_from_player, fallback_sprite, look_at_player, floating,
            current_attack, last_attack, show_bars, show_black_bars, lvlup_alpha, health_bar_alpha, exp_bar_alpha,
            max_hp, max_hits, max_iframes, shield_rad, recovery_time, exp_max, exp_shield_gain, exp_max_level,
            ground_level, default_gravity, dist_from_player, dist_from_room_edges, fallback_image_speed, float_y,
            float_dist, float_spd, recovery_float_t, attack_list, part_system, part_type, draw_t, shield_alpha,
            shield_scale, shield_start_scale, shield_target_scale, bars_y, bars_target_y, aura_spd, aura_alpha,
            aura_base_alpha, aura_add_alpha, aura_scale, aura_base_scale, aura_add_scale, health_bar_alpha2,
            health_bar_length, health_bar_strip_length, health_bar_strip_max_length, health_bar_strip_color,
            health_bar_strip_shielded_color, health_bar_strip_vulnerable_color, health_bar_color_blend_amnt,
            health_bar_strip_trail_color, health_bar_trailing_strip_length, health_bar_x, health_bar_x2, health_bar_y,
            health_bar_eye_icons_alpha, health_bar_eye_icons_scale, health_bar_eye_icons_pad, exp_bar_alpha2,
            exp_bar_max_level_alpha, exp_bar_strip_max_level_color, exp_bar_length, exp_bar_strip_length,
            exp_bar_strip_max_length, exp_bar_strip_color, exp_bar_strip_first_color, exp_bar_strip_secondary_color,
            exp_bar_color_blend_amnt, exp_bar_flicker_t, exp_bar_font, exp_bar_font_col, exp_bar_x, exp_bar_x2,
            exp_bar_y, blk_texture, blk_col_r, blk_col_g, blk_col_b, bg_target_hue, bg_target_sat, bg_target_val,
            bg_hue_incr, bg_sat_incr, bg_val_incr, indicator_ground_stomp_alpha, indicator_ground_stomp_alpha_target,
            indicator_dash_alpha, indicator_dash_alpha_target)
  void ev_create() override;
  void ev_destroy() override;
  // n is the number of the alarm that ran out; alarms count down one per step.
  void ev_alarm(int n) override;
  void ev_step() override;
  // The camera reads the boss's position in its own end step, so a move made here may reach it in
  // this step or the next, depending on which instance runs first.
  void ev_end_step() override;
  // Called when the current sprite's animation passes its last frame.
  void ev_animation_end() override;
  // In GameMaker's event model, leaving a room removes instances without running their destroy
  // event, so anything that must be released then needs this hook beside ev_destroy.
  void ev_room_end() override;
  void ev_game_end() override;
  // Runs at once when event_user(n) is called, like a plain method call, not at a set point in the
  // step.
  void ev_user(int n) override;
  void ev_draw() override;
  // The GUI layer has its own coordinates, so the camera's zoom and shake don't move or resize
  // what is drawn here.
  void ev_draw_gui() override;
  void col_objPlayer(objPlayer& kid);

  // The attacks still to run in this round, in order.
  int attacks_left() const;
  // Gives an id as a double, the type that scrFBRunAttack and current_attack use.
  double attack_at(int i) const;

 private:
  void bullet_check();
  void entrance_step();
  void hud_step();
  // Particle systems and types are handles in GameMaker and outlive the instance that made them,
  // so they have to be released explicitly; part_system and part_type start at -1, before there is
  // anything to release.
  void free_particles();
};

// The script of attack id 0 to 6, or the level-up (7); nothing for any other id.
void scrFBRunAttack(objMirvoFinalBoss& boss, double id);
