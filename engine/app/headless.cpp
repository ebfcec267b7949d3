// Runs the game without a window: boots as usual, steps with scripted input,
// writes the state dump.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/app/replay.h"
#include "engine/assets/assets.h"
#include "engine/io/files.h"

namespace engine {

namespace fs = std::filesystem;

int stage_entry_prepare(const AppOptions& opt, WorldOptions& w);

namespace {
size_t edit_distance(const std::string& a, const std::string& b) {
  std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    cur[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t sub = prev[j - 1] + (std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                                          std::tolower(static_cast<unsigned char>(b[j - 1]))
                                      ? 0
                                      : 1);
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, sub});
    }
    std::swap(prev, cur);
  }
  return prev[b.size()];
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::vector<std::string> room_near_names(const std::string& name, size_t max) {
  std::vector<std::pair<size_t, std::string>> scored;
  std::string ln = lower(name);
  for (int i = 0; i < room_count(); ++i) {
    std::string r = room_get_name(i);
    size_t d = edit_distance(name, r);
    if (!ln.empty() && lower(r).find(ln) != std::string::npos) d = std::min<size_t>(d, 1);
    if (d <= std::max<size_t>(3, name.size() / 3)) scored.push_back({d, r});
  }
  std::stable_sort(scored.begin(), scored.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (size_t i = 0; i < scored.size() && i < max; ++i) out.push_back(scored[i].second);
  return out;
}

namespace {

// The dump is written after the whole run: a folder that is not there is told at once.
bool dump_target_ok(const std::string& file) {
  if (file.empty()) return true;
  std::error_code ec;
  fs::path p(file), dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  std::string why;
  if (!fs::is_directory(dir, ec)) why = "the folder " + dir.string() + " does not exist";
  else if (fs::is_directory(p, ec)) why = file + " is a folder";
  if (why.empty()) return true;
  std::fprintf(stderr, "qlmr2: --dump %s: %s; nothing was run\n", file.c_str(), why.c_str());
  return false;
}

// --room or --stage on a player's slot plays over what is saved there: the save is first
// copied beside it (<slot>.bak). A copy left by an earlier run is never overwritten, as it
// may be the only one of the player's own save; then the run is refused.
bool keep_used_slot(const AppOptions& opt) {
  if (opt.slot <= 0 || (opt.room.empty() && opt.stage < 0) || data_dir_in_use()) return true;
  std::string slot = data_path("Data\\save" + std::to_string(opt.slot)), bak = slot + ".bak";
  struct stat st {};
  if (::lstat(slot.c_str(), &st) != 0) return true;  // an empty slot
  std::string text, why;
  if (::lstat(bak.c_str(), &st) == 0) why = bak + " is there from before; move it away to play on this slot";
  else if (!read_file(slot, text, kMaxSaveFileBytes)) why = "it cannot be copied (" + read_file_error() + ")";
  else if (!write_file_atomic(bak, text, &why)) why = "it cannot be copied to " + bak + " (" + why + ")";
  if (why.empty()) {
    std::fprintf(stderr, "qlmr2: --slot %d: the save in %s is kept as %s\n", opt.slot, slot.c_str(), bak.c_str());
    return true;
  }
  std::fprintf(stderr, "qlmr2: --slot %d: %s holds a save and %s; nothing was run\n", opt.slot, slot.c_str(),
               why.c_str());
  return false;
}

}  // namespace

int app_start_world(const AppOptions& opt, bool headless) {
  if (!dump_target_ok(opt.dump)) return 2;
  if (!opt.data_dir.empty()) set_data_dir(opt.data_dir);
  // Held until the program ends; a copy without the lock (another copy has it, or the
  // folder cannot hold it) plays without writing into it, and so removes nothing either.
  if (lock_data_dir() == DataDirLock::Held) remove_stale_temporaries();
  if (!keep_used_slot(opt)) return 2;
  std::string err;
  if (!assets_load(&err)) {
    std::fprintf(stderr, "qlmr2: assets: %s\n", err.c_str());
    return 1;
  }
  if (!opt.room.empty() && room_get_index(opt.room) < 0) {
    std::string msg = "qlmr2: unknown room '" + opt.room + "'";
    auto near = room_near_names(opt.room, 8);
    if (!near.empty()) {
      msg += "; near names:";
      for (auto& n : near) msg += " " + n;
    }
    std::fprintf(stderr, "%s\n", msg.c_str());
    return 2;
  }
  WorldOptions w;
  w.headless = headless;
  // A replay replays: in a window too it draws the numbers a headless run draws.
  w.deterministic = headless || !opt.replay.empty();
  w.seed = opt.seed;
  w.start_room = opt.room;
  w.slot = opt.slot;
  w.start_at = opt.start_at;
  w.start_x = opt.start_x;
  w.start_y = opt.start_y;
  if (opt.seed_given) w.deterministic = true;
  if (int rc = stage_entry_prepare(opt, w)) return rc;
  if (!world().start(w)) {
    std::fprintf(stderr, "qlmr2: %s\n", world().error().c_str());
    return 1;
  }
  return 0;
}

int run_headless(const AppOptions& opt) {
  Replay replay;
  std::string err;
  if (!opt.replay.empty() && !replay_load(opt.replay, replay, err)) {
    std::fprintf(stderr, "qlmr2: %s\n", err.c_str());
    return 2;
  }
  std::vector<UntilCondition> until(opt.until.size());
  for (size_t i = 0; i < until.size(); ++i) until_parse(opt.until[i], until[i], err);
  if (int rc = app_start_world(opt, true)) return rc;
  for (const UntilCondition& c : until)
    if (c.room && room_get_index(c.name) < 0) {
      std::fprintf(stderr, "qlmr2: --until: unknown room '%s'\n", c.name.c_str());
      return 2;
    }
  World& w = world();
  ReplayPlayer player(replay);
  // With a replay and no step count, the replay says when the run is over.
  bool by_replay = opt.steps < 0 && !opt.replay.empty();
  auto step = [&] { return static_cast<long long>(w.step_count()); };
  while (!w.ended() && (opt.steps < 0 || step() < opt.steps) && !(by_replay && player.done(step()))) {
    if (int rc = stage_entry_poll()) return rc;
    player.before_step(step() + 1);
    w.step();
    player.after_step(step(), room_get_name(room));
    bool stop = false;
    for (const UntilCondition& c : until) {
      stop = stop || until_holds(c, err);
      if (!err.empty()) {
        std::fprintf(stderr, "qlmr2: %s\n", err.c_str());
        return 2;
      }
    }
    if (stop) break;
  }
  if (int rc = stage_entry_poll()) return rc;
  for (int s : player.waiting())
    std::fprintf(stderr, "qlmr2: %s:%d: the section @%s never started: the run did not enter that room\n",
                 replay.file.c_str(), replay.sections[static_cast<size_t>(s)].line,
                 replay.sections[static_cast<size_t>(s)].room.c_str());
  if (!opt.dump.empty() && !write_dump(opt.dump)) {
    std::fprintf(stderr, "qlmr2: cannot write the dump to %s\n", opt.dump.c_str());
    return 2;
  }
  return 0;
}

}  // namespace engine
