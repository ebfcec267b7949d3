#pragma once
// Drawing functions game code calls. Headless they do nothing (but keep state
// such as colour, alpha, font and alignment so reads stay consistent).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// True when drawing reaches a screen. Headless it is false: a draw handler may
// skip work that only feeds drawing calls, never work with other effects.
bool draw_shows();

// Colours: red + 256 * green + 65536 * blue.
constexpr int c_white = 16777215, c_black = 0, c_red = 255, c_green = 32768, c_lime = 65280,
              c_blue = 16711680, c_yellow = 65535, c_aqua = 16776960, c_fuchsia = 16711935,
              c_gray = 8421504, c_grey = 8421504, c_ltgray = 12632256, c_dkgray = 4210752,
              c_orange = 4235519, c_purple = 8388736, c_navy = 8388608, c_maroon = 128,
              c_olive = 32896, c_teal = 8421376, c_silver = 12632256;
int make_colour_rgb(double r, double g, double b);
int make_colour_hsv(double h, double s, double v);  // each 0-255, low eight bits kept
inline int make_color_rgb(double r, double g, double b) { return make_colour_rgb(r, g, b); }
inline int make_color_hsv(double h, double s, double v) { return make_colour_hsv(h, s, v); }
int merge_colour(int a, int b, double amount);
inline int merge_color(int a, int b, double amount) { return merge_colour(a, b, amount); }
double colour_get_red(int c);
double colour_get_green(int c);
double colour_get_blue(int c);
double colour_get_hue(int c);
double colour_get_saturation(int c);
double colour_get_value(int c);

void draw_set_colour(int c);
inline void draw_set_color(int c) { draw_set_colour(c); }
int draw_get_colour();
void draw_set_alpha(double a);
double draw_get_alpha();
void draw_clear(int c);
void draw_clear_alpha(int c, double a);

void draw_sprite(int spr, double sub, double x, double y);
void draw_sprite_ext(int spr, double sub, double x, double y, double xs, double ys, double rot, int col,
                     double alpha);
void draw_sprite_part(int spr, double sub, double left, double top, double w, double h, double x, double y);
void draw_sprite_part_ext(int spr, double sub, double left, double top, double w, double h, double x,
                          double y, double xs, double ys, int col, double alpha);
void draw_sprite_stretched(int spr, double sub, double x, double y, double w, double h);
void draw_sprite_stretched_ext(int spr, double sub, double x, double y, double w, double h, int col,
                               double alpha);
void draw_sprite_tiled(int spr, double sub, double x, double y);
void draw_sprite_tiled_ext(int spr, double sub, double x, double y, double xs, double ys, int col, double alpha);
void draw_sprite_general(int spr, double sub, double left, double top, double w, double h, double x, double y,
                         double xs, double ys, double rot, int c1, int c2, int c3, int c4, double alpha);
void draw_sprite_pos(int spr, double sub, double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4, double alpha);
void draw_background(int bg, double x, double y);
void draw_background_ext(int bg, double x, double y, double xs, double ys, double rot, int col, double alpha);
void draw_background_stretched(int bg, double x, double y, double w, double h);
void draw_background_tiled(int bg, double x, double y);
void draw_background_part(int bg, double left, double top, double w, double h, double x, double y);
void draw_background_tiled_ext(int bg, double x, double y, double xs, double ys, int col, double alpha);

void draw_point(double x, double y);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_width(double x1, double y1, double x2, double y2, double w);
void draw_line_colour(double x1, double y1, double x2, double y2, int c1, int c2);
void draw_line_width_colour(double x1, double y1, double x2, double y2, double w, int c1, int c2);
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                           bool outline);
void draw_roundrect(double x1, double y1, double x2, double y2, bool outline);
void draw_roundrect_ext(double x1, double y1, double x2, double y2, double rx, double ry, bool outline);
void draw_circle(double x, double y, double r, bool outline);
void draw_circle_colour(double x, double y, double r, int c1, int c2, bool outline);
void draw_ellipse(double x1, double y1, double x2, double y2, bool outline);
void draw_ellipse_colour(double x1, double y1, double x2, double y2, int c1, int c2, bool outline);
inline void draw_ellipse_color(double x1, double y1, double x2, double y2, int c1, int c2, bool outline) {
  draw_ellipse_colour(x1, y1, x2, y2, c1, c2, outline);
}
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
void draw_triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3, int c1, int c2,
                          int c3, bool outline);
void draw_arrow(double x1, double y1, double x2, double y2, double size);
void draw_healthbar(double x1, double y1, double x2, double y2, double amount, int back, int mincol,
                    int maxcol, int direction, bool showback, bool showborder);
void draw_set_circle_precision(double p);

// Primitives: pr_pointlist 1, pr_linelist 2, pr_linestrip 3, pr_trianglelist 4, pr_trianglestrip 5, pr_trianglefan 6.
constexpr int pr_pointlist = 1, pr_linelist = 2, pr_linestrip = 3, pr_trianglelist = 4, pr_trianglestrip = 5,
              pr_trianglefan = 6;
void draw_primitive_begin(int kind);
void draw_primitive_begin_texture(int kind, double texture);
void draw_vertex(double x, double y);
void draw_vertex_colour(double x, double y, int c, double alpha);
void draw_vertex_texture(double x, double y, double u, double v);
void draw_vertex_texture_colour(double x, double y, double u, double v, int c, double alpha);
void draw_primitive_end();
// Sprites share texture pages: a sprite texture's frame is the rectangle
// sprite_get_uvs gives (left, top, right, bottom in 0..1 of the page), and it
// does not repeat; primitives map their 0..1 coordinates onto that rectangle.
double sprite_get_texture(int spr, double sub);
std::vector<double> sprite_get_uvs(int spr, double sub);
double background_get_texture(int bg);

// Text. `#` is a line break.
constexpr int fa_left = 0, fa_center = 1, fa_right = 2, fa_top = 0, fa_middle = 1, fa_bottom = 2;
void draw_set_font(int font);
int draw_get_font();
void draw_set_halign(int h);
void draw_set_valign(int v);
int draw_get_halign();
int draw_get_valign();
void draw_text(double x, double y, const std::string& s);
void draw_text_ext(double x, double y, const std::string& s, double sep, double w);
void draw_text_transformed(double x, double y, const std::string& s, double xs, double ys, double angle);
void draw_text_ext_transformed(double x, double y, const std::string& s, double sep, double w, double xs,
                               double ys, double angle);
void draw_text_colour(double x, double y, const std::string& s, int c1, int c2, int c3, int c4, double alpha);
void draw_text_transformed_colour(double x, double y, const std::string& s, double xs, double ys, double angle,
                                  int c1, int c2, int c3, int c4, double alpha);
void draw_text_ext_colour(double x, double y, const std::string& s, double sep, double w, int c1, int c2, int c3,
                          int c4, double alpha);
void draw_text_ext_transformed_colour(double x, double y, const std::string& s, double sep, double w, double xs,
                                      double ys, double angle, int c1, int c2, int c3, int c4, double alpha);
double string_width(const std::string& s);
double string_height(const std::string& s);
double string_width_ext(const std::string& s, double sep, double w);
double string_height_ext(const std::string& s, double sep, double w);

// Blend modes.
constexpr int bm_normal = 0, bm_add = 1, bm_max = 2, bm_subtract = 3;
constexpr int bm_zero = 1, bm_one = 2, bm_src_colour = 3, bm_inv_src_colour = 4, bm_src_alpha = 5,
              bm_inv_src_alpha = 6, bm_dest_alpha = 7, bm_inv_dest_alpha = 8, bm_dest_colour = 9,
              bm_inv_dest_colour = 10, bm_src_alpha_sat = 11;
void draw_set_blend_mode(int mode);
void draw_set_blend_mode_ext(int src, int dst);
void draw_set_colour_write_enable(bool r, bool g, bool b, bool a);
void draw_enable_alphablend(bool on);
void draw_set_alpha_test(bool on);
void draw_set_alpha_test_ref_value(double v);
void texture_set_interpolation(bool linear);
void texture_set_interpolation_ext(int sampler, bool linear);
void texture_set_repeat(bool repeat);

// Surfaces: ids as reals; -1 when none. A surface can be lost; test surface_exists.
double surface_create(double w, double h);
void surface_free(double s);
bool surface_exists(double s);
bool surface_set_target(double s);
void surface_reset_target();
double surface_get_width(double s);
double surface_get_height(double s);
double surface_get_texture(double s);
void surface_resize(double s, double w, double h);
void surface_copy(double dst, double x, double y, double src);
void surface_copy_part(double dst, double x, double y, double src, double xs, double ys, double w, double h);
void draw_surface(double s, double x, double y);
void draw_surface_ext(double s, double x, double y, double xs, double ys, double rot, int col, double alpha);
void draw_surface_stretched(double s, double x, double y, double w, double h);
void draw_surface_stretched_ext(double s, double x, double y, double w, double h, int col, double alpha);
void draw_surface_part(double s, double left, double top, double w, double h, double x, double y);
void draw_surface_part_ext(double s, double left, double top, double w, double h, double x, double y, double xs,
                           double ys, int col, double alpha);
void draw_surface_general(double s, double left, double top, double w, double h, double x, double y, double xs,
                          double ys, double rot, int c1, int c2, int c3, int c4, double alpha);
void draw_surface_tiled(double s, double x, double y);
double surface_getpixel(double s, double x, double y);
extern double application_surface;
void application_surface_draw_enable(bool on);
void application_surface_enable(bool on);
bool surface_save(double s, const std::string& file);
// Runs paint into a buffer 1/divisor the size of the current viewport, seen through
// the same projection, then stretches that over the viewport with smoothing. For a
// pass that costs the same at every pixel and holds no sharp detail (a full-screen
// shader); paint must leave the shader, blend and transform as it found them.
void draw_reduced(int divisor, const std::function<void()>& paint);
// Runs paint and keeps the picture it leaves on the current viewport; while the key,
// the surfaces in `reads` (their pixels), the target, its viewport and projection
// and the blend, shader and transform stay the same, a later call copies the kept
// picture over the viewport instead. For a costly still backdrop (a paused frame's
// blur). paint must cover the whole viewport (start with a clear), draw nothing it
// does not read from `reads` or the key, and leave the state as it found it.
void draw_kept(double key, std::initializer_list<double> reads, const std::function<void()>& paint);
// While set, the room's frame is not painted: what would be drawn onto the application
// surface, and its showing on the window, is dropped (events still run and other
// surfaces are drawn as ever). For a screen that covers the whole window (a menu over
// a still copy of the frame).
void draw_room_hidden(bool hidden);
// The box (surface pixels, x2 and y2 past its end) outside which nothing was drawn into
// the surface since it was last cleared to transparent black, grown by a pixel: an
// empty box when nothing was. False when that is not known (copied into, cleared to
// another colour, drawn through a shader, no window).
bool surface_ink_box(double s, double& x1, double& y1, double& x2, double& y2);
// Runs paint with what it draws kept inside the box (room coordinates) on the current
// target: for a pass over a whole surface that leaves the pixels outside unchanged
// anyway. paint must not change the target.
void draw_clipped(double x1, double y1, double x2, double y2, const std::function<void()>& paint);

// Shaders: asset ids from the manifests; uniforms by name. Sources are GLSL 330
// core in assets/shaders/<name>.vsh/.fsh. Vertex inputs: a_pos (vec2), a_uv
// (vec2), a_colour (vec4); uniform mat4 u_proj; the base texture is
// sampler2D u_tex. A missing .vsh gets the default one, which passes v_uv and
// v_colour on; a missing .fsh draws like no shader at all.
void shader_set(int shader);
void shader_reset();
int shader_current();
double shader_get_uniform(int shader, const std::string& name);
double shader_get_sampler_index(int shader, const std::string& name);
void shader_set_uniform_f(double uniform, double a);
void shader_set_uniform_f(double uniform, double a, double b);
void shader_set_uniform_f(double uniform, double a, double b, double c);
void shader_set_uniform_f(double uniform, double a, double b, double c, double d);
void shader_set_uniform_f_array(double uniform, const double* values, int count);
void shader_set_uniform_i(double uniform, double a);
void texture_set_stage(double sampler, double texture);
bool shaders_are_supported();
bool shader_is_compiled(int shader);
double texture_get_texel_width(double tex);
double texture_get_texel_height(double tex);

// Transform stack for drawing (d3d_transform_*).
void d3d_transform_set_identity();
void d3d_transform_add_translation(double x, double y, double z);
void d3d_transform_add_rotation_z(double angle);
void d3d_transform_add_scaling(double x, double y, double z);

// Views (room camera), up to 8.
extern bool view_enabled;
extern bool view_visible[8];
extern double view_xview[8], view_yview[8], view_wview[8], view_hview[8];
extern double view_xport[8], view_yport[8], view_wport[8], view_hport[8];
extern double view_angle[8];
extern double view_object[8];
extern double view_hborder[8], view_vborder[8], view_hspeed[8], view_vspeed[8];
extern int view_current;

// Room backgrounds, 8 slots.
extern int background_colour;
inline int& background_color = background_colour;
extern bool background_showcolour;
extern bool background_visible[8], background_foreground[8];
extern int background_index[8];
extern double background_x[8], background_y[8], background_hspeed[8], background_vspeed[8];
extern double background_xscale[8], background_yscale[8], background_alpha[8];
extern bool background_htiled[8], background_vtiled[8];
extern int background_blend[8];
double background_get_width(int bg);
double background_get_height(int bg);
bool background_exists(int bg);
// Makes `dst` show the image `src` shows (tiles and slots using dst follow).
void background_assign(int dst, int src);
int background_duplicate(int bg);  // a new id showing bg's current image
void background_delete(int bg);    // only duplicates can go

// Tiles at run time.
double tile_add(int bg, double left, double top, double w, double h, double x, double y, double depth);
void tile_delete(double id);
bool tile_exists(double id);
void tile_layer_delete(double depth);
void tile_layer_shift(double depth, double dx, double dy);
void tile_layer_hide(double depth);
void tile_layer_show(double depth);
void tile_set_background(double id, int bg);
void tile_layer_set_background(double depth, int bg);  // swap the sheet of a layer
void tile_set_alpha(double id, double a);
void tile_set_visible(double id, bool v);
int tile_get_background(double id);
double tile_get_x(double id);
double tile_get_y(double id);
double tile_get_depth(double id);
// Size in room pixels (the sheet part times the scale); drawn at all: its own flag and
// its layer's.
double tile_get_width(double id);
double tile_get_height(double id);
double tile_get_alpha(double id);
bool tile_get_visible(double id);
std::vector<double> tile_get_ids();
size_t tile_count();  // the number tile_get_ids would list, without listing them
std::vector<double> tile_get_ids_at_depth(double depth);

// Display and window.
double display_get_width();
double display_get_height();
double display_get_gui_width();
double display_get_gui_height();
void display_set_gui_size(double w, double h);
void display_reset(int aa, bool vsync);
void window_set_fullscreen(bool full);
bool window_get_fullscreen();
void window_set_size(double w, double h);
double window_get_width();
double window_get_height();
double window_get_x();
double window_get_y();
void window_set_position(double x, double y);
void window_center();
void window_set_caption(const std::string& s);
std::string window_get_caption();
constexpr int cr_default = 0, cr_none = -1, cr_arrow = -2;
void window_set_cursor(int cursor);
double current_time();  // milliseconds since start (fixed per step headless)
// The local wall clock. Headless it is a clock that starts at midnight on
// Saturday 1 January 2000 and follows the steps, so runs repeat exactly.
double current_second();
double current_minute();
double current_hour();
double current_day();      // of the month, 1..31
double current_weekday();  // 0 Sunday .. 6 Saturday
double current_month();    // 1..12
double current_year();

// Sprite asset queries.
double sprite_get_width(int spr);
double sprite_get_height(int spr);
double sprite_get_xoffset(int spr);
double sprite_get_yoffset(int spr);
double sprite_get_number(int spr);
double sprite_get_speed(int spr);
bool sprite_exists(int spr);
void sprite_set_offset(int spr, double x, double y);
std::string sprite_get_name(int spr);

// Particles.
double part_system_create();
void part_system_destroy(double ps);
bool part_system_exists(double ps);
void part_system_clear(double ps);
void part_system_depth(double ps, double depth);
void part_system_position(double ps, double x, double y);
void part_system_automatic_update(double ps, bool on);
void part_system_automatic_draw(double ps, bool on);
void part_system_update(double ps);
void part_system_drawit(double ps);
void part_particles_create(double ps, double x, double y, double type, double n);
void part_particles_create_colour(double ps, double x, double y, double type, int col, double n);
void part_particles_clear(double ps);
double part_particles_count(double ps);
double part_type_create();
void part_type_destroy(double t);
bool part_type_exists(double t);
void part_type_shape(double t, int shape);
void part_type_sprite(double t, int spr, bool animate, bool stretch, bool random);
void part_type_size(double t, double mn, double mx, double incr, double wiggle);
void part_type_scale(double t, double xs, double ys);
void part_type_orientation(double t, double mn, double mx, double incr, double wiggle, bool relative);
void part_type_colour1(double t, int c);
void part_type_colour2(double t, int c1, int c2);
inline void part_type_color2(double t, int c1, int c2) { part_type_colour2(t, c1, c2); }
void part_type_colour3(double t, int c1, int c2, int c3);
void part_type_colour_mix(double t, int c1, int c2);
void part_type_colour_rgb(double t, double rmin, double rmax, double gmin, double gmax, double bmin, double bmax);
void part_type_colour_hsv(double t, double hmin, double hmax, double smin, double smax, double vmin, double vmax);
void part_type_alpha1(double t, double a);
void part_type_alpha2(double t, double a1, double a2);
void part_type_alpha3(double t, double a1, double a2, double a3);
void part_type_blend(double t, bool additive);
void part_type_life(double t, double mn, double mx);
void part_type_step(double t, double n, double type);
void part_type_death(double t, double n, double type);
void part_type_speed(double t, double mn, double mx, double incr, double wiggle);
void part_type_direction(double t, double mn, double mx, double incr, double wiggle);
void part_type_gravity(double t, double amount, double dir);
constexpr int pt_shape_pixel = 0, pt_shape_disk = 1, pt_shape_square = 2, pt_shape_line = 3, pt_shape_star = 4,
              pt_shape_circle = 5, pt_shape_ring = 6, pt_shape_sphere = 7, pt_shape_flare = 8, pt_shape_spark = 9,
              pt_shape_explosion = 10, pt_shape_cloud = 11, pt_shape_smoke = 12, pt_shape_snow = 13;
double part_emitter_create(double ps);
void part_emitter_destroy(double ps, double em);
void part_emitter_region(double ps, double em, double x1, double x2, double y1, double y2, int shape, int distr);
void part_emitter_burst(double ps, double em, double type, double n);
void part_emitter_stream(double ps, double em, double type, double n);
constexpr int ps_shape_rectangle = 0, ps_shape_ellipse = 1, ps_shape_diamond = 2, ps_shape_line = 3;
constexpr int ps_distr_linear = 0, ps_distr_gaussian = 1, ps_distr_invgaussian = 2;

// Built-in effects: particles in two engine-owned systems, one drawn above every
// instance and one below. Sizes are 0 (small), 1 (medium), 2 (large); rain and
// snow fall over the whole room whatever the position.
constexpr int ef_explosion = 0, ef_ring = 1, ef_ellipse = 2, ef_firework = 3, ef_smoke = 4, ef_smokeup = 5,
              ef_star = 6, ef_spark = 7, ef_flare = 8, ef_cloud = 9, ef_rain = 10, ef_snow = 11;
void effect_create_above(int kind, double x, double y, int size, int colour);
void effect_create_below(int kind, double x, double y, int size, int colour);
void effect_clear();
// The drag-and-drop form: `where` 1 above, 0 below.
inline void action_effect(int kind, double x, double y, int size, int colour, int where) {
  if (where == 1)
    effect_create_above(kind, x, y, size, colour);
  else
    effect_create_below(kind, x, y, size, colour);
}

}  // namespace engine
