// The drawing stage's rooms as laid out: every anchored instance with the
// settings its creation code gives, and every kind each room places with its count.
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kVopp = {
    {
        {"rVoppStage1", "objPlayerStart", 64, 416},
        {"rVoppStage2", "objPlayerStart", 864, 416},
        {"rVoppStage3Real", "objPlayerStart", 32, 320},
        {"rVoppStage3", "objPlayerStart", 64, 416},
        {"rVoppStage4Real", "objPlayerStart", 96, 320},
        {"rVoppStage4ReallyReal", "objPlayerStart", 128, 448},
        {"rVoppStage6", "objPlayerStart", 288, 352},
        {"rVoppStage5", "objPlayerStart", 288, 352},
        {"rVoppStage7", "objPlayerStart", 288, 416},
        {"rVoppStage4Tutorial", "objPlayerStart", 112, 192},
        {"rVoppStage4", "objPlayerStart", 112, 192},
        {"rVoppStage8", "objPlayerStart", 160, 256},
        {"rVoppBoss", "objPlayerStart", 128, 544},
        {"rVoppSecret1", "objPlayerStart", 224, 256},
        {"rVoppSecret2", "objPlayerStart", 384, 704},
        {"rVoppSecret3", "objPlayerStart", 96, 1120},
        {"rVoppEnd", "objPlayerStart", 64, 64},
        {"rVoppStage1", "objVopp_Warp", 387, 323, {{"roomTo", double(rVoppStage2)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage2", "objVopp_Warp", 1540, 418, {{"roomTo", double(rVoppStage3Real)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage3Real", "objVopp_Warp", 35, 387, {{"roomTo", double(rVoppStage3)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage3", "objVopp_Warp", 516, 226, {{"roomTo", double(rVoppStage4Real)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage4Real", "objVopp_Warp", 704, 64, {{"roomTo", double(rVoppStage4ReallyReal)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage4ReallyReal", "objVopp_Warp", 224, 216, {{"roomTo", double(rVoppStage6)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage6", "objVopp_Warp", 34, 323, {{"roomTo", double(rVoppStage5)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage5", "objVopp_Warp", 292, 210, {{"roomTo", double(rVoppStage7)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage7", "objVopp_Warp", 435, 2, {{"roomTo", double(rVoppStage4Tutorial)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage4Tutorial", "objVopp_Warp", 576, 160, {{"roomTo", double(rVoppStage4)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage4", "objVopp_Warp", 112, 16, {{"roomTo", double(rVoppStage8)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage8", "objVopp_Warp", 387, 290, {{"roomTo", double(rVoppBoss)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage8", "objVopp_Warp", 224, -28, {{"roomTo", double(rVoppSecret1)}}},
        {"rVoppBoss", "objVopp_Warp", 387, -48, {{"roomTo", double(rVoppEnd)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppSecret1", "objVopp_Warp", 718, 130, {{"roomTo", double(rVoppSecret2)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppSecret2", "objVopp_Warp", 32, 5408, {{"roomTo", double(rVoppSecret3)}}},
        {"rVoppSecret3", "objVopp_Warp", 80, 64, {{"roomTo", double(rVoppStage8)}, {"image_xscale", 1.0}, {"image_yscale", 1.0}}},
        {"rVoppStage3", "objVopp_AwesomeGaming", 608, 240},
        {"rVoppStage3", "objVopp_GamingAwesome", 608, 48},
        {"rVoppStage3", "objVopp_IAmDumb", 608, 48, {{"depth", 10000000.0}}},
        {"rVoppEnd", "objWarpStageClear", 704, 64},
        {"rVoppStage5", "objVopp_AppleSpawner", 744, 484, {{"s", 4.0}, {"t", 85.0}, {"d", 180.0}, {"b", 0.0}}},
        {"rVoppStage5", "objVopp_AppleSpawner", 744, 548, {{"s", 5.0}, {"t", 200.0}, {"d", 180.0}, {"b", 0.0}}},
        {"rVoppStage5", "objVopp_AppleSpawner", 744, 516, {{"s", 2.0}, {"t", 150.0}, {"d", 180.0}, {"b", 0.0}}},
        {"rVoppStage5", "objVopp_AppleSpawner", 536, 288, {{"s", 4.0}, {"t", 30.0}, {"d", 270.0}, {"b", 0.0}}},
        {"rVoppStage5", "objVopp_AppleSpawner", 584, 288, {{"s", 3.0}, {"t", 57.0}, {"d", 270.0}, {"b", 0.0}}},
        {"rVoppStage5", "objVopp_AppleSpawner", 632, 288, {{"s", 2.0}, {"t", 77.0}, {"d", 270.0}, {"b", 0.0}}},
        {"rVoppStage4Tutorial", "objVopp_AppleSpawner", -32, 448, {{"s", 6.0}, {"t", 30.0}, {"d", 0.0}, {"b", 1.0}}},
        {"rVoppStage4Tutorial", "objVopp_AppleSpawner", -32, 416, {{"s", 3.0}, {"t", 45.0}, {"d", 0.0}, {"b", 1.0}}},
        {"rVoppStage4", "objVopp_AppleSpawner", -32, 480, {{"s", 4.0}, {"t", 45.0}, {"d", 0.0}, {"b", 1.0}}},
        {"rVoppStage4", "objVopp_AppleSpawner", -32, 448, {{"s", 3.0}, {"t", 50.0}, {"d", 0.0}, {"b", 1.0}}},
        {"rVoppStage6", "objVopp_AppleCircle", 624, 64, {{"numCherries", 3.0}, {"radius", 60.0}, {"dt", -0.005}, {"motion", 1.0}}},
        {"rVoppStage7", "objVopp_AppleCircle", 56, 512, {{"numCherries", 3.0}, {"radius", 50.0}, {"dt", 0.005}, {"motion", 1.0}}},
        {"rVoppStage7", "objVopp_AppleCircle", 56, 384, {{"numCherries", 3.0}, {"radius", 50.0}, {"dt", 0.005}, {"motion", 1.0}}},
        {"rVoppStage7", "objVopp_AppleCircle", 288, 160, {{"numCherries", 4.0}, {"radius", 80.0}, {"dt", 0.00333333333333333}, {"motion", 1.0}}},
        {"rVoppStage7", "objVopp_AppleCircle", 480, 160, {{"numCherries", 4.0}, {"radius", 80.0}, {"dt", 0.00333333333333333}, {"motion", 1.0}}},
        {"rVoppStage7", "objVopp_AppleCircle", 384, 160, {{"numCherries", 4.0}, {"radius", 80.0}, {"dt", -0.00333333333333333}, {"motion", 1.0}}},
        {"rVoppStage6", "objVopp_Apple", 774, 160, {{"bounce", 1.0}}},
        {"rVoppStage6", "objVopp_Apple", 614, 448, {{"bounce", 1.0}}},
        {"rVoppStage6", "objVopp_Apple", 128, 420, {{"bounce", 1.0}}},
        {"rVoppStage7", "objVopp_Apple", 8, 128, {{"bounce", 1.0}}},
        {"rVoppStage7", "objVopp_Apple", 38, 128, {{"bounce", 1.0}}},
        {"rVoppStage4", "objVopp_Apple", 742, 128, {{"bounce", 1.0}}},
        {"rVoppStage4", "objVopp_Apple", 774, 40, {{"bounce", 1.0}}},
        {"rVoppSecret3", "objVopp_Apple", 624, 1028, {{"bounce", 1.0}}},
        {"rVoppSecret3", "objVopp_Apple", 624, 1060, {{"bounce", 1.0}}},
        {"rVoppSecret3", "objVopp_Apple", 624, 1092, {{"bounce", 1.0}}},
        {"rVoppSecret3", "objVopp_Apple", 624, 1124, {{"bounce", 1.0}}},
        {"rVoppSecret3", "objVopp_Apple", 624, 1156, {{"bounce", 1.0}}},
        {"rVoppStage5", "objFreeTrigger", -64, 480},
        {"rVoppStage5", "objFreeTrigger", -64, 512},
        {"rVoppStage5", "objFreeTrigger", -64, 544},
        {"rVoppStage5", "objFreeTrigger", 544, 416},
        {"rVoppStage5", "objFreeTrigger", 576, 416},
        {"rVoppStage5", "objFreeTrigger", 608, 416},
    },
    {
        {"rVoppStage1", {{"objVopp_block", 75}, {"objVopp_Warp", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage2", {{"objVopp_block", 174}, {"objVopp_254", 3}, {"objVopp_BlockBounce", 1}, {"objVopp_SpikeUp", 1}, {"objVopp_SpikeLeft", 1}, {"objVopp_Save", 1}, {"objVopp_ShootIndicator", 1}, {"objVopp_Warp", 1}, {"objVashmereSecretItem", 1}, {"objCamera", 1}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage3Real", {{"objVopp_block", 87}, {"objVopp_SpikeUp", 18}, {"objVopp_254", 8}, {"objVopp_SpikeDown", 6}, {"objVopp_Apple", 4}, {"objVopp_SpikeRight", 1}, {"objVopp_Save", 1}, {"objVopp_Warp", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage3", {{"objVopp_block", 157}, {"objVopp_254_2", 2}, {"objVopp_DrawTrigger", 1}, {"objVopp_Save", 1}, {"objVopp_Warp", 1}, {"objVopp_AwesomeGaming", 1}, {"objVopp_GamingAwesome", 1}, {"objVopp_IAmDumb", 1}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage4Real", {{"objVopp_block", 51}, {"objVopp_SpikeUp", 12}, {"objVopp_254_2", 4}, {"objVopp_Save", 2}, {"objVopp_DrawTrigger", 1}, {"objVopp_Warp", 1}, {"objShootRefresherR", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage4ReallyReal", {{"objCherry", 84}, {"objVopp_block", 25}, {"objVopp_Save", 22}, {"objVopp_SuperMarioInRealLife", 1}, {"objVopp_Warp", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage6", {{"objVopp_block", 115}, {"objVopp_SpikeUp", 17}, {"objVopp_SpikeDown", 8}, {"objVopp_Apple", 6}, {"objVopp_SpikeRight", 5}, {"objVopp_SpikeLeft", 3}, {"objVopp_254", 2}, {"objVopp_AppleCircle", 2}, {"objVopp_254_2", 1}, {"objVopp_DrawTrigger", 1}, {"objVopp_Save", 1}, {"objVopp_Warp", 1}, {"objShootRefresherL", 1}, {"objWater2", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage5", {{"objVopp_block", 122}, {"objVopp_SpikeUp", 23}, {"objVopp_SpikeDown", 6}, {"objVopp_AppleSpawner", 6}, {"objFreeTrigger", 6}, {"objVopp_254", 3}, {"objSaveBlocker", 3}, {"objVopp_SpikeRight", 2}, {"objVopp_254_2", 1}, {"objVopp_DrawTrigger", 1}, {"objVopp_Joke", 1}, {"objVopp_Save", 1}, {"objVopp_Warp", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage7", {{"objVopp_block", 82}, {"objVopp_SpikeRight", 22}, {"objVopp_SpikeLeft", 16}, {"objVopp_SpikeUp", 16}, {"objVopp_SpikeDown", 10}, {"objVopp_254", 6}, {"objVopp_AppleCircle", 5}, {"objShootRefresherL", 3}, {"objVopp_Apple", 2}, {"objWater2", 2}, {"objVopp_254_2", 1}, {"objVopp_DrawTrigger", 1}, {"objVopp_Save", 1}, {"objVopp_Warp", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        // Differs: no side walls here, unlike the other rooms that have them; the apple
        // spawners stand at x -32, where the left wall would hold them.
        {"rVoppStage4Tutorial", {{"objVopp_block", 25}, {"objVopp_Draw", 23}, {"objCherryNotDestroyOutsideRoom", 4}, {"objVopp_AppleSpawner", 2}, {"objVopp_Save", 1}, {"objVopp_Warp", 1}, {"objBlock", 0}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage4", {{"objVopp_block", 45}, {"objVopp_SpikeUp", 20}, {"objVopp_SpikeDown", 14}, {"objVopp_SpikeRight", 5}, {"objVopp_Apple", 4}, {"objCherryNotDestroyOutsideRoom", 4}, {"objVopp_254", 3}, {"objVopp_SpikeLeft", 3}, {"objVopp_254_2", 2}, {"objVopp_AppleSpawner", 2}, {"objVopp_DrawTrigger", 2}, {"objVopp_AppleCircle", 1}, {"objVopp_Save", 1}, {"objVopp_Warp", 1}, {"objBetterBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppStage8", {{"objVopp_block", 70}, {"objVopp_Save", 8}, {"objVopp_Warp", 2}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppBoss", {{"objVopp_block", 122}, {"objVopp_BlockBounce", 17}, {"objVopp_SpikeUp", 11}, {"objVopp_254", 1}, {"objVopp_Boss", 1}, {"objVopp_BossAttack", 1}, {"objVopp_Warp", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppSecret1", {{"objVopp_block", 93}, {"objVopp_TextAss", 1}, {"objVopp_Warp", 1}, {"objVopp_YahYeet", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
        {"rVoppSecret2", {{"objVopp_SecretRoom", 1}, {"objVopp_Uppies", 1}, {"objVopp_Save", 1}, {"objVopp_Warp", 1}, {"objVopp_YahYeet", 1}, {"objSmoothCamera", 1}, {"objBlock", 2}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 0}, {"objVopp_EraserControl", 0}}},
        {"rVoppSecret3", {{"objVopp_block", 296}, {"objVopp_SpikeUp", 15}, {"objVopp_Apple", 5}, {"objVopp_254", 4}, {"objVopp_SpikeDown", 3}, {"objBlock", 5}, {"objVopp_SpikeRight", 2}, {"objFreeTrigger", 2}, {"objVopp_SpikeLeft", 1}, {"objVopp_Joke", 1}, {"objVopp_YoMamaJoke", 1}, {"objVopp_Lefties", 1}, {"objVopp_SecretRoom", 1}, {"objVopp_Save", 1}, {"objVopp_Warp", 1}, {"objVopp_YahYeet", 1}, {"objVashmereSecretItem", 1}, {"objSaveBlocker", 1}, {"objShootRefresherR", 1}, {"objWater2", 1}, {"objSmoothCamera", 1}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}}},
        {"rVoppEnd", {{"objVopp_block", 108}, {"objVopp_254_2", 54}, {"objVopp_DrawTrigger", 1}, {"objVopp_Save", 1}, {"objWater2", 1}, {"objWarpStageClear", 1}, {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objVopp_Select", 1}, {"objVopp_DrawControl", 1}, {"objVopp_EraserControl", 1}, {"objVopp_Shadow", 1}, {"objVopp_EffectSpawner", 1}}},
    },
};
// clang-format on

class VoppAnchors : public roomtable::Test {};

// The table's first list gives a room, a kind, a position and, where there are any, the settings;
// the second gives the counts for each room. The first is not a full census: rVoppStage6 counts
// two objVopp_AppleCircle but anchors one, and six objVopp_Apple but anchors three. Adding an
// instance therefore touches its count, and its anchor row too if it has settings worth holding. A
// count of 0 is a statement of absence, as for objBlock in rVoppStage4Tutorial or
// objVopp_DrawControl in rVoppSecret2, so such entries should not be dropped as empty.
TEST_F(VoppAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kVopp); }

}  // namespace
