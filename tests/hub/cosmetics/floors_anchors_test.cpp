// The two reward floors as laid out: every box with its prize and its need, the
// minigame's fixtures with the values their creation code gives, and the counts.
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kRewardFloors = {
    {
        // The secret floor's boxes by need: the lower row, then the upper one.
        {"rLobbyBonusFloor", "objPlayMusic", 16, -32},
        {"rLobbyBonusFloor", "objMirvoLootBox", 400, 272, {{"hat_id", 0.0}, {"pet_id", -1.0}, {"min_secret_amnt", 1.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 560, 272, {{"hat_id", 1.0}, {"pet_id", -1.0}, {"min_secret_amnt", 2.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 720, 272, {{"hat_id", 2.0}, {"pet_id", -1.0}, {"min_secret_amnt", 3.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 880, 272, {{"hat_id", -1.0}, {"pet_id", 0.0}, {"min_secret_amnt", 4.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 1040, 272, {{"hat_id", 3.0}, {"pet_id", -1.0}, {"min_secret_amnt", 6.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 1200, 272, {{"hat_id", 4.0}, {"pet_id", -1.0}, {"min_secret_amnt", 8.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 1360, 272, {{"hat_id", 5.0}, {"pet_id", -1.0}, {"min_secret_amnt", 10.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 400, 144, {{"hat_id", -1.0}, {"pet_id", 1.0}, {"min_secret_amnt", 12.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 560, 144, {{"hat_id", 6.0}, {"pet_id", -1.0}, {"min_secret_amnt", 14.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 720, 144, {{"hat_id", 7.0}, {"pet_id", -1.0}, {"min_secret_amnt", 16.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 880, 144, {{"hat_id", -1.0}, {"pet_id", 2.0}, {"min_secret_amnt", 18.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 1040, 144, {{"hat_id", 8.0}, {"pet_id", -1.0}, {"min_secret_amnt", 21.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 1200, 144, {{"hat_id", 9.0}, {"pet_id", -1.0}, {"min_secret_amnt", 24.0}}},
        {"rLobbyBonusFloor", "objMirvoLootBox", 1360, 144, {{"hat_id", -1.0}, {"pet_id", 3.0}, {"min_secret_amnt", 27.0}}},
        // Each box floats 32 pixels over a platform six cells wide that starts 48 pixels to its left.
        {"rLobbyBonusFloor", "objMirvoSparklePlatform", 352, 304, {{"image_xscale", 6.0}}},
        {"rLobbyBonusFloor", "objMirvoSparklePlatform", 1312, 176, {{"image_xscale", 6.0}}},
        {"rLobbyBonusFloor", "objFloorInitializer", 0, -16},
        {"rLobbyBonusFloor", "objPlayerStartHub", 128, 288},
        {"rLobbyBonusFloor", "objMirvoLobbyElevator", 144, 320},
        {"rLobbyBonusFloor", "objMirvoSpeedOrb", 224, 320},
        {"rLobbyBonusFloor", "objMirvoLobbyGrandDoor", 1952, 272},

        {"rMinigameFloor", "objPlayMusic", 16, -64},
        {"rMinigameFloor", "objPlayerStart", 384, 944},
        {"rMinigameFloor", "objFloorInitializer", 0, -48},
        {"rMinigameFloor", "objMirvoStarStageCam", 48, -64, {{"disable_objects", 0.0}}},
        {"rMinigameFloor", "objMirvoMinigameTarget", 1504, 768, {{"depth", -200.0}}},
        {"rMinigameFloor", "objMirvoMinigameButton", 1104, 976},
        {"rMinigameFloor", "objMirvoMinigameCannonController", 1008, 960},
        {"rMinigameFloor", "objMirvoMinigameHighscoreBoard", 584, 824},
        {"rMinigameFloor", "objMirvoMinigameCamZoomController", 0, -80},
        {"rMinigameFloor", "objMirvoMinigameCamZoomTrigger", 896, 560, {{"zoom_out", 0.0}, {"image_xscale", 0.5}, {"image_yscale", 13.0}}},
        {"rMinigameFloor", "objMirvoMinigameCamZoomTrigger", 928, 560, {{"zoom_out", 1.0}, {"image_xscale", 0.5}, {"image_yscale", 13.0}}},
        {"rMinigameFloor", "objMirvoMinigameLockWall", 896, 560, {{"image_yscale", 13.0}}},
        // The fields read 5, 10, 20, 10, 5 from the top; their edges are the target's bands.
        {"rMinigameFloor", "objMirvoMinigamePointField", 1432, 560, {{"points_rewarded", 5.0}, {"image_yscale", 3.0}}},
        {"rMinigameFloor", "objMirvoMinigamePointField", 1432, 656, {{"points_rewarded", 10.0}, {"image_yscale", 2.5}}},
        {"rMinigameFloor", "objMirvoMinigamePointField", 1432, 736, {{"points_rewarded", 20.0}, {"image_yscale", 2.0}}},
        {"rMinigameFloor", "objMirvoMinigamePointField", 1432, 800, {{"points_rewarded", 10.0}, {"image_yscale", 2.5}}},
        {"rMinigameFloor", "objMirvoMinigamePointField", 1432, 880, {{"points_rewarded", 5.0}, {"image_yscale", 3.0}}},
        {"rMinigameFloor", "objMirvoMinigameWall", 928, 976, {{"image_xscale", 42.0}, {"image_yscale", 3.0}}},
        {"rMinigameFloor", "objMirvoMinigameWall", 928, 512, {{"image_xscale", 42.0}, {"image_yscale", 3.0}}},
        {"rMinigameFloor", "objMirvoMinigameWall", 1440, 560, {{"image_xscale", 10.0}, {"image_yscale", 26.0}}},
        {"rMinigameFloor", "objMirvoMinigameSpike", 1280, 960},
        {"rMinigameFloor", "objMirvoMinigameSpike", 1408, 960},
        {"rMinigameFloor", "objMirvoMinigameLootBox", 496, 928, {{"hat_id", 10.0}, {"pet_id", -1.0}, {"min_high_score", 800.0}}},
        {"rMinigameFloor", "objMirvoMinigameLootBox", 584, 928, {{"hat_id", 11.0}, {"pet_id", -1.0}, {"min_high_score", 1000.0}}},
        {"rMinigameFloor", "objMirvoMinigameLootBox", 672, 928, {{"hat_id", 12.0}, {"pet_id", -1.0}, {"min_high_score", 1200.0}}},
        {"rMinigameFloor", "objMirvoFullCompletionLootBox", 1120, 176, {{"hat_id", 13.0}, {"pet_id", -1.0}}},
        {"rMinigameFloor", "objMirvoSpeedOrb", 288, 896},
        {"rMinigameFloor", "objMirvoLobbyMinigameDoor", 400, 976, {{"room_id", double(rStarFloor)}, {"spawn_x", 680.0}, {"spawn_y", 452.0}}},
        {"rMinigameFloor", "objMirvoNPC", 800, 976, {{"npc_name", "Billy the Sign"}}},
        {"rMinigameFloor", "objMirvoNPC", 160, 208, {{"npc_name", "Grey Face"}}},
        {"rMinigameFloor", "objMirvoNPC", 368, 320, {{"npc_name", "Corn Fanatic"}, {"image_xscale", -1.0}}},
        {"rMinigameFloor", "objMirvoNPC", 104, 848, {{"npc_name", "Ulvet"}}},
        {"rMinigameFloor", "objMirvoLeTrollNPC", 688, 256},
        // Camera areas are placed short and stretched by their code.
        {"rMinigameFloor", "objMirvoStarCameraArea", 928, 512, {{"index", 1.0}, {"image_xscale", 10.5}, {"image_yscale", 8.0}}},
        {"rMinigameFloor", "objMirvoStarCameraArea", 0, 0, {{"index", 2.0}, {"image_xscale", 14.0}, {"image_yscale", 16.0}}},
        {"rMinigameFloor", "objMirvoStarCameraArea", 864, 0, {{"index", 3.0}, {"image_xscale", 8.5}, {"image_yscale", 5.25}}},
        {"rMinigameFloor", "objMirvoStarCameraTrigger", 928, 560, {{"index", 1.0}, {"image_yscale", 13.0}}},
        {"rMinigameFloor", "objMirvoStarCameraTrigger", 880, 560, {{"index", -1.0}, {"image_yscale", 13.0}}},
        {"rMinigameFloor", "objMirvoStarCameraTrigger", 368, 928, {{"index", -1.0}, {"image_xscale", 2.0}, {"image_yscale", 1.5}}},
        {"rMinigameFloor", "objMirvoStarCameraTrigger", 896, 96, {{"index", 3.0}, {"image_yscale", 3.09677}}},
        {"rMinigameFloor", "objMirvoStarCameraTrigger", 848, 96, {{"index", 2.0}, {"image_yscale", 3.0}}},
        {"rMinigameFloor", "objMirvoStarCameraTrigger", 176, 592, {{"index", 2.0}, {"image_xscale", 4.0}, {"image_yscale", 1.03226}}},
        {"rMinigameFloor", "objMirvoStarCameraTrigger", 176, 656, {{"index", -1.0}, {"image_xscale", 4.0}, {"image_yscale", 1.03226}}},
        {"rMinigameFloor", "objMirvoBlockWithoutShadow", 1024, 224, {{"image_xscale", 12.0}, {"image_yscale", 2.0}}},
    },
    {
        {"rLobbyBonusFloor", {{"objMirvoLootBox", 14}, {"objMirvoChandelier", 12}, {"objMirvoSparkleShadowBlock", 21}, {"objMirvoSparklePlatform", 14}}, 67},
        {"rMinigameFloor", {{"objMirvoMinigameLootBox", 3}, {"objMirvoFullCompletionLootBox", 1}, {"objMirvoMinigamePointField", 5}, {"objMirvoMinigameWall", 3}, {"objMirvoMinigameSpike", 5}, {"objMirvoNPC", 4}, {"objMirvoStarCameraArea", 3}, {"objMirvoStarCameraTrigger", 7}, {"objMirvoBlockWithShadow", 38}, {"objMirvoBlockWithoutShadow", 1}, {"objMirvoPlatform", 7}, {"objMirvoMinigameCannon", 0}}},
    },
};
// clang-format on

class RewardFloors : public roomtable::Test {};

// Hands over the whole table: single placements by room, object and position, with creation values
// where given, and then the counts. The bonus floor's 67 is 14 boxes, 12 chandeliers, 21 shadow
// blocks and 14 platforms, which make 61, plus the 6 single fixtures; adding an object there means
// raising the total too. A box gives a hat or a pet, with -1 for the other. The point fields must
// meet without gaps: at 32 pixels a unit, 560 + 3 * 32 = 656, then 736, 800, 880 and 976, where
// the lower wall begins.
TEST_F(RewardFloors, EveryFloorHoldsItsAnchorsAndCounts) { roomtable::checkStage(kRewardFloors); }

}  // namespace
