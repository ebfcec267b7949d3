#include "stages/dream/gim/dream_hooks.h"

#include "stages/dream/transition.h"

using namespace engine;

// The real frame by default; tests swap in counters.
namespace dreamgim {
void (*dreamStartTransition)() = [] { dream::startTransition(); };
bool (*dreamTransitionRunning)() = [] { return instance_exists<objFenkTransition>(); };
void (*dreamGotoNext)() = [] { room_goto_next(); };
}  // namespace dreamgim
