#pragma once
// Our glitch kit: the calls the final stage makes while shdBktGlitch is set.
// Each hands its value to the shader at once (uniforms only stick while the
// shader is bound) and is remembered, so the last pass can be read back.
#include "engine/engine.h"

struct BktGlitchState {
  double width = 0, height = 0, preset = -1, time = 0, intensity = 0;
};

void BktGlitch_set_resolution_of_application_surface();
// Presets 0 to 4, from a faint shiver to the heavy tear the look switch uses.
void BktGlitch_config_preset(double preset);
void BktGlitch_set_time(double time);
void BktGlitch_set_intensity(double intensity);
const BktGlitchState& BktGlitch_state();
