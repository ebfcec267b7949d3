// The narrator types its line, keeps to its floor and takes new lines from triggers.
#include <gtest/gtest.h>

#include "assets/rooms.h"
#include "player/objPlayer.h"
#include "stages/pulko/narrator.h"
#include "tests/gimmicks/hazards_fixture.h"
#include "tests/stages/pulko/empty_floor.h"

using namespace engine;

namespace {

class PulkoNarrator : public hz::Test {};

TEST_F(PulkoNarrator, TheTowerIsItsOwnListNotTheRoomOrder) {
  EXPECT_EQ(scrPulkoNextFloor(rPulkoF05), room_get_index("rPulkoF06"));
  EXPECT_EQ(scrPulkoNextFloor(room_get_index("rPulkoF09")), rPulkoF10);
  EXPECT_EQ(scrPulkoNextFloor(rPulkoF11), rPulkoF12);
  EXPECT_EQ(scrPulkoNextFloor(rPulkoF12), -1);
  EXPECT_FALSE(scrPulkoIsTowerFloor(rPulko));  // the stray room between them in the table
  EXPECT_FALSE(scrPulkoIsTowerFloor(rPulkoEnd));
}

TEST_F(PulkoNarrator, TypesTwoStepsACharacterAndTriggersReplaceTheLine) {
  // A floor of the tower, whose narrator stays.
  global = Globals{};
  ASSERT_TRUE(fx::start(room_get_index("rPulkoF07")));
  auto* box = hz::make<objPulkoTextbox>(0, 0);
  box->text = "Hello there.";
  hz::make<objPulkoTextboxTrigger>(320, 320)->text = "Hello there.";
  hz::make<objPulkoTextboxTrigger>(480, 320)->text = "New line";
  fx::step(10);  // half a character at each drawing
  EXPECT_EQ(box->scrollLength, 5);
  auto* k = hz::make<objPlayer>(336, 336);
  k->frozen = 1;
  fx::step();
  EXPECT_EQ(box->text, "Hello there.");
  EXPECT_EQ(box->scrollLength, 5.5);  // the same line keeps its place
  EXPECT_EQ(instance_number<objPulkoTextboxTrigger>(), 1);
  k->x = 496;
  k->y = 336;
  fx::step();
  EXPECT_EQ(box->text, "New line");
  EXPECT_EQ(box->scrollLength, 0.5);
  fx::step(100);
  EXPECT_EQ(box->scrollLength, 8);  // no growth past the line
  box->text = "Platforms\u2122!";  // eleven characters, thirteen bytes
  box->scrollLength = 0;
  fx::step(100);
  EXPECT_EQ(box->scrollLength, 11);
}

TEST_F(PulkoNarrator, ANarratorNeverFollowsTheKidOffItsFloor) {
  global = Globals{};
  int other = fx::room("rNarratorElsewhere", [](RoomDef&) {});
  int home = fx::room("rNarratorHome", [](RoomDef& d) { d.place<objPulkoTextbox>(0, 0); });
  ASSERT_TRUE(fx::start(home));
  fx::step();
  // Off the tower, even its own room does not keep it.
  EXPECT_EQ(instance_number<objPulkoTextbox>(), 0);
  room_goto(other);
  fx::step();
  EXPECT_EQ(instance_number<objPulkoTextbox>(), 0);
}

}  // namespace

namespace {

TEST_F(PulkoNarrator, OnFloor12TheShutdownFreezesTheTypingAndLiftsTheBoxUntilARestart) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rPulkoF12));
  pulkotest::emptyFloor();
  auto* box = hz::make<objPulkoTextbox>(0, 0);
  box->text = "The power is going out.";
  fx::step(4);
  EXPECT_EQ(box->scrollLength, 2);
  global.trigger[0] = 1;
  fx::step();
  EXPECT_EQ(box->depth, -750);
  fx::step(49);
  EXPECT_EQ(box->scrollLength, 2);  // frozen where it was
  EXPECT_EQ(box->boxTop, 16);
  fx::step(47);  // steps 51 to 97: the bottom edge has left the screen
  EXPECT_LT(box->boxTop + box->boxHeight, 0);
  global.trigger[0] = 0;
  room_restart();
  fx::step();
  ASSERT_TRUE(instance_exists(box->id));
  EXPECT_EQ(box->boxTop, 16);
  EXPECT_EQ(box->f12Timer, 0);
}

}  // namespace
