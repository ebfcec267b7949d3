// The dream stage's rooms as laid out: every instance the rooms' creation code
// sets, with its settings (a ring's own turn counter left out: it has moved on
// by the time the room has started).
#include "assets/ids/dream_gim.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kDream = {
    {
        {"rDulvaVisuals_2_Tibbo", "objFenkBetterBlockTrigger", 576, 512, {{"path", double(pathTibboBlock)}, {"pathSpeed", 1.0}}},
        {"rDulvaVisuals_2_Tibbo", "objCherryCircle", 256, 416, {{"numCherries", 3.0}, {"dt", 0.00333333333333333}, {"motion", 1.0}, {"radius", 50.0}}},
        {"rDulvaVisuals_2_Tibbo", "objCherryCircle", 480, 464, {{"numCherries", 5.0}, {"dt", 0.00333333333333333}, {"motion", 1.0}, {"radius", 100.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 272, 288, {{"trg", 2.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 784, 512, {{"trg", 3.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 736, 104, {{"trg", 4.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 784, 16, {{"trg", 5.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 368, 16, {{"trg", 6.0}}},
        {"rDulvaVisuals_2_Tibbo", "objectTibboRefresher", 400, 176, {{"trg", 0.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerDown", 416, 320, {{"image_xscale", 4.0}, {"image_yscale", 4.5}, {"trg", 2.0}, {"v", -4.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerUp", 416, 464, {{"image_xscale", 4.0}, {"image_yscale", 4.5}, {"trg", 2.0}, {"v", 4.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerRight", 544, 224, {{"trg", 3.0}, {"h", -2.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerLeft", 560, -216, {{"trg", 3.0}, {"h", 2.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerDown", 544, 64, {{"trg", 4.0}, {"v", -4.0}}},
        {"rDulvaVisuals_2_Tibbo", "objSpikeTriggerDown", 480, 64, {{"trg", 5.0}, {"v", -4.0}}},
        {"rDulvaVisuals_4_Durbi", "objFenkBetterBlockTrigger", 576, 512, {{"path", double(pathDurbiBlock)}, {"pathSpeed", 2.0}}},
        {"rDulvaVisuals_4_Durbi", "objFenkBetterBlockTrigger", 640, -32, {{"sprite_index", double(sprFenkMovingBlock1)}, {"trg", 1.0}, {"path", double(pathDurbiBlock2)}, {"pathSpeed", 2.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOnH", 278, 325, {{"depth", 2500001.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOnH", 318, 372, {{"depth", 1000001.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOnV", 480, 320, {{"depth", 10000003.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOffH", 256, 224, {{"depth", 3000000.0}}},
        {"rDulvaVisuals_4_Durbi", "objCLaserOffH", 288, 224, {{"depth", 3000000.0}}},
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

    },
};
// clang-format on

class DreamTable : public gamefx::GameTest {
 protected:
  DreamTable() : gamefx::GameTest("dream_anchors") {}
};

TEST_F(DreamTable, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kDream); }

}  // namespace
