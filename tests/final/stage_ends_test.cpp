// The strips at the end of each final room: the song's fade zone and the
// scene trigger stand where and as large as placed, and a Kid on the way
// cannot slip past one under its foot, nor jump over the trigger. Then each
// room's size, the count of every placed kind, and the boxes' areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/rooms.h"
#include "final/blocks/cannons.h"
#include "final/blocks/colour.h"
#include "final/blocks/eyes.h"
#include "final/blocks/propellers.h"
#include "final/blocks/snake.h"
#include "final/gimmicks/box.h"
#include "final/gimmicks/bubble.h"
#include "final/gimmicks/dark_voids.h"
#include "final/gimmicks/hidden_blocks.h"
#include "final/gimmicks/platforms.h"
#include "final/scenes/villain.h"
#include "final/scenes/zones.h"
#include "game_fixture.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "star/camera.h"
#include "star/free_roam_eye.h"
#include "stageflow/roomsets.h"

using namespace engine;

namespace {

class FinalEnds : public gamefx::GameTest {
 protected:
  FinalEnds() : gamefx::GameTest("final_ends") {}
  void enter(double room) {
    global.gameStarted = 1;
    global.difficulty = 0;
    ASSERT_TRUE(fx::start(room));
    instance_activate_all();
  }
};

// Free pixels between a strip's foot and the first block under it, looked for
// over the strip's width; 64 when there is none within that.
double gap(const Instance& s) {
  for (double d = 1; d <= 64; ++d) {
    double y = s.bbox_bottom() + d;
    if (collision_rectangle(s.bbox_left(), y, s.bbox_right(), y, objBlock::kIndex, false, true)) return d - 1;
  }
  return 64;
}

struct StripRow {
  int room;
  bool trigger;  // the scene trigger, else the fade zone
  double x, y, xscale, yscale;
};

const StripRow kStrips[] = {
    {rFinalStage, false, 29664, 2608, 1.5, 12.5},      {rFinalStage, true, 30304, 2656, 1, 13},
    {rFinalStagePart2, false, 25792, 1520, 2.5, 12.5}, {rFinalStagePart2, true, 26624, 1504, 1, 13},
    {rFinalStageChase, false, 13824, 1216, 1, 9},      {rFinalStageChase, true, 16128, 1088, 1, 13},
};

constexpr double kKidHeight = 21;
constexpr double kJumpReach = 192;  // well over the double jump's rise

TEST_F(FinalEnds, EachEndStripStandsAsPlacedAndNoKidSlipsPastIt) {
  for (const StripRow& c : kStrips) {
    SCOPED_TRACE(testing::Message() << room_get_name(c.room) << (c.trigger ? " trigger" : " fade"));
    enter(c.room);
    int n = 0;
    auto check = [&](Instance& s) {
      ++n;
      EXPECT_EQ(s.x, c.x);
      EXPECT_EQ(s.y, c.y);
      EXPECT_EQ(s.image_xscale, c.xscale);
      EXPECT_EQ(s.image_yscale, c.yscale);
      EXPECT_LE(c.yscale, c.trigger ? 13 : 12.5);
      EXPECT_LT(gap(s), kKidHeight);
      if (c.trigger) {
        EXPECT_GE(s.bbox_bottom() + gap(s) + 1 - s.bbox_top(), kJumpReach);
      }
    };
    if (c.trigger)
      with<objMirvoFinalStageCutsceneTrigger>(check);
    else
      with<objMirvoFinalStageSongFadeOut>(check);
    EXPECT_EQ(n, 1);
  }
}

// The rooms' widths (and the chase room's height, the only one given).
TEST_F(FinalEnds, EachRoomHasItsWidth) {
  struct Size {
    int room;
    double w, h;
  };
  for (const Size& c : {Size{rFinalStage, 31000, 0}, Size{rFinalStagePart2, 30000, 0}, Size{rFinalStageChase, 20000, 5000}}) {
    SCOPED_TRACE(room_get_name(c.room));
    enter(c.room);
    EXPECT_EQ(room_width, c.w);
    if (c.h > 0) {
      EXPECT_EQ(room_height, c.h);
    }
  }
}

template <class T>
int count() {
  int n = 0;
  with<T>([&n](T&) { ++n; });
  return n;
}

// The counts each room places, climb, detour and chase.
TEST_F(FinalEnds, EachRoomPlacesItsCountOfEveryKind) {
  struct Kind {
    const char* name;
    int (*n)();
    int climb, detour, chase;
  };
  const Kind kinds[] = {
      {"camera areas", count<objMirvoStarCameraArea>, 26, 24, 6},
      {"camera triggers", count<objMirvoStarCameraTrigger>, 56, 46, 13},
      {"free-roam eyes", count<objMirvoFreeRoamEye>, 5, 5, 1},
      {"killer blocks", count<objKillerBlock>, 25, 20, 4},
      {"boxes", count<objMirvoPandoraBox>, 0, 5, 3},
      {"box areas", count<objMirvoPandoraBoxArea>, 0, 5, 3},
      {"keys", count<objMirvoPandoraKey>, 0, 5, 3},
      {"void spawners", count<objMirvoDarkVoidSpawner>, 24, 9, 1},
      {"platform spawners", count<objMirvoPlatformSpawner>, 7, 8, 4},
      {"wheels", count<objMirvoPlatformWheel>, 4, 3, 3},
      {"path platforms", count<objMirvoFSPathPlatform>, 16, 5, 1},
      {"straight track arrows",
       +[] {
         return count<objMirvoPlatformArrowUp>() + count<objMirvoPlatformArrowDown>() +
                count<objMirvoPlatformArrowLeft>() + count<objMirvoPlatformArrowRight>();
       },
       3, 12, 4},
      {"diagonal track arrows",
       +[] {
         return count<objMirvoPlatformPathArrowUpRight>() + count<objMirvoPlatformPathArrowDownRight>() +
                count<objMirvoPlatformPathArrowDownLeft>() + count<objMirvoPlatformPathArrowUpLeft>();
       },
       18, 0, 0},
      {"colour switches", count<objMirvoChangeColorBlockGlobals>, 4, 7, 2},
      {"colour controllers, the first block's", count<objMirvoColorBlockController>, 1, 1, 1},
      {"snake heads", count<objMirvoSnakeBlock>, 0, 4, 1},
      {"bubbles", count<objMirvoBubble>, 12, 2, 4},
      {"eyes", count<objMirvoEye>, 4, 13, 3},
      {"eye blocks", count<objMirvoEyeBlock>, 4, 3, 2},
      {"void blocks", count<objMirvoVoidBlock>, 0, 67, 336},
      {"still void squares", count<objMirvoDarkVoidSquare>, 215, 51, 6},
      {"still void diamonds", count<objMirvoDarkVoidDiamond>, 137, 186, 62},
      {"still void circles", count<objMirvoDarkVoidCircle>, 72, 1, 1},
      {"still void up triangles", count<objMirvoDarkVoidTriangleUp>, 0, 12, 1},
      {"still void down triangles", count<objMirvoDarkVoidTriangleDown>, 0, 11, 0},
      {"jump signs", count<objMirvoBubbleJumpSign>, 1, 0, 0},
      {"sign strips that show", count<objMirvoBubbleActivateSign>, 1, 0, 0},
      {"sign strips that hide", count<objMirvoBubbleDeactivateSign>, 1, 0, 0},
      {"cannon warps", count<objMirvoCannonWarp>, 11, 19, 12},
      {"propeller blocks", count<objMirvoPropelorBlock>, 20, 4, 8},
      {"snake right markers", count<objMirvoSnakeBlockDirRight>, 0, 25, 1},
      {"snake left markers", count<objMirvoSnakeBlockDirLeft>, 0, 12, 1},
      {"snake up markers", count<objMirvoSnakeBlockDirUp>, 0, 17, 1},
      {"snake down markers", count<objMirvoSnakeBlockDirDown>, 0, 19, 1},
      {"snake end markers", count<objMirvoSnakeBlockEnd>, 0, 5, 1},
  };
  const int rooms[] = {rFinalStage, rFinalStagePart2, rFinalStageChase};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(room_get_name(rooms[i]));
    enter(rooms[i]);
    for (const Kind& k : kinds) EXPECT_EQ(k.n(), i == 0 ? k.climb : i == 1 ? k.detour : k.chase) << k.name;
  }
}

// Kinds counted as the rooms place them, before room start: the wind areas of
// the chase room meet no block and are gone once it has started.
TEST_F(FinalEnds, TheRoomsPlaceTheirCannonsPropellersAndWind) {
  struct Kind {
    const char* name;
    std::vector<int> objects;
    int climb, detour, chase;
  };
  const Kind kinds[] = {
      {"cannon warps", {objMirvoCannonWarp::kIndex}, 11, 19, 12},
      {"propeller blocks",
       {objMirvoPropelorBlockUp::kIndex, objMirvoPropelorBlockDown::kIndex, objMirvoPropelorBlockLeft::kIndex,
        objMirvoPropelorBlockRight::kIndex},
       20, 4, 8},
      {"wind areas", {objMirvoPropelorBlockWindArea::kIndex}, 20, 1, 2},
      // 125 red, 144 blue, 73 green and 38 yellow in all; the first room red and
      // blue only. No room places the controller: the first block makes it.
      {"red colour blocks", {objMirvoColorBlockRed::kIndex}, 88, 24, 13},
      {"blue colour blocks", {objMirvoColorBlockBlue::kIndex}, 107, 25, 12},
      {"green colour blocks", {objMirvoColorBlockGreen::kIndex}, 0, 48, 25},
      {"yellow colour blocks", {objMirvoColorBlockYellow::kIndex}, 0, 18, 20},
      {"colour controllers", {objMirvoColorBlockController::kIndex}, 0, 0, 0},
  };
  const int rooms[] = {rFinalStage, rFinalStagePart2, rFinalStageChase};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(room_get_name(rooms[i]));
    const RoomDef* def = room_def(rooms[i]);
    ASSERT_NE(def, nullptr);
    for (const Kind& k : kinds) {
      int n = 0;
      for (const Placement& p : def->instances)
        n += std::find(k.objects.begin(), k.objects.end(), p.object) != k.objects.end();
      EXPECT_EQ(n, i == 0 ? k.climb : i == 1 ? k.detour : k.chase) << k.name;
    }
  }
}

// Colour blocks stand square at scale 1, 2 or 3, and the rooms use all three.
TEST_F(FinalEnds, ColourBlocksStandAtScaleOneTwoOrThree) {
  const std::vector<int> colours = {objMirvoColorBlockRed::kIndex, objMirvoColorBlockBlue::kIndex,
                                    objMirvoColorBlockGreen::kIndex, objMirvoColorBlockYellow::kIndex};
  int byScale[4] = {};
  for (int room : {rFinalStage, rFinalStagePart2, rFinalStageChase}) {
    const RoomDef* def = room_def(room);
    ASSERT_NE(def, nullptr);
    for (const Placement& p : def->instances) {
      if (std::find(colours.begin(), colours.end(), p.object) == colours.end()) continue;
      EXPECT_EQ(p.xscale, p.yscale) << room_get_name(room) << " at " << p.x << "," << p.y;
      const bool known = p.xscale == 1 || p.xscale == 2 || p.xscale == 3;
      EXPECT_TRUE(known) << room_get_name(room) << " at " << p.x << "," << p.y;
      if (known) ++byScale[static_cast<int>(p.xscale)];
    }
  }
  for (int scale = 1; scale <= 3; ++scale) EXPECT_GT(byScale[scale], 0) << "scale " << scale;
}

// In the climb every propeller blows through a wind area of its own, a strip
// 64 px wide and 224 to 640 long that covers it and takes its heading; in the
// chase no wind area outlives the room's start, so its propellers only kill.
TEST_F(FinalEnds, EachClimbPropellerHasItsOwnWindAndTheChaseBlowsNone) {
  enter(rFinalStage);
  int blocks = 0;
  with<objMirvoPropelorBlock>([&](objMirvoPropelorBlock& b) {
    ++blocks;
    int own = 0;
    // The block's full square: its box leaves out the face.
    const double l = b.x - 32, t = b.y - 32, r = b.x + 31, bt = b.y + 31;
    with<objMirvoPropelorBlockWindArea>([&](objMirvoPropelorBlockWindArea& w) {
      // Its own starts at the block's back and spans it; others may blow across it.
      const bool starts = b.wind_dir == 0     ? w.bbox_left() == l && w.bbox_top() == t && w.bbox_bottom() == bt
                        : b.wind_dir == 180 ? w.bbox_right() == r && w.bbox_top() == t && w.bbox_bottom() == bt
                        : b.wind_dir == 90  ? w.bbox_bottom() == bt && w.bbox_left() == l && w.bbox_right() == r
                                            : w.bbox_top() == t && w.bbox_left() == l && w.bbox_right() == r;
      if (!starts) return;
      ++own;
      EXPECT_EQ(w.wind_dir, b.wind_dir) << "at " << b.x << "," << b.y;
      const double across = b.wind_dir == 90 || b.wind_dir == 270 ? w.sprite_width() : w.sprite_height();
      const double along = b.wind_dir == 90 || b.wind_dir == 270 ? w.sprite_height() : w.sprite_width();
      EXPECT_EQ(across, 64);
      EXPECT_GE(along, 224);
      EXPECT_LE(along, 640);
    });
    EXPECT_EQ(own, 1) << "at " << b.x << "," << b.y;
  });
  EXPECT_EQ(blocks, 20);
  enter(rFinalStageChase);
  fx::step();
  instance_activate_all();  // the camera culls what lies far from the view
  EXPECT_EQ(count<objMirvoPropelorBlockWindArea>(), 0);
  EXPECT_EQ(count<objMirvoPropelorBlockKillerPart>(), 8);
}

// The chase room's boxes stand on one-cell areas, which can never shut the Kid
// in: its key alone opens each. Every box overlaps the area it belongs to.
TEST_F(FinalEnds, EveryBoxHasItsAreaAndTheChaseRoomsAreOneCell) {
  for (int room : {rFinalStagePart2, rFinalStageChase}) {
    SCOPED_TRACE(room_get_name(room));
    enter(room);
    with<objMirvoPandoraBox>([&](objMirvoPandoraBox& b) {
      auto* a = static_cast<objMirvoPandoraBoxArea*>(instance_place(b, b.x, b.y, objMirvoPandoraBoxArea::kIndex));
      ASSERT_NE(a, nullptr) << b.x;
      if (room == rFinalStageChase) {
        EXPECT_EQ(a->bbox_right() + 1 - a->bbox_left(), 32);
        EXPECT_EQ(a->bbox_bottom() + 1 - a->bbox_top(), 32);
      }
    });
  }
}

// The detour's arenas that take the given sizes: each box, its area's corner
// and its size in cells (the last gate's, 8 by 9, is not yet one of them).
TEST_F(FinalEnds, TheDetoursArenasTakeTheirSizes) {
  struct Arena {
    double boxX, boxY, left, top, cellsW, cellsH;
  };
  const Arena arenas[] = {
      {5248, 1696, 4960, 1280, 20, 14},
      {11328, 1664, 11296, 1408, 22, 12},
      {12128, 2048, 11872, 1856, 19, 19},
      {27776, 1898, 27520, 1408, 16, 16},
  };
  enter(rFinalStagePart2);
  for (const Arena& c : arenas) {
    SCOPED_TRACE(c.boxX);
    objMirvoPandoraBox* box = nullptr;
    with<objMirvoPandoraBox>([&](objMirvoPandoraBox& b) {
      if (b.x == c.boxX && b.y == c.boxY) box = &b;
    });
    ASSERT_NE(box, nullptr);
    auto* a = static_cast<objMirvoPandoraBoxArea*>(instance_place(*box, box->x, box->y, objMirvoPandoraBoxArea::kIndex));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->bbox_left(), c.left);
    EXPECT_EQ(a->bbox_top(), c.top);
    EXPECT_EQ(a->bbox_right() + 1 - a->bbox_left(), 32 * c.cellsW);
    EXPECT_EQ(a->bbox_bottom() + 1 - a->bbox_top(), 32 * c.cellsH);
  }
}

}  // namespace
