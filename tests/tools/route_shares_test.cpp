// Killer shares: the report counts the placed killers the Kid's way passes within
// two cells of, draws the way over the room's map, and the share table holds every
// stage room at its share, the rooms laid out to be crossed at half or says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/internal.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objWarps.h"
#include "stageflow/rooms_common.h"
#include "stageflow/stageflow_fixture.h"
#include "tools/route/route.h"

using namespace engine;

namespace {

// A walk along a floor to a warp under three hanging spikes: two hang 44 px above
// the Kid's head, one 76 px (out of two cells); a fourth made by the room's code is
// no placed piece and not counted.
class RouteShares : public sfx::StageflowTest {
 protected:
  route::RouteReport walk(const std::string& text, const std::string& map_prefix = "") {
    fx::reset();
    global = Globals{};
    input_reset();
    const int end = fx::room("rShareFixtureEnd", [](RoomDef& r) { sfroom::testRoomLook(r); });
    fx::room("rShareFixture", [end](RoomDef& r) {
      sfroom::testRoomLook(r);
      r.place<objPlayerStart>(32, 448);
      sfroom::blockRow(r, 0, 480, 25);
      r.place<objSpikeDown>(160, 384);
      r.place<objSpikeDown>(320, 352);
      r.place<objSpikeDown>(480, 384);
      r.place<objWarp>(736, 448, [end](objWarp& w) { w.roomTo = end; });
      r.creation_code = [] { instance_create(608, 384, objSpikeDown::kIndex); };
    });
    EXPECT_TRUE(play("rShareFixture"));
    Replay r;
    std::string err;
    EXPECT_TRUE(replay_parse(text, "fixture.txt", r, err)) << err;
    route::ReportPlan plan;
    plan.slack = false;
    plan.map_prefix = map_prefix;
    return route::report_route(r, plan);
  }
};

TEST_F(RouteShares, CountsThePlacedKillersTheWayPassesWithinTwoCells) {
  route::RouteReport rep = walk("@rShareFixture\n0-299 right\n");
  ASSERT_EQ(rep.final_room, "rShareFixtureEnd") << rep.text();
  ASSERT_GE(rep.shares.size(), 2u) << rep.text();
  EXPECT_EQ(rep.shares[0].room, "rShareFixture");
  EXPECT_EQ(rep.shares[0].killers, 3) << rep.text();
  EXPECT_EQ(rep.shares[0].passed, 2) << rep.text();
  EXPECT_EQ(rep.shares[1].room, "rShareFixtureEnd");
  EXPECT_EQ(rep.shares[1].killers, 0);
  EXPECT_NE(rep.text().find("rShareFixture  0.67 (2 of 3)"), std::string::npos) << rep.text();

  // Stopping short of the last spike, and the restart making every spike anew: the
  // room still holds three killers, and one passed.
  rep = walk("@rShareFixture\n0-60 right\n80 restart\n");
  ASSERT_FALSE(rep.shares.empty());
  EXPECT_EQ(rep.shares[0].killers, 3) << rep.text();
  EXPECT_EQ(rep.shares[0].passed, 1) << rep.text();
}

TEST_F(RouteShares, DrawsTheWayOverTheRoomsMap) {
  const std::string prefix = ::testing::TempDir() + "qlmr_share_map_" + std::to_string(getpid()) + "-";
  walk("@rShareFixture\n0-299 right\n", prefix);
  gfx::Image img;
  ASSERT_TRUE(gfx::load_png(prefix + "rShareFixture.png", img));
  ASSERT_EQ(img.w, 800);
  ASSERT_EQ(img.h, 608);
  auto at = [&](int x, int y) { return img.px[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)] & 0xffffffu; };
  auto red = [](uint32_t c) { return (c & 0xff) > 180 && (c >> 8 & 0xff) < 120; };
  const uint32_t white = 0xffffff, yellow = 0x00e6ff;  // as bytes R G B in the low three
  // The way along the floor, the walls under it, the spikes red, the one never passed ringed.
  int way = 0;
  for (int x = 100; x < 700; ++x)
    for (int y = 440; y < 480; ++y) way += at(x, y) == white;
  EXPECT_GT(way, 600);
  EXPECT_TRUE(red(at(176, 400)));
  EXPECT_TRUE(red(at(336, 368)));
  EXPECT_EQ(at(320, 352), yellow);
  EXPECT_NE(at(160, 384), yellow);
  const uint32_t floor = at(400, 496);
  EXPECT_TRUE((floor & 0xff) == (floor >> 8 & 0xff) && floor != 0) << std::hex << floor;  // grey
  std::filesystem::remove(prefix + "rShareFixture.png");
  std::filesystem::remove(prefix + "rShareFixtureEnd.png");
}

TEST(ShareTable, HoldsEachRoomToItsRowAndKeepsTheMarksWhenWritten) {
  const std::string file = ::testing::TempDir() + "qlmr_share_table_" + std::to_string(getpid()) + ".txt";
  std::ofstream(file) << "# head\n"
                         "stage01 rA 0.40\n"
                         "stage01 rB 0.50 crossed\n"
                         "stage01 rGone 0.20\n"
                         "stage01 rC - crossed\n"
                         "stage02 rA 0.90 crossed a dense field of small spikes\n";
  route::ShareTable t;
  std::string err;
  ASSERT_TRUE(route::read_share_table(file, t, err)) << err;
  ASSERT_EQ(t.rows.size(), 5u);
  EXPECT_EQ(t.rows[4].reason, "a dense field of small spikes");
  EXPECT_FALSE(t.rows[3].killers);

  struct Case {
    std::vector<route::RoomShare> measured;
    std::vector<std::string> faults;  // each a piece of one fault, in order
  };
  const Case cases[] = {
      {{{"rA", 10, 4}, {"rB", 2, 1}, {"rGone", 5, 1}, {"rC", 0, 0}}, {}},
      {{{"rA", 10, 3}, {"rB", 2, 1}, {"rGone", 5, 1}, {"rC", 0, 0}}, {"skirts rA: it passes 0.30 (3 of 10"}},
      {{{"rA", 10, 4}, {"rB", 2, 1}, {"rGone", 5, 1}, {"rC", 0, 0}, {"rNew", 4, 4}}, {"no row for rNew"}},
      {{{"rA", 10, 9}, {"rB", 4, 2}, {"rC", 0, 0}}, {"holds rGone for stage01, which no longer plays it"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got = route::share_faults(t, "stage01", c.measured);
    ASSERT_EQ(got.size(), c.faults.size()) << (got.empty() ? "" : got[0]);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NE(got[i].find(c.faults[i]), std::string::npos) << got[i];
  }

  // Written anew: a route's rows are its measured rooms, shares rounded down, marks and reasons kept.
  route::share_rows_update(t, "stage02", {{"rA", 3, 1}});
  ASSERT_TRUE(route::write_share_table(file, t));
  ASSERT_TRUE(route::read_share_table(file, t, err)) << err;
  ASSERT_EQ(t.header, std::vector<std::string>{"# head"});
  const route::ShareRow& a2 = t.rows.back();
  EXPECT_EQ(a2.route, "stage02");
  EXPECT_DOUBLE_EQ(a2.share, 0.33);
  EXPECT_TRUE(a2.crossed);
  EXPECT_EQ(a2.reason, "a dense field of small spikes");
  // A crossed room held below half with no reason is a fault of the table itself.
  ASSERT_EQ(route::share_table_faults(t).size(), 0u);
  t.rows.push_back({"stage03", "rD", 0.2, true, true, ""});
  t.rows.push_back({"stage03", "rD", 0.2, true, false, ""});
  const std::vector<std::string> bad = route::share_table_faults(t);
  ASSERT_EQ(bad.size(), 2u);
  EXPECT_NE(bad[0].find("no reason"), std::string::npos);
  EXPECT_NE(bad[1].find("two rows"), std::string::npos);
  std::filesystem::remove(file);

  // Damaged rows are named by line.
  std::ofstream(file) << "stage01 rA 1.5\n";
  EXPECT_FALSE(route::read_share_table(file, t, err));
  EXPECT_NE(err.find(":1:"), std::string::npos) << err;
  std::filesystem::remove(file);
}

// The committed table: every crossed room at half or a reason, no row twice, and a
// route file behind every route it names (the routes' reports measure the rest).
TEST(ShareTable, TheCommittedTableHoldsItsOwnRules) {
  const std::filesystem::path dir = std::filesystem::path(QLMR_SOURCE_DIR) / "tests" / "replays";
  route::ShareTable t;
  std::string err;
  ASSERT_TRUE(route::read_share_table((dir / "shares.txt").string(), t, err)) << err;
  EXPECT_GT(t.rows.size(), 300u);
  for (const std::string& f : route::share_table_faults(t)) ADD_FAILURE() << f;
  for (const route::ShareRow& r : t.rows)
    EXPECT_TRUE(std::filesystem::exists(dir / (r.route + ".txt"))) << r.route << " " << r.room;
}

}  // namespace
