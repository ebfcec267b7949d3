#include "tools/fight/fight.h"

#include <signal.h>
#include <sys/prctl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/app/app.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "tools/route/route.h"

namespace engine {
int stage_entry_prepare(const AppOptions& opt, WorldOptions& w);
}  // namespace engine

using namespace engine;

namespace fight {

int to_int(const std::string& v) { return std::atoi(v.c_str()); }

bool parse_option(const std::string& a, const std::string& v, Options& o) {
  if (a == "--room") o.room = v;
  else if (a == "--stage") o.stage = to_int(v);
  else if (a == "--replay") o.replay = v;
  else if (a == "--out") o.out = v;
  else if (a == "--workers") o.workers = std::max(1, to_int(v));
  else if (a == "--max-steps") o.max_steps = std::atoll(v.c_str());
  else if (a == "--seed") o.seed = static_cast<unsigned>(to_int(v));
  else if (a == "--few-jumps") o.few_jumps = v == "1";
  else if (a == "--jumps") {
    // Fewer jumps make a fight whose presses a step either way still do.
    o.jumps.clear();
    for (size_t at = 0; at <= v.size();) {
      size_t comma = std::min(v.find(',', at), v.size());
      o.jumps.push_back(to_int(v.substr(at, comma - at)));
      at = comma + 1;
    }
  } else {
    return false;
  }
  return true;
}

int open_session(const char* tool, const std::string& replay, Session& s) {
  std::string tmpl = std::string("/tmp/") + tool + "_XXXXXX";
  if (!mkdtemp(tmpl.data())) return 1;
  s.dir = tmpl;
  set_data_dir(s.dir);
  std::string err;
  if (!assets_load(&err)) {
    std::fprintf(stderr, "%s: assets: %s\n", tool, err.c_str());
    return 1;
  }
  if (!replay_load(replay, s.prefix, err)) {
    std::fprintf(stderr, "%s: %s\n", tool, err.c_str());
    return 2;
  }
  return 0;
}

void close_session(const Session& s) {
  if (!s.dir.empty()) std::filesystem::remove_all(s.dir);
}

bool boot(const char* tool, unsigned seed, const std::string& room, int stage) {
  WorldOptions w;
  w.headless = true;
  w.deterministic = true;
  w.seed = seed;
  w.start_room = room;
  if (stage >= 0) {
    AppOptions a;
    a.stage = stage;
    if (stage_entry_prepare(a, w)) return false;
  }
  if (!world().start(w)) {
    std::fprintf(stderr, "%s: %s\n", tool, world().error().c_str());
    return false;
  }
  return true;
}

int play_prefix(const char* tool, const Replay& prefix, bool stage_poll, long long& from) {
  ReplayPlayer p(prefix);
  long long n = 0;
  long long entered = -1;
  const std::string last_room = prefix.sections.back().room;
  while (!world().ended()) {
    if (stage_poll && stage_entry_poll()) return 1;
    p.before_step(n + 1);
    if (p.all_applied() && p.waiting().empty()) break;
    world().step();
    ++n;
    p.after_step(n, room_get_name(room));
    if (room_get_name(room) == last_room && entered < 0) entered = n + 1;
    if (room_get_name(room) != last_room) entered = -1;
    if (n > 200000) {
      std::fprintf(stderr, "%s: the prefix never ends\n", tool);
      return 1;
    }
  }
  if (entered < 0 || room_get_name(room) != last_room) {
    std::fprintf(stderr, "%s: the prefix does not end in %s\n", tool, last_room.c_str());
    return 1;
  }
  from = n + 1 - entered;
  return 0;
}

void append_spans(Replay& r, int section, long long from, const std::vector<KeyTrack>& keys) {
  for (const KeyTrack& k : keys)
    for (size_t t = 0; t < k.held.size();) {
      if (!k.held[t]) {
        ++t;
        continue;
      }
      size_t e = t;
      while (e + 1 < k.held.size() && k.held[e + 1]) ++e;
      ReplayEvent d;
      d.section = section;
      d.binding = k.binding;
      d.step = from + static_cast<long long>(t);
      d.down = true;
      r.events.push_back(d);
      ReplayEvent u = d;
      u.step = from + static_cast<long long>(e) + 1;
      u.down = false;
      r.events.push_back(u);
      t = e + 1;
    }
  std::stable_sort(r.events.begin(), r.events.end(), [](const ReplayEvent& a, const ReplayEvent& b) {
    return a.section != b.section ? a.section < b.section : a.step < b.step;
  });
}

bool fork_each_raw(size_t n, int workers, unsigned secs, size_t size, const std::function<void(size_t, void*)>& job,
                   const std::function<void*(size_t)>& slot, const std::function<bool(size_t)>& enough) {
  size_t next = 0;
  std::vector<std::pair<pid_t, std::pair<int, size_t>>> kids;
  std::vector<char> buf(size);
  bool done = false;
  while ((next < n && !done) || !kids.empty()) {
    while (!done && kids.size() < static_cast<size_t>(workers) && next < n) {
      int fd[2];
      if (pipe(fd) != 0) return false;
      pid_t pid = fork();
      if (pid == 0) {
        close(fd[0]);
        alarm(secs);
        job(next, buf.data());
        (void)!write(fd[1], buf.data(), size);
        _exit(0);
      }
      close(fd[1]);
      kids.push_back({pid, {fd[0], next}});
      ++next;
    }
    auto k = kids.front();
    kids.erase(kids.begin());
    if (read(k.second.first, buf.data(), size) == static_cast<ssize_t>(size))
      std::memcpy(slot(k.second.second), buf.data(), size);
    close(k.second.first);
    waitpid(k.first, nullptr, 0);
    if (enough(k.second.second)) done = true;
  }
  return true;
}

int Greedy::start(const char* tool, const Options& o, Session& s, long long& from) {
  if (int rc = open_session(tool, o.replay, s)) return rc;
  if (!boot(tool, o.seed, o.room, o.stage)) return 1;
  if (int rc = play_prefix(tool, s.prefix, o.stage >= 0, from)) return rc;
  route::release_keys();
  jumps = o.jumps;
  deaths = global.death;
  std::fprintf(stderr, "fight: from %s step %lld, boss left %.0f\n", s.prefix.sections.back().room.c_str(), from,
               left());
  return 0;
}

std::vector<Move> Greedy::moves() const {
  std::vector<Move> out;
  for (int dir : {0, 1, -1})
    for (int jump : jumps) out.push_back({dir, jump, true});
  return out;
}

void Greedy::play(const Move& m, bool record, int steps) {
  if (!m.script.empty()) {
    for (size_t i = 0; i < m.script.size(); ++i) {
      Keys k = m.script[i];
      if (i == 0 && k.jump && jump_held) k.jump = false;  // a press needs the key up first
      route::set_keys(k.left ? -1 : k.right ? 1 : 0, k.jump, k.shoot);
      jump_held = k.jump;
      if (record) timeline.push_back(k);
      world().step();
    }
    return;
  }
  for (int i = 0; i < steps; ++i) {
    bool jump = i >= m.delay && i < m.jump;
    // A new jump needs the key up for a step first; a long jump (held past the
    // move) may go on holding a held key, so a single jump can be a full one.
    if (i == 0 && m.jump > 0 && (!long_jumps || m.jump <= kLen) && jump_held) jump = false;
    bool shoot = m.shoot && i % 2 == 0;
    route::set_keys(m.dir, jump, shoot);
    jump_held = jump;
    if (record) timeline.push_back({m.dir < 0, m.dir > 0, jump, shoot});
    world().step();
  }
}

bool Greedy::kid_alive() const { return instance_exists(objPlayer::kIndex) && global.death <= deaths; }

Verdict Greedy::judge_late_press_too(const Move& m) {
  const bool fresh = m.jump > 0 && !(jump_held && m.jump > kLen);
  if (fresh) {
    Move late = m;
    late.delay = jump_held ? 2 : 1;
    if (in_fork(0, 0, [&]() { return judge(late).alive; }) < 2) {
      Verdict v = judge(m);
      v.alive = std::min(v.alive, 1);
      return v;
    }
  }
  return judge(m);
}

Verdict Greedy::judge(const Move& m) {
  Verdict v;
  play(m, false);
  if (win_removes_kid && won()) {
    v.alive = 2;
    v.left = v.left_now = 0;
    return v;
  }
  if (!kid_alive()) return v;
  v.alive = 1;
  v.left_now = left();
  v.aim_now = aim();
  if (won()) {
    v.alive = 2;
    v.left = 0;
    return v;
  }
  using Res = std::array<double, 3>;  // lives, boss left, best aim
  for (const Move& e : moves()) {
    Res res = in_fork(escape_secs, Res{0, 1e9, 1e9}, [&]() {
      Res r{0, 1e9, 1e9};
      bool ok = true;
      for (int k = 0; k < 6 && ok; ++k) {
        play(e, false);
        ok = kid_alive() || (win_removes_kid && won());
        if (ok) r[2] = std::min(r[2], aim());
        if (won()) break;
      }
      r[0] = ok ? 1 : 0;
      r[1] = left();
      return r;
    });
    if (res[0] > 0) {
      v.alive = 2;
      v.left = std::min(v.left, res[1]);
      v.aim_ahead = std::min(v.aim_ahead, res[2]);
    }
  }
  return v;
}

size_t Greedy::pick(const std::vector<Verdict>& verdicts, const std::vector<Move>& all, bool few_jumps) const {
  auto better = [&](size_t ia, size_t ib) {
    const Verdict& a = verdicts[ia];
    const Verdict& b = verdicts[ib];
    if (a.alive != b.alive) return a.alive > b.alive;
    // Every jump in a fight is a press the route report checks one step either way.
    if (few_jumps && a.alive == 2 && (all[ia].jump == 0) != (all[ib].jump == 0)) return all[ia].jump == 0;
    if (a.left_now != b.left_now) return a.left_now < b.left_now;
    if (a.left != b.left) return a.left < b.left;
    if (a.aim_ahead != b.aim_ahead) return a.aim_ahead < b.aim_ahead;
    return a.aim_now < b.aim_now;
  };
  size_t best = 0;
  for (size_t i = 1; i < verdicts.size(); ++i)
    if (better(i, best)) best = i;
  return best;
}

Replay Greedy::with_timeline(const Replay& prefix, long long from) const {
  Replay out = prefix;
  std::vector<KeyTrack> keys{{"left", {}}, {"right", {}}, {"jump", {}}, {"shoot", {}}};
  for (const Keys& k : timeline) {
    keys[0].held.push_back(k.left);
    keys[1].held.push_back(k.right);
    keys[2].held.push_back(k.jump);
    keys[3].held.push_back(k.shoot);
  }
  append_spans(out, static_cast<int>(out.sections.size()) - 1, from, keys);
  return out;
}

namespace {

bool read_all(int fd, void* buf, size_t n) {
  char* p = static_cast<char*>(buf);
  while (n > 0) {
    ssize_t r = read(fd, p, n);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

bool write_all(int fd, const void* buf, size_t n) {
  const char* p = static_cast<const char*>(buf);
  while (n > 0) {
    ssize_t r = write(fd, p, n);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

// A copy of the world as it stood before timeline step `from`, kept to replay
// the keys found since with one jump press moved.
struct Witness {
  pid_t pid = -1, owner = -1;
  int query = -1, answer = -1;
  size_t from = 0;
};

// A kept press waiting for enough keys after it to be checked.
struct PendingPress {
  size_t witness, at;  // the press's timeline step
  long long dec;       // the decision that chose it
  int move;
};

Witness fork_witness(const Greedy& g, size_t from) {
  Witness w;
  w.from = from;
  w.owner = getpid();
  int q[2], a[2];
  if (pipe(q) != 0) return w;
  if (pipe(a) != 0) {
    close(q[0]);
    close(q[1]);
    return w;
  }
  pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != w.owner) _exit(0);
    close(q[1]);
    close(a[0]);
    for (;;) {
      long long head[3];  // keys, press, end of its run (relative)
      if (!read_all(q[0], head, sizeof head)) _exit(0);
      std::vector<Keys> keys(static_cast<size_t>(head[0]));
      if (!read_all(q[0], keys.data(), keys.size() * sizeof(Keys))) _exit(0);
      int ok[2] = {0, 0};
      for (int k = 0; k < 2; ++k) {
        const long long d = k == 0 ? -1 : 1;
        ok[k] = in_fork(60, 0, [&]() {
          std::vector<Keys> moved = keys;
          for (long long i = head[1]; i < head[2]; ++i) moved[static_cast<size_t>(i)].jump = false;
          for (long long i = head[1]; i < head[2]; ++i)
            if (i + d >= 0 && i + d < head[0]) moved[static_cast<size_t>(i + d)].jump = true;
          for (const Keys& kk : moved) {
            route::set_keys(kk.left ? -1 : kk.right ? 1 : 0, kk.jump, kk.shoot);
            world().step();
            if (!g.kid_alive()) return 0;
          }
          return 1;
        });
      }
      if (!write_all(a[1], ok, sizeof ok)) _exit(0);
    }
  }
  close(q[0]);
  close(a[1]);
  if (pid < 0) {
    close(q[1]);
    close(a[0]);
    return w;
  }
  w.pid = pid;
  w.query = q[1];
  w.answer = a[0];
  return w;
}

void dismiss(Witness& w) {
  if (w.pid <= 0 || w.owner != getpid()) return;
  kill(w.pid, SIGKILL);
  waitpid(w.pid, nullptr, 0);
  close(w.query);
  close(w.answer);
  w.pid = -1;
}

}  // namespace

bool Greedy::search(const Options& o, const std::function<Verdict(const Move&)>& judge_move,
                    const std::function<void(const std::string&)>& kept, int& rc) {
  std::vector<Move> all = moves();
  const size_t n_short = all.size();
  long long steps = 0;
  // Backing up: every kCheck moves the process becomes a checkpoint that forks
  // the search on and waits. A search that finds no safe move exits with the
  // move it took first after its checkpoint, and the checkpoint tries again with
  // that move banned; once kRetries tries fail it backs up in turn.
  constexpr int kCheck = 5, kRetries = 3;
  constexpr int kBacked = 10;  // exit codes from here on: backed up, first move = code - kBacked
  constexpr int kNoMove = 99;  // not one move from the checkpoint lives
  // A kept press failed its check: the ban file names the decision and the
  // move, and each checkpoint passes it up to the one that made that decision.
  constexpr int kDeep = 98;
  const std::string ban_file = "/tmp/fight_ban_" + std::to_string(getpid());
  int first_move = -1;
  int moves_here = kCheck;  // the first thing the search does is set a checkpoint
  bool root = true;
  long long dec = 0;  // decisions taken so far
  std::vector<std::pair<long long, int>> banned;  // (decision, move)
  std::vector<Witness> witnesses;
  std::vector<PendingPress> pending;
  // Checks the pending presses with keys up to `need` steps after them (all
  // found keys when `all`); false when one fails, with the ban written.
  auto check_pending = [&](bool all) {
    for (size_t p = 0; p < pending.size();) {
      const PendingPress pp = pending[p];
      size_t end = pp.at;
      while (end < timeline.size() && timeline[end].jump) ++end;
      const size_t upto = pp.at + 1 + static_cast<size_t>(moved_press_steps);
      if (!all && (end >= timeline.size() || timeline.size() < upto)) {
        ++p;
        continue;
      }
      Witness& w = witnesses[pp.witness];
      const size_t stop = std::min(upto, timeline.size());
      long long head[3] = {static_cast<long long>(stop - w.from), static_cast<long long>(pp.at - w.from),
                           static_cast<long long>(end - w.from)};
      int ok[2] = {0, 0};
      if (w.pid > 0 && write_all(w.query, head, sizeof head) &&
          write_all(w.query, timeline.data() + w.from, (stop - w.from) * sizeof(Keys)))
        read_all(w.answer, ok, sizeof ok);
      if (!ok[0] || !ok[1]) {
        std::fprintf(stderr, "fight: the press at step %zu needs its exact step; backing up to it\n", pp.at);
        FILE* f = std::fopen(ban_file.c_str(), "w");
        if (f) {
          std::fprintf(f, "%lld %d\n", pp.dec, pp.move);
          std::fclose(f);
        }
        return false;
      }
      pending.erase(pending.begin() + static_cast<long>(p));
      bool used = false;
      for (const PendingPress& q : pending) used = used || q.witness == pp.witness;
      if (!used) dismiss(w);
    }
    return true;
  };
  while (!won() && steps < o.max_steps) {
    if (moves_here == kCheck) {
      const long long here = dec;
      std::vector<std::pair<long long, int>> ban_child;
      bool resumed = false;
      // A press that fails its check is one of many moves: more tries then.
      const int retries = moved_press_steps > 0 ? 2 * kRetries : kRetries;
      for (int tries = 0; tries < retries; ++tries) {
        std::fflush(stderr);
        pid_t pid = fork();
        if (pid == 0) {
          banned = ban_child;
          first_move = -1;
          moves_here = 0;
          root = false;
          resumed = true;
          break;
        }
        int st = 0;
        waitpid(pid, &st, 0);
        int code = WIFEXITED(st) ? WEXITSTATUS(st) : 1;
        if (code == 0) _exit(0);
        if (code < kBacked) _exit(code);
        if (code == kNoMove) break;
        if (code == kDeep) {
          long long bd = -1;
          int bm = -1;
          FILE* f = std::fopen(ban_file.c_str(), "r");
          if (f) {
            if (std::fscanf(f, "%lld %d", &bd, &bm) != 2) bd = -1;
            std::fclose(f);
          }
          if (bd < here || bd >= here + kCheck || bm < 0) {
            if (root) break;
            _exit(kDeep);
          }
          ban_child.push_back({bd, bm});
        } else {
          ban_child.push_back({here, code - kBacked});
        }
        std::fprintf(stderr, "fight: backed up to step %lld (try %zu)\n", steps, ban_child.size() + 1);
      }
      if (!resumed) {
        if (root) {
          std::fprintf(stderr, "fight: no way on from the start\n");
          rc = 1;
          return false;
        }
        _exit(first_move < 0 ? kNoMove : kBacked + first_move);
      }
    }
    all.resize(n_short);
    if (extra_moves)
      for (Move& m : extra_moves()) all.push_back(std::move(m));
    // Judge every move in parallel, `workers` at a time; a world that never
    // finishes its step is dropped (the machine may be busy).
    std::vector<Verdict> verdicts(all.size());
    if (!fight::fork_each(verdicts, o.workers, 60, [&](size_t i) { return judge_move(all[i]); })) {
      rc = 1;
      return false;
    }
    for (const auto& b : banned)
      if (b.first == dec && static_cast<size_t>(b.second) < verdicts.size())
        verdicts[static_cast<size_t>(b.second)].alive = 0;
    const size_t best = pick(verdicts, all, o.few_jumps);
    if (verdicts[best].alive < 2) {
      std::fprintf(stderr, "fight: step %lld: no move keeps the Kid safe, hp %.0f\n", steps, left());
      _exit(first_move < 0 ? kNoMove : kBacked + first_move);
    }
    if (moves_here == 0) first_move = static_cast<int>(best);
    ++moves_here;
    double before = left();
    const size_t start = timeline.size();
    if (moved_press_steps > 0) witnesses.push_back(fork_witness(*this, start));
    play(all[best], true);
    steps += all[best].length();
    if (moved_press_steps > 0) {
      const size_t mine = witnesses.size() - 1;
      for (size_t i = start; i < timeline.size(); ++i) {
        if (!timeline[i].jump || (i > 0 && timeline[i - 1].jump)) continue;
        // A press on the move's first step, moved earlier, needs the copy before.
        const size_t w = i > start || mine == 0 ? mine : mine - 1;
        pending.push_back({w, i, dec, static_cast<int>(best)});
      }
      if (mine > 0) {
        bool used = false;
        for (const PendingPress& q : pending) used = used || q.witness == mine - 1;
        if (!used) dismiss(witnesses[mine - 1]);
      }
      if (!check_pending(false)) _exit(kDeep);
    }
    ++dec;
    if (left() < before) {
      std::fprintf(stderr, "fight: %lld steps, boss left %.0f\n", steps, left());
      // So far: a later search can start from it.
      kept("hp" + std::to_string(static_cast<int>(left())));
    }
  }
  if (moved_press_steps > 0 && !check_pending(true)) _exit(kDeep);
  if (!won()) {
    // Survived to the step limit: kept, so a later search can start from it.
    kept("survived");
    _exit(first_move < 0 ? kNoMove : kBacked + first_move);
  }
  std::fprintf(stderr, "fight: won after %lld steps\n", steps);
  return true;
}

}  // namespace fight
