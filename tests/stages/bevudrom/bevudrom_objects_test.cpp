// The time-block stage's own objects in small rooms: what the end button's
// shot sets going and when, the thwomp's carry to the last room, the spinner's
// turn and touch, the background's hue swing, and a block turning solid on the
// Kid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/ids/bevudrom.h"
#include "assets/rooms.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/bevudrom/objects.h"
#include "stages/bevudrom/timeblocks.h"

using namespace engine;

namespace {

class BevuDromObjects : public fx::EngineTest {
 protected:
  void begin(const std::function<void(RoomDef&)>& setup) {
    fx::reset();
    global = Globals{};
    int r = fx::room("rBevuTest", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
    if (!instance_exists<objBetterBlockCtrl>()) instance_create<objBetterBlockCtrl>(0, 0);
  }
  static void floor(RoomDef& d, double y) {
    for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, y);
  }
  // The button on the floor at (704, 480), its room's ticks and one changer.
  void buttonRoom() {
    begin([](RoomDef& d) {
      floor(d, 512);
      d.place<objBevuDromEndButton>(704, 480);
      d.place<objBevuDromTimeBlockSounds>(0, 0);
    });
    instance_create<objBevuDromBackgroundChanger>(0, 0);  // a placed one would leave this test room
    kid = instance_create<objPlayer>(400, 490);
    kid->y += 511 - kid->bbox_bottom();
  }
  // A bullet that reaches the button's right half, where its mask is.
  static void shoot() { instance_create<objBullet>(710, 496); }  // moved 16 before it meets
  objPlayer* kid = nullptr;
};

// The shot freezes the Kid, plays the power-down tune once, removes the ticks,
// sets the board entry and stops the hue; a second shot changes nothing; the
// saturation is 0 at step 340, and one thwomp comes at step 500, at
// (640, -128), falling 8 a step.
TEST_F(BevuDromObjects, EndButtonShotRunsTheEnding) {
  buttonRoom();
  auto* button = first<objBevuDromEndButton>();
  auto* bg = first<objBevuDromBackgroundChanger>();
  EXPECT_EQ(global.trigger[0], 0);
  shoot();
  fx::step();
  EXPECT_EQ(button->image_index, 1);
  EXPECT_EQ(kid->frozen, 1);
  EXPECT_EQ(global.currentMusicID, musBevuDromPowerDown);
  EXPECT_FALSE(instance_exists<objBevuDromTimeBlockSounds>());
  EXPECT_EQ(bg->deactivate, 1);
  EXPECT_EQ(global.trigger[0], 1);
  const double hue = bg->BGhue;
  const struct {
    int step;  // after the shot
    double sat;
    size_t thwomps;
  } marks[] = {{1, 169.5, 0}, {339, 0.5, 0}, {340, 0, 0}, {499, 0, 0}, {500, 0, 1}, {900, 0, 1}};
  int at = 0;
  for (const auto& m : marks) {
    SCOPED_TRACE(m.step);
    if (at == 1) shoot();  // pressed already: no second countdown
    fx::step(m.step - at);
    at = m.step;
    EXPECT_DOUBLE_EQ(bg->BGsat, m.sat);
    EXPECT_EQ(instances_of(objBevuDromThwompWarp::kIndex).size(), m.thwomps);
    if (m.step == 500) {
      auto* t = first<objBevuDromThwompWarp>();
      EXPECT_EQ(t->x, 640);
      EXPECT_EQ(t->ystart, -128);
      EXPECT_EQ(t->y, -120) << "made in the step events, it moves in the same step";
      EXPECT_EQ(t->vspeed, 8);
      EXPECT_EQ(t->hspeed, 0);
      EXPECT_EQ(t->image_xscale, 2);
    }
  }
  EXPECT_EQ(bg->BGhue, hue);
}

// Whatever his gravity, the thwomp's touch sets the Kid down in the last room
// at (352, 384) with normal gravity, free to move, and ends the changers.
TEST_F(BevuDromObjects, ThwompCarriesTheKidToTheLastRoom) {
  for (double grav : {1.0, -1.0}) {
    SCOPED_TRACE(grav);
    buttonRoom();
    if (grav < 0) scrFlipGrav();
    ASSERT_EQ(global.grav, grav);
    kid->frozen = 1;
    auto* t = instance_create<objBevuDromThwompWarp>(kid->x - 40, kid->y - 60);
    (void)t;
    fx::step(2);
    ASSERT_EQ(room, rBevuDromStage14);
    auto* k = first<objPlayer>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(global.grav, 1);
    EXPECT_EQ(k->frozen, 0);
    EXPECT_NEAR(k->x, 352, 3);
    EXPECT_NEAR(k->y, 384, 10);
    for (Instance* c : instances_of(objBevuDromBackgroundChanger::kIndex))
      EXPECT_EQ(static_cast<objBevuDromBackgroundChanger*>(c)->persistent, false) << "only the last room's own";
  }
}

// The spinner turns by its rate every step, its killing shape with it: a Kid
// clear of the bar at rest is caught once it has turned a quarter.
TEST_F(BevuDromObjects, SpinnerTurnsAndKills) {
  begin([](RoomDef& d) {
    floor(d, 512);
    d.place<objBevuDromElectricSpinner>(400, 300, [](objBevuDromElectricSpinner& s) { s.image_angle_speed = -2; });
    d.place<objBevuDromElectricSpinner>(100, 100);
  });
  auto spinners = instances_of(objBevuDromElectricSpinner::kIndex);
  fx::step(10);
  EXPECT_DOUBLE_EQ(spinners[0]->image_angle, -20);
  EXPECT_DOUBLE_EQ(spinners[1]->image_angle, 20);
  auto* k = instance_create<objPlayer>(400, 250);  // above the flat bar
  k->vspeed = 0;
  k->gravity = 0;
  fx::step(1);
  ASSERT_TRUE(instance_exists<objPlayer>()) << "the bar lies flat: nothing above its middle";
  spinners[0]->image_angle = 90;
  fx::step(1);
  EXPECT_FALSE(instance_exists<objPlayer>());
}

// The hue swings from 110 to 150 in 400 steps and back in 400 more; outside
// the stage's rooms a changer removes itself at room start.
TEST_F(BevuDromObjects, BackgroundHueSwingsAndLeavesOutsideTheStage) {
  begin([](RoomDef& d) { d.place<objBevuDromBackgroundChanger>(0, 0); });
  EXPECT_FALSE(instance_exists<objBevuDromBackgroundChanger>()) << "not a stage room";
  auto* c = instance_create<objBevuDromBackgroundChanger>(0, 0);
  const struct {
    int step;
    double hue;
  } marks[] = {{200, 130}, {400, 150}, {401, 149.9}, {800, 110}, {801, 110.1}, {1200, 150}};
  int at = 0;
  for (const auto& m : marks) {
    fx::step(m.step - at);
    at = m.step;
    EXPECT_NEAR(c->BGhue, m.hue, 1e-6) << "step " << m.step;
  }
}

// A letter turning solid where the Kid stands kills him at the end of that step.
TEST_F(BevuDromObjects, BlockTurningSolidOnTheKidKills) {
  begin([](RoomDef& d) {
    floor(d, 512);
    d.place<objBevuDromBTimeBlock>(384, 480);
  });
  auto* k = instance_create<objPlayer>(400, 490);
  k->y += 511 - k->bbox_bottom();
  fx::step(79);
  ASSERT_TRUE(instance_exists<objPlayer>()) << "B is empty until step 80";
  fx::step(1);
  EXPECT_FALSE(instance_exists<objPlayer>());
}

}  // namespace
