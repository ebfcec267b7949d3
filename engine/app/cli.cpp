// Command line: qlmr2 [--headless] [--room NAME] [--steps N] [--replay FILE]
//   [--seed S] [--dump FILE] [--screenshot FILE] [--data-dir DIR] [--slot N]
//   [--stage N] [--until COND]
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/app/app.h"
#include "engine/app/replay.h"

namespace engine {

namespace {
const char* kUsage =
    "usage: qlmr2 [--headless] [--room NAME] [--steps N] [--replay FILE] [--seed S]\n"
    "             [--dump FILE] [--screenshot FILE] [--data-dir DIR] [--slot N]\n"
    "             [--stage N] [--until room=NAME | --until global.NAME[[I]][=VALUE]]...\n"
    "             [--start X,Y]   (with --room: the Kid begins at X,Y; for making routes)\n"
    "--room and --stage play on a slot of their own that no menu shows (Data/save0);\n"
    "--slot N plays on the player's slot N instead; a save there is first copied to\n"
    "Data/saveN.bak (a copy already there is never overwritten: the run is refused).\n"
    "With --replay and no --steps the run stops 300 steps after the last input.\n";

// The whole text must be consumed, so "12x" fails because stoll stops after two characters. Empty
// text and numbers too large for long long throw and end as false. Signs are accepted, so callers
// check the range themselves, and v may already be overwritten when this returns false.
bool to_ll(const std::string& s, long long& v) {
  try {
    size_t used = 0;
    v = std::stoll(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}
}  // namespace

// Splits at the first comma, and both halves must be read to their end: "12,3,4" leaves "3,4" for
// y, where stod stops after the "3", so the point is refused. stod also accepts "nan" and "inf",
// hence the finite check. On failure x and y may already be changed.
bool parse_point(const std::string& s, double& x, double& y) {
  size_t comma = s.find(',');
  if (comma == std::string::npos) return false;
  try {
    size_t a = 0, b = 0;
    std::string xs = s.substr(0, comma), ys = s.substr(comma + 1);
    x = std::stod(xs, &a);
    y = std::stod(ys, &b);
    return a == xs.size() && b == ys.size() && std::isfinite(x) && std::isfinite(y);
  } catch (...) {
    return false;
  }
}

// Returns false with an empty err for a help request and with a message for bad input. err is not
// cleared on entry, so the caller passes an empty one. A repeated option overwrites the earlier
// value, except --until, which adds to a list.
bool parse_options(int argc, char** argv, AppOptions& out, std::string& err) {
  out = AppOptions{};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // The next argument, unless it is missing, empty or the next option ("--room --steps 5").
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        err = a + " needs a value";
        return false;
      }
      std::string next = argv[i + 1];
      // Two dashes mark an option, so "-5" still passes as a value: --steps then refuses it with
      // its own message, while --start can take "-5,20".
      if (next.empty() || next.rfind("--", 0) == 0) {
        err = a + " needs a value, not " + (next.empty() ? std::string("an empty one") : "the option '" + next + "'");
        return false;
      }
      v = next;
      // Moves the outer loop's index past the value, so the next round begins at the following
      // option.
      ++i;
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--room") {
      if (!value(out.room)) return false;
    } else if (a == "--steps") {
      if (!value(v)) return false;
      // Negative counts are refused because -1 in the options stands for no limit; 0 is accepted.
      if (!to_ll(v, n) || n < 0) {
        err = "--steps needs a whole number of steps, not '" + v + "'";
        return false;
      }
      out.steps = n;
    } else if (a == "--replay") {
      if (!value(out.replay)) return false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!to_ll(v, n) || n < 0 || n > 4294967295LL) {
        err = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        return false;
      }
      out.seed = static_cast<unsigned>(n);
      // Tells "--seed 0" from no seed at all, since app_start_world makes any run with a given
      // seed deterministic.
      out.seed_given = true;
    } else if (a == "--dump") {
      if (!value(out.dump)) return false;
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--data-dir") {
      if (!value(out.data_dir)) return false;
    } else if (a == "--slot") {
      if (!value(v)) return false;
      // 0 is refused here because it already means the command line's own slot.
      if (!to_ll(v, n) || n < 1 || n > 4) {
        err = "--slot needs a save slot from 1 to 4, not '" + v + "'";
        return false;
      }
      out.slot = static_cast<int>(n);
    } else if (a == "--stage") {
      if (!value(v)) return false;
      if (!to_ll(v, n) || n < 0 || n > 41) {
        err = "--stage needs a stage number from 0 to 41, not '" + v + "'";
        return false;
      }
      out.stage = static_cast<int>(n);
    } else if (a == "--start") {
      if (!value(v)) return false;
      if (!parse_point(v, out.start_x, out.start_y)) {
        err = "--start needs a point X,Y, not '" + v + "'";
        return false;
      }
      out.start_at = true;
    } else if (a == "--until") {
      UntilCondition c;
      if (!value(v)) return false;
      // Parsed now to report a malformed condition before anything starts. The result is dropped
      // and the text kept, which run_headless parses again.
      if (!until_parse(v, c, err)) return false;
      out.until.push_back(v);
    } else if (a == "--help" || a == "-h") {
      err = "";
      return false;
    } else {
      err = "unknown option '" + a + "'";
      return false;
    }
  }
  // Checked after the loop so that the order of the options does not matter.
  if (out.stage >= 0 && !out.room.empty()) {
    err = "--stage and --room cannot be used together";
    return false;
  }
  if (out.start_at && out.room.empty()) {
    err = "--start needs --room";
    return false;
  }
  return true;
}

int app_main(int argc, char** argv) {
  AppOptions opt;
  std::string err;
  if (!parse_options(argc, argv, opt, err)) {
    if (!err.empty()) std::fprintf(stderr, "qlmr2: %s\n", err.c_str());
    std::fprintf(stderr, "%s", kUsage);
    // Help exits with 0 and bad input with 2; an empty err is what tells them apart.
    return err.empty() ? 0 : 2;
  }
  return opt.headless ? run_headless(opt) : run_windowed(opt);
}

}  // namespace engine
