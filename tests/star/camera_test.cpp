// The star camera and its twin in small rooms: the snap at room start, the
// ease, area selection and its clamps, the shake on the view only, culling
// with the always-active kinds, and the free-roam eye switching both.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/ids/star.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objWorld.h"
#include "gimmicks/hazards_fixture.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "star/camera.h"
#include "star/free_roam_eye.h"
#include "star/globals_star.h"

namespace {

using namespace engine;

class StarCamera : public hz::Test {
 protected:
  // A large room with the camera and a frozen Kid at (kx, ky); `extra` places more.
  void start(double kx, double ky, const std::function<void(RoomDef&)>& extra = {}, double w = 4000,
             double h = 3000) {
    global = Globals{};
    int r = fx::room("rStarCamTest", [=](RoomDef& d) {
      d.width = w;
      d.height = h;
      d.views_enabled = true;
      d.views[0].visible = true;
      d.place<objPlayer>(kx, ky, [](objPlayer& p) { p.frozen = 1; });
      if (extra) extra(d);
    });
    ASSERT_TRUE(fx::start(r));
    kid()->gravity = 0;
    kid()->vspeed = 0;
  }
  objPlayer* kid() { return first<objPlayer>(); }
  template <class C>
  C* cam() {
    return first<C>();
  }
};

TEST_F(StarCamera, SnapsAtRoomStartThenEasesAtItsFollowSpeed) {
  start(5441, 1319, [](RoomDef& d) { d.place<objStarCamera>(0, 0); }, 9000, 4000);
  auto* c = cam<objStarCamera>();
  ASSERT_NE(c, nullptr);
  EXPECT_DOUBLE_EQ(view_xview[0], 5441 - 400);
  EXPECT_DOUBLE_EQ(view_yview[0], 1319 - 304);
  kid()->x += 100;
  fx::step();
  EXPECT_NEAR(c->x, 5041 + 100 * 0.166, 1e-9);
  EXPECT_DOUBLE_EQ(view_xview[0], c->x);
}

TEST_F(StarCamera, IndexMinusOneLeavesTheTargetUnclamped) {
  start(100, 300, [](RoomDef& d) { d.place<objStarCamera>(0, 0); });
  auto* c = cam<objStarCamera>();
  EXPECT_EQ(c->index, -1);
  EXPECT_DOUBLE_EQ(c->xTarget, -300);
  EXPECT_DOUBLE_EQ(c->yTarget, -4);
  EXPECT_DOUBLE_EQ(view_xview[0], -300);
}

// The area the trigger under the Kid names bounds the target; a short area lines
// up its far edge; a trigger with no matching area changes the index only.
TEST_F(StarCamera, TriggerSelectsItsAreaAndTheAreaClampsTheTarget) {
  const struct {
    double areaIndex, yscale, expectYMax, expectX, expectY;
  } cases[] = {
      {1, 19, 144, 200, 144},    // one view high: y locked on the area
      {1, 1, -432, 200, -432},   // 32 high: the bounds cross and clamp returns the upper one
      {2, 19, 0, 0, 0},          // no area 1: the bounds keep their 0s
  };
  for (auto t : cases) {
    SCOPED_TRACE(t.yscale);
    start(2600, 1900, [&](RoomDef& d) {
      d.place<objStarCamera>(0, 0);
      Placement& a = d.place<objStarCameraArea>(200, 144, [t](objStarCameraArea& s) { s.index = t.areaIndex; });
      a.xscale = 25;
      a.yscale = t.yscale;
      d.place<objStarCameraTrigger>(2590, 1890, [](objStarCameraTrigger& s) { s.index = 1; });
    });
    auto* c = cam<objStarCamera>();
    EXPECT_EQ(c->index, 1);
    EXPECT_DOUBLE_EQ(c->yMax, t.expectYMax);
    EXPECT_DOUBLE_EQ(view_xview[0], t.expectX);
    EXPECT_DOUBLE_EQ(view_yview[0], t.expectY);
    fx::reset();
  }
}

TEST_F(StarCamera, ShakeOffsetsTheViewOnlyAndBothCamerasTakeIt) {
  for (bool twin : {false, true}) {
    SCOPED_TRACE(twin);
    start(1000, 1000, [twin](RoomDef& d) {
      if (twin)
        d.place<objMirvoStarStageCam>(0, 0);
      else
        d.place<objStarCamera>(0, 0);
    });
    Instance* c = twin ? static_cast<Instance*>(cam<objMirvoStarStageCam>()) : cam<objStarCamera>();
    ASSERT_NE(c, nullptr);
    scrMirvoShakeCam(4, 8, 0, 1, 1);
    const double expect[] = {0, -4, 0, 0, 0};
    for (double e : expect) {
      fx::step();
      EXPECT_NEAR(view_xview[0] - c->x, e, 1e-9);
      EXPECT_DOUBLE_EQ(c->x, 600);  // the camera's own corner stays unshaken
    }
    fx::reset();
  }
}

TEST_F(StarCamera, CullingKeepsTheBandAndTheAlwaysActiveKindsAfterTravelAndUnpause) {
  start(420, 320, [](RoomDef& d) {
    d.place<objStarCamera>(0, 0);
    d.place<objBlock>(3000, 400);                    // far: culled
    d.place<objMirvoAlwaysActiveBlock>(3000, 2000);  // far but always active
    d.place<objBlock>(1200, 400);                    // inside the 256 band once the view settles
  });
  auto* c = cam<objStarCamera>();
  Instance* far = instance_find(objBlock::kIndex, 0);  // deactivated instances stay in memory
  ASSERT_EQ(far->x, 3000);
  // The view starts at (20, 16), near where it stood at creation: no pass yet.
  fx::step(5);
  EXPECT_TRUE(far->active());
  kid()->x = 900;
  fx::step(3);  // the view moves 480 × (1 − 0.834³) ≈ 200
  EXPECT_FALSE(far->active());
  EXPECT_EQ(instance_number(objMirvoAlwaysActiveBlock::kIndex), 1);
  EXPECT_GT(c->opt_previous_x, 100);  // a pass ran on the way
  // An unpause wakes everything and the camera culls again at once.
  instance_activate_all();
  EXPECT_TRUE(far->active());
  scrSmartCamDeactivateObjects();
  EXPECT_FALSE(far->active());
  EXPECT_TRUE(instance_exists<objPlayer>());
}

TEST_F(StarCamera, AnimationClockRestartsAtRoomStartAndOnlyTheStarCameraRunsIt) {
  for (bool twin : {false, true}) {
    start(500, 400, [twin](RoomDef& d) {
      if (twin)
        d.place<objMirvoStarStageCam>(0, 0);
      else
        d.place<objStarCamera>(0, 0);
    });
    EXPECT_EQ(globalStar.gravAnimT, 0);
    fx::step(7);
    EXPECT_EQ(globalStar.gravAnimT, twin ? 0 : 7);
    fx::reset();
  }
}

TEST_F(StarCamera, TwinClampsToItsAreaWithTheGuardAndToTheRoomWithoutOne) {
  start(900, 700, [](RoomDef& d) {
    d.place<objMirvoStarStageCam>(0, 0);
    Placement& a = d.place<objMirvoStarCameraArea>(128, 640, [](objMirvoStarCameraArea& s) { s.index = 3; });
    a.xscale = 20;  // 1280 wide: bbox 128..1407
    a.yscale = 0.5;  // 32 high: lower than the view
    d.place<objMirvoStarCameraTrigger>(890, 690, [](objMirvoStarCameraTrigger& s) { s.index = 3; });
    d.place<objBlock>(0, 2720).xscale = 40;
  });
  auto* c = cam<objMirvoStarStageCam>();
  EXPECT_EQ(c->index, 3);
  EXPECT_DOUBLE_EQ(c->xMin, 128);
  EXPECT_DOUBLE_EQ(c->xMax, 607);
  EXPECT_DOUBLE_EQ(c->yMin, 640);
  EXPECT_DOUBLE_EQ(c->yMax, 640);
  EXPECT_DOUBLE_EQ(view_xview[0], 500);
  EXPECT_DOUBLE_EQ(view_yview[0], 640);
  // Released: the room bounds hold instead.
  c->index = -1;
  kid()->x = 50;
  kid()->y = 2711;  // on the floor near the room's bottom-left corner
  fx::step(200);
  ASSERT_TRUE(instance_exists<objPlayer>());
  EXPECT_NEAR(view_xview[0], 0, 1e-6);
  EXPECT_NEAR(view_yview[0], 3000 - 608, 1e-6);
  // Switched off: the view is someone else's.
  c->active = 0;
  view_xview[0] = 777;
  scrMirvoShakeCam(10, 10, 0, 1, 1);
  fx::step(3);
  EXPECT_DOUBLE_EQ(view_xview[0], 777);
  EXPECT_EQ(c->shake_t, 0);
}

// The eye at its pedestal: up switches free roam on with its own bounds, shoot
// puts the camera's back; presses in the following 40 steps do nothing.
TEST_F(StarCamera, FreeRoamEyeSwapsBoundsAndFreezesTheKid) {
  start(1016, 1007, [](RoomDef& d) {
    d.place<objStarCamera>(0, 0);
    Placement& a = d.place<objStarCameraArea>(0, 0, [](objStarCameraArea& s) { s.index = 1; });
    a.xscale = 100;
    a.yscale = 80;
    d.place<objStarCameraTrigger>(1000, 980, [](objStarCameraTrigger& s) { s.index = 1; });
    d.place<objBlock>(900, 1016).xscale = 8;
    d.place<objMirvoFreeRoamEye>(1016, 1000, [](objMirvoFreeRoamEye& e) {
      e.cam_min_x = 500;
      e.cam_max_x = 700;
    });
  });
  auto* c = cam<objStarCamera>();
  auto* eye = first<objMirvoFreeRoamEye>();
  double oldMin = c->xMin, oldMax = c->xMax, oldYMax = c->yMax;
  fx::step();
  EXPECT_EQ(eye->colliding, 1);
  kid()->frozen = 0;
  hz::tap(global.upButton[0]);
  EXPECT_EQ(c->free_roam, 1);
  EXPECT_EQ(kid()->frozen, 1);
  EXPECT_DOUBLE_EQ(c->xMin, 500);
  EXPECT_DOUBLE_EQ(c->xMax, 700);
  EXPECT_DOUBLE_EQ(c->yMax, oldYMax);  // -1: the camera's own bound stays
  EXPECT_DOUBLE_EQ(eye->old_min_x, oldMin);
  hz::tap(global.shootButton[0]);
  EXPECT_EQ(c->free_roam, 1);  // still deaf after the switch
  // Pan right: the target stops at the eye's bound.
  keyboard_key_press(global.rightButton[0]);
  fx::step(60);
  keyboard_key_release(global.rightButton[0]);
  EXPECT_DOUBLE_EQ(c->xTarget, 700);
  hz::tap(global.shootButton[0]);
  EXPECT_EQ(c->free_roam, 0);
  EXPECT_EQ(kid()->frozen, 0);
  EXPECT_DOUBLE_EQ(c->xMin, oldMin);
  EXPECT_DOUBLE_EQ(c->xMax, oldMax);
  EXPECT_EQ(eye->old_min_x, -1);
  EXPECT_EQ(eye->old_max_x, -1);
}

TEST_F(StarCamera, UpAndShootTogetherSwitchOnAndOffAtOnce) {
  start(1016, 1007, [](RoomDef& d) {
    d.place<objStarCamera>(0, 0);
    d.place<objBlock>(900, 1016).xscale = 8;
    d.place<objMirvoFreeRoamEye>(1016, 1000);
  });
  fx::step();
  keyboard_key_press(global.upButton[0]);
  keyboard_key_press(global.shootButton[0]);
  fx::step();
  EXPECT_EQ(cam<objStarCamera>()->free_roam, 0);
  EXPECT_EQ(kid()->frozen, 0);
  EXPECT_TRUE(audio_is_playing(sndMirvoFreeRoamCamOn));
  EXPECT_TRUE(audio_is_playing(sndMirvoFreeRoamCamOff));
}

TEST_F(StarCamera, EveryAlwaysActiveKindNamesAnObject) {
  // A kind that names no object is dropped from the list without a word, and
  // its instances would then stop wherever the view leaves them. Five kinds of
  // the lists are built nowhere in the game and so drop out: the third stage's
  // objStarYuyukoPos2 and the twin's falling and idle star kinds.
  struct Case {
    int room;
    size_t kinds;
  };
  const Case cases[] = {{rStarLevel1, 17 + 4},  {rStarLevel2, 17 + 25}, {rStarLevel3, 17 + 13 - 1},
                        {rStarLevel4, 17 + 21}, {rStarLevel5, 17 + 35}, {rStarLevel6, 17 + 11},
                        {-1, 17}};
  for (const Case& c : cases) EXPECT_EQ(objStarCamera::alwaysActive(c.room).size(), c.kinds) << c.room;
  EXPECT_EQ(objMirvoStarStageCam::alwaysActive().size(), 75u - 4);
}

}  // namespace
