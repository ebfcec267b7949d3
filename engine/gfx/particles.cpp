// Particle systems, types and emitters. Particles move once per step and draw
// at their system's depth; their randomness comes from the game's generator.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/rng.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"

namespace engine::gfx {

void per_step_visuals();

namespace {
struct PType {
  bool alive = true;
  int shape = pt_shape_pixel;
  int sprite = -1;
  bool animate = false, stretch = false, random_frame = false;
  double size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
  double xscale = 1, yscale = 1;
  double ang_min = 0, ang_max = 0, ang_incr = 0, ang_wiggle = 0;
  bool ang_relative = false;
  int colour_mode = 1;  // 1, 2, 3 colours over life; 4 mix; 5 rgb; 6 hsv
  int col[3] = {16777215, 16777215, 16777215};
  double range[6] = {};
  int alpha_n = 1;
  double alpha[3] = {1, 1, 1};
  bool additive = false;
  double life_min = 100, life_max = 100;
  double step_n = 0;
  int step_type = -1;
  double death_n = 0;
  int death_type = -1;
  double speed_min = 0, speed_max = 0, speed_incr = 0, speed_wiggle = 0;
  double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;
  double grav = 0, grav_dir = 270;
};

struct Particle {
  int type;
  double x, y, speed, dir, ang, size;
  double life, age = 0;
  int colour;  // fixed colour (mix, rgb, hsv, or given at creation)
  bool fixed_colour = false;
  int frame = 0;
  double phase;
};

struct Emitter {
  bool alive = true;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  int shape = ps_shape_rectangle, distr = ps_distr_linear;
  int stream_type = -1;
  double stream_n = 0;
};

struct PSystem {
  bool alive = true;
  double depth = 0, x = 0, y = 0;
  bool auto_update = true, auto_draw = true;
  std::vector<Particle> parts;
  std::vector<Emitter> emitters;
};

std::vector<PSystem> g_systems;
std::vector<PType> g_types;
GLuint g_shape_tex[14] = {};

PSystem* sys(double id) {
  if (!(id >= 0) || id >= static_cast<double>(g_systems.size())) return nullptr;
  PSystem& s = g_systems[static_cast<size_t>(id)];
  return s.alive ? &s : nullptr;
}
PType* type(double id) {
  if (!(id >= 0) || id >= static_cast<double>(g_types.size())) return nullptr;
  PType& t = g_types[static_cast<size_t>(id)];
  return t.alive ? &t : nullptr;
}

double rr(double a, double b) { return a == b ? a : random_range(std::min(a, b), std::max(a, b)); }

// How many to make for a count: negative n means one with chance 1/-n.
int how_many(double n) {
  if (n >= 0) return static_cast<int>(n);
  return random(1) < 1.0 / -n ? 1 : 0;
}

void spawn(PSystem& s, double x, double y, int t, int count, int colour, bool fixed) {
  PType* p = type(t);
  if (!p) return;
  for (int i = 0; i < count; ++i) {
    Particle q{};
    q.type = t;
    q.x = x, q.y = y;
    q.speed = rr(p->speed_min, p->speed_max);
    q.dir = rr(p->dir_min, p->dir_max);
    q.ang = rr(p->ang_min, p->ang_max);
    q.size = rr(p->size_min, p->size_max);
    q.life = std::max(1.0, std::round(rr(p->life_min, p->life_max)));
    q.phase = random(2 * M_PI);
    q.fixed_colour = fixed;
    q.colour = colour;
    if (!fixed) {
      if (p->colour_mode == 4) q.colour = merge_colour(p->col[0], p->col[1], random(1)), q.fixed_colour = true;
      if (p->colour_mode == 5)
        q.colour = make_colour_rgb(rr(p->range[0], p->range[1]), rr(p->range[2], p->range[3]),
                                   rr(p->range[4], p->range[5])),
        q.fixed_colour = true;
      if (p->colour_mode == 6)
        q.colour = make_colour_hsv(rr(p->range[0], p->range[1]), rr(p->range[2], p->range[3]),
                                   rr(p->range[4], p->range[5])),
        q.fixed_colour = true;
    }
    if (p->sprite >= 0 && p->random_frame) q.frame = static_cast<int>(irandom(std::max(0.0, sprite_get_number(p->sprite) - 1)));
    s.parts.push_back(q);
  }
}

void region_point(const Emitter& e, double& x, double& y) {
  auto pick = [&](double a, double b) {
    double u = random(1);
    if (e.distr == ps_distr_gaussian) u = (random(1) + random(1) + random(1)) / 3;
    if (e.distr == ps_distr_invgaussian) {
      u = (random(1) + random(1) + random(1)) / 3;
      u = u < 0.5 ? 0.5 - u : 1.5 - u;
    }
    return a + (b - a) * u;
  };
  double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2, rx = std::abs(e.x2 - e.x1) / 2, ry = std::abs(e.y2 - e.y1) / 2;
  switch (e.shape) {
    case ps_shape_line: {
      double t = pick(0, 1);
      x = e.x1 + (e.x2 - e.x1) * t, y = e.y1 + (e.y2 - e.y1) * t;
      return;
    }
    case ps_shape_ellipse:
    case ps_shape_diamond:
      for (int tries = 0; tries < 16; ++tries) {
        double u = pick(-1, 1), v = pick(-1, 1);
        bool in = e.shape == ps_shape_ellipse ? u * u + v * v <= 1 : std::abs(u) + std::abs(v) <= 1;
        if (in || tries == 15) {
          x = cx + u * rx, y = cy + v * ry;
          return;
        }
      }
      return;
    default: x = pick(e.x1, e.x2), y = pick(e.y1, e.y2); return;
  }
}

// Ages every particle and makes its step and death spawns (which draw on the
// generator). Without a renderer a particle's place, speed, size and turn are
// never seen (nothing reads them back), so only with one are they moved.
void age(PSystem& s, PSystem& tmp, bool seen) {
  size_t kept = 0;
  for (size_t i = 0; i < s.parts.size(); ++i) {
    Particle q = s.parts[i];
    PType* p = type(q.type);
    if (!p) continue;
    q.age += 1;
    if (q.age >= q.life) {
      if (p->death_type >= 0) spawn(tmp, q.x, q.y, p->death_type, how_many(p->death_n), 0, false);
      continue;
    }
    if (seen) {
      double wig = std::sin(q.phase + q.age * 0.5);
      q.speed = std::max(0.0, q.speed + p->speed_incr);
      q.dir += p->dir_incr;
      if (p->grav != 0) {
        double vx = q.speed * std::cos(q.dir * M_PI / 180) + p->grav * std::cos(p->grav_dir * M_PI / 180);
        double vy = -q.speed * std::sin(q.dir * M_PI / 180) - p->grav * std::sin(p->grav_dir * M_PI / 180);
        q.speed = std::sqrt(vx * vx + vy * vy);
        if (q.speed > 0) q.dir = std::atan2(-vy, vx) * 180 / M_PI;
      }
      double sp = q.speed + p->speed_wiggle * wig, dr = (q.dir + p->dir_wiggle * wig) * M_PI / 180;
      q.x += sp * std::cos(dr);
      q.y -= sp * std::sin(dr);
      q.size = std::max(0.0, q.size + p->size_incr);
      q.ang += p->ang_incr;
    }
    if (p->step_type >= 0) spawn(tmp, q.x, q.y, p->step_type, how_many(p->step_n), 0, false);
    s.parts[kept++] = q;
  }
  s.parts.resize(kept);
}

void update(PSystem& s) {
  PSystem tmp;  // collects step and death spawns so the loop's vector stays put
  age(s, tmp, gl_ready());
  for (const Emitter& e : s.emitters) {
    if (!e.alive || e.stream_type < 0) continue;
    int c = how_many(e.stream_n);
    for (int i = 0; i < c; ++i) {
      double x, y;
      region_point(e, x, y);
      spawn(s, x, y, e.stream_type, 1, 0, false);
    }
  }
  s.parts.insert(s.parts.end(), tmp.parts.begin(), tmp.parts.end());
}

// White shapes in a 64x64 alpha mask.
Image shape_image(int shape) {
  Image img;
  img.w = img.h = 64;
  img.px.resize(64 * 64);
  auto noise = [](int x, int y) {
    unsigned h = static_cast<unsigned>(x * 374761393 + y * 668265263);
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 1023) / 1023.0;
  };
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      double dx = (x + 0.5 - 32) / 32, dy = (y + 0.5 - 32) / 32, r = std::sqrt(dx * dx + dy * dy);
      double ang = std::atan2(dy, dx), a = 0;
      switch (shape) {
        case pt_shape_disk: a = r <= 1 ? 1 : 0; break;
        case pt_shape_square: a = 1; break;
        case pt_shape_line: a = std::abs(dy) < 0.12 ? 1 - std::abs(dx) * 0.3 : 0; break;
        case pt_shape_star: {
          double lim = 0.45 + 0.55 * std::pow(std::abs(std::cos(2.5 * ang)), 6);
          a = r <= lim ? 1 : 0;
          break;
        }
        case pt_shape_circle: a = (r <= 1 && r >= 0.85) ? 1 : 0; break;
        case pt_shape_ring: a = std::max(0.0, 1 - std::abs(r - 0.75) / 0.2); break;
        case pt_shape_sphere: a = std::max(0.0, 1 - r); break;
        case pt_shape_flare: a = std::pow(std::max(0.0, 1 - r), 3) + (std::min(std::abs(dx), std::abs(dy)) < 0.04 ? 0.5 * (1 - r) : 0); break;
        case pt_shape_spark: a = std::pow(std::max(0.0, 1 - r), 2) * (0.3 + 0.7 * std::pow(std::abs(std::cos(2 * ang)), 8)); break;
        case pt_shape_explosion: a = std::max(0.0, 1 - r * (0.8 + 0.4 * noise(x / 4, y / 4))); break;
        case pt_shape_cloud: a = std::max(0.0, 1 - r) * (0.6 + 0.4 * noise(x / 8, y / 8)); break;
        case pt_shape_smoke: a = std::max(0.0, 1 - r) * (0.5 + 0.5 * noise(x / 3, y / 3)) * 0.8; break;
        case pt_shape_snow: {
          double arm = std::abs(std::sin(3 * ang)) * r;
          a = (r <= 1 && arm < 0.06) ? 1 - r * 0.5 : 0;
          break;
        }
        default: a = 1; break;
      }
      a = std::clamp(a, 0.0, 1.0);
      img.px[static_cast<size_t>(y * 64 + x)] = 0x00ffffffu | (static_cast<uint32_t>(a * 255) << 24);
    }
  return img;
}

GLuint shape_texture(int shape) {
  shape = std::clamp(shape, 0, 13);
  if (!g_shape_tex[shape]) {
    Image img = shape_image(shape);
    glGenTextures(1, &g_shape_tex[shape]);
    glBindTexture(GL_TEXTURE_2D, g_shape_tex[shape]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.px.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  return g_shape_tex[shape];
}

int lerp_colour(const PType& p, double t) {
  if (p.colour_mode == 2) return merge_colour(p.col[0], p.col[1], t);
  if (p.colour_mode == 3) return t < 0.5 ? merge_colour(p.col[0], p.col[1], t * 2) : merge_colour(p.col[1], p.col[2], t * 2 - 1);
  return p.col[0];
}
double lerp_alpha(const PType& p, double t) {
  if (p.alpha_n == 2) return p.alpha[0] + (p.alpha[1] - p.alpha[0]) * t;
  if (p.alpha_n == 3) return t < 0.5 ? p.alpha[0] + (p.alpha[1] - p.alpha[0]) * t * 2 : p.alpha[1] + (p.alpha[2] - p.alpha[1]) * (t * 2 - 1);
  return p.alpha[0];
}

void draw_system(const PSystem& s) {
  if (!gl_ready() || s.parts.empty()) return;
  State& g = st();
  int keep_mode = g.blend_mode, keep_src = g.blend_src, keep_dst = g.blend_dst;
  bool additive = false;
  g.blend_src = g.blend_dst = 0;
  g.blend_mode = bm_normal;
  apply_blend();
  for (const Particle& q : s.parts) {
    const PType* p = type(q.type);
    if (!p) continue;
    if (p->additive != additive) {
      additive = p->additive;
      g.blend_mode = additive ? bm_add : bm_normal;
      apply_blend();
    }
    double t = q.life > 0 ? q.age / q.life : 0;
    int col = q.fixed_colour ? q.colour : lerp_colour(*p, t);
    double alpha = lerp_alpha(*p, t);
    double wig = std::sin(q.phase + q.age * 0.5);
    double size = std::max(0.0, q.size + p->size_wiggle * wig);
    double ang = (p->ang_relative ? q.dir : 0) + q.ang + p->ang_wiggle * wig;
    double x = q.x + s.x, y = q.y + s.y;
    uint32_t c = pack_rgba(col, alpha);
    if (p->sprite >= 0 && sprite_asset(p->sprite)) {
      int frames = static_cast<int>(sprite_get_number(p->sprite));
      int f = q.frame;
      if (p->animate) f = p->stretch ? static_cast<int>(t * frames) : q.frame + static_cast<int>(q.age);
      TexView tv = sprite_texture(p->sprite, f);
      const SpriteAsset* a = sprite_asset(p->sprite);
      draw_tex_general(tv, a->width, a->height, 0, 0, a->width, a->height, a->xorig, a->yorig, x, y,
                       size * p->xscale, size * p->yscale, ang, c, c, c, c);
    } else if (p->shape == pt_shape_pixel) {
      draw_tex_general(TexView{white_texture(), 1, 1, 0, 0, 1, 1}, 1, 1, 0, 0, 1, 1, 0.5, 0.5, x, y,
                       size * p->xscale, size * p->yscale, ang, c, c, c, c);
    } else {
      draw_tex_general(TexView{shape_texture(p->shape), 64, 64, 0, 0, 1, 1}, 64, 64, 0, 0, 64, 64, 32, 32, x, y,
                       size * p->xscale, size * p->yscale, ang, c, c, c, c);
    }
  }
  g.blend_mode = keep_mode, g.blend_src = keep_src, g.blend_dst = keep_dst;
  apply_blend();
}
}  // namespace

void particles_release_gl() {
  for (GLuint& t : g_shape_tex)
    if (t) glDeleteTextures(1, &t), t = 0;
}

void particles_reset() {
  g_systems.clear();
  g_types.clear();
  effects_forget();
}

void particles_step() {
  per_step_visuals();
  for (PSystem& s : g_systems)
    if (s.alive && s.auto_update) update(s);
}

std::vector<double> particle_depths() {
  std::vector<double> out;
  for (const PSystem& s : g_systems)
    if (s.alive && s.auto_draw && std::find(out.begin(), out.end(), s.depth) == out.end()) out.push_back(s.depth);
  std::sort(out.rbegin(), out.rend());
  return out;
}

void particles_draw_at_depth(double depth) {
  for (const PSystem& s : g_systems)
    if (s.alive && s.auto_draw && s.depth == depth) draw_system(s);
}

}  // namespace engine::gfx

namespace engine {
using namespace gfx;

double part_system_create() {
  g_systems.emplace_back();
  return static_cast<double>(g_systems.size() - 1);
}
void part_system_destroy(double ps) {
  if (PSystem* s = sys(ps)) *s = PSystem{}, s->alive = false;
}
bool part_system_exists(double ps) { return sys(ps) != nullptr; }
void part_system_clear(double ps) {
  if (PSystem* s = sys(ps)) s->parts.clear(), s->emitters.clear();
}
void part_system_depth(double ps, double depth) {
  if (PSystem* s = sys(ps)) s->depth = depth;
}
void part_system_position(double ps, double x, double y) {
  if (PSystem* s = sys(ps)) s->x = x, s->y = y;
}
void part_system_automatic_update(double ps, bool on) {
  if (PSystem* s = sys(ps)) s->auto_update = on;
}
void part_system_automatic_draw(double ps, bool on) {
  if (PSystem* s = sys(ps)) s->auto_draw = on;
}
void part_system_update(double ps) {
  if (PSystem* s = sys(ps)) update(*s);
}
void part_system_drawit(double ps) {
  if (PSystem* s = sys(ps)) draw_system(*s);
}
void part_particles_create(double ps, double x, double y, double t, double n) {
  if (PSystem* s = sys(ps)) spawn(*s, x, y, static_cast<int>(t), static_cast<int>(n), 0, false);
}
void part_particles_create_colour(double ps, double x, double y, double t, int col, double n) {
  if (PSystem* s = sys(ps)) spawn(*s, x, y, static_cast<int>(t), static_cast<int>(n), col, true);
}
void part_particles_clear(double ps) {
  if (PSystem* s = sys(ps)) s->parts.clear();
}
double part_particles_count(double ps) {
  PSystem* s = sys(ps);
  return s ? static_cast<double>(s->parts.size()) : 0;
}

double part_type_create() {
  g_types.emplace_back();
  return static_cast<double>(g_types.size() - 1);
}
void part_type_destroy(double t) {
  if (PType* p = type(t)) p->alive = false;
}
bool part_type_exists(double t) { return type(t) != nullptr; }
void part_type_shape(double t, int shape) {
  if (PType* p = type(t)) p->shape = shape, p->sprite = -1;
}
void part_type_sprite(double t, int spr, bool animate, bool stretch, bool random) {
  if (PType* p = type(t)) p->sprite = spr, p->animate = animate, p->stretch = stretch, p->random_frame = random;
}
void part_type_size(double t, double mn, double mx, double incr, double wiggle) {
  if (PType* p = type(t)) p->size_min = mn, p->size_max = mx, p->size_incr = incr, p->size_wiggle = wiggle;
}
void part_type_scale(double t, double xs, double ys) {
  if (PType* p = type(t)) p->xscale = xs, p->yscale = ys;
}
void part_type_orientation(double t, double mn, double mx, double incr, double wiggle, bool relative) {
  if (PType* p = type(t))
    p->ang_min = mn, p->ang_max = mx, p->ang_incr = incr, p->ang_wiggle = wiggle, p->ang_relative = relative;
}
void part_type_colour1(double t, int c) {
  if (PType* p = type(t)) p->colour_mode = 1, p->col[0] = c;
}
void part_type_colour2(double t, int c1, int c2) {
  if (PType* p = type(t)) p->colour_mode = 2, p->col[0] = c1, p->col[1] = c2;
}
void part_type_colour3(double t, int c1, int c2, int c3) {
  if (PType* p = type(t)) p->colour_mode = 3, p->col[0] = c1, p->col[1] = c2, p->col[2] = c3;
}
void part_type_colour_mix(double t, int c1, int c2) {
  if (PType* p = type(t)) p->colour_mode = 4, p->col[0] = c1, p->col[1] = c2;
}
void part_type_colour_rgb(double t, double rmin, double rmax, double gmin, double gmax, double bmin, double bmax) {
  if (PType* p = type(t)) {
    p->colour_mode = 5;
    double r[6] = {rmin, rmax, gmin, gmax, bmin, bmax};
    std::copy(r, r + 6, p->range);
  }
}
void part_type_colour_hsv(double t, double hmin, double hmax, double smin, double smax, double vmin, double vmax) {
  if (PType* p = type(t)) {
    p->colour_mode = 6;
    double r[6] = {hmin, hmax, smin, smax, vmin, vmax};
    std::copy(r, r + 6, p->range);
  }
}
void part_type_alpha1(double t, double a) {
  if (PType* p = type(t)) p->alpha_n = 1, p->alpha[0] = a;
}
void part_type_alpha2(double t, double a1, double a2) {
  if (PType* p = type(t)) p->alpha_n = 2, p->alpha[0] = a1, p->alpha[1] = a2;
}
void part_type_alpha3(double t, double a1, double a2, double a3) {
  if (PType* p = type(t)) p->alpha_n = 3, p->alpha[0] = a1, p->alpha[1] = a2, p->alpha[2] = a3;
}
void part_type_blend(double t, bool additive) {
  if (PType* p = type(t)) p->additive = additive;
}
void part_type_life(double t, double mn, double mx) {
  if (PType* p = type(t)) p->life_min = mn, p->life_max = mx;
}
void part_type_step(double t, double n, double other) {
  if (PType* p = type(t)) p->step_n = n, p->step_type = static_cast<int>(other);
}
void part_type_death(double t, double n, double other) {
  if (PType* p = type(t)) p->death_n = n, p->death_type = static_cast<int>(other);
}
void part_type_speed(double t, double mn, double mx, double incr, double wiggle) {
  if (PType* p = type(t)) p->speed_min = mn, p->speed_max = mx, p->speed_incr = incr, p->speed_wiggle = wiggle;
}
void part_type_direction(double t, double mn, double mx, double incr, double wiggle) {
  if (PType* p = type(t)) p->dir_min = mn, p->dir_max = mx, p->dir_incr = incr, p->dir_wiggle = wiggle;
}
void part_type_gravity(double t, double amount, double dir) {
  if (PType* p = type(t)) p->grav = amount, p->grav_dir = dir;
}

double part_emitter_create(double ps) {
  PSystem* s = sys(ps);
  if (!s) return -1;
  s->emitters.emplace_back();
  return static_cast<double>(s->emitters.size() - 1);
}
static Emitter* emitter(double ps, double em) {
  PSystem* s = sys(ps);
  if (!s || !(em >= 0) || em >= static_cast<double>(s->emitters.size())) return nullptr;
  Emitter& e = s->emitters[static_cast<size_t>(em)];
  return e.alive ? &e : nullptr;
}
void part_emitter_destroy(double ps, double em) {
  if (Emitter* e = emitter(ps, em)) e->alive = false;
}
void part_emitter_region(double ps, double em, double x1, double x2, double y1, double y2, int shape, int distr) {
  if (Emitter* e = emitter(ps, em)) e->x1 = x1, e->x2 = x2, e->y1 = y1, e->y2 = y2, e->shape = shape, e->distr = distr;
}
void part_emitter_burst(double ps, double em, double t, double n) {
  Emitter* e = emitter(ps, em);
  PSystem* s = sys(ps);
  if (!e) return;
  int c = how_many(n);
  for (int i = 0; i < c; ++i) {
    double x, y;
    region_point(*e, x, y);
    spawn(*s, x, y, static_cast<int>(t), 1, 0, false);
  }
}
void part_emitter_stream(double ps, double em, double t, double n) {
  if (Emitter* e = emitter(ps, em)) e->stream_type = static_cast<int>(t), e->stream_n = n;
}

}  // namespace engine
