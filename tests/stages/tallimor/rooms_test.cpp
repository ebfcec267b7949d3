// The stage's rooms place what their description counts: the course its
// counted kinds and anchors, the cactus and boss rooms their whole contents.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objSave.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/camera.h"
#include "stages/tallimor/goombas.h"
#include "stages/tallimor/markers.h"
#include "stages/tallimor/pipes.h"
#include "stages/tallimor/traps.h"

namespace {

using namespace engine;

// Checks the registered room data directly: rooms are looked up by name and their placements
// tallied, with no room started and no step run. The tally matches the object index exactly, so a
// placement counts only under its own kind and not under a related one. Lookup and tally feed both
// tests below, which share no state.
int placed(const RoomDef& r, int object) {
  int n = 0;
  for (const Placement& p : r.instances) n += p.object == object;
  return n;
}

// Returns a reference, so the fallback for an unknown name is static and outlives the call. A
// missing room then shows up as failed expectations instead of a null dereference.
const RoomDef& def(const char* name) {
  static RoomDef none;
  const RoomDef* r = room_def(room_get_index(name));
  return r ? *r : none;
}

TEST(TallimorRooms, CoursePlacesItsCountedKinds) {
  const RoomDef& r = def("rTallimorStage1");
  ASSERT_EQ(r.width, 8000);
  ASSERT_EQ(r.height, 1216);
  const struct {
    int object, count;
    const char* what;
  } table[] = {
      {objTallimorShinyBlock::kIndex, 418, "shiny blocks"},
      {objBlock::kIndex, 263, "blocks"},
      {objTallimorBlockFake2::kIndex, 45, "fake blocks 2"},
      {objTallimorBlockFake::kIndex, 30, "fake blocks"},
      {objTallimorTriggerBlock::kIndex, 25, "trigger blocks"},
      {objTallimorBlockFakeTrigger::kIndex, 3, "switch-removed fake blocks"},
      {objTallimorBlockInvis::kIndex, 4, "invisible blocks"},
      {objTallimorCloud::kIndex, 13, "clouds"},
      {objTallimorCoinBlock::kIndex, 12, "coin blocks"},
      {objTallimorUp::kIndex, 11, "up spikes"},
      {objTallimorDown::kIndex, 6, "down spikes"},
      {objSave::kIndex, 6, "save points"},
      {objSaveBlocker::kIndex, 11, "save blockers"},
      {objFreeTrigger::kIndex, 10, "trigger strips"},
      {objTriggerButton::kIndex, 2, "buttons"},
      {objTallimorWall::kIndex, 9, "wall markers"},
      {objCherry::kIndex, 6, "cherries"},
      {objPlatform::kIndex, 4, "platforms"},
      {objTallimorGoomba::kIndex, 2, "goombas"},
      {objTallimorParagoomba::kIndex, 4, "paragoombas"},
      {objTallimorSpring::kIndex, 4, "springs"},
      {objTallimorPipeWarp::kIndex, 2, "pipe warps"},
      {objTallimorBigSign::kIndex, 1, "big sign"},
  };
  // Expectations rather than assertions: one wrong count does not hide the rows after it, and the
  // label names the kind that is off.
  for (const auto& c : table) EXPECT_EQ(placed(r, c.object), c.count) << c.what;
  // With no sign placed this loop would check nothing; the table's count of 1 is what guarantees
  // that the position is compared.
  for (const Placement& p : r.instances) {
    if (p.object == objTallimorBigSign::kIndex) {
      EXPECT_EQ(std::pair(p.x, p.y), std::pair(2688.0, 192.0));
    }
  }
}

TEST(TallimorRooms, CactusAndBossRoomsAreComplete) {
  EXPECT_EQ(def("rTallimorCactus").instances.size(), 87u);
  EXPECT_EQ(placed(def("rTallimorCactus"), objBlock::kIndex), 83);
  // The total also guards the kinds not counted by name: 38 less the 24 moving platforms leaves 14
  // other placements.
  EXPECT_EQ(def("rTallimorBoss").instances.size(), 38u);
  EXPECT_EQ(placed(def("rTallimorBoss"), objMovingPlatform::kIndex), 24);
}

}  // namespace
