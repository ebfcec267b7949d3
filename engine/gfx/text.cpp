// Text: fonts from a TrueType file at the manifest's size, laid out with whole
// pixel advances so widths match with and without a window. `#` breaks a
// line (`\#` is a literal one).
#include <epoxy/gl.h>
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/internal.h"
#include "engine/io/files.h"

namespace engine::gfx {

namespace {
// glyph_index turns a codepoint into a 0 to 223 index, and that index is shared by Font::adv,
// Font::pc and the range packed in bake, so these two constants must change together with all of
// them.
constexpr int kFirst = 32, kCount = 224;  // Latin-1
const char* const kFontDir = "/usr/share/fonts/truetype/dejavu/";

// One loaded font at one size. The metrics are filled by font() and need no GL, so text can be
// measured without a window; the atlas fields stay empty until bake runs. info keeps pointers into
// ttf, so the bytes must live as long as the Font and must not be reallocated.
struct Font {
  bool ok = false;
  std::vector<unsigned char> ttf;
  stbtt_fontinfo info{};
  double px = 16;  // em size in pixels
  float scale = 1;
  int ascent = 12, line_h = 16;
  // Advance per glyph in whole pixels. Layout and drawing both step by these values, which is why
  // measured and drawn widths agree.
  int adv[kCount] = {};
  // GL atlas, made on first draw.
  bool baked = false;
  GLuint tex = 0;
  int aw = 0, ah = 0;
  stbtt_packedchar pc[kCount]{};
};
// Fonts are held by pointer and no entry is erased here, so a Font& from font() stays valid while
// others are added.
std::map<int, std::unique_ptr<Font>> g_fonts;

// Far above any font file (the system's are under 1 MB).
constexpr size_t kMaxFontFileBytes = 32 << 20;

// A failed read and an empty file both give an empty vector, which font() takes as the signal to
// try the next path.
std::vector<unsigned char> read_all(const std::string& path) {
  std::string s;
  if (!read_file(path, s, kMaxFontFileBytes)) return {};
  return std::vector<unsigned char>(s.begin(), s.end());
}

// Loads a font the first time its id is asked for, then returns the cached one. An id with no
// asset gets the regular face at 12 points and is cached under that id too, so a failed load is
// reported once and not on each draw.
Font& font(int id) {
  auto it = g_fonts.find(id);
  if (it != g_fonts.end()) return *it->second;
  auto f = std::make_unique<Font>();
  const FontAsset* a = font_asset(id);
  double size = a ? a->size : 12;
  std::string file = "DejaVuSans.ttf";
  if (a && a->bold && a->italic) file = "DejaVuSans-BoldOblique.ttf";
  else if (a && a->bold) file = "DejaVuSans-Bold.ttf";
  else if (a && a->italic) file = "DejaVuSans-Oblique.ttf";
  // The asset's own file goes first and the system face with the matching style second; the loop
  // stops at the first one that yields bytes. With 12 points the next step gives 12 * 96 / 72 = 16
  // pixels, and 10 points gives 13.33, rounded to 13.
  std::vector<std::string> tries;
  if (a && !a->file.empty()) tries = {a->file};
  tries.push_back(kFontDir + file);
  for (const auto& t : tries) {
    f->ttf = read_all(t);
    if (!f->ttf.empty()) break;
  }
  // Points at 96 dpi.
  f->px = std::max(1.0, std::round(size * 96.0 / 72.0));
  if (!f->ttf.empty() && stbtt_InitFont(&f->info, f->ttf.data(), stbtt_GetFontOffsetForIndex(f->ttf.data(), 0))) {
    f->ok = true;
    // Scales by em size, not by ascent to descent height. bake must ask for the same kind of size,
    // or the glyph images would not match these advances.
    f->scale = stbtt_ScaleForMappingEmToPixels(&f->info, static_cast<float>(f->px));
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->info, &asc, &desc, &gap);
    f->ascent = static_cast<int>(std::lround(asc * f->scale));
    // stb_truetype reports the descent as a negative number, so subtracting it adds the part below
    // the baseline. The line gap is read but not included.
    f->line_h = static_cast<int>(std::lround((asc - desc) * f->scale));
    for (int i = 0; i < kCount; ++i) {
      int advance = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&f->info, kFirst + i, &advance, &lsb);
      f->adv[i] = static_cast<int>(std::lround(advance * f->scale));
    }
  } else {
    // Without a usable file, ok stays false and nothing is drawn, but made-up metrics keep layout
    // and measuring working. At 16 pixels they are ascent 14, line height 18 and 10 for each
    // glyph.
    std::fprintf(stderr, "font %s: no TrueType file found, text is not drawn\n", a ? a->name.c_str() : "default");
    f->ascent = static_cast<int>(f->px * 0.9);
    f->line_h = static_cast<int>(f->px * 1.17);
    for (int& v : f->adv) v = static_cast<int>(std::lround(f->px * 0.6));
  }
  Font& ref = *f;
  g_fonts[id] = std::move(f);
  return ref;
}

// Packs the whole glyph range into one texture, doubling the side from 256 until it fits. The
// gl_ready test comes before baked is set, so a call without GL leaves the font free to bake
// later. Once GL is there, one attempt is made; if it fails, tex stays 0 and draw_lines returns
// early.
void bake(Font& f) {
  if (f.baked || !f.ok || !gl_ready()) return;
  f.baked = true;
  for (int side = 256; side <= 4096; side *= 2) {
    std::vector<unsigned char> alpha(static_cast<size_t>(side) * static_cast<size_t>(side));
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, alpha.data(), side, side, 0, 1, nullptr)) return;
    // The negative size tells stb_truetype to map the em square to that many pixels, as font() did
    // for the advances. A zero result means the range was not fully packed, so the next larger
    // side is tried and f.pc is written again.
    int ok = stbtt_PackFontRange(&pc, f.ttf.data(), 0, static_cast<float>(-f.px), kFirst, kCount, f.pc);
    stbtt_PackEnd(&pc);
    if (!ok) continue;
    std::vector<uint32_t> rgba(alpha.size());
    // White texels with the glyph coverage as alpha, so the text colour can come from the corner
    // colours given to push_quad.
    for (size_t i = 0; i < alpha.size(); ++i) rgba[i] = 0x00ffffffu | (static_cast<uint32_t>(alpha[i]) << 24);
    glGenTextures(1, &f.tex);
    glBindTexture(GL_TEXTURE_2D, f.tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    f.aw = f.ah = side;
    return;
  }
}

// Decodes UTF-8; anything outside the atlas becomes '?'.
std::vector<int> codepoints(const std::string& s) {
  std::vector<int> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int cp = c, n = 1;
    // The lead byte gives the sequence length and its own payload bits; each following byte adds
    // six. For C3 A9: 0xC3 & 31 = 3, then (3 << 6) | 0x29 = 233. A lone continuation byte passes
    // through as a single codepoint.
    if (c >= 0xf0) cp = c & 7, n = 4;
    else if (c >= 0xe0) cp = c & 15, n = 3;
    else if (c >= 0xc0) cp = c & 31, n = 2;
    // The size test stops a sequence cut off at the end of the string from reading past it; i then
    // jumps beyond the end and the outer loop finishes.
    for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 63);
    i += static_cast<size_t>(n);
    out.push_back(cp);
  }
  return out;
}

// Keeps every lookup in adv and pc in range. 233 gives 201, while 0x20AC is outside the range,
// becomes '?' (63) and gives 31.
int glyph_index(int cp) {
  if (cp < kFirst || cp >= kFirst + kCount) cp = '?';
  return cp - kFirst;
}

struct Line {
  std::vector<int> cps;
  int width = 0;
};

int width_of(const Font& f, const std::vector<int>& cps) {
  int w = 0;
  for (int cp : cps) w += f.adv[glyph_index(cp)];
  return w;
}

// Splits the text at forced breaks first, then wraps each piece if wrap is above 0. There is at
// least one line even for an empty string, so its height is one line and not zero.
std::vector<Line> layout(const Font& f, const std::string& s, double wrap) {
  std::vector<std::vector<int>> raw(1);
  std::vector<int> cps = codepoints(s);
  for (size_t i = 0; i < cps.size(); ++i) {
    int c = cps[i];
    // The escape has to be tested before the plain `#` case, otherwise `\#` would leave a
    // backslash and break the line. A backslash before anything else is kept as it is.
    if (c == '\\' && i + 1 < cps.size() && cps[i + 1] == '#') {
      raw.back().push_back('#');
      ++i;
    } else if (c == '#' || c == '\n') {
      raw.emplace_back();
    } else if (c != '\r') {
      raw.back().push_back(c);
    }
  }
  std::vector<Line> out;
  for (auto& r : raw) {
    if (wrap <= 0) {
      out.push_back({r, width_of(f, r)});
      continue;
    }
    // Greedy word wrap at spaces; a word wider than the limit keeps its own line.
    std::vector<int> line;
    size_t i = 0;
    // The bound is <= so that an empty piece still makes one pass; i ends at size + 1 after the
    // last word. With 10 pixels a glyph and a wrap of 50, "aaa bbb cc" gives three lines: "aaa
    // bbb" would be 70 and "bbb cc" 60.
    while (i <= r.size()) {
      size_t j = i;
      while (j < r.size() && r[j] != ' ') ++j;
      std::vector<int> word(r.begin() + static_cast<long>(i), r.begin() + static_cast<long>(j));
      std::vector<int> trial = line;
      if (!trial.empty()) trial.push_back(' ');
      trial.insert(trial.end(), word.begin(), word.end());
      // A line exactly as wide as the limit stays whole. The space at a break is dropped, so it
      // doesn't count in the width used for alignment.
      if (!line.empty() && width_of(f, trial) > wrap) {
        out.push_back({line, width_of(f, line)});
        line = word;
      } else {
        line = trial;
      }
      i = j + 1;
    }
    out.push_back({line, width_of(f, line)});
  }
  return out;
}

// Any negative separation means the font's own line height; zero is taken literally and puts all
// lines at the same height.
double line_sep(const Font& f, double sep) { return sep < 0 ? f.line_h : sep; }

// Common end of every draw call here: lays out the string, places the block around (0, 0) by the
// current alignment, and pushes one quad per visible glyph under a temporary world transform. cols
// holds four corner colours in the order top left, top right, bottom right, bottom left.
void draw_lines(double x, double y, const std::string& s, double sep, double wrap, double xs, double ys,
                double angle, const uint32_t* cols) {
  Font& f = font(st().font);
  if (!gl_ready() || !f.ok) return;
  bake(f);
  if (!f.tex) return;
  std::vector<Line> lines = layout(f, s, wrap);
  double lh = line_sep(f, sep), total_h = lh * static_cast<double>(lines.size());
  int block_w = 0;
  for (auto& l : lines) block_w = std::max(block_w, l.width);
  double top = 0;
  // Floored halves keep the offsets on whole pixels: a block 33 high starts at -16, not -16.5.
  if (st().valign == fa_middle) top = -std::floor(total_h / 2);
  if (st().valign == fa_bottom) top = -total_h;
  // Local text space to room space: scale, rotate, then move to (x, y).
  double r = angle * M_PI / 180.0, c = std::cos(r), sn = std::sin(r);
  Affine local;
  local.a = xs * c, local.b = -xs * sn, local.c = ys * sn, local.d = ys * c, local.tx = x, local.ty = y;
  // The world transform is shared state, so it is saved here and put back after the last glyph. An
  // early return added between the two would leave later drawing scaled and rotated like this
  // text.
  Affine keep = st().world;
  st().world = local.then(keep);
  batch_texture(f.tex);
  double left_edge = 0;
  if (st().halign == fa_center) left_edge = -std::floor(block_w / 2.0);
  if (st().halign == fa_right) left_edge = -block_w;
  // Blends along the top and bottom edges by u, then between them by v, for each 8-bit channel.
  // Halfway between 0 and 255 gives 127.5, rounded to 128.
  auto mix = [&](double u, double v) {
    // Corner colours spread over the whole block.
    auto ch = [&](int shift) {
      auto g = [&](uint32_t col) { return static_cast<double>((col >> shift) & 255); };
      double t = g(cols[0]) + (g(cols[1]) - g(cols[0])) * u, b = g(cols[3]) + (g(cols[2]) - g(cols[3])) * u;
      return static_cast<uint32_t>(std::lround(t + (b - t) * v)) << shift;
    };
    return ch(0) | ch(8) | ch(16) | ch(24);
  };
  bool flat = cols[0] == cols[1] && cols[1] == cols[2] && cols[2] == cols[3];
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    double pen = 0;
    // Each line is aligned by its own width, whereas left_edge uses the widest line and serves
    // only the colour gradient.
    if (st().halign == fa_center) pen = -std::floor(l.width / 2.0);
    if (st().halign == fa_right) pen = -l.width;
    // Glyph offsets are measured from the baseline, hence the added ascent. With top 0, line
    // height 18 and ascent 14, the second line's baseline is at 32.
    double base = top + lh * static_cast<double>(li) + f.ascent;
    for (int cp : l.cps) {
      int gi = glyph_index(cp);
      const stbtt_packedchar& p = f.pc[gi];
      // Glyphs with no image, such as the space, push no quad but still move the pen.
      if (p.x1 > p.x0) {
        double x0 = pen + p.xoff, y0 = base + std::round(p.yoff), x1 = x0 + (p.x1 - p.x0), y1 = y0 + (p.y1 - p.y0);
        double qx[4] = {x0, x1, x1, x0}, qy[4] = {y0, y0, y1, y1};
        float u0 = static_cast<float>(p.x0) / f.aw, u1 = static_cast<float>(p.x1) / f.aw;
        float v0 = static_cast<float>(p.y0) / f.ah, v1 = static_cast<float>(p.y1) / f.ah;
        if (flat) {
          push_quad(qx, qy, u0, v0, u1, v1, cols[0], cols[0], cols[0], cols[0]);
        } else {
          // Glyph images can stick out past their advance or the block, so the fractions are
          // clamped to keep mix within the corner colours. The size tests avoid dividing by zero.
          auto U = [&](double px) { return block_w > 0 ? std::clamp((px - left_edge) / block_w, 0.0, 1.0) : 0.0; };
          auto V = [&](double py) { return total_h > 0 ? std::clamp((py - top) / total_h, 0.0, 1.0) : 0.0; };
          push_quad(qx, qy, u0, v0, u1, v1, mix(U(x0), V(y0)), mix(U(x1), V(y0)), mix(U(x1), V(y1)),
                    mix(U(x0), V(y1)));
        }
      }
      pen += f.adv[gi];
    }
  }
  st().world = keep;
}

// Uses the current draw colour and alpha for all four corners, which takes the flat path in
// draw_lines. The colour variants below pass their own colours and alpha instead.
void draw_plain(double x, double y, const std::string& s, double sep, double w, double xs, double ys, double angle) {
  uint32_t c = pack_rgba(st().colour, st().alpha);
  uint32_t cols[4] = {c, c, c, c};
  draw_lines(x, y, s, sep, w, xs, ys, angle, cols);
}
}  // namespace

// Drops only the GL side; font bytes and metrics stay, so measuring still works. Clearing baked
// lets the next draw build the atlas again.
void text_release_gl() {
  for (auto& [id, f] : g_fonts) {
    if (f->tex) glDeleteTextures(1, &f->tex);
    f->tex = 0;
    f->baked = false;
  }
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

// Only stores the id; the font is loaded when text is next drawn or measured.
void draw_set_font(int f) { st().font = f; }
int draw_get_font() { return st().font; }
void draw_set_halign(int h) { st().halign = h; }
void draw_set_valign(int v) { st().valign = v; }
int draw_get_halign() { return st().halign; }
int draw_get_valign() { return st().valign; }

// The two -1 values mean the font's own line height and no wrapping.
void draw_text(double x, double y, const std::string& s) { draw_plain(x, y, s, -1, -1, 1, 1, 0); }
void draw_text_ext(double x, double y, const std::string& s, double sep, double w) {
  draw_plain(x, y, s, sep, w, 1, 1, 0);
}
void draw_text_transformed(double x, double y, const std::string& s, double xs, double ys, double angle) {
  draw_plain(x, y, s, -1, -1, xs, ys, angle);
}
void draw_text_ext_transformed(double x, double y, const std::string& s, double sep, double w, double xs,
                               double ys, double angle) {
  draw_plain(x, y, s, sep, w, xs, ys, angle);
}
void draw_text_colour(double x, double y, const std::string& s, int c1, int c2, int c3, int c4, double alpha) {
  uint32_t cols[4] = {pack_rgba(c1, alpha), pack_rgba(c2, alpha), pack_rgba(c3, alpha), pack_rgba(c4, alpha)};
  draw_lines(x, y, s, -1, -1, 1, 1, 0, cols);
}
void draw_text_transformed_colour(double x, double y, const std::string& s, double xs, double ys, double angle,
                                  int c1, int c2, int c3, int c4, double alpha) {
  uint32_t cols[4] = {pack_rgba(c1, alpha), pack_rgba(c2, alpha), pack_rgba(c3, alpha), pack_rgba(c4, alpha)};
  draw_lines(x, y, s, -1, -1, xs, ys, angle, cols);
}
void draw_text_ext_colour(double x, double y, const std::string& s, double sep, double w, int c1, int c2, int c3,
                          int c4, double alpha) {
  uint32_t cols[4] = {pack_rgba(c1, alpha), pack_rgba(c2, alpha), pack_rgba(c3, alpha), pack_rgba(c4, alpha)};
  draw_lines(x, y, s, sep, w, 1, 1, 0, cols);
}
void draw_text_ext_transformed_colour(double x, double y, const std::string& s, double sep, double w, double xs,
                                      double ys, double angle, int c1, int c2, int c3, int c4, double alpha) {
  uint32_t cols[4] = {pack_rgba(c1, alpha), pack_rgba(c2, alpha), pack_rgba(c3, alpha), pack_rgba(c4, alpha)};
  draw_lines(x, y, s, sep, w, xs, ys, angle, cols);
}

// Widest line in unscaled pixels. sep has no influence on the width and is taken only to match
// string_height_ext.
double string_width_ext(const std::string& s, double sep, double w) {
  Font& f = font(st().font);
  int mx = 0;
  for (const auto& l : layout(f, s, w)) mx = std::max(mx, l.width);
  return mx;
}
double string_height_ext(const std::string& s, double sep, double w) {
  Font& f = font(st().font);
  return line_sep(f, sep) * static_cast<double>(layout(f, s, w).size());
}
double string_width(const std::string& s) { return string_width_ext(s, -1, -1); }
double string_height(const std::string& s) { return string_height_ext(s, -1, -1); }

}  // namespace engine
