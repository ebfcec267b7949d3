/*
 * Builds the asset tables from the JSON manifest compiled into the program and serves them by
 * index or by name. One Store holds everything: load fills it, and the getters reach it through
 * loaded(), which loads on first use. An asset's index is its position in its manifest list, so
 * reordering a list renumbers its assets. Art, sound, font and shader files are looked up on disk
 * by asset name, and an empty path means none was found. Pointers from the getters last only until
 * the next assets_load, which rebuilds the tables.
 */
#include "engine/assets/assets.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/io/files.h"

namespace engine {
namespace {

struct Store {
  bool loaded = false;
  std::vector<SpriteAsset> sprites;
  std::vector<BackgroundAsset> backgrounds;
  std::vector<SoundAsset> sounds;
  std::vector<FontAsset> fonts;
  std::vector<PathAsset> paths;
  std::vector<ShaderAsset> shaders;
  std::vector<std::string> timelines;
  // The value is an index within the asset's own kind, and the kind is not recorded: a sprite and
  // a sound can both map to 0.
  std::unordered_map<std::string, int> names;  // every asset name and room name
};

// A function-local static is built on first use, so it is ready even when another file's static
// initialiser asks for an asset.
Store& store() {
  static Store s;
  return s;
}

// Accepts a number or a hex string with or without '#': "#ff8000" becomes 0xff8000. A missing key,
// another type or text that is not hex gives the default.
unsigned parse_colour(const nlohmann::json& e, unsigned def) {
  if (!e.contains("colour")) return def;
  const auto& c = e["colour"];
  if (c.is_number_unsigned() || c.is_number_integer()) return c.get<unsigned>();
  if (c.is_string()) {
    std::string s = c.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    try {
      return static_cast<unsigned>(std::stoul(s, nullptr, 16)) & 0xffffffu;
    } catch (...) {
      return def;
    }
  }
  return def;
}

// Leaves `out` untouched and returns false for an unknown name, which load turns into an error.
bool parse_mask(const std::string& s, MaskKind& out) {
  static const std::pair<const char*, MaskKind> kinds[] = {
      {"rect", MaskKind::Rect},           {"box", MaskKind::Box},
      {"ellipse", MaskKind::Ellipse},     {"diamond", MaskKind::Diamond},
      {"spike_up", MaskKind::SpikeUp},    {"spike_down", MaskKind::SpikeDown},
      {"spike_left", MaskKind::SpikeLeft}, {"spike_right", MaskKind::SpikeRight},
      {"slope_ul", MaskKind::SlopeUL},    {"slope_ur", MaskKind::SlopeUR},
      {"slope_dl", MaskKind::SlopeDL},    {"slope_dr", MaskKind::SlopeDR},
      {"none", MaskKind::None},           {"precise", MaskKind::Precise}};
  for (auto& [n, k] : kinds)
    if (s == n) {
      out = k;
      return true;
    }
  return false;
}

// Extensions are tried in order and the first path that exists decides. If that path is a
// directory, the search ends with an empty result and later extensions are not tried. The
// error_code overloads keep file system errors from throwing.
std::string real_file(const std::string& sub, const std::string& name, std::initializer_list<const char*> exts) {
  for (const char* ext : exts) {
    std::string p = asset_file_dir() + "/" + sub + "/" + name + ext;
    std::error_code ec;
    if (!std::filesystem::exists(p, ec)) continue;
    if (std::filesystem::is_regular_file(p, ec)) return p;
    std::fprintf(stderr, "asset %s: %s is not a file; its stand-in is used\n", name.c_str(), p.c_str());
    return {};
  }
  return {};
}

// The first error stops the load. The assets read so far then stay in the store, but the name
// table is still empty and `loaded` still false, because both are filled in last.
bool load(std::string* error) {
  Store& st = store();
  st = Store{};
  nlohmann::json m;
  try {
    m = nlohmann::json::parse(gen::kManifestJson);
  } catch (const std::exception& e) {
    if (error) *error = std::string("asset manifest: ") + e.what();
    return false;
  }
  // Returns false so that a check can store its message and leave in one statement.
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  try {
    // On a non-const JSON object, indexing a missing key adds a null, and looping over null does
    // nothing. A manifest without this list is therefore valid, as with the other lists read this
    // way.
    for (auto& e : m["sprites"]) {
      SpriteAsset s;
      // The name is required: at() throws without it, and the catch below turns that into the load
      // error. The value() calls supply defaults for missing keys but also throw on a wrong type.
      s.name = e.at("name").get<std::string>();
      s.width = e.value("w", 32);
      s.height = e.value("h", 32);
      s.xorig = e.value("xorig", 0.0);
      s.yorig = e.value("yorig", 0.0);
      s.frames = e.value("frames", 1);
      s.speed = e.value("speed", 1.0);
      s.colour = parse_colour(e, 0xffffff);
      s.separate_masks = e.value("separate_masks", false);
      s.look = e.value("look", std::string());
      // One string gives one line of text; an array gives a line per element.
      if (e.contains("text")) {
        const auto& tx = e["text"];
        if (tx.is_string()) s.text.push_back(tx.get<std::string>());
        else
          for (const auto& line : tx) s.text.push_back(line.get<std::string>());
      }
      std::string mk = e.value("mask", std::string("rect"));
      if (!parse_mask(mk, s.mask)) return fail("sprite " + s.name + ": unknown mask kind '" + mk + "'");
      // Box edges are inclusive, so a sprite 32 wide spans 0 to 31 unless the manifest gives a
      // bbox.
      s.bbox_left = 0;
      s.bbox_top = 0;
      s.bbox_right = s.width - 1;
      s.bbox_bottom = s.height - 1;
      if (e.contains("bbox")) {
        auto& b = e["bbox"];
        if (!b.is_array() || b.size() != 4) return fail("sprite " + s.name + ": bbox needs four numbers");
        s.bbox_left = b[0].get<int>();
        s.bbox_top = b[1].get<int>();
        s.bbox_right = b[2].get<int>();
        s.bbox_bottom = b[3].get<int>();
      } else if (s.mask == MaskKind::Box) {
        return fail("sprite " + s.name + ": mask 'box' needs a bbox");
      }
      // Has to come before load_pixel_masks, which sizes its buffers from these numbers.
      if (s.width <= 0 || s.height <= 0 || s.frames < 0)
        return fail("sprite " + s.name + ": size and frame count must be positive");
      s.file = real_file("art", s.name, {".png"});
      // Needs the size, frame count and file path set above, and must run before the sprite is
      // moved into the list.
      if (s.mask == MaskKind::Precise) load_pixel_masks(s);
      st.sprites.push_back(std::move(s));
    }
    for (auto& e : m["backgrounds"]) {
      BackgroundAsset b;
      b.name = e.at("name").get<std::string>();
      b.width = e.value("w", 32);
      b.height = e.value("h", 32);
      b.colour = parse_colour(e, 0x404040);
      b.tileset = e.value("tileset", false);
      b.file = real_file("art", b.name, {".png"});
      st.backgrounds.push_back(std::move(b));
    }
    for (auto& e : m["sounds"]) {
      SoundAsset s;
      s.name = e.at("name").get<std::string>();
      s.music = e.value("music", false);
      // Without a stated length, music counts as 60 and other sounds as 0.3.
      s.length = e.value("length", s.music ? 60.0 : 0.3);
      s.loop_start = e.value("loop_start", 0.0);
      s.loop_end = e.value("loop_end", 0.0);
      // When both files exist, the .ogg is used.
      s.file = real_file("audio", s.name, {".ogg", ".wav"});
      st.sounds.push_back(std::move(s));
    }
    for (auto& e : m["fonts"]) {
      FontAsset f;
      f.name = e.at("name").get<std::string>();
      f.size = e.value("size", 12.0);
      f.bold = e.value("bold", false);
      f.italic = e.value("italic", false);
      f.file = real_file("fonts", f.name, {".ttf", ".otf"});
      st.fonts.push_back(std::move(f));
    }
    for (auto& e : m["paths"]) {
      PathAsset p;
      p.name = e.at("name").get<std::string>();
      // Points are flattened to three numbers each, the third defaulting to 100: [10, 20] is
      // stored as 10, 20, 100. Code reading them must step by three.
      for (auto& pt : e.value("points", nlohmann::json::array())) {
        if (!pt.is_array() || pt.size() < 2) return fail("path " + p.name + ": a point needs x and y");
        p.points.push_back(pt[0].get<double>());
        p.points.push_back(pt[1].get<double>());
        p.points.push_back(pt.size() > 2 ? pt[2].get<double>() : 100.0);
      }
      p.closed = e.value("closed", false);
      p.smooth = e.value("smooth", false);
      p.precision = e.value("precision", 4.0);
      st.paths.push_back(std::move(p));
    }
    for (auto& e : m["shaders"]) {
      ShaderAsset s;
      s.name = e.at("name").get<std::string>();
      // Text given in the manifest wins over the file path. The file lookup still runs either way,
      // because the default argument is evaluated first.
      s.vertex = e.value("vertex", real_file("shaders", s.name, {".vsh"}));
      s.fragment = e.value("fragment", real_file("shaders", s.name, {".fsh"}));
      st.shaders.push_back(std::move(s));
    }
    if (m.contains("timelines"))
      for (auto& e : m["timelines"]) st.timelines.push_back(e.at("name").get<std::string>());
  } catch (const std::exception& ex) {
    return fail(std::string("asset manifest: ") + ex.what());
  }
  // emplace keeps an existing entry, so when two kinds share a name the one added first wins. The
  // order of the loops below is thus a precedence, from sprites down to rooms.
  auto add = [&](const std::string& n, int i) { st.names.emplace(n, i); };
  for (size_t i = 0; i < st.sprites.size(); ++i) add(st.sprites[i].name, static_cast<int>(i));
  for (size_t i = 0; i < st.backgrounds.size(); ++i) add(st.backgrounds[i].name, static_cast<int>(i));
  for (size_t i = 0; i < st.sounds.size(); ++i) add(st.sounds[i].name, static_cast<int>(i));
  for (size_t i = 0; i < st.fonts.size(); ++i) add(st.fonts[i].name, static_cast<int>(i));
  for (size_t i = 0; i < st.paths.size(); ++i) add(st.paths[i].name, static_cast<int>(i));
  for (size_t i = 0; i < st.shaders.size(); ++i) add(st.shaders[i].name, static_cast<int>(i));
  for (size_t i = 0; i < st.timelines.size(); ++i) add(st.timelines[i], static_cast<int>(i));
  for (int i = 0; i < gen::kRoomCount; ++i) add(gen::kRoomNames[i], i);
  st.loaded = true;
  return true;
}

// Loads on first use. After a failure it prints the reason and marks the store loaded anyway, so
// the error is not repeated at each lookup and callers go on with whatever was read.
Store& loaded() {
  Store& st = store();
  if (!st.loaded) {
    std::string err;
    if (!load(&err)) std::fprintf(stderr, "%s\n", err.c_str());
    st.loaded = true;
  }
  return st;
}

// Gives null for a negative or too large id, so callers can pass on an index that was never found.
template <class T>
const T* at(const std::vector<T>& v, int id) {
  return id >= 0 && static_cast<size_t>(id) < v.size() ? &v[static_cast<size_t>(id)] : nullptr;
}

}  // namespace

// Expects all frames side by side in one row: four frames of 32x32 need a 128x32 image. If the
// file is absent, unreadable or of another size, no pixels are added.
void load_pixel_masks(SpriteAsset& s) {
  if (s.file.empty()) return;
  int w = 0, h = 0;
  std::vector<unsigned char> data;
  std::string why;
  if (!png_load_rgba(s.file, w, h, data, why)) {
    if (!why.empty())
      show_debug_message("sprite " + s.name + ": image " + s.file + " could not be read: " + why + "; using its box");
    return;
  }
  if (s.frames > 0 && w == s.width * s.frames && h == s.height) {
    for (int f = 0; f < s.frames; ++f) {
      std::vector<unsigned char> m(static_cast<size_t>(s.width * s.height));
      // One byte per pixel, 1 where alpha is above zero. In that 128-wide image, frame 2 at x 5, y
      // 1 is pixel 128 + 64 + 5 = 197, whose alpha is byte 197 * 4 + 3 = 791.
      for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
          m[static_cast<size_t>(y * s.width + x)] = data[static_cast<size_t>((y * w + f * s.width + x) * 4 + 3)] > 0;
      s.pixels.push_back(std::move(m));
    }
  } else {
    std::fprintf(stderr, "sprite %s: image %s is %dx%d, expected %d frames of %dx%d; using its box\n",
                 s.name.c_str(), s.file.c_str(), w, h, s.frames, s.width, s.height);
  }
}

// Reloads on every call, unlike the getters, which load once.
bool assets_load(std::string* error) { return load(error); }
const SpriteAsset* sprite_asset(int id) { return at(loaded().sprites, id); }
const BackgroundAsset* background_asset(int id) { return at(loaded().backgrounds, id); }
const SoundAsset* sound_asset(int id) { return at(loaded().sounds, id); }
const FontAsset* font_asset(int id) { return at(loaded().fonts, id); }
const PathAsset* path_asset(int id) { return at(loaded().paths, id); }
const ShaderAsset* shader_asset(int id) { return at(loaded().shaders, id); }
int sprite_count() { return static_cast<int>(loaded().sprites.size()); }
int background_count() { return static_cast<int>(loaded().backgrounds.size()); }
int sound_count() { return static_cast<int>(loaded().sounds.size()); }

// Objects are not in the name table, so they are asked for last; an asset or room of the same name
// hides an object.
int asset_get_index(const std::string& name) {
  auto& st = loaded();
  auto it = st.names.find(name);
  if (it != st.names.end()) return it->second;
  return object_get_index(name);
}

// Worked out once and kept. An assets folder beside the executable is used only if it contains a
// manifests folder; otherwise the source tree's assets serve.
std::string asset_file_dir() {
  static std::string dir = [] {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      auto beside = exe.parent_path() / "assets";
      if (std::filesystem::is_directory(beside / "manifests", ec)) return beside.string();
    }
    return std::string(QLMR_SOURCE_DIR) + "/assets";
  }();
  return dir;
}

}  // namespace engine
