// The lighthouse stage's rooms as built: what each places, where the fixed
// pieces stand, and where its exits lead.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/rooms.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "stages/doxenulvy/dotkid.h"
#include "stages/doxenulvy/killers.h"
#include "stages/doxenulvy/life.h"
#include "stages/doxenulvy/light.h"
#include "stages/doxenulvy/platforms.h"
#include "stages/doxenulvy/scenery.h"
#include "stages/doxenulvy/sound.h"
#include "stages/doxenulvy/transitions.h"
#include "stages/doxenulvy/water.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"

namespace {

using namespace engine;

// Placements of a kind in a room's definition (before any create event runs).
int placed(int roomIndex, int kind) {
  // Stays 0 for a room that places none of the kind, so the zeros in the tables below are real
  // checks.
  int n = 0;
  // The comparison adds 1 or 0 for each placement. It wants the very same kind index, so a
  // placement of a different but related kind is not counted. The result of room_def is
  // dereferenced at once, so the index must belong to a defined room.
  for (const Placement& p : room_def(roomIndex)->instances) n += p.object == kind;
  return n;
}

// Tells whether at least one placement of the kind stands at exactly this point; two on the same
// spot pass as well. The coordinates are compared without a tolerance, which works because the
// tables hold whole numbers that a double stores exactly.
bool placedAt(int roomIndex, int kind, double x, double y) {
  for (const Placement& p : room_def(roomIndex)->instances)
    if (p.object == kind && p.x == x && p.y == y) return true;
  return false;
}

TEST(DoxenulvyRooms, EachRoomPlacesTheCountsItsPartsGive) {
  struct Row {
    // The order of these fields is the order of the numbers in each row below. All are plain ints,
    // so swapping two columns would still compile and would check the wrong kinds.
    int room, cherries, saves, bgHandlers, restorers, waterLevels, breath, trees;
  };
  // Hell1 is the one room with two water levels, and the template room has a water level but no
  // breath handler, so neither column can be worked out from the other.
  const Row rows[] = {
      {rDoxen1, 19, 1, 1, 0, 0, 0, 0},          {rDoxen2, 92, 3, 1, 0, 0, 0, 0},
      {rDoxen3, 92, 3, 1, 0, 0, 0, 0},          {rDoxen4, 18, 1, 1, 1, 0, 0, 0},
      {rDoxen5, 0, 0, 1, 1, 0, 0, 0},           {rDoxenSecret, 78, 1, 1, 1, 0, 0, 0},
      {rDoxenDotkidSecret, 5, 0, 1, 1, 0, 0, 0}, {rDoxen_DescentToHell, 0, 0, 1, 1, 0, 0, 0},
      {rDoxenHellTemplate, 0, 0, 1, 0, 1, 0, 3}, {rDoxenHell1, 0, 1, 1, 0, 2, 1, 3},
      {rDoxenHell2, 0, 1, 1, 0, 1, 1, 3},       {rDoxenHell3, 0, 1, 1, 0, 1, 1, 3},
      {rDoxenHell3Dark, 0, 1, 1, 0, 1, 1, 3},   {rDoxenHell4, 0, 1, 1, 0, 1, 1, 1},
      {rDoxenHell4Dark, 0, 1, 1, 0, 1, 1, 1},   {rDoxenInsideLighthouse, 0, 0, 1, 0, 0, 0, 0},
      {rDoxenInsideLighthouseDark, 0, 1, 1, 0, 0, 0, 0},
      {rDoxenInsideLighthouseDark2, 0, 0, 1, 0, 0, 0, 0}, {rDoxen_Clear, 0, 1, 1, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    // The expectations below are shared by all rows, so a failure message needs the room's name to
    // tell which row it came from.
    SCOPED_TRACE(room_get_name(r.room));
    EXPECT_EQ(placed(r.room, objDoxen_Cherry::kIndex), r.cherries);
    // Tower saves have a kind index of their own and do not count here:
    // rDoxenInsideLighthouseDark2 expects 0 although two objDoxen_TowerSave anchors are listed for
    // it in the next test.
    EXPECT_EQ(placed(r.room, objDoxen_Save::kIndex), r.saves);
    EXPECT_EQ(placed(r.room, objDoxen_BgHandler::kIndex), r.bgHandlers);
    // Markers have no column of their own. They are held to the handler count, so a room given a
    // handler without its marker fails here.
    EXPECT_EQ(placed(r.room, objDoxen_BgMarker::kIndex), r.bgHandlers);
    EXPECT_EQ(placed(r.room, objDoxen_DotkidRestorer::kIndex), r.restorers);
    EXPECT_EQ(placed(r.room, objDoxen_WaterLevel::kIndex), r.waterLevels);
    EXPECT_EQ(placed(r.room, objDoxen_BreathHandler::kIndex), r.breath);
    EXPECT_EQ(placed(r.room, objDoxen_BgTree::kIndex), r.trees);
  }
}

TEST(DoxenulvyRooms, TheFixedPiecesStandWhereTheyMust) {
  struct Anchor {
    int room, kind;
    double x, y;
  };
  // These rows check presence and not number, so a further trigger elsewhere in a room would go
  // unnoticed. Some anchors lie outside the room on purpose, such as the whitening exit at y -32.
  const Anchor anchors[] = {
      {rDoxen1, objPlayerStart::kIndex, 0, 288},
      {rDoxen3, objPlayerStart::kIndex, 0, 128},
      {rDoxen5, objPlayerStart::kIndex, 48, 528},
      {rDoxenSecret, objPlayerStart::kIndex, 496, 16},
      {rDoxenSecret, objDoxen_DotkidSwap::kIndex, 640, 376},
      {rDoxenDotkidSecret, objVashmereSecretItem::kIndex, 304, 536},
      {rDoxenHell1, objDoxen_WaterTrigger::kIndex, 416, 384},
      {rDoxenHell1, objDoxen_ShaderWater::kIndex, -8, 448},
      {rDoxenHell2, objDoxen_WaterTrigger::kIndex, 72, 560},
      {rDoxenHell2, objDoxen_WaterTrigger::kIndex, 288, 424},
      {rDoxenHell3, objDoxen_WaterTrigger::kIndex, 352, 424},
      {rDoxenHell3, objVashmereSecretItem::kIndex, 32, 520},
      {rDoxenHell3Dark, objVashmereSecretItem::kIndex, 96, 416},
      {rDoxenHell4, objDoxen_DelayWarp::kIndex, 440, 320},
      {rDoxenHell4, objDoxen_Lighthouse::kIndex, 392, 0},
      {rDoxenHell4, objDoxen_LighthouseCone::kIndex, 448, 336},
      {rDoxenInsideLighthouse, objDoxen_LighthouseTrigger::kIndex, 400, 208},
      {rDoxenInsideLighthouse, objDoxen_LighthouseInsideCone::kIndex, 396, 304},
      {rDoxenInsideLighthouseDark2, objDoxen_TowerSave::kIndex, 384, 864},
      {rDoxenInsideLighthouseDark2, objDoxen_TowerSave::kIndex, 384, 1760},
      {rDoxenInsideLighthouseDark2, objDoxen_WhitenTransition::kIndex, 384, -32},
      {rDoxen_Clear, objWarpStageClear::kIndex, 384, 288},
  };
  for (const Anchor& a : anchors) {
    SCOPED_TRACE(room_get_name(a.room) + " " + std::to_string(a.x) + "," + std::to_string(a.y));
    EXPECT_TRUE(placedAt(a.room, a.kind, a.x, a.y));
  }
  // Eleven platforms stand side by side at 32-pixel steps, from x 224 to 224 + 32 * 10 = 544, all
  // at y 1792. That is 32 pixels above the room's height of 1824, checked next.
  for (int i = 0; i < 11; ++i)
    EXPECT_TRUE(placedAt(rDoxenInsideLighthouseDark2, objDoxen_RisePlatform::kIndex, 224 + 32.0 * i, 1792));
  EXPECT_EQ(room_def(rDoxenInsideLighthouseDark2)->height, 1824);
}

// Every exit's target, read by running the room's creation code on a started room.
TEST(DoxenulvyRooms, ExitsLeadOnThroughTheStage) {
  struct Exit {
    int room;
    // The position picks out one exit among the several a room may have; rDoxen5, for one, is
    // listed twice with different targets.
    double x, y;
    int to;
    bool smooth;
  };
  const Exit exits[] = {
      {rDoxen1, 800, 288, rDoxen2, true},
      {rDoxen4, 496, 592, rDoxenSecret, true},
      {rDoxen5, 48, 592, rDoxen_DescentToHell, true},
      {rDoxen5, 744, -32, rDoxenDotkidSecret, false},
      {rDoxen_DescentToHell, 560, 592, rDoxenHell1, false},
      {rDoxenHell1, 800, 8, rDoxenHell2, true},
      {rDoxenHell3, 800, 0, rDoxenHell4, true},
      {rDoxenHell4Dark, -32, 0, rDoxenHell3Dark, true},
      {rDoxenInsideLighthouseDark, 208, -32, rDoxenInsideLighthouseDark2, false},
      {rDoxenInsideLighthouseDark2, 208, 1824, rDoxenInsideLighthouseDark, true},
  };
  for (const Exit& e : exits) {
    SCOPED_TRACE(room_get_name(e.room) + " " + std::to_string(e.x) + "," + std::to_string(e.y));
    // Fresh globals for each room, so that nothing set while the previous one ran can change what
    // this room creates.
    global = Globals{};
    // The target is not read from the placement, so the room has to be started first. If that
    // fails, the assertion ends the whole test, because the lookups below would have no room to
    // search.
    ASSERT_TRUE(fx::start(e.room));
    objRoomChanger* found = nullptr;
    // The search goes by the starting position, which still matches the table if an instance has
    // moved since. There is no early exit, so if two changers started on the same spot the last
    // one would be taken.
    for (Instance* i : instances_of(objRoomChanger::kIndex))
      if (i->xstart == e.x && i->ystart == e.y) found = static_cast<objRoomChanger*>(i);
    // Must stop here on a miss, since found is dereferenced on the next line.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->roomTo, e.to);
    // The field is read through two different changer kinds, so is_a has to choose the cast before
    // it is made. A changer of neither kind counts as 0, which passes only where the table says
    // false.
    double smooth = found->is_a(objOutsideRoomChanger::kIndex)
                        ? static_cast<objOutsideRoomChanger*>(found)->smoothTransition
                        : found->is_a(objDoxen_RoomTransition::kIndex)
                              ? static_cast<objDoxen_RoomTransition*>(found)->smoothTransition
                              : 0;
    // The flag must be exactly 0 or 1; a value such as 0.5 would fail for either setting.
    EXPECT_EQ(smooth, e.smooth ? 1 : 0);
    // Done at the end of each pass, so the next room is started after a reset and not on top of
    // this one.
    fx::reset();
  }
}

}  // namespace
