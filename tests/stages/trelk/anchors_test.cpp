// The shadow stage's first rooms as laid out: every anchored instance with the
// settings its creation code gives, and the counts the rooms hold by kind.
#include "assets/ids/trelk.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
// A sliding spike keeps its path as the number the room stores for it:
// 1 path32Up, 2 path32Down, 50 pathTrelk1, 51 pathTrelk2.
const roomtable::StageTable kTrelk = {
    {
        {"rTrelkRoom1", "objSpikeUp", 416, 448, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom1", "objTrelkpathspike", 480, 448, {{"sprite_index", double(sprTrelkUpspike)}, {"path", 1.0}}},
        {"rTrelkRoom1", "objTrelkpathspike", 448, 448, {{"sprite_index", double(sprTrelkLeftspike)}, {"path", 50.0}}},
        {"rTrelkRoom1", "objTrelkpathspike", 480, 352, {{"path", 2.0}, {"sprite_index", double(sprTrelkDownspike)}}},
        {"rTrelkRoom1", "objSave", 304, 512, {{"sprite_index", double(sprTrelkSave)}}},
        {"rTrelkRoom1", "objTrelkpathspike", 576, 480, {{"sprite_index", double(sprTrelkDownspike)}, {"path", 1.0}, {"trg", 2.0}}},
        {"rTrelkRoom1", "objTrelkpathspike", 576, 512, {{"path", 2.0}, {"sprite_index", double(sprTrelkUpspike)}, {"trg", 2.0}}},
        {"rTrelkRoom1", "objWarpAutosaveNext", 656, 496, {{"sprite_index", double(sprTrelkWarp)}}},
        {"rTrelkRoom1", "objTrelkpathspike", 576, 352, {{"sprite_index", double(sprTrelkLeftspike)}, {"path", 50.0}, {"trg", 1.0}}},
        {"rTrelkRoom1", "objTrelkpathspike", 544, 352, {{"sprite_index", double(sprTrelkRightspike)}, {"path", 51.0}, {"trg", 1.0}}},
        {"rTrelkRoom1", "objPlayMusic", 112, 96, {{"BGM", double(musTrelkNew)}}},
        {"rTrelkRoom1", "objTrelkblockpath", 512, 320, {{"image_index", 2.0}, {"trg", 3.0}}},
        {"rTrelkRoom1", "objVashmereSecretItem", 192, 336, {{"itemID", 26.0}}},
        {"rTrelkRoom1", "objSpikeUp", 384, 480, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom1", "objSpikeUp", 352, 512, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom1", "objTrelktrigger", 544, 320, {{"trg", 2.0}, {"visible", 1.0}, {"image_index", 10.0}, {"image_xscale", 2.0}, {"image_yscale", 1.0}}},
        {"rTrelkRoom1", "objTrelktrigger", 576, 384, {{"visible", 1.0}, {"image_index", 10.0}, {"image_xscale", 1.0}, {"image_yscale", 2.0}}},
        {"rTrelkRoom1", "objTrelktrigger", 544, 480, {{"trg", 1.0}, {"visible", 1.0}, {"image_index", 10.0}, {"image_xscale", 1.0}, {"image_yscale", 2.0}}},
        {"rTrelkRoom1", "objTrelktrigger", 608, 480, {{"trg", 3.0}, {"visible", 1.0}, {"image_index", 10.0}, {"image_xscale", 1.0}, {"image_yscale", 2.0}}},
        {"rTrelkRoom2", "objSpikeUp", 96, 128, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 160, 176, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 192, 176, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 176, 288, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 96, 512, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 128, 544, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 192, 544, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 224, 480, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 384, 432, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 448, 432, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 592, 432, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 384, 192, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 736, 96, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 64, 576, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 32, 576, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeUp", 0, 576, {{"sprite_index", double(sprTrelkUpspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeDown", 160, 240, {{"sprite_index", double(sprTrelkDownspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeDown", 192, 240, {{"sprite_index", double(sprTrelkDownspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeDown", 384, 112, {{"sprite_index", double(sprTrelkDownspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeDown", 320, 144, {{"sprite_index", double(sprTrelkDownspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeDown", 384, 224, {{"sprite_index", double(sprTrelkDownspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeDown", 736, 32, {{"sprite_index", double(sprTrelkDownspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeDown", 592, 336, {{"sprite_index", double(sprTrelkDownspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeDown", 160, 464, {{"sprite_index", double(sprTrelkDownspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeLeft", 704, 208, {{"sprite_index", double(sprTrelkLeftspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeLeft", 736, 304, {{"sprite_index", double(sprTrelkLeftspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeLeft", 64, 432, {{"sprite_index", double(sprTrelkLeftspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeLeft", 560, 304, {{"sprite_index", double(sprTrelkLeftspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeRight", 256, 512, {{"sprite_index", double(sprTrelkRightspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeRight", 352, 320, {{"sprite_index", double(sprTrelkRightspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objSpikeRight", 656, 304, {{"sprite_index", double(sprTrelkRightspike)}, {"image_speed", 0.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 96, 256, {{"sprite_index", double(sprTrelkDownspike)}, {"path", 1.0}, {"trg", 0.0}, {"image_index", 1.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 160, 432, {{"sprite_index", double(sprTrelkLeftspike)}, {"path", 51.0}, {"trg", 0.0}, {"image_index", 1.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 112, 288, {{"sprite_index", double(sprTrelkUpspike)}, {"path", 2.0}, {"trg", 0.0}, {"image_index", 1.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", -128, 320, {{"sprite_index", double(sprTrelkUpspike)}, {"path", 1.0}, {"trg", 1.0}, {"image_index", 2.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 320, 544, {{"sprite_index", double(sprTrelkUpspike)}, {"path", 2.0}, {"trg", 1.0}, {"image_index", 2.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 320, 496, {{"sprite_index", double(sprTrelkDownspike)}, {"path", 1.0}, {"trg", 1.0}, {"image_index", 2.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 176, 320, {{"sprite_index", double(sprTrelkLeftspike)}, {"path", 51.0}, {"trg", 2.0}, {"image_index", 3.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 0, 320, {{"sprite_index", double(sprTrelkRightspike)}, {"path", 51.0}, {"trg", 2.0}, {"image_index", 3.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 16, 288, {{"sprite_index", double(sprTrelkLeftspike)}, {"path", 50.0}, {"trg", 2.0}, {"image_index", 3.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 384, 496, {{"sprite_index", double(sprTrelkDownspike)}, {"path", 1.0}, {"trg", 3.0}, {"image_index", 4.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 384, 544, {{"sprite_index", double(sprTrelkUpspike)}, {"path", 2.0}, {"trg", 3.0}, {"image_index", 4.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 112, 352, {{"sprite_index", double(sprTrelkDownspike)}, {"path", 1.0}, {"trg", 4.0}, {"image_index", 5.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 160, 368, {{"sprite_index", double(sprTrelkUpspike)}, {"path", 2.0}, {"trg", 4.0}, {"image_index", 5.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 448, 544, {{"sprite_index", double(sprTrelkUpspike)}, {"path", 2.0}, {"trg", 5.0}, {"image_index", 6.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 448, 496, {{"sprite_index", double(sprTrelkDownspike)}, {"path", 1.0}, {"trg", 5.0}, {"image_index", 6.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 0, 400, {{"sprite_index", double(sprTrelkLeftspike)}, {"path", 50.0}, {"trg", 6.0}, {"image_index", 7.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 512, 496, {{"sprite_index", double(sprTrelkDownspike)}, {"path", 1.0}, {"trg", 7.0}, {"image_index", 8.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 512, 544, {{"sprite_index", double(sprTrelkUpspike)}, {"path", 2.0}, {"trg", 7.0}, {"image_index", 8.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 0, 464, {{"sprite_index", double(sprTrelkRightspike)}, {"path", 51.0}, {"trg", 8.0}, {"image_index", 9.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 32, 464, {{"sprite_index", double(sprTrelkLeftspike)}, {"path", 50.0}, {"trg", 8.0}, {"image_index", 9.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 576, 496, {{"sprite_index", double(sprTrelkDownspike)}, {"path", 1.0}, {"trg", 9.0}, {"image_index", 10.0}}},
        {"rTrelkRoom2", "objTrelkpathspike", 576, 544, {{"sprite_index", double(sprTrelkUpspike)}, {"path", 2.0}, {"trg", 9.0}, {"image_index", 10.0}}},
        {"rTrelkRoom2", "objTrelktrigger", 288, 544, {{"trg", 0.0}, {"image_index", 0.0}}},
        {"rTrelkRoom2", "objTrelktrigger", 48, 256, {{"trg", 1.0}, {"image_index", 1.0}}},
        {"rTrelkRoom2", "objTrelktrigger", 352, 496, {{"trg", 2.0}, {"image_index", 2.0}, {"image_xscale", 1.0}, {"image_yscale", 2.5}}},
        {"rTrelkRoom2", "objTrelktrigger", 80, 352, {{"trg", 3.0}, {"image_index", 3.0}, {"image_xscale", 1.0}, {"image_yscale", 1.5}}},
        {"rTrelkRoom2", "objTrelktrigger", 416, 496, {{"trg", 4.0}, {"image_index", 4.0}, {"image_xscale", 1.0}, {"image_yscale", 2.5}}},
        {"rTrelkRoom2", "objTrelktrigger", 208, 288, {{"trg", 5.0}, {"image_index", 5.0}}},
        {"rTrelkRoom2", "objTrelktrigger", 480, 496, {{"trg", 6.0}, {"image_index", 6.0}, {"image_xscale", 1.0}, {"image_yscale", 2.5}}},
        {"rTrelkRoom2", "objTrelktrigger", 0, 432, {{"trg", 7.0}, {"image_index", 7.0}, {"image_xscale", 3.0}, {"image_yscale", 1.0}}},
        {"rTrelkRoom2", "objTrelktrigger", 544, 496, {{"trg", 8.0}, {"image_index", 8.0}, {"image_xscale", 1.0}, {"image_yscale", 2.5}}},
        {"rTrelkRoom2", "objTrelktrigger", 0, 544, {{"trg", 9.0}, {"image_index", 9.0}, {"image_xscale", 3.0}, {"image_yscale", 1.0}}},
        {"rTrelkRoom2", "objPlayMusic", 32, 128, {{"BGM", double(musTrelkNew)}}},
        {"rTrelkRoom2", "objSave", 48, 192, {{"sprite_index", double(sprTrelkSave)}}},
        {"rTrelkRoom2", "objSave", 704, 432, {{"sprite_index", double(sprTrelkSave)}}},
        {"rTrelkRoom2", "objWarpAutosaveNext", 336, 40, {{"sprite_index", double(sprTrelkWarp)}}},
        {"rTrelkRoom2", "objTrelkcheckblock", 384, 40, {{"image_index", 5.0}}},
        {"rTrelkRoom1", "objPlayerStart", 64, 512},
        {"rTrelkRoom2", "objPlayerStart", 48, 192},
    },
    {
        {"rTrelkRoom2", {{"objTrelkbar", 22}, {"objTrelkpathspike", 22}, {"objTrelktrigger", 10}, {"objSpikeUp", 16}, {"objSpikeDown", 8}, {"objSpikeLeft", 4}, {"objSpikeRight", 3}, {"objSave", 2}}},
        {"rTrelkRoom1", {{"objSave", 1}, {"objTrelktrigger", 4}, {"objVashmereSecretItem", 1}, {"objWarpAutosaveNext", 1}}},
    },
};
// clang-format on

class TrelkAnchors : public roomtable::Test {};

// Hands the whole table to the shared checker, so a failure is traced to a row of kTrelk and not
// to code here. The first list names single instances by room, object and position, with settings
// held as doubles; the two player starts carry none. The second list gives totals by kind. In
// rTrelkRoom2 the two overlap: its 22 path spikes each have a row and are counted as 22 too, so
// adding one means changing both places. The 22 objTrelkbar there are held by their count alone.
TEST_F(TrelkAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kTrelk); }

}  // namespace
