// The bouncing-ball stage's rooms as laid out: every anchored instance and
// every count of a kind the rooms hold.
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kWexa = {
    {
        {"rWexa_Intro", "objPlayerStart", 32, 320},
        {"rWexa_Intro", "objWexa_Water3", 416, 368, {{"image_xscale", 2.5}}},
        {"rWexa_Intro", "objWexa_Save", 96, 352},
        {"rWexa_Intro", "objWexa_Save", 496, 304},
        {"rWexa_Intro", "objSaveBlocker", 528, 304},
        {"rWexa_Intro", "objWarpAutosaveNext", 175, -32, {{"image_xscale", 3.9062}, {"image_yscale", 1.0938}}},
        {"rWexa_Outside", "objPlayerStart", 192, 1152},
        {"rWexa_Outside", "objWexa_DarkPlat", 192, 1184},
        {"rWexa_Outside", "objJumpRefresher", 592, 896},
        {"rWexa_Outside", "objWexa_SaveDark", 480, 1088},
        {"rWexa_Outside", "objWexa_SaveDark", 896, 832},
        {"rWexa_Outside", "objWexa_SaveDark", 1632, 1152},
        {"rWexa_Outside", "objWexa_SaveDark", 1680, 288},
        {"rWexa_Outside", "objSign", 1664, 1152},
        {"rWexa_Outside", "objOutsideRoomChanger", 2400, 1104, {{"image_yscale", 2.0}, {"roomTo", double(rWexa_MyBalls)}}},
        {"rWexa_MyBalls", "objPlayerStart", 0, 1136},
        {"rWexa_MyBalls", "objWexa_MusicFade", 32, 1072},
        {"rWexa_MyBalls", "objWexa_TransitionWarp", 1080, -36, {{"image_xscale", 5.5}}},
        {"rWexa_FurryPorn", "objPlayerStart", 384, 1184},
        {"rWexa_FurryPorn", "objOutsideRoomChanger", 320, -36, {{"image_xscale", 5.0}, {"roomTo", double(rWexa_Tower)}}},
        {"rWexa_Tower", "objPlayerStart", 384, 2464},
        {"rWexa_Tower", "objWexa_TowerCherryBounce", 720, 536},
        {"rWexa_Tower", "objWexa_TowerCherryBounce", 752, 536},
        {"rWexa_Tower", "objWexa_TowerCherryBounce", 784, 536},
        {"rWexa_Tower", "objWexa_BouncyMini", 48, 1216},
        {"rWexa_Tower", "objWexa_BouncyMini2", 64, 1216},
        {"rWexa_Tower", "objWexa_Save", 80, 1136},
        {"rWexa_Tower", "objWexa_Save", 688, 920},
        {"rWexa_Tower", "objWexa_Save", 736, 1792},
        {"rWexa_Tower", "objWexa_Save", 320, 2016},
        {"rWexa_Tower", "objOutsideRoomChanger", 344, -36, {{"image_xscale", 3.5}, {"roomTo", double(rWexa_Champ)}}},
        {"rWexa_Champ", "objPlayerStart", 384, 1184},
        {"rWexa_Champ", "objWexa_TowerGlow", 0, 0, {{"image_yscale", 2.7586}}},
        {"rWexa_Champ", "objWexa_MusicFade", 480, 1024},
        {"rWexa_Champ", "objWexa_TransitionWarp2", 344, -36, {{"image_xscale", 3.5}}},
        {"rWexa_Champ", "objWarpStageClear", 456, -128, {{"image_xscale", 5.0}}},
        {"rWexa_Tower", "objWexa_WaterSpikeRight", 352, 184, {{"image_xscale", 0.5}, {"image_yscale", 0.5}}},
        {"rWexa_Tower", "objWexa_WaterSpikeLeft", 432, 184, {{"image_xscale", 0.5}, {"image_yscale", 0.5}}},
    },
    {
        {"rWexa_Intro", {{"objPlayerStart", 1}, {"objBlock", 42}, {"objWexa_SpikeUp", 20}, {"objWexa_SpikeDown", 15}, {"objWexa_SpikeLeft", 12}, {"objWexa_SpikeRight", 9}, {"objWexa_MiniLeft", 3}, {"objWexa_MiniRight", 3}, {"objWexa_Bouncy", 10}, {"objWexa_VineL", 2}, {"objWexa_VineR", 3}, {"objWexa_Water3", 1}, {"objSaveBlocker", 1}, {"objWexa_Spotlight", 1}, {"objWexa_Save", 2}, {"objWarpAutosaveNext", 1}}},
        {"rWexa_Outside", {{"objPlayerStart", 1}, {"objBlock", 114}, {"objWexa_DarkUp", 92}, {"objWexa_DarkDown", 64}, {"objWexa_DarkRight", 33}, {"objWexa_DarkLeft", 33}, {"objWexa_DarkMini", 17}, {"objWexa_DarkMiniDown", 11}, {"objWexa_DarkMiniRight", 9}, {"objWexa_DarkMiniLeft", 8}, {"objWexa_Bouncy", 65}, {"objWexa_Star", 35}, {"objWexa_ShootRefresherL", 7}, {"objWexa_ShootRefresherR", 2}, {"objWexa_TJumpL", 4}, {"objWexa_TJumpR", 3}, {"objWexa_DarkVineL", 2}, {"objWexa_DarkVineR", 1}, {"objJumpRefresher", 1}, {"objWexa_SaveDark", 4}, {"objCamera", 1}, {"objSign", 1}, {"objOutsideRoomChanger", 1}, {"objWexa_DarkPlat", 1}}},
        {"rWexa_MyBalls", {{"objPlayerStart", 1}, {"objBlock", 53}, {"objWexa_Bouncy", 188}, {"objWexa_Star", 94}, {"objCamera", 1}, {"objWexa_MusicFade", 1}, {"objWexa_TransitionWarp", 1}, {"objWexa_Save", 0}}},
        {"rWexa_FurryPorn", {{"objPlayerStart", 1}, {"objBlock", 26}, {"objWexa_Bouncy", 276}, {"objWexa_SpikeUp", 10}, {"objWexa_TowerSpikeDown", 10}, {"objWexa_Spotlight", 1}, {"objSmoothCamera", 1}, {"objOutsideRoomChanger", 1}, {"objWexa_Save", 0}}},
        {"rWexa_Tower", {{"objPlayerStart", 1}, {"objBlock", 74}, {"objWexa_TowerSpikeUp", 81}, {"objWexa_TowerSpikeDown", 51}, {"objWexa_TowerSpikeLeft", 40}, {"objWexa_TowerSpikeRight", 37}, {"objWexa_TowerMiniLeft", 25}, {"objWexa_TowerMiniRight", 23}, {"objWexa_TowerMiniUp", 18}, {"objWexa_TowerMiniDown", 14}, {"objWexa_TowerCherry", 127}, {"objWexa_TowerCherryBounce", 3}, {"objWexa_Bouncy", 96}, {"objWexa_VBouncy", 18}, {"objWexa_HBouncy", 5}, {"objWexa_BouncyMini", 1}, {"objWexa_BouncyMini2", 1}, {"objWexa_ShootRefresherR", 6}, {"objWexa_ShootRefresherL", 5}, {"objWexa_TJumpR", 4}, {"objWexa_TJumpL", 2}, {"objWexa_VineR", 2}, {"objWexa_VineL", 2}, {"objWexa_WaterSpikeRight", 5}, {"objWexa_WaterSpikeUp", 2}, {"objWexa_WaterSpikeLeft", 2}, {"objWexa_Save", 4}, {"objSaveBlocker", 6}, {"objSmoothCamera", 1}, {"objOutsideRoomChanger", 1}}},
        {"rWexa_Champ", {{"objPlayerStart", 1}, {"objBlock", 22}, {"objWexa_Bouncy", 378}, {"objWexa_TowerCherry", 225}, {"objWexa_Star", 46}, {"objSmoothCamera", 1}, {"objWexa_TowerGlow", 1}, {"objWexa_MusicFade", 1}, {"objWexa_TransitionWarp2", 1}, {"objWarpStageClear", 1}, {"objWexa_Save", 0}}},
    },
};
// clang-format on

class WexaAnchors : public roomtable::Test {};

// One call hands over the whole table, so every room of the stage is covered by this single test.
// The first list pins single instances by room, kind and position, with extra fields such as
// image_xscale or roomTo where they matter; the second gives totals by kind for each room. The two
// overlap: rWexa_Tower anchors four objWexa_Save and also counts 4, so another save there touches
// the total as well as the anchors. Kinds such as objBlock appear only as totals. A row with 0, as
// for objWexa_Save in rWexa_Champ, states that the room holds none.
TEST_F(WexaAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kWexa); }

}  // namespace
