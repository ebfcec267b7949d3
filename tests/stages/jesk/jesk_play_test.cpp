// The rooms played with the keys: the intro's flips over its pit, stage 1's
// tunnel flip after flip, stage 2's shaft, flown over its spike shelves in
// reverse water and sunk through catharsis water to the boss room, stages 4
// and 5 from key scripts, stage 6's climb and its corridor of angry water,
// stage 7's hidden way to the secret room and stage 8 to its warp.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "gimmicks/hazard_spikes.h"
#include "stages/jesk/block.h"
#include "stages/jesk/flippers.h"

namespace {

using namespace engine;

class JeskPlay : public gamefx::GameTest {
 protected:
  JeskPlay() : gamefx::GameTest("jesk_play") {}
  objPlayer* kid() { return first<objPlayer>(); }
  // Holds right until the Kid reaches x (or the room changes).
  void walkTo(double x) {
    int start = room;
    keyboard_key_press(vk_right);
    for (int i = 0; i < 2000 && room == start && kid() && kid()->x < x; ++i) fx::step();
    keyboard_key_release(vk_right);
    fx::step();
  }
  void tapKey(int key, int hold = 1) {
    keyboard_key_press(key);
    fx::step(hold);
    keyboard_key_release(key);
    fx::step();
  }
  void shoot() { tapKey(static_cast<int>(global.shootButton[0])); }
  // Waits until the Kid stands still on a surface again.
  void settle() {
    fx::step(8);  // the shot reaches its flipper first
    for (int i = 0; i < 200; ++i) {
      fx::step();
      if (kid() && req(kid()->vspeed, 0)) break;
    }
  }
  // Runs right while jumping over something in the way.
  void jumpRight(double untilX) {
    keyboard_key_press(vk_right);
    keyboard_key_press(static_cast<int>(global.jumpButton[0]));
    fx::step(14);
    keyboard_key_release(static_cast<int>(global.jumpButton[0]));
    for (int i = 0; i < 400 && kid() && kid()->x < untilX; ++i) fx::step();
    keyboard_key_release(vk_right);
    settle();
  }
  // Moves toward x, releasing the other direction.
  void hold(int dir) {
    keyboard_key_release(dir > 0 ? vk_left : vk_right);
    if (dir != 0)
      keyboard_key_press(dir > 0 ? vk_right : vk_left);
    else
      keyboard_key_release(vk_left), keyboard_key_release(vk_right);
  }
  // Flies through reverse water toward untilX, a double jump whenever the Kid
  // sinks below `height`.
  void fly(double height, double untilX) {
    int jump = static_cast<int>(global.jumpButton[0]);
    bool down = false;
    for (int i = 0; i < 1500 && kid(); ++i) {
      double x = kid()->x;
      if ((untilX > x0_ && x >= untilX) || (untilX < x0_ && x <= untilX)) break;
      hold(untilX > x ? 1 : -1);
      bool want = !down && kid()->y > height && kid()->vspeed >= 0;
      if (want) keyboard_key_press(jump); else keyboard_key_release(jump);
      down = want;
      fx::step();
    }
    keyboard_key_release(jump);
    hold(0);
  }
  // Falls (or sinks) steering toward x until the Kid stands again.
  void fallTo(double x, double waitBelowY = -1) {
    for (int i = 0; i < 1500 && kid(); ++i) {
      double kx = kid()->x;
      bool waiting = waitBelowY >= 0 && kid()->y < waitBelowY;
      hold(waiting || std::abs(kx - x) < 3 ? 0 : (x > kx ? 1 : -1));
      fx::step();
      if (i > 10 && kid() && req(kid()->vspeed, 0) && !waiting) break;
    }
    hold(0);
  }
  void walkLeftTo(double x) {
    int start = room;
    keyboard_key_press(vk_left);
    for (int i = 0; i < 2000 && room == start && kid() && kid()->x > x; ++i) fx::step();
    keyboard_key_release(vk_left);
  }
  void mark() { x0_ = kid() ? kid()->x : 0; }
  // A jump toward untilX (with the double jump when `twice`), until he stands again.
  void leap(double untilX, bool twice) {
    int jump = static_cast<int>(global.jumpButton[0]);
    int dir = untilX > kid()->x ? 1 : -1;
    hold(dir);
    keyboard_key_press(jump);
    fx::step(14);
    keyboard_key_release(jump);
    fx::step(twice ? 10 : 3);  // the second jump on the way down carries furthest
    if (twice) {
      keyboard_key_press(jump);
      fx::step(12);
      keyboard_key_release(jump);
    }
    for (int i = 0; i < 400 && kid(); ++i) {
      if ((dir > 0 && kid()->x >= untilX) || (dir < 0 && kid()->x <= untilX)) hold(0);
      fx::step();
      if (kid() && req(kid()->vspeed, 0)) break;
    }
    hold(0);
  }
  // Climbs reverse water to above `y`, drifting toward x: a held jump, then
  // another each time he starts to sink.
  void climb(double y, double x) {
    int jump = static_cast<int>(global.jumpButton[0]);
    int held = 0;
    for (int i = 0; i < 1500 && kid() && kid()->y > y; ++i) {
      hold(std::abs(kid()->x - x) < 3 ? 0 : (x > kid()->x ? 1 : -1));
      if (held > 0) {
        if (++held > 10) {
          keyboard_key_release(jump);
          held = 0;
        }
      } else if (kid()->vspeed >= 0) {
        keyboard_key_press(jump);
        held = 1;
      }
      fx::step();
    }
    keyboard_key_release(jump);
    hold(0);
  }
  double x0_ = 0;
};

TEST_F(JeskPlay, TheShaftIsFlownAndSunkThroughToTheBossRoom) {
  global.difficulty = 1;
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rJeskStage2));
  fx::step(5);
  ASSERT_NE(kid(), nullptr);
  auto at = [&](const char* where) {
    SCOPED_TRACE(where);
    ASSERT_NE(kid(), nullptr) << where;
  };
  walkLeftTo(100);
  fallTo(96);
  at("first shelf");
  mark();
  fly(150, 700);
  fallTo(700);
  at("second shelf");
  mark();
  fly(310, 175);
  fallTo(370, 428);
  at("second save");
  walkTo(500);
  fallTo(490);
  at("third save");
  walkTo(585);
  fallTo(580);
  at("spike slope");
  mark();
  fly(770, 80);
  fallTo(330, 880);
  at("fourth save");
  walkTo(440);
  fallTo(440);
  at("long shelf");
  walkLeftTo(90);
  fallTo(90);
  at("fifth save");
  walkTo(200);
  mark();
  fly(1340, 655);
  fallTo(655);
  at("last shelf");
  walkTo(700);
  fallTo(700);
  at("bottom");
  walkTo(800);
  fx::step(5);
  EXPECT_EQ(room, rJeskStage3);
  EXPECT_EQ(global.death, 0);
}

TEST_F(JeskPlay, StageSixIsClimbedInReverseWaterAndCrossedUnderAngryWater) {
  global.difficulty = 1;
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rJeskStage6));
  fx::step(5);
  ASSERT_NE(kid(), nullptr);
  walkTo(400);
  leap(592, true);  // over both pits of the floor
  ASSERT_NE(kid(), nullptr);
  leap(688, true);  // into the column
  climb(100, 688);
  ASSERT_NE(kid(), nullptr);
  walkLeftTo(600);
  fallTo(600);
  // Single jumps only: the angry water over the corridor takes the double jump.
  for (double x : {520.0, 392.0, 264.0, 136.0}) {
    SCOPED_TRACE(x);
    leap(x, false);
    ASSERT_NE(kid(), nullptr);
  }
  walkLeftTo(80);
  fallTo(80);
  fx::step(5);
  EXPECT_EQ(room, rJeskStage7);
  EXPECT_EQ(global.death, 0);
}

TEST_F(JeskPlay, StageSevensFakeSpikesHideTheWayToTheSecretRoomAndItsWarpLeadsBack) {
  global.difficulty = 1;
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rJeskStage7));
  fx::step(5);
  ASSERT_NE(kid(), nullptr);
  // Off the ledge's end, down the gap to the floor, left through the fake spikes.
  walkLeftTo(590);
  settle();
  walkLeftTo(468);
  settle();
  fallTo(462);
  EXPECT_NEAR(kid()->y, 567, 1);
  walkLeftTo(-40);
  fx::step(2);
  ASSERT_EQ(room, rJeskSecret);
  EXPECT_EQ(global.death, 0);
  // The way back in the corner, before it rises away.
  kid()->x = 16;
  kid()->y = 16;
  fx::step(3);
  ASSERT_EQ(room, rJeskStage7);
  fx::step(2);
  ASSERT_NE(kid(), nullptr);
  EXPECT_EQ(kid()->x, 736 + 17);
  EXPECT_NEAR(kid()->y, 256 + 23, 1);
}

TEST_F(JeskPlay, StageSevenIsLeftByTheLowSwitchAndItsFlipperUpToTheWarp) {
  global.difficulty = 1;
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rJeskStage7));
  fx::step(5);
  ASSERT_NE(kid(), nullptr);
  walkLeftTo(590);
  settle();
  walkTo(655);  // under the start ledge, through the switch
  auto* flipper = static_cast<objJeskShootFlipperR*>(instance_position(520, 330, objJeskShootFlipperR::kIndex));
  ASSERT_NE(flipper, nullptr);
  EXPECT_EQ(flipper->image_index, 0);
  walkLeftTo(560);
  shoot();  // facing left
  settle();
  ASSERT_EQ(global.grav, -1);
  walkLeftTo(530);
  leap(400, true);  // over the spike hanging under the platform, into the warp
  fx::step(3);
  EXPECT_EQ(room, rJeskStage8);
  EXPECT_EQ(global.death, 0);
}

TEST_F(JeskPlay, StageEightIsHoppedClimbedAndWalkedUpsideDownToTheWarp) {
  global.difficulty = 1;
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rJeskStage8));
  fx::step(5);
  ASSERT_NE(kid(), nullptr);
  walkLeftTo(530);
  settle();
  // Single hops: the angry water over the bottom takes the double jump.
  for (double x : {448.0, 352.0, 256.0, 160.0}) {
    SCOPED_TRACE(x);
    leap(x, false);
    ASSERT_NE(kid(), nullptr);
  }
  walkLeftTo(96);
  climb(120, 96);
  EXPECT_EQ(first<objJeskShootFlipperL>()->image_index, 0);  // re-armed by the switch at the top
  mark();
  fly(120, 160);
  fallTo(200);
  ASSERT_NE(kid(), nullptr);
  walkTo(578);
  shoot();
  settle();
  ASSERT_EQ(global.grav, -1);
  walkTo(640);  // the second switch, upside down
  walkLeftTo(495);
  leap(366, true);  // over the ceiling's spikes, coming down into the warp
  fx::step(5);
  EXPECT_EQ(room, rJeskClear);
  EXPECT_EQ(global.death, 0);
}

TEST_F(JeskPlay, TheIntroAndTheTunnelAreCrossedByFlippingToTheWarp) {
  global.difficulty = 1;
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rJeskIntro));
  fx::step(5);
  ASSERT_NE(kid(), nullptr);
  // Intro: up onto the roof, over the hanging spike upside down, down onto the
  // far floor from the roof's end, then up again from a jump past the wall.
  walkTo(120);
  jumpRight(200);  // over the step
  walkTo(240);
  shoot();
  settle();
  EXPECT_EQ(global.grav, -1);
  walkTo(340);
  jumpRight(440);
  walkTo(460);
  shoot();
  settle();
  EXPECT_EQ(global.grav, 1);
  walkTo(640);
  shoot();  // the third flipper stands over a standing Kid's line of fire
  settle();
  EXPECT_EQ(global.grav, 1);
  keyboard_key_press(static_cast<int>(global.jumpButton[0]));
  fx::step(5);
  shoot();
  keyboard_key_release(static_cast<int>(global.jumpButton[0]));
  settle();
  EXPECT_EQ(global.grav, -1);
  walkTo(900);
  fx::step(5);
  ASSERT_EQ(room, rJeskStage1);
  fx::step(5);
  // Stage 1: each flipper stands past the end of the surface the Kid walks.
  const double stops[] = {392, 620, 770, 960, 1060, 1250, 1410, 1570, 1700, 1860, 1990, 2130};
  double grav = 1;
  for (double x : stops) {
    SCOPED_TRACE(x);
    walkTo(x);
    shoot();
    settle();
    grav = -grav;
    ASSERT_EQ(global.grav, grav);
    ASSERT_NE(kid(), nullptr);
  }
  walkTo(2400);
  fx::step(5);
  EXPECT_EQ(room, rJeskStage2);
  EXPECT_EQ(global.death, 0);
}

// Stages 4 and 5 and the clear room are played by the program itself from
// committed key scripts.
TEST(JeskReplays, StagesFourAndFiveAndTheClearRoomReachTheirExitsWithoutADeath) {
  struct Case {
    const char* room;
    const char* next;
    int steps;
  };
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("qlmr_jesk_replays_" + std::to_string(::getpid()));
  for (Case c : {Case{"rJeskStage4", "rJeskStage5", 600}, Case{"rJeskStage5", "rJeskStage6", 480},
                 Case{"rJeskClear", "rStageClear", 300}}) {
    SCOPED_TRACE(c.room);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string replay = std::string(QLMR_SOURCE_DIR) + "/tests/stages/jesk/" + c.room + ".replay";
    std::string dump = (dir / "dump.json").string();
    std::string cmd = std::string(QLMR_BIN) + " --headless --room " + c.room + " --steps " + std::to_string(c.steps) +
                      " --replay " + replay + " --dump " + dump + " --data-dir " + dir.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dump);
    nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["room"], c.next);
    EXPECT_EQ(d["globals"]["death"].get<double>(), 0);
  }
  fs::remove_all(dir);
}

// The secret room's frame: each of its eight parts stands at the Kid plus the
// offset the room gives that part, whatever its kind.
TEST_F(JeskPlay, TheSecretRoomsFrameStandsAroundTheKidAtEachPartsOffset) {
  global.difficulty = 1;
  global.gameStarted = 1;
  global.noDeath = 1;
  ASSERT_TRUE(fx::start(rJeskSecret));
  fx::step(3);
  objPlayer* k = kid();
  ASSERT_NE(k, nullptr);
  // Placed from where the Kid stood in the step, before his own motion.
  double kx = k->x - k->hspeed, ky = k->y - k->vspeed;
  struct Part {
    int object;
    double xx, yy;
  } parts[] = {
      {objJeskBlock::kIndex, 32, -32},         {objJeskBlock::kIndex, -64, -32},
      {objJeskShootFlipperR::kIndex, -32, -32}, {objJeskShootFlipperL::kIndex, 0, -32},
      {objSpikeUp::kIndex, -64, -64},          {objSpikeUp::kIndex, 32, -64},
      {objSpikeDown::kIndex, -64, 32},         {objSpikeDown::kIndex, 32, 32},
  };
  for (const Part& p : parts) {
    int n = 0;
    for (Instance* i : instances_of(p.object))
      n += i->object_index == p.object && std::fabs(i->x - (kx + p.xx)) < 1e-9 && std::fabs(i->y - (ky + p.yy)) < 1e-9;
    EXPECT_EQ(n, 1) << object_get_name(p.object) << " at " << p.xx << ", " << p.yy;
  }
}

}  // namespace
