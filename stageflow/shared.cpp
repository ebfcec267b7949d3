#include "stageflow/shared.h"

#include <cmath>
#include <unordered_map>

#include "frame/globals.h"
#include "player/objPlayer.h"

namespace sf {

using namespace engine;

double easeOutSine(double t, double a, double b, double d) { return a + (b - a) * dsin(t / d * 90.0); }
double easeInSine(double t, double a, double b, double d) { return a + (b - a) * (1.0 - dcos(t / d * 90.0)); }
double easeInOutSine(double t, double a, double b, double d) {
  return a + (b - a) * 0.5 * (1.0 - dcos(180.0 * t / d));
}
double easeOutCubic(double t, double a, double b, double d) {
  double u = t / d - 1.0;
  return a + (b - a) * (u * u * u + 1.0);
}
double easeOutElastic(double t, double a, double b, double d) {
  if (req(a, b) || t <= 0) return a;
  if (t >= d) return b;
  double p = 0.3 * d, s = p / 4.0;
  return b + (b - a) * std::pow(2.0, -10.0 * t / d) * dsin((t - s) * 360.0 / p);
}

void drawTextOutline(double x, double y, const std::string& text, int col, int outline) {
  draw_set_colour(outline);
  for (double dx : {-1.0, 1.0})
    for (double dy : {1.0, 0.0, -1.0}) draw_text(x + dx, y + dy, text);
  draw_text(x, y + 1, text);
  draw_text(x, y - 1, text);
  draw_set_colour(col);
  draw_text(x, y, text);
}

void drawTextSquareOutline(double x, double y, const std::string& text, int col, int outline, double width,
                           int halign, int valign) {
  // Box of the text plus the outline, placed by its alignment point.
  double w = string_width(text) + 2 * width, h = string_height(text) + 2 * width;
  double left = x - (halign == 1 ? w / 2 : halign == 2 ? w : 0);
  double top = y - (valign == 1 ? h / 2 : valign == 2 ? h : 0);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_colour(outline);
  for (double dx = -width; dx <= width; dx += 1)
    for (double dy = -width; dy <= width; dy += 1)
      if (dx != 0 || dy != 0) draw_text(left + width + dx, top + width + dy, text);
  draw_set_colour(col);
  draw_text(left + width, top + width, text);
}

Instance* makeParticle(double x, double y, double life, int sprite, double image_speed, double dir, double spd,
                       bool shrink, bool fade, bool depth_check) {
  int k = objectIndex("objMirvoParticle");
  if (k < 0) return nullptr;
  Instance* p = instance_create(x, y, k);
  if (!p) return nullptr;
  p->sprite_index = sprite;
  p->image_speed = image_speed;
  p->direction = dir;
  p->speed = spd;
  (void)life;
  (void)shrink;
  (void)fade;
  (void)depth_check;
  return p;
}

Instance* makeParticleExt(double x, double y, double life, int sprite, double image_index, double image_speed,
                          double image_angle, double dir, double spd, double spd_shift, int start_col,
                          int end_col, int blend_mode, bool shrink, bool fade, bool random_wiggle, double depth,
                          bool depth_check) {
  Instance* p = makeParticle(x, y, life, sprite, image_speed, dir, spd, shrink, fade, depth_check);
  if (!p) return nullptr;
  p->image_index = image_index;
  p->image_angle = image_angle;
  p->depth = depth;
  (void)spd_shift;
  (void)start_col;
  (void)end_col;
  (void)blend_mode;
  (void)random_wiggle;
  return p;
}

void particleEndOnLastFrame(Instance& p) { (void)p; }
void particleSpeedShift(Instance& p, double shift) {
  (void)p;
  (void)shift;
}

double musicObjectBGM(Instance& m) {
  (void)m;
  return -2;
}

void allClearEffectStart(Instance& fx, double t) {
  (void)fx;
  (void)t;
}

std::string keybindName(double key) {
  static const std::unordered_map<int, std::string> names = {
      {8, "Backspace"}, {9, "Tab"},     {13, "Enter"}, {16, "Shift"}, {17, "Ctrl"},   {18, "Alt"},
      {27, "Escape"},   {32, "Space"},  {37, "Left"},  {38, "Up"},    {39, "Right"},  {40, "Down"}};
  auto it = names.find(static_cast<int>(key));
  if (it != names.end()) return it->second;
  return chr(key);
}

std::string controllerBindName(double button) {
  static const std::unordered_map<int, std::string> names = {
      {gp_face1, "A/Cross"},        {gp_face2, "B/Circle"},       {gp_face3, "X/Square"},
      {gp_face4, "Y/Triangle"},     {gp_shoulderl, "LB/L1"},      {gp_shoulderr, "RB/R1"},
      {gp_shoulderlb, "LT/L2"},     {gp_shoulderrb, "RT/R2"},     {gp_select, "Select/Touch-Pad"},
      {gp_start, "Start/Options"},  {gp_stickl, "L-Stick"},       {gp_stickr, "R-Stick"},
      {gp_padu, "D-Pad Up"},        {gp_padd, "D-Pad Down"},      {gp_padl, "D-Pad Left"},
      {gp_padr, "D-Pad Right"}};
  auto it = names.find(static_cast<int>(button));
  return it != names.end() ? it->second : "Unknown";
}

void flipGrav() {
  if (kindExists("objYoshiControl")) return;
  global.grav = -global.grav;
  with<objPlayer>([](objPlayer& p) {
    p.vspeed = 0;
    p.y += 4 * global.grav;
  });
}

void movePet(Instance& kid, double dx, double dy) {
  (void)kid;
  (void)dx;
  (void)dy;
}

int objectIndex(const char* name) { return object_get_index(name); }

bool kindExists(const char* name) {
  int k = objectIndex(name);
  return k >= 0 && instance_exists(k);
}

}  // namespace sf
