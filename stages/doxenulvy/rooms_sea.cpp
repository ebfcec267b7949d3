// The upper half of the lighthouse stage: the seashore rooms, the cherry-filled
// side room and the dot-Kid secret, the shaft down to the flooded rooms, and the
// last room with the way out.
#include "assets/ids/doxenulvy.h"
#include "assets/rooms.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/doxenulvy/dotkid.h"
#include "stages/doxenulvy/platforms.h"
#include "stages/doxenulvy/rooms_common.h"
#include "stages/doxenulvy/scenery.h"
#include "stages/doxenulvy/sound.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace {

constexpr int kSky = 0xffffff;

// The bright rooms: white sky, drifting cloud overlay, sand ground, the music.
void seaside(RoomDef& r) {
  doxen::frame(r, kSky);
  BackgroundDef& b = r.backgrounds[0];
  b.visible = true;
  b.foreground = true;
  b.index = bgDoxen_Clouds;
  doxen::clouds(r);
  doxen::music(r, 272, -32, musDoxen);
}

void restorer(RoomDef& r) {
  r.place<objDoxen_DotkidRestorer>(-32, -96);
  r.place<objDoxen_DotkidRestorerMarker>(-64, -96);
}

void outside(RoomDef& r, double x, double y, double xs, double ys, int to) {
  doxen::smoothExit(r, objOutsideRoomChanger::kIndex, x, y, xs, ys, to);
}

}  // namespace

QLMR_ROOM(rDoxen1) {
  seaside(r);
  // Up the block and the pillar to the ring of cherries; the rock above bars
  // the way over it, so the way on is into the ring between two cherries and
  // out of its floor, past the still ones at its heart; then along the pit and
  // up past the diamond to the way on.
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    ".........################",  //  0  the rock over the ring
                    ".........################",  //  1
                    ".........################",  //  2
                    ".........################",  //  3
                    ".........################",  //  4
                    "..cc.c...################",  //  5  do not jump high
                    ".......#.................",  //  6  the pillar, by the ring
                    ".......#.................",  //  7
                    ".....###.................",  //  8  the block
                    "..Sc.###...c...........c.",  //  9  cherries at the ring's heart
                    "#########.....cccc...####",  // 10  do not double-jump under the bar
                    "#########..c.........####",  // 11
                    "#########............####",  // 12
                    "#########............####",  // 13
                    "#########c...c..c..######",  // 14  the step
                    "#########################",  // 15
                    "#########################",  // 16
                    "#########################",  // 17
                    "#########################",  // 18
                },
                bgDoxen_Sand);
  r.place<objPlayerStart>(0, 288);
  outside(r, 800, 288, 1, 1, rDoxen2);
  doxen::pathCherry(r, 592, 256, pathDoxen_r1c2, 4);
  doxen::pathCherry(r, 288, 400, pathDoxen_r1c1, 4);
  doxen::pathCherry(r, 432, 400, pathDoxen_r1c1, 4, 0.75);
  doxen::pathCherry(r, 288, 208, pathDoxen_r1c1, 4, 0.25);
  doxen::pathCherry(r, 432, 208, pathDoxen_r1c1, 4, 0.5);
}

QLMR_ROOM(rDoxen2) {
  seaside(r);
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    "ccccccccccccccccccccccccc",  //  0  a hedge of cherries overhead
                    "cccccccccccccccccccccc...",  //  1
                    ".........................",  //  2
                    ".c...c...c....c....c....c",  //  3
                    ".......................S.",  //  4
                    "..............c......####",  //  5  the ledge out
                    "........S.......c........",  //  6
                    ".......#####.........c...",  //  7
                    "......x...........##.....",  //  8  a clear jump over the first pit
                    "..S......................",  //  9
                    "#####cccc####cccc####cccc",  // 10  pits of cherries
                    "#####cccc####cccc####cccc",  // 11
                    "#####cccc####cccc####cccc",  // 12
                    "#########################",  // 13
                    "#########################",  // 14
                    "#########################",  // 15
                    "#########################",  // 16
                    "#########################",  // 17
                    "#########################",  // 18
                },
                bgDoxen_Sand);
  r.place<objPlayerStart>(0, 288);
  outside(r, -32, 288, 1, 1, rDoxen1);
  outside(r, 800, 0, 1.03, 19, rDoxen3);
}

QLMR_ROOM(rDoxen3) {
  seaside(r);
  r.instances.back().y = -36;  // this room's music stands a little higher
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    "ccccccccccccccccccccccccc",  //  0
                    "ccccccccccccccccccccccccc",  //  1
                    "...c..c..c..c.....c......",  //  2  curtains hanging from the hedge
                    "...c..c.....c.....c......",  //  3
                    ".S..........c.....c...c..",  //  4
                    "##..........c.....c......",  //  5  in from the ledge on the left
                    "##...c..................c",  //  6
                    "##........S...c...c.....c",  //  7
                    "##.......###.............",  //  8
                    "##..........c...c...x....",  //  9
                    "##.................S#####",  // 10  the way on, right
                    "##......ccc...ccc...#####",  // 11
                    "########ccc###ccc########",  // 12  the floor and its pits
                    "########ccc###ccc########",  // 13
                    "#########################",  // 14
                    "#########################",  // 15
                    "#########################",  // 16
                    "#########################",  // 17
                    "#########################",  // 18
                },
                bgDoxen_Sand);
  r.place<objPlayerStart>(0, 128);
  outside(r, -32, 0, 1.03, 19, rDoxen2);
  outside(r, 800, 288, 1, 1, rDoxen4);
  doxen::pathCherry(r, 100, 300, pathDoxen_r3c1, 3.5);
  doxen::pathCherry(r, 228, 276, pathDoxen_r3c2, 3);
  doxen::pathCherry(r, 228, 328, pathDoxen_r3c2, -3);
}

// Over the cherry that sweeps the ledge's end onto the pillar, through the
// rising one into the loop of the next, which circles the island while the Kid
// waits on it; out onto the ledge, then down through the pit's loop into the
// hole, or over the ledge's cherry onto the way on, where the last pair sweeps.
QLMR_ROOM(rDoxen4) {
  seaside(r);
  restorer(r);
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    ".........................",  //  0
                    ".........................",  //  1
                    ".........................",  //  2
                    ".........................",  //  3
                    ".........c.....c.........",  //  4  do not jump high over the loop
                    ".........................",  //  5
                    "......x..................",  //  6
                    "......S..................",  //  7  the pillar, over the sweeping cherry
                    "......##....#......c.....",  //  8  the island inside the cherry's loop
                    "......##.........###.....",  //  9  the ledge out of the loop
                    "####..##c.c.c....###..c..",  // 10  in from the left
                    "####..########...........",  // 11  the rock under the loop
                    "####..########...........",  // 12
                    "####..########...........",  // 13
                    "####..########...........",  // 14
                    "####..########...........",  // 15
                    "####..########........c..",  // 16
                    "####cc#########c....#####",  // 17  the pit, and the way on
                    "################..#######",  // 18  the hole down to the secret
                },
                bgDoxen_Sand);
  r.place<objPlayerStart>(0, 288);
  outside(r, -32, 288, 1, 1, rDoxen3);
  outside(r, 800, 480, 1, 2.06, rDoxen5);
  outside(r, 496, 592, 2.5, 1.5, rDoxenSecret);
  doxen::pathCherry(r, 564, 578, pathDoxen_r4c6, 5, -1, 1001, true);
  doxen::pathCherry(r, 112, 288, pathDoxen_r4c1, 5, -1, 1001);
  doxen::pathCherry(r, 208, 352, pathDoxen_r4c2, 5, -1, 1001);
  doxen::pathCherry(r, 512, 272, pathDoxen_r4c3, 5, 0.25, 1001);
  doxen::pathCherry(r, 480, 240, pathDoxen_r4c4, 5, 0.25, 1001);
  doxen::pathCherry(r, 640, 368, pathDoxen_r4c5, 5, -1, 1001);
  doxen::pathCherry(r, 680, 552, pathDoxen_r4c6, 5, 0.5, 1001, true);
}

// Straight down the hole for the Kid. The dot Kid goes on: through the
// crawlway under the rock, up the chimney behind it to the foothold and the
// slot; back from the secret he walks the top and drops down the outside.
QLMR_ROOM(rDoxen5) {
  seaside(r);
  restorer(r);
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    "#######################.#",  //  0  the slot up to the secret
                    "#######################.#",  //  1
                    "#.......................#",  //  2
                    "#......................##",  //  3  a foothold under the slot
                    "#.......................#",  //  4
                    "#........../#########...#",  //  5  the top walk, down the outside from its left end
                    "#...................###.#",  //  6
                    "#...................#...#",  //  7
                    "#...................#...#",  //  8
                    "#...................#.###",  //  9
                    "#....#####\\.........#...#",  // 10  a ledge too high to climb back to
                    "#..............######...#",  // 11
                    "#..............########.#",  // 12  the chimney behind the rock
                    "#..............######...#",  // 13
                    "####...........######...#",  // 14
                    "#..............######.###",  // 15
                    "...............######...#",  // 16
                    "......./####\\...........#",  // 17  dunes, and the crawlway under the rock
                    "###.#####################",  // 18  the hole down
                },
                bgDoxen_Sand);
  // The crawlway's roof: 16 pixels of room under it, enough for the dot Kid only.
  Placement& roof = r.place<objBlock>(480, 544);
  roof.xscale = 6;
  roof.yscale = 0.5;
  doxen::halfTiles(r, 480, 544, 6);
  // The slot's floor: a lip the dot Kid slips under and the Kid does not.
  Placement& lip = r.place<objBlock>(736, 48);
  lip.xscale = 0.75;
  lip.yscale = 0.5;
  r.place<objPlayerStart>(48, 528);
  outside(r, -32, 496, 1, 1.75, rDoxen4);
  outside(r, 48, 592, 3, 1.5, rDoxen_DescentToHell);
  r.place<objOutsideRoomChanger>(744, -32, [](objOutsideRoomChanger& c) {
    c.roomTo = rDoxenDotkidSecret;
    c.warpX = 48;
    c.warpY = 600;
  });
}

QLMR_ROOM(rDoxenSecret) {
  seaside(r);
  restorer(r);
  doxen::ground(r,
                {
                    "###############...#######",  //  0  down from the hole above
                    "###############...#######",  //  1
                    "###############...#######",  //  2
                    "##................#######",  //  3  the tunnel: only the dot Kid fits under its roof
                    "##...##########.....cccc#",  //  4  a cherry tree right of the fall, a pit below it
                    "##......c.c.c.c.....cccc#",  //  5
                    "#####.....c..c......cccc#",  //  6
                    "##.......c.ccc......cccc#",  //  7
                    "##.###..............cccc#",  //  8
                    "##c.........c.......cccc#",  //  9  room to climb onto the block
                    "##.....###..c.c.....#####",  // 10
                    "##.c........c....S....c##",  // 11  the way to the swap
                    "##.###...#########..#####",  // 12  where he lands, and a gap over cherries to hop
                    "##....c.c.c.c.c#cccccc###",  // 13
                    "##cc.c.c.c.c.c.#cccccc###",  // 14
                    "##ccccccccccccc##########",  // 15
                    "#########################",  // 16
                    "#########################",  // 17
                    "#########################",  // 18
                },
                bgDoxen_Sand);
  // The tunnel's floor is a half block high: 16 pixels of room, the dot Kid's way up.
  Placement& floor = r.place<objBlock>(160, 112);
  floor.xscale = 11.5;
  floor.yscale = 0.5;
  // The shaft's left side, half a cell thick, so the shaft lines up with the hole above.
  for (double y : {0.0, 128.0}) {
    Placement& side = r.place<objBlock>(480, y);
    side.xscale = 0.5;
    side.yscale = y == 0 ? 3 : 7;
  }
  // A foothold near the top of the shaft, to one side of the way down: the dot
  // Kid jumps out from it with speed enough to climb out of the hole above.
  Placement& foothold = r.place<objBlock>(544, 40);
  foothold.yscale = 0.5;
  // A ledge at the tunnel's end, and a step up in the shaft to jump out from.
  Placement& step = r.place<objBlock>(560, 64);
  step.xscale = 0.5;
  step.yscale = 0.5;
  doxen::halfTiles(r, 160, 112, 12);
  doxen::halfTiles(r, 560, 64, 0.5);
  doxen::halfTiles(r, 544, 40, 1);
  r.place<objPlayerStart>(496, 16);
  r.place<objDoxen_DotkidSwap>(640, 376);
  outside(r, 496, -32, 2.5, 1.5, rDoxen4);
}

QLMR_ROOM(rDoxenDotkidSecret) {
  seaside(r);
  restorer(r);
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    "#########################",  //  0
                    "#.......................#",  //  1
                    "#.......................#",  //  2
                    "#.......................#",  //  3
                    "#.......................#",  //  4
                    "#.......................#",  //  5
                    "#.......................#",  //  6
                    "#.......................#",  //  7
                    "#.......................#",  //  8
                    "#.......................#",  //  9
                    "#.......................#",  // 10
                    "#.......................#",  // 11
                    "#......###..............#",  // 12  a ledge a jump up from the start's step
                    "#.......................#",  // 13
                    "#.#.....................#",  // 14  the step of the start, above the way in from below
                    "#.......c.c.c.c.c.......#",  // 15
                    "#.......................#",  // 16
                    "#..######################",  // 17  out through the floor, left
                    "#..######################",  // 18
                },
                bgDoxen_Sand);
  r.place<objPlayerStart>(72, 416);
  r.place<objVashmereSecretItem>(304, 536, [](objVashmereSecretItem& s) { s.itemID = 8; });
  r.place<objOutsideRoomChanger>(16, 592, [](objOutsideRoomChanger& c) {
    c.roomTo = rDoxen5;
    c.warpX = 748;
    c.warpY = 4;
  }).xscale = 2;
  r.instances.back().yscale = 1.5;
}

QLMR_ROOM(rDoxen_DescentToHell) {
  doxen::frame(r, kSky);
  for (int i : {1, 2}) {
    BackgroundDef& b = r.backgrounds[i];
    b.visible = true;
    b.foreground = true;
    b.index = bgDoxen_CloudsFade;
  }
  BackgroundDef& thick = r.backgrounds[3];
  thick.visible = true;
  thick.foreground = true;
  thick.index = bgDoxen_CloudsFadeThick;
  doxen::clouds(r);
  doxen::music(r, 272, -32, musDoxen);
  restorer(r);
  r.place<objDoxen_Wind>(-32, -128);
  r.place<objDoxen_WindMarker>(-64, -128);
  // Three lanes down by turns: right along the top under its hanging spikes,
  // left along the middle over the pair at the hole, right along the bottom
  // and off its end.
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    "#.....###################",  //  0  in from the hole above
                    "#.........v.....v.......#",  //  1  the top lane, right
                    "#.......................#",  //  2
                    "#.......................#",  //  3
                    "#......^.....^.....^....#",  //  4
                    "#####################...#",  //  5  down at the right
                    "#..............vv.......#",  //  6  the middle lane, left
                    "#......................<#",  //  7
                    "#.......................#",  //  8
                    ".......^^...^......^....#",  //  9  the start point stands by the left edge
                    "###...###################",  // 10  down at the left
                    "##.........v............#",  // 11  the bottom lane, right
                    "##>.....................#",  // 12
                    "##......................#",  // 13
                    "##......^.....^.........#",  // 14
                    "##################.......",  // 15  off its end and down to the way on
                    "##################.......",  // 16
                    "##################.......",  // 17
                    "##################.......",  // 18
                },
                bgDoxen_Rock);
  r.place<objPlayerStart>(0, 288);
  r.place<objPlayerStart>(96, 0);
  outside(r, 48, -32, 3, 1.5, rDoxen5);
  Placement& down = r.place<objOutsideRoomChanger>(560, 592, [](objOutsideRoomChanger& c) { c.roomTo = rDoxenHell1; });
  down.xscale = 8;
  down.yscale = 1.5;
}

QLMR_ROOM(rDoxen_Clear) {
  seaside(r);
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    ".........................",  //  0
                    ".........................",  //  1
                    ".........................",  //  2
                    ".........................",  //  3
                    ".........................",  //  4
                    ".........................",  //  5
                    ".........................",  //  6
                    ".........................",  //  7
                    ".........................",  //  8
                    ".........................",  //  9
                    ".........................",  // 10
                    ".........................",  // 11
                    ".........................",  // 12
                    "........#########........",  // 13  the top of the climb
                    ".......###########.......",  // 14
                    "......#############......",  // 15
                    ".....###############.....",  // 16
                    "....#################....",  // 17
                    "...###################...",  // 18
                },
                bgDoxen_Brick);
  r.place<objPlayerStart>(384, 384);
  r.place<objDoxen_Save>(384, 384);
  r.place<objWarpStageClear>(384, 288);
}
