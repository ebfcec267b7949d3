#pragma once
// The clingable walls the Kid's tests use: the hazards' vines, and the
// bouncy-ball stage's gold vine, which the Kid knows by name.
#include "engine/engine.h"
#include "gimmicks/field_vines.h"
#include "stages/wexa/balls.h"
