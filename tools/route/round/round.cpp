// minigame_round: finds the Kid's keys for a whole minigame round, to a high score.
//
//   minigame_round --replay PREFIX [--room NAME] [--out FILE] [--workers N]
//                  [--candidates N] [--seed S] [--golden POINTS]
//   minigame_round --whole WHOLE --visit VISIT [--workers N] ...
//
// PREFIX ends on the minigame floor with the Kid landing on the start button
// (from a plain start when no --room is given, as the whole-game replay runs).
// With --whole and --visit the prefix is the assembled whole-game replay WHOLE up
// to VISIT's round marker line (VISIT being a file the order takes with `hub`),
// and the round found is written into VISIT between that line and the next
// marker, in place of the round there.
// The round is searched window by window: from the world as it stands, many
// short key plans are each played in a forked copy and followed by a stretch
// with the Kid standing, and the plan that leaves the best score (a golden ball
// still in play counted as worth --golden more) gives its first steps; the rest
// of it is tried again, changed and fresh, in the next window. The round's draws
// are the run's own, so a plan found after one prefix holds only after it.
// Written out: the prefix's last section with the round's keys added.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/replay.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "hub/cosmetics/minigame.h"
#include "hub/cosmetics/minigame_balls.h"
#include "tools/fight/fight.h"
#include "tools/route/route.h"

using namespace engine;

namespace {

constexpr const char* kTool = "minigame_round";

struct Keys {
  signed char dir = 0;  // -1 left, 0 none, 1 right
  bool jump = false;
};
using Plan = std::vector<Keys>;

constexpr const char* kRoundMark = "# ---- the round";
constexpr const char* kAfterMark = "# ---- after the round";

struct Settings {
  std::string room, replay, out, whole, visit;
  int workers = 3, candidates = 48;
  unsigned seed = 1;
  double golden = 60;
  int horizon = 48, commit = 16, settle = 60;
};

objMirvoMinigameCannonController* controller() { return first<objMirvoMinigameCannonController>(); }

// Shots every other step all round: bullets only ever touch the golden balls.
bool shoot_at(long long step) { return step % 2 == 0; }

void press(const Keys& k, long long step) {
  route::set_keys(k.dir, k.jump, shoot_at(step));
  world().step();
}

double value(double golden) {
  double v = global.lobbyMinigameScore;
  with<objMirvoMinigameGoldenBall>([&](objMirvoMinigameGoldenBall& b) {
    if (b.shrink == 0) v += golden;
  });
  return v;
}

// A plan of `len` steps: runs of one direction, some starting with a jump
// (a jump needs the key up first, so a press never merges into the last one).
Plan random_plan(std::mt19937& rng, int len, bool jump_held) {
  Plan p;
  std::uniform_int_distribution<int> dir(-1, 1), run(3, 18), hold(0, 5);
  const int holds[] = {0, 2, 5, 9, 14, 20};
  while (static_cast<int>(p.size()) < len) {
    int d = dir(rng), n = run(rng), h = holds[hold(rng)];
    for (int i = 0; i < n; ++i) {
      bool j = i < h;
      if (i == 0 && j && jump_held) j = false;
      p.push_back({static_cast<signed char>(d), j});
      jump_held = j;
    }
  }
  p.resize(static_cast<size_t>(len));
  return p;
}

// The plan with one stretch of it replaced by a fresh one.
Plan mutate(std::mt19937& rng, const Plan& base) {
  Plan p = base;
  std::uniform_int_distribution<size_t> at(0, p.size() - 1);
  size_t a = at(rng), n = std::min(p.size() - a, static_cast<size_t>(4 + rng() % 16));
  Plan fresh = random_plan(rng, static_cast<int>(n), a > 0 && p[a - 1].jump);
  std::copy(fresh.begin(), fresh.end(), p.begin() + static_cast<long>(a));
  return p;
}

bool read_text(const std::string& file, std::string& out) {
  std::ifstream f(file, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

// The whole-game replay's text up to the visit's round marker, and the visit's text
// split around its round: false with a message when a marker is missing.
bool split_visit(const Settings& s, std::string& prefix, std::string& head, std::string& tail) {
  std::string whole, visit;
  if (!read_text(s.whole, whole) || !read_text(s.visit, visit)) {
    std::fprintf(stderr, "%s: cannot read %s or %s\n", kTool, s.whole.c_str(), s.visit.c_str());
    return false;
  }
  std::string name = std::filesystem::path(s.visit).filename().string();
  size_t copy = whole.find("# ---- " + name + "\n");
  size_t mark = copy == std::string::npos ? copy : whole.find(kRoundMark, copy);
  size_t vmark = visit.find(kRoundMark), vafter = visit.find(kAfterMark);
  if (mark == std::string::npos || vmark == std::string::npos || vafter == std::string::npos || vafter < vmark) {
    std::fprintf(stderr, "%s: %s needs its lines '%s' and '%s', and %s a copy of it\n", kTool, s.visit.c_str(),
                 kRoundMark, kAfterMark, s.whole.c_str());
    return false;
  }
  prefix = whole.substr(0, mark);
  head = visit.substr(0, vmark);
  tail = visit.substr(vafter);
  return true;
}

int run(Settings s) {
  std::string visit_head, visit_tail, prefix_file;
  if (!s.visit.empty()) {
    std::string text;
    if (!split_visit(s, text, visit_head, visit_tail)) return 2;
    char tmpl[] = "/tmp/minigame_round_prefix_XXXXXX";
    int fd = mkstemp(tmpl);
    if (fd < 0) return 1;
    close(fd);
    prefix_file = s.replay = tmpl;
    std::ofstream(prefix_file, std::ios::binary) << text;
  }
  fight::Session session;
  if (int rc = fight::open_session(kTool, s.replay, session)) return rc;
  if (!fight::boot(kTool, 0, s.room, -1)) return 1;
  // The prefix, to its last input (the whole game's is long).
  const Replay& prefix = session.prefix;
  ReplayPlayer p(prefix);
  auto step = [&] { return static_cast<long long>(world().step_count()); };
  while (!world().ended()) {
    if (stage_entry_poll()) return 1;
    p.before_step(step() + 1);
    if (p.all_applied() && p.waiting().empty()) break;
    world().step();
    p.after_step(step(), room_get_name(room));
  }
  const int section = static_cast<int>(prefix.sections.size()) - 1;
  if (room_get_name(room) != prefix.sections.back().room || p.origin(section) < 0) {
    std::fprintf(stderr, "%s: the prefix does not end in its last section's room\n", kTool);
    return 1;
  }
  // The Kid lands on the button: wait for the round.
  Plan walked;
  for (int i = 0; i < 600 && !(controller() && controller()->active != 0); ++i) {
    walked.push_back({});
    press({}, step() + 1);
  }
  if (!controller() || controller()->active == 0) {
    std::fprintf(stderr, "%s: no round started within 600 steps of the prefix's end\n", kTool);
    return 1;
  }
  const long long from = step() + 1 - p.origin(section) - static_cast<long long>(walked.size());
  std::fprintf(stderr, "%s: the round runs from step %lld of the section (run step %lld)\n", kTool,
               from + static_cast<long long>(walked.size()), step() + 1);

  std::mt19937 rng(s.seed);
  Plan played = walked, best_tail;
  while (controller() && controller()->active != 0) {
    bool held = !played.empty() && played.back().jump;
    std::vector<Plan> plans;
    if (!best_tail.empty()) {
      Plan t = best_tail;
      Plan more = random_plan(rng, s.horizon - static_cast<int>(t.size()), t.back().jump);
      t.insert(t.end(), more.begin(), more.end());
      plans.push_back(t);
      while (static_cast<int>(plans.size()) < s.candidates / 3) plans.push_back(mutate(rng, t));
    }
    while (static_cast<int>(plans.size()) < s.candidates) plans.push_back(random_plan(rng, s.horizon, held));
    const long long at = step();
    std::vector<double> vals(plans.size(), -1e9);
    fight::fork_each<double>(vals, s.workers, 30, [&](size_t i) {
      long long k = at;
      for (const Keys& key : plans[i]) press(key, ++k);
      for (int j = 0; j < s.settle; ++j) press({}, ++k);
      return value(s.golden);
    });
    size_t best = static_cast<size_t>(std::max_element(vals.begin(), vals.end()) - vals.begin());
    for (int j = 0; j < s.commit && controller() && controller()->active != 0; ++j) {
      played.push_back(plans[best][static_cast<size_t>(j)]);
      press(plans[best][static_cast<size_t>(j)], step() + 1);
    }
    best_tail.assign(plans[best].begin() + s.commit, plans[best].end());
    std::fprintf(stderr, "%s: round step %4.0f  score %4.0f  (best plan %.0f)\n", kTool, controller()->t,
                 global.lobbyMinigameScore, vals[best]);
  }
  route::release_keys();
  double score = global.lobbyMinigameScore;
  std::fprintf(stderr, "%s: the round ends with %.0f (best %.0f)\n", kTool, score, global.lobbyMinigameHighScore);

  // The section as the prefix had it, with the round's keys.
  Replay out;
  out.sections.push_back(prefix.sections.back());
  for (const ReplayEvent& e : prefix.events)
    if (e.section == section) {
      out.events.push_back(e);
      out.events.back().section = 1;
    }
  std::vector<fight::KeyTrack> keys = {{"left", {}}, {"right", {}}, {"jump", {}}, {"shoot", {}}};
  for (size_t i = 0; i < played.size(); ++i) {
    keys[0].held.push_back(played[i].dir < 0);
    keys[1].held.push_back(played[i].dir > 0);
    keys[2].held.push_back(played[i].jump);
    keys[3].held.push_back(shoot_at(p.origin(section) + from + static_cast<long long>(i)));
  }
  fight::close_session(session);
  if (!s.visit.empty()) {
    std::filesystem::remove(prefix_file);
    // Only the round's own keys go between the markers.
    Replay round;
    round.sections.push_back(prefix.sections.back());
    fight::append_spans(round, 1, from, keys);
    std::string lines = replay_format(round);
    lines = lines.substr(lines.find('\n') + 1);
    std::ofstream f(s.visit, std::ios::binary);
    f << visit_head << kRoundMark << " (found by minigame_round: it scores " << static_cast<int>(score) << ")\n"
      << lines << visit_tail;
    return f ? 0 : 1;
  }
  fight::append_spans(out, 1, from, keys);
  std::string text = "# found by minigame_round: a round scoring " + std::to_string(static_cast<int>(score)) +
                     "\n" + replay_format(out);
  if (s.out.empty()) {
    std::printf("%s", text.c_str());
    return 0;
  }
  std::ofstream f(s.out);
  f << text;
  return f ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--room") s.room = v;
    else if (a == "--replay") s.replay = v;
    else if (a == "--out") s.out = v;
    else if (a == "--workers") s.workers = std::max(1, std::atoi(v.c_str()));
    else if (a == "--candidates") s.candidates = std::max(3, std::atoi(v.c_str()));
    else if (a == "--seed") s.seed = static_cast<unsigned>(std::atoi(v.c_str()));
    else if (a == "--golden") s.golden = std::atof(v.c_str());
    else if (a == "--whole") s.whole = v;
    else if (a == "--visit") s.visit = v;
    else {
      std::fprintf(stderr, "%s: unknown option %s\n", kTool, a.c_str());
      return 2;
    }
  }
  if ((s.replay.empty() && (s.whole.empty() || s.visit.empty())) || argc % 2 == 0) {
    std::fprintf(stderr,
                 "usage: %s --replay PREFIX [--room NAME] [--out FILE] [--workers N] [--candidates N]\n"
                 "       [--seed S] [--golden POINTS]\n"
                 "       %s --whole WHOLE --visit VISIT [--workers N] ...\n",
                 kTool, kTool);
    return 2;
  }
  return run(s);
}
