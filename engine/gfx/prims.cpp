// Lines, rectangles, circles, triangles and user primitives, all as triangles
// in the one batch (untextured ones sample the white texture).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/internal.h"

namespace engine::gfx {
namespace {

// Reads the draw state at the moment of the call, so a later colour or alpha change does not touch
// what is already packed.
uint32_t cur() { return pack_rgba(st().colour, st().alpha); }

// Far edges are exclusive, so callers that mean whole pixels pass x2 + 1 and y2 + 1. Colours
// follow the corners in the order (x1,y1), (x2,y1), (x2,y2), (x1,y2).
void rect_fill(double x1, double y1, double x2, double y2, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4) {
  batch_texture(0);
  double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  push_quad(xs, ys, 0, 0, 0, 0, c1, c2, c3, c4);
}

// A line as a quad of the given width; 1-wide lines sit on pixel centres.
void line(double x1, double y1, double x2, double y2, double w, uint32_t c1, uint32_t c2) {
  batch_texture(0);
  // Callers whose points are already exact edge positions subtract 0.5 first to cancel this shift.
  double off = 0.5;
  x1 += off, y1 += off, x2 += off, y2 += off;
  double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
  // A zero length has no direction and would divide by zero below, so it becomes a w-sized square.
  // With w = 1 at (3,3) the centre is 3.5 and the square covers 3 to 4.
  if (len == 0) {
    rect_fill(x1 - w / 2, y1 - w / 2, x1 + w / 2, y1 + w / 2, c1, c1, c1, c1);
    return;
  }
  double nx = -dy / len * w / 2, ny = dx / len * w / 2;
  // Extend 1-wide lines by half a pixel at each end so the end pixels are lit.
  double ex = w <= 1 ? dx / len * 0.5 : 0, ey = w <= 1 ? dy / len * 0.5 : 0;
  // Corners run start, end, end, start, which is why the colours are passed as c1, c2, c2, c1. For
  // (0,0) to (4,0) with w = 1 the normal is (0, 0.5) and ex is 0.5, giving x from 0 to 5 and y
  // from 0 to 1: five whole pixels.
  double xs[4] = {x1 + nx - ex, x2 + nx + ex, x2 - nx + ex, x1 - nx - ex};
  double ys[4] = {y1 + ny - ey, y2 + ny + ey, y2 - ny + ey, y1 - ny - ey};
  push_quad(xs, ys, 0, 0, 0, 0, c1, c2, c2, c1);
}

int segments() { return std::clamp(st().circle_precision, 4, 64); }

// Walks the rim from the rightmost point, keeping the previous point in px, py. Filled shapes are
// a fan around the centre, shaded from cin to cout; an outline uses cout alone.
void ellipse(double cx, double cy, double rx, double ry, uint32_t cin, uint32_t cout, bool outline) {
  batch_texture(0);
  int n = segments();
  double px = cx + rx, py = cy;
  for (int i = 1; i <= n; ++i) {
    double a = 2 * M_PI * i / n;
    double qx = cx + std::cos(a) * rx, qy = cy - std::sin(a) * ry;
    if (outline) line(px - 0.5, py - 0.5, qx - 0.5, qy - 0.5, 1, cout, cout);
    else push_tri(cx, cy, px, py, qx, qy, cin, cout, cout);
    px = qx, py = qy;
  }
}

// State gathered between draw_primitive_begin and draw_primitive_end. There is one instance, so
// primitives cannot nest: a second begin discards the vertices collected so far.
struct Prim {
  bool open = false;
  int kind = pr_trianglelist;
  TexView tex;
  bool textured = false;
  std::vector<Vertex> v;  // untransformed room coordinates
};
Prim g_prim;

void emit_prim() {
  const Prim& p = g_prim;
  // rect_fill and line select texture 0 themselves, so this choice reaches only the triangle
  // kinds.
  batch_texture(p.textured ? p.tex.gl : 0);
  const auto& v = p.v;
  auto tri = [&](const Vertex& a, const Vertex& b, const Vertex& c) {
    push_tri(a.x, a.y, b.x, b.y, c.x, c.y, a.rgba, b.rgba, c.rgba, a.u, a.v, b.u, b.v, c.u, c.v);
  };
  // The loops test i + 1 < n or i + 2 < n instead of subtracting from n, which is unsigned and
  // would wrap when there are no vertices. Leftover vertices are dropped: 7 in a triangle list
  // give 2 triangles, while 5 in a strip or fan give 3.
  size_t n = v.size();
  switch (p.kind) {
    case pr_pointlist:
      for (const auto& a : v) rect_fill(a.x, a.y, a.x + 1, a.y + 1, a.rgba, a.rgba, a.rgba, a.rgba);
      break;
    case pr_linelist:
      for (size_t i = 0; i + 1 < n; i += 2) line(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, 1, v[i].rgba, v[i + 1].rgba);
      break;
    case pr_linestrip:
      for (size_t i = 0; i + 1 < n; ++i) line(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, 1, v[i].rgba, v[i + 1].rgba);
      break;
    case pr_trianglestrip:
      for (size_t i = 0; i + 2 < n; ++i) tri(v[i], v[i + 1], v[i + 2]);
      break;
    case pr_trianglefan:
      for (size_t i = 1; i + 1 < n; ++i) tri(v[0], v[i], v[i + 1]);
      break;
    // Any kind not handled above is also drawn as a triangle list.
    default:
      for (size_t i = 0; i + 2 < n; i += 3) tri(v[i], v[i + 1], v[i + 2]);
      break;
  }
}

void add_vertex(double x, double y, double u, double vv, uint32_t c) {
  if (!g_prim.open) return;
  // The mapping is applied as each vertex arrives, so the texture has to be resolved before the
  // first one. With u0 = 0.25 and u1 = 0.75, a u of 0.5 is stored as 0.5 and a u of 1 as 0.75.
  const TexView& t = g_prim.tex;
  Vertex v;
  v.x = static_cast<float>(x);
  v.y = static_cast<float>(y);
  // Texture coordinates are relative to the image, which may be part of a strip.
  v.u = static_cast<float>(t.u0 + u * (t.u1 - t.u0));
  v.v = static_cast<float>(t.v0 + vv * (t.v1 - t.v0));
  v.rgba = c;
  g_prim.v.push_back(v);
}

}  // namespace
}  // namespace engine::gfx

namespace engine {
using namespace gfx;

void draw_set_circle_precision(double p) {
  int n = static_cast<int>(p);
  // Rounds down to a multiple of 4, so 30 becomes 28, 3 becomes 4 and 70 becomes 64. That lets
  // draw_roundrect_ext split the count evenly over four corners.
  n = std::clamp(n - n % 4, 4, 64);
  st().circle_precision = n;
}

void draw_point(double x, double y) {
  if (!gl_ready()) return;
  uint32_t c = cur();
  rect_fill(x, y, x + 1, y + 1, c, c, c, c);
}
void draw_line(double x1, double y1, double x2, double y2) { draw_line_width(x1, y1, x2, y2, 1); }
void draw_line_width(double x1, double y1, double x2, double y2, double w) {
  if (gl_ready()) line(x1, y1, x2, y2, w, cur(), cur());
}
void draw_line_colour(double x1, double y1, double x2, double y2, int c1, int c2) {
  draw_line_width_colour(x1, y1, x2, y2, 1, c1, c2);
}
void draw_line_width_colour(double x1, double y1, double x2, double y2, double w, int c1, int c2) {
  // Each end has its own colour, but both take the current alpha.
  if (gl_ready()) line(x1, y1, x2, y2, w, pack_rgba(c1, st().alpha), pack_rgba(c2, st().alpha));
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                           bool outline) {
  if (!gl_ready()) return;
  // Colours are swapped along with the coordinates so that each stays at the corner the caller
  // gave it.
  if (x1 > x2) std::swap(x1, x2), std::swap(c1, c2), std::swap(c3, c4);
  if (y1 > y2) std::swap(y1, y2), std::swap(c1, c4), std::swap(c2, c3);
  double a = st().alpha;
  uint32_t p1 = pack_rgba(c1, a), p2 = pack_rgba(c2, a), p3 = pack_rgba(c3, a), p4 = pack_rgba(c4, a);
  if (!outline) {
    // Both corners are inclusive pixels: x from 2 to 5 fills 2 up to 6, four columns.
    rect_fill(x1, y1, x2 + 1, y2 + 1, p1, p2, p3, p4);
    return;
  }
  // Edges as one-pixel strips covering the end pixels exactly once.
  rect_fill(x1, y1, x2 + 1, y1 + 1, p1, p2, p2, p1);
  if (y2 > y1) rect_fill(x1, y2, x2 + 1, y2 + 1, p4, p3, p3, p4);
  // The sides skip the rows already drawn. With y1 = 0 and y2 = 3 the top covers 0 to 1, the
  // bottom 3 to 4 and the sides 1 to 3.
  if (y2 - y1 > 1) {
    rect_fill(x1, y1 + 1, x1 + 1, y2, p1, p1, p4, p4);
    if (x2 > x1) rect_fill(x2, y1 + 1, x2 + 1, y2, p2, p2, p3, p3);
  }
}
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  int c = st().colour;
  draw_rectangle_colour(x1, y1, x2, y2, c, c, c, c, outline);
}

void draw_roundrect_ext(double x1, double y1, double x2, double y2, double rx, double ry, bool outline) {
  if (!gl_ready()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x2 += 1, y2 += 1;
  // Limits each radius to half the size so opposite corners cannot overlap: x from 0 to 9 is 10
  // wide, so a radius of 10 becomes 5.
  rx = std::clamp(rx, 0.0, (x2 - x1) / 2);
  ry = std::clamp(ry, 0.0, (y2 - y1) / 2);
  uint32_t c = cur();
  // Outline points around the corners, counter-clockwise from the right edge.
  int per = std::max(1, segments() / 4);
  std::vector<std::pair<double, double>> pts;
  // Corner centres in quadrant order: top right, top left, bottom left, bottom right. This must
  // match the angle q * 90 degrees used below.
  const double cxs[4] = {x2 - rx, x1 + rx, x1 + rx, x2 - rx}, cys[4] = {y1 + ry, y1 + ry, y2 - ry, y2 - ry};
  for (int q = 0; q < 4; ++q)
    for (int i = 0; i <= per; ++i) {
      double a = M_PI / 2 * (q + static_cast<double>(i) / per);
      pts.emplace_back(cxs[q] + std::cos(a) * rx, cys[q] - std::sin(a) * ry);
    }
  batch_texture(0);
  double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  for (size_t i = 0; i < pts.size(); ++i) {
    auto [ax, ay] = pts[i];
    // The modulo joins the last point to the first. The straight sides need no code of their own,
    // being the steps from one corner's last point to the next corner's first.
    auto [bx, by] = pts[(i + 1) % pts.size()];
    if (outline) line(ax - 0.5, ay - 0.5, bx - 0.5, by - 0.5, 1, c, c);
    else push_tri(mx, my, ax, ay, bx, by, c, c, c);
  }
}
void draw_roundrect(double x1, double y1, double x2, double y2, bool outline) {
  draw_roundrect_ext(x1, y1, x2, y2, 10, 10, outline);
}

void draw_circle_colour(double x, double y, double r, int c1, int c2, bool outline) {
  if (gl_ready()) ellipse(x, y, r, r, pack_rgba(c1, st().alpha), pack_rgba(c2, st().alpha), outline);
}
void draw_circle(double x, double y, double r, bool outline) {
  draw_circle_colour(x, y, r, st().colour, st().colour, outline);
}
void draw_ellipse_colour(double x1, double y1, double x2, double y2, int c1, int c2, bool outline) {
  // The ellipse fills the box given by two opposite corners; std::abs keeps the radii positive
  // whichever order they come in.
  if (gl_ready())
    ellipse((x1 + x2) / 2, (y1 + y2) / 2, std::abs(x2 - x1) / 2, std::abs(y2 - y1) / 2, pack_rgba(c1, st().alpha),
            pack_rgba(c2, st().alpha), outline);
}
void draw_ellipse(double x1, double y1, double x2, double y2, bool outline) {
  draw_ellipse_colour(x1, y1, x2, y2, st().colour, st().colour, outline);
}

void draw_triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3, int c1, int c2, int c3,
                          bool outline) {
  if (!gl_ready()) return;
  double a = st().alpha;
  uint32_t p1 = pack_rgba(c1, a), p2 = pack_rgba(c2, a), p3 = pack_rgba(c3, a);
  if (outline) {
    line(x1, y1, x2, y2, 1, p1, p2);
    line(x2, y2, x3, y3, 1, p2, p3);
    line(x3, y3, x1, y1, 1, p3, p1);
  } else {
    batch_texture(0);
    push_tri(x1, y1, x2, y2, x3, y3, p1, p2, p3);
  }
}
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
  int c = st().colour;
  draw_triangle_colour(x1, y1, x2, y2, x3, y3, c, c, c, outline);
}

void draw_arrow(double x1, double y1, double x2, double y2, double size) {
  if (!gl_ready()) return;
  double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
  // Without a length there is no direction for the head, so nothing is drawn.
  if (len == 0) return;
  draw_line(x1, y1, x2, y2);
  // The head is never longer than the shaft, and its base reaches s / 3 to either side. For (0,0)
  // to (10,0) with size 6 the base corners are (4,2) and (4,-2).
  double s = std::min(size, len), ux = dx / len, uy = dy / len;
  double bx = x2 - ux * s, by = y2 - uy * s;
  draw_triangle(x2, y2, bx - uy * s / 3, by + ux * s / 3, bx + uy * s / 3, by - ux * s / 3, false);
}

void draw_healthbar(double x1, double y1, double x2, double y2, double amount, int back, int mincol, int maxcol,
                    int direction, bool showback, bool showborder) {
  if (!gl_ready()) return;
  double f = std::clamp(amount, 0.0, 100.0) / 100.0;
  // The helpers below draw in the current colour, so it is changed along the way and put back at
  // the end.
  int keep = st().colour;
  if (showback) {
    draw_set_colour(back);
    draw_rectangle(x1, y1, x2, y2, false);
  }
  draw_set_colour(merge_colour(mincol, maxcol, f));
  double w = x2 - x1, h = y2 - y1;
  // The case picks the edge the bar grows from: 1 right, 2 top, 3 bottom, otherwise left. With x
  // from 0 to 100 and amount 25, the default spans 0 to 25 and case 1 spans 75 to 100.
  switch (direction) {
    case 1: draw_rectangle(x2 - w * f, y1, x2, y2, false); break;
    case 2: draw_rectangle(x1, y1, x2, y1 + h * f, false); break;
    case 3: draw_rectangle(x1, y2 - h * f, x2, y2, false); break;
    default: draw_rectangle(x1, y1, x1 + w * f, y2, false); break;
  }
  if (showborder) {
    draw_set_colour(c_black);
    draw_rectangle(x1, y1, x2, y2, true);
  }
  draw_set_colour(keep);
}

void draw_primitive_begin(int kind) {
  g_prim = Prim{};
  g_prim.open = true;
  g_prim.kind = kind;
}
void draw_primitive_begin_texture(int kind, double texture) {
  // Must come first, since it resets the whole primitive, including the texture fields set next.
  draw_primitive_begin(kind);
  g_prim.textured = texture_resolve(texture, g_prim.tex);
  // If the texture does not resolve, the primitive is still drawn, but untextured.
  if (!g_prim.textured) g_prim.tex = TexView{};
}
// The colour is taken per vertex, so changing it between calls gives a gradient.
void draw_vertex(double x, double y) { add_vertex(x, y, 0, 0, cur()); }
void draw_vertex_colour(double x, double y, int c, double alpha) { add_vertex(x, y, 0, 0, pack_rgba(c, alpha)); }
void draw_vertex_texture(double x, double y, double u, double v) { add_vertex(x, y, u, v, cur()); }
void draw_vertex_texture_colour(double x, double y, double u, double v, int c, double alpha) {
  add_vertex(x, y, u, v, pack_rgba(c, alpha));
}
void draw_primitive_end() {
  // Nothing reaches the batch before this point. The reset below runs either way, so vertices are
  // dropped when GL is not ready, and an end without a begin draws nothing.
  if (g_prim.open && gl_ready()) emit_prim();
  g_prim = Prim{};
}

}  // namespace engine
