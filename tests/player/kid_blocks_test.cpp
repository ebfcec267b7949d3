// What the Kid's own collisions do for the block family: push blocks keep their
// move, scripted blocks get his displacement and run their pushes, scripted
// platforms are left to the block controller; slip blocks, elevators and wind.
#include <string>
#include <vector>

#include "assets/ids/player.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBetterBlock.h"
#include "player/kid_helpers.h"

using namespace kidtest;

namespace {

// A scripted block that notes each user event with what the Kid handed it.
struct Call {
  int n;
  double PhSpd, PvSpd, dx, dy;
};
std::vector<Call> gCalls;

class objTestNotingBlock : public objBetterBlock {
  QLMR_OBJECT(objTestNotingBlock, objBetterBlock, 97502)
 public:
  void ev_user(int n) override {
    if (objPlayer* k = kid()) gCalls.push_back({n, k->PhSpd, k->PvSpd, k->x - k->xprevious, k->y - k->yprevious});
    objBetterBlock::ev_user(n);
  }
};

class KidBlocks : public KidTest {
 protected:
  void SetUp() override {
    KidTest::SetUp();
    gCalls.clear();
  }
  void run(const std::string& held, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      keys.set(held);
      fx::step();
    }
  }
  Keys keys;
};

TEST_F(KidBlocks, PushBlockKeepsTheMoveHeMadeItMake) {
  // On a floor of platforms the block is the one solid he meets, so his collision with it
  // alone decides whether the block keeps its move.
  auto rows = floorRoom();
  rows[17] = ".....P...................";
  rows[18] = "_________________________";
  ASSERT_TRUE(fx::start(kidRoom("rKidPush", rows, 140, 567, {}, {{'P', objPushBlock::kIndex}})));
  objPushBlock* b = engine::first<objPushBlock>();
  ASSERT_NE(b, nullptr);
  run("R", 6);  // runs up to it and starts pushing
  for (int s = 0; s < 5; ++s) {
    double before = b->x;
    run("R");
    EXPECT_DOUBLE_EQ(b->x, before + 2) << "push step " << s;
    EXPECT_DOUBLE_EQ(kid()->x, b->x - 6) << "flush against it, push step " << s;
    EXPECT_TRUE(engine::place_free(*kid(), kid()->x, kid()->y));
  }
  double rest = b->x;
  run("", 2);
  EXPECT_DOUBLE_EQ(b->x, rest) << "stays when he lets go";
}

TEST_F(KidBlocks, ScriptedBlockGetsHisDisplacementAndRunsBothPushes) {
  auto rows = floorRoom();
  rows[16] = "...B.....................";
  ASSERT_TRUE(fx::start(kidRoom("rKidBetter", rows, 112, 470, {}, {{'B', objTestNotingBlock::kIndex}})));
  bool touched = false;
  for (int s = 0; s < 40 && !touched; ++s) {
    size_t before = gCalls.size();
    run("");
    // The Kid's collision runs 0 then 1; the controller's passes (if any) then run 0 to 3.
    for (size_t i = before; i + 1 < gCalls.size(); ++i) {
      if (gCalls[i].n == 0 && gCalls[i + 1].n == 1 && (i + 2 == gCalls.size() || gCalls[i + 2].n != 2)) {
        touched = true;
        EXPECT_DOUBLE_EQ(gCalls[i].PhSpd, gCalls[i].dx);
        EXPECT_DOUBLE_EQ(gCalls[i].PvSpd, gCalls[i].dy);
        EXPECT_GT(gCalls[i].PvSpd, 0) << "he was falling onto it";
        break;
      }
    }
  }
  EXPECT_TRUE(touched) << "his collision never ran the block's pushes";
  ASSERT_NE(kid(), nullptr);
  EXPECT_NEAR(kid()->y, 512 - 9, 1.0) << "set down on top of it";
}

TEST_F(KidBlocks, PlainPlatformHandlingLeavesScriptedPlatformsAlone) {
  auto rows = floorRoom();
  rows[14] = "...M.....................";
  ASSERT_TRUE(fx::start(kidRoom("rKidBetterPlat", rows, 112, 400.3, [](objPlayer& k) { k.djump = 0; },
                                {{'M', objBetterMovingPlatform::kIndex}})));
  // Where a plain platform would have stood him (see the step table), nothing does so here:
  // only the block controller, absent from this room, carries him on scripted platforms.
  ASSERT_FALSE(engine::instance_exists<objBetterBlockCtrl>());
  run("", 14);
  ASSERT_NE(kid(), nullptr);
  EXPECT_GT(kid()->y, 440) << "fell through it";
  EXPECT_DOUBLE_EQ(kid()->onPlatform, 0);
  EXPECT_DOUBLE_EQ(kid()->djump, 0);
}

struct FieldStep {
  const char* name;
  int field;
  double grav;
  double vspeed;  // after one step
};

TEST_F(KidBlocks, ElevatorsFollowGravity) {
  const FieldStep cases[] = {
      {"up", objElevatorBlockUp::kIndex, 1, -3 + 0.4},
      {"down", objElevatorBlockDown::kIndex, 1, 3 + 0.4},
      {"up, flipped", objElevatorBlockUp::kIndex, -1, 3 - 0.4},
      {"down, flipped", objElevatorBlockDown::kIndex, -1, -3 - 0.4},
  };
  for (const FieldStep& c : cases) {
    fx::reset();
    global = Globals{};
    global.grav = c.grav;
    int field = c.field;
    int r = fx::room("rKidElevator", [field](engine::RoomDef& d) {
      d.place_index(field, 96, 288);
      d.place<objPlayer>(100, 300);
    });
    ASSERT_TRUE(fx::start(r)) << c.name;
    run("");
    ASSERT_NE(kid(), nullptr) << c.name;
    EXPECT_NEAR(kid()->vspeed, c.vspeed, 1e-9) << c.name;
  }
}

TEST_F(KidBlocks, UpAndDownElevatorsTogetherSendHimUp) {
  int r = fx::room("rKidElevators", [](engine::RoomDef& d) {
    d.place<objElevatorBlockDown>(96, 288);
    d.place<objElevatorBlockUp>(96, 288);
    d.place<objPlayer>(100, 300);
  });
  ASSERT_TRUE(fx::start(r));
  run("");
  EXPECT_NEAR(kid()->vspeed, -2.6, 1e-9);
}

TEST_F(KidBlocks, FlippedHeSlipsAndSlidesOnTheBlocksOverHisHead) {
  global.grav = -1;
  std::vector<std::string> rows(19, ".........................");
  rows[0] = "IIIIIIIIIIIIIIIIIIIIIIIII";
  rows[18] = "RRRRRRRRRRRRRRRRRRRRRRRRR";
  ASSERT_TRUE(fx::start(kidRoom("rKidIceCeiling", rows, 100, 40, {},
                                {{'I', objSlipBlock::kIndex}, {'R', objSlideBlockR::kIndex}})));
  run("R", 3);
  EXPECT_NEAR(kid()->hspeed, 0.6, 1e-9) << "gains slip per step on the ice above";
  run("", 1);
  EXPECT_NEAR(kid()->hspeed, 0.4, 1e-9);
  // Conveyors over his head carry him by their own speed; the ones under his feet,
  // far below, running the other way, do nothing.
  struct Belt {
    const char* above;
    const char* below;
    double h;
  } belts[] = {{"RRRRRRRRRRRRRRRRRRRRRRRRR", "LLLLLLLLLLLLLLLLLLLLLLLLL", 2},
               {"LLLLLLLLLLLLLLLLLLLLLLLLL", "RRRRRRRRRRRRRRRRRRRRRRRRR", -2}};
  for (const Belt& b : belts) {
    SCOPED_TRACE(b.above);
    fx::reset();
    global = Globals{};
    global.grav = -1;
    rows[0] = b.above;
    rows[18] = b.below;
    ASSERT_TRUE(fx::start(kidRoom(b.h > 0 ? "rKidBeltCeilingR" : "rKidBeltCeilingL", rows, 400, 40, {},
                                  {{'L', objSlideBlockL::kIndex}, {'R', objSlideBlockR::kIndex}})));
    run("", 3);
    ASSERT_NE(kid(), nullptr);
    EXPECT_NEAR(kid()->hspeed, b.h, 1e-9);
    double x = kid()->x;
    run("", 5);
    EXPECT_NEAR(kid()->x - x, 5 * b.h, 1e-9);
  }
}

TEST_F(KidBlocks, WindPushesOnTopOfHisRun) {
  int r = fx::room("rKidWind", [](engine::RoomDef& d) {
    d.place<objWindField>(96, 288);
    d.place<objPlayer>(100, 300);
  });
  ASSERT_TRUE(fx::start(r));
  run("R");
  EXPECT_NEAR(kid()->hspeed, 3 - 2, 1e-9);
  EXPECT_NEAR(kid()->x, 101, 1e-9);
}

}  // namespace

QLMR_REGISTER(objTestNotingBlock, d.sprite = sprBlockMask; d.depth = 0;);
