// The forest stage's objects in small rooms: how fast boxes and boulders are
// pushed and fall, when dart traps fire and whether their darts live, the spike
// trap's delay and bed, buttons and spike doors, and the leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/tavlo/blocks.h"
#include "stages/tavlo/boulder_trap.h"
#include "stages/tavlo/darts.h"
#include "stages/tavlo/doors.h"
#include "stages/tavlo/look.h"
#include "stages/tavlo/spike_trap.h"

using namespace engine;

namespace {

class TavloObjects : public fx::EngineTest {
 protected:
  void begin(const std::function<void(RoomDef&)>& setup, double height = 608, const char* name = "rTavloTest") {
    fx::reset();
    global = Globals{};
    int r = fx::room(name, [setup, height](RoomDef& d) {
      d.width = 800;
      d.height = height;
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
    if (!instance_exists<objBetterBlockCtrl>()) instance_create<objBetterBlockCtrl>(0, 0);
  }
  static void floor(RoomDef& d, double y) {
    for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, y);
  }
};

// The box goes 2 px a step under the Kid's push, the boulder 1 and turns 2
// degrees a step; falling, the box gains 0.2 a step up to 9 (after 45 steps),
// the boulder 0.3 up to 18 (after 60).
TEST_F(TavloObjects, BoxAndBoulderPushAndFallSpeeds) {
  const struct {
    bool boulder;
    double push, cap;
    int steps_to_cap;
  } cases[] = {{false, 2, 9, 45}, {true, 1, 18, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boulder ? "boulder" : "box");
    // The boulder's origin is its centre.
    const double off = c.boulder ? 16 : 0;
    begin([&](RoomDef& d) {
      floor(d, 384);
      if (c.boulder) d.place<objTavloBoulder>(320 + off, 352 + off);
      else d.place<objTavloBox>(320, 352);
    });
    auto* b = static_cast<objPushBlock*>(instances_of(c.boulder ? objTavloBoulder::kIndex : objTavloBox::kIndex)[0]);
    instance_create<objPlayer>(314, 375);  // flush against its left side
    keyboard_key_press(global.rightButton[0]);
    const int held = 20;
    for (int s = 0; s < held; ++s) {
      const double before = b->x;
      fx::step(1);
      ASSERT_EQ(b->x - before, c.push) << "step " << s;
    }
    keyboard_key_release(global.rightButton[0]);
    fx::step(5);
    EXPECT_EQ(b->x, 320 + off + c.push * held);
    if (c.boulder) {
      EXPECT_EQ(static_cast<objTavloBoulder*>(b)->rot, -2 * held);
    }

    // The fall, in a room tall enough for the boulder's 60 steps.
    begin(
        [&](RoomDef& d) {
          floor(d, 1184);
          if (c.boulder) d.place<objTavloBoulder>(320 + off, 16 + off);
          else d.place<objTavloBox>(320, 16);
        },
        1216);
    b = static_cast<objPushBlock*>(instances_of(c.boulder ? objTavloBoulder::kIndex : objTavloBox::kIndex)[0]);
    int reached = 0;
    for (int s = 1; s <= c.steps_to_cap + 5 && !reached; ++s) {
      fx::step(1);
      if (std::fabs(b->v) >= c.cap - 1e-9) reached = s;
    }
    EXPECT_EQ(reached, c.steps_to_cap);
    EXPECT_EQ(b->v, c.cap);
  }
}

// Walking into a box from the side without the key, or standing on it with the
// key held, moves nothing; a push the Kid does not follow is taken back.
TEST_F(TavloObjects, OnlyASidePushAwayFromTheKidMovesABox) {
  const struct {
    const char* name;
    double kx, ky;
    bool hold;
  } cases[] = {{"no key", 314, 375, false}, {"on top", 330, 343, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin([&](RoomDef& d) {
      floor(d, 384);
      d.place<objTavloBox>(320, 352);
    });
    instance_create<objPlayer>(c.kx, c.ky);
    if (c.hold) keyboard_key_press(global.rightButton[0]);
    fx::step(10);
    keyboard_key_release(global.rightButton[0]);
    EXPECT_EQ(first<objTavloBox>()->x, 320);
  }
}

// A trap with count t below its period M fires in step M - t, at once when
// t >= M, then every M steps; its dart starts inside the trap and flies on.
TEST_F(TavloObjects, DartTrapsFireOnTheirPhaseAndTheirDartsLive) {
  const struct {
    int kind;
    double timer, maxtimer;  // -1: the create value
    int first;
  } cases[] = {
      {objTavloDartTrapD::kIndex, 30, 60, 30}, {objTavloDartTrapD::kIndex, 60, 60, 1},
      {objTavloDartTrapL::kIndex, -1, -1, 50}, {objTavloDartTrapR::kIndex, 20, 35, 15},
      {objTavloDartTrapL::kIndex, 54, 54, 1},  {objTavloDartTrapR::kIndex, -1, 30, 30},
      {objTavloDartTrapL::kIndex, 25, -1, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << object_get_name(c.kind) << " " << c.timer << "/" << c.maxtimer);
    begin([&](RoomDef& d) {
      d.place_index(c.kind, 384, 256).code = [&](Instance& i) {
        auto& t = dynamic_cast<objTavloDartTrap&>(i);
        if (c.timer >= 0) t.timer = c.timer;
        if (c.maxtimer >= 0) t.maxtimer = c.maxtimer;
      };
    });
    auto& trap = dynamic_cast<objTavloDartTrap&>(*instances_of(c.kind)[0]);
    const int dart = c.kind + 3;
    std::vector<int> fired;
    for (int s = 1; s <= c.first + 2 * trap.maxtimer; ++s) {
      const int before = static_cast<int>(instances_of(dart).size());
      fx::step(1);
      if (static_cast<int>(instances_of(dart).size()) > before) fired.push_back(s);
    }
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0], c.first);
    EXPECT_EQ(fired[1] - fired[0], trap.maxtimer);
    EXPECT_EQ(fired[2] - fired[1], trap.maxtimer);
  }
}

// A dart moves 5 px a step from one step after its shot, leaving its trap
// alive, and ends on the first block it meets.
TEST_F(TavloObjects, DartsSurviveTheirTrapAndEndOnABlock) {
  const struct {
    int kind;
    double dx, dy;
    double block_x, block_y;
  } cases[] = {
      {objTavloDartTrapL::kIndex, -5, 0, 192, 256},
      {objTavloDartTrapR::kIndex, 5, 0, 576, 256},
      {objTavloDartTrapD::kIndex, 0, 5, 384, 448},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(object_get_name(c.kind));
    begin([&](RoomDef& d) {
      d.place_index(c.kind, 384, 256).code = [](Instance& i) { dynamic_cast<objTavloDartTrap&>(i).timer = 49; };
      d.place<objBlock>(c.block_x, c.block_y);
    });
    fx::step(1);
    auto darts = instances_of(c.kind + 3);
    ASSERT_EQ(darts.size(), 1u);
    Instance* dart = darts[0];
    const double id = dart->id;
    double px = dart->x, py = dart->y;
    int steps = 1;
    while (instance_exists(id) && steps < 100) {
      fx::step(1);
      ++steps;
      if (!instance_exists(id)) break;
      EXPECT_EQ(dart->x - px, c.dx);
      EXPECT_EQ(dart->y - py, c.dy);
      px = dart->x;
      py = dart->y;
    }
    EXPECT_FALSE(instance_exists(id));
    // It flew until it reached the block, not a step less.
    EXPECT_GT(steps, 20);
  }
}

// The Kid standing on a slab: spikes 5 steps later, harmless in their first
// and last image (0 is the one of its first step), the full 36 rows in images 9 to 15, gone after 34 steps, and
// then the slab is armed again.
TEST_F(TavloObjects, SpikeTrapDelayBedAndRearm) {
  begin([&](RoomDef& d) {
    floor(d, 400);
    d.place<objTavloSpikeTrap>(320, 384);
  });
  auto* slab = first<objTavloSpikeTrap>();
  auto* kid = instance_create<objPlayer>(344, 370);
  kid->y += 383 - kid->bbox_bottom();  // feet on the slab
  fx::step(1);
  ASSERT_EQ(slab->trap, 1);  // seen in the first end step
  kid->x = 100;              // out of harm's way
  int appeared = 0;
  for (int s = 2; s <= 10 && !appeared; ++s) {
    fx::step(1);
    if (instance_exists<objTavloSpikeTrap2>()) appeared = s;
  }
  EXPECT_EQ(appeared, 6);
  auto* spikes = first<objTavloSpikeTrap2>();
  ASSERT_NE(spikes, nullptr);
  EXPECT_EQ(slab->trap, spikes->id);
  EXPECT_EQ(spikes->creator, slab->id);
  const double sid = spikes->id;
  // Made in the alarm phase, it met the Kid's place with image 0 and has
  // animated once since: its first step counts.
  int life = 1;
  while (instance_exists(sid)) {
    const int img = static_cast<int>(spikes->image_index);
    const bool base = position_meeting(slab->x + 8, slab->y - 1, objTavloSpikeTrap2::kIndex);
    const bool top = position_meeting(slab->x + 8, slab->y - 36, objTavloSpikeTrap2::kIndex);
    // Between two teeth at the top: the full bed kills over its whole rows.
    const bool gap = position_meeting(slab->x + 16, slab->y - 36, objTavloSpikeTrap2::kIndex);
    SCOPED_TRACE(::testing::Message() << "image " << img);
    EXPECT_EQ(img, life);
    EXPECT_EQ(base, img != 0 && img != 33);
    EXPECT_EQ(top, img >= 9 && img <= 15);
    EXPECT_EQ(gap, top);
    fx::step(1);
    ++life;
  }
  EXPECT_EQ(life, 34);
  EXPECT_EQ(slab->trap, 0);
}

// A Kid beside the slab at its height, or on a neighbour slab, sets nothing off.
TEST_F(TavloObjects, SpikeTrapSeesOnlyAKidAboveIt) {
  begin([&](RoomDef& d) {
    floor(d, 400);
    d.place<objTavloSpikeTrap>(320, 384);
    d.place<objTavloSpikeTrap>(448, 384);
  });
  auto* kid = instance_create<objPlayer>(300, 380);
  kid->y += 399 - kid->bbox_bottom();  // on the floor, just left of the first slab
  fx::step(1);
  auto slabs = instances_of(objTavloSpikeTrap::kIndex);
  kid->x = 472;
  kid->y += 383 - kid->bbox_bottom();  // on the second slab
  fx::step(1);
  EXPECT_EQ(static_cast<objTavloSpikeTrap*>(slabs[0])->trap, 0);
  EXPECT_EQ(static_cast<objTavloSpikeTrap*>(slabs[1])->trap, 1);
}

// A button clears its entry at room start, so a left-over 1 opens nothing; a
// touch, a shot or a box presses it once; its doors start in the next step and
// are gone 33 steps on, a door on another entry stays.
TEST_F(TavloObjects, ButtonsOpenTheirDoors) {
  enum Press { kid, bullet, box } const presses[] = {kid, bullet, box};
  for (Press p : presses) {
    SCOPED_TRACE(static_cast<int>(p));
    global = Globals{};
    begin([&](RoomDef& d) {
      floor(d, 384);
      d.place<objTavloTriggerButton>(320, 352, [](objTavloTriggerButton& b) { b.trg = 2; });
      d.place<objTavloSpikeDoor>(600, 200, [](objTavloSpikeDoor& o) { o.trg = 2; });
      d.place<objTavloSpikeDoor>(640, 200, [](objTavloSpikeDoor& o) { o.trg = 2; });
      d.place<objTavloSpikeDoor>(680, 200, [](objTavloSpikeDoor& o) { o.trg = 3; });
    });
    // Entered again with the entry left at 1: the button clears it.
    global.trigger[2] = 1;
    ASSERT_TRUE(fx::start(room_get_index("rTavloTest")));
    auto* button = first<objTavloTriggerButton>();
    EXPECT_EQ(global.trigger[2], 0);
    fx::step(10);
    EXPECT_EQ(instance_number<objTavloSpikeDoor>(), 3);
    // A closed door kills over its whole cell, the corners between its teeth too.
    EXPECT_TRUE(position_meeting(600, 200, objTavloSpikeDoor::kIndex));
    EXPECT_TRUE(position_meeting(631, 200, objTavloSpikeDoor::kIndex));
    for (auto* dd : instances_of(objTavloSpikeDoor::kIndex)) EXPECT_EQ(static_cast<objTavloSpikeDoor*>(dd)->triggered, 0);
    if (p == kid) instance_create<objPlayer>(344, 371);
    if (p == bullet) {
      instance_create<objPlayer>(100, 300)->frozen = 1;  // a shot lives only while its Kid does
      instance_create<objBullet>(326, 360)->hspeed = 16;  // into the raised part in one move
    }
    if (p == box) instance_create<objTavloBox>(320, 352);
    // The doors step after the button: they start in the step of the press.
    int gone = 0;
    for (int s = 1; s <= 40 && !gone; ++s) {
      fx::step(1);
      if (s == 1) {
        EXPECT_EQ(button->image_index, 1);
        EXPECT_EQ(global.trigger[2], 1);
      }
      if (instance_number<objTavloSpikeDoor>() == 1) gone = s;
    }
    // A shot presses in the collision phase, after the doors' step: one step later.
    EXPECT_EQ(gone, p == bullet ? 34 : 33);
    EXPECT_EQ(static_cast<objTavloSpikeDoor*>(first<objTavloSpikeDoor>())->trg, 3);
  }
}

// Leaves: the first in the 51st step at the top edge, one every 50 after; the
// swing lives in the drawing only; the marker strip ends them, and a room
// without the settings object loses them all in its first step.
TEST_F(TavloObjects, LeavesFallSwingAndStayInTheStage) {
  random_set_seed(5);
  begin([&](RoomDef& d) {
    d.place<objTavloDesignSettings>(0, 0);
    d.place<objTavloDestroyLeaf_StopBoulder>(0, 300, [](objTavloDestroyLeaf_StopBoulder& m) { m.image_xscale = 25; });
  });
  fx::step(50);
  EXPECT_EQ(instance_number<objTavloLeaf>(), 0);
  fx::step(1);
  ASSERT_EQ(instance_number<objTavloLeaf>(), 1);
  auto* leaf = first<objTavloLeaf>();
  const double x0 = leaf->x, lid = leaf->id;
  EXPECT_GE(x0, 6);
  EXPECT_LT(x0, 794);
  fx::step(50);
  EXPECT_EQ(instance_number<objTavloLeaf>(), 2);
  EXPECT_EQ(leaf->x, x0);
  EXPECT_LE(std::fabs(leaf->amplitude), leaf->amplitude_max);
  fx::step(400);  // fall_speed 1 to 2: at most 300 steps to the marker
  EXPECT_FALSE(instance_exists(lid));
  EXPECT_GT(instance_number<objTavloLeaf>(), 0);
  // The next room has no settings object: the persistent leaves go.
  begin({}, 608, "rTavloOutside");
  fx::step(1);
  EXPECT_EQ(instance_number<objTavloLeaf>(), 0);
}

// The boulder trap: standing in the trigger makes one boulder and one pair of
// arrows; the boulder rolls left through a wall, breaks the breakable wall and
// rests at the marker as solid ground.
TEST_F(TavloObjects, BoulderTrapRollsOnceAndRestsAtTheMarker) {
  begin(
      [&](RoomDef& d) {
        for (int i = 0; i < 32; ++i) d.place<objBlock>(i * 32, 1024);  // on past the edge, under its start
        d.place<objBlock>(400, 960);  // a wall it rolls through
        d.place<objTavloBreakeableBlock2>(560, 928);
        d.place<objTavloDestroyLeaf_StopBoulder>(48, 928, [](Instance& m) { m.image_yscale = 3; });
        d.place<objTavloTriggerBoulderTrap>(688, 864, [](Instance& t) { t.image_yscale = 5; });
      },
      1216);
  auto* kid = instance_create<objPlayer>(700, 1011);
  fx::step(5);
  EXPECT_EQ(instance_number<objTavloBoulderTrap>(), 1);
  EXPECT_EQ(instance_number<objTavloArrow>(), 2);
  kid->instance_destroy();
  for (int s = 0; s < 600 && instance_exists<objTavloBoulderTrap>(); ++s) fx::step(1);
  EXPECT_EQ(instance_number<objTavloBreakeableBlock2>(), 0);
  EXPECT_EQ(instance_number<objTavloBoulderTrap>(), 0);
  ASSERT_EQ(instance_number<objTavloBoulderTrap2>(), 1);
  auto* rest = first<objTavloBoulderTrap2>();
  EXPECT_TRUE(rest->solid);
  EXPECT_FALSE(place_meeting(*rest, rest->x, rest->y, objBlock::kIndex));  // on the floor, not in it
  EXPECT_TRUE(place_meeting(*rest, rest->x, rest->y + 2, objBlock::kIndex));
  EXPECT_LE(rest->bbox_left(), 48 + 32);
}

}  // namespace
