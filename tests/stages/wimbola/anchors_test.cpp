// The switch stage's rooms as laid out: every instance the rooms' creation code
// sets, with its settings.
#include "assets/rooms.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kWimbola = {
    {
        {"rWimbola_0", "objSpikeSwitch", 608, 48, {{"number", 1.0}}},
        {"rWimbola_0", "objSpikeSwitch", 448, 384, {{"number", 2.0}}},
        {"rWimbola_7", "objSpikeSwitch", 208, 272, {{"number", 1.0}}},
        {"rWimbola_7", "objSpikeSwitch", 736, 448, {{"number", 2.0}}},
        {"rWimbola_7", "objSpikeSwitch", 48, 32, {{"number", 3.0}}},
        {"rWimbola_7", "objSpikeSwitch", 720, 160, {{"number", 4.0}}},
        {"rWimbola_6", "objSpikeSwitch", 672, 176, {{"number", 1.0}}},
        {"rWimbola_6", "objSpikeSwitch", 448, 496, {{"number", 2.0}}},
        {"rWimbola_6", "objSpikeSwitch", 448, 64, {{"number", 3.0}}},
        {"rWimbola_11", "objSpikeSwitch", 736, 544, {{"number", 1.0}}},
        {"rWimbola_11", "objSpikeSwitch", 384, 192, {{"number", 2.0}, {"image_xscale", 2.0}, {"image_yscale", 2.0}}},
        {"rWimbola_11", "objSpikeSwitch", 528, 32, {{"number", 3.0}}},
        {"rWimbola_11", "objSpikeSwitch", 32, 64, {{"number", 4.0}}},
        {"rWimbola_3", "objWarp", 736, 544, {{"roomTo", double(rWimbola_4)}}},
        {"rWimbola_3", "objSpikeSwitch", 128, 160, {{"number", 1.0}}},
        {"rWimbola_3", "objSpikeSwitch", 512, 160, {{"number", 2.0}}},
        {"rWimbola_4", "objSpikeSwitch", 512, 80, {{"number", 1.0}}},
        {"rWimbola_4", "objSpikeSwitch", 384, 80, {{"number", 2.0}}},
        {"rWimbola_5", "objSpikeSwitch", 32, 448, {{"number", 1.0}}},
        {"rWimbola_5", "objSpikeSwitch", 320, 144, {{"number", 2.0}}},
        {"rWimbola_5", "objSpikeSwitch", 480, 288, {{"number", 3.0}}},
        {"rWimbola_End", "objWarp", 528, 448, {{"roomTo", double(rWimbola_1)}}},
        {"rWimbola_End", "objWarp", 576, 448, {{"roomTo", double(rWimbola_2)}}},
        {"rWimbola_End", "objWarp", 624, 448, {{"roomTo", double(rWimbola_8)}}},
        {"rWimbola_End", "objWarp", 672, 448, {{"roomTo", double(rWimbola_9)}}},
        {"rWimbola_End", "objWarp", 720, 448, {{"roomTo", double(rWimbola_10)}}},
        {"rWimbola_End", "objSign", 528, 544, {{"signText", std::string("Cut screen 1")}}},
        {"rWimbola_End", "objSign", 576, 544, {{"signText", std::string("Cut screen 2")}}},
        {"rWimbola_End", "objSign", 624, 544, {{"signText", std::string("Cut screen 3")}}},
        {"rWimbola_End", "objSign", 672, 544, {{"signText", std::string("Cut screen 4")}}},
        {"rWimbola_End", "objSign", 720, 544, {{"signText", std::string("Cut screen 5")}}},
        {"rWimbola_1", "objSpikeSwitch", 112, 240, {{"number", 1.0}}},
        {"rWimbola_1", "objSpikeSwitch", 336, 368, {{"number", 2.0}}},
        {"rWimbola_1", "objSpikeSwitch", 744, 224, {{"number", 3.0}}},
        {"rWimbola_1", "objWarp", 672, 224, {{"roomTo", double(rWimbola_End)}}},
        {"rWimbola_1", "objWarp", 384, 224, {{"roomTo", double(rWimbola_End)}, {"image_alpha", 0.5}}},
        {"rWimbola_2", "objSpikeSwitch", 640, 80, {{"number", 1.0}}},
        {"rWimbola_2", "objSpikeSwitch", 96, 336, {{"number", 2.0}}},
        {"rWimbola_2", "objSpikeSwitch", 288, 192, {{"number", 3.0}}},
        {"rWimbola_2", "objWarp", 48, 416, {{"roomTo", double(rWimbola_End)}}},
        {"rWimbola_2", "objWarp", 128, 448, {{"roomTo", double(rWimbola_End)}, {"image_alpha", 0.5}}},
        {"rWimbola_8", "objSpikeSwitch", 480, 80, {{"number", 1.0}}},
        {"rWimbola_8", "objSpikeSwitch", 192, 112, {{"number", 2.0}}},
        {"rWimbola_8", "objSpikeSwitch", 656, 192, {{"number", 3.0}}},
        {"rWimbola_8", "objWarp", 32, 480, {{"roomTo", double(rWimbola_End)}}},
        {"rWimbola_8", "objWarp", 512, 352, {{"roomTo", double(rWimbola_End)}, {"image_alpha", 0.5}}},
        {"rWimbola_9", "objSpikeSwitch", 736, 512, {{"number", 1.0}}},
        {"rWimbola_9", "objSpikeSwitch", 608, 256, {{"number", 2.0}}},
        {"rWimbola_9", "objSpikeSwitch", 592, 48, {{"number", 3.0}}},
        {"rWimbola_9", "objSpikeSwitch", 112, 64, {{"number", 4.0}}},
        {"rWimbola_9", "objWarp", 32, 32, {{"roomTo", double(rWimbola_End)}}},
        {"rWimbola_9", "objWarp", 208, 320, {{"roomTo", double(rWimbola_End)}, {"image_alpha", 0.5}}},
        {"rWimbola_10", "objSpikeSwitch", 48, 176, {{"number", 1.0}}},
        {"rWimbola_10", "objSpikeSwitch", 48, 336, {{"number", 2.0}}},
        {"rWimbola_10", "objSpikeSwitch", 160, 416, {{"number", 3.0}}},
        {"rWimbola_10", "objSpikeSwitch", 560, 192, {{"number", 4.0}}},
        {"rWimbola_10", "objSpikeSwitch", 288, 208, {{"number", 5.0}}},
        {"rWimbola_10", "objSpikeSwitch", 736, 48, {{"number", 6.0}}},
        {"rWimbola_10", "objSpikeSwitch", 720, 480, {{"number", 7.0}}},
        {"rWimbola_10", "objSpikeSwitch", 400, 48, {{"number", 8.0}}},
        {"rWimbola_10", "objWarp", 288, 48, {{"roomTo", double(rWimbola_End)}}},
        {"rWimbola_10", "objWarp", 176, 32, {{"roomTo", double(rWimbola_End)}, {"image_alpha", 0.5}}},
    },
    {

    },
};
// clang-format on

class WimbolaTable : public gamefx::GameTest {
 protected:
  // The name handed to the base differs from the "wimbola" that the fixture in blocks_test.cpp
  // passes, so the two fixtures stay apart by name. Keep it distinct if another fixture is added
  // for this stage.
  WimbolaTable() : gamefx::GameTest("wimbola_anchors") {}
};

// Hands the whole table over in one call, so a new anchor needs only a row: room, object,
// position, then the settings by name. Numbers are written as doubles, room ids cast with
// double(), and texts as std::string; keep to these types. For example, the second switch of
// rWimbola_11, at 384, 192, has number 2 and both scales at 2. Switch numbers run from 1 without a
// gap in each room that has them. rWimbola_End leads to five rooms, and each has two warps back,
// one at half alpha. The table's second list is empty, so it adds no rows.
TEST_F(WimbolaTable, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kWimbola); }

}  // namespace
