#pragma once
// Renderer internals shared by the gfx sources. Game code never includes this.
//
// Every drawing function runs its state bookkeeping first and touches GL only
// when a context exists (gl_ready()), so headless runs keep consistent state.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
struct SpriteAsset;
}

namespace engine::gfx {

// ---- Colours -------------------------------------------------------------
inline uint32_t pack_rgba(int colour, double alpha) {
  double a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
  uint32_t r = static_cast<uint32_t>(colour & 255), g = static_cast<uint32_t>((colour >> 8) & 255),
           b = static_cast<uint32_t>((colour >> 16) & 255);
  return r | (g << 8) | (b << 16) | (static_cast<uint32_t>(a * 255.0 + 0.5) << 24);
}

// ---- 2D affine transform ---------------------------------------------------
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
  void apply(double x, double y, float& ox, float& oy) const {
    ox = static_cast<float>(a * x + c * y + tx);
    oy = static_cast<float>(b * x + d * y + ty);
  }
  bool identity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  // this then m
  Affine then(const Affine& m) const {
    Affine r;
    r.a = m.a * a + m.c * b;
    r.b = m.b * a + m.d * b;
    r.c = m.a * c + m.c * d;
    r.d = m.b * c + m.d * d;
    r.tx = m.a * tx + m.c * ty + m.tx;
    r.ty = m.b * tx + m.d * ty + m.ty;
    return r;
  }
};

// ---- Vertices and the batch ------------------------------------------------
struct Vertex {
  float x, y, u, v;
  uint32_t rgba;
};

// A resolved texture: the GL name and the rectangle of it that is the image.
struct TexView {
  unsigned gl = 0;
  int w = 1, h = 1;          // size of the GL texture
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

bool gl_ready();
// Texture for subsequent pushes (0: plain white).
void batch_texture(unsigned gl_tex);
void batch_push(const Vertex* v, int n);  // triangles, already in world space
void batch_flush();
// Pushes a quad given four corners (TL, TR, BR, BL) in room space; applies the
// d3d transform; texture coords in the order given.
void push_quad(const double* xs, const double* ys, float u0, float v0, float u1, float v1, uint32_t c_tl,
               uint32_t c_tr, uint32_t c_br, uint32_t c_bl);
void push_tri(double x1, double y1, double x2, double y2, double x3, double y3, uint32_t c1, uint32_t c2,
              uint32_t c3, float u1 = 0, float v1 = 0, float u2 = 0, float v2 = 0, float u3 = 0, float v3 = 0);
unsigned white_texture();

// ---- Render targets ----------------------------------------------------
// Sets the projection of the current target to show room rectangle (x,y,w,h)
// rotated by angle, into the viewport (px,py,pw,ph) of the target.
void set_projection(double x, double y, double w, double h, double angle);
void set_viewport(int px, int py, int pw, int ph);
// Vertices the batch has sent to be drawn since the window opened.
unsigned long long drawn_vertices();
// Where room coordinates land in the target's pixels, x_px = kx x + ox (likewise y),
// through the projection, viewport and transform; false when they turn.
bool pixel_map(double& kx, double& ox, double& ky, double& oy);
void target_push_surface(int surface_index);
void target_pop();
void bind_window_target(int win_w, int win_h);
void apply_blend();
const float* projection_matrix();
unsigned projection_version();
int current_target();  // surface index, -1 window
bool target_stack_empty();
// Room rectangle the current projection shows (grown to cover a rotation).
void visible_area(double& x, double& y, double& w, double& h);
// Textured quad: the part (left, top, w, h) of a frame of size fw x fh, with
// origin (ox, oy) in the part, placed at (x, y), scaled and rotated.
void draw_tex_general(const TexView& tv, double fw, double fh, double left, double top, double w, double h,
                      double ox, double oy, double x, double y, double xs, double ys, double rot, uint32_t c1,
                      uint32_t c2, uint32_t c3, uint32_t c4);
// How many steps of `step` from `from` stay below `end`, as a tiling loop counts them.
int tiling_steps(double from, double end, double step);
// A background repeated nx by ny times from (x, y), each copy scaled by xs, ys, as one
// quad over its texture's repeats. False (nothing drawn) where that could sample other
// texels than the copies one by one: smoothing on, a shader, a mirrored or turned copy,
// or pixel centres on or near texel edges (there rounding picks the texel).
bool draw_background_repeated(int bg, double x, double y, int nx, int ny, double xs, double ys, uint32_t c);

// ---- Assets ------------------------------------------------------------------
// Sprite image (all frames as one horizontal strip), created on first use.
struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // RGBA, row 0 at the top
};
TexView sprite_texture(int spr, int frame);
TexView background_texture(int bg);
// Placeholder images (also used by tests).
Image make_sprite_placeholder(int spr);
Image make_background_placeholder(int bg);
// Words (RGBA colour as bytes) centred in the box, wrapped and as large as fit up
// to max_px high; false when they do not fit or there is no font.
bool draw_words(Image& img, int x, int y, int w, int h, const std::string& text, uint32_t colour, double max_px);
// Scenery, writing, signs and small icons (placeholder_scenery.cpp): draws frame
// `frame` of the sprite into its place in the strip (from column x0), on the pixels
// where `in` is 1, when its look is one of theirs; false when it is not.
bool draw_scenery(const SpriteAsset& a, int frame, const std::vector<unsigned char>& in, Image& img, int x0);
bool load_png(const std::string& file, Image& out);
int background_image_of(int bg);  // after background_assign
void background_alias(int bg, int image);
void textures_release_gl();

// Texture handles given to game code as reals.
double texture_handle_sprite(int spr, int frame);
double texture_handle_background(int bg);
double texture_handle_surface(int surface);
bool texture_resolve(double handle, TexView& out);

// ---- Surfaces ------------------------------------------------------------------
struct Surface {
  bool alive = false;
  int w = 0, h = 0;
  unsigned fbo = 0, tex = 0;
  unsigned revision = 0;  // new whenever the surface may have new pixels
  // Pixels drawn since the last clear to transparent black: x1, y1, x2, y2 (x2, y2
  // past the end; empty when x1 >= x2), or not known.
  bool ink_known = true;
  int ink[4] = {0, 0, 0, 0};
};
Surface* surface_get(double id);
// Marks the surface's pixels as changed (drawn into, copied into, made again).
void surface_touch(int surface_index);
// What a surface holds outside the box drawn into: cleared (blank: to transparent
// black; else not known), drawn into within a box of its pixels, or not known.
void surface_ink_cleared(int surface_index, bool blank);
void surface_ink_add(int surface_index, double x1, double y1, double x2, double y2);
void surface_ink_unknown(int surface_index);
// 0 for no surface; otherwise changes whenever the surface's pixels may have.
unsigned surface_revision(double id);
void surfaces_create_gl();  // make GL objects for surfaces created before the context
void surfaces_release_gl();
int app_surface_index();
void app_surface_size(int w, int h);
void surfaces_reset();  // frees every surface (tests)

// ---- Fonts ---------------------------------------------------------------------
void text_release_gl();

// ---- Shaders -----------------------------------------------------------------
void shaders_release_gl();
// Program in use (the default when no shader is set) and its projection slot.
unsigned current_program();
void upload_projection_if_needed();
void default_program_init();

// ---- Frame ---------------------------------------------------------------------
struct State {
  int colour = 16777215;
  double alpha = 1;
  int font = -1;
  int halign = 0, valign = 0;
  int circle_precision = 24;
  int blend_src = 0, blend_dst = 0;  // extended factors; 0,0: use blend_mode
  int blend_mode = 0;
  bool alphablend = true;
  bool alpha_test = false;
  double alpha_test_ref = 0;
  bool interpolate = false;
  bool repeat = false;
  bool colour_write[4] = {true, true, true, true};
  Affine world;  // d3d transform
  int shader = -1;
  double gui_w = -1, gui_h = -1;
  bool app_surface_draw = true;
  bool in_gui = false;
  bool presented = false;  // app surface already drawn onto the window this frame
  bool reduced_passes = true;  // false: draw_reduced paints at full size (to compare the two)
  bool kept_pictures = true;   // false: draw_kept paints every time (to compare the two)
  bool merged_tiles = true;    // false: tiled backgrounds drawn tile by tile (to compare the two)
  bool ink_clipping = true;    // false: no surface's ink box is known, draw_clipped clips nothing
  bool room_hidden = false;    // nothing is painted onto the application surface, nor it onto the window
};
State& st();

// Window state kept by the platform layer (engine/app/window.cpp).
struct WindowInfo {
  void* sdl_window = nullptr;
  int w = 800, h = 608;
  int x = 0, y = 0;
  bool fullscreen = false;
  bool vsync = false;
  std::string caption = "qlmr2";
  std::string screenshot;  // when set, frame_end writes this PNG before the swap
  bool screenshot_done = false;
};
WindowInfo& window_info();
// Letterboxed rectangle of the window that shows the application surface.
void window_content_rect(int& x, int& y, int& w, int& h);
void swap_window();

// GL context lifetime (the window or a hidden test window owns the context).
bool gl_init();
void gl_shutdown();
// Reads the pixels of the window back buffer (RGBA, row 0 at the top).
bool read_window_pixels(Image& out);
bool read_surface_pixels(int surface_index, Image& out);
bool write_png(const std::string& file, const Image& img);

// Per-room and per-frame pieces.
void views_reset();
void tiles_reset();
void particles_reset();
void effects_forget();  // the effect systems went with the particles
void particles_release_gl();
void per_step_visuals();  // views follow, backgrounds scroll
void present_app_surface();

}  // namespace engine::gfx
