// Every room of the stage places exactly the objects its description counts.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/engine.h"

using namespace engine;

namespace {

using Counts = std::map<std::string, int>;

// Each room's placements are tallied by object name and compared with a hand-written list.
// placed() builds the tally from the room definition, without starting the room, while the test
// parses the matching text of kRooms into a map of the same type. The two maps must be equal as a
// whole, so a missing object, an extra one or a wrong number all fail, and the order of entries
// does not matter. Positions and creation settings are not compared, only counts and the room's
// size. Adding or removing an object in a room therefore means changing its line here too.
Counts placed(const char* roomName) {
  Counts c;
  const RoomDef* d = room_def(room_get_index(roomName));
  // An unknown room gives an empty tally instead of reading through a null pointer.
  if (!d) return c;
  // A name seen for the first time starts from 0, so the map holds just the objects that occur,
  // each with at least 1. An entry written as "name 0" in the table could therefore never match.
  for (const Placement& p : d->instances) ++c[object_get_name(p.object)];
  return c;
}

// One row of the table: the room's name as room_get_index knows it, its size in pixels, and the
// expected tally as text.
struct RoomCase {
  const char* room;
  double w, h;
  const char* counts;  // "object n; object n; ..."
};

// Adjacent string literals join into one text, so a list may run over several lines as long as
// each piece but the last ends in a semicolon. A name given twice is not summed, the later number
// wins.
const RoomCase kRooms[] = {
    {"rTulmo00", 800, 608, "objBlock 10; objOutsideRoomChanger 1; objPlayMusic 1; objPlayerStart 1"},
    {"rTulmo00_2", 800, 1216,
     "objBlock 7; objOutsideRoomChanger 1; objPlayerStart 1; objTulmoParticleBackground 1; objTulmoSetBackground 1; "
     "objTulmoSetMusic 1; objTulmoSmoothCamera 1; objTulmoThemeController 1"},
    {"rTulmo01", 2400, 608,
     "objBlock 53; objSpikeUp 18; objMiniUp 9; objSpikeDown 9; objTulmoLavaWall_H 8; objTulmoVineR 8; "
     "objSpikeLeft 6; objTulmoVineL 6; objTulmoEnemy_1 5; objMiniDown 4; objSheepBlockY 4; objSpikeRight 4; "
     "objTulmoBarrel 4; objJumpSpike_UpOut 3; objKidBlockUp 3; objSheepSpikeR 3; objTulmoCircle 3; "
     "objTulmoRTM_Warp 3; objGreenBeam 2; objRotateKidDown 2; objRotateKidUp 2; objSave 2; objTulmoWall 2; "
     "objWalljumpL 2; objJumpSpikesBehindTiles 1; objPlayerStart 1; objPurpleBeam 1; objSaveBlocker 1; "
     "objSaveFlip 1; objSheepBlockR 1; objTulmoParticleBackground 1; objTulmoSetBackground 1; "
     "objTulmoSetMusic 1; objTulmoSmoothCamera 1; objTulmoThemeController 1; objYellowVineL 1"},
    {"rTulmo01_2", 1600, 608,
     "objBlock 15; objTulmoLavaWall_H 15; objTulmoIceWall_H 12; objTulmoRTM_Warp 3; objPlayerStart 1; "
     "objTulmoParticleBackground 1; objTulmoSetBackground 1; objTulmoSetMusic 1; objTulmoSmoothCamera 1; "
     "objTulmoSwitchState 1; objTulmoThemeController 1"},
    {"rTulmo01_Secret", 800, 608,
     "objBlock 5; objPlayerStart 1; objTulmoParticleBackground 1; objTulmoRTM_Warp 1; objTulmoSetBackground 1; "
     "objTulmoSetMusic 1; objTulmoThemeController 1; objVashmereSecretItem 1"},
    {"rTulmo03_Intro", 800, 608,
     "objMovingPlatform 1; objSave 1; objTulmoBarrelPlayerLaunch 1; objTulmoMusicChange 1; "
     "objTulmoSetBackground 1; objTulmoSetMusic 1; objTulmoThemeController 1; objTulmoWall 1"},
    {"rTulmo02", 800, 3040,
     "objMiniUp 58; objBlock 55; objTulmoVineR 33; objMiniDown 32; objTulmoVineL 18; objTulmoEnemy_1 17; "
     "objMiniLeft 13; objTulmoIceWall_V 12; objMiniRight 8; objTulmoBarrel 7; objCLaserOnH 6; objPurpleVineR 6; "
     "objTulmoWall 6; objTulmoBlockTriggerFadeIn 5; objTulmoCircle 5; objMovingPlatform 4; objRotateKidDown 4; "
     "objSave 4; objCLaserOffH 3; objCLaserOnV 3; objFireVineL 3; objKidBlockDown 3; objRotateKidUp 3; "
     "objTulmoSwitchState 3; objSpikeRight 2; objCLaserSwitch 1; objFreeTrigger 1; objOutsideRoomChanger 1; "
     "objPlayerStart 1; objSaveBlocker 1; objSpikeLeft 1; objTulmoDeactivateRegion 1; objTulmoEnemy_2 1; "
     "objTulmoMusicChange 1; objTulmoParticleBackground 1; objTulmoRTM_Warp 1; objTulmoSetBackground 1; "
     "objTulmoSetMusic 1; objTulmoSmoothCamera 1; objTulmoThemeController 1; objYellowVineL 1"},
    {"rTulmo03", 2400, 608,
     "objBlock 59; objMiniUp 26; objTulmoTriggerVisible 8; objTulmoBlockTriggerFadeIn 7; objTulmoVineL 7; "
     "objSpikeDown 6; objTulmoBlockTriggerFadeOut 6; objTulmoWall 6; objSpikeUp 5; objTulmoEnemy_1 5; "
     "objFreeTrigger 4; objTulmoFinalSegment_Depth 4; objTulmoFinalSegment_Top 4; objTulmoSwitchState 4; "
     "objRotateKidUp 3; objColoredWarp 2; objMiniDown 2; objSpikeLeft 2; objSpikeRight 2; objMovingPlatform 1; "
     "objPlayerStart 1; objRotateKidDown 1; objSave 1; objSaveBlocker 1; objTulmoCircle 1; "
     "objTulmoParticleBackground 1; objTulmoRTM_Warp 1; objTulmoSetBackground 1; objTulmoSetMusic 1; "
     "objTulmoSmoothCamera 1; objTulmoThemeController 1; objVashmereSecretItem 1"},
    {"rTulmo03_2", 3200, 608,
     "objBlock 47; objTulmoIceWall_H 36; objTulmoLavaWall_H 36; objTulmoIceWall_V 20; objMiniUp 18; "
     "objTulmoSwitchState 8; objTulmoEnemy_1 6; objGreenBeam 2; objTulmoFinalSegment_Depth 2; "
     "objTulmoFinalSegment_Top 2; objFreeTrigger 1; objMovingPlatform 1; objPlayerStart 1; objPurpleBeam 1; "
     "objSave 1; objTulmoBarrel 1; objTulmoCircle 1; objTulmoParticleBackground 1; objTulmoRTM_Warp 1; "
     "objTulmoSetBackground 1; objTulmoSetMusic 1; objTulmoSmoothCamera 1; objTulmoThemeController 1; "
     "objTulmoTransitionFinal 1; objYellowBeam 1"},
};

TEST(TulmoRooms, EachRoomPlacesWhatItsDescriptionCounts) {
  for (const RoomCase& rc : kRooms) {
    int idx = room_get_index(rc.room);
    // An unknown name ends the whole test here, because there is no definition to compare with.
    // The EXPECT checks further down let the remaining rooms run.
    ASSERT_GE(idx, 0) << rc.room;
    const RoomDef* d = room_def(idx);
    ASSERT_NE(d, nullptr) << rc.room;
    EXPECT_EQ(d->width, rc.w) << rc.room;
    EXPECT_EQ(d->height, rc.h) << rc.room;
    Counts want;
    std::stringstream ss(rc.counts);
    std::string item;
    // For "objBlock 10; objPlayMusic 1" the pieces are "objBlock 10" and " objPlayMusic 1";
    // reading with >> skips the leading blank. A blank left after a final semicolon would make a
    // piece with no name, and the maps would differ.
    while (std::getline(ss, item, ';')) {
      std::stringstream one(item);
      std::string name;
      // A piece without a readable number stays at 0, which no real tally contains, so a slip in
      // the text fails instead of passing unnoticed.
      int n = 0;
      one >> name >> n;
      want[name] = n;
    }
    // The room's name is printed with a failure, since the same check runs for each row.
    EXPECT_EQ(placed(rc.room), want) << rc.room;
  }
}

}  // namespace
