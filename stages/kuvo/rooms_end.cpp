// The way to the saucer: the stairs whose gate opens once every floating orb is
// shot, the hangar where the saucer rises (its director doubles as the save
// point, and a parked saucer left on the floor plan takes no part), and the
// dock at the end, whose warp is there only once the saucer is down.
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/decorations.h"
#include "stages/kuvo/boss.h"
#include "stages/kuvo/orbs.h"
#include "stages/kuvo/room_look.h"
#include "stages/kuvo/station.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace kuvo;
using stagemap::scaled;

QLMR_ROOM(rKuvo_bossStairs) {
  stationRoom(r);
  hull(r, {
              "#########################",  //  0
              ".V......................#",  //  1  the way on, gated until the orbs are shot
              ".V......................#",  //  2
              ".V......................#",  //  3
              ".V......................#",  //  4
              "###########\\............#",  //  5  the stairs up from the way in
              "############\\...........#",  //  6
              "#############\\..........#",  //  7
              "##############\\..........",  //  8  the way in
              "###############\\......S..",  //  9
              "#########################",  // 10
              "#########################",  // 11
              "#########################",  // 12
              "#########################",  // 13
              "#########################",  // 14
              "#########################",  // 15
              "#########################",  // 16
              "#########################",  // 17
              "#########################",  // 18
          });
  exitTo(r, 800, 256, 1, 2, rKuvo_12);
  exitTo(r, -32, 32, 1, 4, rKuvo_boss);
  // Six orbs hang over the stairs; the gate drops when the last is shot.
  for (const auto& o : {std::pair{560.0, 300.0}, {640.0, 300.0}, {420.0, 200.0}, {120.0, 140.0}, {200.0, 140.0},
                        {280.0, 140.0}})
    r.place<objSphere_Kuvo_Intro>(o.first, o.second);
  r.place<objTobbShootIndicator>(704, 224);
  r.place<objPlayerStart>(768, 288);
}

QLMR_ROOM(rKuvo_boss) {
  stationRoom(r);
  hull(r, {
              "#########################",  //  0
              ".w.....................w.",  //  1  the way on | the gates | the way in
              ".w.....................w.",  //  2
              ".w.....................w.",  //  3
              ".w.....................w.",  //  4
              "####...............######",  //  5
              "#.......................#",  //  6  the hangar
              "#.......................#",  //  7
              "#.......................#",  //  8
              "#....###.........###....#",  //  9
              "#.......................#",  // 10
              "#.......................#",  // 11
              "#.......................#",  // 12
              "####.................####",  // 13
              "#.......................#",  // 14
              "#....#..................#",  // 15  a step up to the left ledge
              "#\\...................../#",  // 16
              "##\\.................../##",  // 17
              "#########################",  // 18
          });
  exitTo(r, 800, 32, 1, 4, rKuvo_bossStairs);
  exitTo(r, -32, 32, 1, 4, rKuvo_lastRoom);
  // The fight's saucer is the director's; this one is gone at once.
  r.place<objUfo_Kuvo>(384, 384, [](objUfo_Kuvo& u) { u.instance_destroy(); });
  // Drawn like a save point in the hangar, below the gap: shot from the drop.
  r.place<objEvent_Kuvo>(400, 208);
  r.place<objPlayerStart>(768, 128);
}

QLMR_ROOM(rKuvo_lastRoom) {
  stationRoom(r);
  hull(r, {
              "#########################",  //  0
              "#........................",  //  1  the dock, entered from the hangar
              "#........................",  //  2
              "#........................",  //  3
              "#........................",  //  4
              "#########################",  //  5
              "#########################",  //  6
              "#########################",  //  7
              "#########################",  //  8
              "#########################",  //  9
              "#########################",  // 10
              "#########################",  // 11
              "#########################",  // 12
              "#########################",  // 13
              "#########################",  // 14
              "#########################",  // 15
              "#########################",  // 16
              "#########################",  // 17
              "#########################",  // 18
          });
  exitTo(r, 800, 32, 1, 4, rKuvo_boss);
  scaled<objFreeTrigger>(r, 672, 32, 1, 4, [](objFreeTrigger& t) { t.trg = 69; });
  r.place<objSpikeTriggerUpHarmless_Kuvo>(656, 608, [](objSpikeTriggerUpHarmless_Kuvo& s) {
    s.trg = 69;
    s.v = 0;
    s.h = 0;
    s.dir = 90;
    s.spd = 47;
  });
  r.place<objWarpStageClear>(560, 80, [](objWarpStageClear& w) {
    if (!(global.bossDead_Kuvo > 0.5)) w.instance_destroy();
  });
  r.place<objPlayerStart>(736, 128);
}
