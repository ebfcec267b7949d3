// What the boss-fight searches share: their common options, booting the world
// and playing the prefix replay, judging moves in forked copies of the world,
// and writing the found keys out as spans of a replay section. Each search
// keeps its own scoring (the boss's health, aiming, its moves).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/replay.h"

namespace fight {

// The options the greedy searches share.
struct Options {
  std::string room, replay, out;
  int stage = -1, workers = 4;
  long long max_steps = 6000;
  unsigned seed = 0;
  std::vector<int> jumps{0, 3, 6};  // the jump lengths a move may hold
  bool few_jumps = false;           // jump only when staying down is not safe
};
// Takes `--a v` when it is one of the shared options.
bool parse_option(const std::string& a, const std::string& v, Options& o);
int to_int(const std::string& v);  // --workers and the like

// An empty data directory, the assets and the prefix replay; 0 or the exit code.
struct Session {
  std::string dir;
  engine::Replay prefix;
};
int open_session(const char* tool, const std::string& replay, Session& s);
void close_session(const Session& s);

// Boots headless and deterministic, as the runner does.
bool boot(const char* tool, unsigned seed, const std::string& room, int stage);

// Plays the prefix to its last input, which must leave the Kid in its last
// section's room; `from` is the section step of the first found step. 0 or the exit code.
int play_prefix(const char* tool, const engine::Replay& prefix, bool stage_poll, long long& from);

// Appends each key's held runs, one per step from section step `from`, as
// spans of `section`, and keeps the events in order.
struct KeyTrack {
  const char* binding;
  std::vector<bool> held;
};
void append_spans(engine::Replay& r, int section, long long from, const std::vector<KeyTrack>& keys);

// Runs `f` in a forked copy of the world (killed after `secs`, 0 for never)
// and gives what it returned; `fallback` when the copy gave nothing.
template <class R, class F>
R in_fork(unsigned secs, R fallback, F f) {
  int fd[2];
  if (pipe(fd) != 0) return fallback;
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    alarm(secs);
    R r = f();
    (void)!write(fd[1], &r, sizeof r);
    _exit(0);
  }
  close(fd[1]);
  R r = fallback;
  if (pid > 0) {
    if (read(fd[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r = fallback;
    waitpid(pid, nullptr, 0);
  }
  close(fd[0]);
  return r;
}

// Runs job(i) for every i < out.size() in forked copies, `workers` at a time,
// into out[i] (left as it was when a copy gives nothing). Once enough(out[i])
// holds no more are started. False when no pipe could be had.
bool fork_each_raw(size_t n, int workers, unsigned secs, size_t size, const std::function<void(size_t, void*)>& job,
                   const std::function<void*(size_t)>& slot, const std::function<bool(size_t)>& enough);
template <class R, class Job>
bool fork_each(std::vector<R>& out, int workers, unsigned secs, Job job,
               const std::function<bool(const R&)>& enough = nullptr) {
  return fork_each_raw(
      out.size(), workers, secs, sizeof(R), [&](size_t i, void* r) { *static_cast<R*>(r) = job(i); },
      [&](size_t i) -> void* { return &out[i]; }, [&](size_t i) { return enough && enough(out[i]); });
}

// The greedy look-ahead: moves of kLen steps, each judged by the escapes that
// may follow it; the scoring comes from the search's own callbacks.
constexpr int kLen = 6;
struct Keys {
  bool left, right, jump, shoot;
};
struct Move {
  int dir = 0;   // -1, 0, 1
  int jump = 0;  // steps the jump is held from the first
  bool shoot = true;
  int delay = 0;  // steps the jump key waits (a press moved a step later)
  // A scripted move: these keys, a step each, instead of the fields above (a
  // full jump and a double jump at its top take longer than a short move).
  std::vector<Keys> script;
  int length() const { return script.empty() ? kLen : static_cast<int>(script.size()); }
};
struct Verdict {
  int alive = 0;  // 0 dead in the move, 1 alive but no escape lives, 2 an escape lives
  double left = 1e9, left_now = 1e9, aim_now = 1e9, aim_ahead = 1e9;
};
struct Greedy {
  Greedy(std::function<double()> l, std::function<double()> a, std::function<bool()> w)
      : left(std::move(l)), aim(std::move(a)), won(std::move(w)) {}
  std::vector<int> jumps{0, 3, 6};
  bool long_jumps = false;     // a jump held past the move goes on holding a held key
  unsigned escape_secs = 4;    // an escape that never finishes is dropped
  bool win_removes_kid = false;  // the win itself takes the Kid away (a fight that ends in a scene)
  double deaths = 0;           // deaths before the fight
  std::function<double()> left;  // how much boss is left, 0 when won
  std::function<double()> aim;   // how badly the Kid lines up for a shot
  std::function<bool()> won;
  // Scripted moves the search may take besides the short ones, asked afresh
  // before each choice (none when unset).
  std::function<std::vector<Move>()> extra_moves;
  // Above 0, each jump press the search keeps is checked as the route report
  // checks a fight's presses: moved a step either way, with the keys found after
  // it kept, the Kid must live this many steps on. A press that fails is banned
  // where it was chosen and the search backs up to there.
  long long moved_press_steps = 0;

  std::vector<Keys> timeline;  // per-step keys as they were held, for the replay
  bool jump_held = false;

  // With the callbacks set: opens the session, boots, plays the prefix and
  // takes the options' jumps; `from` is the section step of the first found step.
  // 0 or the exit code.
  int start(const char* tool, const Options& o, Session& s, long long& from);
  std::vector<Move> moves() const;
  void play(const Move& m, bool record, int steps = kLen);  // a scripted move plays it all
  bool kid_alive() const;
  // Plays `m`, then each escape in a fork for a few moves.
  Verdict judge(const Move& m);
  // As judge, but a move that presses jump counts as safe only when the same
  // press a step later is safe too: the route report moves every press of a
  // fight a step either way and wants the Kid to live on.
  Verdict judge_late_press_too(const Move& m);
  // The best verdict's index: alive first, then (with few_jumps) no jump, then
  // the boss weakest, then the aim.
  size_t pick(const std::vector<Verdict>& v, const std::vector<Move>& all, bool few_jumps) const;
  // The prefix with the timeline appended as spans to its last section.
  engine::Replay with_timeline(const engine::Replay& prefix, long long from) const;
  // The greedy search with backing up: every few moves the process forks a
  // checkpoint; a branch with no safe move exits and its checkpoint retries with
  // that move banned. `kept` writes what is found so far ("hp7" after a hit,
  // "survived" at the step limit alive). True in the process that won; false
  // with `rc` for main to return.
  bool search(const Options& o, const std::function<Verdict(const Move&)>& judge,
              const std::function<void(const std::string&)>& kept, int& rc);
};

}  // namespace fight
