#pragma once
// The tower-defence stage's shared scripts: its saved section, the state queries
// every object asks, the player-damage rule and the screen shake.
//
// The stage runs in one room, rMirvoMyStage (400x304, drawn twice size). One
// step after the room starts the persistent world tracker rebuilds the towers
// of the last checkpoint (or resets), then creates the wave controller, the
// tower controller, the control display and the player actor. The live values
// (hp, coins, wave) belong to those controllers; a checkpoint (a cleared wave,
// and the last pick-up of a kind after it) copies them into the globals and
// writes the save file.
#include "engine/engine.h"

// Saved section and tower record.
void scrMirvoInitGlobals();
void scrMirvoSaveGame(double record);
void scrMirvoLoadGame(double record);
double scrMirvoSaveTower(double x, double y, double tower_index);

// State queries: each has a fixed answer while the object it reads is missing.
bool scrMirvoCheckWaveClear();
bool scrMirvoCheckShopOpen();
bool scrMirvoCheckGameOver();
bool scrMirvoCheckGameClear();
bool scrMirvoCheckRestartPrompt();
void scrMirvoDealDamage(double damage);
double scrMirvoShake(double distance, double duration, double x_intensity, double y_intensity);

namespace mirvo {
// GUI events of the stage draw in view 0's coordinates and hand the layer back at port size.
void guiToView();
void guiToPort();
inline constexpr int kShadow = 1316910;  // dark brown (46, 24, 20)
}  // namespace mirvo
