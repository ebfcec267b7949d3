#pragma once
// Shared scripts of the frame: bindings and button checks, music, saving,
// configuration, caption, text drawing, gauges, particles, easing and maths.
#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"

// A binding: element 0 the keyboard key code, element 1 the gamepad button.
using Binding = std::array<double, 2>;

// Input (read only the device that global.controllerMode names).
bool scrButtonCheck(const Binding& b);
bool scrButtonCheckPressed(const Binding& b);
bool scrButtonCheckReleased(const Binding& b);
double scrAnyControllerButton();
std::string scrGetKeybind(double key);
std::string scrGetControllerBind(double button);

// Music: one track at a time.
void scrPlayMusic(double snd, bool loop);
void scrStopMusic();
void scrGetMusic();
// Starts the music of the room's music objects (a song, or a stage's table of them).
void scrPlayRoomMusicObjects();
void scrToggleMusic();

// Saving and configuration.
void scrInitializeGlobals();
void scrSetGlobalOptions();
void scrLoadConfig();
void scrSaveConfig();
void scrSetVsync();
void scrResetWindowSize();
void scrSetRoomCaption();
void scrDrawButtonInfo(bool options);
void scrSaveGame(bool save_position);
void scrLoadGame(bool load_file);
void scrRestartGame();

// Outlined text.
void scrDrawTextOutline(double x, double y, const std::string& text, int col, int outline);
void scrDrawTextOutlineTransformed(double x, double y, const std::string& text, int col, int outline, double xs,
                                   double ys, double angle);
void scrDrawTextSquareOutline(double x, double y, const std::string& text, int col, int outline, double thickness,
                              double halign, double valign);
void scrDrawTextSquareOutlineExt(double x, double y, const std::string& text, int col, int outline,
                                 double thickness, double halign, double valign, double xs, double ys);

// Gauges.
void scrMirvoDrawSegmentBar(double x, double y, double spacing, double count, double filled, int spr_full,
                            int spr_empty);
void scrMirvoDrawPieTex(double x, double y, double frac, int spr, double sub);
void scrMirvoDrawPieTexExt(double x, double y, double frac, int spr, double sub, int col, double alpha);

// Particles: each creates one objMirvoParticle and returns its id.
double scrMirvoMakeParticle(double x, double y, double life, double spr, double img_spd, double dir, double spd,
                            double shrink, double fade, double depth_check);
double scrMirvoMakeParticleExt(double x, double y, double life, double spr, double img_index, double img_spd,
                               double angle, double dir, double spd, double spd_shift, double start_col,
                               double end_col, double blend_mode, double shrink, double fade, double wiggle,
                               double depth, double depth_check);

// Easing: (time, start value, end value, duration); time is not clamped.
double scrMirvoEaseLinear(double t, double b, double e, double d);
double scrMirvoEaseInSine(double t, double b, double e, double d);
double scrMirvoEaseOutSine(double t, double b, double e, double d);
double scrMirvoEaseInOutSine(double t, double b, double e, double d);
double scrMirvoEaseInOutQuad(double t, double b, double e, double d);
double scrMirvoEaseInQuart(double t, double b, double e, double d);
double scrMirvoEaseInOutQuart(double t, double b, double e, double d);
double scrMirvoEaseOutCubic(double t, double b, double e, double d);
double scrMirvoEaseOutQuint(double t, double b, double e, double d);
double scrMirvoEaseInExpo(double t, double b, double e, double d);
double scrMirvoEaseOutExpo(double t, double b, double e, double d);
double scrMirvoEaseInOutExpo(double t, double b, double e, double d);
double scrMirvoEaseInBack(double t, double b, double e, double d);
double scrMirvoEaseOutBounce(double t, double b, double e, double d);
double scrMirvoEaseOutElastic(double t, double b, double e, double d);

// Maths, strings and time.
double scrMakeShapes(double x, double y, double angle, double corners, double per_side, double spd, double obj);
double scrMakeCircle(double x, double y, double dir, double n, double spd, double obj);
double scrOscillate(double amplitude, double period, double offset);
std::vector<std::string> string_split(const std::string& text, const std::string& sep);
double string_split_into_list(const std::string& text, const std::string& sep);
double string_split_into_list(const std::string& text, const std::string& sep, double list);
double inverse_lerp(double a, double b, double v);
double scrInverseLerp(double a, double b, double v);
std::string formatTime(double seconds);
double approach(double value, double target, double step);
double neg(double x);
double smart_ceil(double x);
int spectrum(double position);
double spectrum2();

// Views.
// The shake state of the star-stage cameras: their classes take this as a second base
// so scrMirvoShakeCam can reach it.
struct CameraShake {
  virtual ~CameraShake() = default;
  double shake_t = 0, shake_dur = 0, shake_x_dist = 0, shake_y_dist = 0, shake_x_repeats = 0, shake_y_repeats = 0;
};
bool scrInView(const engine::Instance& self, double margin = 0);
void scrMirvoShakeCam(double dur, double xdist, double ydist, double xrep, double yrep);
