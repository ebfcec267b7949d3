// The letter-block stage's rooms as laid out: every instance the rooms' creation
// code sets, with its settings.
#include "assets/rooms.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kTobb = {
    {
        {"rTobbStageMaze", "objTobbBlueM", 32, 32, {{"static", 1.0}}},
        {"rTobbStageMaze", "objTobbGreenA", 80, 48, {{"static", 1.0}}},
        {"rTobbStageMaze", "objTobbRedE", 128, 32, {{"roomTo", double(rTobbStageClear)}, {"static", 1.0}}},
        {"rTobbStageMaze", "objTobbBlueE", 736, 64, {{"roomTo", double(rTobbStageClear)}}},
        {"rTobbStageMaze", "objTobbBlueT", 320, 512, {{"trg", 2.0}, {"number", 2.0}}},
        {"rTobbStageMaze", "objTobbBlueT", 224, 160, {{"trg", 3.0}, {"number", 3.0}}},
        {"rTobbStageMaze", "objTobbYellowT", 224, 352, {{"trg", 1.0}, {"number", 1.0}}},
        {"rTobbStageMaze", "objTobbGreenT", 448, 480, {{"trg", 4.0}, {"number", 4.0}}},
        {"rTobbStageMaze", "objTobbT2GreenF", 352, 256, {{"trg", 2.0}}},
        {"rTobbStageMaze", "objTobbT3RedW", 160, 128, {{"trg", 3.0}}},
        {"rTobbStageMaze", "objTobbT3GreenA", 400, 672, {{"trg", 3.0}}},
        {"rTobbStageMaze", "objTobbT4RedX", 464, 656, {{"trg", 4.0}}},
        {"rTobbStageMaze", "objTobbT4YellowCDown", 416, 416, {{"trg", 4.0}}},
        {"rTobbStageMaze", "objTobbT3YellowF", 160, 160, {{"trg", 3.0}}},
        {"rTobbStageMaze", "objTobbT1RedCDown", 320, 544, {{"trg", 1.0}}},
        {"rTobbStageMaze", "objTobbGreenCDown", 384, 416, {{"trg", 3.0}}},
        {"rTobbStageMaze", "objTobbRedCDown", 416, 384, {{"trg", 4.0}}},
        {"rTobbStageMaze", "objTobbBlueCDown", 384, 448, {{"trg", 3.0}}},
        {"rTobbStageClear", "objPlayerStart", 384, 544},
        {"rTobbStageClear", "objWarpStageClear", 384, 320},
        {"rTobbStageClear", "objJeskSecretTell", 400, 112},
        {"rTobbStageClear", "objTobbClearSounds", 0, 0},
    },
    {

    },
};
// clang-format on

class TobbTable : public gamefx::GameTest {
 protected:
  // gtest builds a new fixture for each test through a constructor without arguments, so the
  // string that GameTest takes has to be supplied here.
  TobbTable() : gamefx::GameTest("tobb_anchors") {}
};

// The table's second list is empty, so no totals by kind are given and the single rows carry the
// whole test. Each of the four rows that set a number gives trg the same value, such as 2 and 2
// for the T at 320, 512. Do not read trg from a kind's name: objTobbGreenCDown has no digit in it
// and still needs 3. Rooms are converted to double because every setting is stored as one.
TEST_F(TobbTable, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kTobb); }

}  // namespace
