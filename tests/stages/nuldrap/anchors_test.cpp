// The ghost stage's rooms as laid out: every anchored instance and every count
// of a kind the rooms hold.
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kNuldrap = {
    {
        {"nuldraproom1", "objPlayerStart", 32, 480},
        {"nuldraproom1", "objSave", 64, 480},
        {"nuldraproom1", "objSave", 448, 544},
        {"nuldraproom1", "objWarpNext", 384, 320},
        {"nuldraproom2", "objPlayerStart", 32, 512},
        {"nuldraproom2", "objSave", 96, 512},
        {"nuldraproom2", "objSave", 480, 512},
        {"nuldraproom2", "objWarpStageClear", 736, 192},
    },
    {
        {"nuldraproom1", {{"nuldrapobjToggleBlockEmpty", 33}, {"nuldrapobjToggleBlockFull", 14}, {"objBlock", 121}, {"objSpikeUp", 27}, {"objSpikeDown", 27}, {"objSpikeLeft", 7}, {"objSpikeRight", 5}, {"objMiniLeft", 2}, {"objMiniUp", 1}, {"objMiniDown", 0}, {"objMiniRight", 0}, {"objWalljumpL", 2}, {"objSave", 2}, {"objWarpNext", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}},
        {"nuldraproom2", {{"nuldrapobjToggleBlockEmpty", 9}, {"nuldrapobjToggleBlockFull", 14}, {"objBlock", 138}, {"objSpikeUp", 26}, {"objSpikeDown", 20}, {"objSpikeLeft", 19}, {"objSpikeRight", 11}, {"objMiniDown", 2}, {"objMiniRight", 1}, {"objMiniLeft", 0}, {"objMiniUp", 0}, {"objWalljumpL", 0}, {"objSave", 2}, {"objWarpStageClear", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}}},
    },
};
// clang-format on

class NuldrapAnchors : public roomtable::Test {};

// The table pins the same thing from two sides, so a layout change usually touches both lists:
// each room counts two objSave, and both are also anchored by position. Moving a save changes one
// anchor; adding one changes the count too. The two toggle kinds are counted apart, 33 empty and
// 14 full in nuldraproom1, so turning one empty block into a full one makes that 32 and 14 + 1 =
// 15 though the total stays 47. Rows with 0 state that the room has none of that kind.
TEST_F(NuldrapAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kNuldrap); }

}  // namespace
