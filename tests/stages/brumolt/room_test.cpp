// rBrumoltRoom's anchors: the switch board, spike groups and diamond routes tie up.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "stages/brumolt/objBrumoltDiamond.h"
#include "stages/brumolt/spikes.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class BrumoltRoom : public hz::Test {};

TEST_F(BrumoltRoom, EachSwitchOnceAndTheStartingDiamondsCloseTheirGroups) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rBrumoltRoom));
  std::set<double> switches;
  with<objBrumoltTrigger2>([&](objBrumoltTrigger2& t) { EXPECT_TRUE(switches.insert(t.trg).second) << t.trg; });
  EXPECT_EQ(switches.size(), 15u);
  std::map<double, int> perGroup;
  with<objBrumoltSpike>([&](objBrumoltSpike& s) {
    if (s.trg > 0) ++perGroup[s.trg];
  });
  int moving = 0;
  for (auto& [trg, n] : perGroup) moving += n;
  EXPECT_EQ(moving, 49);
  EXPECT_EQ(instance_number<objBrumoltDiamond>(), 5);
  fx::step(8);
  // Diamonds rest on switches 1, 4, 8, 10 and 13 at entry.
  for (int t = 1; t <= 15; ++t) {
    bool covered = t == 1 || t == 4 || t == 8 || t == 10 || t == 13;
    EXPECT_EQ(global.trigger2[t], covered ? 1 : 0) << "switch " << t;
  }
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
