// The boss's bubble in a closed box: a default bubble lands fifteen times in
// all, each landing throwing orbs by its even-rounded target.
#include <map>
#include <set>

#include "final/boss_attacks/bubble.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_attacks/shockwave.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

// Follows bubbles through a walled box by comparing which ids exist before and after each step. A
// bubble whose id disappears counts as landed, and the orbs that are new in that step are credited
// to its target scale. The second test checks the opposite case, a rising bubble that must not
// count a block as a landing.
class FinalBoss1Bubble : public gamefx::GameTest {
 protected:
  FinalBoss1Bubble() : GameTest("final_boss1_bubble") {}
  void boxRoom() {
    global.gameStarted = 1;
    int r = fx::room("rFB1BubbleTest", [](RoomDef& d) {
      d.width = 1600;
      d.height = 608;
      for (int x = 0; x < 1600; x += 32) d.place<objBlock>(x, 512);
      for (int y = 0; y < 512; y += 32) {
        d.place<objBlock>(0, y);
        d.place<objBlock>(1568, y);
      }
    });
    ASSERT_TRUE(fx::start(r));
  }
};

TEST_F(FinalBoss1Bubble, ADefaultBubbleLandsFifteenTimesWithOrbsByItsRoundedTarget) {
  boxRoom();
  instance_create<objMirvoFBPBubble>(800, 150);
  std::set<int> seen;
  std::map<int, double> target;  // bubble id -> target scale
  std::map<double, int> landings;
  std::set<int> orbs_seen;
  std::map<double, int> orbs_by_target;
  for (int i = 0; i < 3000 && (instance_number<objMirvoFBPBubble>() > 0 || i == 0); i++) {
    std::set<int> before;
    with<objMirvoFBPBubble>([&](objMirvoFBPBubble& b) {
      before.insert(b.id);
      // Noted while the bubble is alive, since its scale can't be read after it has gone.
      target[b.id] = b.target_scale;
    });
    fx::step();
    std::set<int> after;
    with<objMirvoFBPBubble>([&](objMirvoFBPBubble& b) { after.insert(b.id); });
    int new_orbs = 0;
    // The insert reports true only for an id not met before, so an orb is counted in its first
    // step alone.
    with<objMirvoFBPOrb>([&](objMirvoFBPOrb& o) { new_orbs += orbs_seen.insert(o.id).second; });
    for (int id : before) {
      if (!after.count(id)) {
        landings[target[id]]++;
        orbs_by_target[target[id]] += new_orbs;
        // When several bubbles land in one step, the first takes the whole count. The totals still
        // add up if those bubbles share a target.
        new_orbs = 0;
      }
    }
  }
  // Numbers double as the scale drops by 0.25: 1 + 2 + 4 + 8 = 15. Quarters are exact in binary,
  // so they work as map keys.
  EXPECT_EQ(landings, (std::map<double, int>{{0.25, 8}, {0.5, 4}, {0.75, 2}, {1, 1}}));
  EXPECT_EQ(orbs_by_target[1], 3);
  EXPECT_EQ(orbs_by_target[0.75], 2 * 3);
  EXPECT_EQ(orbs_by_target[0.5], 4 * 2);
  EXPECT_EQ(orbs_by_target[0.25], 8 * 2);
}

TEST_F(FinalBoss1Bubble, ARisingBubblePassesThroughABlockAboveIt) {
  boxRoom();
  for (int x = 640; x < 960; x += 32) instance_create<objBlock>(x, 320);
  auto* b = static_cast<objMirvoFBPBubble*>(find_instance(scrFBPBubble(800, 400, 0.5, 0.5, 90, 14)));
  const double b_id = b->id;
  fx::step(12);
  EXPECT_TRUE(fx::alive(b_id));
  // The row of blocks has its top at 320 and the bubble began below it at 400, so it has crossed
  // the row, and no shockwave means no landing.
  EXPECT_LT(b->y, 320);
  EXPECT_EQ(instance_number<objMirvoFBPShockwave>(), 0);
}

}  // namespace
