/*
 * Joins switches to sliding spikes through the shared board globalBrumolt.trigger2. Each step a
 * switch writes 1 or 0 to its entry, as a diamond covers it or not, and a spike with the same trg
 * answers a change with ev_user(0). The board is cleared by objBrumoltInit, and each switch clears
 * its own entry at room start, so no cover carries over from an earlier visit.
 */
#include "stages/brumolt/spikes.h"

#include "assets/ids/brumolt.h"
#include "frame/globals.h"
#include "stages/brumolt/objBrumoltDiamond.h"
#include "stages/brumolt/globals_brumolt.h"

using namespace engine;

double scrBrumoltTrigger2() {
  globalBrumolt.trigger2.assign(100, 0.0);
  return 0;
}

void objBrumoltInit::ev_create() { scrBrumoltTrigger2(); }

namespace {
double* board_entry(double trg) {
  double i = std::floor(trg);
  if (i < 0 || i >= static_cast<double>(globalBrumolt.trigger2.size())) return nullptr;
  return &globalBrumolt.trigger2[static_cast<size_t>(i)];
}
}  // namespace

void objBrumoltTrigger2::ev_step() {
  double* e = board_entry(trg);
  if (!e) return;
  // Mirrors the cover every step.
  *e = place_meeting(*this, x, y, objBrumoltDiamond::kIndex) ? 1 : 0;
}

void objBrumoltTrigger2::ev_room_start() {
  if (double* e = board_entry(trg)) *e = 0;
}

void objBrumoltSpike::ev_create() {
  trg = 0;
  xScalar = yScalar = 0;
  dist = 32;
  moveSpeed = 6;
  speedSign = 1;
  count = dCount = 0;
  trg2 = 0;
  trigger = 0;
  image_speed = 0.3;
}

void objBrumoltSpike::ev_user(int n) {
  if (n != 0) return;
  // A full slide takes count through 6, 12, 18, 24, 30 and 32, the last step cut to 2 in ev_step.
  // speedSign flips after each use so that the next call runs back, which is right just as long as
  // calls alternate between cover and uncover; trg2 sees to that.
  dCount = moveSpeed * speedSign;
  speedSign = -speedSign;
}

void objBrumoltSpike::ev_step() {
  // The clamped dCount moves both count and the position, so a spike comes back to the place it
  // started from.
  if (count + dCount < 0) dCount = -count;
  if (count + dCount > dist) dCount = dist - count;
  count += dCount;
  x += dCount * xScalar;
  y += dCount * yScalar;
  if (count >= dist || count <= 0) dCount = 0;
  // One answer per edge of the board entry; a change mid-slide reverses at once.
  const double* e = board_entry(trg);
  if (!e) return;
  // Standing spikes keep trg 0, a number no switch in the room's table has, so their entry stays 0
  // and they never slide.
  if (req(*e, 1) && req(trg2, 0)) {
    ev_user(0);
    trg2 = 1;
  }
  if (req(*e, 0) && req(trg2, 1)) {
    ev_user(0);
    trg2 = 0;
  }
}

QLMR_REGISTER(objBrumoltInit, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objBrumoltTrigger2, d.sprite = sprBrumoltTrigger; d.depth = 0; d.visible = false;);
QLMR_REGISTER(objBrumoltSpike, d.sprite = sprBrumoltSpikeUp; d.depth = 1;);
QLMR_REGISTER(objBrumoltSpikeUp, d.sprite = sprBrumoltSpikeUp; d.depth = 1;);
QLMR_REGISTER(objBrumoltSpikeRight, d.sprite = sprBrumoltSpikeRight; d.depth = 1;);
QLMR_REGISTER(objBrumoltSpikeLeft, d.sprite = sprBrumoltSpikeLeft; d.depth = 1;);
QLMR_REGISTER(objBrumoltSpikeDown, d.sprite = sprBrumoltSpikeDown; d.depth = 1;);
QLMR_REGISTER(objBrumoltMiniUp, d.sprite = sprBrumoltMiniUp; d.depth = 1;);
QLMR_REGISTER(objBrumoltMiniRight, d.sprite = sprBrumoltMiniRight; d.depth = 1;);
QLMR_REGISTER(objBrumoltMiniLeft, d.sprite = sprBrumoltMiniLeft; d.depth = 1;);
QLMR_REGISTER(objBrumoltMiniDown, d.sprite = sprBrumoltMiniDown; d.depth = 1;);
