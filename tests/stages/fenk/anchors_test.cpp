// The tower stage's room as laid out: every anchored instance with the settings
// its creation code gives, and every kind it places with its count.
#include "assets/ids/fenk.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kFenk = {
    {
        {"rFenkStage", "objFenkSave", 480, 192},
        {"rFenkStage", "objFenkSave", 288, 704},
        {"rFenkStage", "objFenkSave", 480, 1632},
        {"rFenkStage", "objFenkSave", 480, 2624},
        {"rFenkStage", "objFenkSave", 416, 3392},
        {"rFenkStage", "objFenkSave", 288, 4416},
        {"rFenkStage", "objFenkSave", 320, 5248},
        {"rFenkStage", "objFenkMiniUp", 304, 1648},
        {"rFenkStage", "objFenkMiniUp", 320, 3504},
        {"rFenkStage", "objFenkMiniUp", 336, 3504},
        {"rFenkStage", "objFenkMiniUp", 416, 5104},
        {"rFenkStage", "objFenkMiniRight", 432, 2848},
        {"rFenkStage", "objFenkMiniRight", 288, 5728},
        {"rFenkStage", "objFenkMiniLeft", 416, 2848},
        {"rFenkStage", "objFenkMiniLeft", 304, 5856},
        {"rFenkStage", "objFenkJR", 336, 1680, {{"image_xscale", 2.0}, {"image_yscale", 2.0}}},
        {"rFenkStage", "objFenkJR", 432, 2384, {{"image_xscale", 2.0}, {"image_yscale", 2.0}}},
        {"rFenkStage", "objFenkJR", 432, 6512, {{"image_xscale", 2.0}, {"image_yscale", 2.0}}},
        {"rFenkStage", "objFenkOutsideBlock", 192, -64, {{"image_yscale", 250.0}}},
        {"rFenkStage", "objFenkOutsideBlock", 544, -64, {{"image_yscale", 250.0}}},
        {"rFenkStage", "objFenkOutsideBlock", 576, -64, {{"image_yscale", 250.0}}},
        {"rFenkStage", "objPlayerStart", 496, 0},
        {"rFenkStage", "objFenkCamera", 0, -32},
        {"rFenkStage", "objFenkInstructions", 320, 192},
        {"rFenkStage", "objFenkClouds", 608, 0},
        {"rFenkStage", "objFenkStopMusic", 256, 6688, {{"image_xscale", 9.0}, {"image_yscale", 1.0}}},
        {"rFenkStage", "objFenkZoomOut", 384, 7200},
        {"rFenkStage", "objFenkYellowUp", 320, 160, {{"v", -2.0}}},
        {"rFenkStage", "objFenkYellowDown", 608, 352, {{"v", 1.6}}},
        {"rFenkStage", "objFenkYellowDown", 480, 384, {{"v", 2.5}}},
        {"rFenkStage", "objFenkYellowDown", 480, 736, {{"v", 2.75}}},
        {"rFenkStage", "objFenkYellowDown", 320, 928, {{"v", 1.9}}},
        {"rFenkStage", "objFenkYellowDown", 320, 1024, {{"v", 3.5}}},
        {"rFenkStage", "objFenkYellowDown", 448, 1312, {{"v", 1.4}}},
        {"rFenkStage", "objFenkYellowDown", 416, 1664, {{"v", 2.5}}},
        {"rFenkStage", "objFenkYellowDown", 320, 1952, {{"v", 1.5}}},
        {"rFenkStage", "objFenkYellowLeft", 352, 2096, {{"h", -4.0}, {"image_xscale", 0.5}}},
        {"rFenkStage", "objFenkYellowDown", 352, 2560, {{"v", 2.0}}},
        {"rFenkStage", "objFenkYellowDown", 352, 2720, {{"v", 2.0}}},
        {"rFenkStage", "objFenkYellowDown", 416, 2768, {{"v", 3.0}}},
        {"rFenkStage", "objFenkYellowUp", 416, 2944, {{"v", -1.7}}},
        {"rFenkStage", "objFenkYellowRight", 256, 3168, {{"h", 1.75}}},
        {"rFenkStage", "objFenkYellowLeft", 512, 3456, {{"h", -2.0}}},
        {"rFenkStage", "objFenkYellowDown", 256, 3520, {{"v", 2.5}}},
        {"rFenkStage", "objFenkYellowDown", 512, 3744, {{"v", 1.9}}},
        {"rFenkStage", "objFenkYellowDown", 288, 4032, {{"v", 0.95}}},
        {"rFenkStage", "objFenkYellowRight", 352, 4448, {{"h", 3.0}}},
        {"rFenkStage", "objFenkYellowDown", 416, 4512, {{"v", 1.2}}},
        {"rFenkStage", "objFenkYellowDown", 448, 4544, {{"v", 1.0}}},
        {"rFenkStage", "objFenkYellowDown", 480, 4608, {{"v", 2.5}}},
        {"rFenkStage", "objFenkYellowDown", 384, 4768, {{"v", 1.35}}},
        {"rFenkStage", "objFenkYellowDown", 320, 5024, {{"v", 0.4}}},
        {"rFenkStage", "objFenkYellowDown", 384, 5312, {{"v", 5.0}}},
        {"rFenkStage", "objFenkYellowDown", 416, 5584, {{"v", 2.5}}},
        {"rFenkStage", "objFenkYellowUp", 352, 5728, {{"v", -3.0}}},
        {"rFenkStage", "objFenkYellowDown", 352, 6240, {{"v", 2.75}}},
        {"rFenkStage", "objFenkYellowDown", 288, 6432, {{"v", 3.0}}},
        {"rFenkStage", "objFenkOutside", 192, -128, {{"type", 0.0}}},
        {"rFenkStage", "objFenkOutside", 608, -128, {{"type", 1.0}}},
        {"rFenkStage", "objFenkOutside", 640, -64, {{"type", 2.0}}},
        {"rFenkStage", "objPlayMusic", 32, -32, {{"BGM", double(musFenkEggEngines2)}}},
        {"rFenkStage", "objCherryBounce", 480, 3008, {{"sprite_index", double(sprFenkCherry)}, {"image_xscale", 0.5}, {"image_yscale", 0.5}}},
        {"rFenkStage", "objVashmereSecretItem", 640, 6928, {{"itemID", 28.0}, {"depth", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 544, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 608, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 1216, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 1824, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 3040, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 3648, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 4256, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 4864, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 5472, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 6080, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -96, 6688, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkSpikeDown", -64, 2432, {{"visible", 0.0}}},
        {"rFenkStage", "objFenkCatharsisWater", 256, 6976, {{"image_xscale", 9.0}, {"image_yscale", 8.0}}},
        {"rFenkStage", "objFenkSpikeUp", 608, 320},
    },
    {
        {"rFenkStage", {{"objFenkBlock", 1126}, {"objFenkSpikeUp", 110}, {"objFenkSpikeDown", 44}, {"objFenkSpikeRight", 27}, {"objFenkSpikeLeft", 20}, {"objFenkCatharsisWater", 63}, {"objFenkCherry", 57}, {"objFenkYellowDown", 23}, {"objFenkYellowUp", 3}, {"objFenkYellowLeft", 2}, {"objFenkYellowRight", 2}, {"objFenkSave", 7}, {"objFenkMiniUp", 4}, {"objFenkMiniRight", 2}, {"objFenkMiniLeft", 2}, {"objFenkJR", 3}, {"objFenkOutside", 3}, {"objFenkOutsideBlock", 3}, {"objPlayerStart", 1}, {"objFenkCamera", 1}, {"objPlayMusic", 1}, {"objFenkInstructions", 1}, {"objFenkClouds", 1}, {"objCherryBounce", 1}, {"objFenkStopMusic", 1}, {"objVashmereSecretItem", 1}, {"objFenkZoomOut", 1}}, 1510},
    },
};
// clang-format on

class FenkAnchors : public roomtable::Test {};

// The fixture adds nothing of its own, so the whole check lies in checkStage and the data in
// kFenk. A row in the first list names a room, an object, a position and, where given, the
// settings expected there; the second list gives counts by kind and then the room's total. The 27
// counts add up to that 1510, so a placed or removed instance changes two numbers here, and the
// same two again in FenkRoom.HoldsEveryKindInItsNumber. Blocks and cherries appear by count alone,
// while the 30 yellow spikes also have a row apiece because their speeds differ.
TEST_F(FenkAnchors, TheRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kFenk); }

}  // namespace
