// The world-switch stage's rooms as laid out: every anchored instance with the
// settings its creation code gives, and the counts the rooms hold by kind.
#include "assets/ids/osvik.h"
#include "assets/rooms.h"
#include "frame/objWorld.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kOsvik = {
    {
        {"rOsvik_OP", "objPlayer", 400, 304, {{"frozen", 1.0}}},
        {"rOsvik_00", "objOsvik_Door", 400, 480, {{"Active", 0.0}, {"image_index", 1.0}}},
        {"rOsvik_00", "objOsvik_ButtonPress", 960, 448, {{"trg", 0.0}}},
        {"rOsvik_00", "objOsvik_ButtonPress_Player", 1216, 448, {{"trg1", 1.0}}},
        {"rOsvik_00", "objOsvik_BlockBox", 944, 336, {{"trg1", 1.0}}},
        {"rOsvik_00", "objOsvik_BlockBox", 976, 304, {{"trg1", 1.0}}},
        {"rOsvik_00", "objOsvik_BlockBox", 1008, 304, {{"trg1", 1.0}}},
        {"rOsvik_00", "objOsvik_BlockBox", 1040, 336, {{"trg1", 1.0}}},
        {"rOsvik_00", "objOsvik_Key", 1184, 48, {{"trg", 2.0}}},
        {"rOsvik_00", "objOsvik_KeyBlock", 1360, 240, {{"trg", 2.0}}},
        {"rOsvik_00", "objOsvik_KeyBlock", 1392, 240, {{"trg", 2.0}}},
        {"rOsvik_00", "objOsvik_Wind", 1472, 464, {{"image_xscale", 1.0}, {"image_yscale", 13.5}}},
        {"rOsvik_00", "objOsvik_SpikeMov", 1568, 224, {{"sprite_index", double(sprOsvik_SpikeLeft)}, {"up_vertical", 1.0}, {"Distance", 128.0}, {"Speed", 200.0}}},
        {"rOsvik_00", "objOsvik_SpikeMov", 1536, 224, {{"sprite_index", double(sprOsvik_SpikeRight)}, {"down_vertical", 1.0}, {"Distance", 128.0}, {"Speed", 200.0}}},
        {"rOsvik_01", "objCherryCircle", 384, 64, {{"radius", 56.0}}},
        {"rOsvik_01", "objOsvik_Wind", 352, 432, {{"image_xscale", 1.0}, {"image_yscale", 4.5}}},
        {"rOsvik_01", "objOsvik_Wind", 608, 608, {{"image_xscale", 6.0625}, {"image_yscale", 3.40625}, {"xposition", 80.0}}},
        {"rOsvik_01", "objOsvik_Key", 1024, 528, {{"trg", 1.0}}},
        {"rOsvik_01", "objOsvik_KeyBlock", 1168, 432, {{"trg", 1.0}}},
        {"rOsvik_01", "objOsvik_KeyBlock", 1168, 464, {{"trg", 1.0}}},
        {"rOsvik_01", "objOsvik_ButtonPress", 1312, 128, {{"trg", 2.0}}},
        {"rOsvik_01", "objOsvik_ButtonPress_Player", 1536, 128, {{"trg1", 3.0}}},
        {"rOsvik_01", "objOsvik_BlockBox", 1552, 432, {{"trg", 2.0}, {"trg1", 3.0}}},
        {"rOsvik_01", "objOsvik_BlockBox", 1552, 464, {{"trg", 2.0}, {"trg1", 3.0}}},
        {"rOsvik_01", "objOsvik_SpikeMov", 1664, 128, {{"sprite_index", double(sprOsvik_SpikeRight)}, {"down_vertical", 1.0}, {"Distance", 64.0}, {"Speed", 80.0}}},
        {"rOsvik_01", "objOsvik_SpikeMov", 1696, 128, {{"sprite_index", double(sprOsvik_SpikeLeft)}, {"up_vertical", 1.0}, {"Distance", 64.0}, {"Speed", 80.0}}},
        {"rOsvik_01", "objOsvik_MovingPlatform", 1696, 112, {{"down_vertical", 1.0}, {"Distance", 96.0}, {"Speed", 250.0}}},
        {"rOsvik_01", "objOsvik_SpikeMov", 1856, 80, {{"depth", 1000001.0}, {"up_vertical", 1.0}, {"Distance", 16.0}}},
        {"rOsvik_01", "objOsvik_SpikeMov", 1888, 80, {{"depth", 1000001.0}, {"up_vertical", 1.0}, {"Distance", 16.0}, {"Offset", 30.0}}},
        {"rOsvik_01", "objOsvik_SpikeMov", 1920, 80, {{"depth", 1000001.0}, {"up_vertical", 1.0}, {"Distance", 16.0}, {"Offset", 60.0}}},
        {"rOsvik_01", "objOsvik_MovingPlatform", 1856, 512, {{"izq_lateral", 1.0}, {"Distance", 64.0}, {"Speed", 200.0}}},
        {"rOsvik_01", "objOsvik_SpikeMov", 1920, 256, {{"sprite_index", double(sprOsvik_SpikeDown)}, {"izq_lateral", 1.0}, {"Distance", 32.0}}},
        {"rOsvik_01", "objOsvik_SpikeMov", 1920, 288, {{"der_lateral", 1.0}, {"Distance", 32.0}}},
        {"rOsvik_01", "obj_ferrisplatform", 2096, 528, {{"size", 48.0}}},
        {"rOsvik_01", "objOsvik_Cannon_1", 2400, 32},
        {"rOsvik_01", "objOsvik_Cannon_1", 2400, 96},
        {"rOsvik_OP", "objOsvik_Happydoor", 0, 0},
        {"rOsvik_OP", "objBlock", 384, 320},
        {"rOsvik_02", "objSpikeRight", 16, 496, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objOsvik_SpikeMov", 128, 384, {{"sprite_index", double(sprOsvik_SpikeDown)}, {"der_lateral", 1.0}, {"Distance", 32.0}, {"Speed", 150.0}}},
        {"rOsvik_02", "objOsvik_MovingPlatform", 240, 592, {{"der_lateral", 1.0}, {"Distance", 96.0}, {"Speed", 300.0}}},
        {"rOsvik_02", "objOsvik_SpikeMov", 288, 320, {{"depth", 1000001.0}, {"sprite_index", double(sprOsvik_SpikeDown)}, {"up_vertical", 1.0}, {"Distance", 32.0}, {"Speed", 150.0}}},
        {"rOsvik_02", "objOsvik_Key", 384, 496, {{"trg", 2.0}}},
        {"rOsvik_02", "objSpikeUp", 400, 512, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objOsvik_Cannon_1", 416, 592},
        {"rOsvik_02", "objOsvik_KeyBlock", 432, 400, {{"trg", 2.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 432, 432, {{"trg", 2.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 464, 400, {{"trg", 2.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 464, 432, {{"trg", 2.0}}},
        {"rOsvik_02", "objOsvik_ButtonPress_Player", 448, 512, {{"trg1", 1.0}}},
        {"rOsvik_02", "objOsvik_Cannon", 448, 592},
        {"rOsvik_02", "objOsvik_MovingPlatform", 608, 592, {{"izq_lateral", 1.0}, {"Distance", 96.0}, {"Speed", 250.0}}},
        {"rOsvik_02", "objOsvik_SpikeMov", 672, 96, {{"der_lateral", 1.0}, {"Distance", 64.0}, {"Speed", 150.0}}},
        {"rOsvik_02", "obj_ferrisplatform", 688, 288, {{"num_plat", 2.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 784, 432, {{"trg", 0.0}, {"trg1", 1.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 784, 464, {{"trg", 0.0}, {"trg1", 1.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 784, 496, {{"trg", 0.0}, {"trg1", 1.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 944, 16, {{"trg", 3.0}, {"trg1", 4.0}, {"two", 0.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 944, 48, {{"trg", 3.0}, {"trg1", 4.0}, {"two", 0.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 944, 80, {{"trg", 3.0}, {"trg1", 4.0}, {"two", 0.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 1072, 304, {{"trg", 3.0}, {"trg1", 4.0}, {"two", 0.0}}},
        {"rOsvik_02", "objSpikeUp", 1008, 320, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objOsvik_ButtonPress_Player", 1024, 64, {{"image_xscale", 1.0}, {"image_yscale", -1.0}, {"trg1", 4.0}}},
        {"rOsvik_02", "objOsvik_ButtonPress_Player", 1280, 224, {{"trg1", 5.0}}},
        {"rOsvik_02", "objSpikeUp", 1312, 112, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objSpikeUp", 1376, 112, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objSpikeUp", 1440, 144, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objSpikeUp", 1472, 144, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objSpikeUp", 1488, 256, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objSpikeUp", 1520, 272, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objSpikeUp", 1552, 256, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 1520, 496, {{"trg", 3.0}, {"trg1", 5.0}, {"two", 0.0}}},
        {"rOsvik_02", "objSpikeUp", 1760, 144, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objSpikeUp", 1856, 144, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objCherryCircle", 1776, 304, {{"numCherries", 3.0}, {"dt", 0.002}, {"motion", 2.0}, {"radius", 64.0}}},
        {"rOsvik_02", "objOsvik_SpikeMov", 1792, 416, {{"der_lateral", 1.0}, {"Distance", 32.0}, {"Offset", 50.0}}},
        {"rOsvik_02", "objOsvik_Key", 1968, 192, {{"trg", 6.0}}},
        {"rOsvik_02", "objOsvik_MovingPlatform", 1984, 64, {{"izq_lateral", 1.0}, {"Distance", 64.0}, {"Speed", 150.0}}},
        {"rOsvik_02", "objOsvik_MovingPlatform", 1984, 64, {{"der_lateral", 1.0}, {"Distance", 64.0}, {"Speed", 150.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 2144, 496, {{"trg", 6.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 2144, 528, {{"trg", 6.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 2144, 560, {{"trg", 6.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 2144, 592, {{"trg", 6.0}}},
        {"rOsvik_02", "objOsvik_MovingPlatform", 2160, 544, {{"der_lateral", 1.0}, {"Distance", 64.0}, {"Speed", 150.0}}},
        {"rOsvik_02", "objSpikeUp", 2160, 432, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objSpikeUp", 2192, 432, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objOsvik_ButtonPress_Player", 2256, 128, {{"trg1", 7.0}}},
        {"rOsvik_02", "objOsvik_Cannon_1", 2304, 512},
        {"rOsvik_02", "objOsvik_Cannon_1", 2304, 576},
        {"rOsvik_02", "objOsvik_BlockBox", 2320, 304, {{"trg", 7.0}, {"trg1", 7.0}, {"two", 0.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 2320, 336, {{"trg", 7.0}, {"trg1", 7.0}, {"two", 0.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 2320, 368, {{"trg", 7.0}, {"trg1", 7.0}, {"two", 0.0}}},
        {"rOsvik_02", "objOsvik_ButtonPress_Player", 2512, 96, {{"image_xscale", 1.0}, {"image_yscale", -1.0}, {"trg1", 9.0}}},
        {"rOsvik_02", "objOsvik_MovingPlatform", 2640, 592, {{"izq_lateral", 1.0}, {"Distance", 64.0}, {"Speed", 200.0}}},
        {"rOsvik_02", "objSpikeUp", 2656, 432, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objOsvik_BlockBox", 2672, 208, {{"trg", 9.0}, {"trg1", 9.0}, {"two", 0.0}}},
        {"rOsvik_02", "objCherryCircle", 2816, 144, {{"numCherries", 3.0}, {"dt", 0.002}, {"motion", 2.0}, {"radius", 96.0}}},
        {"rOsvik_02", "obj_ferrisplatform", 2816, 144, {{"size", 90.0}}},
        {"rOsvik_02", "objOsvik_Cannon", 2816, 355},
        {"rOsvik_02", "objOsvik_Cannon", 2816, 384},
        {"rOsvik_02", "objOsvik_SpikeMov", 2944, 224, {{"der_lateral", 1.0}, {"Distance", 64.0}, {"Speed", 400.0}}},
        {"rOsvik_02", "objOsvik_SpikeMov", 2944, 224, {{"izq_lateral", 1.0}, {"Distance", 64.0}, {"Speed", 400.0}}},
        {"rOsvik_02", "objOsvik_SpikeMov", 2945, 160, {{"image_xscale", 0.94}, {"image_yscale", 0.94}, {"depth", 1000001.0}, {"sprite_index", double(sprOsvik_SpikeDown)}, {"up_vertical", 1.0}, {"Distance", 32.0}}},
        {"rOsvik_02", "objOsvik_Wind", 2976, 608, {{"image_xscale", 2.0}, {"image_yscale", 4.5}, {"xposition", 32.0}}},
        {"rOsvik_02", "objSpikeUp", 3032, 80, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objSpikeUp", 3080, 80, {{"depth", 1000001.0}}},
        {"rOsvik_02", "objOsvik_Key", 3072, 64, {{"trg", 8.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 3056, 464, {{"trg", 8.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 3088, 464, {{"trg", 8.0}}},
        {"rOsvik_02", "objOsvik_KeyBlock", 3120, 464, {{"trg", 8.0}}},
        {"rOsvik_01", "objOsvik_Key", 2112, 272, {{"trg", 0.0}}},
        {"rOsvik_01", "objOsvik_KeyBlock", 1840, 336, {{"trg", 0.0}}},
        {"rOsvik_01", "objOsvik_KeyBlock", 1872, 336, {{"trg", 0.0}}},
        {"rOsvik_02", "objOsvik_FinalTrigger", 3136, 480, {{"image_xscale", 2.0}, {"image_yscale", 2.0}}},
    },
    {
        {"rOsvik_OP", {{"objPlayer", 3}, {"objOsvik_Happydoor", 1}, {"objBlock", 1}, {"objPlayMusic", 0}}},
        {"rOsvik_00", {{"objWorld", 1}, {"objPlayMusic", 0}}},
        {"rOsvik_01", {{"objPlayMusic", 0}}},
        {"rOsvik_02", {{"objOsvik_FinalTrigger", 1}, {"objPlayMusic", 0}}},
        {"rOsvik_End1", {{"objOsvik_TINMH", 1}}, 1},
    },
};
// clang-format on

class OsvikAnchors : public roomtable::Test {};

// Kind and position don't identify a row on their own: rOsvik_02 has two objOsvik_MovingPlatform
// at (1984, 64) and two objOsvik_SpikeMov at (2944, 224), told apart only by izq_lateral against
// der_lateral, so keep those settings. A key's trg is repeated by the key blocks of its own room,
// such as 6 at (1968, 192) and on the four blocks at x 2144; the numbers are reused between rooms,
// so change a key and its blocks together. Rows aren't grouped strictly by room: some of rOsvik_01
// stand near the end. Sprite ids are cast because settings hold doubles.
TEST_F(OsvikAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kOsvik); }

// The first playing room's own copy of the world controller leaves the game's
// one alone: one controller after entry, the same one, stepping once a step.
TEST_F(OsvikAnchors, TheFirstRoomsWorldCopyRemovesItself) {
  // The room's layout includes an objWorld of its own, so entry is the moment when two controllers
  // could exist. The test takes no step of its own between this call and the first count, which
  // means the extra copy has to be gone by the time entry is done, not at some later step.
  roomtable::enterRoom(rOsvik_00, true);
  // This has to be an ASSERT: with no controller left, first would give null and the reads through
  // ctrl below would crash instead of failing. With two, first would pick one of them and the
  // later checks would say nothing about the other. The count alone doesn't settle which one
  // stayed, since dropping the game's controller and keeping the room's copy also gives 1.
  ASSERT_EQ(instance_number<objWorld>(), 1);
  // The pointer is kept as the controller's identity across the step below, not just as a way to
  // read its fields. The test doesn't own the instance and must not delete it.
  objWorld* ctrl = first<objWorld>();
  // This tells the two controllers apart by where they were created. xstart keeps the creation
  // position even if an instance moves afterwards, which x would not. The game's controller starts
  // at 0, while the room's copy is laid out beside the room, so a survivor with any other xstart
  // is the wrong one. The check depends on that copy having a nonzero x in the layout; moved to x
  // 0, it would pass here unnoticed.
  EXPECT_EQ(ctrl->xstart, 0) << "the room's own copy, placed off the room, survived";
  // The timer is read before the step because its value at this point isn't fixed by the test:
  // entering the room may already have advanced it. Comparing against this reading keeps the last
  // check independent of how entry is done. Reading it after the step would leave nothing to
  // compare with.
  const double clock = ctrl->pause_timer;
  // Exactly one step, since the last check expects a gain of exactly 1. Adding steps here means
  // raising that number by the same amount: three steps would need clock + 3.
  world().step();
  // Counted again because the first count covers only the state right after entry. A second
  // controller created during the step would show up here as 2, and a controller that removed
  // itself in its own step as 0.
  EXPECT_EQ(instance_number<objWorld>(), 1);
  // A count of 1 would also hold if the step had destroyed the controller and put a new one in its
  // place, losing whatever state the old one carried. Comparing with the pointer taken before the
  // step checks that the instance itself was kept.
  EXPECT_EQ(first<objWorld>(), ctrl);
  // The surviving controller must still be running, and at the normal rate. If clock was 4, the
  // timer must now read 5: still 4 would mean its step did not run or did not count, and 6 that it
  // counted twice in one step. Exact equality on doubles is fine here, because adding 1 to a whole
  // number of this size leaves no rounding error.
  EXPECT_EQ(ctrl->pause_timer, clock + 1);
}

}  // namespace
