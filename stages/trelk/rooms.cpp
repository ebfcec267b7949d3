// White Hell: four screens of white walls on black, played with a shadow that
// walks the Kid's path two seconds late (the last room has a mirror image a
// layer below instead). Walls are invisible blocks under the stage's tiles;
// sliding spikes hide in them (they are drawn behind the tiles) until their
// trigger lets them out.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/objPlayMusic.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/stage_map.h"
#include "stages/trelk/shadow.h"
#include "stages/trelk/traps.h"

using namespace engine;

namespace {

using Spots = std::initializer_list<std::pair<double, double>>;

void look(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = 0;
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
}

void walls(RoomDef& r, const std::vector<std::string>& rows) {
  stagemap::build(r, rows, bTrelkTileset1, {});
}

// Plain spikes in the stage's sprite, frame held.
template <class T>
void spikes(RoomDef& r, int sprite, Spots at) {
  for (auto [x, y] : at)
    r.place<T>(x, y, [sprite](T& s) {
      s.sprite_index = sprite;
      s.image_index = 0;
      s.image_speed = 0;
    });
}

void pathSpike(RoomDef& r, double x, double y, int sprite, int path, double trg = 0, double frame = 0) {
  r.place<objTrelkpathspike>(x, y, [=](objTrelkpathspike& s) {
    s.sprite_index = sprite;
    s.path = path;
    s.trg = trg;
    s.image_index = frame;
  });
}

void trigger(RoomDef& r, double x, double y, double xs, double ys, double trg, double frame) {
  stagemap::scaled<objTrelktrigger>(r, x, y, xs, ys, [=](objTrelktrigger& t) {
    t.trg = trg;
    t.visible = true;
    t.image_index = frame;
  });
}

void save(RoomDef& r, double x, double y) {
  r.place<objSave>(x, y, [](objSave& s) { s.sprite_index = sprTrelkSave; });
}

void exitWarp(RoomDef& r, double x, double y) {
  r.place<objWarpAutosaveNext>(x, y, [](objWarpAutosaveNext& w) { w.sprite_index = sprTrelkWarp; });
}

void music(RoomDef& r, double x, double y) {
  r.place<objPlayMusic>(x, y, [](objPlayMusic& m) { m.BGM = musTrelkNew; });
}

// The shadow, its trail and the clocks, placed out of the way.
void shadowKit(RoomDef& r, double x, double y) {
  r.place<objTrelkGenerateShadow>(x, y);
  r.place<objTrelkGenerateClock>(x, y + 32);
  r.place<objTrelkShadowTrail>(x, y + 64);
}

}  // namespace

// The Kid climbs to the secret in the corridor above the start, jumps the spiked
// stair into the tunnel, drops onto the first trigger (which opens the shaft),
// touches the shaft's top trigger (which opens the floor jaw) and leaves by the
// bay on the right. The tunnel's trigger closes it behind him; the last trigger
// lifts the block between the corridor and the shaft.
QLMR_ROOM(rTrelkRoom1) {
  look(r);
  walls(r, {
               "#########################",  //   0
               "#########################",  //  32
               "#########################",  //  64
               "#########################",  //  96
               "#########################",  // 128
               "#########################",  // 160
               "#########################",  // 192
               "#########################",  // 224
               "#########################",  // 256
               "#...............#########",  // 288
               "#..................######",  // 320
               "#...#############..######",  // 352
               "#..................######",  // 384
               "##.................######",  // 416
               "#.............###.#######",  // 448
               "#...#........###........#",  // 480
               "#...........####........#",  // 512
               "#########################",  // 544
               "#########################",  // 576
           });
  TileDef mark;  // the one tile of the second sheet, over the start
  mark.background = bTrelkBackground7;
  mark.x = 64;
  mark.y = 256;
  mark.depth = stagemap::kTileDepth;
  r.tiles.push_back(mark);

  r.place<objPlayerStart>(64, 512);
  spikes<objSpikeUp>(r, sprTrelkUpspike, {{416, 448}, {384, 480}, {352, 512}});
  pathSpike(r, 480, 448, sprTrelkUpspike, 1);
  pathSpike(r, 448, 448, sprTrelkLeftspike, trelk::kStoredTrelk1);
  pathSpike(r, 480, 352, sprTrelkDownspike, 2);
  save(r, 304, 512);
  pathSpike(r, 576, 480, sprTrelkDownspike, 1, 2);
  pathSpike(r, 576, 512, sprTrelkUpspike, 2, 2);
  exitWarp(r, 656, 496);
  pathSpike(r, 576, 352, sprTrelkLeftspike, trelk::kStoredTrelk1, 1);
  pathSpike(r, 544, 352, sprTrelkRightspike, 51, 1);
  music(r, 112, 96);
  r.place<objTrelkblockpath>(512, 320, [](objTrelkblockpath& b) {
    b.image_index = 2;
    b.trg = 3;
  });
  r.place<objVashmereSecretItem>(192, 336, [](objVashmereSecretItem& s) { s.itemID = 26; });
  trigger(r, 544, 320, 2, 1, 2, 10);
  trigger(r, 576, 384, 1, 2, 0, 10);
  trigger(r, 544, 480, 1, 2, 1, 10);
  trigger(r, 608, 480, 1, 2, 3, 10);
  shadowKit(r, 32, 32);
}
