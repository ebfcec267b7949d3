#pragma once
// All cross-room state: `global.name` in the game is `global.name` here. Each
// subsystem keeps its own part in its own header; this joins them.
#include "frame/globals_frame.h"
#include "player/globals_player.h"
#include "gimmicks/globals_gimmicks.h"
#include "stageflow/globals_stageflow.h"
#include "hub/menus/globals_menus.h"
#include "hub/lobby/globals_lobby.h"
#include "hub/doors/globals_doors.h"
#include "hub/cosmetics/globals_cosmetics.h"
#include "stages/globals_stages.h"
#include "stages/pulko/globals_pulko.h"
#include "stages/brumolt/globals_brumolt.h"
#include "star/globals_star.h"
#include "final/globals_final.h"
#include "stages/tallimor/globals_tallimor.h"
#include "stages/doxenulvy/globals_doxenulvy.h"
#include "stages/guk/globals_guk.h"
#include "stages/ruvo/globals_ruvo.h"
#include "stages/tobb/globals_tobb.h"
#include "stages/tulmo/globals_tulmo.h"
#include "stages/mirvo/globals_mirvo.h"
#include "stages/dream/gim/globals_dream_gim.h"

struct Globals : GlobalsFrame,
                 GlobalsPlayer,
                 GlobalsGimmicks,
                 GlobalsStageflow,
                 GlobalsMenus,
                 GlobalsLobby,
                 GlobalsDoors,
                 GlobalsCosmetics,
                 GlobalsStages,
                 GlobalsPulko,
                 GlobalsBrumolt,
                 GlobalsStar,
                 GlobalsFinal,
                 GlobalsTallimor,
                 GlobalsDoxenulvy,
                 GlobalsGuk,
                 GlobalsRuvo,
                 GlobalsTobb,
                 GlobalsTulmo,
                 GlobalsMirvo,
                 GlobalsDreamGim {
  // BEGIN shared-name resolution (tools/globals_using.py)
  // END shared-name resolution
  // Later parts first, so a name two parts declare shows the earlier part's value.
  void dump(engine::VarSink& s) const {
    GlobalsDreamGim::dump(s);
    GlobalsMirvo::dump(s);
    GlobalsTulmo::dump(s);
    GlobalsTobb::dump(s);
    GlobalsRuvo::dump(s);
    GlobalsGuk::dump(s);
    GlobalsDoxenulvy::dump(s);
    GlobalsTallimor::dump(s);
    GlobalsFinal::dump(s);
    GlobalsStar::dump(s);
    GlobalsBrumolt::dump(s);
    GlobalsPulko::dump(s);
    GlobalsStages::dump(s);
    GlobalsCosmetics::dump(s);
    GlobalsDoors::dump(s);
    GlobalsLobby::dump(s);
    GlobalsMenus::dump(s);
    GlobalsStageflow::dump(s);
    GlobalsGimmicks::dump(s);
    GlobalsPlayer::dump(s);
    GlobalsFrame::dump(s);
  }
};

extern Globals global;
