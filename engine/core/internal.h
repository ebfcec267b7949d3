#pragma once
// Shared between the core's own files; game code never includes this.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

// ---- object registry after finalisation ----
struct TypeInfo {
  const ObjectDef* def = nullptr;
  int index = -1;
  int slot = -1;
  std::vector<int> ancestors;   // object indices, self first, then parent, ...
  std::vector<int> desc_slots;  // self and every descendant, ascending index
  // Effective collision handlers: other kind -> the nearest own-or-ancestor handler.
  std::vector<std::pair<int, const CollisionFn*>> collisions;
  const CollisionFn* collision_for(int kind) const {
    for (auto& c : collisions)
      if (c.first == kind) return c.second;
    return nullptr;
  }
};

// What is wrong with a set of object definitions (empty when nothing).
std::string registry_problems(const std::map<int, ObjectDef>& defs);
// Runs setups, links parents and children; false with a message on a bad registry.
bool registry_finalise(std::string* err);
bool registry_final();
int type_slot(int index);  // -1 when unknown
const TypeInfo& type_at(int slot);
int type_count();
const std::vector<int>& types_with_event(EventType e);  // slots, ascending index
const std::vector<int>& types_with_collisions();

// ---- rooms ----
int room_table_count();  // rooms from the table (test rooms come after)
void rooms_drop_test_rooms();

// ---- globals (the parts the game registers with register_globals) ----
void globals_dump(VarSink& s);

// ---- paths and timelines ----
// Moves an instance along its path one step; true when it reached an end.
bool path_step_instance(Instance& o);
void timeline_step_instance(Instance& o);
void paths_timelines_reset();
int timeline_asset_count();

}  // namespace engine
