// Build-time tool: merges the asset manifests and the room list into
// gen/assets/ids.h (one id per asset name) and ids.cpp (the ids and the merged
// manifest, which the engine parses at start-up).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using nlohmann::json;

static const char* kKinds[] = {"sprites", "backgrounds", "sounds", "fonts", "paths", "shaders", "timelines"};

static bool valid_ident(const std::string& s) {
  if (s.empty() || !(isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: assetgen OUTDIR ROOMS.txt MANIFEST.json...\n";
    return 2;
  }
  std::string out = argv[1];
  json merged = json::object();
  for (auto k : kKinds) merged[k] = json::array();
  std::map<std::string, std::map<std::string, json>> seen;  // kind -> name -> entry
  std::set<std::string> all_names;
  bool ok = true;
  for (int i = 3; i < argc; ++i) {
    std::ifstream f(argv[i]);
    json m;
    try {
      m = json::parse(f, nullptr, true, true);
    } catch (const std::exception& e) {
      std::cerr << argv[i] << ": " << e.what() << "\n";
      return 1;
    }
    for (auto k : kKinds) {
      if (!m.contains(k)) continue;
      for (auto& e : m[k]) {
        std::string name = e.value("name", "");
        if (!valid_ident(name)) {
          std::cerr << argv[i] << ": bad asset name '" << name << "' in " << k << "\n";
          ok = false;
          continue;
        }
        auto& kindmap = seen[k];
        if (kindmap.count(name)) {
          // Two areas may list a shared asset. Placeholder looks may differ; the
          // fuller entry wins and differing geometry is reported.
          json& prev = kindmap[name];
          if (prev != e) {
            for (const char* f : {"w", "h", "xorig", "yorig", "frames", "mask", "bbox", "length"})
              if (prev.contains(f) && e.contains(f) && prev[f] != e[f]) {
                std::cerr << "note: " << argv[i] << ": " << k << " '" << name << "' differs in '" << f
                          << "' from an earlier manifest\n";
                break;
              }
            if (e.size() > prev.size()) {
              prev = e;
              for (auto& m : merged[k])
                if (m["name"] == name) m = e;
            }
          }
          continue;
        }
        if (all_names.count(name)) {
          std::cerr << argv[i] << ": name '" << name << "' used by two kinds of asset\n";
          ok = false;
          continue;
        }
        all_names.insert(name);
        kindmap[name] = e;
        merged[k].push_back(e);
      }
    }
  }
  std::vector<std::string> rooms;
  {
    std::ifstream f(argv[2]);
    std::string line;
    while (std::getline(f, line)) {
      auto h = line.find('#');
      if (h != std::string::npos) line = line.substr(0, h);
      while (!line.empty() && isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
      size_t s = 0;
      while (s < line.size() && isspace(static_cast<unsigned char>(line[s]))) ++s;
      line = line.substr(s);
      if (line.empty()) continue;
      if (!valid_ident(line) || all_names.count(line)) {
        std::cerr << argv[2] << ": bad or duplicate room name '" << line << "'\n";
        ok = false;
        continue;
      }
      all_names.insert(line);
      rooms.push_back(line);
    }
  }
  if (!ok) return 1;

  std::ostringstream h, c;
  h << "// Generated from assets/manifests and assets/rooms.txt. Do not edit.\n#pragma once\n\n";
  c << "// Generated. Do not edit.\n#include \"assets/ids.h\"\n\n";
  for (auto k : kKinds) {
    int idx = 0;
    h << "// " << k << "\n";
    for (auto& e : merged[k]) {
      std::string n = e["name"];
      h << "extern const int " << n << ";\n";
      c << "const int " << n << " = " << idx++ << ";\n";
    }
  }
  h << "// rooms\n";
  for (size_t i = 0; i < rooms.size(); ++i) {
    h << "extern const int " << rooms[i] << ";\n";
    c << "const int " << rooms[i] << " = " << i << ";\n";
  }
  h << "\nnamespace engine::gen {\nextern const char* const kManifestJson;\nextern const char* const kRoomNames[];\nextern const int kRoomCount;\n}\n";
  std::string text = merged.dump();
  c << "\nnamespace engine::gen {\n";
  // Split the literal so no compiler limit on string length is hit.
  c << "const char* const kManifestJson =\n";
  for (size_t i = 0; i < text.size(); i += 2000) c << "R\"QLMRJSON(" << text.substr(i, 2000) << ")QLMRJSON\"\n";
  c << ";\n";
  c << "const char* const kRoomNames[] = {";
  for (auto& r : rooms) c << "\"" << r << "\", ";
  c << "nullptr};\nconst int kRoomCount = " << rooms.size() << ";\n}\n";

  auto write_if_changed = [](const std::string& path, const std::string& s) {
    std::ifstream in(path);
    std::stringstream old;
    old << in.rdbuf();
    if (in && old.str() == s) return;
    in.close();
    std::ofstream o(path, std::ios::trunc);
    o << s;
  };
  std::filesystem::create_directories(out);
  write_if_changed(out + "/ids.h", h.str());
  write_if_changed(out + "/ids.cpp", c.str());
  return 0;
}
