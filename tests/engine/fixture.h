#pragma once
// Helpers for tests that run the engine: a fresh world, tiny rooms, stepping.
//
//   class MyTest : public fx::EngineTest {};
//   TEST_F(MyTest, Something) {
//     int r = fx::room("rT", [](engine::RoomDef& d) { d.place<objThing>(32, 32); });
//     ASSERT_TRUE(fx::start(r));
//     fx::step(3);
//   }
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace fx {

// Tears the world down (instances, test rooms, data structures, runtime paths).
inline void reset() { engine::world().reset(); }

// Registers a room outside the game's table for this test; returns its index.
inline int room(const std::string& name, std::function<void(engine::RoomDef&)> setup) {
  return engine::add_test_room(name, std::move(setup));
}

// Starts the world in `room_index` as the game's first room (game start runs there).
inline bool start(int room_index, unsigned seed = 0) {
  engine::WorldOptions o;
  o.first_room = room_index;
  o.seed = seed;
  return engine::world().start(o);
}

// Runs n full steps (logic and drawing, which is a no-op headless).
inline void step(int n = 1) {
  for (int i = 0; i < n; ++i) engine::world().step();
}

// Whether the instance with this id still takes part: a test that outlives an
// instance asks by id, since a destroyed one's storage goes at the end of its step.
inline bool alive(double id) { return engine::find_instance(id) != nullptr; }

// A shared event log for order tests.
inline std::vector<std::string>& log() {
  static std::vector<std::string> l;
  return l;
}
inline void note(const std::string& s) { log().push_back(s); }

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    log().clear();
  }
  void TearDown() override { reset(); }
};

}  // namespace fx
