// The screen shower's window, the albatross triggers' 90-step window, the
// warp fade-in and the first room's cherry burst.
#include <gtest/gtest.h>

#include "assets/rooms.h"
#include "gimmicks/hazard_cherries.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"
#include "stages/melbovo/setpieces.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class MelbovoSetPieces : public hz::Test {};

objPlayer* still(objPlayer* kid) {
  kid->gravity = 0;
  kid->vspeed = 0;
  kid->hspeed = 0;
  return kid;
}

TEST_F(MelbovoSetPieces, ScreenShowerShowsTheWholeRoomOnlyWhileTheKidStandsAtIt) {
  hz::start([](RoomDef& d) { d.place<objMelbovoScreenShower>(64, 480); });
  auto* kid = still(instance_create<objPlayer>(300, 480));
  fx::step();
  EXPECT_FALSE(view_visible[1]);
  kid->x = 80;
  fx::step();
  EXPECT_TRUE(view_visible[1]) << "in the same step";
  kid->x = 300;
  fx::step();
  EXPECT_FALSE(view_visible[1]);
}

// The two triggers of the scrap room, far apart; the Kid is put into the first
// one for `stay` steps, then into the second one `delay` steps after entering.
TEST_F(MelbovoSetPieces, AlbatrossNeedsTheSecondTriggerWithinNinetySteps) {
  struct Case {
    int stay, delay;
    bool firstFirst, shown;
  };
  for (const Case& c : {Case{1, 30, true, true}, Case{1, 88, true, true}, Case{1, 95, true, false},
                        Case{20, 85, true, true}, Case{20, 100, true, false}, Case{1, 30, false, false}}) {
    hz::start([](RoomDef& d) {
      d.height = 1824;
      d.place<objMelbovoTrigger>(0, 1184, [](objMelbovoTrigger& t) {
         t.trg = 1;
         t.script = scrMelbovoTempAlbatross;
       }).yscale = 2.5;
      d.place<objMelbovoTrigger>(288, 1808, [](objMelbovoTrigger& t) {
         t.trg = 0;
         t.partner = 1;
         t.script = scrMelbovoTempAlbatross;
       }).xscale = 8;
    });
    auto* kid = instance_create<objPlayer>(0, 0);
    // Held in place: the far-apart triggers stand in open air.
    auto hold = [kid](double x, double y, int n) {
      for (int i = 0; i < n; ++i) {
        kid->x = x;
        kid->y = y;
        still(kid);
        fx::step();
      }
    };
    if (c.firstFirst) hold(16, 1200, c.stay);
    hold(600, 1400, c.delay - (c.firstFirst ? c.stay : 0));
    hold(400, 1816, 3);
    EXPECT_EQ(instance_number<objMelbovoAlbatross>(), c.shown ? 1 : 0)
        << "stay " << c.stay << " delay " << c.delay << " first " << c.firstFirst;
    fx::step(5);
    EXPECT_LE(instance_number<objMelbovoAlbatross>(), 1) << "shown once";
  }
}

TEST_F(MelbovoSetPieces, WarpFadesInAndAnOpaqueOneStaysAsItIs) {
  hz::start([](RoomDef& d) {
    d.place<objWarp>(100, 100, [](objWarp& w) { w.image_alpha = 0; });
    d.place<objWarp>(300, 100);
    d.place<objMelbovoWarpAlpha>(0, 0);
  });
  fx::step(50);
  EXPECT_NEAR(instance_find<objWarp>(0)->image_alpha, 0.5, 1e-9);
  EXPECT_EQ(instance_find<objWarp>(1)->image_alpha, 1);
  fx::step(60);
  EXPECT_NEAR(instance_find<objWarp>(0)->image_alpha, 1, 1e-9);
}

TEST_F(MelbovoSetPieces, BurstTableHoldsTheRuleValuesInDoublePrecision) {
  const auto& t = melbovoBurstTable();
  ASSERT_EQ(t.size(), 108u);
  // Entries by creation order: H 0..46, A 47..93, exclamation mark 94..107.
  EXPECT_DOUBLE_EQ(t.front().direction, 358.33);
  EXPECT_DOUBLE_EQ(t.front().speed, 4);
  EXPECT_DOUBLE_EQ(t.back().direction, 340.33);
  EXPECT_DOUBLE_EQ(t.back().speed, 9.06);
  struct Telling {
    double dir, spd;
  };
  // Five of these sit within a ten-thousandth of a rounding boundary.
  for (const Telling& e : {Telling{356.42, 4.01}, Telling{322.67, 5.03}, Telling{358.78, 5.47},
                           Telling{345.14, 5.66}, Telling{359, 6.67}, Telling{359.09, 7.33},
                           Telling{355.18, 6.16}, Telling{345.52, 6.33}, Telling{343.22, 6.41},
                           Telling{338.48, 8.31}, Telling{358.32, 8.54}, Telling{352.11, 8.61},
                           Telling{345.23, 8.82}}) {
    bool found = false;
    for (const auto& x : t) found |= x.direction == e.dir && x.speed == e.spd;
    EXPECT_TRUE(found) << e.dir << " " << e.spd;
  }
  for (const auto& x : t) {
    EXPECT_GE(x.direction, 322.67);
    EXPECT_LE(x.direction, 359.09);
  }
}

TEST_F(MelbovoSetPieces, BurstFiresOnceOnTheKidOnly) {
  hz::start([](RoomDef& d) { d.place<objMelbovoNoSecretTrg>(192, 0).yscale = 7; });
  auto* bullet = instance_create<objBullet>(200, 100);
  bullet->hspeed = 0;
  fx::step();
  EXPECT_EQ(instance_number<objCherry>(), 0) << "a bullet sets nothing off";
  auto* kid = still(instance_create<objPlayer>(208, 180));
  fx::step();
  ASSERT_EQ(instance_number<objCherry>(), 108) << "all in one step";
  EXPECT_EQ(instance_number<objMelbovoNoSecretTrg>(), 0);
  const objCherry* c0 = instance_find<objCherry>(0);
  EXPECT_NEAR(c0->speed, 7.52, 1e-9);
  EXPECT_NEAR(instance_find<objCherry>(107)->speed, 17.0328, 1e-9);
  kid->x = 208;
  fx::step();
  EXPECT_EQ(instance_number<objCherry>(), 108) << "a second touch does nothing";
}

// The last climb's top strip is a plain autosave warp: the boss room is the
// next room in room order.
TEST_F(MelbovoSetPieces, LastRoomsWarpLandsInTheBossRoom) {
  for (double difficulty : {0.0, 3.0}) {
    fx::reset();
    global = Globals{};
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(rMelbovoFin));
    global.difficulty = difficulty;
    objWarpAutosaveNext* top = first<objWarpAutosaveNext>();
    ASSERT_NE(top, nullptr);
    with<objPlayer>([](objPlayer& k) { k.instance_destroy(); });
    still(instance_create<objPlayer>(top->x + 100, top->y + 2));
    fx::step(2);
    EXPECT_EQ(room, rMelbovoBoss) << difficulty;
    // The new Kid's create event saves when the warp asked for it.
    EXPECT_EQ(global.saveRoom == "rMelbovoBoss", difficulty < 3) << "no autosave on Impossible";
  }
}

}  // namespace
