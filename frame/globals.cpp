#include "frame/globals.h"

Globals global;

namespace {
struct Hook {
  Hook() {
    engine::set_globals_hooks([](engine::VarSink& s) { global.dump(s); }, [] { global = Globals{}; });
  }
} hook;
}  // namespace
