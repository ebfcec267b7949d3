// The bamboo stage's rooms as laid out: every start and every instance the rooms'
// creation code sets, and each room's count of the kinds it names with its
// number of placements.
#include "assets/ids/gubbs.h"
#include "assets/rooms.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kGubbs = {
    {
        {"rGubbStage1", "objPlayerStart", 0, 384},
        {"rGubbStage2", "objPlayerStart", 0, 544},
        {"rGubbStage3", "objPlayerStart", 32, 512},
        {"rGubbTransition1", "objPlayerStart", 384, 6016},
        {"rGubbStage4", "objPlayerStart", 32, 544},
        {"rGubbStage5", "objPlayerStart", 768, 160},
        {"rGubbStage6", "objPlayerStart", 768, 64},
        {"rGubbStage7", "objPlayerStart", 0, 528},
        {"rGubbBoss1", "objPlayerStart", 384, 544},
        {"rGubbEnd", "objPlayerStart", 224, 192},
        {"rGubbSecret1", "objPlayerStart", 144, 544},
        {"rGubbSecret2", "objPlayerStart", 0, 512},
        {"rGubbSecret1", "objSpikeDown", 272, 352, {{"depth", 1000001.0}}},
        {"rGubbSecret1", "objSpikeDown", 208, 352, {{"depth", 1000001.0}}},
        {"rGubbSecret1", "objVashmereSecretItem", 720, 48, {{"itemID", 12.0}}},
        {"rGubbSecret1", "objPlayMusic", 208, 576, {{"BGM", double(musSultansGubb)}}},
        {"rGubbSecret1", "objGubbWarp", 752, 48, {{"roomTo", double(rGubbStage2)}}},
        {"rGubbSecret1", "objBetterBlockExpandCtrl", 704, 384, {{"horizontal", 0.0}}},
        {"rGubbSecret1", "objGubbWarp", 0, 320, {{"roomTo", double(rGubbStage2)}}},
        {"rGubbSecret2", "objPlayMusic", 64, 512, {{"BGM", double(musTetroGubb)}}},
        {"rGubbSecret2", "objVashmereSecretItem", 320, 128, {{"itemID", 13.0}}},
        {"rGubbSecret2", "objGubbWarp", 256, 128, {{"roomTo", double(rGubbStage5)}}},
        {"rGubbSecret2", "objSpikeDown", 640, 144, {{"depth", -1.0}}},
        {"rGubbSecret2", "objGubbWarp", 0, 480, {{"roomTo", double(rGubbStage5)}}},
        {"rGubbStage1", "objPlayMusic", 96, 384, {{"BGM", double(musBioHellGubb)}}},
        {"rGubbStage2", "objPlayMusic", 64, 544, {{"BGM", double(musBioHellGubb)}}},
        {"rGubbStage2", "objGubbWarp", 800, 512, {{"roomTo", double(rGubbSecret1)}}},
        {"rGubbStage3", "objPlayMusic", 0, 512, {{"BGM", double(musBioHellGubb)}}},
        {"rGubbStage3", "objSpikeUp", 656, 384, {{"depth", 1000001.0}}},
        {"rGubbTransition1", "objMovingPlatform", 352, 6048, {{"sprite_index", double(sprRisePlatformGubb)}, {"vspeed", -1.0}, {"image_xscale", 3.0}, {"image_yscale", 3.0}}},
        {"rGubbTransition1", "objSpikeTriggerUpNoKill", 384, 128, {{"depth", 10000000.0}, {"v", -4.0}}},
        {"rGubbStage4", "objPlayMusic", 32, 512, {{"BGM", double(musNurseryGubb)}}},
        {"rGubbStage5", "objGubbWarp", 800, 256, {{"roomTo", double(rGubbSecret2)}}},
        {"rGubbStage5", "objPlayMusic", 704, 160, {{"BGM", double(musNurseryGubb)}}},
        {"rGubbStage6", "objPlayMusic", 736, 48, {{"BGM", double(musGubbBHMExtra)}}},
        {"rGubbStage7", "objGubbWarp", 384, 544, {{"roomTo", double(rGubbBoss1)}}},
        {"rGubbEnd", "objWarpStageClear", 576, 160},
        {"rGubbTransition1", "objFreeTrigger", 368, 0, {{"trg", 0.0}, {"image_xscale", 2.0}, {"image_yscale", 4.0}}},
        {"rGubbBoss1", "objGubbBoss", 400, 608},
        {"rGubbStage5", "objRobotFakeGubb", 896, 288},
        {"rGubbStage2", "objSandFakeGubb", 712, 512},
        {"rGubbStage2", "objSandFakeGubb", 736, 512},
        {"rGubbStage2", "objSandFakeGubb", 768, 512},
        {"rGubbStage2", "objSparkleSecretIndicator", 872, 528},
        {"rGubbStage5", "objSparkleSecretIndicator", 896, 320},
    },
    {
        {"rGubbSecret1", {{"objBlock", 48}, {"objSpikeDown", 24}, {"objSpikeUp", 17}, {"objSpikeLeft", 4}, {"objSpikeRight", 3}, {"objMiniDown", 3}, {"objJumpSpike_UpIn", 11}, {"objJumpSpikeDownOut", 7}, {"objJumpSpike_DownIn", 2}, {"objJumpSpike_LeftOut", 2}, {"objJumpSpike_UpOut", 2}, {"objJumpSpike_RightOut", 1}, {"objCherryCircle", 2}, {"objSheepSpikeB", 2}, {"objSheepSpikeG", 1}, {"objBetterBlockDonutBlock", 2}, {"objBetterBlockExpandCtrl", 2}, {"objBetterBlockScalingBlock", 1}, {"objJumpRefresher", 1}, {"objGubbWarp", 2}, {"objSheepBlockG", 1}, {"objRotateKidDown", 1}, {"objSaveVHard", 1}, {"objSaveVHardFlip", 1}, {"objSaveBlocker", 1}, {"objGubbSecretMessage", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objVashmereSecretItem", 1}}, 149},
        {"rGubbSecret2", {{"objSpikeUp", 26}, {"objSpikeDown", 21}, {"objSpikeRight", 9}, {"objSpikeLeft", 5}, {"objMiniUp", 47}, {"objMiniDown", 28}, {"objMiniLeft", 9}, {"objMiniRight", 4}, {"objBlock", 92}, {"objCLaserOnV", 6}, {"objCLaserOnH", 4}, {"objCLaserOffH", 2}, {"objCLaserOffV", 2}, {"objCLaserSwitch", 5}, {"objPlatformRiseGubb", 4}, {"objPlatformFallGubb", 2}, {"objRotateKidUp", 5}, {"objRotateKidDown", 5}, {"objSaveVHard", 2}, {"objSaveBlocker", 8}, {"objGubbWarp", 2}, {"objGubbSpikes", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objVashmereSecretItem", 1}}, 292},
        {"rGubbStage1", {{"objSpikeUp", 24}, {"objSpikeDown", 17}, {"objSpikeRight", 18}, {"objSpikeLeft", 9}, {"objMiniUp", 19}, {"objMiniDown", 5}, {"objMiniLeft", 5}, {"objMiniRight", 1}, {"objBlock", 88}, {"objSheepSpikeG", 3}, {"objSheepBlockG", 1}, {"objPlatformRiseGubb", 3}, {"objPlatformFallGubb", 2}, {"objMovingPlatform", 1}, {"objJumpRefresher", 1}, {"objSaveVHard", 2}, {"objSaveBlocker", 2}, {"objGubbWarpNext", 2}, {"objBorderGubb", 1}, {"objArrowIndicator", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}, 210},
        {"rGubbStage2", {{"objSpikeUp", 17}, {"objSpikeDown", 20}, {"objSpikeRight", 8}, {"objSpikeLeft", 12}, {"objMiniUp", 17}, {"objMiniDown", 26}, {"objMiniLeft", 14}, {"objMiniRight", 18}, {"objBlock", 113}, {"objSandFakeGubb", 3}, {"objSaveVHard", 2}, {"objGubbWarpNext", 2}, {"objGubbWarp", 1}, {"objBorderGubb", 1}, {"objArrowIndicator", 1}, {"objSparkleSecretIndicator", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}, 269},
        {"rGubbStage3", {{"objSpikeUp", 22}, {"objSpikeDown", 21}, {"objSpikeRight", 8}, {"objSpikeLeft", 16}, {"objMiniUp", 28}, {"objMiniDown", 26}, {"objMiniLeft", 23}, {"objMiniRight", 13}, {"objBlock", 157}, {"objCLaserOnH", 5}, {"objKidBlockUp", 5}, {"objMovingPlatform", 5}, {"objSidewaysPlatform", 1}, {"objSaveVHard", 6}, {"objSaveBlocker", 4}, {"objGubbWarpNext", 1}, {"objCamera", 1}, {"objArrowIndicator", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}, 367},
        {"rGubbTransition1", {{"objBlock", 81}, {"objCLaserOnH", 5}, {"objCLaserSwitch", 1}, {"objSheepSpikeB", 3}, {"objSheepBlockB", 1}, {"objFreeTrigger", 1}, {"objGubbWarpNext", 1}, {"objSpikeTriggerUpNoKill", 1}, {"objMoonGubb", 1}, {"objGubbShakeCamera", 1}, {"objMoleGubb", 1}, {"objTagGubb", 1}, {"objPlayerStart", 1}}, 100},
        {"rGubbStage4", {{"objSpikeUp", 31}, {"objSpikeDown", 14}, {"objSpikeRight", 8}, {"objSpikeLeft", 14}, {"objMiniUp", 6}, {"objMiniDown", 24}, {"objMiniLeft", 3}, {"objMiniRight", 3}, {"objBlock", 152}, {"objCLaserOffV", 7}, {"objCLaserOnV", 3}, {"objMovingPlatform", 5}, {"objSaveVHard", 2}, {"objSaveBlocker", 2}, {"objGubbWarpNext", 3}, {"objGubbSpikes", 1}, {"objGubbSpotlight", 1}, {"objBorderGubb", 1}, {"objArrowIndicator", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}, 297},
        {"rGubbStage5", {{"objSpikeUp", 15}, {"objSpikeDown", 14}, {"objSpikeRight", 7}, {"objSpikeLeft", 10}, {"objMiniUp", 19}, {"objMiniDown", 16}, {"objMiniLeft", 6}, {"objMiniRight", 9}, {"objBlock", 99}, {"objCLaserOnH", 21}, {"objCLaserOffH", 17}, {"objCLaserOnV", 8}, {"objCLaserOffV", 4}, {"objGubbWarpNext", 2}, {"objGubbWarp", 1}, {"objSaveVHard", 1}, {"objSaveVHardFlip", 1}, {"objSaveBlocker", 1}, {"objRobotFakeGubb", 1}, {"objGubbSpikes", 1}, {"objGubbSpotlight", 1}, {"objBorderGubb", 1}, {"objArrowIndicator", 1}, {"objSparkleSecretIndicator", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}, 271},
        {"rGubbStage6", {{"objSpikeUp", 30}, {"objSpikeDown", 17}, {"objSpikeRight", 6}, {"objSpikeLeft", 5}, {"objMiniUp", 17}, {"objMiniDown", 19}, {"objMiniLeft", 7}, {"objMiniRight", 6}, {"objBlock", 144}, {"objSpikeSwitch", 2}, {"objCLaserOnV", 2}, {"objSaveVHard", 2}, {"objGubbWarpNext", 2}, {"objGubbSpikeSwitchCreator", 1}, {"objSaveVHardFlip", 1}, {"objSaveBlocker", 1}, {"objJumpSpikesBehindTiles", 1}, {"objGubbSpikes", 1}, {"objBorderGubb", 1}, {"objArrowIndicator", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}, 302},
        {"rGubbStage7", {{"objBlock", 82}, {"objSaveVHard", 3}, {"objBossEntryBackGubb", 1}, {"objBorderGubb", 1}, {"objPlayerStart", 1}}, 90},
        {"rGubbBoss1", {{"objGubbMetal1", 4}, {"objGubbMetal3", 34}, {"objGubbMetal2", 46}, {"objGubbBoss", 1}, {"objBossBackGubb", 1}, {"objBorderGubb", 1}, {"objPlayerStart", 1}}, 88},
        {"rGubbEnd", {{"objBlock", 38}, {"objVCoinA", 29}, {"objSaveVHard", 14}, {"objWarpStageClear", 1}, {"objPlayerStart", 1}}, 83},
    },
};
// clang-format on

class GubbsAnchors : public gamefx::GameTest {
 protected:
  // The name passed up differs from the "gubbs" that the GubbsStage fixture passes in
  // gubbs_test.cpp. The body is empty because the one test below needs no state beyond the
  // constant table.
  GubbsAnchors() : gamefx::GameTest("gubbs_anchors") {}
};

// The table's first list gives single placements as room, kind, x, y and optional field values. It
// is a selection: rGubbSecret1 holds 24 objSpikeDown, but only the two with depth 1000001 have a
// row. The second list gives counts by kind, then the room's total, which can be larger than the
// sum of the named kinds. In rGubbStage7 the named kinds add up to 88 and the total is 90. A block
// added to rGubbStage1 changes both its 88 and its 210 here, and the same two numbers in the
// GubbsRooms table of gubbs_test.cpp.
TEST_F(GubbsAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kGubbs); }

}  // namespace
