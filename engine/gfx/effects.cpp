/*
 * Spawns ready-made particle effects through two lazily made particle systems, one far in front
 * and one far behind. Both public create calls end in one shared function, which checks the
 * request, makes the system if needed, fetches a cached particle type and emits a burst. Systems
 * and types outlive a single effect, so the handles kept here must be dropped when the particle
 * data is reset.
 */
#include <map>

#include "engine/core/rng.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/internal.h"

namespace engine::gfx {
namespace {

struct Look {
  int shape, count;
  double life, size, size_incr, speed_min, speed_max, grav, alpha_start;
};

// One row per effect kind, for the medium size; the others scale size, speed and count.
const Look kLooks[] = {
    {pt_shape_explosion, 10, 20, 0.6, 0.02, 0.5, 2.0, 0, 1},   // explosion
    {pt_shape_ring, 1, 15, 0.2, 0.1, 0, 0, 0, 1},              // ring
    {pt_shape_ring, 1, 15, 0.2, 0.1, 0, 0, 0, 1},              // ellipse (a flattened ring)
    {pt_shape_flare, 20, 25, 0.2, -0.005, 2.0, 4.0, 0.1, 1},   // firework
    {pt_shape_smoke, 6, 30, 0.4, 0.01, 0.2, 0.6, 0, 0.8},      // smoke
    {pt_shape_smoke, 6, 40, 0.4, 0.01, 0.5, 1.0, 0, 0.8},      // smoke up
    {pt_shape_star, 1, 20, 0.5, -0.02, 0, 0, 0, 1},            // star
    {pt_shape_spark, 10, 15, 0.2, -0.01, 1.0, 3.0, 0, 1},      // spark
    {pt_shape_flare, 1, 20, 0.8, -0.03, 0, 0, 0, 1},           // flare
    {pt_shape_cloud, 1, 60, 1.0, 0, 0, 0, 0, 0.6},             // cloud
    {pt_shape_line, 1, 60, 0.2, 0, 6, 6, 0, 0.6},              // rain (per drop)
    {pt_shape_snow, 1, 120, 0.2, 0, 1, 1.5, 0, 0.8},           // snow (per flake)
};
// Bounds the kind, which indexes the table directly, so rows must stay in the order of the ef_
// constants.
constexpr int kKinds = sizeof(kLooks) / sizeof(kLooks[0]);

double g_above = -1, g_below = -1;
std::map<int, double> g_types;  // kind * 3 + size -> particle type

// Builds a type on first use and reuses it afterwards. The caller must have checked kind and
// clamped size to 0..2, or keys would collide: kind 3, size 2 gives 11, and kind 4 starts at 12.
double type_for(int kind, int size) {
  int key = kind * 3 + size;
  auto it = g_types.find(key);
  if (it != g_types.end()) return it->second;
  const Look& l = kLooks[kind];
  double f = 0.5 * (size + 1);  // 0.5, 1, 1.5
  double t = part_type_create();
  part_type_shape(t, l.shape);
  part_type_size(t, l.size * f, l.size * f, l.size_incr * f, 0);
  if (kind == ef_ellipse) part_type_scale(t, 1, 0.5);
  if (kind == ef_rain) part_type_orientation(t, 80, 80, 0, 0, false);
  part_type_life(t, l.life * f, l.life * f * 1.5);
  part_type_alpha2(t, l.alpha_start, 0);
  double dmin = 0, dmax = 360;
  if (kind == ef_smokeup) dmin = 80, dmax = 100;
  // Opposite to the 80 degree tilt set above, so drops travel along their own streak.
  if (kind == ef_rain) dmin = dmax = 260;
  if (kind == ef_snow) dmin = 250, dmax = 290;
  part_type_direction(t, dmin, dmax, 0, kind == ef_snow ? 5 : 0);
  part_type_speed(t, l.speed_min * f, l.speed_max * f, 0, 0);
  if (l.grav > 0) part_type_gravity(t, l.grav, 270);
  g_types[key] = t;
  return t;
}

void create(double& sys, double depth, int kind, double x, double y, int size, int colour) {
  if (kind < 0 || kind >= kKinds) return;
  size = size < 0 ? 0 : (size > 2 ? 2 : size);
  // sys refers to g_above or g_below, so a replacement system is remembered for later calls.
  if (!part_system_exists(sys)) {
    sys = part_system_create();
    part_system_depth(sys, depth);
  }
  double t = type_for(kind, size);
  const Look& l = kLooks[kind];
  if (kind == ef_rain || kind == ef_snow) {
    // Rain and snow ignore x, y and the table's count: large rain emits 10 * 3 = 30 drops,
    // scattered along y = 0.
    int n = (kind == ef_rain ? 10 : 5) * (size + 1);
    for (int i = 0; i < n; ++i) part_particles_create_colour(sys, random(room_width), 0, t, colour, 1);
    return;
  }
  part_particles_create_colour(sys, x, y, t, colour, l.count * (size + 1));
}

}  // namespace

// Destroys nothing; it only drops handles, so the next effect builds anew.
void effects_forget() {
  g_above = g_below = -1;
  g_types.clear();
}

}  // namespace engine::gfx

namespace engine {

void effect_create_above(int kind, double x, double y, int size, int colour) {
  gfx::create(gfx::g_above, -100000, kind, x, y, size, colour);
}
void effect_create_below(int kind, double x, double y, int size, int colour) {
  gfx::create(gfx::g_below, 100000, kind, x, y, size, colour);
}
// Removes live particles but keeps both systems and the cached types.
void effect_clear() {
  if (part_system_exists(gfx::g_above)) part_particles_clear(gfx::g_above);
  if (part_system_exists(gfx::g_below)) part_particles_clear(gfx::g_below);
}

}  // namespace engine
