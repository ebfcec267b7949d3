/*
 * Runs a repeating trap in which two objects hand the turn to each other. The gift's trg counts 0
 * to 3: waiting, jiggling, releasing, puppet out. The puppet's own trg counts 0 to 2: rising,
 * watching, closing. Closing re-arms the gift's alarm and the cycle restarts, while a press during
 * the watch swaps the puppet for the chasing face without re-arming the gift.
 */
#include "stages/melbovo/puppet.h"

#include "assets/ids/melbovo.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stages/melbovo/balloon.h"

using namespace engine;

namespace {
// While he rides, the rider stands for the Kid.
bool kidPresent() { return instance_exists<objPlayer>() || instance_exists<objMelbovoOnBalloon>(); }

Instance* target() {
  if (auto* kid = first<objPlayer>()) return kid;
  return first<objMelbovoOnBalloon>();
}
}  // namespace

void objMelbovoPuppetGift::ev_create() {
  objBetterBlock::ev_create();
  image_speed = 0;
  image_index = choose({0, 1, 2});
  cooldown = 120;
  cooldown2 = 50;
  // Uses the cooldown of this moment, so a placement that changes cooldown must also set alarm[0]
  // to alter the first wait.
  alarm[0] = cooldown;
  trg = 0;
}

void objMelbovoPuppetGift::ev_alarm(int n) {
  if (n == 0) {
    trg = 1;
    alarm[1] = cooldown2;
  } else if (n == 1 && kidPresent()) {
    trg = 2;
  }
}

void objMelbovoPuppetGift::ev_step() {
  // Measured from xstart, so the jiggle cannot drift.
  if (trg == 1) x = xstart + random_range(-2, 2);
  if (trg == 2) {
    // Moves on at once so that only one puppet is made per cycle.
    trg = 3;
    if (auto* kid = first<objPlayer>()) {
      auto* p = instance_create<objMelbovoPuppet>(x + 8, y - 16);
      p->image_xscale = kid->x < x ? 1 : -1;
    } else if (instance_exists<objMelbovoOnBalloon>()) {
      instance_create<objMelbovoPuppet>(x + 8, y - 16);
    }
    const double snd = audio_play_sound(choose({sndMelbovoPupBeat1, sndMelbovoPupBeat2}), 0, false);
    audio_sound_pitch(snd, random_range(0.9, 1.1));
    audio_pause_sound(global.currentMusic);
  }
}

// A death or exit while the puppet is out must not leave the music paused.
void objMelbovoPuppetGift::ev_room_end() { audio_resume_sound(global.currentMusic); }

void objMelbovoPuppet::ev_create() {
  trg = 0;
  cooldown = 100;
  image_speed = 0.25;
}

void objMelbovoPuppet::ev_animation_end() {
  if (trg != 0) return;
  trg = 1;
  alarm[0] = cooldown;
  image_speed = 0;
  image_index = 4;
}

void objMelbovoPuppet::ev_step() {
  // Played backward from frame 4 at 0.225 a step, the frame gets below 0.5 after about 16 steps.
  if (trg == 2 && image_index < 0.5) {
    // The box is looked for 16 below, since the puppet was made 16 above it; finding one re-arms
    // every gift in the room.
    if (place_meeting(*this, x, y + 16, objMelbovoPuppetGift::kIndex))
      with<objMelbovoPuppetGift>([](objMelbovoPuppetGift& g) { g.alarm[0] = g.cooldown; });
    instance_destroy();
    return;
  }
  if (trg == 1 &&
      (scrButtonCheckPressed(global.leftButton) || scrButtonCheckPressed(global.rightButton) ||
       scrButtonCheckPressed(global.jumpButton)) &&
      kidPresent()) {
    scrPlayMusic(choose({sndMelbovoPupAttack1, sndMelbovoPupAttack2}), false);
    instance_create<objMelbovoPuppetAttack>(x, y - 12);
    instance_destroy();
  }
}

void objMelbovoPuppet::ev_alarm(int n) {
  if (n != 0) return;
  trg = 2;
  image_index = 4;
  image_speed = -0.225;
  audio_resume_sound(global.currentMusic);
}

void objMelbovoPuppetAttack::ev_create() { image_speed = 0.225; }

void objMelbovoPuppetAttack::ev_step() {
  Instance* t = target();
  // With nobody to chase, the face keeps its last speed and direction.
  if (!t) return;
  // The tilt is never set back: the screen stays a little askew.
  view_angle[0] = random_range(-1, 1);
  move_towards_point(t->x, t->y, 10);
  if (t->x < x) image_xscale = 1;
  if (t->x > x) image_xscale = -1;
}

QLMR_REGISTER(objMelbovoPuppetGift, d.sprite = sprMelbovoGift; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objMelbovoPuppet, d.sprite = sprMelbovoGiftPuppet; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objMelbovoPuppetAttack, d.sprite = sprMelbovoGiftPuppetScare; d.depth = -25; d.visible = true;);
