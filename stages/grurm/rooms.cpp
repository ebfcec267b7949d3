// Yoshi and the Two Stooges: eleven rooms played mostly on Yoshi. The
// tutorial walks a loop past its talking signs back to the warp under its own
// start; rooms 1 to 6 are single screens, then the quiet room before the boss,
// the boss, and the room of 230 Yoshis with the stage-clear warp. Every warp
// names its room, and the Kid arrives on foot at the next room's start.
#include <array>
#include <string>
#include <vector>

#include "assets/ids/grurm.h"
#include "assets/ids/teku.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_water.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_thwomp.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/grurm/boss.h"
#include "stages/grurm/jet_blocks.h"
#include "stages/grurm/pictures.h"
#include "stages/grurm/riding.h"
#include "stages/grurm/signs.h"
#include "stages/stage_map.h"

using namespace engine;

namespace {

using stagemap::Mark;

template <class T>
Mark moving(char ch, double h, double v) {
  return {ch, T::kIndex, 0, 0, false, [h, v](Instance& p) {
            p.hspeed = h;
            p.vspeed = v;
          }};
}

// Besides the common marks: Y a standing Yoshi (feet on the cell's floor),
// K the block that kills a rider, k the same at half size, M muncher, O saw,
// T thwomp, H high-speed field, g low-gravity field, D and U the turning
// arrows, 2 and 3 the jump stars, o small-Kid swap, = a platform moving
// sideways, | one moving up and down, - a sideways platform, c cherry,
// F save for flipped gravity, V the save of Very Hard, r shoot refresher.
std::vector<Mark> marks() {
  std::vector<Mark> m = stagemap::commonMarks();
  std::vector<Mark> more = {
      {'Y', objYoshi::kIndex, 16, 32},
      {'K', objGribInstaYoshiMurder::kIndex},
      {'k', objGribInstaYoshiMurder::kIndex, 8, 8, false,
       [](Instance& b) {
         b.image_xscale = 0.5;
         b.image_yscale = 0.5;
       }},
      {'M', objMuncher::kIndex},
      {'O', objSaw::kIndex, 16, 16},
      {'T', objThwomp::kIndex},
      {'H', objHighSpeedField::kIndex},
      {'g', objLowGravityField::kIndex},
      {'D', objRotateKidDown::kIndex},
      {'U', objRotateKidUp::kIndex},
      {'2', objDoubleJumpStar::kIndex},
      {'3', objTripleJumpStar::kIndex},
      {'o', objDotkidSwap::kIndex},
      moving<objMovingPlatform>('=', 2, 0),
      moving<objMovingPlatform>('|', 0, 2),
      moving<objSidewaysPlatform>('-', 2, 0),
      {'c', objCherry::kIndex, 16, 16},
      {'F', objSaveFlip::kIndex},
      {'V', objSaveVHard::kIndex},
      {'r', objShootRefresher::kIndex},
  };
  m.insert(m.end(), more.begin(), more.end());
  return m;
}

// A grass-green stage under a pale sky; views are fixed unless a smooth
// camera is placed.
void look(RoomDef& r, const std::vector<std::string>& rows, double width = 800) {
  r.width = width;
  r.height = 608;
  r.speed = 50;
  r.colour = make_colour_rgb(150, 206, 240);
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  stagemap::build(r, rows, bgGribTiles, marks());
}

void music(RoomDef& r, double x, double y, int bgm) {
  r.place<objPlayMusic>(x, y, [bgm](objPlayMusic& m) { m.BGM = bgm; });
}

Placement& warpTo(RoomDef& r, double x, double y, int to) {
  return r.place<objWarp>(x, y, [to](objWarp& w) { w.roomTo = to; });
}

void sign(RoomDef& r, double x, double y, double idd, const char* text) {
  r.place<objGriboTutorialSign>(x, y, [idd, text](objGriboTutorialSign& s) {
    s.idd = idd;
    s.signText = text;
  });
}

template <class T>
void spawner(RoomDef& r, double x, double y, double first = 1) {
  r.place<T>(x, y, [first](T& s) { s.alarm[0] = first; });
}

}  // namespace

// A loop: right along the top on Yoshi past a spike that only costs him, the
// speed fields, the killer gate and the munchers; down the hall of saws;
// left along the bottom over the spike pit; through the lower tier where the
// arrows turn the room; up on the lift and left along the middle to the warp
// in the pocket under the start.
QLMR_ROOM(rGrurmTutorial) {
  look(r,
       {
           "##################################################",  //   0
           "#..............................K.................#",  //  32
           "#..................HHHHHHHH....K.................#",  //  64
           "#..................HHHHHHHH......................#",  //  96
           "#..................HHHHHHHH......................#",  // 128
           "#.....Y...^..Y.S...HHHHHHHH.S.......S............#",  // 160
           "################...HHH^^HHHY...K..Y..MMMMMMMMM...#",  // 192
           "#...............###############################..#",  // 224
           "#.....S....Y............S........................#",  // 256
           "#..##############.............Y..................#",  // 288
           "#........U...U..###################.....O.....S..#",  // 320
           "#.......K........U...U......................######",  // 352
           "##......K..........................HO............#",  // 384
           "#....F...D.D.S.D...D.Y......K.....H......O.......#",  // 416
           "###...#################............|........O....#",  // 448
           "#......................HHH#.=...#3....O.......O..#",  // 480
           "#..................................2.............#",  // 512
           "#.......K...Y...Y..MM......^^^^^....S..O..O..O...#",  // 544
           "##################################################",  // 576
       },
       1600);
  // Twice a screen wide: the view keeps the smooth camera in its middle.
  r.views[0].object = objSmoothCamera::kIndex;
  r.views[0].hborder = 400;
  r.views[0].vborder = 304;
  r.place<objPlayerStart>(32, 160);
  r.place<objSmoothCamera>(32, 160);
  music(r, 64, 32, sndGriboJurpTutorialMusic);
  // Under the start ledge, reached only at the end of the loop.
  Placement& out = warpTo(r, 41, 212, rJurpGribo1);
  out.xscale = 2.75;
  out.yscale = 0.3438;
  out.angle = -40;
  spawner<objGribYoshiSpawner>(r, 800, 304);
  spawner<objGribYoshiSpawner>(r, 272, 272);
  sign(r, 64, 128, 1, "iframe moment");
  sign(r, 592, 192, 2, "speed moment");
  sign(r, 880, 192, 3, "murder moment");
  sign(r, 1168, 192, 4, "muncher moment");
  sign(r, 1504, 320, 5, "sawblade#moment#  (loss)");
  sign(r, 1312, 544, 6, "plat form");
  sign(r, 1088, 544, 7, "extra jump moment");
  sign(r, 992, 288, 8, "minecraft moment");
  sign(r, 416, 256, 9, "moment");
  sign(r, 448, 416, 10, "what the fuck");
  r.place<objSign>(96, 512, [](objSign& s) { s.signText = "press shoot to get off"; });
}

// Saws to bounce along on Yoshi under the cherries and the small killer
// blocks, then up the right side through the low gravity to the warp.
QLMR_ROOM(rJurpGribo1) {
  look(r, {
           "#########################",  //   0
           "#.......................#",  //  32
           "#.......................#",  //  64
           "#.......................#",  //  96
           "#.S..............####...#",  // 128
           "#####...................#",  // 160
           "#.......................#",  // 192
           "#..............O........#",  // 224
           "#....................####",  // 256
           "#........c.c.c..c....ggg#",  // 288
           "#....................ggg#",  // 320
           "#.........O..O..O.###ggg#",  // 352
           "#.......................#",  // 384
           "#........k..k..k..k...Y.#",  // 416
           "#....................####",  // 448
           "#.......................#",  // 480
           "#.......................#",  // 512
           "#...Y.Y.OOOOOOOOOOOOO.Sx#",  // 544
           "#########################",  // 576
          });
  r.place<objPlayerStart>(32, 128);
  music(r, 80, 32, sndGriboJurpStageMusic);
  warpTo(r, 736, 32, rJurpGribo2);
}

// Up into the stars for a third jump, down past the jet block into the bottom
// lane and right over its spikes, up under the bridge, left over the killer
// block, up the gap with all three jumps, over the spike and the wall, and
// down the shaft past the wall shooters to the warp by the speaking sign. The
// blue jet by the start rises up the open shaft: swim up in it past the top
// edge into the wide warp to the secret room, where the spawner keeps
// dropping Yoshis onto the bridge.
QLMR_ROOM(rJurpGribo2) {
  look(r, {
           "#####......##############",  //   0
           "#..........#............#",  //  32
           "#..........#............#",  //  64
           "#..........#............#",  //  96
           "#..........#........#...#",  // 128
           "#..........#........#...#",  // 160
           "#..........#......###...#",  // 192
           "#..........#........#...#",  // 224
           "#333.......#....^...#.###",  // 256
           "#3333......#..#######...#",  // 288
           "#3333......#........#...#",  // 320
           "#3333.....x#........#...#",  // 352
           "#3333......#........#...#",  // 384
           "#..........#.Y..K...#...#",  // 416
           "#S.....###########..#...#",  // 448
           "#####...............#...#",  // 480
           "#...................#...#",  // 512
           "#........^...c.....##...#",  // 544
           "#########################",  // 576
          });
  r.place<objPlayerStart>(96, 448);
  music(r, 16, 16, sndGriboJurpStageMusic);
  spawner<objGribYoshiSpawner>(r, 256, 0);
  Placement& secret = warpTo(r, 160, -32, rJurpGriboSecret);
  secret.xscale = 6;
  r.place<objGribPBUp>(192, 448);
  r.place<objGribPBLeft>(736, 416);
  r.place<objGribPGLeft>(736, 352);
  r.place<objPastelBlueUp>(544, 544);
  r.place<objGribSubtle>(448, 224);
  Placement& quiet = r.place<objGriboTutorialSign>(672, 544, [](objGriboTutorialSign& s) { s.idd = 12; });
  quiet.xscale = 0.5;
  warpTo(r, 704, 528, rJurpGribo3);
}

// A checkpoint on every difficulty: the start saves as soon as it makes the
// Kid. Right along the middle lane over its spike, under the small-Kid swaps,
// and down at its end; left over the spike bed from post to post; up the
// left by the ledges past the wall spike; and right along the top under the
// other swaps, over the spikes and the killer block, to the way out.
QLMR_ROOM(rJurpGribo3) {
  look(r, {
           "#########################",  //   0
           "#.......oo..............#",  //  32
           "#.......................#",  //  64
           "#...........^...K...^.Sx.",  //  96
           "#...#####################",  // 128
           "#...#..............oo...#",  // 160
           "#.###...................#",  // 192
           "#...#...................#",  // 224
           "#...#...................#",  // 256
           "#...#YYYYYYYY.Y..^......#",  // 288
           "#...##################..#",  // 320
           "#.......................#",  // 352
           "#.##....................#",  // 384
           "#.......................#",  // 416
           "#.......................#",  // 448
           "#.......................#",  // 480
           "#.......................#",  // 512
           "#..^^^^^^^^^^^^^^^^^^...#",  // 544
           "#########################",  // 576
          });
  // Nothing moves them: the posts stand over the spike bed, the two flat
  // ones are ledges of the climb up the left.
  for (int col : {19, 16, 13, 11, 9, 6, 4}) r.place<objSidewaysPlatform>(32.0 * col + 8, 512);
  r.place<objMovingPlatform>(32, 480);
  r.place<objMovingPlatform>(32, 288);
  r.place<objPlayerStart>(416, 288, [](objPlayerStart& s) { s.autosave = 1; });
  sign(r, 416, 288, 11, "don't moment");
  Placement& hidden = r.place<objSave>(448, 16, [](objSave& s) { s.depth = 2.34986723894729e21; });
  hidden.xscale = 0.5;
  hidden.yscale = 0.5;
  music(r, 32, 48, sndGriboJurpStageMusic);
  warpTo(r, 768, 96, rJurpGribo4);
}

// No Yoshi stands here: the first spawner drops one every 25 steps down
// through both floors to the start's lane, to carry the Kid over the floor of
// saws low under the hanging spikes and off the last saw up through the hole;
// the second feeds the middle lane, crossed left over its spikes and gaps;
// up at its end, right along the top lane and down the shaft to the way out.
QLMR_ROOM(rJurpGribo4) {
  look(r, {
           "######...################",  //   0
           "#............v..........#",  //  32
           "#.......................#",  //  64
           "#....3.............D....#",  //  96
           "#.......................#",  // 128
           "#.........^.......^.F...#",  // 160
           "#..###..#######.#######.#",  // 192
           "#........v............#.#",  // 224
           "#.....................#.#",  // 256
           "#.....................#.#",  // 288
           "###...................#.#",  // 320
           "#.....................#.#",  // 352
           "#...^.......^........S#.#",  // 384
           "######..#########....##.#",  // 416
           "#.....................#.#",  // 448
           "#.....................#.#",  // 480
           "#.....................#.#",  // 512
           "#.Sx.^....OOOOOOOO....#.#",  // 544
           "#########################",  // 576
          });
  r.place<objPlayerStart>(32, 544);
  spawner<objJurmYoshiSpawner>(r, 224, 32);
  spawner<objJurmYoshiSpawner>(r, 496, 224);
  sign(r, 128, 544, 13, "hold shift");
  music(r, 64, 128, sndGriboJurpStageMusic);
  warpTo(r, 736, 560, rJurpGribo5).angle = 20;
}

// Down the left column past the hanging spike into warp 0; right over the
// pits of the middle hall under its hanging teeth and killers, and up the
// ledge at its end into the top hall; left over its munchers, past the free
// trigger, into warp 3; right under the bottom water, over the warp pads, to
// the way out. Warp 2's top end is a nest of killers: its pad is one to clear.
QLMR_ROOM(rJurpGribo5) {
  look(r, {
           "#########################",  //   0
           "#......#KKKKK..##########",  //  32
           "#KKKKKK#KKKMK..KKK......#",  //  64
           "#.....K#KMMMK.-...-..-..#",  //  96
           ".x.3.rK#KKMKK...........#",  // 128
           ".SY...K#MMMM#MMMMMMMKM..#",  // 160
           "###...K#MKMKMKMKMKMK....#",  // 192
           "#K..-.K#.K.K.K.K.K......#",  // 224
           "#K....K#..............MM#",  // 256
           "#K-..-K#..............KK#",  // 288
           "#MMMMMM#KYMMM...K....K..#",  // 320
           "#######.MMM###KMMKKMMK..#",  // 352
           "#KKKK.K####...########..#",  // 384
           "#Kx.K..#K.......KKKKKK..#",  // 416
           "#KSx.YM#K.............MM#",  // 448
           "########x...........xSxM#",  // 480
           "########M#MMMMMMMM.MMMMM#",  // 512
           "#########################",  // 544
           "#########################",  // 576
          });
  r.place<objPlayerStart>(0, 160);
  r.place<objSmoothCamera>(0, 160);
  Placement& b1 = r.place<objTriggerButton>(480, 288, [](objTriggerButton& b) { b.trg = 1; });
  b1.yscale = 3;
  r.place<objSpikeTriggerDown>(64, 224, [](objSpikeTriggerDown& s) {
    s.trg = 1;
    s.v = -3;
    s.h = 0;
    s.dir = 0;
    s.spd = 0;
  });
  Placement& b2 = r.place<objTriggerButton>(256, 0, [](objTriggerButton& b) { b.trg = 2; });
  b2.xscale = -1;
  b2.yscale = 4.9032;
  r.place<objSpikeTriggerLeft>(224, 352, [](objSpikeTriggerLeft& s) {
    s.trg = 2;
    s.v = 0;
    s.h = -3;
    s.dir = 0;
    s.spd = 0;
  });
  Placement& free = r.place<objFreeTrigger>(608, 16, [](objFreeTrigger& t) {
    t.trg = 3;
    t.visible = true;
  });
  free.xscale = 2;
  free.yscale = 3.5;
  r.place<objSpikeTriggerDown>(720, 368, [](objSpikeTriggerDown& s) {
    s.trg = 3;
    s.v = 0;
    s.h = 1;
    s.dir = 0;
    s.spd = 0;
  });
  const struct {
    double x, y, num, scale;
  } pairs[] = {{368, 480, 1, 2}, {160, 400, 1, 2}, {480, 496, 2, 1}, {344, 48, 2, 1},
               {288, 496, 3, 1}, {424, 48, 3, 1},  {160, 256, 0, 1}, {384, 288, 0, 1}};
  for (const auto& w : pairs) {
    double num = w.num;
    Placement& p = r.place<objColoredWarp>(w.x, w.y, [num](objColoredWarp& c) {
      if (num != 0) c.num = num;
    });
    p.xscale = w.scale;
    p.yscale = w.scale;
  }
  music(r, 48, 112, sndGriboJurpStageMusic);
  Placement& out = warpTo(r, 576, 496, rJurpGribo6);
  out.xscale = 0.5;
  out.yscale = 1.5;
  out.angle = -12;
  for (const auto& w : {std::array<double, 4>{224, 0, 10, 5}, std::array<double, 4>{256, 416, 9, 5.5}}) {
    Placement& p = r.place<objWaterUnrefreshing>(w[0], w[1], [](objWaterUnrefreshing& u) { u.depth = 100; });
    p.xscale = w[2];
    p.yscale = w[3];
  }
}

// Over the spikes on the floor, on a Yoshi or with both jumps, then up the
// ledges right, left and left again under the hanging pair to the warp
// tilted into the top left corner.
QLMR_ROOM(rJurpGribo6) {
  look(r, {
           "#########################",  //   0
           "#.......................#",  //  32
           "#.....................D.#",  //  64
           "#.......................#",  //  96
           "#.........vv..........3.#",  // 128
           "#.........Y.............#",  // 160
           "#....Sx..####...........#",  // 192
           "#.######................#",  // 224
           "#............^.Y........#",  // 256
           "#............####.......#",  // 288
           "#.......................#",  // 320
           "#....................Y.^#",  // 352
           "#...................#####",  // 384
           "#.......................#",  // 416
           "#...............Y.Y.....#",  // 448
           "#..............####.....#",  // 480
           "#.......................#",  // 512
           "#..Y..Y..^^^^^.Y.Y.Y..Y.#",  // 544
           "#########################",  // 576
          });
  r.place<objPlayerStart>(32, 544);
  music(r, 32, 0, sndGriboJurpStageMusic);
  Placement& out = warpTo(r, 16, 176, rJurpGriboPreBoss);
  out.xscale = 3;
  out.yscale = 2;
  out.angle = -21.01;
}

// Quiet before the fight, and the fight in small: the warp's cell under the
// start opens only from above, down a drop behind a high wall. Left and down
// to the floor, where a Yoshi waits; low hops over the spikes (a killer hangs
// over the middle pair, and it takes a rider too); up the lift, off it before
// the killer under its cap; up the step and onto the ledge past that killer,
// and over the high wall under the pictures of what the boss will throw.
QLMR_ROOM(rJurpGriboPreBoss) {
  look(r, {
           "#########################",  //   0
           "#.............#.........#",  //  32
           "#.............#.........#",  //  64
           "#.............#.#.......#",  //  96
           "#.............#.#.......#",  // 128
           "#....xS.......#.#..####.#",  // 160
           "#...###########.#.......#",  // 192
           "#.........#####.#...K...#",  // 224
           "#.........#####.###.....#",  // 256
           "#.........#.....#.......#",  // 288
           "#.........#.....#Y......#",  // 320
           "####......##########....#",  // 352
           "#.......................#",  // 384
           "#...........K...........#",  // 416
           "#.......................#",  // 448
           "#.......................#",  // 480
           "#...................|...#",  // 512
           "#..Y...^^...^^..^^......#",  // 544
           "#########################",  // 576
          });
  r.place<objPlayerStart>(320, 160);
  r.place<objGribPreBossImages>(528, 96);
  r.place<objGribPreBossImages>(656, 96, [](objGribPreBossImages& p) { p.sprite_index = sprGribBossShootsGuns; });
  r.place<objGriboTutorialSign>(448, 288, [](objGriboTutorialSign& s) {
    s.idd = 14;
    s.signText = "boss moment";
  }).angle = 90;
  warpTo(r, 384, 304, rJurpGriboBoss);
}

// The boss shuttles on the right between the ceiling platform and the floor.
// The Yoshis come up below the room, under the pipe at the left: the gap
// beside it leads down to them, and leaving the screen does not kill here.
QLMR_ROOM(rJurpGriboBoss) {
  look(r, {
              "#########################",  //   0 (moved above the top edge below)
              ".........................",  //  32
              ".........................",  //  64
              ".........................",  //  96
              ".........................",  // 128
              ".........................",  // 160
              ".........................",  // 192
              ".........................",  // 224
              "#####....................",  // 256
              ".........................",  // 288
              ".........................",  // 320
              ".........................",  // 352
              ".........................",  // 384
              ".........................",  // 416
              ".........................",  // 448
              ".........................",  // 480
              ".........................",  // 512
              ".........................",  // 544
              "...######################",  // 576
              "####.....................",  // 608
          });
  for (Placement& p : r.instances)
    if (p.y == 0) p.y = -32;
  for (TileDef& t : r.tiles)
    if (t.y == 0) t.y = -32;
  r.place<objBlock>(793, 608);
  // The start ledge runs on off the left edge, where the rings cannot follow;
  // the Yoshis stand on the blocks below the room, which run on off it too.
  stagemap::scaled<objBlock>(r, -128, 256, 4, 1);
  stagemap::scaled<objBlock>(r, -96, 608, 3, 1);
  Placement& boss = r.place<objGribBossMoment>(715, 255);
  boss.xscale = 0.8629;
  boss.yscale = 0.8979;
  r.place<objPlayerStart>(74, 224);
  spawner<objGribYoshiSpawnerBoss>(r, 32, 608, 75);
  r.place<objGribPipe>(32, 480);
  for (double x = 192; x <= 768; x += 32) r.place<objGribInstaYoshiMurder>(x, 32);
  stagemap::scaled<objMovingPlatform>(r, 192, 64, 19, 4);
  stagemap::scaled<objSpikeUp>(r, 672, 0, 3, 3);
  r.place<objJurmTouchMe>(654, -19);
  r.place<objNoBorderDeathThisScreen>(0, 0);
  music(r, 0, 0, sndGriboJurpBoss);
}

// 230 Yoshis and a sky of saves that refuse a rider; the stage-clear warp
// waits at the right end of the floor.
QLMR_ROOM(rJurpGriboClearRoom) {
  look(r, {
              "#########################",  //   0
              "#.......................#",  //  32
              "#.......................#",  //  64
              "#.......................#",  //  96
              "#.......................#",  // 128
              "........................#",  // 160
              "###.....................#",  // 192
              "#.......................#",  // 224
              "#.......................#",  // 256
              "#.......................#",  // 288
              "#.......................#",  // 320
              "#.......................#",  // 352
              "#.......................#",  // 384
              "#.......................#",  // 416
              "#.......................#",  // 448
              "#########################",  // 480
              "#########################",  // 512
              "#########################",  // 544
              "#########################",  // 576
          });
  r.place<objPlayerStart>(0, 160, [](objPlayerStart& s) { s.autosave = 0; });
  for (int i = 0; i < 230; ++i) r.place<objYoshi>(112 + (i % 23) * 26, 224 + (i / 23) * 24);
  for (int i = 0; i < 76; ++i) r.place<objSaveVHard>(96 + (i % 19) * 32, 32 + (i / 19) * 32);
  r.place<objWarpStageClear>(736, 448);
}

// The secret: on Yoshi along the floor under the thwomps, bouncing off their
// tops, to the item at the far end; the warp beside it, and the faint one
// behind the start, both lead back to room 2.
QLMR_ROOM(rJurpGriboSecret) {
  look(r, {
           "#########################",  //   0
           "#.......................#",  //  32
           "#.......................#",  //  64
           "#.......................#",  //  96
           "#.....c...........c.....#",  // 128
           "#...================....#",  // 160
           "#.......................#",  // 192
           "#.......................#",  // 224
           "#######################.#",  // 256
           "#...T..T..T..T..T..T..T.#",  // 288
           "#.......................#",  // 320
           "#.......................#",  // 352
           "#...........S...........#",  // 384
           "#.......................#",  // 416
           "#.YYYYYYYYYYYYYYYYYY....#",  // 448
           "#SYYYYYYYYYYYYYYYYYY.....",  // 480
           "..YYYYYYYYYYYYYYYYYY.VS..",  // 512
           "#########################",  // 544
           ".........................",  // 576
          });
  r.place<objPlayerStart>(32, 512);
  r.place<objVashmereSecretItem>(768, 525, [](objVashmereSecretItem& s) { s.itemID = 15; });
  warpTo(r, 777, 491, rJurpGribo2);
  music(r, 70, 56, sndGriboJurpTAS);
  r.place<objWarp>(-8, 504, [](objWarp& w) {
    w.roomTo = rJurpGribo2;
    w.image_alpha = 0.5;
  });
}
