// The dream rooms as built: the counts of blocks and spikes each room holds,
// and the rule that the invisible spikes and the spike tiles match one for one.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "assets/ids/plim.h"
#include "engine/fixture.h"
#include "gimmicks/objBlock.h"
#include "stages/plim/plim_scenery.h"

using namespace engine;

namespace {

// Checks the room definitions as data, without starting a room or running a step. Placements are
// counted by object and held against a table, while spike tiles are turned into the spike object
// their picture calls for and matched with the placements by position. A changed room layout
// therefore needs the numbers here changed with it.
int countOf(const RoomDef& r, int object) {
  int n = 0;
  for (const Placement& p : r.instances) n += p.object == object;
  return n;
}

// The Spikes sheet's cell (column, row) to a spike object.
int spikeOfCell(int col, int row) {
  // In the first two rows the direction is the same in every column; only the rows below need the
  // column too.
  if (row == 0) return InvPlim_SpikeUp::kIndex;
  if (row == 1) return InvPlim_SpikeDown::kIndex;
  // Row 2 alternates, left in even columns and right in odd ones, while lower rows have left only
  // in columns 0 and 2. So cell (4, 2) is a left spike and (4, 3) a right one.
  bool left = row == 2 ? col % 2 == 0 : (col == 0 || col == 2);
  return left ? InvPlim_SpikeLeft::kIndex : InvPlim_SpikeRight::kIndex;
}

TEST(PlimRooms, HoldTheirBlocksAndSpikes) {
  struct Row {
    const char* room;
    // The order is up, right, left, down: LSD1's 24, 8, 7, 11 mean 8 right spikes and 7 left ones.
    int blocks, up, right, left, down, instances;
  };
  // instances: the room's whole count where the stage gives it (0: not given).
  const Row rows[] = {
      {"LSD1", 35, 24, 8, 7, 11, 90},   {"LSD2", 31, 33, 0, 1, 19, 107},  {"LSD3", 32, 15, 10, 4, 7, 76},
      {"LSD4", 31, 24, 2, 3, 28, 133},  {"LSD5", 39, 36, 12, 7, 10, 114}, {"LSD7", 49, 19, 3, 6, 19, 106},
      {"LSD6", 36, 32, 6, 7, 12, 111},  {"LSD8", 39, 24, 3, 11, 25, 127}, {"LSD9", 40, 19, 5, 5, 32, 136},
      {"LSD10", 47, 23, 3, 8, 20, 140}, {"LSDsecret", 36, 21, 4, 5, 17, 0}, {"LSDsecret2", 35, 20, 4, 6, 21, 0},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(w.room);
    const RoomDef* r = room_def(room_get_index(w.room));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(countOf(*r, objBlock::kIndex), w.blocks);
    EXPECT_EQ(countOf(*r, InvPlim_SpikeUp::kIndex), w.up);
    EXPECT_EQ(countOf(*r, InvPlim_SpikeRight::kIndex), w.right);
    EXPECT_EQ(countOf(*r, InvPlim_SpikeLeft::kIndex), w.left);
    EXPECT_EQ(countOf(*r, InvPlim_SpikeDown::kIndex), w.down);
    if (w.instances) {
      EXPECT_EQ(static_cast<int>(r->instances.size()), w.instances);
    }
  }
}

TEST(PlimRooms, EverySpikeLiesUnderATileOfItsDirection) {
  for (const char* name : {"LSD1", "LSD2", "LSD3", "LSD4", "LSD5", "LSD6", "LSD7", "LSD8", "LSD9", "LSD10",
                           "LSDsecret", "LSDsecret2"}) {
    SCOPED_TRACE(name);
    const RoomDef* r = room_def(room_get_index(name));
    ASSERT_NE(r, nullptr);
    // Keyed by exact position, so two spike tiles on one spot count once and the later one sets
    // the direction.
    std::map<std::pair<double, double>, int> tiles;
    for (const TileDef& t : r->tiles)
      if (t.background == Spikes)
        tiles[{t.x, t.y}] = spikeOfCell(static_cast<int>(t.left / 32), static_cast<int>(t.top / 32));
    int spikes = 0;
    for (const Placement& p : r->instances) {
      bool spike = p.object == InvPlim_SpikeUp::kIndex || p.object == InvPlim_SpikeDown::kIndex ||
                   p.object == InvPlim_SpikeLeft::kIndex || p.object == InvPlim_SpikeRight::kIndex;
      if (!spike) continue;
      ++spikes;
      auto it = tiles.find({p.x, p.y});
      // Must stop the test here, since the next line reads through the iterator.
      ASSERT_NE(it, tiles.end()) << p.x << "," << p.y;
      EXPECT_EQ(it->second, p.object) << p.x << "," << p.y;
    }
    // A spike tile with no spike under it goes unnoticed in the loop and shows up here as one tile
    // too many.
    EXPECT_EQ(static_cast<int>(tiles.size()), spikes);
  }
}

TEST(PlimRooms, SecretRoomsShowTheirBlockTiles) {
  for (auto [name, want] : {std::pair{"LSDsecret", 104}, {"LSDsecret2", 92}}) {
    SCOPED_TRACE(name);
    const RoomDef* r = room_def(room_get_index(name));
    ASSERT_NE(r, nullptr);
    int blocks = 0;
    // These are drawn tiles, not solid blocks: LSDsecret has 36 objBlock placements but 104 block
    // tiles.
    for (const TileDef& t : r->tiles) blocks += t.background == Blocks;
    EXPECT_EQ(blocks, want);
  }
}

}  // namespace
