/*
 * Runs the objects that watch switch-board entries and react to them once. A step tests its own
 * flag and its entry through trigger_set, acts, then raises the flag, so an entry that stays set
 * does not repeat the action. Create handlers set the defaults, and the steps read whatever entry
 * numbers the instance holds by then. Placeholders and triggerable blocks swap themselves for
 * another object, hidden letters turn visible, sound cues play, and moving walls take off. The
 * registrations fix how each object starts, mostly through shared setup functions.
 */
#include "stages/tobb/switchboard.h"

#include "assets/ids/hazards.h"
#include "assets/ids/tobb.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"
#include "player/player.h"

using namespace engine;
using hazards::trigger_entry;
using hazards::trigger_set;

// ---- the eye ------------------------------------------------------------------

void objTobbEye::ev_step() { global.eyeTrigger = place_meeting(*this, x, y, objPlayer::kIndex) ? 1 : 0; }

// Its sprite's box is the band of rows 6 to 24 across the whole cell.
QLMR_REGISTER(objTobbEye, d.sprite = sprTobbEye; d.depth = 0;);
QLMR_REGISTER(objTobbABC, d.sprite = sprTobbABC; d.depth = 0;);

// ---- triggerable blocks and placeholders --------------------------------------

void TobbTriggerable::setup(ObjectDef& d) {
  d.visible = true;
  d.solid = true;
  d.depth = 100;
}
void TobbTriggerable::ev_step() {
  // A block the room gave nothing to become has nothing to do.
  if (truth(triggered) || !trigger_set(trg) || objToCreate < 0) return;
  instance_create(x, y, static_cast<int>(objToCreate));
  instance_destroy();
  triggered = 1;
}

void objTobbGenericBlockTrigger::ev_create() {
  // The default product is a blue wall, so the step needs no test for a negative object index as
  // the triggerable block's does.
  trg = 0;
  xoffset = 0;
  yoffset = 0;
  objToCreate = objTobbBlue::kIndex;
  triggered = 0;
}
void objTobbGenericBlockTrigger::ev_step() {
  if (truth(triggered) || !trigger_set(trg)) return;
  // The offsets are added to the placeholder's own place: at x 64 with xoffset 32 the new object
  // appears at x 96.
  instance_create(x + xoffset, y + yoffset, static_cast<int>(objToCreate));
  instance_destroy();
  triggered = 1;
}

// Its own Create replaces the killer letter's: no eye-swap state.
template <class X>
void TobbDoubleTrigger<X>::dump_vars(VarSink& s) const {
  this->objBlock::dump_vars(s);
  s.put("trg1", trg1);
  s.put("trg2", trg2);
  s.put("xoffset", xoffset);
  s.put("yoffset", yoffset);
  s.put("objToCreate", objToCreate);
  s.put("triggered", triggered);
  s.put("triggered2", triggered2);
}
template <class X>
void TobbDoubleTrigger<X>::ev_create() {
  trg1 = trg2 = xoffset = yoffset = 0;
  objToCreate = objTobbBlue::kIndex;
  triggered = triggered2 = 0;
}
template <class X>
void TobbDoubleTrigger<X>::ev_step() {
  // The two entries are tested independently, each with its own flag. If trg2 is set first, the X
  // is replaced without ever having been shown; if both are set in one step, it is shown and
  // replaced in that same step.
  if (!truth(triggered) && trigger_set(trg1)) {
    this->visible = true;
    triggered = 1;
  }
  if (!truth(triggered2) && trigger_set(trg2)) {
    instance_create(this->x + xoffset, this->y + yoffset, static_cast<int>(objToCreate));
    this->instance_destroy();
    triggered2 = 1;
  }
}
// The template bodies live in this source file, so each base letter used by a derived class is
// instantiated here.
template class TobbDoubleTrigger<objTobbRedX>;
template class TobbDoubleTrigger<objTobbRedXRight>;

// Its own Create replaces the letter's and the trigger's, so it carries
// neither the eye-swap state nor a sound.
void objTobbTriggeredTrigger::dump_vars(VarSink& s) const {
  Instance::dump_vars(s);
  s.put("trg", trg);
  s.put("revealTrg", revealTrg);
  s.put("newTrg", newTrg);
  s.put("triggered", triggered);
}
void objTobbTriggeredTrigger::ev_create() {
  trg = 99;  // the last entry, which nothing watches
  revealTrg = 0;
  newTrg = 99;
  triggered = 0;
}
void objTobbTriggeredTrigger::ev_step() {
  if (truth(triggered) || !trigger_set(revealTrg)) return;
  visible = true;
  // Until this line runs trg stays at 99. With revealTrg 2 and newTrg 5, entry 2 turns the letter
  // visible and moves trg from 99 to 5.
  trg = newTrg;
  triggered = 1;
}
void objTobbTriggeredTrigger::ev_room_start() {
  // Before the reveal trg still holds 99, so clearing trg alone would leave newTrg's entry as it
  // was.
  trigger_entry(newTrg) = 0;
  trigger_entry(trg) = 0;
}

void objTobbTriggerVisibleBlueE::dump_vars(VarSink& s) const {
  objRoomChanger::dump_vars(s);
  s.put("trg", trg);
  s.put("triggered", triggered);
}
void objTobbTriggerVisibleBlueE::ev_create() {
  trg = 0;
  triggered = 0;
  roomTo = rTemplate;
  warpX = 0;
  warpY = 0;
  grav = 1;
}
void objTobbTriggerVisibleBlueE::ev_step() {
  if (truth(triggered) || !trigger_set(trg)) return;
  // Only the visibility changes; the destination fields set in Create are left alone.
  visible = true;
  triggered = 1;
}

namespace {
// The shared start of the placeholder and the hidden letters. Their steps here never set solid, so
// a revealed letter stays non-solid.
void hiddenLetter(ObjectDef& d) {
  d.visible = false;
  d.solid = false;
  d.depth = 0;
}
}  // namespace

QLMR_REGISTER(objTobbGenericBlockTrigger, d.sprite = sprTobbB; hiddenLetter(d););
QLMR_REGISTER(objTobbDoubleTriggerX, d.sprite = sprTobbRX; hiddenLetter(d););
QLMR_REGISTER(objTobbDoubleTriggerXRight, d.sprite = sprTobbRXRight; hiddenLetter(d););
QLMR_REGISTER(objTobbTriggeredTrigger, d.sprite = sprTobbGT; hiddenLetter(d););
// Its own full square, not the warp letters' smaller mask.
QLMR_REGISTER(objTobbTriggerVisibleBlueE, d.sprite = sprTobbBE; d.mask = sprTobbBE; hiddenLetter(d););

// ---- sound cues ---------------------------------------------------------------

void TobbSoundCue::setup(ObjectDef& d) {
  d.visible = false;
  d.solid = false;
  d.depth = 0;
}
namespace {
// The sound of each of entries 1 to 4 a cue listens to, -1 where it does not.
const int* cueSounds(int cue) {
  struct Cue {
    // The object index of the cue, compared with the caller's object_index.
    int cue;
    // Slot k belongs to entry k + 1, so slot 0 is entry 1.
    int sounds[4];
  };
  // Static storage keeps the returned pointer valid after the function ends.
  static const Cue cues[] = {
      {objTobbTutorialSounds::kIndex, {sndBlockChange, -1, -1, -1}},
      {objTobbFitSounds::kIndex, {sndSpikeSwitch, sndSpikeSwitch, sndBlockChange, -1}},
      {objTobbMazeSounds::kIndex, {sndSpikeSwitch, sndSpikeSwitch, sndSpikeSwitch, sndSpikeSwitch}},
      {objTobbClearSounds::kIndex, {sndSpikeSwitch, -1, -1, -1}},
  };
  for (const Cue& c : cues)
    if (c.cue == cue) return c.sounds;
  // Null means the object has no row; both callers check for it.
  return nullptr;
}
}  // namespace

void TobbSoundCue::dump_vars(VarSink& s) const {
  Instance::dump_vars(s);
  const int* sounds = cueSounds(object_index);
  const double flags[4] = {trig1, trig2, trig3, trig4};
  static const char* const names[4] = {"trig1", "trig2", "trig3", "trig4"};
  // Only watched slots are written: objTobbFitSounds gives trig1 to trig3 and leaves out trig4.
  for (int k = 0; sounds && k < 4; ++k)
    if (sounds[k] >= 0) s.put(names[k], flags[k]);
}
void TobbSoundCue::ev_create() { trig1 = trig2 = trig3 = trig4 = 0; }
void TobbSoundCue::ev_step() {
  const int* sounds = cueSounds(object_index);
  if (!sounds) return;
  // Pointers to the four fields let the loop both read and raise the flag that matches its slot.
  double* flags[4] = {&trig1, &trig2, &trig3, &trig4};
  for (int k = 0; k < 4; ++k) {
    // With entries 1 and 3 set, objTobbFitSounds plays sndSpikeSwitch, then sndBlockChange, and
    // raises trig1 and trig3; entry 2 can still sound later.
    if (sounds[k] < 0 || truth(*flags[k]) || !trigger_set(k + 1)) continue;
    hazards::play(sounds[k]);
    *flags[k] = 1;
  }
}

// Takes the same rows as the header's class declarations, so a new row is both declared and
// registered. A family name with a comma in its template arguments would be split into two macro
// arguments.
#define TOBB_REGISTER_ROW(Cls, Fam, I, Spr) QLMR_REGISTER(Cls, d.sprite = Spr; Fam::setup(d););
TOBB_TRIGGERABLES(TOBB_REGISTER_ROW)
TOBB_CUES(TOBB_REGISTER_ROW)

// ---- the flying frame ---------------------------------------------------------

template <class Wall>
void TobbMoving<Wall>::dump_vars(VarSink& s) const {
  Wall::dump_vars(s);
  s.put("trg", trg);
  s.put("triggered", triggered);
  s.put("px", px);
  s.put("py", py);
}
template <class Wall>
void TobbMoving<Wall>::setup(ObjectDef& d) {
  d.visible = true;
  d.solid = true;
  d.depth = 100;
}
template <class Wall>
void TobbMoving<Wall>::ev_create() {
  // px and py are not reset here, as they mean nothing until the launch fills them.
  trg = 0;
  triggered = 0;
}
template <class Wall>
void TobbMoving<Wall>::ev_step() {
  if (!truth(triggered) && trigger_set(trg)) {
    // With no Kid to aim at (he died in the step of the touch) the block waits
    // for the next one instead of flying at a missing position.
    if (auto* kid = static_cast<objPlayer*>(instance_nearest(this->x, this->y, objPlayer::kIndex))) {
      // The target is taken once, at launch; the block does not follow the Kid afterwards.
      px = kid->x;
      py = kid->y;
      this->direction = point_direction(this->x, this->y, px, py);
      // A hundredth of the distance per step: a block 400 pixels away moves 4 a step and one 150
      // away moves 1.5. Nothing in this step stops the block at the target.
      this->speed = point_distance(this->x, this->y, px, py) * 0.01;
      this->solid = false;
      triggered = 1;
    }
  }
  // Contact kills only after launch, so the block is an ordinary wall before it. The test already
  // applies in the launch step, because the flag was raised just above.
  if (truth(triggered) && place_meeting(*this, this->x, this->y, objPlayer::kIndex)) scrKillPlayer();
}
template class TobbMoving<objTobbBlue>;
template class TobbMoving<objTobbGreen>;
template class TobbMoving<objTobbRed>;
template class TobbMoving<objTobbYellow>;

TOBB_MOVING(TOBB_REGISTER_ROW)
#undef TOBB_REGISTER_ROW
