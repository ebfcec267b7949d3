// The dusk rooms and their dressing: counts of toggles and killer blocks, the
// placed anchors, the tint and the light, and the way out of each.
#include "assets/ids/dream.h"
#include "assets/ids/dream_gim.h"
#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_togglespikes.h"
#include "stageflow/objSave.h"
#include "stages/dream/beds.h"
#include "stages/dream/gim/dusk.h"
#include "stages/dream/gim/dusk_dressing.h"
#include "tests/stages/dream/dream_rooms_fixture.h"

namespace {

using namespace engine;
using dreamrooms::DreamRoomTest;

// Adds no state to the shared dream room fixture. A test that visits several rooms has to call
// fx::reset() itself before each further enter().
class DreamDuskRooms : public DreamRoomTest {};

// The rooms form a chain: each row's next is the room of the row below, and the last row leads out
// to rMokebboVisuals. Putting a room in between means changing the next of the row before it as
// well.
TEST_F(DreamDuskRooms, EachRoomHoldsItsCellsAndLeadsToTheNextRowOfTheChain) {
  struct Case {
    int room;
    int toggles, killers, saves;
    double startX, musicX, lightY;
    int next;
  };
  // rDurbiVisuals_2_Dulva is the odd one out: its start is at x 688 instead of 704, its music at
  // 80 instead of 32 and its light at y 16 instead of 0.
  const Case cases[] = {
      {rDurbiVisuals_1_Tibbo, 14, 29, 1, 704, 32, 0, rDurbiVisuals_2_Dulva},
      {rDurbiVisuals_2_Dulva, 21, 14, 2, 688, 80, 16, rDurbiVisuals_3_Fenk},
      {rDurbiVisuals_3_Fenk, 13, 10, 0, 704, 32, 0, rDurbiVisuals_4_Mokebbo},
      {rDurbiVisuals_4_Mokebbo, 10, 26, 1, 704, 32, 0, rMokebboVisuals},
  };
  for (const Case& c : cases) {
    // The pass before ended with leave(), so the game stands in another room; each row starts
    // again from a reset game.
    fx::reset();
    enter(c.room);
    SCOPED_TRACE(room_get_name(c.room));
    EXPECT_EQ(instance_number<objTibbobounceToggle>(), c.toggles);
    EXPECT_EQ(instance_number<objTibboMYkillerObj>(), c.killers);
    EXPECT_EQ(instance_number<objSave>(), c.saves);
    EXPECT_EQ(instance_number<objFenkStopBounceSound>(), 1);
    EXPECT_EQ(at<objCollab_DurbiForegroundHue>(0, 0), 1);
    // The light is placed off the left edge of the room, at a negative x. That is only its
    // starting place: once the room steps it sits on the Kid, as the next test checks.
    EXPECT_EQ(at<objCollab_DurbiDuskLight>(-832, c.lightY), 1);
    EXPECT_EQ(at<objPlayMusic>(c.musicX, 416), 1);
    EXPECT_EQ(first<objPlayMusic>()->BGM, musCollab_Durbi);
    EXPECT_EQ(at<objPlayerStart>(c.startX, 96), 1);
    objFenkBed* bed = first<objFenkBed>();
    // A failed ASSERT leaves the whole test, not just this pass, so the rooms further down the
    // table are then not looked at.
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->image_xscale, -1) << "the dusk beds face left";
    // The count comes first so that the position check below speaks of the only warp in the room,
    // the one leave() should lead through.
    ASSERT_EQ(instance_number<objFenkTwistWarp>(), 1);
    EXPECT_EQ(at<objFenkTwistWarp>(320, 128), 1);
    // Kept last because it takes the game out of the room; the bed and the other instances read
    // above belong to the room being left.
    EXPECT_EQ(leave(), c.next);
  }
}

TEST_F(DreamDuskRooms, TintCoversTheRoomAtTwelvePercentAndTheLightKeepsToTheKidUnseen) {
  enter(rDurbiVisuals_1_Tibbo);
  objCollab_DurbiForegroundHue* hue = first<objCollab_DurbiForegroundHue>();
  objCollab_DurbiDuskLight* light = first<objCollab_DurbiDuskLight>();
  ASSERT_TRUE(hue && light && kid());
  EXPECT_DOUBLE_EQ(hue->image_alpha, 0.12);
  EXPECT_EQ(hue->bbox_left(), 0);
  EXPECT_EQ(hue->bbox_top(), 0);
  // Box edges are counted in whole pixels from 0, so reaching 799 and 607 covers a room of 800 by
  // 608.
  EXPECT_GE(hue->bbox_right(), 799);
  EXPECT_GE(hue->bbox_bottom(), 607);
  // A lower depth is drawn later and so ends up on top.
  EXPECT_LT(hue->depth, kid()->depth) << "drawn over the Kid";
  EXPECT_FALSE(light->visible);
  EXPECT_EQ(light->depth, -1000000);
  EXPECT_DOUBLE_EQ(light->image_alpha, 0.9);
  kid()->x = 400;
  kid()->y = 300;
  // One step lets the light catch up. It is compared with the Kid's position after the step, not
  // with 400 and 300, since the Kid may move during that step.
  fx::step();
  EXPECT_EQ(light->x, kid()->x);
  EXPECT_EQ(light->y, kid()->y);
  EXPECT_EQ(hue->x, 0) << "the tint stays in place";
  // Remembered before the Kid goes, as afterwards there is no Kid left to compare the light with.
  double lx = light->x;
  kid()->instance_destroy();
  fx::step();
  EXPECT_EQ(light->x, lx) << "with no Kid the light stays where it was";
}

// Each of the dusk spikes kills the Kid it touches, from behind the wall tiles.
TEST_F(DreamDuskRooms, EveryDuskSpikeKills) {
  // The kinds are plain object indices, so one loop can create each of them through the
  // instance_create that takes an index and hands back a base Instance.
  for (int kind : {objCollab_DurbiSpikeUp::kIndex, objCollab_DurbiSpikeDown::kIndex, objCollab_DurbiSpikeLeft::kIndex,
                   objCollab_DurbiSpikeRight::kIndex, objCollab_DurbiMiniup::kIndex, objCollab_DurbiMinidown::kIndex,
                   objCollab_DurbiMiniright::kIndex, objCollab_DurbiMinileft::kIndex}) {
    // The spike of the pass before has killed the Kid, so each kind needs a fresh room with a
    // living one.
    fx::reset();
    enter(rDurbiVisuals_1_Tibbo);
    objPlayer* k = kid();
    ASSERT_NE(k, nullptr);
    // Offset by 8 left and 4 up from the Kid's origin so that the spike lies over him at once,
    // without any movement.
    Instance* s = instance_create(k->x - 8, k->y - 4, kind);
    EXPECT_EQ(s->depth, 10000001) << object_get_name(kind);
    fx::step();
    // Asks the game whether a Kid exists instead of reading k, which is not to be used once he has
    // died.
    EXPECT_FALSE(instance_exists<objPlayer>()) << object_get_name(kind);
  }
}

TEST_F(DreamDuskRooms, RoomAnchorsKeepTheirSettings) {
  enter(rDurbiVisuals_2_Dulva);
  EXPECT_EQ(instance_number<objOrangeSpikeUp>(), 4);
  // The body runs once per instance and would check nothing if there were none; the count of four
  // above rules that out.
  with<objOrangeSpikeUp>([](objOrangeSpikeUp& s) { EXPECT_EQ(s.sprite_index, sprCollab_DurbiSpikeUpToggle); });
  EXPECT_EQ(instance_number<objDulvaSideTriggerSpike>(), 3);
  EXPECT_EQ(at<objTibbobounceToggle>(32, 416), 1) << "the toggle on the free trigger's cell";
  EXPECT_EQ(at<objSpikeSwitch>(448, 208), 1);
  EXPECT_EQ(instance_number<objWaterUnrefreshing>(), 4);

  // The two killer blocks under the free trigger creep left, through a swap too.
  fx::reset();
  enter(rDurbiVisuals_3_Fenk);
  EXPECT_EQ(instance_number<objFenkCherryCircle>(), 4);
  EXPECT_EQ(instance_number<objCherryNotDestroyOutsideRoom>(), 11);
  // Sets the trigger directly, so the Kid need not walk to it.
  global.trigger[1] = 1;
  fx::step(2);
  int creeping = 0;
  with<objTibboMYkillerObj>([&](objTibboMYkillerObj& k) { creeping += k.hspeed == -1 ? 1 : 0; });
  EXPECT_EQ(creeping, 2);
  objTibbobounceToggle* t = first<objTibbobounceToggle>();
  ASSERT_NE(t, nullptr);
  // An alarm of 1 runs out in the next step, which brings the swap on at once.
  t->alarm[0] = 1;  // the swap, as after a countdown
  fx::step(2);
  creeping = 0;
  // After the swap the same count is taken among the toggles, no longer among the killers: two of
  // them must still move at -1, so the speed has to outlast the change of object.
  with<objTibbobounceToggle>([&](objTibbobounceToggle& k) { creeping += k.hspeed == -1 ? 1 : 0; });
  EXPECT_EQ(creeping, 2);

  // The last room hides its warp behind the red sheep block until the reds go.
  fx::reset();
  enter(rDurbiVisuals_4_Mokebbo);
  objFenkTwistWarp* w = first<objFenkTwistWarp>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->depth, 1);
  // The block stands on the very cell, (320, 128), where the first test finds this room's warp.
  EXPECT_EQ(at<objSheepBlockR>(320, 128), 1);
  EXPECT_EQ(instance_number<objSheepBlockB>(), 8);
  EXPECT_EQ(instance_number<objSheepBlockG>(), 2);
  EXPECT_EQ(instance_number<objSheepBlockR>(), 3);
  EXPECT_EQ(instance_number<objSheepBlockY>(), 3);
  with<objSheepBlockR>([](objSheepBlockR& b) { EXPECT_EQ(b.sprite_index, sprFenkSheepBlockR); });
  EXPECT_EQ(instance_number<objGravityUp>(), 3);
  EXPECT_EQ(instance_number<objGravityDown>(), 2);
  EXPECT_EQ(at<objSave>(352, 64), 1);
}

}  // namespace
