// Object types and rooms: registered from static initialisers, finalised once
// at start (setups run, parents linked, inherited tables computed).
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "assets/manifest.h"
#include "engine/core/internal.h"
#include "engine/core/name_map.h"

namespace engine {

namespace {

// Function-local statics: registration runs from other files' static initialisers.
std::map<int, ObjectDef>& raw_defs() {
  static std::map<int, ObjectDef> m;
  return m;
}
std::vector<std::string>& raw_errors() {
  static std::vector<std::string> v;
  return v;
}

// Tables derived from raw_defs by registry_finalise. A slot is a position in defs and types, dense
// where object indices may have gaps.
struct Registry {
  bool final = false;
  // TypeInfo::def and the inherited collision handlers point into this vector, so it must not grow
  // or be reordered once types are linked.
  std::vector<ObjectDef> defs;  // finalised copies, ascending index
  std::vector<TypeInfo> types;
  // Holds -1 for unused indices: objects 0 and 3 give {0, -1, -1, 1}.
  std::vector<int> slot_of;  // object index -> slot
  std::vector<int> by_event[static_cast<int>(EventType::Count)];
  std::vector<int> with_collisions;
  std::vector<int> indices;
  NameMap<int> by_name;
};
Registry& reg() {
  static Registry r;
  return r;
}

}  // namespace

// Returns one line of text per problem, or an empty string when every parent exists and every
// chain ends.
std::string registry_problems(const std::map<int, ObjectDef>& raw) {
  std::string msg;
  for (auto& [idx, d] : raw)
    if (d.parent >= 0 && !raw.count(d.parent))
      msg += "object " + d.name + " has parent index " + std::to_string(d.parent) + ", which is not registered\n";
  // A parent chain must end.
  for (auto& [idx, d] : raw) {
    int p = d.parent;
    size_t n = 0;
    // A chain without a cycle visits fewer parents than there are objects, so passing raw.size()
    // proves a repeat. Two objects that are each other's parent reach n = 3 with a size of 2.
    while (p >= 0 && raw.count(p) && n <= raw.size()) {
      p = raw.at(p).parent;
      ++n;
    }
    if (n > raw.size()) msg += "object " + d.name + " has a parent cycle\n";
  }
  return msg;
}

void register_object(ObjectDef def) {
  auto& m = raw_defs();
  // slot_of gets an entry for every index up to the largest, so this bound also limits the size of
  // that table.
  if (def.index < 0 || def.index >= 10000000) {
    raw_errors().push_back("object " + def.name + " has a bad index " + std::to_string(def.index));
    return;
  }
  auto it = m.find(def.index);
  if (it != m.end()) {
    // The first registration stays. The error is only stored here, since registration may run
    // before main, and registry_finalise reports it.
    raw_errors().push_back("objects " + it->second.name + " and " + def.name + " share index " +
                           std::to_string(def.index));
    return;
  }
  m.emplace(def.index, std::move(def));
  // Makes the next registry_finalise rebuild the tables with the new object in them.
  reg().final = false;
}

bool registry_final() { return reg().final; }

bool registry_finalise(std::string* err) {
  Registry& r = reg();
  if (r.final) return true;
  std::string msg;
  for (auto& e : raw_errors()) msg += e + "\n";
  auto& raw = raw_defs();
  msg += registry_problems(raw);
  if (!msg.empty()) {
    if (err) *err = msg;
    return false;
  }

  // The loops below append, so a rebuild has to begin with empty tables.
  r = Registry{};
  r.defs.reserve(raw.size());
  for (auto& [idx, d] : raw) {
    // Setup works on a copy. raw_defs keeps the definition as registered, so a later rebuild does
    // not run setup on top of its own results.
    ObjectDef f = d;
    if (f.setup) f.setup(f);
    r.defs.push_back(std::move(f));
  }
  // The map iterates by ascending index, so the last definition has the largest one.
  int max_index = r.defs.empty() ? 0 : r.defs.back().index;
  r.slot_of.assign(static_cast<size_t>(max_index) + 1, -1);
  r.types.resize(r.defs.size());
  for (size_t s = 0; s < r.defs.size(); ++s) {
    r.slot_of[static_cast<size_t>(r.defs[s].index)] = static_cast<int>(s);
    r.indices.push_back(r.defs[s].index);
    r.by_name[r.defs[s].name] = r.defs[s].index;
  }
  for (size_t s = 0; s < r.defs.size(); ++s) {
    TypeInfo& t = r.types[s];
    t.def = &r.defs[s];
    t.index = t.def->index;
    t.slot = static_cast<int>(s);
    // The list starts with the type itself and goes on from nearest to farthest ancestor; the
    // collision lookups rely on that order.
    for (int a = t.index; a >= 0; a = r.defs[static_cast<size_t>(r.slot_of[static_cast<size_t>(a)])].parent)
      t.ancestors.push_back(a);
  }
  // As each type is its own first ancestor, desc_slots includes the type's own slot, and a search
  // for a kind finds its direct instances too.
  for (size_t s = 0; s < r.defs.size(); ++s)
    for (int a : r.types[s].ancestors) r.types[static_cast<size_t>(r.slot_of[static_cast<size_t>(a)])].desc_slots.push_back(static_cast<int>(s));
  for (auto& t : r.types) {
    // visit_kind in the world code binary-searches this list, so it must ascend.
    std::sort(t.desc_slots.begin(), t.desc_slots.end());
    // Nearest ancestor wins for each other kind.
    for (int a : t.ancestors) {
      const ObjectDef& ad = r.defs[static_cast<size_t>(r.slot_of[static_cast<size_t>(a)])];
      for (auto& h : ad.collisions)
        if (!t.collision_for(h.other)) t.collisions.push_back({h.other, &h.fn});
    }
    if (!t.collisions.empty()) r.with_collisions.push_back(t.slot);
    // Only the flags in the type's own definition count here; unlike collisions, nothing is
    // gathered from ancestors.
    for (int e = 0; e < static_cast<int>(EventType::Count); ++e)
      if (t.def->events.has[e]) r.by_event[e].push_back(t.slot);
  }
  r.final = true;
  return true;
}

// Gives -1 for an index out of range or not registered. Before the first finalise slot_of is
// empty, so the answer is -1 for every index.
int type_slot(int index) {
  auto& r = reg();
  if (index < 0 || index >= static_cast<int>(r.slot_of.size())) return -1;
  return r.slot_of[static_cast<size_t>(index)];
}
// The slot is not checked; callers must pass one that type_slot returned as 0 or more.
const TypeInfo& type_at(int slot) { return reg().types[static_cast<size_t>(slot)]; }
int type_count() { return static_cast<int>(reg().types.size()); }
const std::vector<int>& types_with_event(EventType e) { return reg().by_event[static_cast<int>(e)]; }
const std::vector<int>& types_with_collisions() { return reg().with_collisions; }

// Before finalising, this answers from the raw map, where setup has not run yet. Pointers into the
// final table last only until the next rebuild.
const ObjectDef* object_def(int index) {
  if (reg().final) {
    int s = type_slot(index);
    return s < 0 ? nullptr : &reg().defs[static_cast<size_t>(s)];
  }
  auto& m = raw_defs();
  auto it = m.find(index);
  return it == m.end() ? nullptr : &it->second;
}

// An unknown name becomes index -1, for which object_def returns null.
const ObjectDef* object_def_by_name(std::string_view name) { return object_def(object_get_index(name)); }

int object_get_index(std::string_view name) {
  if (reg().final) {
    auto it = reg().by_name.find(name);
    return it == reg().by_name.end() ? -1 : it->second;
  }
  for (auto& [i, d] : raw_defs())
    if (d.name == name) return i;
  return -1;
}

std::string object_get_name(int index) {
  const ObjectDef* d = object_def(index);
  return d ? d->name : "<undefined>";
}

int object_get_parent(int index) {
  const ObjectDef* d = object_def(index);
  return d ? d->parent : -1;
}

bool object_is_ancestor_or_self(int index, int kind) {
  // A kind counts as its own ancestor, but two equal negative values such as noone do not match.
  if (index == kind) return index >= 0;
  if (reg().final) {
    int s = type_slot(index);
    if (s < 0) return false;
    for (int a : reg().types[static_cast<size_t>(s)].ancestors)
      if (a == kind) return true;
    return false;
  }
  // Parent cycles are ruled out only by registry_finalise, so the count keeps this earlier walk
  // from running forever.
  for (int p = object_get_parent(index), n = 0; p >= 0 && n < 10000; p = object_get_parent(p), ++n)
    if (p == kind) return true;
  return false;
}

const std::vector<int>& object_indices() {
  // Before finalising, all callers share this one list, and each call refills it.
  static std::vector<int> tmp;
  if (reg().final) return reg().indices;
  tmp.clear();
  for (auto& [i, d] : raw_defs()) tmp.push_back(i);
  return tmp;
}

// ---- rooms ----

namespace {
// names, built and setups run in parallel, indexed by room number, and must be resized together.
// Entries in setups come from add_test_room and take precedence over room_setups.
struct Rooms {
  std::vector<std::string> names;
  NameMap<int> index;
  // Held by pointer so that a RoomDef keeps its address when the vector grows.
  std::vector<std::unique_ptr<RoomDef>> built;
  std::vector<std::function<void(RoomDef&)>> setups;
  bool init = false;
};
// Keyed by name and separate from Rooms, so registering a room needs no room number. A second
// registration under the same name replaces the first.
std::unordered_map<std::string, std::function<void(RoomDef&)>>& room_setups() {
  static std::unordered_map<std::string, std::function<void(RoomDef&)>> m;
  return m;
}
Rooms& rooms() {
  static Rooms r;
  if (!r.init) {
    r.init = true;
    for (int i = 0; i < gen::kRoomCount; ++i) {
      r.names.push_back(gen::kRoomNames[i]);
      r.index[gen::kRoomNames[i]] = i;
    }
    r.built.resize(r.names.size());
    r.setups.resize(r.names.size());
  }
  return r;
}
}  // namespace

void register_room(std::string name, std::function<void(RoomDef&)> setup) {
  room_setups()[std::move(name)] = std::move(setup);
}

int add_test_room(const std::string& name, std::function<void(RoomDef&)> setup) {
  Rooms& r = rooms();
  auto it = r.index.find(name);
  int idx;
  if (it != r.index.end()) {
    idx = it->second;
  } else {
    idx = static_cast<int>(r.names.size());
    r.names.push_back(name);
    r.index[name] = idx;
    r.built.emplace_back();
    r.setups.emplace_back();
  }
  r.setups[static_cast<size_t>(idx)] = std::move(setup);
  // Discards the definition built from the previous setup; room_def builds it anew on the next
  // request, and older pointers to it become invalid.
  r.built[static_cast<size_t>(idx)].reset();
  return idx;
}

int room_table_count() { return gen::kRoomCount; }

void rooms_drop_test_rooms() {
  Rooms& r = rooms();
  // A test that stood in for a table room gives the room back.
  for (size_t i = 0; i < static_cast<size_t>(gen::kRoomCount); ++i) {
    if (!r.setups[i]) continue;
    r.setups[i] = nullptr;
    r.built[i].reset();
  }
  // Names have to leave the index before the resize below removes the strings used as keys.
  for (size_t i = static_cast<size_t>(gen::kRoomCount); i < r.names.size(); ++i) r.index.erase(r.names[i]);
  r.names.resize(static_cast<size_t>(gen::kRoomCount));
  r.built.resize(static_cast<size_t>(gen::kRoomCount));
  r.setups.resize(static_cast<size_t>(gen::kRoomCount));
}

// Builds a room on first request and then returns the same object. A room with no setup still gets
// a RoomDef with its default contents; an index out of range gives null.
const RoomDef* room_def(int index) {
  Rooms& r = rooms();
  if (index < 0 || index >= static_cast<int>(r.names.size())) return nullptr;
  auto& slot = r.built[static_cast<size_t>(index)];
  if (!slot) {
    slot = std::make_unique<RoomDef>();
    slot->name = r.names[static_cast<size_t>(index)];
    slot->index = index;
    const auto& own = r.setups[static_cast<size_t>(index)];
    if (own) {
      own(*slot);
    } else {
      auto it = room_setups().find(slot->name);
      if (it != room_setups().end()) it->second(*slot);
    }
    // Setup had write access to the whole definition, so name and index are set again to match the
    // table.
    slot->name = r.names[static_cast<size_t>(index)];
    slot->index = index;
  }
  return slot.get();
}

std::vector<std::string> room_definitions_outside_table() {
  std::vector<std::string> out;
  for (auto& [n, f] : room_setups())
    if (!rooms().index.count(n)) out.push_back(n);
  // The hash map has no fixed order; sorting makes the report the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

int room_count() { return static_cast<int>(rooms().names.size()); }
std::string room_get_name(int index) {
  Rooms& r = rooms();
  if (index < 0 || index >= static_cast<int>(r.names.size())) return "<undefined>";
  return r.names[static_cast<size_t>(index)];
}
int room_get_index(std::string_view name) {
  auto& r = rooms();
  auto it = r.index.find(name);
  return it == r.index.end() ? -1 : it->second;
}
bool room_exists(int index) { return index >= 0 && index < room_count(); }
// Test rooms are outside the game's order: next/previous stay within the table.
int room_next(int index) {
  // With 5 table rooms and test rooms 5 and 6, room 4 has no next room, while room 5 leads to 6.
  int last = index < room_table_count() ? room_table_count() : room_count();
  return index >= 0 && index + 1 < last ? index + 1 : -1;
}
int room_previous(int index) {
  // In the same example room 5 has no previous room, because test rooms begin their own range
  // there.
  int first = index < room_table_count() ? 0 : room_table_count();
  return index - 1 >= first && index < room_count() ? index - 1 : -1;
}
int room_last() { return room_table_count() - 1; }

int timeline_asset_count() {
  static int n = [] {
    // Parsing without exceptions yields a discarded value on bad JSON, which counts as 0
    // timelines. The result is computed once and kept.
    auto j = nlohmann::json::parse(gen::kManifestJson, nullptr, false);
    if (j.is_discarded() || !j.contains("timelines")) return 0;
    return static_cast<int>(j["timelines"].size());
  }();
  return n;
}

}  // namespace engine

namespace engine {

// Places objects from a text map, one character per cell. With cell 32 and origin 0, row 2, column
// 3 lands at (96, 64). The first legend entry for a character wins, and characters without one
// place nothing.
void RoomDef::grid(const std::vector<std::string>& rows, const std::vector<std::pair<char, int>>& legend,
                   double cell, double ox, double oy) {
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      char ch = rows[r][c];
      if (ch == '.' || ch == ' ') continue;
      for (auto& [k, obj] : legend)
        if (k == ch) {
          place_index(obj, ox + static_cast<double>(c) * cell, oy + static_cast<double>(r) * cell);
          break;
        }
    }
}

}  // namespace engine
