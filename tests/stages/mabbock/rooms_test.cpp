// The boat stage's rooms against their anchors: every exit names its room,
// each cavern's water ends where its room says, the rest rooms, boss room and
// end room hold just what they list, and the scrolling rooms' enemy counts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/ids/mabbock.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_hpbar.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/mabbock/boat.h"
#include "stages/mabbock/boss.h"
#include "stages/mabbock/enemies.h"
#include "stages/mabbock/ice.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarps.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class MabbockRooms : public hz::Test {};

bool startIn(int room) {
  global = Globals{};
  return fx::start(room);
}

// Where the head of a Kid standing on the boat is, or NaN with no boat or Kid.
double standingHead() {
  auto* boat = first<objMabbockBoat>();
  auto* kid = first<objPlayer>();
  if (!boat || !kid) return std::nan("");
  return boat->bbox_top() - (kid->bbox_bottom() - kid->bbox_top());
}

TEST_F(MabbockRooms, EveryExitLeadsIntoTheStage) {
  const std::vector<std::pair<int, std::vector<int>>> exits = {
      {rIcepiercer1, {rIcepiercer2}},
      {rIcepiercer2, {rIcepiercer1, rIcepiercer3}},
      {rIcepiercer3, {rIcepiercer2, rIcepiercer4}},
      {rIcepiercer4, {rIcepiercer3, rIcepiercer5}},
      {rIcepiercer5, {rIcepiercerBonus1, rIcepiercer4, rIcepiercer6}},
      {rIcepiercerBonus1, {rIcepiercerBonus2}},
      {rIcepiercerBonus2, {rIcepiercer5, rIcepiercer5}},
      {rIcepiercer6, {rIcepiercer5, rIcepiercerSecret, rIcepiercer7}},
      {rIcepiercerSecret, {rIcepiercer6}},
      {rIcepiercer7, {rIcepiercer8}},
      {rIcepiercer8, {rIcepiercer9}},
      {rIcepiercer9, {rIcepiercer10}},
      {rIcepiercer10, {rIcepiercerBoss}},
      {rIcepiercerBoss, {rIcepiercerEnd}},
  };
  for (const auto& [room, targets] : exits) {
    SCOPED_TRACE(room_get_name(room));
    ASSERT_TRUE(startIn(room));
    std::vector<int> seen;
    with<objRoomChanger>([&](objRoomChanger& c) { seen.push_back(static_cast<int>(c.roomTo)); });
    EXPECT_EQ(seen, targets);
    EXPECT_NE(first<objPlayMusic>(), nullptr);
  }
}

TEST_F(MabbockRooms, EachCavernsWaterEndsWhereItsRoomSays) {
  struct Case {
    int room;
    double trg, start, end;
  };
  for (Case c : {Case{rIcepiercer1, 1, 544, 164}, Case{rIcepiercer2, 1, 160, 542}, Case{rIcepiercer3, 2, 544, 290},
                 Case{rIcepiercer4, 1, -64, 536}, Case{rIcepiercer6, 3, 544, 194}}) {
    SCOPED_TRACE(room_get_name(c.room));
    ASSERT_TRUE(startIn(c.room));
    int segments = 0;
    with<objMabbockTriggerWaterTop>([&](objMabbockTriggerWaterTop& w) {
      if (req(w.y, c.start)) ++segments;
    });
    EXPECT_EQ(segments, 25);
    EXPECT_EQ(instance_number<objMabbockTriggerWater>(), 1);
    global.trigger[static_cast<size_t>(c.trg)] = 1;
    fx::step(200);
    with<objMabbockTriggerWaterTop>([&](objMabbockTriggerWaterTop& w) { EXPECT_DOUBLE_EQ(w.y, c.end); });
    with<objMabbockTriggerWater>([&](objMabbockTriggerWater& w) { EXPECT_DOUBLE_EQ(w.y, c.end + 32); });
  }
}

TEST_F(MabbockRooms, TheScrollingRoomsHoldTheirWaves) {
  struct Case {
    int room;
    int brollows, warnings, katonbyons, mris, sea;
  };
  for (Case c : {Case{rIcepiercer7, 58, 53, 30, 0, 125}, Case{rIcepiercer9, 54, 54, 20, 13, 150}}) {
    SCOPED_TRACE(room_get_name(c.room));
    ASSERT_TRUE(startIn(c.room));
    EXPECT_EQ(instance_number<objMabbockBrollow>(), c.brollows);
    EXPECT_EQ(instance_number<objMabbockBrollowWarning>(), c.warnings);
    EXPECT_EQ(instance_number<objMabbockKatonbyon>(), c.katonbyons);
    EXPECT_EQ(instance_number<objMabbockMrI>(), c.mris);
    EXPECT_EQ(instance_number<objMabbockTriggerWaterTop>() + instance_number<objMabbockTriggerWater>(), c.sea);
    auto* s = first<objMabbockScrollBoundary>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->destroyOnFinish, 1);
    EXPECT_EQ(s->maxDistance, room_width - 800);
  }
}

// The first long room is crossed under its killers: no killer but a low
// Brollow reaches a Kid standing on the boat, and most fly, hang or skim
// within two cells of his head, so a jump there meets them.
TEST_F(MabbockRooms, TheFirstScrollKeepsItsKillersAHandOverTheStandingKid) {
  ASSERT_TRUE(startIn(rIcepiercer7));
  const double head = standingHead();
  ASSERT_FALSE(std::isnan(head));
  int low = 0, near = 0, far = 0;
  with<objPlayerKiller>([&](objPlayerKiller& k) {
    if (k.is<objMabbockScrollBoundary>()) return;
    if (k.bbox_bottom() >= head) {
      ++low;
      EXPECT_TRUE(k.is<objMabbockBrollow>()) << "a killer at standing height at x " << k.x;
    } else if (head - k.bbox_bottom() <= 64) {
      ++near;
    } else {
      ++far;
    }
  });
  EXPECT_EQ(low, 6) << "one low Brollow a low wave";
  EXPECT_GT(near, low + far) << low << " low, " << far << " far";
}

// The second long room flies its Brollows in columns (three at one x, so they
// wake and pass together), sets its MrIs on the water where a Kid riding on
// meets them, and hangs its spikes out of a full jump's reach but in a double
// jump's.
TEST_F(MabbockRooms, TheSecondScrollFliesColumnsAndSitsItsMrIsOnTheWater) {
  ASSERT_TRUE(startIn(rIcepiercer9));
  const double head = standingHead();
  ASSERT_FALSE(std::isnan(head));
  const double sea = first<objMabbockBoat>()->bbox_top();
  std::map<double, int> columns;
  with<objMabbockBrollow>([&](objMabbockBrollow& b) { ++columns[b.x]; });
  EXPECT_EQ(columns.size(), 18u);
  for (auto [x, n] : columns) EXPECT_EQ(n, 3) << "the column at x " << x;
  with<objMabbockMrI>([&](objMabbockMrI& m) {
    EXPECT_GE(m.bbox_bottom(), head) << "the MrI at x " << m.x << " is over the Kid's head";
    EXPECT_LT(m.bbox_top(), sea) << "the MrI at x " << m.x;
  });
  int spikes = 0;
  with<objPlayerKiller>([&](objPlayerKiller& k) {
    if (!k.is<objSpikeLeft>() && !k.is<objSpikeRight>()) return;
    ++spikes;
    const double over = head - k.bbox_bottom();
    EXPECT_GT(over, 90) << "a full jump meets the spike at x " << k.x;
    EXPECT_LT(over, 140) << "a double jump passes under the spike at x " << k.x;
  });
  EXPECT_EQ(spikes, 24);
}

TEST_F(MabbockRooms, TheShortRoomsHoldJustWhatTheyList) {
  // Placed instances; the boss room's bar is made by the boss's creation code.
  for (auto [room, placed] : {std::pair{rIcepiercer8, 35}, {rIcepiercer10, 35}, {rIcepiercerBoss, 37},
                              {rIcepiercerEnd, 37}}) {
    SCOPED_TRACE(room_get_name(room));
    const RoomDef* def = room_def(room);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(static_cast<int>(def->instances.size()), placed);
  }
  ASSERT_TRUE(startIn(rIcepiercerBoss));
  auto* boss = first<objMabbockSunfishJones>();
  ASSERT_NE(boss, nullptr);
  Instance* bar = find_instance(boss->a);
  ASSERT_NE(bar, nullptr);
  auto* hp = bar->as<objHPbar>();
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->x, 16);
  EXPECT_EQ(hp->y, 16);
  EXPECT_EQ(hp->maxscale, 768);
  EXPECT_EQ(hp->bossHP, 15);
  EXPECT_EQ(hp->maxHP, 15);
  EXPECT_FALSE(first<objMabbockArrow>()->visible);
}

TEST_F(MabbockRooms, TheStageStartsWithASaveAndItsSecretsHaveTheirIds) {
  ASSERT_TRUE(startIn(rIcepiercer1));
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->x, 721);
  EXPECT_EQ(kid->y, 151);
  for (auto [room, id] : {std::pair{rIcepiercer1, 18}, {rIcepiercerBonus2, 19}, {rIcepiercerSecret, 20}}) {
    SCOPED_TRACE(room_get_name(room));
    ASSERT_TRUE(startIn(room));
    auto* item = first<objVashmereSecretItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemID, id);
  }
}

// Each room places as many instances and blocks as it lists (the caverns'
// wall runs merge into stretched blocks), with its tiles and its set
// instances: a layout drawn cell by cell, or a still water given settings,
// would blow the counts up.
TEST_F(MabbockRooms, TheRoomsHoldTheirCounts) {
  struct Case {
    int room;
    int placed, blocks, tiles, withSettings;
    int backTiles = -1;  // of the caverns' back sheet, where the room's split is given
  };
  for (Case c : {Case{rIcepiercer1, 175, 24, 329, 31}, Case{rIcepiercer2, 141, 21, 409, 30},
                 Case{rIcepiercer3, 118, 15, 354, 39}, Case{rIcepiercer4, 205, 18, 303, 90},
                 Case{rIcepiercer5, 118, 11, 188, 30, 53}, Case{rIcepiercerBonus1, 10, 5, 397, 2, 0},
                 Case{rIcepiercerBonus2, 260, 0, 0, 32}, Case{rIcepiercer6, 166, 15, 281, 47, 116},
                 Case{rIcepiercerSecret, 9, 5, 475, 3, 44}, Case{rIcepiercer7, 326, 1, 4, 3}, Case{rIcepiercer8, 35, 1, 4, 2},
                 Case{rIcepiercer9, 353, 2, 8, 7}, Case{rIcepiercer10, 35, 1, 4, 2}, Case{rIcepiercerBoss, 37, 0, 0, 4},
                 Case{rIcepiercerEnd, 37, 4, 0, 1}}) {
    SCOPED_TRACE(room_get_name(c.room));
    const RoomDef* def = room_def(c.room);
    ASSERT_NE(def, nullptr);
    int blocks = 0, withSettings = 0, back = 0;
    for (const Placement& p : def->instances) {
      if (p.object == objBlock::kIndex) ++blocks;
      if (p.code) ++withSettings;
    }
    for (const TileDef& t : def->tiles) back += t.background == bMabbockIceTilesBack;
    EXPECT_EQ(static_cast<int>(def->instances.size()), c.placed);
    EXPECT_EQ(blocks, c.blocks);
    EXPECT_EQ(static_cast<int>(def->tiles.size()), c.tiles);
    EXPECT_EQ(withSettings, c.withSettings);
    if (c.backTiles >= 0) {
      EXPECT_EQ(back, c.backTiles);
    }
  }
}

// A cage is the only thing in its cell: ice laid under it would keep the way
// shut after the cage has opened.
TEST_F(MabbockRooms, NothingSolidLiesUnderACage) {
  for (int room : {rIcepiercer3, rIcepiercer4, rIcepiercer5, rIcepiercer6, rIcepiercerBonus2}) {
    SCOPED_TRACE(room_get_name(room));
    ASSERT_TRUE(startIn(room));
    with<objMabbockCage>([&](objMabbockCage& c) {
      with<objBlock>([&](objBlock& b) {
        if (&b == &c || b.is<objPlatform>()) return;  // a platform may hang under a cage
        bool overlaps = b.bbox_left() < c.x + 32 && c.x < b.bbox_right() && b.bbox_top() < c.y + 32 &&
                        c.y < b.bbox_bottom();
        EXPECT_FALSE(overlaps) << "a block at (" << b.x << ", " << b.y << ") under the cage at (" << c.x << ", "
                               << c.y << ")";
      });
    });
  }
}

}  // namespace
