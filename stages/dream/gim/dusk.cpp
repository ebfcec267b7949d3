/*
 * Runs cells that swap between bouncing and killing, along with cherry rings and a hidden sliding
 * spike. The first touch of a toggle starts its countdown and repaints both kinds of cell; when
 * the alarm fires, each cell is replaced by a new instance of the other kind, with its motion
 * copied over. One global flag, shared by the toggles, lets a single one of them play the bounce
 * sound and the warning beeps.
 */
#include "stages/dream/gim/dusk.h"

#include <vector>

#include "assets/ids/dream_gim.h"
#include "assets/ids/hazards.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/hazard_triggers.h"
#include "player/player.h"
#include "stages/dream/gim/snow.h"
#include "stages/dream/gim/globals_dream_gim.h"

using namespace engine;

void DreamCellMotion::motion_start(Instance& self) {
  if (triggered2 || !hazards::trigger_set(trg)) return;
  // Nonzero `v` or `h` wins over `dir` and `spd`: h = 2, v = 0, spd = 3 moves at hspeed 2 and
  // ignores the 3. With all three zero the cell stays as it is, yet its one start is still spent.
  if (req(v, 0) && req(h, 0)) {
    if (rne(spd, 0)) {
      self.direction = dir;
      self.speed = spd;
    }
  } else {
    self.vspeed = v;
    self.hspeed = h;
  }
  triggered2 = true;
}

namespace {
constexpr int kCountdown = 50;
// Compared with the steps left on the alarm, not the steps elapsed, so the beeps come about 12, 25
// and 38 steps after the touch.
constexpr int kBeeps[] = {38, 25, 12};

// Copies what a cell keeps through the swap.
void carryOver(Instance& from, DreamCellMotion& fromM, Instance& to, DreamCellMotion& toM) {
  to.hspeed = static_cast<double>(from.hspeed);
  to.vspeed = static_cast<double>(from.vspeed);
  toM.h = fromM.h;
  toM.v = fromM.v;
  toM.dir = fromM.dir;
  toM.spd = fromM.spd;
  toM.trg = fromM.trg;
  toM.triggered2 = fromM.triggered2;
}

DreamCellMotion* cellMotion(Instance& i) { return dynamic_cast<DreamCellMotion*>(&i); }
}  // namespace

void objTibbobounceToggle::ev_create() {
  triggered = false;
  playBeeps = false;
  switcherObject1 = object_index;
  switcherObject2 = objTibboMYkillerObj::kIndex;
  trg = h = v = dir = spd = 0;
  triggered2 = false;
  // Creating any toggle re-arms the shared sound flag, including those made by a swap, so the next
  // round can be heard again.
  globalDreamGim.fenkBounceBlockSoundPlayed = 0;
}

void objTibbobounceToggle::col_objPlayer(objPlayer& kid) {
  // Set before the `triggered` check, so the toggle keeps bouncing the Kid throughout the
  // countdown.
  kid.vspeed = -kid.jump;  // `jump` already carries the gravity
  if (triggered) return;
  triggered = true;
  alarm[0] = kCountdown;
  with(switcherObject1, [](Instance& i) { i.sprite_index = sprTibboBounceBlock2; });
  with(switcherObject2, [](Instance& i) { i.sprite_index = sprTibboKillerBlock2; });
  // Other toggles touched in the same round find the flag set and stay silent, which keeps sounds
  // and beeps from stacking.
  if (req(globalDreamGim.fenkBounceBlockSoundPlayed, 0)) {
    hazards::play(sndFenkBounceBlock);
    playBeeps = true;
    globalDreamGim.fenkBounceBlockSoundPlayed = 1;
  }
}

void objTibbobounceToggle::ev_step() {
  if (playBeeps) {
    for (int b : kBeeps) {
      if (alarm[0] != b) continue;
      double s = audio_play_sound(sndCeilingSwitch, 0, false);
      audio_sound_gain(s, 0.25, 0);
      audio_sound_pitch(s, 0.8);
    }
  }
  motion_start(*this);
}

void objTibbobounceToggle::ev_alarm(int n) {
  if (n != 0) return;
  hazards::play(sndCeilingSwitch);
  // Both lists are taken before anything changes, so nothing swaps back.
  std::vector<Instance*> a, b;
  with(switcherObject1, [&a](Instance& i) { a.push_back(&i); });
  with(switcherObject2, [&b](Instance& i) { b.push_back(&i); });
  // Creation comes first because `ev_create` clears the motion fields; copying `triggered2`
  // afterwards keeps a cell already under way from starting again. A kind without DreamCellMotion
  // is still swapped, just with nothing carried over.
  auto swap = [](const std::vector<Instance*>& olds, double kind) {
    for (Instance* old : olds) {
      Instance* made = instance_create(old->x, old->y, static_cast<int>(kind));
      DreamCellMotion* from = cellMotion(*old);
      DreamCellMotion* to = cellMotion(*made);
      if (from && to) carryOver(*old, *from, *made, *to);
      old->instance_destroy();
    }
  };
  swap(a, switcherObject2);
  swap(b, switcherObject1);
}

void objTibbobounceToggle::ev_draw() {
  if (req(global.grav, 1)) {
    draw_self();
    return;
  }
  // Flipped top to bottom inside its own cell.
  draw_sprite_ext(sprite_index, image_index, x, y + sprite_height(), image_xscale, -image_yscale, image_angle,
                  image_blend, image_alpha);
}

void objTibboMYkillerObj::ev_create() {
  objPlayerKiller::ev_create();
  trg = h = v = dir = spd = 0;
  triggered2 = false;
}

void objFenkStopBounceSound::ev_room_end() {
  if (audio_is_playing(sndFenkBounceBlock)) audio_stop_sound(sndFenkBounceBlock);
}

void objDurbiSnowCherryCircle::ev_room_start() { ring_make(objDurbiSnowCherry::kIndex, -5, 1); }

void objFenkCherryCircle::ev_room_start() { ring_make(objCherryNotDestroyOutsideRoom::kIndex, -5, 0.75); }

void objDulvaSideTriggerSpike::ev_step() {
  // `visible` doubles as the once-only latch: it stays true after the slide, so a trigger that
  // remains set cannot start another. The slide covers 4 pixels a step for 8 steps, 32 in all.
  if (visible || !hazards::trigger_set(trg)) return;
  visible = true;
  hspeed = 4;
  alarm[0] = 8;
}

void objDulvaSideTriggerSpike::ev_alarm(int n) {
  if (n == 0) hspeed = 0;  // at rest a cell to the right of its place
}

void objDulvaSideTriggerSpike::col_objPlayer(objPlayer&) {
  // While still hidden the spike is harmless, even with the Kid standing on it.
  if (visible) scrKillPlayer();
}

QLMR_REGISTER(objTibbobounceToggle, d.sprite = sprTibboBounceBlock; d.depth = 0;
              d.collide(&objTibbobounceToggle::col_objPlayer););
QLMR_REGISTER(objTibboMYkillerObj, d.sprite = sprTibboKillerBlock; d.depth = 0;);
QLMR_REGISTER(objFenkStopBounceSound, d.depth = 0;);
QLMR_REGISTER(objDurbiSnowCherryCircle, d.sprite = sprDurbiSnowCherry; d.visible = false; d.depth = -5;);
QLMR_REGISTER(objFenkCherryCircle, d.sprite = sprCherry; d.visible = false; d.depth = -5;);
QLMR_REGISTER(objDulvaSideTriggerSpike, d.sprite = sprCollab_DurbiSpikeRight; d.visible = false; d.depth = 0;
              d.collide(&objDulvaSideTriggerSpike::col_objPlayer););
