// The final stage's second room as entered: its camera areas (8.5 exact, 7 and 8
// only through their boxes), its triggers in x order and the seam where two of
// them touch, its streams' pre-fill, its eye group that any five of six open,
// and the free triggers that disarm the troll blocks again at each start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "final/blocks/cannons.h"
#include "final/blocks/clones.h"
#include "final/blocks/colour.h"
#include "final/blocks/eyes.h"
#include "final/blocks/propellers.h"
#include "final/gimmicks/box.h"
#include "final/gimmicks/dark_voids.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "game_fixture.h"
#include "tests/final/stage_kid.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/music_intro.h"
#include "final/blocks/snake.h"
#include "final/blocks/spawners.h"
#include "tests/stages/stage_shots.h"
#include "final/boss_attacks/black_orbs.h"
#include "gimmicks/objPlayerKiller.h"
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <nlohmann/json.hpp>
#include "assets/ids/final_stage.h"
#include "assets/rooms.h"
#include "final/scenes/zones.h"

using namespace engine;

namespace {

class FinalDetour : public gamefx::GameTest {
 protected:
  FinalDetour() : gamefx::GameTest("final_detour") {}
  void enter() {
    global.gameStarted = 1;
    global.difficulty = 0;
    ASSERT_TRUE(fx::start(rFinalStagePart2));
    instance_activate_all();
  }
  objMirvoStarStageCam& cam() { return *first<objMirvoStarStageCam>(); }
};

struct Range {
  double index, x0, x1, y0, y1;
};

// Camera ranges of Table 2; fractional widths are cut to whole pixels.
const Range kRanges[] = {
    {1, 288, 2687, 768, 831},        {2, 2656, 2656, 864, 1023},      {3, 3360, 5354, 1184, 1184},
    {4, 5760, 5760, 1152, 1152},     {5, 6336, 7455, 1248, 1567},     {6, 7216, 11079, 1248, 1248},
    {7, 11232, 11232, 1568, 1568},   {8, 11584, 11709, 1728, 2111},   {8.5, 12032, 12032, 2208, 2208},
    {9, 12512, 12512, 2048, 2048},   {10, 12512, 12512, 1440, 1440},  {11, 13280, 13280, 1120, 1120},
    {12, 13280, 13280, 512, 512},    {13, 14080, 14080, 704, 704},    {14, 14880, 14880, 368, 368},
    {15, 15680, 19279, 464, 464},    {16, 19280, 19280, 464, 1519},   {17, 19280, 20159, 1520, 1520},
    {18, 20960, 20960, 1408, 1408},  {19, 21760, 21760, 1408, 1408},  {20, 22560, 22560, 1408, 1408},
    {21, 23360, 23360, 1408, 1408},  {22, 24160, 24639, 1408, 1535},  {23, 25440, 26591, 1488, 1488},
};

TEST_F(FinalDetour, EachAreaHoldsTheCameraInItsRangesAndNoTriggerLeadsIntoSevenOrEight) {
  enter();
  int areas = 0;
  with<objMirvoStarCameraArea>([&](objMirvoStarCameraArea&) { ++areas; });
  EXPECT_EQ(areas, 24);
  for (const Range& row : kRanges) {
    SCOPED_TRACE(row.index);
    objMirvoStarStageCam& c = cam();
    c.index = row.index;
    c.xMin = c.xMax = c.yMin = c.yMax = -99;
    c.event_user(1);
    EXPECT_EQ(std::floor(c.xMin), row.x0);
    EXPECT_EQ(std::floor(c.xMax), row.x1);
    EXPECT_EQ(std::floor(c.yMin), row.y0);
    EXPECT_EQ(std::floor(c.yMax), row.y1);
  }
  // 8.5 is its own area: an index near it selects nothing.
  cam().index = 8.49;
  cam().xMin = -99;
  cam().event_user(1);
  EXPECT_EQ(cam().xMin, -99);

  std::vector<std::tuple<double, double, double>> coded;
  with<objMirvoStarCameraTrigger>([&](objMirvoStarCameraTrigger& t) { coded.push_back({t.x, t.y, t.index}); });
  std::sort(coded.begin(), coded.end());
  std::vector<double> order;
  for (auto& c : coded) order.push_back(std::get<2>(c));
  const std::vector<double> expected = {1,  1,  1,  2,  2,  3,  3,  3,  4,  5,  5,  6,  6,  8.5, 8.5, 9,
                                        10, 9,  12, 11, 10, 11, 12, 13, 13, 14, 14, 15, 15, 15,  17,  16,
                                        17, 16, 17, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23};
  EXPECT_EQ(order, expected);
  std::map<double, int> boxes;
  with<objMirvoPandoraBox>([&](objMirvoPandoraBox& b) { boxes[b.new_cam_index]++; });
  EXPECT_EQ(boxes[7], 1);
  EXPECT_EQ(boxes[8], 1);
}

// The two triggers that touch at x 14864: a Kid standing across the seam gets
// the screen ahead, area 14.
TEST_F(FinalDetour, AKidAcrossTheSeamOfThirteenAndFourteenTakesFourteen) {
  enter();
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 14864;
  kid->y = 930;
  kid->hspeed = kid->vspeed = 0;
  cam().index = 13;
  cam().event_user(0);
  EXPECT_EQ(cam().index, 14);
}

// Area 2's floor runs on over area 3's first trigger and the Kid drops off its
// end into area 3. Walking on, he must find the colour bridge over the pit
// solid under him: it is culled with everything out of view until the camera
// has turned to area 3.
TEST_F(FinalDetour, AKidWalkingOffAreaTwosFloorCrossesTheColourBridge) {
  enter();
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = kid->xprevious = 3232;
  kid->y = kid->yprevious = 1559;
  objMirvoStarStageCam& c = cam();
  c.index = 2;
  c.x = view_xview[0] = 2656;
  c.y = view_yview[0] = 1023;
  c.opt_previous_x = c.opt_previous_y = -10000;  // culls on its next step, as it does after a move
  fx::step(3);
  keyboard_key_press(global.rightButton[0]);
  double lowest = 0;
  for (int s = 0; s < 420 && kid && kid->x < 4480; ++s) {
    fx::step();
    kid = first<objPlayer>();
    if (kid && kid->x > 3840) lowest = std::max(lowest, kid->y);
  }
  keyboard_key_release(global.rightButton[0]);
  ASSERT_NE(kid, nullptr) << "died";
  EXPECT_GE(kid->x, 4480);
  EXPECT_LT(lowest, 1722) << "sank into the pit";
  EXPECT_EQ(cam().index, 3);
  EXPECT_EQ(global.death, 0);
}

// Every void stream carries the voids it sends out away from its spawner: none
// meets a killer (its own or another stream's) as it is born. Area 6's floor
// stream lay on the first down stream's killer and lost each void at birth.
TEST_F(FinalDetour, EveryVoidStreamCarriesItsNewVoidsAwayFromItsSpawner) {
  enter();
  objPlayer* kid = finaltest::placeKid(9392, 1655);  // on the wall in area 6, within every stream's range
  ASSERT_NE(kid, nullptr);
  kid->gravity = 0;
  std::set<int> filled;
  with<objMirvoMovingDarkVoid>([&](objMirvoMovingDarkVoid& v) { filled.insert(v.id); });
  struct Lane {
    double x, y, dir, farthest;
  };
  std::vector<Lane> lanes;
  with<objMirvoDarkVoidSpawner>([&](objMirvoDarkVoidSpawner& s) { lanes.push_back({s.x, s.y, s.spawn_dir, 0}); });
  ASSERT_EQ(lanes.size(), 9u);
  for (int step = 0; step < 200; ++step) {
    fx::step();
    if (kid = first<objPlayer>(); kid) kid->x = 9392, kid->y = 1655, kid->vspeed = 0;
    with<objMirvoMovingDarkVoid>([&](objMirvoMovingDarkVoid& v) {
      if (filled.count(v.id)) return;
      for (Lane& l : lanes) {
        double along = (v.x - l.x) * dcos(l.dir) - (v.y - l.y) * dsin(l.dir);
        double across = (v.x - l.x) * dsin(l.dir) + (v.y - l.y) * dcos(l.dir);
        if (std::fabs(across) < 1 && along > -1) l.farthest = std::max(l.farthest, along);
      }
    });
  }
  for (const Lane& l : lanes) EXPECT_GE(l.farthest, 96) << "stream from " << l.x << ", " << l.y;
}

// Snakes 1 and 2, woken by a Kid on the head, follow their markers to their
// ends: snake 1 up the stair and past the high eye, snake 2 down the shaft.
TEST_F(FinalDetour, TheSnakesOfAreasFifteenAndSixteenCrawlTheirWaysToTheirEnds) {
  struct Way {
    double id, headX, headTop, endX, endY;
    int cells, stepsPerCell;
  };
  for (const Way& w : {Way{1, 18352, 832, 19024, 656, 57, 16}, Way{2, 19680, 640, 19680, 1952, 32, 32}}) {
    SCOPED_TRACE(w.id);
    enter();
    objPlayer* kid = finaltest::placeKid(w.headX, w.headTop - 9);
    ASSERT_NE(kid, nullptr);
    fx::step(4);
    double lastX = 0, lastY = 0, cells = 0;
    bool ended = false;
    for (int t = 0; t < (w.cells + 4) * w.stepsPerCell && !ended; ++t) {
      if ((kid = first<objPlayer>())) kid->x = 18100, kid->y = 1031.2, kid->vspeed = 0;  // out of the way, on the floor
      fx::step();
      with<objMirvoSnakeBlock>([&](objMirvoSnakeBlock& h) {
        if (h.snake_id != w.id || (h.x == w.headX && h.y == w.headTop + 16 * h.scale && !truth(h.active))) return;
        lastX = h.x, lastY = h.y, cells = h.total_blocks_travelled;
        ended = truth(h.end_reached);
      });
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(lastX, w.endX);
    EXPECT_EQ(lastY, w.endY);
    EXPECT_EQ(cells, w.cells);
  }
}

// Each portal with the clones it sends: amount, scale, first delay, separation,
// one of them left at the kind's defaults.
TEST_F(FinalDetour, ItsPortalsSendTheirClonesByTheirOwnSettings) {
  enter();
  std::multiset<std::tuple<double, double, double, double>> got;
  with<objMirvoDarkClonePortal>([&](objMirvoDarkClonePortal& p) {
    got.insert({p.clone_amnt, p.clone_scale, p.clone_initial_delay, p.clone_seperation});
  });
  const std::multiset<std::tuple<double, double, double, double>> want = {
      {1, 2, 80, 30}, {1, 2, 60, 30}, {3, 2, 35, 50}, {1, 1, 40, 20}, {1, 3, 70, 30}, {1, 1, 60, 30}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(instance_number<objMirvoDarkCloneSpawnArea>(), 6);
}

// The room's one wind area stands clear of the four propellers, so it goes as
// the room starts and their blades kill without blowing.
TEST_F(FinalDetour, ItsOneWindAreaGoesAtTheStartAndNoPropellerBlows) {
  const RoomDef* def = room_def(rFinalStagePart2);
  ASSERT_NE(def, nullptr);
  int placed = 0;
  for (const Placement& p : def->instances) placed += p.object == objMirvoPropelorBlockWindArea::kIndex;
  EXPECT_EQ(placed, 1);
  enter();
  EXPECT_EQ(instance_number<objMirvoPropelorBlockWindArea>(), 0);
  EXPECT_EQ(instance_number<objMirvoPropelorBlock>(), 4);
}

// Room Start fills each stream at whole-pixel multiples of its spacing only:
// 157.5 pixels apart in the running stream, 315 in the fill.
TEST_F(FinalDetour, TheFillLaysVoidsAtWholePixelMultiplesOfTheSpacing) {
  enter();
  std::vector<double> ys;
  with<objMirvoMovingDarkVoid>([&](objMirvoMovingDarkVoid& v) {
    if (std::fabs(v.x - 9632) < 1e-6) ys.push_back(v.y);
  });
  std::sort(ys.begin(), ys.end());
  ASSERT_GE(ys.size(), 2u);
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 315, 1e-6);
}

struct EyeCase {
  double spareX, spareY;  // the eye left standing
};

TEST_F(FinalDetour, AnyFiveOfTheSixChamberEyesOpenItsBlock) {
  for (const EyeCase& c : {EyeCase{864, 624}, EyeCase{6160, 1312}}) {
    SCOPED_TRACE(c.spareX);
    enter();
    auto block = [] {
      objMirvoEyeBlock* found = nullptr;
      with<objMirvoEyeBlock>([&](objMirvoEyeBlock& b) {
        if (b.x == 6528 && b.y == 1568) found = &b;
      });
      return found;
    };
    ASSERT_NE(block(), nullptr);
    EXPECT_EQ(block()->target, 5);
    std::vector<objMirvoEye*> group;
    with<objMirvoEye>([&](objMirvoEye& e) {
      if (e.num == 0 && !(e.x == c.spareX && e.y == c.spareY)) group.push_back(&e);
    });
    ASSERT_EQ(group.size(), 5u);
    for (size_t i = 0; i + 1 < group.size(); ++i) group[i]->instance_destroy();
    fx::step(60);
    instance_activate_all();
    ASSERT_NE(block(), nullptr) << "four eyes opened it";
    group.back()->instance_destroy();
    fx::step(60);
    instance_activate_all();
    EXPECT_EQ(block(), nullptr);
  }
}

struct Arena {
  double boxX, cellsWide, cellsHigh;
};

// Each box's arena in cells. Area 23's is 8 by 9 where the set has one of 17 by
// 17, as it does not fit fairly: between the gate's wall (x 25440) and the song's
// fade zone (x 25792) there are 11 cells; an arena round the zone let the key,
// taken inside it, bring the music back over the fade; and past the zone the
// cannon pit starts at x 25952, whose chain the arena's wrap-round would break.
const Arena kArenas[] = {
    {5248, 20, 14}, {11328, 22, 12}, {12128, 19, 19}, {25680, 8, 9}, {27776, 16, 16},
};

// Each box stands inside the arena that wakes it (the arenas once sat half a
// size up and left, and area 8's took the camera without waking its box); a
// Kid dropped into area 8's arena wakes that box and hands it the camera.
TEST_F(FinalDetour, EachBoxStandsInTheArenaThatWakesIt) {
  enter();
  int boxes = 0;
  with<objMirvoPandoraBox>([&](objMirvoPandoraBox& b) {
    ++boxes;
    SCOPED_TRACE(b.x);
    auto* a = static_cast<objMirvoPandoraBoxArea*>(instance_place(b, b.x, b.y, objMirvoPandoraBoxArea::kIndex));
    ASSERT_NE(a, nullptr);
    EXPECT_LE(a->bbox_left(), b.bbox_left());
    EXPECT_GE(a->bbox_right(), b.bbox_right());
    EXPECT_LE(a->bbox_top(), b.bbox_top());
    EXPECT_GE(a->bbox_bottom(), b.bbox_bottom());
    const Arena* want = nullptr;
    for (const Arena& c : kArenas)
      if (c.boxX == b.x) want = &c;
    ASSERT_NE(want, nullptr);
    EXPECT_EQ(std::round((a->bbox_right() - a->bbox_left()) / 32), want->cellsWide);
    EXPECT_EQ(std::round((a->bbox_bottom() - a->bbox_top()) / 32), want->cellsHigh);
  });
  EXPECT_EQ(boxes, 5);

  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 12200;
  kid->y = 2000;
  fx::step(2);
  objMirvoPandoraBox* box8 = nullptr;
  with<objMirvoPandoraBox>([&](objMirvoPandoraBox& b) {
    if (b.new_cam_index == 8) box8 = &b;
  });
  ASSERT_NE(box8, nullptr);
  EXPECT_EQ(box8->active, 1);
  EXPECT_EQ(cam().index, -1);  // the arena holds the view until the box bursts
}

// Area 15's colour bridge is the floor over its pit: its blocks (origin at
// their centre) once stood half a cell proud of a floor that ran on beneath
// them, so the Kid met a step and never needed the colours.
TEST_F(FinalDetour, AreaFifteensColourBridgeSpansItsPitInTheFloorsLine) {
  enter();
  double left = 1e9, right = -1e9;
  int cells = 0;
  with<objMirvoColorBlockRed>([&](objMirvoColorBlockRed& c) {
    if (c.x < 15680) return;  // area 3's bridge and area 14's floor
    EXPECT_EQ(c.bbox_top(), 1040);  // area 15's colour floors lie in its line too
    if (c.x < 17152 || c.x >= 17664) return;
    ++cells;
    left = std::min(left, c.x - 16);
    right = std::max(right, c.x + 16);
  });
  EXPECT_EQ(cells, 4);  // two two-cell red spans of the eight
  EXPECT_EQ(left, 17152);
  with<objBlock>([&](objBlock& b) {
    if (dynamic_cast<objMirvoColorBlock*>(&b)) return;
    bool under = b.bbox_right() >= 17152 && b.bbox_left() < 17664 && b.bbox_bottom() >= 1040 && b.bbox_top() < 1104;
    EXPECT_FALSE(under) << "a block at " << b.x << ", " << b.y << " fills the pit";
  });
}

TEST_F(FinalDetour, ARestartClearsTheFreeTriggersSoTheTrollBlocksAreUnarmed) {
  enter();
  global.trigger[0] = global.trigger[1] = 1;
  room_restart();
  fx::step();
  EXPECT_EQ(global.trigger[0], 0);
  EXPECT_EQ(global.trigger[1], 0);
}

using finaltest::placeKid;
using finaltest::runRight;

// The shaft's lid leaves the eye block as its one door: with the block standing
// a Kid running along the lid stops at it; once the four eyes of its group are
// gone he runs through and drops down the slot onto area 17's floor, handed
// from area 16's view to area 17's on the way.
TEST_F(FinalDetour, AreaSixteensShaftOpensOnlyThroughTheFourEyesBlock) {
  enter();
  objPlayer* kid = placeKid(19300, 823);
  ASSERT_NE(kid, nullptr);
  // Running and double-jumping at the door: the wall above it reaches the roof.
  keyboard_key_press(global.rightButton[0]);
  for (int hop = 0; hop < 2; ++hop) {
    keyboard_key_press(global.jumpButton[0]);
    fx::step(15);
    keyboard_key_release(global.jumpButton[0]);
    fx::step(3);
  }
  fx::step(100);
  keyboard_key_release(global.rightButton[0]);
  kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_LT(kid->x, 19360);
  EXPECT_LT(kid->y, 832) << "fell off the lid";
  int eyes = 0;
  with<objMirvoEye>([&](objMirvoEye& e) {
    if (e.num != 1) return;
    ++eyes;
    e.instance_destroy();
  });
  EXPECT_EQ(eyes, 4);
  fx::step(60);
  instance_activate_all();
  kid = runRight(105);
  ASSERT_NE(kid, nullptr);
  fx::step(200);
  kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_NEAR(kid->y, 1991.5, 1) << "not on area 17's floor";
  EXPECT_GT(kid->x, 19648);
  EXPECT_LT(kid->x, 20080);
  EXPECT_EQ(cam().index, 17);
}

// The two high eyes are shot jumping from the long ledge below them; their
// bursts' level orbs must pass over a Kid standing there (a ledge at the eyes'
// own height put him in their line).
TEST_F(FinalDetour, AreaFifteensHighEyesBurstOverAKidOnTheLedgeBelow) {
  for (double eyeX : {18608.0, 19296.0}) {
    SCOPED_TRACE(eyeX);
    enter();
    objPlayer* kid = placeKid(18833, 647);
    ASSERT_NE(kid, nullptr);
    fx::step(5);
    objMirvoEye* eye = nullptr;
    with<objMirvoEye>([&](objMirvoEye& e) {
      if (e.x == eyeX) eye = &e;
    });
    ASSERT_NE(eye, nullptr);
    eye->hp = 0;
    double id = eye->id;
    fx::step(150);
    EXPECT_FALSE(fx::alive(id)) << "the eye never burst";
    kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr) << "the burst reached the ledge";
    EXPECT_NEAR(kid->y, 647.2, 1);
  }
}

TEST_F(FinalDetour, TheRoomWearsItsOwnLookAndLoopsItsTrack) {
  enter();
  objMirvoStarStageBG* bg = first<objMirvoStarStageBG>();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->base_col_hsv, (std::vector<double>{0.68, 0.5, 0.15}));
  EXPECT_EQ(bg->hue_increment, -0.027);
  objMirvoPlayMusicWithIntro* m = first<objMirvoPlayMusicWithIntro>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->BGM, musFinalStagePart2);
  EXPECT_DOUBLE_EQ(m->totalLength, 243.154);
  int killers = 0;
  with<objKillerBlock>([&](objKillerBlock& k) {
    ++killers;
    EXPECT_FALSE(k.visible);
  });
  EXPECT_EQ(killers, 20);
}

}  // namespace


namespace {

class FinalDetourShot : public stageshots::ShotTest {};

// The first flip screen with its orb rain running: the view fixed on area 18,
// the green outline of the detour look along the floor, orbs falling.
TEST_F(FinalDetourShot, TheFirstFlipScreenRainsOrbs) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rFinalStagePart2));
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  // Onto the spawner's switch, long enough for the view to come and wake it,
  // then on into the screen.
  kid->x = kid->xprevious = kid->xstart = 20976;
  kid->y = kid->yprevious = kid->ystart = 1911;
  // The view jumps with him, so what lies there wakes at once.
  objMirvoStarStageCam* cam = first<objMirvoStarStageCam>();
  ASSERT_NE(cam, nullptr);
  cam->x = view_xview[0] = 20960;
  cam->y = view_yview[0] = 1408;
  cam->event_user(2);
  fx::step(30);
  ASSERT_EQ(global.death, 0);
  kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = kid->xprevious = 21120;
  kid->y = kid->yprevious = 1911;
  int rain = 0;
  for (int i = 0; i < 110; ++i) {
    fx::step();
    if (objMirvoOrbSpawner* s = first<objMirvoOrbSpawner>()) rain = std::max(rain, static_cast<int>(s->active));
  }
  EXPECT_EQ(rain, 1);
  auto img = shoot("final_detour_flip");
  ASSERT_GT(img.w, 0);
  EXPECT_NEAR(view_xview[0], 20960, 1);
  EXPECT_NEAR(view_yview[0], 1408, 1);
  const int floorTop = 1920 - 1408;
  auto outline = [](int r, int g, int b) { return std::abs(r - 60) < 12 && std::abs(g - 125) < 12 && std::abs(b - 100) < 12; };
  EXPECT_GT(count(img, 0, floorTop - 1, 800, floorTop + 3, outline), 600);
  // Orbs are bright against the dark sky above the floor.
  EXPECT_GT(count(img, 96, 64, 704, floorTop - 48, [](int r, int g, int b) { return r + g + b > 300; }), 100);
}

}  // namespace


namespace {

// ---- Areas 17 to 21: the flip screens and their rain ----------------------------------

// The Kid standing on the floor whose top is f, with the view brought to area `index`
// and what lies there woken, as if he had walked in.
objPlayer* standAt(double x, double f, double index, double viewX, double viewY) {
  objPlayer* kid = first<objPlayer>();
  if (!kid) return nullptr;
  kid->x = kid->xprevious = x;
  kid->y = kid->yprevious = f - 8.8;  // where he stands on a floor at f
  kid->hspeed = kid->vspeed = 0;
  objMirvoStarStageCam* cam = first<objMirvoStarStageCam>();
  cam->index = index;
  cam->x = view_xview[0] = viewX;
  cam->y = view_yview[0] = viewY;
  cam->event_user(2);
  return kid;
}

struct SeamCase {
  double x, floor, index, camX;  // camX: the area's fixed view x, or -1 where it scrolls
};

// Walking right, the Kid meets the trigger of the screen he leaves and then the
// screen's own just past the seam; each one covers him standing on its floor, with
// ground under him and no killer on him, and the view flips to the screen's edge.
TEST_F(FinalDetour, EachFlipSeamHandsTheViewToTheNextScreenOverItsFloor) {
  enter();
  const SeamCase cases[] = {
      {20924, 2000, 17, -1},    {20976, 1920, 18, 20960}, {21728, 1920, 18, 20960}, {21776, 1920, 19, 21760},
      {22528, 1920, 19, 21760}, {22576, 1920, 20, 22560}, {23328, 1920, 20, 22560}, {23376, 1920, 21, 23360},
      {24128, 1920, 21, 23360}, {24176, 1920, 22, -1},
  };
  for (const SeamCase& c : cases) {
    SCOPED_TRACE(c.x);
    objPlayer* kid = standAt(c.x, c.floor, -1, c.x - 400, 1408);
    ASSERT_NE(kid, nullptr);
    EXPECT_NE(instance_place(*kid, c.x, kid->y + 1, objBlock::kIndex), nullptr) << "no ground";
    EXPECT_EQ(instance_place(*kid, c.x, kid->y, objPlayerKiller::kIndex), nullptr) << "a killer";
    cam().event_user(0);
    EXPECT_EQ(cam().index, c.index);
    if (c.camX >= 0) {
      EXPECT_EQ(cam().xMin, c.camX);
      EXPECT_EQ(cam().xMax, c.camX);
    }
  }
}

struct RainCase {
  double num, on, off, strip, period;
};

// Each strip rains only once the Kid has touched its own switch, and its orbs fall
// the whole screen onto the floor: none is born in the roof's beams and bursts there.
// The Kid waits on the roof over the switch, out of the rain, then stands in the
// screen's off switch.
TEST_F(FinalDetour, EachRainStripRunsFromItsSwitchToTheNextAndItsOrbsReachTheFloor) {
  const RainCase cases[] = {
      {0, 20960, 21712, 21056, 40}, {1, 21760, 22512, 21856, 30}, {2, 22560, 23312, 22656, 25}};
  for (const RainCase& c : cases) {
    SCOPED_TRACE(c.num);
    enter();
    ASSERT_NE(standAt(c.on + 16, 1920, 18 + c.num, c.on, 1408), nullptr);
    fx::step();
    std::map<double, double> on;
    with<objMirvoOrbSpawner>([&](objMirvoOrbSpawner& s) { on[s.spawner_num] = s.active; });
    for (double n = 0; n < 3; ++n) EXPECT_EQ(on[n], n == c.num ? 1 : 0) << "spawner " << n;

    ASSERT_NE(standAt(c.on + 16, 1408, 18 + c.num, c.on, 1408), nullptr);
    // Three orbs have had time to land; each must fall the whole screen.
    std::map<int, double> deepest;
    double left = 1e9, right = -1e9;
    for (int i = 0; i < c.period * 3 + 70; ++i) {
      fx::step();
      with<objMirvoFBPFadeBeamOrb>([&](objMirvoFBPFadeBeamOrb& o) {
        left = std::min(left, o.x);
        right = std::max(right, o.x);
        deepest[o.id] = std::max(deepest[o.id], o.y);
      });
    }
    ASSERT_EQ(global.death, 0);
    int landed = 0;
    for (auto& d : deepest) landed += d.second > 1920 - 64;
    EXPECT_GE(landed, 3) << "orbs burst before the floor";
    EXPECT_GE(left, c.strip);
    EXPECT_LE(right, c.strip + 608);

    ASSERT_NE(standAt(c.off + 16, 1920, 18 + c.num, c.on, 1408), nullptr);
    fx::step();
    with<objMirvoOrbSpawner>([&](objMirvoOrbSpawner& s) {
      if (s.spawner_num == c.num) {
        EXPECT_EQ(s.active, 0);
      }
    });
  }
}

}  // namespace

// ---- Areas 22 and 23: the last eye gate, the box and the villain's scene ----------------





namespace {

class FinalDetourGate : public FinalDetour {
 protected:
  // The room entered with the Kid standing at (x, y) and nothing culled, so the
  // blocks round him are there whatever the view does.
  objPlayer* enterAt(double x, double y, double facing = 1) {
    enter();
    cam().disable_objects = 0;
    instance_activate_all();
    objPlayer* kid = first<objPlayer>();
    if (!kid) return nullptr;
    kid->x = kid->xprevious = x;
    kid->y = kid->yprevious = y;
    kid->hspeed = kid->vspeed = 0;
    kid->xScale = facing;
    fx::step(5);
    return first<objPlayer>();
  }
  static objMirvoEye* eyeAt(double x, double y) {
    objMirvoEye* found = nullptr;
    with<objMirvoEye>([&](objMirvoEye& e) {
      if (e.x == x && e.y == y) found = &e;
    });
    return found;
  }
  static objMirvoEyeBlock* gateBlock() {
    objMirvoEyeBlock* found = nullptr;
    with<objMirvoEyeBlock>([&](objMirvoEyeBlock& b) {
      if (b.x == 25408 && b.y == 1632) found = &b;
    });
    return found;
  }
  static double walkRight(int steps) {
    keyboard_key_press(global.rightButton[0]);
    fx::step(steps);
    keyboard_key_release(global.rightButton[0]);
    objPlayer* kid = first<objPlayer>();
    return kid ? kid->x : -1;
  }
};

// The cannon pit's chain in the order its shots take the Kid: each cannon's
// centre and the shot that carries him on to the next.
struct PitCannon {
  double x, y;
  char shot;  // u, d or r
};
const PitCannon kPitChain[] = {
    {25968, 1888, 'u'}, {25968, 1696, 'u'}, {25968, 1600, 'r'}, {26064, 1600, 'd'}, {26064, 1792, 'd'},
    {26064, 1888, 'r'}, {26160, 1888, 'u'}, {26160, 1792, 'u'}, {26160, 1600, 'r'}, {26256, 1600, 'd'},
    {26256, 1696, 'd'}, {26256, 1888, 'r'}, {26352, 1888, 'u'}, {26352, 1696, 'u'}, {26352, 1600, 'r'},
    {26448, 1600, 'd'}, {26448, 1696, 'd'}, {26448, 1792, 'r'}, {26544, 1792, 'd'},
};

int heldBy() {
  int held = -1;
  with<objMirvoCannonWarp>([&](objMirvoCannonWarp& c) {
    if (!truth(c.in_use)) return;
    for (int i = 0; i < 19; ++i)
      if (c.x == kPitChain[i].x && c.y == kPitChain[i].y) held = i;
  });
  return held;
}

int key(char shot) {
  return shot == 'u' ? global.upButton[0] : shot == 'd' ? global.downButton[0] : shot == 'l' ? global.leftButton[0]
                                                                                              : global.rightButton[0];
}

// A shot: the aim pressed, then fire two steps later, then the flight.
void shoot(char shot, int flight) {
  keyboard_key_press(key(shot));
  fx::step();
  keyboard_key_release(key(shot));
  fx::step();
  keyboard_key_press(global.jumpButton[0]);
  fx::step();
  keyboard_key_release(global.jumpButton[0]);
  fx::step(flight);
}

// Walked into from the floor, the chain's shots take the Kid over the pit from
// cannon to cannon and set him down on the far floor.
TEST_F(FinalDetourGate, TheCannonPitsChainCarriesTheKidOverThePit) {
  objPlayer* kid = enterAt(25920, 1911.2);
  ASSERT_NE(kid, nullptr);
  walkRight(20);
  ASSERT_EQ(heldBy(), 0);
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(heldBy(), i);
    shoot(kPitChain[i].shot, 14);
  }
  fx::step(20);
  kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_TRUE(kid->visible);
  EXPECT_GT(kid->x, 26528);
  EXPECT_NEAR(kid->y, 1911.4, 0.5) << "not on the far floor";
  EXPECT_EQ(global.death, 0);
}

// No straight shot from any cannon of the chain skips a cannon ahead: the
// wrong ones end in a void or a propeller, in the spikes, on the roof and back
// in the same cannon, or back along the chain.
TEST_F(FinalDetourGate, NoShotInTheCannonPitSkipsAheadInTheChain) {
  for (int i = 0; i < 18; ++i)
    for (char shot : {'u', 'd', 'l', 'r'}) {
      if (shot == kPitChain[i].shot) continue;
      SCOPED_TRACE(std::to_string(i) + shot);
      objPlayer* kid = enterAt(kPitChain[i].x, kPitChain[i].y);
      ASSERT_EQ(heldBy(), i);
      (void)kid;
      shoot(shot, 60);
      EXPECT_LE(heldBy(), i);
      if (objPlayer* k = first<objPlayer>(); k && heldBy() < 0) {
        EXPECT_LT(k->x, 26528) << "across the pit";
      }
    }
}

struct GateShot {
  double kidX, kidY, facing, eyeX, eyeY;
};

// The group's eyes once hung under the ceiling and under the floor where no
// shot reached them. From the balcony a jump brings each high eye into the line
// of fire, and from the pit's floor a hop the low one.
TEST_F(FinalDetourGate, EachEyeOfTheLastGateFallsToShotsFromOneJump) {
  for (const GateShot& c : {GateShot{25052, 1559.2, -1, 24912, 1472}, GateShot{25097, 1559.4, 1, 25344, 1472},
                            GateShot{25136, 2071.4, 1, 25344, 2016}}) {
    SCOPED_TRACE(c.eyeX + c.eyeY / 10000);
    objPlayer* kid = enterAt(c.kidX, c.kidY, c.facing);
    ASSERT_NE(kid, nullptr);
    EXPECT_NEAR(kid->y, c.kidY, 0.5) << "no ground to stand on";
    ASSERT_NE(eyeAt(c.eyeX, c.eyeY), nullptr);
    keyboard_key_press(global.jumpButton[0]);
    for (int t = 0; t < 30; ++t) {
      if (t == 20) keyboard_key_release(global.jumpButton[0]);
      if (t >= 8 && t % 3 == 2) press(global.shootButton[0]);
      else fx::step();
    }
    keyboard_key_release(global.jumpButton[0]);
    fx::step(20);  // the last shots still in flight
    EXPECT_EQ(eyeAt(c.eyeX, c.eyeY), nullptr);
  }
}

struct GateSpot {
  double x, y;
  bool throughWhenOpen;
};

// The block once floated over an open floor that the Kid walked along beneath
// it. Now it is the one way through a wall: from the sill at its foot only, and
// only once the three eyes are gone.
TEST_F(FinalDetourGate, TheLastGatesBlockIsTheOnlyWayThroughItsWall) {
  for (const GateSpot& c : {GateSpot{25344, 1655.2, true}, GateSpot{25330, 2071.4, false}}) {
    SCOPED_TRACE(c.y);
    ASSERT_NE(enterAt(c.x, c.y), nullptr);
    EXPECT_LT(walkRight(40), 25376) << "past the wall with the block standing";
    ASSERT_NE(gateBlock(), nullptr);
    std::vector<objMirvoEye*> group;
    with<objMirvoEye>([&](objMirvoEye& e) {
      if (e.num == 2) group.push_back(&e);
    });
    ASSERT_EQ(group.size(), 3u);
    for (objMirvoEye* e : group) e->instance_destroy();
    fx::step(60);
    EXPECT_EQ(gateBlock(), nullptr);
    double x = walkRight(40);
    if (c.throughWhenOpen)
      EXPECT_GT(x, 25440);
    else
      EXPECT_LT(x, 25376);
    EXPECT_EQ(global.death, 0);
  }
}

// Area 23's arena once ended at the floor's top: a Kid walking along the floor
// was never the 16 px inside it that wakes the box, so the box never shut him in.
TEST_F(FinalDetourGate, AKidWalkingIntoTheLastArenaWakesItsBoxAndHandsItTheView) {
  ASSERT_NE(enterAt(25500, 1911.2), nullptr);
  walkRight(30);
  objMirvoPandoraBox* box = nullptr;
  with<objMirvoPandoraBox>([&](objMirvoPandoraBox& b) {
    if (b.x == 25680) box = &b;
  });
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->active, 1);
  EXPECT_EQ(cam().index, -1);
}

// The song's fade zone once stood inside the last box's arena, so the key,
// which brings the music back as it opens the box, undid the fade. The zone
// keeps its place and the whole arena now lies before it.
TEST_F(FinalDetourGate, TheLastBoxIsOpenedBeforeTheSongFades) {
  enter();
  objMirvoFinalStageSongFadeOut* fade = first<objMirvoFinalStageSongFadeOut>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->bbox_left(), 25792);
  EXPECT_EQ(fade->bbox_top(), 1520);
  EXPECT_EQ(fade->bbox_right() + 1 - fade->bbox_left(), 80);
  EXPECT_EQ(fade->bbox_bottom() + 1 - fade->bbox_top(), 400);
  double arenaRight = -1;
  with<objMirvoPandoraBoxArea>([&](objMirvoPandoraBoxArea& a) {
    if (a.x > 24160 && a.x < 27360) arenaRight = a.bbox_right();  // area 23's, before the end wall
  });
  ASSERT_GT(arenaRight, 0);
  EXPECT_LT(arenaRight, fade->bbox_left());
}

// Area 22's look-out eye stood 192 px over the floor, out of the Kid's reach;
// from the ledge under it, up hands him the free view over the area.
TEST_F(FinalDetourGate, TheLookOutEyeOverAreaTwentyTwosFloorCanBeStoodAt) {
  objPlayer* kid = enterAt(24240, 1719.2);
  ASSERT_NE(kid, nullptr);
  EXPECT_NEAR(kid->y, 1719.2, 0.5) << "no ledge under the eye";
  fx::step(45);
  press(global.upButton[0]);
  fx::step(2);
  EXPECT_EQ(cam().free_roam, 1);
}

// ---- Area 4: the eye chamber and its gate ----------------------------------------------

struct ChamberShot {
  double kidX, kidY, facing;
  int hold;   // steps the jump is held; 0 shoots standing
  int first;  // the first shot's step: a full jump fires near its top
  double eyeX, eyeY;
};

// Where each chamber eye is shot from: the first standing on its ledge, the
// spokes' eye from a jump off that ledge, the low ones from hops on the floor
// (short of the spokes), the last from a jump off its step, and the sixth, over
// area 1's ceiling, from a jump off the loft beside the hole.
const ChamberShot kChamberShots[] = {
    {700, 727.2, 1, 20, 12, 864, 624},
    {5965, 1399.2, -1, 0, 2, 5840, 1392}, {5968, 1399.2, 1, 20, 12, 6160, 1312}, {5914, 1591.2, 1, 5, 2, 6016, 1536},
    {6181, 1591.4, 1, 5, 2, 6304, 1536},  {6336, 1463.1, 1, 18, 8, 6480, 1392},
};

TEST_F(FinalDetourGate, EachChamberEyeFallsToShotsFromAPlaceTheKidStands) {
  for (const ChamberShot& c : kChamberShots) {
    SCOPED_TRACE(c.eyeX);
    objPlayer* kid = enterAt(c.kidX, c.kidY, c.facing);
    ASSERT_NE(kid, nullptr);
    EXPECT_NEAR(kid->y, c.kidY, 0.5) << "no ground to stand on";
    ASSERT_NE(eyeAt(c.eyeX, c.eyeY), nullptr);
    if (c.hold) keyboard_key_press(global.jumpButton[0]);
    for (int t = 0; t < 30; ++t) {
      if (t == c.hold) keyboard_key_release(global.jumpButton[0]);
      if (t >= c.first && t % 2 == 0) press(global.shootButton[0]);
      else fx::step();
    }
    keyboard_key_release(global.jumpButton[0]);
    fx::step(20);
    EXPECT_EQ(eyeAt(c.eyeX, c.eyeY), nullptr);
  }
}

// The chamber's block once floated over area 5's floor, which the Kid walked
// along beneath it. Now it holds him on area 4's floor, whether he walks at it
// or jumps from the last eye's step, until five eyes are gone.
TEST_F(FinalDetourGate, TheChamberBlockHoldsTheKidBackUntilFiveEyesAreShot) {
  auto chamberBlock = [] {
    objMirvoEyeBlock* found = nullptr;
    with<objMirvoEyeBlock>([&](objMirvoEyeBlock& b) {
      if (b.x == 6528 && b.y == 1568) found = &b;
    });
    return found;
  };
  struct Try {
    double x, y;
    bool jump;
  };
  for (const Try& c : {Try{6440, 1591.4, false}, Try{6336, 1463.1, true}}) {
    SCOPED_TRACE(c.x);
    ASSERT_NE(enterAt(c.x, c.y), nullptr);
    keyboard_key_press(global.rightButton[0]);
    if (c.jump) {
      keyboard_key_press(global.jumpButton[0]);
      fx::step(18);
      keyboard_key_release(global.jumpButton[0]);
      fx::step(2);
      keyboard_key_press(global.jumpButton[0]);
      fx::step(16);
      keyboard_key_release(global.jumpButton[0]);
    }
    fx::step(60);
    objPlayer* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr);
    EXPECT_LT(kid->x, 6496) << "past the wall with the block standing";
    ASSERT_NE(chamberBlock(), nullptr);
    std::vector<objMirvoEye*> group;
    with<objMirvoEye>([&](objMirvoEye& e) {
      if (e.num == 0 && e.x > 5000) group.push_back(&e);
    });
    ASSERT_EQ(group.size(), 5u);
    for (objMirvoEye* e : group) e->instance_destroy();
    fx::step(60);
    EXPECT_EQ(chamberBlock(), nullptr);
    fx::step(60);
    keyboard_key_release(global.rightButton[0]);
    kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr);
    EXPECT_GT(kid->x, 6560);
    EXPECT_EQ(global.death, 0);
  }
}

// Plays a committed section of the detour room headless from `start` ("x,y")
// within the run's limits `until`, and returns the dump it ends in (null when
// the run left none).
nlohmann::json playDetourSection(const char* name, const std::string& start, const std::string& until) {
  std::filesystem::path file = std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays" / "wip" / name;
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  std::string tag = std::string(name) + "_" + std::to_string(getpid());
  std::string dump = ::testing::TempDir() + "qlmr_" + tag + ".json";
  std::string data = ::testing::TempDir() + "qlmr_data_" + tag;
  std::string cmd = std::string(QLMR_BIN) + " --headless --room rFinalStagePart2 --start " + start + " --replay " +
                    file.string() + " " + until + " --data-dir " + data + " --dump " + dump + " >/dev/null 2>&1";
  int st = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  nlohmann::json j;
  std::ifstream in(dump);
  if (in) j = nlohmann::json::parse(in);
  std::filesystem::remove(dump);
  std::filesystem::remove_all(data);
  return j;
}

// The section from area 22's floor: the three eyes, the gate, the clone, the
// box and the villain's lines, into the chase room, which the Kid has saved.
TEST(FinalDetourSection, RunsFromAreaTwentyTwosFloorIntoTheChaseRoomSavedThere) {
  nlohmann::json j =
      playDetourSection("stage41-detour-22on.txt", "24176,1900", "--until room=rFinalStageChase --steps 3000");
  ASSERT_FALSE(j.is_null());
  EXPECT_EQ(j["room"], "rFinalStageChase");
  EXPECT_EQ(j["globals"]["death"], 0);
  EXPECT_EQ(j["globals"]["saveRoom"], "rFinalStageChase");
}

// Area 1's climb to the sixth eye over the ceiling: the ledges, the hole and
// the loft, with the eye shot from there and the Kid alive after its burst.
TEST(FinalDetourSection, ClimbsAreaOnesLedgesToTheLoftAndShootsTheSixthEye) {
  nlohmann::json j = playDetourSection("stage41-detour-loft.txt", "360,1360", "--steps 450");
  ASSERT_FALSE(j.is_null());
  EXPECT_EQ(j["globals"]["death"], 0);
  bool kid = false;
  for (const auto& i : j["instances"]) {
    if (i["object"] == "objMirvoEye") {
      EXPECT_FALSE(i["x"] == 864.0 && i["y"] == 624.0) << "the sixth eye stands";
    }
    if (i["object"] == "objPlayer") {
      kid = true;
      EXPECT_NEAR(i["y"].get<double>(), 727.4, 1.0) << "not on the loft";
    }
  }
  EXPECT_TRUE(kid);
}

}  // namespace
