/*
 * Resolves names to engine indices and answers questions about the instances behind them. The
 * three index functions each keep their own cache, and the instance helpers go through obj()
 * first, so an unknown name ends in false, nullptr or no call. Variables are read by letting the
 * instance dump all its values into a sink that keeps one.
 */
#include "player/lookup.h"

#include "stageflow/roomsets.h"

#include <string>
#include <unordered_map>

#include "engine/core/name_map.h"

namespace kid {

namespace {
using NameCache = engine::NameMap<int>;

// Each caller passes its own static cache, so an object and a room of the same name cannot mix up
// their indices.
template <class F>
int cached(NameCache& cache, std::string_view name, F find) {
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  int v = find(name);
  // Unknown names stay uncached: a registry that is still filling may know them later.
  if (v >= 0) cache.emplace(std::string(name), v);
  return v;
}

// Receives an instance's dump and keeps the number whose name matches. Text and lists are ignored,
// so asking for one of those reads as 0. want_ is a view, so the name must outlive the sink, as it
// does within var().
class OneVar : public engine::VarSink {
 public:
  explicit OneVar(std::string_view want) : want_(want) {}
  void put(std::string_view n, double v) override {
    if (n == want_) value = v;
  }
  void put(std::string_view, const std::string&) override {}
  void put(std::string_view, const std::vector<double>&) override {}
  void put(std::string_view, const std::vector<std::string>&) override {}
  void put(std::string_view, const std::vector<std::vector<double>>&) override {}
  double value = 0;

 private:
  std::string_view want_;
};
}  // namespace

int obj(std::string_view name) {
  static NameCache cache;
  return cached(cache, name, [](std::string_view n) { return engine::object_get_index(n); });
}

int asset(std::string_view name) {
  static NameCache cache;
  return cached(cache, name, [](std::string_view n) { return engine::asset_get_index(std::string(n)); });
}

int roomIndex(std::string_view name) {
  static NameCache cache;
  return cached(cache, name, [](std::string_view n) { return engine::room_get_index(n); });
}

bool inRoom(std::string_view name) {
  int r = roomIndex(name);
  // Without the test for r, an unknown room's -1 would be compared with the current room.
  return r >= 0 && engine::room == r;
}

bool meet(const engine::Instance& self, double x, double y, std::string_view name) {
  int k = obj(name);
  return k >= 0 && engine::place_meeting(self, x, y, k);
}

engine::Instance* placeAt(const engine::Instance& self, double x, double y, std::string_view name) {
  int k = obj(name);
  return k >= 0 ? engine::instance_place(self, x, y, k) : nullptr;
}

bool exists(std::string_view name) {
  int k = obj(name);
  return k >= 0 && engine::instance_exists(k);
}

engine::Instance* firstOf(std::string_view name) {
  int k = obj(name);
  return k >= 0 ? engine::instance_find(k, 0) : nullptr;
}

void withName(std::string_view name, const std::function<void(engine::Instance&)>& fn) {
  int k = obj(name);
  if (k >= 0) engine::with(k, fn);
}

double var(const engine::Instance& inst, std::string_view name) {
  OneVar s(name);
  inst.dump_vars(s);
  return s.value;
}

// Takes the -1 of a failed asset() lookup directly, so callers need no test of their own.
double play(int snd) { return snd >= 0 ? engine::audio_play_sound(snd, 0, false) : -1; }

bool isBedoRoom() { return scrIsBedoRoom(); }

}  // namespace kid
