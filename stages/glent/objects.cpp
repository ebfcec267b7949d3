/*
 * Drives the stage's tricks from step and touch events: random rolls that reverse the controls or
 * flip gravity, a line that flips it once per crossing, a countdown that sends cherries until it
 * opens a warp, and a star field that lives across rooms. Several of them act through shared
 * globals, so their effect can outlast the instance. The room order sits in chain(), which
 * nextRoom serves through a hook set at start-up.
 */
#include "stages/glent/objects.h"

#include <algorithm>
#include <array>

#include "assets/ids/frame.h"
#include "assets/ids/glent.h"
#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_cherries.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/objWarps.h"
#include "stageflow/roomsets.h"

using namespace engine;

namespace {

// A roll drawn in one step acts in the next: 1 reverses the controls, 2 restores them.
void controlsRoll(double& a) {
  // The old roll is tested before a new one is drawn. irandom(60) yields 0 to 60, so 1 and 2 each
  // come up once in 61 steps on average, and the reversal is not undone here until a 2 is rolled.
  if (req(a, 1)) global.invertControls = 1;
  if (req(a, 2)) global.invertControls = 0;
  a = irandom(60);
}

// A roll of 1 flips the Kid, with the sound of the side he leaves.
void gravityRoll(double& b) {
  // Without a Kid a roll of 1 is dropped and redrawn. The sound is picked before the flip because
  // it depends on the gravity he is leaving.
  if (instance_exists<objPlayer>() && req(b, 1)) {
    if (req(global.grav, 1)) audio_play_sound(sndVFlip1, 0, false);
    if (req(global.grav, -1)) audio_play_sound(sndVFlip2, 0, false);
    scrFlipGrav();
  }
  b = irandom(40);
}

const std::array<int, 7>& chain() {
  static const std::array<int, 7> c = {rGlent1, rGlent2, rGlent3, rGlent4, rGlent5, rGlent6, rGlent7};
  return c;
}

}  // namespace

void objGlentKidCont1::ev_create() { a = b = 0; }
void objGlentKidCont1::ev_step() {
  // Out of view the last roll is kept, so a pending 1 or 2 acts when the controller is seen again.
  if (scrInView(*this)) controlsRoll(a);
}

void objGlentKidCont2::ev_create() { a = b = 0; }
void objGlentKidCont2::ev_step() {
  if (scrInView(*this)) gravityRoll(b);
}

void objGlentKidCont3::ev_create() { a = b = 0; }
void objGlentKidCont3::ev_step() {
  controlsRoll(a);
  gravityRoll(b);
}

void objGlentBugFix::ev_step() {
  double f = scrButtonCheck(global.leftButton) && scrButtonCheck(global.rightButton) ? 1 : 0;
  with<objPlayer>([f](objPlayer& p) { p.frozen = f; });
}

// ---- save point --------------------------------------------------------------

void objGlentSave::ev_create() {
  image_speed = 0;
  canSave = 1;
  grav = 1;
  if (global.difficulty > 1) instance_destroy();
}

void objGlentSave::ev_user(int n) {
  if (n != 0) return;
  objPlayer* kid = first<objPlayer>();
  // Refused during the 30-step cooldown, without a Kid, or when gravity differs from the save's:
  // grav 1 does not serve a Kid under global.grav -1.
  if (!(canSave >= 1) || !kid || rne(global.grav, grav)) return;
  bool inside = kid->x >= 0 && kid->x <= room_width && kid->y >= 0 && kid->y <= room_height;
  if (!inside && global.edgeDeath >= 1) return;
  canSave = 0;
  alarm[0] = 30;
  image_index = 1;
  image_speed = 0.017;
  scrSaveGame(true);
}

void objGlentSave::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}

void objGlentSave::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

void objGlentSave::col_objBullet(objBullet&) {}

void objGlentSave::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

// ---- gravity line ------------------------------------------------------------

void objGlentLine::ev_create() {
  flipped = 1;  // a Kid already on the line at the start is not flipped
  image_speed = 0;
}

void objGlentLine::ev_alarm(int n) {
  if (n == 0) flipped = 1;
}

void objGlentLine::ev_step() {
  // Clears the latch once the Kid is off the line or the mode is off, so the next touch can flip
  // him again; while he stays on it, the latch holds.
  if (place_meeting(*this, x, y, objPlayer::kIndex) && req(global.playerV, 1))
    image_index = 1;
  else
    flipped = 0;
}

void objGlentLine::col_objPlayer(objPlayer&) {
  if (!req(global.playerV, 1) || !req(flipped, 0)) return;
  scrFlipGrav();
  audio_play_sound(sndCeilingSwitch, 0, false);
  alarm[0] = 3;
  image_index = 1;
  image_speed = 0.15;
  flipped = 1;
}

void objGlentLine::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

// ---- survival timer ----------------------------------------------------------

void objGlentAvoidance::ev_create() {
  timer = 0;
  a = 15;
}

void objGlentAvoidance::ev_step() {
  timer += 0.02;
  a -= 0.02;
  // Fifty steps of 0.02 make 1, so a cherry comes every 50 steps; as a test for equality, it needs
  // an increment that lands on 1.
  if (req(timer, 1)) {
    objCherry* c = instance_create<objCherry>(0, random(608));
    c->speed = random_range(4, 6);
    c->direction = 0;
    timer = 0;
  }
  // A fresh warp on the Kid every step: one he moved clear of in its first
  // step does not leave him stranded.
  if (objPlayer* kid = first<objPlayer>(); a < 0 && kid) instance_create<objWarpAutosaveNext>(kid->x, kid->y);
}

void objGlentAvoidance::ev_draw() {
  draw_set_colour(-1);
  draw_set_font(fDefault24);
  // While the game-over screen's bars are up the count stands just above the
  // bottom one, which would cut it.
  double y = 512;
  // For example, with a GUI height of 608, bar_y 0, a bar of 100 and text 30 high, y becomes 608 -
  // 0 - 100 - 30 - 4 = 474.
  if (objGameOver* over = first<objGameOver>())
    y = std::min(y, display_get_gui_height() - over->bar_y - over->bar_height - string_height("0") - 4);
  draw_text(400, y, string(a));
}

// ---- star field --------------------------------------------------------------

void objGlentDotSpawner::ev_create() { a = 0; }

void objGlentDotSpawner::ev_step() {
  a += 1;
  // First true at 11, so a dot appears every 11 steps.
  if (a > 10) {
    objGlentDot1* d = instance_create<objGlentDot1>(800, random(608));
    d->hspeed = random_range(-3, -7);
    a = 0;
  }
}

void objGlentDot1::ev_create() {
  image_xscale = random_range(0.25, 1);
  image_yscale = image_xscale;
}

// Dots are persistent and enter the next room too; this removes them once the stage check fails.
void objGlentDot1::ev_room_start() {
  if (!scrIsUvvollStage()) instance_destroy();
}

namespace glent {

int nextRoom(int from) {
  const auto& c = chain();
  auto it = std::find(c.begin(), c.end(), from);
  // Both a room outside the chain and the last room give -1: rGlent3 leads to rGlent4, rGlent7 to
  // -1.
  if (it == c.end() || it + 1 == c.end()) return -1;
  return *(it + 1);
}

namespace {
// Exists for its side effect: initialising it registers the hook. chain() builds its array on
// first call, so the hook does not depend on initialisation order.
[[maybe_unused]] const bool kHooked = [] {
  add_room_next_hook(&nextRoom);
  return true;
}();
}  // namespace

}  // namespace glent

QLMR_REGISTER(objGlentKidCont1, d.sprite = -1; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objGlentKidCont2, d.sprite = -1; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objGlentKidCont3, d.sprite = -1; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objGlentBugFix, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objGlentSave, d.sprite = sprSave; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objGlentSave::col_objBullet); d.collide(&objGlentSave::col_objPlayer););
QLMR_REGISTER(objGlentLine, d.sprite = sprGlentLine; d.depth = 10010030; d.collide(&objGlentLine::col_objPlayer););
QLMR_REGISTER(objGlentAvoidance, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objGlentDotSpawner, d.sprite = -1; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objGlentDot1, d.sprite = sprGlentDot1; d.depth = 69696969; d.persistent = true;);
