// The rainbow-boss stage's rooms as laid out: every instance the rooms' creation
// code sets, with its settings.
#include "assets/ids/bunto.h"
#include "assets/rooms.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kBunto = {
    {
        {"rBuntoStage1", "objColoredWarp", 576, 448, {{"num", 0.0}}},
        {"rBuntoStage1", "objColoredWarp", 320, 304, {{"num", 0.0}}},
        {"rBuntoStage1", "objColoredWarp", 752, 208, {{"num", 3.0}}},
        {"rBuntoStage1", "objColoredWarp", 640, 320, {{"num", 3.0}}},
        {"rBuntoStage1", "objWarp", 752, 336, {{"roomTo", double(rBuntoStage2)}, {"image_index", 0.0}}},
        {"rBuntoStage1", "objPlayMusic", 32, 416, {{"BGM", double(musBunto_BowserStation)}}},
        {"rBuntoStage2", "objBunto_ColoredWarpBroken", 32, 64, {{"image_index", 0.0}}},
        {"rBuntoStage2", "objColoredWarp", 736, 256, {{"num", 2.0}}},
        {"rBuntoStage2", "objColoredWarp", 128, 448, {{"num", 2.0}}},
        {"rBuntoStage2", "objWarp", 32, 480, {{"roomTo", double(rBuntoStage3)}, {"image_index", 1.0}}},
        {"rBuntoStage2", "objPlayMusic", 224, 0, {{"BGM", double(musBunto_BowserStation)}}},
        {"rBuntoStage3", "objBunto_ColoredWarpBroken", 512, 1600, {{"image_index", 1.0}}},
        {"rBuntoStage3", "objCherryBounce", 208, 1696, {{"vspeed", 1.0}}},
        {"rBuntoStage3", "objCherryBounce", 128, 1360, {{"vspeed", 2.0}}},
        {"rBuntoStage3", "objColoredWarp", 368, 1760, {{"num", 3.0}}},
        {"rBuntoStage3", "objColoredWarp", 768, 1152, {{"num", 3.0}}},
        {"rBuntoStage3", "objSidewaysPlatform", 680, 1056, {{"image_xscale", 1.0}, {"image_yscale", 4.0}, {"depth", 1500000.0}}},
        {"rBuntoStage3", "objCherryBounce", 400, 976, {{"vspeed", 2.0}}},
        {"rBuntoStage3", "objCherryBounce", 16, 1072, {{"hspeed", 4.0}}},
        {"rBuntoStage3", "objCherryBounce", 176, 496, {{"vspeed", 2.0}}},
        {"rBuntoStage3", "objColoredWarp", 336, 432, {{"num", 0.0}}},
        {"rBuntoStage3", "objColoredWarp", 48, 96, {{"num", 0.0}}},
        {"rBuntoStage3", "objSidewaysPlatform", 352, 144, {{"image_xscale", 1.0}, {"image_yscale", 2.5}, {"depth", 1500000.0}}},
        {"rBuntoStage3", "objCherryBounce", 272, 32, {{"vspeed", 2.0}}},
        {"rBuntoStage3", "objColoredWarp", 464, 432, {{"num", 2.0}}},
        {"rBuntoStage3", "objColoredWarp", 448, 256, {{"num", 2.0}}},
        {"rBuntoStage3", "objWarp", 624, 400, {{"roomTo", double(rBuntoStage4)}, {"image_index", 2.0}}},
        {"rBuntoStage3", "objPlayMusic", 704, 1792, {{"BGM", double(musBunto_BowserStation)}}},
        {"rBuntoStage3", "objFreeTrigger", 752, 606, {{"image_xscale", 1.5}, {"image_yscale", 1.0}, {"trg", 1.0}}},
        {"rBuntoStage4", "objBunto_ColoredWarpBroken", 1184, 224, {{"image_index", 2.0}}},
        {"rBuntoStage4", "objVashmereSecretItem", 1200, 496, {{"itemID", 0.0}}},
        {"rBuntoStage4", "objWarp", 1184, 96, {{"roomTo", double(rBuntoStage5)}, {"image_index", 3.0}}},
        {"rBuntoStage4", "objSidewaysPlatform", 488, 400, {{"image_xscale", 1.0}, {"image_yscale", 3.0}, {"depth", 1500000.0}}},
        {"rBuntoStage4", "objCherryBounce", 352, 416, {{"vspeed", 4.0}}},
        {"rBuntoStage4", "objSidewaysPlatform", 16, 160, {{"image_xscale", 1.0}, {"image_yscale", 8.0}, {"depth", 1500000.0}}},
        {"rBuntoStage4", "objSidewaysPlatform", 64, 96, {{"image_xscale", 1.0}, {"image_yscale", 8.0}, {"depth", 1500000.0}}},
        {"rBuntoStage4", "objCherryBounce", 16, 208, {{"vspeed", 3.0}}},
        {"rBuntoStage4", "objCherryBounce", 80, 304, {{"vspeed", -3.0}}},
        {"rBuntoStage4", "objCherryBounce", 80, 528, {{"hspeed", 3.0}}},
        {"rBuntoStage4", "objCherryBounce", 208, 144, {{"vspeed", 2.0}}},
        {"rBuntoStage4", "objCherryBounce", 1872, 352, {{"vspeed", 3.0}}},
        {"rBuntoStage4", "objColoredWarp", 1984, 224, {{"num", 4.0}}},
        {"rBuntoStage4", "objColoredWarp", 2352, 432, {{"num", 4.0}}},
        {"rBuntoStage4", "objColoredWarp", 1632, 544, {{"num", 2.0}}},
        {"rBuntoStage4", "objColoredWarp", 1760, 32, {{"num", 2.0}}},
        {"rBuntoStage4", "objPlayMusic", 1088, 64, {{"BGM", double(musBunto_BowserStation)}}},
        {"rBuntoStage5", "objBunto_ColoredWarpBroken", 16, 64, {{"image_index", 3.0}}},
        {"rBuntoStage5", "objWarp", 688, 112, {{"image_xscale", 3.0}, {"image_yscale", 3.0}, {"roomTo", double(rBuntoStageBoss)}, {"image_index", 4.0}}},
        {"rBuntoStage5", "objPlayMusic", 96, 0, {{"BGM", double(musBunto_BowserStation)}}},
        {"rBuntoStage5", "objBunto_BackgroundTransition", 0, 32},
        {"rBuntoStageBoss", "objBunto_ColoredWarpBroken", 384, 320, {{"image_index", 4.0}}},
        {"rBuntoStageBoss", "objPlayMusic", 32, 32, {{"BGM", double(musBunto_X7Boss)}}},
    },
    {

    },
};
// clang-format on

class BuntoTable : public gamefx::GameTest {
 protected:
  // The fixture only passes a name to GameTest, one that differs from the diamond stage's
  // brumolt_anchors. It holds no room state, so everything the test compares against comes from
  // kBunto.
  BuntoTable() : gamefx::GameTest("bunto_anchors") {}
};

// The second list of kBunto is empty, so the table states no counts for these rooms and only the
// anchored rows are given. Those rows hang together across rooms. Each objWarp shares its
// image_index with the objBunto_ColoredWarpBroken of the room it leads to: the warp from
// rBuntoStage1 has 0 and so has the broken one in rBuntoStage2, and this goes on up to 4 in
// rBuntoStageBoss. Within a room, each num of objColoredWarp occurs exactly twice. Change such
// rows together. Settings are doubles, so room and music ids are cast.
TEST_F(BuntoTable, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kBunto); }

}  // namespace
