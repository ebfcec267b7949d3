// The platformer-parody stage's rooms as laid out: every anchored instance with
// the settings its creation code gives, and the counts the rooms hold by kind.
#include "assets/ids/tallimor.h"
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kTallimor = {
    {
        {"rTallimorStage1", "objPlayerStart", 64, 1152, {{"autosave", 1.0}}},
        {"rTallimorStage1", "objPlayMusic", 32, 608, {{"BGM", double(musTallimorOverworld)}}},
        {"rTallimorStage1", "objTallimorTransitionCamera", 0, 608, {{"followPlayer", 1.0}}},
        {"rTallimorStage1", "objTallimorCameraToggler", 7264, 992, {{"toggle", 0.0}, {"image_yscale", 3.0}}},
        {"rTallimorStage1", "objTallimorCameraToggler", 7200, 992, {{"toggle", 1.0}, {"image_yscale", 3.0}}},
        {"rTallimorStage1", "objTallimorPipeWarp", 7840, 1024, {{"roomTo", double(rTallimorCactus)}}},
        {"rTallimorStage1", "objTallimorPipeWarp", 7824, 448, {{"roomTo", double(rTallimorBoss)}}},
        {"rTallimorStage1", "objSave", 544, 1056},
        {"rTallimorStage1", "objSave", 1696, 992},
        {"rTallimorStage1", "objSave", 2928, 864},
        {"rTallimorStage1", "objSave", 4032, 928},
        {"rTallimorStage1", "objSave", 4960, 960},
        {"rTallimorStage1", "objSave", 7136, 1056},
        {"rTallimorStage1", "objTriggerButton", 1696, 1056, {{"trg", 0.0}, {"image_xscale", -1.0}}},
        {"rTallimorStage1", "objFreeTrigger", 2496, 544, {{"trg", 1.0}, {"image_yscale", 8.0}}},
        {"rTallimorStage1", "objFreeTrigger", 2699, 2, {{"trg", 2.0}, {"image_xscale", 0.69}, {"image_yscale", 6.75}}},
        {"rTallimorStage1", "objTriggerButton", 4448, 960, {{"trg", 4.0}}},
        {"rTallimorStage1", "objFreeTrigger", 4560, 576, {{"trg", 5.0}, {"image_yscale", 2.0}}},
        {"rTallimorStage1", "objFreeTrigger", 4224, 160, {{"trg", 6.0}, {"image_yscale", 10.0}}},
        {"rTallimorStage1", "objFreeTrigger", 5504, 736, {{"trg", 7.0}, {"image_yscale", 2.0}}},
        {"rTallimorStage1", "objFreeTrigger", 5760, 736, {{"trg", 10.0}, {"image_xscale", 3.0}}},
        {"rTallimorStage1", "objFreeTrigger", 6080, 704, {{"trg", 11.0}, {"image_xscale", 7.0}}},
        {"rTallimorStage1", "objFreeTrigger", 6176, 992, {{"trg", 12.0}, {"image_yscale", 3.0}}},
        {"rTallimorStage1", "objTallimorThwomp2", 5568, 928, {{"trg", 8.0}}},
        {"rTallimorStage1", "objTallimorThwomp2", 5712, 928, {{"trg", 9.0}}},
        {"rTallimorStage1", "objTallimorMoleYo", 6064, 736, {{"trg", 11.0}, {"image_xscale", 8.0}}},
        {"rTallimorStage1", "objTallimorSpring", 5920, 704, {{"bounce_speed", 15.0}}},
        {"rTallimorStage1", "objTallimorSpring", 6368, 1056, {{"bounce_speed", 70.0}}},
        {"rTallimorStage1", "objTallimorSpring", 7456, 1056, {{"bounce_speed", 12.0}}},
        {"rTallimorStage1", "objTallimorSpring", 5792, 1056, {{"bounce_speed", 20.0}}},
        {"rTallimorStage1", "objTallimorBlockFakeTrigger", 2016, 1184, {{"image_speed", 0.0}}},
        {"rTallimorStage1", "objTallimorBlockFakeTrigger", 2048, 1184, {{"image_speed", 0.0}}},
        {"rTallimorStage1", "objTallimorBlockFakeTrigger", 2080, 1184, {{"image_speed", 0.0}}},
        {"rTallimorStage1", "objTallimorTriggerBlock", 4192, 960, {{"sprite_index", double(sprTallimorFakeBlock3)}}},
        {"rTallimorStage1", "objTallimorWall", 480, 704, {{"image_yscale", 18.0}}},
        {"rTallimorStage1", "objTallimorWall", 640, 704, {{"image_yscale", 18.0}}},
        {"rTallimorStage1", "objTallimorWall", 608, 864, {{"image_yscale", 18.0}}},
        {"rTallimorStage1", "objTallimorWall", 768, 864, {{"image_yscale", 18.0}}},
        {"rTallimorStage1", "objTallimorWall", 2368, 224, {{"image_yscale", 18.0}}},
        {"rTallimorStage1", "objTallimorWall", 2528, 224, {{"image_yscale", 18.0}}},
        {"rTallimorStage1", "objTallimorWall", 4992, 1056},
        {"rTallimorStage1", "objTallimorWall", 5184, 1056},
        {"rTallimorStage1", "objTallimorWall", 5568, 1088, {{"image_xscale", 6.0}}},
        {"rTallimorStage1", "objTallimorPipe", 4224, 480},
        {"rTallimorCactus", "objPlayMusic", 0, 0, {{"BGM", double(musTallimorOverworld)}}},
        {"rTallimorCactus", "objPlayerStart", 384, 0},
        {"rTallimorCactus", "objTallimorCactus", 128, 64, {{"image_xscale", 16.0}, {"image_yscale", 16.0}}},
        {"rTallimorCactus", "objTallimorColorOverlay", 32, 32, {{"color", 65535.0}}},
        {"rTallimorBoss", "objTallimorTransitionCamera", 0, 0, {{"followPlayer", 1.0}}},
        {"rTallimorBoss", "objTallimorPipeWarp", 368, 512},  // its creation code lowers it 96 into the floor
        {"rTallimorBoss", "objPlayerStart", 192, 448},
        {"rTallimorBoss", "objSave", 256, 448},
        {"rTallimorBoss", "objTallimorColorOverlay", 160, 160, {{"color", 8388736.0}}},
        {"rTallimorBoss", "objTallimorColorOverlay", 160, 176, {{"color", 0.0}}},
        {"rTallimorBoss", "objBlock", 0, 480, {{"image_xscale", 25.0}, {"image_yscale", 4.0}}},
        {"rTallimorBoss", "objBlock", 0, -608, {{"image_xscale", 4.0}, {"image_yscale", 34.0}}},
        {"rTallimorBoss", "objBlock", 672, -608, {{"image_xscale", 4.0}, {"image_yscale", 34.0}}},
        {"rTallimorBoss", "objTallimorWall", 0, -608, {{"image_xscale", 4.0}, {"image_yscale", 34.0}}},
        {"rTallimorBoss", "objTallimorWall", 672, -608, {{"image_xscale", 4.0}, {"image_yscale", 34.0}}},
        {"rTallimorBoss", "objBlock", 128, -32, {{"image_xscale", 17.0}}},
    },
    {
        {"rTallimorStage1", {{"objBlock", 263}, {"objTallimorBlockFake2", 45}, {"objTallimorBlockFake", 30},
                             {"objTallimorTriggerBlock", 25}, {"objTallimorBlockFakeTrigger", 3},
                             {"objTallimorBlockInvis", 4}, {"objTallimorUp", 11}, {"objTallimorDown", 6},
                             {"objSave", 6}, {"objSaveBlocker", 11}, {"objFreeTrigger", 10}, {"objTriggerButton", 2},
                             {"objTallimorWall", 9}, {"objCherry", 6}, {"objPlatform", 4}, {"objSlopeDownLeft", 2},
                             {"objPlayerStart", 1}, {"objPlayMusic", 1}, {"objTallimorTransitionCamera", 1},
                             {"objTallimorSpring", 4}, {"objTallimorThwomp2", 2}, {"objTallimorCameraToggler", 2}},
         932},
        {"rTallimorCactus", {{"objBlock", 83}, {"objPlayerStart", 1}, {"objTallimorCactus", 1}, {"objPlayMusic", 1},
                             {"objTallimorColorOverlay", 1}},
         87},
        {"rTallimorBoss", {{"objMovingPlatform", 24}, {"objPlayerStart", 1}, {"objSave", 1},
                           {"objTallimorTransitionCamera", 1}, {"objTallimorColorOverlay", 2}, {"objTallimorWall", 2}},
         38},
    },
};
// clang-format on

class TallimorAnchors : public roomtable::Test {};

// The table holds two lists. The first has one row per placed instance: room, object name, x, y,
// then the fields expected on it, with true and false written as 1.0 and 0.0. The second gives,
// for each room, counts by object name and a closing number. In rTallimorCactus the listed counts,
// 83 and four ones, add up to that number, 87; in the other two rooms they come to less, 448
// against 932 and 31 against 38. Rows need not cover a kind fully either: rTallimorStage1 counts
// ten objFreeTrigger but has rows for eight. Placing another instance of a counted kind therefore
// changes its count even where no row changes.
TEST_F(TallimorAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kTallimor); }

}  // namespace
