// The long forest: seen through a small view drawn twice its size, under
// drifting fog. Leaves fields lift, press and blow the Kid; cherries hang,
// run their paths and turn in rings; saws drop from the canopy and run one
// circuit; pastel spikes release water and jets when shot. The exit is the
// autosave warp along the right edge.
#include <string>
#include <vector>

#include "assets/ids/blocks.h"
#include "assets/ids/dream_gim.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_pastel.h"
#include "stageflow/objWarps.h"
#include "stages/dream/gim/forest.h"
#include "stages/dream/room_look.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace dream;

namespace {

// One character is a 32-pixel cell, so 150 columns by 19 rows make 4800 by 608, and the width has
// to agree with the 4800 handed to dreamRoom. Column 20 of row 6, the first ledge, starts at (640,
// 192). Everything placed in the room below uses absolute pixels measured against these cells, so
// moving a ledge means moving its cherries, spikes and fields by hand. The map uses wall and air
// only, because it is built with an empty mark list.
const std::vector<std::string> kForest = {
      "#.....................................................................................................................................................",  //
      "#.....................................................................................................................................................",  //
      "#..................................................................................................................##.................................",  // the muncher's branch
      "#..............................................................................................................................................##.....",  //
      "#.....................................................................................................................................................",  //
      "#.....................................................................................................................................................",  //
      "#...................####.........................#######..............................................................................................",  // the ledges at the lifts' tops
      "#...................................................................................................................................##................",  //
      "#................................................................................................................................##...................",  //
      "#.....................................................................................................................................................",  //
      "#............................................................................####..####...............................................................",  // the ledges of the fast cherries
      "#.....................................................................................................................................................",  //
      "#.......................................................................................................................................###...........",  //
      "#.................................#######...................................................#####.......................................###...........",  // over the left wind; the ring's rise
      "#.........................................................................##................#####.......................................###.##########",  // the last rise to the exit
      "#.........................................................................##................#####.......................................###.##########",  // a step up to the fast cherries' ledges
      "###################......#######################.........####################..........#################..................############################",  // the ground
      "###################......#######################.........####################..........#################..................############################",  //
      "###################......#######################.........####################..........###############################################################",  //
};

// The size goes on the placement, not into creation code, so one helper serves all four wind
// directions. Both scales are multiples of the object's own size: a height of 19 matches the map's
// 19 rows.
template <class F>
void field(RoomDef& r, double x, double y, double xs, double ys) {
  Placement& p = r.place<F>(x, y);
  p.xscale = xs;
  p.yscale = ys;
}

// dt is the share of a full turn made in a step, so 0.00333 turns once in 300 steps, 0.00667 in
// 150 and 0.00385 in 260. Phase and motion are the same for all rings.
void ring(RoomDef& r, double x, double y, double n, double dt, double radius) {
  r.place<objDurbi_ForestCherryCircle>(x, y, [n, dt, radius](objDurbi_ForestCherryCircle& c) {
    c.numCherries = n;
    c.dt = dt;
    c.motion = 1;
    c.radius = radius;
    c.t = 0;
  });
}

// Works for cherries and saws alike. The last argument, false, lays the path out from the
// instance's own position, so one path can serve several starts; the 1 before it sends the runner
// back to the path's start when it reaches the end.
template <class K>
void onPath(RoomDef& r, double x, double y, int path, double speed) {
  r.place<K>(x, y, [path, speed](K& k) { k.path_start(path, speed, 1, false); });
}

// The room's trees behind the level, on the two layers the camera scrolls.
void trees(RoomDef& r) {
  // Far trees overlap: 256 wide at a step of 200, the last one at 4600 reaching past the room's
  // right edge at 4800. Their feet are at 256 + 256 = 512, the top of the ground.
  for (int i = 0; i < 24; ++i) {
    TileDef far;
    far.background = bg_ebbo_tree1;
    far.width = far.height = 256;
    far.x = 200.0 * i;
    far.y = 256;
    far.depth = 10000050;
    r.tiles.push_back(far);
    // Copied after the size is set, so only image, position and depth differ. These stand 260
    // apart, 4 pixels more than their width.
    TileDef near = far;
    near.background = bg_ebbo_tree2;
    near.x = 130.0 + 260.0 * i;
    near.y = 224;
    near.depth = 10000000;
    r.tiles.push_back(near);
  }
  // A fresh TileDef keeps its default size instead of the trees' 256, and the far trees' depth
  // makes these two scroll with them.
  for (double x : {900.0, 3100.0}) {
    TileDef t;
    t.background = bg_ebbo_tiles;
    t.x = x;
    t.y = 480;
    t.depth = 10000050;
    r.tiles.push_back(t);
  }
}

}  // namespace

QLMR_ROOM(rMokebboVisuals) {
  // No rows are passed here because the next call builds the walls from kForest with the forest's
  // own tiles.
  dreamRoom(r, Section::Forest, {}, 4800);
  stagemap::build(r, kForest, bg_ebbo_tiles, {});
  struct Back {
    int index;
    bool htiled, vtiled;
  };
  // The order is the background slot number, so the fog fills slots 1 and 3.
  const Back backs[] = {{bg_ebbo_bg, false, false}, {bg_ebbo_fog, true, true}, {bg_ebbo_bg0, true, false},
                        {bg_ebbo_fog, true, true}};
  for (int i = 0; i < 4; ++i) {
    BackgroundDef& b = r.backgrounds[i];
    // Clears whatever the slot held before, so this loop has to come after dreamRoom.
    b = BackgroundDef{};
    b.visible = true;
    b.index = backs[i].index;
    b.htiled = backs[i].htiled;
    b.vtiled = backs[i].vtiled;
  }
  trees(r);
  // A 400 by 304 part of the room, from (0, 304), on the whole window.
  ViewDef& v = r.views[0];
  v.xview = 0;
  // 304 + 304 = 608, so the view rests on the room's bottom edge, and the start at (64, 480) is
  // inside it.
  v.yview = 304;
  v.wview = 400;
  v.hview = 304;
  r.place<obj_ebbo_forestcam>(384, 48);
  r.place<obj_ebbo_drawfogger>(336, 96);
  r.place<obj_ebbo_drawfoggest>(384, 96);
  r.place<obj_ebbo_drawbigfog>(336, 16);
  startWithBed(r, Section::Forest, 64, 480);
  sectionMusic(r, Section::Forest, 112, 64);
  r.place<objFenkLeavesSound>(48, 48);

  field<objDulvaLeavesDown>(r, 192, 0, 2, 19);
  field<objDulvaLeavesDown>(r, 480, 0, 2, 19);
  field<objDulvaLeavesDown>(r, 896, 0, 2, 13.9355);
  field<objDulvaLeavesDown>(r, 4016, 0, 2, 19);
  // The first gap in the ground runs from x 608 to 800; these two lifts start at its first and
  // last columns, either side of the ledge between 640 and 768.
  field<objDulvaLeavesUp>(r, 608, 192, 1, 8);
  field<objDulvaLeavesUp>(r, 768, 0, 1, 7);
  field<objDulvaLeavesUp>(r, 1536, 208, 1, 7.5);
  field<objDulvaLeavesUp>(r, 4464, 64, 1, 10);
  field<objDulvaLeavesLeft>(r, 1056, 448, 9, 2);
  field<objDulvaLeavesLeft>(r, 1376, 208, 7, 1);
  field<objDulvaLeavesLeft>(r, 4272, 160, 3, 1);
  field<objDulvaLeavesRight>(r, 1456, 64, 10, 1);
  field<objDulvaLeavesRight>(r, 4272, 288, 3, 1);

  ring(r, 1920, 464, 3, 0.00333333333333333, 40);
  ring(r, 2848, 544, 3, 0.00666666666666667, 40);
  ring(r, 3056, 320, 5, 0.00384615384615385, 88);
  struct Run {
    double x, y;
    int path;
    double speed;
  };
  // Starts that share a path and speed keep their spacing: the pair at 2501 and 2506 stays 5
  // pixels apart all the way. The last four start at the corners of a 96-pixel square, each on its
  // own path.
  for (Run c : {Run{1920, 240, pathDurbi_Forest01, 2}, Run{1920, 144, pathDurbi_Forest01, 2},
                Run{2032, 144, pathDurbi_Forest02, 2}, Run{2032, 240, pathDurbi_Forest02, 2},
                Run{2501, 109, pathDurbi_Forest03, 7}, Run{2506, 109, pathDurbi_Forest03, 7},
                Run{2741, 68, pathDurbi_Forest04, 9}, Run{2746, 68, pathDurbi_Forest04, 9},
                Run{3184, 496, pathDurbi_Forest05, 2.5}, Run{3184, 464, pathDurbi_Forest05, 2.5},
                Run{2944, 176, pathDurbi_Forest06, 3}, Run{2848, 176, pathDurbi_Forest07, 3},
                Run{2848, 80, pathDurbi_Forest08, 3}, Run{2944, 80, pathDurbi_Forest09, 3}})
    onPath<objDurbi_ForestCherry>(r, c.x, c.y, c.path, c.speed);
  // Still cherries on the ground and the ledges.
  for (auto [x, y] : {std::pair{352.0, 500.0}, {700.0, 180.0}, {1200.0, 404.0}, {2240.0, 500.0}, {3376.0, 564.0},
                      {4112.0, 500.0}, {4640.0, 436.0}})
    r.place<objDurbi_ForestCherry>(x, y);

  // All eight saws share one speed; changing it for one would shift its timing against the others.
  for (Run s : {Run{3600, 160, pathTibbo1, 4}, Run{3504, 320, pathTibbo2, 4}, Run{3440, 512, pathTibbo3, 4},
                Run{3664, 544, pathTibbo4, 4}, Run{3792, 544, pathTibbo5, 4}, Run{3824, 384, pathTibbo6, 4},
                Run{3728, 288, pathTibbo7, 4}, Run{3600, 352, pathTibbo8, 4}})
    onPath<objSaw>(r, s.x, s.y, s.path, s.speed);
  r.place<objTibboSpawn1>(3168, 0);
  r.place<objTibboSaw>(3264, 32);
  r.place<objTibboSaw>(3264, 192);
  r.place<objTibboMuncher>(3696, 48);

  // Spikes that point down hang from a ledge's underside: this one's ledge is row 8, which ends at
  // y 288.
  r.place<objPastelBlueDown>(4144, 288, [](objPastelBlueDown& s) {
    s.destroy = 1;
    s.waterSpeed = 1;
    s.sprite_index = ebbo_spr_blueDown;
  });
  for (double x : {4240.0, 4592.0})
    r.place<objPastelGreenDown>(x, x < 4500 ? 256 : 128, [](objPastelGreenDown& s) {
      s.destroy = 1;
      s.waterSpeed = 1;
      s.sprite_index = ebbo_spr_greenDown;
    });
  r.place<objPastelBlueUp>(4304, 480, [](objPastelBlueUp& s) {
    s.destroy = 1;
    s.waterSpeed = 2;
    // The one spike here that also changes the height scale of its water.
    s.waterYScale = 2;
    s.sprite_index = ebbo_spr_blueUp;
  });
  // The other seven keep their own look and settings.
  r.place<objPastelGreenUp>(416, 480);
  // Spikes that point up sit one cell above their floor: 480 on the ground at 512, 416 on the last
  // rise at 448.
  r.place<objPastelBlueUp>(1408, 480);
  r.place<objPastelGreenUp>(2336, 480);
  r.place<objPastelBlueUp>(3136, 480);  // under the leap off the rise
  r.place<objPastelGreenUp>(4192, 480);
  r.place<objPastelBlueUp>(4512, 416);
  r.place<objPastelGreenUp>(4672, 416);

  for (int i = 0; i < 28; ++i) r.place<objKebboWindLine>(120.0 + 170.0 * i, 40.0 + (i * 53) % 240);

  // Stands at the room's width, where the map has no right wall above the last rise; widening the
  // room means moving it too.
  Placement& exit = r.place<objWarpAutosaveNext>(4800, 0, [](objWarpAutosaveNext& w) { w.sprite_index = sprTriggerMask; });
  exit.yscale = 15;
}
