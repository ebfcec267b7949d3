#pragma once
// The first boss's tests: a 1600-pixel room with a floor at y 512, and a Kid
// who stands where he is put.
#include <string>

#include "engine/engine.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "tests/game_fixture.h"

class Boss1Arena : public gamefx::GameTest {
 protected:
  explicit Boss1Arena(const char* name) : GameTest(name), room_(std::string("r_") + name) {}
  void arena() {
    global.gameStarted = 1;
    int r = fx::room(room_, [](engine::RoomDef& d) {
      d.width = 1600;
      d.height = 608;
      for (int x = 0; x < 1600; x += 32) d.place<objBlock>(x, 512);
    });
    ASSERT_TRUE(fx::start(r));
    engine::audio_stop_all();
  }
  objPlayer* kidAt(double x, double y = 480) {
    auto* k = engine::instance_create<objPlayer>(x, y);
    k->frozen = 1;
    return k;
  }

 private:
  std::string room_;
};
