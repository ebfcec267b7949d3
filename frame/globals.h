#pragma once
// All cross-room state: `global.name` in the game is `global.name` here. Each
// subsystem keeps its own part in its own header; this joins them.
#include "frame/globals_frame.h"
#include "player/globals_player.h"
#include "gimmicks/globals_gimmicks.h"
#include "stageflow/globals_stageflow.h"
#include "hub/globals_hub.h"
#include "stages/globals_stages.h"
#include "star/globals_star.h"
#include "final/globals_final.h"

struct Globals : GlobalsFrame,
                 GlobalsPlayer,
                 GlobalsGimmicks,
                 GlobalsStageflow,
                 GlobalsHub,
                 GlobalsStages,
                 GlobalsStar,
                 GlobalsFinal {
  // BEGIN shared-name resolution (tools/globals_using.py)
  using GlobalsFrame::adAlign;
  using GlobalsFrame::alignLeftButton;
  using GlobalsFrame::alignRightButton;
  using GlobalsFrame::attemptDeath;
  using GlobalsFrame::autosave;
  using GlobalsFrame::controllerMode;
  using GlobalsFrame::currentMusic;
  using GlobalsFrame::currentPlayerHat;
  using GlobalsFrame::currentPlayerPet;
  using GlobalsFrame::death;
  using GlobalsFrame::deathMusicMode;
  using GlobalsFrame::deathSound;
  using GlobalsFrame::debugInfJump;
  using GlobalsFrame::debugNoDeath;
  using GlobalsFrame::debugShowHitbox;
  using GlobalsFrame::delayBow;
  using GlobalsFrame::directionalTapFix;
  using GlobalsFrame::dotkid;
  using GlobalsFrame::downButton;
  using GlobalsFrame::edgeDeath;
  using GlobalsFrame::gameOverMusic;
  using GlobalsFrame::gameStarted;
  using GlobalsFrame::grav;
  using GlobalsFrame::infJump;
  using GlobalsFrame::invertControls;
  using GlobalsFrame::jumpButton;
  using GlobalsFrame::leftButton;
  using GlobalsFrame::muteMusic;
  using GlobalsFrame::noDeath;
  using GlobalsFrame::noPause;
  using GlobalsFrame::originalDeathSound;
  using GlobalsFrame::permaNumJumps;
  using GlobalsFrame::playerAnimationFix;
  using GlobalsFrame::playerV;
  using GlobalsFrame::psys;
  using GlobalsFrame::restartButton;
  using GlobalsFrame::rightButton;
  using GlobalsFrame::shootButton;
  using GlobalsFrame::ssys;
  using GlobalsFrame::stage;
  using GlobalsFrame::stageDeath;
  using GlobalsFrame::stageFrom;
  using GlobalsFrame::tJumpPart;
  using GlobalsFrame::trigger;
  using GlobalsFrame::upButton;
  using GlobalsFrame::vine7;
  using GlobalsFrame::vinePart;
  // END shared-name resolution
  // Later parts first, so a name two parts declare shows the earlier part's value.
  void dump(engine::VarSink& s) const {
    GlobalsFinal::dump(s);
    GlobalsStar::dump(s);
    GlobalsStages::dump(s);
    GlobalsHub::dump(s);
    GlobalsStageflow::dump(s);
    GlobalsGimmicks::dump(s);
    GlobalsPlayer::dump(s);
    GlobalsFrame::dump(s);
  }
};

extern Globals global;
