// Where the doors stand on every hub floor. The floors themselves (with their hub
// spawns, just left of each elevator so a ride arrives there) are laid out by their
// own areas, which call placeHubDoors at the end of each room. Every door's bottom
// rests on its floor top; the y given is its origin, which differs by kind.
#include <string>
#include <vector>

#include "assets/ids/davok.h"
#include "assets/rooms.h"
#include "hub/doors/doors.h"
#include "hub/hub_links.h"

using namespace engine;

namespace {

struct Floor {
  int room;
  double elevatorX, floorTop;
  int firstStage;
  std::vector<double> doorXs;
};

const std::vector<Floor>& floors() {
  static const std::vector<Floor> kFloors = {
      {rLobbyFloor6, 144, 752, 0, {336, 496, 656, 816, 976}},
      {rLobbyFloor5, 144, 368, 5, {368, 592, 816, 1040, 1264, 1488}},
      {rLobbyFloor4, 144, 752, 11, {352, 544, 736, 928, 1120, 1312}},
      // The last door stands clear of the pool (x 1120 to 1311).
      {rLobbyFloor3, 144, 368, 17, {320, 480, 640, 800, 960, 1488}},
      {rLobbyFloor2, 144, 560, 23, {368, 576, 784, 992, 1200, 1408}},
      {rLobbyFloor1, 144, 368, 29, {336, 480, 624, 768, 912, 1056}},
  };
  return kFloors;
}

// The star doors by tier, left to right; the floor tops are 1488, 1216 and 896.
struct StarDoorSpot {
  double x, y;
};
constexpr StarDoorSpot kStarDoors[6] = {{560, 1456}, {992, 1456}, {400, 1184}, {992, 1184}, {400, 864}, {992, 864}};
const int kStarRooms[6] = {rStarLevel1, rStarLevel2, rStarLevel3, rStarLevel4, rStarLevel5, rStarLevel6};
// The makers' column of the table's star and final rows, so the title card agrees with the pause menu.
const char* const kHouseMaker = "The Hotel Staff";

template <class Door>
void tagDoor(RoomDef& r, double x, double y, int to, double sx, double sy, const char* tag) {
  r.place<Door>(x, y, [to, sx, sy, tag](Door& d) {
    d.room_id = to;
    d.spawn_x = sx;
    d.spawn_y = sy;
    d.tag_text = tag;
  });
}

void starFloor(RoomDef& r) {
  // Bottom tier: the way in from the secret floor, the elevator beside it (clear of the
  // speed orb and of the character at 320), and the first two star doors.
  tagDoor<objMirvoLobbyGrandDoor>(r, 160, 1440, rLobbyBonusFloor, 1953, 311, "Secret Floor");
  r.place<objMirvoLobbyElevator>(80, 1488);
  for (int k = 1; k <= 6; ++k) {
    const StarDoorSpot& s = kStarDoors[k - 1];
    int to = kStarRooms[k - 1];
    r.place<objMirvoLobbyStarStageDoor>(s.x, s.y, [k, to](objMirvoLobbyStarStageDoor& d) {
      d.stage = 34 + k;
      d.room_id = to;
      d.stage_name = "Star Stage " + std::to_string(k);
      d.creator_name = kHouseMaker;
      d.star_number = k - 1;
      d.difficulty = k + 2;
    });
  }
  // Fourth tier: the minigame floor; coming back puts the player just right of this door.
  tagDoor<objMirvoLobbyMinigameDoor>(r, 656, 464, rMinigameFloor, -1, -1, "Minigame");
  // Top tier: the final door under its slots, and the return marker on the door's return point.
  r.place<objMirvoLobbyFinalStageDoor>(696, 192, [](objMirvoLobbyFinalStageDoor& d) {
    d.stage = 41;
    d.room_id = rFinalStage;
    d.stage_name = "The Last Door";
    d.creator_name = kHouseMaker;
  });
  r.place<objMirvoCrystalStarSlots>(696, 104);
  r.place<objRoomStartDestroyStars>(680, 200);
  r.place<obj3DFloor>(0, -32);
  r.place<objMirvoStarFloorFallingStars>(0, -64);
  r.place<objMirvoStarFloorIdleStars>(0, -96);
}

}  // namespace

void placeHubDoors(RoomDef& r, int room) {
  for (const Floor& f : floors()) {
    if (f.room != room) continue;
    r.place<objMirvoLobbyElevator>(f.elevatorX, f.floorTop);
    for (size_t i = 0; i < f.doorXs.size(); ++i) {
      int stage = f.firstStage + static_cast<int>(i);
      r.place<objMirvoLobbyStageDoor>(f.doorXs[i], f.floorTop, [stage](objMirvoLobbyStageDoor& d) { d.stage = stage; });
    }
    return;
  }
  if (room == rLobbyReception) {
    r.place<objMirvoLobbyElevator>(1856, 368);
    tagDoor<objMirvoLobbyReceptionDoor>(r, 144, 368, rLobbyGallery, -1, -1, "Gallery");
  } else if (room == rLobbyGallery) {
    tagDoor<objMirvoLobbyReceptionDoor>(r, 144, 1368, rLobbyReception, 145, 359, "Reception");
  } else if (room == rLobbyBonusFloor) {
    r.place<objMirvoLobbyElevator>(144, 320);
    tagDoor<objMirvoLobbyGrandDoor>(r, 1952, 272, rStarFloor, -1, -1, "Star Floor");
  } else if (room == rMinigameFloor) {
    r.place<objMirvoLobbyMinigameDoor>(400, 976, [](objMirvoLobbyMinigameDoor& d) {
      d.room_id = rStarFloor;
      d.spawn_x = 680;
      d.spawn_y = 452;
      d.tag_text = "Star Floor";
    });
  } else if (room == rStarFloor) {
    starFloor(r);
  }
}
