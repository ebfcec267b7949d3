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
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/collide/internal.h"

namespace engine::collide::detail {
namespace {

constexpr double kSnap = 1e-9;

// floor for the small, finite values of pixel arithmetic (|v| < 2^31).
inline int ifloor(double v) {
  int i = static_cast<int>(v);
  return i - (v < i);
}

// Room coordinates are kept within this, so pixel numbers fit an int.
constexpr double kFar = 1e9;
inline double clamp_far(double v) { return v < -kFar ? -kFar : (v > kFar ? kFar : v); }

// ceil(v), with values within kSnap of a whole number taken as that number.
inline int ceil_snap(double v) {
  int n = ifloor(v + 0.5);
  if (std::fabs(v - n) < kSnap) return n;
  int f = ifloor(v);
  return f + (v > f);
}

// A continuous edge e, moved so that e - 0.5 is whole when it nearly is.
inline double snap_edge(double e) {
  e = clamp_far(e);
  double v = e - 0.5;
  int n = ifloor(v + 0.5);
  return std::fabs(v - n) < kSnap ? n + 0.5 : e;
}

inline int axis_index(int p, double start, double inv, int n, bool flip) {
  int j = ifloor((p + 0.5 - start) * inv + kSnap);
  j = std::clamp(j, 0, n - 1);
  return flip ? n - 1 - j : j;
}

// The mask columns an unturned, unswapped mask samples along room x from l to r,
// when they are consecutive (a scale of one, not mirrored): the first of them.
bool consecutive_columns(const Geo& g, int l, int r, int& first) {
  if (g.kind != 2 || g.swap || g.fx || g.m2 != 1) return false;
  const Mask* m = static_cast<const Mask*>(g.mask);
  first = axis_index(l, g.m0, g.m2, m->bw, g.fx);
  for (int x = l + 1, c = first + 1; x <= r; ++x, ++c)
    if (axis_index(x, g.m0, g.m2, m->bw, g.fx) != c) return false;
  return true;
}

// Whether a covered pixel of `a` in [l, r] x [t, b] is also covered by `b` (or, with
// no `b`, whether `a` covers any), a row's stretch 64 columns at a time. False in
// `handled` when the columns are not a plain run of the masks.
bool rows_meet(const Geo& a, const Geo* b, int l, int t, int r, int bt, bool& handled) {
  int ca = 0, cb = 0;
  handled = consecutive_columns(a, l, r, ca) && (!b || consecutive_columns(*b, l, r, cb));
  if (!handled) return false;
  const Mask* ma = static_cast<const Mask*>(a.mask);
  const Mask* mb = b ? static_cast<const Mask*>(b->mask) : nullptr;
  const int n = r - l + 1;
  for (int y = t; y <= bt; ++y) {
    const int ra = axis_index(y, a.m1, a.m3, ma->bh, a.fy);
    const int rb = mb ? axis_index(y, b->m1, b->m3, mb->bh, b->fy) : 0;
    for (int k = 0; k < n; k += 64) {
      const int w = std::min(64, n - k);
      const uint64_t bits = ma->row_bits(ra, ca + k, w);
      if (bits && (!mb || (bits & mb->row_bits(rb, cb + k, w)))) return true;
    }
  }
  return false;
}

bool any_by_pixel(const Geo& g, int l, int t, int r, int b) {
  for (int y = t; y <= b; ++y)
    for (int x = l; x <= r; ++x)
      if (covers(g, x, y)) return true;
  return false;
}

// Axis-aligned masks whose rows (or columns) are single runs answer a box a
// row at a time. Needs a scale of at least one across the runs, so that the
// pixels of the box sample every mask column between their ends.
bool axis_any(const Geo& g, int l, int t, int r, int b) {
  const Mask* m = static_cast<const Mask*>(g.mask);
  if (!g.swap) {
    if (!m->row_runs || g.m2 > 1) {
      bool handled;
      const bool hit = rows_meet(g, nullptr, l, t, r, b, handled);
      return handled ? hit : any_by_pixel(g, l, t, r, b);
    }
    int ca = axis_index(l, g.m0, g.m2, m->bw, g.fx), cb = axis_index(r, g.m0, g.m2, m->bw, g.fx);
    if (ca > cb) std::swap(ca, cb);
    int last = -1;
    for (int y = t; y <= b; ++y) {
      int row = axis_index(y, g.m1, g.m3, m->bh, g.fy);
      if (row == last) continue;
      last = row;
      if (m->row_lo[static_cast<size_t>(row)] <= cb && m->row_hi[static_cast<size_t>(row)] >= ca) return true;
    }
    return false;
  }
  if (!m->col_runs || g.m2 > 1) return any_by_pixel(g, l, t, r, b);
  int ra = axis_index(l, g.m0, g.m2, m->bh, g.fx), rb = axis_index(r, g.m0, g.m2, m->bh, g.fx);
  if (ra > rb) std::swap(ra, rb);
  int last = -1;
  for (int y = t; y <= b; ++y) {
    int col = axis_index(y, g.m1, g.m3, m->bw, g.fy);
    if (col == last) continue;
    last = col;
    if (m->col_lo[static_cast<size_t>(col)] <= rb && m->col_hi[static_cast<size_t>(col)] >= ra) return true;
  }
  return false;
}

// tighten for an axis-aligned mask whose rows and columns are single runs:
// the same answer without the pixel scan. Each room column samples one mask
// index along x, each room row one along y; a room row has a covered pixel
// when the run of its mask line holds an index some column of the box samples.
bool tighten_runs(Geo& g) {
  const Mask* m = static_cast<const Mask*>(g.mask);
  if (!m->row_runs || !m->col_runs) return false;
  const bool sw = g.swap;
  const int nx = sw ? m->bh : m->bw, ny = sw ? m->bw : m->bh;
  // Runs across room x, by the mask index a room row samples; runs across room y, by a room column's.
  const auto &lo_y = sw ? m->col_lo : m->row_lo, &hi_y = sw ? m->col_hi : m->row_hi;
  const auto &lo_x = sw ? m->row_lo : m->col_lo, &hi_x = sw ? m->row_hi : m->col_hi;
  auto ax = [&](int x) { return axis_index(x, g.m0, g.m2, nx, g.fx); };
  auto ay = [&](int y) { return axis_index(y, g.m1, g.m3, ny, g.fy); };
  // Whether a position in [from, to] samples a mask index in [lo, hi]. A pixel's
  // index follows its position, one way or the other: the first position past
  // the run's near end is found by halving, and it is in the run or none is.
  auto any = [&](int from, int to, auto&& index, bool mirrored, int lo, int hi) {
    if (hi < lo) return false;
    const bool rising = !mirrored;
    int a = from, e = to + 1;
    while (a < e) {
      const int mid = a + (e - a) / 2;
      const int j = index(mid);
      if (rising ? j >= lo : j <= hi) e = mid;
      else a = mid + 1;
    }
    if (a > to) return false;
    const int j = index(a);
    return j >= lo && j <= hi;
  };
  int l = g.l, r = g.r, t = g.t, b = g.b;
  auto row_hit = [&](int y) {
    const size_t k = static_cast<size_t>(ay(y));
    return any(l, r, ax, g.fx, lo_y[k], hi_y[k]);
  };
  while (t <= b && !row_hit(t)) ++t;
  if (t > b) {
    g.kind = 0;
    g.l = 0, g.r = -1, g.t = 0, g.b = -1;
    return true;
  }
  while (!row_hit(b)) --b;
  auto col_hit = [&](int x) {
    const size_t k = static_cast<size_t>(ax(x));
    return any(t, b, ay, g.fy, lo_x[k], hi_x[k]);
  };
  while (!col_hit(l)) ++l;
  while (!col_hit(r)) --r;
  g.l = l, g.r = r, g.t = t, g.b = b;
  return true;
}

// Pulls a candidate box in to the pixels actually covered.
void tighten(Geo& g) {
  if (g.kind == 2 && tighten_runs(g)) return;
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

namespace {
// Degrees in [0, 360) as build reads them.
double normal_angle(double angle) {
  if (angle == 0) return 0;
  const double a = std::isfinite(angle) ? angle : 0.0;
  double ang = (a > -360.0 && a < 360.0) ? a : std::fmod(a, 360.0);  // fmod leaves these as they are
  if (ang < 0) ang += 360.0;
  return ang;
}

// Turned masks cost a pass over their rows to place and a pixel scan to pull their
// box in. Hazards that spin where they stand come back to the same placements (an
// angle and a frame out of a short cycle), so both answers are kept by their exact
// inputs, compared bit for bit.
struct TurnedKey {
  const void* mask;
  uint32_t gen;
  double v[7];  // x, y, xs, ys, angle, ox, oy
  bool operator==(const TurnedKey& o) const {
    return mask == o.mask && gen == o.gen && std::memcmp(v, o.v, sizeof(v)) == 0;
  }
};
struct TurnedKeyHash {
  size_t operator()(const TurnedKey& k) const {
    uint64_t h = reinterpret_cast<uintptr_t>(k.mask) * 0x9E3779B97F4A7C15ull ^ k.gen;
    for (double d : k.v) {
      uint64_t b;
      std::memcpy(&b, &d, sizeof(b));
      h = (h ^ b) * 0x100000001B3ull;
      h ^= h >> 29;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<size_t>(h);
  }
};
struct TurnedPlace {
  int l, t, r, b;
  double m[6];
  bool tight_known = false;
  int tl = 0, tt = 0, tr = -1, tb = -1;
  uint8_t tkind = 0;
};
constexpr size_t kMaxTurned = size_t{1} << 15;
std::unordered_map<TurnedKey, TurnedPlace, TurnedKeyHash>& turned() {
  static std::unordered_map<TurnedKey, TurnedPlace, TurnedKeyHash> t;
  return t;
}
// The entry the last build found or made: its box is mostly pulled in right after.
TurnedKey g_last_key{};
TurnedPlace* g_last_place = nullptr;
TurnedKey turned_key(const void* mask, double x, double y, double xs, double ys, double ang, double ox, double oy) {
  return TurnedKey{mask, g_generation, {x, y, xs, ys, ang, ox, oy}};
}
bool same_place(const TurnedPlace& p, const Geo& g) {
  const double m[6] = {g.m0, g.m1, g.m2, g.m3, g.m4, g.m5};
  return p.l == g.l && p.t == g.t && p.r == g.r && p.b == g.b && std::memcmp(p.m, m, sizeof(m)) == 0;
}
}  // namespace

int frame_of(double image_index, int sprite) {
  if (!frames_differ(sprite)) return -1;
  double f = std::floor(image_index);
  if (!(std::fabs(f) < 1e9)) return 0;
  return static_cast<int>(f);
}

void build(const Instance& inst, double x, double y, Geo& g) {
  const int ms = mask_sprite(inst);
  // Only the position differs from the cache (the usual probe): keep its mask.
  const Geo& cached = inst.col_;
  // Read before `g`, which may be that cache, is written.
  const bool standing = cached.x == x && cached.y == y && cached.sprite == ms;
  const Mask* m = nullptr;
  double ox = 0, oy = 0;
  int frame;
  if (cached.mask && cached.sprite == ms && cached.gen == g_generation && cached.xs == inst.image_xscale &&
      cached.ys == inst.image_yscale && cached.angle == inst.image_angle &&
      (cached.frame < 0 || cached.frame == static_cast<int>(std::floor(inst.image_index)))) {
    m = static_cast<const Mask*>(cached.mask);
    ox = cached.ox, oy = cached.oy, frame = cached.frame;
  } else {
    frame = frame_of(inst.image_index, ms);
    if (const SpriteAsset* s = sprite(ms)) {
      m = mask_for(ms, inst.image_index);
      ox = s->xorig, oy = s->yorig;
    }
  }
  g.x = x;
  g.y = y;
  g.xs = inst.image_xscale;
  g.ys = inst.image_yscale;
  g.angle = inst.image_angle;
  g.sprite = ms;
  g.gen = g_generation;
  g.frame = frame;
  g.owed = false;
  g.kind = 0;
  g.loose = false;
  g.l = 0, g.r = -1, g.t = 0, g.b = -1;
  g.mask = nullptr;
  if (!m) return;
  const double xs = g.xs, ys = g.ys;
  if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(xs) && std::isfinite(ys))) return;
  if (xs == 0 || ys == 0) return;
  g.mask = m;
  g.ox = ox, g.oy = oy;
  // Mask box as offsets from the origin, in image pixels.
  const double ix0 = m->bl - ox, ix1 = m->bl + m->bw - ox;
  const double iy0 = m->bt - oy, iy1 = m->bt + m->bh - oy;
  g.radius = std::sqrt(std::max(ix0 * ix0, ix1 * ix1) + std::max(iy0 * iy0, iy1 * iy1));

  double ang = 0, quarter = 0, qn = 0;
  if (g.angle != 0) {
    ang = normal_angle(g.angle);
    quarter = ang / 90.0, qn = std::nearbyint(quarter);
  }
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
    g.l = ceil_snap(L - 0.5);
    g.r = ceil_snap(R - 0.5) - 1;
    g.t = ceil_snap(T - 0.5);
    g.b = ceil_snap(Bt - 0.5) - 1;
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
  // Only for a mask turning where it stands (its cache is at this place): one on
  // the move would fill the table with places it never comes back to.
  const TurnedKey key = turned_key(m, x, y, xs, ys, ang, ox, oy);
  g_last_place = nullptr;
  if (standing) {
    auto it = turned().find(key);
    if (it != turned().end()) {
      const TurnedPlace& p = it->second;
      g_last_key = key, g_last_place = &it->second;
      g.m0 = p.m[0], g.m1 = p.m[1], g.m2 = p.m[2], g.m3 = p.m[3], g.m4 = p.m[4], g.m5 = p.m[5];
      g.l = p.l, g.t = p.t, g.r = p.r, g.b = p.b;
      if (g.r < g.l || g.b < g.t) {
        g.l = 0, g.r = -1, g.t = 0, g.b = -1;
        return;
      }
      g.kind = 3;
      g.loose = true;
      return;
    }
  }
  auto keep = [&] {
    if (!standing) return;
    auto& cache = turned();
    if (cache.size() >= kMaxTurned) cache.clear();
    TurnedPlace p{g.l, g.t, g.r, g.b, {g.m0, g.m1, g.m2, g.m3, g.m4, g.m5}};
    g_last_key = key, g_last_place = &cache.insert_or_assign(key, p).first->second;
  };
  const double rad = ang * 3.14159265358979323846 / 180.0;
  const double c = std::cos(rad), sn = std::sin(rad);
  g.m0 = c / xs, g.m1 = -sn / xs, g.m2 = (-c * x + sn * y) / xs + ox - m->bl;
  g.m3 = sn / ys, g.m4 = c / ys, g.m5 = (-sn * x - c * y) / ys + oy - m->bt;
  double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
  auto corner = [&](double u, double v) {
    double px = x + c * xs * u + sn * ys * v;
    double py = y - sn * xs * u + c * ys * v;
    minx = std::min(minx, px), maxx = std::max(maxx, px);
    miny = std::min(miny, py), maxy = std::max(maxy, py);
  };
  if (m->full) {
    for (double u : {ix0, ix1})
      for (double v : {iy0, iy1}) corner(u, v);
  } else {
    // Bound each row's covered columns: far closer than the box for round
    // shapes, so the pixel scan below has little left to do.
    for (int j = 0; j < m->bh; ++j) {
      const int lo = m->row_lo[static_cast<size_t>(j)], hi = m->row_hi[static_cast<size_t>(j)];
      if (hi < lo) continue;
      const double u0 = ix0 + lo, u1 = ix0 + hi + 1, v0 = iy0 + j, v1 = v0 + 1;
      corner(u0, v0), corner(u1, v0), corner(u0, v1), corner(u1, v1);
    }
  }
  // The pixels whose centres lie in that bound; pulled in to the covered ones
  // only when someone asks for the box (see tight), since the pixel scan costs
  // more than everything else here and the queries do not need it.
  g.l = ceil_snap(clamp_far(minx) - 0.5);
  g.r = ceil_snap(clamp_far(maxx) - 0.5) - 1;
  g.t = ceil_snap(clamp_far(miny) - 0.5);
  g.b = ceil_snap(clamp_far(maxy) - 0.5) - 1;
  if (g.r < g.l || g.b < g.t) {
    g.l = 0, g.r = -1, g.t = 0, g.b = -1;
    keep();
    return;
  }
  g.kind = 3;
  g.loose = true;
  keep();
}

void forget_turned() {
  turned().clear();
  g_last_place = nullptr;
}

void tight(Geo& g) {
  if (!g.loose) return;
  g.loose = false;
  // Absurdly large boxes stay loose.
  if (!(static_cast<double>(g.r - g.l) * (g.b - g.t) < 4e6)) return;
  TurnedPlace* p = nullptr;
  if (g.kind == 3 && g.mask && g_last_place &&
      g_last_key == turned_key(g.mask, g.x, g.y, g.xs, g.ys, normal_angle(g.angle), g.ox, g.oy) &&
      same_place(*g_last_place, g))
    p = g_last_place;
  if (p && p->tight_known) {
    g.l = p->tl, g.t = p->tt, g.r = p->tr, g.b = p->tb, g.kind = p->tkind;
    return;
  }
  tighten(g);
  if (p) {
    p->tight_known = true;
    p->tl = g.l, p->tt = g.t, p->tr = g.r, p->tb = g.b, p->tkind = g.kind;
  }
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
      if (!(qx >= 0 && qy >= 0 && qx < m->bw && qy < m->bh)) return false;  // also NaN
      return m->bit(static_cast<int>(qx), static_cast<int>(qy));
    }
    default:
      return false;
  }
}

bool any_covered(const Geo& g, int l, int t, int r, int b) {
  l = std::max(l, g.l), r = std::min(r, g.r), t = std::max(t, g.t), b = std::min(b, g.b);
  if (r < l || b < t) return false;
  switch (g.kind) {
    case 1: return true;
    case 2: return axis_any(g, l, t, r, b);
    case 3: return any_by_pixel(g, l, t, r, b);
    default: return false;
  }
}

namespace {
// An axis-aligned mask whose lines across room x are single runs covers, in a
// room row, the pixels whose mask index falls in that row's run: one stretch,
// since the index follows the position one way or the other.
bool has_row_spans(const Geo& g) {
  if (g.kind != 2) return false;
  const Mask* m = static_cast<const Mask*>(g.mask);
  return g.swap ? m->col_runs : m->row_runs;
}

// The covered pixels of row y within [l, r], as [x0, x1]; false when none.
bool row_span(const Geo& g, int y, int l, int r, int& x0, int& x1) {
  const Mask* m = static_cast<const Mask*>(g.mask);
  l = std::max(l, g.l), r = std::min(r, g.r);
  if (r < l || y < g.t || y > g.b) return false;
  const bool sw = g.swap;
  const int nx = sw ? m->bh : m->bw, ny = sw ? m->bw : m->bh;
  const size_t k = static_cast<size_t>(axis_index(y, g.m1, g.m3, ny, g.fy));
  const int lo = (sw ? m->col_lo : m->row_lo)[k], hi = (sw ? m->col_hi : m->row_hi)[k];
  if (hi < lo) return false;
  auto in = [&](int x) {
    const int j = axis_index(x, g.m0, g.m2, nx, g.fx);
    return j >= lo && j <= hi;
  };
  // The index rises with x, or falls when mirrored: the run's pixels are those
  // past its first end and before its second; find both ends by halving.
  auto before = [&](int x) { return g.fx ? axis_index(x, g.m0, g.m2, nx, g.fx) > hi : axis_index(x, g.m0, g.m2, nx, g.fx) < lo; };
  int a = l, b = r + 1;  // first x not before the run
  while (a < b) {
    const int mid = a + (b - a) / 2;
    if (before(mid)) a = mid + 1;
    else b = mid;
  }
  if (a > r || !in(a)) return false;
  int c = a, d = r;  // last x in the run
  while (c < d) {
    const int mid = c + (d - c + 1) / 2;
    if (in(mid)) c = mid;
    else d = mid - 1;
  }
  x0 = a, x1 = c;
  return true;
}
}  // namespace

bool meet(const Geo& a, const Geo& b) {
  const int l = std::max(a.l, b.l), r = std::min(a.r, b.r);
  if (r < l) return false;
  const int t = std::max(a.t, b.t), bt = std::min(a.b, b.b);
  if (bt < t) return false;
  if (a.kind == 0 || b.kind == 0) return false;
  if (a.kind == 1) return b.kind == 1 || any_covered(b, l, t, r, bt);  // two boxes: their overlap
  if (b.kind == 1) return any_covered(a, l, t, r, bt);
  if (has_row_spans(a) && has_row_spans(b)) {
    for (int y = t; y <= bt; ++y) {
      int a0, a1, b0, b1;
      if (row_span(a, y, l, r, a0, a1) && row_span(b, y, l, r, b0, b1) && a0 <= b1 && b0 <= a1) return true;
    }
    return false;
  }
  bool handled;
  const bool hit = rows_meet(a, &b, l, t, r, bt, handled);
  if (handled) return hit;
  for (int y = t; y <= bt; ++y)
    for (int x = l; x <= r; ++x)
      if (covers(a, x, y) && covers(b, x, y)) return true;
  return false;
}

}  // namespace engine::collide::detail

namespace engine {

namespace {
// An instance without a mask reports the pixel it stands on.
double box_side(const Instance& inst, int which) {
  collide::detail::refresh(inst);
  auto& g = inst.col_;
  collide::detail::tight(g);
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
namespace {
Box box_of(const detail::Geo& g) {
  Box b;
  if (detail::empty(g)) return b;
  b.l = g.l, b.t = g.t, b.r = g.r, b.b = g.b;
  return b;
}
}  // namespace

Box bbox_at(const Instance& self, double x, double y) {
  if (x == self.x && y == self.y) {
    detail::refresh(self);
    detail::tight(self.col_);
    return box_of(self.col_);
  }
  detail::Geo g;
  detail::build(self, x, y, g);
  detail::tight(g);
  return box_of(g);
}

bool reach_bound(const Instance& self, Box& out) {
  int l, t, r, b;
  if (!detail::bound_unbuilt(self, l, t, r, b)) return false;
  out.l = l, out.t = t, out.r = r, out.b = b;
  return true;
}

Box loose_bbox(const Instance& self) {
  detail::refresh(self);
  return box_of(self.col_);
}

namespace {
// reach() of an instance whose cached geometry is current.
inline Box reach_of(const detail::Geo& g) {
  Box b;
  if (g.kind == 0 && !g.mask) return b;  // no mask: covers nothing anywhere
  // A full or unscaled-down mask covers the pixels whose centres fall between its
  // edges, and a move of under a pixel moves each edge past at most one centre.
  const bool follows = g.kind == 1 || (g.kind == 2 && g.m2 <= 1 && g.m3 <= 1);
  if (!follows || detail::empty(g)) {
    b.l = b.t = -1e18, b.r = b.b = 1e18;
    return b;
  }
  b.l = g.l - 1, b.t = g.t - 1, b.r = g.r + 1, b.b = g.b + 1;
  return b;
}
}  // namespace

Box reach(const Instance& self) {
  detail::refresh(self);
  return reach_of(self.col_);
}

void each_reaching(double obj, const std::vector<Box>& boxes, const std::function<bool(Instance&)>& fn) {
  if (boxes.empty()) return;  // nothing to reach, and fn never runs to change that
  // The last walk's list lends its room; a walk inside fn makes its own.
  static std::vector<Instance*> spare;
  std::vector<Instance*> m;
  m.swap(spare);
  detail::members(detail::target(obj), m);
  for (Instance* i : m) {
    if (!detail::live(i)) continue;
    detail::refresh(*i);
    const Box r = reach_of(i->col_);
    if (r.empty()) continue;
    bool near = false;
    for (const Box& k : boxes)
      if (r.l <= k.r && r.r >= k.l && r.t <= k.b && r.b >= k.t) {
        near = true;
        break;
      }
    if (near && !fn(*i)) break;
  }
  m.clear();
  spare.swap(m);
}
}  // namespace collide

}  // namespace engine
