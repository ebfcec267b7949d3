// The four snow rooms: a snowfall over ledges of ice, cherries running their
// little squares, rings of cherries, numbered tele-warps, breakable snow and a
// snowman looming over the top of the room. Each is left by its twist warp.
#include <string>
#include <vector>

#include "assets/ids/dream_gim.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/field_water.h"
#include "stages/dream/gim/refreshers.h"
#include "stages/dream/gim/dusk.h"
#include "stages/dream/gim/snow.h"
#include "stages/dream/room_look.h"
#include "stages/dream/transition.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace dream;

namespace {

// Ice for the spikes that point up or right; the others keep their own look.
std::vector<stagemap::Mark> snowMarks() {
  auto marks = stagemap::commonMarks();
  for (auto& m : marks) {
    if (m.ch == '^') m.code = [](Instance& s) { s.sprite_index = sprFenkIceUp; };
    if (m.ch == '>') m.code = [](Instance& s) { s.sprite_index = sprFenkIceRight; };
  }
  marks.push_back({'W', objFenkTwistWarp::kIndex});
  return marks;
}

// Size, look, walls, the snowfall, the music and the start with its bed.
void snowRoom(RoomDef& r, const std::vector<std::string>& map, double startX, double startY) {
  double width = 32.0 * static_cast<double>(map.front().size());
  dreamRoom(r, Section::Snow, {}, width);
  stagemap::build(r, map, look(Section::Snow).tiles, snowMarks());
  r.place<objFenkSnowSpawner>(0, 0);
  sectionMusic(r, Section::Snow, 0, 0);
  startWithBed(r, Section::Snow, startX, startY);
}

void cherry(RoomDef& r, double x, double y, int path, double speed, int endAction) {
  r.place<objDurbiSnowCherry>(x, y, [path, speed, endAction](objDurbiSnowCherry& c) {
    c.path_start(path, speed, endAction, false);
  });
}
constexpr int kRestart = 1, kContinue = 2;

void ring(RoomDef& r, double x, double y, double n, double dt, double radius) {
  r.place<objDurbiSnowCherryCircle>(x, y, [n, dt, radius](objDurbiSnowCherryCircle& c) {
    c.numCherries = n;
    c.dt = dt;
    c.motion = 1;
    c.radius = radius;
    c.t = 0;
  });
}
constexpr double kSlowTurn = 0.00555555555555556;  // once in 180 steps
constexpr double kFastTurn = 0.0133333333333333;   // once in 75 steps

void tele(RoomDef& r, double x, double y, double num = 0, bool cooldown = false) {
  r.place<objDurbiSnowTeleWarp>(x, y, [num, cooldown](objDurbiSnowTeleWarp& w) {
    w.num = num;
    w.hasCooldown = cooldown;
  });
}

template <class K>
void refresher(RoomDef& r, double x, double y, double yscale, double active) {
  Placement& p = r.place<K>(x, y, [active](K& k) { k.active = active; });
  p.yscale = yscale;
}

}  // namespace

// The start floor runs right under a cherry's square to the ice ledges up to
// the tele-warp in the top left; it lands the Kid under the snowman, from
// where he drops past the lone ring cherry into the warp's pit.
QLMR_ROOM(rFenkVisuals_1_Durbi) {
  snowRoom(r,
           {
               "#########################",  //
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#####...................#",  // the tele-warp's ledge
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#....####...............#",  //
               "#...............######..#",  // where the tele-warp lands him
               "#.......................#",  //
               "#..........####.........#",  //
               "#.......................#",  //
               "#........^^.....^^^.....#",  //
               "###################..####",  // the warp's pit
               "#########################",  //
           },
           48, 512);
  r.place<objDurbiSnowman>(501, 7);
  cherry(r, 252, 480, pathDurbiSnow_01, 2, kRestart);
  cherry(r, 304, 336, pathDurbiSnow_02, 2, kRestart);
  for (double y : {401.0, 481.0, 561.0}) cherry(r, 490, y, pathDurbiSnow_03, 1.5, kContinue);
  ring(r, 272, 208, 3, kSlowTurn, 42);
  ring(r, 640, 464, 1, kFastTurn, 50);
  tele(r, 48, 176);
  tele(r, 624, 328);
  r.place<objDurbiSnowBreakBlock>(208, 528);
  r.place<objDurbiSnowBreakBlock>(448, 320);
  r.place<objFenkTwistWarp>(632, 560);
}

// A wall of snow to shoot through, ice ledges up the left to the tele-warp in
// the top corner, and from the top middle down past the cherry curtain into
// the ring where the warp hangs.
QLMR_ROOM(rFenkVisuals_2_Mokebbo) {
  snowRoom(r,
           {
               "##.#########.############",  // open over the tele-warps
               "#.......................#",  //
               "####.......###..........#",  // the tele-warps' ledges
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#..###..................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#.....####..............#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#..........####.........#",  //
               "#.................####..#",  // the warp's ledge, inside the ring
               "#...........^^^^^^.....^#",  //
               "#########################",  //
               "#########################",  //
           },
           48, 512);
  r.place<objDurbiSnowman>(501, 7);
  cherry(r, 252, 480, pathDurbiSnow_01, 2, kRestart);
  cherry(r, 304, 336, pathDurbiSnow_02, 2, kRestart);
  for (double y : {336.0, 432.0, 512.0}) cherry(r, 496, y, pathDurbiSnow_03, 1.5, kContinue);
  ring(r, 272, 208, 3, kSlowTurn, 42);
  ring(r, 640, 464, 2, kFastTurn, 50);
  tele(r, 64, 16);
  tele(r, 384, 16);
  for (auto [x, y] : {std::pair{96.0, 384.0}, {128.0, 496.0}, {128.0, 528.0}, {128.0, 560.0}, {128.0, 592.0},
                      {448.0, 384.0}, {448.0, 480.0}})
    r.place<objDurbiSnowBreakBlock>(x, y);
  r.place<objFenkTwistWarp>(624, 448);
  r.place<objMokebboBoosterblockmover>(208, 528);
}

// Two screens. The first: a dip into a tele-warp, a climb past the ring to the
// top left, where the halfway trigger frees the ice spikes and the corner
// tele-warp throws the Kid across; the second: over the ice pits to the warp.
QLMR_ROOM(rFenkVisuals_3_Dulva) {
  snowRoom(r,
           {
               "##################################################",  //
               "#................................................#",  //
               "#................................................#",  //
               "###..............................................#",  // the halfway ledge
               "#................................................#",  //
               "#####............................................#",  // the corner tele-warp's ledge
               "#................................................#",  //
               "#................................................#",  //
               "#................................................#",  //
               "#.....###........................................#",  // clear of the ring above
               "#................................................#",  //
               "#..........####..................................#",  // where the dip's tele-warp lands him
               "#.................##########....####.....######..#",  //
               "#................................................#",  //
               "#................................................#",  //
               "#................................................#",  //
               "#...............................^^^^^^^^^^^^^^^^^#",  //
               "#....########..###################################",  // a trench and the dip
               "#############..###################################",  //
           },
           208, 512);
  // Half a cell of ground in the dip, so the Kid sent to its tele-warp stands.
  Placement& dip = r.place<objBlock>(416, 592);
  dip.xscale = 2;
  dip.yscale = 0.5;
  for (double x : {416.0, 448.0}) {
    TileDef t;
    t.background = look(Section::Snow).tiles;
    t.height = 16;
    t.x = x;
    t.y = 592;
    t.depth = stagemap::kTileDepth;
    r.tiles.push_back(t);
  }
  r.place<objCamera>(0, 0);
  Placement& snowman = r.place<objDurbiSnowman>(508, 34);
  snowman.yscale = 0.9;
  cherry(r, 494, 489, pathDurbiSnow_03, 1.5, kContinue);
  ring(r, 272, 208, 3, kSlowTurn, 42);
  ring(r, 640, 464, 1, kFastTurn, 50);
  tele(r, 368, 320, 1, true);
  tele(r, 416, 560, 1, true);
  tele(r, 32, 128);
  tele(r, 624, 328);
  r.place<objSpikeTriggerUp>(96, 544, [](objSpikeTriggerUp& s) {
    s.v = 4;
    s.sprite_index = sprFenkIceUp;
    s.trg = 1;
  });
  r.place<objSpikeTriggerRight>(0, 288, [](objSpikeTriggerRight& s) {
    s.trg = 1;
    s.h = -4;
    s.sprite_index = sprFenkIceRight;
  });
  Placement& button = r.place<objTriggerButton>(352, 288, [](objTriggerButton& b) { b.trg = 1; });
  button.xscale = -1;
  Placement& sign = r.place<objSign>(768, 272, [](objSign& s) { s.signText = ":]"; });
  sign.xscale = sign.yscale = 0.5;
  Placement& halfway = r.place<objFreeTrigger>(32, 64, [](objFreeTrigger& t) { t.trg = 1; });
  halfway.xscale = 2;
  Placement& presser = r.place<objFenkVisualsHalfwayTrigger>(32, 64);
  presser.xscale = 2;
  r.place<objFenkTwistWarp>(1016, 368);
}

// Over the cherry curtain, a shot at the tall refresher for the jump up to the
// tele-warp under the snowman, then from the top left across to the warp.
QLMR_ROOM(rFenkViausls_4_Tibbo) {
  snowRoom(r,
           {
               "#########..##############",  // the top tele-warp's notch
               "#.......................#",  //
               "#.......................#",  //
               "############............#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#............###........#",  // the warp's ledge
               "#.......................#",  //
               "#.......................#",  //
               "#......####.............#",  // where the top tele-warp lands him
               "#.......................#",  //
               "#.......................#",  //
               "#.......................#",  //
               "#....................####",  // the step up to the tele-warp under the snowman
               "#.......................#",  //
               "#....^^................^#",  //
               "#########################",  //
               "#########################",  //
           },
           112, 512);
  Placement& snowman = r.place<objDurbiSnowman>(576, 120);
  snowman.xscale = 0.662722;
  snowman.yscale = 0.6;
  for (double y : {336.0, 432.0, 512.0}) cherry(r, 496, y, pathDurbiSnow_03, 1.5, kContinue);
  ring(r, 272, 208, 3, kSlowTurn, 42);
  tele(r, 48, 48);
  tele(r, 632, 336);
  tele(r, 256, 288, 1);
  tele(r, 288, 0, 1);
  refresher<objFenkFixedToggleShootRefresherL>(r, 720, 352, 2, 1);
  refresher<objFenkFixedToggleShootRefresherR>(r, 64, 528, 1, 1);
  refresher<objFenkFixedToggleShootRefresherL>(r, 384, 320, 1, 1);
  refresher<objFenkFixedToggleShootRefresherR>(r, 544, 448, 1.54839, 0);
  refresher<objFenkFixedToggleShootRefresherR>(r, 16, 336, 1, 0);
  for (auto [x, y] : {std::pair{240.0, 460.0}, {448.0, 288.0}, {544.0, 384.0}}) r.place<objDurbiSnowBreakBlock>(x, y);
  r.place<objKShootRefresherL>(272, 460);
  r.place<objFenkTwistWarp>(448, 192);
}
