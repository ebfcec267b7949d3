// The gravity-floor stage's rooms as laid out: every instance the rooms' creation
// code sets, with its settings.
#include "assets/ids/pulko.h"
#include "assets/rooms.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kPulko = {
    {
        // The forward warps of rPulko4954 stand only once their warp back is found, so a fresh
        // entry holds none of them and the table leaves them out, as it does the invisible block
        // over rPulko5050's way up, which removes itself while gravity is normal.
        {"rPulkoF01", "objPulkoTextbox", 0, 128},
        {"rPulkoF01", "objPulkoTextboxTrigger", 384, 448},
        {"rPulkoF05", "objSpikeDown", 672, 224, {{"depth", 10000.0}}},
        {"rPulkoF05", "objFreeTrigger", 608, 256, {{"trg", 1.0}}},
        {"rPulkoF05", "objPulkoTextboxTrigger", 608, 256},
        {"rPulkoF10", "objPulkoElevatorEntrace", 160, 384},
        {"rPulkoF12", "objPulkoTextbox", -32, 96},
        {"rPulkoF12", "objOutsideRoomChanger", 384, 608, {{"roomTo", double(rPulko5050)}, {"smoothTransition", 1.0}}},
        {"rPulkoEnd", "objPulkoTransition2", 0, 64, {{"type", 1.0}}},
        {"rPulko4456", "objPulkoItem", 96, 480, {{"i", 0.0}}},
        {"rPulko4551", "objPulkoItem", 384, 288, {{"i", 1.0}}},
        {"rPulko4557", "objPulkoItem", 288, 512, {{"i", 2.0}}},
        {"rPulko4757", "objPulkoItem", 64, 512, {{"i", 3.0}}},
        {"rPulko4961", "objPulkoItem", 704, 64, {{"i", 4.0}}},
        {"rPulko5159", "objPulkoItem", 416, 512, {{"i", 5.0}}},
        {"rPulko4554", "objPulkoWarpBack", 32, 288, {{"i", 9.0}, {"roomTo", double(rPulko4954)}, {"warpX", 400.0}, {"warpY", 272.0}}},
        {"rPulko4958", "objPulkoWarpBack", 384, 256, {{"i", 10.0}, {"roomTo", double(rPulko4954)}, {"warpX", 400.0}, {"warpY", 272.0}}},
        {"rPulko5354", "objPulkoWarpBack", 576, 224, {{"i", 11.0}, {"roomTo", double(rPulko4954)}, {"warpX", 752.0}, {"warpY", 336.0}}},
        {"rPulko4552", "objPulkoGravLineH", 160, 32, {{"sprite_index", double(sprPulkoGravMaze)}}},
    },
    {

    },
};
// clang-format on

class PulkoTable : public gamefx::GameTest {
 protected:
  PulkoTable() : gamefx::GameTest("pulko_anchors") {}
};

TEST_F(PulkoTable, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kPulko); }

}  // namespace
