// The rising-water stage's rooms as laid out: every anchored instance with the
// settings its creation code gives, and the counts the rooms hold by kind.
#include "assets/ids/hazards.h"
#include "assets/ids/jesk.h"
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
// The secret room's frame spikes keep their offsets (`xx`, `yy`) with the
// secret boss (jeskSpikeOffset), so their rows do not name them; the frame's
// blocks and flippers carry their own.
const roomtable::StageTable kJesk = {
    {
        {"rJeskIntro", "objPlayerStart", 32, 320},
        {"room465", "objPlayerStart", 32, 320},
        {"rJeskStage1", "objPlayerStart", 0, 320},
        {"rJeskStage2", "objPlayerStart", 384, 32},
        {"rJeskStage3", "objPlayerStart", 384, 288},
        {"rJeskStage4", "objPlayerStart", 64, 96},
        {"rJeskStage5", "objPlayerStart", 32, 320},
        {"rJeskStage6", "objPlayerStart", 0, 544},
        {"rJeskStage7", "objPlayerStart", 736, 256},
        {"rJeskSecret", "objPlayerStart", 384, 288},
        {"rJeskStage8", "objPlayerStart", 736, 512},
        {"rJeskClear", "objPlayerStart", 384, 0},
        {"rJeskIntro", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(rJeskStage1)}, {"image_yscale", 19.0}}},
        {"room465", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(rJeskStage1)}, {"image_yscale", 19.0}}},
        {"rJeskStage1", "objWarp", 2304, 288, {{"roomTo", double(rJeskStage2)}}},
        {"rJeskStage4", "objWarp", 640, 32, {{"roomTo", double(rJeskStage5)}}},
        {"rJeskStage5", "objWarp", 768, 0, {{"roomTo", double(rJeskStage6)}}},
        {"rJeskStage6", "objWarp", 48, 400, {{"roomTo", double(rJeskStage7)}}},
        {"rJeskStage7", "objWarp", 384, 96, {{"roomTo", double(rJeskStage8)}}},
        {"rJeskSecret", "objWarp", 0, 0, {{"roomTo", double(rJeskStage7)}}},
        {"rJeskStage8", "objWarp", 352, 32, {{"roomTo", double(rJeskClear)}}},
        {"rJeskStage2", "objWarpAutosaveNext", 768, 1792},
        {"rJeskStage7", "objOutsideRoomChanger", -32, 480, {{"roomTo", double(rJeskSecret)}, {"image_yscale", 3.0}}},
        {"rJeskClear", "objWarpStageClear", 384, 480},
        {"rJeskIntro", "objSign", 624, 320, {{"sprite_index", double(sprJeskSign)}, {"textColor", 16777215.0}}},
        {"room465", "objSign", 624, 320, {{"sprite_index", double(sprJeskSign)}, {"textColor", 16777215.0}}},
        {"rJeskStage4", "objJeskShootFlipperL", 224, 96, {{"image_index", 1.0}, {"trg", 0.0}, {"image_yscale", 2.0}}},
        {"rJeskStage4", "objJeskShootFlipperR", 160, 480, {{"image_index", 1.0}, {"trg", 0.0}, {"image_yscale", 2.0}}},
        {"rJeskStage5", "objJeskShootFlipperL", 640, 224, {{"trg", 0.0}, {"triggered", 1.0}, {"image_yscale", 5.0}}},
        {"rJeskStage7", "objJeskShootFlipperR", 320, 384, {{"image_index", 1.0}, {"trg", 0.0}, {"image_yscale", 3.0}}},
        {"rJeskStage7", "objJeskShootFlipperL", 416, 416, {{"image_index", 1.0}, {"trg", 2.0}, {"image_yscale", 2.0}}},
        {"rJeskStage7", "objJeskShootFlipperL", 448, 256, {{"image_index", 1.0}, {"trg", 1.0}, {"image_yscale", 3.0}}},
        {"rJeskStage7", "objJeskShootFlipperL", 64, 160, {{"image_index", 1.0}, {"trg", 0.0}, {"image_yscale", 1.0}}},
        {"rJeskStage7", "objJeskShootFlipperR", 512, 320, {{"image_index", 1.0}, {"trg", 3.0}, {"image_yscale", 1.0}}},
        {"rJeskStage7", "objJeskShootFlipperL", 256, 384, {{"image_index", 1.0}, {"trg", 0.0}, {"image_yscale", 3.0}}},
        {"rJeskStage8", "objJeskShootFlipperR", 448, 384, {{"image_index", 1.0}, {"trg", 0.0}, {"image_yscale", 2.0}}},
        {"rJeskStage8", "objJeskShootFlipperL", 608, 160, {{"image_index", 1.0}, {"trg", 1.0}, {"depth", -12.0}, {"image_yscale", 1.0}}},
        {"rJeskSecret", "objJeskShootFlipperR", 368, 272, {{"cd", -1.0}, {"xx", -32.0}, {"yy", -32.0}, {"image_yscale", 2.0}}},
        {"rJeskSecret", "objJeskShootFlipperL", 400, 272, {{"cd", -1.0}, {"xx", 0.0}, {"yy", -32.0}, {"image_yscale", 2.0}}},
        {"rJeskStage3", "objJeskEpicTrigger", 400, 240, {{"trg", 0.0}}},
        {"rJeskStage4", "objJeskEpicTrigger", 320, 192, {{"trg", 0.0}}},
        {"rJeskStage5", "objJeskEpicTrigger", 384, 416, {{"trg", 0.0}}},
        {"rJeskStage5", "objJeskEpicTrigger", 384, 128, {{"trg", 0.0}}},
        {"rJeskStage7", "objJeskEpicTrigger", 128, 64, {{"trg", 1.0}}},
        {"rJeskStage7", "objJeskEpicTrigger", 672, 64, {{"trg", 0.0}}},
        {"rJeskStage7", "objJeskEpicTrigger", 752, 352, {{"trg", 2.0}}},
        {"rJeskStage7", "objJeskEpicTrigger", 656, 336, {{"trg", 3.0}}},
        {"rJeskStage8", "objJeskEpicTrigger", 640, 64, {{"trg", 0.0}}},
        {"rJeskStage8", "objJeskEpicTrigger", 96, 128, {{"trg", 1.0}}},
        {"rJeskStage3", "objJeskBlock", 384, 320, {{"special", 1.0}}},
        {"rJeskSecret", "objJeskBlock", 432, 272, {{"special", 1.0}, {"xx", 32.0}, {"yy", -32.0}, {"image_yscale", 2.0}}},
        {"rJeskSecret", "objJeskBlock", 336, 272, {{"special", 1.0}, {"xx", -64.0}, {"yy", -32.0}, {"image_yscale", 2.0}}},
        {"rJeskSecret", "objSpikeUp", 336, 240, {}},
        {"rJeskSecret", "objSpikeUp", 432, 240, {}},
        {"rJeskSecret", "objSpikeDown", 336, 336, {}},
        {"rJeskSecret", "objSpikeDown", 432, 336, {}},
        {"rJeskSecret", "objVashmereSecretItem", -128, -96, {{"itemID", 25.0}}},
        {"rJeskSecret", "objJeskSecretExit", 32, 0},
        {"rJeskStage7", "objBlockFake", 0, 480, {{"sprite_index", double(sprSpikeDown)}}},
        {"rJeskStage7", "objBlockFake", 0, 544, {{"sprite_index", double(sprSpikeUp)}}},
        {"rJeskStage7", "objBlockFake", 32, 480, {{"sprite_index", double(sprSpikeDown)}}},
        {"rJeskStage7", "objBlockFake", 32, 544, {{"sprite_index", double(sprSpikeUp)}}},
        {"rJeskStage7", "objBlockFake", 64, 480, {{"sprite_index", double(sprSpikeDown)}}},
        {"rJeskStage7", "objBlockFake", 64, 544, {{"sprite_index", double(sprSpikeUp)}}},
        {"rJeskStage7", "objJeskSecretTell", 0, 528, {{"mode", 1.0}}},
        {"rJeskIntro", "objSaveVHard", 96, 320},
        {"rJeskStage1", "objSaveVHard", 128, 320},
        {"rJeskStage1", "objSaveVHard", 320, 320},
        {"rJeskStage1", "objSaveVHard", 928, 288},
        {"rJeskStage2", "objSaveVHard", 384, 32},
        {"rJeskStage2", "objSaveVHard", 384, 544},
        {"rJeskStage2", "objSaveVHard", 480, 672},
        {"rJeskStage2", "objSaveVHard", 320, 928},
        {"rJeskStage2", "objSaveVHard", 64, 1216},
        {"rJeskStage3", "objSaveVHard", 384, 288},
        {"rJeskStage4", "objSaveVHard", 96, 96},
        {"rJeskStage5", "objSaveVHard", 96, 320},
        {"rJeskStage6", "objSaveVHard", 288, 544},
        {"rJeskStage7", "objSaveVHard", 704, 256},
        {"rJeskStage8", "objSaveVHard", 640, 512},
        {"rJeskStage1", "objSaveBlocker", 160, 320},
        {"rJeskStage2", "objSaveBlocker", 256, 32},
        {"rJeskStage2", "objSaveBlocker", 512, 32},
        {"rJeskStage2", "objSaveBlocker", 448, 672},
        {"rJeskStage2", "objSaveBlocker", 288, 928},
        {"rJeskStage2", "objSaveBlocker", 32, 1216},
        {"rJeskStage2", "objSaveBlocker", 96, 1216},
        {"rJeskStage3", "objSaveBlocker", 352, 288},
        {"rJeskStage3", "objSaveBlocker", 416, 288},
        {"rJeskStage6", "objSaveBlocker", 192, 544},
        {"rJeskStage6", "objSaveBlocker", 352, 544},
        {"rJeskStage8", "objSaveBlocker", 608, 512},
    },
    {
        {"rJeskIntro", {{"objJeskBlock", 7}, {"objBlock", 1}, {"objSpikeUp", 0}, {"objSpikeDown", 1}, {"objSpikeLeft", 0}, {"objSpikeRight", 0}, {"objJeskReverseCatharsis", 0}, {"objJeskCatharsisWater", 0}, {"objJeskAngryWater", 0}, {"objJeskShootFlipperR", 1}, {"objJeskShootFlipperL", 3}, {"objJeskEpicTrigger", 0}, {"objSaveVHard", 1}, {"objSaveBlocker", 0}}},
        {"room465", {{"objJeskBlock", 7}, {"objBlock", 1}, {"objSpikeUp", 0}, {"objSpikeDown", 1}, {"objSpikeLeft", 0}, {"objSpikeRight", 0}, {"objJeskReverseCatharsis", 0}, {"objJeskCatharsisWater", 0}, {"objJeskAngryWater", 0}, {"objJeskShootFlipperR", 1}, {"objJeskShootFlipperL", 3}, {"objJeskEpicTrigger", 0}, {"objSaveVHard", 1}, {"objSaveBlocker", 0}}},
        {"rJeskStage1", {{"objJeskBlock", 63}, {"objBlock", 2}, {"objSpikeUp", 54}, {"objSpikeDown", 52}, {"objSpikeLeft", 4}, {"objSpikeRight", 5}, {"objJeskReverseCatharsis", 0}, {"objJeskCatharsisWater", 0}, {"objJeskAngryWater", 0}, {"objJeskShootFlipperR", 4}, {"objJeskShootFlipperL", 10}, {"objJeskEpicTrigger", 0}, {"objSaveVHard", 3}, {"objSaveBlocker", 1}}},
        {"rJeskStage2", {{"objJeskBlock", 79}, {"objBlock", 2}, {"objSpikeUp", 103}, {"objSpikeDown", 34}, {"objSpikeLeft", 55}, {"objSpikeRight", 51}, {"objJeskReverseCatharsis", 28}, {"objJeskCatharsisWater", 38}, {"objJeskAngryWater", 0}, {"objJeskShootFlipperR", 0}, {"objJeskShootFlipperL", 0}, {"objJeskEpicTrigger", 0}, {"objSaveVHard", 5}, {"objSaveBlocker", 6}}},
        {"rJeskStage3", {{"objJeskBlock", 3}, {"objBlock", 0}, {"objSpikeUp", 0}, {"objSpikeDown", 0}, {"objSpikeLeft", 0}, {"objSpikeRight", 0}, {"objJeskReverseCatharsis", 0}, {"objJeskCatharsisWater", 0}, {"objJeskAngryWater", 0}, {"objJeskShootFlipperR", 0}, {"objJeskShootFlipperL", 0}, {"objJeskEpicTrigger", 1}, {"objSaveVHard", 1}, {"objSaveBlocker", 2}}},
        {"rJeskStage4", {{"objJeskBlock", 30}, {"objBlock", 1}, {"objSpikeUp", 37}, {"objSpikeDown", 23}, {"objSpikeLeft", 7}, {"objSpikeRight", 10}, {"objJeskReverseCatharsis", 1}, {"objJeskCatharsisWater", 4}, {"objJeskAngryWater", 0}, {"objJeskShootFlipperR", 1}, {"objJeskShootFlipperL", 3}, {"objJeskEpicTrigger", 1}, {"objSaveVHard", 1}, {"objSaveBlocker", 0}}},
        {"rJeskStage5", {{"objJeskBlock", 13}, {"objBlock", 2}, {"objSpikeUp", 17}, {"objSpikeDown", 19}, {"objSpikeLeft", 2}, {"objSpikeRight", 0}, {"objJeskReverseCatharsis", 0}, {"objJeskCatharsisWater", 1}, {"objJeskAngryWater", 0}, {"objJeskShootFlipperR", 0}, {"objJeskShootFlipperL", 2}, {"objJeskEpicTrigger", 2}, {"objSaveVHard", 1}, {"objSaveBlocker", 0}}},
        {"rJeskStage6", {{"objJeskBlock", 20}, {"objBlock", 2}, {"objSpikeUp", 13}, {"objSpikeDown", 2}, {"objSpikeLeft", 3}, {"objSpikeRight", 12}, {"objJeskReverseCatharsis", 6}, {"objJeskCatharsisWater", 3}, {"objJeskAngryWater", 15}, {"objJeskShootFlipperR", 0}, {"objJeskShootFlipperL", 0}, {"objJeskEpicTrigger", 0}, {"objSaveVHard", 1}, {"objSaveBlocker", 2}}},
        {"rJeskStage7", {{"objJeskBlock", 50}, {"objBlock", 2}, {"objSpikeUp", 23}, {"objSpikeDown", 14}, {"objSpikeLeft", 6}, {"objSpikeRight", 6}, {"objJeskReverseCatharsis", 2}, {"objJeskCatharsisWater", 2}, {"objJeskAngryWater", 4}, {"objJeskShootFlipperR", 2}, {"objJeskShootFlipperL", 4}, {"objJeskEpicTrigger", 4}, {"objSaveVHard", 1}, {"objSaveBlocker", 0}, {"objBlockFake", 6}}},
        {"rJeskSecret", {{"objJeskBlock", 2}, {"objBlock", 0}, {"objSpikeUp", 2}, {"objSpikeDown", 2}, {"objSpikeLeft", 0}, {"objSpikeRight", 0}, {"objJeskReverseCatharsis", 0}, {"objJeskCatharsisWater", 0}, {"objJeskAngryWater", 0}, {"objJeskShootFlipperR", 1}, {"objJeskShootFlipperL", 1}, {"objJeskEpicTrigger", 0}, {"objSaveVHard", 0}, {"objSaveBlocker", 0}}},
        {"rJeskStage8", {{"objJeskBlock", 41}, {"objBlock", 2}, {"objSpikeUp", 13}, {"objSpikeDown", 27}, {"objSpikeLeft", 7}, {"objSpikeRight", 10}, {"objJeskReverseCatharsis", 3}, {"objJeskCatharsisWater", 3}, {"objJeskAngryWater", 8}, {"objJeskShootFlipperR", 1}, {"objJeskShootFlipperL", 5}, {"objJeskEpicTrigger", 2}, {"objSaveVHard", 1}, {"objSaveBlocker", 1}}},
        {"rJeskClear", {{"objJeskBlock", 0}, {"objBlock", 4}, {"objSpikeUp", 0}, {"objSpikeDown", 0}, {"objSpikeLeft", 0}, {"objSpikeRight", 0}, {"objJeskReverseCatharsis", 19}, {"objJeskCatharsisWater", 19}, {"objJeskAngryWater", 22}, {"objJeskShootFlipperR", 0}, {"objJeskShootFlipperL", 0}, {"objJeskEpicTrigger", 0}, {"objSaveVHard", 0}, {"objSaveBlocker", 0}}},
    },
};
// clang-format on

class JeskAnchors : public roomtable::Test {};

// Both halves of the table go to one check, so a change to a room's layout usually has to be made
// in both. Stage 7's six objBlockFake rows match its count of 6, and its four trigger rows, with
// trg 0 to 3, match its count of 4. The rows need not list every instance: stage 4 counts three
// objJeskShootFlipperL but has a row for just one. A count of 0 is an entry too, stating that the
// room holds none of that kind. The entries for room465 repeat those of rJeskIntro, so the two
// change together.
TEST_F(JeskAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kJesk); }

}  // namespace
