// Placeholder art for sprites and backgrounds that have no image file yet.
//
// A sprite's placeholder says what the sprite is, so a screen reads without its
// art: characters are small figures, bosses and portraits faces, icons glyphs
// (star, gem, clock, skull), blood drops, captions and signs their words, and
// any other big sprite its own name in a frame. The look comes from the
// manifest's "look" and "text" hints, or else from the sprite's name. Every
// picture is drawn only on the pixels the sprite's mask collides with, so what
// is seen is what is hit, and sizes, origins and masks are never touched.
// Anything that kills the Kid gets a red rim (a picture of a killer also red
// stripes over the rest of its mask) so it never passes for scenery of its own colour.
#include <stb_truetype.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/collide/collide.h"
#include "engine/core/internal.h"
#include "engine/core/object.h"
#include "engine/gfx/internal.h"
#include "engine/gfx/placeholder_figures.h"

namespace engine::gfx {

namespace {

uint32_t rgba(unsigned rgb, double shade, unsigned a = 255) {
  auto ch = [&](unsigned v) {
    double c = v * shade;
    return static_cast<uint32_t>(std::clamp(c, 0.0, 255.0));
  };
  uint32_t r = ch((rgb >> 16) & 255), g = ch((rgb >> 8) & 255), b = ch(rgb & 255);
  return r | (g << 8) | (b << 16) | (static_cast<uint32_t>(a) << 24);
}

uint32_t lighten(unsigned rgb, double t) {
  auto ch = [&](unsigned v) { return static_cast<uint32_t>(v + (255 - v) * t); };
  return ch((rgb >> 16) & 255) | (ch((rgb >> 8) & 255) << 8) | (ch(rgb & 255) << 16) | 0xff000000u;
}

double luminance(unsigned rgb) {
  return 0.299 * ((rgb >> 16) & 255) + 0.587 * ((rgb >> 8) & 255) + 0.114 * (rgb & 255);
}

constexpr uint32_t kInk = 0xff181818u, kPaper = 0xfff4f4f4u, kDanger = 0xff2020e0u;  // as R, G, B, A bytes

// Whether the pixel centre (px, py) lies in the mask shape over the box
// [l, r] x [t, b] (inclusive pixel bounds).
bool shape_contains(MaskKind k, double l, double t, double r, double b, double px, double py) {
  double L = l, T = t, R = r + 1, B = b + 1;
  if (px < L || px > R || py < T || py > B) return false;
  double W = R - L, H = B - T, cx = (L + R) / 2, cy = (T + B) / 2;
  switch (k) {
    case MaskKind::Ellipse: {
      double dx = (px - cx) / (W / 2), dy = (py - cy) / (H / 2);
      return dx * dx + dy * dy <= 1;
    }
    case MaskKind::Diamond: return std::abs(px - cx) / (W / 2) + std::abs(py - cy) / (H / 2) <= 1;
    case MaskKind::SpikeUp: return std::abs(px - cx) <= (W / 2) * (py - T) / H;
    case MaskKind::SpikeDown: return std::abs(px - cx) <= (W / 2) * (B - py) / H;
    case MaskKind::SpikeLeft: return std::abs(py - cy) <= (H / 2) * (px - L) / W;
    case MaskKind::SpikeRight: return std::abs(py - cy) <= (H / 2) * (R - px) / W;
    case MaskKind::SlopeUL: return (px - L) / W + (py - T) / H <= 1;
    case MaskKind::SlopeUR: return (R - px) / W + (py - T) / H <= 1;
    case MaskKind::SlopeDL: return (px - L) / W + (B - py) / H <= 1;
    case MaskKind::SlopeDR: return (R - px) / W + (B - py) / H <= 1;
    default: return true;
  }
}

enum class Look { Shape, Pattern, Figure, Face, Star, Gem, Clock, Skull, Drops, Words, Label, Cactus, Door, Snowman, Shrink, Maze };

// Looks drawn as a figure on nothing (only their own pixels show); the others
// fill the mask's shape.
bool is_picture(Look look) {
  switch (look) {
    case Look::Figure:
    case Look::Face:
    case Look::Star:
    case Look::Gem:
    case Look::Clock:
    case Look::Skull:
    case Look::Drops:
    case Look::Cactus:
    case Look::Snowman: return true;
    default: return false;
  }
}

Look look_named(const std::string& s) {
  static const std::pair<const char*, Look> names[] = {
      {"shape", Look::Shape}, {"pattern", Look::Pattern}, {"figure", Look::Figure}, {"face", Look::Face},   {"star", Look::Star},
      {"gem", Look::Gem},     {"clock", Look::Clock},   {"skull", Look::Skull}, {"drops", Look::Drops},
      {"words", Look::Words}, {"label", Look::Label}, {"cactus", Look::Cactus}, {"door", Look::Door},
      {"snowman", Look::Snowman}, {"shrink", Look::Shrink}, {"maze", Look::Maze}};
  for (auto& [n, l] : names)
    if (s == n) return l;
  return Look::Shape;
}

// The look a sprite's name suggests, first match wins. `min` is the smallest
// side (of the mask box) at which the picture still reads.
Look look_from_name(const SpriteAsset& a, int w, int h) {
  struct Rule {
    const char* pattern;
    const char* unless;
    Look look;
    int min;
  };
  static const Rule rules[] = {
      {"blood|gib|splatter|drop", "", Look::Drops, 8},
      {"skull|death", "", Look::Skull, 10},
      {"clock", "arrow|inner", Look::Clock, 10},
      {"cactus", "", Look::Cactus, 12},
      {"maze", "", Look::Maze, 48},
      {"snowman", "", Look::Snowman, 12},
      {"gem|crystal|secret(item|icon|collected|alreadygot)", "glow|halo|check", Look::Gem, 8},
      {"star|clear(ed)?(stage)?icon", "texture|block|camera|bound|trigger|muncher|save|part|shine|x$", Look::Star, 8},
      {"text|caption|header|dialog|message|words|sign|hint|title|logo|credits", "box$|texture|confetti", Look::Words, 12},
      {"(player|kid|npc|yoshi|shadow|cirno)", "mask|legs|part|hp|health|start|changer|block|rotate|crown|dust|kill|dotkid",
       Look::Figure, 10},
      {"boss|portrait|queen|king|joker|monster(eye|mouth)|face|head|yuyuko|_her$",
       "item|bullet|particle|arrow|gore|hp|health|bar|part|orb|mark|shots|projectile|of(hearts|clubs|diamonds|spades)",
       Look::Face, 12},
  };
  static std::vector<std::pair<std::regex, std::regex>> compiled = [] {
    std::vector<std::pair<std::regex, std::regex>> v;
    for (const Rule& r : rules)
      v.emplace_back(std::regex(r.pattern, std::regex::icase),
                     std::regex(*r.unless ? r.unless : "$^", std::regex::icase));
    return v;
  }();
  for (size_t i = 0; i < std::size(rules); ++i) {
    if (std::min(w, h) < rules[i].min) continue;
    if (rules[i].look == Look::Figure && w > h) continue;  // lying down: the plain shape reads better
    if (std::regex_search(a.name, compiled[i].first) && !std::regex_search(a.name, compiled[i].second))
      return rules[i].look;
  }
  return w > 64 && h > 64 ? Look::Label : Look::Shape;
}

// Sprites of the objects that kill the Kid on touch (their sprite or their mask).
const std::set<int>& deadly_sprites() {
  static std::set<int> out;
  static bool made = false;
  // Kinds are known once the registry is final; asked before (a test's sprite), none.
  if (made || !registry_final()) return out;
  int killer = object_get_index("objPlayerKiller");
  if (killer < 0) return out;
  made = true;
  // The Kid's own sprites, which harmless kinds show too, are never a killer's
  // picture even where a killer wears one (the dark clone in his fall): the rim
  // would mark the Kid in every stage.
  static const std::regex kid("player|kid", std::regex::icase);
  std::set<int> harmless;
  for (int i : object_indices())
    if (const ObjectDef* d = object_def(i); d && !object_is_ancestor_or_self(i, killer))
      for (int s : {d->sprite, d->mask})
        if (const SpriteAsset* sa = s >= 0 ? sprite_asset(s) : nullptr; sa && std::regex_search(sa->name, kid))
          harmless.insert(s);
  for (int i : object_indices())
    if (object_is_ancestor_or_self(i, killer))
      if (const ObjectDef* d = object_def(i)) {
        for (int s : {d->sprite, d->mask})
          if (s >= 0 && !harmless.count(s)) out.insert(s);
      }
  return out;
}

// The words a sprite shows: its hint for the frame, or its own name in words
// ("sprCollab_DurbiText" frame 1 of 2: "Collab Durbi Text 2/2").
std::string words_of(const SpriteAsset& a, int frame, int frames) {
  if (!a.text.empty()) return a.text[std::min(static_cast<size_t>(frame), a.text.size() - 1)];
  std::string n = a.name;
  for (const char* pre : {"spr_", "spr"})
    if (n.rfind(pre, 0) == 0 && n.size() > std::string(pre).size()) {
      n = n.substr(std::string(pre).size());
      break;
    }
  std::string out;
  for (size_t i = 0; i < n.size(); ++i) {
    char c = n[i];
    if (c == '_') c = ' ';
    bool cap = std::isupper(static_cast<unsigned char>(c)) && i > 0 &&
               std::islower(static_cast<unsigned char>(n[i - 1]));
    if (cap && !out.empty() && out.back() != ' ') out += ' ';
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  }
  if (frames > 1) out += " " + std::to_string(frame + 1) + "/" + std::to_string(frames);
  return out;
}

// A bold sans face for words on placeholders; none when the system lacks it.
struct Face {
  std::vector<unsigned char> ttf;
  stbtt_fontinfo info{};
  bool ok = false;
};
Face& face() {
  static Face f = [] {
    Face r;
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    r.ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    r.ok = !r.ttf.empty() && stbtt_InitFont(&r.info, r.ttf.data(), 0);
    return r;
  }();
  return f;
}

// One frame being drawn: the image, the frame's place in it, and the mask.
struct Canvas {
  Image& img;
  int x0, fw, fh;
  std::vector<unsigned char> in;  // 1 where the mask collides; empty: everywhere
  unsigned alpha = 255;

  bool inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < fw && y < fh && (in.empty() || in[static_cast<size_t>(y * fw + x)]);
  }
  void put(int x, int y, uint32_t c) {
    if (!inside(x, y)) return;
    if (alpha != 255) c = (c & 0x00ffffffu) | (alpha << 24);
    img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x0 + x)] = c;
  }
  uint32_t get(int x, int y) const {
    return img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x0 + x)];
  }
  bool border(int x, int y) const {
    return !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
  }
  // Fills the pixels of the box whose centres the test accepts.
  template <class F>
  void fill(double l, double t, double r, double b, uint32_t c, F&& test) {
    for (int y = std::max(0, static_cast<int>(t)); y <= std::min(fh - 1, static_cast<int>(b)); ++y)
      for (int x = std::max(0, static_cast<int>(l)); x <= std::min(fw - 1, static_cast<int>(r)); ++x)
        if (test(x + 0.5, y + 0.5)) put(x, y, c);
  }
  void disc(double cx, double cy, double rx, double ry, uint32_t c) {
    fill(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1, c, [&](double x, double y) {
      double dx = (x - cx) / rx, dy = (y - cy) / ry;
      return dx * dx + dy * dy <= 1;
    });
  }
  void rect(double l, double t, double r, double b, uint32_t c) {
    fill(l, t, r, b, c, [&](double x, double y) { return x >= l && x <= r && y >= t && y <= b; });
  }
  void polygon(const std::vector<std::pair<double, double>>& p, uint32_t c) {
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    for (auto [x, y] : p) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    fill(l, t, r, b, c, [&](double x, double y) { return polygon_contains(p, x, y); });
  }
  void line(double x1, double y1, double x2, double y2, double width, uint32_t c) {
    double len2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    fill(std::min(x1, x2) - width, std::min(y1, y2) - width, std::max(x1, x2) + width, std::max(y1, y2) + width, c,
         [&](double x, double y) {
           double u = len2 > 0 ? std::clamp(((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / len2, 0.0, 1.0) : 0;
           double dx = x - (x1 + u * (x2 - x1)), dy = y - (y1 + u * (y2 - y1));
           return dx * dx + dy * dy <= width * width / 4;
         });
  }
  // Words centred in the box, wrapped at spaces, as large as fit (up to max_px).
  // False when no size fits.
  bool words(const std::string& text, double l, double t, double r, double b, uint32_t c, double max_px) {
    Face& f = face();
    if (!f.ok || text.empty()) return false;
    std::vector<std::string> tokens;
    for (size_t i = 0; i < text.size();) {
      size_t j = text.find(' ', i);
      if (j == std::string::npos) j = text.size();
      if (j > i) tokens.push_back(text.substr(i, j - i));
      i = j + 1;
    }
    double bw = r - l + 1, bh = b - t + 1;
    for (double px = std::min(max_px, bh); px >= 6; px -= 1) {
      float sc = stbtt_ScaleForPixelHeight(&f.info, static_cast<float>(px));
      auto width = [&](const std::string& s) {
        int adv = 0, lsb = 0;
        double wsum = 0;
        for (char ch : s) {
          stbtt_GetCodepointHMetrics(&f.info, static_cast<unsigned char>(ch), &adv, &lsb);
          wsum += adv * sc;
        }
        return wsum;
      };
      std::vector<std::string> lines;
      bool fits = true;
      for (const std::string& tok : tokens) {
        if (width(tok) > bw) fits = false;
        if (!lines.empty() && width(lines.back() + " " + tok) <= bw) lines.back() += " " + tok;
        else lines.push_back(tok);
      }
      if (!fits || lines.size() * px > bh) continue;
      int asc = 0, desc = 0, gap = 0;
      stbtt_GetFontVMetrics(&f.info, &asc, &desc, &gap);
      double y = t + (bh - lines.size() * px) / 2;
      for (const std::string& ln : lines) {
        double x = l + (bw - width(ln)) / 2;
        int base = static_cast<int>(std::lround(y + asc * sc));
        for (char ch : ln) {
          int cw = 0, chh = 0, xo = 0, yo = 0;
          unsigned char* bmp = stbtt_GetCodepointBitmap(&f.info, 0, sc, static_cast<unsigned char>(ch), &cw, &chh, &xo, &yo);
          for (int j = 0; j < chh; ++j)
            for (int i = 0; i < cw; ++i)
              if (bmp[j * cw + i] > 110) put(static_cast<int>(std::lround(x)) + xo + i, base + yo + j, c);
          stbtt_FreeBitmap(bmp, nullptr);
          int adv = 0, lsb = 0;
          stbtt_GetCodepointHMetrics(&f.info, static_cast<unsigned char>(ch), &adv, &lsb);
          x += adv * sc;
        }
        y += px;
      }
      return true;
    }
    return false;
  }
};

// The pictures, each inside the box [l, r] x [t, b] of the frame.
void draw_figure(Canvas& c, unsigned col, double l, double t, double r, double b, int frame) {
  double w = r - l + 1, h = b - t + 1, cx = (l + r + 1) / 2;
  double head = std::min(w * 0.32, h * 0.2);
  uint32_t body = rgba(col, 1.0), skin = lighten(col, 0.3), dark = rgba(col, 0.8);
  double neck = t + 2 * head, hip = t + h * 0.72;
  c.rect(cx - w * 0.26, neck - 1, cx + w * 0.26, hip, body);
  int step = frame % 2;
  c.line(cx - w * 0.12, hip, cx - w * (step ? 0.3 : 0.16), b, std::max(2.0, w * 0.16), dark);
  c.line(cx + w * 0.12, hip, cx + w * (step ? 0.3 : 0.16), b, std::max(2.0, w * 0.16), dark);
  c.line(cx - w * 0.26, neck + 1, l + 1, neck + h * 0.25, std::max(1.5, w * 0.1), body);
  c.line(cx + w * 0.26, neck + 1, r, neck + h * 0.25, std::max(1.5, w * 0.1), body);
  c.disc(cx, t + head, head, head, skin);
  c.disc(cx + head * 0.35, t + head * 0.9, std::max(0.6, head * 0.18), std::max(0.6, head * 0.18), kInk);
}

void draw_face(Canvas& c, unsigned col, double l, double t, double r, double b, int frame) {
  double w = r - l + 1, h = b - t + 1, cx = (l + r + 1) / 2, cy = (t + b + 1) / 2;
  c.disc(cx, cy, w / 2, h / 2, rgba(col, 1.0));
  double er = std::min(w, h) * 0.11, look = er * 0.4 * ((frame % 3) - 1);
  for (double side : {-1.0, 1.0}) {
    double ex = cx + side * w * 0.2, ey = cy - h * 0.12;
    c.disc(ex, ey, er, er, kPaper);
    c.disc(ex + look, ey, er * 0.5, er * 0.5, kInk);
    c.line(ex - er, ey - er * 1.6 + side * er * 0.3, ex + er, ey - er * 1.6 - side * er * 0.3, std::max(1.5, er * 0.4),
           rgba(col, 0.3));
  }
  c.fill(cx - w * 0.25, cy + h * 0.08, cx + w * 0.25, cy + h * 0.32, rgba(col, 0.3), [&](double x, double y) {
    double dx = (x - cx) / (w * 0.25), dy = (y - (cy + h * 0.08)) / (h * 0.24);
    return dx * dx + dy * dy <= 1 && y > cy + h * 0.08 + (1 - dx * dx) * h * 0.08;
  });
}

void draw_star(Canvas& c, unsigned col, double l, double t, double r, double b) {
  double cx = (l + r + 1) / 2, cy = (t + b + 1) / 2 + (b - t) * 0.04, R = std::min(r - l + 1, b - t + 1) / 2;
  std::vector<std::pair<double, double>> p;
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5, rad = i % 2 ? R * 0.45 : R;
    p.emplace_back(cx + rad * std::cos(a), cy + rad * std::sin(a));
  }
  c.polygon(p, rgba(col, 0.5));
  for (auto& [x, y] : p) x = cx + (x - cx) * 0.78, y = cy + (y - cy) * 0.78;
  c.polygon(p, rgba(col, 1.0));
}

void draw_gem(Canvas& c, unsigned col, double l, double t, double r, double b) {
  double w = r - l + 1, h = b - t + 1, cx = (l + r + 1) / 2;
  double top = t + h * 0.1, girdle = t + h * 0.38, tip = b + 1 - h * 0.05;
  c.polygon({{l + w * 0.28, top}, {r + 1 - w * 0.28, top}, {r + 1 - w * 0.05, girdle}, {cx, tip}, {l + w * 0.05, girdle}},
            rgba(col, 0.55));
  c.polygon({{l + w * 0.32, top + 1}, {r + 1 - w * 0.32, top + 1}, {r - w * 0.1, girdle}, {l + w * 0.1, girdle}},
            lighten(col, 0.55));
  c.polygon({{l + w * 0.14, girdle + 1}, {r + 1 - w * 0.14, girdle + 1}, {cx, tip - h * 0.06}}, rgba(col, 1.0));
}

void draw_clock(Canvas& c, unsigned col, double l, double t, double r, double b) {
  double cx = (l + r + 1) / 2, cy = (t + b + 1) / 2, rx = (r - l + 1) / 2, ry = (b - t + 1) / 2;
  c.disc(cx, cy, rx, ry, rgba(col, 0.45));
  c.disc(cx, cy, rx * 0.82, ry * 0.82, kPaper);
  double m = std::min(rx, ry);
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    c.line(cx + std::cos(a) * rx * 0.7, cy + std::sin(a) * ry * 0.7, cx + std::cos(a) * rx * 0.78,
           cy + std::sin(a) * ry * 0.78, std::max(1.0, m * 0.08), kInk);
  }
  c.line(cx, cy, cx, cy - ry * 0.6, std::max(1.5, m * 0.1), kInk);
  c.line(cx, cy, cx + rx * 0.4, cy + ry * 0.1, std::max(1.5, m * 0.12), rgba(col, 0.6));
}

void draw_skull(Canvas& c, unsigned, double l, double t, double r, double b) {
  double w = r - l + 1, h = b - t + 1, cx = (l + r + 1) / 2;
  uint32_t bone = 0xffe0eef2u;
  c.disc(cx, t + h * 0.42, w * 0.48, h * 0.42, bone);
  c.rect(cx - w * 0.26, t + h * 0.6, cx + w * 0.26, b, bone);
  for (double side : {-1.0, 1.0}) c.disc(cx + side * w * 0.19, t + h * 0.45, w * 0.13, h * 0.13, kInk);
  c.polygon({{cx, t + h * 0.6}, {cx - w * 0.06, t + h * 0.72}, {cx + w * 0.06, t + h * 0.72}}, kInk);
  for (double x = cx - w * 0.16; x <= cx + w * 0.17; x += std::max(2.0, w * 0.11))
    c.line(x, t + h * 0.82, x, b, 1, kInk);
}

void draw_drops(Canvas& c, unsigned col, double l, double t, double r, double b) {
  double w = r - l + 1, h = b - t + 1;
  struct Drop {
    double x, y, s;
  };
  for (Drop d : {Drop{0.32, 0.55, 0.3}, Drop{0.7, 0.4, 0.22}, Drop{0.62, 0.82, 0.15}}) {
    double cx = l + w * d.x, cy = t + h * d.y, rad = std::min(w, h) * d.s;
    c.disc(cx, cy, rad, rad, rgba(col, 1.0));
    c.polygon({{cx - rad * 0.9, cy - rad * 0.4}, {cx + rad * 0.9, cy - rad * 0.4}, {cx, cy - rad * 2.2}}, rgba(col, 1.0));
    c.disc(cx - rad * 0.35, cy - rad * 0.2, rad * 0.25, rad * 0.25, lighten(col, 0.5));
  }
}

// Diagonal lines across the shape, so a big one is never one flat colour.
void hatch(Canvas& c, uint32_t colour, int every, int width) {
  for (int y = 0; y < c.fh; ++y)
    for (int x = 0; x < c.fw; ++x)
      if (((x + y) % every) < width) c.put(x, y, colour);
}

// Three balls of snow with coal eyes and a carrot nose.
void draw_snowman(Canvas& c, unsigned col, double l, double t, double r, double b) {
  double w = r - l + 1, h = b - t + 1, cx = (l + r + 1) / 2;
  uint32_t snow = lighten(col, 0.6), shade = rgba(col, 0.8);
  struct Ball {
    double y, rad;
  };
  for (Ball ball : {Ball{0.74, 0.26}, Ball{0.45, 0.19}, Ball{0.2, 0.14}}) {
    double ry = h * ball.rad, rx = std::min(w * 0.48, ry * 1.05);
    c.disc(cx, t + h * ball.y, rx, ry, shade);
    c.disc(cx - rx * 0.06, t + h * ball.y - ry * 0.06, rx * 0.9, ry * 0.9, snow);
  }
  double er = std::max(1.0, h * 0.018);
  for (double side : {-1.0, 1.0}) c.disc(cx + side * h * 0.05, t + h * 0.17, er, er, kInk);
  c.polygon({{cx, t + h * 0.2}, {cx, t + h * 0.23}, {cx + h * 0.1, t + h * 0.215}}, 0xff2080f0u);
  for (double y : {0.38, 0.45, 0.52}) c.disc(cx, t + h * y, er, er, kInk);
}

// A saguaro: trunk, two raised arms, dark spines.
void draw_cactus(Canvas& c, unsigned col, double l, double t, double r, double b) {
  double w = r - l + 1, h = b - t + 1;
  uint32_t green = rgba(col, 1.0), spine = rgba(col, 0.35);
  auto limb = [&](double x0, double x1, double top, double bottom) {
    c.rect(l + w * x0, t + h * top, l + w * x1, t + h * bottom, green);
    c.disc(l + w * (x0 + x1) / 2, t + h * top, w * (x1 - x0) / 2, w * (x1 - x0) / 2, green);
  };
  limb(0.38, 0.62, 0.1, 1.0);
  limb(0.14, 0.3, 0.3, 0.62);
  limb(0.7, 0.86, 0.22, 0.52);
  c.rect(l + w * 0.14, t + h * 0.56, l + w * 0.4, t + h * 0.64, green);
  c.rect(l + w * 0.6, t + h * 0.46, l + w * 0.86, t + h * 0.54, green);
  for (double y = 0.18; y < 0.95; y += 0.16)
    for (double x : {0.45, 0.55}) c.rect(l + w * x, t + h * y, l + w * x, t + h * y, spine);
}

// A door in a wall that stands further open with each frame, so a run of
// full-screen scene pictures still tells its story.
void draw_door(Canvas& c, unsigned col, double l, double t, double r, double b, int frame, int frames) {
  double w = r - l + 1, h = b - t + 1;
  c.rect(l, t, r, b, rgba(col, 0.35));
  hatch(c, rgba(col, 0.45), 24, 2);
  double dl = l + w * 0.38, dr = l + w * 0.62, dt = t + h * 0.22, db = t + h * 0.9;
  c.rect(dl - w * 0.02, dt - h * 0.03, dr + w * 0.02, db, rgba(col, 0.6));
  c.rect(dl, dt, dr, db, lighten(col, 0.85));  // the light behind the door
  double open = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0.0;
  double edge = dr - (dr - dl) * (1.0 - 0.8 * open);
  c.polygon({{dl, dt}, {edge, dt + h * 0.04 * open}, {edge, db - h * 0.04 * open}, {dl, db}}, rgba(col, 0.8));
  c.disc(edge - w * 0.015, (dt + db) / 2, w * 0.008, w * 0.008, kInk);
}


// The look of a sprite with no picture of its own kind: its hint, or its name's.
Look look_of(const SpriteAsset& a) {
  bool whole = a.mask == MaskKind::Rect || a.mask == MaskKind::None;
  int w = whole ? a.width : a.bbox_right - a.bbox_left + 1, h = whole ? a.height : a.bbox_bottom - a.bbox_top + 1;
  return a.look.empty() || a.look == "deadly" ? look_from_name(a, std::max(1, w), std::max(1, h)) : look_named(a.look);
}

}  // namespace

bool placeholder_shows_name(int spr) {
  const SpriteAsset* a = sprite_asset(spr);
  if (!a || !a->file.empty() || figure_of(*a) != Figure::None) return false;
  Look look = look_of(*a);
  return look == Look::Label || (look == Look::Words && a->text.empty());
}

Image make_sprite_placeholder(int spr) {
  Image img;
  const SpriteAsset* a = sprite_asset(spr);
  if (!a) return img;
  int fw = std::max(1, a->width), fh = std::max(1, a->height), frames = std::max(1, a->frames);
  img.w = fw * frames;
  img.h = fh;
  img.px.assign(static_cast<size_t>(img.w) * static_cast<size_t>(img.h), 0);
  if (a->frames <= 0) return img;  // a sprite without images shows nothing
  bool whole = a->mask == MaskKind::Rect || a->mask == MaskKind::None;
  double l = whole ? 0 : a->bbox_left, t = whole ? 0 : a->bbox_top;
  double r = whole ? fw - 1 : a->bbox_right, b = whole ? fh - 1 : a->bbox_bottom;
  bool deadly = a->look == "deadly" || deadly_sprites().count(spr);
  Look look = look_of(*a);
  Figure figure = figure_of(*a);
  // "frames clock skull gem": icons that share one sprite, a look a frame.
  std::vector<Look> frame_looks;
  if (a->look.rfind("frames ", 0) == 0) {
    std::istringstream words(a->look.substr(7));
    for (std::string w; words >> w;) frame_looks.push_back(look_named(w));
  }
  // A body of water is drawn over what lies in it (spikes, the Kid): they must
  // show through it.
  static const std::regex water("water", std::regex::icase),
      not_water("trigger|cherry|splash|icon|bubble|button|spike|level", std::regex::icase);
  bool see_through = std::regex_search(a->name, water) && !std::regex_search(a->name, not_water);
  for (int f = 0; f < frames; ++f) {
    Canvas c{img, f * fw, fw, fh, std::vector<unsigned char>(static_cast<size_t>(fw * fh), 0)};
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x) {
        bool in;
        if (a->mask == MaskKind::Precise && static_cast<size_t>(f) < a->pixels.size())
          in = a->pixels[static_cast<size_t>(f)][static_cast<size_t>(y * fw + x)] != 0;
        // Shapes show exactly the pixels that collide (spikes are stepped, not smooth).
        else if (!whole && a->mask != MaskKind::Precise) in = collide::mask_pixel(spr, f, x, y);
        else in = shape_contains(a->mask, l, t, r, b, x + 0.5, y + 0.5);
        c.in[static_cast<size_t>(y * fw + x)] = in;
      }
    c.alpha = a->mask == MaskKind::None ? 128 : see_through ? 150 : 255;
    unsigned col = a->colour;
    if (!frame_looks.empty()) look = frame_looks[std::min(static_cast<size_t>(f), frame_looks.size() - 1)];
    // Scenery goes by the look its manifest names; figures by their name.
    if (draw_scenery(*a, f, c.in, img, f * fw)) {
      // drawn as scenery, writing or an icon
    } else if (figure != Figure::None) {
      draw_figure(img, f * fw, fw, fh, c.in, *a, figure, f, l, t, r, b, deadly);
    } else if (is_picture(look)) {
      // A picture on nothing, so only its own pixels show; but a killer's whole
      // mask shows, striped, since all of it kills.
      if (deadly) {
        for (int y = 0; y < fh; ++y)
          for (int x = 0; x < fw; ++x) c.put(x, y, rgba(col, 0.7));
        hatch(c, kDanger, 24, 4);
      }
      switch (look) {
        case Look::Figure: draw_figure(c, col, l, t, r, b, f); break;
        case Look::Face: draw_face(c, col, l, t, r, b, f); break;
        case Look::Star: draw_star(c, col, l, t, r, b); break;
        case Look::Gem: draw_gem(c, col, l, t, r, b); break;
        case Look::Clock: draw_clock(c, col, l, t, r, b); break;
        case Look::Skull: draw_skull(c, col, l, t, r, b); break;
        case Look::Cactus: draw_cactus(c, col, l, t, r, b); break;
        case Look::Snowman: draw_snowman(c, col, l, t, r, b); break;
        default: draw_drops(c, col, l, t, r, b); break;
      }
    } else if (look == Look::Maze) {
      // Corridors in the colour between darker walls: each 16-px cell opens up
      // or left by a fixed hash, which always makes a connected maze.
      c.rect(l, t, r, b, lighten(col, 0.35));
      uint32_t wall = rgba(col, 0.55);
      for (int cy = 0; t + cy * 16 <= b; ++cy)
        for (int cx = 0; l + cx * 16 <= r; ++cx) {
          double x0 = l + cx * 16, y0 = t + cy * 16;
          bool up = cy > 0 && (cx == 0 || ((cx * 7 + cy * 13 + (cx * cy) % 5) % 3 != 0));
          if (!up) c.rect(x0, y0, x0 + 15, y0 + 2, wall);
          else c.rect(x0, y0, x0 + 2, y0 + 15, wall);
        }
      c.rect(l, t, r, t + 2, wall);
      c.rect(l, b - 2, r, b, wall);
      c.rect(l, t, l + 2, b, wall);
      c.rect(r - 2, t, r, b, wall);
    } else if (look == Look::Shrink) {
      // Frame 0 the whole block, each next one a smaller, fainter square toward
      // the centre, the last one empty.
      double k = frames > 1 ? 1.0 - static_cast<double>(f) / (frames - 1) : 1.0;
      double hw = (r - l + 1) * k / 2, hh = (b - t + 1) * k / 2, cx = (l + r + 1) / 2, cy = (t + b + 1) / 2;
      unsigned a8 = static_cast<unsigned>(255 * k + 0.5);
      if (a8 > 0) c.rect(cx - hw, cy - hh, cx + hw, cy + hh, rgba(col, 1.0, a8));
    } else if (look == Look::Door) {
      draw_door(c, col, l, t, r, b, f, frames);
    } else if (look == Look::Pattern) {
      // Tiled art (panels, bars): the colour with faint diagonals that run on
      // across tiles, no rim to show seams.
      for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) c.put(x, y, lighten(col, (f % 2) ? 0.12 : 0.0));
      hatch(c, rgba(col, luminance(col) > 128 ? 0.9 : 1.6), 16, 1);
    } else {
      // The mask's shape in the colour with a darker rim. Alternate frames are
      // lighter, and a dark tick walks along the top so animation shows.
      uint32_t fill = lighten(col, (f % 2) ? 0.25 : 0.0), edge = rgba(col, 0.45);
      int tick = frames > 1 ? static_cast<int>(l) + static_cast<int>((r - l) * f / (frames - 1)) : -100;
      for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) {
          if (!c.inside(x, y)) continue;
          uint32_t px = c.border(x, y) ? edge : fill;
          if (std::abs(x - tick) <= 1 && y >= t && y < t + std::max(2.0, (b - t + 1) / 4)) px = rgba(col, 0.2);
          c.put(x, y, px);
        }
      if (look == Look::Words) {
        uint32_t ink = luminance(col) > 128 ? kInk : kPaper;
        double pad = std::min(4.0, std::min(r - l, b - t) * 0.08);
        if (!c.words(words_of(*a, f, frames), l + pad, t + pad, r - pad, b - pad, ink, 28))
          hatch(c, rgba(col, 0.7), 8, 2);
      } else if (look == Look::Label) {
        hatch(c, rgba(col, 0.92), 16, 1);
        // The name, small, at the centre of the shape's rim.
        double cx = (l + r) / 2, cy = (t + b) / 2, hw = std::min((r - l) / 2 - 2, 90.0), hh = std::min((b - t) / 2 - 2, 11.0);
        uint32_t ink = luminance(col) > 128 ? kInk : kPaper;
        c.words(words_of(*a, f, frames), cx - hw + 3, cy - hh + 2, cx + hw - 3, cy + hh - 2, ink, 12);
      }
    }
    if (deadly) {
      // A red rim round what is drawn: it kills.
      double side = std::min(r - l + 1, b - t + 1);
      std::vector<unsigned char> drawn(static_cast<size_t>(fw * fh));
      for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) drawn[static_cast<size_t>(y * fw + x)] = c.inside(x, y) && (c.get(x, y) >> 24) != 0;
      auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < fw && y < fh && drawn[static_cast<size_t>(y * fw + x)]; };
      int rim = std::clamp(static_cast<int>(side / 60), 1, 5);
      for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) {
          if (!on(x, y)) continue;
          bool near_edge = false;
          for (int d = 1; d <= rim && !near_edge; ++d)
            near_edge = !on(x - d, y) || !on(x + d, y) || !on(x, y - d) || !on(x, y + d);
          if (near_edge) c.put(x, y, kDanger);
        }
    }
  }
  return img;
}

bool draw_words(Image& img, int x, int y, int w, int h, const std::string& text, uint32_t colour, double max_px) {
  Canvas c{img, 0, img.w, img.h, {}};
  return c.words(text, x, y, x + w - 1, y + h - 1, colour, max_px);
}

Image make_background_placeholder(int bg) {
  Image img;
  const BackgroundAsset* a = background_asset(bg);
  if (!a) return img;
  img.w = std::max(1, a->width);
  img.h = std::max(1, a->height);
  img.px.resize(static_cast<size_t>(img.w) * static_cast<size_t>(img.h));
  // Tile sheets get 32-pixel cells with edges; plain backgrounds a faint grid
  // so scrolling and tiling show.
  int cell = a->tileset ? 32 : 64;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      bool edge = (x % cell == 0) || (y % cell == 0) || (a->tileset && (x % cell == cell - 1 || y % cell == cell - 1));
      double shade = edge ? (a->tileset ? 0.55 : 0.85) : 1.0;
      if (a->tileset && !edge && ((x / cell + y / cell) % 2)) shade = 0.9;
      img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x)] = rgba(a->colour, shade);
    }
  return img;
}

}  // namespace engine::gfx
