/*
 * Runs the traps by polling shared state. A touched trigger writes 1 to its entry in the trigger
 * table, and the sliders with the same trg read that entry in their Step event and start their
 * path. Bars and vanishing blocks keep their state in image_index, so the picture and the
 * behaviour change together, and the check block reads the bars' frames to decide when to go.
 */
#include "stages/trelk/traps.h"

#include "assets/ids/hazards.h"
#include "assets/ids/trelk.h"
#include "frame/globals.h"
#include "gimmicks/hazard_triggers.h"
#include "player/player.h"

using namespace engine;

namespace trelk {

int storedPath(double number) {
  const struct {
    int stored, path;
  } table[] = {{1, path32Up}, {2, path32Down}, {50, pathTrelk1}, {51, pathTrelk2}, {52, path64Left}};
  for (auto t : table)
    if (req(number, t.stored)) return t.path;
  return -1;
}

}  // namespace trelk

namespace {
template <class T>
void slide(T& self) {
  // The triggered flag keeps a slider from restarting its path on later steps, as the entry stays
  // at 1 after the touch.
  if (truth(self.triggered) || !hazards::trigger_set(self.trg)) return;
  // An unknown path number leaves the trap where it stands.
  int p = trelk::storedPath(self.path);
  if (p >= 0) self.path_start(p, 2, 0, false);
  // Set even for an unknown number, so the lookup is not repeated each step.
  self.triggered = 1;
}
}  // namespace

void objTrelkpathspike::ev_create() {
  trg = 0;
  triggered = 0;
  path = 1;
  sprite_index = sprSpikeUp;
  image_speed = 0;
}
void objTrelkpathspike::ev_step() { slide(*this); }

void objTrelkblockpath::ev_create() {
  trg = 0;
  triggered = 0;
  path = 1;
  sprite_index = sprTrelkBlock;
  image_index = 0;
  image_speed = 0;
}
void objTrelkblockpath::ev_step() { slide(*this); }

void objTrelktrigger::ev_create() {
  trg = 0;
  image_speed = 0;
}
// Clears the entry, which lives outside this instance; a 1 left from an earlier visit would start
// the sliders at once.
void objTrelktrigger::ev_room_start() { hazards::trigger_entry(trg) = 0; }
void objTrelktrigger::col_objPlayer(objPlayer&) {
  hazards::trigger_entry(trg) = 1;
  instance_destroy();
  // The phantoms go whichever trigger was touched, since trg is not compared.
  with<objTrelktriggerphantom>([](objTrelktriggerphantom& p) { p.instance_destroy(); });
}

void objTrelktriggerphantom::ev_create() { image_speed = 0; }

void objTrelkbar::ev_create() { image_speed = 0; }
void objTrelkbar::col_objTrelkShadow(objTrelkShadow&) {
  if (req(image_index, 0)) image_index = 1;
}
void objTrelkbar::col_objPlayer(objPlayer&) {
  if (req(image_index, 1)) scrKillPlayer();
}

void objTrelkcheckblock::ev_create() { image_speed = 0; }
void objTrelkcheckblock::ev_step() {
  // Starts true and a single bar off frame 1 makes it false, so with no bars in the room the block
  // goes on its first step.
  bool allOn = true;
  with<objTrelkbar>([&](objTrelkbar& b) {
    if (rne(b.image_index, 1)) allOn = false;
  });
  if (allOn) instance_destroy();
}

void objTrelkblockdestroy::ev_create() {
  image_index = 3;
  image_speed = 0;
}
// A touch alone does not remove the block: at frame 4 it stays solid under a Kid standing on it,
// at distance 0, and goes once he is more than 1 pixel off.
void objTrelkblockdestroy::ev_step() {
  // With no Kid the distance is 1000000: a block the Kid died on goes too.
  if (req(image_index, 4) && distance_to_object(*this, objPlayer::kIndex) > 1) instance_destroy();
}
void objTrelkblockdestroy::col_objPlayer(objPlayer&) {
  if (req(image_index, 3)) image_index = 4;
}

QLMR_REGISTER(objTrelkpathspike, d.sprite = sprSpikeUp; d.depth = 10000000;);
QLMR_REGISTER(objTrelkblockpath, d.sprite = sprTrelkBlock; d.depth = 10000000; d.solid = true; d.visible = true;);
// col_objPlayer is no override, so this collide call is what ties it to the Kid's touch.
QLMR_REGISTER(objTrelktrigger, d.sprite = sprTrelktrigger; d.depth = 0; d.collide(&objTrelktrigger::col_objPlayer););
QLMR_REGISTER(objTrelktriggerphantom, d.sprite = sprTrelktrigger; d.depth = 0;);
QLMR_REGISTER(objTrelkbar, d.sprite = sprTrelkbar; d.depth = 0; d.collide(&objTrelkbar::col_objTrelkShadow);
              d.collide(&objTrelkbar::col_objPlayer););
QLMR_REGISTER(objTrelkcheckblock, d.sprite = sprTrelkBlock; d.depth = 0; d.solid = true; d.visible = true;);
QLMR_REGISTER(objTrelkblockdestroy, d.sprite = sprTrelkBlock; d.depth = 0; d.solid = true; d.visible = true;
              d.collide(&objTrelkblockdestroy::col_objPlayer););
