#pragma once
// Small rooms for the world-switch stage's tests: a view, the game counted as
// started, a floor, and the stage's real rooms by name.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "frame/globals.h"
#include "frame/objWorld.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "tests/game_fixture.h"

namespace osv {

class Test : public gamefx::GameTest {
 protected:
  Test() : GameTest("osvik") {}
  void SetUp() override {
    GameTest::SetUp();
    global.gameStarted = 1;
  }
  // A test room 800 by 608 with view 0 and a floor along y 480.
  void start(const std::function<void(engine::RoomDef&)>& setup = {}, const std::string& name = "rOsvTest") {
    int r = fx::room(name, [setup](engine::RoomDef& d) {
      d.width = 800;
      d.height = 608;
      d.views_enabled = true;
      d.views[0].visible = true;
      for (double x = 0; x < 800; x += 32) d.place<objBlock>(x, 480);
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  // A stage room as the game enters it. A room that places its own copy of the
  // world controller is entered with the game's one already there (from a
  // scratch room), so the copy removes itself as it does in play.
  void startRoom(const char* name) {
    const int target = engine::room_get_index(name);
    bool placesWorld = false;
    for (const engine::Placement& p : engine::room_def(target)->instances) placesWorld |= p.object == objWorld::kIndex;
    if (!placesWorld) {
      ASSERT_TRUE(fx::start(target));
      return;
    }
    ASSERT_TRUE(fx::start(fx::room("rOsvEntry", [](engine::RoomDef& d) {
      d.width = 800;
      d.height = 608;
    })));
    engine::instance_create<objWorld>(0, 0);
    engine::room_goto(target);
    fx::step();
    ASSERT_EQ(engine::room, target);
  }
  static objPlayer* kid() { return engine::first<objPlayer>(); }
  static std::string roomName() { return engine::room_get_name(engine::room); }
};

}  // namespace osv
