// The whole game headless in the Kid's test room: he dies, and the restart key
// brings him back at the last save.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Starts the game binary afresh for each check, with the same replay but a larger step count each
// time, and reads the state from the JSON dump it writes. runTo does one run; count and kid search
// the dump's instance list. Checks from different runs can be compared only while the same input
// gives the same play.
class KidRestart : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qlmr_kidrun_XXXXXX";
    // mkdtemp fills in the X's in place, so the template has to be a writable array; on failure it
    // returns null and dir_ stays empty for the assert.
    dir_ = mkdtemp(tmpl) ? tmpl : "";
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  nlohmann::json runTo(int steps, const std::string& replay) {
    std::string rp = dir_ + "/replay.txt", dump = dir_ + "/dump.json";
    std::ofstream(rp) << replay;
    std::string cmd = std::string(QLMR_BIN) + " --headless --room rPlayerTest --steps " + std::to_string(steps) +
                      " --replay " + rp + " --dump " + dump + " --data-dir " + dir_ + "/data > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dump);
    // A missing or broken dump yields a discarded value here, not an exception.
    return nlohmann::json::parse(in, nullptr, false);
  }
  static int count(const nlohmann::json& d, const std::string& obj) {
    int n = 0;
    for (const auto& i : d["instances"]) n += i["object"] == obj;
    return n;
  }
  // The pointer leads into d, so the dump must outlive it.
  static const nlohmann::json* kid(const nlohmann::json& d) {
    for (const auto& i : d["instances"])
      if (i["object"] == "objPlayer") return &i;
    return nullptr;
  }
  std::string dir_;
};

TEST_F(KidRestart, DiesAndComesBackAtTheSave) {
  // Right over the hill, shoot while passing the save point, on into the spike.
  const std::string replay = "1 down 39\n106 down 90\n107 up 90\n140 up 39\n150 down 82\n152 up 82\n";
  auto start = runTo(2, replay);
  ASSERT_FALSE(start.is_discarded());
  ASSERT_NE(kid(start), nullptr);
  EXPECT_EQ(start["room"], "rPlayerTest");
  EXPECT_EQ(count(start, "objSave"), 1);
  EXPECT_EQ(start["globals"]["saveRoom"], "rPlayerTest");
  const double startX = start["globals"]["savePlayerX"];

  auto saved = runTo(106, replay);
  const nlohmann::json* atSave = kid(saved);
  ASSERT_NE(atSave, nullptr);
  const double saveX = saved["globals"]["savePlayerX"], saveY = saved["globals"]["savePlayerY"];
  EXPECT_NEAR(saveX, (*atSave)["x"].get<double>(), 1e-9);
  EXPECT_GT(saveX, startX + 200);

  // Step 149 comes just before key 82 goes down at 150, so he is dead and not yet restarted.
  auto dead = runTo(149, replay);
  EXPECT_EQ(kid(dead), nullptr);
  EXPECT_EQ(count(dead, "objGameOver"), 1);
  EXPECT_EQ(dead["globals"]["death"], 1);
  EXPECT_NEAR(dead["globals"]["savePlayerX"].get<double>(), saveX, 1e-9);

  auto back = runTo(155, replay);
  const nlohmann::json* k = kid(back);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(count(back, "objGameOver"), 0);
  EXPECT_NEAR((*k)["x"].get<double>(), saveX, 1e-9);
  // Height gets a pixel of slack, while x must match the save.
  EXPECT_NEAR((*k)["y"].get<double>(), saveY, 1.0);
  EXPECT_EQ(back["globals"]["death"], 1);
}

}  // namespace
