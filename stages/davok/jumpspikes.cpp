/*
 * Sets up spikes whose jump movement comes from their parent class and adds a triggered launch to
 * one of them. Each mini looks itself up by object index in a table that supplies its direction
 * and, in red rooms, a replacement sprite. The triggered spike keeps running the parent's step and
 * launches once on top of it. A separate pass at room start changes the depth of the full-size
 * spikes.
 */
#include "stages/davok/jumpspikes.h"

#include "assets/ids/davok.h"
#include "assets/ids/hazards.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/hazard_triggers.h"

using namespace engine;

namespace davok {
bool inRedRoom() { return hazards::room_in_series("DAVOKRed", 5); }
}  // namespace davok

namespace {
// The scalars give the axis and sign of travel, and each Out spike has the opposite sign to its In
// partner. A redSprite of -1 means there is none, so the usual sprite stays.
struct MiniRow {
  int object;
  double xScalar, yScalar;
  int redSprite;
};
// The three without a red sprite stand in no room of the game.
const MiniRow* miniRow(int object) {
  static const MiniRow rows[] = {
      {objMiniJumpSpike_UpOut::kIndex, 0, 1, sprRedMiniUp},
      {objMiniJumpSpike_UpIn::kIndex, 0, -1, sprRedMiniUp},
      {objMiniJumpSpike_RightOut::kIndex, -1, 0, -1},
      {objMiniJumpSpike_RightIn::kIndex, 1, 0, sprRedMiniRight},
      {objMiniJumpSpike_LeftOut::kIndex, 1, 0, sprRedMiniLeft},
      {objMiniJumpSpike_LeftIn::kIndex, -1, 0, -1},
      {objJMiniJumpSpikeDownOut::kIndex, 0, -1, -1},
      {objMiniJumpSpike_DownIn::kIndex, 0, 1, sprRedMiniDown},
  };
  for (const auto& r : rows)
    if (r.object == object) return &r;
  return nullptr;
}
}  // namespace

void davok::MiniJumpSpike::ev_create() {
  Parent::ev_create();
  depth = davok::kBehindTiles;
  const MiniRow* row = miniRow(object_index);
  // An object not in the table keeps the parent's scalars, but its depth is already set.
  if (!row) return;
  xScalar = row->xScalar;
  yScalar = row->yScalar;
  if (row->redSprite >= 0 && davok::inRedRoom()) sprite_index = row->redSprite;
}

void DAVOKJumpSpikeTrigger::ev_create() {
  Parent::ev_create();
  yScalar = 1;
  depth = davok::kBehindTiles;
  trg = 0;
  v = 0;
  h = 0;
  dir = 0;
  spd = 0;
  pth = 0;
  triggered = 0;
  if (davok::inRedRoom()) sprite_index = sprSpikeTrigger;
}

void DAVOKJumpSpikeTrigger::ev_step() {
  Parent::ev_step();
  // The triggered flag lets the launch happen once, so later steps do not set the speed again.
  if (truth(triggered) || !hazards::trigger_set(trg)) return;
  // A nonzero v or h wins over dir and spd: v = -8 with dir = 0 and spd = 4 gives a vspeed of -8,
  // and dir is ignored.
  if (rne(v, 0) || rne(h, 0)) {
    vspeed = v;
    hspeed = h;
  } else if (rne(spd, 0) && req(pth, 0)) {
    direction = dir;
    speed = spd;
  }
  // Tested apart from the branch above, so a path also starts when v or h is set. A pth of 0 means
  // no path.
  if (rne(spd, 0) && rne(pth, 0)) path_start(static_cast<int>(pth), spd, path_action_stop, false);
  triggered = 1;
}

// Room start comes after the room's own instances are created, so this overrides the depth they
// were created with; spikes made later are not touched.
void objUlboJumpSpikeDepth::ev_room_start() {
  auto back = [](Instance& s) { s.depth = davok::kBehindTiles; };
  with<objJumpSpike_UpOut>(back);
  with<objJumpSpike_UpIn>(back);
  with<objJumpSpike_RightOut>(back);
  with<objJumpSpike_RightIn>(back);
  with<objJumpSpikeDownOut>(back);
  with<objJumpSpike_DownIn>(back);
  with<objJumpSpike_LeftOut>(back);
  with<objJumpSpike_LeftIn>(back);
}

// For the minis and the triggered spike, the depth of 0 given here is replaced in create.
QLMR_REGISTER(objMiniJumpSpike_UpOut, d.sprite = sprMiniUp; d.depth = 0;);
QLMR_REGISTER(objMiniJumpSpike_UpIn, d.sprite = sprMiniUp; d.depth = 0;);
QLMR_REGISTER(objMiniJumpSpike_RightOut, d.sprite = sprMiniRight; d.depth = 0;);
QLMR_REGISTER(objMiniJumpSpike_RightIn, d.sprite = sprMiniRight; d.depth = 0;);
QLMR_REGISTER(objMiniJumpSpike_LeftOut, d.sprite = sprMiniLeft; d.depth = 0;);
QLMR_REGISTER(objMiniJumpSpike_LeftIn, d.sprite = sprMiniLeft; d.depth = 0;);
QLMR_REGISTER(objJMiniJumpSpikeDownOut, d.sprite = sprMiniDown; d.depth = 0;);
QLMR_REGISTER(objMiniJumpSpike_DownIn, d.sprite = sprMiniDown; d.depth = 0;);
QLMR_REGISTER(DAVOKJumpSpikeTrigger, d.sprite = sprSpikeUp; d.depth = 0;);
QLMR_REGISTER(objUlboJumpSpikeDepth, d.sprite = -1; d.depth = 0;);
