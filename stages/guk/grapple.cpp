/*
 * Turns the Kid's movement into a pendulum while the hook holds, and lets him keep his speed when
 * he lets go. Steps 1 and 2 limit and reapply carried momentum, step 3 fires or releases, step 4
 * moves the swing and step 5 poses the sprite. Release hands grplAngVel to prevGrplAngVel, which
 * steps 1 and 2 then use. The hook object sets isswing, len and dir on a catch, and step 3 takes
 * its disappearance as a release.
 */
#include "stages/guk/grapple.h"

#include <cmath>

#include "assets/ids/guk.h"
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "engine/engine.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "player/player.h"
#include "stageflow/roomsets.h"
#include "stages/guk/hook.h"
#include "stages/guk/globals_guk.h"

using namespace engine;

namespace guk {
namespace {
// With the tap fix on, a press still counts if the key is already up again in the same step.
bool dirHeld(const Binding& b) {
  return scrButtonCheck(b) || (global.directionalTapFix >= 1 && scrButtonCheckPressed(b));
}
bool grappleOn() { return scrIsDravelRoom() && req(globalGuk.grappleEnabled, 1); }
}  // namespace
bool leftHeld() { return dirHeld(req(global.invertControls, 1) ? global.rightButton : global.leftButton); }
bool rightHeld() { return dirHeld(req(global.invertControls, 1) ? global.leftButton : global.rightButton); }
}  // namespace guk

void scrGUKGlobals() {
  globalGuk.grappleEnabled = 0;
  globalGuk.GUKBossPlayedAudioIntro = 0;
  globalGuk.GUKCurrentSound = 0;
  globalGuk.GUKBossMusicPlaying = 0;
}

void scrGUKGrapplePlayerInit(objPlayer& k) {
  k.isswing = k.hook_dir = k.reel = k.len = k.dir = k.grplAngVel = k.prevGrplAngVel = k.hadDjump = 0;
}

void scrGUKGrapplePlayerDestroy(objPlayer&) {
  // Destroying the hook also removes its lock, through the hook's own destroy event.
  with<objGrappleHook>([](objGrappleHook& h) { h.instance_destroy(); });
}

void scrGUKGrapplePlayerStep1(objPlayer& k) {
  if (!scrIsDravelRoom()) return;
  const bool air = place_free(k, k.x, k.y + global.grav);
  const bool left = guk::leftHeld(), right = guk::rightHeld();
  if (air) {
    // Raises the limit to the carried speed so that it is not cut in the air: -7.5 gives 7.5,
    // while 2 gives 3. Landing ends the carry.
    k.maxSpeed = max(3.0, std::fabs(k.prevGrplAngVel));
  } else {
    k.maxSpeed = 3;
    k.prevGrplAngVel = 0;
  }
  // Pushing against carried momentum ends it at once.
  if (left && k.hspeed > 0) {
    k.hspeed = 3;
    k.maxSpeed = 3;
    k.prevGrplAngVel = 0;
  }
  if (right && k.hspeed < 0) {
    k.hspeed = -3;
    k.maxSpeed = 3;
    k.prevGrplAngVel = 0;
  }
}

void scrGUKGrapplePlayerStep2(objPlayer& k) {
  // Writes the carried speed over whatever hspeed has become; zero means nothing is carried.
  if (!req(k.prevGrplAngVel, 0)) k.hspeed = k.prevGrplAngVel;
}

namespace {
bool ridesSawBlade() {
  objGUKLock* lock = first<objGUKLock>();
  if (!lock) return false;
  Instance* a = find_instance(lock->attached);
  return a && object_get_name(a->object_index) == "objGUKSawBlade";
}
}  // namespace

void scrGUKGrapplePlayerStep3(objPlayer& k) {
  if (!guk::grappleOn()) return;
  const bool jumpPressed = scrButtonCheckPressed(global.jumpButton);
  if (scrButtonCheckPressed(global.shootButton) && req(k.isswing, 0) && !instance_exists<objGrappleHook>() &&
      req(k.frozen, 0)) {
    audio_play_sound(sndGrappleShot, 0, false);
    objGrappleHook* h = instance_create<objGrappleHook>(k.x, k.y);
    // The sign is the facing and the size is the line: 1 diagonal, 2 level, 0 straight up. Facing
    // left with down held gives -2, and down wins over up.
    double line = scrButtonCheck(global.downButton) ? 2 * k.xScale : (scrButtonCheck(global.upButton) ? 0 : k.xScale);
    if (h) h->hook_dir = line;
    k.hook_dir = line;
    k.inst = h ? h->id : noone;
    // Running speed becomes degrees per step. Positive turns counter-clockwise, which moves a Kid
    // hanging below the hook to the right, so the sign fits.
    k.grplAngVel = k.hspeed;
  }
  // Past these two tests lies the release, reached by a jump press or because the hook is gone.
  if (instance_exists<objGrappleHook>() && !jumpPressed) return;
  if (!req(k.isswing, 1)) return;

  // The swing holds both at zero, so they are restored before he flies free.
  k.gravity = 0.4;
  k.maxVspeed = 100;
  k.isswing = 0;
  if (jumpPressed) {
    k.vspeed = -k.jump;
    show_debug_message(Value(neg(k.grplAngVel)).str());
    audio_play_sound(sndJump, 0, false);
    with<objJumpSpike>([](objJumpSpike& s) { s.event_user(0); });
    if (k.hadDjump > 0) {
      k.djump = k.hadDjump;
      k.hadDjump = 0;
    }
  }
  if (scrButtonCheckReleased(global.jumpButton)) scrPlayerVJump(k);
  // Read before the hook is destroyed below, because the lock it looks up goes with the hook.
  const bool onBlade = ridesSawBlade();
  if (onBlade && !scrButtonCheck(global.leftButton) && !scrButtonCheck(global.rightButton)) {
    // The second fmod brings negative angles into range: -30 becomes 330.
    double a = std::fmod(std::fmod(k.dir, 360) + 360, 360);
    k.xScale = (a > 45 && a < 225) ? 1 : -1;
  }
  k.prevGrplAngVel = k.grplAngVel;
  show_debug_message("Before: " + Value(k.hspeed).str());
  k.hspeed = max(3.0, k.grplAngVel * sign(k.hspeed));
  show_debug_message("After: " + Value(k.hspeed).str());
  k.grplAngVel = 0;
  // A blade adds half the carried speed as lift, so 6 gives 3 more upward.
  if (onBlade) k.vspeed = k.vspeed - std::fabs(k.prevGrplAngVel / 2);
  if (objGrappleHook* h = first<objGrappleHook>(); h && req(h->found, 1))
    with<objGrappleHook>([](objGrappleHook& hh) { hh.instance_destroy(); });
  // Headroom: never leave him inside a ceiling.
  for (int i = 0; i < 10 && !place_free(k, k.x, k.y - 17); ++i) k.y += 1;
}

void scrGUKGrapplePlayerStep4(objPlayer& k) {
  if (!guk::grappleOn()) return;
  objGrappleHook* hook = first<objGrappleHook>();
  if (req(k.isswing, 1)) {
    k.vspeed = 0;
    k.hspeed = 0;
    k.gravity = 0;
    k.maxVspeed = 0;
    // djump is zeroed just below, so without this test the next step would overwrite the stored
    // value with 0. Step 3 gives it back on a jump.
    if (!req(k.djump, 0)) k.hadDjump = k.djump;
    k.djump = 0;
    const double L = scrButtonCheck(global.leftButton), R = scrButtonCheck(global.rightButton);
    const double U = scrButtonCheck(global.upButton), D = scrButtonCheck(global.downButton);
    // dir runs from hook to Kid. At 270, straight down, the cosine and so the pull are 0; at 0,
    // right of the hook, the pull is -0.2 and turns him down toward 270.
    double a = -0.2 * dcos(k.dir);
    k.len = clamp(k.len + (D - U) * 2, 0, 128);
    a += (R - L) * 0.08;
    k.grplAngVel = k.grplAngVel + a;
    k.dir = k.dir + k.grplAngVel;
    k.grplAngVel = k.grplAngVel * 0.99;
    if (hook) {
      k.grplX = hook->x + lengthdir_x(k.len, k.dir);
      k.grplY = hook->y + lengthdir_y(k.len, k.dir);
      // The speeds are the gap to the point on the circle, so the coming move covers it in one
      // step.
      k.hspeed = k.grplX - k.x;
      k.vspeed = k.grplY - k.y;
    }
  } else if (hook) {
    // In flight dir runs from Kid to hook; the catch measures it again the other way round.
    k.dir = point_direction(k.x, k.y, hook->x, hook->y);
    k.len = point_distance(k.x, k.y, hook->x, hook->y);
  }
  // Release lifts the limit to 100, and the first fall faster than 9 brings it back.
  if (k.maxVspeed > 9 && k.vspeed > 9) k.maxVspeed = 9;
}

void scrGUKGrapplePlayerStep5(objPlayer& k) {
  if (!guk::grappleOn()) return;
  if (req(k.isswing, 1)) {
    k.sprite_index = sprPlayerFall;
    // Hanging straight down gives 270 + 90, a full turn, so he is upright.
    k.image_angle = k.dir + 90;
  } else {
    k.image_angle = 0;
  }
}

void scrGUKGrapplePlayerEndStep(objPlayer& k) {
  if (!scrIsDravelRoom() || !req(k.isswing, 0)) return;
  // Carried momentum slower than running gives way to running.
  if (req(sign(k.hspeed), 1) && guk::rightHeld() && k.hspeed < 3) {
    k.hspeed = max(static_cast<double>(k.hspeed), 3.0);
  } else if (req(sign(k.hspeed), -1) && guk::leftHeld() && std::fabs(k.hspeed) < 3) {
    k.hspeed = min(static_cast<double>(k.hspeed), -3.0);
  } else {
    return;
  }
  k.maxSpeed = 3;
  // Left nonzero, this would make step 2 write the slow speed back.
  k.prevGrplAngVel = 0;
  show_debug_message("get moving!");
}

void scrGUKGrapplePlayerBlock(objPlayer& k) {
  if (!scrIsDravelRoom()) return;
  if (req(k.isswing, 1)) {
    if (objGrappleHook* h = first<objGrappleHook>()) {
      // Stops the swing and takes dir from where he really is; otherwise the angle would carry on
      // into the solid.
      k.grplAngVel = 0;
      k.prevGrplAngVel = 0;
      k.dir = point_direction(h->x, h->y, k.x, k.y);
    }
  } else {
    k.prevGrplAngVel = 0;
  }
}
