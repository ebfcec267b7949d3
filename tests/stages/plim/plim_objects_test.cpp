// The dream rooms' own objects in tiny rooms: the trigger save, the dot-kid
// trigger, the re-dressed gimmicks' touch areas and the warp.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/ids/player.h"
#include "assets/ids/plim.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "frame/objWorld.h"
#include "game_fixture.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/plim/plim_saves.h"
#include "stages/plim/plim_scenery.h"
#include "stages/plim/plim_triggers.h"

using namespace engine;

namespace {

// Nearly every test lays out a small room in a builder, starts it, runs a set number of steps and
// then reads the live instances and the shared global state; the last test starts the stage's own
// LSD5 instead. The trigger save tests share one room, and a shot counts as saved when
// global.saveRoom holds that room's name. Since global outlives a room, the tests that loop over
// cases reset it first, and settings such as difficulty must be in place before the room starts.
class Plim : public gamefx::GameTest {
 protected:
  Plim() : GameTest("plim") {}
  // A floor along y 384, the Kid standing in a trigger save at (192, 352).
  void kidInSave(double difficulty, const std::function<void(RoomDef&)>& more = {}) {
    // Set before the start, because whether the save is present is decided by the time this helper
    // returns.
    global.difficulty = difficulty;
    int r = fx::room("rPlimSave", [more](RoomDef& d) {
      for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
      d.place<objPlim_TriggerSave>(192, 352);
      d.place<objPlayer>(209, 375);
      if (more) more(d);
    });
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_TRUE(fx::start(r));
    fx::step();
  }
  void shoot() { press(static_cast<int>(global.shootButton[0])); }
  // The name must match the room built in kidInSave. A second save writes the same name, so a test
  // has to clear saveRoom before it can see one.
  bool saved() const { return global.saveRoom == "rPlimSave"; }
};

TEST_F(Plim, TriggerSaveSavesOnShootOnlyInNormalGravityAndEasyDifficulties) {
  struct Case {
    double difficulty, grav;
    bool present, saves;
  };
  for (Case c : {Case{0, 1, true, true}, Case{1, 1, true, true}, Case{2, 1, false, false}, Case{3, 1, false, false},
                 Case{0, -1, true, false}}) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " grav " + std::to_string(c.grav));
    // Without this reset the save made in the first case would still be in saveRoom and saved()
    // would be true in the cases that expect none.
    global = Globals{};
    kidInSave(c.difficulty);
    EXPECT_EQ(instance_exists<objPlim_TriggerSave>(), c.present);
    // Flipped only after the start, so the presence check above is made in normal gravity in every
    // case.
    global.grav = c.grav;
    shoot();
    EXPECT_EQ(saved(), c.saves);
  }
}

TEST_F(Plim, TriggerSaveShowsItsSavedFrameFor59StepsAndRearmsAfter30) {
  kidInSave(0);
  shoot();
  ASSERT_TRUE(saved());
  auto* s = first<objPlim_TriggerSave>();
  // Starts at one because the saved frame already shows when shoot() returns. The limit of 200
  // ends the loop if the frame never goes back.
  int shown = 1;
  while (s->image_index >= 1 && shown < 200) {
    fx::step();
    ++shown;
  }
  EXPECT_GE(shown, 59);
  EXPECT_LE(shown, 60);

  global.saveRoom.clear();
  kidInSave(0);
  shoot();
  // Cleared without restarting the room, so the save is still resting from its shot and a new name
  // can only come from another save.
  global.saveRoom.clear();
  fx::step(27);
  shoot();  // 29 steps on: still resting
  EXPECT_FALSE(saved());
  fx::step();
  shoot();  // 31 steps on: saves again
  EXPECT_TRUE(saved());
}

TEST_F(Plim, TriggerSaveIsGoneForTheVisitOnceSwitchZeroIsSet) {
  kidInSave(0);
  global.trigger[0] = 1;
  fx::step();
  EXPECT_FALSE(instance_exists<objPlim_TriggerSave>());
  // Clearing the switch again shows that the save was destroyed and not just hidden while the
  // switch was on.
  global.trigger[0] = 0;
  fx::step(5);
  EXPECT_FALSE(instance_exists<objPlim_TriggerSave>());
  shoot();
  EXPECT_FALSE(saved());
}

TEST_F(Plim, DotkidTriggerIsOneShotAndMayOnlyConfirmADot) {
  struct Case {
    double onlyIfAlreadyDotkid, dotBefore, dotAfter;
  };
  // Only the third case keeps a normal Kid: the flag is set and he was no dot, so the trigger
  // leaves him as he is.
  for (Case c : {Case{0, 0, 1}, Case{0, 1, 1}, Case{1, 0, 0}, Case{1, 1, 1}}) {
    SCOPED_TRACE("only " + std::to_string(c.onlyIfAlreadyDotkid) + " dot " + std::to_string(c.dotBefore));
    global = Globals{};
    global.dotkid = c.dotBefore;
    double only = c.onlyIfAlreadyDotkid;
    int r = fx::room("rPlimDot", [only](RoomDef& d) {
      for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
      d.place<objPlim_DotkidTrigger>(192, 352, [only](objPlim_DotkidTrigger& t) { t.onlyIfAlreadyDotkid = only; })
          .xscale = 3;
      d.place<objPlayer>(209, 375);
    });
    ASSERT_TRUE(fx::start(r));
    fx::step(2);
    EXPECT_EQ(global.dotkid, c.dotAfter);
    // The trigger is used up even when it changed nothing, as in the case 1, 0, 0.
    EXPECT_FALSE(instance_exists<objPlim_DotkidTrigger>());
    // Compares two truth values, so a dot mask on a normal Kid fails just as a normal mask on a
    // dot does.
    EXPECT_EQ(first<objPlayer>()->mask_index == sprPlayerMaskDot, c.dotAfter > 0.5);
  }
}

TEST_F(Plim, ReDressedStarsAndSwapsAreTouchedInTheirWholeSquare) {
  // Corners of the 32 by 32 square round (400, 300), and a point just outside it.
  struct Probe {
    double x, y;
    bool hit;
  };
  // The square runs from 384 to 416 across and 284 to 316 down, so 385, 285 lies one pixel inside
  // its corner and 418 two pixels past its right edge.
  const Probe probes[] = {{385, 285, true}, {414, 314, true}, {385, 314, true}, {418, 300, false}};
  int r = fx::room("rPlimDress", [](RoomDef& d) {
    d.place<objDotkidSwap>(400, 300, [](objDotkidSwap& s) { s.sprite_index = Plim_Dotkid; });
    d.place<objDoubleJumpStar>(400, 300, [](objDoubleJumpStar& s) { s.sprite_index = Plim_Smiley2; });
    d.place<objDotkidSwap>(600, 300);
  });
  ASSERT_TRUE(fx::start(r));
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(instance_position(p.x, p.y, objDotkidSwap::kIndex) != nullptr, p.hit);
    EXPECT_EQ(instance_position(p.x, p.y, objDoubleJumpStar::kIndex) != nullptr, p.hit);
  }
  // The shared swap's own look is narrower than the stage's square.
  EXPECT_EQ(instance_position(585, 285, objDotkidSwap::kIndex), nullptr);
}

TEST_F(Plim, PushUpBlockFallsUpwardAtMostNinePerStep) {
  int r = fx::room("rPlimPush", [](RoomDef& d) {
    for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 0);
    d.place<objPushBlock>(256, 544, [](objPushBlock& b) {
      b.sprite_index = Plim_PushUp;
      b.grav = -0.2;
    });
  });
  ASSERT_TRUE(fx::start(r));
  auto* b = first<objPushBlock>();
  double last = b->y, fastest = 0;
  // From 544 up to 32 is 512 pixels, at least 57 steps at nine a step, so 200 steps leave ample
  // time to gather speed and come to rest under the ceiling.
  for (int i = 0; i < 200; ++i) {
    fx::step();
    fastest = std::max(fastest, last - b->y);
    last = b->y;
  }
  EXPECT_NEAR(b->y, 32, 1);
  EXPECT_LE(fastest, 9 + 1e-9);
  // Shows that the block really gets close to the limit; a slow block would pass the check above
  // without testing it.
  EXPECT_GT(fastest, 8);
}

TEST_F(Plim, WarpTurnsAFlippedKidBackAndChangesRoom) {
  // Built first, because the warp in the other room needs this room's index.
  int to = fx::room("rPlimTo", [](RoomDef& d) {
    for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
    d.place<objPlayerStart>(192, 320);
  });
  int r = fx::room("rPlimFrom", [to](RoomDef& d) {
    d.place<objPlim_Warp>(192, 352, [to](objPlim_Warp& w) { w.roomTo = to; });
    d.place<objPlayer>(209, 375);
  });
  ASSERT_TRUE(fx::start(r));
  global.grav = -1;
  fx::step(3);
  EXPECT_EQ(room, to);
  EXPECT_EQ(global.grav, 1);
  ASSERT_NE(first<objPlayer>(), nullptr);
  EXPECT_DOUBLE_EQ(first<objPlayer>()->x, 209);
}

}  // namespace

// The dot form lasts one room visit: a Kid made a dot in LSD5 comes into LSD7,
// through LSD5's warp, as a normal Kid with the normal mask, so every room from
// LSD5 on is played in normal form (the stage's routes play them so).
TEST_F(Plim, ADotKidLeavingLsd5EntersLsd7InNormalForm) {
  ASSERT_TRUE(fx::start(room_get_index("LSD5")));
  instance_create<objWorld>(0, 0);
  fx::step(2);
  objPlayer* k = first<objPlayer>();
  ASSERT_NE(k, nullptr);
  // The flag and the mask are set together, since a dot Kid is made up of both and both are
  // checked in LSD7.
  global.dotkid = 1;
  k->mask_index = sprPlayerMaskDot;
  k->x = 80;
  k->y = 567;
  fx::step(3);
  EXPECT_EQ(room_get_name(room), "LSD7");
  EXPECT_EQ(global.dotkid, 0);
  // Looked up again, as the pointer taken in LSD5 need not be the Kid who is in LSD7.
  k = first<objPlayer>();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->mask_index, sprPlayerMask);
}
