// The lighthouse stage's seaside rooms as laid out: every anchored instance with
// the settings its creation code gives, and the counts the rooms hold by kind.
#include "assets/ids/doxenulvy.h"
#include "assets/rooms.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kDoxen = {
    {
        {"rDoxen1", "objPlayMusic", 272, -32, {{"BGM", double(musDoxen)}}},
        {"rDoxen2", "objPlayMusic", 272, -32, {{"BGM", double(musDoxen)}}},
        {"rDoxen3", "objPlayMusic", 272, -36, {{"BGM", double(musDoxen)}}},
        {"rDoxen4", "objPlayMusic", 272, -32, {{"BGM", double(musDoxen)}}},
        {"rDoxen5", "objPlayMusic", 272, -32, {{"BGM", double(musDoxen)}}},
        {"rDoxenSecret", "objPlayMusic", 272, -32, {{"BGM", double(musDoxen)}}},
        {"rDoxenDotkidSecret", "objPlayMusic", 272, -32, {{"BGM", double(musDoxen)}}},
        {"rDoxen_DescentToHell", "objPlayMusic", 272, -32, {{"BGM", double(musDoxen)}}},
        {"rDoxen_Clear", "objPlayMusic", 272, -32, {{"BGM", double(musDoxen)}}},
        {"rDoxen1", "objOutsideRoomChanger", 800, 288, {{"roomTo", double(rDoxen2)}, {"smoothTransition", 1.0}}},
        {"rDoxen2", "objOutsideRoomChanger", -32, 288, {{"roomTo", double(rDoxen1)}, {"smoothTransition", 1.0}}},
        {"rDoxen2", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(rDoxen3)}, {"image_xscale", 1.03}, {"image_yscale", 19.0}, {"smoothTransition", 1.0}}},
        {"rDoxen3", "objOutsideRoomChanger", -32, 0, {{"roomTo", double(rDoxen2)}, {"image_xscale", 1.03}, {"image_yscale", 19.0}, {"smoothTransition", 1.0}}},
        {"rDoxen3", "objOutsideRoomChanger", 800, 288, {{"roomTo", double(rDoxen4)}, {"smoothTransition", 1.0}}},
        {"rDoxen4", "objOutsideRoomChanger", -32, 288, {{"roomTo", double(rDoxen3)}, {"smoothTransition", 1.0}}},
        {"rDoxen4", "objOutsideRoomChanger", 800, 480, {{"roomTo", double(rDoxen5)}, {"image_xscale", 1.0}, {"image_yscale", 2.06}, {"smoothTransition", 1.0}}},
        {"rDoxen4", "objOutsideRoomChanger", 496, 592, {{"roomTo", double(rDoxenSecret)}, {"image_xscale", 2.5}, {"image_yscale", 1.5}, {"smoothTransition", 1.0}}},
        {"rDoxen5", "objOutsideRoomChanger", -32, 496, {{"roomTo", double(rDoxen4)}, {"image_xscale", 1.0}, {"image_yscale", 1.75}, {"smoothTransition", 1.0}}},
        {"rDoxen5", "objOutsideRoomChanger", 48, 592, {{"roomTo", double(rDoxen_DescentToHell)}, {"image_xscale", 3.0}, {"image_yscale", 1.5}, {"smoothTransition", 1.0}}},
        {"rDoxen5", "objOutsideRoomChanger", 744, -32, {{"roomTo", double(rDoxenDotkidSecret)}, {"warpX", 48.0}, {"warpY", 600.0}, {"smoothTransition", 0.0}}},
        {"rDoxenSecret", "objOutsideRoomChanger", 496, -32, {{"roomTo", double(rDoxen4)}, {"image_xscale", 2.5}, {"image_yscale", 1.5}, {"smoothTransition", 1.0}}},
        {"rDoxenDotkidSecret", "objOutsideRoomChanger", 16, 592, {{"roomTo", double(rDoxen5)}, {"image_xscale", 2.0}, {"image_yscale", 1.5}, {"warpX", 748.0}, {"warpY", 4.0}, {"smoothTransition", 0.0}}},
        {"rDoxen_DescentToHell", "objOutsideRoomChanger", 48, -32, {{"roomTo", double(rDoxen5)}, {"image_xscale", 3.0}, {"image_yscale", 1.5}, {"smoothTransition", 1.0}}},
        {"rDoxen_DescentToHell", "objOutsideRoomChanger", 560, 592, {{"roomTo", double(rDoxenHell1)}, {"image_xscale", 8.0}, {"image_yscale", 1.5}, {"warpX", 0.0}, {"warpY", 0.0}, {"smoothTransition", 0.0}}},
        {"rDoxen1", "objDoxen_Cherry", 592, 256},
        {"rDoxen1", "objDoxen_Cherry", 288, 400},
        {"rDoxen1", "objDoxen_Cherry", 432, 400},
        {"rDoxen1", "objDoxen_Cherry", 288, 208},
        {"rDoxen1", "objDoxen_Cherry", 432, 208},
        {"rDoxen3", "objDoxen_Cherry", 100, 300},
        {"rDoxen3", "objDoxen_Cherry", 228, 276},
        {"rDoxen3", "objDoxen_Cherry", 228, 328},
        {"rDoxen4", "objDoxen_Cherry", 112, 288, {{"depth", 1001.0}}},
        {"rDoxen4", "objDoxen_Cherry", 208, 352, {{"depth", 1001.0}}},
        {"rDoxen4", "objDoxen_Cherry", 512, 272, {{"depth", 1001.0}}},
        {"rDoxen4", "objDoxen_Cherry", 480, 240, {{"depth", 1001.0}}},
        {"rDoxen4", "objDoxen_Cherry", 640, 368, {{"depth", 1001.0}}},
        {"rDoxen1", "objPlayerStart", 0, 288},
        {"rDoxen2", "objPlayerStart", 0, 288},
        {"rDoxen4", "objPlayerStart", 0, 288},
        {"rDoxen3", "objPlayerStart", 0, 128},
        {"rDoxen5", "objPlayerStart", 48, 528},
        {"rDoxenSecret", "objPlayerStart", 496, 16},
        {"rDoxenDotkidSecret", "objPlayerStart", 72, 416},
        {"rDoxen_DescentToHell", "objPlayerStart", 0, 288},
        {"rDoxen_DescentToHell", "objPlayerStart", 96, 0},
        {"rDoxen_Clear", "objPlayerStart", 384, 384},
        {"rDoxen_Clear", "objWarpStageClear", 384, 288},
        {"rDoxen_Clear", "objDoxen_Save", 384, 384},
        {"rDoxenDotkidSecret", "objVashmereSecretItem", 304, 536, {{"itemID", 8.0}}},
        {"rDoxenSecret", "objDoxen_DotkidSwap", 640, 376},
    },
    {
        {"rDoxen1", {{"objDoxen_Save", 1}, {"objDoxen_BgHandler", 1}, {"objDoxen_BgMarker", 1}, {"objPlayMusic", 1}, {"objDoxen_DotkidRestorer", 0}, {"objDoxen_Cherry", 19}, {"objPlayerStart", 1}}},
        {"rDoxen2", {{"objDoxen_Save", 3}, {"objDoxen_BgHandler", 1}, {"objDoxen_BgMarker", 1}, {"objPlayMusic", 1}, {"objDoxen_DotkidRestorer", 0}, {"objDoxen_Cherry", 92}, {"objPlayerStart", 1}}},
        {"rDoxen3", {{"objDoxen_Save", 3}, {"objDoxen_BgHandler", 1}, {"objDoxen_BgMarker", 1}, {"objPlayMusic", 1}, {"objDoxen_DotkidRestorer", 0}, {"objDoxen_Cherry", 92}, {"objPlayerStart", 1}}},
        {"rDoxen4", {{"objDoxen_Save", 1}, {"objDoxen_BgHandler", 1}, {"objDoxen_BgMarker", 1}, {"objPlayMusic", 1}, {"objDoxen_DotkidRestorer", 1}, {"objDoxen_Cherry", 18}, {"objPlayerStart", 1}}},
        {"rDoxen5", {{"objDoxen_Save", 0}, {"objDoxen_BgHandler", 1}, {"objDoxen_BgMarker", 1}, {"objPlayMusic", 1}, {"objDoxen_DotkidRestorer", 1}, {"objPlayerStart", 1}}},
        {"rDoxenSecret", {{"objDoxen_Save", 1}, {"objDoxen_BgHandler", 1}, {"objDoxen_BgMarker", 1}, {"objPlayMusic", 1}, {"objDoxen_DotkidRestorer", 1}, {"objDoxen_Cherry", 78}, {"objPlayerStart", 1}}},
        {"rDoxenDotkidSecret", {{"objDoxen_Save", 0}, {"objDoxen_BgHandler", 1}, {"objDoxen_BgMarker", 1}, {"objPlayMusic", 1}, {"objDoxen_DotkidRestorer", 1}, {"objDoxen_Cherry", 5}, {"objPlayerStart", 1}}},
        {"rDoxen_DescentToHell", {{"objDoxen_Save", 0}, {"objDoxen_BgHandler", 1}, {"objDoxen_BgMarker", 1}, {"objPlayMusic", 1}, {"objDoxen_DotkidRestorer", 1}, {"objDoxen_Wind", 1}, {"objDoxen_WindMarker", 1}, {"objPlayerStart", 2}}},
        {"rDoxen_Clear", {{"objDoxen_Save", 1}, {"objDoxen_BgHandler", 1}, {"objDoxen_BgMarker", 1}, {"objPlayMusic", 1}, {"objDoxen_DotkidRestorer", 0}, {"objPlayerStart", 1}}},
    },
};
// clang-format on

class DoxenulvyAnchors : public gamefx::GameTest {
 protected:
  // The class adds no state of its own. It only hands the base a fixed string, and all that the
  // test expects sits in kDoxen. GoogleTest builds a fresh fixture object for each TEST_F, so a
  // second test added here would pass the same string again.
  DoxenulvyAnchors() : gamefx::GameTest("doxen_anchors") {}
};

// The first list in kDoxen gives a room, an object, a position and, where needed, settings; the
// second gives counts by room and kind. The two lists overlap but are not copies: rDoxen4 has five
// anchored cherries and a count of 18. Explicit zeros, such as the restorer in rDoxen1, state that
// a kind is absent. Room and object names are strings here, so a misspelt one still compiles,
// while the roomTo targets are real identifiers. The counts of cherries, saves, background
// handlers and restorers are also held in lighthouse_rooms_test.cpp, so adding a cherry to rDoxen1
// means changing 19 in both places.
TEST_F(DoxenulvyAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kDoxen); }

}  // namespace
