// The stage's gimmicks by their rules: save points, refreshers, wind, walkers,
// block boxes, cannons and their flames, the killer block.
#include <gtest/gtest.h>

#include "stages/osvik/blocks.h"
#include "stages/osvik/cannons.h"
#include "stages/osvik/effects.h"
#include "stages/osvik/keys.h"
#include "stages/osvik/save.h"
#include "stages/osvik/walkers.h"
#include "stages/osvik/wind.h"
#include "gimmicks/hazard_triggers.h"
#include "tests/stages/osvik/osvik_fixture.h"

namespace {

using namespace engine;

// Each test builds its own small room through start() and then reads instances and globals
// directly. Rules that depend on timing run whole steps, while the landing tests call one object's
// end-step event by hand.
class OsvikGimmicks : public osv::Test {
 protected:
  void shoot() { press(static_cast<int>(global.shootButton[0])); }
  // A save shows as a room name in global.saveRoom, so a test that wants to see a second save must
  // empty it first.
  static bool saved() { return !global.saveRoom.empty(); }
};

TEST_F(OsvikGimmicks, SavePointsSaveOnlyUnderNormalGravityAndNotOnTheHardestLevels) {
  struct Row {
    // difficulty 2 and 3 take the save point out of the room altogether, while grav -1 leaves it
    // standing but refusing the shot, hence the two separate flags.
    double grav, difficulty;
    bool exists, saves;
  } rows[] = {{1, 0, true, true}, {1, 1, true, true}, {-1, 0, true, false}, {1, 2, false, false}, {1, 3, false, false}};
  for (const Row& row : rows) {
    // Without a fresh Globals the room saved by one row would make saved() true in the next. The
    // reset also wipes the gameStarted that SetUp gave, so it is set again.
    global = Globals{};
    global.gameStarted = 1;
    // Gravity and difficulty go in before start(), because the save point's existence is checked
    // before the test runs any step of its own.
    global.grav = row.grav;
    global.difficulty = row.difficulty;
    start([](RoomDef& r) {
      r.place<objOsvik_Save>(400, 480);
      r.place<objPlayer>(400, 470);
    });
    EXPECT_EQ(instance_exists<objOsvik_Save>(), row.exists) << row.grav << " " << row.difficulty;
    fx::step();
    shoot();
    EXPECT_EQ(saved(), row.saves) << row.grav << " " << row.difficulty;
  }
}

TEST_F(OsvikGimmicks, ASavePointReArmsAfter30StepsAndMakesTextAndStarsOnlyWhenNoneExist) {
  start([](RoomDef& r) {
    r.place<objOsvik_Save>(400, 480);
    r.place<objPlayer>(400, 470);
  });
  fx::step();
  shoot();
  ASSERT_TRUE(saved());
  EXPECT_EQ(instance_number<objOsvik_SaveText>(), 1);
  EXPECT_EQ(instance_number<objOsvik_StarEffect>(), 6);
  // Emptied so that the next check sees only a new save; the shot 10 steps later must leave it
  // empty, and the one after 20 more must fill it.
  global.saveRoom.clear();
  fx::step(10);
  shoot();
  EXPECT_FALSE(saved()) << "still re-arming";
  fx::step(20);
  shoot();
  EXPECT_TRUE(saved());
  EXPECT_EQ(instance_number<objOsvik_SaveText>(), 1) << "the first word still shows";
}

TEST_F(OsvikGimmicks, RefreshersFlingTheKidAndReArmAfter100Steps) {
  for (bool up : {true, false}) {
    start([up](RoomDef& r) {
      if (up) r.place<objOsvik_JumpRefresher>(400, 300);
      else r.place<objOsvik_JumpRefresher_1>(400, 300);
      r.place<objPlayer>(400, 300);
    });
    // Spent beforehand, so the 1 read below can only come from the refresher.
    kid()->djump = 0;
    fx::step();
    objOsvik_Refresher* ref = up ? static_cast<objOsvik_Refresher*>(first<objOsvik_JumpRefresher>())
                                 : static_cast<objOsvik_Refresher*>(first<objOsvik_JumpRefresher_1>());
    ASSERT_NE(kid(), nullptr);
    // The upward fling is -80 plus 0.4 of gravity, so about -79.6, and the downward one is about
    // 80; the tolerance of 1 covers the step's own changes.
    EXPECT_LT(std::fabs(kid()->vspeed - (up ? -80 + 0.4 : 80)), 1.0) << up;
    EXPECT_DOUBLE_EQ(kid()->djump, 1);
    EXPECT_DOUBLE_EQ(ref->image_alpha, 0.5);
    fx::step();
    EXPECT_LE(std::fabs(kid()->vspeed), 9.5) << "the Kid cuts it to his top speed";
    // With the touch step and the one after it this makes 100 steps, the last at half alpha; the
    // next step brings the refresher back.
    fx::step(98);
    EXPECT_DOUBLE_EQ(ref->image_alpha, 0.5);
    fx::step();
    EXPECT_DOUBLE_EQ(ref->image_alpha, 1);
  }
}

TEST_F(OsvikGimmicks, WindLiftsTheKidAndGivesBackHisDoubleJump) {
  start([](RoomDef& r) {
    r.place<objOsvik_Wind>(400, 400).yscale = 6;
    r.place<objPlayer>(400, 300);
  });
  objPlayer* k = kid();
  k->djump = 0;
  k->vspeed = 0;
  fx::step();
  EXPECT_DOUBLE_EQ(k->djump, 1);
  // From rest, one step adds 0.4 of gravity and takes 0.75 for the wind, leaving -0.35, a net
  // rise.
  EXPECT_NEAR(k->vspeed, 0.4 - 0.75, 1e-9);
}

TEST_F(OsvikGimmicks, WalkersBounceALandingKidAndKillEveryOtherTouch) {
  struct Row {
    double dy, vspeed;
    bool jumpHeld, bounces;
    // Unused in the rows where the Kid dies, so their 0 is only a filler.
    double newV;
  } rows[] = {{-20, 2, true, true, -20}, {-20, 2, false, true, -10}, {-20, -0.5, false, true, -10},
              {-20, -3, false, false, 0}, {-8, 2, false, false, 0}};
  for (const Row& row : rows) {
    start([](RoomDef& r) {
      r.place<objOsvik_Shell>(400, 480);
      // He starts 300 pixels off so that entering the room touches nothing; each row then puts him
      // at its own offset from the shell.
      r.place<objPlayer>(100, 470);
    });
    objOsvik_Shell* shell = first<objOsvik_Shell>();
    objPlayer* k = kid();
    k->x = shell->x;
    k->y = shell->y + row.dy;
    k->vspeed = row.vspeed;
    if (row.jumpHeld) keyboard_key_press(global.jumpButton[0]);
    // The key press has to be taken in before the shell reads it. Only the shell's own event runs
    // after that, so no gravity or movement alters the row's vspeed first.
    input_begin_step();
    shell->ev_end_step();
    // Let go here, or the held jump would carry over into the next row and turn its -10 into -20.
    keyboard_key_release(global.jumpButton[0]);
    EXPECT_EQ(instance_exists<objPlayer>(), row.bounces) << row.dy << " " << row.vspeed;
    // k may be read only after a bounce, as in the other rows the Kid is gone.
    if (row.bounces) {
      EXPECT_DOUBLE_EQ(k->vspeed, row.newV);
      EXPECT_DOUBLE_EQ(k->djump, 1);
    }
  }
}

TEST_F(OsvikGimmicks, TheWexaBurstsWhenLandedOn) {
  start([](RoomDef& r) {
    r.place<objOsvik_Wexa>(400, 480);
    r.place<objPlayer>(400, 458);
  });
  kid()->vspeed = 1;
  first<objOsvik_Wexa>()->ev_end_step();
  EXPECT_FALSE(instance_exists<objOsvik_Wexa>());
  // Counted straight after the event, before a step can move any drop or end it on the floor.
  EXPECT_EQ(instance_number<objOsvik_Blood1>(), 9);
  // The drops that land on the floor end there; those flung past its ends fall
  // on out of the room, still leaving their blobs, until the room ends.
  fx::step(300);
  // The check on each drop below would pass with no drops left at all, so this makes sure there
  // are some.
  EXPECT_GT(instance_number<objOsvik_Blood1>(), 0);
  with<objOsvik_Blood1>([](objOsvik_Blood1& d) { EXPECT_GT(d.y, room_height); });
  EXPECT_GT(instance_number<objOsvik_Blood2>(), 0);
}

TEST_F(OsvikGimmicks, ABoxNeedingBothEntriesOpensOnlyWhenBothAreSetInOneStep) {
  start([](RoomDef& r) {
    r.place<objOsvik_BlockBox>(400, 300, [](objOsvik_BlockBox& b) {
      b.trg = 0;
      b.trg1 = 1;
    });
  });
  hazards::trigger_entry(0) = 1;
  fx::step();
  // Cleared in the same gap in which entry 1 is set, so no step ever sees both at 1.
  hazards::trigger_entry(0) = 0;
  hazards::trigger_entry(1) = 1;
  fx::step();
  EXPECT_TRUE(instance_exists<objOsvik_BlockBox>()) << "one after the other opens nothing";
  // Entry 1 is still 1 from before, so this step is the first to find both set.
  hazards::trigger_entry(0) = 1;
  fx::step();
  EXPECT_FALSE(instance_exists<objOsvik_BlockBox>());
  EXPECT_TRUE(instance_exists<objOsvik_BlockBox_Empty>());
}

TEST_F(OsvikGimmicks, CannonsFireFromTheirAlarmEvery100StepsAndFlamesDieOutsideTheRoom) {
  // An alarm of 1 goes off in the first step; with 100 steps between shots that gives 1, 101 and
  // 201.
  start([](RoomDef& r) { r.place<objOsvik_Cannon>(700, 200, [](objOsvik_Cannon& c) { c.alarm[0] = 1; }); });
  std::vector<int> shots;
  double last = -1;
  for (int t = 1; t <= 230; ++t) {
    fx::step();
    for (Instance* f : instances_of(objOsvik_Fire::kIndex))
      if (f->id > last) {
        last = f->id;
        shots.push_back(t);
      }
  }
  EXPECT_EQ(shots, (std::vector<int>{1, 101, 201}));
  // At step 230 the shot of step 201 may still be flying, but the two before it must be gone.
  EXPECT_LE(instance_number<objOsvik_Fire>(), 1) << "flames that flew out of the room are gone";
}

TEST_F(OsvikGimmicks, AShotKillerBlockKillsFromAnywhere) {
  start([](RoomDef& r) {
    r.place<objOsvik_KillerBlock>(700, 100);
    r.place<objPlayer>(50, 470);
  });
  // Placed 10 pixels inside the block's corner, so it hits in the next step, while the Kid stands
  // 650 pixels to the left and touches neither.
  instance_create<objBullet>(710, 110);
  fx::step();
  EXPECT_FALSE(instance_exists<objPlayer>());
  EXPECT_DOUBLE_EQ(first<objOsvik_KillerBlock>()->image_index, 2);
}

}  // namespace
