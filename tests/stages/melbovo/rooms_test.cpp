// The stage's rooms keep the anchors and counts their layout must hold.
#include <gtest/gtest.h>

#include "assets/ids/melbovo.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/hazard_spikes.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/cards.h"
#include "stages/melbovo/legs.h"
#include "stages/melbovo/moon.h"
#include "stages/melbovo/parallax.h"
#include "stages/melbovo/puppet.h"
#include "stages/melbovo/setpieces.h"
#include "stages/melbovo/spikes.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Starts the stage's rooms by index and compares what they create with figures written down here.
// One table covers size, counts and exit for eleven rooms; the other tests pick single rooms and
// check positions and settings that a count would not show. Before a test moves on to a further
// room it calls fx::reset and assigns fresh Globals, then fx::start, so that state from the room
// before does not carry over. A layout edit that adds or removes a counted object needs its figure
// changed here too.
class MelbovoRooms : public hz::Test {};

// Adds up eight types: four directions, full size and mini. Card spikes are left out, as cards()
// counts them.
int spikes() {
  return instance_number<objMelbovoSpikeUp>() + instance_number<objMelbovoSpikeDown>() +
         instance_number<objMelbovoSpikeLeft>() + instance_number<objMelbovoSpikeRight>() +
         instance_number<objMelbovoSpikeMiniUp>() + instance_number<objMelbovoSpikeMiniDown>() +
         instance_number<objMelbovoSpikeMiniLeft>() + instance_number<objMelbovoSpikeMiniRight>();
}

// Card blocks, their ghosts, card spikes and triggers of every suit.
int cards() {
  int n = 0;
  // The kinds are passed as run-time indices, which lets one loop add them up. Suits A to D have a
  // block, an off block and a trigger each, while the spike pair is listed for C alone. A new card
  // kind must be added to this list, or the table's totals will not include it.
  for (int kind : {objMelbovoCardBlockA::kIndex, objMelbovoCardBlockB::kIndex, objMelbovoCardBlockC::kIndex,
                   objMelbovoCardBlockD::kIndex, objMelbovoCardBlockAOff::kIndex, objMelbovoCardBlockBOff::kIndex,
                   objMelbovoCardBlockCOff::kIndex, objMelbovoCardBlockDOff::kIndex, objMelbovoCardSpikeC::kIndex,
                   objMelbovoCardSpikeCOff::kIndex, objMelbovoCardBlockTriggerA::kIndex,
                   objMelbovoCardBlockTriggerB::kIndex, objMelbovoCardBlockTriggerC::kIndex,
                   objMelbovoCardBlockTriggerD::kIndex})
    n += instance_number(kind);
  return n;
}

TEST_F(MelbovoRooms, RoomsHoldTheirAnchorsAndCounts) {
  struct Case {
    int room;
    double w, h;
    int spikes, gifts, balloons, markers;
    // A value of 0 or more is the room index the exit must lead to. A negative value skips the
    // exit check, and -1 and -2 are treated alike.
    double exitTo;
    // Defaults to 0, so a row for a room without cards can leave it off, as rMelbovo0 does.
    int cards = 0;
  };
  // Read the rMelbovo1 row as 1600 by 608, 77 spikes, no gift, one balloon, one marker, an exit to
  // rMelbovo2 and 28 card objects.
  for (const Case& c : {Case{rMelbovo0, 800, 608, 3, 0, 0, 1, double(rMelbovo1)},
                        Case{rMelbovo1, 1600, 608, 77, 0, 1, 1, double(rMelbovo2), 28},
                        Case{rMelbovo2, 800, 1216, 87, 0, 3, 1, double(rMelbovo3), 6},
                        Case{rMelbovo3, 2400, 608, 7, 0, 0, 1, double(rMelbovo4)},
                        Case{rMelbovo4, 1984, 608, 86, 0, 0, 1, double(rMelbovo5), 8},
                        Case{rMelbovo5, 800, 608, 42, 1, 1, 1, double(rMelbovo6)},
                        Case{rMelbovo6, 800, 608, 10, 1, 0, 1, double(rMelbovo7)},
                        Case{rMelbovo7, 800, 608, 42, 0, 0, 1, double(rMelbovoFin), 47},
                        Case{rMelbovoFin, 800, 1824, 173, 0, 4, 1, -1, 11},
                        Case{rMelbovoSecret_Scrap, 800, 1824, 17, 0, 1, 1, -1, 29},
                        Case{rMelbovoMoon, 1600, 1835, 0, 0, 0, 0, -2}}) {
    fx::reset();
    global = Globals{};
    ASSERT_TRUE(fx::start(c.room));
    EXPECT_EQ(room_width, c.w);
    EXPECT_EQ(room_height, c.h);
    EXPECT_EQ(spikes(), c.spikes) << room_get_name(c.room);
    EXPECT_EQ(instance_number<objMelbovoPuppetGift>(), c.gifts);
    EXPECT_EQ(instance_number<objMelbovoBalloon>(), c.balloons);
    EXPECT_EQ(instance_number<objMelbovoRoom>(), c.markers);
    EXPECT_EQ(cards(), c.cards) << room_get_name(c.room);
    if (c.exitTo >= 0) {
      auto* exit = first<objRoomChanger>();
      ASSERT_NE(exit, nullptr);
      EXPECT_EQ(exit->roomTo, c.exitTo);
      // The exit stands exactly at the right edge, so its x follows the room's width: 1984 in
      // rMelbovo4, for instance.
      EXPECT_EQ(exit->x, c.w);
    }
  }
}

// The room nothing leads to: its only way out is home, its balloon is fast,
// and of its two albatross triggers the one over the pit is the partner.
TEST_F(MelbovoRooms, TheScrappedRoomLeadsHome) {
  ASSERT_TRUE(fx::start(rMelbovoSecret_Scrap));
  EXPECT_EQ(instance_number<objMelbovoRailing>(), 155);
  EXPECT_EQ(instance_number<objScreenWrap>(), 2);
  auto* warp = first<objWarp>();
  ASSERT_NE(warp, nullptr);
  EXPECT_EQ(warp->roomTo, rMelbovo0);
  auto* balloon = first<objMelbovoBalloon>();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->max_vspeed, 100);
  // The partner is recognised by its field, not by creation order, so placing the triggers the
  // other way round would still pass.
  int partners = 0;
  with<objMelbovoTrigger>([&partners](objMelbovoTrigger& t) {
    EXPECT_EQ(t.script, scrMelbovoTempAlbatross);
    if (t.partner != 0) {
      ++partners;
      EXPECT_EQ(t.y, 1808);
    }
  });
  // This count also backs the loop above, whose checks would not run at all in a room without
  // triggers.
  EXPECT_EQ(instance_number<objMelbovoTrigger>(), 2);
  EXPECT_EQ(partners, 1);
}

// The last climb: its rails, wraps, killer floor and the hidden top strip
// that lands in the boss room.
TEST_F(MelbovoRooms, TheLastClimbKeepsItsAnchors) {
  ASSERT_TRUE(fx::start(rMelbovoFin));
  EXPECT_EQ(instance_number<objMelbovoRailing>(), 99);
  // The test goes to rMelbovo3 and then back to rMelbovoFin. Instance pointers are therefore
  // fetched only after the last start, since they belong to the room that is running.
  fx::reset();
  global = Globals{};
  ASSERT_TRUE(fx::start(rMelbovo3));
  EXPECT_EQ(instance_number<objMelbovoRailing>(), 66);
  EXPECT_EQ(instance_number<objBlock>(), 5);
  fx::reset();
  global = Globals{};
  ASSERT_TRUE(fx::start(rMelbovoFin));
  EXPECT_EQ(instance_number<objScreenWrap>(), 6);
  auto* floor = first<objKillerBlock>();
  ASSERT_NE(floor, nullptr);
  // The room is 1824 high, so the floor begins right at its bottom edge, below the visible part.
  EXPECT_EQ(floor->y, 1824);
  EXPECT_EQ(floor->image_xscale, 27);
  auto* top = first<objWarpAutosaveNext>();
  EXPECT_EQ(instance_number<objWarpAutosaveNext>(), 1);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->x, 327);
  EXPECT_EQ(top->y, -1);
  // Exact comparison works because 6.625 has an exact binary form.
  EXPECT_EQ(top->image_xscale, 6.625);
  EXPECT_FALSE(top->visible);
  // These four places account for all four balloons that the table counts in this room.
  const double at[][2] = {{712, 1344}, {512, 1120}, {416, 656}, {584, 536}};
  for (const auto& b : at) {
    bool found = false;
    // The flag is or-ed, so a balloon visited later cannot clear a match already found; the order
    // of the balloons plays no part.
    with<objMelbovoBalloon>([&found, &b](objMelbovoBalloon& o) { found |= o.x == b[0] && o.y == b[1]; });
    EXPECT_TRUE(found) << "balloon at " << b[0] << ", " << b[1];
  }
}

TEST_F(MelbovoRooms, PlacedSettingsAreKept) {
  ASSERT_TRUE(fx::start(rMelbovo0));
  EXPECT_EQ(instance_number<objBlockInvis>(), 3);
  // Sprites are checked one by one because the block count would stay at 3 even if a placed block
  // lost its own sprite.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(instance_find<objBlockInvis>(i)->sprite_index, sprMelbovoBlock);
  ASSERT_EQ(instance_number<objMelbovoNoSecretTrg>(), 1);
  EXPECT_EQ(first<objMelbovoNoSecretTrg>()->image_yscale, 7);
  fx::reset();
  global = Globals{};
  ASSERT_TRUE(fx::start(rMelbovo1));
  ASSERT_NE(first<objSmoothCamera>(), nullptr);
  EXPECT_EQ(first<objSmoothCamera>()->snapDiv, 8);
  EXPECT_EQ(instance_number<objMiniBlock>(), 1);
  EXPECT_EQ(instance_number<objSave>(), 2);
  EXPECT_EQ(instance_number<objSaveBlocker>(), 3);
  bool under = false;
  // Depth is part of the match: a larger depth draws further back, so a spike at the right spot
  // with a smaller one could show in front of the tile.
  with<objMelbovoSpikeDown>([&under](objMelbovoSpikeDown& s) { under |= s.x == 864 && s.y == 352 && s.depth == 1000002; });
  EXPECT_TRUE(under) << "the spike under the wall's top tile";
  fx::reset();
  global = Globals{};
  ASSERT_TRUE(fx::start(rMelbovo4));
  EXPECT_EQ(instance_number<objMelbovoRailing>(), 49);
  auto* item = first<objVashmereSecretItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, 22);
  EXPECT_EQ(item->x, 896);
  EXPECT_EQ(item->y, 128);
  ASSERT_NE(first<objMelbovoScreenShower>(), nullptr);
  EXPECT_EQ(first<objMelbovoScreenShower>()->y, 480);
  fx::reset();
  global = Globals{};
  ASSERT_TRUE(fx::start(rMelbovo5));
  bool hidden = false;
  with<objMelbovoSpikeUp>([&hidden](objMelbovoSpikeUp& s) { hidden |= s.x == 544 && s.y == 400 && s.depth == 1000002; });
  EXPECT_TRUE(hidden) << "the spike under the pillar's tile";
  fx::reset();
  global = Globals{};
  ASSERT_TRUE(fx::start(rMelbovo6));
  auto* gift = first<objMelbovoPuppetGift>();
  ASSERT_NE(gift, nullptr);
  // A box placed without settings re-arms to more than 100 in the puppet tests, so 40 shows that
  // this room's own value was kept.
  EXPECT_EQ(gift->cooldown, 40);
  EXPECT_EQ(gift->cooldown2, 40);
  EXPECT_EQ(instance_number<objMelbovo_BGController>(), 1);
}

}  // namespace
