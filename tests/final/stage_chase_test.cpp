// The chase room as entered: its areas and triggers, the first spawner that
// leaves a hunting monster alone, the save past the opening scene, and the
// sliding block's trench, low enough for the block to pass over the Kid, the
// slot under the shaft's right wall, and the top stretch's gap that only its
// cannon line crosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "final/blocks/cannons.h"
#include "assets/ids/final_stage.h"
#include "assets/rooms.h"
#include "final/blocks/eyes.h"
#include "final/gimmicks/obstacles.h"
#include "final/scenes/chase.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "tests/final/stage_kid.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "star/camera.h"
#include "star/music_intro.h"

using namespace engine;

namespace {

class FinalChaseRoom : public gamefx::GameTest {
 protected:
  FinalChaseRoom() : gamefx::GameTest("final_chase_room") {}
  void enter() {
    global.gameStarted = 1;
    global.difficulty = 0;
    ASSERT_TRUE(fx::start(rFinalStageChase));
    instance_activate_all();
  }
  // The room awake with the Kid free at (x, y): no opening scene, nothing put to
  // sleep while the camera stays at the start.
  objPlayer* placeKid(double x, double y) {
    enter();
    with<objMirvoChaseMonsterCutscene>([](objMirvoChaseMonsterCutscene& c) { instance_destroy(&c); });
    objPlayer* kid = finaltest::placeKid(x, y);
    if (kid) kid->frozen = 0;
    return kid;
  }
  objPlayer* runRight(int steps) { return finaltest::runRight(steps); }
};

TEST_F(FinalChaseRoom, TheRoomRunsThroughItsSixAreasInTriggerOrder) {
  enter();
  EXPECT_EQ(room_width, 20000);
  EXPECT_EQ(room_height, 5000);
  struct Range {
    double index, x0, x1, y0, y1;
  };
  objMirvoStarStageCam* cam = first<objMirvoStarStageCam>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->index, 1);  // the Kid starts inside trigger 1
  for (const Range& row : {Range{1, 0, 3679, 3200, 3551}, Range{2, 2640, 9599, 3392, 3392},
                           Range{3, 10400, 10400, 1568, 3391}, Range{4, 10400, 12159, 960, 960},
                           Range{5, 11056, 13455, 960, 1183}, Range{6, 12224, 17823, 960, 1087}}) {
    SCOPED_TRACE(row.index);
    cam->index = row.index;
    cam->event_user(1);
    EXPECT_EQ(cam->xMin, row.x0);
    EXPECT_EQ(cam->xMax, row.x1);
    EXPECT_EQ(cam->yMin, row.y0);
    EXPECT_EQ(cam->yMax, row.y1);
  }
  std::vector<std::tuple<double, double, double>> coded;
  with<objMirvoStarCameraTrigger>([&](objMirvoStarCameraTrigger& t) { coded.push_back({t.x, t.y, t.index}); });
  std::sort(coded.begin(), coded.end());
  std::vector<double> order;
  for (auto& c : coded) order.push_back(std::get<2>(c));
  EXPECT_EQ(order, (std::vector<double>{1, 1, 2, 2, 2, 3, 4, 3, 3, 4, 5, 6, 6}));
}

// The first spawner, touched while the scene's monster hunts, makes no second
// monster, leaves the first as it is and is gone.
TEST_F(FinalChaseRoom, TheFirstSpawnerLeavesAHuntingMonsterAlone) {
  enter();
  objMirvoChaseMonster* m = instance_create<objMirvoChaseMonster>(-2000, 3500);
  ASSERT_NE(m, nullptr);
  double id = m->id;
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = kid->xprevious = 1680;
  kid->y = kid->yprevious = 3767;
  fx::step();
  instance_activate_all();
  EXPECT_EQ(instance_number<objMirvoChaseMonster>(), 1);
  ASSERT_TRUE(fx::alive(id));
  EXPECT_EQ(static_cast<objMirvoChaseMonster*>(find_instance(id))->min_spd, 1.5);
  int left = 0;
  with<objMirvoChaseMonsterSpawner>([&](objMirvoChaseMonsterSpawner& s) {
    left++;
    EXPECT_NE(s.x, 1664);
  });
  EXPECT_EQ(left, 7);
}

// A restart at the save past the scene puts the Kid right of the scene's area.
TEST_F(FinalChaseRoom, TheSavePastTheSceneLiesRightOfItsArea) {
  enter();
  objMirvoChaseMonsterCutscene* scene = first<objMirvoChaseMonsterCutscene>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->spawn_x, 400);
  EXPECT_EQ(scene->spawn_y, 3500);
  bool found = false;
  with<objSave>([&](objSave& s) {
    if (s.x == 1440 && s.y == 3744) {
      found = true;
      EXPECT_GT(s.bbox_left(), scene->bbox_right());
    }
  });
  EXPECT_TRUE(found);
  objMirvoPlayMusicWithIntro* m = first<objMirvoPlayMusicWithIntro>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->BGM, musFinalStageChase);
}

// The corridor's end runs into the shaft: a Kid running right from its last
// stretch passes under the shaft's left wall and stands on the shaft's floor.
TEST_F(FinalChaseRoom, TheCorridorRunsIntoTheShaftUnderItsWall) {
  ASSERT_NE(placeKid(10200, 3800), nullptr);
  objPlayer* kid = runRight(150);
  EXPECT_EQ(global.death, 0);
  ASSERT_NE(kid, nullptr);
  EXPECT_GT(kid->x, 10440);
  EXPECT_GT(kid->y, 3800);
}

// The slot under the shaft's right wall is a line of fire, not a way out: a Kid
// running right along the shaft's floor stops at the wall, and his shots from
// there still reach the eye outside.
TEST_F(FinalChaseRoom, TheShaftsFloorEndsAtItsRightWallWithASlotForShots) {
  ASSERT_NE(placeKid(11150, 3825), nullptr);
  objPlayer* kid = runRight(40);
  EXPECT_EQ(global.death, 0);
  ASSERT_NE(kid, nullptr);
  EXPECT_LT(kid->x, 11200);
  EXPECT_GT(kid->y, 3800);
  objMirvoEye* eye = nullptr;
  with<objMirvoEye>([&](objMirvoEye& e) {
    if (e.x == 11328) eye = &e;
  });
  ASSERT_NE(eye, nullptr);
  keyboard_key_press(global.shootButton[0]);
  fx::step(3);
  keyboard_key_release(global.shootButton[0]);
  fx::step(20);
  EXPECT_LT(eye->hp, eye->max_hp) << "a shot went through the slot";
}

// Section 4's sliding block runs its trench a block above the floor: a Kid who
// falls through its trigger and then stands anywhere along the trench, even
// past where it parks, lives through its whole slide.
TEST_F(FinalChaseRoom, TheSlidingBlockPassesOverAKidStandingInItsTrench) {
  for (double standX : {9230.0, 9500.0, 9800.0, 9914.0}) {
    SCOPED_TRACE(standX);
    objPlayer* kid = placeKid(9168, 3830);  // in the trigger's strip
    global.death = 0;
    ASSERT_NE(kid, nullptr);
    fx::step(1);
    kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr);
    kid->x = kid->xprevious = standX;
    kid->y = kid->yprevious = 3850;  // he drops to the floor
    kid->vspeed = 0;
    fx::step(150);
    EXPECT_EQ(global.death, 0);
    double blockX = 0;
    with<objMirvoMovingBlock>([&](objMirvoMovingBlock& b) {
      if (b.num == 13 && b.ystart == 3680) blockX = b.x;
    });
    EXPECT_EQ(blockX, 9824) << "the block slid its whole way";
  }
}

// The top stretch's floor breaks for a gap past the rise that no run and jump
// clears: a Kid who runs on falls; one who walks into the first cannon and
// fires on each time he is caught rides the line and is let out against the
// lintel over the far floor, where he stands.
TEST_F(FinalChaseRoom, TheTopStretchsGapIsCrossedOnlyOnItsCannonLine) {
  struct Case {
    bool fire;
  };
  for (Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.fire ? "fired" : "run and jump");
    ASSERT_NE(placeKid(14080, 1490), nullptr);
    global.death = 0;
    int cannons = 0;
    with<objMirvoCannonWarp>([&](objMirvoCannonWarp& w) { cannons += w.x > 14100 && w.x < 15300; });
    EXPECT_EQ(cannons, 12);
    if (!c.fire) {
      // Out of the cannons' way: the same run jumped off the floor's last cell.
      with<objMirvoCannonWarp>([](objMirvoCannonWarp& w) { instance_destroy(&w); });
    }
    keyboard_key_press(global.rightButton[0]);
    bool rode = false;
    for (int s = 0; s < 240; ++s) {
      // Fired: a press each 10 steps. Run: both jumps held their longest from the floor's edge.
      const bool held = c.fire ? s % 10 == 9 : (s >= 28 && s < 48) || (s >= 50 && s < 75);
      if (held) keyboard_key_press(global.jumpButton[0]);
      fx::step();
      if (c.fire || !held) keyboard_key_release(global.jumpButton[0]);
      // Let out, he walks on under the lintel and stops short of the propellers past it.
      objPlayer* k = first<objPlayer>();
      if (k && k->frozen) rode = true;
      if (k && rode && !k->frozen && k->x > 15440) keyboard_key_release(global.rightButton[0]);
    }
    keyboard_key_release(global.rightButton[0]);
    fx::step(20);
    objPlayer* kid = first<objPlayer>();
    if (c.fire) {
      EXPECT_EQ(global.death, 0);
      ASSERT_NE(kid, nullptr);
      EXPECT_GT(kid->x, 15392);
      EXPECT_NEAR(kid->y, 1495, 1);
      EXPECT_EQ(kid->frozen, 0);
    } else {
      EXPECT_TRUE(kid == nullptr || kid->y > 1600) << "he cleared the gap";
    }
  }
}

}  // namespace
