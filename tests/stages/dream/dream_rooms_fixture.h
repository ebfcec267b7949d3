#pragma once
// A dream room entered as the chain enters it, and its way out touched.
#include "frame/globals.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"
#include "stages/dream/globals_dream.h"
#include "stages/dream/transition.h"

namespace dreamrooms {

class DreamRoomTest : public gamefx::GameTest {
 protected:
  DreamRoomTest() : GameTest("dream_rooms") {}
  void SetUp() override {
    GameTest::SetUp();
    engine::audio_reset();
    global.stage = dream::kStage;
    global.gameStarted = 1;  // a death is a death, not a quiet restart
  }
  void enter(int r) { ASSERT_TRUE(fx::start(r)) << engine::room_get_name(r); }
  objPlayer* kid() { return engine::first<objPlayer>(); }
  // Puts the Kid on the room's way out and steps until the room changes; the
  // room it went to, or -1.
  int leave() {
    objPlayer* k = kid();
    engine::Instance* exit = engine::first<objFenkTwistWarp>();
    if (!exit) exit = engine::first<objWarpAutosaveNext>();
    if (!k || !exit) return -1;
    k->x = k->xprevious = exit->bbox_left() + 16;
    k->y = k->yprevious = exit->bbox_top() + 16;
    int from = engine::room;
    for (int n = 0; n < 200; ++n) {
      fx::step();
      if (engine::room != from) return engine::room;
    }
    return -1;
  }
  // Instances of `kind` placed at (x, y).
  template <class T>
  int at(double x, double y) {
    int n = 0;
    engine::with<T>([&](T& i) { n += (i.xstart == x && i.ystart == y) ? 1 : 0; });
    return n;
  }
};

}  // namespace dreamrooms
