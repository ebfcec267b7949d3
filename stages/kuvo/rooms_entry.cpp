// The station's entry: the airlock hall where the Kid arrives, with the hull's
// upper passage above it that leads from the next room's hidden alcove down
// into a sealed chamber holding the stage's first secret.
#include "assets/ids/kuvo.h"
#include "assets/rooms.h"
#include "gimmicks/field_beams.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/kuvo/room_look.h"
#include "stages/kuvo/sound.h"
#include "stages/kuvo/station.h"

using namespace engine;
using namespace kuvo;

QLMR_ROOM(rKuvo_1) {
  stationRoom(r);
  hull(r, {
              "#########################",  //  0
              "#########################",  //  1
              "....................#####",  //  2  the upper passage, from the alcove next door
              "....................#####",  //  3
              "################....#####",  //  4  its floor, open over the chamber
              "################.....####",  //  5
              "#..............#....#####",  //  6  hall | chamber with a ledge
              "#..............#.....####",  //  7
              "...............##########",  //  8  the way on, to the left
              "...............##########",  //  9
              "...##.......##.##########",  // 10
              "#########################",  // 11
              "#########################",  // 12
              "#########################",  // 13
              "#########################",  // 14
              "#########################",  // 15
              "#########################",  // 16
              "#########################",  // 17
              "#########################",  // 18
          });
  exitTo(r, -32, 256, 1, 3, rKuvo_2);
  exitTo(r, -32, 96, 1, 1.03226, rKuvo_2);
  r.place<objSFX_Kuvo>(272, 320, [](objSFX_Kuvo& s) { s.snd = sndSpacedoorClose_Kuvo; });
  r.place<objVashmereSecretItem>(560, 224, [](objVashmereSecretItem& i) {
    i.itemID = 2;
    i.visible = false;
  });
  Placement& reveal = r.place<objBlockTurnVisible_Kuvo>(-32, 96, [](objBlockTurnVisible_Kuvo& b) {
    b.helmet = 1;
    b.visible = false;
  });
  reveal.xscale = 2;
  Placement& low = r.place<objRedBeam>(-32, 96, [](objRedBeam& b) { b.visible = false; });
  low.xscale = 8;
  r.place<objPlayerStart>(272, 320);
}
