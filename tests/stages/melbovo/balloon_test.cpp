// The balloon: boarding, the climb, steering, what pops it and what kills the
// rider, and the way out of the top.
#include <gtest/gtest.h>

#include "assets/rooms.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/spikes.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class MelbovoBalloon : public hz::Test {};

// A balloon at (400, 300) with the Kid (falling at `kidVspeed`) put into it.
objMelbovoBalloon* ride(double kidVspeed = 0) {
  // The balloon is placed with the room and the Kid is created on its origin, so the one step
  // below is enough for him to board.
  hz::start([](RoomDef& d) { d.place<objMelbovoBalloon>(400, 300); });
  auto* kid = instance_create<objPlayer>(400, 300);
  kid->vspeed = kidVspeed;
  fx::step();
  return first<objMelbovoBalloon>();
}

// Height decides: a Kid 11 or 20 pixels above the balloon's origin is passed by, one 5 above or 8
// below boards.
TEST_F(MelbovoBalloon, OnlyAKidBelowTheTopBoards) {
  struct Case {
    double dy;
    bool boards;
  };
  for (const Case& c : {Case{-20, false}, Case{-11, false}, Case{-5, true}, Case{8, true}}) {
    hz::start([](RoomDef& d) { d.place<objMelbovoBalloon>(400, 300); });
    auto* kid = instance_create<objPlayer>(400, 300 + c.dy);
    // With gravity and speed at zero he is still at the case's height when the step compares the
    // two.
    kid->gravity = 0;
    kid->vspeed = 0;
    fx::step();
    auto* b = first<objMelbovoBalloon>();
    EXPECT_EQ(b->trg, c.boards ? 1 : 0) << c.dy;
    EXPECT_EQ(instance_exists<objPlayer>(), !c.boards) << "no Kid during a ride, dy " << c.dy;
    EXPECT_EQ(instance_number<objMelbovoOnBalloon>(), c.boards ? 1 : 0);
  }
}

// The numbers follow from a change of 0.075 a step: a quarter of the Kid's 9 gives 2.25, which
// takes 30 steps to use up, and 40 more reach -3.
TEST_F(MelbovoBalloon, AFallingKidPushesItDownThenItClimbsToItsCap) {
  hz::start([](RoomDef& d) { d.place<objMelbovoBalloon>(400, 300); });
  auto* b = first<objMelbovoBalloon>();
  auto* kid = instance_create<objPlayer>(400, 300);
  kid->vspeed = 9;  // his top speed
  // Called directly, not through a step, so the speed can be read before any climb has been taken
  // off it.
  b->col_kid(*kid);
  ASSERT_EQ(b->trg, 1);
  EXPECT_EQ(b->vspeed, 2.25);
  fx::step(30);
  EXPECT_NEAR(b->vspeed, 0, 1e-9) << "stopped after 30 steps";
  EXPECT_GT(b->y, 300) << "it went down first";
  fx::step(40);
  EXPECT_NEAR(b->vspeed, -3, 1e-9) << "at the cap 40 steps later";
  fx::step(10);
  EXPECT_NEAR(b->vspeed, -3, 1e-9) << "no growth past the cap";
}

// The cap is tested before the change is added and the result is not clamped: -2.99 is still short
// of -3, so it becomes -3.065 and then stays there.
TEST_F(MelbovoBalloon, AnUnevenStartStopsAtTheFirstValuePastTheCap) {
  auto* b = ride();
  b->vspeed = -2.99;
  fx::step();
  EXPECT_NEAR(b->vspeed, -3.065, 1e-9);
  fx::step(3);
  EXPECT_NEAR(b->vspeed, -3.065, 1e-9);
}

TEST_F(MelbovoBalloon, LeftAndRightSteerAndBothGoRight) {
  struct Case {
    bool left, right;
    double hspeed, drawX;
  };
  auto* b = ride();
  for (const Case& c : {Case{true, false, -2, -1}, Case{false, true, 2, 1}, Case{true, true, 2, 1},
                        Case{false, false, 0, 1}}) {
    // One balloon serves all four cases, so the -1 left by steering left must be cleared before
    // the next.
    b->drawX = 1;
    if (c.left) keyboard_key_press(global.leftButton[0]);
    if (c.right) keyboard_key_press(global.rightButton[0]);
    fx::step();
    keyboard_key_release(global.leftButton[0]);
    keyboard_key_release(global.rightButton[0]);
    EXPECT_EQ(b->hspeed, c.hspeed) << c.left << c.right;
    EXPECT_EQ(b->drawX, c.drawX);
  }
}

template <class T>
void touchRidden() {
  // No step is run in here, so the caller can read the death count before the contact happens.
  auto* b = ride();
  b->vspeed = 0;
  instance_create<T>(b->x - 8, b->y - 48);
}

TEST_F(MelbovoBalloon, BlocksAndSidewaysOrDownSpikesPopItAndDropTheKid) {
  using Maker = void (*)();
  // Each maker starts its own ride, since the balloon of the case before has popped.
  for (Maker m : {&touchRidden<objBlock>, &touchRidden<objMelbovoSpikeDown>, &touchRidden<objMelbovoSpikeLeft>,
                  &touchRidden<objMelbovoSpikeRight>, &touchRidden<objMelbovoSpikeMiniDown>}) {
    m();
    const double deaths = global.death;
    fx::step();
    EXPECT_FALSE(instance_exists<objMelbovoBalloon>());
    EXPECT_FALSE(instance_exists<objMelbovoOnBalloon>());
    EXPECT_EQ(instance_number<objMelbovoBalloonPop>(), 1);
    auto* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr) << "the Kid comes back alive";
    EXPECT_NEAR(kid->x, 400, 3);
    EXPECT_EQ(global.death, deaths) << "a pop is no death";
    fx::step(3);
    EXPECT_GT(first<objPlayer>()->vspeed, 0) << "and falls";
  }
}

TEST_F(MelbovoBalloon, AKillerOnTheRiderPopsItAndKillsTheKid) {
  // An upward spike does not pop the balloon, but the rider's hitbox meets it.
  for (bool up : {true, false}) {
    auto* b = ride();
    global.gameStarted = 1;
    b->vspeed = 0;
    if (up)
      instance_create<objMelbovoSpikeUp>(b->x - 16, b->y - 16);
    else
      instance_create<objMelbovoSpikeMiniUp>(b->x - 8, b->y - 8);
    const double deaths = global.death;
    fx::step(2);
    EXPECT_FALSE(instance_exists<objMelbovoBalloon>());
    EXPECT_FALSE(instance_exists<objMelbovoOnBalloon>());
    EXPECT_FALSE(instance_exists<objPlayer>());
    // Exactly one death: the Kid's counts, and the pop that comes with it adds none.
    EXPECT_EQ(global.death, deaths + 1);
  }
}

TEST_F(MelbovoBalloon, AnUnriddenBalloonStillPopsOnABlock) {
  hz::start([](RoomDef& d) {
    d.place<objMelbovoBalloon>(400, 300);
    d.place<objBlock>(392, 240);
  });
  fx::step();
  EXPECT_FALSE(instance_exists<objMelbovoBalloon>());
  // A Kid who is dead (none in the room) is not brought back by an idle balloon's pop.
  EXPECT_FALSE(instance_exists<objPlayer>()) << "nobody rode it, nobody comes back";
}

TEST_F(MelbovoBalloon, OutOfTheTopCountsAStageDeathButNoAttemptAndGoesToTheMoon) {
  auto* b = ride();
  global.stage = 6;
  global.death = 10;
  global.stageDeath[6] = 2;
  global.attemptDeath = 5;
  // At the cap speed the first step takes it from -14 to -17, out past the top.
  b->y = -14;
  b->vspeed = -3;
  fx::step(2);
  EXPECT_EQ(room, rMelbovoMoon);
  EXPECT_EQ(global.death, 11);
  EXPECT_EQ(global.stageDeath[6], 3);
  EXPECT_EQ(global.attemptDeath, 5);
}

TEST_F(MelbovoBalloon, OffTheSideByMoreThan16PopsIt) {
  // Both values are 17 pixels outside a room 800 wide, the first whole pixel beyond the margin.
  for (double x : {-17.0, 817.0}) {
    auto* b = ride();
    b->x = x;
    b->vspeed = 0;
    fx::step();
    EXPECT_FALSE(instance_exists<objMelbovoBalloon>()) << x;
    EXPECT_TRUE(instance_exists<objPlayer>());
  }
}

TEST_F(MelbovoBalloon, ARiddenBalloonOwnsTheViewAndThePopGivesBackAPlainCamera) {
  hz::start([](RoomDef& d) {
    // The room is larger than the view and the balloon is at its middle, so no room edge holds the
    // view back.
    d.width = 1600;
    d.height = 1216;
    d.place<objSmoothCamera>(800, 600, [](objSmoothCamera& c) { c.snapDiv = 8; });
    d.place<objMelbovoBalloon>(800, 600);
  });
  instance_create<objPlayer>(800, 600);
  fx::step();
  auto* b = first<objMelbovoBalloon>();
  EXPECT_EQ(b->camera, 1);
  EXPECT_FALSE(instance_exists<objSmoothCamera>());
  fx::step();
  EXPECT_EQ(view_xview[0], b->x - 400);
  // The view follows the height from before the step's move; the tolerance of 4 covers a step at
  // the cap speed of 3.
  EXPECT_NEAR(view_yview[0], b->yprevious - 304, 4);
  // The event pops the balloon at once, so the new camera is looked up without another step.
  b->event_user(0);
  auto* cam = first<objSmoothCamera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->snapDiv, 4) << "the placed camera's settings are not restored";
}

TEST_F(MelbovoBalloon, WithAWrapTheSidesDoNotPopAndOutsideItMovesAcross) {
  hz::start([](RoomDef& d) { d.place<objScreenWrap>(-64, 0).yscale = 20; });
  auto* b = instance_create<objMelbovoBalloon>(-20, 300);
  // Marked as ridden by hand, with no Kid. At x -20 it is beyond the limit that pops a balloon in
  // a room without a wrap.
  b->trg = 1;
  fx::step();
  ASSERT_TRUE(instance_exists<objMelbovoBalloon>());
  EXPECT_GT(b->x, 700) << "moved to the other side";
}

}  // namespace
