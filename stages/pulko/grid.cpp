#include "stages/pulko/grid.h"

#include <string>

#include "assets/ids/blocks.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/shared.h"

using namespace engine;

namespace {
constexpr double kRoomW = 800, kRoomH = 608;

// Two digits from the name, counted from 0; -1 when they are not digits.
int twoDigits(const std::string& s, size_t at) {
  if (s.size() < at + 2 || !isdigit(static_cast<unsigned char>(s[at])) ||
      !isdigit(static_cast<unsigned char>(s[at + 1])))
    return -1;
  return (s[at] - '0') * 10 + (s[at + 1] - '0');
}
}  // namespace

int scrPulkoGridRoom(int column, int row) {
  if (column < 0 || row < 0) return -1;
  return room_get_index("rPulko" + std::to_string(column) + std::to_string(row));
}

void objPulkoOutsideRoomChanger::ev_create() {
  objRoomChanger::ev_create();
  smoothTransition = 1;
  strRoomTo = room_get_name(room);
  xx = twoDigits(strRoomTo, 6);
  yy = twoDigits(strRoomTo, 8);
  // The placed position says which edge, whatever the room's size.
  if (x == -32) xx -= 1;
  if (x == kRoomW) xx += 1;
  if (y == -32) yy -= 1;
  if (y == kRoomH) yy += 1;
  roomTo = scrPulkoGridRoom(static_cast<int>(xx), static_cast<int>(yy));
}

void objPulkoOutsideRoomChanger::col_objPlayer(objPlayer& other) {
  if (other.x >= 0 && other.x <= room_width && other.y >= 0 && other.y <= room_height) return;
  // No neighbour there (the strip above the far right room): a death, never a jump to nowhere.
  if (roomTo < 0) {
    scrKillPlayer();
    return;
  }
  if (!truth(smoothTransition)) {
    objRoomChanger::col_objPlayer(other);
    return;
  }
  double dx = 0, dy = 0;
  if (other.x < 0) dx += room_width;
  if (other.x + dx > room_width) dx -= room_width;
  if (other.y < 0) dy += room_height;
  if (other.y + dy > room_height) dy -= room_height;
  other.x += dx;
  other.y += dy;
  sf::movePet(other, dx, dy);
  room_goto(static_cast<int>(roomTo));
}

QLMR_REGISTER(objPulkoOutsideRoomChanger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 10;
              d.collide(&objPulkoOutsideRoomChanger::col_objPlayer););
