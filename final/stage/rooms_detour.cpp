// The Last Door, second room: the villain's "puzzly" detour. Long scrolling
// halls (areas 1, 3, 6, 15) alternate with runs of fixed screens: the eye
// chamber of area 4, the snake bridge, the void and orb maze of area 6 with its
// troll block, the two Pandora boxes that alone lead into areas 7 and 8, the
// side screen 8.5, the stacked pairs 9/10 and 11/12 climbed on path platforms,
// the troll column and the colour and snake puzzles of area 15, the shaft of
// area 16, the flip screens 18 to 21 under orb rain, and the eye gate and the
// cannon pit before the villain's second scene.
//
// Where the Kid stands on triggers 13 and 14 at once (they touch at x 14864),
// the one placed first wins: 14 is placed before 13, so the seam belongs to the
// screen ahead of a Kid going right, and to area 13 only once he is clear of 14.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "final/blocks/cannons.h"
#include "final/blocks/clones.h"
#include "final/blocks/colour.h"
#include "final/blocks/eyes.h"
#include "final/blocks/propellers.h"
#include "final/blocks/snake.h"
#include "final/blocks/spawners.h"
#include "final/gimmicks/box.h"
#include "final/gimmicks/bubble.h"
#include "final/gimmicks/hidden_blocks.h"
#include "final/gimmicks/platforms.h"
#include "final/stage/stage_kit.h"
#include "final/stage/story.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "star/free_roam_eye.h"
#include "star/room_kit.h"
#include "star/shadow_spikes.h"

using namespace engine;
using finalstage::area;
using finalstage::hiddenKiller;
using finalstage::Orbs;
using finalstage::trigger;
using starroom::block;
using starroom::row;
using starroom::save;

namespace {

using U = objMirvoShadowSpikeU;

// A trigger as tall as a passage whose floor is at f.
void gate(RoomDef& r, double x, double f, double index) { trigger(r, x, f - 96, 32, 96, index); }
// A floor from x0 to x1 with its top at f, and a ceiling at c.
void hall(RoomDef& r, double x0, double x1, double f, double c) {
  block(r, x0, f, x1 - x0, 32);
  block(r, x0, c, x1 - x0, 32);
}

// A switch strip from y down to the floor at f.
void colourSwitch(RoomDef& r, double x, double y, double newMax, double f) {
  Placement& p = r.place<objMirvoChangeColorBlockGlobals>(x, y, [newMax](objMirvoChangeColorBlockGlobals& c) {
    c.start_id = 0;
    c.new_max = newMax;
  });
  p.yscale = std::ceil((f - y) / 32);
}

// Blocks of the cycle's colours in turn, n of them from x, w cells each.
void colourBridge(RoomDef& r, double x, double y, int n, int w, int colours) {
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < w; ++c) {
      double bx = x + (i * w + c) * 32;
      switch (i % colours) {
        case 0: r.place<objMirvoColorBlockRed>(bx, y); break;
        case 1: r.place<objMirvoColorBlockBlue>(bx, y); break;
        case 2: r.place<objMirvoColorBlockGreen>(bx, y); break;
        default: r.place<objMirvoColorBlockYellow>(bx, y); break;
      }
    }
}

struct PortalRow {
  double x, y, amount, scale, delay, separation;
  double areaX, areaY;  // the spawn area that opens it
};

void portals(RoomDef& r, std::initializer_list<PortalRow> rows) {
  for (const PortalRow& p : rows) {
    r.place<objMirvoDarkClonePortal>(p.x, p.y, [p](objMirvoDarkClonePortal& c) {
      c.clone_amnt = p.amount;
      c.clone_scale = p.scale;
      c.clone_initial_delay = p.delay;
      c.clone_seperation = p.separation;
    });
    Placement& a = r.place<objMirvoDarkCloneSpawnArea>(p.areaX, p.areaY);
    a.yscale = 3;
  }
}

struct EyeGroup {
  double num;
  std::initializer_list<std::pair<double, double>> eyes;
  double blockX, blockY, cells, target;
};

void eyeGroup(RoomDef& r, const EyeGroup& g, bool coded) {
  for (auto [x, y] : g.eyes) {
    if (coded)
      r.place<objMirvoEye>(x, y, [n = g.num](objMirvoEye& e) { e.num = n; });
    else
      r.place<objMirvoEye>(x, y);
  }
  Placement& b = r.place<objMirvoEyeBlock>(g.blockX, g.blockY, [n = g.num, t = g.target](objMirvoEyeBlock& e) {
    e.num = n;
    e.target = t;
  });
  b.xscale = b.yscale = g.cells;
}

// A Pandora box with the area that wakes it, and its key on the way in.
void pandora(RoomDef& r, double x, double y, double newCam, double areaX, double areaY, double areaW, double areaH,
             double keyX, double keyY) {
  // The area's sprite has its origin at its centre: placed at the corner it
  // missed its box and took the camera from a Kid who never woke one.
  r.place<objMirvoPandoraBoxArea>(areaX + areaW / 2, areaY + areaH / 2, [areaW, areaH](objMirvoPandoraBoxArea& a) {
    a.image_xscale = areaW / 32;
    a.image_yscale = areaH / 32;
  });
  if (newCam != -1)
    r.place<objMirvoPandoraBox>(x, y, [newCam](objMirvoPandoraBox& b) { b.new_cam_index = newCam; });
  else
    r.place<objMirvoPandoraBox>(x, y);
  r.place<objMirvoPandoraKey>(keyX, keyY);
}

void snake(RoomDef& r, double x, double y, double id, double length, double scale, double dir) {
  Placement& p = r.place<objMirvoSnakeBlock>(x, y, [=](objMirvoSnakeBlock& s) {
    s.snake_id = id;
    s.snake_length = length;
    s.travel_spd = 2;
    s.scale = scale;
    s.direction = dir;
  });
  p.xscale = p.yscale = scale;
}

// A snake's way from its head at (x, y), heading `dir`, over cells of `cell`
// px: moves such as "R6 D4" (a heading and a count of cells). A marker stands
// in the middle of each cell where the heading changes, and an end marker in
// the last one when `end` is set.
void snakeWay(RoomDef& r, double x, double y, char heading, double cell, std::string_view moves, bool end) {
  auto marker = [&](char d) {
    const double mx = x - 16, my = y - 16;
    switch (d) {
      case 'R': r.place<objMirvoSnakeBlockDirRight>(mx, my); break;
      case 'L': r.place<objMirvoSnakeBlockDirLeft>(mx, my); break;
      case 'U': r.place<objMirvoSnakeBlockDirUp>(mx, my); break;
      default: r.place<objMirvoSnakeBlockDirDown>(mx, my); break;
    }
  };
  for (size_t i = 0; i < moves.size();) {
    const char d = moves[i++];
    int n = 0;
    while (i < moves.size() && moves[i] >= '0' && moves[i] <= '9') n = n * 10 + (moves[i++] - '0');
    while (i < moves.size() && moves[i] == ' ') ++i;
    if (d != heading) marker(d);
    heading = d;
    x += (d == 'R' ? cell : d == 'L' ? -cell : 0) * n;
    y += (d == 'D' ? cell : d == 'U' ? -cell : 0) * n;
  }
  if (end) r.place<objMirvoSnakeBlockEnd>(x - 16, y - 16);
}

// ---- Areas 1 to 5 ---------------------------------------------------------------------
void areas1to5(RoomDef& r) {
  // Area 1, F 1376: the long hall from the start; the sixth eye and the stray
  // snake hide over its ceiling.
  block(r, 256, 768, 32, 640);
  block(r, 288, 1376, 2368, 32);
  // Ours: the sixth eye hung over the ceiling, out of any shot's reach. Ledges
  // climb the hall's left end to a hole in the ceiling, and a loft beside the
  // hole, out of the line of the eye's burst, lifts the Kid to its level.
  block(r, 288, 768, 320, 32);
  block(r, 672, 768, 1984, 32);
  block(r, 416, 1248, 96, 32);
  block(r, 576, 1120, 96, 32);
  block(r, 416, 992, 96, 32);
  block(r, 576, 864, 96, 32);
  block(r, 672, 736, 128, 32);
  r.place<objPlayerStart>(320, 1344);
  trigger(r, 288, 1280, 96, 96, 1);
  row<U>(r, 896, 1344, 3);
  block(r, 1216, 1248, 96, 128);
  save(r, 1600, 1344);
  gate(r, 1600, 1376, 1);
  row<U>(r, 1984, 1344, 4);
  block(r, 2304, 1312, 64, 64);
  gate(r, 2592, 1376, 1);
  finalstage::straySnake(r, 592, 592);
  // A portal left at its defaults, its spawn area at the room's top edge, far
  // over the loft's highest jump, so it never opens.
  r.place<objMirvoDarkClonePortal>(448, 64);
  r.place<objMirvoDarkCloneSpawnArea>(384, 0).yscale = 3;
  hiddenKiller(r, 288, 1408, 2368, 32);
  // High in the hall, over a jump from the floor and from the block.
  r.place<objMirvoBubble>(832, 960);
  r.place<objMirvoBubble>(2016, 944);

  // Area 2, F 1568: one screen down, round the expanding ring.
  hall(r, 2656, 3456, 1568, 864);
  gate(r, 2688, 1568, 2);
  block(r, 2880, 1440, 96, 128);
  gate(r, 3328, 1568, 2);
  // Ours: the run off the ring's block to area 3 was bare floor. The roof rises in an arch lined with voids
  // from a cell over the Kid's head at either end: a jump is safe only under its crown.
  for (int i = 0; i < 10; ++i) {
    const double x = 3104 + 32.0 * i, y = 1472 - 32.0 * std::min(i, 9 - i);
    block(r, x, 896, 32, y - 896);
    finalstage::voidLine(r, finalstage::Shape::diamond, x, y, 1, 0, 0);
  }

  // Area 3, F 1728: a colour hall and a Pandora arena.
  // The floor breaks for the bridge: red, blue and green spans over the pit's unseen killer.
  block(r, 3360, 1728, 480, 32);
  block(r, 4416, 1728, 1344, 32);
  block(r, 3360, 1184, 2400, 32);
  // Tall enough to catch a Kid still on area 2's floor, which runs on over it: a
  // Kid who missed it kept area 2's view, and the bridge beyond it stayed culled.
  trigger(r, 3392, 1440, 32, 288, 3);
  colourSwitch(r, 3680, 1504, 2, 1728);
  colourBridge(r, 3856, 1744, 6, 3, 3);
  hiddenKiller(r, 3840, 1792, 576, 32);
  // Ours: from the bridge to the box's arena the floor ran bare. Four maces hang from the roof on stems, a
  // cell apart: a rock core ringed by voids, the lowest a cell over the Kid's head, so he walks under them.
  for (double x : {4448.0, 4576.0, 4704.0, 4832.0}) {
    block(r, x + 32, 1216, 32, 352);
    block(r, x + 32, 1600, 32, 32);
    finalstage::voidLine(r, finalstage::Shape::diamond, x + 32, 1568, 2, 0, 64);
    finalstage::voidLine(r, finalstage::Shape::diamond, x, 1600, 2, 64, 0);
  }
  gate(r, 4640, 1728, 3);
  save(r, 4640, 1696);  // in the area's trigger, so a restart finds its view
  pandora(r, 5248, 1696, -1, 4960, 1280, 640, 448, 4864, 1696);  // 20 by 14 cells
  gate(r, 5728, 1728, 3);

  // Area 4, F 1600: five eyes round the chamber, any five of six open its block.
  // Ours: the block floated over area 5's floor and the high eyes hung out of a
  // shot's reach. The floor runs on to the block, which is the one way through a
  // wall hanging from area 5's ceiling; a step and a ledge at the left end and a
  // step at the right bring the high eyes into the line of fire, clear of the spokes.
  hall(r, 5760, 6336, 1600, 1152);
  block(r, 6336, 1600, 224, 128);
  block(r, 6496, 1248, 64, 288);
  block(r, 5760, 1600, 32, 128);
  gate(r, 5792, 1600, 4);
  block(r, 5824, 1536, 64, 32);  // the step under the first eye
  block(r, 5920, 1408, 96, 32);  // its ledge: the first eye standing, the spokes' eye from a jump
  block(r, 6336, 1472, 64, 32);  // the last eye from a jump, out of the line of its burst
  // Five eyes round the chamber; with the sixth, above area 1, any five open the block.
  eyeGroup(r, {0, {{864, 624}, {5840, 1392}, {6016, 1536}, {6160, 1312}, {6304, 1536}, {6480, 1392}}, 6528, 1568, 2, 5},
           false);

  // Area 5, F 1696: the snake bridge over a pit into area 6.
  hall(r, 6560, 7952, 1696, 1248);
  block(r, 6336, 1248, 224, 32);
  gate(r, 6592, 1696, 5);
  save(r, 6592, 1664);
  hiddenKiller(r, 7984, 2144, 1024, 32);
  // The pit's floor under the snake bridge shows, teeth up.
  finalstage::voidLine(r, finalstage::Shape::triangleUp, 7984, 2144, 12, 32, 0);
  finalstage::voidLine(r, finalstage::Shape::diamond, 8368, 2144, 5, 32, 0);
  gate(r, 7184, 1696, 5);
  // Ours: the walk to the snake was bare floor; rock hangs from the roof in
  // four pillars, spikes at their feet a cell over the Kid's head, so he walks
  // on and saves his jump for the snake.
  for (double x : {6720.0, 7008.0, 7328.0, 7616.0}) {
    block(r, x, 1280, 128, 320);
    row<objMirvoShadowSpikeD>(r, x, 1600, 4);
  }
}

// ---- Area 6: the maze of voids, rings and the troll block ------------------------------
void area6(RoomDef& r) {
  hall(r, 8512, 11232, 1792, 1248);
  block(r, 7952, 1248, 560, 32);
  gate(r, 7232, 1696, 6);
  save(r, 7232, 1664);
  // The snake carries the Kid from x 7952 over the pit; it ends at the marker.
  r.place<objMirvoSnakeBlockEnd>(8480, 1648);
  // Area 4's clone is shaken off past the void streams; it would follow the Kid
  // through the rest of the room and kill him at every pause.
  r.place<objMirvoDarkCloneDespawnArea>(8672, 1696).yscale = 3;
  // The wall before the troll block, eased to 128 so the double jump clears it.
  block(r, 9376, 1664, 32, 128);
  block(r, 9664, 1632, 128, 32);
  row<U>(r, 10304, 1760, 4);
  // Ours: past the spikes the hall ran bare to area 7, under orbs out of reach. The roof comes down in
  // five steps lined with voids toward the gate, the last a cell over the Kid's head: past the spikes he
  // may still jump, by the gate he may not.
  for (int i = 0; i < 5; ++i) {
    const double x = 10496 + 96.0 * i, y = 1568 + 32.0 * i;
    block(r, x, 1280, 96, y - 1280);
    finalstage::voidLine(r, finalstage::Shape::diamond, x, y, 3, 32, 0);
  }
  gate(r, 11000, 1792, 6);
  // The troll block on the way in, armed by the trigger just past it.
  r.place<objMirvoTrollBlock>(9408, 1536, [](objMirvoTrollBlock& t) { t.trg = 0; });
  r.place<objFreeTrigger>(9456, 1536, [](objFreeTrigger& t) { t.trg = 0; });
  r.place<objMirvoTrollBlock>(9696, 1600);
}

// ---- Areas 7 to 14 ----------------------------------------------------------------------
void areas7to14(RoomDef& r) {
  // Area 7 and area 8: entered only through their boxes.
  hall(r, 11232, 12032, 1792, 1568);
  pandora(r, 11328, 1664, 7, 11296, 1408, 704, 384, 11712, 1760);  // 22 by 12 cells
  block(r, 11584, 2112, 928, 32);
  block(r, 12000, 1792, 32, 320);
  pandora(r, 12128, 2048, 8, 11872, 1856, 608, 608, 11680, 2080);  // 19 by 19 cells
  // Side screen 8.5, F 2752: the bars over the pit.
  block(r, 12032, 2752, 800, 32);
  trigger(r, 12160, 2448, 99, 48, 8.5);
  trigger(r, 12544, 2272, 16, 297, 8.5);
  colourSwitch(r, 12576, 2400, 2, 2752);
  save(r, 12224, 2720);  // the one save in no trigger: the camera roams until the bars
  // Area 9, F 2592, and area 10 above it.
  block(r, 12480, 2672, 64, 32);
  block(r, 12560, 2592, 752, 32);
  gate(r, 12560, 2592, 9);
  trigger(r, 13056, 2000, 231, 32, 10);
  trigger(r, 13056, 2064, 231, 32, 9);
  block(r, 12800, 2304, 128, 32);
  block(r, 13056, 2112, 224, 32);
  block(r, 12608, 1888, 160, 32);
  block(r, 12928, 1696, 384, 32);
  // Steps of our own up the climb, which rose 192 to 288 at a time, past the
  // Kid's double jump: a zigzag right of the void streams and clear of the orb
  // line, through trigger 10's strip and up beside the top ledge's left end.
  block(r, 13120, 2496, 96, 32);
  block(r, 12960, 2400, 96, 32);
  block(r, 13088, 2304, 64, 32);
  block(r, 12960, 2208, 64, 32);
  block(r, 13120, 2000, 96, 32);
  block(r, 12928, 1936, 64, 32);
  block(r, 12848, 1824, 64, 32);
  // Area 11, F 1696, and area 12 above it: the loops of path platforms.
  trigger(r, 13288, 1072, 160, 32, 12);
  trigger(r, 13288, 1136, 160, 32, 11);
  trigger(r, 13296, 1600, 16, 96, 10);
  gate(r, 13344, 1696, 11);
  block(r, 13312, 1696, 768, 32);
  for (double x0 : {13520.0, 13776.0}) {
    r.place<objMirvoPlatformArrowDown>(x0, 1504);
    r.place<objMirvoPlatformArrowRight>(x0, 1664);
    r.place<objMirvoPlatformArrowUp>(x0 + 128, 1664);
    r.place<objMirvoPlatformArrowLeft>(x0 + 128, 1504);
  }
  for (auto [x, dir] : {std::pair{13520.0, 270.0}, {13648.0, 90.0}, {13776.0, 270.0}, {13904.0, 90.0}})
    r.place<objMirvoFSPathPlatform>(x, 1584, [d = dir](objMirvoFSPathPlatform& p) {
      p.spd = 3;
      p.dir = d;
      p.distance_to_travel_y = 80;
    });
  // Area 12's floor had no way up through it under its triggers, 608 px over
  // area 11's: a hole beside the save, over a ledge of our own above the orb
  // circles that the Kid reaches off the leftward stream.
  block(r, 13312, 1088, 64, 32);
  block(r, 13440, 1088, 448, 32);
  block(r, 13376, 1216, 384, 32);
  block(r, 13952, 1088, 128, 32);
  gate(r, 14040, 1088, 12);
  save(r, 13344, 1056);
  // Area 13, F 1280 rising to the seam with area 14 at F 944.
  block(r, 14080, 1280, 800, 32);
  gate(r, 14096, 1280, 13);
  block(r, 14400, 1152, 128, 32);
  block(r, 14624, 1040, 128, 32);
  // Ends with area 14: running on over area 15 it roofed gate 15, so the camera
  // never left area 14 for a Kid dropping to area 15's floor.
  // Past the switch its floor runs red, blue and green in turn.
  block(r, 14752, 944, 160, 32);
  finalstage::colourFloor(r, 14912, 944, "rrbbggggrbbggggrbggggg##");
  hiddenKiller(r, 14880, 1120, 800, 32);
  trigger(r, 14864, 848, 32, 96, 14);
  trigger(r, 14832, 848, 32, 96, 13);
  colourSwitch(r, 14864, 800, 2, 944);
  // Area 14, F 944.
  block(r, 14880, 368, 800, 32);
  gate(r, 15648, 944, 14);
}

// ---- The cannon pit, in area 23's corridor before the villain ---------------------------
// Nineteen cannons over a pit the Kid could never jump, one every 48 px of the
// map below (x from 25968, rows 96 px apart from y 1600 down to the floor's
// line at 1888). He walks into the bottom-left one; each shot carries him to the
// next cannon in line, and the chain climbs and drops column by column to the
// one over the far floor, whose shot down sets him on it. Every other straight
// shot ends in a void (v) or a propeller's face (<); the last cannon's shot right
// meets the side of an upward one (^) and drops him on the far floor all the same.
// The first cannon's first aim, right, is the first wrong one. A shot up meets the roof and drops him back
// into the cannon he left; a shot down from the bottom row lands on the spikes.
const char* const kCannonPit[] = {
    // 0 1 2 3 4 5 6 7 8 9 10111213
    "C.CvC.CvC.C<..",  // y 1600
    "Cv....CvCvCv..",  // y 1696
    "..CvCv....C.C^",  // y 1792
    "C<C.CvC.C<....",  // y 1888
};

void cannonPit(RoomDef& r) {
  for (int row = 0; row < 4; ++row)
    for (int k = 0; kCannonPit[row][k]; ++k) {
      const double x = 25968 + 48 * k, y = 1600 + 96 * row;
      switch (kCannonPit[row][k]) {
        case 'C': r.place<objMirvoCannonWarp>(x, y); break;
        case 'v': finalstage::voidLine(r, finalstage::Shape::diamond, x - 16, y - 16, 1, 0, 0); break;
        case '<': r.place<objMirvoPropelorBlockLeft>(x, y); break;
        case '^': r.place<objMirvoPropelorBlockUp>(x, y); break;
        default: break;
      }
    }
  // The room's one wind area stands clear of every propeller, so it goes at the
  // room's start and the four blades here kill without blowing.
  r.place<objMirvoPropelorBlockWindArea>(26640, 1792);
}

// ---- Areas 15 to 23 ----------------------------------------------------------------------
void areas15to23(RoomDef& r) {
  // Area 15, F 1040: circles round the Kid, colour bridges, the troll column,
  // the snake and the four eyes of the big gate.
  // The floor breaks for the colour bridge, whose unseen killer was under it.
  // From past the first pair of switches to short of the second, and on from
  // the bridge, the floor runs through the four colours in turn: a Kid who hops
  // a ring lands on the wrong one.
  finalstage::colourFloor(r, 15680, 1040, "####rrbbgggggyyyyrrbbgggggyyyyrrbbggggyyy#####");
  block(r, 17664, 1040, 32, 32);
  finalstage::colourFloor(r, 17696, 1040, "rrbbgggggyyyrrbbgggggg");
  block(r, 18400, 1040, 880, 32);
  block(r, 15680, 464, 3600, 32);
  gate(r, 15712, 1040, 15);
  colourSwitch(r, 15680, 784, 3, 1040);
  {
    Placement& p = r.place<objMirvoActivateCircleSpawner>(16016, 896, [](objMirvoActivateCircleSpawner& s) {
      s.spawn_period = 160;
      s.circle_orbs = 5;
      s.circle_rad = 128;
      s.circle_rot_period = 60;
      s.circle_rot_spd = 1;
    });
    p.xscale = 2;
    p.yscale = 5;
  }
  r.place<objMirvoDeactivateCircleSpawner>(16864, 784).yscale = 8;
  // Ours: the circles close in under a roof lined with voids that swells in a slow wave, three crests a
  // screen and a half apart. Under a crest there is room for a short hop through a closing ring, not for a
  // full jump; in the long troughs between, a cell over his head, he must dodge on the floor.
  for (int i = 0; i < 37; ++i) {
    const double swell = std::pow((1 - std::cos(std::numbers::pi * i / 6)) / 2, 2);
    const double x = 15808 + 32.0 * i, y = 944 - 4 * std::round(9 * swell);
    block(r, x, 496, 32, y - 496);
    finalstage::voidLine(r, finalstage::Shape::diamond, x, y, 1, 0, 0);
  }
  // Portal 3's clones are shaken off once the circles stop; they would catch the
  // Kid at the first pause by the colour switch.
  r.place<objMirvoDarkCloneDespawnArea>(16928, 944).yscale = 3;
  colourSwitch(r, 17008, 832, 3, 1040);
  // Two switches without creation code, each just past a twin that sets the same four colours.
  r.place<objMirvoChangeColorBlockGlobals>(15744, 784).yscale = 8;
  r.place<objMirvoChangeColorBlockGlobals>(17072, 832).yscale = 7;
  // Colour blocks have their origin at their centre: half a cell on, they lie in the floor's line.
  colourBridge(r, 17168, 1056, 8, 2, 4);
  hiddenKiller(r, 17152, 1072, 512, 32);
  // Under the bridge the pit's killer shows.
  finalstage::voidLine(r, finalstage::Shape::diamond, 17152, 1072, 15, 32, 0);
  finalstage::voidLine(r, finalstage::Shape::circle, 17632, 1072, 1, 0, 0);
  gate(r, 17200, 1040, 15);
  save(r, 17200, 1008);
  for (int i = 0; i < 10; ++i)
    r.place<objMirvoTrollBlock>(18240, 576 + 32 * i, [](objMirvoTrollBlock& t) { t.trg = 1; });
  r.place<objFreeTrigger>(18336, 816, [](objFreeTrigger& t) { t.trg = 1; }).yscale = 7;
  // Portal 4's clone is shaken off past the troll column, before the Kid stops to shoot.
  r.place<objMirvoDarkCloneDespawnArea>(18400, 944).yscale = 3;
  // Steps of our own right of the troll column up to a ledge a hop below the two high eyes, so their
  // bursts' level orbs pass over a Kid who shot them jumping.
  block(r, 18432, 944, 96, 32);
  block(r, 18560, 848, 96, 32);
  block(r, 18432, 752, 96, 32);
  block(r, 18560, 656, 320, 32);
  // A step of our own up onto the shaft's lid.
  block(r, 19152, 944, 96, 32);
  gate(r, 19200, 1040, 15);

  // Area 16, the shaft, and area 17 at its foot (F 2096). The floors the Kid
  // walks from the eye block to the flip screens are void blocks: he sees only
  // the stretch under him, or what his shots light, and finds the slot into the
  // shaft where the chamber's floor gives out.
  // The shaft's lid, roof and right wall are ours: the eye block is the only door, in a wall down from the
  // roof, into a chamber whose one way on is the slot under snake 2, which ends at the shaft's foot.
  block(r, 19280, 464, 800, 32);
  block(r, 19360, 496, 128, 208);
  block(r, 19280, 832, 16, 32);
  finalstage::voidBlocks(r, 19296, 832, 352, 32);
  block(r, 19280, 864, 368, 208);
  block(r, 19712, 832, 368, 240);
  block(r, 20080, 464, 32, 1056);
  // Snake 2's head is two markers wide: its last cell is marked end on both halves.
  r.place<objMirvoSnakeBlockEnd>(19648, 1936);
  r.place<objMirvoSnakeBlockEnd>(19680, 1936);
  // Still voids line the shaft two cells deep: on the left along snake 2's stair, on the right along the
  // slot's line, so a Kid dropping from the slot keeps to it; teeth end the right lining over the foot,
  // and rock fills in behind both linings.
  {
    using finalstage::Shape;
    using finalstage::voidLine;
    for (double x : {19376.0, 19408.0}) voidLine(r, Shape::diamond, x, 1072, 27, 0, 32);
    voidLine(r, Shape::square, 19712, 1072, 25, 0, 32);
    voidLine(r, Shape::diamond, 19744, 1072, 25, 0, 32);
    voidLine(r, Shape::triangleDown, 19712, 1872, 11, 32, 0);
    block(r, 19280, 1072, 96, 1056);
    block(r, 19776, 1072, 304, 800);
  }
  trigger(r, 19296, 1904, 32, 96, 17);
  trigger(r, 19360, 1088, 640, 32, 16);
  trigger(r, 19360, 1536, 640, 32, 17);
  trigger(r, 19380, 1472, 600, 32, 16);
  block(r, 19312, 2000, 128, 32);
  finalstage::voidBlocks(r, 19440, 2000, 1472, 32);  // from the shaft's foot to area 17's save
  block(r, 20912, 2000, 48, 32);
  save(r, 20912, 1968);
  trigger(r, 20912, 1824, 32, 198, 17);
  // Ours: the hall past the shaft's foot was bare; spikes and a block under a roof of rock lined with voids.
  // The roof arches a cell over the top of a single jump above each spike pair and the block, and hangs in
  // teeth over the floor between, so the Kid jumps only where an arch opens and a double jump is the one
  // mistake.
  block(r, 20080, 1520, 848, 304);
  {
    // Each column's void, from x 20096: its depth in cells below the roof's line at 1824.
    static constexpr int depth[26] = {2, 3, 2, 1, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 2, 3, 2, 3, 0};
    for (int i = 0; i < 26; ++i) {
      const double x = 20096 + 32.0 * i, y = 1824 + 32.0 * depth[i];
      if (depth[i] > 0) block(r, x, 1824, 32, y - 1824);
      finalstage::voidLine(r, finalstage::Shape::square, x, y, 1, 0, 0);
    }
  }
  block(r, 20928, 1408, 32, 144);
  row<U>(r, 20256, 1968, 2);
  block(r, 20480, 1936, 64, 64);
  row<U>(r, 20672, 1968, 2);

  // Areas 18 to 21, F 1920: the flip screens under three orb spawners.
  // Ours: beams hang from the roof at the seams, out of the strips' reach, to frame each screen.
  for (double seam : {21760.0, 22560.0, 23360.0}) block(r, seam - 64, 1440, 128, 128);
  block(r, 20960, 1440, 64, 128);
  block(r, 24096, 1440, 64, 128);
  // Ours: area 21 has no rain and was a bare screen; blocks and spikes.
  block(r, 23552, 1856, 64, 64);
  row<U>(r, 23616, 1888, 3);
  block(r, 23712, 1824, 64, 96);
  row<U>(r, 23776, 1888, 3);
  block(r, 23872, 1856, 64, 64);
  finalstage::voidBlocks(r, 20960, 1920, 320, 32);  // area 18's floor stays dark until the Kid is on it
  block(r, 21280, 1920, 2880, 32);
  block(r, 20960, 1408, 3200, 32);
  block(r, 20928, 1952, 32, 48);
  for (int s = 0; s < 4; ++s) {
    double seam = 20960 + 800 * s;
    if (s > 0) trigger(r, seam - 48, 1728, 32, 198, 17 + s);
    trigger(r, seam, 1728, 32, 198, 18 + s);
  }
  trigger(r, 24112, 1728, 32, 198, 21);
  save(r, 20960, 1888);

  // Area 22, F 1920, the last eye gate; area 23, the villain's stage.
  // Ours: the eyes hung under the ceiling and under the floor, out of a shot's
  // reach, and the gate's block floated over an open floor. Steps climb to a
  // balcony level with the two high eyes, a pit under the stream holds the low
  // one, and the block is the only way through a wall, from a sill at its foot.
  block(r, 24160, 1920, 832, 32);
  block(r, 24160, 1408, 3232, 32);
  trigger(r, 24160, 1728, 32, 198, 22);
  save(r, 24160, 1888);  // ours: the last save was four flip screens back
  // Ours: the look-out eye stood in the air 192 px over the floor; a ledge under
  // it and a step up to the ledge.
  block(r, 24192, 1728, 96, 32);
  block(r, 24352, 1824, 64, 32);
  row<U>(r, 24512, 1888, 2);  // ours: a spike pair on the bare floor before the column
  block(r, 24800, 1792, 64, 32);
  block(r, 24928, 1664, 64, 32);
  block(r, 25024, 1568, 96, 32);  // the balcony, level with the high eyes
  block(r, 24960, 1952, 32, 160);
  block(r, 24992, 2080, 384, 32);  // the pit's floor, under the stream's line
  block(r, 25024, 1984, 64, 32);
  block(r, 25152, 1856, 64, 32);
  block(r, 25248, 1760, 64, 32);
  block(r, 25312, 1664, 64, 32);  // the sill at the gate's foot
  block(r, 25376, 1440, 64, 160);
  block(r, 25376, 1664, 64, 448);
  trigger(r, 25392, 1600, 32, 64, 22);
  trigger(r, 25472, 1664, 32, 256, 23);
  // The gate's clone is shaken off where the Kid lands past the wall; it would
  // catch him waiting at the box.
  r.place<objMirvoDarkCloneDespawnArea>(25472, 1664).yscale = 8;
  save(r, 25472, 1888);  // ours: in trigger 23, so a restart past the gate need not open it again
  // The floor breaks for the cannon pit (below), spikes at its foot. The pit has
  // no walls under the floor's ends: there they cut areas 17 to 22 off from the flood of the reach check.
  block(r, 25440, 1920, 512, 32);
  block(r, 26528, 1920, 864, 32);
  block(r, 25952, 2080, 576, 32);
  row<U>(r, 25952, 2048, 18);
  // The box comes before the song's fade, whose zone stood in its arena, so the
  // key bringing the music back no longer undoes the fade. The arena reaches
  // under the floor's top: a Kid on the floor stands only 9 px above it, never
  // the 16 px inside that wakes the box.
  pandora(r, 25680, 1888, -1, 25520, 1664, 256, 288, 25584, 1888);
  block(r, 27360, 1440, 32, 480);
  // The fifth box, sealed in a chamber behind the end wall, with a 16 by 16 arena.
  block(r, 27424, 1376, 704, 32);
  block(r, 27424, 1920, 704, 32);
  block(r, 28096, 1408, 32, 512);
  pandora(r, 27776, 1898, -1, 27520, 1408, 512, 512, 27648, 1880);
  cannonPit(r);
  if (Placement* p = finalstage::placeNamed(r, "objMirvoFinalStageSongFadeOut", 25792, 1520)) {
    p->xscale = 2.5;
    p->yscale = 12.5;
  }
  if (Placement* p = finalstage::placeNamed(r, "objMirvoFinalStageCutsceneTrigger", 26624, 1504)) p->yscale = 13;
  finalstage::placeStoryScene(r, 26880, 1632, finalstage::detourScene());
}

}  // namespace


QLMR_ROOM(rFinalStagePart2) {
  finalstage::frame(r, 30000, 2880, finalstage::detourLook());

  area(r, 288, 768, 50, 10.5, 1);
  area(r, 2656, 864, 12.5, 12, 2);
  area(r, 3360, 1184, 43.6825, 9.5, 3);
  area(r, 5760, 1152, 12.5, 9.5, 4);
  area(r, 6336, 1248, 30, 14.5, 5);
  area(r, 7216, 1248, 72.8889, 9.5, 6);
  area(r, 11232, 1568, 12.5, 9.5, 7);
  area(r, 11584, 1728, 14.4762, 15.5, 8);
  area(r, 12032, 2208, 12.5, 9.5, 8.5);
  area(r, 12512, 2048, 12.5, 9.5, 9);
  area(r, 12512, 1440, 12.5, 9.5, 10);
  area(r, 13280, 1120, 12.5, 9.5, 11);
  area(r, 13280, 512, 12.5, 9.5, 12);
  area(r, 14080, 704, 12.5, 9.5, 13);
  area(r, 14880, 368, 12.5, 9.5, 14);
  area(r, 15680, 464, 68.75, 9.5, 15);
  area(r, 19280, 464, 12.5, 26, 16);
  area(r, 19280, 1520, 26.25, 9.5, 17);
  area(r, 20960, 1408, 12.5, 9.5, 18);
  area(r, 21760, 1408, 12.5, 9.5, 19);
  area(r, 22560, 1408, 12.5, 9.5, 20);
  area(r, 23360, 1408, 12.5, 9.5, 21);
  area(r, 24160, 1408, 20, 11.5, 22);
  area(r, 25440, 1488, 30.5, 9.5, 23);

  areas1to5(r);
  area6(r);
  areas7to14(r);
  areas15to23(r);

  finalstage::platformCluster(r, 112, 2000);  // under the start, out of every view

  // Look-out eyes.
  r.place<objMirvoFreeRoamEye>(7808, 1616, [](objMirvoFreeRoamEye& e) { e.cam_max_x = 9952; });
  r.place<objMirvoFreeRoamEye>(12736, 2448, [](objMirvoFreeRoamEye& e) { e.cam_min_y = 1440; });
  r.place<objMirvoFreeRoamEye>(13408, 1584, [](objMirvoFreeRoamEye& e) { e.cam_min_y = 512; });
  r.place<objMirvoFreeRoamEye>(18208, 880, [](objMirvoFreeRoamEye& e) { e.cam_min_x = e.x - 400; });
  r.place<objMirvoFreeRoamEye>(24240, 1712, [](objMirvoFreeRoamEye& e) {
    e.cam_max_x = 24672;
    e.cam_min_y = 1376;
    e.cam_max_y = 1584;
  });

  finalstage::placeVoids(r, {
                                {8560, 1392, 4, -90, 1.5, 0.32, 80, 0, 8560, 1792},
                                {8624, 1680, 3, 90, 1.5, 0.32, 80, 0, 8624, 1280},
                                // The first down stream ends over the floor stream's lane (on the floor its
                                // killer took each floor void as it was born), and the floor stream runs into
                                // the wall before the troll block, short of the second down stream's killer.
                                {9152, 1440, 1, -90, 1.5, 0.25, 90, 0, 9152, 1664},
                                {9152, 1744, 1, 0, 2.5, 0.38, 80, 0, 9392, 1744},
                                {9632, 1200, 1, -90, 1.75, 0.25, 90, 0, 9632, 1792},
                                {12752, 1856, 1, -90, 3.5, 0.13, 50, 0, 12752, 2752},
                                {12816, 2016, 1, 90, 3.5, 0.13, 50, 0, 12816, 1408},
                                {24744, 1664, 1, -90, 3, 0.13, 50, 0, 24744, 1920},
                                {24880, 1920, 1, 0, 3, 0.13, 50, 25, 25440, 1920},
                            });
  finalstage::placePlatformStreams(r, {
                                          {10960, 1824, 0, 2, 40, 0, 11232, 1824},
                                          {12064, 2224, 180, 1.5, 200, 1, 11616, 2224},
                                          {12416, 2048, -90, 1.5, 50, 1, 12416, 2752},
                                          {13744, 1440, 0, 2, 60, 0, 14048, 1440},
                                          {14000, 1344, 180, 2, 60, 0, 13312, 1344},
                                          {15440, 656, 0, 2, 40, 0, 15680, 656},
                                          {15632, 752, 180, 2, 40, 0, 14912, 752},
                                      });
  finalstage::placeWheels(r, {
                                 {11536, 1760, 6, 0, 0.005, 96, 0},
                                 {12416, 2592, 5, 1, 0.01, 96, -400},
                             });
  finalstage::placeOrbBlocks(r, {
                                    {Orbs::circle, 8768, 1376, 1, 30, -0.004, 100, 0},
                                    {Orbs::circle, 8768, 1632, 1, 30, -0.004, 100, 0},
                                    {Orbs::circle, 8960, 1504, 1, 30, -0.004, 100, 0},
                                    {Orbs::circle, 8960, 1760, 1, 30, -0.004, 100, 0},
                                    {Orbs::circle, 10144, 1600, 2, 50, -0.005, 90, 0},
                                    {Orbs::circle, 11040, 1472, 1, 24, 0.0125, 36, 0},
                                    {Orbs::circle, 11136, 1376, 1, 24, 0.0125, 36, 0},
                                    {Orbs::circle, 13376, 1328, 5, 24, -0.00333333333333333, 100, 0},
                                    {Orbs::circle, 13440, 880, 2, 32, 0.01, 64, 0},
                                    {Orbs::circle, 13568, 1328, 3, 24, 0.00333333333333333, 70, 0},
                                    {Orbs::circle, 13664, 768, 2, 32, 0.01, 64, 0},
                                    {Orbs::circle, 14176, 1280, 3, 32, 0.005, 80, 0.2},
                                    {Orbs::circle, 14272, 928, 3, 32, -0.005, 80, 0.2},
                                    {Orbs::circle, 14560, 1216, 3, 32, -0.005, 80, 0},
                                    {Orbs::circle, 14688, 1056, 3, 32, 0.005, 70, 0},
                                    {Orbs::line, 6144, 1384, 3, 24, 0.004, 102, 0},
                                    {Orbs::line, 6144, 1384, 3, 24, 0.004, 102, 0.5},
                                    {Orbs::line, 12768, 2192, 3, 24, 0.01, 102, 0},
                                    {Orbs::line, 12768, 2192, 3, 24, 0.01, 102, 0.5},
                                    {Orbs::expanding, 2752, 880, 2, 24, 0.005, 80, 0},
                                    {Orbs::expanding, 8240, 1344, 4, 24, 0.00333333333333333, 100, 0.5},
                                    {Orbs::expanding, 8240, 1536, 4, 24, -0.00333333333333333, 100, 0},
                                });

  // The orb rain of the flip screens: three strips and their switches.
  struct Rain {
    double num, x, period, minDir, maxDir, nested, on, off;
  };
  for (const Rain& s : {Rain{0, 21056, 40, -90, -90, 0, 20960, 21712}, Rain{1, 21856, 30, -100, -80, 0, 21760, 22512},
                        Rain{2, 22656, 25, -100, -80, 2, 22560, 23312}}) {
    Placement& strip = r.place<objMirvoOrbSpawner>(s.x, 1472, [s](objMirvoOrbSpawner& o) {
      o.spawner_num = s.num;
      o.spawn_period = s.period;
      o.orb_size = 64;
      o.orb_min_dir = s.minDir;
      o.orb_max_dir = s.maxDir;
      o.orb_spd = 0;
      o.orb_accel = 0.25;
      o.orb_nested_orbs = s.nested;
    });
    strip.xscale = 19;
    Placement& on = s.num == 0 ? r.place<objMirvoActivateOrbSpawner>(s.on, 1728)
                               : r.place<objMirvoActivateOrbSpawner>(
                                     s.on, 1728, [n = s.num](objMirvoActivateOrbSpawner& a) { a.spawner_num = n; });
    on.yscale = 6;
    Placement& off = r.place<objMirvoDeactivateOrbSpawner>(
        s.off, 1728, [n = s.num](objMirvoDeactivateOrbSpawner& a) { a.spawner_num = n; });
    off.yscale = 6;
  }

  eyeGroup(r, {1, {{18240, 1008}, {18608, 576}, {18880, 1024}, {19296, 560}}, 19424, 768, 4, 4}, true);
  eyeGroup(r, {2, {{24912, 1472}, {25344, 1472}, {25344, 2016}}, 25408, 1632, 2, 3}, true);

  snake(r, 7952, 1648, 0, 8, 1, 0);
  r.place<objMirvoSnakeBlockDirRight>(7968, 1632);  // sets snake 0 off over the pit, the way it faces
  snake(r, 18352, 848, 1, 6, 1, 0);
  // Snake 1 runs under the steps, climbs a stair up the open side of area 15,
  // winds past the high eye by the shaft's roof and ends over the long ledge's far end.
  snakeWay(r, 18352, 848, 'R', 32,
           "R6 D4 R4 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 U1 R1 "
           "D1 R1 U1 R1 D2 L1 D1 L1 U1 L1 D1 L1 D1 L1",
           true);
  snake(r, 19680, 672, 2, 3, 2, 270);
  // Snake 2 leaves the slot and zigzags down the void shaft in stairs, to its end at the foot.
  snakeWay(r, 19680, 672, 'D', 64, "D7 L1 D1 L1 D1 L1 D1 R1 D1 R1 D1 R1 D1 L1 D1 L1 D1 L1 D1 R1 D1 R1 D1 R1 D2",
           false);

  portals(r, {
                 {5872, 1568, 1, 2, 80, 30, 5952, 1504},
                 {12880, 2272, 1, 2, 60, 30, 12320, 2656},
                 {15056, 848, 3, 2, 35, 50, 15264, 848},
                 {17632, 768, 1, 1, 40, 20, 17760, 944},
                 // Portal 5's strip is in the pit: released on the floor, its clone caught the Kid on the balcony.
                 {24272, 1568, 1, 3, 70, 30, 25088, 1984},
             });

  // Unseen killers under the pits and along the room's edges.
  for (double x : {0.0, 9600.0, 19200.0}) {
    double w = std::min(9600.0, 30000 - x);
    hiddenKiller(r, x, -32, w, 32);
    hiddenKiller(r, x, 2880, w, 32);
  }
  hiddenKiller(r, 224, 768, 32, 672);
  hiddenKiller(r, 27392, 1408, 32, 736);
  hiddenKiller(r, 12032, 2816, 800, 32);
  hiddenKiller(r, 20960, 2048, 3200, 32);
  hiddenKiller(r, 24160, 2144, 3232, 32);
  hiddenKiller(r, 14080, 1344, 800, 32);
  hiddenKiller(r, 15680, 1120, 3600, 32);
  hiddenKiller(r, 19312, 2128, 1616, 32);
  hiddenKiller(r, 11232, 2176, 800, 32);
}
