// The first room plays from its start to the next room without a death, with
// the puzzle in the order its description gives (the whole stage's route is
// not written yet).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

TEST(OsvikRoute, TheFirstRoomPlaysThroughToTheMiddleRoom) {
  std::string tmp = ::testing::TempDir() + "qlmr_osvik_route00";
  std::string cmd = std::string(QLMR_BIN) + " --headless --room rOsvik_00 --replay " + QLMR_SOURCE_DIR +
                    "/tests/stages/osvik/route_00.txt --until room=rOsvik_01 --steps 1200 --data-dir " + tmp +
                    " --dump " + tmp + ".json > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(tmp + ".json");
  nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["room"], "rOsvik_01");
  EXPECT_EQ(d["globals"]["death"], 0);
  EXPECT_EQ(d["globals"]["saveRoom"], "rOsvik_01") << "the new room's Kid saved on arrival";
}

}  // namespace
