/*
 * Moves the Kid between rooms, or between two spots in one room, when it touches a warp. The
 * collision handlers first match gravity where the warp has a grav value, then either destroy the
 * Kid, leaving the next room to supply one, or keep it and change its position. The edge trigger
 * reuses the plain room changer unless its smooth mode is on. Start warps set up the global game
 * state before leaving, and coloured warps use a latch so that an arrival does not send the Kid
 * straight back.
 */
#include "stageflow/objWarps.h"

#include "assets/ids/blocks.h"
#include "assets/ids/frame.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/save.h"
#include "frame/scripts.h"
#include "player/player.h"
#include "stageflow/shared.h"

using namespace engine;

namespace {
void destroyKids() {
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
}
std::string slotFile() { return "Data\\save" + engine::string(global.savenum); }
}  // namespace

void objRoomChanger::ev_create() {
  warpX = 0;
  warpY = 0;
  roomTo = rTemplate;
  grav = 1;
}

void objRoomChanger::col_objPlayer(objPlayer&) {
  if (rne(global.grav, grav)) sf::flipGrav();
  // Only the pair (0, 0) hands the Kid to the target room's player start.
  if (req(warpX, 0) && req(warpY, 0)) {
    destroyKids();
  } else {
    // The Kid is kept alive here and carries its new position into the target room.
    with<objPlayer>([&](objPlayer& p) {
      p.x = warpX;
      p.y = warpY;
    });
  }
  room_goto(static_cast<int>(roomTo));
}

void objOutsideRoomChanger::ev_create() {
  // The override replaces the parent's create event, so without this call roomTo would stay at -1.
  objRoomChanger::ev_create();
  smoothTransition = 0;
}

void objOutsideRoomChanger::col_objPlayer(objPlayer& other) {
  // The edges count as inside: in a room 800 wide, x = 800 does nothing yet.
  if (other.x >= 0 && other.x <= room_width && other.y >= 0 && other.y <= room_height) return;
  if (!truth(smoothTransition)) {
    objRoomChanger::col_objPlayer(other);
    return;
  }
  if (rne(global.grav, grav)) sf::flipGrav();
  // The sizes of the room being left, so the wrap is seamless between equal rooms.
  double dx = 0, dy = 0;
  // In a room 800 wide, x = -3 becomes 797 and x = 803 becomes 3. The pet is moved by the same
  // offset, so it keeps its place beside the Kid.
  if (other.x < 0) dx += room_width;
  if (other.x + dx > room_width) dx -= room_width;
  if (other.y < 0) dy += room_height;
  if (other.y + dy > room_height) dy -= room_height;
  other.x += dx;
  other.y += dy;
  sf::movePet(other, dx, dy);
  room_goto(static_cast<int>(roomTo));
}

void objWarpNext::ev_create() { grav = 1; }

void objWarpNext::col_objPlayer(objPlayer&) {
  if (rne(global.grav, grav)) sf::flipGrav();
  destroyKids();
  room_goto_next();
}

void objWarpAutosaveNext::col_objPlayer(objPlayer& other) {
  // Set before the room changes; a difficulty of 3 or more leaves the flag as it was.
  if (global.difficulty < 3) global.autosave = 1;
  objWarpNext::col_objPlayer(other);
}

void objWarpStart::ev_create() {
  dif = 4;
  difName = "Load Game";
}

void objWarpStart::ev_draw() {
  draw_self();
  draw_set_colour(c_black);
  draw_set_font(fDefault12);
  draw_set_halign(fa_center);
  draw_text(x + 16, y - 16, difName);
}

void objWarpStart::col_objPlayer(objPlayer&) {
  // A dif of 4 means loading the slot, and without a save file the touch kills the Kid. Other
  // values start a new game at that difficulty.
  if (req(dif, 4)) {
    if (file_exists(data_path(slotFile()))) scrLoadGame(true);
    else scrKillPlayer();
    return;
  }
  // The globals below change only once the new game has started; a failure kills the Kid and
  // leaves them alone.
  if (!frameStartNewGame(global.savenum)) {
    scrKillPlayer();
    return;
  }
  global.gameStarted = 1;
  global.autosave = 1;
  global.difficulty = dif;
  destroyKids();
  int to = room_exists(static_cast<int>(global.startRoom)) ? static_cast<int>(global.startRoom) : rLobbyReception;
  room_goto(to);
}

void objColoredWarp::ev_create() {
  image_speed = 0;
  num = 0;
  touchingPlayer = 0;
}

// Done at room start because num may be set by the placement's own code, which runs after the
// create event.
void objColoredWarp::ev_room_start() { image_index = num; }

void objColoredWarp::ev_end_step() {
  // The latch opens only when the Kid no longer overlaps this warp, so it must step off before
  // using it again.
  if (truth(touchingPlayer) && !place_meeting(*this, x, y, objPlayer::kIndex)) touchingPlayer = 0;
}

void objColoredWarp::col_objPlayer(objPlayer& other) {
  if (truth(touchingPlayer)) return;
  touchingPlayer = 1;
  // Latching the destination too stops it from firing on arrival. If more than two warps share a
  // number, the Kid ends at the last one visited.
  with<objColoredWarp>([&](objColoredWarp& w) {
    if (&w == this || rne(w.num, num)) return;
    double ox = other.x, oy = other.y;
    with<objPlayer>([&](objPlayer& p) {
      p.x = w.x + 16;
      p.y = w.y + 16;
    });
    sf::movePet(other, other.x - ox, other.y - oy);
    w.touchingPlayer = 1;
  });
}

void scrSetRoomChangerSmooth(Instance& warp, double value) {
  if (auto* w = warp.as<objOutsideRoomChanger>()) w->smoothTransition = value;
}

QLMR_REGISTER(objRoomChanger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 10;
              d.collide(&objRoomChanger::col_objPlayer););
QLMR_REGISTER(objWarp, d.sprite = sprWarp; d.depth = 0;);
QLMR_REGISTER(objOutsideRoomChanger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 10;
              d.collide(&objOutsideRoomChanger::col_objPlayer););
QLMR_REGISTER(objWarpNext, d.sprite = sprWarp; d.collide(&objWarpNext::col_objPlayer););
QLMR_REGISTER(objWarpAutosaveNext, d.sprite = sprWarp; d.collide(&objWarpAutosaveNext::col_objPlayer););
QLMR_REGISTER(objWarpStart, d.sprite = sprWarp; d.collide(&objWarpStart::col_objPlayer););
QLMR_REGISTER(objColoredWarp, d.sprite = sprColoredWarp; d.collide(&objColoredWarp::col_objPlayer););
