#pragma once
// The hub player as the loot boxes and the minigame see it: its kind for
// overlap tests, and its minigame invulnerability.
#include "engine/engine.h"

// Object index of the hub player, -1 when the game has none.
int hubPlayerKind();
// The hub player's minigame invulnerability steps, and their full length.
double hubPlayerIframes(engine::Instance& p);
double hubPlayerMaxIframes(engine::Instance& p);
void hubPlayerSetIframes(engine::Instance& p, double v);
