// The fire-and-ice stage's rooms as laid out: every anchored instance with
// its settings, and every kind each room places with its count.
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kTulmo = {
    {
        {"rTulmo00", "objPlayerStart", 64, 256, {{"autosave", 1.0}}},
        {"rTulmo00", "objOutsideRoomChanger", 352, 576, {{"roomTo", double(rTulmo00_2)}, {"image_xscale", 3.0}, {"image_yscale", 2.0}}},
        {"rTulmo00_2", "objPlayerStart", 384, 0},
        {"rTulmo00_2", "objOutsideRoomChanger", 768, 672, {{"roomTo", double(rTulmo01)}, {"image_xscale", 2.0}, {"image_yscale", 13.0}}},
        {"rTulmo01", "objPlayerStart", 0, 448},
        {"rTulmo01", "objSave", 48, 448},
        {"rTulmo01", "objSaveBlocker", 128, 448},
        {"rTulmo01", "objSave", 1264, 512},
        {"rTulmo01", "objSaveFlip", 1952, 192},
        {"rTulmo01", "objTulmoWall", 1024, 336, {{"image_yscale", 3.5}}},
        {"rTulmo01", "objTulmoWall", 1216, 336, {{"image_yscale", 3.5}}},
        {"rTulmo01", "objTulmoBarrel", 1456, 512, {{"image_angle", 270.0}}},  // moved down 32 by its creation code
        {"rTulmo01", "objTulmoBarrel", 1648, 512, {{"image_angle", 0.0}}},
        {"rTulmo01", "objTulmoBarrel", 1648, 224, {{"image_angle", 270.0}}},
        {"rTulmo01", "objTulmoBarrel", 1760, 512, {{"image_angle", 90.0}}},
        {"rTulmo01", "objTulmoRTM_Warp", 1344, -16, {{"roomTo", double(rTulmo01_2)}, {"addX", -800.0}, {"image_xscale", 3.0}}},
        {"rTulmo01", "objTulmoRTM_Warp", 2208, -16, {{"roomTo", double(rTulmo01_2)}, {"addX", -800.0}, {"image_xscale", 3.0}}},
        {"rTulmo01", "objTulmoRTM_Warp", 192, -16, {{"roomTo", double(rTulmo02)}, {"addY", 2432.0}, {"image_xscale", 2.0}}},
        {"rTulmo01_2", "objPlayerStart", 1504, 544},
        {"rTulmo01_2", "objTulmoRTM_Warp", 544, 592, {{"roomTo", double(rTulmo01)}, {"addX", 800.0}, {"image_xscale", 3.0}}},
        {"rTulmo01_2", "objTulmoRTM_Warp", 1408, 592, {{"roomTo", double(rTulmo01)}, {"addX", 800.0}, {"image_xscale", 3.0}}},
        {"rTulmo01_2", "objTulmoRTM_Warp", 1584, 448, {{"roomTo", double(rTulmo01_Secret)}, {"image_yscale", 2.0}}},
        {"rTulmo01_Secret", "objPlayerStart", 8, 480},
        {"rTulmo01_Secret", "objVashmereSecretItem", 448, 384, {{"itemID", 14.0}}},
        {"rTulmo01_Secret", "objTulmoRTM_Warp", -16, 448,
         {{"roomTo", double(rTulmo01_2)}, {"addX", 800.0}, {"addY", -1.0}, {"image_yscale", 2.0}}},
        {"rTulmo02", "objPlayerStart", 160, 2976},
        {"rTulmo02", "objSave", 208, 2976},
        {"rTulmo02", "objSave", 272, 1568},
        {"rTulmo02", "objSave", 400, 1536},
        {"rTulmo02", "objSaveBlocker", 448, 1536},
        {"rTulmo02", "objSave", 384, 960},
        {"rTulmo02", "objTulmoMusicChange", 192, 2960, {{"image_xscale", 2.0}, {"image_yscale", 1.0}}},
        {"rTulmo02", "objFreeTrigger", 480, 2512, {{"trg", 1.0}, {"image_yscale", 4.0}}},
        {"rTulmo02", "objCLaserSwitch", 96, 656},
        {"rTulmo02", "objTulmoWall", 384, 2720, {{"image_yscale", 2.0}}},
        {"rTulmo02", "objTulmoWall", 64, 2720, {{"image_yscale", 2.0}}},
        {"rTulmo02", "objTulmoWall", 256, 2352},
        {"rTulmo02", "objTulmoWall", 512, 2352},
        {"rTulmo02", "objTulmoWall", 192, 1424, {{"image_yscale", 4.0}}},
        {"rTulmo02", "objTulmoWall", 352, 1424, {{"image_yscale", 4.0}}},
        {"rTulmo02", "objTulmoBarrel", 272, 1824, {{"image_angle", 0.0}}},
        {"rTulmo02", "objTulmoBarrel", 272, 1744, {{"image_angle", 270.0}}},
        {"rTulmo02", "objTulmoBarrel", 528, 1744, {{"image_angle", 0.0}}},
        {"rTulmo02", "objTulmoBarrel", 528, 1824, {{"image_angle", 90.0}}},
        {"rTulmo02", "objTulmoBarrel", 528, 1664, {{"image_angle", 90.0}}},
        {"rTulmo02", "objTulmoBarrel", 224, 1104, {{"image_angle", 270.0}}},
        {"rTulmo02", "objTulmoBarrel", 400, 896, {{"image_angle", 0.0}}},
        {"rTulmo02", "objTulmoRTM_Warp", 192, 3024, {{"roomTo", double(rTulmo01)}, {"image_xscale", 2.0}}},
        {"rTulmo02", "objOutsideRoomChanger", 352, -48, {{"image_xscale", 3.0}, {"image_yscale", 2.0}}},
        {"rTulmo03_Intro", "objSave", 768, 448},
        {"rTulmo03_Intro", "objTulmoMusicChange", 352, 528, {{"image_xscale", 3.0}, {"image_yscale", 1.0}}},
        {"rTulmo03_Intro", "objTulmoBarrelPlayerLaunch", 400, 592},
        {"rTulmo03_Intro", "objTulmoWall", 384, 96},
        {"rTulmo03", "objPlayerStart", 384, 120},
        {"rTulmo03", "objSave", 768, 448},
        {"rTulmo03", "objSaveBlocker", 800, 448},
        {"rTulmo03", "objVashmereSecretItem", 808, 144, {{"itemID", 29.0}}},
        {"rTulmo03", "objFreeTrigger", 864, 320, {{"trg", 1.0}, {"image_yscale", 5.0}}},
        {"rTulmo03", "objFreeTrigger", 1248, 304, {{"trg", 0.0}, {"image_yscale", 1.03226}}},
        {"rTulmo03", "objFreeTrigger", 1888, 224, {{"trg", 2.0}}},
        {"rTulmo03", "objFreeTrigger", 2320, 416, {{"trg", 1.0}, {"image_yscale", 3.0}}},
        {"rTulmo03", "objTulmoWall", 1792, 416},
        {"rTulmo03", "objTulmoWall", 1952, 416},
        {"rTulmo03", "objTulmoWall", 1696, 160},
        {"rTulmo03", "objTulmoWall", 1728, 128},
        {"rTulmo03", "objTulmoWall", 1696, 352},
        {"rTulmo03", "objTulmoWall", 1728, 320},
        {"rTulmo03", "objTulmoRTM_Warp", 2384, 416, {{"roomTo", double(rTulmo03_2)}, {"image_yscale", 3.0}}},
        {"rTulmo03", "objColoredWarp", 672, 96, {{"num", 0.0}}},
        {"rTulmo03", "objColoredWarp", 2320, 240, {{"num", 0.0}}},
        {"rTulmo03_2", "objPlayerStart", 16, 480},
        {"rTulmo03_2", "objSave", 224, 448},
        {"rTulmo03_2", "objFreeTrigger", 384, 224, {{"trg", 1.0}, {"image_yscale", 3.0}}},
        {"rTulmo03_2", "objTulmoBarrel", 1808, 304, {{"image_angle", 270.0}}},
        {"rTulmo03_2", "objTulmoRTM_Warp", -16, 416, {{"roomTo", double(rTulmo03)}, {"addX", -800.0}, {"image_yscale", 3.0}}},
        {"rTulmo03_2", "objTulmoTransitionFinal", 3200, 256, {{"image_yscale", 3.0}}},
    },
    {
        {"rTulmo00", {{"objBlock", 10}, {"objOutsideRoomChanger", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}, 13},
        {"rTulmo00_2", {{"objBlock", 7}, {"objOutsideRoomChanger", 1}, {"objPlayerStart", 1}, {"objTulmoParticleBackground", 1}, {"objTulmoSetBackground", 1}, {"objTulmoSetMusic", 1}, {"objTulmoSmoothCamera", 1}, {"objTulmoThemeController", 1}}, 14},
        {"rTulmo01", {{"objBlock", 53}, {"objSpikeUp", 18}, {"objMiniUp", 9}, {"objSpikeDown", 9}, {"objTulmoLavaWall_H", 8}, {"objTulmoVineR", 8}, {"objSpikeLeft", 6}, {"objTulmoVineL", 6}, {"objTulmoEnemy_1", 5}, {"objMiniDown", 4}, {"objSheepBlockY", 4}, {"objSpikeRight", 4}, {"objTulmoBarrel", 4}, {"objJumpSpike_UpOut", 3}, {"objKidBlockUp", 3}, {"objSheepSpikeR", 3}, {"objTulmoCircle", 3}, {"objTulmoRTM_Warp", 3}, {"objGreenBeam", 2}, {"objRotateKidDown", 2}, {"objRotateKidUp", 2}, {"objSave", 2}, {"objTulmoWall", 2}, {"objWalljumpL", 2}, {"objJumpSpikesBehindTiles", 1}, {"objPlayerStart", 1}, {"objPurpleBeam", 1}, {"objSaveBlocker", 1}, {"objSaveFlip", 1}, {"objSheepBlockR", 1}, {"objTulmoParticleBackground", 1}, {"objTulmoSetBackground", 1}, {"objTulmoSetMusic", 1}, {"objTulmoSmoothCamera", 1}, {"objTulmoThemeController", 1}, {"objYellowVineL", 1}}, 177},
        {"rTulmo01_2", {{"objBlock", 15}, {"objTulmoLavaWall_H", 15}, {"objTulmoIceWall_H", 12}, {"objTulmoRTM_Warp", 3}, {"objPlayerStart", 1}, {"objTulmoParticleBackground", 1}, {"objTulmoSetBackground", 1}, {"objTulmoSetMusic", 1}, {"objTulmoSmoothCamera", 1}, {"objTulmoSwitchState", 1}, {"objTulmoThemeController", 1}}, 52},
        {"rTulmo01_Secret", {{"objBlock", 5}, {"objPlayerStart", 1}, {"objTulmoParticleBackground", 1}, {"objTulmoRTM_Warp", 1}, {"objTulmoSetBackground", 1}, {"objTulmoSetMusic", 1}, {"objTulmoThemeController", 1}, {"objVashmereSecretItem", 1}}, 12},
        {"rTulmo02", {{"objMiniUp", 58}, {"objBlock", 55}, {"objTulmoVineR", 33}, {"objMiniDown", 32}, {"objTulmoVineL", 18}, {"objTulmoEnemy_1", 17}, {"objMiniLeft", 13}, {"objTulmoIceWall_V", 12}, {"objMiniRight", 8}, {"objTulmoBarrel", 7}, {"objCLaserOnH", 6}, {"objPurpleVineR", 6}, {"objTulmoWall", 6}, {"objTulmoBlockTriggerFadeIn", 5}, {"objTulmoCircle", 5}, {"objMovingPlatform", 4}, {"objRotateKidDown", 4}, {"objSave", 4}, {"objCLaserOffH", 3}, {"objCLaserOnV", 3}, {"objFireVineL", 3}, {"objKidBlockDown", 3}, {"objRotateKidUp", 3}, {"objTulmoSwitchState", 3}, {"objSpikeRight", 2}, {"objCLaserSwitch", 1}, {"objFreeTrigger", 1}, {"objOutsideRoomChanger", 1}, {"objPlayerStart", 1}, {"objSaveBlocker", 1}, {"objSpikeLeft", 1}, {"objTulmoDeactivateRegion", 1}, {"objTulmoEnemy_2", 1}, {"objTulmoMusicChange", 1}, {"objTulmoParticleBackground", 1}, {"objTulmoRTM_Warp", 1}, {"objTulmoSetBackground", 1}, {"objTulmoSetMusic", 1}, {"objTulmoSmoothCamera", 1}, {"objTulmoThemeController", 1}, {"objYellowVineL", 1}}, 329},
        {"rTulmo03_Intro", {{"objMovingPlatform", 1}, {"objSave", 1}, {"objTulmoBarrelPlayerLaunch", 1}, {"objTulmoMusicChange", 1}, {"objTulmoSetBackground", 1}, {"objTulmoSetMusic", 1}, {"objTulmoThemeController", 1}, {"objTulmoWall", 1}}, 8},
        {"rTulmo03", {{"objBlock", 59}, {"objMiniUp", 26}, {"objTulmoTriggerVisible", 8}, {"objTulmoBlockTriggerFadeIn", 7}, {"objTulmoVineL", 7}, {"objSpikeDown", 6}, {"objTulmoBlockTriggerFadeOut", 6}, {"objTulmoWall", 6}, {"objSpikeUp", 5}, {"objTulmoEnemy_1", 5}, {"objFreeTrigger", 4}, {"objTulmoFinalSegment_Depth", 4}, {"objTulmoFinalSegment_Top", 4}, {"objTulmoSwitchState", 4}, {"objRotateKidUp", 3}, {"objColoredWarp", 2}, {"objMiniDown", 2}, {"objSpikeLeft", 2}, {"objSpikeRight", 2}, {"objMovingPlatform", 1}, {"objPlayerStart", 1}, {"objRotateKidDown", 1}, {"objSave", 1}, {"objSaveBlocker", 1}, {"objTulmoCircle", 1}, {"objTulmoParticleBackground", 1}, {"objTulmoRTM_Warp", 1}, {"objTulmoSetBackground", 1}, {"objTulmoSetMusic", 1}, {"objTulmoSmoothCamera", 1}, {"objTulmoThemeController", 1}, {"objVashmereSecretItem", 1}}, 175},
        {"rTulmo03_2", {{"objBlock", 47}, {"objTulmoIceWall_H", 36}, {"objTulmoLavaWall_H", 36}, {"objTulmoIceWall_V", 20}, {"objMiniUp", 18}, {"objTulmoSwitchState", 8}, {"objTulmoEnemy_1", 6}, {"objGreenBeam", 2}, {"objTulmoFinalSegment_Depth", 2}, {"objTulmoFinalSegment_Top", 2}, {"objFreeTrigger", 1}, {"objMovingPlatform", 1}, {"objPlayerStart", 1}, {"objPurpleBeam", 1}, {"objSave", 1}, {"objTulmoBarrel", 1}, {"objTulmoCircle", 1}, {"objTulmoParticleBackground", 1}, {"objTulmoRTM_Warp", 1}, {"objTulmoSetBackground", 1}, {"objTulmoSetMusic", 1}, {"objTulmoSmoothCamera", 1}, {"objTulmoThemeController", 1}, {"objTulmoTransitionFinal", 1}, {"objYellowBeam", 1}}, 192},
    },
};
// clang-format on

class TulmoAnchors : public roomtable::Test {};

// Hands the whole table to the shared checker. The first list gives an anchor's room, kind,
// position and, where it has any, settings; the second gives each room's kinds with their counts
// and then the total, as in rTulmo00, where 10 + 1 + 1 + 1 = 13. Adding or removing a piece
// therefore means changing its kind's count and the total, and for an anchored piece its row as
// well: rTulmo01 has four objTulmoBarrel rows and a count of 4. Positions are those after creation
// code, so the barrel laid at y 480 is listed at 512.
TEST_F(TulmoAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kTulmo); }

}  // namespace
