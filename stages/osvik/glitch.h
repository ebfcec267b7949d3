#pragma once
// The whole frame drawn through the glitch shader: faintly in the negative
// world, and at the ending rising to full before the fade to black.
#include <string>

#include "engine/engine.h"

void scrOsvik_DrawTextOutlineWithScale(double x, double y, const std::string& text, int colour, int outline,
                                       double scale, double angle);

class objOsvik_GlitchShader : public engine::Instance {
  QLMR_OBJECT(objOsvik_GlitchShader, engine::Instance, 37015)
 public:
  double this_ = 1;  // the game's `this`: intensity given to the shader
  QLMR_VARS(this_)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_room_end() override;
  QLMR_DRAWS_NOTHING(objOsvik_GlitchShader)
  void ev_draw_gui() override;
};

class objOsvik_FinalGlitch : public engine::Instance {
  QLMR_OBJECT(objOsvik_FinalGlitch, engine::Instance, 37016)
 public:
  double this_ = 0, Final = 0, b = 0;  // `this_` is the game's `this`; b: the black fade
  QLMR_VARS(this_, Final, b)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_room_end() override;
  void ev_draw() override;
  void ev_draw_gui() override;
};
