/*
 * Shuts the Kid in an arena around a box until he brings it a key. The area notices him inside,
 * wakes its box and lends the camera to itself; from then on the box's ev_end_step carries him
 * from each edge to the opposite one, and ev_draw surrounds the arena with dimmed copies of
 * itself. The key follows the Kid once touched, flies into the box when he is near it and sets
 * unlocked. The box then plays its opening, shrinks, bursts and returns the camera in ev_destroy,
 * so every way of removing it has to pass through that event.
 */
#include "final/gimmicks/box.h"

#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_boss2.h"
#include "assets/ids/final_credits.h"
#include "assets/ids/final_gimmicks.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "final/gimmicks/dark_voids.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "star/camera.h"

using namespace engine;

namespace {

objMirvoStarStageCam* camera() { return first<objMirvoStarStageCam>(); }

objMirvoPandoraBoxParticles* particles() { return first<objMirvoPandoraBoxParticles>(); }

objMirvoParticle* particle(double id) {
  Instance* p = find_instance(id);
  return p ? p->as<objMirvoParticle>() : nullptr;
}

// The flash where the Kid leaves the arena and where he comes back in.
void borderFlash(const objPlayer& k, double angle) {
  // Flashes where the Kid stands at the moment of the call, so wrapKid calls it once before moving
  // him and once after.
  if (auto* p = particle(scrMirvoMakeParticle(k.x, k.y, 30, sprMirvoPandoraBoxBorderEnter, 0.499, 0, 0, 0, 0, 0))) {
    p->depth = k.depth - 1;
    p->blend_mode = 1;
    p->image_angle = angle;
  }
}

// The Kid's own sounds replaced by the arena's while a box is shut.
struct SoundSwap {
  int from, to;
};
// The swap runs in every step while the box is shut, so no sound may stand in both columns: it
// would be stopped and started again each time.
const SoundSwap kSoundSwaps[] = {{sndJump, sndMirvoPandoraBoxPlayerJump},
                                 {sndDJump, sndMirvoPandoraBoxPlayerDJump},
                                 {sndShoot, sndMirvoPandoraBoxPlayerShoot}};

}  // namespace

void objMirvoPandoraBoxArea::ev_create() {
  active = 0;
  edge_margin = 16;
}

void objMirvoPandoraBoxArea::col_player(objPlayer& k) {
  // active is not cleared again here, so an area shuts only once.
  if (active > 0.5) return;
  // Touching the area is not enough; the Kid's own position must be more than 16 pixels inside on
  // all four sides. If it shut on him at the edge, wrapKid would throw him straight to the far
  // side.
  if (!(k.x > bbox_left() + edge_margin && k.x < bbox_right() - edge_margin && k.y > bbox_top() + edge_margin &&
        k.y < bbox_bottom() - edge_margin))
    return;
  active = 1;
  objMirvoStarStageCam* cam = camera();
  if (auto* box = static_cast<objMirvoPandoraBox*>(instance_place(*this, x, y, objMirvoPandoraBox::kIndex))) {
    box->active = 1;
    // -1 means no index was chosen for afterwards, so the camera's present one is kept. This has
    // to be read before the camera's index is overwritten below.
    if (req(box->new_cam_index, -1)) box->new_cam_index = cam ? cam->index : -1;
    box->took_camera = cam ? 1 : 0;
    box->ev_user(0);
  }
  if (cam) {
    cam->target_obj = id;
    cam->index = -1;
  }
}

void objMirvoPandoraBoxParticles::ev_create() {
  // The count includes this new instance, so 2 means another one is already there. Leaving before
  // the particle system is made gives ev_destroy nothing to free.
  if (instance_number(object_index) >= 2) {
    instance_destroy();
    return;
  }
  part_system = part_system_create();
  part_system_depth(part_system, -201);
  // Clockwise along the edges: top to the right, right side down, bottom to the left, left side up.
  auto make = [](double dir) {
    double pt = part_type_create();
    // With 100 steps of life and a speed between 0 and 1, a particle drifts at most 100 pixels
    // along its edge.
    part_type_life(pt, 100, 100);
    part_type_blend(pt, true);
    part_type_alpha3(pt, 0, 0.5, 0);
    part_type_scale(pt, 1, 0.2);
    part_type_size(pt, 1, 1, -0.005, 0);
    part_type_speed(pt, 0, 1, 0, 0);
    part_type_direction(pt, dir, dir, 0, 0);
    part_type_orientation(pt, 0, 0, 0, 0, true);
    part_type_sprite(pt, sprMirvoPandoraWallPart, false, false, false);
    return pt;
  };
  part_type_up = make(0);
  part_type_down = make(180);
  part_type_left = make(90);
  part_type_right = make(270);
}

void objMirvoPandoraBoxParticles::ev_destroy() {
  if (part_system < 0) return;  // the second one, gone in its create event
  // The system and its types are not freed along with the instance, so each one made in ev_create
  // is given back here.
  part_system_destroy(part_system);
  part_type_destroy(part_type_up);
  part_type_destroy(part_type_down);
  part_type_destroy(part_type_left);
  part_type_destroy(part_type_right);
}

void objMirvoPandoraBox::ev_create() {
  new_cam_index = -1;
  image_speed = 0.3;
  active = unlocked = explode = t = 0;
  border_wiggle_amnt = 5;
  border_clones = 3;
  border_col = 12100687;
  border_alpha = 1;
  area_x1 = area_y1 = area_x2 = area_y2 = -1;
  outside_surf = -4;
  outside_alpha = glow_alpha = glow_alpha_multi = ring_alpha = ring_alpha_multi = ring_angle = 0;
  shader = sPandoraBoxHaze;
  shader_timer = 0;
  distort_sprite = sprMirvoHeatHazeDistortionTex;
  distort_tex = sprite_get_texture(static_cast<int>(distort_sprite), 0);
  u_distort_tex = shader_get_sampler_index(static_cast<int>(shader), "distort_tex");
  u_time = shader_get_uniform(static_cast<int>(shader), "time");
  if (!instance_exists<objMirvoPandoraBoxParticles>()) instance_create<objMirvoPandoraBoxParticles>(0, 0);
}

// Done at room start, when the placed instances all exist; in ev_create the area might not be
// there yet. A box that touches no area keeps its corners at -1.
void objMirvoPandoraBox::ev_room_start() {
  if (Instance* area = instance_place(*this, x, y, objMirvoPandoraBoxArea::kIndex)) {
    area_x1 = area->bbox_left();
    area_y1 = area->bbox_top();
    area_x2 = area->bbox_right();
    area_y2 = area->bbox_bottom();
  }
}

void objMirvoPandoraBox::borderStream() {
  objMirvoPandoraBoxParticles* ps = particles();
  // The particles may start up to 32 pixels past the corners. Both random numbers are drawn before
  // the check for an emitter, so the random sequence runs on the same without one.
  double rx = random_range(area_x1 - 32, area_x2 + 32), ry = random_range(area_y1 - 32, area_y2 + 32);
  if (!ps) return;
  part_particles_create(ps->part_system, rx, area_y1, ps->part_type_up, 1);
  part_particles_create(ps->part_system, rx, area_y2, ps->part_type_down, 1);
  part_particles_create(ps->part_system, area_x1, ry, ps->part_type_left, 1);
  part_particles_create(ps->part_system, area_x2, ry, ps->part_type_right, 1);
}

void objMirvoPandoraBox::ev_user(int n) {
  if (n != 0) return;
  // 30 rounds of four particles fill the border at once; after that ev_end_step adds one round
  // every second step.
  for (int i = 0; i < 30; i++) borderStream();
  audio_play_sound(sndMirvoPandoraBoxActivate, 0, false);
  audio_play_sound(sndMirvoPandoraBoxAmbience, 0, true);
  // The key fades this sound to 0 when it opens a box, so without the reset a second box would hum
  // unheard.
  audio_sound_gain(sndMirvoPandoraBoxAmbience, 1, 0);
  audio_sound_gain(global.currentMusic, 0.4, 1000);
}

// Each side is tested on the position the previous test left, so a corner
// wraps both axes in the same step.
void objMirvoPandoraBox::wrapKid(objPlayer& k) {
  // The Kid lands one pixel inside the far edge so that the next test leaves him there. In an
  // arena from 100 to 500, x = 98 becomes 499; put at 500 he would be sent straight back to 101.
  if (k.x <= area_x1) {
    borderFlash(k, 0);
    k.x = area_x2 - 1;
    borderFlash(k, 180);
    audio_play_sound(sndMirvoPandoraBoxWrap, 0, false);
  }
  if (k.x >= area_x2) {
    borderFlash(k, 180);
    k.x = area_x1 + 1;
    borderFlash(k, 0);
    audio_play_sound(sndMirvoPandoraBoxWrap, 0, false);
  }
  if (k.y <= area_y1) {
    borderFlash(k, -90);
    k.y = area_y2 - 1;
    borderFlash(k, 90);
    audio_play_sound(sndMirvoPandoraBoxWrap, 0, false);
  }
  if (k.y >= area_y2) {
    borderFlash(k, 90);
    k.y = area_y1 + 1;
    borderFlash(k, -90);
    audio_play_sound(sndMirvoPandoraBoxWrap, 0, false);
  }
}

void objMirvoPandoraBox::ev_end_step() {
  t += 1;
  bool shut = active > 0.5 && unlocked < 0.5;
  if (shut) with<objPlayer>([&](objPlayer& k) { wrapKid(k); });
  // Tested before unlocked, which is still set during the burst: the other branch would put the
  // unlocked picture back in each step.
  if (explode > 0.5) {
    image_angle -= 30;
    // From a scale of 1 the box is gone after about 10 steps.
    image_xscale -= 0.1;
    image_yscale = image_xscale;
    if (rle(image_xscale, 0)) {
      if (auto* p = particle(scrMirvoMakeParticle(x, y, 20, sprMirvoPandoraBoxExplosion, 0.49, 0, 0, 0, 0, 0))) {
        p->image_xscale = p->image_yscale = 2;
        p->depth = depth;
      }
      for (int i = 0; i < 5; i++) {
        double dir = random(360);
        if (auto* s = particle(
                scrMirvoMakeParticle(x, y, 10, sprMirvoFBParticleSpark, 0, dir, random_range(8, 12), 0, 0, 0))) {
          s->image_blend = 16776960;
          s->image_xscale = s->image_yscale = 1.5;
          s->depth = depth - 1;
          s->image_angle = dir;
          s->blend_mode = 1;
          s->add_scale = -0.15;
        }
      }
      audio_stop_sound(sndMirvoPandoraBoxPreExplosion);
      audio_play_sound(sndMirvoPandoraBoxExplosion, 0, false);
      instance_destroy();
    }
  } else if (unlocked > 0.5) {
    sprite_index = sprMirvoPandoraBoxUnlocked;
    image_speed = 0.4;
    outside_alpha = std::max(outside_alpha - 0.01, 0.0);
    glow_alpha_multi = std::max(glow_alpha_multi - 0.01, 0.0);
    ring_alpha_multi = std::max(ring_alpha_multi - 0.01, 0.0);
    border_alpha = std::max(border_alpha - 0.01, 0.0);
  } else if (active > 0.5) {
    sprite_index = sprMirvoPandoraBoxActive;
    outside_alpha = std::min(outside_alpha + 0.1, 1.0);
    bool has_key = false;
    // A collected key brings up the ring around the box as the sign to go there; until then the
    // plain glow grows.
    with<objMirvoPandoraKey>([&](objMirvoPandoraKey& k) { has_key = k.collected > 0.5; });
    if (has_key)
      ring_alpha_multi = std::min(ring_alpha_multi + 0.03, 0.3);
    else
      glow_alpha_multi = std::min(glow_alpha_multi + 0.03, 0.5);
  }
  // Swings between a quarter and three quarters of the multiplier, so at its limit of 0.5 the glow
  // runs from 0.125 to 0.375, once every 180 steps.
  glow_alpha = (0.5 + 0.25 * dsin(2 * t)) * glow_alpha_multi;
  ring_alpha = std::fabs(dsin(t)) * ring_alpha_multi;
  ring_angle -= 1;
  if (shut && req(std::fmod(t, 2), 0)) borderStream();
  if (shut) {
    for (const SoundSwap& s : kSoundSwaps) {
      if (audio_is_playing(s.from)) {
        audio_stop_sound(s.from);
        audio_play_sound(s.to, 0, false);
      }
    }
  }
}

void objMirvoPandoraBox::ev_animation_end() {
  // Other animations of the box loop without effect; only the end of the opening one starts the
  // burst. The new picture also keeps this from passing a second time.
  if (sprite_index != sprMirvoPandoraBoxUnlocked) return;
  sprite_index = sprMirvoPandoraBoxPreExplosion;
  mask_index = sprMirvoNoMask;
  explode = 1;
}

void objMirvoPandoraBox::ev_draw() {
  int col = static_cast<int>(border_col);
  draw_set_colour(col);
  draw_set_blend_mode(bm_add);
  draw_rectangle(area_x1, area_y1, area_x2, area_y2, true);
  const bool shows = draw_shows();
  // With three clones the phases lie 120 degrees apart, so the outlines brighten in turn. Each one
  // sways in a figure of eight up to 5 pixels wide, since the sideways angle runs twice as fast.
  for (int i = 0; i < border_clones; i++) {
    double a = t + (360 / border_clones) * i;
    draw_set_alpha(dsin(a) * border_alpha);
    if (shows) {
      double ox = dsin(2 * a) * border_wiggle_amnt, oy = dsin(a) * border_wiggle_amnt;
      draw_rectangle(area_x1 + ox, area_y1 + oy, area_x2 + ox, area_y2 + oy, true);
    }
  }
  draw_sprite_ext(sprMirvoGlowOrb, 0, x, y, 2, 2, 0, col, glow_alpha);
  draw_sprite_ext(sprMirvoPandoraRing, 0, x, y, 0.5, 0.5, ring_angle, c_white, ring_alpha);
  draw_set_alpha(1);
  draw_set_blend_mode(bm_normal);
  draw_self();
  // The application surface starts at the view's corner, so room positions are made relative to
  // it: an edge at 1000 with the view at 900 is read at 100.
  double L = area_x1 - view_xview[0], R = area_x2 - view_xview[0];
  double T = area_y1 - view_yview[0], B = area_y2 - view_yview[0];
  double W = std::fabs(area_x2 - area_x1), H = std::fabs(area_y2 - area_y1);
  // Surfaces can be lost while the game runs, so this is checked at each draw and not made once in
  // ev_create.
  if (!surface_exists(outside_surf)) outside_surf = surface_create(view_wview[0], view_hview[0]);
  if (outside_alpha > 0) {
    surface_set_target(outside_surf);
    draw_clear_alpha(c_black, 0);
    // The eight fields around the arena, one arena size apart, with the middle left out. The
    // cleared surface stays transparent there, so the real arena shows through.
    const double spots[8][2] = {{L, T - H}, {L, B},     {L - W, T}, {R, T},
                                {L - W, T - H}, {R, T - H}, {R, B},     {L - W, B}};
    for (const auto& s : spots)
      draw_surface_part_ext(application_surface, L, T, W, H, s[0], s[1], 1, 1, 4210752, outside_alpha);
    surface_reset_target();
    shader_timer += 0.002;
    // Repeated whole, not as its place on a texture page; made before the shader is set.
    distort_tex = scrMirvoTextureOfItsOwn(distort_surf, static_cast<int>(distort_sprite));
    draw_set_alpha(outside_alpha);
    texture_set_interpolation_ext(static_cast<int>(u_distort_tex), true);
    shader_set(static_cast<int>(shader));
    texture_set_stage(u_distort_tex, distort_tex);
    shader_set_uniform_f(u_time, shader_timer);
    draw_surface_ext(outside_surf, view_xview[0], view_yview[0], 1.02, 1.02, 0, c_white, outside_alpha);
    shader_reset();
    texture_set_interpolation(false);
  }
  draw_set_alpha(1);
}

void objMirvoPandoraBox::ev_destroy() {
  if (surface_exists(outside_surf)) surface_free(outside_surf);
  if (surface_exists(distort_surf)) surface_free(distort_surf);
  // Only a box that took the camera gives it back: a box the key opened without
  // the arena ever shutting leaves the camera's target and clamps alone.
  if (took_camera > 0.5) {
    if (objMirvoStarStageCam* cam = camera()) {
      cam->target_obj = objPlayer::kIndex;
      cam->index = new_cam_index;
      cam->ev_user(1);
    }
  }
  audio_stop_sound(sndMirvoPandoraBoxAmbience);
}

void objMirvoPandoraBox::ev_room_end() {
  // Must come before instance_destroy, whose ev_destroy stops this sound too. A box still humming
  // has the music lowered to 0.4, and this is the test that brings it back to full.
  if (audio_is_playing(sndMirvoPandoraBoxAmbience)) {
    audio_stop_sound(sndMirvoPandoraBoxAmbience);
    audio_sound_gain(global.currentMusic, 1, 100);
  }
  instance_destroy();
}

void objMirvoPandoraKey::ev_create() {
  image_speed = 0.3;
  collected = inserted = 0;
  dist_from_box = 24;
  // With the target at its own place, the pull at the end of ev_step leaves an untouched key where
  // it is.
  target_x = x;
  target_y = y;
  t = wiggle_y = 0;
  glow_col = 12100687;
  glow_alpha = ring_alpha = ring_alpha_multi = ring_angle = 0;
}

void objMirvoPandoraKey::col_player(objPlayer&) {
  if (collected > 0.5) return;
  collected = 1;
  audio_play_sound(sndMirvoPandoraBoxKey, 0, false);
}

void objMirvoPandoraKey::ev_step() {
  t += 1;
  ring_alpha_multi =
      collected > 0.5 ? std::max(ring_alpha_multi - 0.05, 0.0) : std::min(ring_alpha_multi + 0.03, 0.3);
  if (inserted > 0.5) {
    wiggle_y = lerp(wiggle_y, 0, 0.2);
    glow_alpha = std::max(glow_alpha - 0.05, 0.0);
  } else {
    wiggle_y = dsin(t * 3) * 6;
    glow_alpha = 0.5 + dsin(t * 2) * 0.25;
  }
  ring_alpha = std::fabs(dsin(t)) * ring_alpha_multi;
  ring_angle -= 1;
  if (inserted > 0.5) {
    if (Instance* box = instance_nearest(x, y, objMirvoPandoraBox::kIndex)) {
      target_x = box->x;
      target_y = box->y;
      // The pull covers 15 percent of the remaining way each step and never quite arrives, so
      // rounded positions are compared. From 24 pixels off, the key is within half a pixel after
      // 24 steps. The box has to stand on whole coordinates for this to match.
      if (req(engine::round(x), box->x) && req(engine::round(y), box->y)) {
        auto* b = static_cast<objMirvoPandoraBox*>(box);
        b->unlocked = 1;
        // Starts the opening from its first picture; a frame left over from the earlier animation
        // would bring the burst too soon.
        b->image_index = 0;
        instance_destroy();
        audio_play_sound(sndMirvoPandoraBoxPreExplosion, 0, false);
        audio_sound_gain(sndMirvoPandoraBoxAmbience, 0, 1000);
        audio_sound_gain(global.currentMusic, 1, 1000);
      }
    }
  } else if (collected > 0.5) {
    // Without a Kid the key drifts home but stays collected, so it follows again as soon as there
    // is one.
    if (!instance_exists<objPlayer>()) {
      target_x = xstart;
      target_y = ystart;
    }
    with<objPlayer>([&](objPlayer& k) {
      target_x = k.x;
      target_y = k.y - 32;
      // Measured from the Kid and not from the key trailing behind him. The box need not be
      // active, so a key can open one whose arena never shut.
      if (distance_to_object(k, objMirvoPandoraBox::kIndex) <= dist_from_box) {
        inserted = 1;
        audio_play_sound(sndMirvoPandoraBoxInsertingKey, 0, false);
      }
    });
  }
  x = lerp(x, target_x, 0.15);
  y = lerp(y, target_y, 0.15);
}

void objMirvoPandoraKey::ev_draw() {
  draw_set_blend_mode(bm_add);
  // The bobbing of up to 6 pixels exists only in the drawing; x and y stay free of it, and with
  // them the collision and the arrival test.
  draw_sprite_ext(sprMirvoGlowOrb, 0, x, y + wiggle_y, 1, 1, 0, static_cast<int>(glow_col), glow_alpha);
  draw_sprite_ext(sprMirvoPandoraRing, 0, x, y + wiggle_y, 0.5, 0.5, ring_angle, c_white, ring_alpha);
  draw_set_blend_mode(bm_normal);
  draw_sprite(sprite_index, image_index, x, y + wiggle_y);
}

QLMR_REGISTER(objMirvoPandoraBoxArea, d.sprite = sprMirvoPandoraBoxArea; d.depth = -1000; d.visible = false;
              d.collide(&objMirvoPandoraBoxArea::col_player););
// The box draws at -250, over the border particles at -201, and the key at -251, so it is seen
// going in.
QLMR_REGISTER(objMirvoPandoraBox, d.sprite = sprMirvoPandoraBoxIdle; d.depth = -250; d.solid = true;);
QLMR_REGISTER(objMirvoPandoraBoxParticles, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMirvoPandoraKey, d.sprite = sprMirvoPandoraBoxKey; d.depth = -251;
              d.collide(&objMirvoPandoraKey::col_player););
