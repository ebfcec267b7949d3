/*
 * A jump spike slides along one line between its starting place and `dist` pixels away. User event
 * 0 gives it a signed speed and turns the sign round for next time; the step event moves it, trims
 * the last move to end exactly on the limit and stops it there. The variants differ only in axis,
 * direction and sprite.
 */
#include "gimmicks/hazard_jumpspikes.h"

#include "assets/ids/hazards.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/hazard_spikes.h"

using namespace engine;

void objJumpSpike::ev_create() {
  speedSign = 1;
  dist = 32;
  moveSpeed = 6;
  xScalar = 0;
  yScalar = 0;
  count = 0;
  dCount = 0;
}

void objJumpSpike::ev_user(int n) {
  if (n != 0) return;
  // A jump reverses the slide at once, wherever the spike is.
  dCount = moveSpeed * speedSign;
  // Turned on each event, even in mid-slide, so two quick jumps send the spike off and straight
  // back.
  speedSign = -speedSign;
}

void objJumpSpike::ev_step() {
  // These two limits keep `count` within 0 to `dist`. With 32 pixels at 6 a step, five steps reach
  // 30 and the sixth is cut to 2; the way back ends with a step of -2.
  if (count + dCount < 0) dCount = -count;
  if (count + dCount > dist) dCount = dist - count;
  count += dCount;
  x += dCount * xScalar;
  y += dCount * yScalar;
  // Tested after the move, so leaving an end is not cancelled: `count` is already 6 by then.
  if (count >= dist || count <= 0) dCount = 0;
}

namespace {
// The two Up variants also take the item room's look; the others only the red rooms'.
void jump_spike_theme(Instance& self, int red, int item) { hazards::spike_theme(self, -1, red, item); }
}  // namespace

// In all the variants the parent's create event must come first, because it zeroes both scalars.
// An Out spike first moves against the way it points, here down the screen, and an In spike first
// moves the way it points.
void objJumpSpike_UpOut::ev_create() {
  Parent::ev_create();
  yScalar = 1;
  jump_spike_theme(*this, sprRedUp, sprItemUp);
}
void objJumpSpike_UpIn::ev_create() {
  Parent::ev_create();
  yScalar = -1;
  jump_spike_theme(*this, sprRedUp, sprItemUp);
}
void objJumpSpike_RightOut::ev_create() {
  Parent::ev_create();
  xScalar = -1;
  jump_spike_theme(*this, sprRedRight, -1);
}
void objJumpSpike_RightIn::ev_create() {
  Parent::ev_create();
  xScalar = 1;
  jump_spike_theme(*this, sprRedRight, -1);
}
void objJumpSpike_LeftOut::ev_create() {
  Parent::ev_create();
  xScalar = 1;
  jump_spike_theme(*this, sprRedLeft, -1);
}
void objJumpSpike_LeftIn::ev_create() {
  Parent::ev_create();
  xScalar = -1;
  jump_spike_theme(*this, sprRedLeft, -1);
}
void objJumpSpikeDownOut::ev_create() {
  Parent::ev_create();
  yScalar = -1;
  jump_spike_theme(*this, sprRedDown, -1);
}
void objJumpSpike_DownIn::ev_create() {
  Parent::ev_create();
  yScalar = 1;
  jump_spike_theme(*this, sprRedDown, -1);
}

// Runs at room start, so a spike created later keeps its own depth.
void objJumpSpikesBehindTiles::ev_room_start() {
  // Just behind the main tile layer at 1000000.
  with<objJumpSpike>([](objJumpSpike& s) { s.depth = 1000001; });
}

QLMR_REGISTER(objJumpSpike, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objJumpSpike_UpOut, d.sprite = sprSpikeUp; d.depth = 0;);
QLMR_REGISTER(objJumpSpike_UpIn, d.sprite = sprSpikeUp; d.depth = 0;);
QLMR_REGISTER(objJumpSpike_RightOut, d.sprite = sprSpikeRight; d.depth = 0;);
QLMR_REGISTER(objJumpSpike_RightIn, d.sprite = sprSpikeRight; d.depth = 0;);
QLMR_REGISTER(objJumpSpike_LeftOut, d.sprite = sprSpikeLeft; d.depth = 0;);
QLMR_REGISTER(objJumpSpike_LeftIn, d.sprite = sprSpikeLeft; d.depth = 0;);
QLMR_REGISTER(objJumpSpikeDownOut, d.sprite = sprSpikeDown; d.depth = 0;);
QLMR_REGISTER(objJumpSpike_DownIn, d.sprite = sprSpikeDown; d.depth = 0;);
QLMR_REGISTER(objJumpSpikesBehindTiles, d.sprite = -1; d.depth = 0;);
