/*
 * Reacts to the Kid touching things that change his dotkid state or arm the toggle launch spike.
 * The dotkid objects write global.dotkid, refresh the player's mask and remove the save points
 * flagged for that event. For the spike, the off switches give only sound and flash, while the
 * controller does the arming through trigState; both paths clear every off switch.
 */
#include "stages/elbrom/switches.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/elbrom.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/objBlock.h"
#include "player/player.h"
#include "stages/elbrom/saves.h"
#include "stages/elbrom/sheep.h"
#include "stages/elbrom/signs.h"

using namespace engine;

namespace {
// The centre of the toggle launch spike of the fifth room.
constexpr double kSpikeX = 192, kSpikeY = 96;

void destroyOffSwitches() {
  with<objPasteloftTriggerOff>([](objPasteloftTriggerOff& s) { s.instance_destroy(); });
}

// One pixel a pass toward the changer's x until the Kid is out of every block.
// Within a pixel of that x there is nowhere left to go: he stays where he is.
void pushOutOfBlocks(double cx) {
  // Each pass either brings him nearer to cx or ends the loop, so it cannot run forever. From x
  // 100 with cx at 105 he moves at most 5 pixels.
  with<objPlayer>([&](objPlayer& p) {
    while (place_meeting(p, p.x, p.y, objBlock::kIndex)) {
      double before = p.x;
      if (p.x > cx) p.x -= 1;
      if (p.x < cx) p.x += 1;
      if (std::fabs(p.x - cx) < 1 || req(p.x, before)) break;
    }
  });
}
}  // namespace

void objPasteloftDotkid::col_objPlayer(objPlayer& other) {
  // Sets the state rather than flipping it, so a Kid who is already a dotkid stays one.
  global.dotkid = 1;
  scrSetPlayerMask(other);
  with<objPasteloftSave>([](objPasteloftSave& s) {
    if (truth(s.destroyOnDotkidTrigger)) s.instance_destroy();
  });
  instance_destroy();
}

void objPasteloftDotkidChanger::ev_step() { y = ystart + scrOscillate(2, 100, 0); }

void objPasteloftDotkidChanger::col_objPlayer(objPlayer& other) {
  global.dotkid = truth(global.dotkid) ? 0 : 1;
  scrSetPlayerMask(other);
  hazards::play(sndDotkidChange);
  // The code below still reads x, so it relies on the instance outliving this call until the event
  // ends.
  instance_destroy();
  if (!hazards::room_is("rStarLevel6")) return;
  // Comes after the mask change, because the new mask may overlap blocks that the old one cleared.
  pushOutOfBlocks(x);
  with<objPasteloftSave>([](objPasteloftSave& s) {
    if (truth(s.starStage6Destroy)) s.instance_destroy();
  });
}

// Shares its sprite with the off switch, which stays on frame 0 and is drawn in front; an on
// switch in the same place shows once the off one is gone.
void objPasteloftTriggerOn::ev_create() {
  image_speed = 0;
  image_index = 1;
}

void objPasteloftTriggerOff::ev_create() { image_speed = 0; }

void objPasteloftTriggerOff::col_objPlayer(objPlayer&) {
  // Both off switches go at once, so the sound and the flash come once.
  audio_play_sound(sndPasteloftTrigger, 1, false);
  instance_create<objPasteloftSpikeVE>(kSpikeX, kSpikeY);
  destroyOffSwitches();
}

void objPasteloftTriggerCtrl::col_objPlayer(objPlayer&) {
  destroyOffSwitches();
  auto* s = instance_create<objPasteloftSparkleCtrl>(kSpikeX, kSpikeY);
  // Set before the sparkle controller's alarm runs, so row 3 of its offsets applies and the
  // sparkle appears at (196, 88).
  s->faceDirection = 3;
  with<objPLBRightToggle>([](objPLBRightToggle& t) {
    t.sprite_index = sprPLBRight;
    // Only half of what a launch needs: the spike's killer must also be 1 when the bullet hits.
    t.trigState = 1;
  });
  instance_destroy();
}

void objPasteloftSpikeVE::ev_step() {
  image_alpha -= 0.03;
  image_xscale += 0.1;
  image_yscale += 0.1;
  if (!rgt(image_alpha, 0)) instance_destroy();
}

QLMR_REGISTER(objPasteloftDotkid, d.sprite = sprBlockMask; d.visible = false; d.depth = 0;
              d.collide(&objPasteloftDotkid::col_objPlayer););
QLMR_REGISTER(objPasteloftDotkidChanger, d.sprite = sprPasteloftDotkidChanger; d.depth = 0;
              d.collide(&objPasteloftDotkidChanger::col_objPlayer););
QLMR_REGISTER(objPasteloftTriggerOn, d.sprite = sprPasteloftTrigger; d.depth = 1;);
QLMR_REGISTER(objPasteloftTriggerOff, d.sprite = sprPasteloftTrigger; d.depth = -1;
              d.collide(&objPasteloftTriggerOff::col_objPlayer););
QLMR_REGISTER(objPasteloftTriggerCtrl, d.sprite = sprBlockMask; d.visible = false; d.depth = 0;
              d.collide(&objPasteloftTriggerCtrl::col_objPlayer););
QLMR_REGISTER(objPasteloftSpikeVE, d.sprite = sprPLBRightCenter; d.depth = 0;);
