/*
 * Keeps the game's maps, lists, grids, queues and stacks in one pool per kind, shared by the whole
 * file, and finds them again by real-number ids. A call looks its id up first; a dead or unknown
 * id makes writes do nothing and reads give an undefined value, zero or false, so callers get no
 * error. Positions arrive as reals and are floored before the range checks. Map and list entries
 * carry a kind beside the value, which marks a number as the id of a nested structure. That mark
 * owns nothing: destroying or clearing the outer structure leaves the nested one alive in its own
 * pool.
 */
#include "engine/core/ds.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "engine/core/rng.h"

namespace engine {

// Must stay a strict weak ordering, since both the map's tree and ds_list_sort rely on it. Type is
// compared before content, so the real 10 sorts before the string "2".
bool ValueLess::operator()(const Value& a, const Value& b) const {
  if (a.is_real() != b.is_real()) return a.is_real();
  if (a.is_real()) return a.real() < b.real();
  if (a.is_string() != b.is_string()) return a.is_string();
  if (a.is_string()) return a.str() < b.str();
  // Two values that are neither real nor string count as equivalent, so a map holds at most one
  // such key.
  return false;
}

namespace {

// Cells lie row by row and cells.size() stays w * h. In a grid 4 wide, cell (1, 2) is at 2 * 4 + 1
// = 9.
struct DsGrid {
  int w = 0, h = 0;
  std::vector<Value> cells;
};

// Each kind has its own id space from 0; a destroyed slot stays empty, so a
// stale id never reaches a newer structure.
template <class T>
struct Pool {
  // The index is the id, so slots are never erased one by one. Holding pointers keeps a structure
  // at its address when the vector grows.
  std::vector<std::unique_ptr<T>> slots;
  double create() {
    slots.push_back(std::make_unique<T>());
    return static_cast<double>(slots.size() - 1);
  }
  T* get(double id) {
    // Written as !(id >= 0) so that NaN is refused too. The range is tested before the cast
    // because converting an out-of-range double is undefined. A fraction is dropped: 2.7 finds
    // slot 2.
    if (!(id >= 0) || id >= static_cast<double>(slots.size())) return nullptr;
    return slots[static_cast<size_t>(id)].get();
  }
  void destroy(double id) {
    if (get(id)) slots[static_cast<size_t>(id)].reset();
  }
  // Numbering starts at 0 again afterwards, so ids kept from before must not be used any more.
  void clear() { slots.clear(); }
};

Pool<DsMap> g_maps;
Pool<DsList> g_lists;
Pool<DsGrid> g_grids;
Pool<std::deque<Value>> g_queues;
Pool<std::vector<Value>> g_stacks;

// Floor, not a bare cast: a cast would turn -0.5 into 0, a valid position, while floor gives -1,
// which the callers' checks refuse.
int idx(double pos) { return static_cast<int>(std::floor(pos)); }

}  // namespace

// ---- maps ----
double ds_map_create() { return g_maps.create(); }
void ds_map_destroy(double id) { g_maps.destroy(id); }
bool ds_map_exists(double id) { return g_maps.get(id) != nullptr; }
DsMap* ds_map_get(double id) { return g_maps.get(id); }
void ds_map_add(double id, const Value& key, const Value& v) {
  if (auto* m = g_maps.get(id)) m->items.emplace(key, DsEntry{v, DsKind::Plain});
}
void ds_map_replace(double id, const Value& key, const Value& v) {
  // The whole entry is overwritten, so a key that held a nested map or list goes back to Plain.
  if (auto* m = g_maps.get(id)) m->items[key] = DsEntry{v, DsKind::Plain};
}
void ds_map_set(double id, const Value& key, const Value& v) { ds_map_replace(id, key, v); }
Value ds_map_find_value(double id, const Value& key) {
  if (auto* m = g_maps.get(id)) {
    auto it = m->items.find(key);
    if (it != m->items.end()) return it->second.v;
  }
  // A missing key and a stored undefined value look the same here; ds_map_exists_key tells them
  // apart.
  return {};
}
bool ds_map_exists_key(double id, const Value& key) {
  auto* m = g_maps.get(id);
  return m && m->items.count(key) > 0;
}
void ds_map_delete(double id, const Value& key) {
  if (auto* m = g_maps.get(id)) m->items.erase(key);
}
void ds_map_clear(double id) {
  if (auto* m = g_maps.get(id)) m->items.clear();
}
double ds_map_size(double id) {
  auto* m = g_maps.get(id);
  return m ? static_cast<double>(m->items.size()) : 0;
}
Value ds_map_find_first(double id) {
  auto* m = g_maps.get(id);
  if (!m || m->items.empty()) return {};
  return m->items.begin()->first;
}
Value ds_map_find_next(double id, const Value& key) {
  auto* m = g_maps.get(id);
  if (!m) return {};
  // The key itself need not be present, so a loop may delete the current key and still go on. With
  // keys 1, 3 and 7, the key after 3 is 7 even once 3 is erased.
  auto it = m->items.upper_bound(key);
  if (it == m->items.end()) return {};
  return it->first;
}
void ds_map_copy(double dst, double src) {
  auto* d = g_maps.get(dst);
  auto* s = g_maps.get(src);
  // Copies entries with their kinds but not the nested structures: both maps then name the same
  // nested ids.
  if (d && s && d != s) d->items = s->items;
}
void ds_map_add_map(double id, const Value& key, double map) {
  // The id is stored as a plain real and is not checked. If the key exists, its old value and kind
  // both stay.
  if (auto* m = g_maps.get(id)) m->items.emplace(key, DsEntry{Value(map), DsKind::Map});
}
void ds_map_add_list(double id, const Value& key, double list) {
  if (auto* m = g_maps.get(id)) m->items.emplace(key, DsEntry{Value(list), DsKind::List});
}

// ---- lists ----
double ds_list_create() { return g_lists.create(); }
void ds_list_destroy(double id) { g_lists.destroy(id); }
bool ds_list_exists(double id) { return g_lists.get(id) != nullptr; }
DsList* ds_list_get(double id) { return g_lists.get(id); }
void ds_list_add(double id, const Value& v) {
  if (auto* l = g_lists.get(id)) l->items.push_back({v, DsKind::Plain});
}
void ds_list_insert(double id, double pos, const Value& v) {
  auto* l = g_lists.get(id);
  int p = idx(pos);
  // The end position is allowed here, unlike in replace and delete: with three entries, 3 appends
  // and 4 is ignored.
  if (!l || p < 0 || p > static_cast<int>(l->items.size())) return;
  l->items.insert(l->items.begin() + p, DsEntry{v, DsKind::Plain});
}
void ds_list_replace(double id, double pos, const Value& v) {
  auto* l = g_lists.get(id);
  int p = idx(pos);
  if (!l || p < 0 || p >= static_cast<int>(l->items.size())) return;
  l->items[static_cast<size_t>(p)] = {v, DsKind::Plain};
}
void ds_list_delete(double id, double pos) {
  auto* l = g_lists.get(id);
  int p = idx(pos);
  if (!l || p < 0 || p >= static_cast<int>(l->items.size())) return;
  // Later entries move down by one, so a loop that deletes as it goes should run from the end.
  l->items.erase(l->items.begin() + p);
}
Value ds_list_find_value(double id, double pos) {
  auto* l = g_lists.get(id);
  int p = idx(pos);
  if (!l || p < 0 || p >= static_cast<int>(l->items.size())) return {};
  return l->items[static_cast<size_t>(p)].v;
}
double ds_list_find_index(double id, const Value& v) {
  // Scans from the front, so the first of several equal entries is found.
  if (auto* l = g_lists.get(id))
    for (size_t i = 0; i < l->items.size(); ++i)
      if (l->items[i].v == v) return static_cast<double>(i);
  return -1;
}
double ds_list_size(double id) {
  auto* l = g_lists.get(id);
  return l ? static_cast<double>(l->items.size()) : 0;
}
void ds_list_clear(double id) {
  if (auto* l = g_lists.get(id)) l->items.clear();
}
void ds_list_shuffle(double id) {
  auto* l = g_lists.get(id);
  if (!l) return;
  // Fisher-Yates on the game's generator so seeded runs repeat.
  for (size_t i = l->items.size(); i > 1; --i) {
    // The last unsettled entry may be swapped with itself. A list of n entries calls irandom n - 1
    // times, so its length decides how far the generator moves on.
    size_t j = static_cast<size_t>(irandom(static_cast<double>(i - 1)));
    std::swap(l->items[i - 1], l->items[j]);
  }
}
void ds_list_sort(double id, bool ascending) {
  auto* l = g_lists.get(id);
  if (!l) return;
  ValueLess less;
  // Descending order swaps the arguments instead of negating the result, which would break the
  // strict ordering on equal values. Equal entries thus keep their order in both directions, and
  // kinds travel with their values.
  std::stable_sort(l->items.begin(), l->items.end(), [&](const DsEntry& a, const DsEntry& b) {
    return ascending ? less(a.v, b.v) : less(b.v, a.v);
  });
}
void ds_list_copy(double dst, double src) {
  auto* d = g_lists.get(dst);
  auto* s = g_lists.get(src);
  if (d && s && d != s) d->items = s->items;
}
bool ds_list_empty(double id) { return ds_list_size(id) == 0; }
void ds_list_set(double id, double pos, const Value& v) {
  auto* l = g_lists.get(id);
  int p = idx(pos);
  if (!l || p < 0) return;
  // The new size includes the target: setting position 5 of a two-entry list makes six entries,
  // with 2 to 4 left at 0.
  if (p >= static_cast<int>(l->items.size())) l->items.resize(static_cast<size_t>(p) + 1, DsEntry{Value(0.0), DsKind::Plain});
  l->items[static_cast<size_t>(p)] = {v, DsKind::Plain};
}
void ds_list_mark_as_map(double id, double pos) {
  auto* l = g_lists.get(id);
  int p = idx(pos);
  // Only the kind changes, so the nested id has to be in the entry already; a later replace or set
  // clears the mark.
  if (l && p >= 0 && p < static_cast<int>(l->items.size())) l->items[static_cast<size_t>(p)].kind = DsKind::Map;
}
void ds_list_mark_as_list(double id, double pos) {
  auto* l = g_lists.get(id);
  int p = idx(pos);
  if (l && p >= 0 && p < static_cast<int>(l->items.size())) l->items[static_cast<size_t>(p)].kind = DsKind::List;
}

// ---- grids ----
double ds_grid_create(double w, double h) {
  double id = g_grids.create();
  // The new grid is 0 by 0, so the resize also does the initial fill with 0.
  ds_grid_resize(id, w, h);
  return id;
}
void ds_grid_destroy(double id) { g_grids.destroy(id); }
bool ds_grid_exists(double id) { return g_grids.get(id) != nullptr; }
void ds_grid_resize(double id, double w, double h) {
  auto* g = g_grids.get(id);
  if (!g) return;
  int nw = std::max(0, idx(w)), nh = std::max(0, idx(h));
  std::vector<Value> cells(static_cast<size_t>(nw) * static_cast<size_t>(nh), Value(0.0));
  // Copies the overlap cell by cell because an index depends on the width: going from 3 to 5 wide,
  // cell (1, 1) moves from 4 to 6. Cells outside the new size are lost.
  for (int y = 0; y < std::min(nh, g->h); ++y)
    for (int x = 0; x < std::min(nw, g->w); ++x)
      cells[static_cast<size_t>(y * nw + x)] = g->cells[static_cast<size_t>(y * g->w + x)];
  // The size changes only now, since the copy above still reads the old width.
  g->w = nw;
  g->h = nh;
  g->cells = std::move(cells);
}
double ds_grid_width(double id) {
  auto* g = g_grids.get(id);
  return g ? g->w : 0;
}
double ds_grid_height(double id) {
  auto* g = g_grids.get(id);
  return g ? g->h : 0;
}
void ds_grid_set(double id, double x, double y, const Value& v) {
  auto* g = g_grids.get(id);
  int ix = idx(x), iy = idx(y);
  // Each axis is checked by itself. In a grid 4 wide, (4, 0) would otherwise land on index 4,
  // which is cell (0, 1).
  if (!g || ix < 0 || iy < 0 || ix >= g->w || iy >= g->h) return;
  g->cells[static_cast<size_t>(iy * g->w + ix)] = v;
}
Value ds_grid_get(double id, double x, double y) {
  auto* g = g_grids.get(id);
  int ix = idx(x), iy = idx(y);
  if (!g || ix < 0 || iy < 0 || ix >= g->w || iy >= g->h) return {};
  return g->cells[static_cast<size_t>(iy * g->w + ix)];
}
void ds_grid_clear(double id, const Value& v) {
  if (auto* g = g_grids.get(id)) std::fill(g->cells.begin(), g->cells.end(), v);
}

// ---- queues and stacks ----
double ds_queue_create() { return g_queues.create(); }
void ds_queue_destroy(double id) { g_queues.destroy(id); }
void ds_queue_enqueue(double id, const Value& v) {
  if (auto* q = g_queues.get(id)) q->push_back(v);
}
Value ds_queue_dequeue(double id) {
  auto* q = g_queues.get(id);
  if (!q || q->empty()) return {};
  // Taken before pop_front, which destroys the element that front() refers to.
  Value v = q->front();
  q->pop_front();
  return v;
}
double ds_queue_size(double id) {
  auto* q = g_queues.get(id);
  return q ? static_cast<double>(q->size()) : 0;
}
bool ds_queue_empty(double id) { return ds_queue_size(id) == 0; }
void ds_queue_clear(double id) {
  if (auto* q = g_queues.get(id)) q->clear();
}

double ds_stack_create() { return g_stacks.create(); }
void ds_stack_destroy(double id) { g_stacks.destroy(id); }
void ds_stack_push(double id, const Value& v) {
  if (auto* s = g_stacks.get(id)) s->push_back(v);
}
Value ds_stack_pop(double id) {
  auto* s = g_stacks.get(id);
  if (!s || s->empty()) return {};
  Value v = s->back();
  s->pop_back();
  return v;
}
Value ds_stack_top(double id) {
  auto* s = g_stacks.get(id);
  // An undefined result can also be a stored value, so test the size when that matters.
  if (!s || s->empty()) return {};
  return s->back();
}
double ds_stack_size(double id) {
  auto* s = g_stacks.get(id);
  return s ? static_cast<double>(s->size()) : 0;
}
bool ds_stack_empty(double id) { return ds_stack_size(id) == 0; }

// Pointers from ds_map_get and ds_list_get dangle after this, and ids start from 0 again in each
// pool.
void ds_reset_all() {
  g_maps.clear();
  g_lists.clear();
  g_grids.clear();
  g_queues.clear();
  g_stacks.clear();
}

}  // namespace engine

namespace engine {
DsKind ds_map_value_kind(double id, const Value& key) {
  DsMap* m = ds_map_get(id);
  // Plain also answers for a missing map or key, so it does not prove that the entry exists.
  if (!m) return DsKind::Plain;
  auto it = m->items.find(key);
  return it == m->items.end() ? DsKind::Plain : it->second.kind;
}
DsKind ds_list_value_kind(double id, double pos) {
  DsList* l = ds_list_get(id);
  if (!l || pos < 0 || pos >= static_cast<double>(l->items.size())) return DsKind::Plain;
  return l->items[static_cast<size_t>(pos)].kind;
}
}  // namespace engine
