// Kill during save: a real process writing the save slots and config.ini in a
// loop is killed with SIGKILL at random moments. After every kill each file is
// the previous complete one or the new complete one, and loads; the next start
// removes the temporaries the killed writes left.
//
// QLMR_KILL_TRIALS sets the number of trials (200 by default; 1000 or more
// for a long run).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frame/frame_fixture.h"
#include "frame/save.h"
#include "frame/scripts.h"

namespace fs = std::filesystem;

namespace {

// The writer's output, line by line.
class Writer {
 public:
  explicit Writer(const std::string& dir) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 1);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      close(fds[0]);
      close(fds[1]);
      execl(QLMR_SAVE_WRITER, QLMR_SAVE_WRITER, dir.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    fd_ = fds[0];
  }
  ~Writer() {
    kill_now();
    if (fd_ >= 0) close(fd_);
  }
  pid_t pid() const { return pid_; }
  // Reads until a line equal to `want` arrives; false on end of output or after the timeout.
  bool wait_for(const std::string& want, int timeout_ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      for (; next_ < lines_.size(); ++next_)
        if (lines_[next_] == want) return ++next_, true;
      int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
      if (left <= 0 || !read_some(left)) return false;
    }
  }
  void kill_now() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int st = 0;
    waitpid(pid_, &st, 0);
    pid_ = -1;
    while (read_some(1000)) {
    }
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  bool read_some(int timeout_ms) {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    char buf[4096];
    ssize_t n = read(fd_, buf, sizeof buf);
    if (n <= 0) return false;
    partial_.append(buf, static_cast<size_t>(n));
    size_t nl;
    while ((nl = partial_.find('\n')) != std::string::npos) {
      lines_.push_back(partial_.substr(0, nl));
      partial_.erase(0, nl + 1);
    }
    return true;
  }
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string partial_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

std::vector<fs::path> temporaries(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const fs::path& d : {dir, dir / "Data"}) {
    if (!fs::is_directory(d, ec)) continue;
    for (auto& e : fs::directory_iterator(d, ec))
      if (e.path().filename().string().find(".tmp") != std::string::npos) out.push_back(e.path());
  }
  return out;
}

class KillSave : public ffx::FrameTest {
 protected:
  // The number a complete file holds, or why it is not complete or does not load.
  bool read_value(const std::string& file, double& value, std::string& why) {
    std::string text = ffx::read_text((dir_ / "kill" / file).string());
    if (file == "config.ini") {
      // The writer writes [Misc] last: a file without it was cut short.
      size_t misc = text.find("[Misc]\r\nskipGameIntro=\"");
      size_t vol = text.find("Volume_level=\"");
      if (misc == std::string::npos || vol == std::string::npos) return why = "config.ini is incomplete", false;
      // Loaded by the game's own reader, from a copy in the test's data folder.
      ffx::write_text((dir_ / "config.ini").string(), text);
      global.volumeLevel = -1;
      scrLoadConfig();
      value = global.volumeLevel;
      return true;
    }
    if (!frameLoadSaveText(text)) return why = file + " does not load", false;
    value = global.death;
    return true;
  }
};

TEST_F(KillSave, EveryFileIsThePreviousOrTheNewCompleteOneAndLoads) {
  ASSERT_TRUE(boot());  // the save check of the game
  const char* env = std::getenv("QLMR_KILL_TRIALS");
  const int trials = env ? std::max(1, std::atoi(env)) : 200;
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  const std::vector<std::string> files = {"Data/save1", "Data/save2", "Data/save3", "config.ini"};
  std::string dir = (dir_ / "kill").string();
  fs::create_directories(dir);

  std::map<std::string, double> last;  // the value of the last complete write known to have landed
  std::vector<fs::path> left_behind;
  int failures = 0, killed_mid_write = 0, new_version = 0, writes = 0, window_us = 30000;
  auto fail = [&](int trial, const std::string& why) {
    if (++failures <= 10) ADD_FAILURE() << "trial " << trial << ": " << why;
  };
  for (int t = 0; t < trials; ++t) {
    Writer w(dir);
    ASSERT_GT(w.pid(), 0);
    ASSERT_TRUE(w.wait_for("ready", 20000)) << "the writer did not start";
    // This start removed what the last kill left behind.
    for (auto& p : left_behind)
      if (fs::exists(p)) fail(t, p.string() + " was left behind by the last kill and not removed");
    // Start-up may rewrite the config with the values it read; take the files as they are now.
    for (auto& f : files) {
      double v = 0;
      std::string why;
      if (!fs::exists(fs::path(dir) / f)) {
        if (last.count(f)) fail(t, f + " is gone");
      } else if (!read_value(f, v, why)) {
        fail(t, why + " at start");
      } else {
        last[f] = v;
      }
    }
    // Kills come at a random moment up to 30 ms after start-up; on a slow build or a
    // busy machine no write may finish that soon, so the window widens until one does.
    if (t > 0 && t % 20 == 0 && writes == 0 && window_us < 1000000) window_us *= 2;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, window_us)(rng)));
    w.kill_now();

    // What the writer finished before it died, and so what it was writing.
    std::map<std::string, long> done;
    for (auto& line : w.lines()) {
      std::istringstream in(line);
      std::string name;
      long n = 0;
      if (!(in >> name >> n)) continue;
      std::string f = name == "config" ? "config.ini" : "Data/" + name;
      done[f] = n;
      ++writes;
    }
    for (auto& f : files) {
      bool cfg = f == "config.ini";
      auto stored = [cfg](long n) { return static_cast<double>(cfg ? n % 101 : n); };
      if (done.count(f)) last[f] = stored(done[f]);
      double in_flight = stored(done.count(f) ? done[f] + 1 : 1);
      double v = 0;
      std::string why;
      if (!fs::exists(fs::path(dir) / f)) {
        if (last.count(f)) fail(t, f + " is gone after the kill");
        continue;
      }
      if (!read_value(f, v, why)) {
        fail(t, why + " after the kill");
      } else if (last.count(f) && v == last[f]) {
        // the previous complete file
      } else if (v == in_flight) {
        ++new_version;  // the write in flight landed whole before the kill
        last[f] = v;
      } else {
        fail(t, f + " holds " + std::to_string(v) + ", neither the previous nor the new file");
      }
    }
    left_behind = temporaries(dir);
    if (!left_behind.empty()) ++killed_mid_write;
  }
  // The start after the last kill cleans up too.
  {
    Writer w(dir);
    ASSERT_TRUE(w.wait_for("ready", 20000));
    for (auto& p : left_behind)
      if (fs::exists(p)) fail(trials, p.string() + " was left behind by the last kill and not removed");
  }
  std::printf("kill-during-save: %d trials (seed %u), %d completed writes, %d kills left a temporary, "
              "%d kills landed a write just made, %d failures\n",
              trials, seed, writes, killed_mid_write, new_version, failures);
  EXPECT_EQ(failures, 0);
  EXPECT_GT(writes, 0);
  EXPECT_GT(killed_mid_write, 0) << "no kill landed during a write; the test shows nothing";
}

}  // namespace
