// Starlit Summit, the sixth star stage: one 9000 by 8000 room of towers and
// walker streams. Area 1 runs along the bottom from the start, area 2 climbs
// the left column past the gated towers, areas 3 and 20 cross the middle, the
// middle column (4, 5, 8) with its side rooms (6, 7) leads up to the top strip
// (9), where the walkers come down to the crystal star and the warp.
#include <initializer_list>
#include <utility>

#include "assets/ids/elbrom.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/star.h"
#include "assets/ids/tallimor.h"
#include "engine/engine.h"
#include "frame/objPlayMusic.h"
#include "frame/objWorld.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarpStageClear.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/level6/enemies6.h"
#include "star/level6/perma_stars.h"
#include "star/renderer.h"
#include "star/room_kit.h"
#include "star/level6/towers.h"
#include "stages/dream/gim/cards.h"
#include "stages/dream/gim/forest.h"
#include "stages/dream/space.h"
#include "stages/elbrom/cherries.h"
#include "stages/elbrom/saves.h"
#include "stages/elbrom/sheep.h"
#include "stages/elbrom/switches.h"
#include "stages/pulko/small.h"
#include "stages/pulko/gravity.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/goombas.h"
#include "stages/tallimor/markers.h"
#include "stages/tallimor/pipes.h"
#include "stages/tallimor/traps.h"

using namespace engine;
using namespace starroom;

namespace {

void rect(RoomDef& r, double x1, double y1, double x2, double y2, double index) {
  trigger(r, x1, y1, (x2 - x1) / 32, (y2 - y1) / 32, index);
}
void strip(RoomDef& r, double x1, double y1, double x2, double y2) {
  hiddenKiller(r, x1, y1, (x2 - x1) / 32, (y2 - y1) / 32);
}
void freeTrigger(RoomDef& r, double x1, double y1, double x2, double y2, double trg) {
  scaled<objFreeTrigger>(r, x1, y1, (x2 - x1) / 32, (y2 - y1) / 32, [trg](objFreeTrigger& t) { t.trg = trg; });
}
// Towers stand at twice their sprites' size; `floor` is the top of what they
// stand on (their box ends 22 pixels below their origin).
template <class T>
void tower(RoomDef& r, double x, double floor) {
  Placement& p = r.place<T>(x, floor - 22);
  p.xscale = 2;
  p.yscale = 2;
}
template <class T>
void gated(RoomDef& r, double x, double y) {
  Placement& p = r.place<T>(x, y, [](T& t) { t.trg = 1; });
  p.xscale = 2;
  p.yscale = 2;
}
// An unseen zone that makes plain shots fade and closes the gated towers.
void remover(RoomDef& r, double x1, double y1, double x2, double y2) {
  scaled<objStarStage6ProjectileRemover>(r, x1, y1, (x2 - x1) / 32, (y2 - y1) / 32);
}
// An unseen wall, 16-pixel cells, that only the bouncer's shots see.
void deflector(RoomDef& r, double x1, double y1, double x2, double y2) {
  scaled<objStarStage6BouncerDeflector>(r, x1, y1, (x2 - x1) / 16, (y2 - y1) / 16);
}
// A column or row of the platformer's shiny blocks, each on its own hidden block,
// so a blaster's burst can knock single ones out.
void shiny(RoomDef& r, double x, double y, int n, bool down) {
  for (int i = 0; i < n; ++i) r.place<objTallimorShinyBlock>(down ? x : x + 32 * i, down ? y + 32 * i : y);
}
void pastelSave(RoomDef& r, double x, double y) { r.place<objPasteloftSave>(x, y); }
void spawner(RoomDef& r, double x, double y, double dur, double spd, int path) {
  r.place<objStarStage6EnemySpawner>(x, y, [=](objStarStage6EnemySpawner& s) {
    s.spawn_dur = dur;
    s.enemy_spd = spd;
    s.enemy_path = path;
    s.enemy = objStarStage6Enemy::kIndex;
  });
}

void spinner(RoomDef& r, double x, double y, double n, double dt, double t, double motion, double radius) {
  r.place<objPasteloftSpinner>(x, y, [=](objPasteloftSpinner& s) {
    s.numCherries = n;
    s.dt = dt;
    s.t = t;
    s.motion = motion;
    s.radius = radius;
  });
}
// Half-size cherries sent `dist` pixels in `dir` every 40 steps.
void emitter(RoomDef& r, double x, double y, double dist, double dir) {
  r.place<objCherryCtrl>(x, y, [=](objCherryCtrl& c) {
    c.pDist = dist;
    c.pTime = dist;
    c.pDir = dir;
    c.pRate = 40;
    c.pOff = 0;
    c.pSize = 0.5;
  });
}
void pastelCherry(RoomDef& r, double x, double y) {
  r.place<objCherry>(x, y, [](objCherry& c) { c.sprite_index = sprDarodidedUruriv; });
}
// Launch spikes are spent by their first bullet.
template <class T>
void launcher(RoomDef& r, double x, double y, double speed) {
  r.place<T>(x, y, [=](T& s) {
    s.destroy = 1;
    s.waterSpeed = speed;
  });
}

void camera(RoomDef& r) {
  area(r, 992, 6240, 63, 1, 1, 0, 19);
  area(r, 992, 5152, 25, 1, 2, 0, 53);
  area(r, 1408, 4512, 62, 1, 3, 0, 26);
  area(r, 1408, 4512, 76, 1, 20, 0, 26);
  area(r, 3808, 4000, 25, 1, 4, 0, 42);
  area(r, 3808, 3392, 25, 1, 5, 0, 19);
  area(r, 3008, 3392, 25, 1, 6, 0, 19);
  area(r, 4608, 3392, 25, 1, 7, 0, 19);
  area(r, 3808, 2176, 25, 1, 8, 0, 38);
  area(r, 3904, 1568, 104, 1, 9, 0, 19);
  rect(r, 2304, 6368, 2400, 6432, 1);
  rect(r, 2816, 6496, 2912, 6560, 1);
  rect(r, 1664, 5200, 1760, 5232, 2);
  rect(r, 1344, 5920, 1440, 5984, 2);
  rect(r, 1664, 6624, 1760, 6688, 2);
  rect(r, 2832, 4912, 2865, 5008, 3);
  rect(r, 1792, 4992, 1891, 5056, 3);
  rect(r, 1664, 5120, 1760, 5184, 3);
  rect(r, 2880, 4912, 2913, 5008, 20);
  rect(r, 3744, 5152, 3810, 5216, 20);
  rect(r, 4160, 4032, 4256, 4064, 4);
  rect(r, 3824, 5152, 3904, 5216, 4);
  rect(r, 4160, 3424, 4256, 3457, 5);
  rect(r, 3824, 3808, 3857, 3904, 5);
  rect(r, 4560, 3808, 4593, 3904, 5);
  rect(r, 4000, 3872, 4416, 3904, 5);
  rect(r, 4160, 3968, 4256, 4000, 5);
  rect(r, 3776, 3808, 3809, 3904, 6);
  rect(r, 3632, 3840, 3696, 3906, 6);
  rect(r, 4608, 3808, 4641, 3904, 7);
  rect(r, 4720, 3840, 4784, 3906, 7);
  rect(r, 4128, 2208, 4227, 2241, 8);
  rect(r, 3968, 3240, 4034, 3296, 8);
  rect(r, 4160, 3360, 4256, 3393, 8);
  rect(r, 4544, 1952, 4610, 2018, 9);
  rect(r, 4128, 2144, 4227, 2177, 9);
  strip(r, 3024, 6208, 3040, 7040);
  strip(r, 1760, 6208, 3360, 6224);
  strip(r, 592, 6864, 3472, 6880);
  strip(r, 1792, 5360, 4672, 5376);
  strip(r, 1792, 4480, 3776, 4496);
  strip(r, 4608, 4048, 5440, 4064);
  strip(r, 4608, 2192, 7808, 2208);
  strip(r, 4576, 1520, 7776, 1536);
}

// ---- Area 1: the start and the first lasting stars -------------------------------------------
void bottom(RoomDef& r) {
  blocks(r, 1792, 6560, 1216, 288, 2);  // the start's floor
  block(r, 992, 6688, 800, 160);        // and the column's, a step lower
  shiny(r, 2976, 6240, 10, true);       // the right wall
  block(r, 2240, 6432, 224, 32);        // the ledge by the first trigger
  r.place<objPlayerStart>(2848, 6528);
  r.place<objPermaSingleJumpStar>(2624, 6528);
  tower<objStarStage6Blaster>(r, 2352, 6432);  // on the ledge, firing down at the Kid walking in
  r.place<objPermaDoubleJumpStar>(2048, 6528);
  pastelSave(r, 1856, 6528);
}

// ---- Area 2: the left column's gated towers ----------------------------------------------------
void column(RoomDef& r) {
  block(r, 992, 5152, 32, 1536);   // left wall
  block(r, 1792, 5344, 32, 1056);  // right wall, open below to the start's floor
  // Up the column between the two lower cherry rings: short ledges left and
  // right a jump apart, then left into the lift past the emitter's cherries.
  for (int i = 0; i < 9; ++i) block(r, i % 2 ? 1504 : 1416, 6624 - 64 * i, 88, 32);
  // The left of the column is the leaves' lift, from the floor to the landing's height;
  // a step under the landing leads from the last ledge to it.
  block(r, 1232, 6096, 96, 32);
  block(r, 1216, 5984, 576, 32);   // the landing under the switch
  pastelSave(r, 1696, 5952);
  freeTrigger(r, 1344, 5856, 1440, 5888, 1);
  freeTrigger(r, 1956, 4864, 2004, 4992, 6);  // the pipe traps' switches
  freeTrigger(r, 1960, 4512, 2001, 4832, 10);
  block(r, 1344, 5888, 128, 32);
  block(r, 1600, 5888, 128, 32);
  block(r, 1728, 5808, 64, 32);
  block(r, 1152, 5680, 128, 32);
  block(r, 1504, 5744, 160, 32);
  block(r, 1344, 5664, 96, 32);
  block(r, 1056, 5584, 96, 32);   // left of the octo
  block(r, 1248, 5504, 128, 32);
  block(r, 1408, 5424, 128, 32);
  block(r, 1600, 5328, 128, 32);
  block(r, 1600, 5232, 192, 32);   // the top, out to the middle band
  block(r, 1632, 5152, 64, 32);
  gated<objStarStage6Octo>(r, 1216, 5664);
  gated<objStarStage6Spiral>(r, 1536, 5728);
  gated<objStarStage6Aimer>(r, 1616, 5776);
  r.place<objPermaSingleJumpStar>(1392, 5840);
  r.place<objPermaDoubleJumpStar>(1696, 5200);
}

// ---- Areas 3 and 20: the middle band, its pipes and towers -----------------------------------
void band(RoomDef& r) {
  block(r, 1792, 5056, 1024, 32);
  block(r, 2816, 5008, 576, 80);
  block(r, 3392, 5216, 1248, 32);  // on into area 4
  shiny(r, 1408, 4480, 75, false);  // ceiling
  r.place<objPasteloftSave>(1808, 5024, [](objPasteloftSave& s) { s.starStage6Destroy = 1; });
  // The pipes: two sunk in the floor rise at the switch and drop behind the Kid,
  // the hanging one falls at the high switch; its mask is none, so it cannot hurt.
  r.place<objTallimorPipe>(2112, 5056);
  r.place<objTallimorPipe>(2560, 5056);
  Placement& hanging = r.place<objTallimorPipe>(1892, 4512, [](objTallimorPipe& p) {
    p.startrap = 10;
    p.mask_index = sprNone;
  });
  hanging.yscale = -1;
  tower<objStarStage6Aimer>(r, 2336, 5056);
  tower<objStarStage6Sprayer>(r, 3056, 5008);
  tower<objStarStage6Blaster>(r, 3264, 5008);
  pastelSave(r, 3520, 5184);
}

// ---- Areas 4 to 7: the middle column and its side rooms ----------------------------------------
void middle(RoomDef& r) {
  block(r, 3776, 4032, 32, 1088);  // area 4's walls
  block(r, 4608, 4064, 32, 1152);
  for (int i = 0; i < 9; ++i) block(r, i % 2 ? 4256 : 3904, 5104 - 112 * i, 256, 32);
  block(r, 4288, 4096, 192, 32);   // to the ledge beside the way up
  block(r, 4256, 4000, 128, 32);
  tower<objStarStage6Blaster>(r, 3584, 3904);  // in room 6, by the remover
  tower<objStarStage6Bouncer>(r, 4032, 4656);
  deflector(r, 4160, 4064, 4256, 4080);  // keeps the bouncer's shots out of the shaft
  blocks(r, 3008, 3904, 1152, 32, 2);    // area 5's floor, on through room 6
  blocks(r, 4256, 3904, 1152, 32, 2);    // and room 7
  block(r, 3808, 3392, 352, 32);         // its ceiling, the way up at 4160 to 4256
  block(r, 4256, 3392, 352, 32);
  block(r, 3776, 3424, 32, 384);         // its walls, with doors on the floor
  block(r, 4608, 3424, 32, 384);
  // Ledges left and right of the two holes, a jump apart, then one in the way up.
  // The first is on the left, so each hop across leaves a ledge's inner end, clear of the one above.
  for (int i = 0; i < 4; ++i) block(r, i % 2 ? 4288 : 4064, 3824 - 80 * i, 128, 32);
  block(r, 4192, 3504, 64, 32);  // in the way up, and short, so the hop beneath gets out from under it
  // The towers stand back by the doors, out of reach of the ledges.
  tower<objStarStage6Aimer>(r, 3904, 3904);
  tower<objStarStage6Blaster>(r, 4544, 3904);
  // Room 6: a quiet room with the remover, and its sprayer.
  block(r, 2976, 3392, 32, 512);
  remover(r, 3104, 3776, 3200, 3904);
  pastelSave(r, 3040, 3872);
  tower<objStarStage6Sprayer>(r, 3328, 3904);
  // Room 7: the triple star behind the bouncer.
  block(r, 5408, 3392, 32, 512);
  tower<objStarStage6Bouncer>(r, 4960, 3904);
  deflector(r, 4640, 3424, 4656, 3808);
  r.place<objPermaTripleJumpStar>(5312, 3872);
}

// ---- Area 8: the climb under the summit --------------------------------------------------------
void upper(RoomDef& r) {
  block(r, 3808, 3296, 352, 32);  // over the way in
  block(r, 3776, 2176, 32, 1216);
  block(r, 4608, 2208, 32, 384);
  block(r, 4608, 2624, 32, 768);
  // Up the right side past the octo to the shelf's open end.
  for (int i = 0; i < 4; ++i) block(r, i % 2 ? 4448 : 4288, 3312 - 80 * i, 128, 32);
  block(r, 4352, 2992, 96, 32);  // clear of the ledge under it, so the Kid jumps up to it from where he lands
  tower<objStarStage6Octo>(r, 4512, 3392);
  // Above the walkers' low stretch: ledges left and right, then under the way up.
  for (int i = 0; i < 7; ++i) block(r, i % 2 ? 3904 : 4160, 2760 - 80 * i, 160, 32);
  block(r, 4128, 2216, 96, 32);  // right under the way up, a double jump below the summit
  remover(r, 3904, 2400, 4000, 2496);
}


// ---- Areas 8 and 9: the upper towers, the walkers and the end ----------------------------------
void summit(RoomDef& r) {
  freeTrigger(r, 3936, 3168, 4064, 3200, 1);
  block(r, 3808, 2904, 528, 32);  // the gated spirals' shelf, open at its right
  block(r, 4064, 2872, 64, 32);   // a step up to the ledges over the walkers
  tower<objStarStage6Aimer>(r, 3840, 2904);
  gated<objStarStage6Spiral>(r, 4000, 2888);
  gated<objStarStage6Spiral>(r, 4288, 2888);
  block(r, 4384, 2592, 288, 32);  // where the first stream starts
  spawner(r, 4656, 2576, 100, 2, pathStar6Enemies1);
  freeTrigger(r, 4928, 1376, 4960, 1408, 1);
  freeTrigger(r, 4960, 1888, 5120, 1920, 1);
  block(r, 3904, 2080, 224, 96);   // the summit's floor, with the way up at 4128 to 4224
  block(r, 4224, 2080, 3008, 96);
  shiny(r, 3872, 1568, 10, true);
  block(r, 3872, 1888, 32, 192);
  block(r, 7232, 1568, 32, 448);
  tower<objStarStage6Blaster>(r, 4864, 2080);
  tower<objStarStage6Sprayer>(r, 5824, 2080);
  tower<objStarStage6Spiral>(r, 6592, 2080);
  block(r, 6480, 2000, 112, 32);  // steps up to the crystal star, over the walkers; the first one a plain jump up
  block(r, 6656, 1904, 128, 32);
  pastelSave(r, 4352, 2048);
  spawner(r, 5440, 1488, 70, 3.5, pathStar6Enemies2);
  spawner(r, 6400, 1488, 80, 2, pathStar6Enemies3);
  r.place<objPermaSingleJumpStar>(5632, 2048);
  r.place<objPermaDoubleJumpStar>(6016, 2048);
  r.place<objPermaDoubleJumpStar>(4352, 2048);
  block(r, 6816, 1792, 64, 16);
  r.place<objMirvoCrystalStar>(6848, 1768, [](objMirvoCrystalStar& s) { s.starNum = 5; });
  block(r, 6944, 2016, 288, 64);  // the warp's ledge, over the last walkers
  r.place<objWarpStageClear>(7120, 1984);
}

// ---- The borrowed pastel, card and platformer pieces ------------------------------------------
void borrowed(RoomDef& r) {
  // Cherry rings: three down the left column, two out of sight behind the band,
  // one over the band's floor, two over area 4's ledges, one in room 7 and a
  // plain one in room 6.
  spinner(r, 1664, 6400, 4, 1.0 / 300, 0, 1, 48);
  spinner(r, 1328, 6432, 5, 0.0025, 0.5, 1, 64);
  spinner(r, 1136, 6336, 3, 0.002, 0.5, 4, 64);
  spinner(r, 2464, 5552, 3, 0.001, 80, 2, 100);
  spinner(r, 2464, 5808, 3, -0.001, 50, 2, 100);
  spinner(r, 2480, 5024, 3, 1.0 / 300, 0, 1, 48);
  spinner(r, 4064, 4544, 3, 1.0 / 300, 0.5, 1, 72);
  spinner(r, 3952, 4416, 3, 1.0 / 300, 0.5, 1, 72);
  spinner(r, 5280, 3664, 3, 1.0 / 300, 0.5, 1, 48);
  r.place<objPasteloftSpinner>(3440, 3632);
  emitter(r, 1703, 6281, 80, 180);
  emitter(r, 1049, 6138, 176, 0);
  pastelCherry(r, 3136, 3424);
  pastelCherry(r, 3168, 3424);
  pastelCherry(r, 5120, 3424);
  pastelCherry(r, 5152, 3424);
  pastelCherry(r, 7168, 1600);
  // Card blocks: the king over the band drops them, and they take 20 seconds back.
  // The king and its control stand by the band's block, so that the view's
  // culling keeps the three running together.
  r.place<obj_dorvimma_block>(1056, 5728, [](obj_dorvimma_block& b) { b.yo = 128; });
  r.place<obj_dorvimma_block>(2160, 4736, [](obj_dorvimma_block& b) { b.yo = 460; });
  r.place<obj_dorvimma_kingcontrol>(2112, 4800);
  r.place<obj_dorvimma_kingofhearts>(2080, 4920);
  // Half-size shiny blocks over the band, drawn with the platformer's animation.
  for (double x : {2272.0, 2288.0, 2656.0, 2672.0}) {
    scaled<objBlock>(r, x, 4864, 0.5, 0.5, [](objBlock& b) {
      b.sprite_index = sprTallimorShinyBlock;
      b.image_speed = 0.2;
      b.visible = true;
    });
  }
  scaled<objTallimorCactus>(r, 1760, 4640, -3, -3, [](objTallimorCactus& c) { c.depth = -30; });
  r.place<objTallimorCactus>(3616, 3872);
  r.place<objTallimorCactus>(3424, 3872);
  r.place<objTallimorCactus>(4800, 3872);
  // Gravity lines in pairs, so a Kid turned over at one is turned back at the other.
  r.place<objPulkoGravLineH>(5216, 3776, [](objPulkoGravLineH& g) { g.depth = -1; });
  r.place<objPulkoGravLineH>(5216, 3488);
  r.place<objPulkoGravLineH>(4800, 3776);
  r.place<objPulkoGravLineH>(4800, 3488);
  r.place<objPulkoGravLineH>(3440, 3776);
  r.place<objPulkoGravLineH>(3440, 3488);
  // Size changers over the band's start, a jump up from its floor: the first one
  // touched takes the band's save point away, the other gives the Kid his size back.
  r.place<objPasteloftDotkidChanger>(1872, 4928);
  r.place<objPasteloftDotkidChanger>(1920, 4928);
  // Launch spikes. Room 7's floor spikes bar the way to the triple star until shot,
  // each shot sending a sheep up; the walls send sheep across.
  launcher<objPLBUp>(r, 5056, 3872, 2);
  launcher<objPLBUp>(r, 5088, 3872, 1.5);
  launcher<objPLBUp>(r, 5120, 3872, 1);
  launcher<objPLBUp>(r, 5152, 3872, 1);
  r.place<objPLBUp>(5184, 3872);
  launcher<objPLBLeft>(r, 5376, 3744, 2);
  r.place<objPLBLeft>(5376, 3680);
  launcher<objPLBRight>(r, 3008, 3744, 4);
  r.place<objPLBRight>(3008, 3680);
  // The big one looks like an up spike and its big sheep rises.
  r.place<objPLBDownBig>(3520, 3840, [](objPLBDownBig& s) {
    s.destroy = 1;
    s.waterSpeed = -2;
    s.sprite_index = sprPLBUp;
  });
  launcher<objPastelBlueDown>(r, 3264, 3424, 1.1);
  r.place<objPastelBlueDown>(3296, 3424);
  launcher<objPastelBlueRight>(r, 4640, 3680, 3);
  r.place<objPastelBlueRight>(4640, 3616);
  r.place<objPastelBlueUp>(3712, 3872, [](objPastelBlueUp& s) {
    s.destroy = 1;
    s.waterSpeed = 2.5;
    s.waterXScale = 2;
    s.waterYScale = 2;
  });
  r.place<objPastelBlueUp>(3744, 3872);
}

// ---- The platformer's and the gravity stage's pieces in the side rooms -------------------------
void sideRooms(RoomDef& r) {
  // Room 6: a goomba pacing between the remover and the sprayer, a mystery block
  // over it, a hidden mole by the remover and two paragoombas under the ceiling.
  r.place<objTallimorGoomba>(3232, 3872);
  r.place<objTallimorMysteryBlock>(3264, 3776);
  r.place<objPulkoYo>(3232, 3904);
  r.place<objTallimorParagoomba>(3264, 3584);
  r.place<objTallimorParagoomba>(3648, 3552);
  r.place<objSingleJumpStar>(3072, 3680);
  // Room 7: three paragoombas over the launch spikes, a mole at the door and a
  // gravity platform pair for the manager to work.
  r.place<objTallimorParagoomba>(4768, 3616);
  r.place<objTallimorParagoomba>(4928, 3552);
  r.place<objTallimorParagoomba>(5088, 3616);
  r.place<objPulkoYo>(4704, 3904);
  r.place<objPulkoGravityPlatformManager>(64, 64);
  r.place<objPulkoGravityPlatformUp>(5184, 3808);
  r.place<objPulkoGravityPlatformDown>(5184, 3456);
  r.place<objDoubleJumpStar>(5312, 3712);
  // Two still pictures, brought in front of the star background.
  r.place<objEbboMario>(3403, 4907, [](objEbboMario& m) { m.depth = 1; });
  r.place<objEbboMario>(4480, 2432, [](objEbboMario& m) { m.depth = 2; });
  // The sign over the band's sprayer, whose top is the way over its shots.
  r.place<objStarStageLandOnTowerIndicator>(3056, 5008 - 22 - 64);
}

// ---- The forest stage's leaves, wind lines and the platformer's thwomps -------------------------
template <class F>
void field(RoomDef& r, double x, double y, double xs, double ys) {
  scaled<F>(r, x, y, xs, ys);
}
// A thwomp hung from (x, y) by its top-left corner; nothing drops these.
void thwomps(RoomDef& r, std::initializer_list<std::pair<double, double>> at) {
  for (const auto& p : at) r.place<objTallimorThwomp>(p.first, p.second);
}

void forest(RoomDef& r) {
  // A still knot of the four kinds far left of the column, and the fields on the way:
  // the column's lift and its gust over the ledges, the small lift by the right wall,
  // the lift out of the band's ring and the draught under the band's ceiling.
  field<objDulvaLeavesUp>(r, 1056, 3872, 1, 1);
  field<objDulvaLeavesDown>(r, 1056, 3936, 1, 1);
  field<objDulvaLeavesLeft>(r, 1024, 3904, 1, 1);
  field<objDulvaLeavesRight>(r, 1088, 3904, 1, 1);
  field<objDulvaLeavesUp>(r, 1056, 6016, 5, 18);
  field<objDulvaLeavesLeft>(r, 1440, 6272, 3, 1);
  field<objDulvaLeavesUp>(r, 1632, 6144, 2, 7);
  field<objDulvaLeavesUp>(r, 2448, 4768, 2, 18);
  field<objDulvaLeavesRight>(r, 2304, 4528, 11, 3);
  r.place<objFenkLeavesSound>(64, 3616);
  const std::pair<double, double> lines[] = {{2480, 4548}, {2420, 4580}, {2540, 4608}, {1488, 6284},
                                             {1136, 6200}, {5200, 1700}, {5900, 1640}, {6500, 1720}};
  for (const auto& p : lines) r.place<objKebboWindLine>(p.first, p.second);
  // Thwomps hang under the killer strips and ceilings, over the route's jumps,
  // and stand guard in the side rooms.
  thwomps(r, {{1904, 6240}, {2096, 6256}, {2528, 6240}, {2688, 6256}, {2848, 6240}});  // area 1
  thwomps(r, {{1040, 5184}, {1104, 5248}});                                           // the column's top
  thwomps(r, {{2704, 4512}, {2896, 4512}, {3088, 4512}, {3280, 4512}, {3472, 4512}, {3664, 4512}});  // the band
  thwomps(r, {{3824, 4288}, {3824, 4640}, {4544, 4448}, {4544, 4800}});  // area 4, by its walls
  thwomps(r, {{3360, 3424}, {3552, 3424}, {3696, 3456}});                // room 6
  thwomps(r, {{4720, 3424}, {4880, 3424}, {5264, 3424}});                // room 7
  thwomps(r, {{3816, 2320}, {3816, 2640}});                              // area 8, by its left wall
  thwomps(r, {{4736, 1664}, {5472, 1632}, {6208, 1664}});                // the summit's sky
}

}  // namespace

QLMR_ROOM(rStarLevel6) {
  frame(r, 9000, 8000);
  r.views[0].hborder = 400;
  r.views[0].vborder = 304;
  r.place<objMirvoStarStageBG>(0, 0, [](objMirvoStarStageBG& b) {
    b.base_col_hsv = {0.52, 0.1, 1.25};
    b.hue_increment = 0.02;
    b.sat_increment = 0.035;
    b.val_increment = -0.2;
  });
  renderer(r, sprStarLevel6BlockTexture, 0.25, -0.25);
  r.place<objStarCamera>(32, 0);
  r.place<objPlayMusic>(32, 32, [](objPlayMusic& m) { m.BGM = musStarStage6; });
  camera(r);
  bottom(r);
  column(r);
  band(r);
  middle(r);
  upper(r);
  summit(r);
  borrowed(r);
  sideRooms(r);
  forest(r);
  // A stray copy of the world controller: the game's own is there first, so it removes itself.
  r.place<objWorld>(-64, -64);
}
