#pragma once
// Global state owned by the stage framework.
#include <array>
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

// Globals the start-up initialisation of the frame creates. Kept here only until
// the frame's own globals exist; the frame's declarations win then.
struct GlobalsStageflowPending {
  double stage = 42, stageFrom = 42, saveStage = 42;
  std::vector<double> stageDeath = std::vector<double>(43, 0.0);
  std::vector<double> stageTime = std::vector<double>(43, 0.0);
  double attemptDeath = 0, attemptTime = 0;
  double grav = 1, invertControls = 0, permaNumJumps = 2, autosave = 0;
  double secretItemTotal = 32, totalNumberOfStages = 35, autosaveSecretItems = 0;
  std::vector<double> secretItem = std::vector<double>(32, 0.0);
  std::vector<double> saveSecretItem = std::vector<double>(32, 0.0);
  std::vector<double> stageCleared = std::vector<double>(36, 0.0);
  std::vector<double> saveStageCleared = std::vector<double>(36, 0.0);
  std::vector<double> crystalStar = std::vector<double>(6, 0.0);
  std::vector<double> saveCrystalStar = std::vector<double>(6, 0.0);
  std::vector<double> bossItem = std::vector<double>(40, 0.0);
  double gameClear = 0;
  double currentMusic = -1, currentMusicID = -1, muteMusic = 0;
  double noPause = 0, noRestart = 0;
  double lobbyLastFloor = -1, lobbyLastX = -1, lobbyLastY = -1;
  double playElevatorStartSound_Kuvo = 1, turnVisible_Kuvo = 0, bossDead_Kuvo = 0;
  double seed = -1, saveSeed = -1, layout = 0, saveLayout = 0;
  double bg_step = 0, dmod = 1, eyeTrigger = 0, skipFBIntro = 0;
  double difficulty = 0, edgeDeath = 1, savenum = 1, gameStarted = 0;
  double controllerMode = 0, startRoom = -1;
  std::array<double, 2> jumpButton{16, 32769}, shootButton{90, 32771}, upButton{38, 32781};
  // Single stages' state that entering a stage resets.
  double theme = 0, saveTheme = 0, bgY = 0, musicType = 1;
  std::vector<double> pulkoProgress = std::vector<double>(12, 0.0);
  std::vector<double> pulkoSaveProgress = std::vector<double>(12, 0.0);
  double grappleEnabled = 0, GUKBossPlayedAudioIntro = 0, GUKCurrentSound = 0, GUKBossMusicPlaying = 0;
};

struct GlobalsStageflow : GlobalsStageflowPending {
  // The stage table: a grid of 20 columns by 43 rows, one row per stage number.
  double stageData = -1;

  QLMR_GLOBALS(stageData, stage, stageFrom, stageCleared, secretItem, attemptDeath, attemptTime)
};
