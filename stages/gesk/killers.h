#pragma once
// The room-only stage's one object of its own: a small round killer.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

// Kills by touch like every killer; no events.
class objGesk_SpikeNo : public objPlayerKiller {
  QLMR_OBJECT(objGesk_SpikeNo, objPlayerKiller, 32000)
};
