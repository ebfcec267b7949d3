// Temporary do-nothing definitions so everything links before the module lands.
// The module owner deletes this file when the real definitions exist.
#include "engine/assets/assets.h"
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace engine {
int asset_get_index(const std::string& name) { return -1; }
}
