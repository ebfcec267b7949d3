// The final stage's first room as entered: its camera areas and the ranges they
// give, the triggers in x order, the view at the start, the room's look, its
// hidden killers, its streams, and the chain of final rooms by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "assets/ids/final_stage.h"
#include "assets/ids/star.h"
#include "assets/rooms.h"
#include "final/blocks/cannons.h"
#include "final/blocks/propellers.h"
#include "final/blocks/sentries.h"
#include "final/gimmicks/bubble.h"
#include "final/gimmicks/dark_voids.h"
#include "final/gimmicks/platforms.h"
#include "final/scenes/villain.h"
#include "final/stage/story.h"
#include "frame/objPlayMusic.h"
#include "game_fixture.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stageflow/roomsets.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/renderer.h"
#include "tests/stages/stage_shots.h"
#include "tests/final/stage_kid.h"

using namespace engine;

namespace {

class FinalClimb : public gamefx::GameTest {
 protected:
  FinalClimb() : gamefx::GameTest("final_climb") {}
  void enter() {
    global.gameStarted = 1;
    global.difficulty = 0;
    ASSERT_TRUE(fx::start(rFinalStage));
    instance_activate_all();
  }
  objMirvoStarStageCam& cam() { return *first<objMirvoStarStageCam>(); }
};

// Each strip switches the sentry nearest its own corner: the one between its
// waking strip and its sleeping strip.
TEST_F(FinalClimb, EachSentrysStripsSwitchThatSentry) {
  enter();
  struct Watch {
    double sentryX, enableX, disableX;
  };
  const Watch kWatches[] = {{1728, 1504, 1952}, {2688, 2336, 2912}};
  EXPECT_EQ(instance_number<objMirvoEyeSentry>(), std::size(kWatches));
  for (const Watch& w : kWatches) {
    SCOPED_TRACE(w.sentryX);
    auto strip = [](int kind, double x) -> Instance* {
      Instance* found = nullptr;
      for (int i = 0; i < instance_number(kind); ++i)
        if (Instance* a = instance_find(kind, i); a->x == x) found = a;
      return found;
    };
    Instance* on = strip(objMirvoEyeSentryEnable::kIndex, w.enableX);
    Instance* off = strip(objMirvoEyeSentryDisable::kIndex, w.disableX);
    ASSERT_TRUE(on && off);
    for (Instance* a : {on, off}) {
      Instance* s = instance_nearest(a->x, a->y, objMirvoEyeSentry::kIndex);
      ASSERT_TRUE(s);
      EXPECT_EQ(s->x, w.sentryX);
    }
  }
}

struct AreaRow {
  double index, x, y, w, h, camX0, camX1, camY0, camY1;
};

// Table 1 of the camera areas: box, then the camera's x and y ranges in it.
const AreaRow kAreas[] = {
    {1, 128, 768, 1280, 768, 128, 607, 768, 927},          {2, 1408, 544, 800, 576, 1408, 1408, 544, 544},
    {3, 2336, 416, 800, 1088, 2336, 2336, 416, 895},       {4, 3872, 672, 1568, 576, 3872, 4639, 672, 672},
    {5, 6208, 896, 800, 576, 6208, 6208, 896, 896},        {6, 7776, 928, 800, 1536, 7776, 7776, 928, 1855},
    {7, 9120, 1472, 1920, 928, 9120, 10239, 1472, 1791},   {8, 10240, 1600, 800, 832, 10240, 10240, 1600, 1823},
    {9, 11104, 1488, 800, 576, 11104, 11104, 1488, 1488},  {10, 11504, 1408, 2576, 768, 11504, 13279, 1408, 1567},
    {11, 14144, 1408, 800, 576, 14144, 14144, 1408, 1408}, {12, 14672, 1408, 1424, 576, 14672, 15295, 1408, 1408},
    {13, 16096, 1344, 800, 576, 16096, 16096, 1344, 1344}, {14, 16896, 1504, 1872, 576, 16896, 17967, 1504, 1504},
    {15, 18656, 896, 768, 1216, 18656, 18656, 896, 1503},  {16, 19424, 704, 2304, 576, 19424, 20927, 704, 704},
    {17, 19680, 736, 768, 576, 19680, 19680, 736, 736},    {18, 20064, 544, 800, 576, 20064, 20064, 544, 544},
    {19, 20192, 192, 800, 576, 20192, 20192, 192, 192},    {20, 20528, 192, 2160, 576, 20528, 21887, 192, 192},
    {21, 22688, 384, 800, 576, 22688, 22688, 384, 384},    {22, 23488, 528, 800, 576, 23488, 23488, 528, 528},
    {23, 23488, 1104, 800, 704, 23488, 23488, 1104, 1199}, {24, 23488, 1744, 800, 816, 23488, 23488, 1744, 1951},
    {25, 23424, 2592, 7680, 576, 23424, 30303, 2592, 2592},
};

TEST_F(FinalClimb, EachAreaHoldsTheCameraInItsRangesAndIndexThreeIsOneAreaPlacedTwice) {
  enter();
  int areas = 0, threes = 0;
  with<objMirvoStarCameraArea>([&](objMirvoStarCameraArea& a) {
    ++areas;
    threes += a.index == 3;
  });
  EXPECT_EQ(areas, 26);
  EXPECT_EQ(threes, 2);
  for (const AreaRow& row : kAreas) {
    SCOPED_TRACE(row.index);
    int found = 0;
    with<objMirvoStarCameraArea>([&](objMirvoStarCameraArea& a) {
      if (a.index != row.index) return;
      ++found;
      EXPECT_EQ(a.bbox_left(), row.x);
      EXPECT_EQ(a.bbox_top(), row.y);
      EXPECT_EQ(a.bbox_right() + 1 - a.bbox_left(), row.w);
      EXPECT_EQ(a.bbox_bottom() + 1 - a.bbox_top(), row.h);
    });
    EXPECT_EQ(found, row.index == 3 ? 2 : 1);
    objMirvoStarStageCam& c = cam();
    c.index = row.index;
    c.event_user(1);
    EXPECT_EQ(c.xMin, row.camX0);
    EXPECT_EQ(c.xMax, row.camX1);
    EXPECT_EQ(c.yMin, row.camY0);
    EXPECT_EQ(c.yMax, row.camY1);
  }
}

// Coded triggers in x order (y at equal x) read as the room's list; the rest, in
// the gaps between areas, keep -1.
TEST_F(FinalClimb, TriggersFollowTheAreasInXOrderWithFourteenFreeOnesInTheGaps) {
  enter();
  std::vector<std::tuple<double, double, double>> coded;
  int free = 0;
  with<objMirvoStarCameraTrigger>([&](objMirvoStarCameraTrigger& t) {
    if (t.index == -1)
      ++free;
    else
      coded.push_back({t.x, t.y, t.index});
  });
  std::sort(coded.begin(), coded.end());
  std::vector<double> order;
  for (auto& c : coded) order.push_back(std::get<2>(c));
  const std::vector<double> expected = {1,  1,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,
                                        8,  9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15,
                                        15, 16, 17, 18, 19, 20, 20, 21, 21, 22, 25, 25, 23, 24};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(free, 14);
  // The start and the drop, where their places and sizes are given.
  struct Box {
    double x, y, w, h, index;
  };
  for (const Box& b : {Box{544, 1088, 96, 96, 1}, Box{24112, 1152, 132, 32, 23}, Box{24144, 1680, 96, 33, 24},
                       Box{23488, 2560, 314, 32, 25}, Box{23488, 2736, 256, 112, 25}}) {
    SCOPED_TRACE(b.x);
    bool seen = false;
    with<objMirvoStarCameraTrigger>([&](objMirvoStarCameraTrigger& t) {
      seen = seen || (t.x == b.x && t.y == b.y && t.bbox_right() + 1 - t.bbox_left() == b.w &&
                      t.bbox_bottom() + 1 - t.bbox_top() == b.h && t.index == b.index);
    });
    EXPECT_TRUE(seen);
  }
}

// The Kid starts inside trigger 1, so the first view already lies in area 1;
// after a restart the same holds, though the camera's index was elsewhere.
TEST_F(FinalClimb, TheFirstViewAndTheViewAfterARestartTakeTheAreaUnderTheKid) {
  enter();
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    objMirvoStarStageCam& c = cam();
    EXPECT_EQ(c.index, 1);
    EXPECT_GE(view_xview[0], 128);
    EXPECT_LE(view_xview[0], 607);
    EXPECT_GE(view_yview[0], 768);
    EXPECT_LE(view_yview[0], 927);
    c.index = 14;
    room_restart();
    fx::step();
  }
}

TEST_F(FinalClimb, TheRoomWearsItsOwnLookAndHidesEveryKillerBlock) {
  enter();
  objMirvoStarStageBG* bg = first<objMirvoStarStageBG>();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->base_col_hsv, (std::vector<double>{0.7, 0.5, 0.15}));
  EXPECT_EQ(bg->hue_increment, 0.022);
  EXPECT_EQ(bg->sat_increment, 0.038);
  EXPECT_EQ(bg->val_increment, 0.6);
  objMirvoObstacleRenderer* ren = first<objMirvoObstacleRenderer>();
  ASSERT_NE(ren, nullptr);
  EXPECT_EQ(ren->block_texture_sprite, sprFinalStarLevelTexture);
  EXPECT_EQ(ren->texture_v_spd, 0.1);
  EXPECT_EQ(ren->outline_col,
            (std::vector<double>{0.411764705882353, 0.392156862745098, 0.647058823529412}));
  objPlayMusic* music = first<objPlayMusic>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->BGM, musFinalStage);
  int killers = 0;
  with<objKillerBlock>([&](objKillerBlock& k) {
    ++killers;
    EXPECT_FALSE(k.visible) << k.x << ", " << k.y;
  });
  EXPECT_EQ(killers, 25);
}

// Every stream ends at a killer of its kind on its own line, and the one that
// sets t keeps half a period out of step with its neighbour.
TEST_F(FinalClimb, EveryVoidStreamMeetsAKillerAndThePresetStreamRunsHalfAPeriodAhead) {
  enter();
  int spawners = 0;
  with<objMirvoDarkVoidSpawner>([&](objMirvoDarkVoidSpawner& s) {
    ++spawners;
    EXPECT_EQ(s.spawn_rot_spd, 0);
    bool ended = false;
    with<objMirvoDarkVoidKiller>([&](objMirvoDarkVoidKiller& k) {
      double dx = k.x - s.x, dy = k.y - s.y, d = std::hypot(dx, dy);
      double along = dx * dcos(s.spawn_dir) - dy * dsin(s.spawn_dir);
      ended = ended || (d > 0 && along > d - 8);
    });
    EXPECT_TRUE(ended) << "no killer ahead of (" << s.x << ", " << s.y << ")";
  });
  EXPECT_EQ(spawners, 24);
  double t0 = -1, t1 = -1;
  with<objMirvoDarkVoidSpawner>([&](objMirvoDarkVoidSpawner& s) {
    if (s.x == 26384 && s.y == 3040) t0 = s.t;
    if (s.x == 26672 && s.y == 2912) t1 = s.t;
  });
  EXPECT_EQ(t1 - t0, 50);
}

// The scene placed at the first room's end carries its four lines, the
// unnamed speaker and the room it sends the Kid to.
TEST_F(FinalClimb, ThePlacedSceneCarriesItsLinesAndItsRoom) {
  enter();
  auto* scene = first<objMirvoFinalStageCutscene>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->room_to, rFinalStagePart2);
  EXPECT_EQ(scene->npc_name, "???");
  ASSERT_EQ(ds_list_size(scene->dialog_list), 4);
  EXPECT_EQ(ds_list_find_value(scene->dialog_list, 0).str(), finalstage::climbScene().lines[0]);
  EXPECT_EQ(ds_list_find_value(scene->dialog_list, 3).str(), finalstage::climbScene().lines[3]);
}

// The lesson of area 5: a Kid caught by the low bubble and steered right, then
// up past the lower ring, crosses the strip that shows the jump sign and, higher,
// the one that hides it, each once and in that order, without the ring popping him.
TEST_F(FinalClimb, ABubbleRiddenUpPassesTheSignsShowingStripThenItsHidingStrip) {
  enter();
  objPlayer* kid = finaltest::placeKid(6640, 1360);
  ASSERT_NE(kid, nullptr);
  auto* sign = first<objMirvoBubbleJumpSign>();
  ASSERT_NE(sign, nullptr);
  fx::step(1);
  ASSERT_NE(kid->frozen, 0) << "the bubble did not take the Kid";
  int shownAt = -1, hiddenAt = -1;
  double showY = 0, hideY = 0;
  keyboard_key_press(global.rightButton[0]);
  for (int t = 1; t <= 160 && hiddenAt < 0; ++t) {
    if (t == 43) {
      keyboard_key_release(global.rightButton[0]);
      keyboard_key_press(global.upButton[0]);
    }
    fx::step(1);
    ASSERT_EQ(instance_number(objPlayer::kIndex), 1) << t;
    ASSERT_NE(kid->frozen, 0) << "the bubble popped at step " << t;
    if (shownAt < 0 && instance_number(objMirvoBubbleActivateSign::kIndex) == 0) {
      shownAt = t;
      showY = kid->y;
      EXPECT_EQ(instance_number(objMirvoBubbleDeactivateSign::kIndex), 1) << "hidden before it was shown";
    }
    if (instance_number(objMirvoBubbleDeactivateSign::kIndex) == 0) {
      hiddenAt = t;
      hideY = kid->y;
    } else if (shownAt > 0) {
      EXPECT_EQ(sign->active, 1) << t;
      if (t > shownAt + 10) {
        EXPECT_GT(sign->image_xscale, 1) << "the sign never grew in";
      }
    }
  }
  keyboard_key_release(global.upButton[0]);
  ASSERT_GT(shownAt, 0);
  ASSERT_GT(hiddenAt, shownAt);
  EXPECT_EQ(sign->active, 0);
  EXPECT_GT(showY - hideY, 150);
  fx::step(41);
  EXPECT_DOUBLE_EQ(sign->image_alpha, 0);
}

// The beam corridor's updraft pit, entered running right from the stone before
// it: the first updraft lifts the Kid onto the pit's ledge, where he comes to
// rest against its stone at one place whenever he jumps; from there one jump,
// pressed whenever, carries him over the other three updrafts and the headwind
// onto the headwind's propellers or the far lip. Each row: the steps of the jump and the double jump (0:
// none), how long each is held, and where he first stands again.
TEST_F(FinalClimb, TheUpdraftPitsLedgeStopsTheKidAtOnePlaceAndOneJumpCrossesTheRest) {
  struct Ride {
    double x, y;  // where he starts
    int jump, jump2, hold;
    double left, right, bottom;  // the stretch he stands on
  };
  constexpr double kLedge = 27162, kLipLeft = 27456, kLipRight = 27648;
  const Ride rides[] = {
      {26820, 3050, 15, 40, 15, kLedge, kLedge, 2879},     {26820, 3050, 12, 40, 15, kLedge, kLedge, 2879},
      {26820, 3050, 18, 40, 15, kLedge, kLedge, 2879},     {26820, 3050, 15, 36, 15, kLedge, kLedge, 2879},
      {26820, 3050, 15, 44, 15, kLedge, kLedge, 2879},     {27150, 2860, 17, 0, 18, kLipLeft, kLipRight, 2943},
      {27150, 2860, 30, 0, 18, kLipLeft, kLipRight, 2943}, {27150, 2860, 45, 0, 18, kLipLeft, kLipRight, 2943},
      {27150, 2860, 90, 0, 18, kLipLeft, kLipRight, 2943}, {27150, 2860, 20, 0, 16, kLipLeft, kLipRight, 2943},
  };
  for (const Ride& r : rides) {
    SCOPED_TRACE(testing::Message() << "from " << r.x << ", jumps at " << r.jump << " and " << r.jump2);
    enter();
    objPlayer* kid = finaltest::placeKid(r.x, r.y);
    ASSERT_NE(kid, nullptr);
    keyboard_key_press(global.rightButton[0]);
    int stood = 0;
    for (int t = 1; t <= 260 && stood == 0; ++t) {
      for (int at : {r.jump, r.jump2}) {
        if (at == 0) continue;
        if (t == at) keyboard_key_press(global.jumpButton[0]);
        if (t == at + r.hold) keyboard_key_release(global.jumpButton[0]);
      }
      fx::step(1);
      ASSERT_EQ(instance_number(objPlayer::kIndex), 1) << "gone at step " << t;
      // On the ledge he must also have run against its stone.
      const bool still = r.left != r.right || kid->x == kid->xprevious;
      if (t > r.jump && kid->vspeed == 0 && kid->bbox_bottom() == r.bottom && still) stood = t;
    }
    keyboard_key_release(global.rightButton[0]);
    keyboard_key_release(global.jumpButton[0]);
    ASSERT_GT(stood, 0) << "he never stood at " << r.bottom << "; he is at " << kid->x << ", " << kid->y;
    EXPECT_GE(kid->x, r.left - 0.5);
    EXPECT_LE(kid->x, r.right + 0.5);
  }
}

// Area 14's pit: its arrows close three diamonds, a triangle and a hexagon,
// every leg found (three straight, the rest diagonal), and each of the sixteen
// platforms rides its own track once round and comes back onto its start
// within a lap of the longest, the triangle.
TEST_F(FinalClimb, TheTrackPlatformsRideTheirDiamondsTriangleAndHexagonRound) {
  enter();
  ASSERT_NE(finaltest::placeKid(16960, 1840), nullptr);
  std::vector<std::pair<double, double>> legs;
  with<objMirvoPlatformArrow>([&](objMirvoPlatformArrow& a) {
    EXPECT_GT(a.dist_to_next_arrow_x + a.dist_to_next_arrow_y, 0) << "an arrow at " << a.x << "," << a.y;
    legs.emplace_back(a.dist_to_next_arrow_x, a.dist_to_next_arrow_y);
  });
  std::sort(legs.begin(), legs.end());
  using L = std::pair<double, double>;
  std::vector<L> shapes;
  for (int i = 0; i < 8; ++i) shapes.push_back({128, 128});  // two diamonds of 128
  for (int i = 0; i < 4; ++i) shapes.push_back({144, 144});  // one of 144
  shapes.push_back({512, 0});                                 // the triangle
  shapes.push_back({256, 256});
  shapes.push_back({256, 256});
  shapes.push_back({192, 0});  // the hexagon
  shapes.push_back({192, 0});
  for (int i = 0; i < 4; ++i) shapes.push_back({64, 64});
  std::sort(shapes.begin(), shapes.end());
  EXPECT_EQ(legs, shapes);

  // Each platform is followed until it stands on its start again: by then it
  // must have stood on every corner of its shape, four, six or three of them,
  // so one that stalls, skips a corner or wanders onto another track is caught.
  std::vector<L> corners;
  with<objMirvoPlatformArrow>([&](objMirvoPlatformArrow& a) { corners.emplace_back(a.x, a.y); });
  struct Ride {
    objMirvoFSPathPlatform* p;
    L start;
    std::vector<L> seen;
    size_t round = 0;  // corners met when back at the start
  };
  std::vector<Ride> rides;
  with<objMirvoFSPathPlatform>([&](objMirvoFSPathPlatform& p) { rides.push_back({&p, {p.x, p.y}, {}}); });
  ASSERT_EQ(rides.size(), 16u);
  for (int t = 1; t <= 700; ++t) {
    fx::step(1);
    for (Ride& r : rides) {
      const L at{r.p->x, r.p->y};
      if (r.round || std::find(corners.begin(), corners.end(), at) == corners.end()) continue;
      if (std::find(r.seen.begin(), r.seen.end(), at) == r.seen.end()) r.seen.push_back(at);
      if (at == r.start && r.seen.size() > 1) r.round = r.seen.size();
    }
  }
  std::vector<size_t> rounds;
  for (const Ride& r : rides) {
    EXPECT_GT(r.round, 0u) << "the platform from " << r.start.first << "," << r.start.second;
    rounds.push_back(r.round);
  }
  std::sort(rounds.begin(), rounds.end());
  // Three on the triangle, four on the big diamond and three on each small one, three on the hexagon.
  const std::vector<size_t> want = {3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6, 6};
  EXPECT_EQ(rounds, want);
}

TEST(FinalChain, TheFiveRoomsStandInChainOrderAndTheScenesLeadOnByName) {
  const int chain[] = {rFinalStage, rFinalStagePart2, rFinalStageChase, rFinalBoss, rFinalBoss2};
  for (int i = 1; i < 5; ++i) EXPECT_EQ(chain[i], chain[i - 1] + 1);
  // The set is named room by room: the rooms beside the chain are not in it.
  const int before = room;
  for (int r : chain) {
    room = r;
    EXPECT_TRUE(scrIsFinalStage()) << room_get_name(r);
  }
  for (int r : {rFinalStage - 1, rFinalBoss2 + 1, rStarFloor}) {
    room = r;
    EXPECT_FALSE(scrIsFinalStage()) << room_get_name(r);
  }
  room = before;

  const finalstage::StoryScene& climb = finalstage::climbScene();
  const finalstage::StoryScene& detour = finalstage::detourScene();
  EXPECT_EQ(climb.room_to, rFinalStagePart2);
  EXPECT_EQ(detour.room_to, rFinalStageChase);
  ASSERT_EQ(climb.lines.size(), 4u);
  ASSERT_EQ(detour.lines.size(), 8u);
  EXPECT_EQ(climb.lines[0], "Well, well, well. I certainly didn't expect our paths to cross so soon.");
  EXPECT_EQ(climb.lines[3], "Until next time, Kid! That is, if you make it out in one piece.");
  EXPECT_EQ(detour.lines[3], "Hmmm...");
  EXPECT_EQ(detour.lines[4], "Oh, I know! How about a one-way ticket to the 'Void of Chasers'!");
  EXPECT_EQ(detour.lines[7], "Ciao~");
}

}  // namespace

namespace {

class FinalClimbShot : public stageshots::ShotTest {};

// The first screen: the dark violet sky, the floor's lilac outline along its
// top, and the Kid on it, with the view inside area 1.
TEST_F(FinalClimbShot, TheFirstScreenShowsTheClimbsLook) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rFinalStage));
  fx::step(3);
  auto img = shoot("final_climb_start");
  ASSERT_GT(img.w, 0);
  const int vx = static_cast<int>(view_xview[0]), vy = static_cast<int>(view_yview[0]);
  ASSERT_GE(vx, 128);
  ASSERT_GE(vy, 768);
  const int floorTop = 1152 - vy;
  auto outline = [](int r, int g, int b) { return std::abs(r - 105) < 12 && std::abs(g - 100) < 12 && std::abs(b - 165) < 12; };
  EXPECT_GT(count(img, 0, floorTop - 1, 700 - vx, floorTop + 3, outline), 300);
  // Dark, with blue over red over green: the violet of hue 252 at value 0.15.
  auto sky = [](int r, int g, int b) { return b < 48 && b > r && r > g && b > 10; };
  EXPECT_GT(count(img, 0, 64, 800, floorTop - 64, sky), 20000);
  // The Kid stands on the floor near the start.
  auto kidX = static_cast<int>(first<objPlayer>()->x) - vx;
  EXPECT_GT(count(img, kidX - 12, floorTop - 24, kidX + 12, floorTop,
                  [](int r, int g, int b) { return b > r + 60 && b > g + 60; }),
            20);
}


// Area 10's hall: the streamed voids are drawn, each with its pink rim
// against the dark sky, and not left as unseen killers.
TEST_F(FinalClimbShot, TheHallsVoidsShowTheirRimAgainstTheSky) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rFinalStage));
  fx::step(3);
  auto* kid = first<objPlayer>();
  kid->x = 13402;
  kid->y = 2007;
  global.noDeath = 1;  // the streams cross the hall; the picture is what counts
  // The view jumps with him, so the culling keeps him and the hall awake.
  view_xview[0] = 13002;
  view_yview[0] = 1567;
  first<objMirvoStarStageCam>()->index = 10;
  instance_activate_all();
  fx::step(120);
  ASSERT_EQ(instance_number(objMirvoDarkVoidRenderer::kIndex), 1);
  // The picture shows the voids where they stand now, before the shot's own step moves them.
  struct Box {
    double x, y;
    int l, t, r, b;
  };
  std::vector<Box> boxes;
  const double vx = view_xview[0], vy = view_yview[0];
  ASSERT_GT(vx, 12900);
  with<objMirvoMovingDarkVoid>([&](objMirvoMovingDarkVoid& v) {
    boxes.push_back({v.x, v.y, static_cast<int>(v.bbox_left() - vx), static_cast<int>(v.bbox_top() - vy),
                     static_cast<int>(v.bbox_right() - vx), static_cast<int>(v.bbox_bottom() - vy)});
  });
  auto img = shoot("final_climb_hall_voids");
  ASSERT_GT(img.w, 0);
  ASSERT_NEAR(view_xview[0], vx, 0.5);  // a still view, so the boxes hold on the picture
  auto pink = [](int r, int g, int b) { return r > 150 && g < 90 && b > 80 && b < 170; };
  auto dark = [](int r, int g, int b) { return r + g + b < 60; };
  int seen = 0;
  for (const Box& v : boxes) {
    const int l = v.l, t = v.t, r = v.r, b = v.b;
    if (l < 8 || t < 8 || r > 792 || b > 600) continue;
    ++seen;
    // The rim runs round the whole shape; the inside is dark.
    EXPECT_GT(count(img, l - 4, t - 4, r + 8, b + 8, pink), 3 * (r - l)) << v.x << "," << v.y;
    // ... on the mask's own edge, where the Kid dies, and not beside it.
    const int inside = count(img, l, t + 8, l + 3, b - 8, pink) + count(img, r - 2, t + 8, r + 1, b - 8, pink) +
                       count(img, l + 8, t, r - 8, t + 3, pink) + count(img, l + 8, b - 2, r - 8, b + 1, pink);
    const int outside = count(img, l - 6, t + 8, l - 2, b - 8, pink) + count(img, r + 3, t + 8, r + 7, b - 8, pink) +
                        count(img, l + 8, t - 6, r - 8, t - 2, pink) + count(img, l + 8, b + 3, r - 8, b + 7, pink);
    EXPECT_GT(inside, 3 * (b - t)) << v.x << "," << v.y;
    EXPECT_LT(outside, (b - t) / 4) << v.x << "," << v.y;
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    EXPECT_GT(count(img, cx - 20, cy - 20, cx + 20, cy + 20, dark), 40 * 40 * 8 / 10) << v.x << "," << v.y;
  }
  EXPECT_GE(seen, 1);
}

// The beam corridor's cannon pit: a Kid fired from the first cannon is hidden
// while his shell flies to the next, which is drawn, as the rest of the line.
// Then the first updraft: its wind particles stream up over the propellers.
TEST_F(FinalClimbShot, ACannonFlightAndAnUpdraftAreDrawn) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rFinalStage));
  fx::step(3);
  global.noDeath = 1;  // the corridor's beams; the picture is what counts
  auto still = [](double x, double y) {
    view_xview[0] = x;
    view_yview[0] = y;
    first<objMirvoStarStageCam>()->index = 25;
    first<objMirvoStarStageCam>()->active = 0;
    instance_activate_all();
  };
  auto* kid = first<objPlayer>();
  kid->x = 27696;
  kid->y = 2916;
  still(27440, 2592);
  fx::step(2);
  ASSERT_TRUE(kid->frozen);
  keyboard_key_press(global.jumpButton[0]);
  fx::step();
  keyboard_key_release(global.jumpButton[0]);
  fx::step(2);
  auto* shell = first<objMirvoCannonWarpLaunch>();
  ASSERT_NE(shell, nullptr);
  EXPECT_FALSE(kid->visible);
  const int sx = static_cast<int>(shell->x - view_xview[0]), sy = static_cast<int>(shell->y - view_yview[0]);
  auto img = shoot("final_climb_cannon_flight");
  ASSERT_GT(img.w, 0);
  auto sky = [](int r, int g, int b) { return b < 60 && r < 60 && g < 40; };
  auto drawn = [&sky](int r, int g, int b) { return !sky(r, g, b); };
  EXPECT_GT(count(img, sx - 20, sy - 14, sx + 14, sy + 14, drawn), 200) << "the shell";
  with<objMirvoCannonWarp>([&](objMirvoCannonWarp& c) {
    const int cx = static_cast<int>(c.x - view_xview[0]), cy = static_cast<int>(c.y - view_yview[0]);
    if (cx < 24 || cx > 776) return;
    EXPECT_GT(count(img, cx - 16, cy - 16, cx + 16, cy + 16, drawn), 500) << "the cannon at " << c.x << "," << c.y;
  });

  kid->frozen = 0;
  kid->visible = 1;
  instance_destroy(shell);
  kid->x = 24100;
  kid->y = 3060;
  still(23900, 2592);
  fx::step(60);
  auto wind = shoot("final_climb_updraft");
  ASSERT_GT(wind.w, 0);
  auto particle = [](int r, int g, int b) { return r > 120 && std::abs(r - g) < 24 && std::abs(b - g) < 30; };
  const int left = static_cast<int>(24192 - view_xview[0]), top = static_cast<int>(2700 - view_yview[0]);
  const int foot = static_cast<int>(3000 - view_yview[0]);
  EXPECT_GT(count(wind, left, top, left + 256, foot, particle), 150) << "wind over the propellers";
  EXPECT_LT(count(wind, left - 256, top, left - 16, foot, particle), 20) << "wind left of them";
}

// The drop of areas 22 to 24: the still voids along the channel's left side
// are drawn with their pink rim, and the channel the Kid falls down by the
// right wall shows none, outside the diamond lane that crosses it.
TEST_F(FinalClimbShot, TheDropsLiningShowsAndItsChannelStaysClear) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rFinalStage));
  fx::step(3);
  auto* kid = first<objPlayer>();
  kid->x = 24240;
  kid->y = 1700;
  kid->frozen = 1;
  global.noDeath = 1;
  view_xview[0] = 23488;
  view_yview[0] = 1400;
  first<objMirvoStarStageCam>()->index = 24;
  first<objMirvoStarStageCam>()->active = 0;
  instance_activate_all();
  fx::step(5);
  const double vx = view_xview[0], vy = view_yview[0];
  struct Rows {
    int t, b;
  };
  std::vector<Rows> lanes;
  with<objMirvoMovingDarkVoid>([&](objMirvoMovingDarkVoid& v) {
    lanes.push_back({static_cast<int>(v.bbox_top() - vy) - 8, static_cast<int>(v.bbox_bottom() - vy) + 8});
  });
  auto img = shoot("final_climb_drop_voids");
  ASSERT_GT(img.w, 0);
  auto pink = [](int r, int g, int b) { return r > 150 && g < 90 && b > 80 && b < 170; };
  int lined = 0;
  with<objMirvoDarkVoid>([&](objMirvoDarkVoid& v) {
    const int l = static_cast<int>(v.bbox_left() - vx), t = static_cast<int>(v.bbox_top() - vy);
    const int r = static_cast<int>(v.bbox_right() - vx), b = static_cast<int>(v.bbox_bottom() - vy);
    if (v.x < 24096 || l < 8 || t < 8 || r > 792 || b > 600) return;
    ++lined;
    EXPECT_GT(count(img, l - 2, t - 2, r + 3, b + 3, pink), 20) << v.x << "," << v.y;
  });
  EXPECT_GE(lined, 20);
  const int left = static_cast<int>(24168 - vx), right = static_cast<int>(24284 - vx);
  for (int y = 8; y < 600; y += 8) {
    bool lane = false;
    for (const Rows& l : lanes) lane = lane || (y + 8 > l.t && y < l.b);
    if (lane) continue;
    EXPECT_LT(count(img, left, y, right, y + 8, pink), 4) << "row " << y + vy;
  }
}

}  // namespace
