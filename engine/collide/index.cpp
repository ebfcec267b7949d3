// Spatial index: a uniform grid of 64-pixel cells over the room for instances
// that stand still, and a short list of the ones that move.
//
// Game code writes x, y, sprite_index and the rest directly, so the index can
// only notice a change by looking. It looks at every instance once per step
// (and whenever the caller asks, see collide::sync), and on each query at the
// instances it returns. An instance seen to change becomes "mobile": mobile
// instances are checked afresh at every query, so their moves between syncs are
// never missed. After kSettle quiet syncs they go back into the grid. New
// instances start mobile. Still instances are looked for kSlack pixels around
// each query, so a small move by code between two looks is not missed either.
//
// Kinds with at most kFew live members skip the grid and test their members
// directly.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "engine/collide/internal.h"
#include "engine/core/world.h"

namespace engine::collide {
namespace detail {
namespace {

constexpr int kCell = 64;
constexpr int kMaxCellsPerInstance = 16;  // bigger ones go to the large list
constexpr int kSettle = 25;               // quiet syncs before a mobile instance is gridded
constexpr int kFew = 12;                  // kinds this small are scanned directly
constexpr int kMaxGrid = 256;             // cells per axis; further out shares the edge cells
constexpr int kSlack = 8;                 // pixels a still instance may have moved unseen

enum Where : uint8_t { kNew = 0, kGrid = 1, kLarge = 2, kMobile = 3, kNone = 4 };

struct KindInfo {
  int kind = -1;
  std::vector<uint8_t> memo;  // per ordinal: 0 not asked, 1 no, 2 yes
  uint64_t members_ver = 0;
  uint64_t present_ver = 0;  // `ords` is for this list of present kinds
  int count = 0;
  std::vector<Instance*> few;  // the members, in engine order, when count <= kFew
  std::vector<int> ords;       // ordinals present in the room that belong to the kind
  uint64_t mobile_ver = 0;
  std::vector<Instance*> mobile;
  uint64_t large_ver = 0;
  std::vector<Instance*> large;  // the kind's large members, for this `large_ver`
};

// A still instance's entry in a cell: its box and kind, so most candidates are
// turned away without touching the instance; (c0, r0) is its first cell, which
// keeps an instance spanning several cells from being reported twice.
struct Entry {
  int l, t, r, b;
  int16_t c0, r0;
  int ord;
  Instance* p;
};

// What the last look saw of an instance, beside the instance list: a still
// instance that has not changed is passed over without touching its cache.
// x to mask as the instance lays them out, so that they compare as one block.
struct Seen {
  double x, y, xs, ys, angle;
  int sprite, mask;
  int frame;   // -1: its masks do not differ by frame
  bool still;  // in the grid, the large list, or without a mask
};
constexpr size_t kSeenBlock = 5 * sizeof(double) + 2 * sizeof(int);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(Seen, mask) + sizeof(int) == kSeenBlock);
static_assert(offsetof(Instance, y) == offsetof(Instance, x) + 8 &&
                  offsetof(Instance, image_xscale) == offsetof(Instance, x) + 16 &&
                  offsetof(Instance, image_yscale) == offsetof(Instance, x) + 24 &&
                  offsetof(Instance, image_angle) == offsetof(Instance, x) + 32 &&
                  offsetof(Instance, sprite_index) == offsetof(Instance, x) + 40 &&
                  offsetof(Instance, mask_index) == offsetof(Instance, x) + 44,
              "the look compares x to mask_index as one block");
#pragma GCC diagnostic pop

struct Index {
  bool valid = false;
  std::vector<Seen> seen;      // parallel to all_instances() as last looked at
  std::vector<Instance*> list;  // the instances `seen` belongs to
  size_t gone = 0;              // of them, removed from the world since (see forget)
  uint64_t step = ~0ull;
  size_t n = 0;
  int back_id = -1;
  uint32_t gen = 0;
  double rw = -1, rh = -1;
  int nx = 1, ny = 1;
  std::vector<std::vector<Entry>> cells;
  std::vector<Instance*> large, mobile;
  std::vector<Instance*> pending;  // static instances seen changed by a query
  std::vector<Instance*> touched;  // static instances that may have changed (collide::touch)
  uint32_t touch_mark = 1;          // numbers the touched list; a new list, a new number
  uint64_t members_ver = 1, mobile_ver = 1, large_ver = 1;
  uint64_t present_ver = 1;  // bumped when `present` changes
  // Dense object numbering.
  std::vector<int> ord_of;                      // object index -> ordinal
  std::unordered_map<int, int> ord_of_far;      // for indices beyond ord_of
  std::vector<int> obj_of;                      // ordinal -> object index
  std::vector<std::vector<Instance*>> by_obj;   // ordinal -> live instances, creation order
  std::vector<int> present;                     // ordinals with instances, ascending object index
  std::vector<KindInfo> kinds;                  // by ordinal of the kind
  KindInfo all_kind;
  // The mobile instances that are solid, for place_free among many moving
  // things that are not: for this `mobile_ver` and count of solid changes.
  std::vector<Instance*> solid_mobile;
  uint64_t solid_mobile_ver = 0, solid_changes = ~0ull;
};

Index g_index;
inline Index& ix() { return g_index; }

// A sweep (see SweepScope) or a quiet scope: the large and mobile members of
// the kinds asked for, with their boxes, taken while only the sweeping instance
// moves (or nothing does). A quiet scope's queries go from kind to kind (the
// collision search asks each instance for each kind it handles), so a few kinds
// are kept at once. Every entry is dropped together by starting a new epoch.
struct SweepCache {
  struct Kind {
    int kind = -2;  // the kind asked for (-1: all)
    bool solid_only = false;
    uint64_t members_ver = 0, mobile_ver = 0, epoch = 0;
    std::vector<Entry> boxes;
  };
  static constexpr size_t kKinds = 8;
  int depth = 0;
  const Instance* self = nullptr;
  uint64_t epoch = 1;
  std::array<Kind, kKinds> kinds;
  size_t next = 0;
  void drop() { ++epoch; }
  Kind* find(int kind, bool solid_only, uint64_t members_ver, uint64_t mobile_ver) {
    for (Kind& c : kinds)
      if (c.epoch == epoch && c.kind == kind && c.solid_only == solid_only && c.members_ver == members_ver &&
          c.mobile_ver == mobile_ver)
        return &c;
    return nullptr;
  }
  // The entry to record a kind in: its own if it has one, else the oldest.
  Kind& claim(int kind, bool solid_only) {
    for (Kind& c : kinds)
      if (c.kind == kind && c.solid_only == solid_only) return c;
    Kind& c = kinds[next];
    next = (next + 1) % kKinds;
    return c;
  }
};
SweepCache g_sweep;
int g_code_depth = 0;  // events running inside a quiet scope
// Whether the queries now are quiet ones (see QuietScope).
inline bool quiet_now() { return g_quiet_depth > 0 && g_code_depth == 0 && g_sweep.depth == 0; }

[[gnu::noinline]] int ordinal_slow(int obj) {
  Index& I = ix();
  int* slot = nullptr;
  if (obj >= 0 && obj < (1 << 20)) {
    if (static_cast<size_t>(obj) >= I.ord_of.size()) I.ord_of.resize(static_cast<size_t>(obj) + 1, -1);
    slot = &I.ord_of[static_cast<size_t>(obj)];
  } else {
    auto it = I.ord_of_far.find(obj);
    if (it != I.ord_of_far.end()) return it->second;
    slot = &I.ord_of_far[obj];
    *slot = -1;
  }
  if (*slot < 0) {
    *slot = static_cast<int>(I.obj_of.size());
    I.obj_of.push_back(obj);
    I.by_obj.emplace_back();
  }
  return *slot;
}

// Asked at every query: the kind asked for has mostly been numbered already.
inline int ordinal(int obj) {
  const Index& I = ix();
  if (obj >= 0 && static_cast<size_t>(obj) < I.ord_of.size()) {
    const int o = I.ord_of[static_cast<size_t>(obj)];
    if (o >= 0) return o;
  }
  return ordinal_slow(obj);
}

int ordinal_of(const Instance* inst) {
  auto& c = inst->col_;
  if (c.ord_obj != inst->object_index || c.ord < 0) {
    c.ord = ordinal(inst->object_index);
    c.ord_obj = inst->object_index;
  }
  return c.ord;
}

[[gnu::noinline]] bool kind_has_slow(KindInfo& k, int ord) {
  if (static_cast<size_t>(ord) >= k.memo.size()) k.memo.resize(ix().obj_of.size() + 16, 0);
  uint8_t& m = k.memo[static_cast<size_t>(ord)];
  if (m == 0) {
    int obj = ix().obj_of[static_cast<size_t>(ord)];
    m = (obj == k.kind || object_is_ancestor_or_self(obj, k.kind)) ? 2 : 1;
  }
  return m == 2;
}

// Asked for every candidate of a query: the answer is mostly known already.
inline bool kind_has(KindInfo& k, int ord) {
  if (k.kind < 0) return true;  // all
  if (static_cast<size_t>(ord) < k.memo.size()) {
    const uint8_t m = k.memo[static_cast<size_t>(ord)];
    if (m) return m == 2;
  }
  return kind_has_slow(k, ord);
}

[[gnu::noinline]] void more_kinds(size_t n) { ix().kinds.resize(n); }

inline KindInfo& kind_info(int kind) {
  Index& I = ix();
  int o = ordinal(kind);
  if (static_cast<size_t>(o) >= I.kinds.size()) more_kinds(static_cast<size_t>(o) + 1);
  KindInfo& k = I.kinds[static_cast<size_t>(o)];
  k.kind = kind;
  return k;
}

void update_members(KindInfo& k) {
  Index& I = ix();
  if (k.members_ver == I.members_ver) return;
  k.members_ver = I.members_ver;
  // Members come and go every few steps (shots, sparks); the kinds present seldom.
  if (k.present_ver != I.present_ver) {
    k.present_ver = I.present_ver;
    k.ords.clear();
    for (int o : I.present)
      if (kind_has(k, o)) k.ords.push_back(o);
  }
  k.count = 0;
  k.few.clear();
  for (int o : k.ords) k.count += static_cast<int>(I.by_obj[static_cast<size_t>(o)].size());
  if (k.count <= kFew)
    for (int o : k.ords)
      for (Instance* i : I.by_obj[static_cast<size_t>(o)]) k.few.push_back(i);
}

const std::vector<Instance*>& solid_mobile() {
  Index& I = ix();
  if (I.solid_mobile_ver != I.mobile_ver || I.solid_changes != engine::detail::g_solid_changes) {
    I.solid_mobile_ver = I.mobile_ver;
    I.solid_changes = engine::detail::g_solid_changes;
    I.solid_mobile.clear();
    for (Instance* i : I.mobile)
      if (i->solid) I.solid_mobile.push_back(i);
  }
  return I.solid_mobile;
}

// The kind's own members of one of the index's lists, in that list's order,
// made again when the list changes (`ver`).
[[gnu::noinline]] void own_members_again(KindInfo& k, const std::vector<Instance*>& from, uint64_t ver,
                                         uint64_t& had_ver, std::vector<Instance*>& out) {
  had_ver = ver;
  out.clear();
  for (Instance* i : from)
    if (kind_has(k, ordinal_of(i))) out.push_back(i);
}

inline void own_members(KindInfo& k, const std::vector<Instance*>& from, uint64_t ver, uint64_t& had_ver,
                        std::vector<Instance*>& out) {
  if (had_ver != ver) own_members_again(k, from, ver, had_ver, out);
}

void update_mobile(KindInfo& k) { own_members(k, ix().mobile, ix().mobile_ver, k.mobile_ver, k.mobile); }

// Large instances span many cells and every query would pass over them all:
// each kind keeps its own.
void update_large(KindInfo& k) { own_members(k, ix().large, ix().large_ver, k.large_ver, k.large); }

// Pixels are far inside the int range, and >> floors negative ones too.
inline int cell_x(int px) { return std::clamp(px >> 6, 0, g_index.nx - 1); }
inline int cell_y(int py) { return std::clamp(py >> 6, 0, g_index.ny - 1); }
static_assert(kCell == 64, "cell_x and cell_y shift by 6");

void list_add(std::vector<Instance*>& v, Instance* i) {
  i->col_.slot = static_cast<int>(v.size());
  v.push_back(i);
}

void list_remove(std::vector<Instance*>& v, Instance* i) {
  int s = i->col_.slot;
  if (s < 0 || static_cast<size_t>(s) >= v.size() || v[static_cast<size_t>(s)] != i) return;
  v[static_cast<size_t>(s)] = v.back();
  v[static_cast<size_t>(s)]->col_.slot = s;
  v.pop_back();
  i->col_.slot = -1;
}

void insert_static(Instance* i) {
  Index& I = ix();
  Geo& g = i->col_;
  if (empty(g)) {
    g.where = kNone;
    return;
  }
  g.c0 = cell_x(g.l), g.c1 = cell_x(g.r), g.r0 = cell_y(g.t), g.r1 = cell_y(g.b);
  if ((g.c1 - g.c0 + 1) * (g.r1 - g.r0 + 1) > kMaxCellsPerInstance) {
    g.where = kLarge;
    list_add(I.large, i);
    ++I.large_ver;
    return;
  }
  g.where = kGrid;
  const Entry e{g.l, g.t, g.r, g.b, static_cast<int16_t>(g.c0), static_cast<int16_t>(g.r0), ordinal_of(i), i};
  for (int r = g.r0; r <= g.r1; ++r)
    for (int c = g.c0; c <= g.c1; ++c) I.cells[static_cast<size_t>(r * I.nx + c)].push_back(e);
}

void remove_static(Instance* i) {
  Index& I = ix();
  Geo& g = i->col_;
  if (g.where == kGrid) {
    for (int r = g.r0; r <= g.r1; ++r)
      for (int c = g.c0; c <= g.c1; ++c) {
        auto& v = I.cells[static_cast<size_t>(r * I.nx + c)];
        auto it = std::find_if(v.begin(), v.end(), [i](const Entry& e) { return e.p == i; });
        if (it != v.end()) {
          *it = v.back();
          v.pop_back();
        }
      }
  } else if (g.where == kLarge) {
    list_remove(I.large, i);
    ++I.large_ver;
  }
  g.where = kNew;
}

void to_mobile(Instance* i) {
  Index& I = ix();
  i->col_.where = kMobile;
  i->col_.still = 0;
  list_add(I.mobile, i);
  ++I.mobile_ver;
}

void settle(Instance* i) {
  Index& I = ix();
  list_remove(I.mobile, i);
  ++I.mobile_ver;
  insert_static(i);
}

void size_grid() {
  Index& I = ix();
  I.rw = room_width;
  I.rh = room_height;
  auto cells_for = [](double len) {
    if (!(len > 0)) return 1;
    return std::clamp(static_cast<int>(std::ceil(len / kCell)), 1, kMaxGrid);
  };
  const int nx = cells_for(I.rw), ny = cells_for(I.rh);
  if (nx == I.nx && ny == I.ny && I.cells.size() == static_cast<size_t>(nx * ny)) {
    for (auto& c : I.cells) c.clear();  // keeps their storage: rebuilds happen often
    return;
  }
  I.nx = nx;
  I.ny = ny;
  I.cells.assign(static_cast<size_t>(I.nx * I.ny), {});
}

Seen seen_of(const Instance* i, int frame) {
  const uint8_t w = i->col_.where;
  return {i->x, i->y, i->image_xscale, i->image_yscale, i->image_angle, i->sprite_index, i->mask_index,
          frame, w == kGrid || w == kLarge || w == kNone};
}
// Of an instance whose geometry is current.
Seen seen_of(const Instance* i) { return seen_of(i, i->col_.frame); }

[[gnu::noinline]] bool same_by_value(const Seen& s, const Instance* i) {
  return s.x == i->x && s.y == i->y && s.sprite == i->sprite_index && s.mask == i->mask_index &&
         s.xs == i->image_xscale && s.ys == i->image_yscale && s.angle == i->image_angle &&
         (s.frame < 0 || s.frame == static_cast<int>(std::floor(i->image_index)));
}

// Bit for bit first, which answers for nearly every instance at once; a zero
// that changed sign is then still the same. (A place that is not a number
// comes out the same too: such an instance covers nothing either way.)
inline bool same(const Seen& s, const Instance* i) {
  if (std::memcmp(&s.x, &i->x, kSeenBlock) != 0) [[unlikely]]
    return same_by_value(s, i);
  return s.frame < 0 || s.frame == static_cast<int>(std::floor(i->image_index));
}

void full_rebuild() {
  Index& I = ix();
  const auto& all = all_instances();
  size_grid();
  I.large.clear();
  ++I.large_ver;
  I.mobile.clear();
  I.pending.clear();
  I.touched.clear();
  ++I.touch_mark;
  for (auto& v : I.by_obj) v.clear();
  I.present.clear();
  ++I.present_ver;
  for (Instance* i : all) {
    I.by_obj[static_cast<size_t>(ordinal_of(i))].push_back(i);
    i->col_.slot = -1;
  }
  for (Instance* i : all) {
    // What a look left unbuilt may have changed since.
    const bool owed = i->col_.owed;
    bool changed = refresh(*i) || owed;
    uint8_t w = i->col_.where;
    if (w == kNew || w == kMobile || changed) {
      int16_t still = (w == kMobile && !changed) ? i->col_.still : 0;
      to_mobile(i);
      i->col_.still = still;
    } else {
      insert_static(i);
    }
  }
  for (size_t o = 0; o < I.by_obj.size(); ++o)
    if (!I.by_obj[o].empty()) I.present.push_back(static_cast<int>(o));
  std::sort(I.present.begin(), I.present.end(), [&](int a, int b) {
    return I.obj_of[static_cast<size_t>(a)] < I.obj_of[static_cast<size_t>(b)];
  });
  I.seen.clear();
  for (Instance* i : all) I.seen.push_back(seen_of(i));
  I.list.assign(all.begin(), all.end());
  I.gone = 0;
  I.n = all.size();
  I.back_id = all.empty() ? -1 : all.back()->id;
  I.gen = generation();
  I.valid = true;
  ++I.members_ver;
  ++I.mobile_ver;
}

void append_new(size_t from) {
  Index& I = ix();
  const auto& all = all_instances();
  bool new_obj = false;
  for (size_t k = from; k < all.size(); ++k) {
    Instance* i = all[k];
    auto& v = I.by_obj[static_cast<size_t>(ordinal_of(i))];
    if (v.empty()) new_obj = true;
    v.push_back(i);
    refresh(*i);
    i->col_.where = kNew;
    i->col_.slot = -1;
    to_mobile(i);
    I.seen.push_back(seen_of(i));
    I.list.push_back(i);
  }
  if (new_obj) {
    I.present.clear();
    ++I.present_ver;
    for (size_t o = 0; o < I.by_obj.size(); ++o)
      if (!I.by_obj[o].empty()) I.present.push_back(static_cast<int>(o));
    std::sort(I.present.begin(), I.present.end(), [&](int a, int b) {
      return I.obj_of[static_cast<size_t>(a)] < I.obj_of[static_cast<size_t>(b)];
    });
  }
  I.n = all.size();
  I.back_id = all.back()->id;
  ++I.members_ver;
}

// `settling`: a step's look, which counts towards a mobile instance's settling;
// other looks only bring the index up to date.
void step_sync(bool settling = true) {
  Index& I = ix();
  const auto& all = all_instances();
  const size_t n = all.size();
  if (I.seen.size() != n) {
    full_rebuild();
    return;
  }
  // Nothing below adds or removes instances or looks: the lists stay put.
  Instance* const* list = all.data();
  Seen* seens = I.seen.data();
  for (size_t k = 0; k < n; ++k) {
    // The instances are scattered on the heap: fetch a few ahead. What a still
    // one is compared by fills its first cache line.
    if (k + 8 < n) __builtin_prefetch(list[k + 8]);
    Instance* i = list[k];
    Seen& seen = seens[k];
    if (seen.still && same(seen, i)) continue;
    Geo& g = i->col_;
    if (g.where == kMobile) {
      // Queries build a moving instance afresh: the look only notes what it saw.
      if (!same(seen, i)) {
        if (!current(*i)) g.owed = true;
        g.still = 0;
        seen = seen_of(i, g.owed ? frame_of(i->image_index, mask_sprite(*i)) : g.frame);
        continue;
      }
      // Unbuilt since the last look, which saw it as it stands.
      if (g.owed) {
        if (settling && ++g.still >= kSettle) {
          refresh(*i);
          settle(i);
          seen = seen_of(i);
        }
        continue;
      }
    }
    // Moved since the last look counts as a change even when a query of its own
    // has already rebuilt its cache: its grid entry still holds the old box.
    bool changed = refresh(*i) || !same(seen, i);
    switch (g.where) {
      case kMobile:  // seen as it stands (above), so only a rebuild is a change
        if (changed) {
          g.still = 0;
        } else if (settling && ++g.still >= kSettle) {
          settle(i);
        }
        break;
      case kGrid:
      case kLarge:
        if (changed) {
          remove_static(i);
          to_mobile(i);
        }
        break;
      default:
        if (changed || g.where == kNew) to_mobile(i);
        break;
    }
    seen = seen_of(i);
  }
}

// Takes an instance that leaves the world out of the index while it can still be
// read, keeping every list in the order a rebuild would give it where results
// can depend on it (the members of a kind, in creation order).
void forget(Instance& inst) {
  Index& I = ix();
  if (!I.valid) return;
  Geo& g = inst.col_;
  if (g.where == kNew) return;  // made since the last look: the index never took it
  if (++I.gone > I.list.size() / 4 + 16) {
    I.valid = false;  // many at once (a room ends): a rebuild costs less
    return;
  }
  Instance* i = &inst;
  if (g.where == kGrid || g.where == kLarge) {
    remove_static(i);
  } else if (g.where == kMobile) {
    list_remove(I.mobile, i);
  }
  g.where = kNew;
  const int ord = ordinal_of(i);
  auto& members = I.by_obj[static_cast<size_t>(ord)];
  members.erase(std::remove(members.begin(), members.end(), i), members.end());
  if (members.empty()) {
    I.present.erase(std::remove(I.present.begin(), I.present.end(), ord), I.present.end());
    ++I.present_ver;
  }
  std::erase(I.pending, i);
  std::erase(I.touched, i);
  ++I.members_ver;
  ++I.mobile_ver;
  g_sweep.drop();
}

// Drops the removed instances from the last look's list. The world keeps the
// survivors in order and adds new ones only at the end, so the survivors are the
// first list.size() - gone instances of the world's list. False when the lists
// do not match so (the index is then rebuilt).
bool drop_gone() {
  Index& I = ix();
  const auto& all = all_instances();
  const size_t m = I.list.size() - I.gone;
  if (I.gone > I.list.size() || m > all.size()) return false;
  // The survivors before the first gone one stay where they are.
  size_t j = 0, k = 0;
  const size_t n = I.list.size();
  while (k < n && j < m && I.list[k] == all[j]) ++k, ++j;
  for (; k < n; ++k) {
    if (j < m && I.list[k] == all[j]) {
      I.list[j] = I.list[k];
      I.seen[j] = I.seen[k];
      ++j;
    }
  }
  if (j != m) return false;
  I.list.resize(m);
  I.seen.resize(m);
  I.gone = 0;
  I.n = m;
  I.back_id = m ? all[m - 1]->id : -1;
  return true;
}

// Moves static instances known or found to have changed to the mobile list.
// Only valid while the instance list has lost no member since the last sync.
void unstick() {
  Index& I = ix();
  for (Instance* p : I.pending)
    if (p->col_.where == kGrid || p->col_.where == kLarge) {
      remove_static(p);
      to_mobile(p);
    }
  I.pending.clear();
  for (Instance* p : I.touched) {
    uint8_t w = p->col_.where;
    if ((w == kGrid || w == kLarge || w == kNone) && refresh(*p)) {
      remove_static(p);
      to_mobile(p);
    }
  }
  I.touched.clear();
  ++I.touch_mark;
}

// The world and its instance list live as long as the program: every query
// asks for them, so they are found once.
const std::vector<Instance*>& instances() {
  static const std::vector<Instance*>& all = all_instances();
  return all;
}
World& the_world() {
  static World& w = world();
  return w;
}

// What ensure does when something changed.
[[gnu::noinline]] void bring_up_to_date() {
  Index& I = ix();
  const auto& all = instances();
  const bool same_list = all.size() == I.n && (all.empty() ? I.back_id == -1 : all.back()->id == I.back_id);
  if (!I.valid || I.gen != generation() || I.rw != room_width || I.rh != room_height) {
    full_rebuild();
  } else if (I.gone) {
    // Instances have left: the rest are looked at, as a rebuild would look at them.
    if (!drop_gone()) {
      full_rebuild();
    } else {
      unstick();
      if (all.size() > I.n) append_new(I.n);
      step_sync(false);
    }
  } else if (!same_list) {
    // Pure additions keep the old prefix: only the new tail needs looking at.
    if (I.n > 0 && all.size() > I.n && all[I.n - 1]->id == I.back_id) {
      unstick();
      append_new(I.n);
    } else {
      full_rebuild();
    }
  } else if (!I.pending.empty() || !I.touched.empty()) {
    unstick();  // with nothing listed there is nothing to do (and no one holds the mark)
  }
  const uint64_t st = the_world().step_count();
  if (st != I.step) {
    I.step = st;
    step_sync();
  }
}

// Brings the index up to date with the instance list; cheap when nothing changed.
inline void ensure() {
  const Index& I = ix();
  const auto& all = instances();
  if (I.valid && I.gen == generation() && I.rw == room_width && I.rh == room_height && !I.gone &&
      all.size() == I.n && !all.empty() && all.back()->id == I.back_id && I.pending.empty() &&
      I.touched.empty() && the_world().step_count() == I.step)
    return;
  bring_up_to_date();
}

inline bool box_meets(const Geo& g, int l, int t, int r, int b) {
  return g.l <= r && g.r >= l && g.t <= b && g.b >= t && g.l <= g.r && g.t <= g.b;
}

}  // namespace

Target target_of_id(double id) {
  Target t;
  if (Instance* i = find_instance(id)) {
    t.type = Target::One;
    t.one = i;
  }
  return t;
}

void gather(const Target& tg, int l, int t, int r, int b, std::vector<Instance*>& out, bool solid_only) {
  out.clear();
  if (tg.type == Target::None || r < l || b < t) return;
  ensure();
  if (tg.type == Target::One) {
    Instance* i = tg.one;
    if (live(i) && (!solid_only || i->solid)) {
      refresh(*i);
      if (box_meets(i->col_, l, t, r, b)) out.push_back(i);
    }
    return;
  }
  Index& I = ix();
  KindInfo& k = tg.type == Target::All ? I.all_kind : kind_info(tg.kind);
  update_members(k);
  if (k.count == 0) return;
  if (k.count <= kFew) {
    for (Instance* i : k.few) {
      if (!live(i) || (solid_only && !i->solid)) continue;
      refresh(*i);
      if (box_meets(i->col_, l, t, r, b)) out.push_back(i);
    }
    return;
  }
  // Still instances are looked for kSlack pixels around the box, so one that
  // code has moved a little since the last look is still found.
  const int sl = l - kSlack, sr = r + kSlack, st = t - kSlack, sb = b + kSlack;
  const int c0 = cell_x(sl), c1 = cell_x(sr), r0 = cell_y(st), r1 = cell_y(sb);
  // The candidates' instances are scattered on the heap, each a few cache lines read
  // only here: all of them are found from the cells first and their lines asked for,
  // so the misses overlap, then they are looked at in the same order.
  constexpr int kAhead = 32;
  Instance* ahead[kAhead];
  int na = 0;
  auto look = [&](Instance* i) {
    if ((solid_only && !i->solid) || !live(i)) return;
    if (refresh(*i)) I.pending.push_back(i);
    if (box_meets(i->col_, l, t, r, b)) out.push_back(i);
  };
  for (int y = r0; y <= r1; ++y) {
    const std::vector<Entry>* row = I.cells.data() + static_cast<size_t>(y) * static_cast<size_t>(I.nx);
    for (int x = c0; x <= c1; ++x) {
      // An entry's first cell is at or before this one: it was seen in an earlier
      // cell of the query unless its first cell is this one or this is the
      // query's first (column, row).
      const bool first_x = x == c0, first_y = y == r0;
      for (const Entry& e : row[x]) {
        if (e.l > sr || e.r < sl || e.t > sb || e.b < st) continue;
        if (!(first_x || e.c0 == x) || !(first_y || e.r0 == y)) continue;
        if (!kind_has(k, e.ord)) continue;
        if (na == kAhead) {
          for (int j = 0; j < na; ++j) look(ahead[j]);
          na = 0;
        }
        Instance* i = e.p;
        __builtin_prefetch(&i->x);
        __builtin_prefetch(&i->solid);
        __builtin_prefetch(&i->col_);
        ahead[na++] = i;
      }
    }
  }
  for (int j = 0; j < na; ++j) look(ahead[j]);
  // In a sweep nothing but the sweeping instance changes between queries, in a
  // quiet scope nothing: once the large and mobile members of a kind have been
  // looked at, their boxes stand.
  SweepCache& sw = g_sweep;
  update_mobile(k);
  const bool record = sw.depth > 0 || quiet_now();
  if (SweepCache::Kind* hit = record ? sw.find(k.kind, solid_only, I.members_ver, I.mobile_ver) : nullptr) {
    for (Entry& e : hit->boxes)
      if (e.l <= r && e.r >= l && e.t <= b && e.b >= t) {
        if (e.ord < 0) {
          // Only a bound so far: the geometry is built the first time it is near.
          Instance* i = e.p;
          refresh(*i);
          const Geo& g = i->col_;
          if (empty(g)) {
            e.l = 0, e.r = -1, e.t = 0, e.b = -1;
            continue;
          }
          e.l = g.l, e.t = g.t, e.r = g.r, e.b = g.b, e.ord = 0;
          if (!box_meets(g, l, t, r, b)) continue;
        }
        out.push_back(e.p);
      }
    if (sw.self && live(sw.self) && (!solid_only || sw.self->solid) && kind_has(k, ordinal_of(sw.self))) {
      const uint8_t w = sw.self->col_.where;
      if (w == kLarge || w == kMobile) {
        refresh(*sw.self);
        if (box_meets(sw.self->col_, l, t, r, b)) out.push_back(const_cast<Instance*>(sw.self));
      }
    }
    return;
  }
  SweepCache::Kind* rec = record ? &sw.claim(k.kind, solid_only) : nullptr;
  if (rec) rec->boxes.clear();
  auto keep = [&](Instance* i) {
    if (rec && i != sw.self && !empty(i->col_))
      rec->boxes.push_back({i->col_.l, i->col_.t, i->col_.r, i->col_.b, 0, 0, 0, i});
  };
  // A moving instance far from the box is kept by its bound, unbuilt (ord -1).
  auto far_off = [&](Instance* i) {
    int bl, bt, br, bb;
    if (current(*i) || !bound_unbuilt(*i, bl, bt, br, bb)) return false;
    if (bl <= r && br >= l && bt <= b && bb >= t) return false;
    if (rec && i != sw.self) {
      Entry& e = rec->boxes.emplace_back();
      e.l = bl, e.t = bt, e.r = br, e.b = bb, e.c0 = 0, e.r0 = 0, e.ord = -1, e.p = i;
    }
    return true;
  };
  auto consider = [&](Instance* i) {
    if (!live(i) || !kind_has(k, ordinal_of(i))) return;
    refresh(*i);
    keep(i);
    if (box_meets(i->col_, l, t, r, b)) out.push_back(i);
  };
  update_large(k);
  for (Instance* i : k.large) {
    if (solid_only && !i->solid) continue;  // looked at again by the next query that wants it
    bool moved = !current(*i);
    consider(i);
    if (moved) I.pending.push_back(i);
  }
  const std::vector<Instance*>& mob = solid_only && k.kind < 0 ? solid_mobile() : k.mobile;
  const size_t nm = mob.size();
  for (size_t j = 0; j < nm; ++j) {  // of the kind already
    // Scattered on the heap, and most are passed over after one read: fetch ahead.
    if (j + 8 < nm) __builtin_prefetch(&mob[j + 8]->solid);
    Instance* i = mob[j];
    if ((solid_only && !i->solid) || !live(i)) continue;
    if (far_off(i)) continue;
    refresh(*i);
    keep(i);
    if (box_meets(i->col_, l, t, r, b)) out.push_back(i);
  }
  if (rec) {
    rec->kind = k.kind;
    rec->solid_only = solid_only;
    rec->members_ver = I.members_ver;
    rec->mobile_ver = I.mobile_ver;
    rec->epoch = sw.epoch;
  }
}

namespace {
// Kinds found to have many members are not looked up again until the members
// change (a query goes on as ever when nothing_near says no): a few at once, by index.
struct Many {
  int kind = -2;
  uint64_t ver = 0;
};
Many g_many[16];

[[gnu::noinline]] bool nothing_near_by_members(const Instance& self, double x, double y, const Target& tg, Many& m) {
  int l, t, r, b;
  if (!bound_at(self, x, y, l, t, r, b)) return false;
  ensure();
  auto far = [&](Instance* i) {
    if (!live(i)) return true;
    refresh(*i);
    return !box_meets(i->col_, l, t, r, b);
  };
  if (tg.type == Target::One) return far(tg.one);
  KindInfo& k = kind_info(tg.kind);
  update_members(k);
  if (k.count > kFew) {
    m.kind = tg.kind, m.ver = ix().members_ver;
    return false;
  }
  for (Instance* i : k.few)
    if (!far(i)) return false;
  return true;
}
}  // namespace

bool nothing_near(const Instance& self, double x, double y, const Target& tg) {
  if (tg.type != Target::Object && tg.type != Target::One) return false;
  Many& m = g_many[static_cast<unsigned>(tg.kind) % 16];
  if (tg.type == Target::Object && m.kind == tg.kind && m.ver == ix().members_ver) return false;
  return nothing_near_by_members(self, x, y, tg, m);
}

void members(const Target& tg, std::vector<Instance*>& out) {
  out.clear();
  if (tg.type == Target::None) return;
  if (tg.type == Target::One) {
    if (live(tg.one)) out.push_back(tg.one);
    return;
  }
  ensure();
  Index& I = ix();
  KindInfo& k = tg.type == Target::All ? I.all_kind : kind_info(tg.kind);
  update_members(k);
  for (int o : k.ords)
    for (Instance* i : I.by_obj[static_cast<size_t>(o)])
      if (live(i)) out.push_back(i);
}

}  // namespace detail

namespace detail {
namespace {
const bool kForgets = (add_instance_removed_hook(&forget), true);
}  // namespace
}  // namespace detail

void invalidate_all() {
  detail::ix().valid = false;
  detail::forget_turned();
}

int detail::g_sweep_depth = 0;
int detail::g_quiet_depth = 0;

detail::QuietScope::QuietScope() {
  ++g_quiet_depth;
  detail::g_sweep.drop();
}
detail::QuietScope::~QuietScope() {
  --g_quiet_depth;
  detail::g_sweep.drop();
}
void detail::code_starts() {
  ++detail::g_code_depth;
  detail::g_sweep.drop();
}
void detail::code_ends() {
  --detail::g_code_depth;
  detail::g_sweep.drop();
}

detail::SweepScope::SweepScope(const Instance& self) {
  auto& sw = detail::g_sweep;
  ++detail::g_sweep_depth;
  if (sw.depth++ == 0) {
    sw.self = &self;
    sw.drop();
  } else {
    sw.drop();  // an inner sweep of another instance: no cache for either
    sw.self = nullptr;
  }
}

detail::SweepScope::~SweepScope() {
  auto& sw = detail::g_sweep;
  --detail::g_sweep_depth;
  if (--sw.depth == 0) sw.self = nullptr;
  sw.drop();
}

void touch(const Instance& inst) {
  uint8_t w = inst.col_.where;
  if (w != detail::kGrid && w != detail::kLarge && w != detail::kNone) return;
  // An instance runs several events a step: it needs looking at once.
  detail::Index& I = detail::ix();
  if (inst.col_.touch_mark == I.touch_mark) return;
  inst.col_.touch_mark = I.touch_mark;
  I.touched.push_back(const_cast<Instance*>(&inst));
}

void sync() {
  detail::ix().step = ~0ull;
  detail::ensure();
}

}  // namespace engine::collide
