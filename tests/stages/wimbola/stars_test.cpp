// The switch-block stage's star backdrop and its countdown, on fixture rooms.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/wimbola/wimbo_stars.h"

using namespace engine;

namespace {

// Runs the star backdrop and the countdown in a small room. Each test hands start() a function
// that adds its objects to a shared floor, then advances by counted steps and looks at the live
// instances. Expectations hang on the total of steps since the start or the trigger, so one step
// more or less shifts the checks after it.
class WimbolaStars : public gamefx::GameTest {
 protected:
  WimbolaStars() : gamefx::GameTest("wimbolastars") {}
  void start(const std::function<void(RoomDef&)>& setup) {
    int r = fx::room("rWimbolaStarFixture", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      d.speed = 50;
      for (int i = 0; i < 8; ++i) d.place<objBlock>(32 * i, 532);
      setup(d);
    });
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
    global.grav = 1;
  }
};

TEST_F(WimbolaStars, FourStarsEveryTenStepsFromTheFifthEachLivingEightySteps) {
  start([](RoomDef& d) { d.place<Obj_CreateWimboEffect>(0, 0); });
  fx::step(4);
  EXPECT_EQ(instance_number<Obj_WimboEffectStar>(), 0);
  fx::step(1);
  ASSERT_EQ(instance_number<Obj_WimboEffectStar>(), 4);
  int edges = 0;
  std::vector<int> firstFour;
  with<Obj_WimboEffectStar>([&](Obj_WimboEffectStar& s) {
    // The joined comparisons give 0 or 1 per star, even in a corner, so a sum of 4 means each star
    // started on a border of the room.
    edges += req(s.ystart, 0) || req(s.ystart, 608) || req(s.xstart, 0) || req(s.xstart, 800);
    firstFour.push_back(s.id);
  });
  EXPECT_EQ(edges, 4);
  fx::step(1);
  with<Obj_WimboEffectStar>([](Obj_WimboEffectStar& s) {
    bool aqua = s.image_blend == make_colour_rgb(0, 255, 255), purple = s.image_blend == make_colour_rgb(128, 0, 128);
    EXPECT_TRUE(aqua || purple) << s.image_blend;
  });
  fx::step(9);
  EXPECT_EQ(instance_number<Obj_WimboEffectStar>(), 8);
  auto alive = [&] {
    int n = 0;
    // Followed by id because new stars keep coming and the total count would not fall to 0.
    for (int id : firstFour) n += find_instance(id) != nullptr;
    return n;
  };
  int lived = 11;  // steps 5 to 15
  while (alive() > 0 && lived < 200) {
    fx::step(1);
    ++lived;
  }
  EXPECT_EQ(lived, 80) << "each star lives 80 steps, counting the one it was made in";
}

TEST_F(WimbolaStars, TheCountdownBorrowsAnHourAndKillsWhenTimeIsUp) {
  start([](RoomDef& d) {
    d.place<Obj_WimboTimeLimit>(600, 32, [](Obj_WimboTimeLimit& t) {
      t.setH = 1;
      t.setMin = 0;
      t.setS = 0;
    });
    d.place<Obj_WimboTimeLimit>(600, 128, [](Obj_WimboTimeLimit& t) {
      t.setH = 0;
      t.setMin = 0;
      t.setS = 1;
    });
    d.place<Obj_ChanceWimbo1>(96, 500);
    d.place<Obj_ChanceWimbo1>(400, 300);
  });
  fx::step(60);
  EXPECT_EQ(instance_number<Obj_ChanceWimbo1>(), 2) << "idle until touched";
  instance_create<objPlayer>(113, 523);
  global.noDeath = 1;
  fx::step(1);
  EXPECT_EQ(instance_number<Obj_ChanceWimbo1>(), 0) << "one trigger takes all";
  // Fifty steps are one second at this room's speed, enough for 1:00:00 to borrow its way down to
  // 0:59:59.
  fx::step(50);
  Obj_WimboTimeLimit* hour = nullptr;
  with<Obj_WimboTimeLimit>([&](Obj_WimboTimeLimit& t) {
    if (req(t.y, 32)) hour = &t;
  });
  ASSERT_NE(hour, nullptr);
  EXPECT_EQ(hour->setH, 0);
  EXPECT_EQ(hour->setMin, 59);
  EXPECT_EQ(hour->setS, 59);
  // Held at 1 while the first tick is read, and lowered before the shorter countdown is due to
  // kill.
  global.noDeath = 0;
  fx::step(50);
  EXPECT_FALSE(instance_exists<objPlayer>()) << "the second countdown ran out";
  EXPECT_EQ(instance_number<Obj_WimboTimeLimit>(), 0);
}

TEST_F(WimbolaStars, ACountdownThatFindsTheKidGoneStopsForGood) {
  start([](RoomDef& d) {
    d.place<Obj_WimboTimeLimit>(600, 32, [](Obj_WimboTimeLimit& t) {
      t.setH = 0;
      t.setMin = 0;
      t.setS = 1;
    });
  });
  // Starts the countdown by hand, with no trigger and no Kid; the alarm runs out within the next
  // 50 steps and must leave setS alone.
  first<Obj_WimboTimeLimit>()->alarm[0] = 50;
  fx::step(50);
  EXPECT_EQ(first<Obj_WimboTimeLimit>()->setS, 1);
  instance_create<objPlayer>(113, 523);
  // Four seconds' worth of steps, more than the one second set, so a countdown that had started
  // again would have killed the Kid by now.
  fx::step(200);
  ASSERT_TRUE(instance_exists<objPlayer>());
  EXPECT_EQ(first<Obj_WimboTimeLimit>()->setS, 1);
}

}  // namespace
