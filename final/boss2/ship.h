#pragma once
// The second phase's flying ship, which stands in for the Kid: eight-way flight,
// auto-fire, a held charge for a strong shot, three hearts; and its shots, which
// stay where they were fired and fly away into the depth.
#include "engine/engine.h"
#include "final/boss2/depth.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoFlyingPlayer : public engine::Instance {
  QLMR_OBJECT(objMirvoFlyingPlayer, engine::Instance, 52001)
 public:
  double spd = 0, move_spd = 8, slow_spd = 4, room_edge_margin = 16, frozen = 0;
  double hp = 3, max_hp = 3, hp_showtime = 0, hp_max_showtime = 70, hp_sep = 30, hp_y_offset = -50, hp_iframes = 0,
         hp_max_iframes = 80;
  double body_sprite = -1, feet_sprite = -1, body_scale = 2, body_xflip = 1, feet_x = 0, feet_y = 0,
         feet_snap_spd = 0.5, hitbox_alpha = 0;
  double crosshair_x = 0, crosshair_y = 0, crosshair_move_dist = 0, crosshair_snap_spd = 0.25,
         crosshair_render_distance = 0.5, crosshair_alpha = 0, crosshair_angle = 0, crosshair_scale = 2;
  double can_shoot = 0, bullet_speed = 10, shoot_t = 0, shoot_freq = 6, charge_shot_dmg = 12, charge_t = 0,
         charge_dur = 30, charge_cooldown = 25, charge_alpha = 0, charge_scale = 2, charge_glow_alpha = 0,
         charge_glow_alpha_t = 0, charge_glow_freq = 7;
  double charge_finished_index = 10, charge_finished_img_spd = 0.5, charge_shot_index = 10,
         charge_shot_img_spd = 0.5, show_charge_text = 0, charge_text_alpha = 0;
  QLMR_VARS(spd, frozen, hp, max_hp, hp_showtime, hp_iframes, body_sprite, feet_sprite, body_xflip, feet_x, feet_y,
            hitbox_alpha, crosshair_x, crosshair_y, crosshair_alpha, crosshair_angle, crosshair_scale, can_shoot,
            shoot_t, charge_t, charge_alpha, charge_scale, charge_glow_alpha, charge_glow_alpha_t,
            charge_finished_index, charge_shot_index, show_charge_text, charge_text_alpha, move_spd, slow_spd,
            room_edge_margin, hp_max_showtime, hp_sep, hp_y_offset, hp_max_iframes, body_scale, feet_snap_spd,
            crosshair_move_dist, crosshair_snap_spd, crosshair_render_distance, bullet_speed, shoot_freq,
            charge_shot_dmg, charge_dur, charge_cooldown, charge_glow_freq, charge_finished_img_spd,
            charge_shot_img_spd)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_destroy() override;
  void ev_draw() override;
  void col_objPlayerKiller(objPlayerKiller& other);

 private:
  void fire(bool firing);
};

class objMirvoFlyingPlayerBullet : public objMirvoPseudo3D {
  QLMR_OBJECT(objMirvoFlyingPlayerBullet, objMirvoPseudo3D, 52002)
 public:
  double damage = 1;
  QLMR_VARS(damage)
  void ev_create() override;
  void ev_destroy() override;
};

// A shot at the caller's position with the given damage and depth speed; its id.
double scrMirvoFPMakeBullet(engine::Instance& self, double damage, double zspeed);
