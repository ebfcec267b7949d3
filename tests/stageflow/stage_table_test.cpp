// The stage table: the shipped file, and what the loader makes of damaged ones.
#include <set>

#include "assets/rooms.h"
#include "stageflow/stage.h"
#include "stageflow_fixture.h"

using namespace engine;

namespace {

class StageTable : public sfx::StageflowTest {
 protected:
  Value cell(int c, int s) { return ds_grid_get(global.stageData, c, s); }
  std::vector<double> ids(int s) { return stageSecretIds(s); }
};

// A well-formed line for stage s, with field `f` replaced when given.
std::string line(int s, int f = -1, const std::string& v = "") {
  std::vector<std::string> fields = {"Title " + std::to_string(s), "Maker", "note", "rTest1", "rLobbyFloor3",
                                     "none", "50.5", "7.25"};
  for (int j = 0; j < 6; ++j) {
    fields.push_back("40");
    fields.push_back("8.5");
  }
  if (f >= 0) fields[f] = v;
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? "\t" : "") + fields[i];
  return out;
}

std::string table(int lines, const std::string& sep = "\r\n") {
  std::string out;
  for (int s = 0; s < lines; ++s) out += (s ? sep : "") + line(s);
  return out;
}

TEST_F(StageTable, ShippedFileHasEveryStageWithRoomsThatExist) {
  debug_.clear();
  initAllStageData();
  EXPECT_TRUE(debug_.empty()) << debug_.front();
  std::set<double> secretIds;
  for (int s = 0; s < 43; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    EXPECT_TRUE(cell(0, s).is_string());
    EXPECT_FALSE(cell(0, s).str().empty());
    EXPECT_TRUE(room_exists(static_cast<int>(cell(3, s).real())));
    // The hub floor must be the one holding the stage's door.
    EXPECT_EQ(static_cast<int>(cell(4, s).real()), stageDefaultHubRoom(s));
    for (double id : ids(s)) {
      EXPECT_TRUE(secretIds.insert(id).second) << "secret " << id << " listed twice";
      EXPECT_LT(s, 35);
    }
    for (int j = 0; j < 6; ++j) EXPECT_TRUE(cell(9 + 2 * j, s).is_string());
  }
  EXPECT_EQ(secretIds.size(), 32u);
  EXPECT_EQ(*secretIds.begin(), 0);
  EXPECT_EQ(*secretIds.rbegin(), 31);
  // The stages whose first rooms the debug hub names.
  EXPECT_EQ(cell(3, 0).real(), rPulkoF01);
  EXPECT_EQ(cell(3, 13).real(), rKuvo_1);
  EXPECT_EQ(cell(3, 35).real(), rStarLevel1);
}

TEST_F(StageTable, SecretFieldForms) {
  struct Case {
    std::string field;
    std::vector<double> want;
    bool wellFormed;
  } cases[] = {
      {"none", {}, true},
      {"7", {7}, true},
      {"3,12,20", {3, 12, 20}, true},
      {"None", {}, false},   // not the word: read as ids, and it is none
      {"none ", {}, false},
      {"4,x,9", {4, 9}, false},
      {"", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field \"" + c.field + "\"");
    std::string t = line(0, 5, c.field);
    for (int s = 1; s < 43; ++s) t += "\r\n" + line(s);
    EXPECT_EQ(stageDataLoadText(t), c.wellFormed);
    EXPECT_EQ(ids(0), c.want);
    Value list = cell(5, 0);
    ASSERT_TRUE(ds_list_exists(list.real()));
    EXPECT_EQ(ds_list_size(list.real()), static_cast<double>(c.want.size()));
  }
}

// The doors show the difficulty (out of 100) and the rating (out of 10): a number past
// either end is told, with the line and field, and that end is used.
TEST_F(StageTable, DifficultyAndRatingOutsideTheirScale) {
  struct Case {
    int field;
    std::string text;
    double want;
    bool wellFormed;
  } cases[] = {
      {6, "81.3", 81.3, true}, {6, "100", 100, true},  {6, "1e308", 100, false}, {6, "-1", 0, false},
      {6, "101", 100, false},  {7, "10", 10, true},    {7, "10.5", 10, false},   {7, "-0.5", 0, false},
      {7, "abc", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " \"" + c.text + "\"");
    std::string t = line(0, c.field, c.text);
    for (int s = 1; s < 43; ++s) t += "\r\n" + line(s);
    debug_.clear();
    EXPECT_EQ(stageDataLoadText(t), c.wellFormed);
    EXPECT_EQ(cell(c.field, 0).real(), c.want);
    EXPECT_EQ(debugHas("line 0 field " + std::to_string(c.field) + ": "), !c.wellFormed);
  }
}

TEST_F(StageTable, TextsKeptByteForByteAndNumbersConverted) {
  std::string title = "  Caf\xC3\xA9 # Night  ";
  std::string t = "\xEF\xBB\xBF" + line(0, 0, title);
  for (int s = 1; s < 43; ++s) t += "\r\n" + line(s);
  ASSERT_TRUE(stageDataLoadText(t));
  EXPECT_EQ(cell(0, 0).str(), title);  // the byte-order mark is not part of it
  EXPECT_EQ(cell(6, 0).real(), 50.5);
  EXPECT_EQ(cell(7, 0).real(), 7.25);
  EXPECT_TRUE(cell(9, 0).is_string());
  EXPECT_EQ(cell(9, 0).str(), "8.5");
  EXPECT_EQ(cell(3, 0).real(), rTest1);
}

TEST_F(StageTable, LineFeedOnlyFileIsOneLine) {
  EXPECT_FALSE(stageDataLoadText(table(43, "\n")));
  EXPECT_TRUE(debugHas("LF only"));
  // Row 0's last field runs on into the next line.
  EXPECT_EQ(cell(19, 0).str(), "8.5\nTitle 1");
  // Rows without a line lead nowhere and list no secrets; leaving such a stage
  // still reaches the hub floor of its door.
  for (int s = 1; s < 43; ++s) {
    EXPECT_EQ(cell(3, s).real(), -1);
    EXPECT_TRUE(ids(s).empty());
  }
  EXPECT_EQ(stageExitRoom(7), rLobbyFloor5);
  EXPECT_EQ(stageExitRoom(38), rStarFloor);
}

TEST_F(StageTable, DamagedLinesAreReportedAndNeverLeadToMissingRooms) {
  std::string t;
  for (int s = 0; s < 44; ++s) {
    std::string l = line(s);
    if (s == 2) l = line(s, 4, "rNoSuchFloor");
    if (s == 3) l = line(s, 3, "sprWarp");  // an asset, but no room
    if (s == 5) l = "Short\tline";
    if (s == 43) l = line(99);
    t += (s ? "\r\n" : "") + l;
  }
  EXPECT_FALSE(stageDataLoadText(t));
  EXPECT_TRUE(debugHas("no room named \"rNoSuchFloor\""));
  EXPECT_TRUE(debugHas("no room named \"sprWarp\""));
  EXPECT_TRUE(debugHas("line 5 has 2 fields"));
  EXPECT_TRUE(debugHas("line 43 is past the last stage"));
  EXPECT_EQ(cell(4, 2).real(), -1);
  EXPECT_EQ(cell(3, 3).real(), -1);
  EXPECT_EQ(stageExitRoom(2), rLobbyFloor6);
  EXPECT_EQ(stageExitRoom(1), rLobbyFloor3);  // a good row keeps its own floor
  EXPECT_EQ(cell(0, 42).str(), "Title 42");   // the 44th line is not stored
  EXPECT_EQ(cell(0, 5).str(), "Short");
  EXPECT_TRUE(ids(5).empty());
}

TEST_F(StageTable, MissingFileGivesDebugLineAndSafeRows) {
  // The data folder of the test holds no table; read one that is not there.
  EXPECT_FALSE(stageDataLoadText(""));
  EXPECT_TRUE(debugHas("expected 43 lines"));
  for (int s = 0; s < 43; ++s) EXPECT_TRUE(room_exists(stageExitRoom(s)));
}

TEST_F(StageTable, CopyInTheDataFolderComesBeforeTheShippedFile) {
  // Read as the game's other text files are: the data folder first, so a run can bring its own.
  std::string t = line(0, 3, "rStageFlowTest");
  for (int s = 1; s < 43; ++s) t += "\r\n" + line(s);
  ASSERT_TRUE(write_file_atomic((dir_ / "qlmr_stage_info.txt").string(), t));
  initAllStageData();
  EXPECT_EQ(cell(3, 0).real(), rStageFlowTest);
  EXPECT_EQ(cell(0, 0).str(), "Title 0");
  std::filesystem::remove(dir_ / "qlmr_stage_info.txt");
  initAllStageData();
  EXPECT_EQ(cell(3, 0).real(), rPulkoF01);
}

}  // namespace
