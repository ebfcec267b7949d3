// The star floor's own objects: the crystal-star slots over the final door, the
// return marker, the shadowless floor and the falling and twinkling stars.
#include "assets/ids/blocks.h"
#include "assets/ids/lobby.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "hub/doors/doors.h"
#include "hub/doors/neighbours.h"

using namespace engine;

namespace {
// An index past the end of crystalStar counts as not won, so a short or empty list is fine.
// Callers pass 0 to 5.
bool starWon(int i) { return i < static_cast<int>(global.crystalStar.size()) && global.crystalStar[i] > 0.5; }
}  // namespace

// ---- crystal-star slots ------------------------------------------------------

double objMirvoCrystalStarSlots::slotY(int i) const { return y + 3 * dsin(2 * t + 60 * i); }

// Insertion: star i leaves its slot 10 steps after star i - 1 and reaches the door
// 40 steps later, shedding a ghost every third step and bursting on arrival.
void objMirvoCrystalStarSlots::ev_step() {
  // Advances outside an insertion too, so the waiting stars keep bobbing: 2 degrees a step gives a
  // 180-step cycle.
  t += 1;
  if (!truth(inserting)) return;
  insert_t += 1;
  // The door is looked up by id on every step. If it is gone, the stars fly to the slots' own
  // position instead.
  Instance* d = find_instance(door);
  double tx = d ? d->x : x, ty = d ? d->y - 16 : y;
  for (int i = 0; i < 6; ++i) {
    double u = insert_t - kStagger * i;
    // With a stagger of 10 and a flight of 40, star 2 is skipped up to insert_t 20, flies from 21
    // and arrives at 60, where u is exactly 40.
    if (u <= 0 || u > kFlight) continue;
    double sx = scrMirvoEaseInBack(u, slotX(i), tx, kFlight), sy = scrMirvoEaseInBack(u, slotY(i), ty, kFlight);
    // The test uses the shared insert_t, not u, so all stars in flight shed their ghosts on the
    // same step.
    if (u < kFlight && static_cast<int>(insert_t) % 3 == 0) {
      double g = scrMirvoMakeParticleExt(sx, sy, 15, sprMirvoCrystalStars, i, 0, 0, 0, 0, 0, c_white, c_white,
                                         bm_add, 1, 1, 0, depth + 1, 0);
      if (Instance* p = find_instance(g)) p->image_xscale = p->image_yscale = 0.75;
    }
    if (req(u, kFlight))
      for (int k = 0; k < 6; ++k) {
        // Angles run 30, 90, 150 and so on to 330, spacing the six orbs evenly around the arrival
        // point.
        double o = scrMirvoMakeParticle(tx, ty, 25, sprMirvoGlowOrb, 0, 60 * k + 30, 2, 1, 1, 0);
        if (Instance* p = find_instance(o)) p->image_xscale = p->image_yscale = 0.3;
      }
  }
  if (insert_t >= kInsertEnd) {
    // The cast gives null for a missing door or one of another kind, so only a final stage door is
    // unlocked.
    if (auto* fd = dynamic_cast<objMirvoLobbyFinalStageDoor*>(d)) fd->locked = 0;
    audio_play_sound(sndMirvoCrystalStarCollected, 0, false);
    instance_destroy();
  }
}

void objMirvoCrystalStarSlots::ev_draw() {
  Instance* d = find_instance(door);
  double tx = d ? d->x : x, ty = d ? d->y - 16 : y;
  for (int i = 0; i < 6; ++i) {
    // Clamping keeps a star whose turn has not come in its slot. At insert_t 25, stars 0, 1 and 2
    // have u of 25, 15 and 5, while star 3 would have -5 and is held at 0.
    double u = truth(inserting) ? clamp(insert_t - kStagger * i, 0, kFlight) : 0;
    if (u >= kFlight) continue;
    double sx = scrMirvoEaseInBack(u, slotX(i), tx, kFlight), sy = scrMirvoEaseInBack(u, slotY(i), ty, kFlight);
    bool won = starWon(i);
    // Star i uses frame i. One not yet won shows as a faint black silhouette.
    draw_sprite_ext(sprMirvoCrystalStars, i, sx, sy, 0.75, 0.75, 0, won ? c_white : c_black, won ? 1 : 0.35);
  }
}

// ---- the floor ---------------------------------------------------------------

// One step after the floor set-up has made the hub player and its shadow.
void obj3DFloor::ev_create() { alarm[0] = 2; }

// The alarm is not armed again, so the shadows are removed once per visit to the floor.
void obj3DFloor::ev_alarm(int n) {
  if (n == 0) doors::hideHubPlayerShadows();
}

void objMirvoStarFloorFallingStars::ev_create() { alarm[0] = irandom_range(30, 90); }

// Spawns one star just above the view, anywhere from its left edge to 160 pixels past its right
// edge. The alarm fires once per arming, so the last line has to set it again or the stars stop.
void objMirvoStarFloorFallingStars::ev_alarm(int n) {
  if (n != 0) return;
  double px = view_xview[0] + random(view_wview[0] + 160), py = view_yview[0] - 16;
  double id = scrMirvoMakeParticle(px, py, 110, sprMirvoFloor5Stars, 0, 250, 3, 0, 1, 0);
  if (Instance* p = find_instance(id)) {
    p->depth = depth;
    p->image_index = irandom(5);
  }
  alarm[0] = irandom_range(30, 90);
}

// Scatters 40 stars over the whole room rather than the view. The random phase keeps them from
// twinkling in unison.
void objMirvoStarFloorIdleStars::ev_create() {
  stars.clear();
  for (int i = 0; i < 40; ++i)
    stars.push_back({random(room_width), random(room_height), static_cast<double>(irandom(5)), random(360)});
}

// Opacity swings between 0.1 and 1.0, and one twinkle takes 120 counts of t.
void objMirvoStarFloorIdleStars::ev_draw() {
  for (const Star& s : stars)
    draw_sprite_ext(sprMirvoFloor5Stars, s.frame, s.x, s.y, 1, 1, 0, c_white, 0.55 + 0.45 * dsin(3 * t + s.phase));
}

QLMR_REGISTER(objMirvoCrystalStarSlots, d.depth = -1;);
// The mask sprite gives the marker an area although it is not drawn.
QLMR_REGISTER(objRoomStartDestroyStars, d.sprite = sprTriggerMask; d.visible = false;);
QLMR_REGISTER(obj3DFloor, d.visible = false;);
QLMR_REGISTER(objMirvoStarFloorFallingStars, d.depth = 10000;);
QLMR_REGISTER(objMirvoStarFloorIdleStars, d.depth = 10000;);
