// The start-up and classic menu rooms as laid out: each menu, background and music
// object with the settings its creation code gives, the difficulty room's warps
// and the farewell room, and each room's number of placements.
#include "assets/ids/menus.h"
#include "game_fixture.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// clang-format off
const roomtable::StageTable kStartRooms = {
    {
        {"rVolumeCheck", "objMirvoMenuBG", 0, 0, {{"pause_BG_col1", 4988239.0}, {"pause_BG_col2", 9185862.0}, {"dark_alpha", 0.6}}},
        {"rGameIntro", "objMirvoMenuBG", 0, 0, {{"pause_BG_col1", 13547610.0}, {"pause_BG_col2", 9132070.0}, {"dark_alpha", 0.3}}},
        {"rGameIntro", "objPlayMusic", 64, 0, {{"BGM", double(musMirvoMenu)}}},
        // No creation code here: the background keeps its own colours.
        {"rNewTitle", "objMirvoMenuBG", 0, 0, {{"pause_BG_col1", 13547610.0}, {"pause_BG_col2", 7350940.0}, {"dark_alpha", 0.4}}},
        {"rNewTitle", "objMirvoPlayMusicWithIntro", 32, 0, {{"BGM", double(musMirvoMenu)}, {"introLength", 16.421}, {"loopLength", 65.084}, {"totalLength", 81.505}}},
        {"rTitle", "objTitleMenu", 256, 416},
        {"rMenu", "objDifficultyMenu", 96, 160, {{"xSeperation", 239.0}, {"warnSelect", 1.0}}},
        {"rOptions", "objOptionsMenu", 128, 128, {{"optionsNum", 8.0}, {"ySelector", 132.0}}},
        {"rDifficultySelect", "objWarpStart", 544, 448, {{"dif", 0.0}, {"difName", std::string("Medium")}}},
        {"rDifficultySelect", "objWarpStart", 224, 448, {{"dif", 4.0}, {"difName", std::string("Load Game")}}},
        {"rDifficultySelect", "objWarpStart", 640, 320, {{"dif", 1.0}, {"difName", std::string("Hard")}}},
        {"rDifficultySelect", "objWarpStart", 128, 320, {{"dif", 2.0}, {"difName", std::string("Very Hard")}}},
        {"rDifficultySelect", "objWarpStart", 384, 160, {{"dif", 3.0}, {"difName", std::string("Impossible")}}},
        {"rDifficultySelect", "objPlayerStart", 384, 512},
        {"rDifficultySelect", "objSpikeUp", 288, 544},
        {"rDifficultySelect", "objSpikeUp", 480, 544},
        {"rEnd", "objBlock", 288, 384, {{"image_xscale", 7.0}, {"image_yscale", 1.0}, {"visible", 1.0}}},
        {"rEnd", "objSave", 384, 352},
    },
    {
        {"rTitle", {{"objTitleMenu", 1}}, 1},
        {"rMenu", {{"objDifficultyMenu", 1}}, 1},
        {"rOptions", {{"objOptionsMenu", 1}}, 1},
        {"rDifficultySelect", {{"objWarpStart", 5}, {"objPlayerStart", 1}, {"objSpikeUp", 2}}},
        {"rEnd", {{"objBlock", 1}, {"objPlayerStart", 1}, {"objSave", 1}, {"objCherry", 30}}, 33},
    },
};
// clang-format on

class StartRooms : public gamefx::GameTest {
 protected:
  StartRooms() : gamefx::GameTest("start_rooms") {}
};

TEST_F(StartRooms, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kStartRooms); }

}  // namespace
