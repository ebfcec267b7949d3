// GL context state, the vertex batch, projections and render targets.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/internal.h"

namespace engine::gfx {

namespace {
struct Gl {
  bool ready = false;
  GLuint vao = 0, vbo = 0, white = 0;
  size_t vbo_cap = 0, vbo_off = 0;  // the stream buffer's size and where the next batch goes
  unsigned long long drawn = 0;      // vertices sent since the window opened
  std::vector<Vertex> verts;
  GLuint tex = 0;       // texture of the pending vertices
  float proj[16] = {};  // current projection
  unsigned proj_version = 1;
  // Target stack: surface index, or -1 for the window.
  struct Target {
    int surface;
    float proj[16];
    int vp[4];
    double area[4];  // what the culling of tiles and backgrounds sees
    bool window;     // the projection's rows run bottom first
  };
  std::vector<Target> stack;
  int cur_target = -2;  // -2 none bound yet
  int vp[4] = {0, 0, 800, 608};
  bool target_is_window = false;
  double area[4] = {0, 0, 800, 608};
  // The buffers of draw_reduced and draw_kept, sized on use; they take no surface id.
  struct Buffer {
    GLuint fbo = 0, tex = 0;
    int w = 0, h = 0;
  };
  Buffer reduced, kept;
  // What the kept picture was painted from.
  bool kept_valid = false;
  std::vector<unsigned char> kept_key;
};
Gl g;
State g_state;
}  // namespace

State& st() { return g_state; }
bool gl_ready() { return g.ready; }
unsigned long long drawn_vertices() { return g.drawn; }
unsigned white_texture() { return g.white; }

bool gl_init() {
  if (g.ready) return true;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
  glGenTextures(1, &g.white);
  glBindTexture(GL_TEXTURE_2D, g.white);
  uint32_t w = 0xffffffffu;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  g.ready = true;
  default_program_init();
  surfaces_create_gl();
  g.stack.clear();
  g.cur_target = -2;
  return true;
}

void gl_shutdown() {
  if (!g.ready) return;
  g.verts.clear();
  text_release_gl();
  textures_release_gl();
  particles_release_gl();
  shaders_release_gl();
  surfaces_release_gl();
  for (Gl::Buffer* b : {&g.reduced, &g.kept}) {
    if (b->fbo) glDeleteFramebuffers(1, &b->fbo);
    if (b->tex) glDeleteTextures(1, &b->tex);
  }
  glDeleteBuffers(1, &g.vbo);
  glDeleteVertexArrays(1, &g.vao);
  glDeleteTextures(1, &g.white);
  g = Gl{};
}

namespace {
// Where room coordinates land in the target's window coordinates (rows bottom first).
void to_pixels(double x, double y, double& px, double& py) {
  const float* m = g.proj;
  px = g.vp[0] + (m[0] * x + m[4] * y + m[12] + 1) * g.vp[2] / 2.0;
  py = g.vp[1] + (m[1] * x + m[5] * y + m[13] + 1) * g.vp[3] / 2.0;
}

// The window-coordinate box round a room box's corners.
void to_pixel_box(double x1, double y1, double x2, double y2, double lo[2], double hi[2]) {
  lo[0] = lo[1] = 1e300, hi[0] = hi[1] = -1e300;
  for (double cx : {x1, x2})
    for (double cy : {y1, y2}) {
      double px, py;
      to_pixels(cx, cy, px, py);
      lo[0] = std::min(lo[0], px), hi[0] = std::max(hi[0], px);
      lo[1] = std::min(lo[1], py), hi[1] = std::max(hi[1], py);
    }
}

// The box of the batch's vertices, on the surface drawn into. A shader's own vertex
// stage could move them anywhere.
void note_ink() {
  if (st().shader >= 0) {
    surface_ink_unknown(g.cur_target);
    return;
  }
  float x1 = g.verts[0].x, y1 = g.verts[0].y, x2 = x1, y2 = y1;
  for (const Vertex& v : g.verts) {
    x1 = std::min(x1, v.x), x2 = std::max(x2, v.x);
    y1 = std::min(y1, v.y), y2 = std::max(y2, v.y);
  }
  double lo[2], hi[2];
  to_pixel_box(x1, y1, x2, y2, lo, hi);
  surface_ink_add(g.cur_target, lo[0], lo[1], hi[0], hi[1]);
}
}  // namespace

void batch_flush() {
  if (!g.ready || g.verts.empty()) return;
  if (st().room_hidden && g.cur_target == app_surface_index()) {
    g.verts.clear();
    return;
  }
  GLuint prog = current_program();
  glUseProgram(prog);
  upload_projection_if_needed();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, g.tex ? g.tex : g.white);
  GLint filt = st().interpolate ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filt);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filt);
  GLint wrap = st().repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  // Batches follow one another in one buffer, written without waiting for the draws
  // still reading its earlier part; the store is orphaned only when full. Orphaning
  // it for every batch had a software driver allocate and clear the whole store each time.
  size_t bytes = g.verts.size() * sizeof(Vertex);
  if (g.vbo_off + bytes > g.vbo_cap) {
    if (bytes > g.vbo_cap) g.vbo_cap = std::max<size_t>(bytes * 2, size_t{1} << 20);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vbo_cap), nullptr, GL_STREAM_DRAW);
    g.vbo_off = 0;
  }
  void* dst = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(g.vbo_off), static_cast<GLsizeiptr>(bytes),
                               GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (dst) {
    std::memcpy(dst, g.verts.data(), bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(g.vbo_off), static_cast<GLsizeiptr>(bytes), g.verts.data());
  }
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(g.vbo_off / sizeof(Vertex)), static_cast<GLsizei>(g.verts.size()));
  g.vbo_off += bytes;
  g.drawn += g.verts.size();
  if (g.cur_target >= 0) note_ink();
  g.verts.clear();
}

void batch_texture(unsigned tex) {
  if (tex == 0) tex = g.white;
  if (tex != g.tex) {
    batch_flush();
    g.tex = tex;
  }
}

void batch_push(const Vertex* v, int n) {
  if (!g.ready) return;
  g.verts.insert(g.verts.end(), v, v + n);
}

void push_quad(const double* xs, const double* ys, float u0, float v0, float u1, float v1, uint32_t c_tl,
               uint32_t c_tr, uint32_t c_br, uint32_t c_bl) {
  if (!g.ready) return;
  const Affine& w = st().world;
  Vertex q[4];
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  const uint32_t cs[4] = {c_tl, c_tr, c_br, c_bl};
  for (int i = 0; i < 4; ++i) {
    w.apply(xs[i], ys[i], q[i].x, q[i].y);
    q[i].u = us[i];
    q[i].v = vs[i];
    q[i].rgba = cs[i];
  }
  Vertex t[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
  g.verts.insert(g.verts.end(), t, t + 6);
}

void push_tri(double x1, double y1, double x2, double y2, double x3, double y3, uint32_t c1, uint32_t c2,
              uint32_t c3, float u1, float v1, float u2, float v2, float u3, float v3) {
  if (!g.ready) return;
  const Affine& w = st().world;
  Vertex t[3];
  w.apply(x1, y1, t[0].x, t[0].y);
  w.apply(x2, y2, t[1].x, t[1].y);
  w.apply(x3, y3, t[2].x, t[2].y);
  t[0].u = u1, t[0].v = v1, t[0].rgba = c1;
  t[1].u = u2, t[1].v = v2, t[1].rgba = c2;
  t[2].u = u3, t[2].v = v3, t[2].rgba = c3;
  g.verts.insert(g.verts.end(), t, t + 3);
}

// ---- Projection ------------------------------------------------------------
bool pixel_map(double& kx, double& ox, double& ky, double& oy) {
  const Affine& w = st().world;
  const float* m = g.proj;
  if (m[1] != 0 || m[4] != 0 || w.b != 0 || w.c != 0) return false;
  // Window coordinates of the target (rows bottom first), pixel centres at halves.
  kx = m[0] * w.a * g.vp[2] / 2.0;
  ox = g.vp[0] + (m[0] * w.tx + m[12] + 1) * g.vp[2] / 2.0;
  ky = m[5] * w.d * g.vp[3] / 2.0;
  oy = g.vp[1] + (m[5] * w.ty + m[13] + 1) * g.vp[3] / 2.0;
  return true;
}

void set_projection(double x, double y, double w, double h, double angle) {
  if (w == 0) w = 1;
  if (h == 0) h = 1;
  // Rotation about the view centre, then the orthographic map to clip space.
  double cx = x + w / 2, cy = y + h / 2;
  double r = angle * M_PI / 180.0, cr = std::cos(r), sr = std::sin(r);
  double sx = 2.0 / w, sy = (g.target_is_window ? -2.0 : 2.0) / h;
  // p' = R (p - c); ndc = (p'.x * sx, p'.y * sy)
  g.area[0] = x, g.area[1] = y, g.area[2] = w, g.area[3] = h;
  if (angle != 0) {
    double d = std::sqrt(w * w + h * h);
    g.area[0] = cx - d / 2, g.area[1] = cy - d / 2, g.area[2] = d, g.area[3] = d;
  }
  float* m = g.proj;
  std::memset(m, 0, sizeof(g.proj));
  m[0] = static_cast<float>(cr * sx);
  m[1] = static_cast<float>(sr * sy);
  m[4] = static_cast<float>(-sr * sx);
  m[5] = static_cast<float>(cr * sy);
  m[10] = 1;
  m[12] = static_cast<float>((-cr * cx + sr * cy) * sx);
  m[13] = static_cast<float>((-sr * cx - cr * cy) * sy);
  m[15] = 1;
  ++g.proj_version;
}

void visible_area(double& x, double& y, double& w, double& h) {
  x = g.area[0], y = g.area[1], w = g.area[2], h = g.area[3];
}

const float* projection_matrix() { return g.proj; }
unsigned projection_version() { return g.proj_version; }

void set_viewport(int px, int py, int pw, int ph) {
  g.vp[0] = px, g.vp[1] = py, g.vp[2] = pw, g.vp[3] = ph;
  if (!g.ready) return;
  batch_flush();
  glViewport(px, py, pw, ph);
}

constexpr int kReducedTarget = -3;  // current_target() while painting a reduced pass
constexpr int kKeptTarget = -4;     // current_target() while painting a kept picture

static void bind_target(int surface) {
  if (!g.ready) return;
  if (surface == kReducedTarget || surface == kKeptTarget) {
    // Back to a pass's own buffer (a surface target set and reset inside it). Its
    // projection comes back from the stack, so the window's flip stays as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, surface == kReducedTarget ? g.reduced.fbo : g.kept.fbo);
  } else if (surface < 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g.target_is_window = true;
  } else {
    Surface* s = surface_get(surface);
    glBindFramebuffer(GL_FRAMEBUFFER, s ? s->fbo : 0);
    g.target_is_window = (s == nullptr);
    surface_touch(surface);
  }
  g.cur_target = surface;
}

void bind_window_target(int win_w, int win_h) {
  batch_flush();
  g.stack.clear();
  bind_target(-1);
  g.target_is_window = true;
  set_viewport(0, 0, win_w, win_h);
  set_projection(0, 0, win_w, win_h, 0);
}

int current_target() { return g.cur_target; }

// Keeps the current target, projection and viewport on the stack, for target_pop.
static void push_target() {
  Gl::Target t;
  t.surface = g.cur_target;
  std::memcpy(t.proj, g.proj, sizeof(g.proj));
  std::memcpy(t.vp, g.vp, sizeof(g.vp));
  std::memcpy(t.area, g.area, sizeof(g.area));
  t.window = g.target_is_window;
  g.stack.push_back(t);
}

void target_push_surface(int surface) {
  batch_flush();
  push_target();
  Surface* s = surface_get(surface);
  g.target_is_window = false;
  bind_target(surface);
  int w = s ? s->w : 1, h = s ? s->h : 1;
  set_viewport(0, 0, w, h);
  set_projection(0, 0, w, h, 0);
}

void target_pop() {
  if (g.stack.empty()) return;
  batch_flush();
  Gl::Target t = g.stack.back();
  g.stack.pop_back();
  bind_target(t.surface);
  if (t.surface == kReducedTarget || t.surface == kKeptTarget) g.target_is_window = t.window;
  set_viewport(t.vp[0], t.vp[1], t.vp[2], t.vp[3]);
  std::memcpy(g.proj, t.proj, sizeof(g.proj));
  std::memcpy(g.area, t.area, sizeof(g.area));
  ++g.proj_version;
}

bool target_stack_empty() { return g.stack.empty(); }

// Gives the buffer the size (a new size loses its pixels).
static void size_buffer(Gl::Buffer& b, int w, int h) {
  if (b.fbo && b.w == w && b.h == h) return;
  if (!b.fbo) {
    glGenTextures(1, &b.tex);
    glGenFramebuffers(1, &b.fbo);
  }
  glBindTexture(GL_TEXTURE_2D, b.tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b.tex, 0);
  b.w = w, b.h = h;
  g.tex = 0;  // the bound texture changed under the batch
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

bool draw_shows() { return g.ready; }

void draw_reduced(int divisor, const std::function<void()>& paint) {
  // Inside another reduced pass (one buffer serves both) it paints at the size it is in.
  if (!g.ready || divisor <= 1 || !st().reduced_passes || g.cur_target == kReducedTarget) {
    paint();
    return;
  }
  batch_flush();
  const int vw = std::max(1, g.vp[2]), vh = std::max(1, g.vp[3]);
  size_buffer(g.reduced, (vw + divisor - 1) / divisor, (vh + divisor - 1) / divisor);
  // Into the small buffer with the same projection: the viewport's picture, fewer pixels.
  push_target();
  const bool window = g.target_is_window;
  glBindFramebuffer(GL_FRAMEBUFFER, g.reduced.fbo);
  g.cur_target = kReducedTarget;
  set_viewport(0, 0, g.reduced.w, g.reduced.h);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  paint();
  target_pop();
  // Stretched back over the viewport with smoothing, by the plain program and no transform.
  float proj[16];
  double area[4];
  std::memcpy(proj, g.proj, sizeof(proj));
  std::memcpy(area, g.area, sizeof(area));
  const int shader = st().shader;
  const bool interpolate = st().interpolate, repeat = st().repeat;
  st().shader = -1;
  st().interpolate = true;
  st().repeat = false;
  set_projection(0, 0, vw, vh, 0);
  batch_texture(g.reduced.tex);
  // A window's rows run bottom first, so its picture is read upside down.
  const float v0 = window ? 1.f : 0.f, v1 = 1.f - v0, fw = static_cast<float>(vw), fh = static_cast<float>(vh);
  const uint32_t c = 0xffffffffu;
  const Vertex quad[6] = {{0, 0, 0, v0, c},  {fw, 0, 1, v0, c}, {fw, fh, 1, v1, c},
                          {0, 0, 0, v0, c}, {fw, fh, 1, v1, c}, {0, fh, 0, v1, c}};
  batch_push(quad, 6);
  batch_flush();
  st().shader = shader;
  st().interpolate = interpolate;
  st().repeat = repeat;
  std::memcpy(g.proj, proj, sizeof(proj));
  std::memcpy(g.area, area, sizeof(area));
  ++g.proj_version;
}

// What a kept picture depends on, as bytes: the caller's key, the surfaces it reads
// (by revision), the target, its viewport and projection, and the drawing state.
static std::vector<unsigned char> kept_key(double key, std::initializer_list<double> reads) {
  std::vector<unsigned char> k;
  auto put = [&k](const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    k.insert(k.end(), b, b + n);
  };
  put(&key, sizeof key);
  for (double id : reads) {
    const unsigned rev = surface_revision(id);
    put(&id, sizeof id);
    put(&rev, sizeof rev);
  }
  const State& s = st();
  const int state[] = {g.cur_target, g.target_is_window, g.vp[0], g.vp[1], g.vp[2], g.vp[3],
                       s.blend_src, s.blend_dst, s.blend_mode, s.alphablend, s.alpha_test, s.interpolate,
                       s.repeat, s.shader, s.colour};
  put(state, sizeof state);
  put(&s.alpha_test_ref, sizeof s.alpha_test_ref);
  put(&s.alpha, sizeof s.alpha);
  put(g.proj, sizeof g.proj);
  const double world[] = {s.world.a, s.world.b, s.world.c, s.world.d, s.world.tx, s.world.ty};
  put(world, sizeof world);
  return k;
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

void draw_kept(double key, std::initializer_list<double> reads, const std::function<void()>& paint) {
  const bool all_channels = st().colour_write[0] && st().colour_write[1] && st().colour_write[2] &&
                            st().colour_write[3];
  if (!g.ready || !st().kept_pictures || !all_channels || g.cur_target == kReducedTarget ||
      g.cur_target == kKeptTarget) {
    paint();
    return;
  }
  batch_flush();
  const int vw = std::max(1, g.vp[2]), vh = std::max(1, g.vp[3]);
  std::vector<unsigned char> k = kept_key(key, reads);
  GLint target_fbo = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_fbo);
  if (!(g.kept_valid && g.kept.w == vw && g.kept.h == vh && k == g.kept_key)) {
    size_buffer(g.kept, vw, vh);
    // Into the buffer with the target's projection, flip and all: its rows are the
    // viewport's rows, so the copy back is pixel for pixel.
    push_target();
    glBindFramebuffer(GL_FRAMEBUFFER, g.kept.fbo);
    g.cur_target = kKeptTarget;
    set_viewport(0, 0, vw, vh);
    paint();
    target_pop();
    g.kept_key = std::move(k);
    g.kept_valid = true;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, g.kept.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target_fbo));
  glBlitFramebuffer(0, 0, vw, vh, g.vp[0], g.vp[1], g.vp[0] + vw, g.vp[1] + vh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_fbo));
  if (g.cur_target >= 0) {
    surface_touch(g.cur_target);
    surface_ink_unknown(g.cur_target);
  }
}

void draw_room_hidden(bool hidden) {
  if (hidden != st().room_hidden) batch_flush();
  st().room_hidden = hidden;
}

bool surface_ink_box(double id, double& x1, double& y1, double& x2, double& y2) {
  const Surface* s = g.ready && st().ink_clipping ? surface_get(id) : nullptr;
  if (!s || !s->ink_known) return false;
  x1 = s->ink[0], y1 = s->ink[1], x2 = s->ink[2], y2 = s->ink[3];
  return true;
}

void draw_clipped(double x1, double y1, double x2, double y2, const std::function<void()>& paint) {
  if (!g.ready || !st().ink_clipping) {
    paint();
    return;
  }
  batch_flush();
  double lo[2], hi[2];
  to_pixel_box(x1, y1, x2, y2, lo, hi);
  // Whole pixels round the box (its ends on whole pixels stay there: the projection
  // is single precision), within the viewport.
  constexpr double kSnap = 1e-3;
  const int l = static_cast<int>(std::max<double>(g.vp[0], std::floor(lo[0] + kSnap)));
  const int b = static_cast<int>(std::max<double>(g.vp[1], std::floor(lo[1] + kSnap)));
  const int r = static_cast<int>(std::min<double>(g.vp[0] + g.vp[2], std::ceil(hi[0] - kSnap)));
  const int t = static_cast<int>(std::min<double>(g.vp[1] + g.vp[3], std::ceil(hi[1] - kSnap)));
  const GLboolean was = glIsEnabled(GL_SCISSOR_TEST);
  GLint prev[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_SCISSOR_BOX, prev);
  glEnable(GL_SCISSOR_TEST);
  glScissor(l, b, std::max(0, r - l), std::max(0, t - b));
  paint();
  batch_flush();
  glScissor(prev[0], prev[1], prev[2], prev[3]);
  if (!was) glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine

namespace engine::gfx {

// ---- Blending ----------------------------------------------------------------
static GLenum factor(int f) {
  switch (f) {
    case bm_zero: return GL_ZERO;
    case bm_one: return GL_ONE;
    case bm_src_colour: return GL_SRC_COLOR;
    case bm_inv_src_colour: return GL_ONE_MINUS_SRC_COLOR;
    case bm_src_alpha: return GL_SRC_ALPHA;
    case bm_inv_src_alpha: return GL_ONE_MINUS_SRC_ALPHA;
    case bm_dest_alpha: return GL_DST_ALPHA;
    case bm_inv_dest_alpha: return GL_ONE_MINUS_DST_ALPHA;
    case bm_dest_colour: return GL_DST_COLOR;
    case bm_inv_dest_colour: return GL_ONE_MINUS_DST_COLOR;
    case bm_src_alpha_sat: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
  }
}

void apply_blend() {
  if (!g.ready) return;
  batch_flush();
  const State& s = st();
  if (!s.alphablend) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    if (s.blend_src) {
      glBlendFunc(factor(s.blend_src), factor(s.blend_dst));
    } else {
      switch (s.blend_mode) {
        case bm_add: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case bm_max: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR); break;
        case bm_subtract: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR); break;
        default: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
      }
    }
  }
  glColorMask(s.colour_write[0], s.colour_write[1], s.colour_write[2], s.colour_write[3]);
}

}  // namespace engine::gfx
