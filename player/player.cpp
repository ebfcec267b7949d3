#include "player/player.h"

#include "player/objPlayer.h"

// Least form until the Kid's subsystem fills it in.
void scrKillPlayer() {
  engine::with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
}
