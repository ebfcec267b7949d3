// The volcano's hammer thrower in a small room: its throws, its short
// invulnerability, the stomp rule and its fall out of the room.
#include <cmath>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "stages/teku/enemies.h"
#include "stageflow/objWarpStageClear.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_spikes.h"
#include "stageflow/objSave.h"

namespace {

using namespace engine;

class Teku : public hz::Test {
 protected:
  objBetterBlockHammerBroTekuBeku* bro() { return first<objBetterBlockHammerBroTekuBeku>(); }
  void start() {
    hz::start([](RoomDef& r) { r.place<objBetterBlockHammerBroTekuBeku>(400, 416); });
  }
};

TEST_F(Teku, FirstHammerAtStep10ThenEvery30Alternating) {
  // A kind of its own: neither a shared thrower, a block nor a killer.
  EXPECT_LT(object_get_parent(objBetterBlockHammerBroTekuBeku::kIndex), 0);
  EXPECT_EQ(object_get_parent(objTekuInvisableKillerBlock::kIndex), objPlayerKiller::kIndex);
  start();
  fx::step(9);
  EXPECT_EQ(instance_number(objBetterBlockHammer::kIndex), 0);
  double bx = bro()->x, by = bro()->y;
  fx::step(1);
  ASSERT_EQ(instance_number(objBetterBlockHammer::kIndex), 1);
  auto* h = first<objBetterBlockHammer>();
  EXPECT_EQ(bro()->image_xscale, -1);
  EXPECT_NEAR(h->xstart, bx + 25, 1e-9);
  EXPECT_NEAR(h->ystart, by - 26, 1e-9);
  // Thrown at 60 degrees, speed 5; one step of its gravity since.
  EXPECT_NEAR(h->hspeed, 2.5, 1e-9);
  EXPECT_NEAR(h->vspeed, -5 * std::sin(M_PI / 3) + 0.18, 1e-9);
  EXPECT_NEAR(h->gravity, 0.18, 1e-9);
  fx::step(29);
  EXPECT_EQ(instance_number(objBetterBlockHammer::kIndex), 1);
  fx::step(1);
  EXPECT_EQ(instance_number(objBetterBlockHammer::kIndex), 2);
  EXPECT_EQ(bro()->image_xscale, 1);
}

TEST_F(Teku, HitsCountOnly11StepsApartAndTheFifthDefeats) {
  start();
  auto hit = [&] { instance_create<objBullet>(bro()->x, bro()->y - 20); };
  hit();
  fx::step();
  EXPECT_EQ(bro()->hp, 4);
  for (int i = 0; i < 10; ++i) {
    hit();
    fx::step();
  }
  EXPECT_EQ(bro()->hp, 4) << "bullets during the 11 steps are only destroyed";
  EXPECT_EQ(instance_number(objBullet::kIndex), 0);
  hit();
  fx::step();
  EXPECT_EQ(bro()->hp, 3);
  for (int n = 0; n < 3; ++n) {
    fx::step(11);
    hit();
    fx::step();
  }
  EXPECT_LE(bro()->hp, 0);
  EXPECT_EQ(bro()->image_yscale, -1);
}

TEST_F(Teku, StompCountsOnlyFromHighEnoughInNormalGravity) {
  struct Case {
    double above;  // the Kid's y this much above the enemy's feet
    double grav;
    bool defeats;
  };
  for (Case c : {Case{31, 1, true}, Case{25, 1, false}, Case{40, -1, false}}) {
    start();
    global.grav = c.grav;
    fx::step(2);
    auto* k = hz::make<objPlayer>(bro()->x, bro()->y - c.above);
    k->frozen = 1;
    k->vspeed = 0;
    k->gravity = 0;
    fx::step();
    SCOPED_TRACE(c.above);
    if (c.defeats) {
      EXPECT_LE(bro()->hp, 0);
      EXPECT_DOUBLE_EQ(k->vspeed, -6);
      EXPECT_EQ(k->djump, 1);
    } else {
      EXPECT_EQ(first<objPlayer>(), nullptr) << "killed";
    }
  }
}

TEST_F(Teku, DefeatedItFallsOutBelowTheFixedLine) {
  start();
  bro()->ev_user(0);
  bro()->hp = 0;
  int steps = 0;
  while (bro() && steps < 400) {
    fx::step();
    ++steps;
    if (bro()) {
      EXPECT_LE(bro()->y, 608 + 20);
    }
  }
  EXPECT_EQ(bro(), nullptr);
  fx::step(100);
  EXPECT_EQ(instance_number(objBetterBlockHammer::kIndex), 0) << "no throws after the defeat";
}

// rArea2's way out: the strip beyond the right edge acts only on a Kid who
// is already outside the room, and only between y 1408 and 1568.
TEST_F(Teku, TheLastRoomClearsOnlyBeyondItsRightEdgeInTheStrip) {
  struct Case {
    double x, y;
    bool clears;
  } cases[] = {{797, 1480, false}, {805, 1480, true}, {805, 1380, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(fx::start(rArea2));
    auto* k = first<objPlayer>();
    ASSERT_NE(k, nullptr);
    k->frozen = 1;
    k->x = c.x;
    k->y = c.y;
    fx::step();
    EXPECT_EQ(instance_exists<objWarpStageClear>(), c.clears) << c.x << ", " << c.y;
  }
}

}  // namespace

namespace {

// The second room keeps the counts it is built with: spikes of every
// direction (the ones under the tiles too), saves, minis and mini blocks.
TEST(TekuRooms, TheDescentHoldsItsCounts) {
  const engine::RoomDef* r = engine::room_def(rArea2);
  ASSERT_TRUE(r);
  auto count = [&](std::initializer_list<int> kinds) {
    int n = 0;
    for (const engine::Placement& p : r->instances)
      for (int k : kinds) n += p.object == k;
    return n;
  };
  EXPECT_EQ(count({objSpikeUp::kIndex, objSpikeDown::kIndex, objSpikeLeft::kIndex, objSpikeRight::kIndex}), 84);
  EXPECT_EQ(count({objSave::kIndex}), 5);
  EXPECT_EQ(count({objMiniUp::kIndex, objMiniDown::kIndex, objMiniLeft::kIndex, objMiniRight::kIndex}), 15);
  EXPECT_EQ(count({objMiniBlock::kIndex}), 8);
}

}  // namespace
