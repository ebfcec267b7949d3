// The route search: best-first over macro actions, each branch the real world.
//
// The searching process keeps the tree of nodes (a parent and a macro each) and
// never steps its own world. To expand a node it forks a child, which replays
// the node's macros from the start state and then, for each action, forks a
// grandchild that runs that action and writes its outcome down a pipe. Up to
// `workers` children run at once. With --copy resim the child boots a fresh
// world for every action instead of forking it.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <tuple>

#include "assets/ids/bedo.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"
#include "tools/route/route.h"

using namespace engine;

namespace route {

namespace {
// The Kid's keys, read from the bindings when a search starts (reading them is a
// walk over every global, too slow for every step).
std::array<int, 4> g_codes = {-1, -1, -1, -1};
void read_codes() {
  const char* names[4] = {"left", "right", "jump", "shoot"};
  for (size_t i = 0; i < 4; ++i) g_codes[i] = replay_binding_code(names[i]);
}

void want(int code, bool down) {
  if (code < 0) return;
  if (down == keyboard_check_direct(code)) return;
  if (down) keyboard_key_press(code);
  else keyboard_key_release(code);
}

constexpr int kDone = 3;

// Reads one numeric variable of an instance by the name its dump gives it.
class VarReader : public VarSink {
 public:
  explicit VarReader(const std::string& want) : want_(want) {}
  void put(std::string_view n, double v) override {
    if (n == want_) value = v, found = true;
  }
  void put(std::string_view, const std::string&) override {}
  void put(std::string_view, const std::vector<double>&) override {}
  void put(std::string_view, const std::vector<std::string>&) override {}
  void put(std::string_view, const std::vector<std::vector<double>>&) override {}
  double value = 0;
  bool found = false;

 private:
  const std::string& want_;
};

// What one action did, as the grandchild reports it.
struct Outcome {
  int node = 0, action = 0;
  int status = 0;  // 0 alive, 1 dead, 2 goal, kDone: the node's last action reported
  int ran = 0;     // steps the action ran (fewer when it reached the goal)
  int room = 0;
  bool kid = false;
  double x = 0, y = 0, vspeed = 0, djump = 0, grav = 0, h = 0;
};

struct Node {
  int parent = -1;
  Macro macro;
  long long steps = 0;  // from the start
  double h = 0;
};

std::vector<Macro> actions(bool shoot) {
  std::vector<Macro> out;
  for (int dir : {1, 0, -1})
    for (int jump : {0, 1, 4, 8, 14, 22})
      for (int steps : {6, 12})
        if (jump <= steps || jump >= 14) {
          int len = std::max(jump, steps);
          out.push_back({dir, jump, len, false});
          if (shoot) out.push_back({dir, jump, len, true});
        }
  std::sort(out.begin(), out.end(), [](const Macro& a, const Macro& b) {
    return std::tie(a.dir, a.jump, a.steps, a.shoot) > std::tie(b.dir, b.jump, b.steps, b.shoot);
  });
  out.erase(std::unique(out.begin(), out.end(),
                        [](const Macro& a, const Macro& b) {
                          return a.dir == b.dir && a.jump == b.jump && a.steps == b.steps && a.shoot == b.shoot;
                        }),
            out.end());
  return out;
}

struct Checker {
  const Goal& goal;
  int start_room;
  double deaths;
  int object;
  // Steps from the search's start to now (set by the child before each action).
  mutable long long at = 0;
  // A fight's goals depend on when as well as where.
  bool timed() const { return goal.kind == Goal::Var || goal.kind == Goal::Alive; }
  // A death ends a branch; so does leaving the room when the goal lies in it.
  bool dead() const {
    bool left = room != start_room && (goal.kind == Goal::Rect || goal.kind == Goal::NoneLeft || timed());
    return left || global.death > deaths || (!instance_exists(objPlayer::kIndex) && !leaving());
  }
  // A warp that takes the Kid away and changes the room some steps later (the
  // dream's white-out) leaves no Kid and counts no death meanwhile.
  bool leaving() const {
    static const int whiteOut = object_get_index("objFenkTransition");
    return (goal.kind == Goal::LeaveRoom || goal.kind == Goal::Room) && global.death <= deaths && whiteOut >= 0 &&
           instance_exists(whiteOut);
  }
  bool reached() const {
    switch (goal.kind) {
      case Goal::LeaveRoom: return room != start_room;
      case Goal::Room: return room_get_name(room) == goal.name;
      case Goal::Rect: {
        objPlayer* k = first<objPlayer>();
        return k && k->x >= goal.x1 && k->x <= goal.x2 && k->y >= goal.y1 && k->y <= goal.y2;
      }
      case Goal::Global: {
        std::string err;
        return until_holds(goal.cond, err);
      }
      case Goal::NoneLeft: return object >= 0 && instance_number(object) == 0;
      case Goal::Var: {
        Instance* i = object >= 0 ? instance_find(object, 0) : nullptr;
        if (!i) return false;
        VarReader r(goal.var);
        i->dump_vars(r);
        if (!r.found) return false;
        return goal.op == '<' ? r.value < goal.value : goal.op == '>' ? r.value > goal.value : req(r.value, goal.value);
      }
      case Goal::Alive: return static_cast<double>(at) >= goal.value;
    }
    return false;
  }
  // Distance, in steps at running speed, to what the goal points at.
  double h() const {
    objPlayer* k = first<objPlayer>();
    if (!k) return leaving() ? 0 : 1e9;
    // Living longer is the only way on: the deepest branch first.
    if (goal.kind == Goal::Alive) return std::max(0.0, goal.value - static_cast<double>(at));
    double tx = 0, ty = 0;
    bool have = false;
    if (goal.kind == Goal::Rect) {
      tx = std::clamp(static_cast<double>(k->x), goal.x1, goal.x2);
      ty = std::clamp(static_cast<double>(k->y), goal.y1, goal.y2);
      have = true;
    } else if (goal.kind == Goal::LeaveRoom || goal.kind == Goal::Room) {
      // Whatever takes the Kid out: the warp family (edge changers included) and
      // the other warps. Distance to the nearest point of each, so a long edge
      // strip pulls toward its near end rather than its middle.
      double best = 1e18;
      // Looked up once: h runs for every action tried.
      static const std::vector<int> exits = [] {
        std::vector<int> v;
        for (const char* kind : {"objRoomChanger", "objWarpNext", "objWarpStageClear", "objColoredWarp", "objFenkTwistWarp"})
          if (int i = object_get_index(kind); i >= 0) v.push_back(i);
        return v;
      }();
      for (int warp : exits) {
        for (Instance* w : instances_of(warp)) {
          // Heading for a named room: only the changers that lead there count.
          if (goal.kind == Goal::Room && w->is_a(objRoomChanger::kIndex) &&
              room_get_name(static_cast<int>(static_cast<objRoomChanger*>(w)->roomTo)) != goal.name)
            continue;
          double cx = std::clamp(static_cast<double>(k->x), w->bbox_left(), w->bbox_right());
          double cy = std::clamp(static_cast<double>(k->y), w->bbox_top(), w->bbox_bottom());
          double d = std::hypot(cx - k->x, cy - k->y);
          if (d < best) best = d, tx = cx, ty = cy, have = true;
        }
      }
    } else if (goal.kind == Goal::NoneLeft && object >= 0) {
      double best = 1e18;
      for (Instance* w : instances_of(object)) {
        double d = std::hypot(w->x - k->x, w->y - k->y);
        if (d < best) best = d, tx = w->x, ty = w->y, have = true;
      }
    }
    // In a room with no way to the goal room, a branch is far from it, not at it.
    if (!have) return goal.kind == Goal::Room ? 1e5 : 0;
    // Rising is slower than running: count height at a third of the speed.
    return std::fabs(tx - k->x) / 3.0 + std::fabs(ty - k->y) / 2.0;
  }
};

Outcome outcome_now(const Checker& c, int node, int action, int status, int ran) {
  Outcome o;
  o.node = node;
  o.action = action;
  o.status = status;
  o.ran = ran;
  o.room = room;
  if (objPlayer* k = first<objPlayer>()) {
    o.kid = true;
    o.x = k->x;
    o.y = k->y;
    o.vspeed = k->vspeed;
    o.djump = k->djump;
  }
  o.grav = global.grav;
  o.h = status == 2 ? 0 : c.h();
  return o;
}

// Runs `m`; stops on death or the goal. Status as in Outcome.
int run_checked(const Macro& m, const Checker& c, int& ran, long long& simulated) {
  int status = 0;
  ran = run_macro(m, [&] {
    ++simulated;
    ++c.at;
    if (c.dead()) status = 1;
    else if (c.reached()) status = 2;
    return status != 0;
  });
  return status;
}

void write_all(int fd, const void* p, size_t n) {
  const char* b = static_cast<const char*>(p);
  while (n > 0) {
    ssize_t w = ::write(fd, b, n);
    if (w <= 0) return;
    b += w;
    n -= static_cast<size_t>(w);
  }
}
}  // namespace

bool Goal::parse(const std::string& text, Goal& out, std::string& err) {
  out = Goal{};
  if (text == "exit") return true;
  if (text.rfind("room=", 0) == 0 && text.size() > 5) {
    out.kind = Room;
    out.name = text.substr(5);
    return true;
  }
  if (text.rfind("none=", 0) == 0 && text.size() > 5) {
    out.kind = NoneLeft;
    out.name = text.substr(5);
    return true;
  }
  if (text.rfind("var=", 0) == 0) {
    out.kind = Var;
    std::string rest = text.substr(4);
    size_t dot = rest.find('.'), op = rest.find_first_of("<=>");
    char tail = 0;
    if (dot != std::string::npos && op != std::string::npos && dot > 0 && op > dot + 1 &&
        std::sscanf(rest.c_str() + op + 1, "%lf%c", &out.value, &tail) == 1) {
      out.name = rest.substr(0, dot);
      out.var = rest.substr(dot + 1, op - dot - 1);
      out.op = rest[op];
      return true;
    }
    err = "goal '" + text + "': a variable goal is var=objKind.NAME<V (or = or >)";
    return false;
  }
  if (text.rfind("alive=", 0) == 0) {
    out.kind = Alive;
    char tail = 0;
    if (std::sscanf(text.c_str() + 6, "%lf%c", &out.value, &tail) == 1 && out.value > 0) return true;
    err = "goal '" + text + "': alive=STEPS with STEPS above 0";
    return false;
  }
  if (text.rfind("rect=", 0) == 0) {
    out.kind = Rect;
    char tail = 0;
    if (std::sscanf(text.c_str() + 5, "%lf,%lf,%lf,%lf%c", &out.x1, &out.y1, &out.x2, &out.y2, &tail) == 4 &&
        out.x1 <= out.x2 && out.y1 <= out.y2)
      return true;
    err = "goal '" + text + "': a rectangle is rect=X1,Y1,X2,Y2 with X1 <= X2 and Y1 <= Y2";
    return false;
  }
  if (text.rfind("global.", 0) == 0) {
    out.kind = Global;
    return until_parse(text, out.cond, err);
  }
  err = "goal '" + text +
        "' is not one of exit, room=NAME, rect=X1,Y1,X2,Y2, global.NAME[=VALUE], none=objKind, "
        "var=objKind.NAME<V, alive=STEPS";
  return false;
}

std::string Goal::describe() const {
  std::ostringstream o;
  switch (kind) {
    case LeaveRoom: o << "leave the room"; break;
    case Room: o << "enter " << name; break;
    case Rect: o << "the Kid inside " << x1 << "," << y1 << " to " << x2 << "," << y2; break;
    case Global: o << "global." << cond.name << (cond.index >= 0 ? "[" + std::to_string(cond.index) + "]" : "")
                   << (cond.has_value ? "=" + cond.value : ""); break;
    case NoneLeft: o << "no " << name << " left"; break;
    case Var: o << name << "." << var << " " << op << " " << value; break;
    case Alive: o << "the Kid alive " << value << " steps on"; break;
  }
  return o.str();
}

void set_keys(int dir, bool jump, bool shoot) {
  if (g_codes[0] < 0) read_codes();
  want(g_codes[0], dir < 0);
  want(g_codes[1], dir > 0);
  want(g_codes[2], jump);
  want(g_codes[3], shoot);
}

void release_keys() { set_keys(0, false, false); }

int run_macro(const Macro& m, const std::function<bool()>& stop) {
  for (int i = 0; i < m.steps; ++i) {
    set_keys(m.dir, i < m.jump, m.shoot && i == 0);
    world().step();
    if (stop && stop()) return i + 1;
  }
  return m.steps;
}

void append_events(const std::vector<Macro>& path, long long from, int section, Replay& out) {
  // A key timeline, then one span per run of steps a key is held.
  std::vector<std::array<bool, 4>> held;
  for (const Macro& m : path)
    for (int i = 0; i < m.steps; ++i) held.push_back({m.dir < 0, m.dir > 0, i < m.jump, m.shoot && i == 0});
  const char* names[4] = {"left", "right", "jump", "shoot"};
  struct Span {
    long long a, b;
    int key;
  };
  std::vector<Span> spans;
  for (int k = 0; k < 4; ++k)
    for (size_t t = 0; t < held.size();) {
      if (!held[t][static_cast<size_t>(k)]) {
        ++t;
        continue;
      }
      size_t e = t;
      // Held on from one macro into the next is one press, as the search held it.
      while (e + 1 < held.size() && held[e + 1][static_cast<size_t>(k)]) ++e;
      spans.push_back({static_cast<long long>(t), static_cast<long long>(e), k});
      t = e + 1;
    }
  std::stable_sort(spans.begin(), spans.end(), [](const Span& x, const Span& y) { return x.a < y.a; });
  for (const Span& s : spans) {
    ReplayEvent e;
    e.section = section;
    e.binding = names[s.key];
    e.step = from + s.a;
    e.down = true;
    out.events.push_back(e);
    e.step = from + s.b + 1;
    e.down = false;
    out.events.push_back(e);
  }
}

// Fonts are read from disk on first use; read them once here rather than in every copy.
void warm_caches() {
  int was = draw_get_font();
  for (int id = -1; id < 4096; ++id)
    if (id < 0 || font_asset(id)) {
      draw_set_font(id);
      string_width("x");
    }
  draw_set_font(was);
}

SearchResult find_route(const SearchPlan& plan) {
  using clock = std::chrono::steady_clock;
  auto t0 = clock::now();
  warm_caches();
  read_codes();
  SearchResult res;
  const std::vector<Macro> acts = actions(plan.shoot);
  const bool by_kind = plan.goal.kind == Goal::NoneLeft || plan.goal.kind == Goal::Var;
  Checker check{plan.goal, room, global.death, by_kind ? object_get_index(plan.goal.name) : -1};
  if (by_kind && check.object < 0) {
    res.reason = "there is no kind named '" + plan.goal.name + "'";
    return res;
  }
  if (check.reached()) {
    res.found = true;
    res.reason = "the goal already holds";
    return res;
  }
  if (!first<objPlayer>()) {
    res.reason = "there is no Kid in " + room_get_name(room) + " to search with";
    return res;
  }
  std::vector<Node> nodes{Node{}};
  nodes[0].h = check.h();
  using Entry = std::pair<double, int>;  // priority, node
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.push({nodes[0].h, 0});
  std::set<std::tuple<int, long, long, long, int, int>> seen;
  int fds[2];
  if (pipe(fds) != 0) {
    res.reason = "no pipe for the workers";
    return res;
  }
  std::map<pid_t, int> running;  // child -> node
  long long simulated = 0, dead = 0;
  double best_h = nodes[0].h;
  int goal_node = -1;
  auto elapsed = [&] { return std::chrono::duration<double>(clock::now() - t0).count(); };
  double next_progress = 1;
  const int workers = std::max(1, plan.workers);
  std::string buf;

  auto path_of = [&](int n) {
    std::vector<Macro> p;
    for (; n > 0; n = nodes[static_cast<size_t>(n)].parent) p.push_back(nodes[static_cast<size_t>(n)].macro);
    std::reverse(p.begin(), p.end());
    return p;
  };

  auto expand = [&](int n) {
    pid_t pid = fork();
    if (pid != 0) {
      if (pid > 0) running[pid] = n;
      return pid > 0;
    }
    // The child: bring the world to node n, then try every action from there.
    ::close(fds[0]);
    std::vector<Macro> path = path_of(n);
    long long sim = 0;
    auto to_node = [&] {
      for (const Macro& m : path) sim += run_macro(m);
    };
    if (plan.fork_copy) to_node();
    for (size_t a = 0; a < acts.size(); ++a) {
      check.at = nodes[static_cast<size_t>(n)].steps;
      if (plan.fork_copy) {
        pid_t g = fork();
        if (g == 0) {
          int ran = 0;
          int status = run_checked(acts[a], check, ran, sim);
          Outcome o = outcome_now(check, n, static_cast<int>(a), status, ran);
          write_all(fds[1], &o, sizeof o);
          _exit(0);
        }
        int st = 0;
        if (g > 0) waitpid(g, &st, 0);
      } else {
        // Rebuild: a fresh boot, the node's macros, then the action.
        if (!plan.rebuild || !plan.rebuild()) _exit(3);
        to_node();
        int ran = 0;
        int status = run_checked(acts[a], check, ran, sim);
        Outcome o = outcome_now(check, n, static_cast<int>(a), status, ran);
        write_all(fds[1], &o, sizeof o);
      }
    }
    Outcome done;
    done.node = n;
    done.status = kDone;
    write_all(fds[1], &done, sizeof done);
    _exit(0);
  };

  int finished = 0;  // children that reported their last action
  auto take = [&](const Outcome& o) {
    if (o.status == kDone) {
      ++finished;
      return;
    }
    const Node& parent = nodes[static_cast<size_t>(o.node)];
    simulated += o.ran;
    if (o.status == 1) {
      ++dead;
      return;
    }
    Node child;
    child.parent = o.node;
    child.macro = acts[static_cast<size_t>(o.action)];
    child.macro.steps = o.ran;
    child.steps = parent.steps + o.ran;
    child.h = o.h;
    if (o.status == 2) {
      if (goal_node < 0 || child.steps < nodes[static_cast<size_t>(goal_node)].steps) {
        nodes.push_back(child);
        goal_node = static_cast<int>(nodes.size()) - 1;
      }
      return;
    }
    // Positions in 2-pixel cells: two branches that meet there go on as one.
    // In a fight, or on the way out without a Kid, the same place later is
    // another state: 8-step buckets of time.
    auto key = std::make_tuple(o.room, std::lround(o.x / 2), std::lround(o.y / 2), std::lround(o.vspeed),
                               static_cast<int>(o.djump) +
                                   (check.timed() || !o.kid ? 4 * static_cast<int>(child.steps / 8) : 0),
                               o.grav > 0 ? 1 : 0);
    if (!seen.insert(key).second) return;
    nodes.push_back(child);
    best_h = std::min(best_h, o.h);
    // Weighted toward the goal; the steps spent keep the route short.
    open.push({child.steps + 2.0 * o.h, static_cast<int>(nodes.size()) - 1});
  };

  auto drain = [&](int timeout_ms) {
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, timeout_ms) > 0) {
      char chunk[sizeof(Outcome) * 64];
      ssize_t r = ::read(fds[0], chunk, sizeof chunk);
      if (r <= 0) break;
      buf.append(chunk, static_cast<size_t>(r));
      while (buf.size() >= sizeof(Outcome)) {
        Outcome o;
        std::memcpy(&o, buf.data(), sizeof o);
        buf.erase(0, sizeof o);
        take(o);
      }
      timeout_ms = 0;
    }
  };

  // Children that said they are done are waited for; the rest only when told to.
  auto reap = [&](bool all) {
    while (!running.empty() && (all || finished > 0)) {
      int st = 0;
      pid_t pid = waitpid(-1, &st, 0);
      if (pid <= 0) return;
      if (running.erase(pid)) {
        ++res.expanded;
        if (finished > 0) --finished;
      }
    }
  };

  bool out_of_time = false, out_of_nodes = false;
  while (true) {
    drain(0);
    if (goal_node >= 0 && running.empty()) break;
    if (elapsed() > plan.budget_seconds) {
      out_of_time = true;
      break;
    }
    if (plan.max_nodes > 0 && res.expanded >= plan.max_nodes) {
      out_of_nodes = true;
      break;
    }
    if (goal_node < 0)
      while (static_cast<int>(running.size()) < workers && !open.empty()) {
        int n = open.top().second;
        open.pop();
        if (!expand(n)) break;
      }
    if (running.empty() && open.empty()) break;
    drain(50);
    reap(false);
    if (plan.progress && elapsed() >= next_progress) {
      next_progress += 1;
      std::fprintf(stderr, "route: %5.1fs  %lld expanded, %zu open, %lld deaths, closest %.0f steps away\n",
                   elapsed(), res.expanded, open.size(), dead, best_h);
    }
  }
  for (auto& [pid, n] : running) kill(pid, SIGKILL);
  while (!running.empty()) reap(true);
  drain(0);
  ::close(fds[0]);
  ::close(fds[1]);
  res.simulated = simulated;
  res.seconds = elapsed();
  if (goal_node >= 0) {
    res.found = true;
    res.path = path_of(goal_node);
    res.steps = nodes[static_cast<size_t>(goal_node)].steps;
    return res;
  }
  std::ostringstream why;
  if (out_of_time) why << "the budget of " << plan.budget_seconds << " s ran out";
  else if (out_of_nodes) why << "the budget of " << plan.max_nodes << " nodes ran out";
  else why << "every branch died or met one already seen";
  why << " after " << res.expanded << " nodes (" << dead << " deaths); the closest came " << std::lround(best_h)
      << " steps from " << plan.goal.describe();
  res.reason = why.str();
  return res;
}

}  // namespace route
