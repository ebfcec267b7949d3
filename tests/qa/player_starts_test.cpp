// A player start stands in open space: the Kid made at any start of any room
// (a start without a save, or a `--room` start) lives 50 steps with no input,
// except where the room kills him there on purpose.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame/globals.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

class PlayerStarts : public gamefx::GameTest {
 protected:
  PlayerStarts() : gamefx::GameTest("player_starts") {}
};

// Rooms whose Kid dies at the start standing still, by design, with why.
const std::map<std::string, const char*> kDeadlyStarts = {
    {"rTallimorCactus", "the pipe trap: the Kid drops onto the cactus"},
    {"rJeskSecret", "the floorless survival fight: he falls unless he flips gravity through the flippers"},
};

constexpr int kSteps = 50;

TEST_F(PlayerStarts, AKidMadeAtEveryStartLivesFiftyStepsStandingStill) {
  int starts = 0;
  for (int r = 0; r < room_count(); ++r) {
    const RoomDef* def = room_def(r);
    if (!def) continue;
    const std::string name = room_get_name(r);
    int n = 0;
    for (const Placement& p : def->instances) {
      if (p.object != objPlayerStart::kIndex) continue;
      ++starts;
      const int which = n++;
      input_reset();
      roomtable::enterRoom(r, true);
      if (HasFatalFailure()) return;
      // The first start made the Kid; put him where this one makes him.
      if (objPlayer* kid = first<objPlayer>()) {
        kid->x = kid->xprevious = p.x + 17;
        kid->y = kid->yprevious = p.y + 23;
      }
      int diedAt = -1;
      double lastX = 0, lastY = 0;
      for (int s = 1; s <= kSteps && diedAt < 0; ++s) {
        if (objPlayer* kid = first<objPlayer>()) lastX = kid->x, lastY = kid->y;
        fx::step();
        if (global.death > 0) diedAt = s;
      }
      const bool died = diedAt > 0;
      auto why = kDeadlyStarts.find(name);
      if (why == kDeadlyStarts.end())
        EXPECT_FALSE(died) << name << ": the Kid made at start " << which << " (" << p.x << ", " << p.y
                           << ") dies in step " << diedAt << " standing still, last at (" << lastX << ", " << lastY
                           << ")";
      else
        EXPECT_TRUE(died) << name << " no longer kills the Kid at its start (" << why->second << ")";
    }
  }
  EXPECT_GT(starts, 300);
}

}  // namespace
