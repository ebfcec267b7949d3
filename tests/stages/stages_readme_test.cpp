// stages/README.md is the stage table as a reader wants it (number, title, maker,
// folder, first room, route, tests). It is made here from the table and the tree,
// so a renamed folder, a moved room or a new route shows up as a failing test.
// QLMR_WRITE_STAGES_README=1 makes the test write the file instead of checking it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = QLMR_SOURCE_DIR;

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Room name -> the game file whose QLMR_ROOM defines it.
std::map<std::string, fs::path> roomDefinitions() {
  std::map<std::string, fs::path> out;
  const std::regex def(R"(QLMR_ROOM\((\w+)\))");
  for (const char* top : {"frame", "player", "gimmicks", "stageflow", "hub", "stages", "star", "final"})
    for (auto& e : fs::recursive_directory_iterator(kRoot / top)) {
      if (e.path().extension() != ".cpp") continue;
      std::string text = readFile(e.path());
      for (std::sregex_iterator m(text.begin(), text.end(), def), end; m != end; ++m)
        out.emplace((*m)[1], fs::relative(e.path(), kRoot));
    }
  return out;
}

// A stage's folder: stages/<handle>/ for contest stages, else the top folder.
std::string stageFolder(const fs::path& file) {
  auto it = file.begin();
  std::string top = (it++)->string();
  if (top == "stages" && it != file.end()) return top + "/" + it->string() + "/";
  return top + "/";
}

// Its tests mirror the folder (tests/stages/<name>/ where the code is not under stages/).
std::string testFolder(const std::string& folder) {
  if (fs::is_directory(kRoot / "tests" / folder)) return "tests/" + folder;
  std::string name = fs::path(folder).parent_path().filename().string();
  if (fs::is_directory(kRoot / "tests/stages" / name)) return "tests/stages/" + name + "/";
  return "";
}

std::string code(const std::string& s) { return s.empty() ? "-" : "`" + s + "`"; }

struct Row {
  std::string title, maker, folder, firstRoom;
};

std::vector<Row> stageRows() {
  std::vector<Row> rows;
  auto defs = roomDefinitions();
  std::istringstream in(readFile(kRoot / "assets/data/qlmr_stage_info.txt"));
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cols;
    std::stringstream cs(line);
    for (std::string c; std::getline(cs, c, '\t');) cols.push_back(c);
    if (cols.size() < 4) continue;
    auto d = defs.find(cols[3]);
    rows.push_back({cols[0], cols[1], d == defs.end() ? "" : stageFolder(d->second), cols[3]});
  }
  return rows;
}

std::string readmeText(const std::vector<Row>& rows) {
  std::ostringstream o;
  o << "# Stages\n\n"
       "One row a stage of the stage table (`assets/data/qlmr_stage_info.txt`; the row is\n"
       "the stage's number in `--stage NN`, `stageCleared[NN]` and its route's file name):\n"
       "its title and maker as the game shows them, the folder of its code (the folder\n"
       "that defines its first room), its route (`tests/replays/`) and its tests.\n\n"
       "A test writes this file from the table and the tree\n"
       "(`tests/stages/stages_readme_test.cpp`); after a change run\n"
       "`QLMR_WRITE_STAGES_README=1 build/qlmr_tests --gtest_filter='StagesReadme.*'`.\n\n"
       "| # | Title | Maker | Folder | First room | Route | Tests |\n"
       "|---|---|---|---|---|---|---|\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
    std::string route = "tests/replays/stage" + nn + ".txt";
    if (!fs::exists(kRoot / route)) route.clear();
    const Row& r = rows[i];
    o << "| " << nn << " | " << r.title << " | " << r.maker << " | " << code(r.folder) << " | " << code(r.firstRoom)
      << " | " << code(route) << " | " << code(r.folder.empty() ? "" : testFolder(r.folder)) << " |\n";
  }
  return o.str();
}

TEST(StagesReadme, IsTheStageTableWithEachStagesFolderRouteAndTests) {
  auto rows = stageRows();
  ASSERT_GE(rows.size(), 40u) << "the stage table did not read";
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_FALSE(rows[i].folder.empty()) << "no code defines the first room of stage " << i << ", "
                                         << rows[i].firstRoom;
  std::string want = readmeText(rows);
  fs::path file = kRoot / "stages/README.md";
  if (std::getenv("QLMR_WRITE_STAGES_README")) std::ofstream(file) << want;
  // The first line that differs, rather than both files whole.
  std::istringstream have(readFile(file)), need(want);
  std::string a, b;
  for (int line = 1; std::getline(need, b); ++line) {
    if (!std::getline(have, a)) a = "(end of file)";
    if (a != b) {
      ADD_FAILURE() << "stages/README.md:" << line << " is out of date (rerun with QLMR_WRITE_STAGES_README=1)\n  has:  "
                    << a << "\n  want: " << b;
      return;
    }
  }
  EXPECT_FALSE(std::getline(have, a)) << "stages/README.md has lines after the table";
}

TEST(StagesReadme, EveryStageFolderHasARow) {
  std::set<std::string> named;
  for (auto& r : stageRows()) named.insert(r.folder);
  for (auto& e : fs::directory_iterator(kRoot / "stages")) {
    if (!e.is_directory()) continue;
    std::string folder = "stages/" + e.path().filename().string() + "/";
    EXPECT_TRUE(named.count(folder)) << folder << " holds no stage's first room";
  }
}

}  // namespace
