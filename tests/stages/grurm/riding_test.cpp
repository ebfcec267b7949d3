// The Yoshi stage's riding gimmicks on a fixture room: the spawners' periods
// and the one that never started, the killer stopped by the first spawner,
// the block that kills a rider one step after he loses Yoshi, and the jet
// blocks that answer every bullet with a jet and stay.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/globals.h"
#include "gimmicks/field_water.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/objBlock.h"
#include "grurm_fixture.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stages/grurm/jet_blocks.h"
#include "stages/grurm/riding.h"

using namespace engine;

namespace {

class GrurmRiding : public grurm::Test {
 protected:
  // Visits the live instances of T, so a count says how many exist now and not how many were ever
  // made.
  template <class T>
  int count() {
    int n = 0;
    engine::with<T>([&](T&) { ++n; });
    return n;
  }
};

// With a period of 24, Yoshis come on steps 1, 25, 49, 73 and 97. The checks fall on step 1 with
// one, step 24 still with one, step 25 with two and step 97 with five. As living Yoshis are
// counted, the earlier ones must also still be there.
TEST_F(GrurmRiding, SpawnersMakeAYoshiEachPeriodOnceStartedAndNeverIfNot) {
  struct Case {
    const char* kind;
    std::function<void(RoomDef&, bool)> place;
    int period;
  } cases[] = {
      {"objGribYoshiSpawner",
       [](RoomDef& d, bool go) {
         // An alarm of 1 runs out on the first step, while -1 means it is not running. Setting it
         // here makes the test independent of how a real room starts its spawners.
         d.place<objGribYoshiSpawner>(400, 100, [go](objGribYoshiSpawner& s) { s.alarm[0] = go ? 1 : -1; });
       },
       24},
      {"objJurmYoshiSpawner",
       [](RoomDef& d, bool go) {
         d.place<objJurmYoshiSpawner>(400, 100, [go](objJurmYoshiSpawner& s) { s.alarm[0] = go ? 1 : -1; });
       },
       25},
      {"objGribYoshiSpawnerBoss",
       [](RoomDef& d, bool go) {
         d.place<objGribYoshiSpawnerBoss>(400, 100, [go](objGribYoshiSpawnerBoss& s) { s.alarm[0] = go ? 1 : -1; });
       },
       100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    start([&](RoomDef& d) { c.place(d, true); });
    fx::step();
    EXPECT_EQ(count<objYoshi>(), 1) << "the started alarm runs out on the first step";
    fx::step(c.period - 1);
    EXPECT_EQ(count<objYoshi>(), 1);
    fx::step();
    EXPECT_EQ(count<objYoshi>(), 2);
    fx::step(3 * c.period);
    EXPECT_EQ(count<objYoshi>(), 5) << "on and on, with nobody near";
    objYoshi* y = first<objYoshi>();
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->x, 400) << "each Yoshi drops from the spawner's own spot";

    start([&](RoomDef& d) { c.place(d, false); });
    fx::step(3 * c.period);
    EXPECT_EQ(count<objYoshi>(), 0) << "no alarm started, no Yoshi";
  }
}

// The spike overlaps the spawner from the start and moves slowly, so it is still touching after
// two steps. The same setup with objJurmYoshiSpawner must leave its speed at 2 and 1, which shows
// that the stop belongs to one kind of spawner alone.
TEST_F(GrurmRiding, OnlyTheFirstSpawnerStopsTheKillersItOverlaps) {
  for (bool grib : {true, false}) {
    SCOPED_TRACE(grib);
    start([grib](RoomDef& d) {
      if (grib)
        d.place<objGribYoshiSpawner>(400, 300);
      else
        d.place<objJurmYoshiSpawner>(400, 300);
      d.place<objSpikeUp>(396, 300, [](objSpikeUp& s) {
        s.hspeed = 2;
        s.vspeed = 1;
      });
    });
    fx::step(2);
    objSpikeUp* s = first<objSpikeUp>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->hspeed, grib ? 0 : 2);
    EXPECT_EQ(s->vspeed, grib ? 0 : 1);
  }
}

TEST_F(GrurmRiding, TheKillerBlockKillsOnFootAtOnceAndARiderOneStepLater) {
  for (bool riding : {false, true}) {
    SCOPED_TRACE(riding);
    start([](RoomDef& d) {
      for (int i = 0; i < 8; ++i) d.place<objBlock>(256 + 32 * i, 352);
      d.place<objPlayer>(300, 343);
    });
    if (riding) {
      // The Kid rides once this control exists. The step lets it run before the killer block
      // arrives, so the block's first touch meets a settled rider.
      instance_create<objYoshiControl>(0, 0);
      fx::step();
    }
    ASSERT_TRUE(instance_exists<objPlayer>());
    // The block is created on top of the Kid, who stands at 300, 343, so contact comes on the very
    // next step without any walking. On foot that step is already the death; for a rider it takes
    // two.
    instance_create<objGribInstaYoshiMurder>(290, 320);
    fx::step();
    if (!riding) {
      EXPECT_FALSE(instance_exists<objPlayer>());
      EXPECT_EQ(global.death, 1);
      continue;
    }
    // The first touch only loses Yoshi, with the usual grace...
    EXPECT_TRUE(instance_exists<objPlayer>());
    EXPECT_FALSE(instance_exists<objYoshiControl>());
    EXPECT_TRUE(instance_exists<objYoshiLost>());
    EXPECT_EQ(global.death, 0);
    // ...which the block's next step takes away again.
    fx::step();
    EXPECT_FALSE(instance_exists<objPlayer>());
    EXPECT_EQ(global.death, 1);
  }
}

// The jet's speed follows the block's name, 2 pixels a step along one axis, with up negative
// because y grows downward. The PG kinds send objPastelGreenWater and the PB kinds objWater2, so
// the green flag picks which water to count.
TEST_F(GrurmRiding, EveryBulletOnAJetBlockSendsAJetOfItsSizeAndTheBlockStays) {
  struct Case {
    const char* kind;
    std::function<void(RoomDef&)> place;
    bool green;
    double hs, vs;
  } cases[] = {
      {"PBDown", [](RoomDef& d) { d.place<objGribPBDown>(400, 300); }, false, 0, 2},
      {"PBUp", [](RoomDef& d) { d.place<objGribPBUp>(400, 300); }, false, 0, -2},
      {"PBLeft", [](RoomDef& d) { d.place<objGribPBLeft>(400, 300); }, false, -2, 0},
      {"PBRight", [](RoomDef& d) { d.place<objGribPBRight>(400, 300); }, false, 2, 0},
      {"PGDown", [](RoomDef& d) { d.place<objGribPGDown>(400, 300); }, true, 0, 2},
      {"PGUp", [](RoomDef& d) { d.place<objGribPGUp>(400, 300); }, true, 0, -2},
      {"PGLeft", [](RoomDef& d) { d.place<objGribPGLeft>(400, 300); }, true, -2, 0},
      {"PGRight", [](RoomDef& d) { d.place<objGribPGRight>(400, 300); }, true, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    start([&](RoomDef& d) {
      c.place(d);
      // The stored place function returns nothing, so the block is reached as the last instance
      // added to the room. Unequal scales, 2 and 3, would expose a jet that swapped width and
      // height.
      d.instances.back().xscale = 2;
      d.instances.back().yscale = 3;
    });
    for (int shot = 1; shot <= 2; ++shot) {
      instance_create<objBullet>(416, 348);  // the middle of the block once it moves
      fx::step();
      EXPECT_FALSE(instance_exists<objBullet>()) << "the block swallows the bullet";
      int waters = c.green ? count<objPastelGreenWater>() : count<objWater2>();
      // The count runs on over both shots: the second expects two jets, so the first must not have
      // gone or been replaced.
      EXPECT_EQ(waters, shot) << "a jet for every bullet";
      // The block is counted as an objPlayerKiller, which suits all eight kinds at once. Exactly
      // one also means that the jets do not count as killers.
      EXPECT_EQ(count<objPlayerKiller>(), 1) << "the block stays";
    }
    Instance* w = c.green ? static_cast<Instance*>(first<objPastelGreenWater>()) : first<objWater2>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->image_xscale, 2);
    EXPECT_EQ(w->image_yscale, 3);
    EXPECT_EQ(w->hspeed, c.hs);
    EXPECT_EQ(w->vspeed, c.vs);
  }
}

}  // namespace
