#include "stages/davok/glitch.h"
#include "assets/ids/davok.h"

using namespace engine;

namespace {
constexpr int kGlitchSteps = 180;
}

void DAVOKGlitchWarp::ev_create() {
  image_speed = 0.16;
  Parent::ev_create();
  Act = 0;
}

void DAVOKGlitchWarp::col_objPlayer(objPlayer&) {
  // Not the changer's own touch: no gravity check, no arrival point.
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  instance_create<DAVOKGlitch>(0, 0);
  alarm[0] = kGlitchSteps;
  Act = 1;
}

void DAVOKGlitchWarp::ev_step() {
  // A new copy every step on top of the others; the mixer's voice limit caps them.
  if (req(Act, 1)) audio_play_sound(TV2, 0, false);
}

void DAVOKGlitchWarp::ev_alarm(int n) {
  if (n == 0) room_goto(static_cast<int>(roomTo));
}

void DAVOKGlitch::ev_create() { application_surface_draw_enable(false); }

void DAVOKGlitch::ev_draw_gui() {
  shader_set(DAVOKShaderGlitch);
  // Our uniforms live only while the shader is bound, so the size is given each time too.
  shader_set_uniform_f(shader_get_uniform(DAVOKShaderGlitch, "resolution"), display_get_gui_width(),
                       display_get_gui_height());
  shader_set_uniform_f(shader_get_uniform(DAVOKShaderGlitch, "time"), current_time() / 1000);
  draw_surface(application_surface, 0, 0);
  shader_reset();
}

void DAVOKGlitch::ev_room_end() { application_surface_draw_enable(true); }

QLMR_REGISTER(DAVOKGlitchWarp, d.sprite = sprite199; d.visible = true; d.depth = 0;
              d.collide(&DAVOKGlitchWarp::col_objPlayer););
QLMR_REGISTER(DAVOKGlitch, d.sprite = -1; d.visible = true; d.depth = 0;);
