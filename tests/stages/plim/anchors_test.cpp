// The dream-rooms stage's rooms as laid out: every anchored instance and every
// count of a kind the rooms hold, with each room's number of placements.
#include "assets/rooms.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kPlim = {
    {
        {"LSD1", "objPlayerStart", 352, 384},
        {"LSD1", "objSave", 384, 384},
        {"LSD1", "objSave", 608, 480},
        {"LSD2", "objPlayerStart", 128, 0},
        {"LSD2", "objSave", 160, 64},
        {"LSD2", "objSave", 256, 448},
        {"LSD2", "objSaveBlocker", 192, 448},
        {"LSD2", "objSaveBlocker", 320, 448},
        {"LSD3", "objPlayerStart", 736, 384},
        {"LSD3", "objSave", 768, 384},
        {"LSD3", "objSaveBlocker", 704, 384},
        {"LSD4", "objPlayerStart", 32, 448},
        {"LSD4", "objSave", 64, 544},
        {"LSD4", "objSave", 352, 384},
        {"LSD5", "objPlayerStart", 64, 128},
        {"LSD5", "objSave", 64, 160},
        {"LSD5", "objSave", 736, 544},
        {"LSD7", "objPlayerStart", 416, 0},
        {"LSD7", "objSave", 416, 32},
        {"LSD7", "objSave", 192, 96},
        {"LSD7", "objSaveBlocker", 256, 96},
        {"LSD7", "objSaveBlocker", 128, 96},
        {"LSD6", "objPlayerStart", 864, 544},
        {"LSD6", "objSave", 896, 544},
        {"LSD6", "objSaveBlocker", 832, 544},
        {"LSD8", "objPlayerStart", 480, 480},
        {"LSD8", "objPlim_TriggerSave", 480, 480},
        {"LSD8", "objSave", 288, 128},
        {"LSD9", "objPlayerStart", 480, 544},
        {"LSD9", "objSave", 448, 544},
        {"LSD9", "objSave", 256, 544},
        {"LSD10", "objPlayerStart", 416, 64},
        {"LSD10", "objSave", 416, 96},
        {"LSD10", "objSaveFlip", 224, 256},
        {"LSD1", "objPlim_Warp", 128, 0, {{"roomTo", double(LSD2)}}},
        {"LSD2", "objPlim_Warp", 736, 384, {{"roomTo", double(LSD3)}}},
        {"LSD3", "objPlim_Warp", 32, 448, {{"roomTo", double(LSD4)}}},
        {"LSD3", "objPlim_Warp", 864, 448, {{"roomTo", double(LSDsecret)}}},
        {"LSD4", "objPlim_Warp", 64, 128, {{"roomTo", double(LSD5)}}},
        {"LSD5", "objPlim_Warp", 64, 544, {{"roomTo", double(LSD7)}}},
        {"LSD7", "objPlim_Warp", 480, 480, {{"roomTo", double(LSD6)}}},
        {"LSD6", "objWarpStageClear", 1216, 16},
        {"LSD6", "objPlim_Warp", 1216, -64, {{"roomTo", double(LSD7)}}},
        {"LSD6", "objPlim_Warp", 544, 0, {{"roomTo", double(LSD8)}}},
        {"LSD8", "objPlim_Warp", 768, 544, {{"roomTo", double(LSDItemRoom)}}},
        {"LSD8", "objPlim_Warp", 512, 576, {{"roomTo", double(LSDwimp)}, {"image_alpha", 0.5}}},
        {"LSD9", "objPlim_Warp", 416, 64, {{"roomTo", double(LSDItemRoom)}}},
        {"LSD9", "objPlim_Warp", 384, 576, {{"roomTo", double(LSDItemRoom)}, {"image_alpha", 0.5}}},
        {"LSD10", "objPlim_Warp", 544, 0, {{"roomTo", double(LSDItemRoom)}}},
        {"LSD10", "objPlim_Warp", 352, 0, {{"roomTo", double(LSDItemRoom)}, {"image_alpha", 0.5}}},
    },
    {
        {"LSD1", {{"objSave", 2}, {"objSaveBlocker", 0}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 1}, {"objBlock", 35}, {"InvPlim_SpikeUp", 24}, {"InvPlim_SpikeRight", 8}, {"InvPlim_SpikeLeft", 7}, {"InvPlim_SpikeDown", 11}, {"objFlipBlockUp", 0}, {"objFlipBlockDown", 0}, {"objKidBlockUp", 0}, {"objKidBlockDown", 0}, {"objSingleJumpStar", 0}, {"objDoubleJumpStar", 0}, {"objTripleJumpStar", 0}, {"objDotkidSwap", 0}, {"objPlim_DotkidTrigger", 0}, {"objPushBlock", 0}, {"objBreakableBlock", 0}}, 90},
        {"LSD2", {{"objSave", 2}, {"objSaveBlocker", 2}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 1}, {"objBlock", 31}, {"InvPlim_SpikeUp", 33}, {"InvPlim_SpikeRight", 0}, {"InvPlim_SpikeLeft", 1}, {"InvPlim_SpikeDown", 19}, {"objFlipBlockUp", 5}, {"objFlipBlockDown", 11}, {"objKidBlockUp", 0}, {"objKidBlockDown", 0}, {"objSingleJumpStar", 0}, {"objDoubleJumpStar", 0}, {"objTripleJumpStar", 0}, {"objDotkidSwap", 0}, {"objPlim_DotkidTrigger", 0}, {"objPushBlock", 0}, {"objBreakableBlock", 0}}, 107},
        {"LSD3", {{"objSave", 1}, {"objSaveBlocker", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 2}, {"objBlock", 32}, {"InvPlim_SpikeUp", 15}, {"InvPlim_SpikeRight", 10}, {"InvPlim_SpikeLeft", 4}, {"InvPlim_SpikeDown", 7}, {"objFlipBlockUp", 0}, {"objFlipBlockDown", 0}, {"objKidBlockUp", 0}, {"objKidBlockDown", 0}, {"objSingleJumpStar", 0}, {"objDoubleJumpStar", 0}, {"objTripleJumpStar", 0}, {"objDotkidSwap", 0}, {"objPlim_DotkidTrigger", 0}, {"objPushBlock", 2}, {"objBreakableBlock", 0}}, 76},
        {"LSD4", {{"objSave", 2}, {"objSaveBlocker", 0}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 1}, {"objBlock", 31}, {"InvPlim_SpikeUp", 24}, {"InvPlim_SpikeRight", 2}, {"InvPlim_SpikeLeft", 3}, {"InvPlim_SpikeDown", 28}, {"objFlipBlockUp", 5}, {"objFlipBlockDown", 4}, {"objKidBlockUp", 12}, {"objKidBlockDown", 19}, {"objSingleJumpStar", 0}, {"objDoubleJumpStar", 0}, {"objTripleJumpStar", 0}, {"objDotkidSwap", 0}, {"objPlim_DotkidTrigger", 0}, {"objPushBlock", 0}, {"objBreakableBlock", 0}}, 133},
        {"LSD5", {{"objSave", 2}, {"objSaveBlocker", 0}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 1}, {"objBlock", 39}, {"InvPlim_SpikeUp", 36}, {"InvPlim_SpikeRight", 12}, {"InvPlim_SpikeLeft", 7}, {"InvPlim_SpikeDown", 10}, {"objFlipBlockUp", 0}, {"objFlipBlockDown", 0}, {"objKidBlockUp", 0}, {"objKidBlockDown", 0}, {"objSingleJumpStar", 0}, {"objDoubleJumpStar", 0}, {"objTripleJumpStar", 0}, {"objDotkidSwap", 4}, {"objPlim_DotkidTrigger", 1}, {"objPushBlock", 0}, {"objBreakableBlock", 0}}, 114},
        {"LSD7", {{"objSave", 2}, {"objSaveBlocker", 2}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 1}, {"objBlock", 49}, {"InvPlim_SpikeUp", 19}, {"InvPlim_SpikeRight", 3}, {"InvPlim_SpikeLeft", 6}, {"InvPlim_SpikeDown", 19}, {"objFlipBlockUp", 0}, {"objFlipBlockDown", 0}, {"objKidBlockUp", 0}, {"objKidBlockDown", 0}, {"objSingleJumpStar", 1}, {"objDoubleJumpStar", 1}, {"objTripleJumpStar", 1}, {"objDotkidSwap", 0}, {"objPlim_DotkidTrigger", 0}, {"objPushBlock", 0}, {"objBreakableBlock", 0}}, 106},
        {"LSD6", {{"objSave", 1}, {"objSaveBlocker", 1}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 2}, {"objBlock", 36}, {"InvPlim_SpikeUp", 32}, {"InvPlim_SpikeRight", 6}, {"InvPlim_SpikeLeft", 7}, {"InvPlim_SpikeDown", 12}, {"objFlipBlockUp", 0}, {"objFlipBlockDown", 0}, {"objKidBlockUp", 0}, {"objKidBlockDown", 0}, {"objSingleJumpStar", 0}, {"objDoubleJumpStar", 0}, {"objTripleJumpStar", 0}, {"objDotkidSwap", 0}, {"objPlim_DotkidTrigger", 0}, {"objPushBlock", 0}, {"objBreakableBlock", 9}, {"objCamera", 1}, {"objTobbShootIndicator", 1}, {"objWarpStageClear", 1}}, 111},
        {"LSD8", {{"objPlim_TriggerSave", 1}, {"objSave", 1}, {"objSaveBlocker", 0}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 2}, {"objBlock", 39}, {"InvPlim_SpikeUp", 24}, {"InvPlim_SpikeRight", 3}, {"InvPlim_SpikeLeft", 11}, {"InvPlim_SpikeDown", 25}, {"objFlipBlockUp", 2}, {"objFlipBlockDown", 1}, {"objKidBlockUp", 6}, {"objKidBlockDown", 2}, {"objSingleJumpStar", 1}, {"objDoubleJumpStar", 1}, {"objTripleJumpStar", 1}, {"objDotkidSwap", 3}, {"objPlim_DotkidTrigger", 0}, {"objPushBlock", 0}, {"objBreakableBlock", 0}, {"objFreeTrigger", 2}}, 127},
        {"LSD9", {{"objSave", 2}, {"objSaveBlocker", 0}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 2}, {"objBlock", 40}, {"InvPlim_SpikeUp", 19}, {"InvPlim_SpikeRight", 5}, {"InvPlim_SpikeLeft", 5}, {"InvPlim_SpikeDown", 32}, {"objFlipBlockUp", 2}, {"objFlipBlockDown", 2}, {"objKidBlockUp", 6}, {"objKidBlockDown", 3}, {"objSingleJumpStar", 1}, {"objDoubleJumpStar", 2}, {"objTripleJumpStar", 1}, {"objDotkidSwap", 2}, {"objPlim_DotkidTrigger", 2}, {"objPushBlock", 2}, {"objBreakableBlock", 6}}, 136},
        {"LSD10", {{"objSave", 1}, {"objSaveFlip", 1}, {"objSaveBlocker", 0}, {"objPlayMusic", 1}, {"objPlayerStart", 1}, {"objPlim_Warp", 2}, {"objBlock", 47}, {"InvPlim_SpikeUp", 23}, {"InvPlim_SpikeRight", 3}, {"InvPlim_SpikeLeft", 8}, {"InvPlim_SpikeDown", 20}, {"objFlipBlockUp", 1}, {"objFlipBlockDown", 2}, {"objKidBlockUp", 4}, {"objKidBlockDown", 4}, {"objSingleJumpStar", 2}, {"objDoubleJumpStar", 3}, {"objTripleJumpStar", 1}, {"objDotkidSwap", 3}, {"objPlim_DotkidTrigger", 1}, {"objPushBlock", 4}, {"objBreakableBlock", 7}, {"objFreeTrigger", 1}}, 140},
    },
};
// clang-format on

class PlimAnchors : public gamefx::GameTest {
 protected:
  // The fixture only passes its name on to GameTest. It starts no room and keeps no state, since
  // the test works from the table alone.
  PlimAnchors() : gamefx::GameTest("plim_anchors") {}
};

// In each row of the second list the counts add up exactly to the total at its end: LSD1 has 2 + 1
// + 1 + 1 + 35 + 24 + 8 + 7 + 11 = 90. A new kind of object in a room therefore needs its own
// entry as well as a higher total, and the zeros state that a kind is absent. Saves, blockers,
// warps and player starts are also anchored by position, so a second warp in LSD1 means a new
// anchor, objPlim_Warp at 2 and a total of 91, while moving one changes only its anchor.
TEST_F(PlimAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kPlim); }

}  // namespace
