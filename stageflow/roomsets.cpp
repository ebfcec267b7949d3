/*
 * Tells which stage the current room belongs to by comparing the engine's `room` with lists of
 * room indices, and turns cosmetic numbers into sprites. Short lists are written out as ids, while
 * numbered runs go through Numbered, which each function using it keeps as a static filled on its
 * first call. Nothing here changes game state, though scrIsDravelRoom also looks at which control
 * objects exist.
 */
#include "stageflow/roomsets.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/links.h"
#include "stageflow/shared.h"

using namespace engine;

namespace {
bool inSet(std::initializer_list<int> rooms) {
  for (int r : rooms)
    if (room == r) return 1;
  return 0;
}
// Rooms named prefix + first .. prefix + last, numbered with at least `width` digits;
// looked up once, since the room table never changes.
struct Numbered {
  std::vector<int> rooms;
  // A number with no room of that name is skipped, so a run may have gaps. With width 2, 7 is
  // looked up as prefix + "07" and 12 as prefix + "12".
  Numbered(const char* prefix, int first, int last, int width = 1) {
    for (int i = first; i <= last; ++i) {
      std::string n = std::to_string(i);
      while (static_cast<int>(n.size()) < width) n = "0" + n;
      int r = room_get_index(prefix + n);
      if (r >= 0) rooms.push_back(r);
    }
  }
  bool has() const {
    for (int r : rooms)
      if (room == r) return true;
    return false;
  }
};
}  // namespace

// The room table must be loaded before the first call: a name not found then stays out of the
// static set.
bool scrIsUvvollStage() { static const Numbered set("rGlent", 1, 7);
  return set.has(); }

bool scrIsBedoRoom() {
  return inSet({rstage0, rstage1, rstage2, rstage3, rstage4, rstage5, rstage6, rstage7, rstageEnd, rstageFin});
}

bool scrIsBevuRoom() { static const Numbered set("rBevuDromStage", 1, 14);
  return set.has(); }

bool scrIsRuvoRoom() { return inSet({rRuvoEditor, rRuvoTutorial, rRuvoLayout}); }

bool scrIsDuudRoom() { static const Numbered set("room", 45, 75);
  return room == rDuud1 || set.has(); }

bool scrIsTulmoRoom() {
  return inSet({rTulmo00, rTulmo00_2, rTulmo01, rTulmo01_2, rTulmo01_Secret, rTulmo02, rTulmo03_Intro, rTulmo03,
                rTulmo03_2});
}

bool scrIsDravelRoom() {
  static const Numbered set("rGUKRoom", 1, 25, 2);
  if (set.has()) return true;
  if (inSet({rGUKRoomSwitchOff, rGUKRoomSwitchOn, rGUKRoomBoss, rGUKRoomChase})) return true;
  // The star stage that lends the grapple, while the Kid is not riding Yoshi.
  if (room == rStarLevel2 && sf::kindExists("objGrappleControl") && !sf::kindExists("objYoshiControl")) return true;
  return false;
}

// rStarLevel2 counts here even while scrIsDravelRoom claims it too, so the two answers are not
// exclusive.
bool scrIsStarStage() {
  return inSet({rStarLevel1, rStarLevel2, rStarLevel3, rStarLevel4, rStarLevel5, rStarLevel6});
}

bool scrIsFinalStage() { return inSet({rFinalStage, rFinalStagePart2, rFinalStageChase, rFinalBoss, rFinalBoss2}); }

double scrGetCosmeticHatSprite(double hat) {
  const int hats[] = {sprMirvoHatSombrero, sprMirvoHatMotherClucker, sprMirvoHatOldPC,   sprMirvoHatOongaBoonga,
                      sprMirvoHatDuality,  sprMirvoHatPropellerHat,  sprMirvoHatClownFace, sprMirvoHatBlorb,
                      sprMirvoHatCyberHead, sprMirvoHatGhoul,        sprMirvoHatChair,   sprMirvoHatBurger,
                      sprMirvoHatCrusher,  sprMirvoHatCrown};
  double n = std::trunc(hat);
  // The limit is the table's length and must change with it. 13.9 gives entry 13, -0.5 truncates
  // to 0 and gives the first hat, 14 gives -1.
  if (n < 0 || n >= 14) return -1;
  return hats[static_cast<int>(n)];
}

double scrGetCosmeticPetSprite(double pet) {
  const int pets[] = {sprMirvoPetGhosty, sprMirvoPetFenksBall, sprMirvoPetTrollBuddy, sprMirvoPetRNG};
  double n = std::trunc(pet);
  if (n < 0 || n >= 4) return -1;
  return pets[static_cast<int>(n)];
}
