/*
 * Drives the trap letters from one table, with a row for each object that holds its replacement,
 * its disguise and its collision setup. Registration reads the row for the fixed properties,
 * Create uses it to decide whether the eye swap needs preparing, and Step uses it for the
 * replacement and the swap. The template parameter supplies the parent's behaviour, while the row
 * supplies what differs between traps that share a parent.
 */
#include "stages/tobb/traps.h"

#include "assets/ids/blocks.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

namespace {
enum class Look { Fixed, Sprite, Hidden };  // no eye swap, a sprite swap, the fake letters' vanishing

struct TrapRow {
  int self;
  // The object created at the trap's place when its entry is set.
  int becomes;
  Look look;
  // Read only for Look::Sprite; the other rows hold -1.
  int trueSprite;
  bool solid;
  double depth;
  // Uses the cherry's collision shape whichever sprite is drawn.
  bool cherryMask;
  // Registers the vanishing touch; the rows that set it have engine::Instance as their parent.
  bool fakeTouch;
};

const TrapRow* rowOf(int object) {
  static const TrapRow rows[] = {
      {objTobbT1RedCDown::kIndex, objTobbYellowW::kIndex, Look::Sprite, sprSlideBlockL, true, 100, false, false},
      {objTobbT2GreenF::kIndex, objTobbYellowR::kIndex, Look::Hidden, -1, false, 0, false, true},
      {objTobbT3RedW::kIndex, objTobbYellowCDown::kIndex, Look::Sprite, sprWater, false, 11, false, false},
      {objTobbT3YellowF::kIndex, objTobbBlueCDown::kIndex, Look::Hidden, -1, false, 0, false, true},
      {objTobbT3GreenA::kIndex, objTobbYellowW::kIndex, Look::Sprite, sprCherry, false, 0, true, false},
      {objTobbT3BlueA::kIndex, objTobbYellowF::kIndex, Look::Sprite, sprCherry, false, 0, true, false},
      {objTobbT4RedX::kIndex, objTobbYellowF::kIndex, Look::Sprite, sprKillerBlock, true, 0, false, false},
      {objTobbT4YellowCDown::kIndex, objTobbRedW::kIndex, Look::Sprite, sprSlideBlockL, true, 100, false, false},
      {objTobbT1RedP::kIndex, objTobbBlueW::kIndex, Look::Fixed, -1, false, 1, false, false},
      {objTobbT1RedP_new::kIndex, objTobbBlueW::kIndex, Look::Fixed, -1, false, 1, false, false},
      {objTobbT2RedF::kIndex, objTobbGreenR::kIndex, Look::Fixed, -1, false, 0, false, true},
      {objTobbT4GreenX::kIndex, objTobbYellowF::kIndex, Look::Fixed, -1, true, 0, false, false},
      {objTobbT4BlueCDown::kIndex, objTobbRedW::kIndex, Look::Fixed, -1, true, 100, false, false},
      {objTobbT3BlueA_new::kIndex, objTobbYellowF::kIndex, Look::Sprite, sprCherry, false, 0, true, false},
      {objTobbT3GreenA_new::kIndex, objTobbRedW::kIndex, Look::Sprite, sprCherry, false, 0, true, false},
      {objTobbT3RedW_new::kIndex, objTobbGreenA::kIndex, Look::Sprite, sprWater, false, 11, false, false},
      {objTobbT3YellowF_new::kIndex, objTobbBlueA::kIndex, Look::Hidden, -1, false, 0, false, true},
  };
  for (const TrapRow& r : rows)
    if (r.self == object) return &r;
  return nullptr;
}

template <class T>
void trapSetup(ObjectDef& d) {
  // The row is used without a null check, so each class in TOBB_TRAPS must have one in the table.
  const TrapRow* r = rowOf(d.index);
  d.visible = true;
  d.solid = r->solid;
  d.depth = r->depth;
  if (r->cherryMask) d.mask = sprCherry;
  if (r->fakeTouch) d.collide(&T::col_objPlayer);
}
}  // namespace

template <class P>
void TobbTrap<P>::dump_vars(VarSink& s) const {
  TobbSwapped<P>::dump_vars(s);
  s.put("trg", trg);
  s.put("triggered", triggered);
}

template <class P>
void TobbTrap<P>::ev_create() {
  // The parent's Create is not called, so the parent fields the trap relies on are set below.
  trg = 0;
  triggered = 0;
  const TrapRow* r = rowOf(this->object_index);
  if (r && r->look != Look::Fixed) this->swapInit();
  // These fields exist only in the matching parents. The compile-time test drops the line for the
  // others, which would not compile with it.
  if constexpr (std::is_base_of_v<objSlideBlock, P>) this->h = -2;
  if constexpr (std::is_base_of_v<objPlatform, P>) this->yspeed = 0;
  // Of the cherry traps only this one keeps the letter's slow animation.
  if (this->object_index == objTobbT3BlueA::kIndex) this->image_speed = 0.0666666666666667;
}

template <class P>
void TobbTrap<P>::ev_step() {
  const TrapRow* r = rowOf(this->object_index);
  if (!r) return;
  // Replacement does not depend on visibility, so a fake letter already hidden by a touch still
  // puts its successor in place.
  if (!truth(triggered) && hazards::trigger_set(trg)) {
    instance_create(this->x, this->y, r->becomes);
    this->instance_destroy();
    triggered = 1;
  }
  // Look::Fixed matches neither test, so those traps show nothing different under the eye. For
  // objTobbT2RedF this also means the step never changes the visibility that a touch took away.
  if (r->look == Look::Sprite) this->eyeSwap(r->trueSprite);
  if (r->look == Look::Hidden) this->eyeSwapVisible();
}

template <class P>
void TobbTrap<P>::col_objPlayer(objPlayer&) {
  // Contact can last many steps; leaving early while invisible keeps the sound to the touch that
  // hides the letter.
  if (!this->visible) return;
  hazards::play(sndBlockChange);
  this->visible = false;
}

// Passing the concrete class lets trapSetup register that class's own handler, while d.index picks
// its row.
#define TOBB_REGISTER_TRAP(Cls, P, I, Spr) QLMR_REGISTER(Cls, d.sprite = Spr; trapSetup<Cls>(d););
TOBB_TRAPS(TOBB_REGISTER_TRAP)
#undef TOBB_REGISTER_TRAP
