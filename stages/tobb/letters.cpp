/*
 * Runs the letter tiles, which act as ordinary gimmicks and change their look while
 * global.eyeTrigger is set. The table at the end registers one object per row, first with its own
 * sprite, then with the flags from its family's setup. In letters that take part in the swap, the
 * create event clears the swap state and the step event calls eyeSwap or eyeSwapVisible. Touch
 * handlers change the Kid, global or globalTobb, where K letters add the keys that L letters
 * spend. A G letter works over many steps: the touch sets spin, and its step event then turns the
 * view and brings the Kid back.
 */
#include "stages/tobb/letters.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/tobb.h"
#include "assets/rooms.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_common.h"
#include "player/player.h"
#include "stages/tobb/globals_tobb.h"

using namespace engine;
using hazards::play;

namespace tobb {
// Reads the sprite that registration stored for this object index, so each colour and turn gets
// its own tile back. Answers -1 if the index has no definition.
int ownSprite(const Instance& i) {
  const ObjectDef* d = object_def(i.object_index);
  return d ? d->sprite : -1;
}
}  // namespace tobb

template <class P>
int TobbLetter<P>::eyeSwap(int trueSprite) {
  // `swapped` makes this an edge, not a level: the sprite is written once when the eye takes hold,
  // and later steps answer 0. Code that sets sprite_index in between is therefore not overruled
  // until the next change.
  if (!truth(isStatic) && !truth(swapped) && truth(global.eyeTrigger)) {
    this->sprite_index = trueSprite;
    swapped = 1;
    return 1;
  }
  // Tests `swapped` alone, so a letter made static while revealed still gets its tile back.
  if (truth(swapped) && !truth(global.eyeTrigger)) {
    this->sprite_index = tobb::ownSprite(*this);
    swapped = 0;
    return -1;
  }
  return 0;
}

template <class P>
int TobbLetter<P>::eyeSwapVisible() {
  if (!truth(isStatic) && !truth(swapped) && truth(global.eyeTrigger)) {
    this->visible = false;
    swapped = 1;
    return 1;
  }
  if (truth(swapped) && !truth(global.eyeTrigger)) {
    // Shows the letter whatever `visible` was before the eye took hold; an earlier hidden state is
    // not remembered.
    this->visible = true;
    swapped = 0;
    return -1;
  }
  return 0;
}

// The bodies of eyeSwap and eyeSwapVisible live in this file, so each parent class used with
// TobbLetter needs a line here. A family built on a new parent fails to link without one.
template class TobbLetter<objCherry>;
template class TobbLetter<objBreakableBlock>;
template class TobbLetter<objSlideBlockR>;
template class TobbLetter<objSlideBlockL>;
template class TobbLetter<objWarp>;
template class TobbLetter<objBlockFake>;
template class TobbLetter<objRotateKidUp>;
template class TobbLetter<objRotateKidDown>;
template class TobbLetter<objBoosterBlock>;
template class TobbLetter<objPushBlock>;
template class TobbLetter<objPlatform>;
template class TobbLetter<objJumpRefresher>;
template class TobbLetter<Instance>;
template class TobbLetter<objFreeTrigger>;
template class TobbLetter<objWalljumpR>;
template class TobbLetter<objWalljumpL>;
template class TobbLetter<objWater>;
template class TobbLetter<objBlock>;

namespace {
// The letter's look while it waits; the swap's way back restores it.
void shown(ObjectDef& d, double depth, bool solid) {
  d.visible = true;
  d.depth = depth;
  d.solid = solid;
}

// A view turn of one spin step: 5 degrees towards the target, never past it.
// A spin from an angle that is no multiple of 5, or that lies beyond the
// target, ends on the target instead of turning for ever.
void turnTowards(double target) {
  // With target 180, an angle of 178 gives min(183, 180) = 180, and an angle of 270 goes straight
  // to 180.
  if (view_angle[0] < target) {
    view_angle[0] = std::min(view_angle[0] + 5, target);
  } else {
    view_angle[0] = target;
  }
}

// The spin of both G letters: no jump is carried over to the new Kid.
void spinStep(double& spin, double& v_target, double target, bool down) {
  // spin is 1 from the touch until the new Kid stands. From 0 to 180 the view takes 36 steps of 5
  // degrees; the next call finds the angle equal to the target and finishes the spin.
  if (!req(spin, 1)) return;
  v_target = target;
  if (rne(view_angle[0], v_target)) {
    turnTowards(v_target);
    return;
  }
  // Gravity is flipped before the Kid is made, because the 4-pixel offset below reads global.grav:
  // y + 4 when it is 1, y - 4 when it is -1.
  scrFlipGrav();
  with<objSpinTransitionPlayer>([](objSpinTransitionPlayer& s) {
    instance_create<objPlayer>(s.x, s.y + 4 * global.grav);
    s.instance_destroy();
  });
  global.invertControls = down ? 1 : 0;
  spin = 0;
  // 360 looks the same as 0, but turnTowards only counts upwards. Left at 360, the view would lie
  // beyond the next target of 180 and jump there without turning.
  if (!down) view_angle[0] = 0;
}

void spinTouch(double& spin) {
  with<objPlayer>([](objPlayer& p) {
    instance_create<objSpinTransitionPlayer>(p.x, p.y);
    p.instance_destroy();
  });
  play(sndBlockChange);
  spin = 1;
}

// A G letter keeps no jump buffer: the spin's own two variables and the swap's.
void dumpSpin(VarSink& s, const objRotateKid& g, const TobbSwapState& w) {
  s.put("spin", g.spin);
  s.put("v_target", g.v_target);
  s.put("swapped", w.swapped);
  s.put("static", w.isStatic);
}

// The key count of a K or L letter's colour.
double& keyOf(const Instance& letter) {
  // Returns a reference, so the caller changes the stored count itself. Yellow is the
  // fall-through: an object with an index not listed here, even one derived from a blue letter,
  // uses the yellow keys.
  int i = letter.object_index;
  if (i == objTobbBlueK::kIndex || i == objTobbBlueL::kIndex) return globalTobb.keyBlue;
  if (i == objTobbGreenK::kIndex || i == objTobbGreenL::kIndex) return globalTobb.keyGreen;
  if (i == objTobbRedK::kIndex || i == objTobbRedL::kIndex) return globalTobb.keyRed;
  return globalTobb.keyYellow;
}
}  // namespace

// ---- A B C ------------------------------------------------------------------

void TobbWall::setup(ObjectDef& d) { shown(d, 100, true); }

void TobbCherryLetter::setup(ObjectDef& d) {
  shown(d, 0, false);
  // The mask is fixed apart from the sprite, so the collision shape is the cherry's both in
  // disguise and revealed.
  d.mask = sprCherry;
}
void TobbCherryLetter::ev_create() {
  image_speed = 0.0666666666666667;  // the plain cherry's: a frame every 15 steps
  // swapInit also clears isStatic, so a letter that is to stay out of the swap must be marked
  // after its create event.
  swapInit();
}
void TobbCherryLetter::ev_step() { eyeSwap(sprCherry); }

void TobbBreakLetter::setup(ObjectDef& d) { shown(d, 0, true); }
void TobbBreakLetter::ev_step() { eyeSwap(sprBreakableBlock); }

void TobbSlideLetter::setup(ObjectDef& d) { shown(d, 100, true); }
void TobbSlideLetter::ev_create() {
  h = 2;
  swapInit();
}
void TobbSlideLetter::ev_step() { eyeSwap(sprSlideBlockR); }

void TobbSlideDownLetter::setup(ObjectDef& d) { shown(d, 100, true); }
void TobbSlideDownLetter::dump_vars(VarSink& s) const {
  TobbLetter::dump_vars(s);
  // Only the letters that turn watch an entry; the yellow one, and the traps
  // built on the blue one, show none of their own.
  int i = object_index;
  if (i != objTobbBlueCDown::kIndex && i != objTobbGreenCDown::kIndex && i != objTobbRedCDown::kIndex) return;
  s.put("trg", trg);
  s.put("triggered", triggered);
}
void TobbSlideDownLetter::ev_create() {
  h = -2;
  swapInit();
  trg = 0;
  triggered = 0;
}
void TobbSlideDownLetter::ev_step() {
  // Blue and green turn only in the maze, red anywhere, yellow never.
  struct Turn {
    int self, becomes;
    bool mazeOnly;
  };
  static const Turn turns[] = {
      {objTobbBlueCDown::kIndex, objTobbYellowF::kIndex, true},
      {objTobbGreenCDown::kIndex, objTobbYellowW::kIndex, true},
      {objTobbRedCDown::kIndex, objTobbYellowF::kIndex, false},
  };
  // Matches the exact index, so at most one row applies and each way through it ends in break. A
  // blue C turned down, in the maze with its entry set, leaves a yellow F at the same x and y; in
  // another room it stays as it is.
  for (const Turn& t : turns) {
    if (t.self != object_index) continue;
    if ((t.mazeOnly && room != rTobbStageMaze) || truth(triggered) || !hazards::trigger_set(trg)) break;
    instance_create(x, y, t.becomes);
    instance_destroy();
    // The rest of this step still runs on the destroyed letter. The mark keeps it from making a
    // second replacement should its step run again.
    triggered = 1;
    break;
  }
  eyeSwap(sprSlideBlockL);
}

// ---- E F G H I ----------------------------------------------------------------

void TobbWarpLetter::setup(ObjectDef& d) {
  shown(d, 0, false);
  d.mask = sprWarp;
}
void TobbWarpLetter::ev_create() {
  warpX = 0;
  warpY = 0;
  roomTo = rTemplate;
  grav = 1;
  swapInit();
}
void TobbWarpLetter::ev_step() { eyeSwap(sprWarp); }

void TobbFakeLetter::setup(ObjectDef& d) { shown(d, 0, false); }
void TobbFakeLetter::ev_step() { eyeSwapVisible(); }

void TobbFlipUpLetter::setup(ObjectDef& d) {
  shown(d, 0, false);
  d.collide(&TobbFlipUpLetter::col_objPlayer);
}
void TobbFlipUpLetter::dump_vars(VarSink& s) const { dumpSpin(s, *this, *this); }
void TobbFlipUpLetter::ev_create() {
  spin = 0;
  swapInit();
}
void TobbFlipUpLetter::ev_step() {
  // The target is 360 and not 0 because the turn only counts upwards: 180, 185 and on to 360.
  spinStep(spin, v_target, 360, false);
  eyeSwap(sprRotateKidUp);
}
void TobbFlipUpLetter::col_objPlayer(objPlayer&) {
  // Answers only to a Kid with flipped gravity, and not while its own spin is running.
  if (req(global.grav, -1) && !truth(spin)) spinTouch(spin);
}

void TobbFlipDownLetter::setup(ObjectDef& d) {
  shown(d, 0, false);
  d.collide(&TobbFlipDownLetter::col_objPlayer);
}
void TobbFlipDownLetter::dump_vars(VarSink& s) const { dumpSpin(s, *this, *this); }
void TobbFlipDownLetter::ev_create() {
  spin = 0;
  swapInit();
}
void TobbFlipDownLetter::ev_step() {
  spinStep(spin, v_target, 180, true);
  eyeSwap(sprRotateKidDown);
}
void TobbFlipDownLetter::col_objPlayer(objPlayer&) {
  if (req(global.grav, 1)) spinTouch(spin);
}

void TobbHighGravLetter::setup(ObjectDef& d) {
  shown(d, 100, false);
  d.collide(&TobbHighGravLetter::col_objPlayer);
}
void TobbHighGravLetter::col_objPlayer(objPlayer& kid) {
  // Contact can last many steps; leaving early plays the sound only when the state changes.
  if (truth(kid.highGrav)) return;
  kid.highGrav = 1;
  kid.lowGrav = 0;
  play(sndTransform);
}

// Sets the flags by hand, since shown() would make the block visible from the start.
void TobbInvisLetter::setup(ObjectDef& d) {
  d.visible = false;
  d.solid = true;
  d.depth = 0;
}
void TobbInvisLetter::ev_step() { objBlockInvis::ev_step(); }

void TobbInvisShownLetter::setup(ObjectDef& d) { shown(d, 100, true); }

// ---- J K L M ------------------------------------------------------------------

void TobbSpringLetter::setup(ObjectDef& d) {
  shown(d, 0, false);
  d.collide(&TobbSpringLetter::col_objPlayer);
}
void TobbSpringLetter::ev_create() {
  image_speed = 0.4;
  swapInit();
}
void TobbSpringLetter::ev_step() { eyeSwap(sprTobbSpringUp); }
void TobbSpringLetter::col_objPlayer(objPlayer& kid) {
  // Overwrites the speed instead of adding to it, so the launch is equally strong however fast the
  // Kid was falling.
  kid.vspeed = -kid.jump;
  play(sndJump);
}

// The create event comes from TobbSpringLetter, so the animation speed and the cleared swap state
// are the same for both turns.
void TobbSpringDownLetter::setup(ObjectDef& d) {
  shown(d, 0, false);
  d.collide(&TobbSpringDownLetter::col_objPlayer);
}
void TobbSpringDownLetter::ev_step() { eyeSwap(sprTobbSpringDown); }
void TobbSpringDownLetter::col_objPlayer(objPlayer& kid) {
  kid.vspeed = kid.jump;
  play(sndJump);
}

void TobbKeyLetter::setup(ObjectDef& d) {
  shown(d, 100, false);
  d.collide(&TobbKeyLetter::col_objPlayer);
}
void TobbKeyLetter::col_objPlayer(objPlayer&) {
  keyOf(*this) += 1;
  play(sndItem);
  instance_destroy();
}

void TobbLockLetter::setup(ObjectDef& d) {
  shown(d, 100, true);
  d.collide(&TobbLockLetter::col_objPlayer);
}
void TobbLockLetter::col_objPlayer(objPlayer&) {
  double& keys = keyOf(*this);
  // Without a key the letter stays, solid as before. Two blue keys open two blue locks, and a
  // third finds 0 and holds. Testing before subtracting keeps a whole count from going below 0.
  if (!rgt(keys, 0)) return;
  keys -= 1;
  play(sndBlockCrash);
  instance_destroy();
}

void TobbPushLetter::setup(ObjectDef& d) { shown(d, -1, true); }
void TobbPushLetter::ev_create() {
  pushSpeed = 2;
  grav = 0.2;
  maxFallSpeed = 9;
  h = v = xMoved = yMoved = xPrev = yPrev = 0;
  swapInit();
}
void TobbPushLetter::ev_step() {
  objPushBlock::ev_step();  // the push block's push and fall, the same constants
  eyeSwap(sprBlock);
}

// ---- N O P Q R S --------------------------------------------------------------

void TobbNormalLetter::setup(ObjectDef& d) {
  shown(d, 100, false);
  d.collide(&TobbNormalLetter::col_objPlayer);
}
void TobbNormalLetter::col_objPlayer(objPlayer& kid) {
  // Must be worked out before the resets below wipe the evidence. infJump is cleared too but has
  // no part in the test, so the sound tells only of the four values on the Kid.
  bool changed = truth(kid.lowGrav) || truth(kid.highGrav) || truth(kid.highSpeed) || !req(kid.numJumps, 2);
  if (changed) play(sndGainStar);
  kid.lowGrav = kid.highGrav = kid.highSpeed = 0;
  kid.numJumps = 2;
  global.infJump = 0;
}

void TobbOneJumpLetter::setup(ObjectDef& d) {
  shown(d, 100, false);
  d.collide(&TobbOneJumpLetter::col_objPlayer);
}
void TobbOneJumpLetter::col_objPlayer(objPlayer& kid) {
  if (req(kid.numJumps, 1)) return;
  kid.numJumps = 1;
  play(sndLoseStar);
}

void TobbPlatformLetter::setup(ObjectDef& d) { shown(d, 1, false); }
void TobbPlatformLetter::ev_create() {
  yspeed = 0;
  swapInit();
}
void TobbPlatformLetter::ev_step() { eyeSwap(sprMovingPlatform); }

void TobbQuickLetter::setup(ObjectDef& d) {
  shown(d, 100, false);
  d.collide(&TobbQuickLetter::col_objPlayer);
}
void TobbQuickLetter::col_objPlayer(objPlayer& kid) {
  if (truth(kid.highSpeed)) return;
  kid.highSpeed = 1;
  play(sndTransform);
}

void TobbRefreshLetter::setup(ObjectDef& d) {
  shown(d, 0, false);
  d.mask = sprJumpRefresher;
}
void TobbRefreshLetter::ev_create() {
  refreshTime = 100;
  swapInit();
}
void TobbRefreshLetter::ev_step() {
  image_yscale = 1;  // never drawn upside down
  eyeSwap(sprJumpRefresher);
}

void TobbSaveLetter::setup(ObjectDef& d) {
  shown(d, 1, false);
  d.mask = sprSaveMask;
  d.collide(&TobbSaveLetter::col_objBullet);
  d.collide(&TobbSaveLetter::col_objPlayer);
}
void TobbSaveLetter::dump_vars(VarSink& s) const {
  TobbLetter::dump_vars(s);
  s.put("canSave", canSave);
  s.put("grav", grav);
}
void TobbSaveLetter::ev_create() {
  canSave = 1;
  grav = 1;
  swapInit();
  image_speed = 0;
  if (global.difficulty > 1) instance_destroy();  // Medium and Hard only
}
void TobbSaveLetter::ev_step() { eyeSwap(sprSave); }
// Both ways to save, a bullet hit and the shoot button pressed while touching, arrive here as user
// event 0, so the conditions stand in one place. The Kid must exist and share the letter's
// gravity.
void TobbSaveLetter::ev_user(int n) {
  if (n != 0 || !truth(canSave)) return;
  objPlayer* kid = first<objPlayer>();
  if (!kid || rne(global.grav, grav)) return;
  // The room's borders themselves count as inside. Being outside refuses the save only when
  // edgeDeath is on.
  bool outside = kid->x < 0 || kid->x > room_width || kid->y < 0 || kid->y > room_height;
  if (outside && truth(global.edgeDeath)) return;
  canSave = 0;
  // Blocks further saves for 30 steps, until alarm 0 sets canSave again. At 0.017 a frame lasts
  // about 59 steps, so the letter can save again before its lit frame runs out.
  alarm[0] = 30;
  image_index = 1;
  image_speed = 0.017;
  scrSaveGame(true);
}
void TobbSaveLetter::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}
// Returns to the first frame and stops there, ending the animation that a save started.
void TobbSaveLetter::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}
void TobbSaveLetter::col_objBullet(objBullet&) { event_user(0); }
void TobbSaveLetter::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

// ---- T ------------------------------------------------------------------------

void TobbPlainTriggerLetter::setup(ObjectDef& d) { shown(d, 100, false); }
void TobbPlainTriggerLetter::ev_create() {
  objFreeTrigger::ev_create();
  swapInit();
}
void TobbPlainTriggerLetter::ev_step() { eyeSwap(sprTriggerMask); }

void TobbTriggerLetter::setup(ObjectDef& d) { shown(d, 100, false); }
void TobbTriggerLetter::dump_vars(VarSink& s) const {
  TobbLetter::dump_vars(s);
  s.put("number", number);
}
void TobbTriggerLetter::ev_create() {
  objFreeTrigger::ev_create();
  swapInit();
  number = 0;
}
void TobbTriggerLetter::ev_step() {
  // In the maze the eye shows only the triggers not yet touched.
  int turned = eyeSwap(sprTriggerMask);
  // Decided only at the moment of the swap: turned is 1 on revealing, which hides a touched
  // trigger, and -1 on the way back, which shows it again. A trigger touched while the eye already
  // holds stays in view until the next swap.
  if (turned != 0 && room == rTobbStageMaze && hazards::trigger_set(trg)) visible = turned < 0;
}
void TobbTriggerLetter::ev_draw_end() {
  // The sprite itself tells whether the trigger is revealed, so the number disappears with the
  // swap back. A number of 0, the value from the create event, draws nothing.
  if (!visible || sprite_index != sprTriggerMask || !rgt(number, 0)) return;
  draw_sprite_ext(sprWimbo123456, std::floor(number), bbox_right(), y, 0.5, 0.5, 0, 0xFFFFFF, 1);
}

// ---- U V W X ------------------------------------------------------------------

void TobbUnlimitedLetter::setup(ObjectDef& d) {
  shown(d, 100, false);
  d.collide(&TobbUnlimitedLetter::col_objPlayer);
}
void TobbUnlimitedLetter::col_objPlayer(objPlayer&) {
  // Lies in global and not on the Kid, which is why the N letter clears it separately from the
  // Kid's own values.
  global.infJump = 1;
  play(sndGainStar);
}

void TobbVineLetter::setup(ObjectDef& d) { shown(d, 11, false); }
// Both turns of V reveal the same sprite; which face holds the Kid is settled by the parent class.
void TobbVineLetter::ev_step() { eyeSwap(sprTobbDoubleVine); }
void TobbVineDownLetter::setup(ObjectDef& d) { shown(d, 11, false); }
void TobbVineDownLetter::ev_step() { eyeSwap(sprTobbDoubleVine); }

void TobbWaterLetter::setup(ObjectDef& d) { shown(d, 11, false); }
void TobbWaterLetter::ev_step() { eyeSwap(sprWater); }

void TobbKillerLetter::setup(ObjectDef& d) {
  shown(d, 0, true);
  d.collide(&TobbKillerLetter::col_objPlayer);
}
void TobbKillerLetter::ev_step() { eyeSwap(sprKillerBlock); }
// Does not look at the swap state, so the letter kills in disguise as well as revealed.
void TobbKillerLetter::col_objPlayer(objPlayer&) { scrKillPlayer(); }

// The sprite differs from row to row while setup is shared by the family. What is stored in
// d.sprite here is what ownSprite reads when the eye lets go, so a setup must not overwrite it.
#define TOBB_REGISTER_LETTER(Cls, Fam, I, Spr) QLMR_REGISTER(Cls, d.sprite = Spr; Fam::setup(d););
TOBB_LETTERS(TOBB_REGISTER_LETTER)
#undef TOBB_REGISTER_LETTER
