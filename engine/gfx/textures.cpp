// Sprite and background images: real PNG strips from assets/art, or
// placeholders drawn from the manifest entry; GL textures made on first use.
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/internal.h"
#include "engine/gfx/placeholder_figures.h"
#include "engine/io/files.h"

namespace engine::gfx {

namespace {
// What is known of one sprite or background image on the GL side. Backgrounds use only tried, gl,
// w and h, as they are not put on atlas pages.
struct Tex {
  // Set before loading, so the file is read and any message about it printed once, until
  // textures_release_gl clears the entry.
  bool tried = false;
  bool own = true;  // its own GL texture, else a place on an atlas page
  GLuint gl = 0;
  int w = 0, h = 0;    // size of the GL texture
  int ox = 0, oy = 0;  // where the image sits in it
  int iw = 0, ih = 0;  // image size
  int cols = 0;        // frames a row, when a strip too wide for GL is folded into rows; 0: one row
  bool named = false;  // a placeholder that writes the sprite's name (the survey flags its draws)
};

// Small sprites share atlas pages so a frame of mixed sprites needs few
// texture changes (each change ends a batch). Shelf packing, 2-pixel gaps.
constexpr int kPage = 2048, kGap = 2, kMaxOnPage = 512;
// x and y are the next free corner on the open shelf, and row_h is the tallest item on it so far,
// which tells where the next shelf starts.
struct Page {
  GLuint gl = 0;
  int x = 0, y = 0, row_h = 0;
};
std::vector<Page> g_pages;

// Puts an image on the newest page and fills in t, or returns false and leaves t alone when the
// image is too large, so that the caller uploads it separately. Strips may be twice as wide as
// they are high. Earlier pages are not searched again for room.
bool atlas_place(const Image& img, Tex& t) {
  int w = img.w + kGap, h = img.h + kGap;
  if (img.w > kMaxOnPage * 2 || img.h > kMaxOnPage) return false;
  Page* pg = g_pages.empty() ? nullptr : &g_pages.back();
  // Closing a shelf moves y down by its height before the page is tested for room. The order
  // matters, as a new shelf may be what no longer fits and calls for a new page.
  if (pg && pg->x + w > kPage) pg->x = 0, pg->y += pg->row_h, pg->row_h = 0;
  if (!pg || pg->y + h > kPage) {
    g_pages.emplace_back();
    // Taken again after emplace_back, since growing the vector can move the pages and leave the
    // old pointer dangling.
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
  // The one-pixel inset splits the gap over both sides. A 32-pixel image at x 0 covers texels 1 to
  // 32, the next starts at 35, and 33 and 34 stay clear between them.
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

// A strip of frames wider than the GL's largest texture (an 80-frame card) is
// folded into rows of frames, which the frame lookup follows.
void fold_wide_strip(Image& img, int frames, Tex& t) {
  GLint max = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max);
  // Must run before the upload, while the pixels are still in memory; sprite_texture calls it
  // ahead of atlas_place for that reason.
  if (max <= 0 || img.w <= max || frames < 2 || img.w % frames) return;
  int fw = img.w / frames, cols = std::max(1, max / fw), rows = (frames + cols - 1) / cols;
  Image out;
  out.w = fw * cols;
  out.h = img.h * rows;
  out.px.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h), 0);
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < img.h; ++y)
      std::memcpy(&out.px[static_cast<size_t>((f / cols) * img.h + y) * static_cast<size_t>(out.w) +
                          static_cast<size_t>((f % cols) * fw)],
                  &img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(f * fw)],
                  static_cast<size_t>(fw) * 4);
  img = std::move(out);
  t.cols = cols;
}

// The loader gives the real file's full path, or nothing for a placeholder.
std::string art_path(const std::string&, const std::string& file) { return file; }

// Makes a separate texture for one image. Pixels are four bytes each, so rows always meet the
// alignment of 4 with no padding.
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

// Gives the same number for the same kind, id and frame, which is its index in g_handles. Entries
// are not removed here, so a handle outlives the GL texture behind it. The key keeps the frame in
// the low 20 bits: sprite 2, frame 3 gives (3 << 20) ^ 3 = 3145731.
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

// Leaves out untouched on failure, so the caller can fill in a placeholder. A message is shown
// only if the reader gave a reason.
bool load_png(const std::string& file, Image& out) {
  if (file.empty()) return false;
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  std::string why;
  if (!png_load_rgba(file, w, h, rgba, why)) {
    if (!why.empty()) show_debug_message("image " + file + " could not be read: " + why);
    return false;
  }
  out.w = w;
  out.h = h;
  out.px.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Copies the bytes as they are, so each 32-bit pixel holds R, G, B, A in memory order, which is
  // what GL_RGBA with GL_UNSIGNED_BYTE expects. rgba must hold exactly w * h * 4 bytes.
  std::memcpy(out.px.data(), rgba.data(), rgba.size());
  return true;
}

bool write_png(const std::string& file, const Image& img) {
  if (img.w <= 0 || img.h <= 0) return false;
  return stbi_write_png(file.c_str(), img.w, img.h, 4, img.px.data(), img.w * 4) != 0;
}

// Finds the texture and the UV rectangle of one frame, loading the image on first use. Without GL
// or an asset it returns an empty view before touching the entry, so a call made too early does
// not spoil a later one.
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
      t.named = placeholder_shows_name(spr);
    } else if (img.w != a->width * std::max(1, a->frames) || img.h != a->height) {
      // Drawn as it is, frames cut from it by the asset's size: stretched or cut off.
      std::fprintf(stderr, "sprite %s: image %s is %dx%d, expected %d frames of %dx%d\n", a->name.c_str(),
                   art_path(a->name, a->file).c_str(), img.w, img.h, std::max(1, a->frames), a->width, a->height);
    }
    // Folding comes first because it changes the image size that atlas_place tests and that the
    // frame lookup below divides up.
    fold_wide_strip(img, std::max(1, a->frames), t);
    if (!atlas_place(img, t)) {
      t.w = t.iw = img.w;
      t.h = t.ih = img.h;
      t.gl = upload(img);
    }
  }
  // Outside the loading block, so it is reported on every lookup and not just the first.
  if (t.named) note_named_sprite_drawn(spr);
  int frames = std::max(1, a->frames);
  // Wraps in both directions. With 4 frames, -1 becomes ((-1 % 4) + 4) % 4 = 3, and 5 becomes 1.
  frame = ((frame % frames) + frames) % frames;
  tv.gl = t.gl;
  tv.w = t.w;
  tv.h = t.h;
  int cols = t.cols > 0 ? t.cols : frames, rows = (frames + cols - 1) / cols;
  int col = frame % cols, row = frame / cols;
  // Frame size comes from the image really loaded, not from the asset. A 96-pixel strip of 3
  // frames placed at ox 35 on a page gives frame 1 the range 67 / 2048 to 99 / 2048.
  double fw = static_cast<double>(t.iw) / cols, fh = static_cast<double>(t.ih) / rows;
  tv.u0 = static_cast<float>((t.ox + fw * col) / t.w);
  tv.u1 = static_cast<float>((t.ox + fw * (col + 1)) / t.w);
  tv.v0 = static_cast<float>((t.oy + fh * row) / t.h);
  tv.v1 = static_cast<float>((t.oy + fh * (row + 1)) / t.h);
  return tv;
}

TexView background_texture(int bg) {
  TexView tv;
  auto al = g_bg_alias.find(bg);
  // The alias is resolved before g_bg_tex is sized. Duplicates have ids above a million, and
  // indexing by them would grow the vector to that length.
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

// The frame is wrapped before the handle is made, so frames 1 and 5 of a 4-frame sprite share one
// handle.
double texture_handle_sprite(int spr, int frame) {
  const SpriteAsset* a = sprite_asset(spr);
  if (!a) return -1;
  int frames = std::max(1, a->frames);
  return handle(0, spr, ((frame % frames) + frames) % frames);
}
double texture_handle_background(int bg) { return background_asset(bg) ? handle(1, bg, 0) : -1; }
double texture_handle_surface(int surface) { return handle(2, surface, 0); }

// Looks the texture up anew on each call, so handles keep working after textures_release_gl: the
// image is simply loaded again. The -1 given for a missing asset fails the range test, and a
// surface that is gone gives false.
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

// Sprites on a page share its GL name, so only those with own set are deleted one by one and the
// pages are deleted once each. Clearing the vectors makes the next use load again; aliases and
// handles are kept.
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

// Mapping an id to itself removes its entry, so background_image_of falls back to the id.
void background_alias(int bg, int image) {
  if (bg == image) g_bg_alias.erase(bg);
  else g_bg_alias[bg] = image;
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

double sprite_get_texture(int spr, double sub) {
  // Floor, not truncation, so -0.5 becomes frame -1 and wraps to the last one rather than to frame
  // 0.
  return texture_handle_sprite(spr, static_cast<int>(std::floor(sub)));
}
double background_get_texture(int bg) { return texture_handle_background(bg); }
std::vector<double> sprite_get_uvs(int spr, double sub) {
  TexView tv = sprite_texture(spr, static_cast<int>(std::floor(sub)));
  return {tv.u0, tv.v0, tv.u1, tv.v1};
}
// With GL this is a texel of the whole texture, 1 / 2048 for a sprite on an atlas page, in the
// same units as sprite_get_uvs. Otherwise it is worked out from the asset: 4 frames of 32 pixels
// give 1 / 128.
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

// These getters read the asset and not the texture, so they work without GL; width is that of one
// frame. An unknown id gives 0.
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

// Sizes follow the alias, so a duplicate or reassigned background reports the image it shows.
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
  // The flush has to come before the mapping changes, so that what was queued under the old image
  // is drawn first.
  batch_flush();
  // Stores the final image rather than src itself, as lookups follow one step only. If src is
  // reassigned later, dst keeps the image it got here.
  background_alias(dst, background_image_of(src));
}
// Copies are ids past the manifest's that show the image the source shows now.
int background_duplicate(int bg) {
  // Starts at 1048576 and only counts up, so a deleted copy's id is not handed out again. A failed
  // call returns -1 without using up a number.
  static int next = 1 << 20;
  int img = background_image_of(bg);
  if (!background_asset(img)) return -1;
  background_alias(next, img);
  return next++;
}
void background_delete(int bg) {
  // Only copies can be deleted; a lower id is ignored and keeps its image and any alias. No
  // texture is freed, as it belongs to the image and others may show it.
  if (bg >= (1 << 20)) background_alias(bg, bg);
}

}  // namespace engine
