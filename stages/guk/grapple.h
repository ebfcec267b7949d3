#pragma once
// The Kid's grappling hook: firing, letting go, carried momentum and the swing.
// The Kid's own events call these at fixed points (player/player.h).
#include "player/objPlayer.h"

namespace guk {
// The player's left and right, swapped under inverted controls; a tap counts
// as held when the tap fix is on.
bool leftHeld();
bool rightHeld();
}  // namespace guk
