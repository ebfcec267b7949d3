// The castle's gray half: five rooms crossed left to right, and the hall of
// the glitch warp. Every edge exit sits on the rows its neighbour enters by.
#include "assets/ids/davok.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_spikes.h"
#include "stages/davok/decor.h"
#include "stages/davok/glitch.h"
#include "stages/davok/jumpspikes.h"
#include "stages/davok/room_look.h"

using namespace engine;
using namespace davok;

namespace {
template <class T>
void behindTiles(RoomDef& r, double x, double y, double depth) {
  r.place<T>(x, y, [depth](T& i) { i.depth = depth; });
}
}  // namespace

QLMR_ROOM(DAVOKGray1) {
  castleRoom(r, Half::Gray, gray1Map(), 32, 512, DAVOKGrayMusic);
  edgeExit(r, 800, {32, 64}, DAVOKGray2);
  // Inside the pillar: hidden, and deadly all the same.
  for (auto [x, y] : {std::pair{440.0, 160.0}, {432, 128}, {440, 96}})
    behindTiles<objSpikeLeft>(r, x, y, kBehindTiles);
}

QLMR_ROOM(DAVOKGray2) {
  castleRoom(r, Half::Gray, gray2Map(), 0, 64, DAVOKGrayMusic);
  edgeExit(r, -32, {32, 64}, DAVOKGray1);
  edgeExit(r, 800, {128, 160, 192, 224}, DAVOKGray3);
  r.place<DAVOKPlatformGray2>(384, 576, [](DAVOKPlatformGray2& p) { p.h = 2; });
  behindTiles<object232>(r, 672, 32, kBehindTiles);
  behindTiles<objSpikeRight>(r, 124, 128, kBehindTiles2);
  behindTiles<objSpikeRight>(r, 124, 256, kBehindTiles2);
  behindTiles<objSpikeLeft>(r, 164, 192, kBehindTiles2);
}

QLMR_ROOM(DAVOKGray3) {
  castleRoom(r, Half::Gray, gray3Map(), 0, 224, DAVOKGrayMusic);
  edgeExit(r, -32, {128, 160, 192, 224}, DAVOKGray2);
  edgeExit(r, 800, {0, 32, 64}, DAVOKGray4);
}

QLMR_ROOM(DAVOKGray4) {
  castleRoom(r, Half::Gray, gray4Map(), 0, 64, DAVOKGrayMusic);
  edgeExit(r, -32, {0, 32, 64}, DAVOKGray3);
  edgeExit(r, 800, {32, 64}, DAVOKGray5);
  behindTiles<objSpikeRight>(r, 683, 320, kBehindTiles2);
  behindTiles<objSpikeRight>(r, 683, 288, kBehindTiles2);
}

QLMR_ROOM(DAVOKGray5) {
  castleRoom(r, Half::Gray, gray5Map(), 0, 64, DAVOKGrayMusic);
  edgeExit(r, -32, {32, 64}, DAVOKGray4);
  edgeExit(r, 800, {512, 544}, DAVOKEndGray);
  behindTiles<object232>(r, 16, 32, kBehindTiles2);
}

QLMR_ROOM(DAVOKEndGray) {
  castleRoom(r, Half::Gray, endGrayMap(), 0, 544, DAVOKGrayMusic);
  edgeExit(r, -32, {512, 544}, DAVOKGray5);
  // The only way on: high in the middle, at double size.
  Placement& w = r.place<DAVOKGlitchWarp>(368, 80, [](DAVOKGlitchWarp& g) { g.roomTo = DAVOKStartRed; });
  w.xscale = 2;
  w.yscale = 2;
}
