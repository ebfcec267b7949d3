#pragma once
// A game started in a chosen room as a game in progress, with a private data
// folder and the debug lines captured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/fixture.h"
#include "game_fixture.h"
#include "frame/globals.h"
#include "player/objPlayer.h"

namespace sfx {

class StageflowTest : public gamefx::GameTest {
 protected:
  StageflowTest() : GameTest("stageflow") {}
  // Boots the game (start-up room, world controller, stage table) and goes to `room`.
  bool play(const std::string& room) {
    // What a --room start does, set here again since other tests may replace the hook.
    engine::set_room_override_hook([](int slot) {
      global.savenum = slot;
      global.gameStarted = 1;
      global.autosave = 1;
      global.noPause = 0;
    });
    engine::WorldOptions o;
    o.start_room = room;
    if (!engine::world().start(o)) return false;
    for (int i = 0; i < 5 && engine::room_get_name(engine::room) != room; ++i) fx::step();
    return engine::room_get_name(engine::room) == room;
  }
  void hold(int key) { engine::keyboard_key_press(key); }
  void release(int key) { engine::keyboard_key_release(key); }
  // Steps until `done` holds, at most `limit` steps; false when it never did.
  template <class F>
  bool stepUntil(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      fx::step();
    }
    return done();
  }
  objPlayer* kid() { return engine::first<objPlayer>(); }
  std::string roomName() { return engine::room_get_name(engine::room); }
  bool debugHas(const std::string& s) const { return debug_contains(s); }
  std::string saveFile() const { return (dir_ / "Data" / ("save" + std::to_string(static_cast<int>(global.savenum)))).string(); }
};

// How many instances of `object` the room's definition places.
inline int placed(const std::string& room, int object) {
  const engine::RoomDef* r = engine::room_def(engine::room_get_index(room));
  int n = 0;
  for (const engine::Placement& p : r->instances) n += p.object == object;
  return n;
}

}  // namespace sfx
