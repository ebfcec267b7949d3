// Each test bed has a route, tests/replays/testrooms/<room>.txt, from its player
// start past its gimmicks to its warp; the plain runner plays it into the next
// room of the chain without a death, meeting each gimmick kind on the way.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/replay.h"
#include "engine/collide/collide.h"
#include "stageflow/stageflow_fixture.h"

namespace {

// The chain of test beds, each warping to the next.
const std::vector<std::string> kChain = {"rTest1",  "rTest2",  "rTest3",  "rTestWrap", "rTest4",  "rTest5",
                                         "rTest6",  "rTest7",  "rTest8",  "rTest9",    "rTest10", "rTest11",
                                         "rTest12", "rTest13", "rTest14", "rTest15",   "rTest16", "rTestHub"};

TEST(TestRoomRoutes, EachRoomsRouteReachesTheNextRoom) {
  std::filesystem::path dir = std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays" / "testrooms";
  for (size_t i = 0; i + 1 < kChain.size(); ++i) {
    const std::string& room = kChain[i];
    SCOPED_TRACE(room);
    std::string file = (dir / (room + ".txt")).string();
    ASSERT_TRUE(std::filesystem::exists(file)) << "no route for " << room;
    std::string dump = ::testing::TempDir() + "qlmr_testroom_route.json";
    std::string cmd = std::string(QLMR_BIN) + " --headless --room " + room + " --replay " + file + " --data-dir " +
                      ::testing::TempDir() + "qlmr_testroom_route_data --until room=" + kChain[i + 1] + " --dump " + dump + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int st = pclose(p);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << out;
    std::ifstream in(dump);
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["room"], kChain[i + 1]);
    EXPECT_EQ(j["globals"]["death"], 0);
  }
}

// Each route meets every gimmick kind its room sets out: the Kid touches an
// instance of it (or passes close by, for the kinds that hurt), or shoots it;
// played in the game itself so every step can be looked at.

struct Kind {
  // How near the Kid comes: touching, give or take a few pixels, unless it hurts;
  // a kind that is shot is met by one of his bullets instead.
  Kind(const char* n, double r = 4, bool byBullet = false)  // NOLINT: a bare name reads best in the table
      : name(n), reach(r), shot(byBullet) {}
  const char* name;
  double reach;
  bool shot;
};

// Met by a bullet: one on it or meeting it in its next step (it is gone once it hits).
Kind shot(const char* name) { return Kind(name, 0, true); }

struct Bed {
  const char* room;
  std::vector<Kind> kinds;
};

const std::vector<Bed> kBeds = {
    {"rTest5", {"objLaserSwitch", "objLaserOnH", "objLaserOffH", "objLaserOnV", "objLaserOffV"}},
    {"rTest6", {"objBalancePlatform", "objGravityUp", "objGravityDown"}},
    {"rTest7",
     {"objBlackVineL", "objBlueVineL", "objIceVineL", "objPurpleVineL", "objBlueVineR", "objFireVineR",
      "objPurpleVineR", "objRedVineR", "objWhiteVineR", "objYellowVineR", "objWalljumpL"}},
    {"rTest8",
     {"objCLaserOnV", "objCLaserOffH", "objCLaserSwitch", "objLaserOnV", "objLaserSwitch", "objSpikeSwitch",
      "objGreenSpikeUp", "objGreenSpikeDown", "objOrangeSpikeUp", "objOrangeSpikeLeft", "objKidBlockUp",
      "objKidBlockDown", "objRotateKidUp", "objRotateKidDown"}},
    {"rTest9",
     {shot("objPastelBlackUp"), shot("objPastelBlackDown"), shot("objPastelBlueUp"), shot("objPastelBlueDown"),
      shot("objPastelBlueLeft"), shot("objPastelBlueRight"), shot("objPastelGreenUp"), shot("objPastelGreenDown"),
      shot("objPastelGreenRight")}},
    {"rTest11", {"objVCoinA", "objVCoinB", "objDotkidSwap", "objGravityUp", "objGravityDown"}},
    {"rTest12", {{"objCherryNotDestroyOutsideRoom", 24}}},  // the cherries of the rings, dodged close by
    {"rTest13",
     {{"objChompTrap", 12}, "objSheepBlockR", "objSheepBlockG", "objSheepBlockB", "objSheepBlockY",
      {"objSheepSpikeR", 24}, {"objSheepSpikeG", 24}, {"objSheepSpikeB", 24}}},  // traps hopped, spikes passed
    {"rTest15",
     {"objColoredWarp", "objBoosterBlock", "objElevatorBlockUp", "objElevatorBlockDown", "objFlipBlockUp",
      "objFlipBlockDown", "objSidewaysPlatform", "objBlockRefresher", "objShootRefresherR", {"objMiniLeft", 24}}},
    {"rTest16",
     {"objBetterBlockDonutBlock", "objBetterBlockScalingBlock", "objBetterBlockExpandBlock",
      "objBetterBlockWheelPlatform", "objBetterBlockHammerBrosBlock", {"objBetterBlockHammerBro", 32}}},
};

class TestRoomGimmicks : public sfx::StageflowTest {};

TEST_F(TestRoomGimmicks, EachRouteMeetsTheGimmicksOfItsRoom) {
  std::filesystem::path dir = std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays" / "testrooms";
  for (const Bed& bed : kBeds) {
    SCOPED_TRACE(bed.room);
    ASSERT_TRUE(play(bed.room));
    engine::Replay rep;
    std::string err;
    ASSERT_TRUE(engine::replay_load((dir / (std::string(bed.room) + ".txt")).string(), rep, err)) << err;
    engine::ReplayPlayer player(rep);
    std::vector<Kind> unmet;
    for (const Kind& k : bed.kinds) {
      ASSERT_GE(engine::object_get_index(k.name), 0) << k.name;
      unmet.push_back(k);
    }
    for (long long n = 1; n < 3000 && !unmet.empty() && roomName() == bed.room && !player.done(n - 1); ++n) {
      player.before_step(n);
      fx::step();
      player.after_step(n, roomName());
      objPlayer* p = kid();
      if (!p) continue;
      std::erase_if(unmet, [&](const Kind& k) {
        int obj = engine::object_get_index(k.name);
        if (!k.shot) return engine::distance_to_object(*p, obj) <= k.reach;
        bool hit = false;
        engine::with<objBullet>([&](objBullet& b) {
          hit = hit || engine::place_meeting(b, b.x, b.y, obj) || engine::place_meeting(b, b.x + b.hspeed, b.y, obj);
        });
        return hit;
      });
    }
    // Let go of what the route still holds, and let the release land before the next room starts.
    for (int k : {engine::vk_left, engine::vk_right, engine::vk_shift, engine::vk_up, engine::vk_down})
      release(k);
    fx::step();
    std::string names;
    for (const Kind& k : unmet) names += std::string(" ") + k.name;
    EXPECT_TRUE(unmet.empty()) << "in " << roomName() << " never met:" << names;
  }
}

}  // namespace
