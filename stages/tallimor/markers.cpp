/*
 * Wakes the objects that must outlive a deactivation sweep and passes shake requests to the
 * camera. Activation by a marker kind also reaches its descendants, so a new object joins by
 * deriving from one.
 */
#include "stages/tallimor/markers.h"

#include "assets/ids/blocks.h"
#include "assets/ids/tallimor.h"
#include "frame/links.h"
#include "stages/tallimor/camera.h"

using namespace engine;

void scrTallimorActivate() {
  instance_activate_object(objTallimorDoNotDeactivate::kIndex);
  instance_activate_object(objTallimorDoNotDeactivateKiller::kIndex);
  // The game-wide objects; kinds not built yet are passed over.
  for (const char* n : {"objWorld", "objImprovedSmoothingMode", "objPlayMusic", "objGameOver", "objBetterBlockCtrl",
                        "objYoshiControl", "objMirvoStageIntro", "objMirvoMusicFadeTransition"}) {
    // A negative index means the name has no object, and it must not reach the activation call.
    int o = frameObject(n);
    if (o >= 0) instance_activate_object(o);
  }
}

void scrTallimorShake(double amount, double continuous) {
  with<objTallimorTransitionCamera>([&](objTallimorTransitionCamera& c) {
    // Both fields are overwritten, so a later call with continuous 0 releases a shake that was
    // being held.
    c.shake = amount;
    c.continuous = continuous;
  });
}

QLMR_REGISTER(objTallimorDoNotDeactivate, d.visible = false;);
QLMR_REGISTER(objTallimorDoNotDeactivateKiller, d.visible = true;);
QLMR_REGISTER(objTallimorWall, d.sprite = sprTriggerMask; d.visible = false;);
QLMR_REGISTER(objTallimorCactus, d.sprite = sprTallimorCactus; d.depth = 50;);
QLMR_REGISTER(objTallimorUp, d.sprite = sprTallimorUp;);
QLMR_REGISTER(objTallimorDown, d.sprite = sprTallimorDown;);
QLMR_REGISTER(objTallimorBigSign, d.sprite = sprTallimorBigSign; d.depth = 10;);
