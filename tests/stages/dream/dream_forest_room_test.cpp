// The forest room: its view and camera, every kind it places and how many,
// the settings of the rings, path cherries, saws and pastel spikes, and the
// exit along its right edge into the clock fight.
#include <cmath>
#include <vector>

#include "assets/ids/blocks.h"
#include "assets/ids/dream_gim.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_pastel.h"
#include "stages/dream/beds.h"
#include "stages/dream/gim/forest.h"
#include "tests/stages/dream/dream_rooms_fixture.h"

namespace {

using namespace engine;
using dreamrooms::DreamRoomTest;

// Each test enters rMokebboVisuals afresh and compares its live instances with numbers written out
// here, so moving, adding or retuning something these tables cover means editing them too. Two
// tests read the room just as entered, where current positions are still the placed ones. The
// third records positions, steps the room and compares again, and the last lets the fixture's
// leave() carry the Kid out.
class DreamForestRoom : public DreamRoomTest {
 protected:
  // Matches current x and y by exact equality, so it suits instances that have not moved since
  // entry. If two share the spot, the last one visited wins; null means none stands there.
  template <class T>
  T* placed(double x, double y) {
    T* found = nullptr;
    with<T>([&](T& i) {
      if (i.x == x && i.y == y) found = &i;
    });
    return found;
  }
};

TEST_F(DreamForestRoom, HoldsEveryKindItPlacesAndShowsAHalfSizeViewFromItsStart) {
  enter(rMokebboVisuals);
  EXPECT_EQ(room_width, 4800);
  EXPECT_EQ(room_height, 608);
  // 400 by 304 is half of 800 by 608, and a top edge at 304 puts the view's bottom at 304 + 304 =
  // 608, the room's full height.
  EXPECT_EQ(view_wview[0], 400);
  EXPECT_EQ(view_hview[0], 304);
  EXPECT_EQ(view_yview[0], 304) << "the Kid starts low, so the view keeps the room's bottom half";
  struct Count {
    int kind, n;
  };
  for (Count c : {Count{obj_ebbo_forestcam::kIndex, 1}, Count{obj_ebbo_drawfogger::kIndex, 1},
                  Count{obj_ebbo_drawfoggest::kIndex, 1}, Count{obj_ebbo_drawbigfog::kIndex, 1},
                  Count{objDurbi_ForestCherry::kIndex, 21}, Count{objDurbi_ForestCherryCircle::kIndex, 3},
                  Count{objDurbi_ForestCherry2::kIndex, 11}, Count{objTibboSaw::kIndex, 2},
                  Count{objSaw::kIndex, 8}, Count{objTibboSpawn1::kIndex, 1}, Count{objTibboMuncher::kIndex, 1},
                  Count{objDulvaLeavesDown::kIndex, 4}, Count{objDulvaLeavesUp::kIndex, 4},
                  Count{objDulvaLeavesLeft::kIndex, 3}, Count{objDulvaLeavesRight::kIndex, 2},
                  Count{objFenkLeavesSound::kIndex, 1}, Count{objKebboWindLine::kIndex, 28},
                  Count{objFenkBed::kIndex, 1}, Count{objWarpAutosaveNext::kIndex, 1}})
    EXPECT_EQ(instance_number(c.kind), c.n) << object_get_name(c.kind);
  // Only the sum over the eight kinds is held here, so swapping a colour or direction keeps it at
  // 11; the next test pins four of these spikes by kind and place.
  int pastel = 0;
  for (int k : {objPastelBlueUp::kIndex, objPastelBlueDown::kIndex, objPastelBlueLeft::kIndex, objPastelBlueRight::kIndex,
                objPastelGreenUp::kIndex, objPastelGreenDown::kIndex, objPastelGreenLeft::kIndex,
                objPastelGreenRight::kIndex})
    pastel += instance_number(k);
  EXPECT_EQ(pastel, 11);
  // A negative path_index means no path, so 14 of the 21 cherries counted above follow one and 7
  // do not.
  int onPaths = 0;
  with<objDurbi_ForestCherry>([&](objDurbi_ForestCherry& c) { onPaths += c.path_index >= 0 ? 1 : 0; });
  EXPECT_EQ(onPaths, 14);
  int sawsOnPaths = 0;
  with<objSaw>([&](objSaw& s) { sawsOnPaths += s.path_index >= 0 ? 1 : 0; });
  EXPECT_EQ(sawsOnPaths, 8);
}

TEST_F(DreamForestRoom, RingsAndSpikesKeepTheirSettings) {
  enter(rMokebboVisuals);
  struct Ring {
    double x, y, n, dt, radius;
  };
  // The dt values are 1/300, 1/150 and 1/260 cut to 15 digits. EXPECT_DOUBLE_EQ allows 4 units in
  // the last place, and a full 1/300 lies about 8 away from the first literal, so the room has to
  // keep the shortened number.
  for (Ring c : {Ring{1920, 464, 3, 0.00333333333333333, 40}, Ring{2848, 544, 3, 0.00666666666666667, 40},
                 Ring{3056, 320, 5, 0.00384615384615385, 88}}) {
    // Without this count a missing ring would pass silently, because the checks run only on a
    // match; a doubled ring fails it as well.
    int found = 0;
    with<objDurbi_ForestCherryCircle>([&](objDurbi_ForestCherryCircle& r) {
      if (r.x != c.x || r.y != c.y) return;
      ++found;
      EXPECT_EQ(r.numCherries, c.n);
      EXPECT_DOUBLE_EQ(r.dt, c.dt);
      EXPECT_EQ(r.radius, c.radius);
      EXPECT_EQ(r.motion, 1);
    });
    EXPECT_EQ(found, 1) << c.x << "," << c.y;
  }
  // Generic because the spikes are separate types; a null ends the lambda before anything is
  // dereferenced.
  auto check = [](auto* s, double waterSpeed, int sprite) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite_index, sprite);
    EXPECT_EQ(s->destroy, 1);
    EXPECT_EQ(s->waterSpeed, waterSpeed);
  };
  check(placed<objPastelBlueDown>(4144, 288), 1, ebbo_spr_blueDown);
  check(placed<objPastelGreenDown>(4240, 256), 1, ebbo_spr_greenDown);
  check(placed<objPastelGreenDown>(4592, 128), 1, ebbo_spr_greenDown);
  check(placed<objPastelBlueUp>(4304, 480), 2, ebbo_spr_blueUp);
  EXPECT_EQ(placed<objPastelBlueUp>(4304, 480)->waterYScale, 2);
}

// Path cherries run their loops; the saws run one circuit, each from its own
// point of it, and keep the same offset from the track.
TEST_F(DreamForestRoom, PathCherriesAndSawsComeBackToWhereTheyStarted) {
  enter(rMokebboVisuals);
  // Holds ids instead of pointers, so an instance that is gone by a later step is looked up as
  // null.
  struct Start {
    int id;
    double x, y;
  };
  std::vector<Start> cherries, saws;
  with<objDurbi_ForestCherry>([&](objDurbi_ForestCherry& c) {
    if (c.path_index >= 0) cherries.push_back({c.id, c.x, c.y});
  });
  with<objSaw>([&](objSaw& s) {
    if (s.path_index >= 0) saws.push_back({s.id, s.x, s.y});
  });
  // Half a pixel of slack on each axis absorbs rounding along the path. An instance that no longer
  // exists does not count as moved.
  auto moved = [](const std::vector<Start>& all) {
    int n = 0;
    for (const Start& s : all) {
      Instance* i = find_instance(s.id);
      if (i && (std::abs(i->x - s.x) > 0.5 || std::abs(i->y - s.y) > 0.5)) ++n;
    }
    return n;
  };
  objPlayer* k = kid();
  ASSERT_NE(k, nullptr);
  k->instance_destroy();  // the loops run without him
  fx::step(10);
  EXPECT_EQ(moved(cherries), 14);
  EXPECT_EQ(moved(saws), 8);
  // A full circuit takes 1664 / 4 = 416 steps, and 10 of them have already run.
  fx::step(416 - 10);  // the saws' circuit is 1664 pixels long at 4 a step
  EXPECT_EQ(moved(saws), 0);
}

TEST_F(DreamForestRoom, TheRightEdgeTakesTheKidToTheClockFightWithAnAutosave) {
  enter(rMokebboVisuals);
  objWarpAutosaveNext* w = first<objWarpAutosaveNext>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->x, 4800);
  EXPECT_EQ(w->image_yscale, 15);
  EXPECT_EQ(w->sprite_index, sprTriggerMask);
  // leave() looks for an objFenkTwistWarp first and falls back to this warp only when there is
  // none, so adding a twist warp to the room would change which exit is tested.
  EXPECT_EQ(leave(), rMokebboCollab_boss);
}

}  // namespace
