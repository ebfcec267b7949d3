// The tower-defence room as laid out: every anchored instance with the settings
// its creation code gives, and the counts it holds by kind.
#include "assets/ids/mirvo.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kMirvo = {
    {
        {"rMirvoMyStage", "objMirvoWorldTracker", 0, 288},
        {"rMirvoMyStage", "objMirvoHealthBar", 8, 8},
        {"rMirvoMyStage", "objMirvoPathArrowSpawner", 32, 272},
        {"rMirvoMyStage", "objMirvoVignetteEffect", 0, 272},
        {"rMirvoMyStage", "objMirvoFadeInRoom", 16, 272},
        {"rMirvoMyStage", "objPlayMusic", 64, 272, {{"BGM", double(musMirvoDefault)}}},
        {"rMirvoMyStage", "objMirvoEnemyGoal", 272, 352},
        {"rMirvoMyStage", "objMirvoBlock", 0, -32, {{"image_xscale", 12.5}, {"image_yscale", 1.0}}},
        {"rMirvoMyStage", "objMirvoBlock", 400, -32, {{"image_xscale", 1.0}, {"image_yscale", 10.5}}},
        {"rMirvoMyStage", "objMirvoBlock", 0, 304, {{"image_xscale", 13.5}, {"image_yscale", 1.0}}},
        {"rMirvoMyStage", "objMirvoBlock", -32, -32, {{"image_xscale", 1.0}, {"image_yscale", 11.5}}},
    },
    {
        {"rMirvoMyStage", {{"objMirvoWorldTracker", 1}, {"objMirvoHealthBar", 1}, {"objMirvoVignetteEffect", 1},
                           {"objMirvoFadeInRoom", 1}, {"objMirvoPathArrowSpawner", 1}, {"objMirvoEnemyGoal", 1},
                           {"objMirvoTowerBlocker", 11}, {"objMirvoBlock", 4}, {"objPlayMusic", 1},
                           {"objPlayer", 0}, {"objPlayerStart", 0}}},
    },
};
// clang-format on

class MirvoAnchors : public roomtable::Test {};

// Hands the whole table to the shared checker, so a layout change is answered by editing data and
// not this test. The first list gives instances by room, object and position, with settings where
// they matter: the block at (0, -32) must be 12.5 wide and 1 high in scale. The second list gives
// counts, and its zeros matter too, as the room must hold no objPlayer or objPlayerStart. Names
// are plain strings, so the compiler will not notice a misspelt one.
TEST_F(MirvoAnchors, TheRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kMirvo); }

}  // namespace
