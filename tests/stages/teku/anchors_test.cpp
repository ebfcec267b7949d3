// The volcano stage's rooms as laid out: every anchored instance with the
// settings its creation code gives, and the counts the rooms hold by kind.
#include "assets/ids/teku.h"
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kTeku = {
    {
        {"rArea1", "objPlayerStart", 64, 480},
        {"rArea2", "objPlayerStart", 352, 0},
        {"rArea1", "objPlayMusic", 64, 160, {{"BGM", double(bgm)}}},
        {"rArea1", "objRoomChanger", 1536, 176, {{"roomTo", double(rArea2)}}},
        {"rArea2", "objOutsideRoomStageClear", 800, 1408, {{"image_yscale", 5.0}}},
        {"rArea2", "objSpikeRight", 576, 176, {{"depth", 1200000000.0}}},
        {"rArea2", "objSpikeLeft", 544, 176, {{"depth", 1200000000.0}}},
        {"rArea2", "objSpikeLeft", 672, 880, {{"depth", 1200000000.0}}},
        {"rArea2", "objSpikeLeft", 672, 816, {{"depth", 1200000000.0}}},
        {"rArea2", "objSpikeDown", 384, 1496, {{"depth", 1200000000.0}}},
        {"rArea2", "objSpikeDown", 448, 1496, {{"depth", 1200000000.0}}},
        {"rArea2", "objSpikeDown", 608, 1464, {{"depth", 1200000000.0}}},
        {"rArea2", "objSpikeUp", 352, 1640, {{"depth", 1200000000.0}}},
        {"rArea2", "objSpikeUp", 480, 1640, {{"depth", 1200000000.0}}},
        {"rArea2", "objSpikeDown", 160, 344, {{"depth", 12000000000.0}}},
        {"rArea2", "objBetterBlockExpandCtrl", 224, 1056, {{"horizontal", 1.0}}},
        {"rArea2", "objBetterBlockExpandCtrl", 416, 1504, {{"horizontal", 1.0}}},
        {"rArea2", "objBetterBlockExpandCtrl", 416, 1632, {{"horizontal", 1.0}}},
        {"rArea2", "objPastelBlueDown", 704, 480, {{"waterSpeed", 4.0}}},
        {"rArea2", "objPlayMusic", 368, 32, {{"BGM", double(bgm2)}}},
        {"rArea1", "objBetterBlockHammerBroTekuBeku", 1008, 416},
        {"rArea1", "objBetterBlockHammerBrosBlock", 976, 416},
        {"rArea1", "objSaw", 641, 448},
        {"rArea1", "objTekuInvisableKillerBlock", 1248, 512, {{"image_xscale", 13.0}, {"image_yscale", 1.0}}},
        {"rArea1", "objTekuInvisableKillerBlock", 160, 512, {{"image_xscale", 21.0}, {"image_yscale", 3.0}}},
        {"rArea2", "objBetterBlockHammerBrosBlock", 320, 1280},
    },
    {
        {"rArea1", {{"objBetterBlockHammerBroTekuBeku", 1}, {"objBetterBlockHammerBrosBlock", 1}, {"objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight", 16}, {"objMiniUp|objMiniDown|objMiniLeft|objMiniRight", 34}, {"objSaw", 1}, {"objTekuInvisableKillerBlock", 2}, {"objSave", 1}, {"objCamera", 1}, {"objSmoothCamera", 1}, {"objRoomChanger", 1}}},
        {"rArea2", {{"objTekuInvisableKillerBlock", 112}, {"objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight", 84}, {"objMiniUp|objMiniDown|objMiniLeft|objMiniRight", 15}, {"objMiniBlock", 8}, {"objSheepBlockG", 2}, {"objSheepSpikeG", 1}, {"objWater3", 2}, {"objBetterBlockDonutBlock", 1}, {"objBetterBlockHammerBrosBlock", 1}, {"objBoosterBlock", 1}, {"objCherry", 1}, {"objBetterBlockExpandCtrl", 4}, {"objPastelBlueDown", 1}, {"objVCoinA", 1}, {"objVCoinB", 1}, {"objSave", 5}, {"objSaveBlocker", 3}, {"objSmoothCamera", 1}, {"objOutsideRoomStageClear", 1}}},
    },
};
// clang-format on

class TekuAnchors : public roomtable::Test {};

// Passes the whole table to the shared room check. The first list fixes single instances by room,
// kind and position, with settings as doubles, which also hold the depth 12000000000 that a 32-bit
// integer cannot. It is a selection: three objBetterBlockExpandCtrl are listed while the counts
// give four. In the second list, kinds joined by a bar share one total, so rArea2's 84 spikes
// cover four directions. That 84, with the 5 saves, 15 minis and 8 mini blocks, is also expected
// by the volcano test, so a layout change must update both.
TEST_F(TekuAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kTeku); }

}  // namespace
