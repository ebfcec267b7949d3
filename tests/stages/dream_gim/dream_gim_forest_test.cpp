// The forest room's gimmicks: camera and fog, leaves fields, cherry rings, saws,
// muncher, leaves sound and wind line, each on a small room.
#include <cmath>

#include "assets/ids/dream_gim.h"
#include "dream_gim_fixture.h"
#include "gimmicks/field_yoshi.h"
#include "stages/dream/gim/forest.h"

namespace {

using namespace engine;

// Each test builds a small room through start or startForest, steps the engine by hand, then
// compares gimmick fields with numbers worked out from the placement. Settings given in the setup
// lambda are in place before room start; values written to an instance afterwards act from the
// next step on. Tests that loop over a table call nextCase at the end of each pass, before the
// next room is built. Where an object may be destroyed during a test, its id is saved first and
// asked about later.
class DreamGimForest : public dreamfx::Test {
 protected:
  // The forest room's frame: 4800 wide, a 400 by 304 view in an 800 by 608 port.
  void startForest(const std::function<void(RoomDef&)>& more = {}) {
    // The callback is captured by value, so the setup holds its own copy. It runs after the frame
    // is set, which lets a test override any of these values.
    start([more](RoomDef& d) {
      d.width = 4800;
      d.height = 608;
      d.views[0].xview = 0;
      d.views[0].yview = 304;
      d.views[0].wview = 400;
      d.views[0].hview = 304;
      d.views[0].wport = 800;
      d.views[0].hport = 608;
      if (more) more(d);
    });
  }
};

TEST_F(DreamGimForest, CameraCentresOnTheKidWithinTheRoom) {
  struct Case {
    double kx, ky, vx, vy;
  };
  // The view's corner is the Kid less half the view (200, 152), held within 0 to 4400 across and 0
  // to 304 down. So 4700 - 200 = 4500 is cut to 4800 - 400 = 4400, while (2000, 400) gives (1800,
  // 248) uncut.
  const Case cases[] = {{100, 100, 0, 0}, {4700, 600, 4400, 304}, {2000, 400, 1800, 248}};
  for (const Case& c : cases) {
    startForest([](RoomDef& d) { d.place<obj_ebbo_forestcam>(384, 48); });
    kidAt(c.kx, c.ky);
    fx::step();
    EXPECT_DOUBLE_EQ(view_xview[0], c.vx) << c.kx;
    EXPECT_DOUBLE_EQ(view_yview[0], c.vy) << c.ky;
    nextCase();
  }
}

TEST_F(DreamGimForest, FogLayersDriftAndFollowTheCameraByTheirFactors) {
  startForest([](RoomDef& d) {
    d.place<obj_ebbo_forestcam>(384, 48);
    d.place<obj_ebbo_drawfogger>(336, 96);
    d.place<obj_ebbo_drawfoggest>(384, 96);
    d.place<obj_ebbo_drawbigfog>(336, 16);
  });
  objPlayer* kid = kidAt(1000, 400);
  // This step lets the view jump from 0 to the Kid before the offsets are read; otherwise that
  // jump would be mixed into the first drift measured.
  fx::step();
  auto* far = first<obj_ebbo_drawfogger>();
  auto* mid = first<obj_ebbo_drawfoggest>();
  auto* nearFog = first<obj_ebbo_drawbigfog>();
  double f0 = far->fogger, m0 = mid->foggest, n0 = nearFog->foggest;
  fx::step();  // a still view: the drifts alone
  EXPECT_NEAR(far->fogger - f0, 0.665, 1e-9);
  EXPECT_NEAR(mid->foggest - m0, 0.835, 1e-9);
  EXPECT_NEAR(nearFog->foggest - n0, 1, 1e-9);
  f0 = far->fogger, m0 = mid->foggest, n0 = nearFog->foggest;
  // At x 1000 the view is clear of both room edges, so it moves the full 3 pixels. The far layer
  // loses 0.03 of that (0.09), the middle one 0.015 (0.045), and the near one gains 0.03.
  kid->x += 3;
  fx::step();
  EXPECT_NEAR(far->fogger - f0, 0.665 - 0.09, 1e-9);
  EXPECT_NEAR(mid->foggest - m0, 0.835 - 0.045, 1e-9);
  EXPECT_NEAR(nearFog->foggest - n0, 1 + 0.09, 1e-9);
  // The Kid gone: the view stays, the fog drifts on.
  double vx = view_xview[0];
  kid->instance_destroy();
  fx::step(3);
  EXPECT_DOUBLE_EQ(view_xview[0], vx);
}

TEST_F(DreamGimForest, FogOffsetsWrapBackByOneImageWidthOnTheDriftsSideOnly) {
  startForest([](RoomDef& d) { d.place<obj_ebbo_drawfogger>(336, 96); });
  auto* fog = first<obj_ebbo_drawfogger>();
  struct Case {
    double before, after;
  };
  // Drawn once: at or past the width it goes back a width; below 0 it stays, to grow
  // back by the drift.
  const Case cases[] = {{532, 0}, {600, 68}, {-10, -10}, {-0.5, -0.5}, {100, 100}, {531.9, 531.9}};
  for (const Case& c : cases) {
    fog->fogger = c.before;
    // Calling the draw event directly leaves out the step's drift, so only the wrap shows: 600 -
    // 532 = 68, and 532 itself already goes to 0.
    fog->ev_draw();
    EXPECT_NEAR(fog->fogger, c.after, 1e-9) << c.before;
  }
}

TEST_F(DreamGimForest, LeavesFieldsFillTheirCellsAndSpawnByTheirWidth) {
  struct Case {
    const char* what;
    int kind;
    double xs, ys;
    int leaves;  // at room start
    int timer;   // steps between spawned leaves
  };
  // Leaves are the two scales multiplied and cut down: 2 by 13.9355 is 27.871, so 27. The timer is
  // 32 divided by the side the leaves enter through, xs for up and down fields, ys for left and
  // right ones: 32 / 5 = 6.4 gives 6.
  const Case cases[] = {
      {"down 2 by 13.9355", objDulvaLeavesDown::kIndex, 2, 13.9355, 27, 16},
      {"up 1 by 7.5", objDulvaLeavesUp::kIndex, 1, 7.5, 7, 32},
      {"up 5 by 18", objDulvaLeavesUp::kIndex, 5, 18, 90, 6},
      {"left 9 by 2", objDulvaLeavesLeft::kIndex, 9, 2, 18, 16},
      {"right 10 by 3: 10.67 rounds to 11", objDulvaLeavesRight::kIndex, 10, 3, 30, 11},
      {"up 2.56 wide: 12.5 rounds half to even", objDulvaLeavesUp::kIndex, 2.56, 1, 2, 12},
  };
  for (const Case& c : cases) {
    int kind = c.kind;
    double xs = c.xs, ys = c.ys;
    start([kind, xs, ys](RoomDef& d) {
      Placement& p = d.place_index(kind, 64, 64);
      p.xscale = xs;
      p.yscale = ys;
    });
    EXPECT_EQ(count<objDulvaLeaf>(), c.leaves) << c.what;
    EXPECT_EQ(instance_find(kind, 0)->alarm[0], c.timer) << c.what;
    nextCase();
  }
}

TEST_F(DreamGimForest, AnUpFieldLeafCrossesItAndGoesSixPixelsPastTheTop) {
  start([](RoomDef& d) {
    Placement& p = d.place<objDulvaLeavesUp>(608, 192);
    p.yscale = 8;
  });
  // The leaves made at room start are cleared so that first can only find the one spawned by the
  // alarm below.
  with<objDulvaLeaf>([](objDulvaLeaf& l) { l.instance_destroy(); });
  auto* field = first<objDulvaLeavesUp>();
  field->ev_alarm(0);
  auto* leaf = first<objDulvaLeaf>();
  ASSERT_NE(leaf, nullptr);
  // A yscale of 8 makes the field 256 tall, so the leaf starts at 454 and its line is at 186. The
  // 268 pixels between, at one pixel a step, give the 268 steps waited below.
  EXPECT_DOUBLE_EQ(leaf->y, 192 + 256 + 6);
  EXPECT_DOUBLE_EQ(leaf->ymax, 192 - 6);
  EXPECT_EQ(leaf->depth, 1000001);
  double id = leaf->id;
  fx::step(268);
  EXPECT_TRUE(fx::alive(id));
  fx::step();
  EXPECT_FALSE(fx::alive(id)) << "tested before its move: gone the step after reaching the line";
}

TEST_F(DreamGimForest, AnUpFieldLiftsAgainstFlippedGravityWhileItsLeavesStillRise) {
  start([](RoomDef& d) { d.place<objDulvaLeavesUp>(384, 256); });
  global.grav = -1;
  // The Kid is put inside the field's cell, which runs from (384, 256) to (416, 288), so the lift
  // reaches him on the first step.
  objPlayer* kid = instance_create<objPlayer>(400, 280);
  fx::step();
  EXPECT_GT(kid->vspeed, 0) << "3 down the screen, against the flipped pull";
  with<objDulvaLeaf>([](objDulvaLeaf& l) { EXPECT_LT(l.vspeed, 0); });
}

TEST_F(DreamGimForest, CherryRingsStandInPlaceAndTurnByTheirMotion) {
  struct Case {
    const char* what;
    double n, motion, dt, radius;
    int steps;
    double x0, y0;  // first cherry, from the centre
  };
  // Phase counts in whole turns, and y grows downwards: a quarter turn puts the first cherry
  // straight above the centre, at -40, and half a turn puts it to the left, at -10. In the
  // breathing case the radius itself is 0 at t 0.25.
  const Case cases[] = {
      {"steady: a quarter turn", 3, 1, 0.25, 40, 0, 0, -40},  // after room start: phase dt
      {"unknown motion is steady", 3, 9, 0.25, 40, 0, 0, -40},
      {"breathing at t 0.25 sits on the centre", 3, 2, 0.25, 40, 0, 0, 0},
      {"single cherry", 1, 1, 0.5, 10, 0, -10, 0},
  };
  for (const Case& c : cases) {
    Case cc = c;
    start([cc](RoomDef& d) {
      d.place<objDurbi_ForestCherryCircle>(400, 300, [cc](objDurbi_ForestCherryCircle& r) {
        r.numCherries = cc.n;
        r.motion = cc.motion;
        r.dt = cc.dt;
        r.radius = cc.radius;
      });
    });
    auto* ring = first<objDurbi_ForestCherryCircle>();
    ASSERT_EQ(count<objDurbi_ForestCherry2>(), static_cast<int>(c.n)) << c.what;
    // This local hides the first helper for the rest of the loop body, so the ring has to be
    // fetched before it.
    Instance* first = find_instance(ring->cherries[0]);
    // Room start placed phase 0 and advanced t, so one step places phase dt.
    fx::step();
    EXPECT_NEAR(first->x - 400, c.x0, 1e-6) << c.what;
    EXPECT_NEAR(first->y - 300, c.y0, 1e-6) << c.what;
    EXPECT_EQ(first->sprite_index, sprDurbi_ForestCherry2) << c.what;
    EXPECT_EQ(first->depth, 1000001) << c.what;
    nextCase();
  }
  // A ring of zero cherries makes none, yet its clock still runs.
  start([](RoomDef& d) {
    d.place<objDurbi_ForestCherryCircle>(400, 300, [](objDurbi_ForestCherryCircle& r) { r.numCherries = 0; });
  });
  fx::step();
  EXPECT_EQ(count<objDurbi_ForestCherry2>(), 0);
  EXPECT_NEAR(first<objDurbi_ForestCherryCircle>()->t, 0.01, 1e-12);
}

TEST_F(DreamGimForest, SawsFallKillWithoutYoshiAndGoOnceOutOfTheRoom) {
  start([](RoomDef& d) {
    d.width = 4800;
    d.place<objTibboSpawn1>(3168, 0);
  });
  fx::step(34);
  EXPECT_EQ(count<objTibboSaw>(), 0);
  fx::step();
  EXPECT_EQ(count<objTibboSaw>(), 1) << "the 35th step";
  fx::step(35);
  EXPECT_EQ(count<objTibboSaw>(), 2) << "the 70th";
  nextCase();
  start();
  auto* saw = instance_create<objTibboSaw>(400, 100);
  // Ten steps take the saw from 100 to 140, so it falls 4 pixels a step.
  fx::step(10);
  EXPECT_DOUBLE_EQ(saw->y, 140);
  // Above the saw's origin (its bottom edge), as a bounce would need: still killed.
  objPlayer* kid = kidAt(384, 125);
  double kidId = kid->id;
  fx::step();
  EXPECT_FALSE(fx::alive(kidId)) << "from above too, without Yoshi";
  // A new saw starts wholly above the room: it falls in rather than going.
  auto* high = instance_create<objTibboSaw>(400, -12);
  fx::step();
  EXPECT_TRUE(fx::alive(high->id));
  // At 4 pixels a step, 171 steps bring the high saw from -12 to 672. The count of 0 covers the
  // earlier saw too.
  fx::step(170);
  EXPECT_EQ(count<objTibboSaw>(), 0) << "a saw below the room is gone, not piling up";
}

TEST_F(DreamGimForest, SawBounceAndMuncherTopNeedYoshi) {
  start();
  auto* muncher = instance_create<objTibboMuncher>(320, 320);
  kidAt(100, 100);  // Yoshi needs a rider
  fx::step();
  EXPECT_EQ(muncher->sol, 0);
  auto* yoshi = instance_create<objYoshiControl>(0, 0);
  fx::step();
  EXPECT_EQ(muncher->sol, 1);
  // Further steps with Yoshi still there would show a second block if the muncher made one each
  // step. The block's y, 319, is one pixel above the muncher's 320.
  fx::step(3);
  EXPECT_EQ(count<objBlock>(), 1) << "one top at a time";
  EXPECT_DOUBLE_EQ(first<objBlock>()->y, 319);
  yoshi->instance_destroy();
  fx::step();
  EXPECT_EQ(muncher->sol, 0);
  EXPECT_EQ(count<objBlock>(), 0);
}

TEST_F(DreamGimForest, LeavesSoundFollowsTheNearestFieldByATenthAStep) {
  start([](RoomDef& d) { d.place<objFenkLeavesSound>(48, 48); });
  objPlayer* kid = kidAt(200, 300);
  auto* snd = first<objFenkLeavesSound>();
  fx::step(3);
  EXPECT_DOUBLE_EQ(snd->volume, 0) << "no field: silent";
  // An unscaled field covers 32 by 32 pixels, so this one lies over the Kid and the volume aims
  // for 1, which it reaches in ten steps.
  instance_create<objDulvaLeavesDown>(190, 280);
  for (int i = 1; i <= 10; ++i) {
    fx::step();
    EXPECT_NEAR(snd->volume, 0.1 * i, 1e-9) << i;
  }
  // Working from bbox_left makes the gap exactly 64 whatever the sprite's origin is. At that
  // distance the aim is 0.5, five steps down from 1; the other five steps show that it settles
  // there.
  kid->x += (190 + 32 + 64) - kid->bbox_left();  // his box 64 pixels off the field
  fx::step(10);
  EXPECT_NEAR(snd->volume, 0.5, 1e-9);
  kid->instance_destroy();
  fx::step(5);
  EXPECT_NEAR(snd->volume, 0.5, 1e-9) << "no Kid: the gain stays";
}

TEST_F(DreamGimForest, WindLinePulsesBetweenAQuarterAndThreeQuarters) {
  start([](RoomDef& d) { d.place<objKebboWindLine>(400, 300); });
  auto* line = first<objKebboWindLine>();
  EXPECT_EQ(line->depth, 1000001);
  fx::step();
  EXPECT_GT(line->image_alpha, 0.25);
  EXPECT_LT(line->image_alpha, 0.26);
  // With the step above this makes 60, the time the alpha takes to rise from its low of 0.25 to
  // its high of 0.75.
  fx::step(59);
  EXPECT_NEAR(line->image_alpha, 0.75, 1e-9);
}

}  // namespace
