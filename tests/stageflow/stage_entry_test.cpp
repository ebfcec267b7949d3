// Entering a stage from its hub door: what the door's last alarm hands over.
#include "assets/rooms.h"
#include "stageflow/objTransitions.h"
#include "stageflow/stage.h"
#include "stageflow/stage_entry.h"
#include "stageflow_fixture.h"

using namespace engine;

namespace {

class StageEntry : public sfx::StageflowTest {};

TEST_F(StageEntry, TheDoorsHandOverToTheStagesFirstRoom) {
  ASSERT_TRUE(play("rLobbyFloor6"));
  // The door made the music fade when the Kid pressed up, and locked the keys.
  instance_create<objMirvoMusicFadeTransition>(0, 0)->bubble_transition = 0;
  // The floor's own hub spawn made the Kid; he walked to the door.
  objPlayer* hubKid = first<objPlayer>();
  if (!hubKid) hubKid = instance_create<objPlayer>(320, 416);
  hubKid->x = 320;
  hubKid->y = 416;
  global.noPause = global.noRestart = 1;
  global.attemptDeath = 5;
  std::string why;
  ASSERT_TRUE(enterStageFromDoor(4, &why)) << why;
  EXPECT_EQ(global.lobbyLastFloor, rLobbyFloor6);
  EXPECT_EQ(global.lobbyLastX, 320);
  EXPECT_EQ(global.lobbyLastY, 416);
  EXPECT_EQ(global.noPause, 0);
  EXPECT_EQ(global.noRestart, 0);
  EXPECT_EQ(global.stage, 4);
  EXPECT_EQ(global.attemptDeath, 0);  // resetStageVars ran
  EXPECT_TRUE(hubKid->destroyed());
  EXPECT_EQ(instance_number<objMirvoMusicFadeTransition>(), 1);  // the door's, not a second
  auto* card = first<objMirvoStageIntro>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->stage_title, ds_grid_get(global.stageData, stagecol::kTitle, 4).str());
  EXPECT_EQ(card->maker_name, ds_grid_get(global.stageData, stagecol::kMaker, 4).str());
  fx::step();
  EXPECT_EQ(room, static_cast<int>(ds_grid_get(global.stageData, stagecol::kFirstRoom, 4).real()));
  EXPECT_TRUE(instance_exists<objMirvoStageIntro>());
  EXPECT_EQ(first<objMirvoMusicFadeTransition>()->saved, 1);  // the arrival was saved
}

TEST_F(StageEntry, ARowThatCannotBeEnteredChangesNothing) {
  ASSERT_TRUE(play("rLobbyFloor5"));
  ds_grid_set(global.stageData, stagecol::kFirstRoom, 5, -1);  // a first room no asset bears
  for (int stage : {5, 42, -1}) {
    std::string why;
    EXPECT_FALSE(enterStageFromDoor(stage, &why)) << stage;
    EXPECT_NE(why.find(std::to_string(stage)), std::string::npos) << why;
  }
  fx::step();
  EXPECT_EQ(roomName(), "rLobbyFloor5");
  EXPECT_EQ(global.stage, 42);
  EXPECT_EQ(global.lobbyLastFloor, -1);
  EXPECT_FALSE(instance_exists<objMirvoStageIntro>());
  EXPECT_FALSE(instance_exists<objMirvoMusicFadeTransition>());
}

}  // namespace
