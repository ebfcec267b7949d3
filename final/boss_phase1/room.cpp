// The first fight's room: two screens wide, a floor with two gaps held by
// moving blocks, a ceiling, outer walls and two inner walls that pen the Kid in
// the middle until the boss's entrance removes them. The star look is set here
// and taken over by the boss once it arrives.
#include "assets/ids/star.h"
#include "final/boss_phase1/arena.h"
#include "final/boss_phase1/camera.h"
#include "final/gimmicks/obstacles.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "star/background.h"
#include "star/renderer.h"

using namespace engine;

QLMR_ROOM(rFinalBoss) {
  r.width = 1600;
  r.height = 608;
  r.speed = 50;
  r.persistent = false;
  r.colour = 12632256;
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].hborder = 400;
  r.views[0].vborder = 304;
  r.views[0].hspeed = -1;
  r.views[0].vspeed = -1;
  r.place<objMirvoStarStageBG>(80, 0, [](objMirvoStarStageBG& b) {
    b.base_col_hsv = {0.7, 0.5, 0};
    b.hue_increment = 0.022;
    b.sat_increment = 0.02;
    b.val_increment = 0.15;
  });
  r.place<objPlayerStart>(544, 480);
  auto& floorLeft = r.place<objMirvoBlockWithShadow>(-1232, 512);
  floorLeft.xscale = 100;
  floorLeft.yscale = 8;
  r.place<objMirvoObstacleRenderer>(96, 0, [](objMirvoObstacleRenderer& o) {
    o.block_texture_sprite = sprFinalStarLevelTexture;
    o.texture_h_spd = 0;
    o.texture_v_spd = 0.1;
    o.outline_size = 2;
    o.outline_col = {105 / 255.0, 100 / 255.0, 165 / 255.0};
  });
  r.place<objMirvoFinalBossWarmup>(1024, 482);
  // Stored as a single-precision fraction; kept as it stands.
  r.place<objBlock>(0, -32).xscale = 50.0645;
  r.place<objMirvoFBCam>(32, 0);
  r.place<objBlock>(368, 0).yscale = 16;
  r.place<objBlock>(1200, 0).yscale = 16;
  r.place<objBlock>(-32, -1).yscale = 16;
  r.place<objBlock>(1600, 0).yscale = 16;
  auto& floorMid = r.place<objMirvoBlockWithShadow>(512, 512);
  floorMid.xscale = 36;
  floorMid.yscale = 8;
  auto& floorRight = r.place<objMirvoBlockWithShadow>(1232, 512);
  floorRight.xscale = 100;
  floorRight.yscale = 8;
  for (double gx : {368.0, 1088.0}) {
    auto& m = r.place<objMirvoMovingBlock>(gx, 512);
    m.xscale = 4.5;
    m.yscale = 4;
  }
  r.place<objMirvoFinalBossEdgeGlow>(0, 0);
  r.place<objMirvoFinalBossEdgeGlow>(1600, 0, [](objMirvoFinalBossEdgeGlow& g) { g.x_scale = -1; });
}
