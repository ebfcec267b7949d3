// Where an instance's mask lands in the room.
//
// A room pixel (px, py) is covered when its centre (px + 0.5, py + 0.5) lies in
// the transformed mask. Edges are closed on the left and top, open on the right
// and bottom, in room space, whatever the flips: a 32-pixel box at x = 10.5
// covers pixels 10..41, as if placed at x = 10 (halves round down). Positions
// within 1e-9 of a half count as the half, so drift of repeated fractional
// moves does not shift a mask by a pixel.
//
// Unrotated (and quarter-turned) masks map each room pixel to one mask pixel by
// nearest sampling; other angles map the pixel centre through the inverse
// transform into the image.
#include <algorithm>
#include <cmath>

#include "engine/collide/internal.h"

namespace engine::collide::detail {
namespace {

constexpr double kSnap = 1e-9;
// Boxes reaching past this get none: their pixel bounds would not fit an int.
constexpr double kFar = 1e9;

bool near(double a, double b, double c, double d) {
  return std::fabs(a) < kFar && std::fabs(b) < kFar && std::fabs(c) < kFar && std::fabs(d) < kFar;
}

// ceil(v), with values within kSnap of a whole number taken as that number.
double ceil_snap(double v) {
  double n = std::nearbyint(v);
  if (std::fabs(v - n) < kSnap) return n;
  return std::ceil(v);
}

// A continuous edge e, moved so that e - 0.5 is whole when it nearly is.
double snap_edge(double e) {
  double v = e - 0.5, n = std::nearbyint(v);
  return std::fabs(v - n) < kSnap ? n + 0.5 : e;
}

int frame_of(double image_index, int sprite) {
  if (!frames_differ(sprite)) return -1;
  double f = std::floor(image_index);
  if (!(std::fabs(f) < 1e9)) return 0;
  return static_cast<int>(f);
}

inline int axis_index(int p, double start, double inv, int n, bool flip) {
  int j = static_cast<int>(std::floor((p + 0.5 - start) * inv + kSnap));
  j = std::clamp(j, 0, n - 1);
  return flip ? n - 1 - j : j;
}

// Pulls a candidate box in to the pixels actually covered.
void tighten(Geo& g) {
  int l = g.l, r = g.r, t = g.t, b = g.b;
  auto row_hit = [&](int y) {
    for (int x = l; x <= r; ++x)
      if (covers(g, x, y)) return true;
    return false;
  };
  auto col_hit = [&](int x) {
    for (int y = t; y <= b; ++y)
      if (covers(g, x, y)) return true;
    return false;
  };
  while (t <= b && !row_hit(t)) ++t;
  if (t > b) {
    g.kind = 0;
    g.l = 0, g.r = -1, g.t = 0, g.b = -1;
    return;
  }
  while (!row_hit(b)) --b;
  while (!col_hit(l)) ++l;
  while (!col_hit(r)) --r;
  g.l = l, g.r = r, g.t = t, g.b = b;
}

}  // namespace

void build(const Instance& inst, double x, double y, Geo& g) {
  const int ms = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
  g.x = x;
  g.y = y;
  g.xs = inst.image_xscale;
  g.ys = inst.image_yscale;
  g.angle = inst.image_angle;
  g.sprite = ms;
  g.gen = generation();
  g.frame = frame_of(inst.image_index, ms);
  g.kind = 0;
  g.l = 0, g.r = -1, g.t = 0, g.b = -1;
  g.mask = nullptr;

  const SpriteAsset* s = sprite(ms);
  const Mask* m = s ? mask_for(ms, inst.image_index) : nullptr;
  if (!m) return;
  const double xs = g.xs, ys = g.ys;
  if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(xs) && std::isfinite(ys))) return;
  if (xs == 0 || ys == 0) return;
  g.mask = m;
  const double ox = s->xorig, oy = s->yorig;
  // Mask box as offsets from the origin, in image pixels.
  const double ix0 = m->bl - ox, ix1 = m->bl + m->bw - ox;
  const double iy0 = m->bt - oy, iy1 = m->bt + m->bh - oy;

  double ang = std::fmod(std::isfinite(g.angle) ? g.angle : 0.0, 360.0);
  if (ang < 0) ang += 360.0;
  const double quarter = ang / 90.0, qn = std::nearbyint(quarter);
  if (std::fabs(quarter - qn) < 1e-9) {
    // Axis-aligned: room x follows one image axis, room y the other.
    const int k = static_cast<int>(qn) % 4;
    double A = 0, B = 0, a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    switch (k) {
      case 0: A = xs, B = ys, a0 = ix0, a1 = ix1, b0 = iy0, b1 = iy1; break;
      case 1: A = ys, B = -xs, a0 = iy0, a1 = iy1, b0 = ix0, b1 = ix1; break;
      case 2: A = -xs, B = -ys, a0 = ix0, a1 = ix1, b0 = iy0, b1 = iy1; break;
      default: A = -ys, B = xs, a0 = iy0, a1 = iy1, b0 = ix0, b1 = ix1; break;
    }
    g.swap = (k & 1) != 0;
    double L = A > 0 ? x + A * a0 : x + A * a1, R = A > 0 ? x + A * a1 : x + A * a0;
    double T = B > 0 ? y + B * b0 : y + B * b1, Bt = B > 0 ? y + B * b1 : y + B * b0;
    L = snap_edge(L), R = snap_edge(R), T = snap_edge(T), Bt = snap_edge(Bt);
    if (!near(L, R, T, Bt)) {
      g.mask = nullptr;
      return;
    }
    g.l = static_cast<int>(ceil_snap(L - 0.5));
    g.r = static_cast<int>(ceil_snap(R - 0.5)) - 1;
    g.t = static_cast<int>(ceil_snap(T - 0.5));
    g.b = static_cast<int>(ceil_snap(Bt - 0.5)) - 1;
    if (g.r < g.l || g.b < g.t) {
      g.l = 0, g.r = -1, g.t = 0, g.b = -1;
      return;
    }
    g.m0 = L, g.m1 = T, g.m2 = 1.0 / std::fabs(A), g.m3 = 1.0 / std::fabs(B);
    g.fx = A < 0, g.fy = B < 0;
    if (m->full) {
      g.kind = 1;
      return;
    }
    g.kind = 2;
    // At a scale below one, mask rows or columns can fall between pixel centres.
    if (std::fabs(A) < 1 || std::fabs(B) < 1) tighten(g);
    return;
  }

  // Any other angle (degrees counter-clockwise, y down): image point
  // q = origin + S^-1 R(-angle) (p - position), relative to the mask box.
  const double rad = ang * 3.14159265358979323846 / 180.0;
  const double c = std::cos(rad), sn = std::sin(rad);
  g.m0 = c / xs, g.m1 = -sn / xs, g.m2 = (-c * x + sn * y) / xs + ox - m->bl;
  g.m3 = sn / ys, g.m4 = c / ys, g.m5 = (-sn * x - c * y) / ys + oy - m->bt;
  double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
  for (double u : {ix0, ix1})
    for (double v : {iy0, iy1}) {
      double px = x + c * xs * u + sn * ys * v;
      double py = y - sn * xs * u + c * ys * v;
      minx = std::min(minx, px), maxx = std::max(maxx, px);
      miny = std::min(miny, py), maxy = std::max(maxy, py);
    }
  if (!near(minx, maxx, miny, maxy)) {
    g.mask = nullptr;
    return;
  }
  g.l = static_cast<int>(std::floor(minx)) - 1;
  g.r = static_cast<int>(std::ceil(maxx)) + 1;
  g.t = static_cast<int>(std::floor(miny)) - 1;
  g.b = static_cast<int>(std::ceil(maxy)) + 1;
  g.kind = 3;
  tighten(g);
}

bool refresh(const Instance& inst) {
  Geo& g = inst.col_;
  const int ms = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
  if (g.sprite == ms && g.x == inst.x && g.y == inst.y && g.xs == inst.image_xscale && g.ys == inst.image_yscale &&
      g.angle == inst.image_angle && g.gen == generation() &&
      (g.frame < 0 || g.frame == static_cast<int>(std::floor(inst.image_index))))
    return false;
  build(inst, inst.x, inst.y, g);
  return true;
}

bool covers(const Geo& g, int px, int py) {
  if (px < g.l || px > g.r || py < g.t || py > g.b) return false;
  switch (g.kind) {
    case 1:
      return true;
    case 2: {
      const Mask* m = static_cast<const Mask*>(g.mask);
      if (g.swap) {
        int row = axis_index(px, g.m0, g.m2, m->bh, g.fx);
        int col = axis_index(py, g.m1, g.m3, m->bw, g.fy);
        return m->bit(col, row);
      }
      int col = axis_index(px, g.m0, g.m2, m->bw, g.fx);
      int row = axis_index(py, g.m1, g.m3, m->bh, g.fy);
      return m->bit(col, row);
    }
    case 3: {
      const Mask* m = static_cast<const Mask*>(g.mask);
      const double cx = px + 0.5, cy = py + 0.5;
      const double qx = g.m0 * cx + g.m1 * cy + g.m2, qy = g.m3 * cx + g.m4 * cy + g.m5;
      if (!(qx >= 0 && qy >= 0 && qx < m->bw && qy < m->bh)) return false;
      return m->bit(static_cast<int>(qx), static_cast<int>(qy));
    }
    default:
      return false;
  }
}

bool meet(const Geo& a, const Geo& b) {
  const int l = std::max(a.l, b.l), r = std::min(a.r, b.r);
  if (r < l) return false;
  const int t = std::max(a.t, b.t), bt = std::min(a.b, b.b);
  if (bt < t) return false;
  if (a.kind == 1 && b.kind == 1) return true;
  if (a.kind == 0 || b.kind == 0) return false;
  const Geo& p = a.kind == 1 ? b : a;  // the one that needs per-pixel tests
  const Geo& q = a.kind == 1 ? a : b;
  const bool both = q.kind != 1;
  for (int y = t; y <= bt; ++y)
    for (int x = l; x <= r; ++x)
      if (covers(p, x, y) && (!both || covers(q, x, y))) return true;
  return false;
}

}  // namespace engine::collide::detail

namespace engine {

namespace {
// An instance without a mask reports the pixel it stands on.
double box_side(const Instance& inst, int which) {
  const auto& g = collide::detail::geo(inst);
  if (collide::detail::empty(g)) {
    double px = std::floor(inst.x), py = std::floor(inst.y);
    return (which & 1) ? py : px;
  }
  switch (which) {
    case 0: return g.l;
    case 1: return g.t;
    case 2: return g.r;
    default: return g.b;
  }
}
}  // namespace

double Instance::bbox_left() const { return box_side(*this, 0); }
double Instance::bbox_top() const { return box_side(*this, 1); }
double Instance::bbox_right() const { return box_side(*this, 2); }
double Instance::bbox_bottom() const { return box_side(*this, 3); }

namespace collide {
Box bbox_at(const Instance& self, double x, double y) {
  detail::Geo g;
  if (x == self.x && y == self.y) {
    g = detail::geo(self);
  } else {
    detail::build(self, x, y, g);
  }
  Box b;
  if (detail::empty(g)) return b;
  b.l = g.l, b.t = g.t, b.r = g.r, b.b = g.b;
  return b;
}
}  // namespace collide

}  // namespace engine
