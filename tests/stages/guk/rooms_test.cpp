// The grapple stage's rooms hold the counts, starts and settings they are
// built with.
#include <string>
#include <vector>

#include "engine/fixture.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/guk/blocks.h"
#include "stages/guk/control.h"
#include "stages/guk/lever.h"
#include "stages/guk/room_look.h"
#include "stages/guk/signs.h"

namespace {

using namespace engine;

int spikes(const RoomDef& r) {
  int n = 0;
  for (int k : {objSpikeUp::kIndex, objSpikeDown::kIndex, objSpikeLeft::kIndex, objSpikeRight::kIndex})
    n += guk::count(r, k);
  return n;
}
int minis(const RoomDef& r) {
  int n = 0;
  for (int k : {objMiniUp::kIndex, objMiniDown::kIndex, objMiniLeft::kIndex, objMiniRight::kIndex})
    n += guk::count(r, k);
  return n;
}

TEST(GrappleRooms, EachRoomHoldsItsCountsAndStart) {
  struct Row {
    int room;
    double w, h, sx, sy;
    int blocks, spikes, minis, falling, stops, signs;
  };
  const int any = -1;
  for (Row c : {Row{rGUKRoom01, 800, 608, 384, 384, 15, 0, 0, 0, 0, 0},
                Row{rGUKRoom02, 800, 608, 32, 384, any, 12, 0, 0, 0, 1},
                Row{rGUKRoom03, 800, 608, 32, 288, any, 3, 0, 7, 0, 1},
                Row{rGUKRoom04, 800, 608, 32, 512, any, 20, 19, 1, 1, 1},
                Row{rGUKRoom05, 800, 608, 16, 256, any, 20, 18, 2, 2, 1}}) {
    const RoomDef* r = room_def(c.room);
    ASSERT_TRUE(r);
    const std::string name = r->name;
    EXPECT_EQ(r->width, c.w) << name;
    EXPECT_EQ(r->height, c.h) << name;
    int starts = 0, controls = 0;
    for (const Placement& p : r->instances) {
      if (p.object == objPlayerStart::kIndex) {
        ++starts;
        EXPECT_EQ(p.x, c.sx) << name;
        EXPECT_EQ(p.y, c.sy) << name;
      }
      controls += p.object == objGrappleControl::kIndex;
    }
    EXPECT_EQ(starts, 1) << name;
    EXPECT_EQ(controls, 1) << name;
    if (c.blocks != any) {
      EXPECT_EQ(guk::count(*r, objBlock::kIndex), c.blocks) << name;
    }
    EXPECT_EQ(spikes(*r), c.spikes) << name;
    EXPECT_EQ(minis(*r), c.minis) << name;
    EXPECT_EQ(guk::count(*r, objGUKFallingBlock::kIndex), c.falling) << name;
    EXPECT_EQ(guk::count(*r, objGUKStopBlock::kIndex), c.stops) << name;
    EXPECT_EQ(guk::count(*r, objDravelSign::kIndex), c.signs) << name;
  }
}

}  // namespace
