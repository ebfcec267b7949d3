#pragma once
// What the stage framework uses of the shared scripts of the frame (easing,
// outlined text, effect particles, binding names) and of objects that other
// subsystems own and that it knows only by name.
#include <string>

#include "engine/engine.h"

namespace sf {

// Easing, (time, start, end, duration); callers clamp the time.
double easeOutSine(double t, double a, double b, double d);
double easeInSine(double t, double a, double b, double d);
double easeInOutSine(double t, double a, double b, double d);
double easeOutCubic(double t, double a, double b, double d);
double easeOutElastic(double t, double a, double b, double d);

// Outlined text in the current font and alignment.
void drawTextOutline(double x, double y, const std::string& text, int col, int outline);
// Text with a square outline; the alignment point of the box lies at (x, y).
void drawTextSquareOutline(double x, double y, const std::string& text, int col, int outline, double width,
                           int halign, int valign);

// One effect particle; nullptr while the effect particle object does not exist.
engine::Instance* makeParticle(double x, double y, double life, int sprite, double image_speed, double dir,
                               double spd, bool shrink, bool fade, bool depth_check);
engine::Instance* makeParticleExt(double x, double y, double life, int sprite, double image_index,
                                  double image_speed, double image_angle, double dir, double spd,
                                  double spd_shift, int start_col, int end_col, int blend_mode, bool shrink,
                                  bool fade, bool random_wiggle, double depth, bool depth_check);

// Settings of an effect particle that only its own object knows.
void particleEndOnLastFrame(engine::Instance& p);
void particleSpeedShift(engine::Instance& p, double shift);

// `BGM` of a placed music object (-2: leave the music as it is).
double musicObjectBGM(engine::Instance& m);

// Starts the all-clear colour effect from its step `t`.
void allClearEffectStart(engine::Instance& fx, double t);

// Display names of a key code and of a gamepad button.
std::string keybindName(double key);
std::string controllerBindName(double button);

// The Kid's gravity flip (nothing while Yoshi's controller exists).
void flipGrav();
// Moves the Kid's cosmetic pet along with him.
void movePet(engine::Instance& kid, double dx, double dy);

// Object index of a kind another subsystem owns, by name; -1 while it does not exist.
int objectIndex(const char* name);
// Whether an instance of that kind exists (false while the kind does not exist).
bool kindExists(const char* name);

// Sets entry i of a per-stage array, growing it when it is a growable list.
template <class V>
void setEntry(V& v, double idx, double val) {
  if (idx < 0) return;
  auto i = static_cast<size_t>(idx);
  if (i >= v.size()) {
    if constexpr (requires { v.resize(i + 1); }) v.resize(i + 1, 0.0);
    else return;
  }
  v[i] = val;
}
template <class V>
double getEntry(const V& v, double idx) {
  if (idx < 0) return 0;
  auto i = static_cast<size_t>(idx);
  return i < v.size() ? static_cast<double>(v[i]) : 0.0;
}

// Colour from an RGB triple.
constexpr int rgb(int r, int g, int b) { return b * 65536 + g * 256 + r; }

}  // namespace sf
