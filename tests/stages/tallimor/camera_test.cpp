// The course camera: where it aims in each mode, how it eases and shakes, and
// what the region activation keeps running.
#include <cmath>

#include "engine/gfx/draw.h"
#include "stages/tallimor/camera.h"
#include "stages/tallimor/goombas.h"
#include "tallimor_fixture.h"

namespace {

using namespace engine;

// The fixture adds no state; tests build their scene by hand after tl::start, and loops call it
// again so that no camera position or mode carries over from the row before.
class TallimorCamera : public tl::Test {};

TEST_F(TallimorCamera, ScreenModeAimsAtTheScreenOfTheTruncatedPosition) {
  struct Case {
    double kx, ky, xTo, yTo;
  };
  // Screens are 800 by 608, and the target is the corner of the screen holding the Kid. At x 799.9
  // truncation gives 799 and screen 0, where rounding would give 800 and the next screen. At 7999,
  // 1215 he is in column 9 and row 1, hence 7200 and 608.
  for (Case c : {Case{799.9, 100, 0, 0}, Case{800, 100, 800, 0}, Case{1650, 700, 1600, 608},
                 Case{7999, 1215, 7200, 608}}) {
    tl::start();
    auto* cam = tl::make<objTallimorTransitionCamera>(0, 0);
    tl::make<objPlayer>(c.kx, c.ky);
    cam->followPlayer = 0;
    fx::step();
    EXPECT_DOUBLE_EQ(cam->xTo, c.xTo) << c.kx;
    EXPECT_DOUBLE_EQ(cam->yTo, c.yTo) << c.ky;
  }
}

TEST_F(TallimorCamera, FollowModeCentresAndStopsAtTheRoomEdges) {
  struct Case {
    double kx, ky, xTo, yTo;
  };
  // The target is the Kid less half a view: 1000 - 400 = 600 and 700 - 304 = 396. Near the corner
  // the result would be negative and stops at 0; at x 7990 it would be 7590 and stops at 7200, the
  // last place where a full view still fits.
  for (Case c : {Case{1000, 700, 600, 396}, Case{100, 100, 0, 0}, Case{7990, 1200, 7200, 608}}) {
    tl::start();
    auto* cam = tl::make<objTallimorTransitionCamera>(0, 0);
    auto* kid = tl::make<objPlayer>(c.kx, c.ky);
    // Frozen, so that falling does not shift the vertical target during the step.
    kid->frozen = 1;
    cam->followPlayer = 1;
    fx::step();
    EXPECT_NEAR(cam->xTo, c.xTo, 1) << c.kx;
    EXPECT_NEAR(cam->yTo, c.yTo, 1) << c.ky;
  }
}

TEST_F(TallimorCamera, EasesBySixthsAndSnapsUnderAPixel) {
  tl::start();
  auto* cam = tl::make<objTallimorTransitionCamera>(0, 0);
  tl::make<objPlayer>(900, 100);  // right-hand screen: target 800
  // The mode is left at its default, which is screen mode: following a Kid at 900 would aim at
  // 500, not 800. Each step covers a sixth of what is left, so x goes to 133.33 and then, with
  // 666.67 to go, to 244.44.
  fx::step();
  EXPECT_NEAR(cam->x, 800.0 / 6, 1e-9);
  fx::step();
  EXPECT_NEAR(cam->x, 800.0 / 6 + (800 - 800.0 / 6) / 6, 1e-9);
  // Half a pixel short, a plain sixth would only reach 799.58 and the camera would creep on
  // without arriving. Under a pixel it lands exactly on the target, and the view follows.
  cam->x = 799.5;
  fx::step();
  EXPECT_DOUBLE_EQ(cam->x, 800);
  EXPECT_DOUBLE_EQ(view_xview[0], 800);
}

TEST_F(TallimorCamera, ShakeOfTenJittersExactlyNinetySteps) {
  struct Case {
    double amount;
    int steps;
  };
  // Doubling the strength adds 14 steps, not another 90, so the length does not grow in proportion
  // to the amount. The 200 steps below outlast both rows, which lets the count catch a shake that
  // runs too long as well as one that stops early.
  for (Case c : {Case{10, 90}, Case{20, 104}}) {
    tl::start({}, 800, 608);
    auto* cam = tl::make<objTallimorTransitionCamera>(0, 0);
    scrTallimorShake(c.amount, 0);
    int jittered = 0;
    for (int i = 0; i < 200; ++i) {
      fx::step();
      // The offset goes into the view alone, so a step counts as shaken when the view differs from
      // the camera on either axis.
      if (view_xview[0] != cam->x || view_yview[0] != cam->y) ++jittered;
    }
    EXPECT_EQ(jittered, c.steps) << c.amount;
    EXPECT_DOUBLE_EQ(cam->x, 0);  // the jitter never moved the camera itself
  }
}

TEST_F(TallimorCamera, ContinuousShakeHoldsUntilStopped) {
  tl::start({}, 800, 608);
  auto* cam = tl::make<objTallimorTransitionCamera>(0, 0);
  // The second argument makes the shake continuous: its strength is still the full 5 after 300
  // steps, whereas a single shake of 10 is over in 90. Only a further call ends it, and the view
  // is back in place one step later.
  scrTallimorShake(5, 1);
  fx::step(300);
  EXPECT_DOUBLE_EQ(cam->shake, 5);
  scrTallimorShake(0, 0);
  fx::step();
  EXPECT_DOUBLE_EQ(view_xview[0], 0);
}

TEST_F(TallimorCamera, TogglerTouchedLastDecidesTheMode) {
  tl::start();
  auto* cam = tl::make<objTallimorTransitionCamera>(0, 0);
  // This toggler keeps its default, which switches following on; only the other one is set to 0.
  // The Kid is moved from one to the other, so the second check also shows that the mode can be
  // switched back.
  auto* follow = tl::make<objTallimorCameraToggler>(200, 100);
  auto* screens = tl::make<objTallimorCameraToggler>(300, 100);
  screens->toggle = 0;
  auto* kid = tl::make<objPlayer>(316, 116);
  kid->frozen = 1;
  fx::step();
  EXPECT_DOUBLE_EQ(cam->followPlayer, 0);
  kid->x = 216;
  fx::step();
  EXPECT_DOUBLE_EQ(cam->followPlayer, 1);
  (void)follow;
}

// Far goombas freeze, markers' descendants run on; paused, nothing changes.
TEST_F(TallimorCamera, FollowModeActivationKeepsOnlyTheNearAndTheMarkers) {
  tl::start();
  auto* cam = tl::make<objTallimorTransitionCamera>(0, 0);
  cam->followPlayer = 1;
  auto* kid = tl::make<objPlayer>(400, 300);
  kid->frozen = 1;
  auto* near = tl::make<objTallimorGoomba>(500, 300);
  auto* far = tl::make<objTallimorGoomba>(3000, 300);
  // As far away as the plain goomba, yet it must stay active: this kind is one of those the camera
  // keeps running wherever they are.
  auto* farMarker = tl::make<objTallimorExplodingGoomba>(3000, 900);
  fx::step(3);
  EXPECT_TRUE(near->active());
  EXPECT_FALSE(far->active());
  EXPECT_TRUE(farMarker->active());
  // An inactive instance gets no steps, so its x must not change at all, while the marker's
  // descendant walks on over the same five steps.
  double farX = far->x;
  fx::step(5);
  EXPECT_DOUBLE_EQ(far->x, farX);
  EXPECT_GT(farMarker->x, 3000);

  // With this set the camera leaves activation alone. The goomba has to be woken by hand, because
  // the pause does not wake what was already inactive; two steps later it would be asleep again if
  // the camera were still sorting instances.
  cam->dontDeactivate = 1;
  instance_activate_object(objTallimorGoomba::kIndex);
  fx::step(2);
  EXPECT_TRUE(far->active());
}

}  // namespace
