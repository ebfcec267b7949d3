#pragma once
// The root of everything that kills the Kid on touch. It has no code: the Kid's
// collision with this kind (and so with every descendant) calls scrKillPlayer.
#include "engine/engine.h"

class objPlayerKiller : public engine::Instance {
  QLMR_OBJECT(objPlayerKiller, engine::Instance, 228)
};
