// The grapple room controller and the room exit on small rooms: the edge
// blocks, the way on past the right edge, the static, the tiles and the music.
#include <set>

#include "assets/ids/guk.h"
#include "assets/rooms.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/guk/blocks.h"
#include "stages/guk/control.h"
#include "stages/guk/grapple.h"
#include "stages/guk/globals_guk.h"

namespace {

using namespace engine;

// Fixture for rooms that hold the grapple controller. stand() registers a small room under a stage
// room's name and returns its index, and start() resets the globals and enters it. The two are
// separate so that a test can register a destination room first and then start the room before it.
class GukRoom : public fx::EngineTest {
 protected:
  // Stands in for a stage room: a floor, a player start and the controller.
  static int stand(int tableRoom, double w = 800, double h = 608) {
    // The room is registered under the table's own name, which is why a test can later compare the
    // current room with the table constant, as in room == rGUKRoom13.
    return fx::room(room_get_name(tableRoom), [w, h](RoomDef& d) {
      d.width = static_cast<int>(w);
      d.height = static_cast<int>(h);
      // One row of 32-pixel blocks along the bottom: 800 / 32 = 25 blocks at y 576 in a 608 high
      // room. The player start at h - 64 = 544 is one block higher.
      for (double x = 0; x < w; x += 32) d.place<objBlock>(x, h - 32);
      d.place<objPlayerStart>(64, h - 64);
      d.place<objGrappleControl>(0, 0);
      // The tile test reads the background of the room's first tile, so the room needs at least
      // this one.
      TileDef t;
      t.background = bgGUKTiles1;
      t.x = t.y = 96;
      d.tiles.push_back(t);
    });
  }
  // Resetting the globals here keeps the deaths, save room and mute flag of an earlier room out of
  // the next one.
  void start(int r) {
    global = Globals{};
    ASSERT_TRUE(fx::start(r));
  }
  objPlayer* kid() { return first<objPlayer>(); }
};

// The wall scales follow from the room size: 1600 / 32 = 50 across the top and 608 / 32 = 19 down
// the left side. The killer lies 40 pixels under the bottom edge, 608 + 40 = 648.
TEST_F(GukRoom, RoomStartWallsTheLeftAndTopOffLaysAKillerBelowAndSaves) {
  start(stand(rGUKRoom13, 1600, 608));
  auto* c = first<objGrappleControl>();
  // The controller keeps instance ids, not pointers, so each id is looked up and checked for null
  // before its fields are read.
  auto* left = static_cast<Instance*>(find_instance(c->inst));
  auto* top = static_cast<Instance*>(find_instance(c->inst2));
  auto* below = static_cast<Instance*>(find_instance(c->inst3));
  ASSERT_TRUE(left && top && below);
  EXPECT_TRUE(left->is<objGUKNoGrappleBlock>());
  EXPECT_DOUBLE_EQ(left->x, -32);
  EXPECT_DOUBLE_EQ(left->image_yscale, 19);
  EXPECT_DOUBLE_EQ(top->y, -32);
  EXPECT_DOUBLE_EQ(top->image_xscale, 50);
  EXPECT_TRUE(below->is<objKillerBlock>());
  EXPECT_DOUBLE_EQ(below->y, 648);
  EXPECT_EQ(globalGuk.grappleEnabled, 1);
  EXPECT_EQ(global.edgeDeath, 0);
  EXPECT_EQ(global.saveRoom, room_get_name(rGUKRoom13));
}

TEST_F(GukRoom, TheKidLeavesPastTheRightEdgeAndTheNextRoomComesElevenStepsLater) {
  // The destination is registered before the start. Its player start is what gives the new room a
  // Kid to find at the end.
  stand(rGUKRoom14);
  start(stand(rGUKRoom13));
  const double deaths = global.death;
  kid()->x = 800 + 13;
  kid()->y = 300;
  // Without speed and gravity he stays at height 300, so the right edge is the one he crosses.
  kid()->vspeed = 0;
  kid()->gravity = 0;
  fx::step();
  EXPECT_FALSE(instance_exists<objGUKRoomExit>()) << "13 past the edge is still in the room";
  kid()->x = 800 + 14;
  kid()->y = 300;
  fx::step();
  ASSERT_TRUE(instance_exists<objGUKRoomExit>());
  fx::step();  // the exit meets him in the next collision pass
  EXPECT_FALSE(kid());
  ASSERT_TRUE(instance_exists<objGUKFuzz>());
  // Steps 1 to 10 after the contact must stay in the old room; the eleventh, after the loop,
  // changes it.
  for (int i = 1; i < 11; ++i) {
    fx::step();
    EXPECT_EQ(room, rGUKRoom13) << i;
  }
  fx::step();
  EXPECT_EQ(room, rGUKRoom14);
  EXPECT_TRUE(kid());
  EXPECT_TRUE(instance_exists<objGUKFuzz>()) << "the static outlives the room change";
  EXPECT_EQ(global.death, deaths);
}

// Alpha moves by 0.1 a step: 1 after 10 steps, 1.9 after 19, then back from 1.8 to 0 at step 38.
// It goes 32 steps later, at step 70.
TEST_F(GukRoom, TheStaticFadesInHoldsAndFadesOutThenGoes) {
  start(stand(rGUKRoom13));
  auto* f = instance_create<objGUKFuzz>(0, 0);
  // The id is read while the instance lives, because the pointer can't be used to ask whether it
  // is gone.
  const double id = f->id;
  EXPECT_DOUBLE_EQ(f->alpha, 0);
  fx::step(10);
  // Adding 0.1 ten times doesn't give exactly 1 in binary, hence the tolerance.
  EXPECT_NEAR(f->alpha, 1, 1e-9);
  fx::step(9);
  EXPECT_NEAR(f->alpha, 1.9, 1e-9);
  fx::step(1);  // the alarm turns it round before the step
  EXPECT_NEAR(f->alpha, 1.8, 1e-9);
  fx::step(18);
  EXPECT_LE(f->alpha, 1e-9);
  fx::step(31);
  EXPECT_TRUE(fx::alive(id));
  fx::step(1);
  EXPECT_FALSE(fx::alive(id));
}

TEST_F(GukRoom, PoweredRoomsSwapTheirTilesEvery44EndStepsAndUnpoweredNever) {
  for (int r : {rGUKRoom13, rGUKRoom03}) {
    start(stand(r));
    const bool powered = r == rGUKRoom13;
    // The ids are fetched anew at each call, so nothing depends on a tile id outliving the swap. A
    // room without tiles gives -1, which fails the comparison.
    auto tileBg = [] {
      auto ids = tile_get_ids();
      return ids.empty() ? -1 : tile_get_background(ids[0]);
    };
    // 43 steps leave the first set, the 44th swaps it and the 88th swaps it back. An unpowered
    // room shows the first set at all three checks.
    fx::step(43);
    EXPECT_EQ(tileBg(), bgGUKTiles1);
    fx::step(1);
    EXPECT_EQ(tileBg(), powered ? bgGUKTiles2 : bgGUKTiles1) << room_get_name(r);
    fx::step(44);
    EXPECT_EQ(tileBg(), bgGUKTiles1);
    auto* c = first<objGrappleControl>();
    // Compares two truths: the angle must be nonzero in the powered room and exactly 0 in the
    // other.
    EXPECT_EQ(c->image_angle == 0, !powered);
  }
}

// The track must be playing first, or its gain would prove nothing. Gain follows the flag within
// one step both ways.
TEST_F(GukRoom, MutingSilencesEveryPlayingStageTrackAtOnce) {
  start(stand(rGUKRoom13));
  ASSERT_TRUE(audio_is_playing(musGUKDefaultSong));
  global.muteMusic = 1;
  fx::step();
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(musGUKDefaultSong), 0);
  global.muteMusic = 0;
  fx::step();
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(musGUKDefaultSong), 1);
}

TEST_F(GukRoom, TheChainStandsInTheRoomTableInPlayOrder) {
  // The exits and the lever go to the next room of the table, so the chain's
  // order is the table's; the unplayed rooms follow the chase.
  const int order[] = {rGUKRoom01,    rGUKRoom02, rGUKRoom03,       rGUKRoom04, rGUKRoom05, rGUKRoomSwitchOff,
                       rGUKRoomSwitchOn, rGUKRoom06, rGUKRoom07,    rGUKRoom08, rGUKRoom10, rGUKRoom12,
                       rGUKRoom13,    rGUKRoom14, rGUKRoom15,       rGUKRoom16, rGUKRoom18, rGUKRoom20,
                       rGUKRoom21,    rGUKRoom24, rGUKRoom23,       rGUKRoom25, rGUKRoomBoss, rGUKRoomChase,
                       room439,       rGUKRoom09, rGUKRoom11,       rGUKRoom17, rGUKRoom19, rGUKRoom22};
  // Stops one short, since each check needs a successor: 30 rooms make 29 pairs. What follows the
  // last room isn't checked.
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    EXPECT_EQ(room_next(order[i]), order[i + 1]) << room_get_name(order[i]);
}

}  // namespace
