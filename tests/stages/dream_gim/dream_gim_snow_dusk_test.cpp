// Snow and dusk gimmicks on small rooms: the snowfall across rooms, tele-warps,
// break blocks, the halfway trigger, bounce toggles and killer blocks, the two
// cherry circles and the side trigger spike.
#include <vector>

#include "assets/ids/dream_gim.h"
#include "assets/ids/hazards.h"
#include "dream_gim_fixture.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_triggers.h"
#include "stages/dream/gim/dusk.h"
#include "stages/dream/gim/snow.h"
#include "stages/dream/gim/globals_dream_gim.h"

namespace {

using namespace engine;

// Runs the snow and dusk gimmicks through room changes, trigger entries and timed countdowns,
// reading instance fields after exact numbers of steps. Several of them work in pairs or through
// shared state: warps match by num, killer blocks wait on the trigger entry named by trg, and
// toggles trade places with killer blocks. The step counts build on each other within a test, so
// adding a step early on shifts the later checks.
class DreamGimSnowDusk : public dreamfx::Test {};

TEST_F(DreamGimSnowDusk, SnowfallCarriesOnThroughSnowRoomsAndEndsInTheFirstWithout) {
  int snowA = fx::room("rDreamSnowA", [](RoomDef& d) { d.place<objFenkSnowSpawner>(0, 0); });
  int snowB = fx::room("rDreamSnowB", [](RoomDef& d) { d.place<objFenkSnowSpawner>(0, 0); });
  int plain = fx::room("rDreamPlain", [](RoomDef&) {});
  ASSERT_TRUE(fx::start(snowA));
  EXPECT_EQ(count<objFenkSnow>(), 200);
  // The id and position of one flake are kept to tell flakes carried over from a fresh set of 200,
  // which the count alone could not do.
  auto* someFlake = first<objFenkSnow>();
  double id = someFlake->id;
  fx::step(3);
  double x = someFlake->x, y = someFlake->y;
  room_goto(snowB);
  fx::step();
  EXPECT_EQ(count<objFenkSnow>(), 200) << "the spawner finds them and makes none";
  EXPECT_TRUE(fx::alive(id));
  EXPECT_NEAR(find_instance(id)->x, x, 4) << "kept where it was (one step of drift)";
  EXPECT_NEAR(find_instance(id)->y, y, 4);
  room_restart();
  fx::step();
  EXPECT_EQ(count<objFenkSnow>(), 200) << "a restart keeps them";
  // This room has no spawner, and one step in it is enough to clear the flakes.
  room_goto(plain);
  fx::step();
  EXPECT_EQ(count<objFenkSnow>(), 0);
}

TEST_F(DreamGimSnowDusk, FlakesLeavingByTheBottomComeBackAboveTheRoomAndBySideStayOut) {
  start([](RoomDef& d) { d.place<objFenkSnowSpawner>(0, 0); });
  struct Case {
    const char* what;
    double x, y;
    bool back;
  };
  const Case cases[] = {{"out of the bottom", 400, 640, true}, {"out past the right side", 830, 300, false}};
  // Two flakes well inside the room, so each one's outside-room event is armed.
  std::vector<objFenkSnow*> inside;
  with<objFenkSnow>([&](objFenkSnow& f) {
    if (f.x > 50 && f.x < 750 && f.y > 50 && f.y < 550) inside.push_back(&f);
  });
  // The loop below takes inside[0] and inside[1], one flake for each case, so fewer than two has
  // to stop the test.
  ASSERT_GE(inside.size(), 2u);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    objFenkSnow* f = inside[i];
    f->x = c.x;
    f->y = c.y;
    fx::step();
    if (c.back) {
      // The flake comes back 30 pixels above the room, at an x left of 800.
      EXPECT_EQ(f->y, -30) << c.what;
      EXPECT_LT(f->x, 800) << c.what;
    } else {
      EXPECT_GT(f->x, 800) << c.what << ": lost to the snowfall";
      EXPECT_GT(f->y, 300) << c.what;
    }
  }
  // Lost flakes live on outside the room; none is made to replace them.
  fx::step(50 * 60);
  EXPECT_EQ(count<objFenkSnow>(), 200);
  EXPECT_GT(inside[1]->x, 800);
}

TEST_F(DreamGimSnowDusk, TeleWarpsSendTheKidToTheirPartnerAndLatchUntilHeLeaves) {
  // The first two warps share number 2 and are partners; the third is alone with number 5.
  start([](RoomDef& d) {
    d.place<objDurbiSnowTeleWarp>(64, 64, [](objDurbiSnowTeleWarp& w) { w.num = 2; });
    d.place<objDurbiSnowTeleWarp>(512, 256, [](objDurbiSnowTeleWarp& w) {
      w.num = 2;
      w.hasCooldown = true;
    });
    d.place<objDurbiSnowTeleWarp>(256, 512, [](objDurbiSnowTeleWarp& w) { w.num = 5; });
  });
  auto* a = instance_find<objDurbiSnowTeleWarp>(0);
  auto* b = instance_find<objDurbiSnowTeleWarp>(1);
  EXPECT_EQ(a->image_index, 2);
  objPlayer* kid = kidAt(80, 80);
  // The Kid lands on the middle of the partner's cell: 512 + 16 = 528 and 256 + 16 = 272.
  fx::step();
  EXPECT_DOUBLE_EQ(kid->x, 528);
  EXPECT_DOUBLE_EQ(kid->y, 272);
  EXPECT_EQ(b->cooldownT, 19) << "the partner shows its cooldown";
  fx::step(5);
  EXPECT_DOUBLE_EQ(kid->x, 528) << "not sent back while on the partner";
  // One step away from the warps releases the latch. Without it, putting him back at 528 would
  // count as never having left.
  kid->x = 700;
  fx::step();
  kid->x = 528;
  fx::step();
  EXPECT_DOUBLE_EQ(kid->x, 80) << "walking back on sends him back";
  // A warp without a partner only latches.
  kid->x = 272;
  kid->y = 528;
  fx::step();
  EXPECT_DOUBLE_EQ(kid->x, 272);
  EXPECT_TRUE(instance_find<objDurbiSnowTeleWarp>(2)->touchingPlayer);
  kid->x = 700;
  fx::step();
  EXPECT_FALSE(instance_find<objDurbiSnowTeleWarp>(2)->touchingPlayer);
}

TEST_F(DreamGimSnowDusk, ThreeWarpsOfOneNumberPassTheKidOnToTheLastInEngineOrder) {
  start([](RoomDef& d) {
    for (double x : {64.0, 320.0, 576.0})
      d.place<objDurbiSnowTeleWarp>(x, 256, [](objDurbiSnowTeleWarp& w) { w.num = 3; });
  });
  objPlayer* kid = kidAt(336, 272);  // on the middle one
  // A single step carries him from the middle warp at 336 to the last at 592; he does not stay on
  // the first, whose middle is 80.
  fx::step();
  EXPECT_DOUBLE_EQ(kid->x, 592);
  EXPECT_DOUBLE_EQ(kid->y, 272);
}

TEST_F(DreamGimSnowDusk, BreakBlockGoesWithTheBulletAndTheHalfwayTriggerPressesEveryButton) {
  start([](RoomDef& d) {
    d.place<objDurbiSnowBreakBlock>(320, 320);
    d.place<objTriggerButton>(64, 64);
    d.place<objTriggerButton>(128, 64);
    d.place<objFenkVisualsHalfwayTrigger>(600, 300);
  });
  auto* bullet = instance_create<objBullet>(330, 330);
  // Without speed the bullet stays on the block for the step that tests the hit.
  bullet->speed = 0;
  const auto bulletId = bullet->id;  // the block frees it
  fx::step();
  EXPECT_EQ(count<objDurbiSnowBreakBlock>(), 0);
  EXPECT_FALSE(fx::alive(bulletId));
  kidAt(610, 310);
  fx::step();
  with<objTriggerButton>([](objTriggerButton& b) { EXPECT_EQ(b.image_index, 1); });
  EXPECT_EQ(count<objFenkVisualsHalfwayTrigger>(), 0) << "once a visit";
}

TEST_F(DreamGimSnowDusk, BounceToggleThrowsEveryStepAndSwapsFiftyStepsAfterTheFirstTouch) {
  start([](RoomDef& d) {
    d.place<objTibbobounceToggle>(320, 320);
    d.place<objTibbobounceToggle>(512, 320);
    // The block waits for trigger entry 2 and then moves right by 1 a step.
    d.place<objTibboMYkillerObj>(64, 64, [](objTibboMYkillerObj& k) {
      k.trg = 2;
      k.h = 1;
    });
  });
  objPlayer* kid = kidAt(336, 340);
  fx::step();
  EXPECT_DOUBLE_EQ(kid->vspeed, -8.5);
  EXPECT_EQ(started(sndFenkBounceBlock), 1);
  EXPECT_EQ(instance_find<objTibbobounceToggle>(1)->sprite_index, sprTibboBounceBlock2) << "the warning look";
  // The speed is cleared so that -8.5 after the next step can only come from a new throw.
  kid->vspeed = 0;
  fx::step();
  EXPECT_DOUBLE_EQ(kid->vspeed, -8.5) << "thrown again while inside";
  kid->x = 528;  // a second toggle in the countdown: no sound, no beeps
  fx::step();
  EXPECT_EQ(started(sndFenkBounceBlock), 0);
  // With the Kid gone no further touch can happen, and the countdown is seen to run on without
  // him.
  kid->instance_destroy();
  hazards::trigger_entry(2) = 1;  // the killer block starts moving before the swap
  int beeps = 0;
  // Three steps have passed since the countdown began, so these 47 bring it to 50, and the swap
  // comes on the step after the loop.
  for (int i = 0; i < 47; ++i) {
    fx::step();
    beeps += started(sndCeilingSwitch);
  }
  EXPECT_EQ(beeps, 3) << "at 38, 25 and 12";
  EXPECT_EQ(count<objTibboMYkillerObj>(), 1);
  fx::step();
  EXPECT_EQ(started(sndCeilingSwitch), 1) << "the swap";
  // Both toggles have become killer blocks and the one killer block a toggle, so the counts go
  // from 2 and 1 to 1 and 2.
  EXPECT_EQ(count<objTibboMYkillerObj>(), 2);
  EXPECT_EQ(count<objTibbobounceToggle>(), 1);
  auto* moved = first<objTibbobounceToggle>();
  EXPECT_DOUBLE_EQ(moved->hspeed, 1) << "the moving block keeps its speed through the swap";
  EXPECT_TRUE(moved->triggered2);
  EXPECT_EQ(globalDreamGim.fenkBounceBlockSoundPlayed, 0);
  // 60 steps are longer than a whole countdown, so a second swap would have shown by now.
  fx::step(60);
  EXPECT_EQ(count<objTibboMYkillerObj>(), 2) << "one swap only";
  // Started, it drifts out of the room and goes on moving there, never stopped.
  double movedId = moved->id;
  // At 1 pixel a step from x 64 the block ends beyond x 1000.
  fx::step(900);
  ASSERT_TRUE(fx::alive(movedId));
  EXPECT_GT(moved->x, room_width);
  EXPECT_DOUBLE_EQ(moved->hspeed, 1);
  // One that never started stays where it was placed, even outside the room.
  auto* waiting = instance_create<objTibboMYkillerObj>(-96, 300);
  fx::step(3);
  EXPECT_TRUE(fx::alive(waiting->id));
}

TEST_F(DreamGimSnowDusk, BounceToggleThrowsDownUnderFlippedGravity) {
  start([](RoomDef& d) { d.place<objTibbobounceToggle>(320, 320); });
  global.grav = -1;
  objPlayer* kid = kidAt(336, 340);
  // The jump is given the flipped sign by hand, -8.5, and the throw comes out as 8.5, down the
  // screen.
  kid->jump = 8.5 * global.grav;
  fx::step();
  EXPECT_DOUBLE_EQ(kid->vspeed, 8.5);
}

TEST_F(DreamGimSnowDusk, MotionStartTakesSpeedsOverDirection) {
  struct Case {
    double h, v, dir, spd, hs, vs;
  };
  // With everything 0 the block still counts as triggered but stands still. A v of -2 wins over
  // dir and spd, so the 5 is ignored. Only when h and v are both 0 do they count: 180 degrees at 3
  // gives hspeed -3.
  const Case cases[] = {{0, 0, 0, 0, 0, 0}, {0, -2, 0, 5, 0, -2}, {0, 0, 180, 3, -3, 0}};
  for (const Case& c : cases) {
    start();
    auto* k = instance_create<objTibboMYkillerObj>(300, 300);
    k->trg = 3;
    k->h = c.h;
    k->v = c.v;
    k->dir = c.dir;
    k->spd = c.spd;
    // The entry number has to match trg, or the block would go on waiting.
    hazards::trigger_entry(3) = 1;
    fx::step();
    EXPECT_TRUE(k->triggered2);
    EXPECT_NEAR(k->hspeed, c.hs, 1e-9);
    EXPECT_NEAR(k->vspeed, c.vs, 1e-9);
    nextCase();
  }
}

TEST_F(DreamGimSnowDusk, CherryCirclesCarryTheirOwnCherries) {
  start([](RoomDef& d) {
    // This circle stands 200 pixels above the room, so its four cherries are outside from the
    // start and must last there through the 30 steps below.
    d.place<objFenkCherryCircle>(400, -200, [](objFenkCherryCircle& c) {
      c.numCherries = 4;
      c.radius = 40;
    });
    d.place<objDurbiSnowCherryCircle>(400, 300, [](objDurbiSnowCherryCircle& c) { c.dt = -0.25; });
  });
  EXPECT_EQ(count<objCherryNotDestroyOutsideRoom>(), 4);
  with<objCherryNotDestroyOutsideRoom>([](objCherryNotDestroyOutsideRoom& c) {
    EXPECT_DOUBLE_EQ(c.image_xscale, 0.75);
    EXPECT_EQ(c.depth, -5);
  });
  EXPECT_EQ(count<objDurbiSnowCherry>(), 3);
  auto* snowRing = first<objDurbiSnowCherryCircle>();
  Instance* c0 = find_instance(snowRing->cherries[0]);
  EXPECT_EQ(c0->depth, -5);
  fx::step(30);
  EXPECT_EQ(count<objCherryNotDestroyOutsideRoom>(), 4) << "above the room, still turning";
  // A negative dt turns clockwise: phase -0.25 puts the first cherry below the centre.
  nextCase();
  start([](RoomDef& d) {
    d.place<objDurbiSnowCherryCircle>(400, 300, [](objDurbiSnowCherryCircle& c) {
      c.dt = -0.25;
      c.radius = 80;
    });
  });
  fx::step();
  Instance* c = find_instance(first<objDurbiSnowCherryCircle>()->cherries[0]);
  EXPECT_NEAR(c->x, 400, 1e-6);
  // Half a circle's height is the radius here: 300 + 80 = 380, y growing downwards.
  EXPECT_NEAR(c->y, 380, 1e-6);
}

TEST_F(DreamGimSnowDusk, SideTriggerSpikeIsHarmlessHiddenAndSlidesOneCellOut) {
  start([](RoomDef& d) { d.place<objDulvaSideTriggerSpike>(0, 320); });
  auto* spike = first<objDulvaSideTriggerSpike>();
  objPlayer* kid = kidAt(16, 336);
  fx::step(3);
  EXPECT_TRUE(fx::alive(kid->id)) << "hidden, it does not kill";
  kid->x = 300;
  // The spike was given no trigger number, so this entry, 1, is the one it listens to by default.
  // The Kid was moved to x 300 first, clear of the slide.
  hazards::trigger_entry(1) = 1;
  // Twelve steps are four more than the slide needs, so x 32 and speed 0 show that it has stopped
  // and not merely passed by.
  fx::step(12);
  EXPECT_TRUE(spike->visible);
  EXPECT_DOUBLE_EQ(spike->x, 32) << "8 steps at 4 a step";
  EXPECT_DOUBLE_EQ(spike->hspeed, 0);
}

}  // namespace
