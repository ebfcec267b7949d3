// Sprite and background images: real PNG strips from assets/art, or
// placeholders drawn from the manifest entry; GL textures made on first use.
#include <epoxy/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/assets/assets.h"
#include "engine/collide/collide.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/internal.h"

namespace engine::gfx {

namespace {
struct Tex {
  bool tried = false;
  bool own = true;  // its own GL texture, else a place on an atlas page
  GLuint gl = 0;
  int w = 0, h = 0;    // size of the GL texture
  int ox = 0, oy = 0;  // where the image sits in it
  int iw = 0, ih = 0;  // image size
};

// Small sprites share atlas pages so a frame of mixed sprites needs few
// texture changes (each change ends a batch). Shelf packing, 2-pixel gaps.
constexpr int kPage = 2048, kGap = 2, kMaxOnPage = 512;
struct Page {
  GLuint gl = 0;
  int x = 0, y = 0, row_h = 0;
};
std::vector<Page> g_pages;

bool atlas_place(const Image& img, Tex& t) {
  int w = img.w + kGap, h = img.h + kGap;
  if (img.w > kMaxOnPage * 2 || img.h > kMaxOnPage) return false;
  Page* pg = g_pages.empty() ? nullptr : &g_pages.back();
  if (pg && pg->x + w > kPage) pg->x = 0, pg->y += pg->row_h, pg->row_h = 0;
  if (!pg || pg->y + h > kPage) {
    g_pages.emplace_back();
    pg = &g_pages.back();
    std::vector<uint32_t> clear(static_cast<size_t>(kPage) * kPage, 0);
    glGenTextures(1, &pg->gl);
    glBindTexture(GL_TEXTURE_2D, pg->gl);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPage, kPage, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  t.own = false;
  t.gl = pg->gl;
  t.w = t.h = kPage;
  t.ox = pg->x + 1, t.oy = pg->y + 1;
  t.iw = img.w, t.ih = img.h;
  glBindTexture(GL_TEXTURE_2D, pg->gl);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, t.ox, t.oy, img.w, img.h, GL_RGBA, GL_UNSIGNED_BYTE, img.px.data());
  pg->x += w;
  pg->row_h = std::max(pg->row_h, h);
  return true;
}
std::vector<Tex> g_sprite_tex, g_bg_tex;
std::map<int, int> g_bg_alias;  // background_assign: which image a background shows
struct Handle {
  int kind;  // 0 sprite, 1 background, 2 surface
  int id, frame;
};
std::vector<Handle> g_handles;
std::map<long long, int> g_handle_index;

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

// The loader gives the real file's full path, or nothing for a placeholder.
std::string art_path(const std::string&, const std::string& file) { return file; }

GLuint upload(const Image& img) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.w, img.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.px.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

double handle(int kind, int id, int frame) {
  long long key = (static_cast<long long>(kind) << 48) ^ (static_cast<long long>(id + 1) << 20) ^ (frame & 0xfffff);
  auto it = g_handle_index.find(key);
  if (it != g_handle_index.end()) return it->second;
  g_handles.push_back({kind, id, frame});
  int h = static_cast<int>(g_handles.size()) - 1;
  g_handle_index[key] = h;
  return h;
}
}  // namespace

bool load_png(const std::string& file, Image& out) {
  if (file.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
  if (!px) {
    std::fprintf(stderr, "image %s could not be read: %s\n", file.c_str(), stbi_failure_reason());
    return false;
  }
  out.w = w;
  out.h = h;
  out.px.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::memcpy(out.px.data(), px, out.px.size() * 4);
  stbi_image_free(px);
  return true;
}

bool write_png(const std::string& file, const Image& img) {
  if (img.w <= 0 || img.h <= 0) return false;
  return stbi_write_png(file.c_str(), img.w, img.h, 4, img.px.data(), img.w * 4) != 0;
}

Image make_sprite_placeholder(int spr) {
  Image img;
  const SpriteAsset* a = sprite_asset(spr);
  if (!a) return img;
  int fw = std::max(1, a->width), fh = std::max(1, a->height), frames = std::max(1, a->frames);
  img.w = fw * frames;
  img.h = fh;
  img.px.assign(static_cast<size_t>(img.w) * static_cast<size_t>(img.h), 0);
  bool whole = a->mask == MaskKind::Rect || a->mask == MaskKind::None;
  double l = whole ? 0 : a->bbox_left, t = whole ? 0 : a->bbox_top;
  double r = whole ? fw - 1 : a->bbox_right, b = whole ? fh - 1 : a->bbox_bottom;
  for (int f = 0; f < frames; ++f) {
    auto inside = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= fw || y >= fh) return false;
      if (a->mask == MaskKind::Precise && static_cast<size_t>(f) < a->pixels.size())
        return a->pixels[static_cast<size_t>(f)][static_cast<size_t>(y * fw + x)] != 0;
      // Shapes show exactly the pixels that collide (spikes are stepped, not smooth).
      if (!whole && a->mask != MaskKind::Precise) return collide::mask_pixel(spr, f, x, y);
      return shape_contains(a->mask, l, t, r, b, x + 0.5, y + 0.5);
    };
    // Alternate frames are lighter, and a dark tick walks along the top so
    // animation is visible even on plain shapes.
    uint32_t fill = lighten(a->colour, (f % 2) ? 0.25 : 0.0);
    uint32_t edge = rgba(a->colour, 0.45);
    unsigned alpha_none = a->mask == MaskKind::None ? 128 : 255;
    int tick = frames > 1 ? static_cast<int>(l) + static_cast<int>((r - l) * f / (frames - 1)) : -100;
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x) {
        if (!inside(x, y)) continue;
        bool border = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        uint32_t c = border ? edge : fill;
        if (std::abs(x - tick) <= 1 && y >= t && y < t + std::max(2.0, (b - t + 1) / 4)) c = rgba(a->colour, 0.2);
        if (alpha_none != 255) c = (c & 0x00ffffffu) | (alpha_none << 24);
        img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(f * fw + x)] = c;
      }
  }
  return img;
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

TexView sprite_texture(int spr, int frame) {
  TexView tv;
  const SpriteAsset* a = sprite_asset(spr);
  if (!a || !gl_ready()) return tv;
  if (static_cast<size_t>(spr) >= g_sprite_tex.size()) g_sprite_tex.resize(static_cast<size_t>(spr) + 1);
  Tex& t = g_sprite_tex[static_cast<size_t>(spr)];
  if (!t.tried) {
    t.tried = true;
    Image img;
    if (!load_png(art_path(a->name, a->file), img)) {
      img = make_sprite_placeholder(spr);
    } else if (img.w != a->width * std::max(1, a->frames) || img.h != a->height) {
      // Drawn as it is, frames cut from it by the asset's size: stretched or cut off.
      std::fprintf(stderr, "sprite %s: image %s is %dx%d, expected %d frames of %dx%d\n", a->name.c_str(),
                   art_path(a->name, a->file).c_str(), img.w, img.h, std::max(1, a->frames), a->width, a->height);
    }
    if (!atlas_place(img, t)) {
      t.w = t.iw = img.w;
      t.h = t.ih = img.h;
      t.gl = upload(img);
    }
  }
  int frames = std::max(1, a->frames);
  frame = ((frame % frames) + frames) % frames;
  tv.gl = t.gl;
  tv.w = t.w;
  tv.h = t.h;
  double fw = static_cast<double>(t.iw) / frames;
  tv.u0 = static_cast<float>((t.ox + fw * frame) / t.w);
  tv.u1 = static_cast<float>((t.ox + fw * (frame + 1)) / t.w);
  tv.v0 = static_cast<float>(static_cast<double>(t.oy) / t.h);
  tv.v1 = static_cast<float>(static_cast<double>(t.oy + t.ih) / t.h);
  return tv;
}

TexView background_texture(int bg) {
  TexView tv;
  auto al = g_bg_alias.find(bg);
  if (al != g_bg_alias.end()) bg = al->second;
  const BackgroundAsset* a = background_asset(bg);
  if (!a || !gl_ready()) return tv;
  if (static_cast<size_t>(bg) >= g_bg_tex.size()) g_bg_tex.resize(static_cast<size_t>(bg) + 1);
  Tex& t = g_bg_tex[static_cast<size_t>(bg)];
  if (!t.tried) {
    t.tried = true;
    Image img;
    if (!load_png(art_path(a->name, a->file), img)) img = make_background_placeholder(bg);
    t.w = img.w;
    t.h = img.h;
    t.gl = upload(img);
  }
  tv.gl = t.gl;
  tv.w = t.w;
  tv.h = t.h;
  return tv;
}

int background_image_of(int bg) {
  auto al = g_bg_alias.find(bg);
  return al == g_bg_alias.end() ? bg : al->second;
}

double texture_handle_sprite(int spr, int frame) {
  const SpriteAsset* a = sprite_asset(spr);
  if (!a) return -1;
  int frames = std::max(1, a->frames);
  return handle(0, spr, ((frame % frames) + frames) % frames);
}
double texture_handle_background(int bg) { return background_asset(bg) ? handle(1, bg, 0) : -1; }
double texture_handle_surface(int surface) { return handle(2, surface, 0); }

bool texture_resolve(double h, TexView& out) {
  if (h < 0 || h >= static_cast<double>(g_handles.size())) return false;
  const Handle& hd = g_handles[static_cast<size_t>(h)];
  if (hd.kind == 0) out = sprite_texture(hd.id, hd.frame);
  if (hd.kind == 1) out = background_texture(hd.id);
  if (hd.kind == 2) {
    Surface* s = surface_get(hd.id);
    if (!s) return false;
    out = TexView{s->tex, s->w, s->h, 0, 0, 1, 1};
  }
  return out.gl != 0;
}

void textures_release_gl() {
  for (Tex& t : g_sprite_tex)
    if (t.gl && t.own) glDeleteTextures(1, &t.gl);
  for (Page& p : g_pages) glDeleteTextures(1, &p.gl);
  g_pages.clear();
  for (Tex& t : g_bg_tex)
    if (t.gl) glDeleteTextures(1, &t.gl);
  g_sprite_tex.clear();
  g_bg_tex.clear();
}

void background_alias(int bg, int image) {
  if (bg == image) g_bg_alias.erase(bg);
  else g_bg_alias[bg] = image;
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

double sprite_get_texture(int spr, double sub) {
  return texture_handle_sprite(spr, static_cast<int>(std::floor(sub)));
}
double background_get_texture(int bg) { return texture_handle_background(bg); }
std::vector<double> sprite_get_uvs(int spr, double sub) {
  TexView tv = sprite_texture(spr, static_cast<int>(std::floor(sub)));
  return {tv.u0, tv.v0, tv.u1, tv.v1};
}
double texture_get_texel_width(double tex) {
  if (tex < 0 || tex >= static_cast<double>(g_handles.size())) return 0;
  TexView tv;
  if (gl_ready() && texture_resolve(tex, tv)) return 1.0 / tv.w;
  const Handle& h = g_handles[static_cast<size_t>(tex)];
  double w = 1;
  if (h.kind == 0 && sprite_asset(h.id)) w = sprite_asset(h.id)->width * std::max(1, sprite_asset(h.id)->frames);
  if (h.kind == 1) w = background_get_width(h.id);
  if (h.kind == 2) w = surface_get_width(h.id);
  return w > 0 ? 1.0 / w : 0;
}
double texture_get_texel_height(double tex) {
  if (tex < 0 || tex >= static_cast<double>(g_handles.size())) return 0;
  TexView tv;
  if (gl_ready() && texture_resolve(tex, tv)) return 1.0 / tv.h;
  const Handle& h = g_handles[static_cast<size_t>(tex)];
  double v = 1;
  if (h.kind == 0 && sprite_asset(h.id)) v = sprite_asset(h.id)->height;
  if (h.kind == 1) v = background_get_height(h.id);
  if (h.kind == 2) v = surface_get_height(h.id);
  return v > 0 ? 1.0 / v : 0;
}

double sprite_get_width(int spr) { return sprite_asset(spr) ? sprite_asset(spr)->width : 0; }
double sprite_get_height(int spr) { return sprite_asset(spr) ? sprite_asset(spr)->height : 0; }
double sprite_get_xoffset(int spr) { return sprite_asset(spr) ? sprite_asset(spr)->xorig : 0; }
double sprite_get_yoffset(int spr) { return sprite_asset(spr) ? sprite_asset(spr)->yorig : 0; }
double sprite_get_number(int spr) { return sprite_asset(spr) ? sprite_asset(spr)->frames : 0; }
double sprite_get_speed(int spr) { return sprite_asset(spr) ? sprite_asset(spr)->speed : 0; }
bool sprite_exists(int spr) { return sprite_asset(spr) != nullptr; }
std::string sprite_get_name(int spr) { return sprite_asset(spr) ? sprite_asset(spr)->name : "<undefined>"; }
void sprite_set_offset(int spr, double x, double y) {
  // The tables own the asset; the origin is a run-time property of it, seen by
  // drawing and collision alike.
  if (auto* a = const_cast<SpriteAsset*>(sprite_asset(spr))) a->xorig = x, a->yorig = y;
}

double background_get_width(int bg) {
  const BackgroundAsset* a = background_asset(background_image_of(bg));
  return a ? a->width : 0;
}
double background_get_height(int bg) {
  const BackgroundAsset* a = background_asset(background_image_of(bg));
  return a ? a->height : 0;
}
bool background_exists(int bg) { return background_asset(bg) != nullptr; }
void background_assign(int dst, int src) {
  if (!background_asset(dst) || !background_asset(background_image_of(src))) return;
  batch_flush();
  background_alias(dst, background_image_of(src));
}
// Copies are ids past the manifest's that show the image the source shows now.
int background_duplicate(int bg) {
  static int next = 1 << 20;
  int img = background_image_of(bg);
  if (!background_asset(img)) return -1;
  background_alias(next, img);
  return next++;
}
void background_delete(int bg) {
  if (bg >= (1 << 20)) background_alias(bg, bg);
}

}  // namespace engine
