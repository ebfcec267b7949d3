#pragma once
// The stage table, and stage entry, clear and exit.
#include <string>
#include <vector>

#include "engine/engine.h"

// Columns of the stage table.
namespace stagecol {
constexpr int kTitle = 0, kMaker = 1, kNote = 2, kFirstRoom = 3, kHubRoom = 4, kSecrets = 5, kDifficulty = 6,
              kRating = 7, kJudges = 8;
constexpr int kCount = 20, kRows = 43;
}  // namespace stagecol

// Reads qlmr_stage_info.txt (data folder, else beside the program) into global.stageData.
void initAllStageData();
// Builds global.stageData from the table's text (the whole file). A damaged
// table is reported line by line on the debug output; the result is whether
// the text was well formed.
bool stageDataLoadText(const std::string& text);
// Secret ids the table lists for a stage (empty when none or unknown).
std::vector<double> stageSecretIds(double stage);
// The hub room a stage's door stands in, by the hub's fixed layout.
int stageDefaultHubRoom(double stage);
// The hub room leaving a stage returns to: the table's, or the fixed layout's
// when the table names no usable room.
int stageExitRoom(double stage);

void resetStageVars();
void createStageEndScreen();
void scrClearStage();
void scrExitStage();
void scrCheckForSavedSecrets();
// 1 while a stage is ending (capture by the stage-clear warp up to the end of its screen).
bool clearScreenIsUp();
void scrResetStageStats();
void scrWarpBackToLobby();
