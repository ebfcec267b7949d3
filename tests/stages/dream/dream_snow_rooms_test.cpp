// The four snow rooms: what each places, where its way out leads, and the
// settings the rooms give their ice spikes, button and refreshers.
#include "assets/ids/dream.h"
#include "assets/ids/dream_gim.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/hazard_triggers.h"
#include "stages/dream/beds.h"
#include "stages/dream/gim/dusk.h"
#include "stages/dream/gim/refreshers.h"
#include "stages/dream/gim/snow.h"
#include "tests/stages/dream/dream_rooms_fixture.h"

namespace {

using namespace engine;
using dreamrooms::DreamRoomTest;

// Checks the rooms at two levels. The first two tests loop over all four rooms, resetting the game
// before each entry so that nothing carries over from one to the next. The other two enter a
// single room: one moves the Kid onto a trigger and watches button and spikes respond over a few
// steps, the other reads the refreshers as they stand on entry.
class DreamSnowRooms : public DreamRoomTest {};

TEST_F(DreamSnowRooms, EachRoomHoldsItsCountsAndLeadsToTheNextRowOfTheChain) {
  struct Case {
    int room;
    double width;
    int pathCherries, ringCherries, rings, teleWarps, breakBlocks;
    double exitX, exitY;
    int next;
  };
  // Each row's last column is the room of the row below, and the fourth row leads out of the snow
  // to rDurbiVisuals_1_Tibbo; reordering the chain means changing these too.
  const Case cases[] = {
      {rFenkVisuals_1_Durbi, 800, 5, 4, 2, 2, 2, 632, 560, rFenkVisuals_2_Mokebbo},
      {rFenkVisuals_2_Mokebbo, 800, 5, 5, 2, 2, 7, 624, 448, rFenkVisuals_3_Dulva},
      {rFenkVisuals_3_Dulva, 1600, 1, 4, 2, 4, 0, 1016, 368, rFenkViausls_4_Tibbo},
      {rFenkViausls_4_Tibbo, 800, 3, 3, 1, 4, 3, 448, 192, rDurbiVisuals_1_Tibbo},
  };
  for (const Case& c : cases) {
    fx::reset();
    enter(c.room);
    SCOPED_TRACE(room_get_name(c.room));
    EXPECT_EQ(room_width, c.width);
    int onPaths = 0, inRings = 0;
    // Each snow cherry lands in exactly one of the two counts by the sign of its path_index, so
    // the columns add up to all of them: 5 + 4 = 9 in the first room.
    with<objDurbiSnowCherry>([&](objDurbiSnowCherry& s) { (s.path_index >= 0 ? onPaths : inRings) += 1; });
    EXPECT_EQ(onPaths, c.pathCherries);
    EXPECT_EQ(inRings, c.ringCherries);
    EXPECT_EQ(instance_number<objDurbiSnowCherryCircle>(), c.rings);
    EXPECT_EQ(instance_number<objDurbiSnowTeleWarp>(), c.teleWarps);
    EXPECT_EQ(instance_number<objDurbiSnowBreakBlock>(), c.breakBlocks);
    EXPECT_EQ(instance_number<objDurbiSnowman>(), 1);
    EXPECT_EQ(instance_number<objFenkSnowSpawner>(), 1);
    EXPECT_EQ(instance_number<objFenkSnow>(), 200);
    ASSERT_EQ(instance_number<objFenkTwistWarp>(), 1);
    // at() compares the starting position, not the current one. Together with the count of one
    // just above, it shows that the room's only twist warp is the one placed here.
    EXPECT_EQ(at<objFenkTwistWarp>(c.exitX, c.exitY), 1);
    objPlayMusic* m = first<objPlayMusic>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->BGM, musFenkHelloAgainWeekendCrisisCycle);
    objFenkBed* bed = first<objFenkBed>();
    ASSERT_NE(bed, nullptr);
    ASSERT_NE(kid(), nullptr);
    EXPECT_NEAR(bed->x, kid()->x - 1, 0.01) << "the bed stands 16 right of the start, the Kid 17";
    // Has to come last in the loop, since it steps the game into another room and the counts and
    // pointers above belong to this one. It gives -1 if the room has not changed within 200 steps.
    EXPECT_EQ(leave(), c.next);
  }
}

// The Kid must be able to stand where a tele-warp puts him: no wall or killer
// in the middle of any warp's cell.
TEST_F(DreamSnowRooms, EveryTeleWarpLandsTheKidInTheOpen) {
  for (int r : {rFenkVisuals_1_Durbi, rFenkVisuals_2_Mokebbo, rFenkVisuals_3_Dulva, rFenkViausls_4_Tibbo}) {
    fx::reset();
    enter(r);
    objPlayer* k = kid();
    ASSERT_NE(k, nullptr);
    // The body runs once per warp, so a room without warps would check nothing; the teleWarps
    // column of the first test holds their number at 2, 2, 4 and 4.
    with<objDurbiSnowTeleWarp>([&](objDurbiSnowTeleWarp& w) {
      double cx = w.x + 16, cy = w.y + 16;
      // Tests the Kid's own collision mask as if he stood at that point, without moving him there.
      EXPECT_FALSE(place_meeting(*k, cx, cy, objBlock::kIndex)) << room_get_name(r) << " warp at " << w.x << "," << w.y;
      EXPECT_FALSE(place_meeting(*k, cx, cy, objPlayerKiller::kIndex))
          << room_get_name(r) << " warp at " << w.x << "," << w.y;
    });
  }
}

TEST_F(DreamSnowRooms, TheTwoScreenRoomFreesItsIceSpikesFromTheButtonOrTheHalfwayLedge) {
  enter(rFenkVisuals_3_Dulva);
  EXPECT_EQ(instance_number<objCamera>(), 1);
  objTriggerButton* button = first<objTriggerButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->image_xscale, -1);
  EXPECT_EQ(button->trg, 1);
  objSpikeTriggerUp* up = first<objSpikeTriggerUp>();
  objSpikeTriggerRight* right = first<objSpikeTriggerRight>();
  ASSERT_TRUE(up && right);
  // The spikes are of the general trigger kinds, so the ice look has to come from the sprite set
  // on each instance.
  EXPECT_EQ(up->sprite_index, sprFenkIceUp);
  EXPECT_EQ(right->sprite_index, sprFenkIceRight);
  // The halfway ledge: free trigger and button presser on the same two cells.
  objPlayer* k = kid();
  ASSERT_NE(k, nullptr);
  // The previous position is set along with the new one, so that the jump does not read as one
  // long movement across the room.
  k->x = k->xprevious = 64;
  k->y = k->yprevious = 87;
  fx::step(2);
  // Two steps are enough for both effects of the ledge: the free trigger is gone and the button
  // shows its pressed frame, though the Kid never touched the button itself.
  EXPECT_FALSE(instance_exists<objFenkVisualsHalfwayTrigger>());
  EXPECT_EQ(button->image_index, 1);
  fx::step(5);
  // Y grows downwards, so the upward spike has sunk below 544 while the rightward one has gone out
  // past the left edge.
  EXPECT_GT(up->y, 544);
  EXPECT_LT(right->x, 0);
}

TEST_F(DreamSnowRooms, TheLastRoomsRefreshersStartAsTheyArePlaced) {
  enter(rFenkViausls_4_Tibbo);
  struct Case {
    double x, y, yscale, active;
  };
  for (Case c : {Case{720, 352, 2, 1}, Case{64, 528, 1, 1}, Case{384, 320, 1, 1}, Case{544, 448, 1.54839, 0},
                 Case{16, 336, 1, 0}}) {
    int found = 0;  // both kinds: the left one is a child of the right
    with<objKToggleRefresherR>([&](objKToggleRefresherR& f) {
      if (f.x != c.x || f.y != c.y) return;
      ++found;
      EXPECT_DOUBLE_EQ(f.image_yscale, c.yscale);
      EXPECT_EQ(f.active, c.active);
      // The frame is the reverse of the flag: the refresher at 720, 352 is active and shows frame
      // 0, the one at 544, 448 is inactive and shows frame 1.
      EXPECT_EQ(f.image_index, c.active > 0.5 ? 0 : 1);
    });
    // Exactly one match is required, so a refresher that is moved, missing or placed twice fails
    // here even though the checks inside the loop would not notice.
    EXPECT_EQ(found, 1) << c.x << "," << c.y;
  }
}

}  // namespace
