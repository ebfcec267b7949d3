// The castle's red half, crossed right to left: each room is its gray twin
// with jump spikes, red looks and more traps; then the item room and the last
// room, whose left edge clears the stage.
#include "assets/ids/davok.h"
#include "assets/rooms.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "stages/davok/decor.h"
#include "stages/davok/itemroom.h"
#include "stages/davok/jumpspikes.h"
#include "stages/davok/room_look.h"
#include "stages/stage_map.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarpStageClear.h"

using namespace engine;
using namespace davok;

namespace {
template <class T>
void behindTiles(RoomDef& r, double x, double y, double depth) {
  r.place<T>(x, y, [depth](T& i) { i.depth = depth; });
}
}  // namespace

QLMR_ROOM(DAVOKStartRed) {
  castleRoom(r, Half::Red, startRedMap(), 384, 112, DAVOKRedMusic);
  // The ledge the Kid appears on, a little off the grid.
  Placement& ledge = r.place<objBlock>(352, 144);
  ledge.xscale = 3;
  for (double x = 352; x < 448; x += 32) {
    TileDef t;
    t.background = bgDAVOKTilesRed;
    t.x = x;
    t.y = 144;
    t.depth = stagemap::kTileDepth;
    r.tiles.push_back(t);
  }
  // Under the start: the Kid touches it as he is created, so the sound plays once.
  r.place<objFreeTrigger>(384, 128, [](objFreeTrigger& t) {
    t.snd = PossibleRed1;
    t.visible = false;
  });
  edgeExit(r, -32, {512, 544}, DAVOKRed5);
}

QLMR_ROOM(DAVOKRed5) {
  castleRoom(r, Half::Red, red5Map(), 768, 544, DAVOKRedMusic);
  edgeExit(r, 800, {512, 544}, DAVOKStartRed);
  edgeExit(r, -32, {32, 64}, DAVOKRed4);
  // In the open all the same: on the left chute's wall, beside the right
  // chute's foot, in the middle hall's pit and on the block at its side.
  behindTiles<objSpikeLeft>(r, 68, 384, kBehindTiles);
  behindTiles<objSpikeUp>(r, 672, 256, kBehindTiles2);
  behindTiles<objSpikeUp>(r, 256, 288, kBehindTiles2);
  behindTiles<objSpikeLeft>(r, 328, 256, kBehindTiles2);
  behindTiles<objMiniUp>(r, 288, 304, kBehindTiles2);
  behindTiles<object233>(r, 320, 448, kBehindTiles2);
  behindTiles<object233>(r, 32, 32, kBehindTiles2);
  // Up the left chute from ledge to ledge, a refresher above each to spare.
  for (auto [x, y] : {std::pair{80.0, 470.0}, {48, 345}, {80, 290}}) r.place<objJumpRefresher>(x, y);
  r.place<objUlboJumpSpikeDepth>(0, 0);
}

QLMR_ROOM(DAVOKRed4) {
  castleRoom(r, Half::Red, red4Map(), 768, 64, DAVOKRedMusic);
  edgeExit(r, 800, {32, 64}, DAVOKRed5);
  edgeExit(r, -32, {0, 32, 64}, DAVOKRed3);
  // Two levers: trigger 2 sends the spike in the floor up for good, trigger 1
  // the cherry hidden in the floor flying right.
  r.place<objFreeTrigger>(46, 192, [](objFreeTrigger& t) {
    t.trg = 2;
    t.snd = sndLever;
    t.sprite_index = sprDAVOKUpPalanca;
    t.image_speed = 0;
    t.depth = kBehindTiles2;
    t.visible = true;
  });
  r.place<objFreeTrigger>(432, 517, [](objFreeTrigger& t) {
    t.trg = 1;
    t.snd = sndLever;
    t.sprite_index = sprDAVOKRightPalanca;
    t.image_speed = 0;
    t.depth = kBehindTiles2;
    t.visible = true;
  });
  r.place<DAVOKJumpSpikeTrigger>(272, 128, [](DAVOKJumpSpikeTrigger& s) {
    s.trg = 2;
    s.v = -2;
  });
  // In the mouth of the slot, out of a full jump's reach from the passage: the
  // double jump takes it, and with it a third jump over the spike to the left.
  r.place<objJumpRefresher>(400, 104);
  // Its path setting (8) is not read by the trap family: it flies straight.
  r.place<objCherryTrigger>(512, 124, [](objCherryTrigger& c) {
    c.trg = 1;
    c.spd = 2;
    c.snd = sndCherry;
    c.depth = kBehindTiles2;
  });
  behindTiles<objMiniDown>(r, 656, 352, kBehindTiles);
  behindTiles<objMiniDown>(r, 624, 416, kBehindTiles);
  behindTiles<objSpikeRight>(r, 684, 288, kBehindTiles);
  behindTiles<objSpikeRight>(r, 684, 320, kBehindTiles);
  behindTiles<objSpikeRight>(r, 716, 304, kBehindTiles);
  behindTiles<objSpikeUp>(r, 304, 128, kBehindTiles2);
  behindTiles<object233>(r, 64, 64, kBehindTiles2);
  behindTiles<object233>(r, 160, 512, kBehindTiles2);
  behindTiles<object233>(r, 608, 480, kBehindTiles2);
  r.place<objUlboJumpSpikeDepth>(0, 0);
}

QLMR_ROOM(DAVOKRed3) {
  castleRoom(r, Half::Red, red3Map(), 768, 64, DAVOKRedMusic);
  edgeExit(r, 800, {0, 32, 64}, DAVOKRed4);
  edgeExit(r, -32, {128, 160, 192, 224}, DAVOKRed2);
  behindTiles<object233>(r, 672, 192, kBehindTiles2);
  behindTiles<object233>(r, 0, 192, kBehindTiles2);
  r.place<objUlboJumpSpikeDepth>(0, 0);
}

QLMR_ROOM(DAVOKRed2) {
  castleRoom(r, Half::Red, red2Map(), 768, 224, DAVOKRedMusic);
  edgeExit(r, 800, {128, 160, 192, 224}, DAVOKRed3);
  edgeExit(r, -32, {32, 64}, DAVOKRed1);
  r.place<DAVOKPlatformGray2>(736, 576, [](DAVOKPlatformGray2& p) { p.h = 1.4; });
  for (auto [x, y] : {std::pair{400.0, 192.0}, {456, 240}, {688, 240}, {160, 232}, {56, 364}, {160, 176}, {160, 120},
                      {336, 440}})
    behindTiles<objJumpRefresher>(r, x, y, kBehindTiles2);
  behindTiles<objMiniDown>(r, 584, 0, kBehindTiles2);
  behindTiles<object233>(r, 672, 32, kBehindTiles2);
  behindTiles<object233>(r, 640, 320, kBehindTiles2);
  r.place<objUlboJumpSpikeDepth>(0, 0);
}

QLMR_ROOM(DAVOKRed1) {
  castleRoom(r, Half::Red, red1Map(), 768, 64, DAVOKRedMusic);
  edgeExit(r, 800, {32, 64}, DAVOKRed2);
  // Invisible, near where the gray half began: into the item room, the Kid kept as he is.
  r.place<DAVOKFadeEffect>(158, 480);
  behindTiles<objSpikeLeft>(r, 440, 128, kBehindTiles);
  behindTiles<objSpikeUp>(r, 672, 96, kBehindTiles2);
  behindTiles<objSpikeUp>(r, 464, 544, kBehindTiles2);
  behindTiles<object233>(r, 336, 192, kBehindTiles2);
  behindTiles<object233>(r, 736, 448, kBehindTiles2);
  r.place<objUlboJumpSpikeDepth>(0, 0);
}

QLMR_ROOM(DAVOKItem) {
  castleRoom(r, Half::Item, itemMap(), 160, 480, DAVOKItemMusic);
  r.place<DoorWarp>(15, 450);
  r.place<DAVOKLightItem>(0, 0);
  r.place<objInfJump>(0, 0);
  r.place<objVashmereSecretItem>(768, 64, [](objVashmereSecretItem& s) { s.itemID = 1; });
  for (auto [x, y] : {std::pair{440.0, 160.0}, {432, 128}, {440, 96}}) behindTiles<objSpikeLeft>(r, x, y, kBehindTiles);
  for (auto [x, y] : {std::pair{672.0, 96.0}, {464, 544}, {432, 544}}) behindTiles<objSpikeUp>(r, x, y, kBehindTiles2);
  r.place<objUlboJumpSpikeDepth>(0, 0);
}

QLMR_ROOM(GGroom) {
  castleRoom(r, Half::Red, gGroomMap(), 384, 384, DAVOKItemMusic);
  // The lower part of the left edge clears the stage.
  Placement& out = r.place<objOutsideRoomStageClear>(-32, 512);
  out.yscale = 2;
}
