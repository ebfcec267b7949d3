#include "hub/cosmetics/hub_player.h"

#include <unordered_map>

using namespace engine;

int hubPlayerKind() { return object_get_index("objMirvoLobbyPlayer"); }

// Kept here until the hub player carries its own counter.
namespace {
std::unordered_map<double, double>& iframes() {
  static std::unordered_map<double, double> m;
  return m;
}
}  // namespace

double hubPlayerIframes(Instance& p) {
  auto it = iframes().find(p.id);
  return it == iframes().end() ? 0 : it->second;
}
double hubPlayerMaxIframes(Instance&) { return 20; }
void hubPlayerSetIframes(Instance& p, double v) { iframes()[p.id] = v; }
