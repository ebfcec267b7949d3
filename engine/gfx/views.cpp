// Views, room backgrounds, tile layers and the frame hooks the world's draw
// phase calls. The state lives here headless too, so camera code and tests
// read the same values with or without a window.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"

namespace engine {
// Keeps the camera, background and tile state of the current room and turns it into each frame's
// picture. room_loaded resets that state and fills it from the room's definition; per_step_visuals
// moves views and backgrounds, with or without a window. In drawing, frame_begin comes first: it
// sizes and binds the application surface and rearms the one presentation that post_draw_begin,
// gui_begin and frame_end each ask for. Tiles live in per-depth lists beside a map from id to
// depth, and code that adds or deletes tiles must change both.
bool view_enabled = false;
bool view_visible[8] = {};
double view_xview[8] = {}, view_yview[8] = {}, view_wview[8] = {800, 800, 800, 800, 800, 800, 800, 800},
       view_hview[8] = {608, 608, 608, 608, 608, 608, 608, 608};
double view_xport[8] = {}, view_yport[8] = {}, view_wport[8] = {800, 800, 800, 800, 800, 800, 800, 800},
       view_hport[8] = {608, 608, 608, 608, 608, 608, 608, 608};
double view_angle[8] = {};
// Below 0 follows nothing, 100000 and up is an instance id, and other values are an object index
// whose first instance is followed.
double view_object[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
double view_hborder[8] = {32, 32, 32, 32, 32, 32, 32, 32}, view_vborder[8] = {32, 32, 32, 32, 32, 32, 32, 32};
// A negative limit lets the view jump any distance in a step; 0 pins that axis.
double view_hspeed[8] = {-1, -1, -1, -1, -1, -1, -1, -1}, view_vspeed[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
int view_current = 0;

int background_colour = 0;
bool background_showcolour = true;
bool background_visible[8] = {}, background_foreground[8] = {};
int background_index[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
double background_x[8] = {}, background_y[8] = {}, background_hspeed[8] = {}, background_vspeed[8] = {};
double background_xscale[8] = {1, 1, 1, 1, 1, 1, 1, 1}, background_yscale[8] = {1, 1, 1, 1, 1, 1, 1, 1},
       background_alpha[8] = {1, 1, 1, 1, 1, 1, 1, 1};
bool background_htiled[8] = {}, background_vtiled[8] = {};
int background_blend[8] = {16777215, 16777215, 16777215, 16777215, 16777215, 16777215, 16777215, 16777215};
}  // namespace engine

namespace engine::gfx {

namespace {
// Set by room_loaded and cleared by views_reset; it makes draw_slot ignore the slot's own scale
// and tiling.
bool g_bg_stretch[8] = {};

// w and h are the size cut from the background; the drawn size is those times the scales. depth
// repeats the key of the layer holding the tile, so the two must stay equal.
struct Tile {
  double id;
  int bg;
  double left, top, w, h, x, y, depth, xscale = 1, yscale = 1, alpha = 1;
  int blend = 16777215;
  bool visible = true;
};
std::map<double, std::vector<Tile>> g_layers;  // by depth
std::map<double, double> g_tile_depth;         // id -> depth
// Holds depths, not ids, apart from g_layers: a depth can be hidden before it has tiles and stays
// hidden after tile_layer_delete.
std::set<double> g_hidden;
// tiles_reset leaves this counter running, so an id kept from an earlier room does not match a new
// tile.
double g_next_tile = 10000000;

// Goes from id to depth, then scans that layer. The pointer leads into a vector, so adding or
// deleting a tile at that depth can invalidate it; use it at once.
Tile* tile_find(double id) {
  auto it = g_tile_depth.find(id);
  if (it == g_tile_depth.end()) return nullptr;
  for (Tile& t : g_layers[it->second])
    if (t.id == id) return &t;
  return nullptr;
}

int app_w = 800, app_h = 608;

// Moves a view just far enough to keep its target inside the borders, then limits the result to
// the room and last to the speed. With xview 0, width 800, border 32 and a target at x 790, the
// right gap is 10, so nx becomes 790 + 32 - 800 = 22; a speed of 5 lets the view reach only 5 this
// step.
void follow_views() {
  for (int i = 0; i < 8; ++i) {
    if (view_object[i] < 0) continue;
    Instance* t = view_object[i] >= 100000 ? find_instance(view_object[i])
                                           : instance_find(view_object[i], 0);
    if (!t) continue;
    double w = view_wview[i], h = view_hview[i], hb = view_hborder[i], vb = view_vborder[i];
    double nx = view_xview[i], ny = view_yview[i];
    // Borders that meet or overlap leave no free zone, so the view centres on the target.
    if (2 * hb >= w) nx = t->x - w / 2;
    else if (t->x - nx < hb) nx = t->x - hb;
    else if (nx + w - t->x < hb) nx = t->x + hb - w;
    if (2 * vb >= h) ny = t->y - h / 2;
    else if (t->y - ny < vb) ny = t->y - vb;
    else if (ny + h - t->y < vb) ny = t->y + vb - h;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; a view wider than the room sits at 0.
    nx = std::clamp(nx, 0.0, std::max(0.0, room_width - w));
    ny = std::clamp(ny, 0.0, std::max(0.0, room_height - h));
    double dx = nx - view_xview[i], dy = ny - view_yview[i];
    if (view_hspeed[i] >= 0) dx = std::clamp(dx, -view_hspeed[i], view_hspeed[i]);
    if (view_vspeed[i] >= 0) dy = std::clamp(dy, -view_vspeed[i], view_vspeed[i]);
    view_xview[i] += dx;
    view_yview[i] += dy;
  }
}

void scroll_backgrounds() {
  for (int i = 0; i < 8; ++i) {
    background_x[i] += background_hspeed[i];
    background_y[i] += background_vspeed[i];
  }
}

void draw_slot(int i) {
  int bg = background_index[i];
  double bw = background_get_width(bg), bh = background_get_height(bg);
  if (bw <= 0 || bh <= 0) return;
  double xs = background_xscale[i], ys = background_yscale[i];
  // The comma keeps both assignments under the if. One copy then has exactly the room's size.
  if (g_bg_stretch[i]) xs = room_width / bw, ys = room_height / bh;
  // Absolute scales keep the loop steps positive for a mirrored background; the signed ones still
  // go to the draw call.
  double tw = bw * std::abs(xs), th = bh * std::abs(ys);
  double vx, vy, vw, vh;
  visible_area(vx, vy, vw, vh);
  double x0 = background_x[i], y0 = background_y[i];
  double xend = x0 + tw, yend = y0 + th;
  // Shifts the start by whole tiles to the last tile edge at or before the visible left side, so
  // the pattern keeps its phase. With x0 100, vx 0 and tw 64, ceil(1.56) is 2 and x0 becomes -28;
  // an x0 of -100 moves right to -36.
  if (background_htiled[i] && !g_bg_stretch[i]) x0 -= std::ceil((x0 - vx) / tw) * tw, xend = vx + vw;
  if (background_vtiled[i] && !g_bg_stretch[i]) y0 -= std::ceil((y0 - vy) / th) * th, yend = vy + vh;
  // A small pattern over the whole view is thousands of copies: one quad over its repeats.
  const int nx = tiling_steps(x0, xend, tw), ny = tiling_steps(y0, yend, th);
  // If the single quad is refused, the loops below draw the copies one by one.
  if (nx * ny > 1 && draw_background_repeated(bg, x0, y0, nx, ny, xs, ys, pack_rgba(background_blend[i], background_alpha[i])))
    return;
  for (double yy = y0; yy < yend; yy += th)
    for (double xx = x0; xx < xend; xx += tw)
      draw_background_ext(bg, xx, yy, xs, ys, 0, background_blend[i], background_alpha[i]);
}
}  // namespace

// Repeats the defaults of the initialisers above, so a changed default must be changed in both
// places. room_loaded relies on it for what it does not copy, such as the background scales.
void views_reset() {
  view_enabled = false;
  for (int i = 0; i < 8; ++i) {
    view_visible[i] = false;
    view_xview[i] = view_yview[i] = view_xport[i] = view_yport[i] = view_angle[i] = 0;
    view_wview[i] = view_wport[i] = 800;
    view_hview[i] = view_hport[i] = 608;
    view_object[i] = -1;
    view_hborder[i] = view_vborder[i] = 32;
    view_hspeed[i] = view_vspeed[i] = -1;
    background_visible[i] = background_foreground[i] = false;
    background_index[i] = -1;
    background_x[i] = background_y[i] = background_hspeed[i] = background_vspeed[i] = 0;
    background_xscale[i] = background_yscale[i] = background_alpha[i] = 1;
    background_htiled[i] = background_vtiled[i] = false;
    background_blend[i] = 16777215;
    g_bg_stretch[i] = false;
  }
  view_current = 0;
  background_colour = 0;
  background_showcolour = true;
}

void tiles_reset() {
  g_layers.clear();
  g_tile_depth.clear();
  g_hidden.clear();
}

void per_step_visuals() {
  follow_views();
  scroll_backgrounds();
}

// ---- Hooks -----------------------------------------------------------------
bool active() { return gl_ready(); }

// The batch is flushed and the targets popped while the old State is still in place; apply_blend
// then brings blending in line with the fresh one.
void reset() {
  batch_flush();
  while (!target_stack_empty()) target_pop();
  shader_reset();
  double gw = -1, gh = -1;
  st() = State{};
  st().gui_w = gw, st().gui_h = gh;
  apply_blend();
  views_reset();
  tiles_reset();
  particles_reset();
  surfaces_reset();
}

// Resets before looking the room up, so an unknown index leaves default views and no tiles instead
// of the previous room's.
void room_loaded(int room_index) {
  views_reset();
  tiles_reset();
  const RoomDef* r = room_def(room_index);
  if (!r) return;
  view_enabled = r->views_enabled;
  for (int i = 0; i < 8; ++i) {
    const ViewDef& v = r->views[i];
    view_visible[i] = v.visible;
    view_xview[i] = v.xview, view_yview[i] = v.yview, view_wview[i] = v.wview, view_hview[i] = v.hview;
    view_xport[i] = v.xport, view_yport[i] = v.yport, view_wport[i] = v.wport, view_hport[i] = v.hport;
    view_angle[i] = v.angle;
    view_object[i] = v.object;
    view_hborder[i] = v.hborder, view_vborder[i] = v.vborder, view_hspeed[i] = v.hspeed, view_vspeed[i] = v.vspeed;
    const BackgroundDef& b = r->backgrounds[i];
    background_visible[i] = b.visible;
    background_foreground[i] = b.foreground;
    background_index[i] = b.index;
    background_x[i] = b.x, background_y[i] = b.y;
    background_htiled[i] = b.htiled, background_vtiled[i] = b.vtiled;
    g_bg_stretch[i] = b.stretch;
    background_hspeed[i] = b.hspeed, background_vspeed[i] = b.vspeed;
    background_alpha[i] = b.alpha;
    background_blend[i] = b.blend;
  }
  background_colour = r->colour;
  background_showcolour = r->show_colour;
  for (const TileDef& t : r->tiles) {
    double id = tile_add(t.background, t.left, t.top, t.width, t.height, t.x, t.y, t.depth);
    // tile_add registered this id just above, so the pointer is not null here.
    Tile* p = tile_find(id);
    p->xscale = t.xscale, p->yscale = t.yscale, p->alpha = t.alpha, p->blend = t.blend;
  }
}

// Clearing presented lets present_app_surface work again this frame. Leftover targets are popped
// so that drawing starts with the application surface as the only one on the stack.
void frame_begin() {
  st().presented = false;
  st().in_gui = false;
  if (!gl_ready()) return;
  // The application surface covers every visible port, or the whole room.
  int w = 0, h = 0;
  if (view_enabled) {
    for (int i = 0; i < 8; ++i)
      if (view_visible[i]) {
        // Ports count by their far edges: two 400-wide ports at x 0 and 400 give a width of 800.
        w = std::max(w, static_cast<int>(view_xport[i] + view_wport[i]));
        h = std::max(h, static_cast<int>(view_yport[i] + view_hport[i]));
      }
  }
  if (w <= 0 || h <= 0) w = static_cast<int>(room_width), h = static_cast<int>(room_height);
  app_w = std::clamp(w, 1, 8192);
  app_h = std::clamp(h, 1, 8192);
  app_surface_size(app_w, app_h);
  while (!target_stack_empty()) target_pop();
  target_push_surface(app_surface_index());
  apply_blend();
  if (background_showcolour) draw_clear(background_colour);
}

// Any v outside 0 to 7 selects the case without views, with the whole room mapped onto the whole
// application surface.
void view_begin(int v) {
  if (v < 0 || v > 7) {
    view_current = 0;
    set_viewport(0, 0, app_w, app_h);
    set_projection(0, 0, room_width, room_height, 0);
    return;
  }
  view_current = v;
  set_viewport(static_cast<int>(view_xport[v]), static_cast<int>(view_yport[v]), static_cast<int>(view_wport[v]),
               static_cast<int>(view_hport[v]));
  set_projection(view_xview[v], view_yview[v], view_wview[v], view_hview[v], view_angle[v]);
}

void draw_backgrounds(bool foreground) {
  if (!gl_ready()) return;
  for (int i = 0; i < 8; ++i)
    if (background_visible[i] && background_foreground[i] == foreground && background_index[i] >= 0) draw_slot(i);
}

// The map is sorted upwards and walked backwards, so the largest depth comes first and smaller
// depths paint over it.
std::vector<double> tile_depths() {
  std::vector<double> out;
  for (auto it = g_layers.rbegin(); it != g_layers.rend(); ++it)
    if (!it->second.empty() && !g_hidden.count(it->first)) out.push_back(it->first);
  return out;
}

// Tests g_hidden again, so a layer hidden after tile_depths built its list is still left out.
void draw_tile_layer(double depth) {
  if (!gl_ready() || g_hidden.count(depth)) return;
  auto it = g_layers.find(depth);
  if (it == g_layers.end()) return;
  double vx, vy, vw, vh;
  visible_area(vx, vy, vw, vh);
  for (const Tile& t : it->second) {
    if (!t.visible) continue;
    double tw = t.w * t.xscale, th = t.h * t.yscale;
    // Touching edges count as visible: with vx 0, a 32-wide tile at x -32 is drawn and one at -33
    // is skipped.
    if (t.x + tw < vx || t.y + th < vy || t.x > vx + vw || t.y > vy + vh) continue;
    TexView tv = background_texture(t.bg);
    uint32_t c = pack_rgba(t.blend, t.alpha);
    draw_tex_general(tv, background_get_width(t.bg), background_get_height(t.bg), t.left, t.top, t.w, t.h, 0, 0, t.x,
                     t.y, t.xscale, t.yscale, 0, c, c, c, c);
  }
}

void view_end() { batch_flush(); }

void post_draw_begin() {
  if (!gl_ready()) return;
  present_app_surface();
  WindowInfo& w = window_info();
  set_viewport(0, 0, w.w, w.h);
  set_projection(0, 0, w.w, w.h, 0);
}

// in_gui is set before the GL check, so headless runs see it too. Presenting does nothing if
// post_draw_begin already did it.
void gui_begin() {
  st().in_gui = true;
  if (!gl_ready()) return;
  present_app_surface();
  int x, y, w, h;
  // In a 1080-high window, a rectangle with y 60 and h 900 gets the GL y 1080 - 60 - 900 = 120.
  window_content_rect(x, y, w, h);
  // The window's rows run bottom first: GL viewport y counts from the bottom.
  set_viewport(x, window_info().h - y - h, w, h);
  set_projection(0, 0, display_get_gui_width(), display_get_gui_height(), 0);
}

void gui_end() {
  st().in_gui = false;
  batch_flush();
}

// Presents here for a frame in which neither post_draw_begin nor gui_begin ran. The screenshot is
// read before the swap, because the back buffer's contents are not guaranteed after it.
void frame_end() {
  if (!gl_ready()) return;
  present_app_surface();
  batch_flush();
  WindowInfo& w = window_info();
  if (!w.screenshot.empty()) {
    Image img;
    if (read_window_pixels(img) && write_png(w.screenshot, img)) w.screenshot_done = true;
  }
  swap_window();
}

// Copies the application surface to the window, at most once per frame_begin. The flag is set
// before the early return, so a hidden room leaves a black window, and later calls do not clear
// what has been drawn on it since.
void present_app_surface() {
  if (st().presented || !gl_ready()) return;
  st().presented = true;
  WindowInfo& win = window_info();
  bind_window_target(win.w, win.h);
  draw_clear(c_black);
  if (!st().app_surface_draw || st().room_hidden) return;
  int x, y, w, h;
  window_content_rect(x, y, w, h);
  // An opaque copy: the surface's alpha must not thin the picture.
  bool keep = st().alphablend;
  int keep_shader = st().shader;
  Affine keep_world = st().world;
  st().world = Affine{};
  st().shader = -1;
  st().alphablend = false;
  apply_blend();
  Surface* s = surface_get(app_surface_index());
  draw_tex_general(TexView{s->tex, s->w, s->h, 0, 0, 1, 1}, s->w, s->h, 0, 0, s->w, s->h, 0, 0, x, y,
                   static_cast<double>(w) / s->w, static_cast<double>(h) / s->h, 0, 0xffffffffu, 0xffffffffu,
                   0xffffffffu, 0xffffffffu);
  // The copy must go out before the restore, or it would be drawn with the caller's shader and
  // blending.
  batch_flush();
  st().alphablend = keep;
  st().shader = keep_shader;
  st().world = keep_world;
  apply_blend();
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

// Enters the tile in both maps under a fresh id; operator[] creates the layer for a new depth. At
// a hidden depth the tile stays unseen until tile_layer_show.
double tile_add(int bg, double left, double top, double w, double h, double x, double y, double depth) {
  Tile t{};
  t.id = g_next_tile++;
  t.bg = bg;
  t.left = left, t.top = top, t.w = w, t.h = h, t.x = x, t.y = y, t.depth = depth;
  g_layers[depth].push_back(t);
  g_tile_depth[t.id] = depth;
  return t.id;
}

void tile_delete(double id) {
  auto it = g_tile_depth.find(id);
  if (it == g_tile_depth.end()) return;
  auto& v = g_layers[it->second];
  v.erase(std::remove_if(v.begin(), v.end(), [&](const Tile& t) { return t.id == id; }), v.end());
  // Erased last, because the layer above is looked up through this entry.
  g_tile_depth.erase(it);
}
bool tile_exists(double id) { return g_tile_depth.count(id) != 0; }
void tile_layer_delete(double depth) {
  auto it = g_layers.find(depth);
  if (it == g_layers.end()) return;
  // The ids go while the layer still lists them; otherwise tile_exists would keep reporting them.
  for (const Tile& t : it->second) g_tile_depth.erase(t.id);
  g_layers.erase(it);
}
void tile_layer_shift(double depth, double dx, double dy) {
  auto it = g_layers.find(depth);
  if (it == g_layers.end()) return;
  for (Tile& t : it->second) t.x += dx, t.y += dy;
}
void tile_layer_hide(double depth) { g_hidden.insert(depth); }
void tile_layer_show(double depth) { g_hidden.erase(depth); }
void tile_set_background(double id, int bg) {
  if (Tile* t = tile_find(id)) t->bg = bg;
}
void tile_layer_set_background(double depth, int bg) {
  auto it = g_layers.find(depth);
  if (it == g_layers.end()) return;
  for (Tile& t : it->second) t.bg = bg;
}
void tile_set_alpha(double id, double a) {
  if (Tile* t = tile_find(id)) t->alpha = a;
}
void tile_set_visible(double id, bool v) {
  if (Tile* t = tile_find(id)) t->visible = v;
}
// An unknown id reads as -1 here and as 0 or false in the other getters, so ask tile_exists to
// tell a missing tile from a real 0.
int tile_get_background(double id) {
  Tile* t = tile_find(id);
  return t ? t->bg : -1;
}
double tile_get_x(double id) {
  Tile* t = tile_find(id);
  return t ? t->x : 0;
}
double tile_get_y(double id) {
  Tile* t = tile_find(id);
  return t ? t->y : 0;
}
double tile_get_depth(double id) {
  Tile* t = tile_find(id);
  return t ? t->depth : 0;
}
double tile_get_width(double id) {
  Tile* t = tile_find(id);
  return t ? t->w * t->xscale : 0;
}
double tile_get_height(double id) {
  Tile* t = tile_find(id);
  return t ? t->h * t->yscale : 0;
}
double tile_get_alpha(double id) {
  Tile* t = tile_find(id);
  return t ? t->alpha : 0;
}
// Combines the tile's own flag with its layer's, so it can be false right after
// tile_set_visible(id, true).
bool tile_get_visible(double id) {
  Tile* t = tile_find(id);
  return t && t->visible && !g_hidden.count(t->depth);
}
size_t tile_count() { return g_tile_depth.size(); }
// Ids come out ascending, which is creation order because the counter only rises.
std::vector<double> tile_get_ids() {
  std::vector<double> out;
  for (const auto& [id, d] : g_tile_depth) out.push_back(id);
  return out;
}
std::vector<double> tile_get_ids_at_depth(double depth) {
  std::vector<double> out;
  auto it = g_layers.find(depth);
  if (it != g_layers.end())
    for (const Tile& t : it->second) out.push_back(t.id);
  return out;
}

}  // namespace engine
