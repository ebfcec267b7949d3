// The Yoshi stage's rooms as laid out: every anchored instance with the settings
// its creation code gives.
#include "assets/ids/grurm.h"
#include "assets/rooms.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kGrurm = {
    {
        {"rGrurmTutorial", "objGribYoshiSpawner", 800, 304},
        {"rGrurmTutorial", "objGribYoshiSpawner", 272, 272},
        {"rGrurmTutorial", "objPlayMusic", 64, 32, {{"BGM", double(sndGriboJurpTutorialMusic)}}},
        {"rGrurmTutorial", "objWarp", 41, 212, {{"roomTo", double(rJurpGribo1)}}},
        {"rJurpGribo1", "objPlayMusic", 80, 32, {{"BGM", double(sndGriboJurpStageMusic)}}},
        {"rJurpGribo1", "objWarp", 736, 32, {{"roomTo", double(rJurpGribo2)}}},
        {"rJurpGribo2", "objGribYoshiSpawner", 256, 0},
        {"rJurpGribo2", "objWarp", 160, -32, {{"roomTo", double(rJurpGriboSecret)}}},
        {"rJurpGribo2", "objPlayMusic", 16, 16, {{"BGM", double(sndGriboJurpStageMusic)}}},
        {"rJurpGribo2", "objWarp", 704, 528, {{"roomTo", double(rJurpGribo3)}}},
        {"rJurpGribo3", "objPlayerStart", 416, 288, {{"autosave", 1.0}}},
        {"rJurpGribo3", "objSave", 448, 16, {{"depth", 2.34986723894729e21}}},
        {"rJurpGribo3", "objPlayMusic", 32, 48, {{"BGM", double(sndGriboJurpStageMusic)}}},
        {"rJurpGribo3", "objWarp", 768, 96, {{"roomTo", double(rJurpGribo4)}}},
        {"rJurpGribo4", "objJurmYoshiSpawner", 224, 32},
        {"rJurpGribo4", "objJurmYoshiSpawner", 496, 224},
        {"rJurpGribo4", "objPlayMusic", 64, 128, {{"BGM", double(sndGriboJurpStageMusic)}}},
        {"rJurpGribo4", "objWarp", 736, 560, {{"roomTo", double(rJurpGribo5)}}},
        {"rJurpGribo5", "objTriggerButton", 480, 288, {{"trg", 1.0}}},
        {"rJurpGribo5", "objSpikeTriggerDown", 64, 224, {{"trg", 1.0}, {"v", -3.0}, {"h", 0.0}, {"dir", 0.0}, {"spd", 0.0}}},
        {"rJurpGribo5", "objTriggerButton", 256, 0, {{"trg", 2.0}}},
        {"rJurpGribo5", "objSpikeTriggerLeft", 224, 352, {{"trg", 2.0}, {"v", 0.0}, {"h", -3.0}, {"dir", 0.0}, {"spd", 0.0}}},
        {"rJurpGribo5", "objFreeTrigger", 608, 16, {{"trg", 3.0}, {"visible", 1.0}}},
        {"rJurpGribo5", "objSpikeTriggerDown", 720, 368, {{"trg", 3.0}, {"v", 0.0}, {"h", 1.0}, {"dir", 0.0}, {"spd", 0.0}}},
        {"rJurpGribo5", "objColoredWarp", 368, 480, {{"num", 1.0}}},
        {"rJurpGribo5", "objColoredWarp", 160, 400, {{"num", 1.0}}},
        {"rJurpGribo5", "objColoredWarp", 480, 496, {{"num", 2.0}}},
        {"rJurpGribo5", "objColoredWarp", 344, 48, {{"num", 2.0}}},
        {"rJurpGribo5", "objColoredWarp", 288, 496, {{"num", 3.0}}},
        {"rJurpGribo5", "objColoredWarp", 424, 48, {{"num", 3.0}}},
        {"rJurpGribo5", "objPlayMusic", 48, 112, {{"BGM", double(sndGriboJurpStageMusic)}}},
        {"rJurpGribo5", "objWarp", 576, 496, {{"roomTo", double(rJurpGribo6)}}},
        {"rJurpGribo5", "objWaterUnrefreshing", 224, 0, {{"depth", 100.0}}},
        {"rJurpGribo5", "objWaterUnrefreshing", 256, 416, {{"depth", 100.0}}},
        {"rJurpGribo6", "objPlayMusic", 32, 0, {{"BGM", double(sndGriboJurpStageMusic)}}},
        {"rJurpGribo6", "objWarp", 16, 176, {{"roomTo", double(rJurpGriboPreBoss)}}},
        {"rJurpGriboPreBoss", "objWarp", 384, 304, {{"roomTo", double(rJurpGriboBoss)}}},
        {"rJurpGriboPreBoss", "objGribPreBossImages", 656, 96, {{"sprite_index", double(sprGribBossShootsGuns)}}},
        {"rJurpGriboBoss", "objGribYoshiSpawnerBoss", 32, 608},
        {"rJurpGriboBoss", "objPlayMusic", 0, 0, {{"BGM", double(sndGriboJurpBoss)}}},
        {"rJurpGriboClearRoom", "objPlayerStart", 0, 160, {{"autosave", 0.0}}},
        {"rJurpGriboSecret", "objVashmereSecretItem", 768, 525, {{"itemID", 15.0}}},
        {"rJurpGriboSecret", "objWarp", 777, 491, {{"roomTo", double(rJurpGribo2)}}},
        {"rJurpGriboSecret", "objPlayMusic", 70, 56, {{"BGM", double(sndGriboJurpTAS)}}},
        {"rJurpGriboSecret", "objWarp", -8, 504, {{"roomTo", double(rJurpGribo2)}, {"image_alpha", 0.5}}},
    },
    {

    },
};
// clang-format on

class GrurmTable : public gamefx::GameTest {
 protected:
  // The fixture holds no data; the expectations sit in the constant kGrurm above. Starts, warps
  // and music are also spelled out in rooms_test.cpp, so moving one of them in a room means
  // changing both tables. The warp from rJurpGribo2 to rJurpGribo3, for instance, is at 704, 528
  // here and again there, where the checkpoint test also puts the Kid at 704 + 16, 528 + 16 to
  // walk through it. The name handed to the base class differs from the "grurm" that the boss and
  // riding tests pass through grurm::Test.
  GrurmTable() : gamefx::GameTest("grurm_anchors") {}
};

// One test covers the whole stage, so a new anchor needs just a new row. A row gives room, object,
// x and y, then the settings if there are any, with asset and room ids turned into doubles to sit
// beside plain numbers. Position tells apart rows of one kind in one room: the objColoredWarp rows
// of rJurpGribo5 form pairs by num, such as 368, 480 and 160, 400 for num 1. The rows are a
// selection and not a full list: six such warps stand here, while rooms_test.cpp counts eight in
// that room. The table's second list is empty.
TEST_F(GrurmTable, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kGrurm); }

}  // namespace
