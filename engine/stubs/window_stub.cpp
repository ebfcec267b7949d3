// Temporary: the window runner lands with the renderer; delete this then.
#include "engine/app/app.h"

namespace engine {
int run_windowed(const AppOptions& opt) { return run_headless(opt); }
}  // namespace engine
