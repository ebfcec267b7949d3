/*
 * Starts the room's BGM at room start, unless it still holds -2 from creation.
 */
#include "frame/objPlayMusic.h"

#include "assets/ids/frame.h"
#include "frame/scripts.h"

void objPlayMusic::ev_create() { BGM = -2; }

void objPlayMusic::ev_room_start() {
  if (engine::rne(BGM, -2)) scrPlayMusic(BGM, true);
}

QLMR_REGISTER(objPlayMusic, d.sprite = sprPlayMusic; d.visible = false; d.depth = 0;);
