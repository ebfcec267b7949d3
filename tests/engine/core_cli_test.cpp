// The headless runner as a program: arguments, replay files, dumps, exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

struct RunResult {
  int code = -1;
  std::string out;  // stdout and stderr together
};

RunResult run(const std::string& args) {
  RunResult r;
  std::string cmd = std::string(QLMR_BIN) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = pclose(p);
  r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

std::string temp(const std::string& name) { return ::testing::TempDir() + "qlmr_core_cli_" + name; }

std::string slurp(const std::string& f) {
  std::ifstream in(f);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write(const std::string& f, const std::string& s) { std::ofstream(f) << s; }

TEST(CoreCli, BadInputGivesCodeTwoAndSaysWhy) {
  std::string bad = temp("bad.replay");
  write(bad, "# a comment\n3 down 37\n5 sideways 37\n");
  std::string dir = temp("data");
  struct Case {
    std::string args, must_say;
  };
  std::vector<Case> cases = {
      {"--headless --room rMenuu --steps 2", "rMenu"},
      {"--headless --room rMenu --steps 2 --replay " + bad, bad + ":3"},
      {"--headless --room rMenu --steps 2 --replay " + temp("missing.replay"), "missing.replay"},
      {"--headless --steps ten", "--steps"},
      {"--headless --frobnicate", "--frobnicate"},
      {"--headless --steps 2 --dump /nonexistent-dir/x/dump.json", "dump.json"},
  };
  for (auto& c : cases) {
    RunResult r = run(c.args + " --data-dir " + dir);
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.must_say), std::string::npos) << c.args << "\n" << r.out;
  }
}

TEST(CoreCli, DumpIsDeterministicAndShaped) {
  std::string rp = temp("ok.replay");
  write(rp, "1 down 39  # right\n4 up 39\n2 down 32769\n");
  std::string a = temp("a.json"), b = temp("b.json"), dir = temp("data2");
  std::string args = "--headless --room rMenu --steps 7 --seed 5 --replay " + rp + " --data-dir " + dir + " --dump ";
  ASSERT_EQ(run(args + a).code, 0);
  ASSERT_EQ(run(args + b).code, 0);
  std::string ja = slurp(a);
  EXPECT_EQ(ja, slurp(b));
  auto j = nlohmann::json::parse(ja);
  EXPECT_EQ(j["room"], "rMenu");
  EXPECT_EQ(j["step"], 7);
  EXPECT_TRUE(j["globals"].is_object());
  EXPECT_TRUE(j["instances"].is_array());
  for (auto& inst : j["instances"]) {
    for (const char* k : {"object", "id", "x", "y", "xprevious", "yprevious", "hspeed", "vspeed", "speed",
                          "direction", "gravity", "sprite_index", "image_index", "image_xscale", "image_yscale",
                          "image_angle", "image_alpha", "depth", "visible", "solid", "persistent", "alarm", "vars"})
      EXPECT_TRUE(inst.contains(k)) << k;
  }
}

}  // namespace
