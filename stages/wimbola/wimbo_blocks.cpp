/*
 * Moves blocks that kill the Kid on touch along one fixed axis. The switches and the blocks share
 * no variable of their own: a switch turns the Kid's overlap into its image frame, and every
 * slider reads those frames in its own step to set direction and speed. Sliders and stop blocks
 * leave a flying fragment behind when destroyed. The registrations at the end tie sprites, depths
 * and collision handlers to the classes.
 */
#include "stages/wimbola/wimbo_blocks.h"

#include "assets/ids/wimbola.h"
#include "assets/rooms.h"
#include "frame/scripts.h"
#include "player/player.h"

using namespace engine;

namespace {
// Frame 1 is the pressed state that switchStep writes. One pressed instance is enough, and a room
// with no switch of this kind gives false.
template <class Switch>
bool anyPressed() {
  bool pressed = false;
  with<Switch>([&](Switch& s) {
    if (req(s.image_index, 1)) pressed = true;
  });
  return pressed;
}

template <class Switch>
void switchCreate(Switch& s) {
  // The frame doubles as the switch's state, so it must not animate by itself, or anyPressed would
  // see false presses.
  s.image_speed = 0;
  s.touching = 0;
  if (room == rStarLevel2) s.depth = 1;
}

// Pressed exactly while the Kid overlaps it; the frame changes on entering and leaving.
template <class Switch>
void switchStep(Switch& s) {
  if (place_meeting(s, s.x, s.y, objPlayer::kIndex)) {
    if (req(s.touching, 0)) {
      s.touching = 1;
      s.image_index = 1;
    }
  } else if (req(s.touching, 1)) {
    s.touching = 0;
    s.image_index = 0;
  }
}
}  // namespace

void Obj_WimboSwitch::ev_create() { switchCreate(*this); }
void Obj_WimboSwitch::ev_step() { switchStep(*this); }
void Obj_WimboSwitch2::ev_create() { switchCreate(*this); }
void Obj_WimboSwitch2::ev_step() { switchStep(*this); }

namespace {
// Every switch drives every block: a first-kind switch forward, a second-kind
// one back (it wins), neither a slow creep back.
void slide(Instance& b, double forward) {
  // Direction and speed are set afresh each step, so the zero speed from col_block lasts no longer
  // than the next step. For the up block, forward is 90: pressed gives 90 at speed 1, unpressed
  // 270 at 0.05.
  if (anyPressed<Obj_WimboSwitch>()) {
    b.direction = forward;
    b.speed = 1;
  } else {
    b.direction = forward + 180;
    b.speed = 0.05;
  }
  if (anyPressed<Obj_WimboSwitch2>()) {
    b.direction = forward + 180;
    b.speed = 1;
  }
}
}  // namespace

// Against a solid the engine has already put the block back; against a
// platform the next step's speed carries it on through.
#define QLMR_WIMBO_SLIDER_EVENTS(Cls)                                                   \
  void Cls::ev_step() { slide(*this, kForward); }                                     \
  void Cls::col_block(Instance&) { speed = 0; }                                        \
  void Cls::col_objPlayer(objPlayer&) { with<objPlayer>([](objPlayer&) { scrKillPlayer(); }); } \
  void Cls::ev_destroy() { instance_create<Obj_WimboBlockDestroy>(x, y); }
QLMR_WIMBO_SLIDER_EVENTS(Obj_WimboBlockUp)
QLMR_WIMBO_SLIDER_EVENTS(Obj_WimboBlockLeft)
QLMR_WIMBO_SLIDER_EVENTS(Obj_WimboBlockRight)
QLMR_WIMBO_SLIDER_EVENTS(Obj_WimboBlockDown)
#undef QLMR_WIMBO_SLIDER_EVENTS

void Obj_WimboBlockUp::ev_end_step() {
  // Here -1 means no limit. Backward is down for this block, so the limit caps its retreat: with
  // 300, a creep to 300.05 is put back to 300. Forward travel is not capped.
  if (!req(fenkMaxY, -1) && y > fenkMaxY) y = fenkMaxY;
}

void Obj_WimboBlockLeft::ev_end_step() {
  if (!req(fenkMaxX, -1) && x > fenkMaxX) x = fenkMaxX;
}

void Obj_WimboBlockStop::ev_step() {
  // A room without any objSpikeSwitch breaks these blocks on their first step.
  if (!instance_exists<objSpikeSwitch>()) instance_destroy();
}

void Obj_WimboBlockStop::ev_destroy() {
  instance_create<Obj_WimboBlockDestroy>(x, y);
  audio_play_sound(sndBreak, 0, false);
}

void Obj_WimboBlockDestroy::ev_create() {
  // Gravity bends the throw: a piece sent straight up at 3 loses 0.1 a step and turns after about
  // 30 steps.
  gravity = 0.1;
  image_alpha = 0.5;
  direction = choose({225.0, 270.0, 315.0, 180.0, 0.0, 135.0, 90.0, 45.0});
  speed = 3;
}

void Obj_WimboBlockDestroy::ev_step() {
  // The piece must be wholly outside, past any edge; one that leaves over the top goes too, before
  // it can fall back.
  if (bbox_right() < 0 || bbox_left() > room_width || bbox_bottom() < 0 || bbox_top() > room_height)
    instance_destroy();
}

QLMR_REGISTER(Obj_WimboBlockParent, d.depth = 0;);
QLMR_REGISTER(Obj_WimboSwitch, d.sprite = spr_WimboBlock1; d.depth = 0;);
QLMR_REGISTER(Obj_WimboSwitch2, d.sprite = spr_WimboBlock2; d.depth = 0;);
#define QLMR_WIMBO_SLIDER_DEF(Cls)                                   \
  QLMR_REGISTER(Cls, d.sprite = spr_WimboBlock3; d.depth = -10;       \
                d.collide_index(objBlock::kIndex, &Cls::col_block);   \
                d.collide(&Cls::col_objPlayer););
QLMR_WIMBO_SLIDER_DEF(Obj_WimboBlockUp)
QLMR_WIMBO_SLIDER_DEF(Obj_WimboBlockLeft)
QLMR_WIMBO_SLIDER_DEF(Obj_WimboBlockRight)
QLMR_WIMBO_SLIDER_DEF(Obj_WimboBlockDown)
#undef QLMR_WIMBO_SLIDER_DEF
QLMR_REGISTER(Obj_WimboBlockStop, d.sprite = spr_WimboBlock4; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(Obj_WimboBlockDestroy, d.sprite = spr_WimboBlock4; d.solid = true; d.depth = 0;);
QLMR_REGISTER(Obj_WimboSpikeUp, d.sprite = spr_WimboSpikeUp; d.depth = 0;);
QLMR_REGISTER(Obj_WimboSpikeRight, d.sprite = spr_WimboSpikeRight; d.depth = 0;);
QLMR_REGISTER(Obj_WimboSpikeDown, d.sprite = spr_WimboSpikeDown; d.depth = 0;);
QLMR_REGISTER(Obj_WimboSpikeLeft, d.sprite = spr_WimboSpikeLeft; d.depth = 0;);
QLMR_REGISTER(Obj_WimboSpikeUp2, d.sprite = spr_WimboSpikeUp2; d.depth = 0;);
QLMR_REGISTER(Obj_WimboSpikeRight2, d.sprite = spr_WimboSpikeRight2; d.depth = 0;);
QLMR_REGISTER(Obj_WimboSpikeDown2, d.sprite = spr_WimboSpikeDown2; d.depth = 0;);
QLMR_REGISTER(Obj_WimboSpikeLeft2, d.sprite = spr_WimboSpikeLeft2; d.depth = 0;);
