// Stand-in for the hub player while the lobby's is not in this branch: the Kid under
// the hub player's name, which is all the doors look for.
#include "player/objPlayer.h"

class objMirvoLobbyPlayer : public objPlayer {
  QLMR_OBJECT(objMirvoLobbyPlayer, objPlayer, 90950)
};
QLMR_REGISTER(objMirvoLobbyPlayer, d.sprite = sprPlayerIdle; d.mask = sprPlayerMask; d.persistent = true;
              d.depth = -10;);
