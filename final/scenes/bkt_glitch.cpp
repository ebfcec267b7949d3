/*
 * Sends the glitch shader's settings as uniforms and records what was last sent in one shared
 * g_state. Every setter needs shdBktGlitch to be bound when it is called; the init function
 * touches only the record.
 */
#include "final/scenes/bkt_glitch.h"

#include <algorithm>

#include "assets/ids/final_scenes.h"
#include "frame/links.h"

using namespace engine;

namespace {

BktGlitchState g_state;

struct Preset {
  double lineShift, lineSpeed, jumbleness, jumbleShift, dispersion, channelShift, noiseLevel, shakiness;
};

// Rows fill Preset by position, so their order must match its fields. Each column rises from row
// to row.
constexpr Preset kPresets[] = {
    {0.002, 0.1, 0.05, 0.2, 0.001, 0.004, 0.05, 1.0},  // a shiver
    {0.004, 0.2, 0.15, 0.4, 0.002, 0.010, 0.15, 2.0},
    {0.006, 0.3, 0.30, 0.6, 0.003, 0.018, 0.25, 4.0},
    {0.008, 0.4, 0.45, 0.8, 0.004, 0.026, 0.35, 6.0},
    {0.012, 0.5, 0.70, 1.0, 0.006, 0.040, 0.50, 9.0},  // the heavy tear
};

void uniform(const char* name, double a) { shader_set_uniform_f(shader_get_uniform(shdBktGlitch, name), a); }

}  // namespace

void BktGlitch_init() { g_state = BktGlitchState{}; }

void BktGlitch_set_resolution_of_application_surface() {
  // Without an application surface the GUI size stands in.
  bool has = surface_exists(application_surface);
  g_state.width = has ? surface_get_width(application_surface) : display_get_gui_width();
  g_state.height = has ? surface_get_height(application_surface) : display_get_gui_height();
  shader_set_uniform_f(shader_get_uniform(shdBktGlitch, "resolution"), g_state.width, g_state.height);
}

void BktGlitch_config_preset(double preset) {
  // The fraction is cut off before clamping: 2.9 gives preset 2, -3 gives 0 and 9 gives 4. The
  // record keeps the clamped index.
  int n = std::clamp(static_cast<int>(preset), 0, static_cast<int>(std::size(kPresets)) - 1);
  g_state.preset = n;
  const Preset& p = kPresets[n];
  uniform("lineShift", p.lineShift);
  uniform("lineSpeed", p.lineSpeed);
  uniform("jumbleness", p.jumbleness);
  uniform("jumbleShift", p.jumbleShift);
  uniform("dispersion", p.dispersion);
  uniform("channelShift", p.channelShift);
  uniform("noiseLevel", p.noiseLevel);
  uniform("shakiness", p.shakiness);
}

void BktGlitch_set_time(double time) {
  g_state.time = time;
  uniform("time", time);
}

void BktGlitch_set_intensity(double intensity) {
  g_state.intensity = intensity;
  uniform("intensity", intensity);
}

const BktGlitchState& BktGlitch_state() { return g_state; }
