#include "stageflow/stage.h"

// Least forms until the stage framework fills these in.
void resetStageVars() {}
void createStageEndScreen() {}
void scrClearStage() {}
void scrExitStage() {}
