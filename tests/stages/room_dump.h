#pragma once
// What the stages' anchor and count tables share: a room's dump as it stands
// a step after it is entered, an instance looked up in it by kind, place and
// values, and the count of a room's placed instances over a group of kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/app.h"
#include "engine/engine.h"
#include "engine/fixture.h"
#include "frame/globals.h"

namespace roomdump {

// The room entered as the game's first room, after `steps` steps, as its dump.
inline nlohmann::json dumpOf(int room, int steps = 1) {
  fx::reset();
  global = Globals{};
  if (!fx::start(room)) return {};
  fx::step(steps);
  return nlohmann::json::parse(engine::dump_json());
}

// A creation-code value an anchor must hold.
using Value = std::pair<const char*, double>;

// Whether the dump holds an instance of `kind` (any kind when empty) at
// (x, y) with every value (a member variable, or one of the built-ins such as
// depth or visible).
inline bool holds(const nlohmann::json& dump, const std::string& kind, double x, double y,
                  const std::vector<Value>& values = {}) {
  for (const auto& i : dump["instances"]) {
    if ((!kind.empty() && i["object"] != kind) || i["x"].get<double>() != x || i["y"].get<double>() != y) continue;
    bool all = true;
    for (const auto& [name, want] : values) {
      const nlohmann::json* v = i["vars"].contains(name) ? &i["vars"][name] : i.contains(name) ? &i[name] : nullptr;
      double got = !v ? NAN : v->is_boolean() ? (v->get<bool>() ? 1 : 0) : v->get<double>();
      all = all && std::fabs(got - want) < 1e-9;
    }
    if (all) return true;
  }
  return false;
}

// Placements of the room whose kind is one of `kinds`.
inline int placed(int room, std::initializer_list<const char*> kinds) {
  const engine::RoomDef* def = engine::room_def(room);
  if (!def) return -1;
  int n = 0;
  for (const char* k : kinds) {
    int index = engine::object_get_index(k);
    EXPECT_GE(index, 0) << k;
    for (const engine::Placement& p : def->instances) n += p.object == index;
  }
  return n;
}

}  // namespace roomdump
