#pragma once
// A tiny course room for the platformer-parody stage's tests: its size and its
// one view, an empty switch board, the game counted as started.
#include <functional>
#include <string>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "player/objPlayer.h"

namespace tl {

inline void start(const std::function<void(engine::RoomDef&)>& setup = {}, double w = 8000, double h = 1216,
                  const std::string& name = "rTlTest") {
  global = Globals{};
  global.gameStarted = 1;
  int r = fx::room(name, [setup, w, h](engine::RoomDef& d) {
    d.width = w;
    d.height = h;
    d.views_enabled = true;
    d.views[0].visible = true;
    if (setup) setup(d);
  });
  ASSERT_TRUE(fx::start(r));
}

template <class T>
T* make(double x, double y) {
  return engine::instance_create<T>(x, y);
}

inline bool kidAlive() { return engine::instance_exists<objPlayer>(); }

class Test : public fx::EngineTest {};

}  // namespace tl
