/*
 * Keeps a table of declared library functions and answers calls to them with 0 and a debug line,
 * loading and running nothing.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/io/files.h"

namespace engine {
namespace {

struct ExternalDef {
  std::string library, name;
  int argc = 0;
  bool freed = false;
};
std::vector<ExternalDef> g_defs;
int g_calls = 0;

}  // namespace

double external_define(const std::string& library, const std::string& name, int call_type, int result_type,
                       int argc, const std::vector<int>& arg_types) {
  // The id is the index in g_defs; freeing just marks entries, so earlier ids keep their meaning.
  g_defs.push_back({library, name, argc});
  return static_cast<double>(g_defs.size() - 1);
}

double external_call(double id, const std::vector<std::string>& args) {
  // Written as !(id >= 0) so that NaN is refused too, before the cast to an index.
  if (!(id >= 0) || id >= static_cast<double>(g_defs.size()) || id != std::floor(id)) return 0;
  const ExternalDef& d = g_defs[static_cast<size_t>(id)];
  if (d.freed) return 0;
  ++g_calls;
  show_debug_message("external " + d.name + " of " + d.library + " is not available here");
  return 0;
}

void external_free(const std::string& library) {
  for (ExternalDef& d : g_defs)
    if (d.library == library) d.freed = true;
}

int external_calls_made() { return g_calls; }

}  // namespace engine
