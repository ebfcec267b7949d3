#pragma once
// Global state owned by the Kid.
#include <array>
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

// Globals the Kid reads that the start-up initialisation creates. They live
// here only until the frame's own globals header has them; then they go.
struct GlobalsPlayerPending {
  double grav = 1, dotkid = 0, playerV = 0, infJump = 0, debugInfJump = 0, invertControls = 0;
  double directionalTapFix = 0, adAlign = 0, vine7 = 0, autosave = 0, edgeDeath = 1, playerAnimationFix = 0;
  double currentPlayerHat = -1, currentPlayerPet = -1, permaNumJumps = 2, stageFrom = 42, stage = 42;
  double noDeath = 0, debugNoDeath = 0, gameStarted = 0, originalDeathSound = 0, muteMusic = 0;
  double deathMusicMode = 0, currentMusic = -1, deathSound = -1, gameOverMusic = -1;
  double death = 0, attemptDeath = 0, debugShowHitbox = 0, delayBow = 0, controllerMode = 0, noPause = 0;
  std::vector<double> stageDeath = std::vector<double>(43, 0.0);
  double psys = -1, vinePart = -1, ssys = -1, tJumpPart = -1;
  std::array<double, 2> leftButton{37, 32783}, rightButton{39, 32784}, upButton{38, 32781},
      downButton{40, 32782}, jumpButton{16, 32769}, shootButton{90, 32771}, restartButton{82, 32772},
      alignLeftButton{65, 32773}, alignRightButton{68, 32774};
};

struct GlobalsPlayer : GlobalsPlayerPending {
  double player_on_block = 0;
  QLMR_GLOBALS(player_on_block)
};
