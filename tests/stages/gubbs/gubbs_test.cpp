// The bamboo stage's rules on small fixture rooms: the warps, the rise and fall
// platforms, fake blocks and the spike restyler, the moon climb, the boss's
// hit rule and clock, its timeline counts, the backdrop colours and the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "assets/ids/blocks.h"
#include "assets/ids/gubbs.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/gubbs/boss.h"
#include "stages/gubbs/cherries.h"
#include "stages/gubbs/overlays.h"
#include "stages/gubbs/platforms.h"
#include "stages/gubbs/warps.h"

namespace {

using namespace engine;

// --- Rooms -------------------------------------------------------------------

// What each room places, by kind: the whole count, the blocks, the eight spike
// kinds (up, down, right, left, then the minis) and the gravity arrows.
TEST(GubbsRooms, EveryRoomPlacesItsCountsByKind) {
  // The total covers every placement, including kinds that have no column here. rGubbStage7 has 82
  // blocks and one up arrow, so 7 of its 90 placements show up in the total alone. Since the rows
  // are filled by position, a new field has to be added to each of them at the same place.
  struct Case {
    int room;
    int total, blocks;
    int spikes[8];
    int up, down;
  } cases[] = {
      {rGubbSecret1, 149, 48, {17, 24, 3, 4, 0, 3, 0, 0}, 1, 1},
      {rGubbSecret2, 292, 92, {26, 21, 9, 5, 47, 28, 4, 9}, 5, 5},
      {rGubbStage1, 210, 88, {24, 17, 18, 9, 19, 5, 1, 5}, 1, 1},
      {rGubbStage2, 269, 113, {17, 20, 8, 12, 17, 26, 18, 14}, 3, 3},
      {rGubbStage3, 367, 157, {22, 21, 8, 16, 28, 26, 13, 23}, 4, 2},
      {rGubbTransition1, 100, 81, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
      {rGubbStage4, 297, 152, {31, 14, 8, 14, 6, 24, 3, 3}, 3, 3},
      {rGubbStage5, 271, 99, {15, 14, 7, 10, 19, 16, 9, 6}, 3, 3},
      {rGubbStage6, 302, 144, {30, 17, 6, 5, 17, 19, 6, 7}, 3, 3},
      {rGubbStage7, 90, 82, {0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
      {rGubbBoss1, 88, 0, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
      {rGubbEnd, 83, 38, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
  };
  // The order here must match the columns of spikes[], because index k pairs the two. In both
  // halves right comes before left: rGubbStage2 ends in 18, 14 for mini right and mini left. With
  // two kinds swapped, only the rooms where their counts differ would fail.
  const int kinds[8] = {objSpikeUp::kIndex, objSpikeDown::kIndex, objSpikeRight::kIndex, objSpikeLeft::kIndex,
                        objMiniUp::kIndex,  objMiniDown::kIndex,  objMiniRight::kIndex,  objMiniLeft::kIndex};
  for (const Case& c : cases) {
    // The definition is read straight from the room table, without starting the game, so these are
    // the counts as placed, before any creation code runs.
    const RoomDef* d = room_def(c.room);
    // Fatal because d is dereferenced below. It ends the whole test, so the rooms after a missing
    // one are not looked at.
    ASSERT_NE(d, nullptr) << room_get_name(c.room);
    // The comparison gives 0 or 1, which is added up. It matches the exact kind index, so a
    // placement of a derived kind does not count for its parent.
    auto count = [&](int kind) {
      int n = 0;
      for (const Placement& p : d->instances) n += p.object == kind;
      return n;
    };
    EXPECT_EQ(static_cast<int>(d->instances.size()), c.total) << room_get_name(c.room);
    EXPECT_EQ(count(objBlock::kIndex), c.blocks) << room_get_name(c.room);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(count(kinds[k]), c.spikes[k]) << room_get_name(c.room) << " spike kind " << k;
    EXPECT_EQ(count(objRotateKidUp::kIndex), c.up) << room_get_name(c.room);
    EXPECT_EQ(count(objRotateKidDown::kIndex), c.down) << room_get_name(c.room);
  }
}

// Shared ground for the tests on small rooms. A test calls start() first, then creates its objects
// and the Kid, sets the fields it needs and steps the game. Tests that loop over cases call
// start() again for each one, and pointers from the earlier round must not be used after that.
class GubbsStage : public gamefx::GameTest {
 protected:
  GubbsStage() : gamefx::GameTest("gubbs") {}
  // Builds an 800 pixel wide room with one visible view and starts the game in it. setup runs
  // after the defaults, so it can override them. The default height is 608; the moon test passes
  // 6080, ten times that.
  void start(const std::function<void(RoomDef&)>& setup = {}, const std::string& name = "rGubbTest",
             double h = 608) {
    int r = fx::room(name, [setup, h](RoomDef& d) {
      d.width = 800;
      d.height = h;
      d.views_enabled = true;
      d.views[0].visible = true;
      if (setup) setup(d);
    });
    // A fatal failure in a helper leaves only the helper: the calling test goes on, and its later
    // checks then fail too.
    ASSERT_TRUE(fx::start(r));
    // Set on every start, so no case depends on the value an earlier one left behind.
    global.grav = 1;
  }
  // Clears the new Kid's gravity so that it does not pull him away from the given point. Most
  // tests need him to stay on, or well away from, an object for an exact number of steps.
  objPlayer* kidAt(double x, double y) {
    auto* k = instance_create<objPlayer>(x, y);
    k->gravity = 0;
    return k;
  }
  // Counts the voices of one sound that no earlier call has counted. The insert succeeds only for
  // a new id, so a voice still listed from before adds nothing. The sound is compared first, so
  // ids of other sounds are not marked and can still be counted by a later call.
  int started(int sound) {
    int n = 0;
    for (const auto& v : audio_voices())
      if (v.sound == sound && seen_.insert(v.id).second) ++n;
    return n;
  }
  // Lasts for the whole test and is not cleared by start(). In a test that loops over cases, a
  // voice counted in one case is therefore not counted again in the next.
  std::set<double> seen_;
};

// --- Warps -------------------------------------------------------------------

TEST_F(GubbsStage, RoomsStandInTheirOrderAndWarpNextTakesTheFollowingOne) {
  // The next-room warps rely on the table: the main path from the first room to
  // the seventh, the transition between the third and the fourth, runs in it.
  const int order[] = {rGubbSecret1, rGubbSecret2, rGubbStage1, rGubbStage2, rGubbStage3, rGubbTransition1,
                       rGubbStage4,  rGubbStage5,  rGubbStage6, rGubbStage7, rGubbBoss1,  rGubbEnd};
  // Twelve rooms make eleven pairs. The bound stops before the last one, so nothing is expected
  // about what follows rGubbEnd.
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    EXPECT_EQ(room_next(order[i]), order[i + 1]) << room_get_name(order[i]);
  // Touching the warp in a room of the path enters the following one.
  for (int from : {rGubbStage1, rGubbStage3, rGubbTransition1, rGubbStage6}) {
    // The previous round ended in another room through its warp, so each round begins from a reset
    // fixture.
    fx::reset();
    ASSERT_TRUE(fx::start(from));
    auto* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr) << room_get_name(from);
    // The warp is brought to the Kid, wherever the room's own start put him, so the test needs no
    // way through the real room.
    instance_create<objGubbWarpNext>(kid->x - 16, kid->y - 16);
    fx::step(2);
    EXPECT_EQ(room, room_next(from)) << room_get_name(from);
  }
}

// Impossible is difficulty 3 here, and 2 is the last value that must still ask for the save.
TEST_F(GubbsStage, WarpNextAsksForAnAutosaveBelowImpossibleOnly) {
  for (double difficulty : {0.0, 2.0, 3.0}) {
    start();
    global.difficulty = difficulty;
    // Cleared in each round, since the 1 expected at difficulty 2 would otherwise still be able to
    // stand when difficulty 3 expects 0.
    global.autosave = 0;
    instance_create<objGubbWarpNext>(400, 300);
    kidAt(410, 310);
    fx::step();
    EXPECT_EQ(global.autosave, difficulty < 3 ? 1 : 0) << difficulty;
  }
}

// --- Platforms, fake blocks, spikes -----------------------------------------

TEST_F(GubbsStage, RiseAndFallPlatformsStartOnlyFromRestUnderTheKid) {
  // The two kinds move through different fields: the rising one through yspeed, the falling one
  // through vspeed. Each row therefore expects 0 in the field its kind does not use. preset is
  // applied to the rising kind only.
  struct Case {
    const char* name;
    bool rise;
    double preset;  // a speed other code gave the platform
    bool kidOnTop;
    double yspeed, vspeed;  // after one step
  } cases[] = {
      {"rise, Kid on it", true, 0, true, -2, 0},
      {"rise, no Kid on it", true, 0, false, 0, 0},
      {"rise, already moving", true, -5, true, -5, 0},
      {"fall, Kid on it", false, 0, true, 0, 2},
      {"fall, no Kid on it", false, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    start();
    // Both branches are cast to Instance* to give the conditional one common type. The later casts
    // to objPlatform are unchecked, so they hold only while both kinds derive from it.
    Instance* p = c.rise ? static_cast<Instance*>(instance_create<objPlatformRiseGubb>(320, 320))
                         : static_cast<Instance*>(instance_create<objPlatformFallGubb>(320, 320));
    if (c.rise) static_cast<objPlatform*>(p)->yspeed = c.preset;
    // At x 336 the Kid is 16 pixels in from the platform's x, and at x 100 he is 220 pixels to its
    // left. In both cases he is 9 pixels above its y of 320, so only the horizontal place decides.
    objPlayer* k = kidAt(c.kidOnTop ? 336 : 100, 311);  // standing on it
    k->vspeed = 0;
    fx::step();
    EXPECT_EQ(static_cast<objPlatform*>(p)->yspeed, c.yspeed) << c.name;
    EXPECT_EQ(static_cast<double>(p->vspeed), c.vspeed) << c.name;
  }
}

// No Kid is in the room, so nothing but the platform's own speed keeps it going: 30 steps at 2
// pixels take it from 320 to 260.
TEST_F(GubbsStage, RisePlatformNeverStopsOnceStarted) {
  start();
  auto* p = instance_create<objPlatformRiseGubb>(320, 320);
  p->yspeed = -2;
  fx::step(30);
  EXPECT_EQ(p->y, 320 - 60);
}

TEST_F(GubbsStage, FakeBlocksVanishOnTouchWithTheBlockSound) {
  start();
  auto* sand = instance_create<objSandFakeGubb>(320, 320);
  auto* robot = instance_create<objRobotFakeGubb>(600, 320);
  // The ids are kept because the touched block is destroyed during the step; after that its
  // pointer must not be read, while its id can still be looked up.
  int sandId = sand->id, robotId = robot->id;
  kidAt(336, 336);
  fx::step();
  EXPECT_FALSE(fx::alive(sandId));
  EXPECT_TRUE(fx::alive(robotId));
  EXPECT_EQ(started(sndBlockChange), 1);
  // A second Kid is created for the robot block. The first one stood 264 pixels to its left, which
  // is why it survived the first step.
  kidAt(616, 336);
  fx::step();
  EXPECT_FALSE(fx::alive(robotId));
  EXPECT_EQ(started(sndBlockChange), 1) << "one more";
  // Two kinds of their own: neither stands in for the other in a kind check.
  EXPECT_LT(object_get_parent(objRobotFakeGubb::kIndex), 0);
  EXPECT_LT(object_get_parent(objSandFakeGubb::kIndex), 0);
}

// The order of creation is what is tested. The spike made before the restyler changes at once,
// with no step. The one made after it keeps its sprite until the next step. The mini spike is not
// given the big spike's sprite even then.
TEST_F(GubbsStage, SpikeRestylerActsAtCreateAndOnceMoreAStepLater) {
  start();
  auto* early = instance_create<objSpikeUp>(0, 0);
  instance_create<objGubbSpikes>(0, 0);
  auto* late = instance_create<objSpikeLeft>(64, 0);
  auto* mini = instance_create<objMiniUp>(128, 0);
  EXPECT_EQ(early->sprite_index, sprGubbSpikeU);
  EXPECT_NE(late->sprite_index, sprGubbSpikeL);
  fx::step();
  EXPECT_EQ(late->sprite_index, sprGubbSpikeL);
  EXPECT_NE(mini->sprite_index, sprGubbSpikeU);
}

TEST_F(GubbsStage, SpikeSwitchAppearsOnlyWhenTheKidStartsInTheCorner) {
  for (bool inCorner : {true, false}) {
    start();
    // The scale stretches the zone that begins at 672, 0. The first Kid is 96 pixels right of that
    // point and 64 below it, the second is far to the left and low in the room.
    instance_create<objGubbSpikeSwitchCreator>(672, 0)->image_xscale = 4;
    first<objGubbSpikeSwitchCreator>()->image_yscale = 4;
    kidAt(inCorner ? 768 : 100, inCorner ? 64 : 500);
    fx::step(3);
    EXPECT_EQ(instance_number<objSpikeSwitch>(), inCorner ? 1 : 0);
    // The creator is gone in both cases, so a Kid who walks into the corner later gets no switch
    // from it.
    EXPECT_FALSE(instance_exists<objGubbSpikeSwitchCreator>());
    // Skips the case without a switch. If the switch is missing where it is expected, the count
    // above has already reported it.
    if (auto* s = first<objSpikeSwitch>()) {
      EXPECT_EQ(s->x, 640);
      EXPECT_EQ(s->y, 224);
      EXPECT_EQ(s->depth, 2);
    }
  }
}

// --- Moon climb ---------------------------------------------------------------

TEST_F(GubbsStage, MoonLiftShakesAtStep640AndIsPutBackAtTheTopEveryStep) {
  // The extra height leaves the lift, which begins at 1000, inside the room for its whole way up
  // to 224.
  start({}, "rGubbMoonTest", 6080);
  auto* lift = instance_create<objMovingPlatform>(352, 1000);
  lift->vspeed = -1;
  auto* cam = instance_create<objGubbShakeCamera>(0, 0);
  auto* moon = instance_create<objMoonGubb>(0, 0);
  fx::step(10);
  EXPECT_NEAR(lift->y, 990, 1);  // 1 pixel a step
  // Ten steps are already done, so 629 more stop at 639, one short of the step that starts the
  // shaking.
  fx::step(630 - 1);
  ASSERT_EQ(moon->t, 639);
  fx::step();
  // The shake is set to 75 and loses its first 0.1 within the same step. The tolerance is there
  // because 0.1 has no exact binary form.
  EXPECT_NEAR(cam->shake_mag, 75 - 0.1, 1e-9);
  fx::step();
  EXPECT_NEAR(cam->shake_mag, 75 - 0.2, 1e-9);
  fx::step(60);
  EXPECT_EQ(lift->y, 224);
  // The slow fading cannot account for this zero: after 62 steps at 0.1 each, 68.8 would be left.
  // The shake is cut off when the lift arrives at the top.
  EXPECT_EQ(cam->shake_mag, 0);
  // The lift keeps rising at 16 and the moon puts it back each step it overshoots.
  EXPECT_EQ(lift->yspeed, -16);
  for (int i = 0; i < 3; ++i) {
    fx::step();
    EXPECT_EQ(lift->y, 224) << i;
    EXPECT_EQ(cam->shake_mag, 0) << i;
  }
}

// --- Hit rule -------------------------------------------------------------------

TEST_F(GubbsStage, CherryHitRule) {
  // A hit counts only when the cherry's hurt is 1 and the boss's counter is 0. It then takes one
  // hit point, sets the counter to 50 and hurt to 0, so 8 becomes 7. From 1 it reaches 0 and the
  // Kid dies. With no boss in the room there are no hit points to take, and even a cherry with
  // hurt 0 kills.
  struct Case {
    const char* name;
    bool boss;
    double hp, counter, hurt, noDeath;
    bool dies;
    double hpAfter, counterAfter, hurtAfter;
  } cases[] = {
      {"armed, counter 0", true, 8, 0, 1, 0, false, 7, 50, 0},
      {"counter running", true, 8, 10, 1, 0, false, 8, 10, 1},
      {"spent", true, 8, 0, 0, 0, false, 8, 0, 0},
      {"last hit point", true, 1, 0, 1, 0, true, 0, 50, 0},
      {"debug no death", true, 8, 0, 1, 1, false, 8, 0, 1},
      {"no boss, spent", false, 0, 0, 0, 0, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    start();
    global.debugNoDeath = c.noDeath;
    objGubbBoss* boss = nullptr;
    if (c.boss) {
      boss = instance_create<objGubbBoss>(400, 608);
      // Set after creation, so that they replace whatever the boss starts with.
      boss->playerHP = c.hp;
      boss->fuck = c.counter;
    }
    auto* cherry = instance_create<objGubbCherry3>(400, 300);
    cherry->hurt = c.hurt;
    objPlayer* kid = kidAt(400, 300);
    // Calling the collision handler directly gives exactly one hit. No step runs, so the boss
    // cannot count the 50 down before it is checked.
    cherry->col_objPlayer(*kid);
    EXPECT_EQ(instance_exists<objPlayer>(), !c.dies) << c.name;
    EXPECT_EQ(cherry->hurt, c.hurtAfter) << c.name;
    if (boss) {
      EXPECT_EQ(boss->playerHP, c.hpAfter) << c.name;
      EXPECT_EQ(boss->fuck, c.counterAfter) << c.name;
      // The cherry turns half transparent only if this hit changed its hurt. In the "spent" case
      // hurt was 0 from the start, set by the test and not by a hit, so the alpha stays 1.
      EXPECT_EQ(cherry->image_alpha, c.hurtAfter == c.hurt ? 1 : 0.5) << c.name;
      EXPECT_EQ(started(sndBossHit), c.hpAfter < c.hp ? 1 : 0) << c.name;
    }
  }
}

TEST_F(GubbsStage, PathCherryKillsWhateverTheHitPoints) {
  start();
  instance_create<objGubbBoss>(400, 608);
  auto* path = instance_create<objGubbCherryPath1>(0, 0);
  // The Kid goes to the place the cherry has after its creation, which need not be the 0, 0 passed
  // in. A boss is present, so an objGubbCherry3 would cost him a hit point here, while this kind
  // kills at once.
  kidAt(path->x, path->y);
  fx::step();
  EXPECT_FALSE(instance_exists<objPlayer>());
}

// --- Boss clock, display and end ------------------------------------------------

TEST_F(GubbsStage, BossClockRunsOnlyWhileTheKidLives) {
  start();
  global.debugNoDeath = 1;
  auto* boss = instance_create<objGubbBoss>(400, 608);
  objPlayer* kid = kidAt(40, 40);
  fx::step();
  EXPECT_EQ(boss->t, 1);
  EXPECT_EQ(boss->bossHP, 5684);
  // Destroyed directly, as debugNoDeath is on. The five steps that follow must leave the clock at
  // 1.
  kid->instance_destroy();
  fx::step(5);
  EXPECT_EQ(boss->t, 1);
}

TEST_F(GubbsStage, InvulnerableKidIsShownHalfTransparent) {
  start();
  auto* boss = instance_create<objGubbBoss>(400, 608);
  objPlayer* kid = kidAt(40, 40);
  // A counter of 2 gives two half transparent steps. The third step, with the counter at 0, makes
  // the Kid opaque again.
  boss->fuck = 2;
  fx::step();
  EXPECT_EQ(kid->image_alpha, 0.5);
  fx::step();
  EXPECT_EQ(kid->image_alpha, 0.5);
  fx::step();
  EXPECT_EQ(kid->image_alpha, 1);
  EXPECT_EQ(boss->fuck, 0);
}

// The item needs at least 6 hit points and must not have been taken before; 6 and 5 are the two
// sides of that limit. When it appears, the warp is created at y 1512, below the 608 pixel high
// room and out of reach. Otherwise it stands at 512, inside the room.
TEST_F(GubbsStage, FightEndsAt5600WithTheWarpAndMaybeTheSecret) {
  struct Case {
    const char* name;
    double hp;
    bool secretTaken;
    bool item;
    double warpY;
  } cases[] = {
      {"six hit points", 6, false, true, 1512},
      {"five hit points", 5, false, false, 512},
      {"secret already taken", 8, true, false, 512},
  };
  for (const Case& c : cases) {
    start({}, "rGubbBoss1");
    global.secretItem[3] = c.secretTaken ? 1 : 0;
    auto* boss = instance_create<objGubbBoss>(400, 608);
    kidAt(40, 40);
    // One step short of the end, so that the single step below brings the clock to 5600 without
    // playing the whole fight.
    boss->t = 5599;
    boss->bossHP = 86;
    boss->playerHP = c.hp;
    int bossId = boss->id;
    fx::step();
    EXPECT_FALSE(fx::alive(bossId)) << c.name;
    EXPECT_EQ(instance_exists<objVashmereSecretItem>(), c.item) << c.name;
    auto* warp = first<objGubbWarp>();
    ASSERT_NE(warp, nullptr) << c.name;
    EXPECT_EQ(warp->x, 384) << c.name;
    EXPECT_EQ(warp->y, c.warpY) << c.name;
    EXPECT_EQ(warp->roomTo, rGubbEnd) << c.name;
    EXPECT_TRUE(instance_exists<objGubbEndInfJump>()) << c.name;
  }
}

TEST_F(GubbsStage, EndObjectRefillsTheDoubleJump) {
  start();
  instance_create<objGubbEndInfJump>(0, 0);
  objPlayer* kid = kidAt(40, 40);
  // There is no floor in this room, so the refill cannot come from a landing.
  kid->djump = 0;
  fx::step();
  EXPECT_EQ(kid->djump, 1);
}

// --- Timeline -----------------------------------------------------------------

class GubbsTimeline : public GubbsStage {
 protected:
  // Runs the attack table from step a to step b, as the boss's step would.
  void runAttacks(objGubbBoss& boss, int a, int b) {
    // Both ends are included. Only the attack table runs, without a game step: nothing moves or
    // collides in between, so the number of instances afterwards is the number the table created.
    // Values that build up in the steps before a are not there, so a test that needs them has to
    // set them.
    for (int t = a; t <= b; ++t) {
      boss.t = t;
      gubbs::runAttackTimeline(boss);
    }
  }
  // The returned boss is good until the next start(), which the next call to this method makes.
  objGubbBoss* fight() {
    start();
    auto* boss = instance_create<objGubbBoss>(400, 608);
    kidAt(40, 40);
    return boss;
  }
};

TEST_F(GubbsTimeline, CountsOfTheRainTheFountainAndTheBurst) {
  // The counts follow from the spans. 1962 to 2079 is 118 steps at two cherries each, 236. 2425 to
  // 2452 is 28 steps at three each, 84. 1302 to 1494 is 193 steps, and firing on every second one
  // gives 97.
  struct Case {
    const char* name;
    int a, b;
    int kind;
    int count;
  } cases[] = {
      {"cherry rain at 197", 197, 197, objGubbCherry7::kIndex, 40},
      {"fountain 1962 to 2079", 1962, 2079, objGubbCherry9::kIndex, 236},
      {"burst 2425 to 2452", 2425, 2452, objGubbCherryNoKill2::kIndex, 84},
      {"spiral 74 to 147", 74, 147, objGubbCherry5::kIndex, 146},
      {"corner stream 1302 to 1494", 1302, 1494, objGubbCherry2::kIndex, 97},
  };
  for (const Case& c : cases) {
    // A new fight for each case, so that cherries of the previous span are not counted.
    objGubbBoss* boss = fight();
    runAttacks(*boss, c.a, c.b);
    EXPECT_EQ(instance_number(c.kind), c.count) << c.name;
  }
}

TEST_F(GubbsTimeline, RainRowStandsFrom0To858) {
  objGubbBoss* boss = fight();
  runAttacks(*boss, 197, 197);
  // Start values outside any real position. If no cherry exists the loop body never runs, and the
  // checks on 0 and 858 fail instead of passing unnoticed.
  double lo = 1e9, hi = -1e9;
  with<objGubbCherry7>([&](objGubbCherry7& c) {
    lo = std::min(lo, c.x);
    hi = std::max(hi, c.x);
    // The cherries start downward at 12 while gravity pulls up by 0.25 a step, so the fall is used
    // up after 48 steps.
    EXPECT_EQ(static_cast<double>(c.vspeed), 12);
    EXPECT_EQ(c.gravity, 0.25);
    EXPECT_EQ(c.gravity_direction, 90);
  });
  EXPECT_EQ(lo, 0);
  // Forty cherries have 39 gaps between them, and 858 over 39 is 22 pixels a gap.
  EXPECT_EQ(hi, 858);
  EXPECT_EQ(boss->infjump, 1);
  EXPECT_TRUE(instance_exists<objGubbCherryPath1>());
}

TEST_F(GubbsTimeline, CornerAngleTurns69OnFiringStepsThenEveryStep) {
  objGubbBoss* boss = fight();
  boss->ang1 = 0;
  runAttacks(*boss, 1302, 1494);
  // The angle is not wrapped at 360: 97 firing steps of 69 make 6693.
  EXPECT_NEAR(boss->ang1, 97 * 69, 1e-9);
  boss->ang1 = 0;
  runAttacks(*boss, 1532, 1704);
  // In this span all 173 steps turn the angle, which gives 11937, yet only 87 cherries appear, one
  // on every second step. Tying the turn to the shots would give 87 turns and fail here.
  EXPECT_NEAR(boss->ang1, 173 * 69, 1e-9);
  EXPECT_EQ(instance_number<objGubbCherry3>(), 87);
}

TEST_F(GubbsTimeline, InfiniteJumpSpans) {
  objGubbBoss* boss = fight();
  struct Case {
    int t;
    double infjump;
  } cases[] = {{196, 0}, {197, 1}, {1299, 1}, {1300, 0}, {2632, 0}, {2633, 1}};
  // One fight runs through all the cases. Each case continues at the step after the previous one's
  // end, so no step of the table runs twice and a switch made earlier still holds.
  int done = 1;
  for (const Case& c : cases) {
    runAttacks(*boss, done, c.t);
    done = c.t + 1;
    EXPECT_EQ(boss->infjump, c.infjump) << c.t;
  }
}

TEST_F(GubbsTimeline, BackdropFadesToBlackByStep1093WithoutADeath) {
  objGubbBoss* boss = fight();
  auto* back = instance_create<objBossBackGubb>(0, -608);
  // The backdrop is created one screen height up, at -608, and its creation moves it to 0.
  EXPECT_EQ(back->y, 0);
  for (int t = 1; t <= 1093; ++t) {
    boss->t = t;
    gubbs::runBackdropTimeline(*boss);
  }
  EXPECT_EQ(back->s, 0);
  EXPECT_EQ(back->v, 0);
  for (int t = 1094; t <= 1495; ++t) {
    boss->t = t;
    gubbs::runBackdropTimeline(*boss);
  }
  EXPECT_NEAR(back->v, 99.4897959178, 1e-6);
  // Frozen inside the range (the Kid dead), the rise overshoots the limit once.
  for (int i = 0; i < 5; ++i) gubbs::runBackdropTimeline(*boss);
  // The value is compared with the limit before the rise is added. 99.4898 is still below 100, so
  // the first call adds about 1.0204 and ends at 100.5102; the other four calls add nothing.
  EXPECT_NEAR(back->v, 100.510204081, 1e-6);
}

TEST_F(GubbsTimeline, OrbitCherryLandsOppositeItsStart) {
  start();
  // The start is 100 pixels right of the middle of the 800 by 608 room, at 400, 304. One step must
  // bring the cherry to the left half.
  auto* o = instance_create<objGubbCherryOrbit1>(500, 304);
  fx::step();
  EXPECT_LT(o->x, 400);
}

}  // namespace

// --- The stage route ------------------------------------------------------------

// The route from the hub door plays through every room, the fight and the
// stage-clear screen, and ends on the lobby floor with the stage cleared, its
// three items taken and no death.
TEST(GubbsRoute, ClearsTheStageWithItsThreeItems) {
  // The 28 in the replay's name, in the --stage option and in the stageCleared index below is the
  // same stage number, so the three change together.
  const std::string file = std::string(QLMR_SOURCE_DIR) + "/tests/replays/stage28.txt";
  const std::string data = ::testing::TempDir() + "qlmr_gubbs_route_data";
  const std::string dump = ::testing::TempDir() + "qlmr_gubbs_route.json";
  // Removes the data of an earlier run, so that progress saved there cannot count for this one.
  std::filesystem::remove_all(data);
  // The game runs as a separate process with its output thrown away. Its exit status and the dump
  // file are all this test learns from it.
  const std::string cmd = std::string(QLMR_BIN) + " --headless --stage 28 --replay " + file + " --data-dir " + data +
                          " --dump " + dump + " >/dev/null 2>&1";
  // Checked before the dump is read, as a failed run may have left none to parse.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(dump);
  auto j = nlohmann::json::parse(in);
  auto& g = j["globals"];
  // A key missing from the dump reads as null here, which makes the comparison fail without
  // throwing.
  EXPECT_EQ(j["room"], "rLobbyFloor2");
  EXPECT_EQ(g["stageCleared"][28], 1);
  // Items 12 and 13 are the ones placed in rGubbSecret1 and rGubbSecret2. Item 3 is the one the
  // end of the fight gives for 6 hit points or more, so the replay has to keep that many.
  for (int id : {3, 12, 13}) EXPECT_EQ(g["secretItem"][static_cast<size_t>(id)], 1) << "secret item " << id;
  EXPECT_EQ(g["death"], 0);
}
