/*
 * Passes the stage code's requests on to the frame's scripts and to objects of other subsystems,
 * keeping no state of its own. The particle makers turn the script's result into an instance
 * pointer, which the particle setters then take by reference. Functions given a general Instance
 * check its real type first and do nothing, or return a fallback, when it is another kind.
 */
#include "stageflow/shared.h"

#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/player.h"

namespace sf {

using namespace engine;

double easeOutSine(double t, double a, double b, double d) { return scrMirvoEaseOutSine(t, a, b, d); }
double easeInSine(double t, double a, double b, double d) { return scrMirvoEaseInSine(t, a, b, d); }
double easeInOutSine(double t, double a, double b, double d) { return scrMirvoEaseInOutSine(t, a, b, d); }
double easeOutCubic(double t, double a, double b, double d) { return scrMirvoEaseOutCubic(t, a, b, d); }
double easeOutElastic(double t, double a, double b, double d) { return scrMirvoEaseOutElastic(t, a, b, d); }

void drawTextOutline(double x, double y, const std::string& text, int col, int outline) {
  scrDrawTextOutline(x, y, text, col, outline);
}

void drawTextSquareOutline(double x, double y, const std::string& text, int col, int outline, double width,
                           int halign, int valign) {
  scrDrawTextSquareOutline(x, y, text, col, outline, width, halign, valign);
}

Instance* makeParticle(double x, double y, double life, int sprite, double image_speed, double dir, double spd,
                       bool shrink, bool fade, bool depth_check) {
  // Check the pointer for null before dereferencing it for particleEndOnLastFrame or
  // particleSpeedShift.
  return find_instance(scrMirvoMakeParticle(x, y, life, sprite, image_speed, dir, spd, shrink, fade, depth_check));
}

Instance* makeParticleExt(double x, double y, double life, int sprite, double image_index, double image_speed,
                          double image_angle, double dir, double spd, double spd_shift, int start_col, int end_col,
                          int blend_mode, bool shrink, bool fade, bool random_wiggle, double depth,
                          bool depth_check) {
  return find_instance(scrMirvoMakeParticleExt(x, y, life, sprite, image_index, image_speed, image_angle, dir, spd,
                                               spd_shift, start_col, end_col, blend_mode, shrink, fade,
                                               random_wiggle, depth, depth_check));
}

void particleEndOnLastFrame(Instance& p) {
  if (auto* m = p.as<objMirvoParticle>()) m->end_on_last_frame = 1;
}

void particleSpeedShift(Instance& p, double shift) {
  if (auto* m = p.as<objMirvoParticle>()) m->spd_shift = shift;
}

double musicObjectBGM(Instance& m) {
  if (auto* pm = m.as<objPlayMusic>()) return pm->BGM;
  // Also the answer for an instance that is no objPlayMusic, so the caller needs no type check of
  // its own.
  return -2;
}

// Weak: the closing colour effect's own definition sets its clock.
__attribute__((weak)) void allClearEffectStart(Instance& fx, double t) {
  (void)fx;
  (void)t;
}

std::string keybindName(double key) { return scrGetKeybind(key); }
std::string controllerBindName(double button) { return scrGetControllerBind(button); }

void flipGrav() { scrFlipGrav(); }

// Adds the same step the Kid makes, so the pet keeps its offset from him: after a jump of (800, 0)
// it is still as far behind. Other kinds of instance are ignored.
void movePet(Instance& kid, double dx, double dy) {
  if (auto* p = kid.as<objPlayer>()) {
    p->pet_x += dx;
    p->pet_y += dy;
  }
}

int objectIndex(const char* name) { return object_get_index(name); }

bool kindExists(const char* name) {
  int k = objectIndex(name);
  // The index is tested first because -1 names no object and must not reach instance_exists.
  return k >= 0 && instance_exists(k);
}

}  // namespace sf
