/*
 * Stops the engine from showing the application surface by itself and shows it through a shader in
 * the GUI event instead, at an intensity that alarms move and the step event limits. One object
 * starts at full strength and decays to a faint level. The other waits at a faint level until
 * outside code sets Final to 1, then climbs to full, fades to black and leaves the room. Both hand
 * the frame back at room end, and without that the next room would not be shown.
 */
#include "stages/osvik/glitch.h"

#include "assets/ids/osvik.h"
#include "frame/scripts.h"

using namespace engine;

namespace {

// Both overlays draw the whole frame through the shader in the GUI layer.
void drawThroughShader(double intensity) {
  shader_set(shOsvik_Glitch);
  // Our uniforms live only while the shader is bound, so the size is given each time too.
  shader_set_uniform_f(shader_get_uniform(shOsvik_Glitch, "resolution"), display_get_gui_width(),
                       display_get_gui_height());
  // current_time counts milliseconds, so the shader gets seconds.
  shader_set_uniform_f(shader_get_uniform(shOsvik_Glitch, "time"), current_time() / 1000);
  shader_set_uniform_f(shader_get_uniform(shOsvik_Glitch, "intensity"), intensity);
  draw_surface(application_surface, 0, 0);
  shader_reset();
}

void takeOverFrame() { application_surface_draw_enable(false); }

}  // namespace

void scrOsvik_DrawTextOutlineWithScale(double x, double y, const std::string& text, int colour, int outline,
                                       double scale, double angle) {
  // Eight copies, one pixel off in each direction, make the outline. The offsets are neither
  // scaled nor turned, so it stays one pixel wide at any scale, and the text itself must come last
  // to lie on top.
  static constexpr int kRing[8][2] = {{-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}};
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  draw_set_colour(outline);
  for (const auto& o : kRing) draw_text_transformed(x + o[0], y + o[1], text, scale, scale, angle);
  draw_set_colour(colour);
  draw_text_transformed(x, y, text, scale, scale, angle);
}

void objOsvik_GlitchShader::ev_create() {
  takeOverFrame();
  this_ = 1;
  alarm[0] = 1;
}

void objOsvik_GlitchShader::ev_alarm(int n) {
  if (n != 0) return;
  this_ -= 0.08;
  alarm[0] = 1;
}

void objOsvik_GlitchShader::ev_step() {
  // The alarm goes on subtracting 0.08, so this floor is what holds the resting level: twelve
  // alarms take 1 to 0.04, the next to -0.04, and that is lifted to 0.025.
  if (this_ < 0.035) this_ = 0.025;
}

void objOsvik_GlitchShader::ev_room_end() { application_surface_draw_enable(true); }

void objOsvik_GlitchShader::ev_draw_gui() { drawThroughShader(this_); }

void objOsvik_FinalGlitch::ev_create() {
  takeOverFrame();
  Final = 0;
  b = 0;
  this_ = 0;
  alarm[0] = 1;
}

void objOsvik_FinalGlitch::ev_alarm(int n) {
  if (n == 0) {
    this_ += 0.1;
    alarm[0] = 1;
  } else if (n == 1) {
    b += 0.02;
    alarm[1] = 1;
  }
}

void objOsvik_FinalGlitch::ev_step() {
  if (req(Final, 1)) {
    scrPlayMusic(musOsvik_GetALost, true);
    this_ += 0.0001;
    // From 0.035 the alarm and this step add about 0.1001 together, so the limit is passed after
    // some ten steps. From then on alarm 1 is armed and adds 0.02 to b, which takes about fifty
    // more steps to pass 1 and change the room.
    if (this_ > 1.005) {
      this_ = 1.005;
      alarm[1] = 1;
    }
    if (b > 1) room_goto_next();
  } else if (this_ > 0.035) {
    this_ = 0.035;
  }
}

void objOsvik_FinalGlitch::ev_room_end() { application_surface_draw_enable(true); }

void objOsvik_FinalGlitch::ev_draw() {
  // Drawn in the room rather than the GUI, so the black lands in the application surface and goes
  // through the shader too. Alpha must return to 1 or later drawing would fade with b.
  draw_set_colour(0);
  draw_set_alpha(b);
  draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + view_wview[0], view_yview[0] + view_hview[0], false);
  draw_set_alpha(1);
}

void objOsvik_FinalGlitch::ev_draw_gui() { drawThroughShader(this_); }

QLMR_REGISTER(objOsvik_GlitchShader, d.sprite = -1; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_FinalGlitch, d.sprite = -1; d.visible = true; d.depth = -100000;);
