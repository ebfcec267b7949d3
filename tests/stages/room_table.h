#pragma once
// A stage's rooms held to their layout as data: every anchored instance (kind,
// position, the values its creation code gives, read from its dump) and every
// count of a kind a room must hold, exactly. A stage's test is its table and one
// call of checkStage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "frame/globals.h"
#include "game_fixture.h"

namespace roomtable {

// A variable's expected value: a number or a text.
struct Var {
  const char* name;
  std::variant<double, std::string> value;
};

// One instance the layout places: its kind at (x, y), where it stands as the
// room starts or where it was placed (an instance that centres itself in its
// create event), with these variables.
struct Anchor {
  const char* room;
  const char* kind;
  double x, y;
  std::vector<Var> vars = {};
};

// How many placements of exactly this kind the room holds; a name may join
// several kinds with '|' ("objSpikeUp|objSpikeDown") to count them together.
struct Kind {
  const char* name;
  int count;
};

struct Count {
  const char* room;
  std::vector<Kind> kinds;
  int total = -1;  // every placement of the room, where the layout lists them all
};

struct StageTable {
  std::vector<Anchor> anchors;
  std::vector<Count> counts;
};

// Placements of the room by kind, as laid out (the room's definition, so an
// instance that removes itself at creation still counts).
inline void expectCounts(const char* room, const std::vector<Kind>& kinds) {
  const engine::RoomDef* def = engine::room_def(engine::room_get_index(room));
  ASSERT_NE(def, nullptr) << room;
  for (const Kind& k : kinds) {
    std::vector<int> kinds;
    std::string names = k.name;
    for (size_t from = 0; from <= names.size();) {
      size_t bar = std::min(names.find('|', from), names.size());
      kinds.push_back(engine::object_get_index(names.substr(from, bar - from)));
      ASSERT_GE(kinds.back(), 0) << names.substr(from, bar - from);
      from = bar + 1;
    }
    int n = 0;
    for (const engine::Placement& p : def->instances)
      n += static_cast<int>(std::count(kinds.begin(), kinds.end(), p.object));
    EXPECT_EQ(n, k.count) << room << ": " << k.name;
  }
}

// The dump's variables of one instance.
class ValueSink : public engine::VarSink {
 public:
  std::map<std::string, std::variant<double, std::string>> values;
  void put(std::string_view n, double v) override { values[std::string(n)] = v; }
  void put(std::string_view n, const std::string& v) override { values[std::string(n)] = v; }
  void put(std::string_view, const std::vector<double>&) override {}
  void put(std::string_view, const std::vector<std::string>&) override {}
  void put(std::string_view, const std::vector<std::vector<double>>&) override {}
};

// An instance's dump: its own variables and the engine's it is placed with.
inline ValueSink dumpOf(const engine::Instance& i) {
  ValueSink dump;
  i.dump_vars(dump);
  dump.put("image_xscale", i.image_xscale);
  dump.put("image_yscale", i.image_yscale);
  dump.put("image_angle", i.image_angle);
  dump.put("depth", i.depth);
  dump.put("visible", i.visible ? 1.0 : 0.0);
  dump.put("sprite_index", i.sprite_index);
  dump.put("image_speed", i.image_speed);
  dump.put("image_index", i.image_index);
  dump.put("image_alpha", i.image_alpha);
  dump.put("speed", double(i.speed));
  dump.put("hspeed", double(i.hspeed));
  dump.put("vspeed", double(i.vspeed));
  dump.put("path_index", i.path_index);
  dump.put("path_speed", i.path_speed);
  dump.put("path_position", i.path_position);
  dump.put("path_endaction", i.path_endaction);
  for (int n = 0; n < 12; ++n) dump.put("alarm[" + std::to_string(n) + "]", double(int(i.alarm[n])));
  return dump;
}

// What in the dump differs from the anchor's values ("" when nothing).
inline std::string mismatches(const ValueSink& dump, const Anchor& a) {
  std::string out;
  for (const Var& v : a.vars) {
    auto it = dump.values.find(v.name);
    if (it == dump.values.end()) {
      out += std::string(" ") + v.name + " is not in the dump;";
      continue;
    }
    bool same = std::holds_alternative<double>(v.value) && std::holds_alternative<double>(it->second)
                    ? std::abs(std::get<double>(it->second) - std::get<double>(v.value)) <= 1e-9
                    : it->second == v.value;
    if (same) continue;
    out += std::string(" ") + v.name + " is ";
    out += std::holds_alternative<double>(it->second) ? std::to_string(std::get<double>(it->second))
                                                      : "\"" + std::get<std::string>(it->second) + "\"";
    out += ";";
  }
  return out;
}

// Starts a room as the game enters it. With `withWorld`, and always for a room
// that places its own copy of the world controller, the game's world controller
// is there first (so a placed copy removes itself) and the room is entered from
// a scratch room.
inline void enterRoom(int target, bool withWorld = false) {
  engine::world().reset();
  global = Globals{};
  global.gameStarted = 1;
  const int worldKind = engine::object_get_index("objWorld");
  bool placesWorld = withWorld;
  for (const engine::Placement& p : engine::room_def(target)->instances) placesWorld |= p.object == worldKind;
  engine::WorldOptions o;
  o.first_room = target;
  if (placesWorld) {
    o.first_room = engine::add_test_room("rRoomTableEntry", [](engine::RoomDef& d) {
      d.width = 800;
      d.height = 608;
    });
    ASSERT_TRUE(engine::world().start(o));
    engine::instance_create(0, 0, worldKind);
    engine::room_goto(target);
    engine::world().step();
  } else {
    ASSERT_TRUE(engine::world().start(o));
  }
  ASSERT_EQ(engine::room_get_name(engine::room), engine::room_get_name(target))
      << "the room sent the game elsewhere as it started";
  engine::instance_activate_all();
}

// Enters each room of the table as a fresh game does (every instance awake, no
// step run in it yet) and finds each anchor there with its values, each
// instance answering one anchor; then the counts.
inline void checkStage(const StageTable& t);

// The fixture of a stage's table test: a fresh game in a private data folder.
class Test : public gamefx::GameTest {
 protected:
  Test() : gamefx::GameTest("room_table") {}
};

inline void checkStage(const StageTable& t) {
  std::string entered;
  std::set<double> used;
  for (const Anchor& a : t.anchors) {
    SCOPED_TRACE(testing::Message() << a.room << ": " << a.kind << " at (" << a.x << ", " << a.y << ")");
    if (entered != a.room) {
      int target = engine::room_get_index(a.room);
      ASSERT_GE(target, 0);
      enterRoom(target);
      entered = a.room;
      used.clear();
    }
    int index = engine::object_get_index(a.kind);
    ASSERT_GE(index, 0);
    std::string wrong = "not placed";
    for (engine::Instance* i : engine::instances_of(index)) {
      bool there = (i->x == a.x && i->y == a.y) || (i->xstart == a.x && i->ystart == a.y);
      if (i->object_index != index || !there || used.count(i->id)) continue;
      std::string off = mismatches(dumpOf(*i), a);
      if (off.empty()) {
        used.insert(i->id);
        wrong.clear();
        break;
      }
      wrong = "placed, but" + off;
    }
    if (!wrong.empty()) ADD_FAILURE() << wrong;
  }
  engine::world().reset();
  for (const Count& c : t.counts) {
    expectCounts(c.room, c.kinds);
    if (c.total >= 0) {
      const engine::RoomDef* def = engine::room_def(engine::room_get_index(c.room));
      ASSERT_NE(def, nullptr) << c.room;
      EXPECT_EQ(static_cast<int>(def->instances.size()), c.total) << c.room << ": every placement";
    }
  }
}

}  // namespace roomtable
