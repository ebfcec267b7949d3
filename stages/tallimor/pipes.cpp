/*
 * Drives the warp pipes and the trap pipe, and scatters the pieces of broken blocks. A warp
 * freezes the Kid, lowers the block he stands on and, when its alarm ends, changes room or shows
 * the stage's end screen. The trap pipe is a chain of states kept in startrap, where a step passes
 * through at most one branch.
 */
#include "stages/tallimor/pipes.h"

#include "assets/ids/tallimor.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_common.h"
#include "player/objPlayer.h"
#include "stageflow/stage.h"
#include "stages/tallimor/blocks.h"

using namespace engine;

namespace {
bool inBossRoom() { return hazards::room_is("rTallimorBoss"); }
bool trig(int n) { return truth(global.trigger[n]); }
}  // namespace

void scrTallimorCreateDebris(Instance& self) {
  struct Piece {
    double frame, dir;
  };
  // Starts from the middle of the block, x + 16 and y + 16. Frame and direction belong together: 0
  // goes up left, 1 up right, 2 down left and 3 down right.
  for (Piece p : {Piece{0, 135}, Piece{1, 45}, Piece{2, 225}, Piece{3, 315}}) {
    auto* d = instance_create<objTallimorBlockDebris>(self.x + 16, self.y + 16);
    d->image_index = p.frame;
    d->direction = p.dir;
    d->speed = 2;
  }
}

void objTallimorPipeWarp::ev_create() {
  // A stand-by destination that the room's placement replaces.
  roomTo = room_get_index("rTemplate");
  active = 0;
  Instance* b = instance_create<objBetterBlock>(x, y);
  b->image_xscale = 2;
  b->image_yscale = 2;
  // The solid part is a separate block, remembered by id so that it can sink while the warp itself
  // stays put.
  a = b->id;
}

void objTallimorPipeWarp::ev_step() {
  // On top of the pipe, over one of its middle columns.
  if (!truth(active) && place_meeting(*this, x + 20, y - 1, objPlayer::kIndex) &&
      place_meeting(*this, x - 20, y - 1, objPlayer::kIndex) && scrButtonCheckPressed(global.downButton)) {
    // Frozen, he cannot walk off while the block goes down.
    with<objPlayer>([](objPlayer& p) { p.frozen = 1; });
    // Also sets how far the block sinks at a pixel a step: about 50 pixels, or about 100 in the
    // boss room.
    alarm[0] = inBossRoom() ? 100 : 50;
    active = 1;
    hazards::play(sndTallimorPipe);
  }
  if (truth(active))
    if (Instance* b = find_instance(a)) b->y += 1;
}

void objTallimorPipeWarp::ev_alarm(int n) {
  if (n != 0) return;
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  if (inBossRoom())
    createStageEndScreen();
  else
    room_goto(static_cast<int>(roomTo));
}

void objTallimorPipe::ev_create() {
  // The base sets itself up first, then the trap's own fields are cleared.
  objBetterBlock::ev_create();
  triggered = 0;
  startrap = 0;
}

void objTallimorPipe::ev_step() {
  objPlayer* kid = first<objPlayer>();
  bool star = hazards::room_is("rStarLevel6");
  // State 0 waits for switch 6. Outside the star room the pipe then rises 40 pixels a step and
  // stays in this state; in the star room it climbs 10 at a time until it meets a block, then
  // moves on to 5.
  if (req(startrap, 0) && trig(6)) {
    if (!truth(triggered)) {
      triggered = 1;
      hazards::play(sndSpikeTrap);
    }
    if (!star) {
      y -= 40;
    } else if (place_meeting(*this, x, y + vspeed, objBlock::kIndex)) {
      move_contact_solid(*this, 90, 40);
      startrap = 5;
    } else {
      y -= 10;
    }
  } else if (req(startrap, 5) && kid && kid->x > x && kid->y > y + 64) {
    double s = audio_play_sound(sndSpikeTrap, 0, false);
    audio_sound_gain(s, 0.5, 0);
    startrap = 6;
    vspeed = 10;
  } else if (req(startrap, 6) && place_meeting(*this, x, y + vspeed, objBlock::kIndex)) {
    // Closes the last gap, shorter than one step, so the pipe lands flush on the block instead of
    // inside it.
    move_contact_solid(*this, 270, vspeed);
    vspeed = 0;
    // The sideways shot comes from ev_alarm, so the pipe rests for a moment in state 7 before it
    // flies left.
    alarm[0] = 1;
    startrap = 7;
  } else if (req(startrap, 7) && place_meeting(*this, x + hspeed, y, objBlock::kIndex)) {
    move_contact_solid(*this, 180, hspeed);
    hspeed = 0;
    auto* e = instance_create<objTallimorExplosion>(x + 32, y + 32);
    e->image_xscale = 5;
    e->image_yscale = 5;
    e->depth = -100000;
    e->image_speed = 0.25;
    hazards::play(sndTallimorExplosion);
    instance_destroy();
  } else if (req(startrap, 10) && trig(10)) {
    vspeed = 16;
    hazards::play(sndSpikeTrap);
    startrap = 11;
  } else if (req(startrap, 11) && vspeed > 0 && place_meeting(*this, x, y + vspeed, objBlock::kIndex)) {
    move_contact_solid(*this, 270, vspeed);
    vspeed = 0;
  }
}

void objTallimorPipe::ev_alarm(int n) {
  // With no Kid left the pipe stays where it landed.
  if (n != 0 || !instance_exists<objPlayer>()) return;
  hazards::play(sndTallimorSpit);
  hspeed = -15;
}

QLMR_REGISTER(objTallimorPipeWarp, d.sprite = sprTallimorPipe; d.depth = -12;);
QLMR_REGISTER(objTallimorPipe, d.sprite = sprTallimorPipe; d.depth = 0;);
