#pragma once
// A fresh game in a bare 800x608 room with what the test places, for the Yoshi
// stage's objects.
#include <functional>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "game_fixture.h"

namespace grurm {

class Test : public gamefx::GameTest {
 protected:
  Test() : gamefx::GameTest("grurm") {}
  void start(const std::function<void(engine::RoomDef&)>& setup) {
    global = Globals{};
    int r = fx::room("rGrurmFixture", [setup](engine::RoomDef& d) {
      d.width = 800;
      d.height = 608;
      setup(d);
    });
    ASSERT_TRUE(fx::start(r));
    global.gameStarted = 1;
    global.grav = 1;
  }
};

}  // namespace grurm
