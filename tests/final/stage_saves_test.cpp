// Where the final stage's three rooms let the Kid restart: every save point
// but three, and each room's start, lies in a camera trigger of the area
// around it, so a restart there finds its view at once. Of the three others
// the first room's lies in a free trigger in a gap, and one in each of the
// other rooms lies in no trigger at all. Each save stands on the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/rooms.h"
#include "engine/collide/collide.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "star/camera.h"
#include "stageflow/objSave.h"

using namespace engine;

namespace {

class FinalSaves : public gamefx::GameTest {
 protected:
  FinalSaves() : gamefx::GameTest("final_saves") {}
};

struct Spot {
  double x, y;
};

bool inside(const Instance& i, Spot p) {
  return p.x >= i.bbox_left() && p.x <= i.bbox_right() && p.y >= i.bbox_top() && p.y <= i.bbox_bottom();
}

// What lies at a spot: the coded trigger whose index matches an area there,
// a free trigger, or nothing.
enum class Cover { matching, wrongIndex, free, none };

Cover coverAt(Spot p) {
  std::vector<double> areas;
  with<objMirvoStarCameraArea>([&](objMirvoStarCameraArea& a) {
    if (inside(a, p)) areas.push_back(a.index);
  });
  bool coded = false, match = false, free = false;
  with<objMirvoStarCameraTrigger>([&](objMirvoStarCameraTrigger& t) {
    if (!inside(t, p)) return;
    if (t.index == -1) {
      free = true;
      return;
    }
    coded = true;
    for (double a : areas) match |= a == t.index;
  });
  if (match) return Cover::matching;
  if (coded) return Cover::wrongIndex;
  return free ? Cover::free : Cover::none;
}

TEST_F(FinalSaves, EverySaveButThreeAndEachStartLieInATriggerOfTheirArea) {
  struct Case {
    int room;
    int saves;  // at least this many
    int free, none;
  };
  for (const Case& c : {Case{rFinalStage, 5, 1, 0}, Case{rFinalStagePart2, 5, 0, 1}, Case{rFinalStageChase, 5, 0, 1}}) {
    SCOPED_TRACE(room_get_name(c.room));
    global = Globals{};
    global.gameStarted = 1;
    global.difficulty = 0;
    ASSERT_TRUE(fx::start(c.room));
    instance_activate_all();
    objPlayer* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(coverAt({kid->x, kid->y}), Cover::matching);
    int saves = 0, free = 0, none = 0;
    std::string off;
    with<objSave>([&](objSave& s) {
      saves++;
      // Moved into a trigger, a save still stands on the ground.
      EXPECT_NE(collision_rectangle(s.x + 4, s.y + 32, s.x + 28, s.y + 33, objBlock::kIndex, false, false), nullptr)
          << "save at " << s.x << ", " << s.y << " stands on nothing";
      Cover cover = coverAt({s.x + 16, s.y + 16});
      EXPECT_NE(cover, Cover::wrongIndex) << "save at " << s.x << ", " << s.y;
      free += cover == Cover::free;
      none += cover == Cover::none;
      if (cover != Cover::matching) off += " (" + std::to_string(int(s.x)) + ", " + std::to_string(int(s.y)) + ")";
    });
    EXPECT_GE(saves, c.saves);
    EXPECT_EQ(free, c.free) << off;
    EXPECT_EQ(none, c.none) << off;
  }
}

}  // namespace
