/*
 * Keeps paths and timelines in two tables indexed by id and moves instances along them. A path's
 * control points are turned into a polyline with running lengths the first time a position or
 * length is asked for after an edit, and instance motion then samples that polyline by a position
 * from 0 to 1. Starting a path fixes an origin on the instance, and each step advances its
 * position, handles the ends and places it from that origin. Timelines hold functions keyed by
 * step and run those that the instance's position passes over. Both tables take in the assets on
 * first use, before anything added at run time, so asset ids match their slots.
 */
#include "engine/core/path.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/internal.h"
#include "engine/core/object.h"
#include "engine/core/real.h"

namespace engine {

namespace {

struct PathData {
  std::vector<PathPoint> points;
  bool closed = false, smooth = false;
  // Used only by smooth paths, as the power of two of segments per curve piece.
  int precision = 4;
  // Derived: the polyline actually travelled, with cumulative lengths.
  bool dirty = true;
  // `cum` runs parallel to `curve`: cum[i] is the distance travelled from curve[0] to curve[i],
  // and `length` is its last value.
  std::vector<PathPoint> curve;
  std::vector<double> cum;
  double length = 0;
};

// Held by pointer so that a PathData stays put when the table grows; a deleted path leaves a null
// slot.
std::vector<std::unique_ptr<PathData>> g_paths;
// -1 means not loaded yet; otherwise the number of asset paths taken in.
int g_path_assets = -1;

void load_path_assets() {
  if (g_path_assets >= 0) return;
  // Leaving -1 first marks the load as done, even when there are no path assets at all.
  g_path_assets = 0;
  while (const PathAsset* a = path_asset(g_path_assets)) {
    auto p = std::make_unique<PathData>();
    // Asset points lie flat as x, y, speed; an incomplete triple at the end is dropped.
    for (size_t i = 0; i + 2 < a->points.size(); i += 3)
      p->points.push_back({a->points[i], a->points[i + 1], a->points[i + 2]});
    p->closed = a->closed;
    p->smooth = a->smooth;
    p->precision = static_cast<int>(a->precision);
    g_paths.push_back(std::move(p));
    ++g_path_assets;
  }
}

PathData* get(double id) {
  load_path_assets();
  // Written as !(id >= 0) so that NaN is refused too, before the cast. A fraction is cut off: 2.7
  // finds slot 2.
  if (!(id >= 0) || id >= static_cast<double>(g_paths.size())) return nullptr;
  return g_paths[static_cast<size_t>(id)].get();
}

PathPoint mid(const PathPoint& a, const PathPoint& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.speed + b.speed) / 2};
}

// Appends n points for t = 1/n to 1. The start `a` is left out because the caller's curve already
// ends there. At t = 0.5 the weights are 1/4, 1/2 and 1/4, and speed is blended like the
// coordinates.
void add_bezier(std::vector<PathPoint>& out, const PathPoint& a, const PathPoint& c, const PathPoint& b, int n) {
  for (int k = 1; k <= n; ++k) {
    double t = static_cast<double>(k) / n, u = 1 - t;
    out.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y,
                   u * u * a.speed + 2 * u * t * c.speed + t * t * b.speed});
  }
}

void build(PathData& p) {
  if (!p.dirty) return;
  p.dirty = false;
  p.curve.clear();
  p.cum.clear();
  p.length = 0;
  const auto& pts = p.points;
  size_t n = pts.size();
  if (n == 0) return;
  // A smooth path with fewer than three points has no inner control point to bend around, so it is
  // travelled straight.
  if (!p.smooth || n < 3) {
    p.curve = pts;
    if (p.closed && n > 1) p.curve.push_back(pts[0]);
  } else {
    // Quadratic pieces through the midpoints, each point a control point.
    int sub = 1 << std::max(1, std::min(8, p.precision));
    if (p.closed) {
      // A closed smooth path starts halfway between its last and first points, so position 0 is
      // not at pts[0].
      p.curve.push_back(mid(pts[n - 1], pts[0]));
      for (size_t i = 0; i < n; ++i) add_bezier(p.curve, mid(pts[(i + n - 1) % n], pts[i]), pts[i], mid(pts[i], pts[(i + 1) % n]), sub);
    } else {
      p.curve.push_back(pts[0]);
      for (size_t i = 1; i + 1 < n; ++i) {
        // The outer pieces reach the real end points instead of midpoints, so an open path starts
        // and ends exactly on them. With three points, i = 1 takes both and makes a single piece.
        PathPoint a = i == 1 ? pts[0] : mid(pts[i - 1], pts[i]);
        PathPoint b = i + 2 == n ? pts[n - 1] : mid(pts[i], pts[i + 1]);
        add_bezier(p.curve, a, pts[i], b, sub);
      }
    }
  }
  p.cum.push_back(0);
  for (size_t i = 1; i < p.curve.size(); ++i) {
    p.length += point_distance(p.curve[i - 1].x, p.curve[i - 1].y, p.curve[i].x, p.curve[i].y);
    p.cum.push_back(p.length);
  }
}

// Finds the point at a fraction of the travelled length, not of the point count. With cum 0, 10,
// 30 and pos 0.5, d is 15, the second segment is chosen and t is (15 - 10) / 20 = 0.25.
PathPoint sample(PathData& p, double pos) {
  build(p);
  if (p.curve.empty()) return {0, 0, 100};
  if (p.curve.size() == 1 || p.length <= 0) return p.curve[0];
  pos = clamp(pos, 0, 1);
  double d = pos * p.length;
  size_t i = 1;
  while (i + 1 < p.cum.size() && p.cum[i] < d) ++i;
  double seg = p.cum[i] - p.cum[i - 1];
  // Two equal points in a row make a segment of length zero, which must not be divided by.
  double t = seg > 0 ? (d - p.cum[i - 1]) / seg : 0;
  const auto &a = p.curve[i - 1], &b = p.curve[i];
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.speed, b.speed, t)};
}

}  // namespace

double path_add() {
  load_path_assets();
  g_paths.push_back(std::make_unique<PathData>());
  return static_cast<double>(g_paths.size() - 1);
}
void path_delete(double path) {
  // Only the slot is emptied; erasing it would shift the ids of the paths after it.
  if (get(path)) g_paths[static_cast<size_t>(path)].reset();
}
void path_add_point(double path, double x, double y, double speed) {
  if (auto* p = get(path)) {
    p->points.push_back({x, y, speed});
    p->dirty = true;
  }
}
void path_set_closed(double path, bool closed) {
  if (auto* p = get(path)) {
    p->closed = closed;
    p->dirty = true;
  }
}
void path_set_kind(double path, double kind) {
  if (auto* p = get(path)) {
    p->smooth = truth(kind);
    p->dirty = true;
  }
}
void path_clear_points(double path) {
  if (auto* p = get(path)) {
    p->points.clear();
    p->dirty = true;
  }
}
// Counts control points, not the points of the built curve.
double path_get_number(double path) {
  auto* p = get(path);
  return p ? static_cast<double>(p->points.size()) : 0;
}
double path_get_length(double path) {
  auto* p = get(path);
  if (!p) return 0;
  build(*p);
  return p->length;
}
double path_get_x(double path, double pos) {
  auto* p = get(path);
  return p ? sample(*p, pos).x : 0;
}
double path_get_y(double path, double pos) {
  auto* p = get(path);
  return p ? sample(*p, pos).y : 0;
}
double path_get_point_x(double path, double n) {
  auto* p = get(path);
  int i = static_cast<int>(std::floor(n));
  return p && i >= 0 && i < static_cast<int>(p->points.size()) ? p->points[static_cast<size_t>(i)].x : 0;
}
double path_get_point_y(double path, double n) {
  auto* p = get(path);
  int i = static_cast<int>(std::floor(n));
  return p && i >= 0 && i < static_cast<int>(p->points.size()) ? p->points[static_cast<size_t>(i)].y : 0;
}
bool path_exists(double path) { return get(path) != nullptr; }

// ---- instance motion along a path ----

namespace {
// Scales and turns the offset from the path's start, then adds the instance's origin. With y
// growing downwards, an offset of (10, 0) at c = 0, sn = 1 gives (0, -10), a turn upwards.
void place_on_path(Instance& o, PathData& p) {
  PathPoint s = sample(p, o.path_position), s0 = sample(p, 0);
  double dx = (s.x - s0.x) * o.path_scale, dy = (s.y - s0.y) * o.path_scale;
  double c = dcos(o.path_orientation), sn = dsin(o.path_orientation);
  o.x = o.path_ox_ + dx * c + dy * sn;
  o.y = o.path_oy_ - dx * sn + dy * c;
}
}  // namespace

void Instance::path_start(int path, double spd, int endaction, bool absolute) {
  PathData* p = get(path);
  if (!p) {
    path_index = -1;
    return;
  }
  path_index = path;
  path_speed = spd;
  path_endaction = endaction;
  // A negative speed travels from the end back to the start.
  path_position = spd < 0 ? 1 : 0;
  path_positionprevious = path_position;
  PathPoint s0 = sample(*p, 0);
  if (absolute) {
    path_ox_ = s0.x;
    path_oy_ = s0.y;
    place_on_path(*this, *p);
  } else {
    // Relative: the path's first point sits where the instance stands.
    path_ox_ = x;
    path_oy_ = y;
    if (spd < 0) {
      PathPoint s1 = sample(*p, 1);
      path_ox_ = x - (s1.x - s0.x) * path_scale;
      path_oy_ = y - (s1.y - s0.y) * path_scale;
    }
  }
}

void Instance::path_end() {
  path_index = -1;
  path_speed = 0;
}

// Advances one step and returns true when an end was reached on it. A path deleted meanwhile is
// dropped from the instance here.
bool path_step_instance(Instance& o) {
  PathData* p = get(o.path_index);
  if (!p) {
    o.path_index = -1;
    return false;
  }
  build(*p);
  if (p->length <= 0) return false;
  o.path_positionprevious = o.path_position;
  double factor = sample(*p, o.path_position).speed / 100.0;
  // Position is a fraction of the length, so the distance is divided by it: speed 4 at point speed
  // 50 on a path 200 long, scale 1, adds 4 * 0.5 / 200 = 0.01.
  o.path_position += o.path_speed * factor / (p->length * o.path_scale);
  bool ended = false;
  if (o.path_position >= 1 || o.path_position <= 0) {
    bool fwd = o.path_position >= 1;
    ended = true;
    switch (o.path_endaction) {
      case path_action_restart:
        // Carries the overshoot over: 1.02 becomes 0.02.
        o.path_position = fwd ? o.path_position - 1 : o.path_position + 1;
        break;
      case path_action_continue: {
        PathPoint s0 = sample(*p, 0), s1 = sample(*p, 1);
        double dx = (s1.x - s0.x) * o.path_scale, dy = (s1.y - s0.y) * o.path_scale;
        double c = dcos(o.path_orientation), sn = dsin(o.path_orientation);
        double sg = fwd ? 1 : -1;
        // Moves the origin by the turned and scaled span from start to end, so the next lap begins
        // where this one finished.
        o.path_ox_ += sg * (dx * c + dy * sn);
        o.path_oy_ += sg * (-dx * sn + dy * c);
        o.path_position = fwd ? o.path_position - 1 : o.path_position + 1;
        break;
      }
      case path_action_reverse:
        // Reflects the overshoot back: 1.02 becomes 0.98 and -0.02 becomes 0.02.
        o.path_position = fwd ? 2 - o.path_position : -o.path_position;
        o.path_speed = -o.path_speed;
        break;
      default:
        o.path_position = fwd ? 1 : 0;
        break;
    }
    // An overshoot of more than a whole path can still lie outside the range here.
    o.path_position = clamp(o.path_position, 0, 1);
  }
  place_on_path(o, *p);
  // Done after placing, so the instance comes to rest exactly at the end.
  if (ended && o.path_endaction == path_action_stop) o.path_end();
  return ended;
}

// ---- timelines ----

namespace {
struct Timeline {
  std::map<double, std::vector<Moment>> moments;
};
std::vector<std::unique_ptr<Timeline>> g_timelines;
bool g_tl_init = false;

void init_timelines() {
  if (g_tl_init) return;
  g_tl_init = true;
  for (int i = 0; i < timeline_asset_count(); ++i) g_timelines.push_back(std::make_unique<Timeline>());
}
Timeline* tl_get(double id) {
  init_timelines();
  if (!(id >= 0) || id >= static_cast<double>(g_timelines.size())) return nullptr;
  return g_timelines[static_cast<size_t>(id)].get();
}
}  // namespace

double timeline_add() {
  init_timelines();
  g_timelines.push_back(std::make_unique<Timeline>());
  return static_cast<double>(g_timelines.size() - 1);
}
void timeline_moment_add(double tl, double step, Moment fn) {
  // Steps are rounded down, so 3.7 is filed under 3; functions sharing a step run in the order
  // they were added.
  if (auto* t = tl_get(tl)) t->moments[std::floor(step)].push_back(std::move(fn));
}
void timeline_clear(double tl) {
  if (auto* t = tl_get(tl)) t->moments.clear();
}
double timeline_max_moment(double tl) {
  auto* t = tl_get(tl);
  return t && !t->moments.empty() ? t->moments.rbegin()->first : 0;
}
bool timeline_exists(double tl) { return tl_get(tl) != nullptr; }

void timeline_step_instance(Instance& o) {
  Timeline* t = tl_get(o.timeline_index);
  if (!t || !o.timeline_running) return;
  double from = o.timeline_position, to = from + o.timeline_speed;
  double lo = std::min(from, to), hi = std::max(from, to);
  // Moments in [from, to): copy the keys first, since a moment may edit the timeline.
  std::vector<double> due;
  for (auto it = t->moments.lower_bound(lo); it != t->moments.end() && it->first < hi; ++it) due.push_back(it->first);
  if (o.timeline_speed < 0) std::reverse(due.begin(), due.end());
  for (double m : due) {
    auto it = t->moments.find(m);
    // An earlier moment may have cleared the timeline.
    if (it == t->moments.end()) continue;
    // A copy, since a function may add to or clear the very list being run.
    auto fns = it->second;
    for (auto& fn : fns) {
      if (o.destroyed()) return;
      fn(o);
    }
  }
  o.timeline_position = to;
  // With the last moment at 10 and speed 1, the step from 10 runs it, reaches 11 and wraps to 0.
  if (o.timeline_loop && o.timeline_speed > 0 && o.timeline_position > timeline_max_moment(o.timeline_index))
    o.timeline_position = 0;
}

// Runtime paths and timelines go; the assets' own stay (timeline moments included).
void paths_timelines_reset() {
  g_paths.clear();
  // The next lookup loads the asset paths afresh under the same ids, without any run-time edits.
  g_path_assets = -1;
  if (g_tl_init) g_timelines.resize(static_cast<size_t>(timeline_asset_count()));
}

}  // namespace engine
