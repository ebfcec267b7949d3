// The stage flow through the program itself: one replay of the short test stage,
// run headless to increasing step counts, read from the dumps and the save file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/engine.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kReplay = std::string(QLMR_SOURCE_DIR) + "/tests/fixtures/stageflow_stage_run.txt";

struct State {
  json dump;
  json save;  // null when there is no slot file
};

class StageReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qlmr_stagereplay_XXXXXX";
    dir_ = mkdtemp(tmpl) ? tmpl : "";
    ASSERT_FALSE(dir_.empty());
    fs::create_directories(dir_ + "/data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The shipped table with stage 4's first room (and, when given, its hub floor) replaced,
  // in the data folder, where the game looks before its own folder.
  void writeTable(const std::string& hubFloor = "") {
    std::ifstream in(fs::path(QLMR_BIN).parent_path() / "qlmr_stage_info.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string t = ss.str();
    const std::string row4 = "\trPasteloftEntrance\trLobbyFloor6\t17\t";
    size_t at = t.find(row4);
    ASSERT_NE(at, std::string::npos);
    t.replace(at, row4.size(), "\trStageFlowTest\t" + (hubFloor.empty() ? std::string("rLobbyFloor6") : hubFloor) + "\t17\t");
    std::ofstream(dir_ + "/data/qlmr_stage_info.txt", std::ios::binary) << t;
  }

  State runTo(int steps) {
    fs::remove_all(dir_ + "/data/Data");
    std::string dump = dir_ + "/dump.json";
    fs::remove(dump);
    std::string cmd = std::string(QLMR_BIN) + " --headless --room rStageFlowTest --slot 1 --steps " + std::to_string(steps) +
                      " --replay " + kReplay + " --dump " + dump + " --data-dir " + dir_ + "/data > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    State s;
    std::ifstream din(dump);
    s.dump = json::parse(din, nullptr, false);
    std::ifstream sin(dir_ + "/data/Data/save1");
    std::string line;
    if (sin && std::getline(sin, line)) s.save = json::parse(engine::base64_decode(line), nullptr, false);
    return s;
  }

  static const json* first(const json& d, const std::string& obj) {
    for (const auto& i : d["instances"])
      if (i["object"] == obj) return &i;
    return nullptr;
  }
  static double g(const State& s, const std::string& name, int index = -1) {
    const json& v = s.dump["globals"][name];
    return index < 0 ? v.get<double>() : v[index].get<double>();
  }
  std::string dir_;
};

// Where the stops come from. The Kid is made at the start marker (32, 448) plus (17, 23)
// and runs 3 pixels a step; the replay holds right from step 10 to 50, then shoots the
// save point he stands in.
constexpr double kStartX = 32 + 17;
constexpr double kSaveX = kStartX + 3 * (50 - 10);  // 169
// The warp swallows him at step 324; its animation runs 30 steps (the first in that
// step), then its alarm 30 more, and the clear screen is made.
constexpr int kSwallowed = 324;
constexpr int kScreenMade = kSwallowed + (30 - 1) + 30;  // 383
// The screen counts from its timer 180 + 30; each figure waits 20 steps, then counts:
// the 7 seconds one a 4-step tick (the first on the 4th), the 1 death on its 4th step,
// the 1 secret on its 20th; the prompt fades in from the step after the next 20.
constexpr int kCountFrom = kScreenMade + 180 + 30 - 1;     // 592
constexpr int kTimeDone = kCountFrom + 20 + 3 + 4 * (7 - 1);  // 639
constexpr int kDeathsDone = kTimeDone + 20 + 4;               // 663
constexpr int kSecretsDone = kDeathsDone + 20 + 20;           // 703
constexpr int kPromptFrom = kSecretsDone + 21;                // 724
// The replay presses jump at 760; the screen leaves 50 + 40 steps later.
constexpr int kLeave = 760;
constexpr int kOnHub = kLeave + 50 + 40;  // 850

// Global and save-file figures at each stop along the way. -1: not checked.
struct Stop {
  int step;
  const char* what;
  const char* room;
  bool kid;
  double stage, stageFrom, cleared, secret, attemptDeath, death;
  const char* saveRoom;
  double saveX, saveSecret, saveCleared, saveDeath;
};

TEST_F(StageReplay, EntrySaveDeathSecretClearAndTheHubFloor) {
  writeTable();
  const Stop stops[] = {
      // step what                       room              kid    stg from clr sec  att  dth  save room          x    sec clr dth
      {5, "entered", "rStageFlowTest", true, 4, 42, 0, 0, 0, 0, "rStageFlowTest", kStartX, 0, 0, 0},
      {54, "standing in the save point", "rStageFlowTest", true, 4, 42, 0, 0, 0, 0, "rStageFlowTest", kStartX, 0, 0, 0},
      {55, "shot the save point", "rStageFlowTest", true, 4, 42, 0, 0, 0, 0, "rStageFlowTest", kSaveX, 0, 0, 0},
      {135, "took the secret", "rStageFlowTest", true, 4, 42, 0, 1, 0, 0, "rStageFlowTest", kSaveX, 0, 0, 0},
      {139, "killed by the spike", "rStageFlowTest", false, 4, 42, 0, 1, 1, 1, "rStageFlowTest", kSaveX, 0, 0, 1},
      {161, "restarted", "rStageFlowTest", true, 4, 42, 0, 0, 1, 1, "rStageFlowTest", kSaveX, 0, 0, 1},
      {323, "secret again, at the warp", "rStageFlowTest", true, 4, 42, 0, 1, 1, 1, "rStageFlowTest", kSaveX, 0, 0, 1},
      {kSwallowed, "swallowed by the warp", "rStageFlowTest", false, 4, 42, 0, 1, 1, 1, "rStageFlowTest", kSaveX, 0, 0, 1},
      {kScreenMade + 25, "on the stage-clear screen", "rStageClear", false, 4, 42, 0, 1, 1, 1, "rStageFlowTest", kSaveX, 0, 0, 1},
      {kOnHub - 1, "screen closed", "rStageClear", false, 4, 42, 0, 1, 1, 1, "rStageFlowTest", kSaveX, 0, 0, 1},
      // The floor's hub start puts the Kid back and his creation saves the clear; where he
      // stands is the stage door's business (-1: not checked).
      {kOnHub, "on the hub floor", "rLobbyFloor6", true, 42, 42, 1, 1, 0, 1, "rLobbyFloor6", -1, 1, 1, 1},
  };
  for (const Stop& st : stops) {
    SCOPED_TRACE(std::string(st.what) + " (step " + std::to_string(st.step) + ")");
    State s = runTo(st.step);
    ASSERT_FALSE(s.dump.is_discarded());
    EXPECT_EQ(s.dump["step"], st.step);
    EXPECT_EQ(s.dump["room"], st.room);
    const json* kid = first(s.dump, "objPlayer");
    EXPECT_EQ(kid != nullptr, st.kid);
    EXPECT_EQ(g(s, "stage"), st.stage);
    EXPECT_EQ(g(s, "stageFrom"), st.stageFrom);
    EXPECT_EQ(g(s, "stageCleared", 4), st.cleared);
    EXPECT_EQ(g(s, "secretItem", 17), st.secret);
    EXPECT_EQ(g(s, "attemptDeath"), st.attemptDeath);
    EXPECT_EQ(g(s, "death"), st.death);
    EXPECT_EQ(g(s, "stageDeath", 4), st.death);
    ASSERT_TRUE(s.save.is_object());
    EXPECT_EQ(s.save["saveRoom"], st.saveRoom);
    EXPECT_EQ(s.save["saveStage"], st.stage);
    if (st.saveX >= 0) {
      EXPECT_NEAR(s.save["savePlayerX"].get<double>(), st.saveX, 1e-9);
    }
    EXPECT_EQ(s.save["saveSecretItem[17]"], st.saveSecret);
    EXPECT_EQ(s.save["saveStageClear[4]"], st.saveCleared);
    EXPECT_EQ(s.save["death"], st.saveDeath);
    if (st.step == 55 && kid) {
      EXPECT_NEAR((*kid)["x"].get<double>(), st.saveX, 1e-9);  // saved where he stands
    }
    if (st.step == 139) {
      EXPECT_NE(first(s.dump, "objGameOver"), nullptr);
    }
    if (st.step == 161) {
      ASSERT_NE(kid, nullptr);
      EXPECT_NEAR((*kid)["x"].get<double>(), st.saveX, 1e-9);
      EXPECT_NE(first(s.dump, "objVashmereSecretItem"), nullptr);  // back, since it was never saved
    }
    if (st.step == kSwallowed) {
      const json* w = first(s.dump, "objWarpStageClear");
      ASSERT_NE(w, nullptr);
      EXPECT_EQ((*w)["vars"]["collided"], 1);
      EXPECT_EQ(first(s.dump, "objStageClearUI"), nullptr);
    }
    if (st.step > kScreenMade && st.step < kOnHub) {
      EXPECT_NE(first(s.dump, "objStageClearUI"), nullptr);
      EXPECT_EQ(g(s, "noPause"), 1);
    }
    if (st.step == kOnHub) {
      EXPECT_EQ(first(s.dump, "objStageClearUI"), nullptr);
      EXPECT_NE(first(s.dump, "objMirvoLobbyBubbleTransition"), nullptr);
      EXPECT_EQ(g(s, "attemptTime"), 0);
      EXPECT_EQ(g(s, "autosave"), 0);  // the arrival's Kid saved
      EXPECT_EQ(g(s, "noPause"), 0);
      EXPECT_EQ(g(s, "permaNumJumps"), 2);
    }
  }
}

// The screen's figures: made when the warp hands over, counted up one after another.
TEST_F(StageReplay, StageClearScreenCountsTimeDeathsAndSecrets) {
  writeTable();
  struct Count {
    int step;
    double time, deaths, secrets;
    bool prompt, leaving;
  } counts[] = {
      {kScreenMade, 0, 0, 0, false, false},       {kCountFrom + 20 + 2, 0, 0, 0, false, false},
      {kCountFrom + 20 + 3, 1, 0, 0, false, false}, {kTimeDone - 1, 6, 0, 0, false, false},
      {kTimeDone, 7, 0, 0, false, false},           {kDeathsDone - 1, 7, 0, 0, false, false},
      {kDeathsDone, 7, 1, 0, false, false},         {kSecretsDone - 1, 7, 1, 0, false, false},
      {kSecretsDone, 7, 1, 1, false, false},        {kPromptFrom - 1, 7, 1, 1, false, false},
      {kPromptFrom, 7, 1, 1, true, false},          {kLeave - 1, 7, 1, 1, true, false},
      {kLeave, 7, 1, 1, true, true},
  };
  double attemptTime = -1;
  for (const Count& c : counts) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    State s = runTo(c.step);
    ASSERT_FALSE(s.dump.is_discarded());
    const json* ui = first(s.dump, "objStageClearUI");
    ASSERT_NE(ui, nullptr);
    const json& v = (*ui)["vars"];
    if (attemptTime < 0) {
      attemptTime = g(s, "attemptTime");
      EXPECT_EQ(v["timer"], 1);  // made in this step
      EXPECT_GT(attemptTime, 0);
    }
    EXPECT_EQ(v["stage_time"].get<double>(), attemptTime);
    EXPECT_EQ(v["stage_deaths"], 1);
    EXPECT_EQ(v["stage_total_secrets"], 1);
    EXPECT_EQ(v["stage_secrets_found"], 1);
    EXPECT_EQ(v["ui_stage_time"].get<double>(), c.time);
    EXPECT_EQ(v["ui_stage_deaths"].get<double>(), c.deaths);
    EXPECT_EQ(v["ui_stage_secrets_found"].get<double>(), c.secrets);
    EXPECT_EQ(v["continue_alpha"].get<double>() > 0, c.prompt);
    EXPECT_EQ(v["warp_to_lobby"].get<double>(), c.leaving ? 1 : 0);
    EXPECT_EQ(g(s, "stageCleared", 4), 0);
  }
  EXPECT_EQ(attemptTime, 7);
}

// Where the table names a floor with a hub start, the Kid made there saves the clear.
TEST_F(StageReplay, HubFloorWithAStartSavesTheClear) {
  writeTable("rTestHub");
  State s = runTo(852);
  ASSERT_FALSE(s.dump.is_discarded());
  EXPECT_EQ(s.dump["room"], "rTestHub");
  EXPECT_NE(first(s.dump, "objPlayer"), nullptr);
  EXPECT_EQ(g(s, "stage"), 42);
  EXPECT_EQ(g(s, "autosave"), 0);
  ASSERT_TRUE(s.save.is_object());
  EXPECT_EQ(s.save["saveRoom"], "rTestHub");
  EXPECT_EQ(s.save["saveStage"], 42);
  EXPECT_EQ(s.save["saveStageClear[4]"], 1);
  EXPECT_EQ(s.save["saveSecretItem[17]"], 1);
  EXPECT_EQ(s.save["death"], 1);
}

}  // namespace
