// The flip-on-jump stage's rooms keep every anchor and count their description
// gives: the frame every room shares, starts, save points, spikes, warps and
// their settings, the survival room's lines and the silent last room.
#include <gtest/gtest.h>

#include <string>

#include "assets/ids/glent.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/glent/objects.h"

using namespace engine;

namespace {

class GlentRooms : public fx::EngineTest {
 protected:
  void enter(const char* name, double difficulty = 0) {
    fx::reset();
    global = Globals{};
    global.gameStarted = 1;
    global.difficulty = difficulty;
    ASSERT_TRUE(fx::start(room_get_index(name)));
  }
  static size_t count(int kind) { return instances_of(kind).size(); }
  static size_t spikes() {
    size_t n = 0;
    for (int k : {objSpikeUp::kIndex, objSpikeDown::kIndex, objSpikeLeft::kIndex, objSpikeRight::kIndex})
      n += count(k);
    return n;
  }
};

TEST_F(GlentRooms, EachRoomHasItsFrameAnchorsAndCounts) {
  const struct {
    const char* room;
    int control;
    double startX, startY;
    size_t saves, spikes, hidden;
    bool music;
    int colour;
  } cases[] = {
      {"rGlent1", objGlentKidCont1::kIndex, 64, 544, 1, 2, 1, true, 0x0a0a0a},
      {"rGlent2", objGlentKidCont1::kIndex, 32, 480, 4, 23, 0, true, 0x0d0d0d},
      {"rGlent3", objGlentKidCont2::kIndex, 64, 544, 1, 12, 0, true, 0x0d0d0d},
      {"rGlent4", objGlentKidCont2::kIndex, 64, 512, 1, 23, 0, true, 0x0d0d0d},
      {"rGlent5", objGlentKidCont3::kIndex, 96, 448, 31, 0, 0, true, 0x0d0d0d},
      {"rGlent6", objGlentKidCont3::kIndex, 384, 304, 0, 0, 0, true, 0x0d0d0d},
      {"rGlent7", objGlentKidCont3::kIndex, 64, 256, 0, 0, 0, false, 0x0d0d0d},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    enter(c.room);
    EXPECT_EQ(room_width, 800);
    EXPECT_EQ(room_height, 608);
    EXPECT_EQ(global.playerV, 1);  // flip-on-jump in every room
    EXPECT_EQ(count(objRoomStartVPlayer::kIndex), 1u);
    EXPECT_EQ(count(objGlentBugFix::kIndex), 1u);
    EXPECT_EQ(count(c.control), 1u);
    EXPECT_EQ(count(objGlentKidCont1::kIndex) + count(objGlentKidCont2::kIndex) + count(objGlentKidCont3::kIndex), 1u);
    ASSERT_EQ(count(objPlayerStart::kIndex), 1u);
    EXPECT_EQ(first<objPlayerStart>()->x, c.startX);
    EXPECT_EQ(first<objPlayerStart>()->y, c.startY);
    EXPECT_EQ(count(objGlentSave::kIndex), c.saves);
    EXPECT_EQ(spikes(), c.spikes);
    EXPECT_EQ(count(objBlockInvis::kIndex), c.hidden);
    EXPECT_EQ(count(objGlentDotSpawner::kIndex), c.music ? 1u : 0u);
    EXPECT_EQ(room_def(room)->colour, c.colour);
    if (c.music) {
      ASSERT_EQ(count(objPlayMusic::kIndex), 1u);
      EXPECT_EQ(first<objPlayMusic>()->BGM, musGlent);
    } else {
      EXPECT_EQ(count(objPlayMusic::kIndex), 0u);
    }
    // The Kid stands at the start and is not in the first step's way of a spike.
    fx::step(2);
    EXPECT_TRUE(instance_exists<objPlayer>());
  }
}

// Where each way on lies, its size and the third's depth and tilt.
TEST_F(GlentRooms, WarpsLieWhereTheirRoomsPutThem) {
  const struct {
    const char* room;
    double x, y, xs, ys, angle, depth;
  } cases[] = {
      {"rGlent1", 656, 64, 3, 3, 0, 0},          {"rGlent2", 752, 496, 0.5, 0.5, 0, 0},
      {"rGlent3", 640, 544, 3, 5, 45, 69696969}, {"rGlent4", 694, 102, 1.3125, 3.1875, 0, 0},
      {"rGlent5", 640, 320, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    enter(c.room);
    ASSERT_EQ(count(objWarpAutosaveNext::kIndex), 1u);
    auto* w = first<objWarpAutosaveNext>();
    EXPECT_EQ(w->x, c.x);
    EXPECT_EQ(w->y, c.y);
    EXPECT_EQ(w->image_xscale, c.xs);
    EXPECT_EQ(w->image_yscale, c.ys);
    EXPECT_EQ(w->image_angle, c.angle);
    EXPECT_EQ(w->depth, c.depth);
  }
}

// The save points of the second and fifth rooms, and none above Hard.
TEST_F(GlentRooms, SavePointsAndDifficulty) {
  enter("rGlent2");
  for (double x : {64.0, 208.0, 336.0, 464.0}) {
    bool found = false;
    for (Instance* s : instances_of(objGlentSave::kIndex)) found = found || (s->x == x && s->y == 480);
    EXPECT_TRUE(found) << x;
  }
  enter("rGlent5");
  int block = 0;
  bool wide = false, turned = false;
  for (Instance* s : instances_of(objGlentSave::kIndex)) {
    if ((s->x == 352 || s->x == 384 || s->x == 416) && s->y >= 128 && s->y <= 384) ++block;
    wide = wide || (s->x == 128 && s->y == 224 && s->image_xscale == 6 && s->image_yscale == 5);
    turned = turned || (s->x == 128 && s->y == 160 && s->image_xscale == -0.71875 && s->image_yscale == 2.78125 &&
                        s->image_angle == 76);
  }
  EXPECT_EQ(block, 27);
  EXPECT_TRUE(wide);
  EXPECT_TRUE(turned);
  ASSERT_EQ(count(objSign::kIndex), 1u);
  EXPECT_EQ(first<objSign>()->signText, "Final Challenge");
  for (const char* r : {"rGlent1", "rGlent2", "rGlent3", "rGlent4", "rGlent5"}) {
    SCOPED_TRACE(r);
    enter(r, 2);
    EXPECT_EQ(count(objGlentSave::kIndex), 0u);
  }
}

// The survival room: two lines across the width, the timer, the wrap and no
// placed exit; the last room: wrapped, its backdrop, the clear warp, silent.
TEST_F(GlentRooms, SurvivalAndLastRoom) {
  enter("rGlent6");
  auto lines = instances_of(objGlentLine::kIndex);
  ASSERT_EQ(lines.size(), 2u);
  for (Instance* l : lines) {
    EXPECT_EQ(l->x, 0);
    EXPECT_TRUE(l->y == 128 || l->y == 480);
    EXPECT_EQ(l->image_xscale, 25);
  }
  EXPECT_EQ(count(objGlentAvoidance::kIndex), 1u);
  EXPECT_EQ(count(objScreenWrapFull::kIndex), 1u);
  EXPECT_EQ(count(objWarpAutosaveNext::kIndex), 0u);
  EXPECT_EQ(count(objBlock::kIndex), 0u);
  enter("rGlent7");
  EXPECT_EQ(count(objScreenWrapFull::kIndex), 1u);
  ASSERT_EQ(count(objWarpStageClear::kIndex), 1u);
  EXPECT_EQ(first<objWarpStageClear>()->x, 736 + 16);  // the warp keeps its cell's centre
  EXPECT_EQ(first<objWarpStageClear>()->y, 288 + 16);
  EXPECT_EQ(room_def(room)->backgrounds[0].index, bGlent6);
  EXPECT_TRUE(room_def(room)->backgrounds[0].stretch);
  EXPECT_EQ(count(objBlock::kIndex), 0u);
  EXPECT_EQ(global.currentMusicID, -1);
}

}  // namespace
