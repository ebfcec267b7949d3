// The flip-on-jump stage's rooms as laid out: every anchored instance with the
// settings its creation code gives, and the counts the rooms hold by kind.
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kGlent = {
    {
        {"rGlent1", "objPlayerStart", 64, 544},
        {"rGlent2", "objPlayerStart", 32, 480},
        {"rGlent3", "objPlayerStart", 64, 544},
        {"rGlent4", "objPlayerStart", 64, 512},
        {"rGlent5", "objPlayerStart", 96, 448},
        {"rGlent6", "objPlayerStart", 384, 304},
        {"rGlent7", "objPlayerStart", 64, 256},
        {"rGlent1", "objGlentSave", 64, 544},
        {"rGlent2", "objGlentSave", 64, 480},
        {"rGlent2", "objGlentSave", 208, 480},
        {"rGlent2", "objGlentSave", 336, 480},
        {"rGlent2", "objGlentSave", 464, 480},
        {"rGlent3", "objGlentSave", 64, 544},
        {"rGlent4", "objGlentSave", 224, 512},
        {"rGlent5", "objGlentSave", 352, 128},
        {"rGlent5", "objGlentSave", 352, 160},
        {"rGlent5", "objGlentSave", 352, 192},
        {"rGlent5", "objGlentSave", 352, 224},
        {"rGlent5", "objGlentSave", 352, 256},
        {"rGlent5", "objGlentSave", 352, 288},
        {"rGlent5", "objGlentSave", 352, 320},
        {"rGlent5", "objGlentSave", 352, 352},
        {"rGlent5", "objGlentSave", 352, 384},
        {"rGlent5", "objGlentSave", 384, 128},
        {"rGlent5", "objGlentSave", 384, 160},
        {"rGlent5", "objGlentSave", 384, 192},
        {"rGlent5", "objGlentSave", 384, 224},
        {"rGlent5", "objGlentSave", 384, 256},
        {"rGlent5", "objGlentSave", 384, 288},
        {"rGlent5", "objGlentSave", 384, 320},
        {"rGlent5", "objGlentSave", 384, 352},
        {"rGlent5", "objGlentSave", 384, 384},
        {"rGlent5", "objGlentSave", 416, 128},
        {"rGlent5", "objGlentSave", 416, 160},
        {"rGlent5", "objGlentSave", 416, 192},
        {"rGlent5", "objGlentSave", 416, 224},
        {"rGlent5", "objGlentSave", 416, 256},
        {"rGlent5", "objGlentSave", 416, 288},
        {"rGlent5", "objGlentSave", 416, 320},
        {"rGlent5", "objGlentSave", 416, 352},
        {"rGlent5", "objGlentSave", 416, 384},
        {"rGlent5", "objGlentSave", 224, 128},
        {"rGlent5", "objGlentSave", 256, 192},
        {"rGlent5", "objGlentSave", 128, 224, {{"image_xscale", 6.0}, {"image_yscale", 5.0}}},
        {"rGlent5", "objGlentSave", 128, 160, {{"image_xscale", -0.71875}, {"image_yscale", 2.78125}, {"image_angle", 76.0}}},
        {"rGlent1", "objWarpAutosaveNext", 656, 64, {{"image_xscale", 3.0}, {"image_yscale", 3.0}}},
        {"rGlent2", "objWarpAutosaveNext", 752, 496, {{"image_xscale", 0.5}, {"image_yscale", 0.5}}},
        {"rGlent3", "objWarpAutosaveNext", 640, 544, {{"image_xscale", 3.0}, {"image_yscale", 5.0}, {"image_angle", 45.0}, {"depth", 69696969.0}}},
        {"rGlent4", "objWarpAutosaveNext", 694, 102, {{"image_xscale", 1.3125}, {"image_yscale", 3.1875}}},
        {"rGlent5", "objWarpAutosaveNext", 640, 320},
        {"rGlent6", "objGlentLine", 0, 128, {{"image_xscale", 25.0}}},
        {"rGlent6", "objGlentLine", 0, 480, {{"image_xscale", 25.0}}},
        {"rGlent7", "objWarpStageClear", 736, 288},
    },
    {
        {"rGlent1", {{"objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight", 2}, {"objGlentKidCont1", 1}, {"objGlentSave", 1}, {"objRoomStartVPlayer", 1}, {"objPlayerStart", 1}, {"objGlentBugFix", 1}, {"objGlentDotSpawner", 1}, {"objPlayMusic", 1}, {"objBlockInvis", 1}}},
        {"rGlent2", {{"objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight", 23}, {"objGlentKidCont1", 1}, {"objGlentSave", 4}, {"objRoomStartVPlayer", 1}, {"objPlayerStart", 1}, {"objGlentBugFix", 1}, {"objGlentDotSpawner", 1}, {"objPlayMusic", 1}}},
        {"rGlent3", {{"objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight", 12}, {"objGlentKidCont2", 1}, {"objGlentSave", 1}, {"objRoomStartVPlayer", 1}, {"objPlayerStart", 1}, {"objGlentBugFix", 1}, {"objGlentDotSpawner", 1}, {"objPlayMusic", 1}}},
        {"rGlent4", {{"objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight", 23}, {"objGlentKidCont2", 1}, {"objGlentSave", 1}, {"objRoomStartVPlayer", 1}, {"objPlayerStart", 1}, {"objGlentBugFix", 1}, {"objGlentDotSpawner", 1}, {"objPlayMusic", 1}}},
        {"rGlent5", {{"objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight", 0}, {"objGlentKidCont3", 1}, {"objGlentSave", 31}, {"objRoomStartVPlayer", 1}, {"objPlayerStart", 1}, {"objGlentBugFix", 1}, {"objGlentDotSpawner", 1}, {"objPlayMusic", 1}, {"objSign", 1}}},
        {"rGlent6", {{"objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight", 0}, {"objGlentKidCont3", 1}, {"objGlentSave", 0}, {"objRoomStartVPlayer", 1}, {"objPlayerStart", 1}, {"objGlentBugFix", 1}, {"objGlentDotSpawner", 1}, {"objPlayMusic", 1}, {"objScreenWrapFull", 1}, {"objGlentAvoidance", 1}, {"objGlentLine", 2}}},
        {"rGlent7", {{"objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight", 0}, {"objGlentKidCont3", 1}, {"objGlentSave", 0}, {"objRoomStartVPlayer", 1}, {"objPlayerStart", 1}, {"objGlentBugFix", 1}, {"objGlentDotSpawner", 0}, {"objPlayMusic", 0}, {"objScreenWrapFull", 1}, {"objWarpStageClear", 1}}},
    },
};
// clang-format on

class GlentAnchors : public roomtable::Test {};

// The two lists of kGlent overlap, so a change to a room's layout usually means editing both. In
// rGlent5 the 31 save points counted in the second list are the 31 rows of the first: three
// columns at x 352, 384 and 416 with nine rows each from y 128 to 384, which makes 27, plus four
// placed singly, two of them with their own scale. A count of 0, as for spikes in rGlent5 to
// rGlent7, records that the room has none. The objWarpAutosaveNext rows have no count beside them,
// so the second list says nothing about extra ones.
TEST_F(GlentAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kGlent); }

}  // namespace
