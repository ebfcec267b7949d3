/*
 * Switches the player's dot size through global.dotkid and carries a copy of it between rooms. The
 * pick-up flips both the flag and the copy; at a room start the restorer writes its copy back, or
 * ends itself where no marker exists.
 */
#include "stages/doxenulvy/dotkid.h"

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/scripts.h"

using namespace engine;

void objDoxen_DotkidSwap::col_objPlayer(objPlayer& other) {
  global.dotkid = global.dotkid == 0 ? 1 : 0;
  scrSetPlayerMask(other);
  audio_play_sound(sndDotkidChange, 0, false);
  instance_destroy();
  with<objDoxen_DotkidRestorer>([](objDoxen_DotkidRestorer& r) { r.dotkid = r.dotkid == 0 ? 1 : 0; });
}

void objDoxen_DotkidRestorer::ev_create() {
  // A newcomer gives way to the restorer already carried along.
  if (instance_number<objDoxen_DotkidRestorer>() > 1) instance_destroy();
  dotkid = global.dotkid;
  prevRoom = room;
}

void objDoxen_DotkidRestorer::ev_begin_step() {
  if (!scrButtonCheckPressed(global.restartButton)) return;
  dotkid = 0;
  global.dotkid = 0;
}

void objDoxen_DotkidRestorer::ev_room_start() {
  if (!instance_exists<objDoxen_DotkidRestorerMarker>()) {
    instance_destroy();
    return;
  }
  // Only a change of room brings the size back; starting the same room again clears the copy and
  // leaves the flag alone.
  if (prevRoom != room) {
    global.dotkid = dotkid;
    with<objPlayer>([](objPlayer& p) { scrSetPlayerMask(p); });
    prevRoom = room;
  } else {
    dotkid = 0;
  }
}

QLMR_REGISTER(objDoxen_DotkidSwap, d.sprite = sprDotkidChanger; d.collide(&objDoxen_DotkidSwap::col_objPlayer););
QLMR_REGISTER(objDoxen_DotkidRestorer, d.persistent = true;);
QLMR_REGISTER(objDoxen_DotkidRestorerMarker, d.visible = true;);
