// The Yoshi stage's real rooms: what each places, where the Kid starts, where
// each warp leads, the music, and room 3's start that saves on any difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "assets/ids/grurm.h"
#include "assets/ids/teku.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "frame/save.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_water.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_thwomp.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stageflow/stageflow_fixture.h"
#include "stages/grurm/boss.h"
#include "stages/grurm/riding.h"
#include "stages/grurm/signs.h"

namespace {

using namespace engine;
using sfx::placed;

// The tutorial is two screens wide: wherever the Kid goes, the view has him on screen.
class GrurmTutorialView : public sfx::StageflowTest {};
TEST_F(GrurmTutorialView, TheViewFollowsTheKidAcrossTheWideRoom) {
  const struct {
    double x, y;
  } places[] = {{64, 160}, {1440, 160}, {1504, 544}, {900, 256}, {96, 544}};
  for (const auto& p : places) {
    ASSERT_TRUE(play("rGrurmTutorial"));
    objPlayer* k = kid();
    ASSERT_NE(k, nullptr);
    k->x = p.x;
    k->y = p.y;
    for (int i = 0; i < 40; ++i) fx::step();
    k = kid();
    if (!k) continue;  // a Kid dropped onto a hazard: nothing left to show
    EXPECT_GE(k->x, view_xview[0]) << p.x;
    EXPECT_LE(k->x, view_xview[0] + view_wview[0]) << p.x;
    EXPECT_GE(view_xview[0], 0);
    EXPECT_LE(view_xview[0] + view_wview[0], 1600);
  }
}

TEST(GrurmRooms, EachRoomPlacesItsCounts) {
  const struct Row {
    const char* room;
    int yoshis, gribSpawners, jurmSpawners, killers, munchers, saws, speed, lowGrav, arrowsDown, arrowsUp;
    int doubleStars, tripleStars, platforms, sideways, cherries, swaps, thwomps, signs;
    int saves, flipSaves, vhardSaves, blockers;
  } rows[] = {
      {"rGrurmTutorial", 9, 2, 0, 7, 11, 9, 43, 0, 4, 4, 1, 1, 2, 0, 0, 0, 0, 10, 8, 1, 0, 0},
      {"rJurpGribo1", 3, 0, 0, 4, 0, 17, 0, 9, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 1},
      {"rJurpGribo2", 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 19, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1},
      {"rJurpGribo3", 9, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 7, 0, 4, 0, 1, 2, 0, 0, 1},
      {"rJurpGribo4", 0, 0, 2, 0, 0, 8, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 2, 1, 0, 1},
      {"rJurpGribo5", 3, 0, 0, 71, 59, 0, 0, 0, 0, 0, 0, 1, 0, 6, 0, 0, 0, 0, 3, 0, 0, 6},
      {"rJurpGribo6", 11, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1},
      {"rJurpGriboPreBoss", 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1},
      {"rJurpGriboBoss", 0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"rJurpGriboClearRoom", 230, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 76, 0},
      {"rJurpGriboSecret", 54, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 2, 0, 7, 0, 3, 0, 1, 0},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(w.room);
    std::string r = w.room;
    EXPECT_EQ(placed(r, objYoshi::kIndex), w.yoshis);
    EXPECT_EQ(placed(r, objGribYoshiSpawner::kIndex), w.gribSpawners);
    EXPECT_EQ(placed(r, objJurmYoshiSpawner::kIndex), w.jurmSpawners);
    EXPECT_EQ(placed(r, objGribInstaYoshiMurder::kIndex), w.killers);
    EXPECT_EQ(placed(r, objMuncher::kIndex), w.munchers);
    EXPECT_EQ(placed(r, objSaw::kIndex), w.saws);
    EXPECT_EQ(placed(r, objHighSpeedField::kIndex), w.speed);
    EXPECT_EQ(placed(r, objLowGravityField::kIndex), w.lowGrav);
    EXPECT_EQ(placed(r, objRotateKidDown::kIndex), w.arrowsDown);
    EXPECT_EQ(placed(r, objRotateKidUp::kIndex), w.arrowsUp);
    EXPECT_EQ(placed(r, objDoubleJumpStar::kIndex), w.doubleStars);
    EXPECT_EQ(placed(r, objTripleJumpStar::kIndex), w.tripleStars);
    EXPECT_EQ(placed(r, objMovingPlatform::kIndex), w.platforms);
    EXPECT_EQ(placed(r, objSidewaysPlatform::kIndex), w.sideways);
    EXPECT_EQ(placed(r, objCherry::kIndex), w.cherries);
    EXPECT_EQ(placed(r, objDotkidSwap::kIndex), w.swaps);
    EXPECT_EQ(placed(r, objThwomp::kIndex), w.thwomps);
    EXPECT_EQ(placed(r, objGriboTutorialSign::kIndex), w.signs);
    EXPECT_EQ(placed(r, objSave::kIndex), w.saves);
    EXPECT_EQ(placed(r, objSaveFlip::kIndex), w.flipSaves);
    EXPECT_EQ(placed(r, objSaveVHard::kIndex), w.vhardSaves);
    EXPECT_EQ(placed(r, objSaveBlocker::kIndex), w.blockers);
  }
  // The odd ones out: the tutorial's plain sign, room 5's four warp pairs and
  // its two waters, the boss room's single boss and spawner.
  EXPECT_EQ(placed("rGrurmTutorial", objSign::kIndex), 1);
  EXPECT_EQ(placed("rJurpGribo5", objColoredWarp::kIndex), 8);
  EXPECT_EQ(placed("rJurpGribo5", objWaterUnrefreshing::kIndex), 2);
  EXPECT_EQ(placed("rJurpGribo5", objTriggerButton::kIndex), 2);
  EXPECT_EQ(placed("rJurpGriboBoss", objGribBossMoment::kIndex), 1);
  EXPECT_EQ(placed("rJurpGriboBoss", objGribYoshiSpawnerBoss::kIndex), 1);
}

class GrurmAnchors : public sfx::StageflowTest {};

// Where the Kid starts, each warp with the room it leads to, the music and
// the room's width; the Kid always comes in on foot at the next start.
TEST_F(GrurmAnchors, StartsWarpsAndMusicStandWhereTheRoomsPutThem) {
  using Warp = std::tuple<double, double, std::string>;
  const struct Row {
    const char* room;
    double startX, startY, width;
    std::vector<Warp> warps;
    int music;  // -1: none, the world controller stops it
    bool camera;
  } rows[] = {
      {"rGrurmTutorial", 32, 160, 1600, {{41, 212, "rJurpGribo1"}}, sndGriboJurpTutorialMusic, true},
      {"rJurpGribo1", 32, 128, 800, {{736, 32, "rJurpGribo2"}}, sndGriboJurpStageMusic, false},
      {"rJurpGribo2",
       96,
       448,
       800,
       {{704, 528, "rJurpGribo3"}, {160, -32, "rJurpGriboSecret"}},
       sndGriboJurpStageMusic,
       false},
      {"rJurpGribo3", 416, 288, 800, {{768, 96, "rJurpGribo4"}}, sndGriboJurpStageMusic, false},
      {"rJurpGribo4", 32, 544, 800, {{736, 560, "rJurpGribo5"}}, sndGriboJurpStageMusic, false},
      {"rJurpGribo5", 0, 160, 800, {{576, 496, "rJurpGribo6"}}, sndGriboJurpStageMusic, true},
      {"rJurpGribo6", 32, 544, 800, {{16, 176, "rJurpGriboPreBoss"}}, sndGriboJurpStageMusic, false},
      {"rJurpGriboPreBoss", 320, 160, 800, {{384, 304, "rJurpGriboBoss"}}, -1, false},
      {"rJurpGriboBoss", 74, 224, 800, {}, sndGriboJurpBoss, false},
      {"rJurpGriboClearRoom", 0, 160, 800, {}, -1, false},
      {"rJurpGriboSecret", 32, 512, 800, {{777, 491, "rJurpGribo2"}, {-8, 504, "rJurpGribo2"}}, sndGriboJurpTAS, false},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(w.room);
    const RoomDef* def = room_def(room_get_index(w.room));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->width, w.width);
    EXPECT_EQ(def->height, 608);
    ASSERT_TRUE(play(w.room));
    std::vector<double> start;
    with<objPlayerStart>([&](objPlayerStart& p) { start = {p.x, p.y}; });
    EXPECT_EQ(start, (std::vector<double>{w.startX, w.startY}));
    std::vector<Warp> warps;
    with<objWarp>([&](objWarp& e) {
      warps.emplace_back(e.x, e.y, e.roomTo >= 0 ? room_get_name(static_cast<int>(e.roomTo)) : "");
    });
    std::vector<Warp> want = w.warps;
    std::sort(warps.begin(), warps.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(warps, want);
    std::vector<double> bgm;
    with<objPlayMusic>([&](objPlayMusic& m) { bgm.push_back(m.BGM); });
    EXPECT_EQ(bgm, w.music < 0 ? std::vector<double>{} : std::vector<double>{static_cast<double>(w.music)});
    EXPECT_EQ(instance_exists<objSmoothCamera>(), w.camera);
  }
  // Only the clear room ends the stage; the secret item is number 15.
  ASSERT_TRUE(play("rJurpGriboClearRoom"));
  objWarpStageClear* clear = first<objWarpStageClear>();
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(std::make_pair(clear->xstart, clear->ystart), std::make_pair(736.0, 448.0));
  ASSERT_TRUE(play("rJurpGriboSecret"));
  objVashmereSecretItem* item = first<objVashmereSecretItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, 15);
}

// Room 3 is a checkpoint even where the stage has no save point: its start
// saves as it makes the Kid, once, on every difficulty up to Impossible.
TEST_F(GrurmAnchors, RoomThreesStartSavesOnceOnEveryDifficulty) {
  for (double difficulty : {0.0, 1.0, 2.0, 3.0}) {
    SCOPED_TRACE(difficulty);
    ASSERT_TRUE(play("rJurpGribo2"));
    fx::step(2);
    global.difficulty = difficulty;
    global.autosave = 0;
    long before = frameSavesWritten();
    // Through room 2's own warp, which takes the Kid away.
    kid()->x = 704 + 16;
    kid()->y = 528 + 16;
    fx::step(3);
    ASSERT_EQ(roomName(), "rJurpGribo3");
    ASSERT_NE(kid(), nullptr);
    EXPECT_EQ(frameSavesWritten() - before, 1);
    EXPECT_EQ(global.saveRoom, "rJurpGribo3");
  }
}

}  // namespace
