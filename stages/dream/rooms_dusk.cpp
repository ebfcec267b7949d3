// The four dusk rooms: bounce toggles (T) that throw the Kid up and, 50 steps
// after the first touch, trade places with the killer blocks (K), under a warm
// tint. Each is left by its twist warp at (320, 128).
#include <string>
#include <vector>

#include "assets/ids/dream_gim.h"
#include "assets/ids/hazards.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/hazard_triggers.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/dream/gim/dusk.h"
#include "stages/dream/gim/dusk_dressing.h"
#include "stages/dream/room_look.h"
#include "stages/dream/transition.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace dream;

namespace {

// T toggle, K killer block, the dusk spikes ^ v < > and minis i ! ], S save,
// w water that lends no jump, U and D gravity arrows.
std::vector<stagemap::Mark> duskMarks() {
  return {
      {'T', objTibbobounceToggle::kIndex},        {'K', objTibboMYkillerObj::kIndex},
      {'^', objCollab_DurbiSpikeUp::kIndex},      {'v', objCollab_DurbiSpikeDown::kIndex},
      {'<', objCollab_DurbiSpikeLeft::kIndex},    {'>', objCollab_DurbiSpikeRight::kIndex},
      {'i', objCollab_DurbiMiniup::kIndex, 8, 16}, {'!', objCollab_DurbiMinidown::kIndex, 8, 0},
      {']', objCollab_DurbiMiniright::kIndex, 0, 8}, {'S', objSave::kIndex},
      {'w', objWaterUnrefreshing::kIndex},        {'U', objGravityUp::kIndex},
      {'D', objGravityDown::kIndex},
  };
}

// Look, walls and cells, the tint and the light, the sound stopper, the music
// and the start with its bed.
void duskRoom(RoomDef& r, const std::vector<std::string>& map, double startX, double musicX, double lightY = 0) {
  dreamRoom(r, Section::Dusk, {});
  stagemap::build(r, map, look(Section::Dusk).tiles, duskMarks());
  r.place<objCollab_DurbiForegroundHue>(0, 0);
  r.place<objCollab_DurbiDuskLight>(-832, lightY);
  r.place<objFenkStopBounceSound>(0, 0);
  sectionMusic(r, Section::Dusk, musicX, 416);
  startWithBed(r, Section::Dusk, startX, 96);
}

template <class B>
void sheep(RoomDef& r, int sprite, std::initializer_list<std::pair<double, double>> at) {
  for (const auto& p : at) r.place<B>(p.first, p.second, [sprite](B& b) { b.sprite_index = sprite; });
}

}  // namespace

// Down past the killer column, one bounce over the killer pit, a wait at the
// save for the swap that turns the killer column into a lift, and up it to the
// warp before the cells trade back.
QLMR_ROOM(rDurbiVisuals_1_Tibbo) {
  duskRoom(r,
           {
               "#########################",  //
               "#.......................#",  //
               "#...........TTTTTT......#",  //
               "#.......................#",  //
               "#.KKK...............#####",  // the start's ledge
               "#........###............#",  // the warp's ledge
               "#........vvv.....K......#",  //
               "#......KK........K......#",  //
               "#..K.............K......#",  //
               "#..K.............K......#",  //
               "#..K.............K......#",  //
               "#..K.....KKKK....K......#",  //
               "#..K.............K......#",  //
               "#..K................TTTT#",  //
               "#..K....................#",  //
               "#..K....................#",  //
               "#..K......TTTT.^^^......#",  //
               "##########KKKK###########",  //
               "#########################",  //
           },
           704, 32);
  r.place<objSave>(224, 464);
  r.place<objFenkTwistWarp>(320, 128);
}

// The switch under the top ledge makes the half-sunk spikes harmless; the hole
// in the floor wraps the Kid round to the top, down the shaft onto the ledge.
QLMR_ROOM(rDurbiVisuals_2_Dulva) {
  duskRoom(r,
           {
               "##############.##########",  //
               "#...........##.##.......#",  //
               "#...........##.##.......#",  //
               "#..TTTT.....##.##.......#",  //
               "#...................#####",  // the start's ledge
               "......##########..######.",  // the top ledge, open at the sides
               "......KKK................",  //
               "#...............ww......#",  //
               "#...............ww.....S#",  //
               "#.TT....................#",  //
               "#...........#####.......#",  //
               "#.......................#",  //
               "#....S..............#####",  //
               "#T................TTTTTT#",  //
               "#.......KKK.........TTTT#",  //
               "#.......####........KKKK#",  //
               "#.........KTTT..K...KKT.#",  // no toggle over the hole
               "##############.##########",  // the hole the wrap carries round
               "##############.##########",  //
           },
           688, 80, 16);
  r.place<objScreenWrapFull>(0, 0);
  r.place<objJumpRefresher>(336, 208, [](objJumpRefresher& j) { j.depth = -1; });
  r.place<objFreeTrigger>(32, 416, [](objFreeTrigger& t) { t.trg = 1; });
  for (auto [x, y] : {std::pair{320.0, 464.0}, {448.0, 288.0}, {640.0, 384.0}, {448.0, 144.0}})
    r.place<objOrangeSpikeUp>(x, y, [](objOrangeSpikeUp& s) { s.sprite_index = sprCollab_DurbiSpikeUpToggle; });
  for (auto [x, y] : {std::pair{-32.0, 160.0}, {-32.0, 192.0}, {0.0, 320.0}}) r.place<objDulvaSideTriggerSpike>(x, y);
  r.place<objSpikeSwitch>(448, 208);
  r.place<objFenkTwistWarp>(320, 128);
}

// Up the toggle lift on the right into the warp pair that throws the Kid left,
// one bounce on a killer block turned toggle, and the other pair into the
// closed box that holds the warp.
QLMR_ROOM(rDurbiVisuals_3_Fenk) {
  duskRoom(r,
           {
               "#########################",  //
               "#....#.......#..........#",  //
               "#....#.......#..........#",  //
               "#....#.......#..KKKK....#",  //
               "#....#.......#......#####",  // the start's ledge
               "#....#########..........#",  // the warp's closed box
               "#.......................#",  //
               "#..####.......####.....T#",  // the two ledges the pairs stand on
               "#...........K..........T#",  //
               "#.......TT.............T#",  //
               "#..........K...........T#",  //
               "#......................T#",  //
               "#..i.....T.........K...T#",  //
               "#..K...................T#",  //
               "#......................T#",  //
               "#......................T#",  //
               "#...........^^^^.......T#",  //
               "#########################",  //
               "#########################",  //
           },
           704, 32);
  struct Pair {
    double x, y, num;
  };
  for (Pair p : {Pair{512, 176, 4}, Pair{704, 192, 4}, Pair{160, 192, 3}, Pair{224, 112, 3}})
    r.place<objColoredWarp>(p.x, p.y, [num = p.num](objColoredWarp& w) { w.num = num; });
  Placement& trigger = r.place<objFreeTrigger>(672, 496, [](objFreeTrigger& t) { t.trg = 1; });
  trigger.xscale = 2;
  for (double x : {672.0, 704.0})
    r.place<objTibboMYkillerObj>(x, 512, [](objTibboMYkillerObj& k) {
      k.trg = 1;
      k.h = -1;
    });
  struct Ring {
    double x, y, n, dt, radius, t;
  };
  for (Ring c : {Ring{496, 528, 3, -0.00333333333333333, 60, 0.15}, Ring{704, 432, 3, 0.00333333333333333, 60, 0},
                 Ring{224, 496, 3, -0.00333333333333333, 50, 0}, Ring{144, -192, 2, 0.00333333333333333, 50, 0}})
    r.place<objFenkCherryCircle>(c.x, c.y, [c](objFenkCherryCircle& f) {
      f.numCherries = c.n;
      f.dt = c.dt;
      f.radius = c.radius;
      f.t = c.t;
    });
  r.place<objJumpRefresher>(176, 320);
  r.place<objFenkTwistWarp>(320, 128);
}

// A loop through three lanes. The blue pair under the start crumbles into a
// shaft of killer cells; the floor lane runs left over killers and an arrow
// that would flip the Kid into the one hanging over it, to the toggle lift,
// whose touch starts the count that turns the killer wall beyond it into
// toggles; pads throw him over the stump, and the arrow at the lane's end
// flips him onto the green blocks, which crumble to let him fall up. The top
// lane is crossed twice: left along the ceiling over its cells and the spikes,
// then back on the floor from the yellow block to the red one over the warp.
// The red pair below is walled in, so only the warp's block sets the red off;
// the arrow on the floor lane's roof sets a Kid flipped by the trap back down.
QLMR_ROOM(rDurbiVisuals_4_Mokebbo) {
  duskRoom(r,
           {
               "#########################",  //
               "#D.K..K..T......K...#...#",  //
               "#..........S........#...#",  //
               "#...................#...#",  //
               "#..K...U...^^TT.....#.###",  // the start's ledge; the warp under the red block
               "##################..#..##",  //
               "########.#########..#...#",  //
               "#....KK#.#.....KK...#.K.#",  //
               "#.....K.#..........K#...#",  //
               "#.....K.............#...#",  //
               "#.....K.....K.......#...#",  //
               "#.....K..TT.K.....U.#K..#",  //
               "###T#################...#",  // the lift through the floor lane's roof
               "###T.....D.K...........K#",  //
               "###T....................#",  //
               "###T..................K.#",  //
               "###TK..KK..U..KK..K.....#",  //
               "#########################",  //
               "#########################",  //
           },
           704, 32);
  sheep<objSheepBlockB>(r, sprFenkSheepBlockB,
                        {{544, 512}, {640, 512}, {672, 160}, {688, 288}, {704, 160}, {704, 400}, {704, 512}, {736, 384}});
  sheep<objSheepBlockG>(r, sprFenkSheepBlockG, {{576, 192}, {608, 192}});
  sheep<objSheepBlockR>(r, sprFenkSheepBlockR, {{256, 192}, {256, 224}, {320, 128}});
  sheep<objSheepBlockY>(r, sprFenkSheepBlockY, {{32, 144}, {32, 320}, {64, 352}});
  r.place<objFenkTwistWarp>(320, 128, [](objFenkTwistWarp& w) { w.depth = 1; });
}
