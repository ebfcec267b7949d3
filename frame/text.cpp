// Outlined text, the segment bar and the textured pie.
#include <cmath>

#include "assets/ids/frame.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
// The eight neighbours of a pixel. Drawing the text once at each offset and once in the middle
// costs nine draws per call.
const int kOutlineOff[8][2] = {{-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}};
}  // namespace

// The outline copies go first so that the text proper covers their middle. Colours are set even
// when draw_shows() is false, so the draw colour left behind is col either way.
void scrDrawTextOutline(double x, double y, const std::string& text, int col, int outline) {
  const bool shows = draw_shows();
  draw_set_colour(outline);
  if (shows)
    for (const auto& o : kOutlineOff) draw_text(x + o[0], y + o[1], text);
  draw_set_colour(col);
  if (shows) draw_text(x, y, text);
}

// The offsets are added to the position and are neither scaled nor turned, so the outline stays
// one unit wide whatever xs, ys and angle are.
void scrDrawTextOutlineTransformed(double x, double y, const std::string& text, int col, int outline, double xs,
                                   double ys, double angle) {
  const bool shows = draw_shows();
  draw_set_colour(outline);
  if (shows)
    for (const auto& o : kOutlineOff) draw_text_transformed(x + o[0], y + o[1], text, xs, ys, angle);
  draw_set_colour(col);
  if (shows) draw_text_transformed(x, y, text, xs, ys, angle);
}

namespace {
// Left and top edges of the outlined box for an alignment (1 centre, 2 right/bottom, else left/top).
double align_edge(double p, double size, double align) {
  // With p = 200 and size = 100 the edge is 150 for align 1, 100 for align 2 and 200 for anything
  // else.
  int a = static_cast<int>(align);
  if (a == 1) return p - size / 2;
  if (a == 2) return p - size;
  return p;
}

// Works in two passes: the plain text goes onto the surface shared through
// global.text_outline_surf, then that surface is drawn through sSquareOutline, which gets the
// outline's size and colour as uniforms.
void square_outline(double x, double y, const std::string& text, int col, int outline, double t, double halign,
                    double valign, bool ext, double xs, double ys) {
  const bool shows = draw_shows();
  double X = x, Y = y;
  if (shows) {
    // The box holds the outline on both sides. Text 40 wide with t = 3 makes w = 46; centred on x
    // = 100 that gives X = 77, and the text, drawn t further in, spans 80 to 120.
    double w = string_width(text) + 2 * t, h = string_height(text) + 2 * t;
    X = align_edge(x, w, halign), Y = align_edge(y, h, valign);
  }
  // A surface can be lost while the program runs, so its existence is tested on each call and it
  // is made again when needed.
  if (!surface_exists(global.text_outline_surf))
    global.text_outline_surf = surface_create(global.text_outline_surf_w, global.text_outline_surf_h);
  double sw = surface_get_width(global.text_outline_surf), sh = surface_get_height(global.text_outline_surf);
  surface_set_target(global.text_outline_surf);
  // The surface still holds the text of the previous call, so it has to be emptied to full
  // transparency first.
  draw_clear_alpha(0, 0);
  // align_edge has already applied the alignment, so the text must start exactly at its draw
  // point. The left/top setting stays in force after the call, as does the colour col.
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_colour(col);
  if (shows) {
    // In the scaled form the text starts half a surface in, and the surface is later drawn half
    // its size up and left. The two shifts cancel, leaving the text's start at X + t, Y + t as in
    // the plain form.
    if (ext)
      draw_text_transformed(t + sw / 2, t + sh / 2, text, xs, ys, 0);
    else
      draw_text(t, t, text);
  }
  // Drawing must return to the previous target before the surface itself can be drawn.
  surface_reset_target();
  // Asked for even headless: uniform ids are handed out in the order they are first asked for.
  double u_w = shader_get_uniform(sSquareOutline, "outline_width");
  double u_h = shader_get_uniform(sSquareOutline, "outline_height");
  double u_c = shader_get_uniform(sSquareOutline, "outline_color");
  shader_set(sSquareOutline);
  if (shows) {
    const double rgb[3] = {colour_get_red(outline) / 255, colour_get_green(outline) / 255,
                           colour_get_blue(outline) / 255};
    // The thickness is passed as a fraction of the surface: t = 3 on a width of 600 gives 0.005. A
    // surface of size zero gives 0 instead of a division by zero.
    shader_set_uniform_f(u_w, sw > 0 ? t / sw : 0);
    shader_set_uniform_f(u_h, sh > 0 ? t / sh : 0);
    shader_set_uniform_f_array(u_c, rgb, 3);
    if (ext)
      draw_surface(global.text_outline_surf, X - sw / 2, Y - sh / 2);
    else
      draw_surface(global.text_outline_surf, X, Y);
  }
  shader_reset();
}
}  // namespace

void scrDrawTextSquareOutline(double x, double y, const std::string& text, int col, int outline, double thickness,
                              double halign, double valign) {
  square_outline(x, y, text, col, outline, thickness, halign, valign, false, 1, 1);
}

void scrDrawTextSquareOutlineExt(double x, double y, const std::string& text, int col, int outline,
                                 double thickness, double halign, double valign, double xs, double ys) {
  square_outline(x, y, text, col, outline, thickness, halign, valign, true, xs, ys);
}

// ---- Gauges ---------------------------------------------------------------------

void scrMirvoDrawSegmentBar(double x, double y, double spacing, double count, double filled, int spr_full,
                            int spr_empty) {
  // A started unit fills a whole segment: filled = 2.5 with count = 5 passes the test at 2.5, 1.5
  // and 0.5, so three segments are full and two empty.
  for (int i = 0; rlt(i, count); ++i) {
    if (rgt(filled, 0)) {
      draw_sprite(spr_full, 0, x + i * spacing, y);
      filled -= 1;
    } else {
      draw_sprite(spr_empty, 0, x + i * spacing, y);
    }
  }
}

namespace {
// Draws the share f of a sprite clockwise from the top. The fan is centred on x, y, while the
// whole sprite at f of 1 or more is placed by its own origin, so the two line up for sprites whose
// origin is their centre.
void pie(double x, double y, double f, int spr, double sub, bool coloured, int col, double alpha) {
  if (rle(f, 0)) return;
  if (rge(f, 1)) {
    if (coloured)
      draw_sprite_ext(spr, sub, x, y, 1, 1, 0, col, alpha);
    else
      draw_sprite(spr, sub, x, y);
    return;
  }
  double tex = sprite_get_texture(spr, sub);
  double w = sprite_get_width(spr), h = sprite_get_height(spr);
  double left = x - w / 2, right = x + w / 2, top = y - h / 2, bottom = y + h / 2;
  double cx = (left + right) / 2, cy = (top + bottom) / 2;
  auto vert = [&](double vx, double vy, double u, double v) {
    if (coloured)
      draw_vertex_texture_colour(vx, vy, u, v, col, alpha);
    else
      draw_vertex_texture(vx, vy, u, v);
  };
  // The fan starts at the centre and the middle of the top edge, then takes each corner the sweep
  // has passed. Corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn, and their order must stay
  // clockwise for the fan to fill correctly.
  draw_primitive_begin_texture(pr_trianglefan, tex);
  vert(cx, cy, 0.5, 0.5);
  vert(cx, top, 0.5, 0);
  if (rge(f, 0.125)) vert(right, top, 1, 0);
  if (rge(f, 0.375)) vert(right, bottom, 1, 1);
  if (rge(f, 0.625)) vert(left, bottom, 0, 1);
  if (rge(f, 0.875)) vert(left, top, 0, 0);
  // Turns f into an angle with y pointing down: f = 0 gives -90 degrees, straight up, and f = 0.25
  // gives 0, the middle of the right edge.
  double a = 3.14159265358979 * (2 * f - 0.5);
  double c = std::cos(a), s = std::sin(a);
  double m = std::max(std::fabs(c), std::fabs(s));
  // Dividing by the larger component pushes the point from the circle out to the square's edge. At
  // f = 0.125, (0.707, -0.707) becomes (1, -1), the top right corner.
  if (m < 1 && m > 0) {
    c /= m;
    s /= m;
  }
  vert(cx + c * (right - left) / 2, cy + s * (bottom - top) / 2, 0.5 + 0.5 * c, 0.5 + 0.5 * s);
  draw_primitive_end();
}
}  // namespace

void scrMirvoDrawPieTex(double x, double y, double frac, int spr, double sub) {
  pie(x, y, frac, spr, sub, false, c_white, 1);
}

void scrMirvoDrawPieTexExt(double x, double y, double frac, int spr, double sub, int col, double alpha) {
  pie(x, y, frac, spr, sub, true, col, alpha);
}
