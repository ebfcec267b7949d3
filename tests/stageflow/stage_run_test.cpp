// A stage played through: the hub door's hand-off, saves, a death and restart,
// a secret, the stage-clear warp and screen, and the way back to the hub floor.
// Also the walk through the chain of test rooms to the debug hub.
#include "frame/save.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/objTransitions.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stageflow/stage.h"
#include "stageflow_fixture.h"

using namespace engine;

namespace {

constexpr int kRight = 39, kShoot = 90, kJump = 16, kRestart = 82;

class StageRun : public sfx::StageflowTest {
 protected:
  // The slot file as the game reads it; -1 when missing.
  double saved(const std::string& key) {
    std::string text;
    if (!read_file(saveFile(), text)) return -1;
    double m = frameDecodeSaveMap(text);
    return m < 0 ? -1 : frameMapNumber(m, key, -1);
  }
  std::string savedRoom() {
    std::string text;
    if (!read_file(saveFile(), text)) return "";
    double m = frameDecodeSaveMap(text);
    return m < 0 ? "" : ds_map_find_value(m, "saveRoom").str();
  }
  // Walks right until the Kid's x passes `x`.
  bool walkTo(double x) {
    hold(kRight);
    bool ok = stepUntil([&] { return kid() && kid()->x >= x; }, 400);
    release(kRight);
    fx::step();
    return ok;
  }
};

// A stage of one room: start, save point A, the secret, save point B, a spike
// hanging where a jump meets it, and the stage-clear warp at the far end.
int stageRoom() {
  return fx::room("rSfStageRoom", [](RoomDef& r) {
    for (int i = 0; i < 25; ++i) r.place<objBlock>(32.0 * i, 480);
    r.place<objPlayerStart>(32, 448);
    r.place<objSave>(160, 448);
    r.place<objVashmereSecretItem>(272, 456, [](objVashmereSecretItem& s) { s.itemID = 17; });
    r.place<objSave>(352, 448);
    r.place<objSpikeDown>(480, 400);
    r.place<objWarpStageClear>(672, 448);
  });
}

TEST_F(StageRun, FromTheDoorThroughTheClearBackToTheHubFloor) {
  int stage = stageRoom();
  // The shipped table, with stage 4's first room standing in for the stage's own.
  std::string table;
  ASSERT_TRUE(read_file(program_path("qlmr_stage_info.txt"), table));
  ASSERT_NE(table.find("rPasteloftEntrance"), std::string::npos);
  table.replace(table.find("rPasteloftEntrance"), 18, "rSfStageRoom");
  ASSERT_TRUE(play("rLobbyFloor6"));
  ASSERT_TRUE(stageDataLoadText(table));
  ASSERT_EQ(ds_grid_get(global.stageData, 3, 4).real(), stage);

  // The door's last alarm: title card, music fade without a wipe, stage set, reset, first room.
  auto* card = instance_create<objMirvoStageIntro>(0, 0);
  card->stage_title = ds_grid_get(global.stageData, 0, 4).str();
  card->maker_name = ds_grid_get(global.stageData, 1, 4).str();
  instance_create<objMirvoMusicFadeTransition>(0, 0)->bubble_transition = 0;
  global.stage = 4;
  global.attemptDeath = 3;
  resetStageVars();
  EXPECT_EQ(global.attemptDeath, 0);
  // The door takes the floor's hub player away before the room changes.
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  room_goto(stage);
  fx::step(2);
  ASSERT_EQ(roomName(), "rSfStageRoom");
  ASSERT_NE(kid(), nullptr);
  EXPECT_TRUE(instance_exists<objMirvoStageIntro>());  // carried over the room change
  EXPECT_FALSE(instance_exists<objMirvoLobbyBubbleTransition>());
  EXPECT_EQ(savedRoom(), "rSfStageRoom");  // the music fade saved the arrival once
  EXPECT_EQ(saved("saveStage"), 4);
  EXPECT_EQ(global.stage, 4);
  EXPECT_EQ(global.stageCleared[4], 0);
  EXPECT_EQ(saved("saveStageClear[4]"), 0);

  // Save point A by shooting while standing in it.
  ASSERT_TRUE(walkTo(170));
  double standX = kid()->x;
  press(kShoot);
  fx::step();
  EXPECT_NEAR(saved("savePlayerX"), standX, 4);
  // The bullet flies on and saves again at point B; the Kid stays put meanwhile.
  ASSERT_TRUE(stepUntil([&] { return !instance_exists<objBullet>(); }, 60));
  double saveAx = saved("savePlayerX");
  EXPECT_NEAR(saveAx, standX, 4);

  // The secret: collected live, not yet saved.
  ASSERT_TRUE(walkTo(300));
  EXPECT_EQ(global.secretItem[17], 1);
  EXPECT_EQ(global.saveSecretItem[17], 0);

  // A jump into the hanging spike kills; restart brings back save point A and the secret.
  ASSERT_TRUE(walkTo(492));
  hold(kJump);
  ASSERT_TRUE(stepUntil([&] { return kid() == nullptr; }, 60));
  release(kJump);
  fx::step(5);
  EXPECT_EQ(global.death, 1);
  EXPECT_EQ(global.attemptDeath, 1);
  EXPECT_EQ(global.stageDeath[4], 1);
  EXPECT_EQ(saved("death"), 1);
  EXPECT_EQ(saved("savePlayerX"), saveAx);  // a death does not move the save point
  press(kRestart);
  fx::step(3);
  ASSERT_NE(kid(), nullptr);
  EXPECT_NEAR(kid()->x, saveAx, 1);
  EXPECT_EQ(global.secretItem[17], 0);
  EXPECT_TRUE(instance_exists<objVashmereSecretItem>());

  // Secret again, and this time save point B keeps it.
  ASSERT_TRUE(walkTo(362));
  press(kShoot);
  fx::step();
  EXPECT_EQ(global.saveSecretItem[17], 1);
  EXPECT_EQ(saved("saveSecretItem[17]"), 1);

  // Walking under the spike to the stage-clear warp: the capture.
  hold(kRight);
  ASSERT_TRUE(stepUntil([&] { return clearScreenIsUp(); }, 400));
  release(kRight);
  EXPECT_EQ(kid(), nullptr);
  EXPECT_FALSE(instance_exists<objStageClearUI>());
  ASSERT_TRUE(stepUntil([&] { return instance_exists<objStageClearUI>(); }, 70));
  auto* ui = first<objStageClearUI>();
  EXPECT_EQ(ui->stage_deaths, 1);
  EXPECT_EQ(ui->stage_total_secrets, 1);
  EXPECT_EQ(ui->stage_secrets_found, 1);
  EXPECT_EQ(ui->stage_time, global.attemptTime);
  fx::step(26);
  EXPECT_EQ(roomName(), "rStageClear");
  EXPECT_TRUE(clearScreenIsUp());
  EXPECT_EQ(global.stage, 4);  // cleared only when the screen is left
  EXPECT_EQ(global.stageCleared[4], 0);
  EXPECT_EQ(global.noPause, 1);

  // The count, then the prompt.
  ASSERT_TRUE(stepUntil([&] { return ui->continue_alpha > 0; }, 400));
  EXPECT_EQ(ui->ui_stage_deaths, 1);
  EXPECT_EQ(ui->ui_stage_secrets_found, 1);
  EXPECT_EQ(ui->ui_stage_time, ui->stage_time);
  press(kJump);
  EXPECT_EQ(ui->warp_to_lobby, 1);
  ASSERT_TRUE(stepUntil([&] { return roomName() == "rLobbyFloor6"; }, 100));
  fx::step();

  EXPECT_EQ(global.stageCleared[4], 1);
  EXPECT_EQ(global.stage, 42);
  EXPECT_EQ(global.stageFrom, 42);  // read, and reset, by the floor's hub start
  EXPECT_EQ(global.attemptDeath, 0);
  EXPECT_EQ(global.attemptTime, 0);
  EXPECT_EQ(global.noPause, 0);
  EXPECT_FALSE(instance_exists<objStageClearUI>());
  EXPECT_TRUE(instance_exists<objMirvoLobbyBubbleTransition>());
  EXPECT_FALSE(clearScreenIsUp());
  // The floor's hub start makes the Kid, whose creation saves the arrival.
  EXPECT_EQ(global.autosave, 0);
  EXPECT_EQ(savedRoom(), "rLobbyFloor6");
  EXPECT_EQ(saved("saveStageClear[4]"), 1);
  EXPECT_EQ(saved("saveSecretItem[17]"), 1);
  EXPECT_EQ(saved("death"), 1);
}

TEST_F(StageRun, TestRoomChainLeadsToTheDebugHub) {
  const char* chain[] = {"rTest1", "rTest2",  "rTest3",  "rTestWrap", "rTest4",  "rTest5",
                         "rTest6", "rTest7",  "rTest8",  "rTest9",    "rTest10", "rTest11",
                         "rTest12", "rTest13", "rTest14", "rTest15",  "rTest16", "rTestHub"};
  ASSERT_TRUE(play("rTest1"));
  for (size_t i = 0; i + 1 < std::size(chain); ++i) {
    SCOPED_TRACE(chain[i]);
    ASSERT_EQ(roomName(), chain[i]);
    ASSERT_NE(kid(), nullptr);
    auto* w = first<objWarp>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(room_get_name(static_cast<int>(w->roomTo)), chain[i + 1]);
    // Set down just left of the warp on its floor, then walk in.
    kid()->x = w->x - 24;
    kid()->y = w->y + 23;
    kid()->vspeed = 0;
    hold(kRight);
    bool arrived = stepUntil([&] { return roomName() == chain[i + 1]; }, 60);
    release(kRight);
    ASSERT_TRUE(arrived);
    fx::step();
  }
  EXPECT_EQ(roomName(), "rTestHub");
  ASSERT_NE(kid(), nullptr);
  EXPECT_NEAR(kid()->x, 32 + 17, 1);
}

}  // namespace

// Without a hub player every bubble starts together on the third step; a wipe-in bubble is gone
// after its tenth shrink and a wipe-out bubble is full after its tenth growth.
TEST_F(StageRun, BubbleWipesKeepTheirScheduleWithoutAHubPlayer) {
  ASSERT_TRUE(play("rTest1"));
  instance_create<objMirvoLobbyBubbleTransition>(0, 0);
  instance_create<objMirvoLobbyBubbleTransitionOut>(0, 0);
  EXPECT_EQ(instance_number<objMirvoLobbyTransitionBubble>(), 99);
  EXPECT_EQ(instance_number<objMirvoLobbyTransitionBubbleOut>(), 198);
  auto outScale = [] { return first<objMirvoLobbyTransitionBubbleOut>()->image_xscale; };
  fx::step(2);
  EXPECT_EQ(outScale(), 0);
  fx::step();
  EXPECT_NEAR(outScale(), 0.1, 1e-9);
  fx::step(8);
  EXPECT_EQ(instance_number<objMirvoLobbyTransitionBubble>(), 99);
  fx::step();
  EXPECT_EQ(instance_number<objMirvoLobbyTransitionBubble>(), 0);
  EXPECT_NEAR(outScale(), 1, 1e-9);
  fx::step(5);
  EXPECT_NEAR(outScale(), 1, 1e-9);
  EXPECT_FALSE(instance_exists<objMirvoLobbyBubbleTransition>());
  EXPECT_EQ(instance_number<objMirvoLobbyTransitionBubbleOut>(), 198);
}
