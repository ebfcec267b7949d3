// The sheep-block station's rooms as laid out: every anchored instance and
// every count of a kind the rooms hold.
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kDuvo = {
    {
        {"rMyStage1", "objPlayerStart", 32, 448},
        {"rMyStage1", "objSave", 64, 448},
        {"rMyStage1", "objSave", 480, 320},
        {"rMyStage1", "objSaveBlocker", 120, 448},
        {"rMyStage1", "objSaveBlocker", 480, 320},
        {"rMyStage1", "objSaveBlocker", 32, 32},
        {"rMyStage1", "objSaveBlocker", 416, 344},
        {"rMyStage1", "objWarpNext", 797, 553},
        {"rMyStage2", "objPlayerStart", 0, 544},
        {"rMyStage2", "objSave", 64, 544},
        {"rMyStage2", "objSave", 224, 352},
        {"rMyStage2", "objSave", 544, 544},
        {"rMyStage2", "objSaveBlocker", 288, 352},
        {"rMyStage2", "objSaveBlocker", 192, 352},
        {"rMyStage2", "objSaveBlocker", 512, 544},
        {"rMyStage2", "objWarpNext", 797, 141},
        {"rMyStage3", "objPlayerStart", 0, 32},
        {"rMyStage3", "objSave", 32, 64},
        {"rMyStage3", "objSave", 384, 320},
        {"rMyStage3", "objSaveBlocker", 88, 64},
        {"rMyStage3", "objWarpNext", 797, 45},
        {"rMyStage4", "objPlayerStart", 0, 64},
        {"rMyStage4", "objSave", 64, 96},
        {"rMyStage4", "objSave", 0, 544},
        {"rMyStage4", "objSaveBlocker", 368, 400},
        {"rMyStage4", "objSaveBlocker", 0, 544},
        {"rMyStage4", "objWarpNext", 797, 302},
        {"rMyStage5", "objPlayerStart", 0, 64},
        {"rMyStage5", "objSave", 96, 128},
        {"rMyStage5", "objWarpNext", 416, 352},
        {"rMystageend", "objPlayerStart", 224, 544},
        {"rMystageend", "objWarpStageClear", 384, 448},
        {"rMyStage3", "Duvorefresher", 720, 544, {{"refreshTime", 75.0}}},
        {"rMyStage4", "Duvorefresher", 136, 496, {{"refreshTime", 75.0}}},
    },
    {
        {"rMyStage1", {{"Duvoblock1", 61}, {"Duvoblock2", 28}, {"Duvoblock3", 46}, {"Duvoblock4", 8}, {"Duvospike1", 8}, {"Duvospike2", 13}, {"Duvospike3", 7}, {"Duvospike4", 10}, {"Duvospike5", 3}, {"Duvospike6", 0}, {"Duvospike7", 0}, {"Duvospike8", 4}, {"objSheepBlockR", 9}, {"objSheepBlockG", 4}, {"objSheepBlockB", 4}, {"objSheepBlockY", 3}, {"objSheepSpikeR", 20}, {"objSheepSpikeG", 11}, {"objSheepSpikeB", 9}, {"objSheepSpikeY", 23}, {"objWaterUnrefreshing", 33}, {"objCLaserOnV", 4}, {"objCLaserOffH", 3}, {"objCLaserOnH", 2}, {"objCLaserSwitch", 2}, {"objLaserOnH", 1}, {"objLaserSwitch", 1}, {"objSingleJumpStar", 1}, {"objJumpRefresher", 1}, {"objShurikenRotate", 1}, {"objBlockRise", 1}, {"objMiniBlock", 1}, {"objBlock", 2}, {"objArrowIndicator", 1}, {"objSave", 2}, {"objSaveBlocker", 4}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}},
        {"rMyStage2", {{"Duvoblock1", 74}, {"Duvoblock2", 33}, {"Duvoblock3", 47}, {"Duvoblock4", 12}, {"Duvospike1", 26}, {"Duvospike2", 19}, {"Duvospike3", 11}, {"Duvospike4", 8}, {"Duvospike5", 10}, {"Duvospike6", 4}, {"Duvospike7", 3}, {"Duvospike8", 5}, {"objSheepBlockR", 1}, {"objSheepBlockG", 2}, {"objSheepBlockB", 2}, {"objSheepBlockY", 2}, {"objSheepSpikeR", 3}, {"objSheepSpikeG", 4}, {"objSheepSpikeB", 1}, {"objSheepSpikeY", 10}, {"objLowGravityField", 88}, {"objWaterUnrefreshing", 29}, {"objWater2", 17}, {"objJumpRefresher", 4}, {"objSidewaysPlatform", 1}, {"objPurpleVineR", 1}, {"objCherryCircle", 1}, {"objBlock", 4}, {"objArrowIndicator", 1}, {"objSave", 3}, {"objSaveBlocker", 3}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}},
        {"rMyStage3", {{"Duvoblock1", 44}, {"Duvoblock2", 19}, {"Duvoblock3", 64}, {"Duvoblock4", 32}, {"Duvospike1", 10}, {"Duvospike2", 14}, {"Duvospike3", 12}, {"Duvospike4", 4}, {"Duvospike5", 2}, {"Duvospike6", 1}, {"Duvospike7", 1}, {"Duvospike8", 2}, {"objSheepBlockR", 2}, {"objSheepBlockG", 1}, {"objSheepBlockB", 3}, {"objSheepBlockY", 2}, {"objSheepSpikeR", 8}, {"objSheepSpikeG", 12}, {"objSheepSpikeB", 26}, {"objSheepSpikeY", 34}, {"Duvorefresher", 1}, {"objPurpleVineL", 2}, {"objWalljumpL", 1}, {"objWalljumpR", 1}, {"objCherryBounceVert", 1}, {"objBlock", 2}, {"objArrowIndicator", 1}, {"objSave", 2}, {"objSaveBlocker", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}},
        {"rMyStage4", {{"Duvoblock1", 71}, {"Duvoblock2", 13}, {"Duvoblock3", 45}, {"Duvoblock4", 18}, {"Duvospike1", 25}, {"Duvospike2", 20}, {"Duvospike3", 13}, {"Duvospike4", 18}, {"Duvospike5", 19}, {"Duvospike6", 1}, {"Duvospike7", 7}, {"Duvospike8", 4}, {"objSheepBlockR", 2}, {"objSheepBlockG", 2}, {"objSheepBlockB", 1}, {"objSheepBlockY", 2}, {"objSheepSpikeR", 0}, {"objSheepSpikeG", 1}, {"objSheepSpikeB", 0}, {"objSheepSpikeY", 0}, {"Duvorefresher", 1}, {"objCLaserOnH", 1}, {"objCLaserSwitch", 1}, {"objBlock", 4}, {"objArrowIndicator", 1}, {"objSave", 2}, {"objSaveBlocker", 2}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}},
        {"rMyStage5", {{"Duvoblock1", 55}, {"Duvoblock2", 8}, {"Duvoblock3", 34}, {"Duvoblock4", 5}, {"Duvospike1", 30}, {"Duvospike2", 29}, {"Duvospike3", 20}, {"Duvospike4", 7}, {"Duvospike5", 2}, {"Duvospike6", 0}, {"Duvospike7", 2}, {"Duvospike8", 6}, {"objSheepBlockR", 1}, {"objSheepBlockG", 1}, {"objSheepBlockB", 0}, {"objSheepBlockY", 1}, {"objSheepSpikeR", 4}, {"objSheepSpikeG", 2}, {"objSheepSpikeB", 0}, {"objSheepSpikeY", 2}, {"objWaterUnrefreshing", 74}, {"objWalljumpL", 10}, {"objWalljumpR", 9}, {"objFireVineL", 6}, {"objFireVineR", 2}, {"objBlock", 3}, {"objSave", 1}, {"objSaveBlocker", 0}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}},
        {"rMystageend", {{"Duvoblock1", 41}, {"Duvoblock2", 46}, {"Duvoblock3", 34}, {"Duvoblock4", 0}, {"Duvospike1", 0}, {"Duvospike2", 0}, {"Duvospike3", 0}, {"Duvospike4", 0}, {"Duvospike5", 0}, {"Duvospike6", 0}, {"Duvospike7", 0}, {"Duvospike8", 0}, {"objSheepBlockR", 0}, {"objSheepBlockG", 0}, {"objSheepBlockB", 0}, {"objSheepBlockY", 0}, {"objSheepSpikeR", 0}, {"objSheepSpikeG", 0}, {"objSheepSpikeB", 0}, {"objSheepSpikeY", 0}, {"objBlock", 3}, {"objSave", 0}, {"objSaveBlocker", 0}, {"objPlayMusic", 0}, {"objPlayerStart", 1}}},
    },
};
// clang-format on

class DuvoAnchors : public roomtable::Test {};

// The table has two parts that must agree: placed instances by room, object and position, with
// field values where given, and the number of each kind in a room. Moving an instance changes the
// first part; adding or removing one changes the second too. In rMyStage1, for example, the two
// objSave and four objSaveBlocker entries match the counts 2 and 4. A count of 0 is a check as
// well: it says the room holds none of that kind. The two Duvorefresher entries also pin
// refreshTime to 75, the delay that the refresher's own tests count out.
TEST_F(DuvoAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kDuvo); }

}  // namespace
