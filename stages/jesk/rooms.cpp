// The rising-water stage's rooms without much ground: the two intro rooms, the
// boss room, the secret room and the clear room. Anchors stand where the stage
// puts them; the maps around them are laid out so each room plays from its
// start to its exit.
#include <string>

#include "assets/ids/jesk.h"
#include "assets/rooms.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/jesk/block.h"
#include "stages/jesk/boss.h"
#include "stages/jesk/flippers.h"
#include "stages/jesk/room_look.h"
#include "stages/jesk/secret_boss.h"
#include "stages/jesk/switch.h"

using namespace engine;
using namespace jesk;

namespace {

// Both intro rooms teach the flipper in three shots. From the floor one drops
// the Kid up onto the roof; upside down along it over the hanging spike, the
// one by the wall that hangs from the roof lets him fall onto the far floor, if
// he shoots it from its end and not over the pit. Walked under the wall, the
// third one on the far floor's end drops him up onto the roof past the wall,
// the only way out by the right edge.
void introRoom(RoomDef& r, const char* firstLine) {
  stageRoom(r);
  map(r, {
             "#########################",  //  0  the roof walked upside down
             "H...........v...H........",  //  1
             "H...............H........",  //  2
             "H...............H........",  //  3
             "H...............H........",  //  4
             "H...............H.......H",  //  5  the right edge shut below the roof's way out
             "H...............H.......H",  //  6
             "H.......................H",  //  7
             "H.......................H",  //  8
             "H.......................H",  //  9
             "H....#..................H",  // 10
             "########.....##########.H",  // 11  the pit before the far floor, and after it
             "........................H",  // 12
             "........................H",  // 13
             "........................H",  // 14
             "........................H",  // 15
             "........................H",  // 16
             "........................H",  // 17
             "........................H",  // 18
         });
  r.place<objBlock>(0, -32).xscale = 25;  // a lid over the room
  r.place<objPlayerStart>(32, 320);
  r.place<objSaveVHard>(96, 320);
  // Shot from the floor's end, it drops the Kid up onto the roof.
  r.place<objJeskShootFlipperL>(320, 320);
  // Shot upside down at the roof's end by the wall, it lets him fall onto the far floor.
  r.place<objJeskShootFlipperR>(480, 32);
  // Shot from a jump on the far floor past the wall, it drops him up onto the
  // roof again; it stands over the line of the floors' shots.
  r.place<objJeskShootFlipperL>(704, 288);
  // Out of every line of fire: shot by no bullet the route sends.
  r.place<objJeskShootFlipperL>(736, 160);
  std::string text = std::string(firstLine) + "\nif they're giving you a headache.";
  r.place<objSign>(624, 320, [text](objSign& s) {
    s.sprite_index = sprJeskSign;
    s.textColor = 16777215;
    s.signText = text;
  });
  r.place<objOutsideRoomChanger>(800, 0, [](objOutsideRoomChanger& c) { c.roomTo = rJeskStage1; }).yscale = 19;
}

}  // namespace

QLMR_ROOM(rJeskIntro) {
  introRoom(r, "Press SKIP to slow the visual effects");
  pulsingBackdrop(r);
}

// Nothing leads here: the intro with the steady tunnel and the music stopped.
QLMR_ROOM(room465) {
  introRoom(r, "Press SKIP to slow the visual effects,");
  steadyBackdrop(r, 0.1);  // the music table does not name it, so the music stops
}

// The fight of the switches: walls, the start block and its save, the first
// switch and the controller that runs the rest.
QLMR_ROOM(rJeskStage3) {
  stageRoom(r);
  r.place<objJeskBlock>(0, 0).yscale = 19;
  r.place<objJeskBlock>(768, 0).yscale = 19;
  r.place<objJeskBlock>(384, 320, [](objJeskBlock& b) { b.special = 1; });
  r.place<objSaveVHard>(384, 288);
  r.place<objSaveBlocker>(352, 288);
  r.place<objSaveBlocker>(416, 288);
  r.place<objJeskEpicTrigger>(400, 240, [](objJeskEpicTrigger& t) { t.trg = 0; });
  pulsingBackdrop(r);
  r.place<objJeskBossControllerThing>(0, -32);
  r.place<objPlayerStart>(384, 288);
}

// No floor: the Kid hangs in a frame of two blocks, two flippers and four
// spikes that the controller keeps around him.
QLMR_ROOM(rJeskSecret) {
  stageRoom(r);
  steadyBackdrop(r, 1);
  r.place<objJeskSecretBossControllerThingImSorryDulva>(0, 0);
  r.place<objPlayerStart>(384, 288);
  auto frameBlock = [&](double x, double xx) {
    r.place<objJeskBlock>(x, 272, [xx](objJeskBlock& b) {
       b.special = 1;
       b.xx = xx;
       b.yy = -32;
     }).yscale = 2;
  };
  frameBlock(432, 32);
  frameBlock(336, -64);
  r.place<objJeskShootFlipperR>(368, 272, [](objJeskShootFlipperR& f) {
     f.cd = -1;
     f.xx = -32;
     f.yy = -32;
   }).yscale = 2;
  r.place<objJeskShootFlipperL>(400, 272, [](objJeskShootFlipperL& f) {
     f.cd = -1;
     f.xx = 0;
     f.yy = -32;
   }).yscale = 2;
  r.place<objSpikeUp>(336, 240, [](objSpikeUp& s) { jeskSetSpikeOffset(s, -64, -64); });
  r.place<objSpikeUp>(432, 240, [](objSpikeUp& s) { jeskSetSpikeOffset(s, 32, -64); });
  r.place<objSpikeDown>(336, 336, [](objSpikeDown& s) { jeskSetSpikeOffset(s, -64, 32); });
  r.place<objSpikeDown>(432, 336, [](objSpikeDown& s) { jeskSetSpikeOffset(s, 32, 32); });
  // Launched across the room once in the middle of the fight.
  r.place<objVashmereSecretItem>(-128, -96, [](objVashmereSecretItem& s) { s.itemID = 25; });
  r.place<objWarp>(0, 0, [](objWarp& w) { w.roomTo = rJeskStage7; });
  r.place<objJeskSecretExit>(32, 0);
}

// The three waters stretched across the room, falling through them to the clear.
QLMR_ROOM(rJeskClear) {
  stageRoom(r);
  steadyBackdrop(r, -0.2);
  map(r,
      {
          "AAAAAACCCCCCRRRRRRAAAAAAA",  //  2
          "RRRRRRRRCCCCCCCCAAAAAAAAA",  //  3
          "RRRRRRAAAAAARRRRRRCCCCCCC",  //  4
          "AAAAAACCCCCCRRRRRRAAAAAAA",  //  5
          "RRRRRRRRCCCCCCCCAAAAAAAAA",  //  6
          "RRRRRRAAAAAARRRRRRCCCCCCC",  //  7
          "AAAAAACCCCCCRRRRRRAAAAAAA",  //  8
          "RRRRRRCCCCCCAAAAAACCCCCCC",  //  9
          "AAAAAAAAAAAAAAAAAAAAAAAAA",  // 10: one band across the whole room
          "AAAAAACCCCCCRRRRRRAAAAAAA",  // 11
          "RRRRRRAAAAAACCCCCCAAAAAAA",  // 12
          "RRRRRRAAAAAARRRRRRCCCCCCC",  // 13
          "AAAAAAAACCCCCCCCRRRRCCCRR",  // 14
          "RRRRRRCCCCCCAAAAAACCCCCCC",  // 15
          "CCCCCCAAAAAARRRRRRCCCCCCC",  // 16
          "AAAAAACCCCCCRRRRRRAAAAAAA",  // 17
      },
      0, 64);
  // The four plain walls around the room.
  r.place<objBlock>(-32, -32).yscale = 21;
  r.place<objBlock>(800, -32).yscale = 21;
  r.place<objBlock>(0, -32).xscale = 25;
  r.place<objBlock>(0, 576).xscale = 25;
  r.place<objPlayerStart>(384, 0);
  r.place<objWarpStageClear>(384, 480);
}
