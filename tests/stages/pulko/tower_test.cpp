// The tower's ride: the exit elevator starts the wipe, which covers in 30
// drawings and moves on to the next floor of the list; the uncovering saves
// at once and frees the Kid in its 28th drawing.
#include <gtest/gtest.h>

#include "assets/rooms.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/pulko/tower.h"
#include "tests/gimmicks/hazards_fixture.h"
#include "tests/stages/pulko/empty_floor.h"

using namespace engine;

namespace {

class PulkoTower : public hz::Test {};

TEST_F(PulkoTower, CoveringTakesThirtyDrawingsAndGoesToTheNextFloorOfTheList) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rPulkoF05));
  pulkotest::emptyFloor();
  fx::step();
  hz::make<objPlayer>(400, 300);
  auto* ride = pulkotest::floorRide(1);
  const int ride_id = ride->id;
  fx::step(29);
  EXPECT_EQ(room, rPulkoF05);
  EXPECT_EQ(instance_number<objPlayer>(), 1);
  fx::step();
  // Floor 6 sits far from floor 5 in the room table; the ride still takes it.
  EXPECT_EQ(room, room_get_index("rPulkoF06"));
  // The ride's Kid is gone; floor 6's entrance has made a new one, held until the ride opens.
  ASSERT_EQ(instance_number<objPlayer>(), 1);
  EXPECT_EQ(first<objPlayer>()->frozen, 1);
  EXPECT_EQ(first<objPlayer>()->x, 96 + 33);
  auto* still = first<objPulkoTransition>();
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->id, ride_id);
  EXPECT_EQ(still->state, -1);
}

TEST_F(PulkoTower, UncoveringSavesFirstAndFreesTheKidInTheTwentyEighthDrawing) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rPulkoF03));
  pulkotest::emptyFloor();
  fx::step();
  auto* kid = hz::make<objPlayer>(400, 300);
  kid->frozen = 1;
  pulkotest::floorRide(-1);
  fx::step();
  EXPECT_EQ(global.saveRoom, "rPulkoF03");
  fx::step(26);
  EXPECT_EQ(first<objPlayer>()->frozen, 1);
  fx::step();
  EXPECT_EQ(first<objPlayer>()->frozen, 0);
  fx::step(2);
  EXPECT_EQ(first<objPulkoTransition>()->state, 0);
  // A second copy, as a floor's placed one meeting the travelling one, gives way.
  hz::make<objPulkoTransition>(0, 0);
  EXPECT_EQ(instance_number<objPulkoTransition>(), 1);
}

TEST_F(PulkoTower, ARestartDuringTheCoveringDoesNotCancelTheRide) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rPulkoF04));
  pulkotest::floorRide(1);
  fx::step(12);
  room_restart();
  fx::step();
  auto* ride = first<objPulkoTransition>();
  ASSERT_NE(ride, nullptr);
  EXPECT_EQ(ride->state, 1);
  EXPECT_EQ(ride->progress, 12 * 1.5);  // the clock is where the restart found it
  fx::step(17);
  EXPECT_EQ(room, rPulkoF04);
  fx::step();
  EXPECT_EQ(room, room_get_index("rPulkoF05"));
  // Off the tower the ride ends.
  room_goto(rPulkoEnd);
  fx::step();
  EXPECT_EQ(instance_number<objPulkoTransition>(), 0);
}

TEST_F(PulkoTower, TheExitStartsTheRideOnlyOnTheGroundWithNormalGravity) {
  struct Case {
    const char* name;
    double grav;
    bool grounded;
    bool rides;
  };
  const Case cases[] = {
      {"standing", 1, true, true},
      {"flipped", -1, true, false},
      {"in the air", 1, false, false},
  };
  for (const Case& c : cases) {
    global = Globals{};
    ASSERT_TRUE(fx::start(rPulkoF02));
    pulkotest::emptyFloor();
    fx::step();
    global.grav = c.grav;
    auto* ride = pulkotest::floorRide(0);
    hz::make<objPulkoElevatorExit>(320, 320);
    if (c.grounded) hz::make<objBlock>(336, 416);
    auto* kid = hz::make<objPlayer>(352, 407);
    kid->vspeed = 0;
    kid->gravity = 0;
    keyboard_key_press(global.upButton[0]);
    fx::step();
    keyboard_key_release(global.upButton[0]);
    EXPECT_EQ(ride->state, c.rides ? 1 : 0) << c.name;
    if (c.rides) {
      EXPECT_EQ(kid->frozen, 1) << c.name;
    }
  }
}

TEST_F(PulkoTower, TheEntranceMakesAFrozenKidOnlyWhenThereIsNone) {
  global = Globals{};
  ASSERT_TRUE(fx::start(room_get_index("rPulkoF08")));
  hz::make<objPulkoTransition>(0, 0);
  auto* door = hz::make<objPulkoElevatorEntrace>(96, 416);
  door->ev_room_start();
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->x, 96 + 33);
  EXPECT_EQ(kid->y, 416 + 87);
  EXPECT_EQ(kid->frozen, 1);
  // A Kid who came in some other way is left where he is.
  kid->frozen = 0;
  kid->x = 500;
  door->ev_room_start();
  EXPECT_EQ(instance_number<objPlayer>(), 1);
  EXPECT_EQ(first<objPlayer>()->x, 500);
  EXPECT_EQ(first<objPlayer>()->frozen, 0);
}

}  // namespace
