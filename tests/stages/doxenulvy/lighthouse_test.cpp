// The lighthouse stage's rules on small rooms: the carried water level, breath,
// the cherry ring, the room changers, the tower's rising row, the lamp's cog,
// the dot Kid's restorer and the ghost boss.
#include <algorithm>
#include <cmath>

#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "stages/doxenulvy/dotkid.h"
#include "stages/doxenulvy/killers.h"
#include "stages/doxenulvy/life.h"
#include "stages/doxenulvy/light.h"
#include "stages/doxenulvy/platforms.h"
#include "stages/doxenulvy/sound.h"
#include "stages/doxenulvy/transitions.h"
#include "stages/doxenulvy/water.h"
#include "stageflow/objWarps.h"
#include "stages/globals_stages.h"

namespace {

using namespace engine;

class Doxenulvy : public hz::Test {
 protected:
  objPlayer* kid() { return first<objPlayer>(); }
  objDoxen_WaterLevel* level() { return first<objDoxen_WaterLevel>(); }
  objDoxen_ShaderWater* body() { return first<objDoxen_ShaderWater>(); }
  // A flooded room with its water body's surface at `surface`.
  static void flooded(RoomDef& d, double surface) {
    d.place<objDoxen_WaterLevel>(0, -64);
    d.place<objDoxen_WaterMarker>(32, -64);
    Placement& w = d.place<objDoxen_ShaderWater>(0, surface);
    w.xscale = 25;
    w.yscale = 4;
  }
};

TEST_F(Doxenulvy, WaterMovesAtMostItsSpeedAStepAndANewRequestReplacesTheOld) {
  hz::start([](RoomDef& d) { flooded(d, 448); });
  struct Case {
    double amount, speed;
    int steps;
    double surface;
  };
  // +32 at 2 takes 16 steps; a remainder below the speed is moved in one step.
  for (Case c : {Case{32, 2, 15, 418}, Case{32, 2, 16, 416}, Case{5, 2, 3, 443}, Case{-96, 4, 24, 544}}) {
    body()->y = 448;
    level()->relativeLevel = c.amount;
    level()->riseSpeed = c.speed;
    fx::step(c.steps);
    EXPECT_DOUBLE_EQ(body()->y, c.surface) << c.amount << " at " << c.speed;
    EXPECT_DOUBLE_EQ(level()->relativeLevel, c.amount - (448 - c.surface));
  }
  level()->relativeLevel = 0;
  body()->y = 448;
  // A second cog while the first rise runs: the rest is its amount, from where the water is.
  auto* cogA = instance_create<objDoxen_WaterTrigger>(-200, -200);
  double start = body()->y;
  level()->relativeLevel = 64;
  level()->riseSpeed = 2;
  fx::step(5);
  cogA->riseAmt = -20;
  auto* k = instance_create<objPlayer>(400, 100);
  cogA->col_objPlayer(*k);
  k->instance_destroy();
  fx::step(10);
  EXPECT_DOUBLE_EQ(body()->y, start - 10 + 20);
  EXPECT_DOUBLE_EQ(level()->relativeLevel, 0);
}

TEST_F(Doxenulvy, TheHeightCarriesThroughAnEdgeAndNotThroughARestart) {
  int b = fx::room("rDxWaterB", [](RoomDef& d) { flooded(d, 500); });
  int a = fx::room("rDxWaterA", [b](RoomDef& d) {
    flooded(d, 448);
    d.place<objPlayerStart>(700, 300);
    Placement& e = d.place<objDoxen_RoomTransition>(800, 0, [b](objDoxen_RoomTransition& t) {
      t.roomTo = b;
      t.smoothTransition = 1;
    });
    e.xscale = 1.25;
    e.yscale = 19;
  });
  global = Globals{};
  ASSERT_TRUE(fx::start(a));
  fx::step();
  level()->relativeLevel = 40;
  fx::step(10);  // 20 of the 40 moved: surface at 428
  kid()->x = 801;
  kid()->y = 300;
  fx::step(2);
  ASSERT_EQ(room, b);
  ASSERT_TRUE(kid());
  EXPECT_NEAR(kid()->x, 1, 3.5) << "out at the facing edge";
  // The next room takes the carried surface, and the rise goes on there.
  EXPECT_LE(body()->y, 428);
  fx::step(20);
  EXPECT_DOUBLE_EQ(body()->y, 408);
  EXPECT_EQ(level()->resetLevel, 1);
  // Any other entry takes the room's own height and drops what was pending.
  level()->relativeLevel = 30;
  room_restart();
  fx::step();
  EXPECT_DOUBLE_EQ(body()->y, 500);
  EXPECT_DOUBLE_EQ(level()->relativeLevel, 0);
}

TEST_F(Doxenulvy, BreathLasts190StepsUnderWaterAndComesBackFourTimesAsFast) {
  hz::start([](RoomDef& d) {
    flooded(d, 0);
    d.instances.back().yscale = 19;
    d.place<objDoxen_BreathHandler>(0, -96);
    d.place<objBlock>(0, 576).xscale = 25;
  });
  auto* k = instance_create<objPlayer>(400, 567);
  k->frozen = 1;
  auto* b = first<objDoxen_BreathHandler>();
  fx::step(189);
  EXPECT_EQ(b->breath, 1);
  EXPECT_TRUE(fx::alive(k->id));
  // Out for one step, in again: 1, 5, then down to the kill at 0.
  body()->y = 10000;
  fx::step();
  EXPECT_EQ(b->breath, 5);
  body()->y = 0;
  fx::step(4);
  EXPECT_EQ(b->breath, 1);
  double kidId = k->id;
  fx::step();
  EXPECT_FALSE(fx::alive(kidId)) << "drowned on the step the breath reached 0";
  fx::step();
  EXPECT_EQ(b->breath, 190) << "full again while there is no Kid";
  // Refilling can overshoot by up to 3 and then stops.
  b->breath = 187;
  body()->y = 10000;
  instance_create<objPlayer>(400, 567)->frozen = 1;
  fx::step(3);
  EXPECT_EQ(b->breath, 191);
}

TEST_F(Doxenulvy, TheRingPlacesItsCherriesAThirdOfATurnApartAndTakesThemAlong) {
  hz::start();
  auto* ring = instance_create<objDoxen_CherryCircle>(400, 300);
  ring->dt = 0;
  fx::step(40);
  EXPECT_EQ(ring->radius, 80);
  ASSERT_EQ(instance_number<objDoxen_Cherry>(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* c = static_cast<Instance*>(find_instance(ring->cherries[static_cast<size_t>(i)]));
    ASSERT_TRUE(c);
    double a = point_direction(ring->x, ring->y, c->x, c->y);
    EXPECT_NEAR(std::fmod(a + 360, 360), 120.0 * i, 1e-6);
  }
  ring->instance_destroy();
  fx::step();
  EXPECT_EQ(instance_number<objDoxen_Cherry>(), 0);
  // Destroyed before its first step: no cherries left behind.
  instance_create<objDoxen_CherryCircle>(400, 300)->instance_destroy();
  fx::step();
  EXPECT_EQ(instance_number<objDoxen_Cherry>(), 0);
  // Thrown out of the room, it goes once far enough past the edge, not at it.
  auto* thrown = instance_create<objDoxen_CherryCircle>(700, 300);
  thrown->speed = 6;
  thrown->direction = 0;
  thrown->alarm[0] = -1;
  double id = thrown->id;
  fx::step(30);  // x 880: out of the room by less than radius + 16
  EXPECT_TRUE(fx::alive(id));
  fx::step(10);
  EXPECT_FALSE(fx::alive(id));
}

TEST_F(Doxenulvy, DelayedDoorOpensAfterASecondAndTheWhiteningExitRemovesTheKidWithoutADeath) {
  int end = fx::room("rDxEnd", [](RoomDef&) {});
  int door = fx::room("rDxDoor", [end](RoomDef& d) {
    d.place<objDoxen_DelayWarp>(384, 288, [end](objDoxen_DelayWarp& w) { w.roomTo = end; });
    d.place<objPlayerStart>(384, 272);
    d.place<objBlock>(352, 304).xscale = 3;
  });
  global = Globals{};
  ASSERT_TRUE(fx::start(door));
  fx::step(49);
  EXPECT_EQ(room, door);
  fx::step(2);
  EXPECT_EQ(room, end);

  int top = fx::room("rDxTop", [end](RoomDef& d) {
    d.place<objDoxen_WhitenTransition>(384, -32, [end](objDoxen_WhitenTransition& w) { w.roomTo = end; });
  });
  ASSERT_TRUE(fx::start(top));
  auto* k = instance_create<objPlayer>(400, 4);  // brushing it from inside: nothing
  fx::step();
  EXPECT_TRUE(fx::alive(k->id));
  k->y = -2;
  k->vspeed = 0;
  double deaths = global.death;
  fx::step();
  EXPECT_EQ(instance_number<objPlayer>(), 0);
  EXPECT_EQ(global.death, deaths);
  fx::step(49);
  EXPECT_EQ(room, top);
  fx::step();
  EXPECT_EQ(room, end);
}

TEST_F(Doxenulvy, TheTowerRowRisesFromAShotSaveEvenWhenRefusedAndStopsAt192) {
  struct Case {
    const char* what;
    double difficulty;
    bool viaTrigger;
  };
  for (Case c : {Case{"Medium, tower save", 0, false}, Case{"Very Hard, the trigger at the foot", 2, true}}) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& d) {
      for (int i = 0; i < 11; ++i) d.place<objDoxen_RisePlatform>(224 + 32.0 * i, 1792);
      d.place<objDoxen_TowerSave>(384, 1760);
      d.place<objDoxen_PlatformTrigger>(512, 1760, [](objDoxen_PlatformTrigger& t) {
        if (global.difficulty <= 1) t.instance_destroy();
      });
      d.height = 1824;
    });
    global.difficulty = c.difficulty;
    room_restart();
    fx::step();
    EXPECT_EQ(instance_exists<objDoxen_TowerSave>(), !c.viaTrigger) << "no save on the hardest two";
    EXPECT_EQ(instance_exists<objDoxen_PlatformTrigger>(), c.viaTrigger);
    if (c.viaTrigger) {
      auto* k = instance_create<objPlayer>(520, 1770);
      first<objDoxen_PlatformTrigger>()->col_objPlayer(*k);
      k->instance_destroy();
    } else {
      auto* s = first<objDoxen_TowerSave>();
      s->canSave = 0;  // refused, yet the row starts
      s->ev_user(0);
    }
    fx::step(10);
    auto* p = first<objDoxen_RisePlatform>();
    EXPECT_NEAR(p->y, 1792 - 20, 2.01);
    fx::step(800);
    for (Instance* i : instances_of(objDoxen_RisePlatform::kIndex)) EXPECT_DOUBLE_EQ(i->y, 192);
  }
}

TEST_F(Doxenulvy, TheLampGoesOutAtTheCogFlickersAndTheDarkRoomFollowsAfter100Steps) {
  int dark = rDoxenInsideLighthouseDark;
  hz::start([](RoomDef& d) {
    d.place<objDoxen_LighthouseInsideCone>(396, 304);
    d.place<objDoxen_LighthouseTrigger>(400, 208);
    d.place<objDoxen_PitchBendMarker>(0, -32);
    d.place<objRoomChanger>(128, 224);
    d.place<objRoomChanger>(644, 224);
  });
  fx::step();
  EXPECT_EQ(globalStages.light, 1);
  auto* cog = first<objDoxen_LighthouseTrigger>();
  auto* k = instance_create<objPlayer>(400, 230);
  cog->col_objPlayer(*k);
  k->instance_destroy();
  EXPECT_EQ(instance_number<objRoomChanger>(), 0) << "no way out once touched";
  EXPECT_EQ(first<objDoxen_PitchBend>()->pitchTimer, 0);
  int at = 0;
  std::vector<std::pair<int, double>> changes;
  double was = globalStages.light;
  for (; at < 99 && room != dark; ++at) {
    fx::step();
    if (globalStages.light != was) changes.push_back({at + 1, was = globalStages.light});
  }
  std::vector<std::pair<int, double>> expected = {{20, 1}, {40, 0}, {70, 1}};
  EXPECT_EQ(changes, expected);
  EXPECT_NE(room, dark);
  fx::step();
  EXPECT_EQ(room, dark);
  EXPECT_EQ(view_xview[0], 0);
}

TEST_F(Doxenulvy, TheRestorerKeepsTheDotKidAcrossMarkedRoomsAndARestartClearsIt) {
  int c = fx::room("rDxDotC", [](RoomDef& d) { d.place<objDoxen_Save>(200, 200); });
  int b = fx::room("rDxDotB", [](RoomDef& d) {
    d.place<objDoxen_DotkidRestorerMarker>(0, -32);
    d.place<objDoxen_Save>(200, 200);
  });
  int a = fx::room("rDxDotA", [](RoomDef& d) {
    d.place<objDoxen_DotkidRestorer>(0, -32);
    d.place<objDoxen_DotkidRestorerMarker>(32, -32);
    d.place<objDoxen_DotkidSwap>(400, 300);
  });
  global = Globals{};
  ASSERT_TRUE(fx::start(a));
  auto* k = instance_create<objPlayer>(-300, -300);
  k->frozen = 1;
  first<objDoxen_DotkidSwap>()->col_objPlayer(*k);
  EXPECT_EQ(global.dotkid, 1);
  EXPECT_EQ(first<objDoxen_DotkidRestorer>()->dotkid, 1);
  // The world's room start clears the global; the restorer puts it back in a marked room.
  room_goto(b);
  global.dotkid = 0;
  fx::step();
  EXPECT_EQ(global.dotkid, 1);
  EXPECT_EQ(kid()->mask_index, sprPlayerMaskDot);
  first<objDoxen_Save>()->ev_user(0);
  EXPECT_EQ(first<objDoxen_Save>()->canSave, 1) << "saves refuse the small Kid";
  // Restart: both cleared before the reload.
  keyboard_key_press(global.restartButton[0]);
  fx::step();
  keyboard_key_release(global.restartButton[0]);
  EXPECT_EQ(global.dotkid, 0);
  EXPECT_EQ(first<objDoxen_DotkidRestorer>()->dotkid, 0);
  room_goto(c);
  fx::step();
  EXPECT_FALSE(instance_exists<objDoxen_DotkidRestorer>()) << "gone in the first room without a marker";
}

TEST_F(Doxenulvy, ASmallKidLeavingTheMarkedRoomsIsNormalAgainAndCanSave) {
  int c = fx::room("rDxDotOut", [](RoomDef& d) { d.place<objDoxen_Save>(200, 200); });
  int a = fx::room("rDxDotIn", [](RoomDef& d) {
    d.place<objDoxen_DotkidRestorer>(0, -32);
    d.place<objDoxen_DotkidRestorerMarker>(32, -32);
    d.place<objDoxen_DotkidSwap>(400, 300);
  });
  global = Globals{};
  ASSERT_TRUE(fx::start(a));
  auto* k = instance_create<objPlayer>(-300, -300);
  k->frozen = 1;
  first<objDoxen_DotkidSwap>()->col_objPlayer(*k);
  ASSERT_EQ(global.dotkid, 1);
  room_goto(c);
  global.dotkid = 0;  // as the world controller's room start leaves it
  fx::step();
  EXPECT_EQ(global.dotkid, 0) << "nothing puts the small Kid back outside the marked rooms";
  EXPECT_FALSE(instance_exists<objDoxen_DotkidRestorer>());
  ASSERT_TRUE(kid());
  kid()->x = 200;  // in the room, where a save may be made
  kid()->y = 200;
  first<objDoxen_Save>()->ev_user(0);
  EXPECT_EQ(first<objDoxen_Save>()->canSave, 0) << "the save takes him";
}

TEST_F(Doxenulvy, TheGhostBossTakesFiveHitsFiftyStepsApartAndHoldsTheExitsMeanwhile) {
  hz::start([](RoomDef& d) { d.place<objWarp>(700, 500); });
  // Without a Kid it neither moves nor counts its phases; its flicker still runs out.
  auto* g = instance_create<objDoxen_EnemyGhost>(400, 300);
  EXPECT_EQ(instance_number<objWarp>(), 0) << "the warps are switched off while it lives";
  double gid = g->id;
  int hits = 0;
  for (int t = 0; t < 400 && fx::alive(gid); ++t) {
    auto* b = instance_create<objBullet>(g->x, g->y);
    double before = g->hp;
    g->col_objBullet(*b);
    if (g->hp < before) ++hits;
    if (fx::alive(b->id)) b->instance_destroy();
    fx::step();
    if (!fx::alive(gid)) break;
  }
  EXPECT_EQ(hits, 5);
  EXPECT_FALSE(fx::alive(gid));
  EXPECT_EQ(instance_number<objDoxen_CherryCircle>(), 0);
  fx::step();
  EXPECT_EQ(instance_number<objWarp>(), 1) << "back once it is gone";
}

// No save stands in the tower on the two hardest difficulties: the trigger at its
// foot starts the row, and the Kid rides it to the top.
TEST_F(Doxenulvy, OnVeryHardTheTowerIsClimbedFromTheTriggerAtItsFoot) {
  global = Globals{};
  global.difficulty = 2;
  ASSERT_TRUE(fx::start(rDoxenInsideLighthouseDark2));
  EXPECT_FALSE(instance_exists<objDoxen_TowerSave>());
  ASSERT_TRUE(instance_exists<objDoxen_PlatformTrigger>());
  if (!kid()) instance_create<objPlayer>(384, 1760);
  auto walk = [](int key, int steps) {
    keyboard_key_press(key);
    fx::step(steps);
    keyboard_key_release(key);
  };
  walk(static_cast<int>(global.rightButton[0]), 45);  // onto the trigger
  // The killers jut past the middle of the row from either wall by turns: ride
  // on the side the next one leaves clear.
  double firstId = kid()->id;
  for (int t = 0; t < 860; ++t) {
    objPlayer* k = kid();
    ASSERT_TRUE(k && k->id == firstId) << "the Kid died on the way up, step " << t;
    int row = std::min(48, static_cast<int>((k->y + 8) / 32) / 4 * 4);  // the next jut's row
    bool leftJut = row % 8 == 0;
    double target = leftJut ? 440 : 356;
    keyboard_key_release(static_cast<int>(global.leftButton[0]));
    keyboard_key_release(static_cast<int>(global.rightButton[0]));
    if (k->x < target - 2) keyboard_key_press(static_cast<int>(global.rightButton[0]));
    if (k->x > target + 2) keyboard_key_press(static_cast<int>(global.leftButton[0]));
    fx::step();
  }
  keyboard_key_release(static_cast<int>(global.leftButton[0]));
  keyboard_key_release(static_cast<int>(global.rightButton[0]));
  ASSERT_TRUE(kid()) << "the Kid died on the way up";
  EXPECT_LT(kid()->y, 200);
  for (Instance* i : instances_of(objDoxen_RisePlatform::kIndex)) EXPECT_DOUBLE_EQ(i->y, 192);
}

}  // namespace
