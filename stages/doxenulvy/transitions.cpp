/*
 * Sends the player to roomTo in three ways built on objRoomChanger: by crossing a room's edge,
 * after a delay, or through a fade to white. The edge and whitening changers ignore a touch until
 * the player's position lies outside the room. The edge changer also tells the water level to
 * carry its height into the next room, and can wrap the player round to the opposite side.
 */
#include "stages/doxenulvy/transitions.h"

#include "assets/ids/blocks.h"
#include "frame/globals.h"
#include "stages/doxenulvy/water.h"
#include "stageflow/shared.h"

using namespace engine;

namespace {
// The edges themselves count as inside, so a player at exactly x 0 or room_width has not left yet.
bool inside(const objPlayer& k) { return k.x >= 0 && k.x <= room_width && k.y >= 0 && k.y <= room_height; }
}  // namespace

void objDoxen_RoomTransition::ev_create() {
  objRoomChanger::ev_create();
  smoothTransition = 0;
}

void objDoxen_RoomTransition::col_objPlayer(objPlayer& other) {
  if (inside(other)) return;
  // The next room takes over the water's height.
  with<objDoxen_WaterLevel>([](objDoxen_WaterLevel& w) { w.resetLevel = 0; });
  if (smoothTransition != 1) {
    objRoomChanger::col_objPlayer(other);
    return;
  }
  // Gravity is settled before the position is noted, so the pet's shift below measures just the
  // wrap.
  if (rne(global.grav, grav)) sf::flipGrav();
  double x0 = other.x, y0 = other.y;
  // Leaving at x -3 in a room 800 wide puts him at 797, and the pet moves by the same 800. The
  // sizes are those of the room being left.
  if (other.x < 0) other.x += room_width;
  if (other.x > room_width) other.x -= room_width;
  if (other.y < 0) other.y += room_height;
  if (other.y > room_height) other.y -= room_height;
  sf::movePet(other, other.x - x0, other.y - y0);  // his pet comes along, as through the outside changers
  room_goto(static_cast<int>(roomTo));
}

void objDoxen_DelayWarp::ev_create() {
  objRoomChanger::ev_create();
  canWarp = 0;
  // Touches in the first 50 steps do nothing; a player still touching it afterwards is then taken
  // through.
  alarm[0] = 50;
}

void objDoxen_DelayWarp::ev_alarm(int n) {
  if (n == 0) canWarp = 1;
}

void objDoxen_DelayWarp::col_objPlayer(objPlayer& other) {
  if (canWarp == 1) objRoomChanger::col_objPlayer(other);
}

void objDoxen_WhitenTransition::ev_create() {
  objRoomChanger::ev_create();
  active = 0;
  smoothTransition = 0;
}

void objDoxen_WhitenTransition::col_objPlayer(objPlayer& other) {
  if (inside(other)) return;
  // Removed, not killed: no death is counted.
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  // With the player gone no further touch can restart this alarm, so it runs out and changes the
  // room.
  alarm[0] = 50;
  active = 1;
}

void objDoxen_WhitenTransition::ev_draw_end() {
  if (active == 0) return;
  // The alarm counts down from 50, so the white goes from clear through 0.5 at 25 to solid at 0.
  draw_set_alpha(1 - alarm[0] / 50.0);
  draw_rectangle_colour(view_xview[0], view_yview[0], view_xview[0] + 800, view_yview[0] + 608, c_white, c_white,
                        c_white, c_white, false);
  draw_set_alpha(1);
}

void objDoxen_WhitenTransition::ev_alarm(int n) {
  if (n == 0) room_goto(static_cast<int>(roomTo));
}

QLMR_REGISTER(objDoxen_RoomTransition, d.sprite = sprTriggerMask; d.visible = false; d.depth = 10;
              d.collide(&objDoxen_RoomTransition::col_objPlayer););
QLMR_REGISTER(objDoxen_DelayWarp, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objDoxen_DelayWarp::col_objPlayer););
// Visible, unlike the two changers above, because its draw event has to run; the very low depth
// puts the white over the scene.
QLMR_REGISTER(objDoxen_WhitenTransition, d.sprite = sprTriggerMask; d.visible = true; d.depth = -999999;
              d.collide(&objDoxen_WhitenTransition::col_objPlayer););
