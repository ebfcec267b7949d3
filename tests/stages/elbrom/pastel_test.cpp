// The pastel stage's rules on small fixture rooms: sheep and their triggers,
// launch spikes, jets and placeholders, the special blocks, timing, saves.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/elbrom.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/elbrom/black.h"
#include "stages/elbrom/cherries.h"
#include "stages/elbrom/furniture.h"
#include "stages/elbrom/saves.h"
#include "stages/elbrom/sheep.h"
#include "stages/elbrom/switches.h"
#include "stages/elbrom/waters.h"

namespace {

using namespace engine;

// Each test builds a small room with start(), works on live instances, and counts what is left.
// Tests that loop over cases call fx::reset() after each one, so the next starts from nothing;
// instance pointers taken in one case are dead in the next.
class ElbromStage : public gamefx::GameTest {
 protected:
  ElbromStage() : gamefx::GameTest("elbrom") {}
  // An empty 800 by 608 room with what `setup` places, entered as a game in progress.
  void start(const std::function<void(RoomDef&)>& setup = {}, const std::string& name = "rPastelTest") {
    int r = fx::room(name, [setup](RoomDef& d) {
      // The size is set before setup runs, so a test can override it, as the two-screen sheep test
      // does with a width of 1600.
      d.width = 800;
      d.height = 608;
      if (setup) setup(d);  // may make it larger
    });
    ASSERT_TRUE(fx::start(r));
    // Gravity is set upright after the room has started. A test that wants it flipped has to set
    // it after calling start(), or this line undoes it.
    global.grav = 1;
  }
  template <class T>
  int count() {
    // The walk takes in instances of objects descended from T as well as T itself, so a count for
    // a parent type includes its children.
    int n = 0;
    with<T>([&](T&) { ++n; });
    return n;
  }
  // A bullet flying right that meets whatever stands at (x, y) this step.
  objBullet* shootAt(double x, double y, double hs = 16) {
    // The bullet moves by hs before it meets anything, so callers aim one move short: from x 312
    // at speed 16 it arrives at 328, inside a cell that begins at 320.
    auto* b = instance_create<objBullet>(x, y);
    b->hspeed = hs;
    return b;
  }
};

// --- Sheep ---------------------------------------------------------------

TEST_F(ElbromStage, SheepStartWithinTwoPixelsOfTheKid) {
  // The Kid's box against the sheep's cell grown by 2 pixels on every side.
  struct Case {
    double gapRight;  // pixels between the sheep's right edge and the Kid's left edge
    bool starts;
  };
  // The Kid's left edge is put at 352 plus the gap, next to a sheep whose last pixel column is
  // 351. A gap of 2 puts it at 354 and still starts the sheep; a gap of 3, at 355, does not.
  for (Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}, Case{10, false}}) {
    SCOPED_TRACE("gap " + std::to_string(c.gapRight));
    start([](RoomDef& r) { r.place<objPasteloftSheep>(320, 320); });
    auto* kid = instance_create<objPlayer>(0, 0);
    // Without gravity the Kid stays where he is put, so the step tests the gap and not a fall.
    kid->gravity = 0;
    // Put the Kid's box left edge c.gapRight pixels past the sheep's box (right edge 351).
    kid->x = 0;
    // With the Kid at x 0, his left edge is the distance from his origin to his box. Subtracting
    // it below places the edge itself, whatever the Kid's mask is.
    double left = kid->bbox_left();
    kid->x = 352 + c.gapRight - left;
    kid->y = 330;
    fx::step();
    EXPECT_EQ(first<objPasteloftSheep>()->io, c.starts ? 1 : 0);
    fx::reset();
  }
}

TEST_F(ElbromStage, ASmallSheepStartsItsScreensSmallFlockAndABigOneStartsEverything) {
  struct Case {
    bool touchBig;
    double wantSmall, wantSwaying, wantBig;
  };
  // The Kid touches one sheep, at (64, 64) or (400, 64); the swaying one at (600, 500) can start
  // only by being told. A small sheep passes the start on to the small kinds and leaves the big
  // one at 0, while a big sheep starts all three.
  for (Case c : {Case{false, 1, 1, 0}, Case{true, 1, 1, 1}}) {
    SCOPED_TRACE(c.touchBig ? "big" : "small");
    start([](RoomDef& r) {
      r.place<objPasteloftSheep>(64, 64);
      r.place<objPasteloftSheepSwaying>(600, 500);
      r.place<objPasteloftSheepBig>(400, 64);
    });
    auto* kid = instance_create<objPlayer>(c.touchBig ? 410 : 74, 70);
    kid->gravity = 0;
    fx::step(2);
    EXPECT_EQ(first<objPasteloftSheep>()->io, c.wantSmall);  // the first found is the plain one
    EXPECT_EQ(first<objPasteloftSheepSwaying>()->io, c.wantSwaying);
    EXPECT_EQ(first<objPasteloftSheepBig>()->io, c.wantBig);
    fx::reset();
  }
}

TEST_F(ElbromStage, StartedSheepVanish35StepsLaterAndKeepTheirScreen) {
  start([](RoomDef& r) {
    // Two screens of 800 pixels. The sheep at x 900 stands on the second, so the start that
    // spreads from the first sheep must not reach it.
    r.width = 1600;
    r.place<objPasteloftSheep>(64, 64);
    r.place<objPasteloftSheep>(900, 64);  // made on the next screen: not started
  });
  auto* kid = instance_create<objPlayer>(74, 70);
  kid->gravity = 0;
  fx::step();
  ASSERT_EQ(count<objPasteloftSheep>(), 2);
  // One step has run already, so this makes 34 with both sheep still there; the next step is the
  // 35th, and the touched sheep goes.
  fx::step(33);  // the starting step is the first of the 35
  EXPECT_EQ(count<objPasteloftSheep>(), 2);
  fx::step(1);
  EXPECT_EQ(count<objPasteloftSheep>(), 1);
  // The sheep that is left is the one at x 900. Screens are counted from 0 in steps of 800, so its
  // xp is 1.
  EXPECT_EQ(first<objPasteloftSheep>()->xp, 1);
}

TEST_F(ElbromStage, ABigSheepTakesItsScaleOneStepLate) {
  start([](RoomDef& r) {
    r.place<objPLBRightBig>(100, 100, [](objPLBRightBig& b) {
      b.pSize = 1;
      b.pSize2x = 1.5;
      b.pSize2y = 1;
    });
  });
  fx::step(2);
  shootAt(90, 128);
  fx::step();
  // The sheep exists after the launching step but still has scale 1, and takes the 1.5 from
  // pSize2x a step later. Code that measures a new sheep in its first step sees the unscaled box.
  auto* s = first<objPasteloftSheepBig>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->image_xscale, 1);
  fx::step();
  EXPECT_EQ(s->image_xscale, 1.5);
  // bbox_right is the last pixel covered, hence the added 1: 32 pixels at scale 1.5 make 48.
  EXPECT_EQ(s->bbox_right() - s->bbox_left() + 1, 48);
}

// --- Launch spikes ----------------------------------------------------------

TEST_F(ElbromStage, EachBulletLaunchesOneSheepOnTheSpikesCell) {
  struct Case {
    double destroy;
    int bullets;
    int wantSheep;
    bool spikeStays;
  };
  // With destroy 0 the spike outlives its shots, so two bullets in one step must give two sheep.
  // With destroy 1 a single bullet launches one sheep and takes the spike with it.
  for (Case c : {Case{0, 2, 2, true}, Case{1, 1, 1, false}}) {
    SCOPED_TRACE("destroy " + std::to_string(c.destroy));
    start([c](RoomDef& r) {
      r.place<objPLBUp>(320, 320, [c](objPLBUp& s) {
        s.destroy = c.destroy;
        s.waterSpeed = 1.5;
      });
    });
    for (int i = 0; i < c.bullets; ++i) shootAt(312, 348);
    fx::step();
    EXPECT_EQ(count<objBullet>(), 0);
    EXPECT_EQ(count<objPasteloftSheep>(), c.wantSheep);
    EXPECT_EQ(count<objPLBUp>(), c.spikeStays ? 1 : 0);
    auto* s = first<objPasteloftSheep>();
    ASSERT_TRUE(s);
    // y grows downward, so a waterSpeed of 1.5 on the upward spike becomes a vspeed of -1.5. The
    // sheep starts on the spike's own x, not on the bullet's.
    EXPECT_EQ(s->vspeed, -1.5);
    EXPECT_EQ(s->hspeed, 0);
    EXPECT_NEAR(s->x, 320, 1e-9);
    fx::reset();
  }
}

TEST_F(ElbromStage, TheToggleSpikeLaunchesOnlyArmedAndDeadly) {
  struct Case {
    double killer, trigState;
    bool launches;
  };
  // All four combinations are tried because both flags are needed: killer alone or trigState alone
  // launches nothing and must leave the bullet alone too.
  for (Case c : {Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, true}}) {
    SCOPED_TRACE("killer " + std::to_string(c.killer) + " armed " + std::to_string(c.trigState));
    start([](RoomDef& r) { r.place<objPLBRightToggle>(320, 320); });
    auto* t = first<objPLBRightToggle>();
    t->killer = c.killer;
    t->trigState = c.trigState;
    shootAt(312, 348);
    fx::step();
    EXPECT_EQ(count<objPasteloftSheepBig>(), c.launches ? 1 : 0);
    EXPECT_EQ(count<objBullet>(), c.launches ? 0 : 1);  // unarmed, the bullet flies on
    fx::reset();
  }
}

TEST_F(ElbromStage, TheTriggerGateArmsTheToggleSpikeOnce) {
  start([](RoomDef& r) {
    r.place<objPLBRightToggle>(176, 80);
    for (double x : {256.0, 288.0}) r.place<objPasteloftTriggerOff>(x, 256);
    r.place<objPasteloftTriggerCtrl>(256, 288);
  });
  // The Kid is placed inside the controller at (256, 288). That one step has to arm the spike,
  // change its sprite, and remove the trigger blocks and the controller; with the controller gone,
  // the gate cannot fire a second time.
  auto* kid = instance_create<objPlayer>(270, 300);
  kid->gravity = 0;
  fx::step();
  auto* t = first<objPLBRightToggle>();
  EXPECT_EQ(t->trigState, 1);
  EXPECT_EQ(t->sprite_index, sprPLBRight);
  EXPECT_EQ(count<objPasteloftTriggerOff>(), 0);
  EXPECT_EQ(count<objPasteloftSpikeVE>(), 0);  // the region alone: no flash
  EXPECT_EQ(count<objPasteloftTriggerCtrl>(), 0);
}

// --- Jets, placeholders and special blocks ------------------------------------

TEST_F(ElbromStage, WaterSpikesReleaseAtFixedOffsetsAndScaleOneStepLate) {
  // wantDx and wantDy are measured from the spike's own position (320, 320); wantXs and wantYs are
  // the scale the released water ends up with.
  struct Case {
    std::string name;
    std::function<Instance*()> place;
    double wantDx, wantDy, wantXs, wantYs;
  };
  // Gives any of the spike types the same sizes and returns it as a plain Instance, so one table
  // can hold them all. With pSize at 3, an offset that grew with the spike would show: -32 would
  // become -96.
  auto at = [](auto* s) {
    s->pSize = 3;  // offsets do not grow with the spike
    s->pSize2x = 1;
    s->pSize2y = 2;
    return static_cast<Instance*>(s);
  };
  // The spikes are made by functions, not stored, because start() opens a fresh room for each case
  // and the spike must be made inside it. Green up special 4 is the exception among the scales: it
  // keeps a height of 1 although pSize2y is 2.
  std::vector<Case> cases = {
      {"blue up big special", [&] { return at(instance_create<objPastelBlueUpBigSpecial>(320, 320)); }, 0, -32, 1, 2},
      {"blue up big special 2", [&] { return at(instance_create<objPastelBlueUpBigSpecial2>(320, 320)); }, 0, 0, 1, 2},
      {"green up big", [&] { return at(instance_create<objPastelGreenUpBig>(320, 320)); }, 0, -16, 1, 2},
      {"green left big", [&] { return at(instance_create<objPastelGreenLeftBig>(320, 320)); }, -32, 0, 1, 2},
      {"green up special 2", [&] { return at(instance_create<objPastelGreenUpSpecial2>(320, 320)); }, 8, 0, 1, 2},
      {"green up special 4", [&] { return at(instance_create<objPastelGreenUpSpecial4>(320, 320)); }, 0, 0, 1, 1},
      {"green special", [&] { return at(instance_create<objPastelGreenSpecial>(320, 320)); }, 0, 0, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    Instance* spike = c.place();
    fx::step(2);  // the big ones' alarm has run
    // Aims at the middle of the spike's box, 16 pixels short because the bullet moves before it
    // meets the spike. Using the box makes one line serve small and big spikes alike.
    shootAt((spike->bbox_left() + spike->bbox_right()) / 2 - 16, (spike->bbox_top() + spike->bbox_bottom()) / 2);
    fx::step();
    EXPECT_EQ(count<objBullet>(), 0);
    Instance* water = nullptr;
    // The spikes release different kinds of water, so each kind is searched and the one instance
    // found is kept.
    for (int k : {objWater2::kIndex, objPastelGreenWater::kIndex, objPastelGreenWaterSpecial::kIndex,
                  objPastelGreenWaterSpecial2::kIndex})
      with(k, [&](Instance& w) { water = &w; });
    ASSERT_TRUE(water);
    // xstart and ystart are compared because they keep the point of release, while x and y may
    // already have moved.
    EXPECT_NEAR(water->xstart, 320 + c.wantDx, 1e-9);
    EXPECT_NEAR(water->ystart, 320 + c.wantDy, 1e-9);
    EXPECT_EQ(water->image_xscale, c.wantXs);
    EXPECT_EQ(water->image_yscale, c.wantYs);
    fx::reset();
  }
}

// A big spike is 32 pixels wide when just made and 64 after its first step. Tests that shoot at
// big spikes therefore let steps pass first, so that the bullet meets the full size.
TEST_F(ElbromStage, ABigSpikeHasItsPlacedSizeInItsFirstStep) {
  start();
  auto* s = instance_create<objPastelBlueRightBig>(320, 320);
  EXPECT_EQ(s->bbox_right() - s->bbox_left() + 1, 32);
  fx::step();
  EXPECT_EQ(s->bbox_right() - s->bbox_left() + 1, 64);
}

// The first step is counted before the speed is worked out, so it uses t = 1/100 and not t = 0.
// That gives 0.999998 slowing and 1.000002 speeding, where t = 0 would give exactly 1 for both;
// the tolerance of 1e-12 is tight enough to tell them apart.
TEST_F(ElbromStage, CurveJetsCountTheirFirstStepOnTheCurve) {
  struct Case {
    bool slowing;
    double pDir;
    double wantHs, wantVs;
  };
  // Defaults: slowing 2 - (2 t^3 + 1), speeding 2 t^3 + 1, t = 1/100.
  double slow = 2 - (2 * 1e-6 + 1), fast = 2 * 1e-6 + 1;
  // A pDir of 1 goes down, 2 left and 3 right. 1.7 acts as 1, so the fraction is dropped and not
  // rounded. 4 and -1 give no speed at all.
  for (Case c : {Case{true, 1, 0, slow}, Case{true, 1.7, 0, slow}, Case{false, 3, fast, 0}, Case{false, 2, -fast, 0},
                 Case{false, 4, 0, 0}, Case{true, -1, 0, 0}}) {
    SCOPED_TRACE(std::string(c.slowing ? "slowing" : "speeding") + " pDir " + std::to_string(c.pDir));
    start();
    // The two jets are different types, so one is cast to their common base to give the
    // conditional expression a single type.
    PastelCurveJet* j = c.slowing ? static_cast<PastelCurveJet*>(instance_create<objPastelGreenWaterSpecial>(100, 100))
                                  : instance_create<objPastelGreenWaterSpecial3>(100, 100);
    j->pDir = c.pDir;
    fx::step();
    EXPECT_EQ(j->curFrame, 1);
    EXPECT_NEAR(j->hspeed, c.wantHs, 1e-12);
    EXPECT_NEAR(j->vspeed, c.wantVs, 1e-12);
    fx::reset();
  }
}

TEST_F(ElbromStage, ACurveJetSwapsOneBlockAStepAndThePlaceholderComesBackAsAPlainBlock) {
  start([](RoomDef& r) {
    r.place<objBlock>(100, 100);
    r.place<objPasteloftPlatform>(100, 132);  // platforms are taken too
  });
  auto* j = instance_create<objPastelGreenWaterSpecial3>(100, 100);
  // At double height the jet covers both cells, 100 to 131 and 132 to 163, from the start. It
  // still takes them one per step, so the placeholder count goes 1, then 2.
  j->image_yscale = 2;
  j->pDir = 4;  // no speed: it stays on the two blocks
  fx::step();
  EXPECT_EQ(count<objPlaceholderBlockSpecial2>(), 1);
  fx::step();
  EXPECT_EQ(count<objPlaceholderBlockSpecial2>(), 2);
  EXPECT_EQ(count<objBlock>(), 0);
  // The placeholders last only as long as the jet covers them; the step after its removal turns
  // both back.
  j->instance_destroy();
  fx::step();
  EXPECT_EQ(count<objPlaceholderBlockSpecial2>(), 0);
  int plain = 0;
  // The walk over objBlock also finds descendants, so the exact object index is compared. Both
  // must be plain blocks, which means that the platform does not come back as a platform.
  with<objBlock>([&](objBlock& b) { plain += b.object_index == objBlock::kIndex; });
  EXPECT_EQ(plain, 2);
}

TEST_F(ElbromStage, SpecialBlocksOpenOnlyForThePlainGreenJetAndStayOpenWhileItPasses) {
  struct Case {
    int jet;
    bool opens;
  };
  // The only kind that opens the block is objPastelGreenWaterSpecial2. The block must be open from
  // the first step of contact and stay so for as long as that jet overlaps it.
  for (Case c : {Case{objPastelGreenWaterSpecial2::kIndex, true}, Case{objPastelGreenWater::kIndex, false},
                 Case{objPastelGreenWaterSpecial::kIndex, false}}) {
    SCOPED_TRACE(std::to_string(c.jet));
    start([](RoomDef& r) { r.place<objPasteloftBlockSpecial>(320, 320); });
    Instance* j = instance_create(320, 340, c.jet);
    // Whatever a jet does on its own, hold it over the block.
    for (int i = 0; i < 6; ++i) {
      // The position is forced and the speed cleared before each step, so the jet creeps up one
      // pixel at a time, from 340 to 335, and never leaves the block.
      j->x = 320;
      j->y = 340 - i;
      j->hspeed = j->vspeed = 0;
      fx::step();
      auto* b = first<objPasteloftBlockSpecial>();
      if (!b) break;  // a curve jet swaps it for a placeholder: not opened, taken
      EXPECT_EQ(b->solid, !c.opens) << "step " << i;
    }
    fx::reset();
  }
}

// --- Timing ----------------------------------------------------------------

TEST_F(ElbromStage, EmittersEmitOnTheirPhaseAndNeverOnABadOne) {
  struct Case {
    double rate, off;
    std::vector<int> want;  // steps that emit, within the first 100
  };
  // Step s emits when s - 1 divided by the rate leaves the offset. Rate 60 with offset 30 gives
  // steps 31 and 91. A rate of 0, a negative offset, and an offset equal to the rate must never
  // emit, and the zero rate must not upset the division either.
  std::vector<Case> cases = {{25, 0, {1, 26, 51, 76}}, {60, 30, {31, 91}}, {0, 0, {}}, {25, -1, {}}, {25, 25, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("rate " + std::to_string(c.rate) + " off " + std::to_string(c.off));
    start([c](RoomDef& r) {
      r.place<objCherryCtrl>(400, 300, [c](objCherryCtrl& e) {
        e.pRate = c.rate;
        e.pOff = c.off;
        e.pTime = 1000;  // they all live the whole test
      });
    });
    std::vector<int> got;
    // An emission is seen as a rise in the number of cherries. This works only while none vanish,
    // since one leaving in the same step as one arriving would hide it.
    int before = 0;
    for (int s = 1; s <= 100; ++s) {
      fx::step();
      int n = count<objCherryDisappear>();
      if (n > before) got.push_back(s);
      before = n;
    }
    EXPECT_EQ(got, c.want);
    fx::reset();
  }
}

TEST_F(ElbromStage, ATravelOfHalfStepsRoundsToEven) {
  // 137.5 steps at 1.28 pixels: 138 steps of travel after the one of rest.
  start([](RoomDef& r) {
    r.place<objCherryDisappear>(600, 300, [](objCherryDisappear& c) {
      c.pDir = 180;
      c.pDist = 176;
      c.pTime = 137.5;
    });
  });
  // One step of rest and 138 of travel make 139, so after 138 steps the cherry is still there, and
  // the next step removes it. Its speed comes from the unrounded time: 176 / 137.5 is 1.28, while
  // 176 / 138 would be about 1.275.
  fx::step(138);
  ASSERT_EQ(count<objCherryDisappear>(), 1);
  EXPECT_NEAR(first<objCherryDisappear>()->speed, 1.28, 1e-12);
  fx::step(1);
  EXPECT_EQ(count<objCherryDisappear>(), 0);
}

// A mode that is not a whole 2, 3 or 4 turns the ring plainly, as mode 1 does.
TEST_F(ElbromStage, ASpinnerOfAnUnknownMotionTurnsPlainly) {
  struct Case {
    double motion;
    double dx, dy;  // the first cherry from the centre after the room-start placement
  };
  // With one cherry and radius 40, plain turning places it 40 pixels to the right of the centre,
  // while mode 2 has it at the centre at the start. 2.5 must behave like 1, so it may not be cut
  // down to 2.
  const Case cases[] = {{1, 40, 0}, {2.5, 40, 0}, {7, 40, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("motion " + std::to_string(c.motion));
    start([c](RoomDef& r) {
      r.place<objPasteloftSpinner>(400, 300, [c](objPasteloftSpinner& s) {
        s.numCherries = 1;
        s.radius = 40;
        s.dt = 0.25;
        s.motion = c.motion;
      });
    });
    Instance* cherry = first<objCherryNotDestroyOutsideRoom>();
    ASSERT_NE(cherry, nullptr);
    EXPECT_NEAR(cherry->x - 400, c.dx, 1e-9);
    EXPECT_NEAR(cherry->y - 300, c.dy, 1e-9);
    fx::reset();
  }
}

TEST_F(ElbromStage, SwaysReadTheStepCounter) {
  start([](RoomDef& r) {
    r.place<objDarodidedUrurivSwaying>(400, 300, [](objDarodidedUrurivSwaying& c) {
      c.pMag = -56;
      c.pPer = 200;
    });
    r.place<objDarodidedUrurivSwaying>(400, 200, [](objDarodidedUrurivSwaying& c) {
      c.pMag = 56;
      c.pPer = 200;
    });
  });
  // The sway depends on global.count alone, not on how long the cherry has lived. 49 of a 200 step
  // period is almost a quarter turn, where the sine is about 0.9995, so the first cherry stands
  // near 344. At 100, half a period, the sine is 0 and it is back at 400.
  global.count = 49;
  fx::step();  // no world controller here: the count stays where it is set
  std::vector<objDarodidedUrurivSwaying*> cs;
  with<objDarodidedUrurivSwaying>([&](objDarodidedUrurivSwaying& c) { cs.push_back(&c); });
  ASSERT_EQ(cs.size(), 2u);
  EXPECT_NEAR(cs[0]->x, 400 - 56 * std::sin(2 * M_PI * 49 / 200), 1e-9);
  // The two cherries differ only in the sign of pMag, so their distances from 400 must be equal
  // and opposite.
  EXPECT_NEAR(cs[0]->x - 400, -(cs[1]->x - 400), 1e-9);  // mirrored
  global.count = 100;
  fx::step();
  EXPECT_NEAR(cs[0]->x, 400, 1e-9);
}

// --- Saves -------------------------------------------------------------------

class ElbromStageSaves : public ElbromStage {
 protected:
  // Builds a room with a save point and puts the Kid in the middle of its cell, with no gravity or
  // speed to carry him off. Since it calls start(), which sets gravity upright, tests must change
  // gravity after it.
  objPlayer* kidAtSave(double sx, double sy, const std::function<void(RoomDef&)>& more = {},
                       const std::string& name = "rPastelTest") {
    start([=](RoomDef& r) {
      r.place<objPasteloftSave>(sx, sy);
      if (more) more(r);
    }, name);
    auto* k = instance_create<objPlayer>(sx + 16, sy + 16);
    k->gravity = 0;
    k->vspeed = 0;
    global.saveRoom = "";
    return k;
  }
  // press runs the step as well, so callers check the result straight away and must not add an
  // fx::step() to make the press count.
  void pressShoot() { press(static_cast<int>(global.shootButton[0])); }
};

TEST_F(ElbromStageSaves, SaveOnlyOnTheShootPressWithNormalGravityThenRest30Steps) {
  struct Case {
    std::string name;
    double grav;
    bool press;
    bool wantSave;
  };
  for (const Case& c : {Case{"press", 1, true, true}, Case{"no press", 1, false, false},
                        Case{"flipped", -1, true, false}}) {
    SCOPED_TRACE(c.name);
    kidAtSave(320, 320);
    // Set after kidAtSave, which has just turned gravity upright again. The flipped case presses
    // the same button in the same place, so gravity is the only thing that can refuse the save.
    global.grav = c.grav;
    if (c.press)
      pressShoot();
    else
      fx::step();
    EXPECT_EQ(global.saveRoom == "rPastelTest", c.wantSave);
    fx::reset();
  }
}

TEST_F(ElbromStageSaves, ABulletDoesNotSaveAndASecondPressWithin30StepsIsRefused) {
  kidAtSave(320, 320);
  // The bullet reaches the save point from the left without the button being pressed; a save that
  // reacted to bullets would change saveRoom here.
  shootAt(300, 330);
  fx::step();
  EXPECT_EQ(global.saveRoom, "");
  pressShoot();
  ASSERT_EQ(global.saveRoom, "rPastelTest");
  auto* s = first<objPasteloftSave>();
  EXPECT_EQ(s->canSave, 0);
  // The rest is counted from after the step with the press: canSave is still 0 after 29 more steps
  // and returns to 1 on the 30th.
  fx::step(29);
  EXPECT_EQ(s->canSave, 0);
  fx::step(1);
  EXPECT_EQ(s->canSave, 1);
}

TEST_F(ElbromStageSaves, MarkersCapTheHeightAndStoreTheVModeCopy) {
  struct Case {
    std::string name;
    int marker;
    double kidY, playerV;
    double wantY;
    std::string wantRoom;
  };
  // The cap is an upper limit on y, and y grows downward, so it lifts a low Kid and leaves a
  // higher one alone: 410 is stored as 407, but 400 stays 400. The V marker changes the stored
  // room instead, and only while playerV is 1; with 0 the room's own name is kept.
  std::vector<Case> cases = {
      {"cap 407", objElbromSaveSpecial::kIndex, 410, 0, 407, "rPastelTest"},
      {"under 407", objElbromSaveSpecial::kIndex, 400, 0, 400, "rPastelTest"},
      {"cap 535", objElbromSaveSpecial3::kIndex, 540, 0, 535, "rPastelTest"},
      {"V copy", objElbromSaveSpecial2::kIndex, 400, 1, 400, "rPasteloft3_1"},
      {"no V", objElbromSaveSpecial2::kIndex, 400, 0, 400, "rPastelTest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    objPlayer* k = kidAtSave(300, c.kidY - 16, [c](RoomDef& r) {
      // The marker is known only by its index here, so it goes in by place_index, and the returned
      // placement is enlarged before the room is built. At triple scale it reaches over the Kid
      // and the save point.
      Placement& p = r.place_index(c.marker, 260, c.kidY - 48);
      p.xscale = p.yscale = 3;
    });
    k->x = 310;
    k->y = c.kidY;
    global.playerV = c.playerV;
    pressShoot();
    EXPECT_EQ(global.saveRoom, c.wantRoom);
    EXPECT_EQ(global.savePlayerY, c.wantY);
    fx::reset();
  }
}

TEST_F(ElbromStageSaves, TheAutosaverSavesOnArrivalUnlessTheRoomWasSavedIn) {
  for (bool savedHere : {false, true}) {
    SCOPED_TRACE(savedHere ? "saved here" : "new room");
    start([](RoomDef& r) {
      r.place<objPasteloftAutosaver>(100, 100);
      r.place<objPlayerStart>(100, 100);
    });
    // The player start made the Kid inside the autosaver's square at room start.
    global.saveRoom = savedHere ? "rPastelTest" : "rElsewhere";
    // 1 stands for "not saved": a save would write the Kid's real x, which is near 100. The
    // autosaver acts in the first step, so both globals must be set after the room has started and
    // before that step.
    global.savePlayerX = 1;
    fx::step();
    EXPECT_EQ(global.savePlayerX == 1, savedHere);
    // The autosaver removes itself whether it saved or not, so it cannot save later when the Kid
    // passes again.
    EXPECT_EQ(count<objPasteloftAutosaver>(), 0);
    fx::reset();
  }
}

TEST_F(ElbromStage, TheDotKidTriggerShrinksTheKidAndTakesOnlyFlaggedSavePoints) {
  // Of the two save points, the one at x 144 carries the flag and must go; the one at x 272 has
  // its default and must stay. The Kid stands inside the trigger at (400, 300).
  start([](RoomDef& r) {
    r.place<objPasteloftSave>(144, 512, [](objPasteloftSave& s) { s.destroyOnDotkidTrigger = 1; });
    r.place<objPasteloftSave>(272, 224);
    r.place<objPasteloftDotkid>(400, 300);
  });
  auto* k = instance_create<objPlayer>(410, 310);
  k->gravity = 0;
  fx::step();
  EXPECT_EQ(global.dotkid, 1);
  EXPECT_EQ(count<objPasteloftSave>(), 1);
  EXPECT_EQ(first<objPasteloftSave>()->x, 272);
}

TEST_F(ElbromStage, OutsideTheStarRoomTheChangerNeverMovesTheKid) {
  start([](RoomDef& r) {
    r.place<objBlock>(400, 300);
    r.place<objPasteloftDotkidChanger>(395, 310);
  });
  global.dotkid = 1;
  // The Kid stands two pixels left of the block's edge when the changer clears dotkid, so a shift
  // away from the block would show in x. Here he must stay at exactly 398.
  auto* k = instance_create<objPlayer>(398, 310);
  k->gravity = 0;
  fx::step();
  EXPECT_EQ(global.dotkid, 0);
  EXPECT_EQ(k->x, 398);
}

// --- Sliding black spikes ------------------------------------------------------

TEST_F(ElbromStage, BlackSpikesSlideTheBulletsWayAndStopFlushAgainstABlock) {
  struct Case {
    double hs;
    double wantX;  // where it rests
  };
  // A wall at x 400; the spike at 360 slides 2.5 a step right into contact, or left to the wall at 200.
  for (Case c : {Case{16, 368}, Case{-16, 232}}) {
    SCOPED_TRACE("hs " + std::to_string(c.hs));
    start([](RoomDef& r) {
      r.place<objBlock>(400, 300);
      r.place<objBlock>(200, 300);
      r.place<objPastelBlackUpSpecial>(360, 300, [](objPastelBlackUpSpecial& s) { s.waterSpeed = 2.5; });
    });
    // The bullet starts on the side it flies from and meets the spike after its first move: 348 +
    // 16 = 364 or 384 - 16 = 368.
    shootAt(c.hs > 0 ? 348 : 384, 328, c.hs);
    // Neither distance is a whole number of moves at 2.5 a step: 8 pixels to the right take 3.2
    // steps and 128 to the left take 51.2. The last move must be cut short to end flush, and 100
    // steps are enough for both.
    fx::step(100);
    auto* s = first<objPastelBlackUpSpecial>();
    EXPECT_EQ(s->moving, 0);
    // On the right the spike's 32 pixels end where the wall begins, 400 - 32 = 368; on the left it
    // begins where the wall ends, 200 + 32 = 232.
    EXPECT_EQ(s->bbox_left(), c.wantX);  // flush: its pixels end where the wall's begin
    fx::reset();
  }
}

}  // namespace
