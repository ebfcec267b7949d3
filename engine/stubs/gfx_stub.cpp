// Temporary do-nothing definitions so everything links before the module lands.
// The module owner deletes this file when the real definitions exist.
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include <string>
#include <vector>
#include <string_view>
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace engine {
// Accepts the drawing, surface, shader, view, tile, window and particle calls and puts nothing on
// screen. Functions ignore their arguments and return 0, false, an empty string or an empty
// vector. The variables for views, backgrounds and the application surface are different: they are
// real storage that starts at zero and keeps what callers assign, though no function here reads
// them. The engine::gfx functions at the end answer in the same way, so a frame can run through
// them in any order without effect.
int make_colour_rgb(double r, double g, double b) { return {}; }
int make_colour_hsv(double h, double s, double v) { return {}; }
int merge_colour(int a, int b, double amount) { return {}; }
// Taking a colour apart and building it again does not round-trip: make_colour_rgb(255, 128, 0) is
// 0, and its red part is 0 as well.
double colour_get_red(int c) { return {}; }
double colour_get_green(int c) { return {}; }
double colour_get_blue(int c) { return {}; }
double colour_get_hue(int c) { return {}; }
double colour_get_saturation(int c) { return {}; }
double colour_get_value(int c) { return {}; }
void draw_set_colour(int c) {}
// Gives 0 whatever draw_set_colour was passed. Code that saves the colour, changes it and restores
// it later will restore 0.
int draw_get_colour() { return {}; }
void draw_set_alpha(double a) {}
// Alpha reads back as 0, not 1, so a caller that multiplies its own alpha by this value ends up
// with 0.
double draw_get_alpha() { return {}; }
void draw_clear(int c) {}
void draw_clear_alpha(int c, double a) {}
void draw_sprite(int spr, double sub, double x, double y) {}
void draw_sprite_ext(int spr, double sub, double x, double y, double xs, double ys, double rot, int col, double alpha) {}
void draw_sprite_part(int spr, double sub, double left, double top, double w, double h, double x, double y) {}
void draw_sprite_part_ext(int spr, double sub, double left, double top, double w, double h, double x, double y, double xs, double ys, int col, double alpha) {}
void draw_sprite_stretched(int spr, double sub, double x, double y, double w, double h) {}
void draw_sprite_stretched_ext(int spr, double sub, double x, double y, double w, double h, int col, double alpha) {}
void draw_sprite_tiled(int spr, double sub, double x, double y) {}
void draw_sprite_tiled_ext(int spr, double sub, double x, double y, double xs, double ys, int col, double alpha) {}
void draw_sprite_general(int spr, double sub, double left, double top, double w, double h, double x, double y, double xs, double ys, double rot, int c1, int c2, int c3, int c4, double alpha) {}
void draw_sprite_pos(int spr, double sub, double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double alpha) {}
void draw_background(int bg, double x, double y) {}
void draw_background_ext(int bg, double x, double y, double xs, double ys, double rot, int col, double alpha) {}
void draw_background_stretched(int bg, double x, double y, double w, double h) {}
void draw_background_tiled(int bg, double x, double y) {}
void draw_background_part(int bg, double left, double top, double w, double h, double x, double y) {}
void draw_point(double x, double y) {}
void draw_line(double x1, double y1, double x2, double y2) {}
void draw_line_width(double x1, double y1, double x2, double y2, double w) {}
void draw_line_colour(double x1, double y1, double x2, double y2, int c1, int c2) {}
void draw_line_width_colour(double x1, double y1, double x2, double y2, double w, int c1, int c2) {}
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {}
void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4, bool outline) {}
void draw_roundrect(double x1, double y1, double x2, double y2, bool outline) {}
void draw_roundrect_ext(double x1, double y1, double x2, double y2, double rx, double ry, bool outline) {}
void draw_circle(double x, double y, double r, bool outline) {}
void draw_circle_colour(double x, double y, double r, int c1, int c2, bool outline) {}
void draw_ellipse(double x1, double y1, double x2, double y2, bool outline) {}
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {}
void draw_triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3, int c1, int c2, int c3, bool outline) {}
void draw_arrow(double x1, double y1, double x2, double y2, double size) {}
void draw_healthbar(double x1, double y1, double x2, double y2, double amount, int back, int mincol, int maxcol, int direction, bool showback, bool showborder) {}
void draw_set_circle_precision(double p) {}
// Nothing is collected between begin and end, so the vertex calls below need no open primitive and
// a missing end goes unnoticed.
void draw_primitive_begin(int kind) {}
void draw_primitive_begin_texture(int kind, double texture) {}
void draw_vertex(double x, double y) {}
void draw_vertex_colour(double x, double y, int c, double alpha) {}
void draw_vertex_texture(double x, double y, double u, double v) {}
void draw_vertex_texture_colour(double x, double y, double u, double v, int c, double alpha) {}
void draw_primitive_end() {}
// Texture handles are 0 for sprites, backgrounds and surfaces alike, so comparing two of them says
// nothing about whether the images match.
double sprite_get_texture(int spr, double sub) { return {}; }
double background_get_texture(int bg) { return {}; }
void draw_set_font(int font) {}
int draw_get_font() { return {}; }
void draw_set_halign(int h) {}
void draw_set_valign(int v) {}
void draw_text(double x, double y, const std::string& s) {}
void draw_text_ext(double x, double y, const std::string& s, double sep, double w) {}
void draw_text_transformed(double x, double y, const std::string& s, double xs, double ys, double angle) {}
void draw_text_ext_transformed(double x, double y, const std::string& s, double sep, double w, double xs, double ys, double angle) {}
void draw_text_colour(double x, double y, const std::string& s, int c1, int c2, int c3, int c4, double alpha) {}
void draw_text_transformed_colour(double x, double y, const std::string& s, double xs, double ys, double angle, int c1, int c2, int c3, int c4, double alpha) {}
// Text measures 0 by 0 whatever its length or font. Centring by half the width adds no offset, and
// a box sized from the text is left with just its padding.
double string_width(const std::string& s) { return {}; }
double string_height(const std::string& s) { return {}; }
double string_width_ext(const std::string& s, double sep, double w) { return {}; }
double string_height_ext(const std::string& s, double sep, double w) { return {}; }
void draw_set_blend_mode(int mode) {}
void draw_set_blend_mode_ext(int src, int dst) {}
void draw_set_colour_write_enable(bool r, bool g, bool b, bool a) {}
void draw_set_alpha_test(bool on) {}
void draw_enable_alphablend(bool on) {}
void draw_set_alpha_test_ref_value(double v) {}
void texture_set_interpolation(bool linear) {}
void texture_set_repeat(bool repeat) {}
// Returns 0 for any size, and surface_exists(0) is false. Code that recreates a surface whenever
// it does not exist will therefore call this each time it checks.
double surface_create(double w, double h) { return {}; }
void surface_free(double s) {}
bool surface_exists(double s) { return {}; }
// False means the target was not switched. A caller that resets the target only after a successful
// set will skip surface_reset_target.
bool surface_set_target(double s) { return {}; }
void surface_reset_target() {}
double surface_get_width(double s) { return {}; }
double surface_get_height(double s) { return {}; }
double surface_get_texture(double s) { return {}; }
void surface_resize(double s, double w, double h) {}
void surface_copy(double dst, double x, double y, double src) {}
void surface_copy_part(double dst, double x, double y, double src, double xs, double ys, double w, double h) {}
void draw_surface(double s, double x, double y) {}
void draw_surface_ext(double s, double x, double y, double xs, double ys, double rot, int col, double alpha) {}
void draw_surface_stretched(double s, double x, double y, double w, double h) {}
void draw_surface_stretched_ext(double s, double x, double y, double w, double h, int col, double alpha) {}
void draw_surface_part(double s, double left, double top, double w, double h, double x, double y) {}
void draw_surface_part_ext(double s, double left, double top, double w, double h, double x, double y, double xs, double ys, int col, double alpha) {}
void draw_surface_general(double s, double left, double top, double w, double h, double x, double y, double xs, double ys, double rot, int c1, int c2, int c3, int c4, double alpha) {}
void draw_surface_tiled(double s, double x, double y) {}
double surface_getpixel(double s, double x, double y) { return {}; }
// Starts at 0, the same number surface_create returns, so the two cannot be told apart by value.
double application_surface;
void application_surface_draw_enable(bool on) {}
void application_surface_enable(bool on) {}
// No file is written, and false says so. Code that goes on to read the image must check this
// result.
bool surface_save(double s, const std::string& file) { return {}; }
void shader_set(int shader) {}
void shader_reset() {}
// Stays 0 even after shader_set(3), so the current shader cannot be saved and restored through
// this call.
int shader_current() { return {}; }
// The name is not looked up: different uniform names share the handle 0, and a misspelt name looks
// the same as a right one.
double shader_get_uniform(int shader, const std::string& name) { return {}; }
double shader_get_sampler_index(int shader, const std::string& name) { return {}; }
// The four overloads differ in their number of arguments and are separate symbols to the linker,
// so each one needs its own definition.
void shader_set_uniform_f(double uniform, double a) {}
void shader_set_uniform_f(double uniform, double a, double b) {}
void shader_set_uniform_f(double uniform, double a, double b, double c) {}
void shader_set_uniform_f(double uniform, double a, double b, double c, double d) {}
// The pointer is not read, so neither its target nor count matters here.
void shader_set_uniform_f_array(double uniform, const double* values, int count) {}
void shader_set_uniform_i(double uniform, double a) {}
void texture_set_stage(double sampler, double texture) {}
// False sends callers that test for shader support down their path without shaders.
bool shaders_are_supported() { return {}; }
bool shader_is_compiled(int shader) { return {}; }
// A texel size of 0 makes neighbour offsets vanish: a blur that samples at u plus or minus one
// texel reads the same point each time.
double texture_get_texel_width(double tex) { return {}; }
double texture_get_texel_height(double tex) { return {}; }
void d3d_transform_set_identity() {}
void d3d_transform_add_translation(double x, double y, double z) {}
void d3d_transform_add_rotation_z(double angle) {}
void d3d_transform_add_scaling(double x, double y, double z) {}
// Zero storage makes this false, so views count as disabled until something assigns true.
bool view_enabled;
bool view_visible[8];
// Each array has 8 slots, valid for indexes 0 to 7, and the arrays are parallel by index. The
// sizes must agree with the declarations in the header.
double view_xview[8], view_yview[8], view_wview[8], view_hview[8];
// Ports and views both start at 0 in width and height, so a scale of port over view is 0 / 0, or
// NaN, until both are assigned.
double view_xport[8], view_yport[8], view_wport[8], view_hport[8];
double view_angle[8];
// Slots start at 0, which is also a possible object index, so an untouched slot is not marked as
// having no object.
double view_object[8];
double view_hborder[8], view_vborder[8], view_hspeed[8], view_vspeed[8];
int view_current;
int background_colour;
bool background_showcolour;
bool background_visible[8], background_foreground[8];
int background_index[8];
double background_x[8], background_y[8], background_hspeed[8], background_vspeed[8];
// Scale and alpha start at 0, not 1. Code that fills only the index and position of a slot leaves
// it with no size and no opacity.
double background_xscale[8], background_yscale[8], background_alpha[8];
bool background_htiled[8], background_vtiled[8];
int background_blend[8];
double background_get_width(int bg) { return {}; }
double background_get_height(int bg) { return {}; }
// No tile is kept: the id is 0 for each tile added and tile_exists(0) is false, so later calls
// with that id change nothing.
double tile_add(int bg, double left, double top, double w, double h, double x, double y, double depth) { return {}; }
void tile_delete(double id) {}
bool tile_exists(double id) { return {}; }
void tile_layer_delete(double depth) {}
void tile_layer_shift(double depth, double dx, double dy) {}
void tile_layer_hide(double depth) {}
void tile_layer_show(double depth) {}
void tile_set_background(double id, int bg) {}
void tile_layer_set_background(double depth, int bg) {}
void tile_set_alpha(double id, double a) {}
void tile_set_visible(double id, bool v) {}
// Sizes of 0 need care in layout code: an aspect ratio of width over height becomes NaN.
double display_get_width() { return {}; }
double display_get_height() { return {}; }
// Stays 0 even after display_set_gui_size(640, 360), so the layout cannot learn its own size from
// here.
double display_get_gui_width() { return {}; }
double display_get_gui_height() { return {}; }
void display_set_gui_size(double w, double h) {}
void display_reset(int aa, bool vsync) {}
void window_set_fullscreen(bool full) {}
// Stays false after window_set_fullscreen(true), so a toggle written as "set to not current" asks
// for full screen on each press.
bool window_get_fullscreen() { return {}; }
void window_set_size(double w, double h) {}
double window_get_width() { return {}; }
double window_get_height() { return {}; }
double window_get_x() { return {}; }
double window_get_y() { return {}; }
void window_set_position(double x, double y) {}
void window_center() {}
void window_set_caption(const std::string& s) {}
std::string window_get_caption() { return {}; }
void window_set_cursor(int cursor) {}
// The clock stands still at 0. Differences between two readings are 0, and a loop that waits for
// time to pass would not end.
double current_time() { return {}; }
// Sprite sizes and frame counts are 0 for any index. A frame number wrapped by the count needs a
// check, as wrapping by 0 gives no usable result.
double sprite_get_width(int spr) { return {}; }
double sprite_get_height(int spr) { return {}; }
double sprite_get_xoffset(int spr) { return {}; }
double sprite_get_yoffset(int spr) { return {}; }
double sprite_get_number(int spr) { return {}; }
double sprite_get_speed(int spr) { return {}; }
void sprite_set_offset(int spr, double xoff, double yoff) {}
bool sprite_exists(int spr) { return {}; }
std::string sprite_get_name(int spr) { return {}; }
// Systems, types and emitters all get the id 0 and the exists checks say false, so an id from one
// kind is equal to an id from another.
double part_system_create() { return {}; }
void part_system_destroy(double ps) {}
bool part_system_exists(double ps) { return {}; }
void part_system_clear(double ps) {}
void part_system_depth(double ps, double depth) {}
void part_system_position(double ps, double x, double y) {}
void part_system_automatic_update(double ps, bool on) {}
void part_system_automatic_draw(double ps, bool on) {}
void part_system_update(double ps) {}
void part_system_drawit(double ps) {}
void part_particles_create(double ps, double x, double y, double type, double n) {}
void part_particles_create_colour(double ps, double x, double y, double type, int col, double n) {}
void part_particles_clear(double ps) {}
// Stays 0 after part_particles_create or a burst, so code that waits for the particles to die out
// goes on at once.
double part_particles_count(double ps) { return {}; }
double part_type_create() { return {}; }
void part_type_destroy(double t) {}
bool part_type_exists(double t) { return {}; }
void part_type_shape(double t, int shape) {}
void part_type_sprite(double t, int spr, bool animate, bool stretch, bool random) {}
void part_type_size(double t, double mn, double mx, double incr, double wiggle) {}
void part_type_scale(double t, double xs, double ys) {}
void part_type_orientation(double t, double mn, double mx, double incr, double wiggle, bool relative) {}
void part_type_colour1(double t, int c) {}
void part_type_colour2(double t, int c1, int c2) {}
void part_type_colour3(double t, int c1, int c2, int c3) {}
void part_type_colour_mix(double t, int c1, int c2) {}
void part_type_colour_rgb(double t, double rmin, double rmax, double gmin, double gmax, double bmin, double bmax) {}
void part_type_colour_hsv(double t, double hmin, double hmax, double smin, double smax, double vmin, double vmax) {}
void part_type_alpha1(double t, double a) {}
void part_type_alpha2(double t, double a1, double a2) {}
void part_type_alpha3(double t, double a1, double a2, double a3) {}
void part_type_blend(double t, bool additive) {}
void part_type_life(double t, double mn, double mx) {}
void part_type_step(double t, double n, double type) {}
void part_type_death(double t, double n, double type) {}
void part_type_speed(double t, double mn, double mx, double incr, double wiggle) {}
void part_type_direction(double t, double mn, double mx, double incr, double wiggle) {}
void part_type_gravity(double t, double amount, double dir) {}
double part_emitter_create(double ps) { return {}; }
void part_emitter_destroy(double ps, double em) {}
// The region takes both x values before both y values, unlike the drawing calls above, which go
// x1, y1, x2, y2. Mixing the two orders still compiles, as the parameters are doubles.
void part_emitter_region(double ps, double em, double x1, double x2, double y1, double y2, int shape, int distr) {}
void part_emitter_burst(double ps, double em, double type, double n) {}
void part_emitter_stream(double ps, double em, double type, double n) {}
}
namespace engine::gfx {
// False tells callers that drawing is not active. The hooks below do not test it and can be called
// either way.
bool active() { return {}; }
void frame_begin() {}
void view_begin(int view) {}
void draw_backgrounds(bool foreground) {}
// An empty list gives a loop over depths no pass, so draw_tile_layer is not reached through it.
std::vector<double> tile_depths() { return {}; }
void draw_tile_layer(double depth) {}
void view_end() {}
void gui_begin() {}
void gui_end() {}
void frame_end() {}
void room_loaded(int room_index) {}
void particles_step() {}
void particles_draw_at_depth(double depth) {}
// Empty like tile_depths, so merging the two lists with instance depths adds no extra layers to
// the draw order.
std::vector<double> particle_depths() { return {}; }
}
