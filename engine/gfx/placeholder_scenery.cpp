// Stand-in pictures of scenery, story boxes, signs and small icons: clouds with
// soft edges, hills, light and darkness, writing drawn as lines of word shapes
// (no words are made up for a box whose words the game does not give), framed
// pictures, a ship, a shuriken. Each is drawn from its sprite's size, frames and
// colour, only on the pixels its mask collides with, and blends: a cloud's edge
// fades out rather than stopping.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/gfx/internal.h"

namespace engine::gfx {

namespace {

struct Rgb {
  double r, g, b;
};

Rgb rgb_of(unsigned c) {
  return {static_cast<double>((c >> 16) & 255), static_cast<double>((c >> 8) & 255), static_cast<double>(c & 255)};
}
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb shade(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
const Rgb kWhite{255, 255, 255}, kInk{24, 24, 28};
double luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

double smooth(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The same numbers for the same sprite every run.
class Dice {
 public:
  explicit Dice(const std::string& seed) {
    for (unsigned char ch : seed) h_ = (h_ ^ ch) * 16777619u;
  }
  double next() {
    h_ = h_ * 1664525u + 1013904223u;
    return static_cast<double>(h_ >> 8) / 16777216.0;
  }
  double in(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  uint32_t h_ = 2166136261u;
};

// One frame of the strip, painted with blending on the mask's pixels only.
struct Paint {
  Image& img;
  int x0, fw, fh;
  const std::vector<unsigned char>& in;

  bool inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < fw && y < fh && (in.empty() || in[static_cast<size_t>(y * fw + x)]);
  }
  // Paints colour c at coverage a over what is there.
  void blend(int x, int y, Rgb c, double a) {
    if (a <= 0 || !inside(x, y)) return;
    a = std::min(a, 1.0);
    uint32_t& p = img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x0 + x)];
    double da = (p >> 24) / 255.0, oa = a + da * (1 - a);
    Rgb d{static_cast<double>(p & 255), static_cast<double>((p >> 8) & 255), static_cast<double>((p >> 16) & 255)};
    auto ch = [&](double s, double dc) {
      return static_cast<uint32_t>(std::clamp((s * a + dc * da * (1 - a)) / oa, 0.0, 255.0) + 0.5);
    };
    p = ch(c.r, d.r) | (ch(c.g, d.g) << 8) | (ch(c.b, d.b) << 16) |
        (static_cast<uint32_t>(std::clamp(oa, 0.0, 1.0) * 255 + 0.5) << 24);
  }
  template <class F>
  void each(double l, double t, double r, double b, F&& f) {
    for (int y = std::max(0, static_cast<int>(std::floor(t))); y <= std::min(fh - 1, static_cast<int>(b)); ++y)
      for (int x = std::max(0, static_cast<int>(std::floor(l))); x <= std::min(fw - 1, static_cast<int>(r)); ++x)
        f(x, y, x + 0.5, y + 0.5);
  }
  // An ellipse whose last `soft` pixels fade out.
  void disc(double cx, double cy, double rx, double ry, Rgb c, double a = 1, double soft = 1) {
    each(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1, [&](int x, int y, double px, double py) {
      double d = std::hypot((px - cx) / rx, (py - cy) / ry) * std::min(rx, ry);
      blend(x, y, c, a * std::clamp((std::min(rx, ry) - d) / std::max(soft, 0.5), 0.0, 1.0));
    });
  }
  void rect(double l, double t, double r, double b, Rgb c, double a = 1) {
    each(l, t, r, b, [&](int x, int y, double px, double py) {
      if (px >= l && px <= r + 1 && py >= t && py <= b + 1) blend(x, y, c, a);
    });
  }
  // A rectangle with round ends of radius rad.
  void round_rect(double l, double t, double r, double b, double rad, Rgb c, double a = 1) {
    rad = std::min({rad, (r - l) / 2, (b - t) / 2});
    each(l, t, r, b, [&](int x, int y, double px, double py) {
      double dx = std::max({l + rad - px, 0.0, px - (r - rad)}), dy = std::max({t + rad - py, 0.0, py - (b - rad)});
      blend(x, y, c, a * std::clamp(rad - std::hypot(dx, dy) + 0.5, 0.0, 1.0));
    });
  }
  void polygon(const std::vector<std::pair<double, double>>& p, Rgb c, double a = 1) {
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    for (auto [x, y] : p) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    each(l, t, r, b, [&](int x, int y, double px, double py) {
      bool odd = false;
      for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].second > py) != (p[j].second > py) &&
            px < (p[j].first - p[i].first) * (py - p[i].second) / (p[j].second - p[i].second) + p[i].first)
          odd = !odd;
      if (odd) blend(x, y, c, a);
    });
  }
  void line(double x1, double y1, double x2, double y2, double width, Rgb c, double a = 1) {
    double len2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    each(std::min(x1, x2) - width, std::min(y1, y2) - width, std::max(x1, x2) + width, std::max(y1, y2) + width,
         [&](int x, int y, double px, double py) {
           double u = len2 > 0 ? std::clamp(((px - x1) * (x2 - x1) + (py - y1) * (y2 - y1)) / len2, 0.0, 1.0) : 0;
           double d = std::hypot(px - (x1 + u * (x2 - x1)), py - (y1 + u * (y2 - y1)));
           blend(x, y, c, a * std::clamp(width / 2 - d + 0.5, 0.0, 1.0));
         });
  }
};

// ---- Sky -------------------------------------------------------------------

// A field of puffs that melt into each other (their falloffs add up), and how lit
// each point is: the tops of the clouds bright, their bellies shaded. It wraps
// sideways, so a layer repeats without a seam.
struct Cover {
  int w, h;
  std::vector<float> dens, lit;
  Cover(int w_, int h_) : w(w_), h(h_), dens(static_cast<size_t>(w_ * h_), 0), lit(static_cast<size_t>(w_ * h_), 1) {}
  void puff(double cx, double cy, double r, double base, double tall, bool wrap) {
    for (int y = std::max(0, static_cast<int>(cy - r)); y <= std::min(h - 1, static_cast<int>(cy + r)); ++y)
      for (int xx = static_cast<int>(cx - r); xx <= static_cast<int>(cx + r); ++xx) {
        int x = wrap ? ((xx % w) + w) % w : xx;
        if (x < 0 || x >= w) continue;
        double d2 = (std::pow(xx + 0.5 - cx, 2) + std::pow(y + 0.5 - cy, 2)) / (r * r);
        if (d2 >= 1) continue;
        size_t i = static_cast<size_t>(y * w + x);
        dens[i] += static_cast<float>((1 - d2) * (1 - d2));
        lit[i] = std::min(lit[i], static_cast<float>(std::clamp((base - (y + 0.5)) / tall, 0.0, 1.0)));
      }
  }
  // A cloud: a heap of puffs on a flat base at `base`, `span` wide, `tall` high.
  void cloud(Dice& d, double cx, double base, double span, double tall, bool wrap) {
    int n = std::max(6, static_cast<int>(span / (tall * 0.35)));
    for (int i = 0; i < n; ++i) {
      double u = -0.5 + (i + d.in(0.2, 0.8)) / n, hump = std::cos(u * M_PI);  // taller in the middle
      double r = tall * (0.3 + 0.35 * hump) * d.in(0.8, 1.2);
      double top = base - r * 0.6 - tall * 0.35 * hump * d.in(0.5, 1.0);
      puff(cx + span * u, std::min(top, base - r * 0.5), r, base, tall, wrap);
    }
  }
  void paint(Paint& p, Rgb colour, double alpha) {
    Rgb under = mix(colour, rgb_of(0x8090b0), 0.4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        size_t i = static_cast<size_t>(y * w + x);
        double a = smooth(0.05, 0.6, dens[i]);
        if (a > 0) p.blend(x, y, mix(under, colour, smooth(0.0, 0.6, lit[i])), alpha * a);
      }
  }
};

// Clouds strewn across the sprite, one for each `room` cloud-sized areas.
Cover strewn_clouds(const Paint& p, const SpriteAsset& a, double room) {
  Dice d(a.name);
  Cover c(p.fw, p.fh);
  double unit = std::clamp(std::min(p.fw, p.fh) / 8.0, 24.0, 80.0);
  int count = std::max(3, static_cast<int>(p.fw * p.fh / (unit * unit * room)));
  for (int i = 0; i < count; ++i) {
    double span = unit * d.in(2.5, 5), tall = unit * d.in(0.8, 1.3);
    c.cloud(d, d.in(0, p.fw), d.in(tall * 1.2, p.fh - tall * 0.2), span, tall, true);
  }
  return c;
}

// A layer of clouds across the sprite with sky between them.
void draw_clouds(Paint& p, const SpriteAsset& a, Rgb col) { strewn_clouds(p, a, 14).paint(p, col, 0.85); }

// A sky full of cloud (an overlay laid over the whole view): the colour everywhere,
// brighter where clouds drift and dimmer in the gaps between them, never clear.
void draw_haze(Paint& p, const SpriteAsset& a, Rgb col) {
  Cover c = strewn_clouds(p, a, 10);
  for (int y = 0; y < p.fh; ++y)
    for (int x = 0; x < p.fw; ++x) {
      double k = smooth(0.05, 0.6, c.dens[static_cast<size_t>(y * p.fw + x)]);
      p.blend(x, y, shade(col, 0.8 + 0.35 * k), 1);
    }
}

// One cloud filling the sprite.
void draw_cloud(Paint& p, const SpriteAsset& a, Rgb col) {
  Dice d(a.name);
  Cover c(p.fw, p.fh);
  c.cloud(d, p.fw / 2.0, p.fh * 0.8, p.fw * 0.6, p.fh * 0.6, false);
  c.paint(p, col, 0.95);
}

// Rolling hills: a far ridge and a near one, each frame a little different.
void draw_hills(Paint& p, const SpriteAsset& a, Rgb col, int frame) {
  Dice d(a.name + std::to_string(frame));
  double ph1 = d.in(0, 6.3), ph2 = d.in(0, 6.3);
  Rgb far = mix(col, rgb_of(0xa0c8e0), 0.45), nearc = col, top = mix(col, kWhite, 0.25);
  for (int x = 0; x < p.fw; ++x) {
    double u = static_cast<double>(x) / p.fw;
    double far_y = p.fh * (0.3 + 0.12 * std::sin(u * 2 * M_PI * 1.5 + ph1) + 0.06 * std::sin(u * 2 * M_PI * 3.7 + ph2));
    double near_y = p.fh * (0.55 + 0.1 * std::sin(u * 2 * M_PI * 1.1 + ph2) + 0.05 * std::sin(u * 2 * M_PI * 2.9 + ph1));
    for (int y = 0; y < p.fh; ++y) {
      double fy = y + 0.5;
      if (fy >= far_y) p.blend(x, y, far, std::clamp(fy - far_y, 0.0, 1.0));
      if (fy >= near_y) p.blend(x, y, fy < near_y + 4 ? top : mix(nearc, shade(nearc, 0.7), (fy - near_y) / p.fh),
                                std::clamp(fy - near_y, 0.0, 1.0));
    }
  }
  // Bushes along the near ridge.
  for (int i = 0; i < 4; ++i) {
    double bx = p.fw * d.in(0.1, 0.9), u = bx / p.fw;
    double by = p.fh * (0.55 + 0.1 * std::sin(u * 2 * M_PI * 1.1 + ph2) + 0.05 * std::sin(u * 2 * M_PI * 2.9 + ph1));
    double r = p.fh * 0.06;
    for (double k : {-1.0, 0.0, 1.0}) p.disc(bx + k * r, by + 2 - (k == 0 ? r * 0.4 : 0), r, r, shade(nearc, 0.8));
  }
}

// Darkness with a pool of light at the centre: frame 0 wide, later frames narrower.
void draw_spotlight(Paint& p, Rgb col, int frame) {
  double cx = p.fw / 2.0, cy = p.fh / 2.0, r = std::min(p.fw, p.fh) * (frame == 0 ? 0.16 : 0.09);
  for (int y = 0; y < p.fh; ++y)
    for (int x = 0; x < p.fw; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      p.blend(x, y, col, 0.9 * smooth(r * 0.6, r * 1.4, d));
    }
}

// Light with a bright core that fades out towards the edge of its box (from the
// bottom edge in a wide one).
void draw_glow(Paint& p, Rgb col) {
  bool wide = p.fw > 2 * p.fh;
  double cx = p.fw / 2.0, cy = wide ? p.fh : p.fh / 2.0, rx = wide ? p.fw / 2.0 : p.fw / 2.0, ry = wide ? p.fh : p.fh / 2.0;
  for (int y = 0; y < p.fh; ++y)
    for (int x = 0; x < p.fw; ++x) {
      double d = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
      double k = std::clamp(1 - d, 0.0, 1.0);
      p.blend(x, y, mix(col, kWhite, k * 0.5), std::min(1.0, 2.4 * k) * 0.95);
    }
}

// A veil over the whole view that thickens to the colour at the corners.
void draw_vignette(Paint& p, Rgb col) {
  for (int y = 0; y < p.fh; ++y)
    for (int x = 0; x < p.fw; ++x) {
      double d = std::hypot((x + 0.5) / p.fw - 0.5, (y + 0.5) / p.fh - 0.5) * 2;
      p.blend(x, y, col, 0.35 + 0.65 * smooth(0.5, 1.3, d));
    }
}

// A moon: a pale disc with darker seas.
void draw_moon(Paint& p, const SpriteAsset& a, Rgb col) {
  double cx = p.fw / 2.0, cy = p.fh / 2.0, r = std::min(p.fw, p.fh) / 2.0 - 1;
  p.disc(cx, cy, r + 3, r + 3, mix(col, kWhite, 0.5), 0.25, 6);
  p.disc(cx, cy, r, r, col, 1, 2);
  Dice d(a.name);
  for (int i = 0; i < 7; ++i) {
    double ang = d.in(0, 6.3), dist = r * d.in(0.1, 0.7), cr = r * d.in(0.07, 0.2);
    p.disc(cx + std::cos(ang) * dist, cy + std::sin(ang) * dist, cr, cr, shade(col, 0.85), 0.8, cr * 0.4);
  }
}

// ---- Writing ------------------------------------------------------------------

// Lines of word shapes across the box, as writing seen from afar; the last line
// stops short. `ink` the words, lines `lh` apart.
void draw_writing(Paint& p, Dice& d, double l, double t, double r, double b, Rgb ink, double lh, bool centred) {
  double w = r - l, thick = std::max(2.0, lh * 0.45);
  int lines = std::max(1, static_cast<int>((b - t) / lh));
  double y = t + ((b - t) - lines * lh) / 2 + (lh - thick) / 2;
  for (int i = 0; i < lines; ++i, y += lh) {
    double end = i == lines - 1 && lines > 1 ? w * d.in(0.4, 0.7) : w * d.in(0.85, 1.0);
    std::vector<double> words;
    double gap = thick * 0.9, sum = 0;
    while (sum < end) {
      double len = std::min(thick * d.in(1.5, 5.0), end * d.in(0.2, 0.42));  // never one word to a line
      if (sum + len > end && !words.empty()) break;
      words.push_back(std::min(len, end - sum));
      sum += words.back() + gap;
    }
    sum -= gap;
    double x = centred ? l + (w - sum) / 2 : l;
    for (double len : words) {
      p.round_rect(x, y, x + len, y + thick, thick / 2, ink);
      x += len + gap;
    }
  }
}

// A box of writing: paper in the colour with a darker rim and a line of words a
// frame row apart (each frame a different page).
void draw_note(Paint& p, const SpriteAsset& a, Rgb col, int frame) {
  Dice d(a.name + "#" + std::to_string(frame));
  double rim = std::max(2.0, std::min(p.fw, p.fh) * 0.04);
  p.round_rect(0, 0, p.fw - 1, p.fh - 1, rim * 2, shade(col, 0.55));
  p.round_rect(rim, rim, p.fw - 1 - rim, p.fh - 1 - rim, rim, col);
  Rgb ink = luma(col) > 128 ? kInk : mix(col, kWhite, 0.8);
  double pad = rim * 3, lh = std::clamp((p.fh - 2 * pad) / 4.0, 6.0, 16.0);
  draw_writing(p, d, pad, pad, p.fw - 1 - pad, p.fh - 1 - pad, ink, lh, false);
}

// Words on their own over the scene, in the box: the words in the colour with a
// dark edge, so they read on any backdrop.
void draw_caption(Paint& p, const SpriteAsset& a, Rgb col, int frame, double l, double t, double r, double b) {
  Dice d(a.name + "#" + std::to_string(frame));
  double lh = std::clamp((b - t + 1) / 2.5, 8.0, 40.0);
  Image shape{p.fw, p.fh, std::vector<uint32_t>(static_cast<size_t>(p.fw * p.fh), 0)};
  std::vector<unsigned char> all;
  Paint s{shape, 0, p.fw, p.fh, all};
  double pad = (r - l) * 0.06;
  draw_writing(s, d, l + pad, t, r - pad, b, col, lh, true);
  // The edge: every pixel near a word's, darkened.
  int e = std::max(1, static_cast<int>(lh / 10));
  for (int y = 0; y < p.fh; ++y)
    for (int x = 0; x < p.fw; ++x) {
      double near = 0;
      for (int dy = -e; dy <= e; ++dy)
        for (int dx = -e; dx <= e; ++dx) {
          int xx = x + dx, yy = y + dy;
          if (xx >= 0 && yy >= 0 && xx < p.fw && yy < p.fh)
            near = std::max(near, (shape.px[static_cast<size_t>(yy * p.fw + xx)] >> 24) / 255.0);
        }
      if (near <= 0) continue;
      p.blend(x, y, shade(col, 0.25), near * 0.9);
      p.blend(x, y, col, (shape.px[static_cast<size_t>(y * p.fw + x)] >> 24) / 255.0);
    }
}

// A title banner: a ribbon in the colour, the title as big word shapes.
void draw_header(Paint& p, const SpriteAsset& a, Rgb col) {
  Dice d(a.name);
  double h = p.fh, tail = h * 0.35;
  Rgb dark = shade(col, 0.7);
  for (double side : {0.0, 1.0}) {
    double x0 = side == 0 ? 0 : p.fw - 1 - tail * 1.6, x1 = x0 + tail * 1.6;
    double notch = side == 0 ? x0 + tail * 0.6 : x1 - tail * 0.6;
    p.polygon({{x0, h * 0.3}, {x1, h * 0.3}, {x1, h * 0.95}, {x0, h * 0.95}, {notch, h * 0.62}}, dark);
  }
  p.round_rect(tail, h * 0.08, p.fw - 1 - tail, h * 0.85, h * 0.12, col);
  p.rect(tail + 4, h * 0.14, p.fw - 5 - tail, h * 0.16, mix(col, kWhite, 0.5));
  Rgb ink = luma(col) > 150 ? shade(col, 0.35) : mix(col, kWhite, 0.85);
  draw_writing(p, d, tail * 1.5, h * 0.2, p.fw - 1 - tail * 1.5, h * 0.74, ink, h * 0.27, true);
}

// A signboard on a post with lines of writing.
void draw_sign(Paint& p, const SpriteAsset& a, Rgb col) {
  Dice d(a.name);
  double w = p.fw, h = p.fh, cx = w / 2, rim = std::max(1.0, std::floor(w * 0.02));
  Rgb wood = col, dark = shade(col, 0.55);
  p.rect(cx - w * 0.07, h * 0.6, cx + w * 0.07, h - 1, dark);
  p.round_rect(w * 0.02, h * 0.02, w * 0.98 - 1, h * 0.72, w * 0.05, dark);
  p.round_rect(w * 0.02 + rim, h * 0.02 + rim, w * 0.98 - 1 - rim, h * 0.72 - rim, w * 0.04, wood);
  Rgb ink = luma(col) > 110 ? shade(col, 0.3) : mix(col, kWhite, 0.8);
  draw_writing(p, d, w * 0.1, h * 0.16, w * 0.9, h * 0.5, ink, std::max(3.0, h * 0.14), true);
}

// A speech bubble with its tail pointing down at the speaker, three dots in it.
void draw_speech(Paint& p, Rgb col) {
  double w = p.fw, h = p.fh, cx = w / 2, cy = h * 0.38;
  p.polygon({{cx - w * 0.3, cy}, {cx + w * 0.2, cy}, {cx - w * 0.05, h}}, kInk);
  p.disc(cx, cy, w * 0.5, h * 0.38, kInk);
  p.polygon({{cx - w * 0.2, cy}, {cx + w * 0.1, cy}, {cx - w * 0.05, h - 2.5}}, col);
  p.disc(cx, cy, w * 0.5 - 1, h * 0.38 - 1, col);
  for (int i = -1; i <= 1; ++i) p.disc(cx + i * w * 0.25, cy, std::max(0.7, w * 0.06), std::max(0.7, w * 0.06), kInk);
}

// A warning sign on its corner with a bird in flight; the sign blinks between frames.
void draw_bird_warning(Paint& p, Rgb col, int frame) {
  double w = p.fw, h = p.fh, cx = w / 2, cy = h / 2;
  Rgb face = frame % 2 ? mix(col, kWhite, 0.35) : col;
  p.polygon({{cx, 0}, {w, cy}, {cx, h}, {0, cy}}, kInk);
  p.polygon({{cx, h * 0.08}, {w * 0.92, cy}, {cx, h * 0.92}, {w * 0.08, cy}}, face);
  // The bird, a gull in flight: each wing rises from the body to a bend and falls to its tip.
  double s = w * 0.18;
  for (double side : {-1.0, 1.0}) {
    p.line(cx, cy + s * 0.3, cx + side * s * 0.7, cy - s * 0.5, s * 0.32, kInk);
    p.line(cx + side * s * 0.7, cy - s * 0.5, cx + side * s * 1.6, cy + s * 0.1, s * 0.28, kInk);
  }
}

// The end card: a card in the colour with lines of darker words; a sheen sweeps
// across it as the frames run, so the card is alive.
void draw_card(Paint& p, const SpriteAsset& a, Rgb col, int frame, int frames) {
  Dice d(a.name);
  p.round_rect(0, 0, p.fw - 1, p.fh - 1, p.fh * 0.2, shade(col, 0.6));
  p.round_rect(3, 3, p.fw - 4, p.fh - 4, p.fh * 0.18, col);
  double lh = p.fh * 0.3;
  draw_writing(p, d, p.fw * 0.1, p.fh * 0.2, p.fw * 0.9, p.fh * 0.2 + lh * 2, shade(col, 0.3), lh, true);
  double sweep = -p.fw * 0.2 + (p.fw * 1.4) * frame / std::max(1, frames);
  for (int y = 0; y < p.fh; ++y)
    for (int x = 0; x < p.fw; ++x) {
      double k = std::exp(-std::pow((x - sweep - (y - p.fh / 2.0) * 0.4) / (p.fw * 0.05), 2));
      if (k > 0.02 && (p.img.px[static_cast<size_t>(y) * static_cast<size_t>(p.img.w) + static_cast<size_t>(p.x0 + x)] >> 24))
        p.blend(x, y, kWhite, 0.35 * k);
    }
}

// ---- Things -------------------------------------------------------------------

// A framed picture of a dream: a sky from the colour, a moon, stars and a dark
// land, each sprite its own.
void draw_picture(Paint& p, const SpriteAsset& a, Rgb col) {
  Dice d(a.name);
  double w = p.fw, h = p.fh, fr = std::max(4.0, std::min(w, h) * 0.07);
  Rgb gold = rgb_of(0xc8a040);
  p.rect(0, 0, w - 1, h - 1, shade(gold, 0.6));
  p.rect(2, 2, w - 3, h - 3, gold);
  p.rect(fr - 2, fr - 2, w - fr + 1, h - fr + 1, shade(gold, 0.5));
  Rgb top = shade(col, 0.45), bottom = mix(col, rgb_of(0xffc0e0), 0.4);
  for (int y = static_cast<int>(fr); y < h - fr; ++y)
    p.rect(fr, y, w - fr - 1, y, mix(top, bottom, (y - fr) / (h - 2 * fr)));
  for (int i = 0; i < 10; ++i) {
    double sx = d.in(fr + 2, w - fr - 2), sy = d.in(fr + 2, fr + (h - 2 * fr) * 0.5);
    p.disc(sx, sy, 1.2, 1.2, kWhite, 0.9);
  }
  double mr = std::min(w, h) * d.in(0.08, 0.13);
  p.disc(d.in(fr + mr * 2, w - fr - mr * 2), fr + (h - 2 * fr) * d.in(0.2, 0.35), mr, mr, rgb_of(0xfff4c0), 1, 1.5);
  double ph = d.in(0, 6.3);
  Rgb land = shade(col, 0.25);
  for (int x = static_cast<int>(fr); x < w - fr; ++x) {
    double u = (x - fr) / (w - 2 * fr);
    double ly = fr + (h - 2 * fr) * (0.68 + 0.1 * std::sin(u * 7 + ph) + 0.04 * std::sin(u * 17 + ph * 2));
    p.rect(x, ly, x, h - fr - 1, land);
  }
}

// A ship seen side on across its box: hull, deck rail, cabin, mast and a furled sail.
void draw_ship(Paint& p, const SpriteAsset& a, Rgb col, double l, double t, double r, double b) {
  double w = r - l + 1, h = b - t + 1;
  Rgb hull = col, dark = shade(col, 0.6), wood = mix(col, rgb_of(0xc09060), 0.4);
  double deck = t + h * 0.55;
  p.polygon({{l, deck}, {r + 1, deck}, {r + 1 - w * 0.08, b + 1}, {l + w * 0.08, b + 1}}, hull);
  p.rect(l, deck, r, deck + h * 0.03, dark);
  for (double x = l + w * 0.1; x < r - w * 0.08; x += w * 0.09) p.disc(x, deck + h * 0.18, h * 0.025, h * 0.025, dark);
  p.rect(l + w * 0.55, deck - h * 0.14, l + w * 0.8, deck, wood);
  for (double x = l + w * 0.58; x < l + w * 0.78; x += w * 0.06) p.rect(x, deck - h * 0.1, x + w * 0.025, deck - h * 0.05, dark);
  for (double mx : {0.25, 0.45}) {
    p.rect(l + w * mx - w * 0.008, t, l + w * mx + w * 0.008, deck, dark);
    p.rect(l + w * (mx - 0.08), t + h * 0.08, l + w * (mx + 0.08), t + h * 0.12, dark);
    p.round_rect(l + w * (mx - 0.075), t + h * 0.12, l + w * (mx + 0.075), t + h * 0.4, w * 0.02,
                 rgb_of(0xe8e0d0));
  }
  (void)a;
}

// A throwing star: four blades round a hub with a hole, spun a little each frame.
void draw_shuriken(Paint& p, Rgb col, int frame, int frames) {
  double cx = p.fw / 2.0, cy = p.fh / 2.0, R = std::min(p.fw, p.fh) / 2.0 - 1;
  double spin = frames > 1 ? frame * (M_PI / 2) / frames : 0;
  Rgb steel = col, edge = mix(col, kWhite, 0.6), dark = shade(col, 0.5);
  for (int i = 0; i < 4; ++i) {
    double ang = spin + i * M_PI / 2, side = ang + M_PI / 4;
    double tx = cx + std::cos(ang) * R, ty = cy + std::sin(ang) * R;
    double bx = cx + std::cos(side) * R * 0.32, by = cy + std::sin(side) * R * 0.32;
    double ox = cx + std::cos(side - M_PI / 2) * R * 0.32, oy = cy + std::sin(side - M_PI / 2) * R * 0.32;
    p.polygon({{tx, ty}, {bx, by}, {cx, cy}, {ox, oy}}, steel);
    p.line(tx, ty, bx, by, std::max(1.5, R * 0.06), edge);
  }
  p.disc(cx, cy, R * 0.3, R * 0.3, dark);
  p.each(cx - R * 0.12, cy - R * 0.12, cx + R * 0.12, cy + R * 0.12, [&](int x, int y, double px, double py) {
    if (std::hypot(px - cx, py - cy) <= R * 0.12)
      p.img.px[static_cast<size_t>(y) * static_cast<size_t>(p.img.w) + static_cast<size_t>(p.x0 + x)] = 0;
  });
}

// A glaring lamp: a hot disc with rays, hung from its bottom centre.
void draw_glare(Paint& p, Rgb col, int frame) {
  double cx = p.fw / 2.0, cy = p.fh * 0.45, R = std::min(p.fw, p.fh) * 0.45;
  p.disc(cx, cy, R, R, col, 0.35, R * 0.5);
  for (int i = 0; i < 12; ++i) {
    double ang = i * M_PI / 6 + frame * 0.1;
    double a0 = ang - 0.12, a1 = ang + 0.12;
    p.polygon({{cx + std::cos(a0) * R * 0.45, cy + std::sin(a0) * R * 0.45},
               {cx + std::cos(ang) * R, cy + std::sin(ang) * R},
               {cx + std::cos(a1) * R * 0.45, cy + std::sin(a1) * R * 0.45}},
              mix(col, kWhite, 0.3));
  }
  p.disc(cx, cy, R * 0.45, R * 0.45, col, 1, 2);
  p.disc(cx, cy, R * 0.28, R * 0.28, mix(col, kWhite, 0.8), 1, 3);
  p.rect(cx - R * 0.06, cy + R * 0.45, cx + R * 0.06, p.fh - 1, shade(col, 0.45));
}

// A riveted metal block with arrows on its face: it moves.
void draw_moving_block(Paint& p, Rgb col) {
  double w = p.fw, h = p.fh, e = std::max(3.0, w * 0.06);
  p.rect(0, 0, w - 1, h - 1, shade(col, 0.55));
  p.rect(e, e, w - 1 - e, h - 1 - e, col);
  p.rect(e, e, w - 1 - e, e + 2, mix(col, kWhite, 0.35));
  for (double x : {e * 1.6, w - 1 - e * 1.6})
    for (double y : {e * 1.6, h - 1 - e * 1.6}) p.disc(x, y, e * 0.45, e * 0.45, shade(col, 0.4));
  Rgb mark = mix(col, kWhite, 0.6);
  double cx = w / 2, cy = h / 2, s = w * 0.16;
  for (double dir : {-1.0, 1.0}) {
    double tip = cx + dir * s * 2;
    p.polygon({{tip, cy}, {tip - dir * s, cy - s}, {tip - dir * s, cy + s}}, mark);
  }
  p.rect(cx - s, cy - s * 0.3, cx + s, cy + s * 0.3, mark);
}

// A crown in the box: a gold band with three points, each tipped with a jewel.
void draw_crown(Paint& p, Rgb col, double l, double t, double r, double b) {
  double w = r - l + 1, h = b - t + 1;
  Rgb gold = col, dark = shade(col, 0.6);
  double band = t + h * 0.55;
  p.polygon({{l, b + 1}, {l, t + h * 0.2}, {l + w * 0.25, band}, {l + w * 0.5, t}, {l + w * 0.75, band},
             {r + 1, t + h * 0.2}, {r + 1, b + 1}},
            gold);
  p.rect(l, b + 1 - h * 0.25, r, b, dark);
  for (double u : {0.0, 0.5, 1.0})
    p.disc(l + w * u + (u == 0 ? 1 : u == 1 ? -1 : 0), t + (u == 0.5 ? 1 : h * 0.22), std::max(1.0, w * 0.07),
           std::max(1.0, w * 0.07), rgb_of(0xe03040));
}

// A fat arrow pointing along (dx, dy).
void draw_arrow(Paint& p, Rgb col, double dx, double dy) {
  double cx = p.fw / 2.0, cy = p.fh / 2.0, R = std::min(p.fw, p.fh) / 2.0 - 0.5;
  auto at = [&](double along, double across) {
    return std::pair<double, double>{cx + dx * along - dy * across, cy + dy * along + dx * across};
  };
  std::vector<std::pair<double, double>> shape = {at(R, 0),           at(0, R * 0.9),          at(0, R * 0.35),
                                                  at(-R * 0.9, R * 0.35), at(-R * 0.9, -R * 0.35), at(0, -R * 0.35),
                                                  at(0, -R * 0.9)};
  p.polygon(shape, shade(col, 0.45));
  for (auto& [x, y] : shape) x = cx + (x - cx) * 0.72, y = cy + (y - cy) * 0.72;
  p.polygon(shape, col);
}

// A snow crystal: six arms with side twigs, see-through between them.
void draw_snowflake(Paint& p, Rgb col, int frame) {
  double cx = p.fw / 2.0, cy = p.fh / 2.0, R = std::min(p.fw, p.fh) / 2.0 - 0.5;
  double turn = frame * M_PI / 12, wid = std::max(1.0, R * 0.16);
  for (int i = 0; i < 6; ++i) {
    double ang = turn + i * M_PI / 3, c = std::cos(ang), s = std::sin(ang);
    p.line(cx, cy, cx + c * R, cy + s * R, wid, col, 0.95);
    for (double side : {-1.0, 1.0}) {
      double bx = cx + c * R * 0.55, by = cy + s * R * 0.55, ta = ang + side * M_PI / 4;
      p.line(bx, by, bx + std::cos(ta) * R * 0.35, by + std::sin(ta) * R * 0.35, wid * 0.8, col, 0.9);
    }
  }
}

// A round rock: shaded from a lit top left, with pits.
void draw_boulder(Paint& p, const SpriteAsset& a, Rgb col) {
  Dice d(a.name);
  double cx = p.fw / 2.0, cy = p.fh / 2.0, r = std::min(p.fw, p.fh) / 2.0 - 0.5;
  p.each(0, 0, p.fw - 1, p.fh - 1, [&](int x, int y, double px, double py) {
    double dx = (px - cx) / r, dy = (py - cy) / r, dd = dx * dx + dy * dy;
    if (dd > 1) return;
    double lit = std::clamp(0.75 - 0.35 * (dx + dy) / 1.4 + 0.2 * std::sqrt(1 - dd), 0.45, 1.15);
    p.blend(x, y, shade(col, lit), std::clamp((1 - std::sqrt(dd)) * r, 0.0, 1.0));
  });
  for (int i = 0; i < 6; ++i) {
    double ang = d.in(0, 6.3), dist = r * d.in(0.15, 0.7), pr = r * d.in(0.06, 0.14);
    p.disc(cx + std::cos(ang) * dist, cy + std::sin(ang) * dist, pr, pr * 0.8, shade(col, 0.55), 0.9, pr * 0.5);
  }
}

// A floor of bricks with cracks through it: it gives way.
void draw_crumbling(Paint& p, const SpriteAsset& a, Rgb col) {
  Dice d(a.name);
  double bw = std::max(8.0, p.fw / 5.0), bh = std::max(6.0, p.fh / 8.0);
  Rgb mortar = shade(col, 0.55);
  p.rect(0, 0, p.fw - 1, p.fh - 1, mortar);
  for (int row = 0; row * bh < p.fh; ++row)
    for (double x = row % 2 ? -bw / 2 : 0; x < p.fw; x += bw)
      p.rect(x + 1, row * bh + 1, x + bw - 2, row * bh + bh - 2, shade(col, d.in(0.9, 1.1)));
  for (int i = 0; i < 3; ++i) {
    double x = d.in(0.15, 0.85) * p.fw, y = 0;
    while (y < p.fh) {
      double nx = x + d.in(-bw / 3, bw / 3), ny = y + d.in(bh * 0.6, bh * 1.4);
      p.line(x, y, nx, ny, 1.5, shade(col, 0.35));
      x = nx, y = ny;
    }
  }
}

// The upper half of a target's band, standing on its bottom edge (the target is
// its bands stacked, the lower half drawn mirrored): a dome with a pale rim.
void draw_target_band(Paint& p, Rgb col) {
  double cx = p.fw / 2.0, rx = p.fw / 2.0, ry = p.fh;
  p.each(0, 0, p.fw - 1, p.fh - 1, [&](int x, int y, double px, double py) {
    double d = std::hypot((px - cx) / rx, (py - p.fh) / ry);
    if (d > 1) return;
    double edge = (1 - d) * std::min(rx, ry);
    p.blend(x, y, edge < 3 ? mix(col, kWhite, 0.6) : col, std::clamp(edge + 0.5, 0.0, 1.0));
  });
}

// A flat fill of the colour (a screen flash, a fade).
// A liquid's surface: a wave whose crest travels one period over the frames
// (the period divides the width, so segments side by side join), the body below
// in `body`, a few bubbles rising in it.
void draw_liquid(Paint& p, const SpriteAsset& a, Rgb col, Rgb body, int frame, int frames) {
  const double kPi = 3.14159265358979;
  double top = a.bbox_top, w = p.fw;
  Dice d(a.name);
  for (int x = 0; x < p.fw; ++x) {
    double ph = 2 * kPi * ((x + 0.5) / w - static_cast<double>(frame) / frames);
    double crest = top + 2.5 + 2 * std::sin(ph) + 0.7 * std::sin(2 * ph + 1);
    for (int y = 0; y < p.fh; ++y) {
      double dy = y + 0.5 - crest;
      if (dy < -0.5) continue;
      double cov = std::min(1.0, dy + 0.5);
      p.blend(x, y, dy < 2 ? mix(col, kWhite, 0.35) : mix(col, body, std::min(1.0, dy / 6)), cov);
    }
  }
  for (int i = 0; i < 3; ++i) {
    double bx = d.in(3, w - 4), rise = d.next();
    double by = top + 8 + std::fmod(rise + 1.0 - static_cast<double>(frame) / frames, 1.0) * (p.fh - top - 10);
    p.disc(bx, by, 1.6, 1.6, mix(body, kWhite, 0.45), 0.8);
  }
}

void draw_fill(Paint& p, Rgb col) { p.rect(0, 0, p.fw - 1, p.fh - 1, col); }

}  // namespace

bool draw_scenery(const SpriteAsset& a, int frame, const std::vector<unsigned char>& in, Image& img, int x0) {
  std::istringstream words(a.look);
  std::string look;
  words >> look;
  int frames = std::max(1, a.frames);
  Paint p{img, x0, std::max(1, a.width), std::max(1, a.height), in};
  Rgb col = rgb_of(a.colour);
  double l = a.bbox_left, t = a.bbox_top, r = a.bbox_right, b = a.bbox_bottom;
  if (look == "clouds") draw_clouds(p, a, col);
  else if (look == "haze") draw_haze(p, a, col);
  else if (look == "cloud") draw_cloud(p, a, col);
  else if (look == "hills") draw_hills(p, a, col, frame);
  else if (look == "spotlight") draw_spotlight(p, col, frame);
  else if (look == "light") draw_glow(p, col);
  else if (look == "vignette") draw_vignette(p, col);
  else if (look == "moon") draw_moon(p, a, col);
  else if (look == "note") draw_note(p, a, col, frame);
  else if (look == "caption") draw_caption(p, a, col, frame, l, t, r, b);
  else if (look == "header") draw_header(p, a, col);
  else if (look == "sign") draw_sign(p, a, col);
  else if (look == "birdsign") draw_bird_warning(p, col, frame);
  else if (look == "speech") draw_speech(p, col);
  else if (look == "card") draw_card(p, a, col, frame, frames);
  else if (look == "picture") draw_picture(p, a, col);
  else if (look == "ship") draw_ship(p, a, col, l, t, r, b);
  else if (look == "shuriken") draw_shuriken(p, col, frame, frames);
  else if (look == "glare") draw_glare(p, col, frame);
  else if (look == "movingblock") draw_moving_block(p, col);
  else if (look == "crown") draw_crown(p, col, l, t, r, b);
  else if (look == "snowflake") draw_snowflake(p, col, frame);
  else if (look == "targetband") draw_target_band(p, col);
  else if (look == "boulder") draw_boulder(p, a, col);
  else if (look == "crumbling") draw_crumbling(p, a, col);
  else if (look == "fill") draw_fill(p, col);
  else if (look == "liquid") {
    std::string body;
    words >> body;
    bool given = body.size() == 7 && body[0] == '#';
    draw_liquid(p, a, col, given ? rgb_of(static_cast<unsigned>(std::stoul(body.substr(1), nullptr, 16))) : shade(col, 0.75),
                frame, frames);
  }
  else if (look == "arrows") {
    // One direction a frame: "arrows left right".
    std::vector<std::string> dirs;
    for (std::string w; words >> w;) dirs.push_back(w);
    std::string dir = dirs.empty() ? "right" : dirs[std::min(static_cast<size_t>(frame), dirs.size() - 1)];
    double dx = dir == "left" ? -1 : dir == "right" ? 1 : 0, dy = dir == "up" ? -1 : dir == "down" ? 1 : 0;
    draw_arrow(p, col, dx, dy);
  } else return false;
  return true;
}

}  // namespace engine::gfx
