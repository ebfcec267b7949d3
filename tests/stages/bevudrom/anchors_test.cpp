// The time-block stage's rooms as laid out: the starts, save points, edge
// exits with their targets and spans, every spinner with its scale, rate and
// angle, the end button and the last warp; then each room's counts by kind.
#include "assets/ids/bevudrom.h"
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kBevuDrom = {
    {
        {"rBevuDromStage1", "objPlayerStart", 64, 416},
        {"rBevuDromStage1", "objSaveMedium", 96, 416},
        {"rBevuDromStage1", "objOutsideRoomChanger", 800, 160, {{"roomTo", double(rBevuDromStage2)}, {"smoothTransition", 1.0}, {"image_yscale", 9.0}}},
        {"rBevuDromStage1", "objBevuDromElectricSpinner", 544, 448, {{"image_xscale", 1.38583}, {"image_yscale", 1.25806}, {"image_angle_speed", -2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage1", "objBevuDromElectricSpinner", 288, 448, {{"image_xscale", 1.38583}, {"image_yscale", 1.25806}, {"image_angle_speed", -2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage2", "objSaveMedium", 96, 416},
        {"rBevuDromStage2", "objOutsideRoomChanger", -32, 256, {{"roomTo", double(rBevuDromStage1)}, {"smoothTransition", 1.0}, {"image_yscale", 6.0}}},
        {"rBevuDromStage2", "objOutsideRoomChanger", 800, 256, {{"roomTo", double(rBevuDromStage3)}, {"smoothTransition", 1.0}, {"image_yscale", 6.0}}},
        {"rBevuDromStage2", "objBevuDromElectricSpinner", 400, 352, {{"image_xscale", 2.5}, {"image_yscale", 2.5}, {"image_angle_speed", -2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage3", "objSaveMedium", 32, 416},
        {"rBevuDromStage3", "objOutsideRoomChanger", -32, 256, {{"roomTo", double(rBevuDromStage2)}, {"smoothTransition", 1.0}, {"image_yscale", 6.0}}},
        {"rBevuDromStage3", "objOutsideRoomChanger", 800, 256, {{"roomTo", double(rBevuDromStage4)}, {"smoothTransition", 1.0}, {"image_yscale", 6.0}}},
        {"rBevuDromStage4", "objSaveMedium", 32, 416},
        {"rBevuDromStage4", "objOutsideRoomChanger", -32, 224, {{"roomTo", double(rBevuDromStage3)}, {"smoothTransition", 1.0}, {"image_yscale", 7.0}}},
        {"rBevuDromStage4", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(rBevuDromStage5)}, {"smoothTransition", 1.0}, {"image_yscale", 4.0}}},
        {"rBevuDromStage5", "objSaveMedium", 32, 96},
        {"rBevuDromStage5", "objOutsideRoomChanger", -32, 0, {{"roomTo", double(rBevuDromStage4)}, {"smoothTransition", 1.0}, {"image_yscale", 4.0}}},
        {"rBevuDromStage5", "objOutsideRoomChanger", 800, 96, {{"roomTo", double(rBevuDromStage6)}, {"smoothTransition", 1.0}, {"image_yscale", 5.0}}},
        {"rBevuDromStage5", "objBevuDromElectricSpinner", 480, 224, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", 2.0}, {"image_angle", 30.0}}},
        {"rBevuDromStage5", "objBevuDromElectricSpinner", 384, 496, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", -2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage6", "objSaveMedium", 32, 224},
        {"rBevuDromStage6", "objOutsideRoomChanger", -32, 96, {{"roomTo", double(rBevuDromStage5)}, {"smoothTransition", 1.0}, {"image_yscale", 5.0}}},
        {"rBevuDromStage6", "objOutsideRoomChanger", 800, 384, {{"roomTo", double(rBevuDromStage7)}, {"smoothTransition", 1.0}, {"image_yscale", 2.0}}},
        {"rBevuDromStage7", "objSave", 32, 416},
        {"rBevuDromStage7", "objOutsideRoomChanger", -32, 384, {{"roomTo", double(rBevuDromStage6)}, {"smoothTransition", 1.0}, {"image_yscale", 2.0625}}},
        {"rBevuDromStage7", "objOutsideRoomChanger", 800, 32, {{"roomTo", double(rBevuDromStage8)}, {"smoothTransition", 1.0}, {"image_yscale", 5.0}}},
        {"rBevuDromStage7", "objBevuDromElectricSpinner", 496, 256, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", -2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage7", "objBevuDromElectricSpinner", 496, 160, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage8", "objSaveMedium", 32, 160},
        {"rBevuDromStage8", "objSaveMedium", 0, 480},
        {"rBevuDromStage8", "objOutsideRoomChanger", -32, 0, {{"roomTo", double(rBevuDromStage7)}, {"smoothTransition", 1.0}, {"image_yscale", 6.0}}},
        {"rBevuDromStage8", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(rBevuDromStage9)}, {"smoothTransition", 1.0}, {"image_yscale", 17.0}}},
        {"rBevuDromStage8", "objBevuDromElectricSpinner", 48, 368, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", 2.0}, {"image_angle", 90.0}}},
        {"rBevuDromStage9", "objSaveMedium", 192, 512},
        {"rBevuDromStage9", "objOutsideRoomChanger", -32, 384, {{"roomTo", double(rBevuDromStage8)}, {"smoothTransition", 1.0}, {"image_yscale", 5.0}}},
        {"rBevuDromStage9", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(rBevuDromStage10)}, {"smoothTransition", 1.0}, {"image_yscale", 15.0}}},
        {"rBevuDromStage9", "objBevuDromElectricSpinner", 400, 288, {{"image_xscale", 5.13}, {"image_yscale", 5.125}, {"image_angle_speed", -0.5}, {"image_angle", 0.0}}},
        {"rBevuDromStage9", "objBevuDromElectricSpinner", 112, 160, {{"image_xscale", 1.19685}, {"image_yscale", 1.25806}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage9", "objBevuDromElectricSpinner", 232, 296, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage10", "objSaveMedium", 64, 448},
        {"rBevuDromStage10", "objOutsideRoomChanger", -32, 0, {{"roomTo", double(rBevuDromStage9)}, {"smoothTransition", 1.0}, {"image_yscale", 15.0}}},
        {"rBevuDromStage10", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(rBevuDromStage11)}, {"smoothTransition", 1.0}, {"image_yscale", 15.0}}},
        {"rBevuDromStage10", "objBevuDromElectricSpinner", 272, 160, {{"image_xscale", 1.5}, {"image_yscale", 1.5}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage10", "objBevuDromElectricSpinner", 528, 160, {{"image_xscale", 1.5}, {"image_yscale", 1.5}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage10", "objBevuDromElectricSpinner", 400, 288, {{"image_xscale", 1.5}, {"image_yscale", 1.5}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage10", "objBevuDromElectricSpinner", 272, 416, {{"image_xscale", 1.5}, {"image_yscale", 1.5}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage10", "objBevuDromElectricSpinner", 528, 416, {{"image_xscale", 1.5}, {"image_yscale", 1.5}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage10", "objBevuDromElectricSpinner", 400, 32, {{"image_xscale", 1.5}, {"image_yscale", 1.5}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage10", "objBevuDromElectricSpinner", 400, 544, {{"image_xscale", 1.5}, {"image_yscale", 1.5}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage11", "objSaveMedium", 64, 448},
        {"rBevuDromStage11", "objOutsideRoomChanger", -32, 0, {{"roomTo", double(rBevuDromStage10)}, {"smoothTransition", 1.0}, {"image_yscale", 15.0}}},
        {"rBevuDromStage11", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(rBevuDromStage12)}, {"smoothTransition", 1.0}, {"image_yscale", 13.0}}},
        {"rBevuDromStage12", "objSaveMedium", 96, 448},
        {"rBevuDromStage12", "objOutsideRoomChanger", -32, 0, {{"roomTo", double(rBevuDromStage11)}, {"smoothTransition", 1.0}, {"image_yscale", 13.0}}},
        {"rBevuDromStage12", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(rBevuDromStage13)}, {"smoothTransition", 1.0}, {"image_yscale", 4.0}}},
        {"rBevuDromStage12", "objBevuDromElectricSpinner", 368, 160, {{"image_xscale", 1.88281}, {"image_yscale", 1.625}, {"image_angle_speed", -1.3}, {"image_angle", 0.0}}},
        {"rBevuDromStage12", "objBevuDromElectricSpinner", 512, 352, {{"image_xscale", 2.25}, {"image_yscale", 2.25}, {"image_angle_speed", 1.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage12", "objBevuDromElectricSpinner", 624, 96, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", -2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage12", "objBevuDromElectricSpinner", 336, 400, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage13", "objSaveMedium", 64, 96},
        {"rBevuDromStage13", "objOutsideRoomChanger", -32, 0, {{"roomTo", double(rBevuDromStage12)}, {"smoothTransition", 1.0}, {"image_yscale", 4.0}}},
        {"rBevuDromStage13", "objBevuDromEndButton", 704, 480},
        {"rBevuDromStage14", "objBevuDromElectricSpinner", 96, 128, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", -2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage14", "objBevuDromElectricSpinner", 704, 128, {{"image_xscale", 1.0}, {"image_yscale", 1.0}, {"image_angle_speed", 2.0}, {"image_angle", 0.0}}},
        {"rBevuDromStage14", "objPlayerStart", 352, 384},
        {"rBevuDromStage14", "objWarpStageClear", 384, 320},
    },
    {
        {"rBevuDromStage1", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 0}, {"objBevuDromATimeBlock", 0}, {"objBevuDromBTimeBlock", 0}, {"objBevuDromCTimeBlock", 0}, {"objBevuDromDTimeBlock", 0}, {"objBevuDromElectricSpinner", 2}, {"objJumpRefresher", 0}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 1}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}, {"objSpikeUp", 0}}},
        {"rBevuDromStage2", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 0}, {"objBevuDromATimeBlock", 0}, {"objBevuDromBTimeBlock", 0}, {"objBevuDromCTimeBlock", 0}, {"objBevuDromDTimeBlock", 0}, {"objBevuDromElectricSpinner", 1}, {"objJumpRefresher", 5}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}, {"objSpikeUp", 0}}},
        {"rBevuDromStage3", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 2}, {"objBevuDromBTimeBlock", 2}, {"objBevuDromCTimeBlock", 2}, {"objBevuDromDTimeBlock", 2}, {"objBevuDromElectricSpinner", 0}, {"objJumpRefresher", 0}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}, {"objSpikeUp", 0}}},
        {"rBevuDromStage4", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 4}, {"objBevuDromBTimeBlock", 4}, {"objBevuDromCTimeBlock", 4}, {"objBevuDromDTimeBlock", 4}, {"objBevuDromElectricSpinner", 0}, {"objJumpRefresher", 0}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}, {"objSpikeUp", 0}}},
        {"rBevuDromStage5", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 6}, {"objBevuDromBTimeBlock", 6}, {"objBevuDromCTimeBlock", 6}, {"objBevuDromDTimeBlock", 6}, {"objBevuDromElectricSpinner", 2}, {"objJumpRefresher", 2}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}}},
        {"rBevuDromStage6", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 12}, {"objBevuDromBTimeBlock", 6}, {"objBevuDromCTimeBlock", 9}, {"objBevuDromDTimeBlock", 3}, {"objBevuDromElectricSpinner", 0}, {"objJumpRefresher", 4}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}}},
        {"rBevuDromStage7", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 1}, {"objBevuDromBTimeBlock", 2}, {"objBevuDromCTimeBlock", 2}, {"objBevuDromDTimeBlock", 1}, {"objBevuDromElectricSpinner", 2}, {"objJumpRefresher", 0}, {"objSaveMedium", 0}, {"objSave", 1}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}}},
        {"rBevuDromStage8", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 24}, {"objBevuDromBTimeBlock", 11}, {"objBevuDromCTimeBlock", 23}, {"objBevuDromDTimeBlock", 23}, {"objBevuDromElectricSpinner", 1}, {"objJumpRefresher", 5}, {"objSaveMedium", 2}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}}},
        {"rBevuDromStage9", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 4}, {"objBevuDromBTimeBlock", 2}, {"objBevuDromCTimeBlock", 2}, {"objBevuDromDTimeBlock", 2}, {"objBevuDromElectricSpinner", 3}, {"objJumpRefresher", 0}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}, {"objSpikeUp", 12}}},
        {"rBevuDromStage10", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 20}, {"objBevuDromBTimeBlock", 16}, {"objBevuDromCTimeBlock", 20}, {"objBevuDromDTimeBlock", 20}, {"objBevuDromElectricSpinner", 7}, {"objJumpRefresher", 0}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}, {"objSpikeUp", 0}}},
        {"rBevuDromStage11", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 5}, {"objBevuDromBTimeBlock", 10}, {"objBevuDromCTimeBlock", 3}, {"objBevuDromDTimeBlock", 3}, {"objBevuDromElectricSpinner", 0}, {"objJumpRefresher", 11}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}}},
        {"rBevuDromStage12", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 13}, {"objBevuDromBTimeBlock", 15}, {"objBevuDromCTimeBlock", 22}, {"objBevuDromDTimeBlock", 17}, {"objBevuDromElectricSpinner", 4}, {"objJumpRefresher", 0}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 2}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 0}}},
        {"rBevuDromStage13", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 2}, {"objBevuDromBTimeBlock", 2}, {"objBevuDromCTimeBlock", 2}, {"objBevuDromDTimeBlock", 2}, {"objBevuDromElectricSpinner", 0}, {"objJumpRefresher", 0}, {"objSaveMedium", 1}, {"objSave", 0}, {"objOutsideRoomChanger", 1}, {"objBevuDromEndButton", 1}, {"objWarpStageClear", 0}, {"objSpikeUp", 0}}},
        {"rBevuDromStage14", {{"objPlayMusic", 1}, {"objBevuDromBackgroundChanger", 1}, {"objPlayerStart", 1}, {"objBevuDromTimeBlockSounds", 1}, {"objBevuDromATimeBlock", 11}, {"objBevuDromBTimeBlock", 5}, {"objBevuDromCTimeBlock", 9}, {"objBevuDromDTimeBlock", 11}, {"objBevuDromElectricSpinner", 2}, {"objJumpRefresher", 0}, {"objSaveMedium", 0}, {"objSave", 0}, {"objOutsideRoomChanger", 0}, {"objBevuDromEndButton", 0}, {"objWarpStageClear", 1}, {"objSpikeUp", 0}}},
    },
};
// clang-format on

class BevuDromAnchors : public roomtable::Test {};

// Hands the whole table to the shared checker. Its first list names single instances by room, kind
// and place, with variables where they matter; its second gives counts, where a 0 demands that the
// kind is absent. The lists must agree: rBevuDromStage10 names seven spinners and counts 7. Every
// room counts one player start, but only the first and last have its place listed. Exit spans come
// from image_yscale at 32 pixels a unit: the first room's exit runs from 160 to 448, the second's
// way back from 256 to 448.
TEST_F(BevuDromAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kBevuDrom); }

}  // namespace
