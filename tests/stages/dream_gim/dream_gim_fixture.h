#pragma once
// A small room for the dream stage's gimmicks, a Kid who stays where he is
// put, and counters for the frame's transition hooks.
#include <functional>
#include <set>
#include <string>

#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "stages/dream/gim/dream_hooks.h"

namespace dreamfx {

inline int transitions = 0;
inline int gotoNexts = 0;

class Test : public gamefx::GameTest {
 protected:
  Test() : gamefx::GameTest("dream_gim") {}
  void SetUp() override {
    gamefx::GameTest::SetUp();
    transitions = 0;
    gotoNexts = 0;
    saved_ = {dreamgim::dreamStartTransition, dreamgim::dreamTransitionRunning, dreamgim::dreamGotoNext};
    dreamgim::dreamStartTransition = [] { ++transitions; };
    dreamgim::dreamTransitionRunning = [] { return transitions > 0; };
    dreamgim::dreamGotoNext = [] { ++gotoNexts; };
  }
  void TearDown() override {
    dreamgim::dreamStartTransition = saved_.start;
    dreamgim::dreamTransitionRunning = saved_.running;
    dreamgim::dreamGotoNext = saved_.next;
    gamefx::GameTest::TearDown();
  }
  // An empty 800x608 room with view 0 over all of it.
  void start(const std::function<void(engine::RoomDef&)>& setup = {}, const std::string& name = "rDreamGimTest") {
    int r = fx::room(name, [setup](engine::RoomDef& d) {
      d.views_enabled = true;
      d.views[0].visible = true;
      if (setup) setup(d);
    });
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
    global.grav = 1;
  }
  // One of the game's own rooms (empty until its layout comes), entered afresh.
  void startRoom(const char* name) {
    int r = engine::room_get_index(name);
    ASSERT_GE(r, 0) << name;
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
    global.grav = 1;
  }
  // Between the cases of a table: a new world, a clear switch board.
  void nextCase() {
    fx::reset();
    global = Globals{};
    seen_.clear();
    transitions = gotoNexts = 0;
  }
  // A Kid who stays where he is put: frozen, and held against his own gravity.
  objPlayer* kidAt(double x, double y);
  template <class T>
  int count() {
    int n = 0;
    engine::with<T>([&](T&) { ++n; });
    return n;
  }
  // Voices of `sound` started since the last call.
  int started(int sound) {
    int n = 0;
    for (const auto& v : engine::audio_voices())
      if (v.sound == sound && seen_.insert(v.id).second) ++n;
    return n;
  }
  std::set<double> seen_;

 private:
  struct {
    void (*start)();
    bool (*running)();
    void (*next)();
  } saved_{};
};

}  // namespace dreamfx
