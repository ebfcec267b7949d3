// The dream world's first screens, rDuud1 to room63: spikes, lasers with
// their switches, the two rooms whose trigger sends a spike up the shaft, and
// the gravity room. Starts, exits and music stand where the stage puts them.
#include "assets/ids/duud.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stages/duud/room_look.h"

using namespace engine;
using namespace duud;

namespace {
// The trigger at the shaft's top and the spike it sends up the shaft.
void risingSpikeTrap(RoomDef& r) {
  r.place<objFreeTrigger>(32, 448, [](objFreeTrigger& t) { t.trg = 1; });
  r.place<objSpikeTriggerUp>(64, 576, [](objSpikeTriggerUp& s) {
    s.trg = 1;
    s.v = -4;
  });
}

// Spikes drawn nowhere that kill all the same, twice as tall as a spike.
void hiddenSpike(RoomDef& r, double x, double y) {
  Placement& p = r.place<objSpikeUp>(x, y, [](objSpikeUp& s) { s.visible = false; });
  p.yscale = 2;
}
}  // namespace

QLMR_ROOM(rDuud1) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#v..v..v..v..v..v..v..v.#",  //  1
      "#.......................#",  //  2
      "#...vv....vv....vv......#",  //  3  low over the pits: one jump, not two
      "#...................V...#",  //  4  the four lasers across the way
      "#...................V...#",  //  5
      "####................V...#",  //  6  the start ledge
      "#......^^..L..^^...^V....",  //  7  spikes between the pits; out to the right
      "####..####..####..#######",  //  8
      "####^^####^^####^^#######",  //  9
      "#########################",  // 10
      "#########################",  // 11
      "#########################",  // 12
      "#########################",  // 13
      "#########################",  // 14
      "#########################",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  }, 64, 160, trackSnowWorld, true);  // the start saves once it has made the Kid
  exitTo(r, 800, 224, room45);
}

// A loop round the room to a door in its middle: down past the trigger, the
// spike rising behind, low hops along the bottom past the dark lasers to the
// switch that swaps them, up the shaft from ledge to ledge, back along the top
// under the ceiling's spikes, and down through the lasers gone dark.
QLMR_ROOM(room45) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#######vvvvvvvvvvvvvvvvv#",  //  1
      "#######.................#",  //  2  back along the top: hop low
      "#######>................#",  //  3
      "#######]^....^..^..^....#",  //  4
      "#########HHHH#########..#",  //  5  the lit lasers in the hole down
      "#.....#v.............#..#",  //  6
      "#.....#......##########.#",  //  7
      ".xx...#........vv....#..#",  //  8  in from the left
      "####..#..............#.##",  //  9  the start ledge
      "#.....#.xSx...^...^..#..#",  // 10  the door stands on this floor
      "#.#####################.#",  // 11
      "#.............v.........#",  // 12
      "#............w.........##",  // 13  the dark lasers the switch lights
      "#....^..^..^.w..^..^.L.^#",  // 14
      "##.######################",  // 15  the pit of the rising spike
      "##.######################",  // 16
      "##.######################",  // 17
      "##.######################",  // 18
  }, 0, 256, trackSnowWorld);
  risingSpikeTrap(r);
  exitTo(r, 616, 296, room46, 1.5, 2.4375);
}

// The exit lies under the start ledge, so the way is a loop: left over the
// spiked post and under the ceiling's spikes and the cherry, down at the left,
// and back right along the low bottom to the drop.
QLMR_ROOM(room46) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#########################",  //  3
      "#########################",  //  4
      "#########################",  //  5
      "#########################",  //  6
      "#########################",  //  7
      "#vv..vvv.vvvvvvvvvvvvvvv#",  //  8  the ceiling's spikes: one jump, never two
      "#...........x...c......<#",  //  9
      "#........xSx.........x.<#",  // 10
      "#.......####....x..^.S.<#",  // 11
      "#..^^...####...^^..#...<#",  // 12  start on the right
      "#..######################",  // 13  the way down at the left
      "#..v........v.....x.....#",  // 14
      "#.S.x....c...x..........#",  // 15  back along the bottom under the low ceiling
      "#....^..xS.^...^....^^^^#",  // 16
      "#################.#######",  // 17  down to the exit
      "#################.#######",  // 18
  }, 672, 384, trackAAAAAA);
  exitTo(r, 544, 576, room47);
}

// Up the ledges to the switch that darkens the gate, left along the top over
// the pits, down the shaft and right to the lasers over the hole: a jump into
// the switch above them darkens them again for the fall. Then left along the
// bottom to the trigger: the spike rises from the exit beside the Kid's shaft.
QLMR_ROOM(room47) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#.....v...v...#.vvv.....#",  //  1
      "#.............V.........#",  //  2  the gate's lasers
      "#.............V.....xL..#",  //  3  the switch over the gap to the top
      "#..^^##^^##^^#######....#",  //  4  the top's pits; the way down at the left
      "#..###########vv........#",  //  5
      "#...v...!.....#.......###",  //  6
      "#.............#..^.....<#",  //  7
      "#.xSx.^....xL.#..###...<#",  //  8  the switch over the hole
      "##########hhhh#.........#",  //  9  the dark lasers the first switch lights
      "#.v..v...v....#.......###",  // 10
      "#.............#.....^^###",  // 11  the start ledge
      "#.............###########",  // 12
      "#.^..^^..^xSx^###########",  // 13
      "#.#######################",  // 14  the trigger over the shaft
      "#..######################",  // 15
      "#.<######################",  // 16
      "#..######################",  // 17
      "##.######################",  // 18  down out of the room once the spike is up
  }, 544, 352, trackSnowWorld);
  risingSpikeTrap(r);
  exitTo(r, 64, 608, room48);
}

// Three floors down, the lasers dark and lit by turns: over the spike under
// the switch that darkens the gate and the way down, through the low way
// whose switch lights them all again, up the ledges over the spike bed to the
// next switch, down the spiked shaft past one more, over the posts in the
// spikes, and a shot through the lit gate at the switch beyond it.
QLMR_ROOM(room48) {
  dreamRoom(r, {
      //0123456789012345678901234
      "######################..#",  //  0  dropped in from above
      "#..v.#.v..v......v.v!...#",  //  1
      "#....#........L.........#",  //  2  the switch over the spike
      "#....V..................#",  //  3  the gate
      "#..^.V.^..^^..^....^xSx.#",  //  4
      "#HH######################",  //  5  the lit lasers over the way down
      "#.....###.....v......xL.#",  //  6  the switch past the ledges
      "#.....###........#####..#",  //  7
      "#]....###........v.!....#",  //  8
      "#.....###....###........#",  //  9
      "#.xSx..L...^^^^^^^^^^...#",  // 10  the switch in the low way lights them all again
      "#####################HH##",  // 11  the lit lasers over the shaft
      "#...v..#.!vvvv.vvv..#..##",  // 12
      ".......#...........##>.<#",  // 13  out at the left
      "..Sx...#...........##>L<#",  // 14  the switch in the spiked shaft
      "###....#....##.....##>.<#",  // 15
      "###....V....##..##.##>.<#",  // 16  the gate: shoot the switch past it
      "###^#L.V..x^##^^##..S..##",  // 17
      "#########################",  // 18
  }, 704, 0, trackSnowWorld);
  exitTo(r, -32, 448, room49);
}

// Five lanes, each crossed the other way: left along the top under the
// ceiling spikes, down at the left, right past hanging spikes to the first
// save, down at the right, and so on to the bottom lane, which leads back
// under the walled-off exit's pocket and up into it.
QLMR_ROOM(room49) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#....vv....vv....vv.....#",  //  1
      "#.......................#",  //  2
      "#...^...^^....^^....^^...",  //  3  in at the right edge, left along the top
      "#...#####################",  //  4  down at the left
      "#........vv....vv......<#",  //  5
      "#......................<#",  //  6
      "#.....^^....^^....^^xSx.#",  //  7  right past the save
      "######################..#",  //  8  down at the right
      "#>.......vv...vv........#",  //  9
      "#>......................#",  // 10
      "#..^...^^..^^....^^..xSx#",  // 11  left
      "####..###################",  // 12  down near the left
      "#..#x.....vv...vv...vv.<#",  // 13  the exit's pocket, walled off
      "#..#Sx..^....^....^.....#",  // 14  right again
      "#..###################..#",  // 15  down at the right
      "#..>....vv.....vv.......#",  // 16
      "#.....^.....^.....^..xSx#",  // 17  left along the bottom and up into the exit
      "#########################",  // 18
  }, 768, 96, trackSnowWorld);
  exitTo(r, 40, 425, room51, 1.5, 2.41935);
}

QLMR_ROOM(room51) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#vvvv.v.v.v.v.v.v.v.v.vv#",  //  1
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#.......................#",  //  4
      "#.......................#",  //  5
      "..........^^^...........#",  //  6  out to the left
      "####....#######.^^.S....#",  //  7
      "#...............#####...#",  //  8
      "#.......................#",  //  9
      "#.......................#",  // 10
      "#.^^................S...#",  // 11
      "#.##...............###..#",  // 12
      "#......................^#",  // 13
      "######^^##^^^^##^^^^#####",  // 14  the start ledge at the left, under the hidden spike
      "#########################",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  }, 32, 416, trackAAAAAA);
  for (auto [x, y] : {std::pair{224.0, 256.0}, {128, 320}, {320, 192}, {384, 192}, {640, 128}}) hiddenSpike(r, x, y);
  exitTo(r, -32, 192, room60);
}

// Up the shaft from ledge to ledge, right along the top over the pits, back
// left over the spikes of the middle floor, and right again along the low way
// to the spiked shaft out of the room.
QLMR_ROOM(room60) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#...vv...vv...vv...vvvvv#",  //  1  the top: jump the pits from their near edges
      "#>.....................<#",  //  2
      "#>...S.................<#",  //  3
      "#>..###^^###^^###^^##..##",  //  4  the way down at the right
      "#...#vv##vvv##vvv##v#.vv#",  //  5
      "#.###..................<#",  //  6
      "#...#..................<#",  //  7
      "###.#...^..^...^^...^.S<#",  //  8
      "#...#..##################",  //  9  the way down at the left
      "#.###.v............vvv###",  // 10
      "#...#................<###",  // 11
      "###.#..S.^...^^..^.^^^###",  // 12
      "#...##############.######",  // 13
      "#.###############>.<#####",  // 14
      "#.^<#############>.<#####",  // 15  the start at the foot of the shaft
      "#################>.<#####",  // 16
      "#################>.<#####",  // 17  the spiked shaft out of the room
      "##################.######",  // 18
  }, 32, 480, trackSnowWorld);
  exitTo(r, 576, 608, room56);
}

// Six low lanes crossed by turns: hop the single floor spikes, walk under the
// hanging pairs, and take the switch at the fourth lane's end to darken the
// lasers across its way down.
QLMR_ROOM(room56) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#..######################",  //  0  dropped in from above
      "#.....vv...vv...vv...vvv#",  //  1
      "#...^....^....^....^....#",  //  2  right
      "######################..#",  //  3  down at the right
      "#vvv...vv...vv...vv.....#",  //  4
      "#....^....^....^....^..S#",  //  5  left from the save
      "#..######################",  //  6  down at the left
      "#.....vv...vv...vv...vvv#",  //  7
      "#...^....^....^....^....#",  //  8  right
      "######################..#",  //  9  down at the right
      "#.vv...vv...vv...vv.....#",  // 10
      "#L...^....^....^....^..S#",  // 11  left, the switch past the lasers
      "##HH#####################",  // 12  down through the lasers once dark
      "#.....vv...vv...vv...vvv#",  // 13
      "#^..^....^....^....^....#",  // 14  right
      "######################..#",  // 15  down at the right
      "#vvv...vv...vv...vv.....#",  // 16
      "#^^..^....^....^....^..S#",  // 17  left from the save to the door
      "#########################",  // 18
  }, 32, 0, trackSnowWorld);
  exitTo(r, 104, 488, room52, 1.5, 2.40625);
}

// Four lanes climbed by turns, each up a step through the gap at its far end:
// right from the start over single spikes, left over the pairs, right from the
// save under the small hanging spikes, and left along the top under the high
// spikes, where a full jump is deadly, to the stair up to the way out.
QLMR_ROOM(room52) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#..######################",  //  0  up out of the room
      "#....v...v...v...v......#",  //  1
      "#......................<#",  //  2
      "#..#...................<#",  //  3  the stair up to the way out
      "#...#..^..^^...^^.......#",  //  4  left along the top, under the high spikes
      "#####################...#",  //  5  up at the right
      "#>....v.....!!...v......#",  //  6
      "#>......................#",  //  7
      "#....S...^^...^^..^..#..#",  //  8  right from the save
      "#...#####################",  //  9  up at the left
      "#.......v....v....v....<#",  // 10
      "#......................<#",  // 11
      "#..#..^...^^...^^.......#",  // 12  left; the step up at the left
      "#####################...#",  // 13  up through the gap at the right
      "#####.v......v..........#",  // 14
      "#####...................#",  // 15
      "#####......^....^...^#..#",  // 16  the start, right first; the step up at the right
      "#########################",  // 17
      "#########################",  // 18
  }, 256, 512, trackAAAAAA);
  exitTo(r, 32, -32, room61);
}

// Right along the bottom past floor and ceiling spikes, up between the wall
// spikes, left along the middle lane, up at the left and right again from
// island to island over the spike bed under the spiked ceiling to the way out.
QLMR_ROOM(room61) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "####vvvvvvvvvvvvvvvvvvv##",  //  3  the spiked ceiling over the islands
      "#>......................#",  //  4
      "#>......................#",  //  5
      "#>.........##...........#",  //  6
      "#..............##.......#",  //  7
      "#......##..........##...#",  //  8
      "#..S..^^^^^^^^^^^^^^^^^..",  //  9  the spike bed; out to the right
      "#..######################",  // 10
      "#.......vv...vv.....vvv<#",  // 11
      "#......................<#",  // 12
      "#.S.^^....^^....^^.....<#",  // 13  left, up at the left
      "#####################...#",  // 14  up between the wall spikes at the right
      "#>vvv....vv....vv......<#",  // 15
      "#>.....................<#",  // 16
      "#.S...^^....^^.....^^..<#",  // 17  the start at the left, right first
      "#########################",  // 18
  }, 128, 544, trackSnowWorld);
  exitTo(r, 800, 288, room57);
}

// A start and an exit one above the other, and the room between them: right
// over the pits and the post whose switch darkens the gate, left over the
// spike pairs, then right and left again through the two low ways under
// their spikes to the gate before the exit.
QLMR_ROOM(room57) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#.........vvv...........#",  //  1  no jumping on the post
      "#.......................#",  //  2
      "#..........xLx..........#",  //  3  the switch on the post
      "#..........###..........#",  //  4
      "#..........###..........#",  //  5
      "#x......##.###..##......#",  //  6
      ".Sx^^..^##^###^^##^^....#",  //  7  in from the left
      "######################.<#",  //  8
      "#.vv..vv...v!....v.....<#",  //  9
      "#....................xx<#",  // 10
      "#.......^^....^^....^^S<#",  // 11
      "####..###################",  // 12
      "####......vvvv....vvvv..#",  // 13  walk under, hop between
      "####...^.......^........#",  // 14
      "#..V###################.#",  // 15  the exit behind the lit gate
      "#..V..vvvv....vvvv......#",  // 16
      "#..V^.......^.......^xSx#",  // 17
      "#########################",  // 18
  }, 0, 224, trackSnowWorld);
  exitTo(r, 40, 488, room68, 1.5, 2.4375);
}

// A climb of three short lanes up the left, crossed by turns past floor spikes and the
// ceiling spikes clear of them, the top lane right (the save beside the gap into it),
// and three lanes back down the right to the pit beside the start.
QLMR_ROOM(room68) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#####......v.....v....v.#",  //  1
      "#####...................#",  //  2
      "#####...................#",  //  3
      "#####.^.S......^...^....#",  //  4  the save left of the gap; right along the top
      "##########...########...#",  //  5  up at 10-12 | down at 21-23
      "#............#.v........#",  //  6
      "#............#>........<#",  //  7
      "#.....^..^...#.....^....#",  //  8  the climb: right | the descent: left
      "#...##########...########",  //  9  up at 1-3 | down at 14-16
      "#......v.....#...v....v.#",  // 10
      "#............#.........<#",  // 11
      "#...^^.......#......^...#",  // 12  left | right
      "##########...########...#",  // 13  up at 10-12 | down at 21-23
      "#>.v.........#>v........#",  // 14
      "#............#.........<#",  // 15
      "#.....^..^...#....^.^...#",  // 16  the start, right | left to the pit
      "##############.##########",  // 17  the pit
      "##############.##########",  // 18  the exit
  }, 64, 512, trackAAAAAA);
  exitTo(r, 448, 576, room62);
}

// A climb of five lanes, each crossed the other way past floor spikes and the
// ceiling spikes over the flat between them, up through the gap at its far end.
QLMR_ROOM(room62) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#################..######",  //  0  up out of the room
      "#>....v....v...v........#",  //  1
      "#........^...^..........#",  //  2  right along the top to the way out
      "#...#####################",  //  3  up at the left
      "#.......v....v......v..<#",  //  4
      "#......................<#",  //  5
      "#....^....^^...^^.xSx...#",  //  6  left
      "#####################...#",  //  7  up at the right
      "#>..v......v....v...v...#",  //  8
      "#>......................#",  //  9
      "#...xSx.^^...^^...^.....#",  // 10  right
      "#...#####################",  // 11  up at the left
      "#.......v....v......v..<#",  // 12
      "#......................<#",  // 13
      "#....^....^^...^^.xSx...#",  // 14  left
      "#####################...#",  // 15  up through the gap at the right
      "#........vv...vv....v...#",  // 16
      "#.xSx..^....^....^......#",  // 17  the start at the left, right first
      "#########################",  // 18
  }, 32, 544, trackSnowWorld);
  exitTo(r, 544, -32, room58);
}

// Every switch flips every laser, so the way is a ring of gates lit and dark by
// turns, each opened by the switch before it: right from the start under the
// lit ceiling, up the right shaft's ledges past the beams lit while climbing, left along the
// top, down the left shaft, right along the middle lane and down into the
// exit's lane, where the last switch hangs to be left alone.
QLMR_ROOM(room58) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#.www......#....HHH....<#",  //  1  the top lane, left: its ceiling lit till its switch
      "#>.........V...........<#",  //  2
      "#>...L..hh.V.^.L...S...<#",  //  3  the third switch; the fourth short of the left shaft
      "#.w.#################hhh#",  //  4  up out of the right shaft through the second gate
      "#>..#################...#",  //  5
      "#hhhw.......hw#HHH..#L..#",  //  6  down the left shaft through the fourth gate
      "#>............V.....##..#",  //  7
      "#>...S^^..^.L.V.h^^.#...#",  //  8  the middle lane, right: the fifth switch and gate
      "###################.#...#",  //  9
      "###########..L.#..vL#..##",  // 10  the sixth switch in the drop; the seventh hung over the last stretch
      "###########ww..w....#..w#",  // 11  the exit between the sixth gate and the beams the seventh lights
      "###########..hhw^HS.#..w#",  // 12  the exit's lane, left
      "######################.h#",  // 13  the right shaft: ledges by turns past the beams lit while climbing
      "#####################HHH#",  // 14  up into the right shaft through the first gate
      "##########..HHH.........#",  // 15  the bottom lane under the lit ceiling
      "##########.........w..#.#",  // 16
      "##########.S^...^.H^Lh#h#",  // 17  the start; the first switch lights the floor past it
      "#########################",  // 18
  }, 416, 544, trackSnowWorld);
  exitTo(r, 360, 328, room53, 1.5, 2.4375);
}

// Gravity turned over halfway, so both lower lanes are crossed twice: right
// along the start's lane and down at its end, left along the bottom to the
// arrow, then upside down back right along the bottom lane's ceiling, up
// through the drop, left along the start's lane's ceiling, and up by turns
// along the two lanes above to the way out.
QLMR_ROOM(room53) {
  dreamRoom(r, {
      //0123456789012345678901234
      "###.#####################",  //  0  up out of the room, falling upwards
      "#.........v.....v.......#",  //  1  left along the ceiling to the way out
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#####################...#",  //  4
      "#####################...#",  //  5
      "#####################...#",  //  6  up through the gap at the right
      "#...F....v.....v........#",  //  7  right along the ceiling from the save for turned gravity
      "#.......................#",  //  8
      "#...........^...........#",  //  9
      "#..######################",  // 10  up through the gap at the left
      "#...v.....v.....v.......#",  // 11  back left along the ceiling
      "#.......................#",  // 12
      "#......^.....^.....^....#",  // 13  the start, right along the floor
      "#####################...#",  // 14  down through the gap at the right, later up through it
      "#.......v.....v.........#",  // 15  back right along the ceiling
      "#.......................#",  // 16
      "#.D..^.....^.....^....S.#",  // 17  left along the floor to the arrow
      "#########################",  // 18
  }, 96, 416, trackAAAAAA);
  exitTo(r, 96, -32, room63);
}

// A ring of four lanes with every switch flipping every laser: from the start
// left along its lane and down at the left past the dark gate, right along the
// bottom into the first switch, which lights the gates behind and darkens the
// beams over the right shaft; up the shaft past the wall spikes and left along
// the lane above into the second switch, up at the left through the beams gone
// dark, and right along the top under lit beams, through the third switch,
// under the others now lit to the way out.
QLMR_ROOM(room63) {
  dreamRoom(r, {
      //0123456789012345678901234
      "#########################",  //  0
      "#..HHHHHH.w..hhhhhhhh...#",  //  1  the top lane's ceiling: lit up to the third switch, dark past it
      "#>........w............H.",  //  2  out to the right, past a beam only the third switch darkens
      "#....^..^.wL..^..^.^.####",  //  3  the third switch; the step up to the way out
      "#hh######################",  //  4  up into the top lane through the beams the second switch darkens
      "#....vw.....v...........#",  //  5
      "#.....w................<#",  //  6
      "#..S..w..^..L..^...^S...#",  //  7  the second switch in the lane above the start's
      "#####################...#",  //  8  up out of the right shaft
      "#......vw.......V.......#",  //  9  the lit gate keeps the start from the right shaft
      "#.......w.......V......<#",  // 10
      "#.......w.......V...##..#",  // 11  a ledge under the way up out of the shaft
      "#..^.^..w.^.S...V.^.....#",  // 12  the start, in the middle of its lane
      "#hh##################HHH#",  // 13  down at the left; up at the right through the beams the first switch darkens
      "#.....w.v......v........#",  // 14
      "#.....w.................#",  // 15
      "#...^.w..LS.^......^....#",  // 16  the bottom lane: its gate lights behind the first switch
      "#########################",  // 17
      "#########################",  // 18
  }, 384, 384, trackSnowWorld);
  exitTo(r, 800, 64, room59);
}
