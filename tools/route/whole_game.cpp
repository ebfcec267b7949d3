/*
 * Builds one long replay text by walking an order file line by line, copying in stage and hub
 * files and the inputs written in the order itself. Three flags carry the state between lines:
 * whether the boot has been seen, whether a hub section is open, and whether a stage was just
 * copied; they decide which directive or input may come next. Each copied file is parsed on its
 * own first, so an error names that file, and the joined text is parsed again at the end.
 */
#include "tools/route/whole_game.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/app/replay.h"

namespace route {

namespace {

bool readFile(const std::filesystem::path& p, std::string& out) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  std::stringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// Everything from '#' on is cut, so "stage 07 # note" gives two words and a comment line gives
// none. Without a '#', find returns npos and substr keeps the whole line.
std::vector<std::string> words(const std::string& line) {
  std::string body = line.substr(0, line.find('#'));
  std::istringstream in(body);
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

}  // namespace

std::string whole_game_assemble(const std::string& order_file, const StageEntryGenerator& entry, std::string& err) {
  std::string order;
  if (!readFile(order_file, order)) {
    err = order_file + ": cannot read the order file";
    return "";
  }
  const std::filesystem::path order_dir = std::filesystem::path(order_file).parent_path();
  std::filesystem::path dir = order_dir;
  std::string order_name = std::filesystem::path(order_file).filename().string();
  std::ostringstream out;
  out << "# Made by `qlmr_route whole " << order_name << "` from the stage routes and the\n"
      << "# hub sections of " << order_name << ": edit those and re-run it, not this file.\n";
  std::istringstream in(order);
  std::string line;
  int n = 0;
  bool booted = false, in_hub = false, after_stage = false;
  // Gives back the empty string that callers read as failure, so each error path can set err and
  // leave in one return. n is captured by reference and names the line being read.
  auto bad = [&](const std::string& why) {
    err = order_file + ":" + std::to_string(n) + ": " + why;
    return std::string();
  };
  while (std::getline(in, line)) {
    ++n;
    std::vector<std::string> w = words(line);
    if (w.empty()) {
      // Comment lines are copied wherever they stand, blank ones only inside a hub section.
      if (in_hub || line.find('#') != std::string::npos) out << line << "\n";
      continue;
    }
    if (w[0] == "routes") {
      // A trial order kept in wip/ plays the committed routes and, after `routes .`, its own.
      in_hub = after_stage = false;
      if (w.size() != 2) return bad("'routes' takes one folder");
      // Joined to the order file's own folder, not to the previous dir, so `routes .` after
      // `routes ..` leads back beside the order file.
      dir = order_dir / w[1];
      if (!std::filesystem::is_directory(dir)) return bad("no folder " + w[1] + " beside the order file");
      continue;
    }
    if (w[0] == "boot" || w[0] == "stage") {
      in_hub = false;
      after_stage = w[0] == "stage";
      if (w.size() != 2) return bad("'" + w[0] + "' takes one argument");
      // One comparison covers both mistakes: a boot when booted is true, and a stage while it is
      // still false.
      if ((w[0] == "boot") == booted) return bad(booted ? "a second 'boot'" : "the order starts with 'boot FILE'");
      std::string file = w[1];
      if (w[0] == "stage") {
        if (w[1].size() != 2 || !std::isdigit(static_cast<unsigned char>(w[1][0])) ||
            !std::isdigit(static_cast<unsigned char>(w[1][1])))
          return bad("a stage is two digits (stage 07)");
        file = "stage" + w[1] + ".txt";
      }
      std::string text;
      if (!readFile(dir / file, text)) return bad("cannot read " + file);
      engine::Replay r;
      std::string why;
      if (!engine::replay_parse(text, file, r, why)) return bad(why);
      // A stage's steps before its first section would count from the run's start.
      if (w[0] == "stage")
        for (const engine::ReplayEvent& e : r.events)
          if (e.section == 0) return bad(file + ":" + std::to_string(e.line) + ": an input before the first '@' section");
      if (w[0] == "stage") {
        engine::RandomState g;
        // The generator state is asked for per stage and written ahead of the stage's text; a
        // failure here ends the whole assembly.
        if (!entry(std::stoi(w[1]), g, why)) return bad(file + ": " + why);
        out << "# generator at the next stage: " << static_cast<long long>(g.seed) << " " << g.calls << " " << g.draws
            << "\n";
      }
      booted = true;
      out << "\n# ---- " << file << "\n" << text;
      // Without this newline, the next line written would join a file's unfinished last line.
      if (!text.empty() && text.back() != '\n') out << "\n";
      continue;
    }
    if (w[0] == "hub") {
      // A hub section too long to write here (a minigame round): FILE's sections as they stand.
      in_hub = after_stage = false;
      if (w.size() != 2) return bad("'hub' takes one argument");
      if (!booted) return bad("a hub section before 'boot'");
      std::string text;
      if (!readFile(dir / w[1], text)) return bad("cannot read " + w[1]);
      engine::Replay r;
      std::string why;
      if (!engine::replay_parse(text, w[1], r, why)) return bad(why);
      for (const engine::ReplayEvent& e : r.events)
        if (e.section == 0) return bad(w[1] + ":" + std::to_string(e.line) + ": an input before the first '@' section");
      out << "\n# ---- " << w[1] << "\n" << text;
      if (!text.empty() && text.back() != '\n') out << "\n";
      continue;
    }
    if (w[0][0] == '@') {
      after_stage = false;
      if (!booted) return bad("a hub section before 'boot'");
      // The heading is written once for a row of hub sections; a boot, stage, hub or routes line
      // in between closes it and the next '@' writes it again.
      if (!in_hub) out << "\n# ---- hub\n";
      in_hub = true;
      out << line << "\n";
      continue;
    }
    // Right after a stage, an input goes on in its last room (what only this place in
    // the order sees there, such as the colour effect of the last contest clear).
    if (!in_hub && !after_stage) return bad("an input outside a hub section");
    out << line << "\n";
  }
  // Reached with booted false when the order holds only blank lines, comments or `routes` lines.
  if (!booted) return bad("no 'boot' line");
  // What was copied must still read as one replay.
  engine::Replay all;
  std::string why;
  if (!engine::replay_parse(out.str(), "whole game", all, why)) return bad(why);
  return out.str();
}

}  // namespace route
