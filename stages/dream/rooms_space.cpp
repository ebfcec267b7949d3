// The space rooms: four layouts dressed as a night sky, played in low
// gravity (the Kid starts inside the red beam), each left by its twist warp.
// Walls and spikes are the grid; the pieces the rooms share and the anchored
// instances are placed after it.
#include <string>
#include <vector>

#include "assets/ids/dream_gim.h"
#include "assets/ids/dream_space.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/dream/gim/blocks.h"
#include "stages/dream/gim/refreshers.h"
#include "stages/dream/room_look.h"
#include "stages/dream/space.h"
#include "stages/dream/transition.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace dream;

namespace {

const std::vector<stagemap::Mark> kSpaceMarks = {
    {'^', objDulvaSpikeUp::kIndex},
    {'v', objDulvaSpikeDown::kIndex},
    {'<', objDulvaSpikeLeft::kIndex},
    {'>', objDulvaSpikeRight::kIndex},
};

// The walls, the start with its bed, the beam, the switch and its moving
// block, the overlay and the music: what all four rooms hold.
void spaceFrame(RoomDef& r, const std::vector<std::string>& map, double path, double pathSpeed) {
  dreamRoom(r, Section::Space, {});
  stagemap::build(r, map, look(Section::Space).tiles, kSpaceMarks);
  startWithBed(r, Section::Space, 192, 512);
  r.place<objSaveBlocker>(256, 512);
  Placement& beam = r.place<objRedBeam>(160, 480, [](objRedBeam& b) { b.visible = false; });
  beam.xscale = 12;
  beam.yscale = 2;
  Placement& trigger = r.place<objFreeTrigger>(576, 496, [](objFreeTrigger& t) { t.trg = 1; });
  trigger.xscale = 3;
  r.place<objFenkBetterBlockTrigger>(576, 512, [path, pathSpeed](objFenkBetterBlockTrigger& b) {
    b.sprite_index = sprFenkMovingBlock1;
    b.trg = 1;
    b.path = path;
    b.pathSpeed = pathSpeed;
  });
  r.place<objDulvaBackground>(32, -32);
  sectionMusic(r, Section::Space, 0, -32);
}

void twistWarp(RoomDef& r, double x, double y) { r.place<objFenkTwistWarp>(x, y); }

}  // namespace

// Over the spiked pillar to the block (the refresher under the ceiling gives
// a spare jump), up the shaft on it and along the top, hopping the spikes
// that float in its way under the ceiling spikes; the warp hangs over its
// last stretch.
QLMR_ROOM(rDulvaVisuals_1_Fenk) {
  spaceFrame(r,
             {
      "#########################",  //
      "#.......vvvvvvv......####",  //
      "#....................####",  //
      "#>...................####",  //
      "#>.......^..^..^.^..<####",  //
      "#....................####",  //
      "#....................####",  //
      "#........^^^^^^^^....####",  //
      "#%%###############...####",  //
      "#....................####",  //
      "#....................####",  //
      "#....................####",  //
      "#..........^^........####",  //
      "#..........##>.......####",  //
      "#.........<##>.......####",  //
      "#.........<##>.......####",  //
      "#.........^##>^^.....####",  //
      "%%%%%%%%%%%%%%%%%%...%%%%",  //
      "%%%%%%%%%%%%%%%%%%...%%%%",  //
             },
             pathFenkBlock, 2.5);
  r.place<objJumpRefresher>(272, 288);
  twistWarp(r, 192, 96);
}

// Each touch refresher springs a trap: the first, over the small ring, opens
// the spike wall in the middle, the only way to the block; the block carries
// the Kid up a shaft spiked on both sides and along the top, and the warp
// lies under a spiked curtain over a spike floor. The one by the right wall
// moves the shaft's trap spike away, the two at the top lift the spikes over
// the block's last stretch.
QLMR_ROOM(rDulvaVisuals_2_Tibbo) {
  spaceFrame(r,
             {
      "###########.############.",  //
      "#......##................",  //
      "#......##>..............#",  //
      "#.....<##>..............#",  //
      "#.......................#",  //
      "#............#####>..####",  //
      "#............#####>..####",  //
      "#^^^^^^^^^^^%#####>..####",  //
      "##################>..####",  //
      "#..........v.#####>..####",  //
      "#....................####",  //
      "#...................<####",  //
      "#...................<####",  //
      "#...................<####",  //
      "#...................<####",  //
      "#.......................#",  //
      "#........^^^^............",  //
      "%%%%%%%%%%%%%%%%%%...%%%%",  //
      "%%%%%%%%%%%%%%%%%%...%###",  //
             },
             pathTibboBlock, 1);
  r.place<objCherryCircle>(256, 416, [](objCherryCircle& c) {
    c.numCherries = 3;
    c.dt = 0.00333333333333333;
    c.motion = 1;
    c.radius = 50;
    c.t = 0;
  });
  r.place<objCherryCircle>(480, 464, [](objCherryCircle& c) {
    c.numCherries = 5;
    c.dt = 0.00333333333333333;
    c.motion = 1;
    c.radius = 100;
    c.t = 0;
  });
  struct Refresher {
    double x, y, trg;
  };
  for (Refresher f : {Refresher{272, 288, 2}, Refresher{784, 512, 3}, Refresher{736, 104, 4}, Refresher{784, 16, 5},
                      Refresher{368, 16, 6}, Refresher{400, 176, 0}})
    r.place<objectTibboRefresher>(f.x, f.y, [f](objectTibboRefresher& t) { t.trg = f.trg; });
  Placement& lower = r.place<objSpikeTriggerDown>(416, 320, [](objSpikeTriggerDown& s) {
    s.sprite_index = sprDulvaSpikeDown;
    s.trg = 2;
    s.v = -4;
  });
  lower.xscale = 4;
  lower.yscale = 4.5;
  Placement& upper = r.place<objSpikeTriggerUp>(416, 464, [](objSpikeTriggerUp& s) {
    s.sprite_index = sprDulvaSpikeUp;
    s.trg = 2;
    s.v = 4;
  });
  upper.xscale = 4;
  upper.yscale = 4.5;
  Placement& right = r.place<objSpikeTriggerRight>(544, 224, [](objSpikeTriggerRight& s) {
    s.sprite_index = sprDulvaSpikeRight;
    s.trg = 3;
    s.h = -2;
  });
  right.xscale = right.yscale = 2;
  Placement& left = r.place<objSpikeTriggerLeft>(560, -216, [](objSpikeTriggerLeft& s) {
    s.sprite_index = sprDulvaSpikeLeft;
    s.trg = 3;
    s.h = 2;
  });
  left.xscale = left.yscale = 2;
  for (double trapX : {544.0, 480.0}) {
    double trg = trapX == 544 ? 4 : 5;
    Placement& top = r.place<objSpikeTriggerDown>(trapX, 64, [trg](objSpikeTriggerDown& s) {
      s.sprite_index = sprDulvaSpikeDown;
      s.trg = trg;
      s.v = -4;
    });
    top.xscale = top.yscale = 2;
  }
  Placement& water = r.place<objWater2>(288, 0);
  water.yscale = 4.5;
  twistWarp(r, 160, 160);
}

// The blue pair gates the floor: bumped, it crumbles with the blue spikes
// behind it. The block, boarded past the spikes under the chimney, carries
// the Kid back and up the chimney (it passes the chimney's walls, he rides its
// middle) and leaves him on the wall top as it goes off by its tunnel. Off
// there between the spiked ceiling and the floating spikes, each refresher
// gives the next jump, the last from a notch in the left wall, up the shaft
// to the green block, which crumbles with the green spikes over the ledge.
QLMR_ROOM(rDulvaVisuals_3_Mokebbo) {
  spaceFrame(r,
             {
      "#########################",  //
      "#.........###############",  //
      "#.........###############",  //
      "#..^...^.^###############",  //
      "#.#######################",  //
      "#.#########>..###########",  //
      "#...v..v..#>..###########",  //
      "..............###########",  //
      "..............###########",  //
      "..............###########",  //
      "#>.......<##.#..........#",  //
      "#>^^.^^.^<##.#..........#",  //
      "############.#..........#",  //
      "#%%#########.############",  //
      "##########...############",  //
      "#>.....................<#",  //
      "#..........^^..........<#",  //
      "#%%%%%%%%%%%%%%%%%...####",  //
      "#%%%%%%%%%%%%%%%%%...####",  //
             },
             pathEbboBlock, 1.6);
  for (auto [jx, jy] : {std::pair{272.0, 288.0}, {144.0, 272.0}, {16.0, 272.0}})
    r.place<objJumpRefresher>(jx, jy, [](objJumpRefresher& j) { j.refreshTime = -1; });
  r.place<objSheepBlockB>(352, 480);
  r.place<objSheepBlockB>(384, 480);
  r.place<objSheepBlockG>(64, 96);
  r.place<objSheepBlockR>(416, 192);
  r.place<objSheepBlockY>(768, 576);
  // The blue spikes wall the corridor beyond the blue gate and go with it; the
  // green hang over the ledge and go with the green block the Kid climbs onto
  // there; the red and yellow, whose blocks he never reaches, stay.
  for (int i = 0; i < 4; ++i) r.place<objSheepSpikeB>(448 + 32 * i, 512);
  for (int i = 0; i < 3; ++i) r.place<objSheepSpikeB>(480 + 32 * i, 480);
  r.place<objSheepSpikeB>(256, 512);
  for (int i = 0; i < 7; ++i) r.place<objSheepSpikeG>(96 + 32 * i, 32);
  for (auto [x, y] : {std::pair{256.0, 64.0}, {224.0, 64.0}, {128.0, 96.0}, {256.0, 96.0}}) r.place<objSheepSpikeG>(x, y);
  for (auto [x, y] : {std::pair{384.0, 160.0}, {416.0, 160.0}, {128.0, 352.0}, {224.0, 352.0}})
    r.place<objSheepSpikeR>(x, y);
  for (int i = 0; i < 4; ++i) r.place<objSheepSpikeY>(32 + 32 * i, 512);
  for (int i = 0; i < 4; ++i) r.place<objSheepSpikeY>(672 + 32 * (i % 2), 480 + 32 * (i / 2));
  for (auto [x, y] : {std::pair{64.0, 480.0}, {96.0, 480.0}, {288.0, 64.0}, {96.0, 320.0}, {192.0, 320.0}})
    r.place<objSheepSpikeY>(x, y);
  twistWarp(r, 192, 96);
}

// Lasers on the laser switch: touched, it darkens the bars at the floor and
// lights the gates above, so the way back up is opened by shooting it from
// across the room, through the spiked ceiling. The row of single jump stars
// crosses the block's ride but for the green one; a second block on the same
// switch passes through the right column.
QLMR_ROOM(rDulvaVisuals_4_Durbi) {
  spaceFrame(r,
             {
      "#########################",  //
      "#........<#>.<#>........#",  //
      "#>......................#",  //
      "#>......................#",  //
      "#.......................#",  //
      "#........^^^.^^^^.......#",  //
      "###############%%%%.....#",  //
      "#...<#>......#######>..<#",  //
      "#............#######>..<#",  //
      "#............vvvvvv.>..<#",  //
      "#>.....................<#",  //
      "#>.....................<#",  //
      "#>.....................<#",  //
      "#>.....................<#",  //
      "#>.....................<#",  //
      "#>.....................<#",  //
      "#>.......^^^.....^.....<#",  //
      "%%%%%%%%%%%%%%%%%%...%%%%",  //
      "%%%%%%%%%%%%%%%%%%...%%%%",  //
             },
             pathDurbiBlock, 2);
  r.place<objFenkBetterBlockTrigger>(640, -32, [](objFenkBetterBlockTrigger& b) {
    b.sprite_index = sprFenkMovingBlock1;
    b.trg = 1;
    b.path = pathDurbiBlock2;
    b.pathSpeed = 2;
  });
  r.place<objCLaserOnH>(278, 325, [](objCLaserOnH& l) { l.depth = 2500001; }).angle = -50;
  r.place<objCLaserOnH>(318, 372, [](objCLaserOnH& l) { l.depth = 1000001; }).angle = -50;
  r.place<objCLaserOnV>(480, 320, [](objCLaserOnV& l) { l.depth = 10000003; });
  r.place<objCLaserOffH>(256, 224, [](objCLaserOffH& l) { l.depth = 3000000; });
  r.place<objCLaserOffH>(288, 224, [](objCLaserOffH& l) { l.depth = 3000000; });
  r.place<objCLaserSwitch>(57, 274);
  // The rest of the laser set: lit and dark beams that the switch swaps.
  r.place<objCLaserOnH>(544, 160);
  for (double lx : {320.0, 352.0, 416.0}) r.place<objCLaserOffH>(lx, 224);
  for (int i = 0; i < 6; ++i) r.place<objCLaserOnV>(480, 352 + 32 * i);
  for (int i = 0; i < 7; ++i) r.place<objCLaserOnV>(736, 32 + 32 * i);
  for (int i = 0; i < 11; ++i) r.place<objCLaserOffV>(384, 32 + 32 * i);
  for (int i = 0; i < 6; ++i) r.place<objCLaserOffV>(608, 32 + 32 * i);
  r.place<objDoubleJumpStar>(600, 368);
  r.place<objTripleJumpStar>(115, 370);
  r.place<objTripleJumpStar>(280, 56);
  for (double sx = 568; sx <= 792; sx += 32)
    if (sx != 600) r.place<objSingleJumpStar>(sx, 368);
  r.place<objJumpRefresher>(272, 288);
  r.place<objJumpRefresher>(16, 464);
  r.place<objMiniBlock>(256, 96);
  Placement& bonkers = r.place<objDurbi_BonkersNoSavey>(100, 355);
  bonkers.xscale = 0.90625;
  bonkers.yscale = 0.87;
  twistWarp(r, 192, 112);
}
