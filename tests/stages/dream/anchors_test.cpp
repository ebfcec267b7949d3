// The dream stage's rooms as laid out: every instance the rooms' creation code
// sets, with its settings (a ring's own turn counter left out: it has moved on
// by the time the room has started).
#include "assets/ids/dream.h"
#include "assets/ids/dream_space.h"
#include "assets/ids/dream_gim.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kDream = {
    {
        {"rDulvaVisuals_2_Tibbo", "objFenkBetterBlockTrigger", 576, 512, {{"sprite_index", double(sprFenkMovingBlock1)}, {"trg", 1.0}, {"path", double(pathTibboBlock)}, {"pathSpeed", 1.0}}},
        {"rDulvaVisuals_2_Tibbo", "objCherryCircle", 256, 416, {{"numCherries", 3.0}, {"dt", 0.00333333333333333}, {"motion", 1.0}, {"radius", 50.0}}},
        {"rDulvaVisuals_2_Tibbo", "objCherryCircle", 480, 464, {{"numCherries", 5.0}, {"dt", 0.00333333333333333}, {"motion", 1.0}, {"radius", 100.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 272, 288, {{"trg", 2.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 784, 512, {{"trg", 3.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 736, 104, {{"trg", 4.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 784, 16, {{"trg", 5.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 368, 16, {{"trg", 6.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 400, 176, {{"trg", 0.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerDown", 416, 320, {{"sprite_index", double(sprDulvaSpikeDown)}, {"image_xscale", 4.0}, {"image_yscale", 4.5}, {"trg", 2.0}, {"v", -4.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerUp", 416, 464, {{"sprite_index", double(sprDulvaSpikeUp)}, {"image_xscale", 4.0}, {"image_yscale", 4.5}, {"trg", 2.0}, {"v", 4.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerRight", 544, 224, {{"sprite_index", double(sprDulvaSpikeRight)}, {"image_xscale", 2.0}, {"image_yscale", 2.0}, {"trg", 3.0}, {"h", -2.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerLeft", 560, -216, {{"sprite_index", double(sprDulvaSpikeLeft)}, {"image_xscale", 2.0}, {"image_yscale", 2.0}, {"trg", 3.0}, {"h", 2.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerDown", 544, 64, {{"sprite_index", double(sprDulvaSpikeDown)}, {"image_xscale", 2.0}, {"image_yscale", 2.0}, {"trg", 4.0}, {"v", -4.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerDown", 480, 64, {{"sprite_index", double(sprDulvaSpikeDown)}, {"image_xscale", 2.0}, {"image_yscale", 2.0}, {"trg", 5.0}, {"v", -4.0}}},
        {"rDulvaVisuals_4_Durbi", "objFenkBetterBlockTrigger", 576, 512, {{"sprite_index", double(sprFenkMovingBlock1)}, {"trg", 1.0}, {"path", double(pathDurbiBlock)}, {"pathSpeed", 2.0}}},
        {"rDulvaVisuals_4_Durbi", "objFenkBetterBlockTrigger", 640, -32, {{"sprite_index", double(sprFenkMovingBlock1)}, {"trg", 1.0}, {"path", double(pathDurbiBlock2)}, {"pathSpeed", 2.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOnH", 278, 325, {{"depth", 2500001.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOnH", 318, 372, {{"depth", 1000001.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOnV", 480, 320, {{"depth", 10000003.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOffH", 256, 224, {{"depth", 3000000.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOffH", 288, 224, {{"depth", 3000000.0}}},
        {"rDulvaVisuals_1_Fenk", "objPlayerStart", 192, 512},
        {"rDulvaVisuals_1_Fenk", "objFenkBed", 208, 512},
        {"rDulvaVisuals_1_Fenk", "objSaveBlocker", 256, 512},
        {"rDulvaVisuals_1_Fenk", "objRedBeam", 160, 480, {{"image_xscale", 12.0}, {"image_yscale", 2.0}, {"visible", 0.0}}},
        {"rDulvaVisuals_1_Fenk", "objFreeTrigger", 576, 496, {{"image_xscale", 3.0}, {"image_yscale", 1.0}, {"trg", 1.0}}},
        {"rDulvaVisuals_1_Fenk", "objDulvaBackground", 32, -32},
        {"rDulvaVisuals_1_Fenk", "objPlayMusic", 0, -32, {{"BGM", double(bgmDulvaForest)}}},
        {"rDulvaVisuals_1_Fenk", "objFenkTwistWarp", 192, 96},
        {"rDulvaVisuals_1_Fenk", "objFenkBetterBlockTrigger", 576, 512, {{"sprite_index", double(sprFenkMovingBlock1)}, {"trg", 1.0}, {"path", double(pathFenkBlock)}, {"pathSpeed", 2.5}}},
        {"rDulvaVisuals_2_Tibbo", "objPlayerStart", 192, 512},
        {"rDulvaVisuals_2_Tibbo", "objFenkBed", 208, 512},
        {"rDulvaVisuals_2_Tibbo", "objSaveBlocker", 256, 512},
        {"rDulvaVisuals_2_Tibbo", "objRedBeam", 160, 480, {{"image_xscale", 12.0}, {"image_yscale", 2.0}, {"visible", 0.0}}},
        {"rDulvaVisuals_2_Tibbo", "objFreeTrigger", 576, 496, {{"image_xscale", 3.0}, {"image_yscale", 1.0}, {"trg", 1.0}}},
        {"rDulvaVisuals_2_Tibbo", "objDulvaBackground", 32, -32},
        {"rDulvaVisuals_2_Tibbo", "objPlayMusic", 0, -32, {{"BGM", double(bgmDulvaForest)}}},
        {"rDulvaVisuals_2_Tibbo", "objFenkTwistWarp", 160, 160},
        {"rDulvaVisuals_3_Mokebbo", "objPlayerStart", 192, 512},
        {"rDulvaVisuals_3_Mokebbo", "objFenkBed", 208, 512},
        {"rDulvaVisuals_3_Mokebbo", "objSaveBlocker", 256, 512},
        {"rDulvaVisuals_3_Mokebbo", "objRedBeam", 160, 480, {{"image_xscale", 12.0}, {"image_yscale", 2.0}, {"visible", 0.0}}},
        {"rDulvaVisuals_3_Mokebbo", "objFreeTrigger", 576, 496, {{"image_xscale", 3.0}, {"image_yscale", 1.0}, {"trg", 1.0}}},
        {"rDulvaVisuals_3_Mokebbo", "objDulvaBackground", 32, -32},
        {"rDulvaVisuals_3_Mokebbo", "objPlayMusic", 0, -32, {{"BGM", double(bgmDulvaForest)}}},
        {"rDulvaVisuals_3_Mokebbo", "objFenkTwistWarp", 192, 96},
        {"rDulvaVisuals_3_Mokebbo", "objFenkBetterBlockTrigger", 576, 512, {{"sprite_index", double(sprFenkMovingBlock1)}, {"trg", 1.0}, {"path", double(pathEbboBlock)}, {"pathSpeed", 1.6}}},
        {"rDulvaVisuals_4_Durbi", "objPlayerStart", 192, 512},
        {"rDulvaVisuals_4_Durbi", "objFenkBed", 208, 512},
        {"rDulvaVisuals_4_Durbi", "objSaveBlocker", 256, 512},
        {"rDulvaVisuals_4_Durbi", "objRedBeam", 160, 480, {{"image_xscale", 12.0}, {"image_yscale", 2.0}, {"visible", 0.0}}},
        {"rDulvaVisuals_4_Durbi", "objFreeTrigger", 576, 496, {{"image_xscale", 3.0}, {"image_yscale", 1.0}, {"trg", 1.0}}},
        {"rDulvaVisuals_4_Durbi", "objDulvaBackground", 32, -32},
        {"rDulvaVisuals_4_Durbi", "objPlayMusic", 0, -32, {{"BGM", double(bgmDulvaForest)}}},
        {"rDulvaVisuals_4_Durbi", "objFenkTwistWarp", 192, 112},
        {"rDulvaVisuals_1_Fenk", "objJumpRefresher", 272, 288},
        {"rDulvaVisuals_2_Tibbo", "objWater2", 288, 0, {{"image_xscale", 1.0}, {"image_yscale", 4.5}}},
        {"rDulvaVisuals_3_Mokebbo", "objJumpRefresher", 272, 288, {{"refreshTime", -1.0}}},
        // differs: the layout gives (144, 272); the room has it 16 lower, level with the first
        {"rDulvaVisuals_3_Mokebbo", "objJumpRefresher", 144, 288, {{"refreshTime", -1.0}}},
        // differs: the layout gives (16, 272); the room has it 16 lower, level with the first
        {"rDulvaVisuals_3_Mokebbo", "objJumpRefresher", 16, 288, {{"refreshTime", -1.0}}},
        {"rDulvaVisuals_3_Mokebbo", "objSheepBlockB", 352, 480},
        {"rDulvaVisuals_3_Mokebbo", "objSheepBlockB", 384, 480},
        {"rDulvaVisuals_3_Mokebbo", "objSheepBlockG", 64, 96},
        {"rDulvaVisuals_3_Mokebbo", "objSheepBlockR", 416, 192},
        {"rDulvaVisuals_3_Mokebbo", "objSheepBlockY", 768, 576},
        {"rDulvaVisuals_4_Durbi", "objCLaserSwitch", 57, 274},
        {"rDulvaVisuals_4_Durbi", "objDoubleJumpStar", 600, 368},
        {"rDulvaVisuals_4_Durbi", "objTripleJumpStar", 115, 370},
        {"rDulvaVisuals_4_Durbi", "objTripleJumpStar", 280, 56},
        {"rDulvaVisuals_4_Durbi", "objSingleJumpStar", 568, 368},
        {"rDulvaVisuals_4_Durbi", "objSingleJumpStar", 632, 368},
        {"rDulvaVisuals_4_Durbi", "objSingleJumpStar", 664, 368},
        {"rDulvaVisuals_4_Durbi", "objSingleJumpStar", 696, 368},
        {"rDulvaVisuals_4_Durbi", "objSingleJumpStar", 728, 368},
        {"rDulvaVisuals_4_Durbi", "objSingleJumpStar", 760, 368},
        {"rDulvaVisuals_4_Durbi", "objSingleJumpStar", 792, 368},
        {"rDulvaVisuals_4_Durbi", "objJumpRefresher", 272, 288},
        {"rDulvaVisuals_4_Durbi", "objJumpRefresher", 16, 464},
        {"rDulvaVisuals_4_Durbi", "objMiniBlock", 256, 96},
        {"rDulvaVisuals_4_Durbi", "objDurbi_BonkersNoSavey", 100, 355, {{"image_xscale", 0.90625}, {"image_yscale", 0.87}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_door", 128, 528, {{"yo", -800.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_block", 224, 448, {{"yo", -48.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_block", 224, 576, {{"xo", 64.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_block", 464, 576, {{"xo", 128.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_block", 614, 448, {{"yo", -128.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_block", 608, 224, {{"depth", -2.0}, {"sprite_index", double(spr_dorvimma_blockoriginal)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sRight", 512, 288, {{"depth", 1000001.0}, {"xo", -32.0}, {"sprite_index", double(spr_dorvimma_sRightred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sDown", 614, 480, {{"yo", -128.0}, {"sprite_index", double(spr_dorvimma_sDownred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sUp", 614, 416, {{"yo", -128.0}, {"sprite_index", double(spr_dorvimma_sUpred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sUp", 630, 448, {{"depth", 1000001.0}, {"yo", -128.0}, {"sprite_index", double(spr_dorvimma_sUpred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sRight", 256, 448, {{"yo", -48.0}, {"sprite_index", double(spr_dorvimma_sRightred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sUp", 224, 416, {{"yo", -48.0}, {"sprite_index", double(spr_dorvimma_sUpred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sLeft", 448, 128, {{"xo", -192.0}, {"depth", -1.0}, {"sprite_index", double(spr_dorvimma_sLeftred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sRight", 624, 216, {{"depth", 1000001.0}, {"yo", 48.0}, {"sprite_index", double(spr_dorvimma_sRightred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sLeft", 608, 216, {{"depth", 1000001.0}, {"yo", 48.0}, {"sprite_index", double(spr_dorvimma_sLeftred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sLeft", 480, 260, {{"depth", 1000001.0}, {"yo", -48.0}, {"sprite_index", double(spr_dorvimma_sLeftred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sRight", 496, 260, {{"depth", 1000001.0}, {"yo", -48.0}, {"sprite_index", double(spr_dorvimma_sRightred)}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sRight", 352, 368, {{"depth", 1000001.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sLeft", 288, 368, {{"depth", 1000001.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sLeft", 320, 496, {{"depth", 1000001.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sLeft", 256, 384, {{"depth", 1000001.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sDown", 224, 576, {{"depth", 1000001.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sRight", 416, 480, {{"depth", 1000001.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sUp", 566, 416, {{"depth", 1000001.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_sLeft", 576, 96, {{"depth", 1000001.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_kingofhearts", 392, 144, {{"image_angle", 90.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_kingofhearts", 344, 144, {{"image_angle", 90.0}}},
        {"rTibboVisuals_3_Durbi", "obj_dorvimma_kingofhearts", 296, 144, {{"image_angle", 90.0}}},
    },
    {
        {"rDulvaVisuals_1_Fenk", {{"objDulvaSpikeUp", 17}, {"objDulvaSpikeDown", 7}, {"objDulvaSpikeRight", 6}, {"objDulvaSpikeLeft", 3}, {"objBlock", 84}, {"objJumpRefresher", 1}, {"objFenkTwistWarp", 1}, {"objPlayerStart", 1}, {"objFenkBed", 1}, {"objSaveBlocker", 1}, {"objRedBeam", 1}, {"objFreeTrigger", 1}, {"objFenkBetterBlockTrigger", 1}, {"objDulvaBackground", 1}, {"objPlayMusic", 1}}},
        {"rDulvaVisuals_2_Tibbo", {{"objDulvaSpikeUp", 15}, {"objDulvaSpikeRight", 7}, {"objDulvaSpikeLeft", 5}, {"objDulvaSpikeDown", 1}, {"objBlock", 82}, {"objCherryCircle", 2}, {"objectTibboRefresher", 6}, {"objSpikeTriggerDown", 3}, {"objSpikeTriggerUp", 1}, {"objSpikeTriggerRight", 1}, {"objSpikeTriggerLeft", 1}, {"objWater2", 1}, {"objFenkTwistWarp", 1}, {"objPlayerStart", 1}, {"objFenkBed", 1}, {"objSaveBlocker", 1}, {"objRedBeam", 1}, {"objFreeTrigger", 1}, {"objFenkBetterBlockTrigger", 1}, {"objDulvaBackground", 1}, {"objPlayMusic", 1}}},
        {"rDulvaVisuals_3_Mokebbo", {{"objDulvaSpikeUp", 10}, {"objDulvaSpikeRight", 5}, {"objDulvaSpikeLeft", 4}, {"objDulvaSpikeDown", 2}, {"objBlock", 78}, {"objJumpRefresher", 3}, {"objSheepBlockB", 2}, {"objSheepBlockG", 1}, {"objSheepBlockR", 1}, {"objSheepBlockY", 1}, {"objSheepSpikeB", 8}, {"objSheepSpikeG", 11}, {"objSheepSpikeR", 4}, {"objSheepSpikeY", 13}, {"objFenkTwistWarp", 1}, {"objPlayerStart", 1}, {"objFenkBed", 1}, {"objSaveBlocker", 1}, {"objRedBeam", 1}, {"objFreeTrigger", 1}, {"objFenkBetterBlockTrigger", 1}, {"objDulvaBackground", 1}, {"objPlayMusic", 1}}},
        {"rDulvaVisuals_4_Durbi", {{"objDulvaSpikeRight", 15}, {"objDulvaSpikeLeft", 13}, {"objDulvaSpikeUp", 11}, {"objDulvaSpikeDown", 6}, {"objBlock", 86}, {"objFenkBetterBlockTrigger", 2}, {"objCLaserOnH", 3}, {"objCLaserOnV", 14}, {"objCLaserOffH", 5}, {"objCLaserOffV", 17}, {"objCLaserSwitch", 1}, {"objDoubleJumpStar", 1}, {"objTripleJumpStar", 2}, {"objSingleJumpStar", 7}, {"objJumpRefresher", 2}, {"objMiniBlock", 1}, {"objDurbi_BonkersNoSavey", 1}, {"objFenkTwistWarp", 1}, {"objPlayerStart", 1}, {"objFenkBed", 1}, {"objSaveBlocker", 1}, {"objRedBeam", 1}, {"objFreeTrigger", 1}, {"objDulvaBackground", 1}, {"objPlayMusic", 1}}},
    },
};
// clang-format on

class DreamTable : public gamefx::GameTest {
 protected:
  // The fixture adds no members or set-up of its own. What the rooms should hold sits in the
  // constant table above, and the running game comes from GameTest, which gets this suite's own
  // name here. A new room or instance therefore means a new row in the table, not a new test.
  // Settings in a row are all written as doubles, with sprite, path and music ids cast to match,
  // so an id and a speed can stand side by side in one list.
  DreamTable() : gamefx::GameTest("dream_anchors") {}
};

// The table has two halves that have to agree. The first lists single instances by room, object
// and position, with the settings that matter; the second gives totals per object for a whole
// room. An object may be counted without each one having a row: rDulvaVisuals_4_Durbi counts three
// objCLaserOnH and lists two, while the six objectTibboRefresher of rDulvaVisuals_2_Tibbo all have
// rows. The rows of rTibboVisuals_3_Durbi have no totals beside them. When an instance is added to
// or taken from a counted room, its total changes too, even if it has no row.
TEST_F(DreamTable, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kDream); }

}  // namespace
