// rBrumoltRoom's anchors: the switch board, spike groups and diamond routes tie up.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "assets/rooms.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objSave.h"
#include "stages/brumolt/backdrop.h"
#include "stages/brumolt/objBrumoltDiamond.h"
#include "stages/brumolt/spikes.h"
#include "tests/gimmicks/hazards_fixture.h"
#include "stages/brumolt/globals_brumolt.h"

using namespace engine;

namespace {

class BrumoltRoom : public hz::Test {};

TEST_F(BrumoltRoom, EachSwitchOnceAndTheStartingDiamondsCloseTheirGroups) {
  // The globals start afresh, so no switch entry or other progress from an earlier test can reach
  // the room.
  global = Globals{};
  ASSERT_TRUE(fx::start(rBrumoltRoom));
  std::set<double> switches;
  // insert reports false for a trg already in the set, so a number used by two switches fails at
  // once and is named in the message.
  with<objBrumoltTrigger2>([&](objBrumoltTrigger2& t) { EXPECT_TRUE(switches.insert(t.trg).second) << t.trg; });
  EXPECT_EQ(switches.size(), 15u);
  std::map<double, int> perGroup;
  with<objBrumoltSpike>([&](objBrumoltSpike& s) {
    // Spikes left at trg 0 are fixed scenery that no switch writes to, so they stay out of the 49.
    // Groups 1 to 5, 7 to 10 and 14 have two spikes each, 6 and 11 have four, 12 has five, and 13
    // and 15 have eight.
    if (s.trg > 0) ++perGroup[s.trg];
  });
  int moving = 0;
  for (auto& [trg, n] : perGroup) moving += n;
  EXPECT_EQ(moving, 49);
  EXPECT_EQ(instance_number<objBrumoltDiamond>(), 5);
  // Legs each diamond may travel; the shuttling one keeps going far past its two stops.
  std::map<double, double> legs;
  // Diamonds are keyed by their x, which works because the five starting columns all differ. This
  // is read before any step or shot can change times.
  with<objBrumoltDiamond>([&](objBrumoltDiamond& d) { legs[d.x] = d.times; });
  EXPECT_EQ(legs, (std::map<double, double>{{480, 2}, {832, 3}, {1536, 1}, {1952, 4}, {2432, 20}}));
  // A slide takes one step to notice the switch and six to cover 32 pixels, so eight steps let the
  // covered groups finish.
  fx::step(8);
  // Diamonds rest on switches 1, 4, 8, 10 and 13 at entry.
  for (int t = 1; t <= 15; ++t) {
    bool covered = t == 1 || t == 4 || t == 8 || t == 10 || t == 13;
    EXPECT_EQ(globalBrumolt.trigger2[t], covered ? 1 : 0) << "switch " << t;
  }
  // Groups 13 and 15 are placed on the same eight spots. With the last diamond on switch 13, the
  // first group must be fully out while the other has not moved.
  with<objBrumoltSpike>([&](objBrumoltSpike& s) {
    if (s.trg == 1 || s.trg == 13) {
      EXPECT_EQ(s.count, 32) << "group " << s.trg;
    }
    if (s.trg == 15 || s.trg == 14) {
      EXPECT_EQ(s.count, 0) << "group " << s.trg;
    }
  });
}

}  // namespace

namespace {

// The room's fixed counts: solid scenery, standing spikes, fields, saves.
TEST_F(BrumoltRoom, PlacesTheCountsOfItsScenery) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rBrumoltRoom));
  // Only the sum of the five skins is fixed, so swapping one skin for another leaves this check
  // unchanged.
  int skins = instance_number<objBrumoltBlock1>() + instance_number<objBrumoltBlock2>() +
              instance_number<objBrumoltBlock3>() + instance_number<objBrumoltBlock4>() +
              instance_number<objBrumoltBlock5>();
  EXPECT_EQ(skins, 598);
  int blocks = 0;
  with<objBlock>([&](objBlock& b) {
    // with also visits kinds derived from objBlock, so the index is compared to count plain blocks
    // only.
    if (b.object_index == objBlock::kIndex) ++blocks;
  });
  EXPECT_EQ(blocks, 100);
  struct Kind {
    int index, placed;
  };
  const Kind kinds[] = {
      {objBrumoltSpikeUp::kIndex, 41},   {objBrumoltSpikeDown::kIndex, 23}, {objBrumoltSpikeLeft::kIndex, 26},
      {objBrumoltSpikeRight::kIndex, 23}, {objBrumoltMiniUp::kIndex, 1},    {objBrumoltMiniDown::kIndex, 5},
      {objBrumoltMiniLeft::kIndex, 7},   {objBrumoltMiniRight::kIndex, 4},  {objLowGravityField::kIndex, 30},
      {objHighGravityField::kIndex, 22}, {objSave::kIndex, 4},              {objSaveBlocker::kIndex, 3},
  };
  for (const Kind& k : kinds) {
    int n = 0;
    for (Instance* i : instances_of(k.index))
      if (i->object_index == k.index) ++n;
    EXPECT_EQ(n, k.placed) << object_get_name(k.index);
  }
}

}  // namespace
