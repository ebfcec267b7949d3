#pragma once
// The castle's maps, 25 by 19 cells. A red room is walked the other way from
// its gray twin, on a plan of its own with jump spikes written in (d hanging,
// u standing, m small); the red rooms not yet given their own plan lay jump
// spikes over their twin's map instead.
//
// Legend (besides the common marks of stages/stage_map.h): c cherry of the
// room's half, o wall light, C candelabrum standing on the cell below, H wall
// whose column of cells is one tall block.
#include <string>
#include <vector>

namespace davok {

using Map = std::vector<std::string>;

// Three floors worked back and forth: right along the bottom under a ceiling
// of spikes, up beside the right wall, back left along the middle hopping low
// under more spikes and a cherry, up at the left wall, and right along the top
// over the pillar to the exit ledge. The three hidden spikes stand on the
// pillar's left face, in columns 13 and 14.
inline const Map& gray1Map() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "#vvvvvvvvvv........vv....",  //  1
      "#>....o...............i..",  //  2
      "#>.........j...###..#####",  //  3
      "#>j............###.j!vvv#",  //  4
      "#...Sx^^....^..###.i^^^^#",  //  5
      "#...#####################",  //  6
      "#....vvvvvvv...vvvv.vv.<#",  //  7
      "#...........c..........<#",  //  8
      "###....................<#",  //  9
      "#^^^.i..i...^^..ixS.....#",  // 10
      "####################....#",  // 11
      "#vvvvvvvvvvvvvvvvvv...j.#",  // 12
      "#...........o...........#",  // 13
      "#...........c.........%##",  // 14
      "#......................<#",  // 15
      "#.C.i..^^..iSx^^..i.i^^^#",  // 16
      "#########################",  // 17
      "########################%",  // 18
  };
  return m;
}

// Three floors worked down from the top right: left under the ceiling's spikes
// and over the pillar that hides its spikes (columns 13 and 14), down the hole
// by the left wall, right through the middle hall under its floating blocks,
// down its far hole and back left under the low spikes, onto the step where
// the passage waits.
inline const Map& red1Map() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "#vvvdvvvvvvvv..vvvdddvv..",  //  1  exit to the right
      "#>.......!......c...x..S.",  //  2
      "#>j..................####",  //  3  exit ledge
      "#>...........##......!!<#",  //  4
      "#...^^^.uu^^i##....^...<#",  //  5
      "#...#####################",  //  6
      "#>..vvvvvvddddvvvvvvvv!<#",  //  7
      "#>........%!!%j.i..i...<#",  //  8
      "#>...j.c..........c....<#",  //  9
      "#>.......ii..........x.<#",  // 10
      "#>S..^^...x^^.........^^#",  // 11
      "###################...###",  // 12
      "#vvvvvv...........v...v<#",  // 13
      "#>.......j...j...c...oc<#",  // 14
      "#>.i.............%..j..<#",  // 15
      "#^mm###..^^...^i..ix..S<#",  // 16
      "#########################",  // 17
      "#########################",  // 18
  };
  return m;
}

// The item room, on its own plan and under its endless air jumps: right from
// the arrival along the bottom hall from floating block to block, in on foot
// under the low wall and up the right shaft between its spiked walls, back left
// along the middle hall, up the left shaft and right along the top over the
// pillar to the item; down the spiked shaft beside the pillar and left to the
// door. The blocks are where a jump can start again from the ground, so each
// hop has a step or two to spare. The hidden spikes stand on the pillar's
// left face, in columns 13 and 14.
inline const Map& itemMap() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "#v..vvvvvvv.....vv.......",  //  1  the item beyond the right edge's gap
      "#>Sx.!.!.............i.i.",  //  2
      "#>.............#...######",  //  3
      "#..<#i.i%.i%...#>.<######",  //  4
      "#>..#^^^^^^^^..#>.<######",  //  5
      "#..<###########>..#######",  //  6
      "#>....!.!.............!!H",  //  7
      "#........c........[.c..<H",  //  8
      "#>%..%.c..%....]c......<H",  //  9
      "#^^^^^^^^^^^^^^....^%..<H",  // 10
      "###############>..<H>..<H",  // 11
      "Hvvvvvvvvvvvvvv.!.<H>..<H",  // 12
      "H>.!..............cH>c.<H",  // 13
      "H.xSx..................<H",  // 14
      "H.........i.%i..i%%%%.i<H",  // 15
      "H.uu...i^^^^^^^^^^^^^^^^H",  // 16
      "#########################",  // 17
      "########################%",  // 18
  };
  return m;
}

// Three floors worked back and forth, then a climb: right along the top under
// the ceiling's spikes, down the hole into the floor below and back left over
// its spikes and minis, down the hole by the left wall onto the ledge, off it
// onto the waiting platform, which carries the Kid right over the spiked floor
// and under the low spikes, then up the shaft by the right wall from ledge to
// ledge, through the gap on the refresher's jump and out along the exit ledge.
// The hidden spikes stand in the left wall at rows 4 and 8; the third juts out
// over the left hole.
inline const Map& gray2Map() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "....vvv.....vvvv..#######",  //  1  way back to the left
      "..............o...#######",  //  2
      "#####Sxx^^%..i....#######",  //  3
      "##############...##vvvvv.",  //  4  exit to the right, rows 4 to 7
      "#####vvvv.c.vv...#...c...",  //  5
      "#####.........o..#.......",  //  6
      "#####............#....ii.",  //  7
      "#####...^^%.ii.xS#..#####",  //  8  the gap up to the exit ledge
      "#####...##########.j.!!!#",  //  9
      "###>....vvvvvvvvv#......H",  // 10
      "###>.............#.....<H",  // 11
      "###>Sx.ii........#.....<H",  // 12
      "###>######.......###...<H",  // 13
      "###>........c....#]....<H",  // 14
      "###>..........####].....H",  // 15
      "###...........vvvv...####",  // 16
      "###>................c...#",  // 17
      "###^^^^^^^^^.^^^^^^^^^^^#",  // 18  the platform waits at column 12
  };
  return m;
}

// In at the right, down the spiked shaft onto the waiting platform, which
// carries the Kid left along the spike bed under a jaw of spikes (a jump there
// kills), up the chimney by the left wall from ledge to ledge, right along the
// shelf under the hanging jump spikes (a hop pulls them in), up through the
// hole by its refresher on the double jump and left along the top. Every jump
// pulls the jump spikes in or lets them out, so the mini before the floor's
// three is crossed with a double hop, which leaves them in.
inline const Map& red2Map() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "..............x.#########",  //  1  exit to the left, rows 1 and 2
      "..i.uuu.i.u...xS#########",  //  2
      "############..###########",  //  3
      "##vvvvddddvv..vddddv#ddd.",  //  4  way back to the right, rows 4 to 7
      "##.......c.....c..c.#..!.",  //  5
      "##............uuuuui#xo..",  //  6
      "##....###############.Sx.",  //  7
      "####..###############...#",  //  8
      "##.j..###############>.<#",  //  9
      "##..#################>.<#",  // 10
      "##....###############>.<#",  // 11
      "####..###############>.<#",  // 12
      "##....###############>.<#",  // 13
      "#...##vddvddvvddvddvv...#",  // 14
      "#...!!.c..c...c.....c...#",  // 15
      "###...vvvvvvvvvvvvvvv...#",  // 16
      "#.......................#",  // 17
      "###^^^^^^^^^^^^^^^^^^^^^#",  // 18
  };
  return m;
}

// Along the top over a spiked pit, down the hole before the spiked wall into
// the hall below, right under a spiked block hopping its minis, and up the
// shaft by the right wall, ledge by ledge, to the exit in the top right corner.
inline const Map& gray3Map() {
  static const Map m = {
      //0123456789012345678901234
      "########################.",  //  0
      "#vvvvvvvvvvvvvvvv........",  //  1
      "#......o........<#.......",  //  2
      "#...............<#...####",  //  3
      "................<#....vv#",  //  4
      "................<#......#",  //  5
      "..........c.....<###....#",  //  6
      "...i..........^^<#vv....#",  //  7
      "######^^####..####....###",  //  8
      "#vvvvv##vvvv..vvvv....vv#",  //  9
      "#>....................o<#",  // 10
      "#>................##...<#",  // 11
      "#>.....%%%........!!...<#",  // 12
      "#>.....vvv.....###.....<#",  // 13
      "#>.............vvv....###",  // 14
      "#>....................!!#",  // 15
      "#^^^^^^^^^C^Sx.i.i.i..^^#",  // 16
      "#########################",  // 17
      "#########################",  // 18
  };
  return m;
}

// In at the top right, left along the top under the ceiling's jump spikes
// (one jump pulls them up and the floor's spikes down, so the Kid walks on
// where they stood), down the hole, right through the middle hall over its
// pits, down its far hole, back left along the bottom and up the shaft past
// its wall spikes, ledge by ledge, out under the hanging spikes on the left.
inline const Map& red3Map() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "#vvvvvvvv..vvvvvvdddddd..",  //  1  exit to the right, rows 0 to 2
      "#>.c.....................",  //  2
      "#>....^^u..uuuuuuu.^^..S.",  //  3
      ".####%###..##############",  //  4  way back to the left, rows 4 to 7
      "...dd####..ddddvvvvvvv###",  //  5
      ".....#>!!..............<#",  //  6
      ".....#>...............c<#",  //  7
      "#..j.#......x..........<#",  //  8
      "#>.###.S^x...^^..uu.i.i<#",  //  9
      "#..j<###############..###",  // 10
      "###.<#vvvvvvddvvvvvv..vv#",  // 11
      "#>!..#..........!......<#",  // 12
      "#>.###.................<#",  // 13
      "#...<#.................<#",  // 14
      "###.......xS.x.....o...<#",  // 15
      "#^..^m....i^..uu..^i..^^#",  // 16
      "#########################",  // 17
      "#########################",  // 18
  };
  return m;
}

// Down and back up: in at the top left, where the spiked top bars the way
// across, down the hole into the shaft lined with spikes, dodging its
// cherries, along the bottom from block to block over the spiked floor in
// short hops under a ceiling of minis (low enough that a full jump is a
// death, high enough that a hop has room), and up the right shaft from ledge
// to ledge, side to side between its spiked walls, out over the battlements
// and their minis. The hidden spikes stand in the right wall at rows 9 and 10.
inline const Map& gray4Map() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "vvvvvvvvv................",  //  1  ways on both sides
      ".So..^^^^^^^^^^^....i.oi.",  //  2
      "H#...###########>...%%###",  //  3  the hole down: columns 2 to 4
      "H>..<###########>.#######",  //  4
      "H>..[###########...<#####",  //  5
      "H]c.<#############.<#####",  //  6
      "H>..<###########]...#####",  //  7
      "H>..<###########>.#######",  //  8
      "H]..<###########...<#####",  //  9
      "H>c.<#############.<#####",  // 10
      "H>..<###########>j..#####",  // 11
      "H>..<###########>.#######",  // 12
      "#....!!!!!!!!!!!..c<#####",  // 13
      "#>..c.....o.....##.<#####",  // 14
      "#]..................#####",  // 15
      "#]...%.c%..%.c%...#######",  // 16
      "#SC^^^^^^^^^^^^^..^<#####",  // 17
      "#########################",  // 18
  };
  return m;
}

// In at the top right, over the floor's jump spikes as the jump that sinks
// them pulls the ceiling's in, down the shaft ledge by ledge, left along the
// bottom past the first lever and up the left shaft to the second, whose
// spike shoots up through the top; along the passage under its hanging
// spikes, up the slot by its save, where the refresher in its mouth gives a
// third jump over the spike beside it, and left along the top, out at the
// top left.
inline const Map& red4Map() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "c!vvddvvdd...vv##vvddddvv",  //  1
      ".u..ii..i^.^..<##..iuu...",  //  2
      "############.####..######",  //  3
      "############.###>...<####",  //  4
      "#>...vdd####.####]o.[####",  //  5
      "#.....im.xxS.######.<####",  //  6
      "###..############>v.[####",  //  7
      "#>!..<###########>.uc####",  //  8
      "#].c.[###########].######",  //  9
      "#].##############>.<#####",  // 10
      "#>...[###########]...####",  // 11
      "#]...[############.######",  // 12
      "####..!vvdvvv!vvvv..v!v<H",  // 13
      "#>....c.c..c%].....[%c.[H",  // 14
      "#].........jv.......!..<H",  // 15
      "#^^..mmuu^^m...^^m.iS^^^H",  // 16
      "#########################",  // 17
      "#########################",  // 18
  };
  return m;
}

// Three halls worked down in turn: right along the top under a ceiling of
// spikes and minis, over its spikes and block; down the chute by the right
// wall between its spikes; left along the middle over the long spiked pit by
// its stepping block; down the chute by the left wall; right along the bottom
// from pillar to pillar over the spike bed, onto the save's ledge and down to
// the exit.
inline const Map& gray5Map() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "....vv!!!vvv!!vv!!!vvv..#",  //  1  way back to the left
      ".S..o.....c............<#",  //  2
      "###x...................<#",  //  3
      "###%...^....%....^..i..<#",  //  4
      "#####################...#",  //  5
      "#vvv!!!vvvvv...vv!vvv...#",  //  6
      "#>.................c...<#",  //  7
      "#>.....................<#",  //  8
      "#>..........%..........<#",  //  9
      "#>.C.^^...^^^^^^...ixS.x#",  // 10
      "#>.%#####################",  // 11
      "#>.v!!vv!!vv!!vv!vvv!vvv#",  // 12
      "#>.......c.............<#",  // 13
      "#>..........j...xSxi.%.<#",  // 14
      "#>............%%####...<#",  // 15
      "####..##..##c........%...",  // 16  exit to the right, rows 16 and 17
      "####^^##^^##^^^^^^^^.....",  // 17
      "#########################",  // 18
  };
  return m;
}

// Three floors worked back and forth, the gray twin's way turned round. In at
// the bottom right and left over the spike bed by its pillar to the low gate,
// whose jaws of jump spikes open on a jump and shut on the next: the Kid walks
// through on an odd count and must not jump inside. Up the left chute from
// ledge to ledge past the spikes on its wall, right along the middle hall over
// the minis that sink on a jump and the spiked pit, up the right chute, and
// back left along the top through a gate of its own and up onto the exit
// ledge.
inline const Map& red5Map() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "...!!vvv####>vvvv!!vvvvv#",  //  1  way back to the left
      "......c<####...c.......<#",  //  2
      "##......dddd...........<#",  //  3
      "##...^^.uuu...^^.i.xSx.j#",  //  4  the top gate: columns 8 to 11
      "######################..#",  //  5
      "#>...!!!....vvv!vv...!j<#",  //  6
      "#>.....................<#",  //  7
      "#>.Sxmm....%mmmmm.^....<#",  //  8
      "#..#####..^##############",  //  9  the pit: columns 8 to 10
      "#.#######################",  // 10
      "#.<#vvvv#####vvvvvvvvvvv#",  // 11
      "#..#...<#####>.........<#",  // 12
      "#.<#...<#####>.....o...<#",  // 13
      "#......<#####..........<#",  // 14
      "##......#####..........<#",  // 15
      "#>......ddddd....[%]...[.",  // 16  exit to the right, rows 16 and 17
      "#>...m^.uuuuu.^^^^%^^Sx..",  // 17  the bottom gate: columns 8 to 12
      "#########################",  // 18
  };
  return m;
}

// A short hall: up the steps to the glitch warp in the middle of the ceiling.
inline const Map& endGrayMap() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "H.......................H",  //  1
      "H.......................H",  //  2
      "H.......................H",  //  3
      "H.....o............o....H",  //  4
      "H.......................H",  //  5
      "H.........#####.........H",  //  6
      "H.......................H",  //  7
      "H.....###...............H",  //  8
      "#.............###.......H",  //  9
      "#...###.................H",  // 10
      "#.......................H",  // 11
      "#.###.............###...H",  // 12
      "#.......................H",  // 13
      "#.....C.............C...H",  // 14
      ".............###........H",  // 15
      "........................H",  // 16  way back to the left
      "........................H",  // 17
      "#########################",  // 18
  };
  return m;
}

// The red half's first room: the Kid appears on the trigger high up and leaves
// low on the left.
inline const Map& startRedMap() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "H.......................H",  //  1
      "H....o.............o....H",  //  2
      "H.......................H",  //  3
      "H.......................H",  //  4  the Kid's ledge is set apart
      "H.......................H",  //  5
      "H.......................H",  //  6
      "H.......###.....###.....H",  //  7
      "H.......................H",  //  8
      "#....###...........###..H",  //  9
      "#.......................H",  // 10
      "#.###.................##H",  // 11
      "#.......................H",  // 12
      "#.....C.......C.........H",  // 13
      "#.......................H",  // 14
      "#.......................H",  // 15
      "........................H",  // 16  exit to the left
      "........................H",  // 17
      "#########################",  // 18
  };
  return m;
}

// The last room: in at the bottom right, out at the left edge's foot.
inline const Map& gGroomMap() {
  static const Map m = {
      //0123456789012345678901234
      "#########################",  //  0
      "H.......................H",  //  1
      "H...o.......o.......o...H",  //  2
      "H.......................H",  //  3
      "H.......................H",  //  4
      "H.......................H",  //  5
      "H.......................H",  //  6
      "H.......................H",  //  7
      "H.......................H",  //  8
      "#.......................H",  //  9
      "#.......................H",  // 10
      "#...........C...........H",  // 11
      "#.......................H",  // 12
      "#..........######.......H",  // 13
      "#.........#######.......H",  // 14
      "#........########.......H",  // 15
      "........#########.......H",  // 16  out to the left
      "........#########.......H",  // 17
      "#########################",  // 18
  };
  return m;
}

}  // namespace davok
