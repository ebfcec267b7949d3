// The bouncy-ball stage's last three rooms: the shaft full of balls, the
// tower climbed under the spotlight, and the ball-filled hall whose shaft
// melts the picture and ends the stage.
#include "assets/ids/plim.h"
#include "assets/ids/wexa.h"
#include "assets/rooms.h"
#include "frame/objects.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/stage_map.h"
#include "stages/wexa/balls.h"
#include "stages/wexa/flow.h"
#include "stages/wexa/room_look.h"
#include "stages/wexa/scenery.h"

using namespace engine;
using wexa::Camera;
using wexa::Spikes;

// A shaft of balls up from the start that the Kid rides the whole way: past a
// spiked stone, left round a second one under the roof beside the mouth, up a
// narrow shaft that leans right between spikes on both its edges, across a gap
// without balls under spikes to the next balls, which lean back to the way
// out. Nothing stands over the start's column until well up the shaft, so a
// Kid who waits after a restart lives his first second.
QLMR_ROOM(rWexa_FurryPorn) {
  wexa::stageRoom(r, 800, 1216, Camera::smooth);
  wexa::map(r, {
      "==========oooooo=========",  //  0
      "==========ooooo==========",  //  1
      "==========ooooo==========",  //  2
      "==========ooooo==========",  //  3
      "#########ooooo###########",  //  4
      "#########ooooo###########",  //  5
      "=========ooooo===========",  //  6
      "=========ooooo===========",  //  7
      "=========.....vv.========",  //  8
      "=========.....v..========",  //  9
      "===========^oooo=========",  // 10
      "===========oooo^=========",  // 11
      "===========ooooo=========",  // 12
      "#########ovoo^###########",  // 13
      "#########^oooo###########",  // 14
      "#########ooooo###########",  // 15
      "=======ovooo=============",  // 16
      "=======oooo^=============",  // 17
      "=======o^ooo=============",  // 18
      "======oooooovoooo========",  // 19
      "======ooooo^^oooo========",  // 20
      "======ooooo==oooo========",  // 21
      "======ooooovvoooo========",  // 22
      "======ooooooooooo========",  // 23
      "######ooooooooooo########",  // 24
      "######ooooooooooo########",  // 25
      "######ooooooooooo########",  // 26
      "######ooooooooooo########",  // 27
      "======ooooooooooo========",  // 28
      "======ooooooo^^oo========",  // 29
      "======ooooooo==oo========",  // 30
      "======ooooooovvoo========",  // 31
      "######ooooooooooo########",  // 32
      "######ooooooooooo########",  // 33
      "######ooooooooooo########",  // 34
      "######ooooooooooo########",  // 35
      "======oooooooooooo=======",  // 36
      "======oooooooooooo=======",  // 37
  }, Spikes::plain, Spikes::tower);
  r.place<objPlayerStart>(384, 1184);
  r.place<objWexa_Spotlight>(384, 1184);
  stagemap::scaled<objOutsideRoomChanger>(r, 320, -36, 5, 1, [](objOutsideRoomChanger& c) { c.roomTo = rWexa_Tower; });
}

// Climbed from the foot on five lifts of balls and the shelves between them,
// past the four saves, among tower spikes and cherries; the bouncing cherries
// run in their cage on the right, the last lift leaves by the top.
QLMR_ROOM(rWexa_Tower) {
  wexa::stageRoom(r, 800, 2496, Camera::smooth);
  r.speed = 30;  // stored so; the world controller plays it at 50
  wexa::map(r, {
      "#...........o.....c...c[#",  //  0
      "#...........o.........[<#",  //  1
      "#...........o...c....i^<#",  //  2
      "#..===========...[##<####",  //  3
      "#...c.!.v.......c.vvc.i<#",  //  4
      "#.H..^.cu........c^c.^^^#",  //  5
      "#.o.[##>]........[##.####",  //  6
      "#.H...vL.............cv<#",  //  7
      "#.o.....c.......^^...^^^#",  //  8
      "#.H..........[<#####[####",  //  9
      "#.H............vv.vvc.v.r",  // 10
      "#.H............^!..^..^^#",  // 11
      "#==========...[#####>[===",  // 12
      "#>.....c.v.....i.cvc.c...",  // 13
      "#>.i.......o..R^c^.......",  // 14
      "####.##]...o.[<#####>]...",  // 15
      "#.i..p!.c..o....c........",  // 16
      "#>^^..^....o.c..^^^......",  // 17
      "####<##>...o..<#####.....",  // 18
      "#cLc..v....o.c.c.c.c.....",  // 19
      "#>^..^c.c..o...^^^c^.....",  // 20
      "####.##]...o.c<#####]c...",  // 21
      "#....p.....o....c.c......",  // 22
      "#>]^.c.....o...^.c.c.c...",  // 23
      "####>##....o.[<#####]....",  // 24
      "#>]!R....c.o.R...!v..<===",  // 25
      "#>.........o..c...!.c.cv#",  // 26
      "####>##>...o............#",  // 27
      "#>v...v.c..o............#",  // 28
      "#.^^.^^....o............#",  // 29
      "####>##>]...===========.#",  // 30
      "#>.v.c.c...cv...vp.cv..V#",  // 31
      "#>..c.^.^^c...c.^ici...V#",  // 32
      "#....##<###c...#####>].V#",  // 33
      "#.....c.c.........cvc..V#",  // 34
      "#....^.c^..c...u.^^i...V#",  // 35
      "#====##.###>..<#####>..V#",  // 36
      "#c......vvv...Lc...c...V#",  // 37
      "#^^i.^c...^.c.c.^^c^...V#",  // 38
      "####[##<###....#####.c.V#",  // 39
      "J....!..v.c.c.c.!.c....V#",  // 40
      "#>...^i.^.ic.c....i^.c.V#",  // 41
      "####>##<###>..c#####...V#",  // 42
      "#]...vvc!c.c.c.vv..v...V#",  // 43
      "J.c.c.....c...c...c....V#",  // 44
      "####...................V#",  // 45
      "#]vv...................V#",  // 46
      "#>^^...................V#",  // 47
      "####..=================<#",  // 48
      "#>]!....vc..vc.........[#",  // 49
      "#^i^.o...^^............<#",  // 50
      "####.o.<###].c.........<#",  // 51
      "l..v.o..!..............<#",  // 52
      "l..^.o.c^^^............<#",  // 53
      "####.o.[###>............T",  // 54
      "#>v..o.c...c...ooooooo..T",  // 55
      "#.c..o..^^c.c.cooooooo..T",  // 56
      "####.o.<###c.c.ooooooo==#",  // 57
      "#>]..o...vc....ooooooo.<#",  // 58
      "#>.^.o.c.......ooooooo.[#",  // 59
      "####.o...R.....ooooooo.[#",  // 60
      "#>...o.........ooooooo[<#",  // 61
      "#>]..o..........^i.^..c.T",  // 62
      "####.o........[#####<####",  // 63
      "#v....=====...c.....c![<#",  // 64
      "#^..............^c^...^<#",  // 65
      "####..c.c...o.[#####<####",  // 66
      "#>]....c.ii.o..c.v.v.cv<#",  // 67
      "#].L..^..^^.o..ic..^c^c.r",  // 68
      "####[##<###.o.<#####<####",  // 69
      "#>]v....!vc.o..!.iv.c.vv#",  // 70
      "#>.^.c.c..p.o..^.^.c..^<#",  // 71
      "####].[<###.o.<###].<####",  // 72
      "#..v....v...o...vv.c...[#",  // 73
      "#..R..c...c.o...c.c....[#",  // 74
      "#>.c.c.c....o..........<#",  // 75
      "#]......c.c.o.c.c......<#",  // 76
      "#].......c..o....cq...[<#",  // 77
  }, Spikes::tower);
  r.place<objPlayerStart>(384, 2464);
  for (double x : {720.0, 752.0, 784.0})
    r.place<objWexa_TowerCherryBounce>(x, 536, [](objWexa_TowerCherryBounce& c) { c.vspeed = 2.5; });
  r.place<objWexa_BouncyMini>(48, 1216);
  r.place<objWexa_BouncyMini2>(64, 1216);
  r.place<objWexa_VBouncy>(144, 1808, [](objWexa_VBouncy& b) { b.sprite_index = sprWexa_VBouncy2; });
  r.place<objWexa_ShootRefresherR>(404, 416);
  r.place<objWexa_ShootRefresherL>(404, 416);
  stagemap::scaled<objWexa_WaterSpikeRight>(r, 352, 184, 0.5, 0.5);
  stagemap::scaled<objWexa_WaterSpikeLeft>(r, 432, 184, 0.5, 0.5);
  for (auto [x, y] : {std::pair{80.0, 1136.0}, {688.0, 920.0}, {736.0, 1792.0}, {320.0, 2016.0}})
    r.place<objWexa_Save>(x, y);
  for (auto [x, y] : {std::pair{48.0, 1136.0}, {112.0, 1136.0}, {656.0, 920.0}, {720.0, 920.0}, {704.0, 1792.0},
                      {352.0, 2016.0}})
    r.place<objSaveBlocker>(x, y);
  stagemap::scaled<objOutsideRoomChanger>(r, 344, -36, 3.5, 1, [](objOutsideRoomChanger& c) { c.roomTo = rWexa_Champ; });
}

// The last hall: the balls throw the Kid up and give him no footing. Two starry
// chambers over floors of balls are crossed bounce by bounce, over the cherries
// in their floors and under the ones hanging high; a column at each chamber's
// end throws him on up, and the last climb leans into the funnel and its
// shaft, where the picture melts and the stage ends.
QLMR_ROOM(rWexa_Champ) {
  wexa::stageRoom(r, 800, 1216, Camera::smooth);
  wexa::map(r, {
      "###########ooo###########",  //  0
      "===========ooo===========",  //  1
      "###########ooo###########",  //  2
      "===========ooo===========",  //  3
      "##########.ooo.##########",  //  4
      "=========..ooo..=========",  //  5
      "########..ooooooo########",  //  6
      "=======ooooooooooo=======",  //  7
      "######ooooooooooooo######",  //  8
      "=====ooooooooooooooo=====",  //  9
      "####ooooooooooooooooo####",  // 10
      "oooooooocccooooooccc*cooo",  // 11
      "ooooooooccccooooocccc*ooo",  // 12
      "oooooooo*ccccoooooccc**oo",  // 13
      "oooooooo*occccoooooccc*oo",  // 14
      "ooo**oc****ccccooooccco*c",  // 15
      "cccccccccccccccooooocccco",  // 16
      "*cccccccccccccccoooocccc*",  // 17
      "*cc*.*.*.*.*.*.*.oo*.*cc*",  // 18
      "occ..............oo...cco",  // 19
      "*cc.*.*.*.*.c.*.*oo.*.cc*",  // 20
      ".cc..............oo...cc.",  // 21
      ".ccooooocooocooocooooocc.",  // 22
      "occcoooooocccccccccccccc.",  // 23
      ".cccoooooccccccccccccccc.",  // 24
      ".ccooooooccc.ooocooo.o.oo",  // 25
      "cccooooooccccccccoooooooo",  // 26
      "cccoooooccccccccc.ooooooo",  // 27
      ".ccoo.*.*.*.*.*cc.ooooooo",  // 28
      ".ccoo..........cc.ooooooo",  // 29
      "cccoo*c*.*.*.*.cc..oooooo",  // 30
      ".ccoo..........ccccoooooo",  // 31
      ".ccoocoooocoooocccooooooo",  // 32
      ".ccccccccoooooooccooooooo",  // 33
      ".ccccccccooooooocc.oooooo",  // 34
      "ooo..o.ccooooooocc.oooooo",  // 35
      "oooooooccooooooocc.oooooo",  // 36
      "oooooo.ccoooooooccooooooo",  // 37
  }, Spikes::tower);
  // The two high cherries hang a little above their cells, so a bounce passes
  // under them with a few steps to spare.
  r.place<objWexa_TowerCherry>(272, 936);
  r.place<objWexa_TowerCherry>(336, 616);
  r.place<objPlayerStart>(384, 1184);
  stagemap::scaled<objWexa_TowerGlow>(r, 0, 0, 1, 2.7586);
  r.place<objWexa_MusicFade>(480, 1024);
  stagemap::scaled<objWexa_TransitionWarp2>(r, 344, -36, 3.5, 1);
  stagemap::scaled<objWarpStageClear>(r, 456, -128, 5, 1);
}
