// qlmr_route: finds routes and reports on them. `qlmr_route --help` says how.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/app/app.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "tools/route/reach.h"
#include "tools/route/route.h"
#include "tools/route/whole_game.h"

using namespace engine;

namespace engine {
// Sets the start room for --stage (engine/app/stage_start.cpp).
int stage_entry_prepare(const AppOptions& opt, WorldOptions& w);
}  // namespace engine

namespace {
// Command-line front end for the route tools: parse() fills g_opt, and either does the whole job
// and returns an exit code (help, whole, generator, shares) or returns -1 so that main() runs
// find, report or reach. The world is one per process and boot settings come from g_opt, so a
// second start in the same process goes through boot_world(true). The order is fixed: the data
// folder is set, the assets are loaded, boot_world() starts the world, and to_start() steps it to
// where find or reach begins. find then alternates between searching a goal and walking the found
// way in this process's own world. shares is the exception: it boots nothing itself and runs this
// program again for each route.
const char* kHelp =
    "usage: qlmr_route find --room NAME|--stage N [--replay PREFIX] [--goal GOAL]... [--budget SECONDS]\n"
    "                       [--nodes N] [--workers N] [--copy fork|resim] [--shoot] [--seed S]\n"
    "                       [--out FILE] [--data-dir DIR] [--quiet] [--start X,Y]\n"
    "       qlmr_route report FILE --room NAME|--stage N [--no-slack] [--slack-nodes N] [--workers N]\n"
    "                       [--slack-budget SECONDS] [--no-rejoin] [--one-side] [--seed S]\n"
    "                       [--data-dir DIR] [--start X,Y] [--shares TABLE | --write-shares TABLE]\n"
    "                       [--map DIR]\n"
    "       qlmr_route shares TABLE [--write] [--map DIR] [ROUTE...]\n"
    "       qlmr_route whole ORDER [OUT]\n"
    "       qlmr_route generator --room NAME | --stage N --replay PREFIX\n"
    "       qlmr_route reach ROOM...\n"
    "\n"
    "--start X,Y  the --room run's Kid begins at X,Y instead of the room's start (a\n"
    "       section of a long room can be searched before the route reaches it)\n"
    "generator  prints the note that makes a replay section's next room start with the\n"
    "       generator a route recorded with --room NAME met ('# generator at the next\n"
    "       room: SEED CALLS DRAWS'): put it in the section before that room's;\n"
    "       with --stage N --replay PREFIX, the generator the room PREFIX ends in met\n"
    "reach  lists the hazards, items, saves and switches of each room that the Kid's box\n"
    "       cannot get to through open space from the room's starts and edge exits\n"
    "       (tools/route/reach.h gives the rule); exit code 1 when any is found\n"
    "whole  assembles the whole-game replay from ORDER (tests/replays/whole-game.order)\n"
    "       and the stage routes beside it (or in the folder a 'routes DIR' line names),\n"
    "       into OUT (default: ORDER's name with .txt)\n"
    "find   searches the Kid's inputs from the room's player start (or from where the\n"
    "       PREFIX replay leaves him) to GOAL and writes the section it found as a replay\n"
    "       (to FILE, or standard output). GOAL is one of\n"
    "         exit                 leave the room (the default)\n"
    "         room=NAME            enter room NAME\n"
    "         rect=X1,Y1,X2,Y2     the Kid inside the rectangle\n"
    "         global.NAME[=VALUE]  a global holds (global.stageCleared[5]=1)\n"
    "         none=objKind         no instance of the kind is left\n"
    "         var=objKind.NAME<V   the first instance's variable below V (or = or >), such\n"
    "                              as a boss's health after a hit\n"
    "         alive=STEPS          the Kid still alive STEPS steps on (to wait out a fight)\n"
    "       Several --goal are waypoints, searched one after the other; the budget is each one's.\n"
    "       A death ends a branch. Workers default to every core. The budget is wall time\n"
    "       (default 60 s); when it runs out, the reason and the closest approach are given.\n"
    "report plays FILE from the room's start as the runner would and lists the rooms and\n"
    "       steps, deaths (and those declared '# death intended'), secrets, crystal stars,\n"
    "       bosses (by the flags their defeat sets, or a declared fight left alive), clears,\n"
    "       the game clear, the end, and for each jump press whether the room can still be\n"
    "       cleared with the press one step earlier or later (a short search each). Exit\n"
    "       code 1 when a death or a frame-perfect press is not declared. Each search\n"
    "       expands at most N nodes\n"
    "       (default 100) with one worker, so a verdict does not hang on the machine's load;\n"
    "       --workers sets how many presses are tried at once. A moved press whose run\n"
    "       comes back to the recorded run's world (the same state hash at the same step)\n"
    "       is judged by the recorded run from there; --no-rejoin plays each one out.\n"
    "       --slack-budget stops trying presses after SECONDS and says per section how\n"
    "       many were checked (a cut check is a fault). Each side of a press plays the rest\n"
    "       as written before either searches; --one-side leaves a side untried once the\n"
    "       other clears (the same verdicts, a shorter check).\n"
    "       It also gives, for each room, the share of its killers (the placed ones the\n"
    "       reach check counts) the Kid's box comes within 64 px of. --shares TABLE holds\n"
    "       each room at or above its row of the table (a fault otherwise; the route's\n"
    "       rows are those named by FILE's name without .txt); --write-shares TABLE puts\n"
    "       the measured shares in its rows instead. --map DIR draws each room's map\n"
    "       (every instance's box coloured by kind, killers red, those never passed\n"
    "       ringed yellow) with the Kid's path in white to DIR/ROUTE-ROOM.png\n"
    "shares plays each ROUTE (default: every tests/replays/stageNN[-ROOM].txt, from\n"
    "       --stage NN or --room ROOM) without the slack check and holds its rooms to\n"
    "       TABLE (tools/route/shares.h); --write writes the measured shares into it,\n"
    "       keeping each row's 'crossed' mark and reason. After changing a room:\n"
    "         build/qlmr_route shares tests/replays/shares.txt --write\n";

// Settings from the command line, but also working state: the generator functions, reach and
// to_start() rewrite room and stage between boots, so a value here is not necessarily what the
// user typed.
struct Options {
  // room starts as the --room name (empty with --stage alone) and is overwritten by to_start()
  // with the room the world stands in at the end of the prefix. Code that wants to boot from the
  // start again must put the first name back beforehand.
  std::string cmd, room, replay, out, data_dir, file;
  std::string shares, map_dir;  // report: the share table and how it is used, the maps' folder
  bool write_shares = false;
  std::vector<std::string> rooms;  // reach
  std::vector<route::Goal> goals;  // waypoints, in order; none: the exit
  double budget = 60;
  long long slack_nodes = 100;
  long long nodes = 0;
  // hardware_concurrency() may give 0 when the count is unknown, hence the floor of one worker.
  int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  bool fork_copy = true, shoot = false, quiet = false, slack = true, rejoin = true, both_sides = true;
  double slack_budget = 0;
  unsigned seed = 0;
  // Any value from 0 up selects the stage start; -1 means that the room name alone decides.
  int stage = -1;  // start as --stage N does: on its hub floor, entered by its door
  bool start_at = false;  // --start X,Y: the --room Kid begins there
  double start_x = 0, start_y = 0;
};

// Global because boot_world() is also reached through callbacks (the whole-game assembler, the
// report's boot, the search's rebuild) that carry no options of their own.
Options g_opt;
// Played by to_start(). find --replay and generator --replay load it; for reach it stays as
// constructed, so no inputs are given on the way to the room.
Replay g_prefix;

// Boot as the runner does, into the room, then the prefix.
bool boot_world(bool again) {
  // A process that has not run anything yet passes false. For a later boot the old world, the
  // game's globals and the input state must all go first, or the new run would begin with flags
  // and held keys of the last one.
  if (again) {
    world().reset();
    global = Globals{};
    input_reset();
  }
  WorldOptions w;
  w.headless = true;
  w.deterministic = true;
  w.seed = g_opt.seed;
  w.start_room = g_opt.room;
  w.start_at = g_opt.start_at;
  w.start_x = g_opt.start_x;
  w.start_y = g_opt.start_y;
  // The stage start is laid over the options already filled in, so this has to come after the room
  // is set and before the world starts. A non-zero result from the prepare call means failure.
  if (g_opt.stage >= 0) {
    AppOptions a;
    a.stage = g_opt.stage;
    if (stage_entry_prepare(a, w)) return false;
  }
  if (!world().start(w)) {
    std::fprintf(stderr, "qlmr_route: %s\n", world().error().c_str());
    return false;
  }
  return true;
}

// Steps to wait, once the prefix has no inputs left, for a room that its last section still names.
// Steps played while inputs remain do not count towards it.
constexpr long long kMaxWait = 20000;

// Steps until the room is entered, then plays the prefix replay to its last input.
// Gives the step within the room the search starts at.
bool to_start(long long& in_room) {
  // The player must see every step from the boot on, also those before the room is reached, so
  // each world step below sits between before_step() with the coming step's number and
  // after_step() with the finished one's.
  ReplayPlayer p(g_prefix);
  long long entered = -1;
  // Steps already run. The coming step is therefore n() + 1, and 'entered' holds the number of the
  // first step that runs wholly inside the room.
  auto n = [] { return static_cast<long long>(world().step_count()); };
  if (g_opt.stage >= 0) {
    // The door's entry: wait until the run has left the hub floor for the stage.
    // The world boots on the hub floor; the door may take the run out of it in
    // the very first step, so the floor is the room before any step.
    const int hub = room;
    // Leaving the hub is seen as a change of the room index. A non-zero poll means the stage entry
    // failed and ends the attempt.
    for (int i = 0; i < 200 && entered < 0; ++i) {
      if (stage_entry_poll()) return false;
      p.before_step(n() + 1);
      world().step();
      p.after_step(n(), room_get_name(room));
      if (room != hub) entered = n() + 1;
    }
    // With --stage the user gave no room name, so the one the door led to is taken for the rest of
    // the run.
    g_opt.room = room_get_name(room);
  }
  if (room_get_name(room) == g_opt.room && entered < 0) entered = n() + 1;
  // A --room boot may pass through other rooms first; it gets up to 20 steps to arrive. The loop
  // is skipped when the world already stands in the room.
  for (int i = 0; i < 20 && entered < 0; ++i) {
    p.before_step(n() + 1);
    world().step();
    p.after_step(n(), room_get_name(room));
    if (room_get_name(room) == g_opt.room) entered = n() + 1;
  }
  if (entered < 0) {
    std::fprintf(stderr, "qlmr_route: the game never reached %s\n", g_opt.room.c_str());
    return false;
  }
  std::string here = room_get_name(room);
  // A prefix whose last section waits for a room (say one the game moves to by
  // itself) is played on until that room is entered, within a limit.
  long long waited = 0;
  while (!world().ended()) {
    // What is due before the next step is applied; the search takes it from there.
    p.before_step(n() + 1);
    // The order of the tests matters: the wait counter goes up only when all inputs are applied
    // and a room is still awaited. With no room awaited the loop ends at once, before the step, so
    // the world is left ready for the search's first one.
    if (p.all_applied() && (p.waiting().empty() || ++waited > kMaxWait)) break;
    world().step();
    p.after_step(n(), room_get_name(room));
    // Only a change of name counts as entering. If the same room starts over, the step count goes
    // on from the first entry.
    if (room_get_name(room) != here) {
      here = room_get_name(room);
      entered = n() + 1;
    }
  }
  g_opt.room = here;
  // Counts from 0. If the room was entered after step 120, 'entered' is 121; with 150 steps run
  // the search starts at 151 - 121 = 30.
  in_room = n() + 1 - entered;
  return true;
}

// Boots --stage N in a private data folder and steps until the stage's first
// room is entered: the generator state a route recorded with --stage N meets.
// One private data folder and asset load for every boot these make.
bool private_data(std::string& why) {
  // Static, so the folder is made and the assets loaded on the first call and later calls return
  // at once. An empty string means it has not been done yet.
  static std::string dir;
  if (dir.empty()) {
    // mkdtemp() writes the final name over the X's, so it needs a writable array and not a string
    // literal.
    char tmpl[] = "/tmp/qlmr_route_XXXXXX";
    if (!mkdtemp(tmpl)) {
      why = "no private data folder";
      return false;
    }
    dir = tmpl;
    set_data_dir(dir);
    std::string err;
    if (!assets_load(&err)) {
      why = "assets: " + err;
      // Forget the folder, so that a later call tries again and does not take the failed load for
      // a finished one.
      dir.clear();
      return false;
    }
  }
  return true;
}

// Passed to whole_game_assemble() as its callback, so it may run several times in one process. It
// therefore reboots with again = true and drops the world on both ways out.
bool whole_entry_generator(int stage, RandomState& out, std::string& why) {
  if (!private_data(why)) return false;
  g_opt.stage = stage;
  g_opt.room.clear();
  bool ok = boot_world(true);
  // Steps without any input until the stage entry has been recorded, for at most 400 steps. A
  // failed boot skips the loop and ends in the same message as a run that never arrives.
  for (int i = 0; ok && i < 400; ++i) {
    if (stage_entry_poll()) break;
    world().step();
    // Asked after each step, so the state is taken on the first step that has one, before the
    // stage runs on.
    if (random_last_stage_entry(out)) {
      world().reset();
      return true;
    }
  }
  world().reset();
  why = "a --stage " + std::to_string(stage) + " run never entered the stage";
  return false;
}

// The generator as a --room NAME run enters its room.
bool room_entry_generator(const std::string& name, RandomState& out, std::string& why) {
  if (!private_data(why)) return false;
  if (room_get_index(name) < 0) {
    why = "unknown room '" + name + "'";
    return false;
  }
  g_opt.stage = 0;
  g_opt.room = name;
  // No step is run here: the state is read straight after the boot, which must already have
  // entered the room.
  bool ok = boot_world(true) && random_last_room_entry(out);
  world().reset();
  if (!ok) why = "a --room " + name + " run never entered its room";
  return ok;
}

// The generator as the room a --stage N run of PREFIX ends in was entered: what
// a later room met before a route before it changed, to pin it with a note.
bool played_entry_generator(int stage, const std::string& prefix, RandomState& out, std::string& why) {
  if (!private_data(why) || !replay_load(prefix, g_prefix, why)) return false;
  g_opt.stage = stage;
  g_opt.room.clear();
  long long in_room = 0;
  // The entry is read last on purpose: to_start() has by then played the prefix through all its
  // rooms, so the last room entry is that of the room it ends in.
  bool ok = boot_world(true) && to_start(in_room) && random_last_room_entry(out);
  world().reset();
  // to_start() reports to stderr and leaves 'why' empty, so a general message stands in for the
  // caller.
  if (!ok && why.empty()) why = prefix + " never entered its last room";
  return ok;
}

// `qlmr_route shares`: each route's report in a process of its own (a fresh world
// and data folder each, as the suite plays them), one after the other, since the
// writers share the table.
int shares_all(int argc, char** argv) {
  if (argc < 3 || argv[2][0] == '-') {
    std::fprintf(stderr, "qlmr_route: shares needs the share table\n");
    return 2;
  }
  const std::string table = argv[2];
  bool write = false;
  std::string map_dir;
  std::vector<std::string> routes;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--write") write = true;
    else if (a == "--map" && i + 1 < argc) map_dir = argv[++i];
    else if (a[0] != '-') routes.push_back(a);
    else {
      std::fprintf(stderr, "qlmr_route: bad option for shares: %s\n", a.c_str());
      return 2;
    }
  }
  // With no routes named, those lying beside the table are taken. A table given without a folder
  // has an empty parent path, which the iterator would not open, so '.' is used.
  if (routes.empty()) {
    const std::filesystem::path dir = std::filesystem::path(table).parent_path();
    for (const auto& e : std::filesystem::directory_iterator(dir.empty() ? "." : dir)) {
      const std::string n = e.path().filename().string();
      if (std::regex_match(n, std::regex(R"(stage\d\d(-\w+)?\.txt)"))) routes.push_back(e.path().string());
    }
    // Directory order is unspecified; sorting makes the output and the order of table writes the
    // same on each run.
    std::sort(routes.begin(), routes.end());
  }
  // Resolved here and not in the command itself: popen() goes through a shell, where
  // /proc/self/exe would no longer mean this program.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  int rc = 0;
  for (const std::string& file : routes) {
    std::smatch m;
    const std::string name = std::filesystem::path(file).filename().string();
    if (!std::regex_match(name, m, std::regex(R"(stage(\d\d)(?:-(\w+))?\.txt)"))) {
      std::fprintf(stderr, "qlmr_route: %s: a route is stageNN.txt or stageNN-ROOM.txt\n", file.c_str());
      return 2;
    }
    // The file name says how the route starts. 'stage05-cave.txt' has a second group and gives
    // '--room cave'; 'stage05.txt' has none and gives '--stage 05', which the child reads as 5.
    const std::string start = m[2].length() ? "--room " + m[2].str() : "--stage " + m[1].str();
    // stderr is joined to stdout so that the child's own error lines come through the pipe and can
    // be picked out below.
    std::string cmd = self + " report " + file + " " + start + " --no-slack " + (write ? "--write-shares " : "--shares ") +
                      table + (map_dir.empty() ? "" : " --map " + map_dir) + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return 1;
    // Only the shares and the faults: the rest of the report is the route's own business.
    char buf[4096];
    bool in_shares = false;
    while (std::fgets(buf, sizeof buf, p)) {
      std::string line = buf;
      if (line.rfind("killers passed", 0) == 0) {
        in_shares = true;
        std::printf("%s:\n", name.c_str());
        continue;
      }
      // The shares are the indented lines right after the heading. The first line that is not
      // indented turns the flag off, and later indented lines stay hidden until another heading.
      in_shares = in_shares && line.rfind("  ", 0) == 0;
      if (in_shares || line.rfind("fault:", 0) == 0 || line.rfind("qlmr_route:", 0) == 0) std::printf("%s", line.c_str());
    }
    // A failing route marks the whole run as failed but does not stop it, so one call shows the
    // faults of all the routes.
    const int st = pclose(p);
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) rc = 1;
  }
  return rc;
}

// The text must be read to its end, so '60s' fails at the 's', and negative numbers fail too.
// Callers add their own tests for zero and for whole numbers.
bool number(const char* s, double& v) {
  char* end = nullptr;
  v = std::strtod(s, &end);
  return end && *end == 0 && v >= 0;
}

// Returns the process's exit code, or -1 when main() should carry on. By the codes used here, 2 is
// a wrong command line and 1 is work that failed.
int parse(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    std::printf("%s", kHelp);
    return argc < 2 ? 2 : 0;
  }
  Options& o = g_opt;
  o.cmd = argv[1];
  if (o.cmd == "whole") {
    if (argc < 3 || argc > 4) {
      std::fprintf(stderr, "qlmr_route: whole needs an order file\n");
      return 2;
    }
    std::string err, text = route::whole_game_assemble(argv[2], whole_entry_generator, err);
    if (!err.empty()) {
      std::fprintf(stderr, "qlmr_route: %s\n", err.c_str());
      return 1;
    }
    // Replaces the extension, so 'whole-game.order' writes 'whole-game.txt' in the same folder.
    std::string out = argc == 4 ? argv[3] : std::filesystem::path(argv[2]).replace_extension(".txt").string();
    std::ofstream f(out, std::ios::binary);
    f << text;
    return f ? 0 : 1;
  }
  if (o.cmd == "generator") {
    // These arguments are taken by position: '--replay P --stage N' in the other order is refused.
    bool played = argc == 6 && std::string(argv[2]) == "--stage" && std::string(argv[4]) == "--replay";
    if (!played && (argc != 4 || std::string(argv[2]) != "--room")) {
      std::fprintf(stderr, "qlmr_route: generator needs --room NAME, or --stage N --replay PREFIX\n");
      return 2;
    }
    RandomState g;
    std::string why;
    if (played ? !played_entry_generator(std::atoi(argv[3]), argv[5], g, why) : !room_entry_generator(argv[3], g, why)) {
      std::fprintf(stderr, "qlmr_route: %s\n", why.c_str());
      return 1;
    }
    std::printf("# generator at the next room: %lld %llu %llu\n", static_cast<long long>(g.seed), g.calls, g.draws);
    return 0;
  }
  if (o.cmd == "shares") return shares_all(argc, argv);
  if (o.cmd == "reach") {
    if (argc < 3) {
      std::fprintf(stderr, "qlmr_route: reach needs one room or more\n");
      return 2;
    }
    for (int i = 2; i < argc; ++i) o.rooms.push_back(argv[i]);
    // main() checks o.room before it looks at the command, so the first name is put there; the
    // others are checked one by one as their turn comes.
    o.room = o.rooms.front();
    return -1;
  }
  if (o.cmd != "find" && o.cmd != "report") {
    std::fprintf(stderr, "qlmr_route: unknown command '%s'\n%s", o.cmd.c_str(), kHelp);
    return 2;
  }
  // find's options start right after the command; report first takes its replay file from this
  // place.
  int i = 2;
  if (o.cmd == "report") {
    if (argc < 3 || argv[2][0] == '-') {
      std::fprintf(stderr, "qlmr_route: report needs a replay file\n");
      return 2;
    }
    o.file = argv[i++];
  }
  for (; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves i past it, so it must be called at most once per option.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "qlmr_route: %s needs a value\n", a.c_str());
        return nullptr;
      }
      return argv[++i];
    };
    const char* v = nullptr;
    double d = 0;
    std::string err;
    if (a == "--help" || a == "-h") {
      std::printf("%s", kHelp);
      return 0;
    } else if (a == "--shoot") {
      o.shoot = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--no-slack") {
      o.slack = false;
    } else if (a == "--no-rejoin") {
      o.rejoin = false;
    } else if (a == "--one-side") {
      o.both_sides = false;
    } else if (!(v = value())) {
      // This test parts the chain: options above it stand alone, and those below it can rely on v
      // being set. A new option without a value has to go above, or it would swallow the next
      // argument.
      return 2;
    } else if (a == "--room") {
      o.room = v;
    } else if (a == "--shares" || a == "--write-shares") {
      o.shares = v;
      o.write_shares = a == "--write-shares";
    } else if (a == "--map") {
      o.map_dir = v;
    } else if (a == "--start" && engine::parse_point(v, o.start_x, o.start_y)) {
      o.start_at = true;
    } else if (a == "--replay") {
      o.replay = v;
    } else if (a == "--out") {
      o.out = v;
    } else if (a == "--data-dir") {
      o.data_dir = v;
    } else if (a == "--goal") {
      // Added first and then filled in place, so the waypoints keep the order of the command line.
      o.goals.emplace_back();
      if (!route::Goal::parse(v, o.goals.back(), err)) {
        std::fprintf(stderr, "qlmr_route: %s\n", err.c_str());
        return 2;
      }
    } else if (a == "--copy" && (std::string(v) == "fork" || std::string(v) == "resim")) {
      o.fork_copy = std::string(v) == "fork";
    } else if (a == "--budget" && number(v, d) && d > 0) {
      o.budget = d;
    } else if (a == "--slack-budget" && number(v, d) && d > 0) {
      o.slack_budget = d;
    } else if (a == "--stage" && number(v, d) && d == static_cast<int>(d) && d <= 41) {
      o.stage = static_cast<int>(d);
    } else if ((a == "--nodes" || a == "--slack-nodes" || a == "--workers" || a == "--seed") && number(v, d) && d == static_cast<long long>(d)) {
      if (a == "--nodes") o.nodes = static_cast<long long>(d);
      else if (a == "--slack-nodes") o.slack_nodes = std::max(1LL, static_cast<long long>(d));
      else if (a == "--workers") o.workers = std::max(1, static_cast<int>(d));
      else o.seed = static_cast<unsigned>(d);
    } else {
      // Also reached by a known option whose value failed its test: '--stage 3.5', '--stage 42'
      // and '--budget 0' all end here.
      std::fprintf(stderr, "qlmr_route: bad option or value: %s %s\n", a.c_str(), v);
      return 2;
    }
  }
  if (o.start_at && o.room.empty()) {
    std::fprintf(stderr, "qlmr_route: --start needs --room\n");
    return 2;
  }
  if (o.room.empty() && o.stage < 0) {
    std::fprintf(stderr, "qlmr_route: --room NAME or --stage N says where to start\n");
    return 2;
  }
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  if (int rc = parse(argc, argv); rc >= 0) return rc;
  Options& o = g_opt;
  std::string err;
  // A private data folder, so no config.ini of an earlier game changes the keys.
  std::string dir = o.data_dir;
  if (dir.empty()) {
    char tmpl[] = "/tmp/qlmr_route_XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    dir = tmpl;
  }
  set_data_dir(dir);
  if (!assets_load(&err)) {
    std::fprintf(stderr, "qlmr_route: assets: %s\n", err.c_str());
    return 1;
  }
  // Room names can be looked up only once the assets are loaded, so this check cannot move into
  // parse(). With --stage the room is not known yet and the check is skipped.
  if (o.stage < 0 && room_get_index(o.room) < 0) {
    std::fprintf(stderr, "qlmr_route: unknown room '%s'\n", o.room.c_str());
    return 2;
  }
  int rc = 0;
  if (o.cmd == "reach") {
    // The rooms share one process, one after the other. Parked pieces in one room set the exit
    // code but the rest are still looked at.
    for (const std::string& name : o.rooms) {
      o.room = name;
      long long ignored = 0;
      if (room_get_index(name) < 0) {
        std::fprintf(stderr, "qlmr_route: unknown room '%s'\n", name.c_str());
        return 2;
      }
      // Comparing addresses tells whether this is the first entry of the list, the only one to
      // boot into a fresh process. Comparing names would go wrong if a room were listed twice.
      if (!boot_world(&name != &o.rooms.front()) || !to_start(ignored)) return 1;
      route::ReachReport rep = route::parked_pieces();
      std::printf("%s: %zu of %d out of reach (%lld box places in reach)\n", name.c_str(), rep.parked.size(),
                  rep.checked, rep.reached);
      for (const route::Parked& p : rep.parked) std::printf("  %s (%g, %g)\n", p.kind.c_str(), p.x, p.y);
      if (!rep.parked.empty()) rc = 1;
    }
  } else if (o.cmd == "report") {
    Replay r;
    if (!replay_load(o.file, r, err)) {
      std::fprintf(stderr, "qlmr_route: %s\n", err.c_str());
      return 2;
    }
    if (!boot_world(false)) return 1;
    route::ReportPlan plan;
    plan.slack = o.slack;
    plan.slack_nodes = o.slack_nodes;
    plan.workers = o.workers;
    plan.rejoin = o.rejoin;
    plan.slack_budget_seconds = o.slack_budget;
    plan.both_sides = o.both_sides;
    // Any boot the report makes comes after the one above, so it always clears the old world
    // first.
    plan.boot = [] { return boot_world(true); };
    const std::string route_name = std::filesystem::path(o.file).stem().string();
    if (!o.map_dir.empty()) {
      std::filesystem::create_directories(o.map_dir);
      // The report adds the room and '.png' to this prefix: folder 'maps' and route 'stage05' give
      // 'maps/stage05-' and then 'maps/stage05-ROOM.png'.
      plan.map_prefix = (std::filesystem::path(o.map_dir) / (route_name + "-")).string();
    }
    // Read before the route is played, so a bad table ends the run before the long part. Writing
    // also starts from the table as read, then updates this route's rows in it.
    route::ShareTable table;
    if (!o.shares.empty() && !route::read_share_table(o.shares, table, err)) {
      std::fprintf(stderr, "qlmr_route: %s\n", err.c_str());
      return 2;
    }
    route::RouteReport rep = route::report_route(r, plan);
    if (o.write_shares) {
      route::share_rows_update(table, route_name, rep.shares);
      if (!route::write_share_table(o.shares, table)) {
        std::fprintf(stderr, "qlmr_route: cannot write %s\n", o.shares.c_str());
        return 1;
      }
    } else if (!o.shares.empty()) {
      // Has to be filled in before text() and faults() are called, as the report does not get to
      // see the table itself.
      rep.share_faults = route::share_faults(table, route_name, rep.shares);
    }
    std::printf("%s", rep.text().c_str());
    rc = rep.faults().empty() ? 0 : 1;
  } else {
    if (!o.replay.empty() && !replay_load(o.replay, g_prefix, err)) {
      std::fprintf(stderr, "qlmr_route: %s\n", err.c_str());
      return 2;
    }
    long long in_room = 0;
    // Copied before to_start() replaces o.room with the room the prefix ends in. With --stage
    // alone it is empty.
    std::string start_room = o.room;
    if (!boot_world(false) || !to_start(in_room)) return 1;
    // A goal as constructed is LeaveRoom, the 'exit' default.
    if (o.goals.empty()) o.goals.emplace_back();
    // rebuild() only leads back to the end of the prefix. From the second goal on, the search
    // starts further along, where a reboot cannot bring it.
    if (!o.fork_copy && o.goals.size() > 1) {
      std::fprintf(stderr, "qlmr_route: --copy resim rebuilds from the start: give it one goal\n");
      return 2;
    }
    route::SearchPlan plan;
    plan.budget_seconds = o.budget;
    plan.max_nodes = o.nodes;
    plan.workers = o.workers;
    plan.fork_copy = o.fork_copy;
    plan.shoot = o.shoot;
    plan.progress = !o.quiet;
    plan.rebuild = [start_room] {
      // Without this a rebuild would boot into the room the last to_start() ended in and play the
      // prefix from the wrong place.
      g_opt.room = start_room;
      long long ignored = 0;
      return boot_world(true) && to_start(ignored);
    };
    // The prefix and the found steps as one replay: found steps join the last
    // section when they are made in its room.
    Replay out = g_prefix;
    // 'here' is the room the walk stands in now, while run_room below is the one the collected
    // macros began in. The two differ once a goal has led out of a room.
    std::string here = o.room, said;
    std::vector<route::Macro> run;
    long long run_from = 0;
    std::string run_room;
    auto flush = [&] {
      // The macros join the last section when it is for the same room; otherwise a new section is
      // opened for run_room. The events then go to whichever section is last.
      if (out.sections.back().room != run_room) out.sections.push_back({run_room, 0, 0});
      route::append_events(run, run_from, static_cast<int>(out.sections.size()) - 1, out);
      run.clear();
    };
    for (size_t gi = 0; gi < o.goals.size(); ++gi) {
      plan.goal = o.goals[gi];
      // Progress goes to stderr, so standard output holds nothing but the replay when no --out is
      // given.
      if (!o.quiet)
        std::fprintf(stderr, "route: from %s step %lld (step %lld of the run) to %s, %d workers, %s copies\n",
                     here.c_str(), in_room, static_cast<long long>(world().step_count()) + 1,
                     plan.goal.describe().c_str(), o.workers, o.fork_copy ? "forked" : "rebuilt");
      route::SearchResult res = route::find_route(plan);
      if (!res.found) {
        std::fprintf(stderr, "qlmr_route: no route found to %s: %s\n", plan.goal.describe().c_str(),
                     res.reason.c_str());
        return 1;
      }
      if (!o.quiet)
        std::fprintf(stderr, "route: found in %.2f s: %lld steps, %lld nodes expanded, %lld steps simulated\n",
                     res.seconds, res.steps, res.expanded, res.simulated);
      // One key timeline a room, so a key held across two waypoints stays held.
      if (!run.empty() && run_room != here) flush();
      // Set only when a new run begins. If the search starts at step 30 and the first goal is met
      // in the same room after 50 steps, the second goal's macros are appended and the run still
      // counts from 30.
      if (run.empty()) run_from = in_room, run_room = here;
      run.insert(run.end(), res.path.begin(), res.path.end());
      said += (said.empty() ? "" : ", then ") + plan.goal.describe();
      // Walk the found way here too, so the next waypoint starts where it ends.
      long long entered = static_cast<long long>(world().step_count()) + 1 - in_room;
      // find_route() leaves the world where it was, so the steps are run for real here. 'entered'
      // was worked back from in_room: with 150 steps run and in_room 30 it is 151 - 30 = 121, as
      // to_start() had it.
      for (const route::Macro& m : res.path)
        route::run_macro(m, [&] {
          if (room_get_name(room) != here) {
            here = room_get_name(room);
            entered = static_cast<long long>(world().step_count()) + 1;
          }
          // The stop test serves only as a hook after each step; answering false lets each macro
          // run its full length.
          return false;
        });
      // The step within the current room again, counted from its own entry if the walk changed
      // rooms. The next goal's run starts from this number.
      in_room = static_cast<long long>(world().step_count()) + 1 - entered;
    }
    // The last run has no following goal to flush it.
    if (!run.empty()) flush();
    // Keys stay held across macros and waypoints, so they are let go once, after the last walk.
    route::release_keys();
    std::string text = "# found by qlmr_route: " + said + "\n" + replay_format(out);
    if (o.out.empty()) {
      std::printf("%s", text.c_str());
    } else if (!(std::ofstream(o.out) << text)) {
      std::fprintf(stderr, "qlmr_route: cannot write %s\n", o.out.c_str());
      return 1;
    }
  }
  // Only the folder made above is deleted; one given with --data-dir belongs to the user and is
  // kept.
  if (o.data_dir.empty()) std::filesystem::remove_all(dir);
  return rc;
}
