// Parses the manifests built into the program (gen/assets/ids.cpp) into asset
// tables. The tables load on first use, so any module may ask first.
#include "engine/assets/assets.h"

#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace engine {

namespace {
struct Tables {
  bool loaded = false, ok = false;
  std::string error;
  std::vector<SpriteAsset> sprites;
  std::vector<BackgroundAsset> backgrounds;
  std::vector<SoundAsset> sounds;
  std::vector<FontAsset> fonts;
  std::vector<PathAsset> paths;
  std::vector<ShaderAsset> shaders;
  std::map<std::string, int> names;
};
Tables g;

bool parse_colour(const nlohmann::json& e, unsigned& out) {
  if (!e.contains("colour")) return true;
  const auto& c = e["colour"];
  if (c.is_number_integer()) {
    out = c.get<unsigned>();
    return true;
  }
  std::string s = c.get<std::string>();
  if (s.size() == 7 && s[0] == '#') {
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
    if (end && *end == 0) {
      out = static_cast<unsigned>(v);
      return true;
    }
  }
  return false;
}

bool parse_mask(const std::string& s, MaskKind& out) {
  static const std::map<std::string, MaskKind> kinds = {
      {"rect", MaskKind::Rect},          {"box", MaskKind::Box},
      {"ellipse", MaskKind::Ellipse},    {"diamond", MaskKind::Diamond},
      {"spike_up", MaskKind::SpikeUp},   {"spike_down", MaskKind::SpikeDown},
      {"spike_left", MaskKind::SpikeLeft}, {"spike_right", MaskKind::SpikeRight},
      {"slope_ul", MaskKind::SlopeUL},   {"slope_ur", MaskKind::SlopeUR},
      {"slope_dl", MaskKind::SlopeDL},   {"slope_dr", MaskKind::SlopeDR},
      {"none", MaskKind::None},          {"precise", MaskKind::Precise}};
  auto it = kinds.find(s);
  if (it == kinds.end()) return false;
  out = it->second;
  return true;
}

// Per-pixel masks from the real image of a precise sprite.
void load_precise_pixels(SpriteAsset& s) {
  std::string file = asset_file_dir() + "/art/" + (s.file.empty() ? s.name + ".png" : s.file);
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
  if (!px) return;
  int fw = s.frames > 0 ? w / s.frames : w;
  if (fw > 0 && h > 0) {
    s.width = fw;
    s.height = h;
    s.pixels.assign(static_cast<size_t>(s.frames), std::vector<unsigned char>(static_cast<size_t>(fw * h)));
    for (int f = 0; f < s.frames; ++f)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < fw; ++x)
          s.pixels[static_cast<size_t>(f)][static_cast<size_t>(y * fw + x)] =
              px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(f * fw + x)) * 4 + 3] > 0;
  }
  stbi_image_free(px);
}

bool load_all(std::string* error) {
  g = Tables{};
  g.loaded = true;
  auto fail = [&](const std::string& m) {
    g.error = m;
    if (error) *error = m;
    std::fprintf(stderr, "assets: %s\n", m.c_str());
    return false;
  };
  nlohmann::json m;
  try {
    m = nlohmann::json::parse(gen::kManifestJson);
  } catch (const std::exception& e) {
    return fail(std::string("manifest does not parse: ") + e.what());
  }
  try {
    for (const auto& e : m["sprites"]) {
      SpriteAsset s;
      s.name = e.at("name").get<std::string>();
      s.width = e.value("w", 32);
      s.height = e.value("h", 32);
      s.xorig = e.value("xorig", 0.0);
      s.yorig = e.value("yorig", 0.0);
      s.frames = std::max(1, e.value("frames", 1));
      s.speed = e.value("speed", 1.0);
      s.separate_masks = e.value("separate_masks", false);
      s.file = e.value("file", std::string());
      if (!parse_mask(e.value("mask", std::string("rect")), s.mask)) return fail("sprite " + s.name + ": bad mask");
      if (!parse_colour(e, s.colour)) return fail("sprite " + s.name + ": bad colour");
      s.bbox_left = 0, s.bbox_top = 0, s.bbox_right = s.width - 1, s.bbox_bottom = s.height - 1;
      if (e.contains("bbox")) {
        const auto& b = e["bbox"];
        if (!b.is_array() || b.size() != 4) return fail("sprite " + s.name + ": bbox needs four numbers");
        s.bbox_left = b[0], s.bbox_top = b[1], s.bbox_right = b[2], s.bbox_bottom = b[3];
        if (s.mask == MaskKind::Rect) s.mask = MaskKind::Box;
      }
      if (s.mask == MaskKind::Precise) load_precise_pixels(s);
      g.sprites.push_back(std::move(s));
    }
    for (const auto& e : m["backgrounds"]) {
      BackgroundAsset b;
      b.name = e.at("name").get<std::string>();
      b.width = e.value("w", 32);
      b.height = e.value("h", 32);
      b.tileset = e.value("tileset", false);
      b.file = e.value("file", std::string());
      if (!parse_colour(e, b.colour)) return fail("background " + b.name + ": bad colour");
      g.backgrounds.push_back(std::move(b));
    }
    for (const auto& e : m["sounds"]) {
      SoundAsset s;
      s.name = e.at("name").get<std::string>();
      s.length = e.value("length", 0.3);
      s.music = e.value("music", false);
      s.loop_start = e.value("loop_start", 0.0);
      s.loop_end = e.value("loop_end", 0.0);
      s.file = e.value("file", std::string());
      g.sounds.push_back(std::move(s));
    }
    for (const auto& e : m["fonts"]) {
      FontAsset f;
      f.name = e.at("name").get<std::string>();
      f.size = e.value("size", 12.0);
      f.bold = e.value("bold", false);
      f.italic = e.value("italic", false);
      f.file = e.value("file", std::string());
      g.fonts.push_back(std::move(f));
    }
    for (const auto& e : m["paths"]) {
      PathAsset p;
      p.name = e.at("name").get<std::string>();
      if (e.contains("points"))
        for (const auto& pt : e["points"]) {
          p.points.push_back(pt.at(0).get<double>());
          p.points.push_back(pt.at(1).get<double>());
          p.points.push_back(pt.size() > 2 ? pt[2].get<double>() : 100.0);
        }
      p.closed = e.value("closed", false);
      p.smooth = e.value("smooth", false);
      p.precision = e.value("precision", 4.0);
      g.paths.push_back(std::move(p));
    }
    for (const auto& e : m["shaders"]) {
      ShaderAsset s;
      s.name = e.at("name").get<std::string>();
      s.vertex = e.value("vertex", std::string());
      s.fragment = e.value("fragment", std::string());
      g.shaders.push_back(std::move(s));
    }
  } catch (const std::exception& e) {
    return fail(std::string("bad manifest entry: ") + e.what());
  }
  auto add = [&](const auto& v) {
    for (size_t i = 0; i < v.size(); ++i) g.names[v[i].name] = static_cast<int>(i);
  };
  add(g.sprites), add(g.backgrounds), add(g.sounds), add(g.fonts), add(g.paths), add(g.shaders);
  if (m.contains("timelines"))
    for (size_t i = 0; i < m["timelines"].size(); ++i)
      g.names[m["timelines"][i].value("name", std::string())] = static_cast<int>(i);
  for (int i = 0; i < gen::kRoomCount; ++i) g.names[gen::kRoomNames[i]] = i;
  g.ok = true;
  return true;
}

Tables& tables() {
  if (!g.loaded) load_all(nullptr);
  return g;
}

template <class T>
const T* at(const std::vector<T>& v, int id) {
  return id >= 0 && static_cast<size_t>(id) < v.size() ? &v[static_cast<size_t>(id)] : nullptr;
}
}  // namespace

bool assets_load(std::string* error) {
  if (g.loaded) {
    if (!g.ok && error) *error = g.error;
    return g.ok;
  }
  return load_all(error);
}
const SpriteAsset* sprite_asset(int id) { return at(tables().sprites, id); }
const BackgroundAsset* background_asset(int id) { return at(tables().backgrounds, id); }
const SoundAsset* sound_asset(int id) { return at(tables().sounds, id); }
const FontAsset* font_asset(int id) { return at(tables().fonts, id); }
const PathAsset* path_asset(int id) { return at(tables().paths, id); }
const ShaderAsset* shader_asset(int id) { return at(tables().shaders, id); }
int asset_get_index(const std::string& name) {
  auto& t = tables();
  auto it = t.names.find(name);
  return it == t.names.end() ? -1 : it->second;
}

std::string asset_file_dir() {
  static std::string dir = [] {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("QLMR_ASSET_DIR"); env && *env) return std::string(env);
    char buf[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
      fs::path beside = fs::path(std::string(buf, static_cast<size_t>(n))).parent_path() / "assets";
      std::error_code ec;
      if (fs::is_directory(beside / "manifests", ec) || fs::is_directory(beside / "art", ec)) return beside.string();
    }
    return std::string(QLMR_SOURCE_DIR) + "/assets";
  }();
  return dir;
}

}  // namespace engine
