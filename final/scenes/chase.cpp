/*
 * Runs a monster that hunts the Kid, the scene that introduces it and the one-shot areas that
 * bring it in or send it off. Three flags steer the monster: cutscene_finished picks the quick
 * start over the long intro, active turns the hunt on, and vanish overrides the hunt and ends in
 * destruction. The scene and the spawner both create it, and the spawner sets cutscene_finished
 * straight away to skip the intro. The scene holds the Kid and camera until it sees an active
 * monster. Despawn areas, and the monster itself when the Kid is gone, start the vanishing through
 * ev_user(0).
 */
#include "final/scenes/chase.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/cosmetics.h"
#include "assets/ids/final_blocks.h"
#include "assets/ids/final_gimmicks.h"
#include "final/gimmicks/dark_voids.h"
#include "final/pulse.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/lookup.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "star/camera.h"

using namespace engine;

namespace {

// Packed with red in the lowest byte: 0x7752FF is blue 0x77, green 0x52, red 0xFF.
constexpr double kVillainColour = 7820031;  // red 255, green 82, blue 119

void play(int snd) { audio_play_sound(snd, 0, false); }

// Moves a part of the face a given fraction of the way to its goal.
void follow(double& v, double goal, double f) { v = lerp(v, goal, f); }

}  // namespace

// Draws equal bars at the top and bottom of the GUI. Callers ease bars_y towards 0 without quite
// reaching it, so a height of 1 or less draws nothing.
void scrMirvoSceneBars(double bars_y) {
  if (!(bars_y > 1)) return;
  double w = display_get_gui_width(), h = display_get_gui_height();
  draw_set_colour(c_black);
  draw_rectangle(0, 0, w, bars_y, false);
  draw_rectangle(0, h, w, h - bars_y, false);
}

// ---- The monster --------------------------------------------------------------

void objMirvoChaseMonster::ev_create() {
  t = cutscene_finished = active = vanish = 0;
  kill_range = 180;
  min_spd = 1.5;
  max_spd = 20;
  min_dist = 500;
  dist_per_decimal_spd = 150;
  shrink_t = 0;
  shrink_dur = 80;
  // 180 * 2 + 180 = 540, so a larger kill_range also makes a larger body. It is worked out once
  // here; changing kill_range later does not resize the body.
  body_size = kill_range * 2 + 180;
  body_scale = 0;
  body_target_scale = 1;
  body_angle = 0;
  body_angle_add = -0.25;
  mouth_x = x;
  mouth_y = y + 55;
  eye_x = x;
  eye_y = y - 55;
  spawn_glow_col = kVillainColour;
  // No surface yet; ev_draw makes each one when it finds it missing.
  eye_surf = void_surf = -4;
  part_system = part_system_create();
  // One deeper than the monster, so the particles appear behind it.
  part_system_depth(part_system, depth + 1);
  part_type_beam = part_type_create();
  part_type_life(part_type_beam, 50, 70);
  part_type_alpha3(part_type_beam, 0, 1, 0);
  part_type_shape(part_type_beam, pt_shape_sphere);
  part_type_scale(part_type_beam, 2.5, 0.2);
  part_type_size(part_type_beam, 0, 0, 0.05, 0);
  part_type_colour2(part_type_beam, static_cast<int>(kVillainColour), 10234462);
  part_type_speed(part_type_beam, 0, 0, 0.15, 0);
  part_type_direction(part_type_beam, 0, 359, 0, 0);
  part_type_orientation(part_type_beam, 0, 0, 0, 0, true);
  part_type_blend(part_type_beam, true);
  part_type_flare = part_type_create();
  part_type_life(part_type_flare, 30, 30);
  part_type_alpha3(part_type_flare, 0, 1, 0);
  part_type_sprite(part_type_flare, sprMirvoChaseMonsterFlarePart, false, false, false);
  part_type_size(part_type_flare, 0.75, 0.75, -0.02, 0);
  part_type_orientation(part_type_flare, 0, 359, -1, 0, false);
  part_type_blend(part_type_flare, true);
  texture_sprite = kid::asset("sprMirvoDarkCloneTexture");
  if (texture_sprite < 0) texture_sprite = sprMirvoDarkVoidSquare;  // the plain dark square
  outline_col = {0.8, 47.0 / 255, 123.0 / 255};
  distort_sprite = sprMirvoHeatHazeDistortionTex;
  shader = sDarkVoid;
  int sh = static_cast<int>(shader);
  u_outline_w = shader_get_uniform(sh, "u_outline_w");
  u_outline_h = shader_get_uniform(sh, "u_outline_h");
  u_tex_size = shader_get_uniform(sh, "u_tex_size");
  u_outline_color = shader_get_uniform(sh, "u_outline_color");
  u_cam_pos = shader_get_uniform(sh, "u_cam_pos");
  u_texture_h_offset = shader_get_uniform(sh, "u_texture_h_offset");
  u_texture_v_offset = shader_get_uniform(sh, "u_texture_v_offset");
  u_inner_texture = shader_get_sampler_index(sh, "u_inner_texture");
  u_distort_tex = shader_get_sampler_index(sh, "distort_tex");
  u_distort_time = shader_get_uniform(sh, "distort_time");
  u_distort_size = shader_get_uniform(sh, "distort_size");
  u_distort_strength = shader_get_uniform(sh, "distort_strength");
  cam_pos = {0, 0};
}

// The further away the Kid is, the faster the monster wants to go, so he can't simply leave it
// behind. With the defaults, 500 pixels or less gives 1.5, 600 gives 600 / 150 = 4, and 3000 or
// more is held at 20.
double objMirvoChaseMonster::aimedSpeed(double dist) const {
  if (!(dist > min_dist)) return min_spd;
  return clamp(dist / dist_per_decimal_spd, min_spd, max_spd);
}

namespace {
// The Kid, unless he is gone or has just been destroyed in this step.
objPlayer* liveKid() {
  objPlayer* k = first<objPlayer>();
  return k && !k->destroyed() ? k : nullptr;
}
}  // namespace

void objMirvoChaseMonster::ev_step() {
  t += 1;
  objPlayer* kid = liveKid();
  // Vanishing is tested before active, which stays set, so a vanishing monster can no longer steer
  // or kill. It coasts to a stop, losing 0.1 of speed a step.
  if (vanish > 0.5) {
    speed = std::max(speed - 0.1, 0.0);
  } else if (active > 0.5) {
    double dir = 0, dist = 0;
    if (kid) {
      dir = point_direction(x, y, kid->x, kid->y);
      dist = point_distance(x, y, kid->x, kid->y);
      // The reach follows the target scale and not the drawn one: at scale 0.5 it is 180 * 0.5 =
      // 90 pixels.
      if (dist < kill_range * body_target_scale) scrKillPlayer();
    } else {
      // With no Kid left to hunt, the monster sends itself away. This runs once, as vanish then
      // closes this branch.
      ev_user(0);
    }
    direction = dir;
    // Closes only a twentieth of the gap each step, which smooths the jump in aimedSpeed() at
    // min_dist.
    speed = lerp(speed, aimedSpeed(dist), 0.05);
  }
  body_angle += body_angle_add;
  distort_size = 0.5 * body_target_scale;
  distort_strength = 0.04 * body_target_scale;

  // With nobody to watch, the face looks at a point just below the centre; the extra 1 gives
  // point_direction a real direction, straight down.
  double look_x = x, look_y = y + 1;
  // Looked up again because scrKillPlayer() above may have destroyed the Kid during this step.
  kid = liveKid();
  bool watching = kid && active > 0.5 && vanish < 0.5;
  if (watching) {
    look_x = kid->x;
    look_y = kid->y;
  }
  // These lengths are how far each part leans towards the look point. They ease back to 0 when the
  // monster stops watching, and the vanishing below waits for that.
  follow(mouth_move_len, watching ? mouth_move_len_target : 0, 0.2);
  follow(eye_move_len, watching ? eye_move_len_target : 0, 0.2);
  follow(pupil_move_len, watching ? pupil_move_len_target : 0, 0.2);

  if (vanish > 0.5) {
    // Vanishing goes in stages: the face settles back to its centre first, and only then do the
    // mouth and eye close by 0.1 a step.
    if (req(engine::round(mouth_move_len), 0)) {
      mouth_open_amnt = std::max(mouth_open_amnt - 0.1, 0.0);
      mouth_idle_movement_amnt = std::max(mouth_idle_movement_amnt - 0.025, 0.0);
      eye_open_amnt = std::max(eye_open_amnt - 0.1, 0.0);
    }
    // Rounding lets the shrinking start when the mouth is about half shut, so the two overlap. The
    // body then takes shrink_dur steps, 80 by default, to go from its target scale to 0.
    if (req(engine::round(mouth_open_amnt), 0)) {
      shrink_t += 1;
      body_scale = scrMirvoEaseInSine(shrink_t, body_target_scale, 0, shrink_dur);
      if (shrink_t >= shrink_dur) {
        if (audio_is_playing(sndMirvoChaseMonsterAmbient)) audio_stop_sound(sndMirvoChaseMonsterAmbient);
        instance_destroy();
      }
    }
  }

  double look = point_direction(x, y, look_x, look_y), S = body_target_scale;
  // Each part trails its own goal: the monster's position, plus a resting pivot and the lean, both
  // scaled by S. The pupil's goal leaves out the position because it is drawn relative to the
  // eye's centre.
  follow(mouth_x, x + (mouth_pivot_x + lengthdir_x(mouth_move_len, look)) * S, mouth_move_lerp);
  follow(mouth_y, y + (mouth_pivot_y + lengthdir_y(mouth_move_len, look)) * S, mouth_move_lerp);
  follow(eye_x, x + (eye_pivot_x + lengthdir_x(eye_move_len, look)) * S, eye_move_lerp);
  follow(eye_y, y + (eye_pivot_y + lengthdir_y(eye_move_len, look)) * S, eye_move_lerp);
  follow(pupil_x, lengthdir_x(pupil_move_len, look) * S, pupil_move_lerp);
  follow(pupil_y, lengthdir_y(pupil_move_len, look) * S, pupil_move_lerp);

  if (eye_has_blinked > 0.5) {
    // The alarm is idle between waits, so this sets one random pause and doesn't restart it while
    // it counts. An inactive monster schedules no blink.
    if (!(alarm[0] > 0.5) && active > 0.5) {
      eye_blink_amnt = 1;
      alarm[0] = eye_blink_frequency + irandom(50);
    }
  } else {
    eye_blink_timer += 1;
    // Half a turn of cosine, made positive, takes the lid from 1 down to 0 at the middle of
    // eye_blink_dur and back to 1 at its end.
    eye_blink_amnt = std::fabs(dcos(eye_blink_timer * 180 / eye_blink_dur));
    if (eye_blink_timer >= eye_blink_dur) eye_has_blinked = 1;
  }

  double mouth_open = (mouth_open_amnt + dsin(t * mouth_idle_movement_spd) * mouth_idle_movement_amnt) * S;
  double eye_open = eye_open_amnt * eye_blink_amnt * S;
  double pupil = pupil_dilation * eye_blink_amnt * S;
  // Width moves against height by the squish factor. Fully open, at S, the width is S; shut, at 0,
  // it is the factor times S, so with a factor above 1 the part widens as it closes.
  mouth_x_scale = mouth_open - mouth_squish_mult * (mouth_open - S);
  mouth_y_scale = mouth_open;
  eye_x_scale = eye_open - eye_squish_mult * (eye_open - S);
  eye_y_scale = eye_open;
  pupil_x_scale = pupil_y_scale = pupil;

  // Must stay after the easing above, since the intro overwrites eye_y during the roar. The mouth
  // and eye openings set in these calls reach the scales on the next step.
  if (cutscene_finished > 0.5)
    spawnedStart();
  else
    intro();
}

// The short entrance for a monster that skips the intro: full size, face open and hunting from its
// first step, while a glow fades over 50 steps. A monster that came through intro() also lands
// here afterwards, but its t is already past 580, so nothing happens.
void objMirvoChaseMonster::spawnedStart() {
  if (req(t, 1)) {
    body_scale = body_target_scale;
    mouth_open_amnt = 1;
    eye_open_amnt = 1;
    active = 1;
    scrMirvoShakeCam(20, 10, 10, 3, 4);
    play(sndMirvoChaseMonsterQuickSpawn);
  }
  if (t >= 1 && t <= 50) spawn_glow_alpha = scrMirvoEaseOutSine(t, 1, 0, 50);
}

// The rising: four elastic growth stages, the eye, the mouth, then the roar
// with the screen pulsing, and the chase from step 581.
void objMirvoChaseMonster::intro() {
  auto in = [&](double a, double b) { return t >= a && t <= b; };
  if (req(t, 1)) mouth_idle_movement_amnt = 0;
  if (in(50, 250)) {
    if (req(t, 50)) play(sndMirvoChaseMonsterCutsceneGlow);
    // Every tenth step from 50 to 250 makes 21 flares; the beams below come on multiples of 15,
    // from 60 to 240, which makes 13.
    if (req(std::fmod(t, 10), 0)) part_particles_create(part_system, x, y, part_type_flare, 1);
    if (req(std::fmod(t, 15), 0)) part_particles_create(part_system, x, y, part_type_beam, 1);
  }
  struct Growth {
    double from, len, pitch, start, end;
  };
  // Each stage starts at the scale where the one before it ended, so the body doesn't jump between
  // them. The first runs over steps 101 to 140; in the gaps the scale simply holds. A negative
  // pitch selects the big growth sound.
  static const Growth kGrowth[] = {
      {100, 40, 0.8, 0, 0.1}, {170, 30, 1, 0.1, 0.25}, {220, 30, 0.9, 0.25, 0.5}, {270, 40, -1, 0.5, 1}};
  for (const Growth& g : kGrowth) {
    if (!in(g.from + 1, g.from + g.len)) continue;
    if (req(t, g.from + 1)) {
      if (g.pitch > 0) {
        // Pitch is set on the sound asset, so it has to come before the play call to shape that
        // growth's sound.
        audio_sound_pitch(sndMirvoChaseMonsterGrowSmall, g.pitch);
        play(sndMirvoChaseMonsterGrowSmall);
      } else {
        play(sndMirvoChaseMonsterGrowBig);
      }
    }
    body_scale = scrMirvoEaseOutElastic(clamp(t - g.from, 0, g.len), g.start, g.end, g.len);
  }
  if (in(341, 360)) {
    if (req(t, 341)) play(sndMirvoChaseMonsterFaceReveal);
    eye_open_amnt = scrMirvoEaseOutSine(clamp(t - 340, 0, 20), 0, 1, 20);
  }
  if (in(391, 420)) {
    mouth_open_amnt = scrMirvoEaseOutSine(clamp(t - 390, 0, 30), 0, 1, 30);
    mouth_idle_movement_amnt = 0.15;
  }
  if (in(451, 460)) {
    if (req(t, 451)) play(sndMirvoChaseMonsterRoar);
    double u = clamp(t - 450, 0, 10);
    mouth_open_amnt = scrMirvoEaseOutSine(u, 1, 1.5, 10);
    // Replaces the eased position from ev_step, lifting the eye from 50 to 80 pixels above the
    // centre to make room for the wider mouth.
    eye_y = scrMirvoEaseOutSine(u, y - 50, y - 80, 10);
  }
  if (req(t, 460)) {
    mouth_idle_movement_spd = 50;
    mouth_idle_movement_amnt = 0.3;
  }
  if (t > 460 && t < 520) {
    eye_y = y - 80;
    // Steps 465 to 515 give 11 pulses. Each fades in about 10 steps, so neighbouring ones overlap
    // into a steady throb.
    if (req(std::fmod(t, 5), 0)) instance_create<objMirvoScreenPulseEffect2>(x, y);
  }
  if (in(521, 540)) {
    mouth_idle_movement_spd = 1.75;
    mouth_idle_movement_amnt = 0.15;
    double u = clamp(t - 520, 0, 20);
    mouth_open_amnt = scrMirvoEaseOutSine(u, 1.5, 1, 20);
    eye_y = scrMirvoEaseOutSine(u, y - 80, y - 50, 20);
  }
  // Set at the end of the step, so the hunt's first move comes on step 581. The waiting scene also
  // takes active as its sign to finish.
  if (req(t, 580)) {
    cutscene_finished = 1;
    active = 1;
  }
}

// Ends the pause between blinks; ev_step then plays the next blink from its start.
void objMirvoChaseMonster::ev_alarm(int n) {
  if (n != 0) return;
  eye_blink_timer = 0;
  eye_has_blinked = 0;
}

// Starts the vanishing, which ev_step carries through to destruction, and fades the ambient sound
// over 1000 milliseconds. Calling it again does not restart the shrinking.
void objMirvoChaseMonster::ev_user(int n) {
  if (n != 0) return;
  vanish = 1;
  audio_sound_gain(sndMirvoChaseMonsterAmbient, 0, 1000);
}

// Surfaces, particle types and particle systems outlive the instance unless they are freed by
// hand. Surfaces are checked first, since one may never have been made or may have been lost.
void objMirvoChaseMonster::ev_destroy() {
  if (surface_exists(eye_surf)) surface_free(eye_surf);
  for (double s : {void_surf, texture_surf, distort_surf})
    if (surface_exists(s)) surface_free(s);
  part_type_destroy(part_type_beam);
  part_type_destroy(part_type_flare);
  part_system_destroy(part_system);
}

void objMirvoChaseMonster::ev_draw() {
  double vx = view_xview[0], vy = view_yview[0], vw = view_wview[0], vh = view_hview[0];
  // Sized to the view at this moment and kept, even if the view zooms later. The shader's sizes
  // below are therefore read from the surface, not from the view.
  if (!surface_exists(void_surf)) void_surf = surface_create(vw, vh);
  surface_set_target(void_surf);
  draw_clear_alpha(c_black, 0);
  for (int i = 0; i < chunk_amnt; i++) {
    // A square looks the same every 90 degrees and the pulse repeats every 180, so both are shared
    // out evenly. Three chunks would sit at 0, 30 and 60 degrees with phases 0, 60 and 120, making
    // a ragged, breathing outline.
    double phase = t * chunk_pulse_spd + i * 180 / chunk_amnt;
    double pulse = std::fabs(dsin(phase)) * chunk_pulse_scale_range * body_scale;
    // At body_scale 1 with no pulse this is 540 / 64, about 8.44.
    double size = (body_scale + pulse) * body_size / 64;
    double angle = body_angle + i * 90 / chunk_amnt;
    // The shader's wobble swings both ways about the shape, so the body is drawn where it stands.
    draw_sprite_ext(sprMirvoDarkVoidSquareCenter, 0, x - vx, y - vy, size, size, angle, c_white, 1);
  }
  surface_reset_target();
  // Advances per draw and not per step, so the texture scroll and the distortion follow the
  // drawing rate.
  shader_t += 1;
  double w = surface_get_width(void_surf), h = surface_get_height(void_surf);
  double tex_w = sprite_get_width(static_cast<int>(texture_sprite));
  cam_pos = {vx, vy};
  int sh = static_cast<int>(shader);
  // Both textures are made before the shader is set: making one draws.
  double fill_tex = scrMirvoTextureOfItsOwn(texture_surf, static_cast<int>(texture_sprite));
  double distort_page = scrMirvoTextureOfItsOwn(distort_surf, static_cast<int>(distort_sprite), true);
  texture_set_interpolation_ext(static_cast<int>(u_distort_tex), true);
  shader_set(sh);
  // Outline widths are passed as fractions of the surface, so the line keeps its thickness in
  // pixels whatever the surface's size.
  shader_set_uniform_f(u_outline_w, outline_size / w);
  shader_set_uniform_f(u_outline_h, outline_size / h);
  shader_set_uniform_f(u_tex_size, tex_w * 2);
  shader_set_uniform_f_array(u_outline_color, outline_col.data(), 3);
  shader_set_uniform_f(u_texture_h_offset, texture_h_spd * shader_t / (w / 16));
  shader_set_uniform_f(u_texture_v_offset, texture_v_spd * shader_t / (h / 16));
  shader_set_uniform_f_array(u_cam_pos, cam_pos.data(), 2);
  texture_set_stage(u_inner_texture, fill_tex);
  shader_set_uniform_f(u_distort_time, shader_t / 400);
  shader_set_uniform_f(u_distort_size, distort_size);
  shader_set_uniform_f(u_distort_strength, distort_strength);
  texture_set_stage(u_distort_tex, distort_page);
  scrMirvoDrawShapesSurface(void_surf, vx, vy, scrMirvoVoidShaderReach(void_surf, distort_strength));
  shader_reset();
  texture_set_interpolation(false);

  // A shut eye's x scale reaches eye_squish_mult at full body size, so the square surface is made
  // that much wider than the sprite.
  double E = sprite_get_width(sprMirvoChaseMonsterEye) * eye_squish_mult;
  if (!surface_exists(eye_surf)) eye_surf = surface_create(E, E);
  surface_set_target(eye_surf);
  draw_clear_alpha(c_black, 0);
  draw_sprite_ext(sprMirvoChaseMonsterEye, 0, E / 2, E / 2, eye_x_scale, eye_y_scale, 0, c_white, 1);
  // The pupil is cut out of the eye on a surface of its own; subtracting straight on the screen
  // would also eat into the body behind it.
  draw_set_blend_mode(bm_subtract);
  draw_sprite_ext(sprMirvoChaseMonsterPupil, 0, pupil_x + E / 2, pupil_y + E / 2, pupil_x_scale, pupil_y_scale, 0,
                  c_white, 1);
  draw_set_blend_mode(bm_normal);
  surface_reset_target();
  draw_sprite_ext(sprMirvoChaseMonsterMouth, 0, mouth_x, mouth_y, mouth_x_scale, mouth_y_scale, 0, c_white, 1);
  draw_surface(eye_surf, eye_x - E / 2, eye_y - E / 2);
  draw_set_alpha(spawn_glow_alpha);
  draw_set_blend_mode(bm_add);
  draw_set_circle_precision(64);
  // Centred on the starting point, so the glow stays where the monster appeared while the monster
  // moves off.
  draw_circle_colour(xstart, ystart, spawn_glow_rad, static_cast<int>(spawn_glow_col), c_black, false);
  // Alpha, blend mode and circle precision are shared drawing state; left changed, they would
  // affect whatever is drawn next.
  draw_set_alpha(1);
  draw_set_blend_mode(bm_normal);
  draw_set_circle_precision(24);
}

// ---- The scene that raises it ------------------------------------------------

void objMirvoChaseMonsterCutscene::ev_create() {
  spawn_x = x;
  spawn_y = y;
  t = active = despawn = 0;
  initial_wait = 20;
  zoom_in_dur = 30;
  zoom_out_dur = 250;
  show_black_bars = 0;
  bars_y = 0;
  bars_target_y = 64;
}

// Fires on each step the Kid overlaps the area, so the guard lets it through once: the alarm
// covers the first 20 steps and active covers the rest. The monster is created at once, so its own
// clock runs ahead of the scene's.
void objMirvoChaseMonsterCutscene::col_player(objPlayer&) {
  if (active > 0.5 || alarm[0] > 0.5) return;
  alarm[0] = initial_wait;
  global.noRestart = 1;
  global.noPause = 1;
  with<objPlayer>([](objPlayer& k) { k.frozen = 1; });
  with<objMirvoStarStageCam>([](objMirvoStarStageCam& c) { c.active = 0; });
  ev_user(0);
}

void objMirvoChaseMonsterCutscene::ev_alarm(int n) {
  if (n != 0) return;
  active = 1;
  show_black_bars = 1;
}

void objMirvoChaseMonsterCutscene::ev_user(int n) {
  if (n == 0) {
    // The scene raises its own monster even if one already chases; it then ends
    // on its first running step, seeing that one active.
    instance_create<objMirvoChaseMonster>(spawn_x, spawn_y);
    return;
  }
  if (n != 1) return;
  // Hands control back. Clearing show_black_bars also stops ev_step from calling this again while
  // the bars slide out.
  despawn = 1;
  show_black_bars = 0;
  global.noRestart = 0;
  global.noPause = 0;
  with<objPlayer>([](objPlayer& k) { k.frozen = 0; });
  with<objMirvoStarStageCam>([](objMirvoStarStageCam& c) {
    // The camera object takes over the view's present corner, so it carries on from there and not
    // from where it was switched off.
    c.active = 1;
    c.x = view_xview[0];
    c.y = view_yview[0];
  });
}

void objMirvoChaseMonsterCutscene::ev_step() {
  if (active > 0.5 && despawn < 0.5) {
    t += 1;
    objMirvoStarStageCam* cam = first<objMirvoStarStageCam>();
    // The pan starts from the camera object's position because the view itself is overwritten on
    // every step. The view serves only when the room has no such camera.
    double cx = cam ? cam->x : view_xview[0], cy = cam ? cam->y : view_yview[0];
    if (t <= zoom_in_dur) {
      // The goal uses the view's present size, which shrinks during the zoom, so the spawn point
      // ends up in the centre.
      double tx = spawn_x - view_wview[0] / 2, ty = spawn_y - view_hview[0] / 2;
      view_xview[0] = scrMirvoEaseInOutSine(t, cx, tx, zoom_in_dur);
      view_yview[0] = scrMirvoEaseInOutSine(t, cy, ty, zoom_in_dur);
      view_wview[0] = scrMirvoEaseInOutSine(t, 800, 400, zoom_in_dur);
      view_hview[0] = scrMirvoEaseInOutSine(t, 608, 304, zoom_in_dur);
    } else if (t <= zoom_out_dur) {
      double k = clamp(t - zoom_in_dur, 0, zoom_out_dur);
      view_xview[0] = spawn_x - view_wview[0] / 2;
      view_yview[0] = spawn_y - view_hview[0] / 2;
      view_wview[0] = scrMirvoEaseInOutSine(k, 400, 800, zoom_out_dur);
      view_hview[0] = scrMirvoEaseInOutSine(k, 304, 608, zoom_out_dur);
    }
    with<objMirvoChaseMonster>([&](objMirvoChaseMonster& m) {
      if (m.active > 0.5) despawn = 1;
    });
  }
  if (despawn > 0.5) {
    // Comes before the destroy test on purpose: if a monster was already hunting, the bars may not
    // have appeared yet, and the scene can end on this very step. The Kid and camera must be
    // released first.
    if (show_black_bars > 0.5) ev_user(1);
    // The instance lives on until the bars are gone. From 64, losing a tenth each step, that takes
    // about 47 steps.
    if (req(engine::round(bars_y), 0)) {
      instance_destroy();
      // Sets the exact full size, so no part of the zoom remains after the scene.
      view_wview[0] = 800;
      view_hview[0] = 608;
    }
  }
  bars_y = lerp(bars_y, show_black_bars > 0.5 ? bars_target_y : 0, 0.1);
}

void objMirvoChaseMonsterCutscene::ev_draw_gui() { scrMirvoSceneBars(bars_y); }

// ---- Spawners and despawn areas ---------------------------------------------

void objMirvoChaseMonsterSpawner::ev_create() {
  // Defaults put the monster at the area's own position; a room's placement can choose another
  // spot, pace and size.
  spawn_x = x;
  spawn_y = y;
  min_spd = 1;
  scale = 1;
  min_dist = 500;
}

// Brings in a monster only when none exists, including one still vanishing. The area is used up
// either way, so the Kid gets no second try by walking through again.
void objMirvoChaseMonsterSpawner::col_player(objPlayer&) {
  if (!instance_exists<objMirvoChaseMonster>()) {
    auto* m = instance_create<objMirvoChaseMonster>(spawn_x, spawn_y);
    // The create event has already run with its defaults. These values still take hold because
    // ev_step reads them afresh, and cutscene_finished leads its first step to spawnedStart().
    m->cutscene_finished = 1;
    m->min_spd = min_spd;
    m->body_target_scale = scale;
    m->min_dist = min_dist;
  }
  instance_destroy();
}

// Sends off every monster present and plays the vanish sound, which a monster leaving because the
// Kid died does not get. The area works once and is spent even if there was nothing to dismiss.
void objMirvoChaseMonsterDespawn::col_player(objPlayer&) {
  with<objMirvoChaseMonster>([](objMirvoChaseMonster& m) {
    m.ev_user(0);
    play(sndMirvoChaseMonsterVanish);
  });
  instance_destroy();
}

QLMR_REGISTER(objMirvoChaseMonster, d.sprite = -1; d.depth = -300;);
QLMR_REGISTER(objMirvoChaseMonsterCutscene, d.sprite = sprTriggerMask; d.depth = -1000;
              d.collide(&objMirvoChaseMonsterCutscene::col_player););
QLMR_REGISTER(objMirvoChaseMonsterSpawner, d.sprite = sprMirvoDarkCloneSpawnArea; d.depth = -1000;
              d.visible = false; d.collide(&objMirvoChaseMonsterSpawner::col_player););
QLMR_REGISTER(objMirvoChaseMonsterDespawn, d.sprite = sprMirvoDarkCloneDespawnArea; d.depth = -1000;
              d.visible = false; d.collide(&objMirvoChaseMonsterDespawn::col_player););
