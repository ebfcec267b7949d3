// The shadow stage's shadow, mirror and traps in small rooms: the 100-step
// delay, the jump to the shadow (and its exceptions), the mirror's swap, the
// sliding traps by stored path number, bars, the gate and vanishing blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/ids/trelk.h"
#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/trelk/shadow.h"
#include "stages/trelk/traps.h"

namespace {

using namespace engine;

class TrelkShadow : public hz::Test {
 protected:
  // A floor along y 512; the Kid standing on it at x 200.
  void start(const std::function<void(RoomDef&)>& extra = {}) {
    hz::start([extra](RoomDef& d) {
      Placement& floor = d.place<objBlock>(0, 512);
      floor.xscale = 25;
      if (extra) extra(d);
    });
    global.gameStarted = 1;  // so a death counts instead of restarting the room
    // The Kid first, as the player start makes him before the stage's objects.
    hz::make<objPlayer>(200, 503);
    with<objTrelkShadow>([](objTrelkShadow& s) { s.ev_create(); });
    with<objTrelkGenerateShadow>([](objTrelkGenerateShadow& g) { g.ev_room_start(); });
  }
  objPlayer* kid() { return first<objPlayer>(); }
  void shoot() { hz::tap(global.shootButton[0]); }
};

TEST_F(TrelkShadow, ShowsTheKidExactly100StepsLateAndIdlesAtTheStartFirst) {
  start([](RoomDef& d) { d.place<objTrelkGenerateShadow>(0, 0); });
  auto* s = first<objTrelkShadow>();
  ASSERT_NE(s, nullptr);
  std::vector<double> kidX;
  keyboard_key_press(vk_right);
  for (int i = 1; i <= 160; ++i) {
    kidX.push_back(kid()->x);  // the state the shadow records in the next step
    fx::step();
    if (i < 100) {
      EXPECT_EQ(s->x, 200) << i;
      EXPECT_EQ(s->image_index, std::floor(s->counter / 5) - 4 * std::floor(s->counter / 20)) << i;
      EXPECT_EQ(s->sprite_index, sprTrelkShadowIdle);
    } else if (i > 100) {
      EXPECT_EQ(s->x, kidX[static_cast<size_t>(i - 101)]) << i;
    }
  }
  keyboard_key_release(vk_right);
  EXPECT_EQ(s->sprite_index, sprTrelkShadowRunning);
  EXPECT_GT(kid()->x, s->x + 200);
}

TEST_F(TrelkShadow, ShootJumpsToTheShadowCappingTheFallUnlessOnASave) {
  const struct {
    bool onSave;
    double vspeed, expectVspeed;
  } cases[] = {{false, 7, 4.5}, {false, -3, -2.6}, {true, 7, 7.4}};
  for (auto c : cases) {
    SCOPED_TRACE(c.onSave);
    start([&](RoomDef& d) {
      d.place<objTrelkShadow>(0, 0);
      if (c.onSave) d.place<objSave>(560, 280);
    });
    kid()->x = 570;
    kid()->y = 300;
    kid()->frozen = 1;
    fx::step();
    // The shadow still stands where the Kid was created.
    auto* s = first<objTrelkShadow>();
    ASSERT_NE(s, nullptr);
    kid()->y = 300;
    kid()->vspeed = c.vspeed;  // one step of gravity follows before the jump
    shoot();
    EXPECT_EQ(kid()->x, c.onSave ? 570 : 200);
    EXPECT_NEAR(kid()->vspeed, c.expectVspeed, 1e-9);
  }
}

TEST_F(TrelkShadow, AJumpIntoASolidEndsInTheCrushDeath) {
  start([](RoomDef& d) {
    d.place<objTrelkShadow>(0, 0);
    // A block that has filled the shadow's place since.
    d.place<objBlock>(192, 480);
  });
  kid()->x = 500;
  fx::step();
  shoot();
  EXPECT_EQ(kid(), nullptr);
  EXPECT_EQ(global.death, 1);
}

TEST_F(TrelkShadow, TheMirrorSwapsBy288EachPress) {
  start([](RoomDef& d) { d.place<objTrelkShadow2>(0, 0); });
  kid()->y = 200;
  kid()->frozen = 1;
  fx::step();
  auto* m = first<objTrelkShadow2>();
  EXPECT_NEAR(m->y, kid()->y + 288, 1);
  double y0 = kid()->y;
  shoot();
  EXPECT_EQ(m->k, -288);
  EXPECT_NEAR(kid()->y, y0 + 288, 3);
  shoot();
  EXPECT_EQ(m->k, 288);
  EXPECT_NEAR(kid()->y, y0, 6);
}

TEST_F(TrelkShadow, SlidingTrapsRunTheirStoredPathOnceTheirEntryIsSet) {
  const struct {
    double path, trg;
    bool set;
    double dx, dy;
    int steps;
  } cases[] = {
      {1, 3, true, 0, -32, 16},  {2, 3, true, 0, 32, 16}, {51, 3, true, -32, 0, 16},
      {52, 3, true, -64, 0, 32}, {1, 4, false, 0, 0, 40},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.path);
    start([&](RoomDef& d) {
      d.place<objTrelkpathspike>(400, 200, [&](objTrelkpathspike& s) {
        s.trg = c.trg;
        s.path = c.path;
      });
      d.place<objTrelkblockpath>(600, 200, [&](objTrelkblockpath& b) {
        b.trg = c.trg;
        b.path = c.path;
      });
      d.place<objTrelktrigger>(40, 40, [](objTrelktrigger& t) { t.trg = 3; });
      d.place<objTrelktriggerphantom>(40, 328);
    });
    EXPECT_EQ(global.trigger[3], 0);
    // The Kid touches the trigger: it and its look-alike go.
    kid()->x = 56;
    kid()->y = 56;
    kid()->frozen = 1;
    fx::step();
    EXPECT_EQ(global.trigger[3], 1);
    EXPECT_EQ(instance_number(objTrelktrigger::kIndex), 0);
    EXPECT_EQ(instance_number(objTrelktriggerphantom::kIndex), 0);
    kid()->x = 300;
    kid()->y = 503;
    fx::step(c.steps + 5);
    auto* spike = first<objTrelkpathspike>();
    auto* block = first<objTrelkblockpath>();
    EXPECT_NEAR(spike->x, 400 + c.dx, 1e-6);
    EXPECT_NEAR(spike->y, 200 + c.dy, 1e-6);
    EXPECT_NEAR(block->x, 600 + c.dx, 1e-6);
    EXPECT_NEAR(block->y, 200 + c.dy, 1e-6);
    EXPECT_EQ(spike->triggered, c.set ? 1 : 0);
  }
}

// A trigger covers its whole square: the Kid's box meeting only its corner
// sets it (the rooms fill corridors with triggers and count on it).
TEST_F(TrelkShadow, ATriggerTakesTheKidAtEachCornerOfItsSquare) {
  // The Kid's box reaches 5 px left and right of him, 12 up and 8 down.
  const struct {
    double x, y;
  } corners[] = {{35, 32}, {76, 32}, {35, 83}, {76, 83}};
  for (auto c : corners) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    start([](RoomDef& d) { d.place<objTrelktrigger>(40, 40, [](objTrelktrigger& t) { t.trg = 5; }); });
    kid()->x = c.x;
    kid()->y = c.y;
    kid()->frozen = 1;
    fx::step();
    EXPECT_EQ(global.trigger[5], 1);
  }
}

TEST_F(TrelkShadow, BarsLitByTheShadowKillAndOpenTheGateWhenAllAreLit) {
  start([](RoomDef& d) {
    d.place<objTrelkShadow>(0, 0);
    d.place<objTrelkbar>(184, 480);  // where the shadow stands
    d.place<objTrelkbar>(600, 480);  // one the shadow never reaches
    d.place<objTrelkcheckblock>(700, 480);
  });
  kid()->frozen = 1;
  kid()->x = 400;  // away from his start, where the shadow stays for now
  fx::step(2);
  std::vector<objTrelkbar*> bars;
  with<objTrelkbar>([&](objTrelkbar& b) { bars.push_back(&b); });
  ASSERT_EQ(bars.size(), 2u);
  objTrelkbar* lit = bars[0]->x < 300 ? bars[0] : bars[1];
  objTrelkbar* dark = lit == bars[0] ? bars[1] : bars[0];
  EXPECT_EQ(lit->image_index, 1);
  EXPECT_EQ(dark->image_index, 0);
  EXPECT_EQ(instance_number(objTrelkcheckblock::kIndex), 1);
  // Crossing the unlit bar is harmless; the lit one kills.
  kid()->x = 616;
  fx::step();
  ASSERT_NE(kid(), nullptr);
  dark->image_index = 1;
  fx::step();
  EXPECT_EQ(instance_number(objTrelkcheckblock::kIndex), 0);
  EXPECT_EQ(kid(), nullptr);
}

TEST_F(TrelkShadow, VanishingBlocksGoOnceTheKidHasSteppedAwayOrDied) {
  for (bool dies : {false, true}) {
    SCOPED_TRACE(dies);
    start([](RoomDef& d) { d.place<objTrelkblockdestroy>(192, 480); });
    kid()->y = 471;  // standing on the block
    fx::step(3);
    auto* b = first<objTrelkblockdestroy>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->image_index, 4);
    fx::step(3);
    EXPECT_EQ(instance_number(objTrelkblockdestroy::kIndex), 1) << "stays while he stands on it";
    if (dies) kid()->instance_destroy();
    else kid()->x = 300;
    fx::step(2);
    EXPECT_EQ(instance_number(objTrelkblockdestroy::kIndex), 0);
  }
}

TEST_F(TrelkShadow, ClocksComeEvery100StepsAndFadeInAndOut) {
  start([](RoomDef& d) { d.place<objTrelkGenerateClock>(0, 0); });
  kid()->frozen = 1;
  fx::step(99);
  EXPECT_EQ(instance_number(objTrelkClock::kIndex), 0);
  fx::step();
  ASSERT_EQ(instance_number(objTrelkClock::kIndex), 1);
  auto* c = first<objTrelkClock>();
  double id = c->id;
  EXPECT_GE(c->x, 100);
  EXPECT_LE(c->x, 700);
  fx::step(100);
  EXPECT_EQ(c->state, 1);
  EXPECT_NEAR(c->image_xscale, 1.5, 0.01);  // about twice its size when it goes
  EXPECT_EQ(instance_number(objTrelkClock::kIndex), 2);
  fx::step(100);
  EXPECT_FALSE(fx::alive(id));
}

}  // namespace
