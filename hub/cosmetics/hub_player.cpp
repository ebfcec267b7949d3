/*
 * Lets callers reach the lobby player without its header. The accessors cast without a check, so
 * pass them only instances of the kind returned here.
 */
#include "hub/cosmetics/hub_player.h"

#include "hub/lobby/lobby_player.h"

using namespace engine;

int hubPlayerKind() { return objMirvoLobbyPlayer::kIndex; }

double hubPlayerIframes(Instance& p) { return static_cast<objMirvoLobbyPlayer&>(p).mg_iframes; }
double hubPlayerMaxIframes(Instance& p) { return static_cast<objMirvoLobbyPlayer&>(p).mg_max_iframes; }
void hubPlayerSetIframes(Instance& p, double v) { static_cast<objMirvoLobbyPlayer&>(p).mg_iframes = v; }
