// Instance built-ins: motion kept consistent, derived sprite values, drawing itself.
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/internal.h"
#include "engine/gfx/draw.h"

namespace engine {

uint64_t detail::g_solid_changes = 0;
bool detail::g_timelines_used = false;

Instance::Instance() = default;
Instance::~Instance() = default;

namespace detail {

void from_components(Instance& o);
namespace {
double norm_dir(double d) {
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360.0;
  // Adding 360 to a tiny negative such as -1e-20 rounds to exactly 360, which this turns into 0.
  if (d >= 360.0) d -= 360.0;
  return d;
}
// Speed and heading lead here and the components follow. A negative speed is kept as it is,
// whereas from_components yields zero or more.
void from_polar(Instance& o) {
  o.hs_ = lengthdir_x(o.sp_, o.dir_);
  o.vs_ = lengthdir_y(o.sp_, o.dir_);
}
}  // namespace

void from_components(Instance& o) {
  // Overwrites the speed, so both components must be set before the call.
  o.sp_ = std::hypot(o.hs_, o.vs_);
  // A standing instance keeps its heading.
  if (o.hs_ != 0 || o.vs_ != 0) o.dir_ = point_direction(0, 0, o.hs_, o.vs_);
}

void motion_set(Instance& o, Motion m, double v) {
  switch (m) {
    case Motion::HSpeed:
      o.hs_ = v;
      from_components(o);
      break;
    case Motion::VSpeed:
      o.vs_ = v;
      from_components(o);
      break;
    case Motion::Speed:
      o.sp_ = v;
      // At speed 0 the components become 0 but dir_ stays, so a later speed moves the instance
      // along the same heading.
      from_polar(o);
      break;
    case Motion::Direction:
      o.dir_ = norm_dir(v);
      from_polar(o);
      break;
  }
}

double motion_get(const Instance& o, Motion m) {
  switch (m) {
    case Motion::HSpeed: return o.hs_;
    case Motion::VSpeed: return o.vs_;
    case Motion::Speed: return o.sp_;
    case Motion::Direction: return o.dir_;
  }
  // Reached only if m holds something other than the four cases.
  return 0;
}

}  // namespace detail

void Instance::motion_set(double dir, double spd) {
  dir_ = std::fmod(dir, 360.0);
  if (dir_ < 0) dir_ += 360.0;
  sp_ = spd;
  hs_ = lengthdir_x(sp_, dir_);
  vs_ = lengthdir_y(sp_, dir_);
}

void Instance::motion_add(double dir, double spd) {
  // As setting hspeed and then vspeed, with the speed and heading worked out once:
  // when both end at zero the heading is the one the first setting left.
  const double h = hs_ + lengthdir_x(spd, dir);
  const double v = vs_ + lengthdir_y(spd, dir);
  // Must run while vs_ still has its old value. From (3, 4), adding the exact opposite passes
  // through (0, 4), so that heading remains; from_components would not change it for a zero
  // vector.
  if (h == 0 && v == 0 && vs_ != 0) dir_ = point_direction(0, 0, h, vs_);
  hs_ = h;
  vs_ = v;
  detail::from_components(*this);
}

int Instance::image_number() const {
  const SpriteAsset* s = sprite_asset(sprite_index);
  // Zero without a sprite, so check it before dividing by the frame count.
  return s ? s->frames : 0;
}
double Instance::sprite_width() const {
  const SpriteAsset* s = sprite_asset(sprite_index);
  // A negative scale gives a negative width, so take the absolute value where a size is needed.
  return s ? s->width * image_xscale : 0;
}
double Instance::sprite_height() const {
  const SpriteAsset* s = sprite_asset(sprite_index);
  return s ? s->height * image_yscale : 0;
}
double Instance::sprite_xoffset() const {
  const SpriteAsset* s = sprite_asset(sprite_index);
  return s ? s->xorig : 0;
}
double Instance::sprite_yoffset() const {
  const SpriteAsset* s = sprite_asset(sprite_index);
  return s ? s->yorig : 0;
}

void Instance::ev_draw() { draw_self(); }

void Instance::draw_self() {
  // A negative index means there is no sprite to draw.
  if (sprite_index < 0) return;
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void Instance::instance_destroy() { engine::instance_destroy(this); }

}  // namespace engine

namespace engine {

void Instance::move_towards_point(double px, double py, double spd) {
  // The heading is worked out once from the present position; nothing here steers again as the
  // instance moves.
  direction = point_direction(x, y, px, py);
  speed = spd;
}

void Instance::move_wrap(bool hor, bool vert, double margin) {
  if (hor) {
    // Shifts once per call. With a room 640 wide and margin 16, x = -20 becomes 652, still inside
    // the right limit of 656. Exactly -16 stays put.
    if (x < -margin) x += room_width + 2 * margin;
    else if (x > room_width + margin) x -= room_width + 2 * margin;
  }
  if (vert) {
    if (y < -margin) y += room_height + 2 * margin;
    else if (y > room_height + margin) y -= room_height + 2 * margin;
  }
}

}  // namespace engine
