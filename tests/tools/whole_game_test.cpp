// The whole-game replay: assembled from the stage routes by `qlmr_route whole`,
// and played from a plain start (no --room, no --stage) with an empty data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/replay.h"
#include "engine/io/files.h"
#include "hub/doors/doors.h"
#include "hub/menus/save_summary.h"
#include "stageflow/stage.h"
#include "stageflow/stageflow_fixture.h"
#include "tools/route/whole_game.h"

using namespace engine;

namespace {

constexpr int kFirstStarStage = 35;
constexpr int kFinalStage = 41;  // ends in the credits: no clear entry of its own, but the game clear
bool isStar(int stage) { return stage >= kFirstStarStage && stage < kFirstStarStage + 6; }

std::string replays() { return std::string(QLMR_SOURCE_DIR) + "/tests/replays/"; }

std::string slurp(const std::string& file) {
  std::ifstream f(file, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The stages the order file plays, in its order.
std::vector<int> orderedStages() {
  std::vector<int> out;
  std::istringstream in(slurp(replays() + "whole-game.order"));
  std::regex stage(R"(^stage\s+(\d\d)\b)");
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, stage)) out.push_back(std::stoi(m[1]));
  return out;
}

// A hub file beside the order, or in wip/ while it waits for the stages around it.
std::string hubFile(const std::string& name) {
  std::string committed = replays() + name;
  return std::filesystem::exists(committed) ? committed : replays() + "wip/" + name;
}

// Whether the order has `directive` as one of its lines (comments aside).
bool orderHas(const std::string& directive) {
  std::istringstream in(slurp(replays() + "whole-game.order"));
  std::regex ws(R"(\s+)");
  for (std::string line; std::getline(in, line);) {
    line = std::regex_replace(line.substr(0, line.find('#')), ws, " ");
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line == directive) return true;
  }
  return false;
}

TEST(WholeGame, CommittedReplayIsWhatTheToolMakesFromTheRoutes) {
  // The tool itself: it boots each stage with --stage to learn its generator state.
  std::string made = ::testing::TempDir() + "qlmr_whole_made_" + std::to_string(getpid()) + ".txt";
  std::string cmd = std::string(QLMR_ROUTE_BIN) + " whole " + replays() + "whole-game.order " + made + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  bool same = slurp(made) == slurp(replays() + "whole-game.txt");
  std::filesystem::remove(made);
  EXPECT_TRUE(same)
      << "tests/replays/whole-game.txt is stale: run build/qlmr_route whole tests/replays/whole-game.order";
}

// A star door the order enters before enough contest clears would leave the run at a locked door.
TEST(WholeGame, OrderMeetsEachStarDoorsClears) {
  int clears = 0, stars = 0;
  for (int stage : orderedStages()) {
    if (isStar(stage)) {
      double star = stage - kFirstStarStage;
      EXPECT_GE(clears, objMirvoLobbyStarStageDoor::clearsNeeded(star)) << "star stage " << stage;
      ++stars;
    } else if (stage == kFinalStage) {
      EXPECT_EQ(stars, 6) << "the final door opens to six crystal stars";
    } else {
      ++clears;
    }
  }
}

TEST(WholeGame, OrderErrorsNameTheirLine) {
  std::string dir = ::testing::TempDir() + "qlmr_whole_order_" + std::to_string(getpid());
  std::filesystem::create_directories(dir + "/sub");
  struct Case {
    const char* order;
    const char* says;
  } cases[] = {
      {"stage 00\n", ":1: the order starts with 'boot FILE'"},
      {"boot none.txt\n", ":1: cannot read none.txt"},
      {"boot b.txt\n10 right\n", ":2: an input outside a hub section"},
      {"boot b.txt\nstage 7\n", ":2: a stage is two digits"},
      {"boot b.txt\nstage 99\n", "an input before the first '@' section"},
      {"boot b.txt\nhub none.txt\n", ":2: cannot read none.txt"},
      {"hub b.txt\n", ":1: a hub section before 'boot'"},
      {"boot b.txt\nhub b.txt\n", "b.txt:1: an input before the first '@' section"},
      {"routes none\nboot b.txt\n", ":1: no folder none beside the order file"},
      {"routes sub\nboot b.txt\n", ":2: cannot read b.txt"},
      {"boot b.txt\nroutes\n", ":2: 'routes' takes one folder"},
      {"boot b.txt\nhub c.txt\n10 right\n", ":3: an input outside a hub section"},
  };
  std::ofstream(dir + "/b.txt") << "5 down 16\n";
  std::ofstream(dir + "/stage99.txt") << "5 right\n@rRoom\n1 jump\n";
  std::ofstream(dir + "/c.txt") << "@rRoom\n1 jump\n";
  for (const Case& c : cases) {
    std::ofstream(dir + "/o.order") << c.order;
    std::string err;
    auto entry = [](int, engine::RandomState& g, std::string&) {
      g = {};
      return true;
    };
    EXPECT_EQ(route::whole_game_assemble(dir + "/o.order", entry, err), "") << c.order;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.order << " gave: " << err;
  }
  std::filesystem::remove_all(dir);
}

// Inputs right after a stage go on in that stage's last room, before the next hub section.
TEST(WholeGame, InputsRightAfterAStageGoOnInItsLastRoom) {
  std::string dir = ::testing::TempDir() + "qlmr_whole_after_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/b.txt") << "5 down 16\n";
  std::ofstream(dir + "/stage98.txt") << "@rLast\n1 jump\n";
  std::ofstream(dir + "/o.order") << "boot b.txt\nstage 98\n500 down\n@rHub\n10 right\n";
  std::string err;
  auto entry = [](int, engine::RandomState& g, std::string&) {
    g = {};
    return true;
  };
  std::string text = route::whole_game_assemble(dir + "/o.order", entry, err);
  ASSERT_EQ(err, "");
  engine::Replay r;
  ASSERT_TRUE(engine::replay_parse(text, "w.txt", r, err)) << err;
  bool found = false;
  for (const engine::ReplayEvent& e : r.events)
    if (e.step == 500) {
      found = true;
      EXPECT_EQ(r.sections[static_cast<size_t>(e.section)].room, "rLast");
    }
  EXPECT_TRUE(found) << text;
  std::filesystem::remove_all(dir);
}

// A trial order in a subfolder plays the committed routes above it and, after
// `routes .`, a stage route of its own folder.
TEST(WholeGame, RoutesDirectiveSwitchesTheFolder) {
  std::string dir = ::testing::TempDir() + "qlmr_whole_routes_" + std::to_string(getpid());
  std::filesystem::create_directories(dir + "/wip");
  std::ofstream(dir + "/b.txt") << "5 down 16\n";
  std::ofstream(dir + "/stage01.txt") << "@rCommitted\n1 jump\n";
  std::ofstream(dir + "/wip/stage01.txt") << "@rTrial\n1 jump\n";
  std::ofstream(dir + "/wip/t.order") << "routes ..\nboot b.txt\nstage 01\nroutes .\nstage 01\n";
  auto entry = [](int, engine::RandomState& g, std::string&) {
    g = {};
    return true;
  };
  std::string err, made = route::whole_game_assemble(dir + "/wip/t.order", entry, err);
  EXPECT_EQ(err, "");
  size_t committed = made.find("@rCommitted"), trial = made.find("@rTrial");
  EXPECT_NE(committed, std::string::npos) << made;
  EXPECT_NE(trial, std::string::npos) << made;
  EXPECT_LT(committed, trial);
  std::filesystem::remove_all(dir);
}

// The secret floor's fourteen boxes and the secrets each needs.
struct Box {
  const char* kind;  // "Hat" or "Pet"
  int id;
  double need;
  std::string name() const { return std::string(kind) + " " + std::to_string(id); }
};
constexpr Box kSecretFloorBoxes[] = {{"Hat", 0, 1},  {"Hat", 1, 2},  {"Hat", 2, 3},  {"Pet", 0, 4},  {"Hat", 3, 6},
                                     {"Hat", 4, 8},  {"Hat", 5, 10}, {"Pet", 1, 12}, {"Hat", 6, 14}, {"Hat", 7, 16},
                                     {"Pet", 2, 18}, {"Hat", 8, 21}, {"Hat", 9, 24}, {"Pet", 3, 27}};

// The room of the section after the replay's first visit to `floor`, when that
// room is entered there for the first time (so --until room= stops right after it).
std::string roomAfterFirstVisit(const Replay& r, const std::string& floor) {
  std::vector<std::string> seen;
  for (size_t i = 0; i + 1 < r.sections.size(); ++i) {
    seen.push_back(r.sections[i].room);
    if (r.sections[i].room != floor) continue;
    const std::string& next = r.sections[i + 1].room;
    return std::find(seen.begin(), seen.end(), next) == seen.end() ? next : "";
  }
  return "";
}

class WholeGameRun : public sfx::StageflowTest {};

// Plays `file`'s sections in process from the state the test made, until `room` is
// entered or `limit` steps have run.
void playSections(const std::vector<std::string>& files, const std::string& room, long long limit) {
  std::string text;
  for (const std::string& f : files) text += slurp(f) + "\n";
  Replay r;
  std::string err;
  ASSERT_TRUE(replay_parse(text, files.front(), r, err)) << err;
  ReplayPlayer p(r);
  p.after_step(0, room_get_name(engine::room));
  for (long long s = 1; s <= limit && room_get_name(engine::room) != room; ++s) {
    p.before_step(s);
    fx::step();
    p.after_step(s, room_get_name(engine::room));
  }
}

// From the sixth star door to the final door, which wants all six crystal stars: the
// run cannot bring them there until star stage 40's route is whole, so the stars are
// set as its clear leaves them and the Kid comes back through that stage's exit.
TEST_F(WholeGameRun, FinalDoorWalkFromTheSixthStarDoorEntersTheFinalStage) {
  ASSERT_TRUE(play("rPulkoF01"));
  global.totalStagesCleared = 34;
  for (auto& s : global.crystalStar) s = 1;
  global.stage = 40;
  scrExitStage();
  playSections({hubFile("whole-final-door.txt")}, "rFinalStage", 2000);
  EXPECT_EQ(roomName(), "rFinalStage");
  EXPECT_EQ(global.stage, 41);
  EXPECT_EQ(global.death, 0);
}

// After the credits: the reception's elevator to the star floor, up to the minigame
// door and on to the full-completion box, then the pause menu's cosmetics page, whose
// back saves the crown. The run reaches the credits only once the final stage is in
// the order, so this starts them with the globals a full clear leaves.
TEST_F(WholeGameRun, AfterTheCreditsTheCrownIsTakenAndSaved) {
  ASSERT_TRUE(play("rCredits"));
  for (int i = 0; i < static_cast<int>(global.totalNumberOfStages); ++i) global.stageCleared[i] = 1;
  for (auto& s : global.secretItem) s = 1;
  for (auto& s : global.crystalStar) s = 1;
  global.gameClear = 1;
  global.stage = 41;
  global.totalStagesCleared = global.totalNumberOfStages;
  global.totalSecretsFound = global.secretItemTotal;
  global.totalCrystalStarsFound = global.totalNumberOfCrystalStars;
  playSections({hubFile("whole-reception-crown.txt"), hubFile("minigame-crown.txt")}, "", 16000);
  EXPECT_EQ(roomName(), "rMinigameFloor");
  EXPECT_EQ(global.stage, 42) << "the credits hand over to the hub";
  EXPECT_EQ(global.playerHat[13], 1) << "the full-completion box";
  EXPECT_EQ(global.currentPlayerHat, 13) << "worn from the cosmetics page";
  EXPECT_EQ(global.gamePaused, 0);
  nlohmann::json save = nlohmann::json::parse(base64_decode(slurp(saveFile())), nullptr, false);
  ASSERT_FALSE(save.is_discarded());
  EXPECT_EQ(save["savePlayerHat[13]"], 1) << "the crown is not in the save";
  EXPECT_EQ(save["saveGameClear"], 1);
  EXPECT_EQ(save["currentPlayerHat"], 13);
  EXPECT_EQ(menuSummaryFromText(slurp(saveFile())).completion_target, 100);
  EXPECT_EQ(global.death, 0);
}

TEST_F(WholeGameRun, ClearsEveryStageInTurnFromANewGame) {
  ASSERT_TRUE(play("rTestHub"));
  std::string file = replays() + "whole-game.txt";
  std::string dir = ::testing::TempDir() + "qlmr_whole_game_" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string dump = dir + "/dump.json", log = dir + "/run.log";
  Replay r;
  std::string err;
  ASSERT_TRUE(replay_load(file, r, err)) << err;
  // Beside the whole run, a second one stops as the first secret-floor visit ends.
  std::string after_early = roomAfterFirstVisit(r, "rLobbyBonusFloor");
  ASSERT_FALSE(after_early.empty()) << "the replay visits the secret floor and then a floor not seen before";
  std::string early_dir = dir + "/early", early_dump = early_dir + "/dump.json";
  std::filesystem::create_directories(early_dir);
  std::string early_cmd = std::string(QLMR_BIN) + " --headless --replay " + file + " --data-dir " + early_dir +
                          " --until room=" + after_early + " --dump " + early_dump + " > /dev/null 2>&1";
  auto early_run = std::async(std::launch::async, [early_cmd] { return std::system(early_cmd.c_str()); });
  std::string cmd = std::string(QLMR_BIN) + " --headless --replay " + file + " --data-dir " + dir + " --dump " +
                    dump + " > " + log + " 2>&1";
  int rc = std::system(cmd.c_str());
  ASSERT_EQ(early_run.get(), 0) << early_cmd;
  ASSERT_EQ(rc, 0) << slurp(log);
  nlohmann::json j = nlohmann::json::parse(slurp(dump));
  auto& g = j["globals"];

  // The first section that never started is where the run went astray; the one
  // before it is the last room the run reached as planned.
  std::smatch m;
  std::string out = slurp(log);
  if (std::regex_search(out, m, std::regex(R"(:(\d+): the section @(\S+) never started)"))) {
    int line = std::stoi(m[1]);
    std::string last = "the start";
    for (const ReplaySection& s : r.sections)
      if (s.line > 0 && s.line < line) last = "@" + s.room + " (line " + std::to_string(s.line) + ")";
    FAIL() << "astray after " << last << ": expected room " << m[2] << " (whole-game.txt line " << line
           << "), actual room " << j["room"].get<std::string>() << " when the run ended at step " << j["step"];
  }
  int intended = 0;
  for (const ReplaySection& s : r.sections) intended += s.deaths_intended;
  EXPECT_LE(g["death"].get<double>(), intended) << "deaths the replay does not declare";

  // The first secret-floor visit: every box its secrets meet is open, the others
  // (one of them tried) still shut.
  nlohmann::json early = nlohmann::json::parse(slurp(early_dump));
  ASSERT_EQ(early["room"], after_early);
  double early_found = early["globals"]["totalSecretsFound"].get<double>();
  bool some_shut = false;
  for (const Box& b : kSecretFloorBoxes) {
    some_shut = some_shut || b.need > early_found;
    EXPECT_EQ(early["globals"][std::string("player") + b.kind][static_cast<size_t>(b.id)],
              b.need <= early_found ? 1 : 0)
        << "first secret-floor visit with " << early_found << " secrets: " << b.name();
  }
  EXPECT_TRUE(some_shut) << "the first visit should come while some boxes are still locked";

  nlohmann::json save = nlohmann::json::parse(base64_decode(slurp(dir + "/Data/save1")), nullptr, false);
  ASSERT_FALSE(save.is_discarded()) << "no readable save in slot 1";
  std::vector<int> stages = orderedStages();
  ASSERT_FALSE(stages.empty());
  for (int stage : stages) {
    if (stage == kFinalStage) continue;
    // A star stage's clear is kept as its crystal star: its stageCleared entry lives
    // only until the next load (the final stage's route restarts once), as the save
    // holds the contest stages' entries alone.
    if (stage < kFirstStarStage) {
      EXPECT_EQ(g["stageCleared"][static_cast<size_t>(stage)], 1) << "stage " << stage << " is not cleared";
      EXPECT_EQ(save["saveStageClear[" + std::to_string(stage) + "]"], 1) << "stage " << stage << " not in the save";
    } else {
      EXPECT_EQ(g["crystalStar"][static_cast<size_t>(stage - kFirstStarStage)], 1) << "star stage " << stage;
    }
    for (double id : stageSecretIds(stage)) {
      EXPECT_EQ(g["secretItem"][static_cast<size_t>(id)], 1) << "stage " << stage << ": secret " << id;
      EXPECT_EQ(save["saveSecretItem[" + std::to_string(static_cast<int>(id)) + "]"], 1)
          << "stage " << stage << ": secret " << id << " not in the save";
    }
  }
  // The star stages hold a crystal star each, numbered in stage order; they are not
  // counted among the contest stages' clears.
  size_t contest = 0, star_stages = 0;
  for (int stage : stages) {
    if (stage == kFinalStage) continue;
    if (!isStar(stage)) {
      ++contest;
      continue;
    }
    ++star_stages;
    std::string star = std::to_string(stage - kFirstStarStage);
    EXPECT_EQ(g["crystalStar"][static_cast<size_t>(stage - kFirstStarStage)], 1) << "crystal star " << star;
    EXPECT_EQ(save["saveCrystalStar[" + star + "]"], 1) << "crystal star " << star << " not in the save";
  }
  EXPECT_EQ(save["saveTotalStagesCleared"], static_cast<double>(contest));

  // The secret floor's fourteen boxes, which the order visits late in the run: each
  // box whose secret count is met by then must be open, in the globals and the save.
  double found = g["totalSecretsFound"].get<double>();
  for (const Box& b : kSecretFloorBoxes) {
    if (b.need > found) continue;
    EXPECT_EQ(g[std::string("player") + b.kind][static_cast<size_t>(b.id)], 1) << "secret floor box: " << b.name();
    EXPECT_EQ(save[std::string("savePlayer") + b.kind + "[" + std::to_string(b.id) + "]"], 1)
        << "secret floor box not in the save: " << b.name();
  }
  // The first visit's refused box opened at a later one.
  for (const Box& b : kSecretFloorBoxes)
    if (b.need > early_found && b.need <= found) {
      EXPECT_EQ(g[std::string("player") + b.kind][static_cast<size_t>(b.id)], 1)
          << "the box the first visit found locked is still shut: " << b.name();
    }

  // The minigame floor's three boxes, opened after a round past their best scores;
  // the crown of full completion stays shut before the game is cleared.
  double best = g["lobbyMinigameHighScore"].get<double>();
  EXPECT_EQ(save["lobbyMinigameHighScore"], best);
  EXPECT_GE(best, 1200) << "the minigame round no longer reaches the third box: find it again as tests/replays/minigame-whole-game.txt says";
  const struct {
    int hat;
    double score;
  } minigame_boxes[] = {{10, 800}, {11, 1000}, {12, 1200}};
  for (const auto& b : minigame_boxes) {
    if (b.score > best) continue;
    std::string hat = std::to_string(b.hat);
    EXPECT_EQ(g["playerHat"][static_cast<size_t>(b.hat)], 1) << "minigame box: hat " << hat;
    EXPECT_EQ(save["savePlayerHat[" + hat + "]"], 1) << "minigame box not in the save: hat " << hat;
  }
  if (g["gameClear"] != 1) {
    EXPECT_EQ(save["savePlayerHat[13]"], 0) << "the full-completion box opened early";
  }
  // The final stage ends in the credits, which hand the run back to the hub.
  if (std::find(stages.begin(), stages.end(), kFinalStage) != stages.end()) {
    EXPECT_EQ(g["gameClear"], 1) << "the final stage was played but the game is not cleared";
    EXPECT_EQ(save["saveGameClear"], 1) << "the game clear is not in the save";
    EXPECT_EQ(g["stage"], 42) << "the credits did not hand the run back to the hub";
  }
  // After them the crown: owned, worn from the cosmetics page, and saved by its back.
  const bool crown = orderHas("hub minigame-crown.txt");
  if (crown) {
    EXPECT_EQ(g["playerHat"][13], 1) << "the full-completion box";
    EXPECT_EQ(save["savePlayerHat[13]"], 1) << "the crown is not in the save";
    EXPECT_EQ(save["currentPlayerHat"], 13) << "the crown is not worn in the save";
  }

  // The save menu's completion for slot 1, against what the order plays.
  double secrets = 0;
  for (int stage : stages) secrets += static_cast<double>(stageSecretIds(stage).size());
  double stars = static_cast<double>(star_stages);
  EXPECT_EQ(save["saveTotalCrystalStarsFound"], stars) << "star doors entered";
  EXPECT_EQ(save["saveTotalSecretsFound"], secrets);
  SaveSummary menu = menuSummaryFromText(slurp(dir + "/Data/save1"));
  double want = std::floor(100.0 / 74 * (static_cast<double>(contest) + secrets + stars + g["gameClear"].get<double>()));
  EXPECT_EQ(menu.completion_target, want) << "completion on the save menu";
  if (crown) {
    EXPECT_EQ(menu.completion_target, 100) << "the crown box opens only at full completion";
  }
  int clock = static_cast<int>(g["time"].get<double>());
  std::printf("whole game: %lld steps, in-game clock %d:%02d:%02d, slot 1 at %.0f%%\n", j["step"].get<long long>(),
              clock / 3600, clock / 60 % 60, clock % 60, menu.completion_target);
  std::filesystem::remove_all(dir);
}

}  // namespace
