// Gravity lines, the button and the object mover of floor 5.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stages/pulko/gravity.h"
#include "stages/pulko/small.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Puts gravity lines, or the button with its mover, into a room of its own for each test, sets the
// Kid on them by hand and steps the game to see what becomes of gravity, triggers and instance
// counts.
class PulkoSmall : public hz::Test {};

TEST_F(PulkoSmall, LinesFlipOnceAVisitAndTwoInARowFlipTwice) {
  auto setup = [](RoomDef& d) {
    d.place<objPulkoGravLineH>(320, 320).xscale = 2;
    d.place<objPulkoGravLineV>(320, 100).yscale = 2;
  };
  hz::start(setup);
  auto* k = hz::make<objPlayer>(336, 322);
  k->frozen = 1;
  fx::step();
  EXPECT_EQ(global.grav, -1);
  // The count takes in the vertical line as well: two lines are placed, one is left after this
  // flip, none after the second, and two stand again after the restart.
  EXPECT_EQ(instance_number<objPulkoGravLineH>(), 1);  // that line is used up
  k->x = 336;
  k->y = 322;
  fx::step();
  EXPECT_EQ(global.grav, -1);
  k->x = 322;
  k->y = 120;
  fx::step();
  EXPECT_EQ(global.grav, 1);
  EXPECT_EQ(instance_number<objPulkoGravLineH>(), 0);
  k->instance_destroy();
  room_restart();
  fx::step();
  EXPECT_EQ(instance_number<objPulkoGravLineH>(), 2);  // back with the room
}

TEST_F(PulkoSmall, ButtonStartsThePlatformRiseWhichRunsItsCourse) {
  hz::start([](RoomDef& d) {
    d.place<objPulkoButton>(64, 320);
    d.place<objPulkoObjectMover>(0, 0);
    d.place<objPulkoGravityPlatformUp>(320, 400);
    d.place<objPulkoGravityPlatformDown>(384, 400);
    d.place<objSpikeDown>(672, 224);
    d.place<objSpikeDown>(704, 224);
  });
  auto* k = hz::make<objPlayer>(80, 336);
  k->frozen = 1;
  fx::step();
  EXPECT_EQ(global.trigger[0], 1);
  EXPECT_EQ(first<objPulkoButton>()->image_index, 1);
  k->instance_destroy();  // the rise goes on without him
  fx::step(400);
  with<objPulkoGravityPlatformUp>([](objPulkoGravityPlatformUp& p) { EXPECT_EQ(p.y, 400 - 127.5); });
  with<objPulkoGravityPlatformDown>([](objPulkoGravityPlatformDown& p) { EXPECT_EQ(p.y, 400 - 127.5); });
  // Set by hand, the second trigger lowers the spike placed at x 672 by 32, from 224 to 256, while
  // its neighbour at 704 stays; xstart tells the two apart.
  global.trigger[1] = 1;
  fx::step(20);
  with<objSpikeDown>([](objSpikeDown& s) { EXPECT_EQ(s.y, s.xstart == 672 ? 256 : 224); });
}

}  // namespace
