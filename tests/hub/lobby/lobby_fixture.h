#pragma once
// Small hotel rooms for the lobby's tests: a floor of 16-pixel cells, a Kid to be
// swapped for the hub player, and keys held step by step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/objBlock.h"
#include "hub/lobby/lobby_player.h"
#include "player/objPlayer.h"

namespace lobbytest {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kJump = 16, kShoot = 90;

class LobbyTest : public gamefx::GameTest {
 protected:
  LobbyTest() : GameTest("lobby") {}

  // An 800x608 room with a floor at y 480 (and whatever `more` adds), the Kid at
  // (x, y) and the floor set-up; started at once.
  bool startFloor(double x, double y, std::function<void(engine::RoomDef&)> more = {}) {
    static int n = 0;
    int r = fx::room("rLobbyTest" + std::to_string(n++), [=](engine::RoomDef& d) {
      d.width = 800;
      d.height = 608;
      for (int i = 0; i < 25; ++i) d.place<objBlock>(32.0 * i, 480);
      if (more) more(d);
      d.place<objPlayer>(x, y);
      d.place<objFloorInitializer>(0, 0);
    });
    return fx::start(r);
  }
  objMirvoLobbyPlayer* hub() { return engine::first<objMirvoLobbyPlayer>(); }
  // Holds exactly the given keys for the next step.
  void hold(std::initializer_list<int> keys) {
    for (int k : {kLeft, kUp, kRight, kDown, kJump, kShoot}) {
      bool want = std::find(keys.begin(), keys.end(), k) != keys.end();
      if (want && !down_[k]) engine::keyboard_key_press(k);
      if (!want && down_[k]) engine::keyboard_key_release(k);
      down_[k] = want;
    }
  }
  void stepWith(std::initializer_list<int> keys, int n = 1) {
    for (int i = 0; i < n; ++i) {
      hold(keys);
      fx::step();
    }
  }
  bool down_[256] = {};
};

}  // namespace lobbytest
