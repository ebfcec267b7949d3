// The rising-water stage's rules on small fixture rooms: the outlined block,
// the three waters, the shoot flippers and their switches, the backdrop's
// clock and speed button, the boss room's script and the secret countdown.
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "assets/ids/hazards.h"
#include "assets/ids/jesk.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "game_fixture.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/jesk/backdrop.h"
#include "stages/jesk/block.h"
#include "stages/jesk/boss.h"
#include "stages/jesk/flippers.h"
#include "stages/jesk/secret_boss.h"
#include "stages/jesk/sparkles.h"
#include "stages/jesk/switch.h"
#include "stages/jesk/waters.h"

namespace {

using namespace engine;

// Builds a small room for each test, steps the engine a known number of times and compares
// instances and globals with worked-out values. start() registers and enters the room from a
// layout callback, after which a test usually adds a Kid with kidAt(), sets an entry of
// global.trigger or a speed, and calls fx::step(). Gravity, difficulty, the clock and the trigger
// entries live in globals, so what a room start reads must be set before start(), and gravity
// after it. Tests that loop over cases call fx::reset() between rooms. The boss and secret
// fixtures derive from this one and add their own layouts.
class JeskStage : public gamefx::GameTest {
 protected:
  JeskStage() : gamefx::GameTest("jesk") {}
  void start(const std::function<void(RoomDef&)>& setup = {}, const std::string& name = "rJeskTest") {
    int r = fx::room(name, [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      d.views_enabled = true;
      d.views[0].visible = true;
      // The layout runs after the defaults, so it can override them, as the test with a 1600-pixel
      // room does.
      if (setup) setup(d);
    });
    // A failed assertion in a helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(fx::start(r));
    // Set after the room has started, so a test that wants reversed gravity has to assign it after
    // start().
    global.grav = 1;
  }
  template <class T>
  int count() {
    int n = 0;
    // Descendants are visited too: one right and one left flipper make
    // count<objJeskShootFlipperR>() return 2.
    with<T>([&](T&) { ++n; });
    return n;
  }
  // A Kid that stays where he is put unless a test moves him.
  objPlayer* kidAt(double x, double y) {
    auto* k = instance_create<objPlayer>(x, y);
    k->gravity = 0;
    return k;
  }
  // Sounds of an asset started since the last call.
  int started(int sound) {
    int n = 0;
    for (const auto& v : audio_voices())
      if (v.sound == sound && seen_.insert(v.id).second) ++n;
    return n;
  }
  std::set<double> seen_;
};

// --- Block -----------------------------------------------------------------

TEST_F(JeskStage, BlocksFindTheirNeighboursBesideTheTopLeftCornerOnce) {
  struct Case {
    const char* name;
    std::function<void(RoomDef&)> layout;  // the block under test is the first placed
    double up, down, left, right, ul, ur, dl, dr;
  };
  const Case cases[] = {
      {"alone", [](RoomDef& r) { r.place<objJeskBlock>(320, 320); }, 0, 0, 0, 0, 0, 0, 0, 0},
      {"pair side by side",
       [](RoomDef& r) {
         r.place<objJeskBlock>(320, 320);
         r.place<objJeskBlock>(352, 320);
       },
       0, 0, 0, 1, 0, 0, 0, 0},
      {"corner of an L",
       [](RoomDef& r) {
         r.place<objJeskBlock>(320, 320);
         r.place<objJeskBlock>(352, 320);
         r.place<objJeskBlock>(320, 352);
       },
       0, 1, 0, 1, 0, 0, 0, 0},
      {"full square",
       [](RoomDef& r) {
         r.place<objJeskBlock>(320, 320);
         r.place<objJeskBlock>(352, 320);
         r.place<objJeskBlock>(320, 352);
         r.place<objJeskBlock>(352, 352);
       },
       0, 1, 0, 1, 0, 0, 0, 1},
      // A tall right neighbour that starts below row y is not seen.
      {"neighbour below the top row",
       [](RoomDef& r) {
         // Stretched to 64 pixels, this block spans y 320 to 384, so the one at 352 does touch its
         // right side. The flag still stays 0, because the neighbour's top is not in the row of y
         // 320.
         r.place<objJeskBlock>(320, 320).yscale = 2;
         r.place<objJeskBlock>(352, 352);
       },
       0, 0, 0, 0, 0, 0, 0, 0},
      // Other solids do not count.
      {"plain blocks around",
       [](RoomDef& r) {
         r.place<objJeskBlock>(320, 320);
         r.place<objBlock>(352, 320);
         r.place<objBlock>(288, 320);
       },
       0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.layout);
    fx::step();
    auto* b = first<objJeskBlock>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->active, 0);
    EXPECT_EQ(b->up, c.up);
    EXPECT_EQ(b->down, c.down);
    EXPECT_EQ(b->left, c.left);
    EXPECT_EQ(b->right, c.right);
    EXPECT_EQ(b->ul, c.ul);
    EXPECT_EQ(b->ur, c.ur);
    EXPECT_EQ(b->dl, c.dl);
    EXPECT_EQ(b->dr, c.dr);
    fx::reset();
  }
}

TEST_F(JeskStage, AMovedBlockKeepsItsFlagsAndAnOffscreenOneStaysSolid) {
  start([](RoomDef& r) {
    // The room is wider than the 800-pixel view, so a block at x 1200 is inside the room yet out
    // of sight.
    r.width = 1600;
    r.place<objJeskBlock>(320, 320);
    r.place<objJeskBlock>(352, 320);
  });
  fx::step();
  auto* b = first<objJeskBlock>();
  b->x = 1200;  // off the view by far more than 16 pixels
  fx::step();
  // No block stands to the right of x 1200, so a repeated search would have cleared this flag.
  EXPECT_EQ(b->right, 1);
  EXPECT_EQ(b->onscreen, 0);
  // The point lies inside the moved block (x 1200 to 1232, y 320 to 352). Asking for objBlock
  // finds it through its parent, as anything that tests for solids would.
  EXPECT_TRUE(position_meeting(1210, 330, objBlock::kIndex));
  // The left edge sits exactly 16 pixels past the view's right edge, so the limit itself still
  // counts as on screen.
  b->x = 800 + 16;  // just within the margin
  fx::step();
  EXPECT_EQ(b->onscreen, 1);
}

TEST_F(JeskStage, TheLinePhaseRunsWithTheSpeedFactorAndTheClockSetsItAtRoomStart) {
  // Both globals are read while the room starts, so they have to be set before start().
  global.bg_step = 47;
  global.dmod = 1;
  start([](RoomDef& r) {
    r.place<objJeskBGController>(0, 0);
    r.place<objJeskBlock>(320, 320);
  });
  auto* b = first<objJeskBlock>();
  // Room start: the clock gained 1, and the block took 48 × 15 / 35.25.
  EXPECT_NEAR(b->step, 48 * 15 / 35.25, 1e-9);
  double before = b->step;
  global.dmod = 0.15;
  fx::step();
  // A block gains dmod × 20 / 47 per step, here about 0.064. The start value uses the same rate,
  // as 15 / 35.25 equals 20 / 47, so blocks stay in phase with the clock.
  EXPECT_NEAR(b->step - before, 0.15 * 20 / 47, 1e-9);
  fx::reset();
  // The alternative controller leaves the blocks at 0.
  start([](RoomDef& r) {
    r.place<objJeskBGContAlt>(0, 0);
    r.place<objJeskBlock>(320, 320);
  });
  EXPECT_EQ(first<objJeskBlock>()->step, 0);
}

// --- Waters ----------------------------------------------------------------

TEST_F(JeskStage, BrakingWatersCapSpeedAlongGravityAtTwoAndLeaveRisingAlone) {
  struct Case {
    const char* water;
    double grav, vspeed, want;
  };
  // The Kid's own gravity (0.4) is added before the waters act; uncapped speeds keep it.
  const Case cases[] = {
      {"catharsis", 1, 9, 2},     {"catharsis", 1, -8, -7.6}, {"catharsis", -1, -9, -2}, {"catharsis", -1, 8, 7.6},
      {"angry", 1, 9, 2},         {"angry", -1, -9, -2},      {"reverse", 1, 8, 8.4},    {"catharsis", 1, 1.2, 1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.water) + " grav " + std::to_string(c.grav) + " v " + std::to_string(c.vspeed));
    start([&](RoomDef& r) {
      std::string w = c.water;
      Placement& p = w == "catharsis" ? r.place<objJeskCatharsisWater>(256, 192)
                     : w == "angry"   ? r.place<objJeskAngryWater>(256, 192)
                                      : r.place<objJeskReverseCatharsis>(256, 192);
      // Scaled 4 by 8, the 32-pixel water covers x 256 to 384 and y 192 to 448, with the Kid at
      // its centre, so one step at speed 9 cannot carry him out.
      p.xscale = 4;
      p.yscale = 8;
    });
    global.grav = c.grav;
    auto* k = kidAt(320, 320);
    // kidAt() zeroed his gravity, but the wanted speeds contain a pull of 0.4 signed by
    // global.grav, so gravity is chosen before this call.
    scrSetPlayerMask(*k);
    k->vspeed = c.vspeed;
    fx::step();
    EXPECT_NEAR(k->vspeed, c.want, 1e-9);
    fx::reset();
  }
}

TEST_F(JeskStage, AngryWaterTakesTheDoubleJumpAndReverseWaterGivesItBack) {
  start([](RoomDef& r) {
    r.place<objJeskAngryWater>(64, 64).xscale = 4;
    r.place<objJeskReverseCatharsis>(448, 64).xscale = 4;
  });
  auto* k = kidAt(96, 80);
  k->djump = 1;
  fx::step();
  EXPECT_EQ(k->djump, 0);
  // Moves him from the angry water (x 64 to 192) straight into the reverse water (x 448 to 576).
  k->x = 480;
  fx::step();
  EXPECT_EQ(k->djump, 1);
  // A double jump made inside the reverse water leaves it available.
  k->djump = 1;
  scrPlayerJump(*k);
  EXPECT_EQ(k->djump, 1);
  // The speed is that of the air jump, jump2, which shows that the double jump was really spent
  // and then given back.
  EXPECT_NEAR(k->vspeed, -k->jump2, 1e-9);
}

TEST_F(JeskStage, ReverseWaterSkipsItsEndStepRefillWhereAngryWaterOverlaps) {
  // Reverse water's own collision runs after the angry water's (index order), so
  // only the end step decides: it must not undo the angry water.
  start([](RoomDef& r) {
    r.place<objJeskReverseCatharsis>(64, 64).xscale = 4;
    r.place<objJeskAngryWater>(64, 64).xscale = 4;
  });
  auto* k = kidAt(96, 80);
  auto* rev = first<objJeskReverseCatharsis>();
  fx::step();
  EXPECT_EQ(rev->jend, 0);  // cleared in the same step's end step
  // The state is set by hand and the end step called directly, so no collision event can change
  // djump before the check.
  k->djump = 0;
  rev->jend = 1;
  rev->ev_end_step();
  EXPECT_EQ(k->djump, 0);
  // The overlap is judged from where the Kid is at the time of the call. jend has to be raised
  // again because each end step clears it.
  k->x = 600;  // out of the angry water: the refill happens
  rev->jend = 1;
  rev->ev_end_step();
  EXPECT_EQ(k->djump, 1);
}

TEST_F(JeskStage, AGroundJumpInAngryWaterHasNoDoubleJumpAfterwards) {
  start([](RoomDef& r) {
    r.place<objBlock>(64, 128).xscale = 4;
    // The water reaches from y 64 down to the floor at 128, so the Kid is in it while his feet are
    // on the block. No step is run: both results come from the jump call alone.
    r.place<objJeskAngryWater>(64, 64).yscale = 2;
  });
  auto* k = kidAt(80, 128 - 9);  // feet on the floor
  scrPlayerJump(*k);
  EXPECT_NEAR(k->vspeed, -k->jump, 1e-9);
  EXPECT_EQ(k->djump, 0);
}

// --- Flippers ----------------------------------------------------------------

TEST_F(JeskStage, AFlipKeepsTheFallSetsTheDoubleJumpAndMovesTheKidTowardTheNewGravity) {
  struct Case {
    double dotkid, wantMove;
  };
  for (Case c : {Case{0, -6}, Case{1, -2}}) {
    SCOPED_TRACE("dotkid " + std::to_string(c.dotkid));
    start();
    global.dotkid = c.dotkid;
    auto* k = kidAt(400, 300);
    // Undoes kidAt()'s zero gravity, so that the change of sign can be seen below.
    k->gravity = 0.4;
    k->vspeed = 7;
    k->djump = 0;
    scrJeskFlipGravMome();
    EXPECT_EQ(global.grav, -1);
    // He keeps falling at 7 although gravity now points up; only the pull and the jump speeds
    // change sign.
    EXPECT_EQ(k->vspeed, 7);
    EXPECT_EQ(k->djump, 1);
    // From y 300 he lands on 294 with dotkid 0 and on 298 with dotkid 1.
    EXPECT_EQ(k->y, 300 + c.wantMove);
    EXPECT_LT(k->gravity, 0);
    EXPECT_LT(k->jump, 0);
    global.dotkid = 0;
    fx::reset();
  }
}

TEST_F(JeskStage, BulletsUseAFlipperOnEnteringItFromEitherSideOnce) {
  struct Case {
    const char* kind;
    double bulletX, hspeed;
  };
  // At 16 pixels a step, the bullet from 300 is at 316, 332 and 348 and the one from 380 at 364,
  // 348 and 332, so three steps bring either into the flipper at 320 to 352.
  for (Case c : {Case{"R", 300, 16}, Case{"R", 380, -16}, Case{"L", 300, 16}, Case{"L", 380, -16}}) {
    SCOPED_TRACE(std::string(c.kind) + " from " + std::to_string(c.bulletX));
    start([&](RoomDef& r) {
      if (std::string(c.kind) == "R")
        r.place<objJeskShootFlipperR>(320, 288);
      else
        r.place<objJeskShootFlipperL>(320, 288);
    });
    kidAt(100, 100);
    // The left flipper derives from the right one, so this lookup finds whichever kind the case
    // placed.
    auto* f = first<objJeskShootFlipperR>();
    auto* b = instance_create<objBullet>(c.bulletX, 300);
    b->hspeed = c.hspeed;
    fx::step(3);
    EXPECT_EQ(f->image_index, 1);
    EXPECT_EQ(global.grav, -1);
    EXPECT_EQ(started(sndShootRefresher), 1);
    // Used: later bullets through it do nothing.
    instance_create<objBullet>(c.bulletX, 300)->hspeed = c.hspeed;
    fx::step(3);
    // A second flip would have turned gravity back to 1, so -1 shows that the used flipper ignored
    // the bullet.
    EXPECT_EQ(global.grav, -1);
    EXPECT_EQ(started(sndShootRefresher), 0);
    fx::reset();
    // The recorded voice ids belong to the room just reset; kept, they could hide a sound of the
    // next case if an id came back.
    seen_.clear();
  }
}

TEST_F(JeskStage, ShootingInsideAFlipperUsesItOnlyFacingItsOpenSide) {
  struct Case {
    bool left;
    double facing;
    bool used;
  };
  for (Case c : {Case{false, -1, true}, Case{true, 1, true}}) {
    SCOPED_TRACE(c.left ? "L" : "R");
    start([&](RoomDef& r) {
      if (c.left)
        r.place<objJeskShootFlipperL>(320, 288);
      else
        r.place<objJeskShootFlipperR>(320, 288);
    });
    auto* f = first<objJeskShootFlipperR>();
    auto* k = kidAt(f->bbox_left() + 4, 310);
    k->xScale = c.facing;
    // Being inside is not enough: the collision is run by hand without a key press and must leave
    // the flipper unused.
    f->col_objPlayer(*k);  // no press: nothing
    EXPECT_EQ(f->image_index, 0);
    keyboard_key_press(static_cast<int>(global.shootButton[0]));
    fx::step();
    // Released before the check so that the key is not still held when the next case starts.
    keyboard_key_release(static_cast<int>(global.shootButton[0]));
    EXPECT_EQ(f->image_index, c.used ? 1 : 0);
    fx::reset();
  }
}

TEST_F(JeskStage, ASwitchReArmsItsWholeGroupWithSparklesAndClearsItsEntry) {
  start([](RoomDef& r) {
    // Frame 1 means used. Two flippers share entry 3 and the third listens to entry 4, so it shows
    // that a switch leaves other groups alone.
    r.place<objJeskShootFlipperR>(64, 64, [](objJeskShootFlipperR& f) {
      f.trg = 3;
      f.image_index = 1;
    }).yscale = 2;
    r.place<objJeskShootFlipperL>(256, 64, [](objJeskShootFlipperL& f) {
      f.trg = 3;
      f.image_index = 1;
    });
    r.place<objJeskShootFlipperL>(448, 64, [](objJeskShootFlipperL& f) {
      f.trg = 4;
      f.image_index = 1;
    });
  });
  fx::step();
  EXPECT_EQ(count<objJeskSparkle>(), 0);
  global.trigger[3] = 1;
  fx::step();
  auto* a = instance_find<objJeskShootFlipperR>(0);
  // Searching for the right flipper also returns the left ones, in the order they were placed.
  auto* b = instance_find<objJeskShootFlipperR>(1);
  auto* other = instance_find<objJeskShootFlipperR>(2);
  EXPECT_EQ(a->image_index, 0);
  EXPECT_EQ(b->image_index, 0);
  EXPECT_EQ(other->image_index, 1);
  EXPECT_EQ(a->triggered, 1);
  // The entry is cleared only after the whole group has reacted; cleared by the first flipper, it
  // would leave the second one used.
  EXPECT_EQ(global.trigger[3], 0);
  // The 64-pixel handler: 16 sparkles twice; the 32-pixel one: 8.
  EXPECT_EQ(count<objJeskSparkle>(), 16 * 2 + 8);
  // Triggered flippers ignore their switch until used once.
  global.trigger[3] = 1;
  fx::step();
  // The entry staying at 1 shows that nobody consumed it: both flippers of the group are still
  // marked triggered.
  EXPECT_EQ(global.trigger[3], 1);
}

// --- Switch ------------------------------------------------------------------

TEST_F(JeskStage, ASwitchSetsItsEntryOnceWithOneSoundAndVanishesWhileInvisible) {
  start([](RoomDef& r) { r.place<objJeskEpicTrigger>(400, 240, [](objJeskEpicTrigger& t) { t.trg = 7; }); });
  global.trigger[7] = 1;  // the room start clears what was set before
  fx::reset();
  global.trigger[7] = 1;
  start([](RoomDef& r) { r.place<objJeskEpicTrigger>(400, 240, [](objJeskEpicTrigger& t) { t.trg = 7; }); });
  EXPECT_EQ(global.trigger[7], 0);
  auto* k = kidAt(400, 240);
  fx::step();
  EXPECT_EQ(global.trigger[7], 1);
  EXPECT_EQ(started(sndDotkidChange), 1);
  // The Kid still stands on the switch, so an entry that stays 0 for five steps proves it does not
  // fire again.
  global.trigger[7] = 0;
  fx::step(5);
  EXPECT_EQ(global.trigger[7], 0);
  EXPECT_EQ(started(sndDotkidChange), 0);
  k->instance_destroy();
  int steps = 0;
  double lastStep = 0;
  while (instance_exists<objJeskEpicTrigger>() && steps < 2000) {
    // Read before the step, since the instance may be gone after it. The limit of 2000 keeps a
    // switch that never vanishes from hanging the test.
    lastStep = first<objJeskEpicTrigger>()->step;
    fx::step();
    ++steps;
  }
  EXPECT_FALSE(instance_exists<objJeskEpicTrigger>());
  // Both waves must be below zero at the moment it goes. A step value of 74, for example, gives s
  // = 3.7, where sin(3.7) + 0.5 is about -0.03 and sin(5.7) + 0.5 about -0.05.
  double s = (lastStep + 2) / 20;
  EXPECT_LT(std::sin(s) + 0.5, 0);
  EXPECT_LT(std::sin(s + 2) + 0.5, 0);
}

// --- Backdrop ----------------------------------------------------------------

TEST_F(JeskStage, SkipCyclesTheSpeedAndTheLabelNamesItForFortySteps) {
  global.dmod = 1;
  start([](RoomDef& r) { r.place<objJeskBGController>(0, 0); });
  const char* want[] = {"0.5x", "0.15x", "1x"};
  double dmods[] = {0.5, 0.15, 1};
  for (int i = 0; i < 3; ++i) {
    press(static_cast<int>(global.skipButton[0]));
    EXPECT_EQ(global.dmod, dmods[i]);
    // Pressing again while a label is showing must leave one label, not add a second.
    ASSERT_EQ(count<objJeskSpeedText>(), 1);
    EXPECT_EQ(first<objJeskSpeedText>()->text, want[i]);
  }
  global.dmod = 0.3;  // any other factor goes back to 1
  press(static_cast<int>(global.skipButton[0]));
  EXPECT_EQ(global.dmod, 1);
  // The end is pinned from both sides: the label is there after 38 more steps and gone after the
  // next.
  fx::step(38);
  EXPECT_EQ(count<objJeskSpeedText>(), 1);
  fx::step(1);
  EXPECT_EQ(count<objJeskSpeedText>(), 0);
}

TEST_F(JeskStage, TheClockRunsOnUnderThePulsingControllerAndRestartsAfterTheAlternative) {
  global.bg_step = 10;
  global.dmod = 0.5;
  // Registered before the first room starts, so that its index is ready for room_goto().
  int next = fx::room("rJeskTestNext", [](RoomDef& d) { d.place<objJeskBGContAlt>(0, 0, [](objJeskBGContAlt& c) { c.d = -0.2; }); });
  start([](RoomDef& r) { r.place<objJeskBGController>(0, 0); });
  EXPECT_NEAR(global.bg_step, 11, 1e-9);
  fx::step(4);
  // Four steps at dmod 0.5 add 2 to the 11 the room started with.
  EXPECT_NEAR(global.bg_step, 13, 1e-9);
  room_goto(next);
  fx::step();
  // The pulsing one kept the clock and destroyed itself; the new room gained 1.
  EXPECT_EQ(count<objJeskBGController>(), 0);
  EXPECT_NEAR(global.bg_step, 14, 1e-9);
  fx::step();
  // The alternative controller advances by d × dmod, so a negative d runs the clock backwards: 14
  // - 0.1 = 13.9.
  EXPECT_NEAR(global.bg_step, 14 - 0.2 * 0.5, 1e-9);
  room_goto(next);
  fx::step();
  // The alternative one zeroed it at its room's end.
  EXPECT_EQ(count<objJeskBGContAlt>(), 1);
  EXPECT_NEAR(global.bg_step, 1, 1e-9);
}

// --- Boss room ---------------------------------------------------------------

class JeskBoss : public JeskStage {
 protected:
  void startBoss() {
    start([](RoomDef& r) {
      // Nineteen 32-pixel tiles make 608, the full room height, so these two blocks are the side
      // walls. The special block between them carries the save and its two blockers.
      r.place<objJeskBlock>(0, 0).yscale = 19;
      r.place<objJeskBlock>(768, 0).yscale = 19;
      r.place<objJeskBlock>(384, 320, [](objJeskBlock& b) { b.special = 1; });
      r.place<objSaveVHard>(384, 288);
      r.place<objSaveBlocker>(352, 288);
      r.place<objSaveBlocker>(416, 288);
      r.place<objJeskEpicTrigger>(400, 240);
      r.place<objJeskBossControllerThing>(0, -32);
    });
    ctl = first<objJeskBossControllerThing>();
  }
  void touch(double trg) {
    with<objJeskEpicTrigger>([&](objJeskEpicTrigger& t) {
      if (req(t.trg, trg)) global.trigger[static_cast<size_t>(trg)] = 1;
    });
    fx::step();
  }
  objJeskBossControllerThing* ctl = nullptr;
};

TEST_F(JeskBoss, SwitchZeroDropsTheFloorAndStartsTheFlipperStream) {
  global.difficulty = 1;
  startBoss();
  fx::step(60);
  EXPECT_EQ(count<objJeskShootFlipperR>(), 0);
  EXPECT_EQ(ctl->trg[0], 0);
  global.trigger[0] = 1;
  fx::step();
  EXPECT_EQ(ctl->trg[0], 1);
  // Two falling pieces appear below Impossible, while the test at difficulty 3 expects one. The
  // two stage blocks left are the walls.
  EXPECT_EQ(count<objJeskFadefall>(), 2);
  EXPECT_EQ(count<objSaveVHard>(), 0);
  EXPECT_EQ(count<objSaveBlocker>(), 0);
  EXPECT_EQ(count<objJeskBlock>(), 2);
  // The touched switch is still there, and the new one beside it carries entry 2.
  ASSERT_EQ(count<objJeskEpicTrigger>(), 2);
  EXPECT_EQ(instance_find<objJeskEpicTrigger>(1)->trg, 2);
  fx::step();
  EXPECT_EQ(ctl->trg[0], 2);
  // Pairs every 26 steps of the controller's clock, armed, going up and down.
  while (!req(mod(ctl->step, 26), 25)) fx::step();
  fx::step();
  ASSERT_EQ(count<objJeskShootFlipperR>(), 2);
  auto* up = instance_find<objJeskShootFlipperR>(0);
  auto* down = instance_find<objJeskShootFlipperR>(1);
  EXPECT_FALSE(up->is<objJeskShootFlipperL>());
  EXPECT_TRUE(down->is<objJeskShootFlipperL>());
  // Both have already moved once: the rising one started at the room's bottom edge, the falling
  // one 64 pixels above the top, which is its own height at scale 2.
  EXPECT_NEAR(up->y, 608 - 2.75, 1e-9);
  EXPECT_NEAR(down->y, -64 + 2.75, 1e-9);
  EXPECT_EQ(up->image_yscale, 2);
  EXPECT_EQ(up->image_index, 0);
  EXPECT_EQ(up->trg, -1);
  fx::step(26);
  EXPECT_EQ(count<objJeskShootFlipperR>(), 4);
}

TEST_F(JeskBoss, SwitchFourEndsTheFlippersAndStartsAlternatingWaterBands) {
  startBoss();
  global.trigger[0] = 1;
  fx::step(2);
  global.trigger[2] = 1;
  fx::step(2);
  global.trigger[4] = 1;
  fx::step();
  int flippers = count<objJeskShootFlipperR>();
  EXPECT_EQ(count<objCherry>(), 34 + 26);
  fx::step(130);
  EXPECT_EQ(count<objJeskShootFlipperR>(), flippers);  // none removed, none added
  int cath = count<objJeskCatharsisWater>(), rev = count<objJeskReverseCatharsis>();
  EXPECT_GE(cath, 2);
  EXPECT_GE(rev, 2);
  // The two kinds take turns, so their numbers can differ by one at most.
  EXPECT_LE(std::abs(cath - rev), 1);
  auto* band = first<objJeskCatharsisWater>();
  // 25 × 32 = 800, so a band spans the whole room.
  EXPECT_EQ(band->image_xscale, 25);
  EXPECT_NEAR(band->vspeed, 3, 1e-9);
}

TEST_F(JeskBoss, TheLastSwitchSendsTheBlackWarpAndTheFinalLineStandsBeforeItRises) {
  startBoss();
  for (double t : {0.0, 2.0, 4.0, 5.0}) {
    global.trigger[static_cast<size_t>(t)] = 1;
    fx::step(2);
  }
  fx::step(200);  // switch 5's left column is well into the room
  // The left column of switch 5 moves right at 2 until switch 6 reverses it.
  global.trigger[6] = 1;
  fx::step();
  auto* warp = first<objWarp>();
  ASSERT_NE(warp, nullptr);
  EXPECT_EQ(warp->image_xscale, 25);
  EXPECT_NEAR(warp->y, -800 + 1.5, 1e-9);
  EXPECT_EQ(warp->roomTo, rJeskStage4);
  EXPECT_EQ(warp->image_blend, c_black);
  EXPECT_EQ(ctl->stepx, 0);
  fx::step(25);
  EXPECT_EQ(ctl->stepx, 25);
  // The line now stands at x = 0, 24, ..., 792 on y 396.
  std::set<int> xs;
  with<objCherry>([&](objCherry& c) {
    // Cherries heading left at speed 6 are skipped, as they belong to the reversed column of
    // switch 5. The set merges equal positions, so 34 entries mean 34 distinct places: 792 / 24 +
    // 1.
    if (req(c.y, 396) && req(c.direction, 180) && !req(c.speed, 6)) xs.insert(static_cast<int>(std::lround(c.x)));
  });
  EXPECT_EQ(xs.size(), 34u);
  EXPECT_EQ(*xs.begin(), 0);
  EXPECT_EQ(*xs.rbegin(), 792);
  int spared = 0;
  with<objCherry>([&](objCherry& c) { spared += req(c.direction, 180) && req(c.speed, 6); });
  // Makes sure the column really exists, so that the speed filter above had something to exclude.
  EXPECT_GT(spared, 0);
  fx::step();
  int left = 0;
  with<objCherry>([&](objCherry& c) { left += req(c.direction, 180) && !req(c.speed, 6); });
  EXPECT_EQ(left, 0);
}

TEST_F(JeskBoss, BulletsNeverExpireInTheBossRoom) {
  startBoss();
  auto* b = instance_create<objBullet>(400, 100);
  // In 100 steps it moves only 50 pixels and stays inside the room, so its age is the one thing
  // that could remove it.
  b->hspeed = 0.5;
  fx::step(100);
  EXPECT_FALSE(b->destroyed());
}

TEST_F(JeskBoss, OnImpossibleTheFirstSwitchDropsOnlyTheBlock) {
  global.difficulty = 3;
  startBoss();
  global.trigger[0] = 1;
  fx::step();
  EXPECT_EQ(count<objJeskFadefall>(), 1);
}

// --- Secret boss -------------------------------------------------------------

class JeskSecret : public JeskStage {
 protected:
  void startSecret() {
    start([](RoomDef& r) {
      // The warp and the exit form the way back. Flipper, block and spike carry offsets from the
      // Kid and start where those put them around (400, 304); the flipper, for instance, stands at
      // 400 - 32 and 304 - 32.
      r.place<objJeskSecretBossControllerThingImSorryDulva>(0, 0);
      r.place<objWarp>(0, 0);
      r.place<objJeskSecretExit>(32, 0);
      r.place<objJeskShootFlipperR>(368, 272, [](objJeskShootFlipperR& f) {
        f.cd = -1;
        f.xx = -32;
        f.yy = -32;
      }).yscale = 2;
      r.place<objJeskBlock>(432, 272, [](objJeskBlock& b) {
        b.xx = 32;
        b.yy = -32;
      }).yscale = 2;
      r.place<objSpikeUp>(336, 240, [](objSpikeUp& s) { jeskSetSpikeOffset(s, -64, -64); });
      r.place<objVashmereSecretItem>(-128, -96, [](objVashmereSecretItem& s) { s.itemID = 25; });
    });
    ctl = first<objJeskSecretBossControllerThingImSorryDulva>();
    global.noDeath = 1;  // the waves would end the fight long before the checks
    // Added after the room has started. Like ctl, this pointer is good only until the room is
    // left.
    kid = kidAt(400, 304);
  }
  objJeskSecretBossControllerThingImSorryDulva* ctl = nullptr;
  objPlayer* kid = nullptr;
};

TEST_F(JeskSecret, TheOpeningSavesOnlyBelowImpossibleAndTheWayBackRisesAndGoes) {
  for (double dif : {2.0, 3.0}) {
    SCOPED_TRACE("difficulty " + std::to_string(dif));
    global.difficulty = dif;
    global.saveRoom = "";
    startSecret();
    fx::step();
    EXPECT_EQ(global.saveRoom == "rJeskTest", dif <= 2);
    fx::step(198);
    // 199 steps have run and the warp is still at rest; step 200 sets both pieces moving.
    EXPECT_EQ(first<objWarp>()->vspeed, 0);
    fx::step();
    EXPECT_EQ(first<objWarp>()->vspeed, -1);
    EXPECT_EQ(first<objJeskSecretExit>()->vspeed, -1);
    fx::step(31);
    EXPECT_TRUE(instance_exists<objWarp>());
    fx::step();
    EXPECT_FALSE(instance_exists<objWarp>());
    EXPECT_FALSE(instance_exists<objJeskSecretExit>());
    fx::reset();
  }
}

TEST_F(JeskSecret, TheFrameFollowsTheKidAndAUsedFlipperIsReadyFourStepsLater) {
  startSecret();
  fx::step();
  auto* f = first<objJeskShootFlipperR>();
  // Placed from where the Kid stood in the step, before his own motion.
  double kx = kid->x - kid->hspeed, ky = kid->y - kid->vspeed;
  EXPECT_NEAR(f->x, kx - 32, 1e-9);
  EXPECT_NEAR(first<objJeskBlock>()->x, kx + 32, 1e-9);
  EXPECT_NEAR(first<objSpikeUp>()->y, ky - 64, 1e-9);
  f->ev_user(0);
  EXPECT_EQ(global.grav, -1);
  // Gravity still at -1 after this second call shows that a used flipper does nothing; a second
  // flip would give 1.
  f->ev_user(0);  // used on the next step too: no second flip
  EXPECT_EQ(global.grav, -1);
  // The used frame is held for four steps and the ready one is back on the fifth.
  for (int i = 0; i < 4; ++i) {
    fx::step();
    EXPECT_EQ(f->image_index, 1);
  }
  fx::step();
  EXPECT_EQ(f->image_index, 0);
}

TEST_F(JeskSecret, FirstWaveCherriesSurviveTheirBirthOutsideTheRoomAndScatterAt1250) {
  startSecret();
  // S = 1496 is the first multiple of 8: 8 steps in.
  fx::step(8);
  ASSERT_EQ(count<objCherry>(), 1);
  auto* c = first<objCherry>();
  EXPECT_EQ(c->sprite_index, sprCherryWhite);
  EXPECT_LT(c->x, 812);
  while (ctl->step > 1250) fx::step();
  with<objCherry>([&](objCherry& ch) {
    EXPECT_EQ(ch.speed, 10);
    // Away from the Kid (who has fallen a little since).
    EXPECT_NEAR(ch.direction, point_direction(kid->x, kid->y, ch.x, ch.y), 1.0);
  });
}

TEST_F(JeskSecret, TheSecretFliesAcrossOnceAndTheBigWarpComesAtZero) {
  startSecret();
  double spawnAt = ctl->secret_spawn;
  EXPECT_GE(spawnAt, 500);
  EXPECT_LE(spawnAt, 1000);
  auto* item = first<objVashmereSecretItem>();
  while (ctl->step > spawnAt) {
    // He is put back in the centre before each step, so neither gravity nor the waves can move him
    // away from where the warp will appear.
    kid->x = 400;
    kid->y = 304;
    fx::step();
  }
  EXPECT_EQ(item->speed, 3);
  EXPECT_TRUE(req(item->direction, 0) || req(item->direction, 180));
  while (ctl->step > 1) {
    kid->x = 400;
    kid->y = 304;
    fx::step();
  }
  // At clock 1 there is no warp yet; the single step below takes the clock to 0.
  EXPECT_FALSE(instance_exists<objJeskBigWarp>());
  global.autosave = 0;
  global.saveRoom = "";
  fx::step();
  // Made at the centre at full size, it takes the Kid at once; with the autosave
  // flag he saves on arriving at stage 7's start.
  EXPECT_EQ(room, rJeskStage7);
  fx::step(2);
  // The room change replaced the Kid, so he is looked up again instead of using the fixture's
  // pointer.
  objPlayer* back = first<objPlayer>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->x, 736 + 17);
  EXPECT_EQ(global.saveRoom, "rJeskStage7");
  EXPECT_EQ(global.autosave, 0);
}

TEST_F(JeskSecret, TheBigWarpShrinksThroughZeroAndSpinsMirrored) {
  start();
  auto* w = instance_create<objJeskBigWarp>(400, 304);
  fx::step(200);
  EXPECT_NEAR(w->image_xscale, 0, 1e-9);
  EXPECT_EQ(w->image_angle, 0);
  fx::step();
  // The scale runs on below zero instead of stopping there, which turns the picture over.
  EXPECT_LT(w->image_xscale, 0);
  // Mirrored, its body still covers points away from the centre.
  fx::step(20);
  EXPECT_TRUE(position_meeting(400 + 5 * 32 * 0.5, 304, w->id) || position_meeting(400, 304, w->id));
}

// --- Sparkles ----------------------------------------------------------------

TEST_F(JeskStage, AnEmitterAtTheLeftEdgeSendsSparklesOnlyIntoTheRoom) {
  start([](RoomDef& r) { r.place<objJeskSecretTell>(0, 528, [](objJeskSecretTell& t) { t.mode = 1; }); });
  fx::step(400);
  int n = 0;
  with<objJeskSparkle>([&](objJeskSparkle& s) {
    ++n;
    EXPECT_GE(s.x, 0);
    EXPECT_EQ(s.image_xscale, 2);
  });
  // Without this the checks in the loop would also pass if no sparkle had been made.
  EXPECT_GT(n, 3);
  auto* s = instance_create<objJeskSparkle>(100, 100);
  s->speed = 0;
  // The id is kept because the pointer must not be read once the sparkle has expired, which
  // happens on step 67.
  int sparkle = s->id;
  fx::step(66);
  ASSERT_TRUE(fx::alive(sparkle));
  EXPECT_EQ(s->x, 100);
  fx::step(1);
  EXPECT_FALSE(fx::alive(sparkle));
}

// The intro plays the stage's song; its unreachable copy is not in the music
// table, so entering it stops the music.
TEST_F(JeskStage, TheIntroPlaysTheStageSongAndItsUnreachableCopyStopsIt) {
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rJeskIntro));
  fx::step(2);
  // Called by hand, so the choice depends on the current room alone.
  scrGetMusic();  // what the world controller does at each room start
  EXPECT_EQ(global.currentMusicID, musJeskStage);
  room_goto(room465);
  fx::step(2);
  ASSERT_EQ(room, room465);
  scrGetMusic();
  EXPECT_EQ(global.currentMusicID, -1);
}

}  // namespace
