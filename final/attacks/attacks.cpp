#include "final/attacks/attacks.h"

#include "final/boss_attacks/actions.h"
#include "final/boss_phase1/boss.h"

using namespace engine;

void scrFBRunAttack(objMirvoFinalBoss& b, double id) {
  switch (static_cast<int>(id)) {
    case 0: scrFBAtkStar(b, b.exp_level); break;
    case 1: scrFBAtkDash(b, b.exp_level); break;
    case 2: scrFBAtkStomp(b, b.exp_level); break;
    case 3: scrFBAtkJump(b, b.exp_level); break;
    case 4: scrFBAtkCircles(b, b.exp_level); break;
    case 5: scrFBAtkBeams(b, b.exp_level); break;
    case 6: scrFBAtkBeamCage(b, b.exp_level); break;
    case 7: scrFBLevelUp(b); break;
    default: break;
  }
}

namespace {
// Until an attack's own timeline is in, it stands beside the Kid for a second
// and hands the turn back, so the round and its timing run as they will.
void pause(objMirvoFinalBoss& b) {
  if (req(b.t, 1)) scrFinalBossTP(b, scrFBGetNextTeleportXPos(b), b.ground_level - 32, sprMirvoFinalBossIdle);
  if (req(b.t, 50)) b.event_user(1);
}
}  // namespace

void scrFBAtkStar(objMirvoFinalBoss& b, double) { pause(b); }
void scrFBAtkDash(objMirvoFinalBoss& b, double) { pause(b); }
void scrFBAtkStomp(objMirvoFinalBoss& b, double) { pause(b); }
void scrFBAtkJump(objMirvoFinalBoss& b, double) { pause(b); }
void scrFBAtkCircles(objMirvoFinalBoss& b, double) { pause(b); }
void scrFBAtkBeams(objMirvoFinalBoss& b, double) { pause(b); }
void scrFBAtkBeamCage(objMirvoFinalBoss& b, double) { pause(b); }
