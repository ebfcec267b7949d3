// The collision functions game code calls.
#include <algorithm>
#include <cmath>

#include "engine/collide/internal.h"
#include "engine/core/world.h"

namespace engine {

using collide::detail::covers;
using collide::detail::empty;
using collide::detail::engine_before;
using collide::detail::gather;
using collide::detail::Geo;
using collide::detail::meet;
using collide::detail::Target;

namespace {

// Pixel numbers of room coordinates, kept well inside the int range.
int pix_floor(double v) { return static_cast<int>(std::floor(std::clamp(v, -1e9, 1e9))); }
int pix_ceil(double v) { return static_cast<int>(std::ceil(std::clamp(v, -1e9, 1e9))); }

std::vector<Instance*>& scratch() {
  static std::vector<Instance*> v;
  return v;
}

// The last geometry probe() built. move_contact and its kin step the instance
// onto the place they have just probed, so its geometry there is known already:
// the build is a function of what `built_for` compares.
Geo g_last_probe;

bool built_for(const Geo& g, const Instance& inst) {
  return g.x == inst.x && g.y == inst.y && g.sprite == collide::detail::mask_sprite(inst) &&
         g.xs == inst.image_xscale && g.ys == inst.image_yscale && g.angle == inst.image_angle &&
         g.gen == collide::detail::generation() &&
         (g.frame < 0 || g.frame == static_cast<int>(std::floor(inst.image_index)));
}

// Takes the geometry of `from` into an instance's cache, keeping the index's bookkeeping.
void take_geometry(const Geo& from, Geo& cache) {
  Geo keep = cache;
  cache = from;
  cache.where = keep.where, cache.still = keep.still, cache.slot = keep.slot;
  cache.c0 = keep.c0, cache.r0 = keep.r0, cache.c1 = keep.c1, cache.r1 = keep.r1;
  cache.ord = keep.ord, cache.ord_obj = keep.ord_obj;
}

// Whether `g` was built from the instance's shape as it stands, wherever it was placed.
bool same_shape(const Geo& g, const Instance& inst) {
  return g.sprite == collide::detail::mask_sprite(inst) && g.xs == inst.image_xscale && g.ys == inst.image_yscale &&
         g.angle == inst.image_angle && g.gen == collide::detail::generation() &&
         (g.frame < 0 || g.frame == static_cast<int>(std::floor(inst.image_index)));
}

// A whole-pixel offset (x + 1, y + hspeed of 3, ...) moves every covered pixel by
// exactly that much: `from` shifted to (x, y) into `g`, when the offset is whole.
[[gnu::always_inline]] inline bool shifted(const Geo& from, double x, double y, Geo& g) {
  const double dx = x - from.x, dy = y - from.y;
  constexpr int kFar = 500000000;
  if (from.kind == 0 || !(std::fabs(dx) < 1e6) || !(std::fabs(dy) < 1e6) || from.l >= kFar || from.l <= -kFar ||
      from.t >= kFar || from.t <= -kFar)
    return false;
  // Within that range the conversion truncates exactly, so it tells a whole offset.
  const int ix = static_cast<int>(dx), iy = static_cast<int>(dy);
  if (static_cast<double>(ix) != dx || static_cast<double>(iy) != dy) return false;
  if (&g != &from) g = from;
  g.x = x, g.y = y;
  g.l += ix, g.r += ix, g.t += iy, g.b += iy;
  if (g.kind == 3) {
    g.m2 -= g.m0 * dx + g.m1 * dy;
    g.m5 -= g.m3 * dx + g.m4 * dy;
  } else {
    g.m0 += dx, g.m1 += dy;
  }
  return true;
}

// The caller's geometry at (x, y): its cache when it stands there or shifted from it,
// else made. Outside sweeps the last geometry made is kept apart, and a probe a whole
// number of pixels from it (the half-pixel rows a walker tests) shifts it instead of
// building again. Queries do not nest, so one of each is enough.
const Geo& probe(const Instance& self, double x, double y) {
  static Geo from_cache, made;
  if (collide::detail::in_sweep() && !collide::detail::current(self) && built_for(g_last_probe, self))
    take_geometry(g_last_probe, self.col_);
  const Geo& c = collide::detail::geo(self);
  if (x == self.x && y == self.y) return c;
  if (shifted(c, x, y, from_cache)) return from_cache;
  if (collide::detail::in_sweep()) {
    collide::detail::build(self, x, y, made);
    g_last_probe = made;
    return made;
  }
  if (made.sprite != -2 && same_shape(made, self) && shifted(made, x, y, made)) return made;
  collide::detail::build(self, x, y, made);
  return made;
}

enum class Filter { Any, Solid };

// Visits the instances of `tg` that the caller, placed at (x, y), would meet.
// `fn` returns true to stop.
template <class F>
void each_meeting(const Instance& self, double x, double y, const Target& tg, Filter f, F&& fn) {
  // Asking whether a moving thing meets the Kid, say, need not build its shape.
  if (collide::detail::nothing_near(self, x, y, tg)) return;
  const Geo& g = probe(self, x, y);
  if (empty(g)) return;
  auto& cand = scratch();
  gather(tg, g.l, g.t, g.r, g.b, cand, f == Filter::Solid);
  for (Instance* o : cand) {
    if (o == &self) continue;
    if (f == Filter::Solid && !o->solid) continue;
    if (meet(g, o->col_) && fn(o)) return;
  }
}

Instance* first_of(Instance* best, Instance* o) { return (!best || engine_before(o, best)) ? o : best; }

// Pixel box of the closed rectangle between two points (the pixels holding its points).
void pixel_box(double x1, double y1, double x2, double y2, int& l, int& t, int& r, int& b) {
  l = pix_floor(std::min(x1, x2));
  r = pix_floor(std::max(x1, x2));
  t = pix_floor(std::min(y1, y2));
  b = pix_floor(std::max(y1, y2));
}

bool finite4(double a, double b, double c, double d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

bool in_box(const Geo& g, int px, int py) { return px >= g.l && px <= g.r && py >= g.t && py <= g.b; }

bool hit_pixel(const Geo& g, int px, int py, bool prec) { return prec ? covers(g, px, py) : in_box(g, px, py); }

// Shared by the shape queries: the first instance (engine order) for which
// `hits` holds, among those whose box meets the pixel box.
template <class F>
Instance* first_hit(double obj, int l, int t, int r, int b, bool notme, const Instance* self, F&& hits) {
  if (notme && !self) self = current_self();
  auto& cand = scratch();
  gather(collide::detail::target(obj), l, t, r, b, cand);
  Instance* best = nullptr;
  for (Instance* o : cand) {
    if (notme && o == self) continue;
    if (best && !engine_before(o, best)) continue;
    if (hits(o->col_)) best = o;
  }
  return best;
}

// Pixels of an ellipse (centre, radii) whose centres lie inside it, row by row;
// `row` gets (py, first px, last px) and returns true to stop.
template <class F>
bool ellipse_rows(double cx, double cy, double rx, double ry, int t, int b, F&& row) {
  for (int py = t; py <= b; ++py) {
    double dy = (py + 0.5 - cy) / ry;
    double q = 1.0 - dy * dy;
    if (q < 0) continue;
    double w = rx * std::sqrt(q);
    int x0 = pix_ceil(cx - w - 0.5), x1 = pix_floor(cx + w - 0.5);
    if (x1 >= x0 && row(py, x0, x1)) return true;
  }
  return false;
}

Instance* collision_ellipse_at(double cx, double cy, double rx, double ry, double obj, bool prec, bool notme,
                               const Instance* self) {
  if (!finite4(cx, cy, rx, ry)) return nullptr;
  rx = std::fabs(rx), ry = std::fabs(ry);
  if (rx == 0 || ry == 0) return collision_rectangle(cx - rx, cy - ry, cx + rx, cy + ry, obj, prec, notme, self);
  int l = pix_floor(cx - rx), r = pix_ceil(cx + rx);
  int t = pix_floor(cy - ry), b = pix_ceil(cy + ry);
  return first_hit(obj, l, t, r, b, notme, self, [&](const Geo& g) {
    return ellipse_rows(cx, cy, rx, ry, std::max(t, g.t), std::min(b, g.b), [&](int py, int x0, int x1) {
      x0 = std::max(x0, g.l), x1 = std::min(x1, g.r);
      if (x1 < x0) return false;
      if (!prec) return true;
      for (int px = x0; px <= x1; ++px)
        if (covers(g, px, py)) return true;
      return false;
    });
  });
}

// Pixels the segment passes through (each pixel holding a point of it), in order.
template <class F>
bool segment_pixels(double x1, double y1, double x2, double y2, F&& visit) {
  int px = pix_floor(x1), py = pix_floor(y1);
  const int ex = pix_floor(x2), ey = pix_floor(y2);
  const double dx = x2 - x1, dy = y2 - y1;
  const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
  const double inf = 1e300;
  double tdx = dx != 0 ? std::fabs(1.0 / dx) : inf, tdy = dy != 0 ? std::fabs(1.0 / dy) : inf;
  double tx = dx > 0 ? (px + 1 - x1) * tdx : dx < 0 ? (x1 - px) * tdx : inf;
  double ty = dy > 0 ? (py + 1 - y1) * tdy : dy < 0 ? (y1 - py) * tdy : inf;
  // A point on a pixel's left or top edge belongs to that pixel, so moving left
  // or up leaves a pixel only past its edge.
  if (dx < 0 && x1 == px) tx = tdx;
  if (dy < 0 && y1 == py) ty = tdy;
  for (int guard = 0; guard < 1 << 20; ++guard) {
    if (visit(px, py)) return true;
    if (px == ex && py == ey) return false;
    if (tx > 1 && ty > 1) return false;
    if (tx < ty) {
      px += sx, tx += tdx;
    } else if (ty < tx) {
      py += sy, ty += tdy;
    } else {
      px += sx, py += sy, tx += tdx, ty += tdy;
    }
  }
  return false;
}

// Unit step along a direction in degrees, exact on the axes.
void unit(double dir, double& ux, double& uy) {
  double d = (dir >= 0 && dir < 360) ? dir : std::fmod(dir, 360.0);
  if (d < 0) d += 360.0;
  if (d == 0) {
    ux = 1, uy = 0;
  } else if (d == 90) {
    ux = 0, uy = -1;
  } else if (d == 180) {
    ux = -1, uy = 0;
  } else if (d == 270) {
    ux = 0, uy = 1;
  } else {
    double r = d * pi / 180.0;
    ux = std::cos(r), uy = -std::sin(r);
  }
}

bool blocked(const Instance& self, double x, double y, bool solid_only) {
  return solid_only ? !place_free(self, x, y) : !place_empty(self, x, y);
}

int steps_for(double maxdist) {
  if (!(maxdist > 0)) return 1000;
  double n = std::nearbyint(maxdist);
  return n > 1e6 ? 1000000 : static_cast<int>(n);
}

// The steps of a contact move after its first test: the mover steps along (ux, uy)
// until the next step would meet something. Only the mover changes meanwhile, so
// the instances near a stretch of the path are gathered once for the stretch, and
// a stretch that none of them comes near is crossed without building the mover's
// geometry at each of its steps. An edge of a built box follows the position
// monotonically (sums, snaps and ceilings never reverse an order), so the boxes
// of a stretch lie in the box spanning its first and last, widened by a pixel;
// masks pulled in to their covered pixels (scaled below one) are tested step by
// step. Each step is tested with the geometry a lone query would use: the last
// place's shifted by a whole offset, else built anew.
class ContactSweep {
 public:
  ContactSweep(Instance& self, double ux, double uy, bool solid_only)
      : self_(self), ux_(ux), uy_(uy), solid_(solid_only), at_(collide::detail::geo(self)) {}

  void run(int n) {
    double x = self_.x, y = self_.y;
    int done = 0;
    while (done < n) {
      const int k = std::min(kStretch, n - done);
      px_[0] = x, py_[0] = y;
      for (int s = 1; s <= k; ++s) px_[s] = px_[s - 1] + ux_, py_[s] = py_[s - 1] + uy_;
      const int moved = stretch(k);
      x = px_[moved], y = py_[moved];
      done += moved;
      if (moved < k) break;
    }
    self_.x = x, self_.y = y;
  }

 private:
  static constexpr int kStretch = 64;
  static constexpr int kPart = 8;

  // The geometry the step onto (x, y) is tested with, from the one at the place before.
  void step_geo(const Geo& before, double x, double y, Geo& out, bool& built) const {
    built = !shifted(before, x, y, out);
    if (built) collide::detail::build(self_, x, y, out);
  }
  // Whether the box of geometries along positions follows them monotonically.
  static bool boxes_follow(const Geo& g) {
    return g.kind == 1 || g.kind == 3 || (g.kind == 2 && g.m2 <= 1 && g.m3 <= 1);
  }
  static void widen(int& l, int& t, int& r, int& b, const Geo& g) {
    l = std::min(l, g.l), t = std::min(t, g.t), r = std::max(r, g.r), b = std::max(b, g.b);
  }
  bool meets_any(const Geo& g, const std::vector<Instance*>& near) const {
    for (Instance* o : near)
      if (meet(g, o->col_)) return true;
    return false;
  }
  // Steps 1..k of the positions in px_/py_; returns how many were taken.
  int stretch(int k) {
    Geo first, last;
    bool built;
    step_geo(at_, px_[1], py_[1], first, built);
    if (empty(first) || !boxes_follow(first)) return one_by_one(1, k, nullptr);
    collide::detail::build(self_, px_[k], py_[k], last);
    if (empty(last) || !boxes_follow(last)) return one_by_one(1, k, nullptr);
    int l = first.l, t = first.t, r = first.r, b = first.b;
    widen(l, t, r, b, last);
    auto& cand = scratch();
    gather(collide::detail::target(all), l - 1, t - 1, r + 1, b + 1, cand, solid_);
    near_.clear();
    for (Instance* o : cand)
      if (o != &self_ && (!solid_ || o->solid)) near_.push_back(o);
    if (near_.empty()) {
      at_ = last;
      return k;
    }
    // Something is near: parts of the stretch that it does not come near are
    // still crossed whole.
    for (int s = 1; s <= k; s += kPart) {
      const int e = std::min(k, s + kPart - 1);
      Geo a, z;
      step_geo(at_, px_[s], py_[s], a, built);
      collide::detail::build(self_, px_[e], py_[e], z);
      bool clear = !empty(a) && !empty(z) && boxes_follow(a) && boxes_follow(z);
      if (clear) {
        int pl = a.l, pt = a.t, pr = a.r, pb = a.b;
        widen(pl, pt, pr, pb, z);
        --pl, --pt, ++pr, ++pb;
        for (Instance* o : near_) {
          const Geo& g = o->col_;
          if (g.l <= pr && g.r >= pl && g.t <= pb && g.b >= pt) {
            clear = false;
            break;
          }
        }
      }
      if (clear) {
        at_ = z;
        continue;
      }
      const int taken = one_by_one(s, e, &near_);
      if (taken < e) return taken;
    }
    return k;
  }
  // Steps s..e one at a time, against `near` or a query each; returns the last step taken.
  int one_by_one(int s, int e, const std::vector<Instance*>* near) {
    for (int i = s; i <= e; ++i) {
      Geo g;
      bool built;
      step_geo(at_, px_[i], py_[i], g, built);
      const bool hit = near ? meets_any(g, *near) : probe_meets(g);
      if (hit) return i - 1;
      if (built) at_ = g;
      else collide::detail::build(self_, px_[i], py_[i], at_);
    }
    return e;
  }
  bool probe_meets(const Geo& g) const {
    if (empty(g)) return false;
    auto& cand = scratch();
    gather(collide::detail::target(all), g.l, g.t, g.r, g.b, cand, solid_);
    for (Instance* o : cand)
      if (o != &self_ && (!solid_ || o->solid) && meet(g, o->col_)) return true;
    return false;
  }

  Instance& self_;
  const double ux_, uy_;
  const bool solid_;
  Geo at_;  // the geometry at the mover's place so far
  double px_[kStretch + 1], py_[kStretch + 1];
  std::vector<Instance*> near_;
};

void move_contact(Instance& self, double dir, double maxdist, bool solid_only) {
  collide::detail::SweepScope sweep(self);
  if (blocked(self, self.x, self.y, solid_only)) return;
  double ux, uy;
  unit(dir, ux, uy);
  ContactSweep(self, ux, uy, solid_only).run(steps_for(maxdist));
}

void move_outside(Instance& self, double dir, double maxdist, bool solid_only) {
  collide::detail::SweepScope sweep(self);
  double ux, uy;
  unit(dir, ux, uy);
  const int n = steps_for(maxdist);
  for (int i = 0; i < n && blocked(self, self.x, self.y, solid_only); ++i) {
    self.x += ux;
    self.y += uy;
  }
}

void move_bounce(Instance& self, bool adv, bool solid_only) {
  collide::detail::SweepScope sweep(self);
  const double hs = self.hspeed, vs = self.vspeed;
  if (hs == 0 && vs == 0) return;
  if (!blocked(self, self.x + hs, self.y + vs, solid_only)) return;
  if (adv) {
    // Estimate the surface normal from the free directions around the contact
    // point and mirror the motion about it.
    const double sp = std::max(1.0, std::hypot(hs, vs));
    double nx = 0, ny = 0;
    for (int a = 0; a < 360; a += 10) {
      double ux, uy;
      unit(a, ux, uy);
      if (!blocked(self, self.x + ux * sp, self.y + uy * sp, solid_only)) nx += ux, ny += uy;
    }
    double len = std::hypot(nx, ny);
    if (len > 1e-9) {
      nx /= len, ny /= len;
      double d = hs * nx + vs * ny;
      if (d < 0) {
        self.hspeed = hs - 2 * d * nx;
        self.vspeed = vs - 2 * d * ny;
        return;
      }
    }
    self.hspeed = -hs;
    self.vspeed = -vs;
    return;
  }
  const bool h = blocked(self, self.x + hs, self.y, solid_only);
  const bool v = blocked(self, self.x, self.y + vs, solid_only);
  if (h) self.hspeed = -hs;
  if (v) self.vspeed = -vs;
  if (!h && !v) {
    self.hspeed = -hs;
    self.vspeed = -vs;
  }
}

// Gap between two pixel areas [l, r + 1) x [t, b + 1).
double box_gap(double l1, double t1, double r1, double b1, double l2, double t2, double r2, double b2) {
  double dx = std::max({0.0, l2 - (r1 + 1), l1 - (r2 + 1)});
  double dy = std::max({0.0, t2 - (b1 + 1), t1 - (b2 + 1)});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

bool place_meeting(const Instance& self, double x, double y, double obj) {
  bool found = false;
  each_meeting(self, x, y, collide::detail::target(obj), Filter::Any, [&](Instance*) { return found = true; });
  return found;
}

bool place_free(const Instance& self, double x, double y) {
  bool found = false;
  each_meeting(self, x, y, collide::detail::target(all), Filter::Solid, [&](Instance*) { return found = true; });
  return !found;
}

bool place_empty(const Instance& self, double x, double y) {
  bool found = false;
  each_meeting(self, x, y, collide::detail::target(all), Filter::Any, [&](Instance*) { return found = true; });
  return !found;
}

Instance* instance_place(const Instance& self, double x, double y, double obj) {
  Instance* best = nullptr;
  each_meeting(self, x, y, collide::detail::target(obj), Filter::Any, [&](Instance* o) {
    best = first_of(best, o);
    return false;
  });
  return best;
}

std::vector<Instance*> instance_place_list(const Instance& self, double x, double y, double obj) {
  std::vector<Instance*> out;
  each_meeting(self, x, y, collide::detail::target(obj), Filter::Any, [&](Instance* o) {
    out.push_back(o);
    return false;
  });
  std::sort(out.begin(), out.end(), engine_before);
  return out;
}

Instance* collision_point(double x, double y, double obj, bool prec, bool notme, const Instance* self) {
  if (!std::isfinite(x) || !std::isfinite(y)) return nullptr;
  const int px = pix_floor(x), py = pix_floor(y);
  return first_hit(obj, px, py, px, py, notme, self, [&](const Geo& g) { return hit_pixel(g, px, py, prec); });
}

bool position_meeting(double x, double y, double obj) { return collision_point(x, y, obj, true, false) != nullptr; }

Instance* instance_position(double x, double y, double obj) { return collision_point(x, y, obj, true, false); }

bool position_empty(double x, double y) { return collision_point(x, y, all, true, false) == nullptr; }

Instance* collision_rectangle(double x1, double y1, double x2, double y2, double obj, bool prec, bool notme,
                              const Instance* self) {
  if (!finite4(x1, y1, x2, y2)) return nullptr;
  int l, t, r, b;
  pixel_box(x1, y1, x2, y2, l, t, r, b);
  return first_hit(obj, l, t, r, b, notme, self, [&](const Geo& g) {
    return !prec || collide::detail::any_covered(g, l, t, r, b);  // without prec the box already meets
  });
}

Instance* collision_circle(double x, double y, double r, double obj, bool prec, bool notme, const Instance* self) {
  if (!std::isfinite(r)) return nullptr;
  r = std::fabs(r);
  if (r == 0) return collision_point(x, y, obj, prec, notme, self);
  return collision_ellipse_at(x, y, r, r, obj, prec, notme, self);
}

Instance* collision_ellipse(double x1, double y1, double x2, double y2, double obj, bool prec, bool notme,
                            const Instance* self) {
  return collision_ellipse_at((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2, obj, prec, notme, self);
}

Instance* collision_line(double x1, double y1, double x2, double y2, double obj, bool prec, bool notme,
                         const Instance* self) {
  if (!finite4(x1, y1, x2, y2)) return nullptr;
  int l, t, r, b;
  pixel_box(x1, y1, x2, y2, l, t, r, b);
  return first_hit(obj, l, t, r, b, notme, self, [&](const Geo& g) {
    return segment_pixels(x1, y1, x2, y2, [&](int px, int py) { return hit_pixel(g, px, py, prec); });
  });
}

double distance_to_object(const Instance& self, double obj) {
  auto& m = scratch();
  collide::detail::members(collide::detail::target(obj), m);
  const double l = self.bbox_left(), t = self.bbox_top(), r = self.bbox_right(), b = self.bbox_bottom();
  double best = -1;
  for (Instance* o : m) {
    if (o == &self) continue;
    double d = box_gap(l, t, r, b, o->bbox_left(), o->bbox_top(), o->bbox_right(), o->bbox_bottom());
    if (best < 0 || d < best) best = d;
  }
  return best < 0 ? 1000000 : best;
}

double distance_to_point(const Instance& self, double x, double y) {
  const double l = self.bbox_left(), t = self.bbox_top(), r = self.bbox_right() + 1, b = self.bbox_bottom() + 1;
  double dx = std::max({0.0, l - x, x - r});
  double dy = std::max({0.0, t - y, y - b});
  return std::sqrt(dx * dx + dy * dy);
}

Instance* instance_nearest(double x, double y, double obj) {
  auto& m = scratch();
  collide::detail::members(collide::detail::target(obj), m);
  Instance* best = nullptr;
  double bd = 0;
  for (Instance* o : m) {
    double d = std::hypot(o->x - x, o->y - y);
    if (!best || d < bd) best = o, bd = d;
  }
  return best;
}

Instance* instance_furthest(double x, double y, double obj) {
  auto& m = scratch();
  collide::detail::members(collide::detail::target(obj), m);
  Instance* best = nullptr;
  double bd = 0;
  for (Instance* o : m) {
    double d = std::hypot(o->x - x, o->y - y);
    if (!best || d > bd) best = o, bd = d;
  }
  return best;
}

void move_contact_solid(Instance& self, double dir, double maxdist) { move_contact(self, dir, maxdist, true); }
void move_contact_all(Instance& self, double dir, double maxdist) { move_contact(self, dir, maxdist, false); }
void move_outside_solid(Instance& self, double dir, double maxdist) { move_outside(self, dir, maxdist, true); }
void move_outside_all(Instance& self, double dir, double maxdist) { move_outside(self, dir, maxdist, false); }
void move_bounce_solid(Instance& self, bool adv) { move_bounce(self, adv, true); }
void move_bounce_all(Instance& self, bool adv) { move_bounce(self, adv, false); }

bool instances_meet(const Instance& a, const Instance& b) {
  const Geo& ga = collide::detail::geo(a);
  const Geo& gb = collide::detail::geo(b);
  return meet(ga, gb);
}

}  // namespace engine
