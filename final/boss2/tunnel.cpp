#include "final/boss2/tunnel.h"

#include "assets/ids/final_boss2.h"
#include "frame/scripts.h"

using namespace engine;

void objMirvoFB2TunnelBG::ev_create() {
  bg_surf = -4;
  shader = sFinalBossTunnel;
  shader_time = 0;
  shader_time_spd = 0.02;
  shader_shadow_line_thicness = 1;
  u_time = shader_get_uniform(sFinalBossTunnel, "u_time");
  u_shadow_line_thicness = shader_get_uniform(sFinalBossTunnel, "u_shadow_line_thicness");
}

// The clock runs with drawn frames, so a frame not drawn does not move the tunnel on.
void objMirvoFB2TunnelBG::ev_draw() {
  // The surface only carries the shader's quad (the march reads nothing from it), so
  // it is cleared once when made.
  if (!surface_exists(bg_surf)) {
    bg_surf = surface_create(room_width + 20, room_height + 20);
    surface_set_target(bg_surf);
    draw_clear_alpha(c_black, 1);
    surface_reset_target();
  }
  shader_time += shader_time_spd;
  // The march costs the same at every pixel and the tunnel is all soft glow, so it is
  // painted at a third of the screen's resolution and smoothed back up: a ninth of the
  // work (the bars' glow is wider than three pixels, so it looks as at full size).
  draw_reduced(3, [&] {
    shader_set(static_cast<int>(shader));
    shader_set_uniform_f(u_time, shader_time);
    shader_set_uniform_f(u_shadow_line_thicness, shader_shadow_line_thicness);
    draw_surface(bg_surf, -10, -10);
    shader_reset();
  });
}

void objMirvoFB2TunnelBG::ev_destroy() { surface_free(bg_surf); }

void objMirvoFB2DistortionRing::ev_create() {
  t = 0;
  life = 100;
  init_scale = 0;
  target_scale = 0.55;
  image_xscale = image_yscale = 0;
  image_alpha = 0;
}

void objMirvoFB2DistortionRing::ev_step() {
  t += 1;
  if (t > life) {
    if (rle(image_alpha, 0)) instance_destroy();
  } else {
    image_xscale = scrMirvoEaseOutSine(t, init_scale, target_scale, life);
    image_yscale = image_xscale;
  }
  if (t > life - 20) {
    image_alpha -= 0.05;
  } else {
    image_alpha = std::min(image_alpha + 0.05, 1.0);
  }
}

QLMR_REGISTER(objMirvoFB2TunnelBG, d.sprite = -1; d.depth = 100000;);
QLMR_REGISTER(objMirvoFB2DistortionRing, d.sprite = sprMirvoFB2RippleNormal; d.visible = false; d.depth = 0;);
