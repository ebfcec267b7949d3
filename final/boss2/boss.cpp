/*
 * Moves the boss through its intro, the star fights and the defeat. ev_step calls intro_step until
 * intro_cutscene_finished is set, and fight_step from then on. fight_step takes the star at the
 * front of star_list, flies its path and runs its attack; the attack answers a broken shield with
 * user event 0, and alarm 0 removes that star 50 steps later so that the next step picks another.
 * The last star goes straight to event 1, which sets beaten and starts the cutscene. The value -4
 * in current_star or current_path stands for none, and t restarts from 0 for each star.
 */
#include "final/boss2/boss.h"

#include <cmath>

#include "assets/ids/final_boss2.h"
#include "final/boss2/attacks.h"
#include "final/boss2/color_effect.h"
#include "final/boss2/ship.h"
#include "final/boss2/tunnel.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_phase1/camera.h"
#include "final/pulse.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

// Returns -1 outside 0 to 5, such as for the -4 of no star; fight_step then keeps the last star's
// colour.
int mirvoFB2StarColour(double star) {
  static const int rgb[6][3] = {{106, 180, 230}, {136, 213, 112}, {150, 60, 180},
                                {230, 185, 75},  {242, 108, 108}, {192, 236, 230}};
  int s = static_cast<int>(star);
  if (s < 0 || s > 5) return -1;
  return make_colour_rgb(rgb[s][0], rgb[s][1], rgb[s][2]);
}

// Indexed by star, not by order of play: star 0 takes pathFB4 wherever the shuffle puts it.
int mirvoFB2StarPath(double star) {
  const int paths[6] = {pathFB4, pathFB3, pathFB5, pathFB2, pathFB6, pathFB1};
  int s = static_cast<int>(star);
  return s >= 0 && s <= 5 ? paths[s] : -4;
}

void objMirvoFinalBoss2::ev_create() {
  objMirvoPseudo3D::ev_create();
  x = room_width / 2;
  y = room_height / 2;
  image_xscale = image_yscale = 4;
  image_speed = 0.3;
  image_alpha = 0;
  alpha_to_z = -1;
  z = 2;
  t = 0;
  bullet_z_leeway = 5;
  intro_cutscene_finished = 0;
  beaten = 0;
  is_attacking = 0;
  current_star = -4;
  current_path = -4;
  path_map = ds_map_create();
  for (int s = 0; s < 6; s++) ds_map_add(path_map, s, mirvoFB2StarPath(s));
  star_list = ds_list_create();
  for (int s = 0; s < 6; s++) ds_list_add(star_list, s);
  ds_list_shuffle(star_list);
  min_spd = 6;
  max_spd = 11;
  spd_t = 0;
  spd_fluctuation = 1.5;
  shield_max_hp = 60;
  shield_hp = 0;
  shield_time_until_regen = 220;
  shield_t = 0;
  shield_regen_rate = 0;
  shield_regen_incr = 0.001;
  collapse_ring_spin_dir = 1;
  speed_ring_dir = 1;
  fade_in_alpha = 1;
  eyes_sprite = mouth_sprite = -1;
  eyes_img_index = eyes_img_spd = mouth_img_index = mouth_img_spd = 0;
  crown_y_offset = -64;
  crown_star_col = c_white;
  crown_star_rainbow_col = make_colour_hsv(0, 100, 200);
  crown_star_rainbow_hue = 0;
  crown_star_rainbow_hue_spd = 2;
  crown_star_attack_col = c_white;
  crown_star_color_merge_val = 0;
  shield_alpha = shield_scale = shield_star_alpha = shield_impact_alpha = 0;
  shield_health_ring_alpha = shield_health_ring_circum = shield_health_ring_target = 0;
  shield_health_ring_regen_circum = shield_health_ring_regen_alpha = 0;
  star_ring_anim = star_ring_t = 0;
  star_ring_alpha = star_ring_scale = 0;
  star_ring_y = y;
  star_ring_y_offset = crown_y_offset;
  star_ring_rad = 0;
  star_ring_max_rad = 112;
  star_ring_appear_dur = 100;
  star_ring_angle = 0;
  star_ring_spin_amnt = 1080;
  star_ring_spin_dur = 100;
  snap_cam = snap_cam_t = 0;
  snap_cam_dur = 30;
  shader = sFBDistortionShader;
  u_fx_strength = shader_get_uniform(sFBDistortionShader, "fx_strength");
  u_aspect = shader_get_uniform(sFBDistortionShader, "aspect");
  u_aberration = shader_get_uniform(sFBDistortionShader, "aberration");
  u_tex_waves = shader_get_sampler_index(sFBDistortionShader, "tex_waves");
  fx_strength = 0.025;
  aberration = 1;
  aspect = view_wview[0] / view_hview[0];
  tex_waves = -1;
  srf_waves = srf_shield = -4;
  wave_t = 0;
  wave_spawn_freq = 60;
}

double objMirvoFinalBoss2::stars_left() const { return ds_list_size(star_list); }
double objMirvoFinalBoss2::star_at(double i) const { return ds_list_find_value(star_list, i).real(); }

void objMirvoFinalBoss2::ev_step() {
  if (!truth(intro_cutscene_finished)) {
    intro_step();
  } else {
    fight_step();
  }
}

void objMirvoFinalBoss2::intro_step() {
  t += 1;
  if (rne(eyes_sprite, -1) && rne(mouth_sprite, -1)) {
    eyes_img_index += eyes_img_spd;
    mouth_img_index += mouth_img_spd;
    if (eyes_img_index >= sprite_get_number(static_cast<int>(eyes_sprite)) && req(eyes_sprite, sprMirvoFB2EyesIntro)) {
      eyes_sprite = sprMirvoFB2EyesIdle;
      eyes_img_index = 0;
    }
    if (mouth_img_index >= sprite_get_number(static_cast<int>(mouth_sprite)) &&
        req(mouth_sprite, sprMirvoFB2MouthIntro)) {
      mouth_sprite = sprMirvoFB2MouthIdle;
      mouth_img_index = 0;
    }
  }
  if (req(t, 2)) {
    for (Instance* kid : instances_of(objPlayer::kIndex)) {
      instance_create<objMirvoFlyingPlayer>(kid->x, kid->y);
      kid->instance_destroy();
    }
    with<objMirvoFBCam>([](objMirvoFBCam& c) { c.target_obj = objMirvoFlyingPlayer::kIndex; });
  }
  if (rge(t, 1) && rle(t, 50)) fade_in_alpha = scrMirvoEaseOutSine(t, 1, 0, 50);
  if (req(t, 50)) {
    eyes_sprite = sprMirvoFB2EyesIntro;
    eyes_img_spd = image_speed;
    mouth_sprite = sprMirvoFB2MouthIntro;
    mouth_img_spd = image_speed;
    audio_play_sound(sndFB2Appear, 0, false);
  }
  if (rge(t, 51) && rle(t, 150)) {
    double thin = scrMirvoEaseInSine(clamp(t - 50, 0, 100), 0.8, 0.05, 100);
    with<objMirvoFB2TunnelBG>([&](objMirvoFB2TunnelBG& bg) { bg.shader_shadow_line_thicness = thin; });
  }
  if (rge(t, 121) && rle(t, 150)) {
    // u counts 1 to 30 here, so at t 150 the ease ends exactly on scale_to_z / 5 and full alpha,
    // where the fight takes over.
    double u = clamp(t - 120, 0, 30);
    z = scrMirvoEaseInQuart(u, 2, scale_to_z / 5, 30);
    image_alpha = scrMirvoEaseInQuart(u, 0, 1, 30);
    if (req(t, 130)) audio_play_sound(sndFB2SnapIntoPlace, 0, false);
    if (req(t, 150)) {
      t = 0;
      star_ring_anim = 1;
      audio_play_sound(sndFB2StarRingSpin, 0, false);
      instance_create<objMirvoScreenPulseEffect>(-500, -500);
      intro_cutscene_finished = 1;
      scrFBShakeCam(20, 6, 6, 3, 2);
    }
  }
}

void objMirvoFinalBoss2::fight_step() {
  // A new star is picked at once, while the ring still spins, so the shield is already full and t
  // waits at 0 until the attack starts. An empty list gives -1, which keeps this block from
  // running again.
  if (req(current_star, -4)) {
    t = 0;
    if (ds_list_size(star_list) == 0) {
      current_star = -1;
    } else {
      current_star = star_at(0);
      current_path = ds_map_find_value(path_map, current_star).real();
      shield_hp = shield_max_hp;
    }
  }
  if (!truth(beaten)) {
    // Between stars the boss drifts to the centre, covering a tenth of the remaining way each
    // step. alarm[0] is above 0.5 while it counts down after a broken shield; without that test
    // the attack would run again, find shield_hp still 0 and raise event 0 once more.
    if (req(current_star, -4) || truth(star_ring_anim) || alarm[0] > 0.5) {
      x = lerp(x, room_width / 2, 0.1);
      y = lerp(y, room_height / 2, 0.1);
    } else {
      is_attacking = 1;
      if (rne(current_path, -4)) {
        if (req(t, 0)) {
          audio_play_sound(sndFB2StarShield, 0, false);
          path_start(static_cast<int>(current_path), min_spd, path_action_restart, false);
          with<objMirvoFlyingPlayer>([](objMirvoFlyingPlayer& s) { s.can_shoot = 1; });
        }
        // The sine's absolute value repeats every 180 degrees, so at 1.5 a step the speed goes
        // from 6 up to 11 and back in 120 steps. spd_t is not reset between stars.
        spd_t += spd_fluctuation;
        path_speed = lerp(min_spd, max_spd, std::fabs(dsin(spd_t)));
      }
      shield_t += 1;
      // shield_t counts attack steps since the last hit. From 220 on the gain itself grows by
      // 0.001 a step: 0.001, 0.002, 0.003, about 5 points after 100 steps. A hit sets shield_t to
      // 0, so the rate starts over.
      if (shield_t >= shield_time_until_regen && shield_hp < shield_max_hp) {
        shield_regen_rate += shield_regen_incr;
        shield_hp += shield_regen_rate;
      } else {
        shield_regen_rate = 0;
      }
      // The scripts aim at the ship, so they need one. They run before t advances, so the first
      // call for a star sees t 0.
      if (instance_exists<objMirvoFlyingPlayer>()) scrMirvoFB2StarAttack(*this, current_star);
      t += 1;
    }
  }

  eyes_img_index += eyes_img_spd;
  mouth_img_index += mouth_img_spd;
  if (req(mod(t, 150), 0)) {
    eyes_sprite = sprMirvoFB2EyesBlink;
    eyes_img_index = 0;
  }
  if (req(eyes_sprite, sprMirvoFB2EyesBlink) && eyes_img_index >= sprite_get_number(sprMirvoFB2EyesBlink))
    eyes_sprite = sprMirvoFB2EyesIdle;

  crown_star_rainbow_hue += crown_star_rainbow_hue_spd;
  crown_star_rainbow_col = make_colour_hsv(crown_star_rainbow_hue, 100, 250);
  int col = mirvoFB2StarColour(current_star);
  if (col >= 0) crown_star_attack_col = col;
  bool shielded = shield_hp > 0 && truth(is_attacking);
  crown_star_color_merge_val =
      shielded ? std::min(crown_star_color_merge_val + 0.1, 1.0) : std::max(crown_star_color_merge_val - 0.1, 0.0);
  crown_star_col = merge_colour(static_cast<int>(crown_star_rainbow_col), static_cast<int>(crown_star_attack_col),
                                crown_star_color_merge_val);

  if (shielded) {
    shield_alpha = lerp(shield_alpha, 1, 0.1);
    shield_scale = lerp(shield_scale, 1, 0.1);
    shield_star_alpha = 1;
  } else {
    shield_alpha = lerp(shield_alpha, 0, 0.15);
    shield_scale = lerp(shield_scale, 2, 0.15);
    shield_star_alpha = shield_alpha;
  }
  shield_health_ring_alpha = shield_alpha;
  shield_impact_alpha = lerp(shield_impact_alpha, 0, 0.1);

  if (shield_health_ring_alpha > 0) {
    shield_health_ring_target = shield_hp / shield_max_hp;
    shield_health_ring_circum = lerp(shield_health_ring_circum, shield_health_ring_target, 0.2);
    if (shield_t >= shield_time_until_regen && shield_hp < shield_max_hp) {
      // A repeating pulse over the health ring: it grows to the ring's length in the first half of
      // the period and fades in the second. The period shortens as regeneration speeds up: 100 at
      // rate 0, 70 at rate 0.1, and no less than 30 from a rate of about 0.23.
      double period = 100 - std::min(engine::round(shield_regen_rate * 300), 70.0);
      double half = period / 2;
      double q = mod(shield_t - shield_time_until_regen, period);
      if (q <= half) {
        shield_health_ring_regen_alpha = shield_health_ring_alpha;
        shield_health_ring_regen_circum = scrMirvoEaseInSine(q, 0, shield_health_ring_circum, half);
      } else {
        shield_health_ring_regen_alpha = scrMirvoEaseInSine(q - half, 1, 0, half) * shield_health_ring_alpha;
        shield_health_ring_regen_circum = shield_health_ring_circum;
      }
    } else {
      shield_health_ring_regen_alpha = std::max(shield_health_ring_regen_alpha - 0.025, 0.0);
      shield_health_ring_regen_circum = shield_health_ring_circum;
    }
  }

  if (req(mod(wave_t, wave_spawn_freq), 0)) instance_create<objMirvoFB2DistortionRing>(x, y);
  wave_t += 1;

  if (truth(star_ring_anim)) {
    star_ring_t += 1;
    // Capped so that each ease holds its end value. The ring sinks from the crown to the boss's
    // centre while it widens, and the angle unwinds from 1080 to 0, three full turns. The end is
    // tested on star_ring_spin_dur alone, so a longer star_ring_appear_dur would be cut short.
    double a = std::min(star_ring_t, star_ring_appear_dur);
    double s = std::min(star_ring_t, star_ring_spin_dur);
    star_ring_alpha = scrMirvoEaseInOutSine(a, 0, 1, star_ring_appear_dur);
    star_ring_scale = scrMirvoEaseInOutSine(a, 0, 2, star_ring_appear_dur);
    star_ring_y = scrMirvoEaseInOutSine(a, draw_y + star_ring_y_offset, draw_y, star_ring_appear_dur);
    star_ring_rad = scrMirvoEaseInOutSine(a, 0, star_ring_max_rad, star_ring_appear_dur);
    crown_star_rainbow_hue_spd = scrMirvoEaseInOutSine(a, 2, 40, star_ring_spin_dur);
    star_ring_angle = scrMirvoEaseInOutSine(s, star_ring_spin_amnt, 0, star_ring_spin_dur);
    if (req(star_ring_t, star_ring_spin_dur)) {
      star_ring_anim = 0;
      crown_star_rainbow_hue_spd = 2;
      star_ring_t = 0;
    }
  } else {
    star_ring_alpha = std::max(star_ring_alpha - 0.1, 0.0);
  }

  if (truth(snap_cam) && snap_cam_t < snap_cam_dur) {
    snap_cam_t += 1;
    with<objMirvoFBCam>([&](objMirvoFBCam& c) {
      // The view's start is stored once, as each later step eases from that fixed corner and not
      // from the view it has already moved.
      if (req(snap_cam_t, 1)) {
        c.opt_previous_x = view_xview[0];
        c.opt_previous_y = view_yview[0];
      }
      c.lock_in_place = 1;
      view_xview[0] = scrMirvoEaseInOutSine(snap_cam_t, c.opt_previous_x, draw_x - view_wview[0] / 2, snap_cam_dur);
      view_yview[0] = scrMirvoEaseInOutSine(snap_cam_t, c.opt_previous_y, draw_y - view_hview[0] / 2, snap_cam_dur);
    });
  }
}

// Hits count only while a star attacks, and only for a shot inside the boss's depth window.
void objMirvoFinalBoss2::col_objMirvoFlyingPlayerBullet(objMirvoFlyingPlayerBullet& shot) {
  if (!truth(is_attacking)) return;
  if (shot.z < z || shot.z > z + bullet_z_leeway) return;
  double damage = shot.damage;
  shot.z = z;
  shot.event_user(10);
  shot.instance_destroy();
  shield_impact_alpha = 1;
  shield_health_ring_regen_alpha = 0;
  shield_t = 0;
  // Clamped so that the last hit lands on exactly 0, the value the attack scripts test. With
  // shield_t just set to 0, regeneration cannot lift it before the next step's test.
  if (shield_hp > 0) shield_hp = std::max(shield_hp - damage, 0.0);
}

void objMirvoFinalBoss2::ev_user(int n) {
  objMirvoPseudo3D::ev_user(n);
  if (n == 0) {
    path_end();
    is_attacking = 0;
    with<objMirvoFlyingPlayer>([](objMirvoFlyingPlayer& s) { s.can_shoot = 0; });
    // With more stars to come, the beaten one stays in the list until alarm 0 fires; the last is
    // removed at once and leads to the defeat without a pause.
    if (ds_list_size(star_list) > 1) {
      audio_play_sound(sndFB2StarShieldBroken, 0, false);
      alarm[0] = 50;
    } else {
      ds_list_delete(star_list, 0);
      event_user(1);
    }
  } else if (n == 1) {
    // Shuts off movement, regeneration and attacks in fight_step, while the face, rings and camera
    // go on being updated.
    beaten = 1;
    scrStopMusic();
    audio_play_sound(sndFB2FinalShieldBreak, 0, false);
    with<objMirvoFlyingPlayer>([](objMirvoFlyingPlayer& s) { s.frozen = 1; });
    global.noPause = 1;
    global.noRestart = 1;
    eyes_sprite = sprMirvoFB2EyesDefeatedWhite;
    mouth_sprite = sprMirvoFB2MouthDefeatedWhite;
    instance_create<objMirvoFB2DefeatCutsceneColorEffect>(0, 0);
    scrFBShakeCam(30, 20, 20, 5, 4);
    alarm[1] = 35;
    // Set before the save, because mirvoFB2SaveClear copies this value.
    global.gameClear = 1;
    mirvoFB2SaveClear();
  }
}

void objMirvoFinalBoss2::ev_alarm(int n) {
  if (n == 0) {
    ds_list_delete(star_list, 0);
    current_path = -4;
    current_star = -4;
    if (ds_list_size(star_list) > 0) {
      star_ring_anim = 1;
      audio_play_sound(sndFB2StarRingSpin, 0, false);
    }
  } else if (n == 1) {
    snap_cam = 1;
  }
}

void objMirvoFinalBoss2::ev_room_end() {
  scrStopMusic();
  instance_destroy();
}

void objMirvoFinalBoss2::ev_game_end() { instance_destroy(); }

void objMirvoFinalBoss2::ev_destroy() {
  // The list, map and surfaces live outside the object and must be freed by hand; the -1 set
  // afterwards keeps a second call from destroying the containers twice.
  if (star_list >= 0) ds_list_destroy(star_list);
  if (path_map >= 0) ds_map_destroy(path_map);
  star_list = path_map = -1;
  surface_free(srf_waves);
  surface_free(srf_shield);
}

QLMR_REGISTER(objMirvoFinalBoss2, d.sprite = sprMirvoFB2Body; d.depth = 0;
              d.collide(&objMirvoFinalBoss2::col_objMirvoFlyingPlayerBullet););
QLMR_REGISTER(objMirvoFB2CamAnchor, d.sprite = -1; d.visible = false;);
