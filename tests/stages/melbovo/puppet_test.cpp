// The puppet gift's cycle, what a press does in each of the puppet's states,
// and the scare face against a riding Kid.
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/puppet.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Runs the gift box and its puppet through counted engine steps, with the room built anew by the
// test that uses it. Times add up from the room's start, so a change to one step count moves the
// checks after it. Two tests skip the cycle: they create the puppet themselves and write trg,
// image_speed and image_index to put it into one state. The last test has no box at all and
// creates the attack object by hand beside a balloon.
class MelbovoPuppet : public hz::Test {};

// The Kid on the floor of the gift room.
objPlayer* standingKid(double x) { return instance_create<objPlayer>(x, 330); }

void giftRoom(int boxes = 1) {
  hz::start([boxes](RoomDef& d) {
    d.place<objBlock>(0, 352).xscale = 25;
    for (int i = 0; i < boxes; ++i) d.place<objMelbovoPuppetGift>(400 + 160 * i, 288);
  });
}

TEST_F(MelbovoPuppet, StillKidSeesTheWholeCycleAndTheBoxArmsAgain) {
  giftRoom();
  standingKid(200);
  auto* gift = first<objMelbovoPuppetGift>();
  // Running totals at the checks are 119, 121, 173, 193, 293 and 313 steps. The pair at 119 and
  // 121 brackets the start of the jiggle closely; the later checks leave a few steps of slack.
  fx::step(119);
  EXPECT_EQ(gift->trg, 0);
  fx::step(2);
  EXPECT_EQ(gift->trg, 1) << "jiggles from step 120";
  fx::step(52);
  ASSERT_EQ(instance_number<objMelbovoPuppet>(), 1) << "out at about 170";
  auto* p = first<objMelbovoPuppet>();
  EXPECT_EQ(p->x, gift->x + 8);
  EXPECT_EQ(p->image_xscale, 1) << "faces the Kid on its left";
  fx::step(20);
  EXPECT_EQ(p->trg, 1) << "fully out and watching by 190";
  fx::step(100);
  EXPECT_EQ(p->trg, 2) << "going down by 290";
  fx::step(20);
  EXPECT_EQ(instance_number<objMelbovoPuppet>(), 0);
  EXPECT_GT(gift->alarm[0], 100) << "re-armed to its cooldown";
  EXPECT_EQ(instance_number<objMelbovoPuppetAttack>(), 0);
}

TEST_F(MelbovoPuppet, OnlyAPressWhileWatchingWithTheKidThereAttacks) {
  struct Case {
    double state;
    bool kid, attacks;
  };
  for (const Case& c : {Case{0, true, false}, Case{1, true, true}, Case{2, true, false}, Case{1, false, false}}) {
    giftRoom();
    if (c.kid) standingKid(200);
    auto* p = instance_create<objMelbovoPuppet>(408, 272);
    p->trg = c.state;
    // With the animation stopped, the frame cannot run on and carry the puppet into another state
    // before the press is read.
    p->image_speed = 0;
    p->image_index = c.state == 2 ? 3 : 4;
    hz::tap(global.rightButton[0]);
    EXPECT_EQ(instance_number<objMelbovoPuppetAttack>(), c.attacks ? 1 : 0) << c.state << " " << c.kid;
  }
}

TEST_F(MelbovoPuppet, OneSinkingPuppetRearmsEveryBox) {
  giftRoom(2);
  standingKid(200);
  fx::step(5);
  auto* p = instance_create<objMelbovoPuppet>(instance_find<objMelbovoPuppetGift>(0)->x + 8, 272);
  // State 2 on frame 0 is the very end of sinking, so one step is enough to remove the puppet.
  p->trg = 2;
  p->image_speed = 0;
  p->image_index = 0;
  fx::step();
  EXPECT_EQ(instance_number<objMelbovoPuppet>(), 0);
  // The puppet stands over box 0 only, yet box 1 must be re-armed as well.
  for (int i = 0; i < 2; ++i) EXPECT_GE(instance_find<objMelbovoPuppetGift>(i)->alarm[0], 119) << i;
}

TEST_F(MelbovoPuppet, ScareFaceChasesTheRiderAndPopsTheBalloon) {
  hz::start([](RoomDef& d) { d.place<objMelbovoBalloon>(400, 300); });
  auto* kid = instance_create<objPlayer>(400, 300);
  kid->vspeed = 0;
  fx::step();
  ASSERT_EQ(instance_number<objMelbovoOnBalloon>(), 1);
  instance_create<objMelbovoPuppetAttack>(100, 100);
  int steps = 0;
  // The cap ends the loop if the balloon never pops; steps is then 80 and the check below 45
  // fails.
  while (instance_exists<objMelbovoOnBalloon>() && steps < 80) {
    fx::step();
    ++steps;
  }
  EXPECT_LT(steps, 45) << "caught within the flight's time";
  EXPECT_EQ(instance_number<objMelbovoBalloon>(), 0) << "popped by the face";
  EXPECT_EQ(instance_number<objMelbovoBalloonPop>(), 1);
  // The face meets the balloon above him first: he is set down, and is its
  // target again at once.
  ASSERT_EQ(instance_number<objPlayer>(), 1);
  // The id is copied because the Kid should be gone after the ten steps, when his pointer must no
  // longer be read.
  const double kid2 = first<objPlayer>()->id;
  fx::step(10);
  EXPECT_FALSE(fx::alive(kid2)) << "caught on the way down";
}

}  // namespace
