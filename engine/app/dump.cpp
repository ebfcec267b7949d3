// The state dump: room, step, globals and every instance, as JSON.
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/core/internal.h"
#include "engine/core/value.h"
#include "engine/gfx/draw.h"
#include "engine/io/files.h"

namespace engine {

namespace {
using ojson = nlohmann::ordered_json;

// JSON has no NaN or infinity and the library would write null for both, so they are stored as the
// text real_to_string gives. A reader must expect a string in place of a number.
ojson num(double v) {
  if (std::isnan(v) || std::isinf(v)) return ojson(real_to_string(v));
  return ojson(v);
}

// JSON holds UTF-8 only: a byte that does not begin a valid sequence is written as the
// text \xNN (a string may hold any bytes: file contents, damaged saves).
std::string utf8_text(const std::string& s) {
  // The library's dump throws on invalid UTF-8 by default, so one damaged string would otherwise
  // lose the whole dump.
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    if (size_t n = utf8_sequence_length(s, i)) {
      out.append(s, i, n);
      i += n;
      continue;
    }
    static const char* hex = "0123456789ABCDEF";
    // Only one byte is skipped, so a valid sequence right after a bad byte is still found. The
    // unsigned cast keeps both hex indexes within 0 to 15: a stray byte 0xE9 gives 14 and 9,
    // written as \xE9.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
  }
  return out;
}

// Receives named values from globals_dump and dump_vars and stores each under its name in the JSON
// object it was built on. It holds a reference, so that object must outlive it, and a name put
// twice keeps the later value.
class JsonSink : public VarSink {
 public:
  explicit JsonSink(ojson& o) : o_(o) {}
  void put(std::string_view n, double v) override { o_[std::string(n)] = num(v); }
  void put(std::string_view n, const std::string& v) override { o_[std::string(n)] = utf8_text(v); }
  void put(std::string_view n, const std::vector<double>& v) override {
    ojson a = ojson::array();
    for (double d : v) a.push_back(num(d));
    o_[std::string(n)] = a;
  }
  void put(std::string_view n, const std::vector<std::string>& v) override {
    ojson a = ojson::array();
    for (const std::string& t : v) a.push_back(utf8_text(t));
    o_[std::string(n)] = a;
  }
  // Each row becomes its own array, so rows may differ in length.
  void put(std::string_view n, const std::vector<std::vector<double>>& v) override {
    ojson a = ojson::array();
    for (auto& row : v) {
      ojson r = ojson::array();
      for (double d : row) r.push_back(num(d));
      a.push_back(r);
    }
    o_[std::string(n)] = a;
  }

 private:
  ojson& o_;
};
}  // namespace

// Builds the dump from the world as it stands now, without stepping it. The ordered JSON type
// keeps keys in the order they are added here, so that order is also the order in the output.
std::string dump_json() {
  ojson root;
  root["room"] = room_get_name(room);
  root["step"] = world().step_count();
  root["room_width"] = num(room_width);
  root["room_height"] = num(room_height);
  root["room_speed"] = num(room_speed);
  root["view_enabled"] = view_enabled;
  // The views in use: with views enabled, those visible.
  ojson views = ojson::array();
  // With views disabled the loop ends at once, and "views" is still written, as an empty array.
  for (int v = 0; view_enabled && v < 8; ++v) {
    if (!view_visible[v]) continue;
    ojson o;
    o["view"] = v;
    o["view_visible"] = true;
    o["view_xview"] = num(view_xview[v]);
    o["view_yview"] = num(view_yview[v]);
    o["view_wview"] = num(view_wview[v]);
    o["view_hview"] = num(view_hview[v]);
    o["view_object"] = num(view_object[v]);
    // The kind followed: the object itself, or the object of the instance followed.
    double f = view_object[v];
    std::string followed;
    // Values from 100000 up are looked up as instance ids, smaller ones from 0 as object indexes,
    // and negative ones name nothing. The name also stays empty when the instance followed can no
    // longer be found.
    if (f >= 100000) {
      if (Instance* t = find_instance(f)) followed = object_get_name(t->object_index);
    } else if (f >= 0) {
      followed = object_get_name(static_cast<int>(f));
    }
    o["view_object_name"] = followed;
    views.push_back(o);
  }
  root["views"] = views;
  ojson g = ojson::object();
  JsonSink gs(g);
  globals_dump(gs);
  root["globals"] = g;
  ojson list = ojson::array();
  for (Instance* i : all_instances()) {
    // Destroyed instances can still be in the list and are left out. Inactive ones are kept and
    // told apart by "active".
    if (i->destroyed()) continue;
    ojson o;
    o["object"] = object_get_name(i->object_index);
    o["id"] = i->id;
    o["active"] = i->active();
    o["x"] = num(i->x);
    o["y"] = num(i->y);
    o["xprevious"] = num(i->xprevious);
    o["yprevious"] = num(i->yprevious);
    o["hspeed"] = num(i->hspeed);
    o["vspeed"] = num(i->vspeed);
    o["speed"] = num(i->speed);
    o["direction"] = num(i->direction);
    o["gravity"] = num(i->gravity);
    o["sprite_index"] = i->sprite_index;
    o["image_index"] = num(i->image_index);
    o["image_xscale"] = num(i->image_xscale);
    o["image_yscale"] = num(i->image_yscale);
    o["image_angle"] = num(i->image_angle);
    o["image_alpha"] = num(i->image_alpha);
    o["depth"] = num(i->depth);
    o["visible"] = i->visible;
    o["solid"] = static_cast<bool>(i->solid);
    // The collision box as the engine sees it, for reading where a run got stuck.
    o["bbox"] = {num(i->bbox_left()), num(i->bbox_top()), num(i->bbox_right()), num(i->bbox_bottom())};
    o["persistent"] = i->persistent;
    o["alarm"] = std::vector<int>(std::begin(i->alarm), std::end(i->alarm));
    ojson vars = ojson::object();
    // The object's own variables go into a nested object, so one that shares a name with a field
    // above cannot overwrite it.
    JsonSink vs(vars);
    i->dump_vars(vs);
    o["vars"] = vars;
    list.push_back(o);
  }
  root["instances"] = list;
  return root.dump(1);
}

// Opening empties a file already there. Binary mode keeps the line ends the same on every
// platform.
bool write_dump(const std::string& file) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f << dump_json() << "\n";
  return static_cast<bool>(f);
}

}  // namespace engine
