// Small rooms that show the final stage's gimmicks under the star look, one room
// a family, each crossed from its start on the left to its right edge. Grids are
// 32-pixel cells: '#' a shaded block, '^' a shaded spike.
#include "assets/ids/final_boss1.h"
#include "final/blocks/propellers.h"
#include "final/gimmicks/box.h"
#include "final/gimmicks/bubble.h"
#include "final/gimmicks/dark_voids.h"
#include "final/gimmicks/obstacles.h"
#include "final/gimmicks/platforms.h"
#include "final/scenes/chase.h"
#include "final/scenes/villain.h"
#include "final/scenes/zones.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/renderer.h"
#include "star/shadow_spikes.h"

using namespace engine;

namespace {

// One screen, the star sky, its shaded obstacles and the final stage's camera.
void starRoom(RoomDef& r, double w = 800, double h = 608) {
  r.width = w;
  r.height = h;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.place<objMirvoStarStageBG>(0, 0);
  r.place<objMirvoObstacleRenderer>(0, 0);
  r.place<objMirvoStarStageCam>(0, 0);
}

// The shaded block is 16 pixels; the grid's blocks are two of it across.
void starGrid(RoomDef& r, const std::vector<std::string>& rows) {
  size_t from = r.instances.size();
  r.grid(rows, {{'#', objMirvoBlockWithShadow::kIndex}, {'^', objMirvoShadowSpikeU::kIndex}});
  for (size_t i = from; i < r.instances.size(); i++)
    if (r.instances[i].object == objMirvoBlockWithShadow::kIndex) r.instances[i].xscale = r.instances[i].yscale = 2;
}

}  // namespace

// A stream of platforms carries the Kid over the spikes; a wheel turns above
// it and a path platform runs round its track of arrows.
QLMR_ROOM(rFinalTestPlatforms) {
  starRoom(r);
  starGrid(r, {
                  ".........................",  //  0
                  ".........................",  //  1
                  ".........................",  //  2
                  ".........................",  //  3
                  ".........................",  //  4
                  ".........................",  //  5
                  ".........................",  //  6
                  ".........................",  //  7
                  ".........................",  //  8
                  ".........................",  //  9
                  ".........................",  // 10
                  ".........................",  // 11
                  ".........................",  // 12
                  ".........................",  // 13
                  ".........................",  // 14
                  ".........................",  // 15
                  "##.....................##",  // 16
                  "##.....................##",  // 17
                  "##^^^^^^^^^^^^^^^^^^^^^##",  // 18
              });
  r.place<objPlayerStart>(16, 480);
  r.place<objMirvoPlatformWheel>(200, 280);
  // No killer on this line: the fill lays all ten and the stream runs on out of the room.
  r.place<objMirvoPlatformSpawner>(96, 512);
  r.place<objMirvoPlatformArrowRight>(400, 160);
  r.place<objMirvoPlatformArrowDown>(560, 160);
  r.place<objMirvoPlatformArrowLeft>(560, 320);
  r.place<objMirvoPlatformArrowUp>(400, 320);
  r.place<objMirvoFSPathPlatform>(400, 160, [](objMirvoFSPathPlatform& p) { p.spd = 3; });
}

// The arena shuts round the Kid at once; the key on the ledge opens the box,
// and only then does the right side let him out.
QLMR_ROOM(rFinalTestBox) {
  starRoom(r);
  starGrid(r, {
                  ".........................",  //  0
                  ".........................",  //  1
                  ".........................",  //  2
                  ".........................",  //  3
                  ".........................",  //  4
                  ".........................",  //  5
                  ".........................",  //  6
                  ".........................",  //  7
                  ".........................",  //  8
                  ".........................",  //  9
                  ".........................",  // 10
                  ".....###.................",  // 11
                  ".........................",  // 12
                  ".........................",  // 13
                  "#########################",  // 14
                  "#########################",  // 15
                  "#########################",  // 16
                  "#########################",  // 17
                  "#########################",  // 18
              });
  r.place<objPlayerStart>(128, 416);  // 31 px inside the left edge of the arena
  r.place<objMirvoPandoraBoxArea>(400, 304, [](objMirvoPandoraBoxArea& a) {
    a.image_xscale = 20;
    a.image_yscale = 12;
  });
  r.place<objMirvoPandoraBox>(576, 432);
  r.place<objMirvoPandoraKey>(208, 312);
}

// Over a long spike pit: the first bubble carries the Kid to the second, which
// takes him on to the far ledge through a propeller's updraft; the prompt
// shows as he rises past its strip.
QLMR_ROOM(rFinalTestBubbles) {
  starRoom(r);
  starGrid(r, {
                  ".........................",  //  0
                  ".........................",  //  1
                  ".........................",  //  2
                  ".........................",  //  3
                  ".........................",  //  4
                  ".........................",  //  5
                  ".........................",  //  6
                  ".........................",  //  7
                  ".........................",  //  8
                  ".........................",  //  9
                  ".........................",  // 10
                  ".........................",  // 11
                  ".........................",  // 12
                  "###....................##",  // 13
                  "###....................##",  // 14
                  "###....................##",  // 15
                  "###....................##",  // 16
                  "###....................##",  // 17
                  "###^^^^^^^^^^^^^^.^^^^^##",  // 18
              });
  r.place<objPlayerStart>(32, 384);
  // A propeller in the pit blows a column of wind up through the bubbles' lane.
  r.place<objMirvoPropelorBlockUp>(560, 592);
  Placement& wind = r.place<objMirvoPropelorBlockWindArea>(544, 256);
  wind.yscale = 11;
  r.place<objMirvoBubble>(144, 384);
  r.place<objMirvoBubble>(432, 384);
  r.place<objMirvoBubbleJumpSign>(400, 240);
  Placement& on = r.place<objMirvoBubbleActivateSign>(240, 368);
  on.xscale = 3;
  Placement& off = r.place<objMirvoBubbleDeactivateSign>(592, 368);
  off.xscale = 3;
}

// A trigger raises a bridge of moving blocks over the pit and lowers a spike
// out of the way; a reset on the far side sends them home. Dark voids hang
// over the floor and a lane of them runs down the right shaft.
QLMR_ROOM(rFinalTestObstacles) {
  starRoom(r);
  starGrid(r, {
                  ".........................",  //  0
                  ".........................",  //  1
                  ".........................",  //  2
                  ".........................",  //  3
                  ".........................",  //  4
                  ".........................",  //  5
                  ".........................",  //  6
                  ".........................",  //  7
                  ".........................",  //  8
                  ".........................",  //  9
                  ".........................",  // 10
                  ".........................",  // 11
                  ".........................",  // 12
                  ".........................",  // 13
                  ".........................",  // 14
                  "#######.......###########",  // 15
                  "#######.......###########",  // 16
                  "#######.......###########",  // 17
                  "#######^^^^^^^###########",  // 18
              });
  r.place<objPlayerStart>(16, 448);
  // The bridge: group 1 waits a cell under the floor line and rises into it.
  for (int x = 224; x < 448; x += 32)
    r.place<objMirvoMovingBlock>(x, 544, [](objMirvoMovingBlock& b) { b.num = 1; });
  // A spike over the far end of the bridge drops away with it (group 2).
  r.place<objMirvoMovingSpikeD>(416, 416, [](objMirvoMovingSpikeD& s) { s.num = 2; });
  r.place<objMirvoMovingObstacleTrigger>(128, 384, [](objMirvoMovingObstacleTrigger& t) {
    t.image_yscale = 3;
    t.entry(0, 1, 0, -64, 40);
    t.entry(1, 2, 0, -128, 30);
  });
  Placement& reset = r.place<objMirvoMovingObstacleReset>(640, 352);
  reset.yscale = 4;
  // Still voids over the path: a diamond high above the floor and two bars.
  Placement& diamond = r.place<objMirvoDarkVoidDiamond>(560, 320);
  diamond.xscale = diamond.yscale = 0.3;
  Placement& bar = r.place<objMirvoDarkVoidSquare>(480, 256);
  bar.xscale = 8;
  bar.yscale = 0.5;
  Placement& circle = r.place<objMirvoDarkVoidCircle>(128, 192);
  circle.xscale = circle.yscale = 0.25;
  // The lane: small squares falling past the right wall to a killer off the floor.
  r.place<objMirvoDarkVoidSpawner>(736, 16, [](objMirvoDarkVoidSpawner& s) {
    s.spawn_dir = 270;
    s.spawn_scale = 0.75;
    s.spawn_period = 50;
  });
  r.place<objMirvoDarkVoidKiller>(736, 464);
  r.place<objMirvoDarkVoidRenderer>(0, 0);
}

// The chase: the scene raises the monster over the start, the Kid drops down
// the shaft and outruns it along the corridor below to a despawn area; a
// spawner brings a smaller one back behind him and a second area sends that
// one away before the far wall.
QLMR_ROOM(rFinalTestChase) {
  starRoom(r, 1600, 1216);
  starGrid(r, {
                  "..................................................",  //  0
                  "..................................................",  //  1
                  "..................................................",  //  2
                  "..................................................",  //  3
                  "..................................................",  //  4
                  "..................................................",  //  5
                  "..................................................",  //  6
                  "..................................................",  //  7
                  "..................................................",  //  8
                  "..................................................",  //  9
                  "..................................................",  // 10
                  "..................................................",  // 11
                  "..................................................",  // 12
                  "..................................................",  // 13
                  "#######...........................................",  // 14
                  "#######...........................................",  // 15
                  "#######...........................................",  // 16
                  "#######...........................................",  // 17
                  "#######...........................................",  // 18
                  "#######...........................................",  // 19
                  "#######...........................................",  // 20
                  "#######...........................................",  // 21
                  "#######...........................................",  // 22
                  "#######...........................................",  // 23
                  "#######...........................................",  // 24
                  "#######...........................................",  // 25
                  "#######..#########################################",  // 26
                  "#######...........................................",  // 27
                  "#######...........................................",  // 28
                  "#######...........................................",  // 29
                  "#######...........................................",  // 30
                  "#######.............^.............^...............",  // 31
                  "##################################################",  // 32
                  "##################################################",  // 33
                  "##################################################",  // 34
                  "##################################################",  // 35
                  "##################################################",  // 36
                  "##################################################",  // 37
              });
  Placement& scene = r.place<objMirvoChaseMonsterCutscene>(64, 352, [](objMirvoChaseMonsterCutscene& s) {
    s.spawn_x = 480;
    s.spawn_y = 224;
  });
  scene.xscale = 5;
  scene.yscale = 3;
  r.place<objPlayerStart>(96, 416);  // inside the scene's area
  Placement& away = r.place<objMirvoChaseMonsterDespawn>(800, 864);
  away.yscale = 5;
  // Far enough on that the first monster has finished vanishing.
  Placement& back = r.place<objMirvoChaseMonsterSpawner>(1216, 864, [](objMirvoChaseMonsterSpawner& s) {
    s.spawn_x = 900;
    s.spawn_y = 960;
    s.scale = 0.5;
    s.min_spd = 1;
    s.min_dist = 300;
  });
  back.yscale = 5;
  Placement& away2 = r.place<objMirvoChaseMonsterDespawn>(1472, 864);
  away2.yscale = 5;
  // The song dies away where the last monster goes, and the look turns twice
  // under its black cover: first to the creation code's colours, then to the
  // switch's own.
  Placement& fade = r.place<objMirvoFinalStageSongFadeOut>(1472, 864);
  fade.yscale = 5;
  Placement& look = r.place<objMirvoChangeStarStageVisuals>(1504, 864, [](objMirvoChangeStarStageVisuals& v) {
    v.blk_texture = sprFinalStarLevelTexture2;
    v.blk_col_r = 60.0 / 255;
    v.blk_col_g = 125.0 / 255;
    v.blk_col_b = 100.0 / 255;
    v.bg_target_hue = 0.68;
    v.bg_target_sat = 0.5;
    v.bg_target_val = 0.15;
    v.bg_hue_incr = -0.027;
    v.bg_sat_incr = 0.05;
    v.bg_val_incr = 1.2;
  });
  look.yscale = 5;
  Placement& look2 = r.place<objMirvoChangeStarStageVisuals>(1536, 864);
  look2.yscale = 5;
}

// The villain waits over the ledge past the pit; the wall before him starts
// his scene, and his snap sends the Kid on to the platforms.
QLMR_ROOM(rFinalTestScenes) {
  starRoom(r);
  starGrid(r, {
                  ".........................",  //  0
                  ".........................",  //  1
                  ".........................",  //  2
                  ".........................",  //  3
                  ".........................",  //  4
                  ".........................",  //  5
                  ".........................",  //  6
                  ".........................",  //  7
                  ".........................",  //  8
                  ".........................",  //  9
                  ".........................",  // 10
                  ".........................",  // 11
                  ".........................",  // 12
                  ".........................",  // 13
                  "........##...............",  // 14
                  "........##...............",  // 15
                  "#####..######...#########",  // 16
                  "#####^^######^^^#########",  // 17
                  "#########################",  // 18
              });
  r.place<objPlayerStart>(32, 480);
  Placement& wall = r.place<objMirvoFinalStageCutsceneTrigger>(576, 192);
  wall.yscale = 10;
  r.place<objMirvoFinalStageCutscene>(704, 400, [](objMirvoFinalStageCutscene& s) {
    s.setLines(kVillainFirstMeeting);
    s.room_to = room_get_index("rFinalTestPlatforms");
  });
}

// The end of the chase in small: past the wall the bartender walks up clapping,
// turns into the villain, raises his crown and takes the Kid to the boss.
QLMR_ROOM(rFinalTestPreBoss) {
  starRoom(r);
  starGrid(r, {
                  ".........................",  //  0
                  ".........................",  //  1
                  ".........................",  //  2
                  ".........................",  //  3
                  ".........................",  //  4
                  ".........................",  //  5
                  ".........................",  //  6
                  ".........................",  //  7
                  ".........................",  //  8
                  ".........................",  //  9
                  ".........................",  // 10
                  ".........................",  // 11
                  ".........................",  // 12
                  ".........................",  // 13
                  ".........................",  // 14
                  "....##...................",  // 15
                  "#########################",  // 16
                  "#########################",  // 17
                  "#########################",  // 18
              });
  r.place<objPlayerStart>(32, 480);
  Placement& wall = r.place<objMirvoFinalStageCutsceneTrigger>(256, 192);
  wall.yscale = 10;
  r.place<objMirvoFinalStagePreBossCutscene>(736, 512);
}
