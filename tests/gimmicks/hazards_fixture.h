#pragma once
// A tiny room for hazard tests, and small helpers to build and run it.
#include <functional>
#include <string>

#include "engine/fixture.h"
#include "frame/globals.h"

namespace hz {

// Starts an empty 800x608 room with whatever `setup` places; every test gets a
// fresh board and normal gravity.
inline void start(const std::function<void(engine::RoomDef&)>& setup = {}, const std::string& name = "rHzTest") {
  global = Globals{};
  int r = fx::room(name, [setup](engine::RoomDef& d) {
    d.width = 800;
    d.height = 608;
    if (setup) setup(d);
  });
  ASSERT_TRUE(fx::start(r));
}

template <class T>
T* make(double x, double y) {
  return engine::instance_create<T>(x, y);
}

// Presses a key for one step (down before the step, up before the next one).
inline void tap(double key) {
  engine::keyboard_key_press(key);
  fx::step();
  engine::keyboard_key_release(key);
}

class Test : public fx::EngineTest {};

}  // namespace hz
