#pragma once
// Stage entry, clear and exit.
#include "engine/engine.h"

void resetStageVars();
void createStageEndScreen();
void scrClearStage();
void scrExitStage();
