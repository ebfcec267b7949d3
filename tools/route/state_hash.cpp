// A hash of the world a run goes on from: two runs with the same hash at the same
// step, fed the same inputs from there, play the same from there.
#include <algorithm>
#include <cstring>

#include "engine/core/internal.h"
#include "engine/core/rng_internal.h"
#include "engine/engine.h"
#include "engine/gfx/draw.h"
#include "tools/route/route.h"

using namespace engine;

namespace route {

namespace {
// A 64-bit multiply-and-shift mix over each value's bits, with the names of the
// variables left out (the same object always lists the same names in the same order).
class Hasher : public VarSink {
 public:
  uint64_t h = 0x9e3779b97f4a7c15ull;
  void word(uint64_t w) {
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  void num(double v) {
    uint64_t w;
    std::memcpy(&w, &v, sizeof w);
    word(w);
  }
  void text(const std::string& v) {
    word(v.size());
    for (size_t i = 0; i < v.size(); i += 8) {
      uint64_t w = 0;
      std::memcpy(&w, v.data() + i, std::min<size_t>(8, v.size() - i));
      word(w);
    }
  }
  void put(std::string_view n, double v) override {
    // The Kid's hat and pet trail him by easing, which settles only slowly after a
    // jump is moved; they are drawn and never steer play.
    if (!n.empty() && (n[0] == 'h' || n[0] == 'p') && (n == "hat_x" || n == "hat_y" || n == "pet_x" || n == "pet_y"))
      return;
    num(v);
  }
  void put(std::string_view, const std::string& v) override { text(v); }
  void put(std::string_view, const std::vector<double>& v) override {
    word(v.size());
    for (double d : v) num(d);
  }
  void put(std::string_view, const std::vector<std::string>& v) override {
    word(v.size());
    for (const std::string& s : v) text(s);
  }
  void put(std::string_view n, const std::vector<std::vector<double>>& v) override {
    word(v.size());
    for (const auto& row : v) put(n, row);
  }
};
}  // namespace

uint64_t state_hash() {
  Hasher s;
  s.num(room);
  s.num(room_width);
  s.num(room_height);
  s.num(room_speed);
  for (int v = 0; v < 8; ++v)
    for (double d : {view_xview[v], view_yview[v], view_wview[v], view_hview[v], view_object[v], view_hspeed[v],
                     view_vspeed[v], background_x[v], background_y[v], background_hspeed[v], background_vspeed[v]})
      s.num(d);
  globals_dump(s);
  RandomState r = random_state();
  s.num(r.seed);
  s.num(static_cast<double>(r.calls));
  s.num(static_cast<double>(r.draws));
  for (Instance* i : all_instances()) {
    if (i->destroyed()) continue;
    for (double d : {static_cast<double>(i->object_index), static_cast<double>(i->id), i->active() ? 1.0 : 0.0,
                     i->x, i->y, i->xprevious, i->yprevious, i->xstart, i->ystart, static_cast<double>(i->hspeed),
                     static_cast<double>(i->vspeed), i->friction, i->gravity, i->gravity_direction,
                     static_cast<double>(i->sprite_index), i->image_index, i->image_speed, i->image_xscale,
                     i->image_yscale, i->image_angle, i->image_alpha, static_cast<double>(i->image_blend),
                     static_cast<double>(i->mask_index), i->depth, i->visible ? 1.0 : 0.0, i->solid ? 1.0 : 0.0,
                     i->persistent ? 1.0 : 0.0, static_cast<double>(i->path_index), i->path_position,
                     i->path_speed, i->path_scale, static_cast<double>(i->path_endaction),
                     static_cast<double>(i->timeline_index), i->timeline_position, i->timeline_speed,
                     i->timeline_running ? 1.0 : 0.0})
      s.num(d);
    for (const auto& a : i->alarm) s.num(static_cast<int>(a));
    i->dump_vars(s);
  }
  return s.h;
}

}  // namespace route
