/*
 * Paints the stage's look in layers ordered by depth: shadows at the back, a rainbow masked to the
 * fixtures' shapes, then the Kid and bow. The spawner creates the persistent renderer, which ends
 * itself on the first step that finds no spawner or the secret look. The two strip functions work
 * apart from that renderer and take their level and clock from the first quality control.
 */
#include "stages/vopp/renderers.h"

#include "assets/ids/frame.h"
#include "assets/ids/vopp.h"
#include "player/objPlayer.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/saves.h"
#include "stages/vopp/spawners.h"
#include "stages/vopp/warps.h"

using namespace engine;

namespace {

// Lower depths draw later, so the Kid lands above the renderer's -10000 and the bow above the Kid.
// The bow's value is outside the 32-bit range and has to stay a double.
constexpr double kKidDepth = -1000000000, kBowDepth = -10000000001.0;
constexpr double kKeyL = 76;

template <class T>
void shadowOf() {
  with<T>([](T& i) {
    draw_sprite_ext(i.sprite_index, i.image_index, i.x + 3, i.y + 3, i.image_xscale, i.image_yscale, 0, c_black,
                    i.image_alpha * 0.35);
  });
}

template <class... T>
void shadowsOf() {
  (shadowOf<T>(), ...);
}

template <class... T>
void cutHoles() {
  (with<T>([](T& i) { i.draw_self(); }), ...);
}

void ensureSurface(double& s) {
  if (!surface_exists(s)) s = surface_create(room_width, room_height);
}

// The handle returns to -1 so that a repeated call finds nothing to free; step, room end and
// destroy can all reach the same surface.
void freeSurface(double& s) {
  if (surface_exists(s)) surface_free(s);
  s = -1;
}

}  // namespace

namespace vopp {

void drawRainbowStrips(int spr, double x, double y) {
  if (!draw_shows()) return;
  auto* c = first<objVopp_Rainbow_Control>();
  if (!c) return;
  double q = mod(c->d, 4), t = c->t;
  if (req(q, 3)) {
    draw_sprite_ext(spr, 0, x, y, 1, 1, 0, make_color_hsv((x - t / 4) / 5, 255, 255), 1);
    return;
  }
  // Levels 0, 1 and 2 give strips 1, 2 and 4 pixels wide, so 32, 16 and 8 draws; level 3 has
  // already returned after a single draw in one hue.
  double w = req(q, 0) ? 1 : req(q, 1) ? 2 : req(q, 2) ? 4 : 0;
  if (w == 0) return;
  // The hue follows the room position, so neighbouring fixtures continue one gradient. With x =
  // 64, w = 4 and t = 40 the first strip gets (64 + 4 - 10) / 5 = 11.6.
  for (int k = 0; k < 32 / w; ++k)
    draw_sprite_part_ext(spr, 0, k * w, 0, w, 32, x + k * w, y, 1, 1,
                         make_color_hsv((x + (k + 1) * w - t / 4) / 5, 255, 255), 1);
}

void drawRainbowSave(double x, double y, double sat) {
  if (!draw_shows()) return;
  auto* c = first<objVopp_Rainbow_Control>();
  if (!c) return;
  double q = mod(c->d, 4), T = c->t;
  auto strip = [&](double left, double w, double sx, double hue) {
    draw_sprite_part_ext(sprVopp_Save, 0, left, 0, w, 32, sx, y, 1, 1, make_color_hsv(hue, sat, 255), 1);
  };
  if (req(q, 0)) {
    for (int i = 0; i < 29; ++i) strip(i + 1, 1, x + i + 1, (x + i - T / 4) / 5);
  } else if (req(q, 1)) {
    for (int i = 0; i < 15; ++i) strip(2 * i, 2, x + 2 * i, (x + 2 * i - T / 4) / 5);
  } else if (req(q, 2)) {
    // Starting at -2, the eighth strip covers columns 26 to 29, the same last column that the
    // finer levels reach.
    for (int i = 0; i < 8; ++i) strip(4 * i - 2, 4, x + 4 * i - 2, (x + 4 * i - T / 4) / 5);
  } else if (req(q, 3)) {
    draw_sprite_ext(sprVopp_Save, 0, x, y, 1, 1, 0, make_color_hsv((x - T / 4) / 5, sat, 255), 1);
  }
}

}  // namespace vopp

void objVopp_Shadow::ev_draw() {
  if (!draw_shows()) return;
  // Plain blocks cast a fixed full-size square, whatever their own sprite, scale or alpha; the
  // fixtures below cast their own image.
  with<objVopp_block>([](objVopp_block& b) {
    draw_sprite_ext(sprVopp_its_literally_a_white_square, 0, b.x + 3, b.y + 3, 1, 1, 0, c_black, 0.35);
  });
  shadowsOf<objVopp_Save, objVopp_BlockBounce, objVopp_SpikeUp, objVopp_SpikeDown, objVopp_SpikeLeft,
            objVopp_SpikeRight, objVopp_Apple, objVopp_AppleH, objVopp_Warp, objVopp_254, objVopp_254_2,
            objVopp_DrawTrigger, objVopp_AppleSpawner, objVopp_AppleDies, objVopp_AppleDoesntDiesHow, objVopp_How>();
}

void objVopp_EffectSpawner::ev_create() {
  // The renderer persists across rooms, so one may already have arrived from the room before.
  if (!instance_exists<objVopp_Rainbow>()) instance_create<objVopp_Rainbow>(x, y);
}

void objVopp_Rainbow::ev_create() {
  blocks = surface_create(room_width, room_height);
  bg = surface_create(room_width, room_height);
  step = 0;
  lifted = false;
}

void objVopp_Rainbow::ev_step() {
  // Room end frees both surfaces while the renderer lives on, so they are made again here at the
  // new room's size. They must exist before their sizes are read.
  ensureSurface(bg);
  ensureSurface(blocks);
  step += 1;
  if (surface_get_width(blocks) != room_width || surface_get_height(blocks) != room_height)
    surface_resize(blocks, room_width, room_height);
  if (surface_get_width(bg) != room_width || surface_get_height(bg) != room_height)
    surface_resize(bg, room_width, room_height);
  bool ending = !instance_exists<objVopp_EffectSpawner>() || vopp::secretLook();
  if (ending) {
    freeSurface(blocks);
    freeSurface(bg);
  }
  // Keep what the Kid and bow had before, so they get it back once the renderer ends.
  if (!lifted) {
    if (auto* k = first<objPlayer>()) kidDepth = k->depth;
    if (auto* b = first<objBow>()) bowDepth = b->depth;
    lifted = true;
  }
  // Repeated every step, so a Kid or bow created later is lifted too; the saved depths stay those
  // of the first step.
  with<objPlayer>([](objPlayer& k) { k.depth = kKidDepth; });
  with<objBow>([](objBow& b) { b.depth = kBowDepth; });
  // Comes after the lift, so that the depths restored by the destroy event are the ones that last.
  if (ending) instance_destroy();
}

void objVopp_Rainbow::ev_room_end() {
  freeSurface(blocks);
  freeSurface(bg);
}

// Leaving the Kid and bow at the rainbow's depths would draw them over every
// later room's foreground.
void objVopp_Rainbow::ev_destroy() {
  freeSurface(blocks);
  freeSurface(bg);
  if (!lifted) return;
  double kd = kidDepth, bd = bowDepth;
  with<objPlayer>([kd](objPlayer& k) { k.depth = kd; });
  with<objBow>([bd](objBow& b) { b.depth = bd; });
}

void objVopp_Rainbow::ev_draw() {
  ensureSurface(bg);
  ensureSurface(blocks);
  surface_set_target(blocks);
  draw_clear_alpha(c_white, 1);
  // These factors multiply what is there by 1 minus the source alpha and add no colour: an opaque
  // fixture pixel takes the mask from 1 to 0.
  draw_set_blend_mode_ext(bm_zero, bm_inv_src_alpha);
  if (draw_shows())
    cutHoles<objVopp_block, objVopp_BlockBounce, objVopp_SpikeUp, objVopp_SpikeDown, objVopp_SpikeRight,
             objVopp_SpikeLeft, objVopp_Apple, objVopp_AppleH, objVopp_Save, objVopp_AppleSpawner, objVopp_Warp>();
  surface_reset_target();
  surface_set_target(bg);
  draw_set_blend_mode(bm_normal);
  draw_background_tiled(bgVopp_AwesomeEpicRainbow, step / 2, step / 2);
  // Now the mask is the source: its solid parts wipe the rainbow and its holes keep it. With no
  // holes cut, no rainbow is left.
  draw_set_blend_mode_ext(bm_zero, bm_inv_src_alpha);
  draw_surface(blocks, 0, 0);
  draw_set_blend_mode(bm_normal);
  surface_reset_target();
  draw_surface(bg, 0, 0);
}

void objVopp_Rainbow_Control::ev_create() {
  t = d = p = 0;
  q.clear();
}

void objVopp_Rainbow_Control::ev_step() {
  if (keyboard_check_pressed(kKeyL)) {
    d += 1;
    // Drops to 49 within this same step, so the label shows for 49 steps, just under a second at
    // 50 steps a second.
    p = 50;
  }
  t += 1;
  if (!instance_exists<objVopp_EffectSpawner>()) {
    instance_destroy();
    return;
  }
  p -= 1;
  static const char* kNames[4] = {"Quality: max", "Quality: high", "Quality: medium", "Quality: low"};
  // The level wraps round: after five presses d is 5, and 5 mod 4 = 1 picks "Quality: high".
  q = kNames[static_cast<int>(mod(d, 4))];
}

void objVopp_Rainbow_Control::ev_draw() {
  auto* k = first<objPlayer>();
  if (!k || !rgt(p, 0)) return;
  draw_set_font(fDefault12);
  draw_set_colour(c_black);
  draw_set_halign(fa_center);
  draw_text(k->x, k->y - 32, q);
  draw_set_halign(fa_left);
}

QLMR_REGISTER(objVopp_Shadow, d.sprite = sprVopp_Fog; d.depth = 1000000000;);
QLMR_REGISTER(objVopp_EffectSpawner, d.depth = 0;);
QLMR_REGISTER(objVopp_Rainbow, d.sprite = sprVopp_Fog; d.depth = -10000; d.persistent = true;);
QLMR_REGISTER(objVopp_Rainbow_Control, d.depth = 0; d.persistent = true;);
