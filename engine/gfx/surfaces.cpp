// Surfaces are framebuffers with one colour texture. Their rows are stored
// top first, so reading back and copying need no flips. Headless a surface is
// just its size, so ids, existence and sizes behave the same.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/draw.h"
#include "engine/gfx/internal.h"

namespace engine {
// Keeps surfaces in one vector whose index is the id the game uses, with the application surface
// in slot 0, created on demand by surface_get. make_gl and free_gl add and remove the framebuffer
// and texture, while size and existence live in the entry and outlast the GL context. Each surface
// also carries a revision, raised when its content is replaced, and an ink box bounding what was
// drawn since it was last blank. Reads, copies and frees flush the batch first, because queued
// quads may still draw to or sample the surface.
double application_surface = 0;
}

namespace engine::gfx {

namespace {
std::vector<Surface> g_surfaces;
unsigned g_revisions = 0;  // never reused, so a surface made again in a freed slot reads as new

// Gives the surface a new revision and an empty ink box, then creates its GL objects unless there
// is no context or it already has them.
void make_gl(Surface& s) {
  s.revision = ++g_revisions;
  s.ink_known = true;
  s.ink[0] = s.ink[1] = s.ink[2] = s.ink[3] = 0;
  if (!gl_ready() || s.fbo) return;
  glGenTextures(1, &s.tex);
  glBindTexture(GL_TEXTURE_2D, s.tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.w, s.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &s.fbo);
  GLint prev = 0;
  // This can run while another target is bound, so the binding is saved here and restored at the
  // end.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
  glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.tex, 0);
  glClearColor(0, 0, 0, 0);
  // Storage allocated without data has undefined content; clearing it makes the blank state
  // recorded above true.
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(prev));
}

void free_gl(Surface& s) {
  if (s.fbo) glDeleteFramebuffers(1, &s.fbo);
  if (s.tex) glDeleteTextures(1, &s.tex);
  // make_gl skips a surface whose fbo is set, so the names must be zeroed for it to be built
  // again.
  s.fbo = s.tex = 0;
}

void ensure_app_surface() {
  if (g_surfaces.empty()) {
    Surface s;
    s.alive = true;
    s.w = 800;
    s.h = 608;
    g_surfaces.push_back(s);
    make_gl(g_surfaces[0]);
    application_surface = 0;
  }
}
}  // namespace

void surface_touch(int index) {
  if (Surface* s = surface_get(index)) s->revision = ++g_revisions;
}

// blank means every pixel is now transparent black. Otherwise the box is marked unknown, and
// surface_ink_add ignores the surface until the next blank clear.
void surface_ink_cleared(int index, bool blank) {
  Surface* s = surface_get(index);
  if (!s) return;
  s->ink_known = blank;
  s->ink[0] = s->ink[1] = s->ink[2] = s->ink[3] = 0;
}

// Grows the box to cover a drawn area, with the right and bottom edges exclusive.
void surface_ink_add(int index, double x1, double y1, double x2, double y2) {
  Surface* s = surface_get(index);
  if (!s || !s->ink_known) return;
  // A pixel more each way than the vertices reach: rasterizing rounds.
  const int a = std::max(0, static_cast<int>(std::floor(x1)) - 1), b = std::max(0, static_cast<int>(std::floor(y1)) - 1);
  // Clipped to the surface after widening: x from 10.2 to 20.5 gives 9 to 22. An area lying fully
  // outside leaves a >= c and is dropped.
  const int c = std::min(s->w, static_cast<int>(std::ceil(x2)) + 1), d = std::min(s->h, static_cast<int>(std::ceil(y2)) + 1);
  if (!(x1 <= x2) || !(y1 <= y2) || a >= c || b >= d) return;
  // A box without width is the empty one. It is replaced, not merged, since a union with its 0, 0
  // corner would stretch the box to the top left.
  if (s->ink[0] >= s->ink[2]) {
    s->ink[0] = a, s->ink[1] = b, s->ink[2] = c, s->ink[3] = d;
    return;
  }
  s->ink[0] = std::min(s->ink[0], a), s->ink[1] = std::min(s->ink[1], b);
  s->ink[2] = std::max(s->ink[2], c), s->ink[3] = std::max(s->ink[3], d);
}

void surface_ink_unknown(int index) {
  if (Surface* s = surface_get(index)) s->ink_known = false;
}

unsigned surface_revision(double id) {
  Surface* s = surface_get(id);
  return s ? s->revision : 0;
}

// Returns null for a freed, negative, NaN or too large id; fractions are cut off, so 2.7 finds
// surface 2. The pointer leads into g_surfaces and must not be kept across surface_create, which
// can move the vector.
Surface* surface_get(double id) {
  ensure_app_surface();
  if (!(id >= 0) || id >= static_cast<double>(g_surfaces.size())) return nullptr;
  Surface& s = g_surfaces[static_cast<size_t>(id)];
  return s.alive ? &s : nullptr;
}

int app_surface_index() {
  ensure_app_surface();
  return 0;
}

void app_surface_size(int w, int h) {
  Surface* s = surface_get(app_surface_index());
  w = std::max(1, w), h = std::max(1, h);
  // An unchanged size keeps the content. Any other size rebuilds the surface blank.
  if (s->w == w && s->h == h) return;
  batch_flush();
  free_gl(*s);
  s->w = w;
  s->h = h;
  make_gl(*s);
}

// Rebuilds the GL side of living surfaces after surfaces_release_gl. Ids and sizes are kept, but
// the pictures come back blank.
void surfaces_create_gl() {
  ensure_app_surface();
  for (Surface& s : g_surfaces)
    if (s.alive) make_gl(s);
}

void surfaces_release_gl() {
  for (Surface& s : g_surfaces) free_gl(s);
}

void surfaces_reset() {
  if (gl_ready())
    for (Surface& s : g_surfaces) free_gl(s);
  // Ids start over from here, while g_revisions runs on.
  g_surfaces.clear();
  ensure_app_surface();
}

bool read_surface_pixels(int index, Image& out) {
  Surface* s = surface_get(index);
  if (!s || !gl_ready()) return false;
  batch_flush();
  out.w = s->w;
  out.h = s->h;
  // One element per pixel, filled directly by glReadPixels as four bytes each.
  out.px.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
  GLint prev = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &prev);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, s->w, s->h, GL_RGBA, GL_UNSIGNED_BYTE, out.px.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(prev));
  return true;
}

// Draws a surface's texture as a quad; the surface's own rows run top first.
static void draw_surface_quad(double id, double left, double top, double w, double h, double x, double y,
                              double xs, double ys, double rot, int c1, int c2, int c3, int c4, double alpha) {
  Surface* s = surface_get(id);
  if (!s || !gl_ready()) return;
  if (current_target() == static_cast<int>(id)) return;  // drawing a target onto itself is undefined
  draw_tex_general(TexView{s->tex, s->w, s->h, 0, 0, 1, 1}, s->w, s->h, left, top, w, h, 0, 0, x, y, xs, ys, rot,
                   pack_rgba(c1, alpha), pack_rgba(c2, alpha), pack_rgba(c3, alpha), pack_rgba(c4, alpha));
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

double surface_create(double w, double h) {
  ensure_app_surface();
  Surface s;
  s.alive = true;
  s.w = std::max(1, static_cast<int>(w));
  s.h = std::max(1, static_cast<int>(h));
  // Slots of freed surfaces are not taken again, so an old id stays invalid until surfaces_reset.
  g_surfaces.push_back(s);
  make_gl(g_surfaces.back());
  return static_cast<double>(g_surfaces.size() - 1);
}

void surface_free(double id) {
  Surface* s = surface_get(id);
  // The application surface cannot be freed, as app_surface_size and the drawing path count on
  // slot 0.
  if (!s || id == application_surface) return;
  batch_flush();
  free_gl(*s);
  // The slot stays in the vector, so the ids of later surfaces do not shift.
  s->alive = false;
}

bool surface_exists(double id) { return surface_get(id) != nullptr; }

// Pushes onto a stack of targets, so each successful call needs its own surface_reset_target. A
// missing surface pushes nothing.
bool surface_set_target(double id) {
  if (!surface_get(id)) return false;
  target_push_surface(static_cast<int>(id));
  return true;
}

void surface_reset_target() { target_pop(); }

double surface_get_width(double id) {
  Surface* s = surface_get(id);
  return s ? s->w : -1;
}
double surface_get_height(double id) {
  Surface* s = surface_get(id);
  return s ? s->h : -1;
}
double surface_get_texture(double id) { return surface_get(id) ? texture_handle_surface(static_cast<int>(id)) : -1; }

// The old content is lost, even when the size stays the same.
void surface_resize(double id, double w, double h) {
  Surface* s = surface_get(id);
  if (!s) return;
  batch_flush();
  free_gl(*s);
  s->w = std::max(1, static_cast<int>(w));
  s->h = std::max(1, static_cast<int>(h));
  make_gl(*s);
}

void surface_copy_part(double dst, double x, double y, double src, double xs, double ys, double w, double h) {
  Surface* d = surface_get(dst);
  // This second look-up cannot move the vector under d, since surface_get appends only when the
  // vector is empty.
  Surface* s = surface_get(src);
  if (!d || !s || !gl_ready()) return;
  batch_flush();
  GLint rd = 0, dr = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &rd);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &dr);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s->fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d->fbo);
  int sx = static_cast<int>(xs), sy = static_cast<int>(ys), iw = static_cast<int>(w), ih = static_cast<int>(h);
  int dx = static_cast<int>(x), dy = static_cast<int>(y);
  // The blit bypasses the batch, so the new revision and the lost ink box must be recorded by
  // hand.
  surface_touch(static_cast<int>(dst));
  surface_ink_unknown(static_cast<int>(dst));
  // Copies one to one without blending, replacing what was there: xs 8, w 16 and x 100 read
  // columns 8 to 23 and write 100 to 115.
  glBlitFramebuffer(sx, sy, sx + iw, sy + ih, dx, dy, dx + iw, dy + ih, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(rd));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(dr));
}

void surface_copy(double dst, double x, double y, double src) {
  Surface* s = surface_get(src);
  if (s) surface_copy_part(dst, x, y, src, 0, 0, s->w, s->h);
}

void draw_surface(double s, double x, double y) {
  Surface* p = surface_get(s);
  if (p) draw_surface_quad(s, 0, 0, p->w, p->h, x, y, 1, 1, 0, c_white, c_white, c_white, c_white, st().alpha);
}
void draw_surface_ext(double s, double x, double y, double xs, double ys, double rot, int col, double alpha) {
  Surface* p = surface_get(s);
  if (p) draw_surface_quad(s, 0, 0, p->w, p->h, x, y, xs, ys, rot, col, col, col, col, alpha);
}
void draw_surface_stretched(double s, double x, double y, double w, double h) {
  draw_surface_stretched_ext(s, x, y, w, h, c_white, st().alpha);
}
void draw_surface_stretched_ext(double s, double x, double y, double w, double h, int col, double alpha) {
  Surface* p = surface_get(s);
  // Width and height are at least 1 by construction, so these divisions need no check.
  if (p) draw_surface_quad(s, 0, 0, p->w, p->h, x, y, w / p->w, h / p->h, 0, col, col, col, col, alpha);
}
void draw_surface_part(double s, double left, double top, double w, double h, double x, double y) {
  draw_surface_quad(s, left, top, w, h, x, y, 1, 1, 0, c_white, c_white, c_white, c_white, st().alpha);
}
void draw_surface_part_ext(double s, double left, double top, double w, double h, double x, double y, double xs,
                           double ys, int col, double alpha) {
  draw_surface_quad(s, left, top, w, h, x, y, xs, ys, 0, col, col, col, col, alpha);
}
void draw_surface_general(double s, double left, double top, double w, double h, double x, double y, double xs,
                          double ys, double rot, int c1, int c2, int c3, int c4, double alpha) {
  draw_surface_quad(s, left, top, w, h, x, y, xs, ys, rot, c1, c2, c3, c4, alpha);
}
void draw_surface_tiled(double s, double x, double y) {
  Surface* p = surface_get(s);
  if (!p) return;
  double vx, vy, vw, vh;
  visible_area(vx, vy, vw, vh);
  // Starts at the last grid line at or before the view's edge, as tiled does.
  double x0 = x - std::ceil((x - vx) / p->w) * p->w, y0 = y - std::ceil((y - vy) / p->h) * p->h;
  for (double yy = y0; yy < vy + vh; yy += p->h)
    for (double xx = x0; xx < vx + vw; xx += p->w) draw_surface(s, xx, yy);
}

// Returns the colour with red lowest and without alpha, so 255, 128, 0 reads as 33023. A missing
// surface or a point outside gives 0, the same as black.
double surface_getpixel(double s, double x, double y) {
  Surface* p = surface_get(s);
  if (!p || !gl_ready() || x < 0 || y < 0 || x >= p->w || y >= p->h) return 0;
  batch_flush();
  GLint rd = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &rd);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, p->fbo);
  unsigned char px[4] = {};
  glReadPixels(static_cast<int>(x), static_cast<int>(y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(rd));
  return px[0] + 256.0 * px[1] + 65536.0 * px[2];
}

void application_surface_draw_enable(bool on) { st().app_surface_draw = on; }
// The application surface is always used: drawing goes through it either way.
void application_surface_enable(bool) {}

// Returns false without writing a file when the surface is missing or there is no GL context.
bool surface_save(double s, const std::string& file) {
  Image img;
  if (!read_surface_pixels(static_cast<int>(s), img)) return false;
  return write_png(file, img);
}

}  // namespace engine
