// The lasting jump stars: what a touch leaves in the Kid and the globals, and
// that a long touch or a matching count acts only once.
#include <gtest/gtest.h>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "game_fixture.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "star/level6/perma_stars.h"
#include "tests/stages/room_table.h"

namespace {

using namespace engine;

class StarPermaStars : public hz::Test {};

enum Kind { kSingle, kDouble, kTriple };

objJumpStar* star_at(Kind k, double x, double y) {
  if (k == kSingle) return hz::make<objPermaSingleJumpStar>(x, y);
  if (k == kDouble) return hz::make<objPermaDoubleJumpStar>(x, y);
  return hz::make<objPermaTripleJumpStar>(x, y);
}

objPlayer* still_kid(double x, double y, double jumps, double djump) {
  auto* k = hz::make<objPlayer>(x, y);
  k->frozen = 1;
  k->numJumps = jumps;
  k->djump = djump;
  global.grav = 0;
  return k;
}

struct Touch {
  const char* what;
  double jumps, djump;
  Kind star;
  double want_jumps, want_djump, want_perma;
  bool pulse;
};

TEST_F(StarPermaStars, TouchSetsTheCountAndTrimsOrRefundsTheAirJump) {
  const Touch cases[] = {
      {"three to two after one air jump: none left", 3, 0.5, kDouble, 2, 0, 2, true},
      {"three to two before any air jump", 3, 1, kDouble, 2, 1, 2, true},
      {"two to three with the air jump spent: one back", 2, 0, kTriple, 3, 0.5, 3, true},
      {"two to three unused: both", 2, 1, kTriple, 3, 1, 3, true},
      {"two to one keeps djump", 2, 1, kSingle, 1, 1, 1, true},
      {"one to two keeps djump", 1, 1, kDouble, 2, 1, 2, true},
      {"already two: nothing", 2, 0.5, kDouble, 2, 0.5, 7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start();
    global.permaNumJumps = 7;  // marks an untouched global
    auto* s = star_at(c.star, 400, 300);
    auto* k = still_kid(400, 300, c.jumps, c.djump);
    fx::step();
    EXPECT_DOUBLE_EQ(k->numJumps, c.want_jumps);
    EXPECT_DOUBLE_EQ(k->djump, c.want_djump);
    EXPECT_DOUBLE_EQ(global.permaNumJumps, c.want_perma);
    EXPECT_EQ(s->effect > 0.5, c.pulse);
  }
}

TEST_F(StarPermaStars, StandingOnAStarActsOnceAndAnotherStarActsAgain) {
  hz::start();
  auto* one = star_at(kSingle, 400, 300);
  auto* two = star_at(kDouble, 600, 300);
  auto* k = still_kid(400, 300, 2, 1);
  fx::step();
  ASSERT_DOUBLE_EQ(one->effect, 1);
  one->effect = 0;
  one->aa = 0.5;
  for (int i = 0; i < 40; ++i) {
    k->x = 400;
    k->y = 300;
    fx::step();
  }
  EXPECT_DOUBLE_EQ(one->effect, 0);  // no second pulse while the contact lasts
  EXPECT_DOUBLE_EQ(one->aa, 0.5);
  k->x = 600;
  fx::step();
  EXPECT_DOUBLE_EQ(two->effect, 1);
  EXPECT_DOUBLE_EQ(k->numJumps, 2);
  EXPECT_DOUBLE_EQ(global.permaNumJumps, 2);
}

// The count outlives the touch: a save with position keeps it, loading the
// save undoes a later touch, and the Kid of the level takes it at room start.
class StarPermaSave : public gamefx::GameTest {
 protected:
  StarPermaSave() : gamefx::GameTest("star_perma") {}
};

TEST_F(StarPermaSave, SaveAndLoadCarryTheCountIntoTheLevel) {
  roomtable::enterRoom(rStarLevel6);  // the game's controller first: the room places a copy
  global.savenum = 1;
  if (!instance_exists<objPlayer>()) instance_create<objPlayer>(400, 300);
  global.permaNumJumps = 3;
  scrSaveGame(false);  // no position: the saved copy stays as it was
  EXPECT_DOUBLE_EQ(global.savePermaNumJumps, 2);
  scrSaveGame(true);
  EXPECT_DOUBLE_EQ(global.savePermaNumJumps, 3);
  global.permaNumJumps = 1;  // a touch after the save
  scrLoadGame(true);
  EXPECT_DOUBLE_EQ(global.permaNumJumps, 3);
  fx::step(2);
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(room, rStarLevel6);
  EXPECT_DOUBLE_EQ(kid->numJumps, 3);  // taken at the level's room start
}

}  // namespace
