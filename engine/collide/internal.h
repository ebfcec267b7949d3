#pragma once
// Collision internals shared by the mask cache, the geometry and the index.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/collide/collide.h"
#include "engine/collide/state.h"

namespace engine::collide::detail {

// One frame's mask, cropped to its covered pixels: image pixels
// [bl, bl + bw) x [bt, bt + bh). `full` means every pixel of that box.
struct Mask {
  int bl = 0, bt = 0, bw = 0, bh = 0;
  bool full = true;
  std::vector<uint8_t> bits;  // bw * bh, row-major, when not full
  // First and last covered column of each row and row of each column (last < first:
  // none); `*_runs` when every row (column) is one unbroken run, as in all shapes.
  std::vector<int16_t> row_lo, row_hi, col_lo, col_hi;
  bool row_runs = false, col_runs = false;
  // The rows again as 64-bit words (`words` a row, bit i of word k is column 64k + i),
  // when not full: a row's stretch is tested a word at a time.
  int words = 0;
  std::vector<uint64_t> packed;
  bool bit(int col, int row) const { return full || bits[static_cast<size_t>(row * bw + col)] != 0; }
  // `n` (1 to 64) columns of a row from column `from`, as the low bits of a word.
  uint64_t row_bits(int row, int from, int n) const {
    const uint64_t* w = packed.data() + static_cast<size_t>(row) * static_cast<size_t>(words);
    const int k = from >> 6, sh = from & 63;
    uint64_t v = w[k] >> sh;
    if (sh && k + 1 < words) v |= w[k + 1] << (64 - sh);
    return n == 64 ? v : v & ((uint64_t{1} << n) - 1);
  }
};

// Mask of a sprite's frame (floor(image_index), wrapped), or nullptr when it has none.
const Mask* mask_for(int sprite, double image_index);
// Whether the sprite's frames carry masks of their own (the frame is then part of the cache key).
bool frames_differ(int sprite);
const SpriteAsset* sprite(int id);
// Bumped whenever cached masks are dropped, so instance caches rebuild.
extern uint32_t g_generation;
inline uint32_t generation() { return g_generation; }

using Geo = InstanceState;

// Builds the geometry of `inst` as if it stood at (x, y).
void build(const Instance& inst, double x, double y, Geo& out);
inline int mask_sprite(const Instance& i) { return i.mask_index >= 0 ? i.mask_index : i.sprite_index; }
// Whether the cached geometry was built from the instance as it stands.
inline bool current(const Instance& inst) {
  const Geo& g = inst.col_;
  return g.x == inst.x && g.y == inst.y && g.sprite == mask_sprite(inst) && g.xs == inst.image_xscale &&
         g.ys == inst.image_yscale && g.angle == inst.image_angle && g.gen == g_generation &&
         (g.frame < 0 || g.frame == static_cast<int>(std::floor(inst.image_index)));
}
// The instance's cached geometry at its own position, rebuilt when an input changed.
// Returns true when it had to be rebuilt.
inline bool refresh(const Instance& inst) {
  if (current(inst)) return false;
  build(inst, inst.x, inst.y, inst.col_);
  return true;
}
inline const Geo& geo(const Instance& inst) {
  refresh(inst);
  return inst.col_;
}

// The frame a build would take its mask from: -1 when the sprite's frames share one.
int frame_of(double image_index, int sprite);
// A pixel box that holds every pixel the instance would cover standing at
// (x, y), told without building: the cached mask is still its mask, and at any
// angle it reaches no further from the origin than its radius, scaled. False
// when that is not known.
inline bool bound_at(const Instance& inst, double x, double y, int& l, int& t, int& r, int& b) {
  const Geo& c = inst.col_;
  if (!c.mask || c.gen != g_generation || c.sprite != mask_sprite(inst) ||
      (c.frame >= 0 && c.frame != static_cast<int>(std::floor(inst.image_index))))
    return false;
  // A covered pixel's centre lies within d - 2 of the origin; truncation moves
  // an end by less than the one pixel more.
  const double d = c.radius * std::max(std::fabs(inst.image_xscale), std::fabs(inst.image_yscale)) + 3;
  const double bl = x - d, br = x + d, bt = y - d, bb = y + d;
  if (!(bl > -1e9 && br < 1e9 && bt > -1e9 && bb < 1e9)) return false;  // also NaN
  l = static_cast<int>(bl), r = static_cast<int>(br), t = static_cast<int>(bt), b = static_cast<int>(bb);
  return true;
}
// The same where it stands.
inline bool bound_unbuilt(const Instance& inst, int& l, int& t, int& r, int& b) {
  return bound_at(inst, inst.x, inst.y, l, t, r, b);
}
// Pulls a loose box in to the covered pixels.
void tight(Geo& g);
// Drops the kept placements of turned masks (a new room keeps none of the old one's).
void forget_turned();
bool covers(const Geo& g, int px, int py);
// Whether any pixel of the room box [l, r] x [t, b] is covered.
bool any_covered(const Geo& g, int l, int t, int r, int b);
// Whether two geometries share a covered pixel.
bool meet(const Geo& a, const Geo& b);
inline bool empty(const Geo& g) { return g.r < g.l || g.b < g.t; }

}  // namespace engine::collide::detail

namespace engine::collide::detail {

// What a query's `obj` argument names.
struct Target {
  enum Type { None, All, Object, One } type = None;
  int kind = -1;            // object index for Object
  Instance* one = nullptr;  // for One
};
Target target_of_id(double id);
// Asked at every query: kinds and `all` are told without a call.
inline Target target(double obj) {
  if (obj >= 100000) return target_of_id(obj);
  Target t;
  if (obj == all) {
    t.type = Target::All;
  } else if (obj >= 0) {
    t.type = Target::Object;
    t.kind = static_cast<int>(obj);
  }
  return t;
}

// Live instances of the target whose covered box meets the pixel box
// [l, r] x [t, b], with their geometry refreshed. Order is unspecified.
// `solid_only` leaves out the instances that are not solid (without looking at
// their geometry: place_free among many moving things that are not solid).
void gather(const Target& tg, int l, int t, int r, int b, std::vector<Instance*>& out, bool solid_only = false);
// True when `self` placed at (x, y) certainly meets no member of a target of a
// few instances, found from its reach there without building its geometry.
bool nothing_near(const Instance& self, double x, double y, const Target& tg);
// Every live instance of the target, in engine order.
void members(const Target& tg, std::vector<Instance*>& out);
// The queries of one engine call that moves only `self` between them
// (move_contact and its kin): the large and mobile instances cannot change
// meanwhile, so the index looks at them once.
struct SweepScope {
  explicit SweepScope(const Instance& self);
  ~SweepScope();
  SweepScope(const SweepScope&) = delete;
  SweepScope& operator=(const SweepScope&) = delete;
};
extern int g_sweep_depth;
inline bool in_sweep() { return g_sweep_depth > 0; }
// The queries of the collision events' search for pairs, between which no game
// code runs unless a pair's events do: the large and mobile instances of a kind
// are looked at once, until code runs (the world tells with code_starts and
// code_ends around every event it runs meanwhile).
struct QuietScope {
  QuietScope();
  ~QuietScope();
  QuietScope(const QuietScope&) = delete;
  QuietScope& operator=(const QuietScope&) = delete;
};
extern int g_quiet_depth;
void code_starts();
void code_ends();
// Engine order: ascending object index, then creation order.
inline bool engine_before(const Instance* a, const Instance* b) {
  if (a->object_index != b->object_index) return a->object_index < b->object_index;
  return a->creation_order() < b->creation_order();
}
inline bool live(const Instance* i) { return i && i->active(); }

}  // namespace engine::collide::detail
