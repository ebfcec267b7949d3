#pragma once
// Scripts of the Kid that other subsystems call.
#include "engine/engine.h"

// Every death of the Kid goes through here.
void scrKillPlayer();
