// Test rooms of the final stage's block and spawner gimmicks, in the star
// look, each crossed from its start to the warp into the next.
#include "assets/rooms.h"
#include "final/blocks/cannons.h"
#include "final/blocks/clones.h"
#include "final/blocks/colour.h"
#include "final/blocks/eyes.h"
#include "final/blocks/orb_blocks.h"
#include "final/blocks/propellers.h"
#include "final/blocks/sentries.h"
#include "final/blocks/snake.h"
#include "final/blocks/spawners.h"
#include "final/gimmicks/hidden_blocks.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/renderer.h"
#include "star/shadow_spikes.h"

using namespace engine;

namespace {

// Size, view, the star sky, the obstacle renderer and the camera.
void starRoom(RoomDef& r, double w, double h) {
  r.width = w;
  r.height = h;
  r.colour = make_colour_rgb(24, 20, 44);
  r.views_enabled = true;
  r.views[0].visible = true;
  r.place<objMirvoStarStageBG>(0, -64);
  r.place<objMirvoObstacleRenderer>(32, -64);
  r.place<objMirvoStarStageCam>(64, -64);
}

// '#' a star block (a 16-pixel block at scale 2), '^'/'v' shadow spikes, 'V' a
// void block, 'T' a troll block, on the 32-pixel grid.
void layout(RoomDef& r, const std::vector<std::string>& rows) {
  size_t from = r.instances.size();
  r.grid(rows, {{'#', objMirvoBlockWithShadow::kIndex}, {'^', objMirvoShadowSpikeU::kIndex},
                {'v', objMirvoShadowSpikeD::kIndex}, {'V', objMirvoVoidBlock::kIndex},
                {'T', objMirvoTrollBlock::kIndex}});
  for (size_t i = from; i < r.instances.size(); i++)
    if (r.instances[i].object == objMirvoBlockWithShadow::kIndex) r.instances[i].xscale = r.instances[i].yscale = 2;
}

void warpTo(RoomDef& r, double x, double y, int room, double xs = 1, double ys = 1) {
  Placement& p = r.place<objWarp>(x, y, [room](objWarp& w) { w.roomTo = room; });
  p.xscale = xs;
  p.yscale = ys;
}

}  // namespace

// Colour steps over spikes, an orb ring over the floor whose top shows void
// blocks only near the Kid and troll blocks only once stepped on, a snake
// across a pit, and an eye that holds its block shut.
QLMR_ROOM(rFinalTestBlocks) {
  starRoom(r, 1600, 608);
  layout(r, {
                "##################################################",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#...........................................######",
                "#...........................................#....#",
                "#...........................................#....#",
                "#.........................................#.#....#",
                "#....................#####VV#TT####.......#......#",
                "#....................##############.......#......#",
                "#....................##############.......#......#",
                "#^^^^^^^^^^^^^^^^^^^^##############^^^^^^^########",
                "##################################################",
            });
  r.place<objPlayerStart>(176, 432);
  r.place<objMirvoColorBlockRed>(192, 480);
  r.place<objMirvoColorBlockBlue>(320, 480);
  r.place<objMirvoColorBlockRed>(448, 448);
  r.place<objMirvoColorBlockBlue>(576, 416);
  r.place<objSave>(672, 416);
  r.place<objMirvoOrbBlockCircle>(832, 304, [](objMirvoOrbBlockCircle& b) {
    b.orb_num = 2;
    b.radius = 72;
    b.dt = 0.005;
  });
  // The snake rides the Kid across the pit and stops at its far edge.
  r.place<objMirvoSnakeBlock>(1136, 464, [](objMirvoSnakeBlock& h) {
    h.snake_id = 1;
    h.snake_length = 3;
  });
  r.place<objMirvoSnakeBlockEnd>(1312, 448);
  // The eye over the chamber's roof holds the shaft shut: jump from the pillar
  // and shoot it three times.
  r.place<objMirvoEye>(1504, 288);
  r.place<objMirvoEyeBlock>(1392, 432, [](objMirvoEyeBlock& b) { b.target = 1; });
  warpTo(r, 1472, 512, rFinalTestCannons, 3, 2);
}

// A line of cannons over spikes: right, up, right, down, then a shot into the
// far wall that lets the Kid down by the warp.
QLMR_ROOM(rFinalTestCannons) {
  starRoom(r, 1600, 608);
  layout(r, {
                "##################################################",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#.........................................#......#",
                "#######^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^########",
                "##################################################",
            });
  r.place<objPlayerStart>(224, 384);  // the new Kid inside the first cannon
  for (const auto& p : std::vector<std::pair<double, double>>{{240, 400}, {560, 400}, {560, 160}, {1040, 160},
                                                              {1040, 448}})
    r.place<objMirvoCannonWarp>(p.first, p.second);
  warpTo(r, 1440, 512, rFinalTestAttacks, 2, 2);
}

// Beams through the Kid from his start, an orientation flip, a closing orb
// ring, falling orbs and a sentry to stand still before.
QLMR_ROOM(rFinalTestAttacks) {
  starRoom(r, 2400, 608);
  layout(r, {
                "############################################################################",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "#..........................................................................#",
                "############################################################################",
            });
  r.place<objPlayerStart>(64, 544);
  Placement& beams = r.place<objMirvoActivateBeamSpawner>(32, 448, [](objMirvoActivateBeamSpawner& a) {
    a.spawn_period = 110;
    a.beam_tell_period = 60;
  });
  beams.xscale = 2;
  beams.yscale = 4;
  r.place<objMirvoChangeBeamOrientation>(320, 32, [](objMirvoChangeBeamOrientation& a) { a.horizontal = 1; })
      .yscale = 17;
  r.place<objMirvoDeactivateBeamSpawner>(480, 32).yscale = 17;
  r.place<objMirvoActivateCircleSpawner>(576, 32, [](objMirvoActivateCircleSpawner& a) {
    a.circle_rad = 128;
    a.circle_rot_spd = 1;
  }).yscale = 17;
  r.place<objMirvoDeactivateCircleSpawner>(960, 32).yscale = 17;
  r.place<objMirvoOrbSpawner>(1056, 64, [](objMirvoOrbSpawner& s) {
    s.spawner_num = 0;
    s.spawn_period = 40;
    s.orb_accel = 0.25;
  }).xscale = 19;
  r.place<objMirvoActivateOrbSpawner>(1024, 32).yscale = 17;
  r.place<objMirvoDeactivateOrbSpawner>(1696, 32).yscale = 17;
  r.place<objMirvoEyeSentryEnable>(1760, 32).yscale = 17;
  r.place<objMirvoEyeSentry>(2016, 288);
  r.place<objMirvoEyeSentryDisable>(2240, 32).yscale = 17;
  warpTo(r, 2336, 480, rFinalTestClones, 1, 3);
}

// A portal sends three clones after the Kid over a row of steps; a big one
// stomps; the despawn area before the warp clears them.
QLMR_ROOM(rFinalTestClones) {
  starRoom(r, 1600, 608);
  layout(r, {
                "##################################################",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#................................................#",
                "#..................................##............#",
                "#...........................##.....##............#",
                "#....................##.....##.....##............#",
                "#.............##.....##.....##.....##............#",
                "#.............##.....##.....##.....##............#",
                "#.............##.....##.....##.....##............#",
                "##################################################",
            });
  r.place<objPlayerStart>(80, 544);
  r.place<objMirvoDarkClonePortal>(128, 448, [](objMirvoDarkClonePortal& p) {
    p.clone_amnt = 3;
    p.clone_scale = 2;
    p.clone_initial_delay = 35;
    p.clone_seperation = 50;
  });
  r.place<objMirvoDarkCloneSpawnArea>(224, 448).yscale = 4;
  r.place<objMirvoDarkClonePortal>(448, 320, [](objMirvoDarkClonePortal& p) {
    p.clone_scale = 3;
    p.clone_initial_delay = 70;
  });
  r.place<objMirvoDarkCloneSpawnArea>(512, 320).yscale = 4;
  r.place<objMirvoDarkCloneDespawnArea>(1312, 32).yscale = 17;
  warpTo(r, 1504, 480, rFinalTestPlatforms, 2, 3);
}
