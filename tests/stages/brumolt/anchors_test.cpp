// The diamond stage's room as laid out: every anchored instance with the settings
// its creation code gives, and every kind it places with its count.
#include "assets/ids/brumolt.h"
#include "assets/rooms.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kBrumolt = {
    {
        {"rBrumoltRoom", "objBrumoltTrigger2", 480, 416, {{"trg", 1.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 480, 352, {{"trg", 2.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 640, 352, {{"trg", 3.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 832, 352, {{"trg", 4.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 832, 224, {{"trg", 5.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 832, 96, {{"trg", 6.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 1184, 96, {{"trg", 7.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 1536, 512, {{"trg", 8.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 1536, 320, {{"trg", 9.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 1952, 480, {{"trg", 10.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 1952, 320, {{"trg", 11.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 1952, 192, {{"trg", 12.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 2432, 64, {{"trg", 13.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 2528, 640, {{"trg", 14.0}}},
        {"rBrumoltRoom", "objBrumoltTrigger2", 2432, 544, {{"trg", 15.0}}},
        {"rBrumoltRoom", "objBrumoltDiamond", 480, 416, {{"times", 2.0}, {"lastone", 0.0}}},
        {"rBrumoltRoom", "objBrumoltDiamond", 832, 352, {{"times", 3.0}, {"lastone", 0.0}}},
        {"rBrumoltRoom", "objBrumoltDiamond", 1536, 512, {{"times", 1.0}, {"lastone", 0.0}}},
        {"rBrumoltRoom", "objBrumoltDiamond", 1952, 480, {{"times", 4.0}, {"lastone", 0.0}}},
        {"rBrumoltRoom", "objBrumoltDiamond", 2432, 64, {{"times", 20.0}, {"lastone", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 304, 448, {{"trg", 1.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 304, 352, {{"trg", 1.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 672, 384, {{"trg", 2.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 672, 480, {{"trg", 2.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeRight", 512, 384, {{"trg", 3.0}, {"xScalar", 1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeLeft", 608, 384, {{"trg", 3.0}, {"xScalar", -1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 1120, 416, {{"trg", 4.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 1120, 320, {{"trg", 4.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 1216, 448, {{"trg", 5.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 1120, 224, {{"trg", 5.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 1376, 128, {{"trg", 6.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 1376, 96, {{"trg", 6.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 1504, 64, {{"trg", 6.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 1504, 160, {{"trg", 6.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 1472, 160, {{"trg", 7.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 1472, 64, {{"trg", 7.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 1376, 544, {{"trg", 8.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 1376, 448, {{"trg", 8.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 1376, 384, {{"trg", 9.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 1376, 288, {{"trg", 9.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeRight", 1856, 416, {{"trg", 10.0}, {"xScalar", -1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeLeft", 1888, 416, {{"trg", 10.0}, {"xScalar", 1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeLeft", 1888, 288, {{"trg", 11.0}, {"xScalar", 1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeRight", 1856, 288, {{"trg", 11.0}, {"xScalar", -1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeLeft", 2080, 384, {{"trg", 11.0}, {"xScalar", -1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeRight", 1984, 384, {{"trg", 11.0}, {"xScalar", 1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeLeft", 1888, 160, {{"trg", 12.0}, {"xScalar", 1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeRight", 1856, 160, {{"trg", 12.0}, {"xScalar", -1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeRight", 1984, 256, {{"trg", 12.0}, {"xScalar", 1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeLeft", 2080, 256, {{"trg", 12.0}, {"xScalar", -1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 1984, 128, {{"trg", 12.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 2656, 320, {{"trg", 13.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 2656, 320, {{"trg", 15.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 2752, 384, {{"trg", 13.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 2752, 384, {{"trg", 15.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 2848, 320, {{"trg", 13.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 2848, 320, {{"trg", 15.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 2944, 384, {{"trg", 13.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeUp", 2944, 384, {{"trg", 15.0}, {"xScalar", 0.0}, {"yScalar", -1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 2656, 224, {{"trg", 13.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 2656, 224, {{"trg", 15.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 2752, 288, {{"trg", 13.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 2752, 288, {{"trg", 15.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 2848, 224, {{"trg", 13.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 2848, 224, {{"trg", 15.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 2944, 288, {{"trg", 13.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeDown", 2944, 288, {{"trg", 15.0}, {"xScalar", 0.0}, {"yScalar", 1.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeRight", 2496, 704, {{"trg", 14.0}, {"xScalar", -1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltSpikeLeft", 2528, 704, {{"trg", 14.0}, {"xScalar", 1.0}, {"yScalar", 0.0}}},
        {"rBrumoltRoom", "objBrumoltDarkKid", 2865, 567, {{"al", 275.0}}},
        {"rBrumoltRoom", "objFenkSecretSpike", 2496, 384, {{"xoff", -32.0}, {"sprite_index", double(sprBrumoltSpikeRight)}}},
        {"rBrumoltRoom", "objFenkSecretSpike", 2528, 384, {{"xoff", 32.0}, {"sprite_index", double(sprBrumoltSpikeLeft)}}},
        {"rBrumoltRoom", "objJumpRefresher", 1888, 208, {{"depth", 1.0}}},
        {"rBrumoltRoom", "objJumpRefresher", 2048, 304, {{"depth", 1.0}}},
        {"rBrumoltRoom", "objVashmereSecretItem", 2544, 464, {{"itemID", 6.0}}},
        {"rBrumoltRoom", "objWarp", 3360, 224, {{"roomTo", double(rBrumoltEnd)}}},
        {"rBrumoltRoom", "objPlayMusic", 32, 32, {{"BGM", double(musBrumolt)}}},
        {"rBrumoltRoom", "objBrumoltDarkKid", 2865, 87},
        {"rBrumoltRoom", "objFenkSecretTrigger", 2976, 320},
    },
    {
        {"rBrumoltRoom", {{"objBrumoltBlock1|objBrumoltBlock2|objBrumoltBlock3|objBrumoltBlock4|objBrumoltBlock5", 598}, {"objBlock", 100}, {"objBrumoltSpikeUp", 41}, {"objBrumoltSpikeDown", 23}, {"objBrumoltSpikeLeft", 26}, {"objBrumoltSpikeRight", 23}, {"objBrumoltMiniUp", 1}, {"objBrumoltMiniDown", 5}, {"objBrumoltMiniLeft", 7}, {"objBrumoltMiniRight", 4}, {"objLowGravityField", 30}, {"objHighGravityField", 22}, {"objBrumoltTrigger2", 15}, {"objBrumoltDiamond", 5}, {"objBrumoltDarkKid", 2}, {"objFenkSecretSpike", 2}, {"objFenkSecretTrigger", 1}, {"objVashmereSecretItem", 1}, {"objJumpRefresher", 2}, {"objWarp", 1}, {"objPlayMusic", 1}, {"objSave", 4}, {"objSaveBlocker", 3}, {"objPlayerStart", 1}, {"objCamera", 1}, {"objBrumoltInit", 1}, {"objBrumoltCherry", 1}}, 923},
        {"rBrumoltEnd", {{"objPlayerStart", 1}, {"objSave", 1}, {"objWarpStageClear", 1}}},
    },
};
// clang-format on

class BrumoltAnchors : public gamefx::GameTest {
 protected:
  // The fixture adds no state or setup of its own; it only hands a name up to GameTest. The
  // rainbow-boss stage's table test does the same with a different name, bunto_anchors, so a new
  // stage's table test needs its own name here as well as its own table.
  BrumoltAnchors() : gamefx::GameTest("brumolt_anchors") {}
};

// Several rows of kBrumolt depend on each other. A diamond starts on a switch: the one at (480,
// 416) lies on the switch with trg 1, and the others on 4, 8, 10 and 13. A spike's trg names the
// switch that moves it, and xScalar and yScalar give the direction. Eight spots hold two spikes
// alike except for trg, 13 in one and 15 in the other, so those rows are not duplicates. The named
// counts for rBrumoltRoom add up to 921, two below the 923 that closes the row, so that number
// cannot be recomputed from the list.
TEST_F(BrumoltAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kBrumolt); }

}  // namespace
