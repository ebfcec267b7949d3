// Builder Kid: one field seen from above. Enemies come in over the top edge at
// (112, -32), walk pMirvoDefault's eleven straight legs and leave through the
// goal below the bottom edge; the builder walks the grass around them. The
// room places only the furniture: the tracker builds the rest one step in.
#include "assets/ids/mirvo.h"
#include "frame/objPlayMusic.h"
#include "stages/mirvo/effects.h"
#include "stages/mirvo/enemies.h"
#include "stages/mirvo/hud.h"
#include "stages/mirvo/kit.h"
#include "stages/mirvo/tracker.h"

using namespace engine;

namespace {
constexpr int kGrass = 4889693;  // (93, 156, 74)
constexpr double kCorridor = 16;  // half the width of the covered path
constexpr double kTrail = 12;     // half the width of the trodden path drawn under everything

// The path's corners; each leg gets one blocker that covers it corner to corner.
constexpr double kPath[][2] = {{112, -16}, {112, 104}, {48, 104},  {48, 248},  {112, 248}, {112, 184},
                               {208, 184}, {208, 72},  {352, 72},  {352, 184}, {288, 184}, {288, 368}};

void wall(RoomDef& r, double x, double y, double xs, double ys) {
  r.place<objMirvoBlock>(x, y, [xs, ys](objMirvoBlock& b) {
    b.image_xscale = xs;
    b.image_yscale = ys;
  });
}
}  // namespace

QLMR_ROOM(rMirvoMyStage) {
  r.width = 400;
  r.height = 304;
  r.colour = kGrass;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].wview = 400;
  r.views[0].hview = 304;
  r.views[0].wport = 800;
  r.views[0].hport = 608;
  // The trodden earth of the enemies' way, one strip a leg.
  for (size_t i = 0; i + 1 < std::size(kPath); ++i) {
    TileDef t;
    t.background = bgMirvoPath;
    t.left = t.top = 0;
    t.width = t.height = 16;
    t.x = std::min(kPath[i][0], kPath[i + 1][0]) - kTrail;
    t.y = std::min(kPath[i][1], kPath[i + 1][1]) - kTrail;
    t.xscale = (std::abs(kPath[i][0] - kPath[i + 1][0]) + 2 * kTrail) / 16;
    t.yscale = (std::abs(kPath[i][1] - kPath[i + 1][1]) + 2 * kTrail) / 16;
    r.tiles.push_back(t);
  }
  r.place<objMirvoWorldTracker>(0, 288);
  r.place<objMirvoHealthBar>(8, 8);
  r.place<objMirvoVignetteEffect>(0, 272);
  r.place<objMirvoFadeInRoom>(16, 272);
  r.place<objPlayMusic>(64, 272, [](objPlayMusic& m) { m.BGM = musMirvoDefault; });
  r.place<objMirvoPathArrowSpawner>(32, 272);
  r.place<objMirvoEnemyGoal>(272, 352);  // across the last leg, below the bottom edge
  // The four walls keep the builder on the field.
  wall(r, 0, -32, 12.5, 1);
  wall(r, 400, -32, 1, 10.5);
  wall(r, 0, 304, 13.5, 1);
  wall(r, -32, -32, 1, 11.5);
  // Eleven blockers, one a leg, so no tower stands on the enemies' way.
  for (size_t i = 0; i + 1 < std::size(kPath); ++i) {
    double l = std::min(kPath[i][0], kPath[i + 1][0]) - kCorridor, t = std::min(kPath[i][1], kPath[i + 1][1]) - kCorridor;
    double w = std::abs(kPath[i][0] - kPath[i + 1][0]) + 2 * kCorridor,
           h = std::abs(kPath[i][1] - kPath[i + 1][1]) + 2 * kCorridor;
    r.place<objMirvoTowerBlocker>(l, t, [w, h](objMirvoTowerBlocker& b) {
      b.image_xscale = w / 16;
      b.image_yscale = h / 16;
    });
  }
}
