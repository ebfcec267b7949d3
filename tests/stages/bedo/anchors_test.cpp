// The laser-city stage's rooms as laid out: every anchored instance with the
// settings its creation code gives, and the counts the rooms hold by kind.
#include "assets/ids/bedo.h"
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kBedo = {
    {
        {"rstage0", "objPlayerStart", 192, 416},
        {"rstage1", "objPlayerStart", 32, 352},
        {"rstage2", "objPlayerStart", 32, 352},
        {"rstage3", "objPlayerStart", 64, 544},
        {"rstage4", "objPlayerStart", 32, 96},
        {"rstage5", "objPlayerStart", 704, 560},
        {"rstage6", "objPlayerStart", 48, 256},
        {"rstageEnd", "objPlayerStart", 24, 480},
        {"rstageFin", "objPlayerStart", 384, 416},
        {"rstage0", "objBedozSaveHB", 384, 416},
        {"rstage1", "objBedozSaveHB", 32, 352},
        {"rstage2", "objBedozSaveHB", 32, 352},
        {"rstage2", "objBedozSaveHB", 368, 320},
        {"rstage3", "objBedozSaveHB", 64, 544},
        {"rstage3", "objBedozSaveHB", 496, 544},
        {"rstage4", "objBedozSaveHB", 48, 96},
        {"rstage4", "objBedozSaveHB", 544, 544},
        {"rstage4", "objBedozSaveHB", 320, 160},
        {"rstage5", "objBedozSaveHB", 704, 560},
        {"rstage5", "objBedozSaveHB", 176, 352},
        {"rstage6", "objBedozSaveHB", 48, 256},
        {"rstage6", "objBedozSaveHB", 512, 288},
        {"rstage7", "objBedozSaveHB", 80, 560},
        {"rstage7", "objBedozSaveHB", 160, 96},
        {"rstage7", "objBedozSaveHB", 224, 240},
        {"rstageEnd", "objBedozWarp", 712, 376, {{"roomTo", double(rstageFin)}, {"image_xscale", 1.5}, {"image_yscale", 1.5}}},
        {"rstageFin", "objWarpStageClear", 384, 288, {{"sprite_index", double(sprBedoWarp)}}},
        {"rstage3", "objBedozOrbBounceVert", 576, 512, {{"speed", 4.0}, {"image_xscale", 2.0}, {"image_yscale", 2.0}}},
        {"rstage3", "objBedozOrbBounceVert", 672, 416, {{"speed", 3.0}, {"image_xscale", 2.0}, {"image_yscale", 2.0}}},
        {"rstage3", "objBedozBblockGif1", 256, 512, {{"image_speed", 0.3}, {"image_xscale", 2.0}, {"image_yscale", 2.0}}},
        {"rstage5", "objRedBulletCannon", 48, 560, {{"delay", 80.0}}},
        {"rstage5", "objRedBulletCannon", 592, 48, {{"dir", 180.0}, {"delay", 103.0}}},
        {"rstage5", "objRedBulletCannon", 48, 496, {{"delay", 80.0}}},
        {"rstage5", "objBedozOrbBounceVert", 416, 192, {{"speed", 3.0}}},
        {"rstage5", "objBedozOrbBounceVert", 480, 192, {{"speed", 3.0}}},
        {"rstage6", "objBedozOrbBounceVert", 512, 160, {{"speed", 3.0}}},
        {"rstage4", "objBedozSpiningLaz", 144, 16, {{"image_angle_speed", -2.0}}},
        {"rstage4", "objBedozSpiningLaz", 672, 464, {{"image_angle_speed", 2.5}, {"image_xscale", 2.02}, {"image_yscale", 2.02}}},
        {"rstage4", "objBedozSpiningLaz", 752, 208, {{"image_angle_speed", -2.0}}},
        {"rstage4", "objBedozSpiningLaz", 752, 80, {{"image_angle_speed", -2.0}}},
        {"rstage4", "objBedozSpiningLazSoloHor", 272, 560, {{"image_angle_speed", 3.0}}},
        {"rstage4", "objBedozSpiningLazSoloHor", 208, 560, {{"image_angle_speed", 3.0}}},
        {"rstage4", "objBedozSpiningLazSoloHor", 306, 306, {{"image_angle_speed", 5.0}}},
        {"rstage4", "objBedozSpiningLazSoloHor", 238, 238, {{"image_angle_speed", 5.0}, {"image_xscale", -1.0}, {"image_yscale", 1.0}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 238, 306, {{"image_angle_speed", 5.0}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 306, 238, {{"image_angle_speed", 5.0}, {"image_xscale", 1.0}, {"image_yscale", -1.0}}},
        {"rstage4", "objBedozSpiningLazSoloHor", 400, 577, {{"image_angle_speed", -3.0}}},
        {"rstage4", "objBedozSpiningLazSoloHor", 464, 577, {{"image_angle_speed", -3.0}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 528, 208, {{"image_angle_speed", 0.0}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 464, 176, {{"image_angle_speed", 0.0}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 656, 304, {{"image_angle_speed", 0.0}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 592, 240, {{"image_angle_speed", 0.0}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 496, 48, {{"image_angle_speed", 0.0}, {"image_xscale", 1.0}, {"image_yscale", -1.0}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 560, 80, {{"image_angle_speed", 0.0}, {"image_xscale", 1.0}, {"image_yscale", -0.958}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 640, 304, {{"image_angle_speed", 0.0}, {"image_xscale", 0.833}, {"image_yscale", 0.833}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 672, 304, {{"image_angle_speed", 0.0}, {"image_xscale", 0.833}, {"image_yscale", 0.833}}},
        {"rstage4", "objBedozSpiningLazSoloVer", 624, 112, {{"image_angle_speed", 0.0}, {"image_xscale", 0.917}, {"image_yscale", -1.0}}},
        {"rstage4", "objBedozSpiningLazSomething", 498, 368, {{"image_angle_speed", 4.0}}},
        {"rstage7", "objBedozBbLazWall", 320, 544, {{"image_index", 30.0}, {"image_xscale", 1.25}}},
        {"rstage7", "objBedozBbLazWall", 768, 352, {{"image_speed", 0.52}}},
        {"rstage7", "objBedozBbLazWall", 768, 192, {{"image_speed", 0.52}}},
        {"rstage7", "objBedozBbLazWall", 512, 352, {{"image_speed", 0.8}, {"image_xscale", 1.25}}},
        {"rstage7", "objBedozNotCherryCircle", 448, 96, {{"numCherries", 3.0}, {"radius", 50.0}}},
    },
    {
        {"rstage0", {{"objBedozLazVer", 5}, {"objBedozLazerSwitch", 0}, {"objBedozSaveHB", 1}}},
        {"rstage1", {{"objBedozSaveHB", 1}}},
        {"rstage2", {{"objBedozSaveHB", 2}}},
        {"rstage3", {{"objBedozJumpRef", 6}, {"objBedozSaveHB", 2}}},
        {"rstage4", {{"objBedozSpiningLaz|objBedozSpiningLazDuoHor|objBedozSpiningLazDuoVer|objBedozSpiningLazSoloHor|objBedozSpiningLazSoloVer|objBedozSpiningLazSomething", 31}, {"objBedozJumpRef", 1}, {"objBedozSaveHB", 3}}},
        {"rstage5", {{"objBedozLazerSwitch", 3}, {"objRedBulletCannon", 3}, {"objBedozSaveHB", 2}}},
        {"rstage6", {{"objBedozSpikeSwitch", 3}, {"objBedozJumpRef", 4}, {"objBedozSpiningLaz|objBedozSpiningLazDuoHor|objBedozSpiningLazDuoVer|objBedozSpiningLazSoloHor|objBedozSpiningLazSoloVer|objBedozSpiningLazSomething", 1}, {"objBedozSaveHB", 2}}},
        {"rstage7", {{"objBedozLazerSwitch", 1}, {"objPlayerStart", 0}, {"objBedozSaveHB", 3}, {"objBedozNotCherryCircle", 1}}},
        {"rstageEnd", {{"objBedozWarp", 1}, {"objBedozSaveHB", 0}}},
        {"rstageFin", {{"objWarpStageClear", 1}, {"objBedozSaveHB", 0}}},
    },
};
// clang-format on

class BedoAnchors : public roomtable::Test {};

// The table has two lists that must agree. The first gives single placements with their position
// and, where it matters, their settings; the second gives counts per room. Names joined by a bar
// share one count: rstage4 has 31 spinning lasers over six kinds, of which 22 are anchored one by
// one. A count of 0 says that the kind is absent, as with objPlayerStart in rstage7, which has no
// start anchor either. Every objBedozSaveHB is anchored and counted, three of them in rstage4, so
// adding or removing one means editing both lists.
TEST_F(BedoAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kBedo); }

}  // namespace
