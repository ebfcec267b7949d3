// Drawing state, colours, blend modes, transforms, sprites and backgrounds.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/internal.h"

namespace engine::gfx {

// Turns sprite, background and surface draws into textured quads for the batch, and holds the
// drawing state they depend on. The public sprite calls go through sprite_general and the
// background calls through bg_quad; both end in draw_tex_general, which clips the source part,
// works out texture coordinates and places the four corners. Tiled drawing repeats such quads over
// the visible area, or uses one wrapped quad when that gives the same pixels. State is read from
// st() when the batch is drawn, so setters here flush queued quads before changing what those
// quads rely on. Colours are integers with red in the lowest byte.
void draw_tex_general(const TexView& tv, double fw, double fh, double left, double top, double w, double h,
                      double ox, double oy, double x, double y, double xs, double ys, double rot, uint32_t c1,
                      uint32_t c2, uint32_t c3, uint32_t c4) {
  if (!gl_ready() || tv.gl == 0) return;
  // Clip the part to the frame, as the source rectangle cannot leave it.
  if (left < 0) w += left, x -= left * xs, left = 0;
  // Cutting off the part above the frame moves the quad down by the same amount in scaled units:
  // unrotated, with top -4, h 16 and ys 2, h becomes 12 and y grows by 8, so the visible texels
  // stay where they were.
  if (top < 0) h += top, y -= top * ys, top = 0;
  w = std::min(w, fw - left);
  h = std::min(h, fh - top);
  // A part lying wholly outside the frame ends up with no size here and draws nothing.
  if (w <= 0 || h <= 0) return;
  batch_texture(tv.gl);
  // The frame may be a region of a larger texture, so positions in the frame are scaled into
  // u0..u1 and v0..v1. With a region 0.5 to 0.75 and fw 64, left 32 gives 0.625.
  double du = tv.u1 - tv.u0, dv = tv.v1 - tv.v0;
  float u0 = static_cast<float>(tv.u0 + du * left / fw), u1 = static_cast<float>(tv.u0 + du * (left + w) / fw);
  float v0 = static_cast<float>(tv.v0 + dv * top / fh), v1 = static_cast<float>(tv.v0 + dv * (top + h) / fh);
  // Corners run top left, top right, bottom right, bottom left, relative to the origin. Scaling
  // and rotation are applied about that origin, which then lands on x, y.
  double lx[4] = {-ox, w - ox, w - ox, -ox}, ly[4] = {-oy, -oy, h - oy, h - oy};
  double xs4[4], ys4[4];
  if (rot == 0) {
    for (int i = 0; i < 4; ++i) xs4[i] = x + lx[i] * xs, ys4[i] = y + ly[i] * ys;
  } else {
    // Counter-clockwise on screen (y grows downwards).
    double r = rot * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    for (int i = 0; i < 4; ++i) {
      double px = lx[i] * xs, py = ly[i] * ys;
      xs4[i] = x + px * c + py * s;
      ys4[i] = y - px * s + py * c;
    }
  }
  push_quad(xs4, ys4, u0, v0, u1, v1, c1, c2, c3, c4);
}

namespace {
// A negative sub means the current instance's image_index, or frame 0 when there is no instance.
int frame_of(int spr, double sub) {
  if (sub < 0) {
    Instance* self = current_self();
    sub = self ? self->image_index : 0;
  }
  const SpriteAsset* a = sprite_asset(spr);
  int frames = a ? std::max(1, a->frames) : 1;
  int f = static_cast<int>(std::floor(sub));
  // The second modulo keeps negative frames in range, as % keeps the sign: with 4 frames, an
  // image_index of -0.5 floors to -1 and gives frame 3, and 5.7 gives frame 1.
  return ((f % frames) + frames) % frames;
}

// With use_origin false the quad hangs from its top left corner, which is how the part, stretched
// and tiled calls want it.
void sprite_general(int spr, double sub, double left, double top, double w, double h, double x, double y,
                    double xs, double ys, double rot, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                    bool use_origin) {
  const SpriteAsset* a = sprite_asset(spr);
  if (!a || !gl_ready()) return;
  TexView tv = sprite_texture(spr, frame_of(spr, sub));
  double ox = use_origin ? a->xorig : 0, oy = use_origin ? a->yorig : 0;
  draw_tex_general(tv, a->width, a->height, left, top, w, h, ox, oy, x, y, xs, ys, rot, c1, c2, c3, c4);
}

// Calls one for the top left of each copy needed to cover the visible area, on a grid that passes
// through x, y.
void tiled(double tw, double th, double x, double y, const std::function<void(double, double)>& one) {
  if (tw <= 0 || th <= 0) return;
  double vx, vy, vw, vh;
  visible_area(vx, vy, vw, vh);
  // Steps back by whole tiles to the last grid line at or before the view's edge: with x 100, vx 0
  // and tw 32, ceil(3.125) is 4 and x0 is -28, so the first column is partly visible.
  double x0 = x - std::ceil((x - vx) / tw) * tw, y0 = y - std::ceil((y - vy) / th) * th;
  for (double yy = y0; yy < vy + vh; yy += th)
    for (double xx = x0; xx < vx + vw; xx += tw) one(xx, yy);
}
}  // namespace

// Counts by repeated addition, exactly as the loops in tiled do, so rounding cannot make the two
// disagree: from -28 to 100 in steps of 32 gives 4. step must be above 0 or the loop does not end.
int tiling_steps(double from, double end, double step) {
  int n = 0;
  for (double v = from; v < end; v += step) ++n;
  return n;
}

namespace {
// Whether every pixel centre along one axis stays clear of the texel edges of copies
// from `origin` whose `texels` texels span `span` room units, under x_px = k x + o:
// a texel a whole number of pixels wide (or a pixel a whole number of texels) keeps
// the centres at one offset into the texels, checked once.
bool centres_clear(double origin, double span, int texels, double k, double o) {
  // size is the width of a texel in pixels, and c is the distance from the copies' origin to a
  // pixel centre.
  const double size = std::abs(k * span / texels), c = 0.5 - (k * origin + o);
  auto clear = [](double v, double margin) {
    const double f = v - std::floor(v);
    return std::min(f, 1 - f) > margin;
  };
  // With k 1, o 0 and texels one pixel wide, an origin of 10 puts c at -9.5, midway between edges,
  // and passes. An origin of 10.5 gives -10, right on an edge, and fails.
  if (size >= 1) {
    const double n = std::round(size);
    return std::abs(size - n) < 1e-6 && clear(c, 1.0 / 64);
  }
  // Here a pixel spans m texels, so c is converted to texels and the margin, still 1/64 of a
  // pixel, grows with m. At half size with origin 10, m * c is -19, on an edge, so the test fails.
  const double m = std::round(1 / size);
  return m >= 1 && std::abs(1 / size - m) < 1e-6 && clear(m * c, m / 64);
}
}  // namespace

// Draws nx by ny copies as one quad with a wrapping texture. Returns false, having drawn nothing,
// when the result might differ from separate copies; the caller then draws them one by one.
bool draw_background_repeated(int bg, double x, double y, int nx, int ny, double xs, double ys, uint32_t c) {
  if (!gl_ready() || !st().merged_tiles || st().interpolate || st().shader >= 0 || !(xs > 0) || !(ys > 0))
    return false;
  TexView tv = background_texture(bg);
  // Wrapping repeats the whole texture, so a background that is just a region of one cannot be
  // drawn this way.
  if (tv.gl == 0 || tv.u0 != 0 || tv.v0 != 0 || tv.u1 != 1 || tv.v1 != 1) return false;
  const double bw = background_get_width(bg), bh = background_get_height(bg);
  if (bw != tv.w || bh != tv.h) return false;
  double kx, ox, ky, oy;
  if (!pixel_map(kx, ox, ky, oy) || !centres_clear(x, bw * xs, tv.w, kx, ox) || !centres_clear(y, bh * ys, tv.h, ky, oy))
    return false;
  // The wrap mode is read when the batch is drawn: the quad goes alone.
  const bool repeat = st().repeat;
  // Earlier quads must be drawn under the old wrap mode before repeat is switched on.
  batch_flush();
  st().repeat = true;
  batch_texture(tv.gl);
  const double w = bw * xs * nx, h = bh * ys * ny;
  const double qx[4] = {x, x + w, x + w, x}, qy[4] = {y, y, y + h, y + h};
  // Texture coordinates run to the number of copies: 4 copies of a 32 pixel background at scale 1
  // make a quad 128 wide with u from 0 to 4.
  push_quad(qx, qy, 0, 0, static_cast<float>(nx), static_cast<float>(ny), c, c, c, c);
  // The quad has to be drawn while repeat is still true, so this flush comes before the old value
  // is put back.
  batch_flush();
  st().repeat = repeat;
  return true;
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

// ---- Colours ---------------------------------------------------------------
int make_colour_rgb(double r, double g, double b) {
  // Fractions are dropped and values wrap at 256 rather than saturating: 256 gives 0.
  // make_colour_rgb(255, 128, 0) returns 0x0080ff.
  auto c = [](double v) { return static_cast<int>(v) & 255; };
  return c(r) | (c(g) << 8) | (c(b) << 16);
}

int make_colour_hsv(double h, double s, double v) {
  double H = (static_cast<int>(h) & 255) / 255.0 * 6.0, S = (static_cast<int>(s) & 255) / 255.0,
         V = (static_cast<int>(v) & 255) / 255.0;
  // A hue of 255 scales to exactly 6, which the modulo brings back to sector 0, so it gives the
  // same colour as hue 0.
  int i = static_cast<int>(std::floor(H)) % 6;
  // p is the lowest channel, q falls and t rises across the sector; the switch assigns them to the
  // channels by sector.
  double f = H - std::floor(H), p = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
  double r, g, b;
  switch (i) {
    case 0: r = V, g = t, b = p; break;
    case 1: r = q, g = V, b = p; break;
    case 2: r = p, g = V, b = t; break;
    case 3: r = p, g = q, b = V; break;
    case 4: r = t, g = p, b = V; break;
    default: r = V, g = p, b = q; break;
  }
  auto c = [](double x) { return static_cast<int>(std::lround(x * 255.0)) & 255; };
  return c(r) | (c(g) << 8) | (c(b) << 16);
}

int merge_colour(int a, int b, double amount) {
  int out = 0;
  for (int sh = 0; sh < 24; sh += 8) {
    double ca = (a >> sh) & 255, cb = (b >> sh) & 255;
    // An amount outside 0..1 extrapolates, and the clamp below keeps the channel from spilling
    // into its neighbour: from 100 to 200 at amount 2 gives 300, stored as 255.
    int c = static_cast<int>(std::lround(ca + (cb - ca) * amount));
    out |= std::clamp(c, 0, 255) << sh;
  }
  return out;
}

double colour_get_red(int c) { return c & 255; }
double colour_get_green(int c) { return (c >> 8) & 255; }
double colour_get_blue(int c) { return (c >> 16) & 255; }
// Inverse of the sector scheme in make_colour_hsv, with all three results from 0 to 1. Hue is
// built in sixths of the circle and divided by 6 at the end.
static void to_hsv(int c, double& h, double& s, double& v) {
  double r = (c & 255) / 255.0, g = ((c >> 8) & 255) / 255.0, b = ((c >> 16) & 255) / 255.0;
  double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0;
  // Greys have no hue, and returning 0 for them avoids dividing by zero. When red is the largest,
  // adding 6 before the fmod keeps the hue positive: pure magenta gives -1, which becomes 5.
  if (d == 0) h = 0;
  else if (mx == r) h = std::fmod((g - b) / d + 6.0, 6.0);
  else if (mx == g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  h /= 6.0;
}
double colour_get_hue(int c) {
  double h, s, v;
  to_hsv(c, h, s, v);
  return std::round(h * 255.0);
}
double colour_get_saturation(int c) {
  double h, s, v;
  to_hsv(c, h, s, v);
  return std::round(s * 255.0);
}
double colour_get_value(int c) {
  double h, s, v;
  to_hsv(c, h, s, v);
  return std::round(v * 255.0);
}

// ---- State -------------------------------------------------------------------
void draw_set_colour(int c) { st().colour = c & 0xffffff; }
int draw_get_colour() { return st().colour; }
void draw_set_alpha(double a) { st().alpha = std::clamp(a, 0.0, 1.0); }
double draw_get_alpha() { return st().alpha; }

void draw_clear_alpha(int c, double a) {
  if (!gl_ready()) return;
  batch_flush();
  // While the room is hidden, clears of the application surface are dropped, but the quads queued
  // before them have already been drawn.
  if (st().room_hidden && current_target() == app_surface_index()) return;
  // glClear obeys the colour mask, so all channels are opened first; apply_blend then brings the
  // chosen state back.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor((c & 255) / 255.0f, ((c >> 8) & 255) / 255.0f, ((c >> 16) & 255) / 255.0f,
               static_cast<float>(std::clamp(a, 0.0, 1.0)));
  glClear(GL_COLOR_BUFFER_BIT);
  // Only a clear to black with zero alpha leaves the surface blank; after any other clear its ink
  // box is unknown.
  if (current_target() >= 0) surface_ink_cleared(current_target(), (c & 0xffffff) == 0 && !(a > 0));
  apply_blend();
}
void draw_clear(int c) { draw_clear_alpha(c, 1); }

void draw_set_blend_mode(int mode) {
  st().blend_mode = mode;
  // Zeroing the pair drops the factors left by draw_set_blend_mode_ext, so the plain mode decides
  // again.
  st().blend_src = st().blend_dst = 0;
  apply_blend();
}
void draw_set_blend_mode_ext(int src, int dst) {
  st().blend_src = src;
  st().blend_dst = dst;
  apply_blend();
}
void draw_enable_alphablend(bool on) {
  st().alphablend = on;
  apply_blend();
}
void draw_set_colour_write_enable(bool r, bool g, bool b, bool a) {
  bool* w = st().colour_write;
  w[0] = r, w[1] = g, w[2] = b, w[3] = a;
  apply_blend();
}
void draw_set_alpha_test(bool on) {
  // The threshold is a uniform uploaded when drawing, so quads queued under the old setting must
  // go first.
  batch_flush();
  st().alpha_test = on;
}
void draw_set_alpha_test_ref_value(double v) {
  batch_flush();
  st().alpha_test_ref = v;
}
void texture_set_interpolation(bool linear) {
  // Flushing just on a real change lets repeated calls with the same value keep the batch
  // together.
  if (linear != st().interpolate) batch_flush();
  st().interpolate = linear;
}
void texture_set_interpolation_ext(int sampler, bool linear) {
  // Stages other than 0 are ignored here; texture_set_stage filters them by the same global
  // setting.
  if (sampler == 0) texture_set_interpolation(linear);
}
void texture_set_repeat(bool repeat) {
  if (repeat != st().repeat) batch_flush();
  st().repeat = repeat;
}

// ---- Transform --------------------------------------------------------------
void d3d_transform_set_identity() {
  st().world = Affine{};
}
void d3d_transform_add_translation(double x, double y, double) {
  Affine t;
  t.tx = x, t.ty = y;
  // Each added transform builds on the current world matrix, so the order of the calls matters.
  // The z argument has no effect.
  st().world = st().world.then(t);
}
void d3d_transform_add_rotation_z(double angle) {
  // Counter-clockwise on screen, as sprites rotate.
  double r = angle * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
  Affine t;
  t.a = c, t.b = -s, t.c = s, t.d = c;
  st().world = st().world.then(t);
}
void d3d_transform_add_scaling(double x, double y, double) {
  Affine t;
  t.a = x, t.d = y;
  st().world = st().world.then(t);
}

// ---- Sprites ------------------------------------------------------------------
void draw_sprite(int spr, double sub, double x, double y) {
  draw_sprite_ext(spr, sub, x, y, 1, 1, 0, c_white, st().alpha);
}
void draw_sprite_ext(int spr, double sub, double x, double y, double xs, double ys, double rot, int col,
                     double alpha) {
  // The commonest call of all: headless it returns before any look-up.
  if (!gl_ready()) return;
  const SpriteAsset* a = sprite_asset(spr);
  if (!a) return;
  uint32_t c = pack_rgba(col, alpha);
  sprite_general(spr, sub, 0, 0, a->width, a->height, x, y, xs, ys, rot, c, c, c, c, true);
}
void draw_sprite_part(int spr, double sub, double left, double top, double w, double h, double x, double y) {
  draw_sprite_part_ext(spr, sub, left, top, w, h, x, y, 1, 1, c_white, st().alpha);
}
void draw_sprite_part_ext(int spr, double sub, double left, double top, double w, double h, double x, double y,
                          double xs, double ys, int col, double alpha) {
  if (!gl_ready()) return;
  uint32_t c = pack_rgba(col, alpha);
  sprite_general(spr, sub, left, top, w, h, x, y, xs, ys, 0, c, c, c, c, false);
}
void draw_sprite_stretched(int spr, double sub, double x, double y, double w, double h) {
  draw_sprite_stretched_ext(spr, sub, x, y, w, h, c_white, st().alpha);
}
void draw_sprite_stretched_ext(int spr, double sub, double x, double y, double w, double h, int col,
                               double alpha) {
  const SpriteAsset* a = sprite_asset(spr);
  if (!a || a->width <= 0 || a->height <= 0) return;
  uint32_t c = pack_rgba(col, alpha);
  // The scale is the target size over the sprite's own: a 32 wide sprite drawn 96 wide gets 3. The
  // zero check above guards this division.
  sprite_general(spr, sub, 0, 0, a->width, a->height, x, y, w / a->width, h / a->height, 0, c, c, c, c, false);
}
void draw_sprite_tiled(int spr, double sub, double x, double y) {
  draw_sprite_tiled_ext(spr, sub, x, y, 1, 1, c_white, st().alpha);
}
void draw_sprite_tiled_ext(int spr, double sub, double x, double y, double xs, double ys, int col, double alpha) {
  const SpriteAsset* a = sprite_asset(spr);
  if (!a || !gl_ready()) return;
  double tw = a->width * std::abs(xs), th = a->height * std::abs(ys);
  // The grid is shifted by the scaled origin, so the copy at x, y sits where draw_sprite_ext would
  // put it without rotation.
  tiled(tw, th, x - a->xorig * xs, y - a->yorig * ys, [&](double xx, double yy) {
    uint32_t c = pack_rgba(col, alpha);
    // A negative scale draws leftwards or upwards from its anchor, so the anchor moves one tile
    // on: with a 32 wide tile at xx 0 and xs -1, the quad runs from 32 back to 0 and still fills
    // its cell.
    sprite_general(spr, sub, 0, 0, a->width, a->height, xx + (xs < 0 ? tw : 0), yy + (ys < 0 ? th : 0), xs, ys,
                   0, c, c, c, c, false);
  });
}
void draw_sprite_general(int spr, double sub, double left, double top, double w, double h, double x, double y,
                         double xs, double ys, double rot, int c1, int c2, int c3, int c4, double alpha) {
  sprite_general(spr, sub, left, top, w, h, x, y, xs, ys, rot, pack_rgba(c1, alpha), pack_rgba(c2, alpha),
                 pack_rgba(c3, alpha), pack_rgba(c4, alpha), false);
}
// The four points are taken as top left, top right, bottom right and bottom left, and go to the
// batch unchanged, so the sprite can be bent into any four-cornered shape. Origin and scale play
// no part.
void draw_sprite_pos(int spr, double sub, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4, double alpha) {
  if (!sprite_asset(spr) || !gl_ready()) return;
  TexView tv = sprite_texture(spr, frame_of(spr, sub));
  batch_texture(tv.gl);
  double xs[4] = {x1, x2, x3, x4}, ys[4] = {y1, y2, y3, y4};
  uint32_t c = pack_rgba(c_white, alpha);
  push_quad(xs, ys, tv.u0, tv.v0, tv.u1, tv.v1, c, c, c, c);
}

// ---- Backgrounds -------------------------------------------------------------
static void bg_quad(int bg, double left, double top, double w, double h, double x, double y, double xs, double ys,
                    double rot, int col, double alpha) {
  if (!gl_ready()) return;
  TexView tv = background_texture(bg);
  uint32_t c = pack_rgba(col, alpha);
  draw_tex_general(tv, background_get_width(bg), background_get_height(bg), left, top, w, h, 0, 0, x, y, xs, ys, rot,
                   c, c, c, c);
}
void draw_background(int bg, double x, double y) {
  bg_quad(bg, 0, 0, background_get_width(bg), background_get_height(bg), x, y, 1, 1, 0, c_white, st().alpha);
}
void draw_background_ext(int bg, double x, double y, double xs, double ys, double rot, int col, double alpha) {
  bg_quad(bg, 0, 0, background_get_width(bg), background_get_height(bg), x, y, xs, ys, rot, col, alpha);
}
void draw_background_stretched(int bg, double x, double y, double w, double h) {
  double bw = background_get_width(bg), bh = background_get_height(bg);
  // An empty background would make the scale divide by zero, so nothing is drawn for it.
  if (bw > 0 && bh > 0) bg_quad(bg, 0, 0, bw, bh, x, y, w / bw, h / bh, 0, c_white, st().alpha);
}
void draw_background_tiled_ext(int bg, double x, double y, double xs, double ys, int col, double alpha) {
  double bw = background_get_width(bg), bh = background_get_height(bg);
  if (!gl_ready()) return;
  const double tw = bw * std::abs(xs), th = bh * std::abs(ys);
  if (tw <= 0 || th <= 0) return;
  double vx, vy, vw, vh;
  visible_area(vx, vy, vw, vh);
  const double x0 = x - std::ceil((x - vx) / tw) * tw, y0 = y - std::ceil((y - vy) / th) * th;
  const int nx = tiling_steps(x0, vx + vw, tw), ny = tiling_steps(y0, vy + vh, th);
  // A single copy gains nothing from wrapping and takes the ordinary path. If the one-quad way is
  // refused, tiled starts from the same x0, y0 and draws the copies separately.
  if (nx * ny > 1 && draw_background_repeated(bg, x0, y0, nx, ny, xs, ys, pack_rgba(col, alpha))) return;
  tiled(tw, th, x, y, [&](double xx, double yy) { bg_quad(bg, 0, 0, bw, bh, xx, yy, xs, ys, 0, col, alpha); });
}
void draw_background_tiled(int bg, double x, double y) {
  draw_background_tiled_ext(bg, x, y, 1, 1, c_white, st().alpha);
}
void draw_background_part(int bg, double left, double top, double w, double h, double x, double y) {
  bg_quad(bg, left, top, w, h, x, y, 1, 1, 0, c_white, st().alpha);
}

}  // namespace engine
