// The boat ride: two long rooms that scroll by themselves, a rest screen after
// each, the boss and the closing room. The Kid rides the boat on the sea line
// (y 576) with the cannon on its bow. The long rooms are built from wave
// tables: a wave is a column of Brollows flying in at the screen's right edge
// (high ones pass over a Kid who stays down, a low one has to be jumped or
// shot), each announced by its warning sign; Katonbyons cruise high between
// the waves and drop one bomb each, MrIs shoot aimed shots. The first long room
// flies its waves at head height instead: a Kid who jumps meets them, so he
// hops only the low waves, and spike roofs over the boat and Katonbyons
// skimming low forbid the hop where they are. The second flies columns whose
// shape must be read as each comes, with a skimmer and a MrI on the water
// between them.
#include <vector>

#include "assets/ids/mabbock.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/hazard_hpbar.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/slopes.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/mabbock/boat.h"
#include "stages/mabbock/boss.h"
#include "stages/mabbock/enemies.h"
#include "stages/mabbock/room_look.h"

using namespace engine;
using namespace mabbock;

namespace {

constexpr double kHigh[] = {320, 368, 416};  // over a Kid standing on the boat
constexpr double kLow = 512;                 // at his height: jump it or shoot it
constexpr double kHead[] = {448, 464, 480};  // a hand over his head: stay down

enum class Flight { kOver, kLow, kHead };

// One wave: where its first Brollow waits, how it flies (over, its first one
// low, or all at head height), how many there are, and whether they are
// announced.
struct Wave {
  double x;
  Flight flight;
  int count;
  bool warned;
};

void wave(RoomDef& r, const Wave& w) {
  for (int i = 0; i < w.count; ++i) {
    double y = w.flight == Flight::kHead           ? kHead[i % 3]
               : (w.flight == Flight::kLow && i == 0) ? kLow
                                                      : kHigh[i % 3];
    double x = w.x + 24.0 * i;
    r.place<objMabbockBrollow>(x, y);
    if (w.warned) r.place<objMabbockBrollowWarning>(x - 8, 256 + 8.0 * i);
  }
}

// The second long room flies its Brollows in columns, all three of a column
// at one x, so they wake and pass the Kid together. A slot leaves a gap over
// the low one that a full jump fits and a double jump overshoots; a climb
// stacks a second on the low one, so only a double jump clears both, into the
// gap under the third; a head-high column passes over a Kid who stays down.
enum class Shape { kSlot, kClimb, kHead };
constexpr double kColumn[][3] = {{512, 392, 320}, {512, 464, 320}, {448, 464, 480}};

struct Column {
  double x;
  Shape shape;
};

void column(RoomDef& r, const Column& c) {
  for (int i = 0; i < 3; ++i) {
    r.place<objMabbockBrollow>(c.x, kColumn[static_cast<int>(c.shape)][i]);
    r.place<objMabbockBrollowWarning>(c.x - 8, 256 + 8.0 * i);
  }
}

template <class Cloud>
void clouds(RoomDef& r, std::initializer_list<std::pair<double, double>> at) {
  for (auto [x, y] : at) r.place<Cloud>(x, y);
}

void boatAndCannon(RoomDef& r, double boatX, double cannonX, double cannonY) {
  r.place<objMabbockBoat>(boatX, 576);
  r.place<objMabbockCannon>(cannonX, cannonY);
}

void placedExit(RoomDef& r, double x, int to, double wx, double wy) {
  Placement& p = r.place<objOutsideRoomChanger>(x, 0, [to, wx, wy](objOutsideRoomChanger& c) {
    c.roomTo = to;
    c.warpX = wx;
    c.warpY = wy;
  });
  p.xscale = 2;
  p.yscale = 19;
}

void scrollingView(RoomDef& r) {
  ViewDef& v = r.views[0];
  v.object = objMabbockScrollBoundary::kIndex;
  v.hborder = v.vborder = 0;
  v.hspeed = v.vspeed = 0;
}

// A save on the sea with its two bullet blockers.
void seaSave(RoomDef& r, double x, double leftBlocker, double rightBlocker) {
  r.place<objSave>(x, 480);
  r.place<objSaveBlocker>(leftBlocker, 480);
  r.place<objSaveBlocker>(rightBlocker, 480);
}

// Rest screens: boat, cannon, a save, three clouds and one block over the save.
// A lone block of the boat rooms, drawn in four quarters of the grey sheet.
void roof(RoomDef& r, double x, double y) {
  r.place<objBlock>(x, y);
  for (double dy : {0.0, 16.0})
    for (double dx : {0.0, 16.0}) {
      TileDef t;
      t.background = bTestRoomTiles;
      t.left = dx;
      t.top = dy;
      t.width = t.height = 16;
      t.x = x + dx;
      t.y = y + dy;
      r.tiles.push_back(t);
    }
}

void restRoom(RoomDef& r, double cannonX, int to, double wx) {
  seaRoom(r, 800, bMabbockOutside);
  music(r, 0, 0, musMabbockCapIce);
  placedExit(r, 768, to, wx, 512);
  boatAndCannon(r, 64, cannonX, 416);
  r.place<objSaveVHard>(400, 480);
  r.place<objPlayerStart>(32, 512);
  seaLine(r, 25);
  r.place<objMabbockCloud>(96, 48);
  r.place<objMabbockCloud2>(352, 112);
  r.place<objMabbockCloud3>(560, 24);
  roof(r, 400, 448);  // over the save: a jump touches the save, not the sky
}

}  // namespace

QLMR_ROOM(rIcepiercer7) {
  seaRoom(r, 4000, bMabbockOutside);
  scrollingView(r);
  music(r, 0, 0, musMabbockCapIce);
  r.place<objMabbockScrollBoundary>(0, 0, [](objMabbockScrollBoundary& s) { s.destroyOnFinish = 1; });
  placedExit(r, 3968, rIcepiercer8, 32, 512);
  boatAndCannon(r, 96, 480, 416);
  r.place<objMabbockHugeShip>(0, 0);
  for (auto [x, y] : {std::pair{2176.0, 448.0}, {2816.0, 448.0}, {3104.0, 352.0}, {3456.0, 352.0}})
    r.place<objBetterBlockExpandCtrl>(x, y);
  r.place<objMabbockArrow>(3904, 416);
  // 20 waves, 58 Brollows; the last two fly in unannounced. A low wave is
  // timed to meet the Kid between two skimming Katonbyons and away from the
  // spike roofs, the one place he may hop.
  constexpr Flight H = Flight::kHead, L = Flight::kLow;
  const Wave waves[] = {
      {1000, H, 3, true}, {1140, L, 3, true}, {1280, H, 3, true}, {1420, L, 3, true}, {1560, H, 3, true},
      {1700, L, 3, true}, {1840, H, 3, true}, {2040, H, 3, true}, {2180, H, 3, true}, {2320, L, 3, true},
      {2460, H, 3, true}, {2600, H, 3, true}, {2740, H, 3, true}, {2880, H, 3, true}, {3020, H, 3, true},
      {3160, H, 3, true}, {3300, H, 3, true}, {3440, L, 2, true}, {3580, H, 2, false}, {3720, L, 3, false},
  };
  for (const Wave& w : waves) wave(r, w);
  // 30 Katonbyons between the waves, every third skimming at head height.
  for (int i = 0; i < 30; ++i) r.place<objMabbockKatonbyon>(1060 + 92.0 * i, i % 3 == 0 ? 488 : 96 + 32.0 * (i % 3));
  // Eight spike roofs a hand over the boat, two pairs back to back each.
  for (double x : {960.0, 1180.0, 1500.0, 1680.0, 2440.0, 2580.0, 3560.0, 3700.0})
    for (int i = 0; i < 2; ++i) {
      r.place<objSpikeLeft>(x + 64.0 * i, 464);
      r.place<objSpikeRight>(x + 64.0 * i + 32, 464);
    }
  clouds<objMabbockCloud>(r, {{200, 40}, {900, 90}, {1700, 30}, {2500, 70}, {3300, 40}});
  clouds<objMabbockCloud2>(r, {{600, 120}, {1900, 110}, {3500, 100}});
  clouds<objMabbockCloud3>(r, {{1200, 20}, {2200, 130}, {2900, 20}, {3700, 60}});
  seaLine(r, 125);
  seaSave(r, 1968, 1920, 2032);
  r.place<objPlayerStart>(64, 384);
  roof(r, 1968, 448);  // over the save
}

QLMR_ROOM(rIcepiercer8) { restRoom(r, 160, rIcepiercer9, 32); }

QLMR_ROOM(rIcepiercer9) {
  seaRoom(r, 4500, bMabbockOutside);
  scrollingView(r);
  music(r, -800, 0, musMabbockCapIce);
  r.place<objMabbockScrollBoundary>(0, 0, [](objMabbockScrollBoundary& s) { s.destroyOnFinish = 1; });
  for (auto [x, y] : {std::pair{2080.0, 352.0}, {2208.0, 288.0}, {2400.0, 288.0}, {2592.0, 288.0}})
    r.place<objBetterBlockExpandCtrl>(x, y, [](objBetterBlockExpandCtrl& c) { c.horizontal = 0; });
  placedExit(r, 4468, rIcepiercer10, 32, 512);
  boatAndCannon(r, 64, 100, 480);
  r.place<objBetterBlockExpandCtrl>(1952, 448);
  r.place<objMabbockArrow>(4372, 448);
  // 18 columns of three Brollows, every one announced: a slot the Kid hops
  // through, a climb he double jumps into, a head-high one he stays under. A
  // Katonbyon follows each column a beat later (two of them a second one) and
  // bombs the spot he stands on; after most columns from the fourth on a MrI
  // sits on the water before the next, for the cannon to sink before it shoots.
  constexpr Shape S = Shape::kSlot, C = Shape::kClimb, H = Shape::kHead;
  const Column columns[] = {
      {898, S}, {1087, S}, {1277, C}, {1467, H}, {1657, S}, {1847, C},
      {2037, H}, {2227, S}, {2417, H}, {2606, S}, {2797, C}, {2987, S},
      {3177, C}, {3366, S}, {3557, H}, {3747, C}, {3937, S}, {4127, C},
  };
  for (const Column& c : columns) column(r, c);
  // 20 Katonbyons skimming at head height.
  for (double x : {953.0, 1143.0, 1334.0, 1522.0, 1712.0, 1902.0, 2092.0, 2282.0, 2473.0, 2533.0,
                   2662.0, 2852.0, 3042.0, 3234.0, 3292.0, 3422.0, 3612.0, 3802.0, 3992.0, 4182.0})
    r.place<objMabbockKatonbyon>(x, 488);
  // 13 MrIs sitting on the water, each a cannonball's arc ahead of the Kid as
  // it comes on screen, after a column and before the next.
  for (double x : {1636.0, 1825.0, 2017.0, 2206.0, 2395.0, 2776.0, 2965.0, 3157.0, 3538.0, 3727.0,
                   3916.0, 4105.0, 4297.0})
    r.place<objMabbockMrI>(x, 528);
  // Six spike roofs of two pairs back to back, where a slot meets the Kid.
  for (double x : {1135.0, 1705.0, 2114.0, 2464.0, 2839.0, 3415.0})
    for (int i = 0; i < 2; ++i) {
      r.place<objSpikeLeft>(x + 64.0 * i, 400);
      r.place<objSpikeRight>(x + 64.0 * i + 32, 400);
    }
  clouds<objMabbockCloud>(r, {{100, 40}, {700, 90}, {1300, 30}, {1900, 70}, {2600, 40}, {3300, 80}, {4000, 30}});
  clouds<objMabbockCloud2>(r, {{400, 120}, {1100, 110}, {1700, 100}, {2300, 120}, {3000, 110}, {3700, 100}});
  clouds<objMabbockCloud3>(r, {{900, 20}, {1500, 130}, {2100, 20}, {2900, 60}, {4200, 20}});
  seaLine(r, 150);  // past the room's end, as laid
  seaSave(r, 1840, 1792, 1888);
  seaSave(r, 2992, 2944, 3040);
  r.place<objPlayerStart>(48, 512);
  roof(r, 1840, 448);  // over the saves
  roof(r, 2992, 448);
}

QLMR_ROOM(rIcepiercer10) { restRoom(r, 32, rIcepiercerBoss, 16); }

QLMR_ROOM(rIcepiercerBoss) {
  seaRoom(r, 800, bMabbockOutside);
  music(r, 0, 0, musMabbockBoss);
  r.place<objMabbockSunfishJones>(704, 96, [](objMabbockSunfishJones& boss) {
    auto* bar = instance_create<objHPbar>(16, 16);
    boss.a = bar->id;
    bar->bossHP = boss.bossHP;
    bar->maxscale = 768;
    bar->maxHP = boss.bossHP;
  });
  r.place<objMabbockArrow>(672, 448, [](objMabbockArrow& a) { a.visible = false; });
  edgeExit(r, 768, 0, 2, 19, rIcepiercerEnd);
  Placement& wall = r.place<objMabbockBossWall>(608, 0);
  wall.xscale = 6;
  wall.yscale = 19;
  boatAndCannon(r, 64, 128, 544);
  r.place<objPlayerStart>(32, 512);
  seaLine(r, 25);
  clouds<objMabbockCloud>(r, {{-40, 40}, {470, 250}});
  clouds<objMabbockCloud3>(r, {{250, 120}, {520, -20}});
}

QLMR_ROOM(rIcepiercerEnd) {
  seaRoom(r, 800, bMabbockEnd);
  music(r, 0, 0, musMabbockSorbet);
  r.place<objWarpStageClear>(640, 448);
  r.place<objMabbockEndWords>(0, 0);
  r.place<objSlopeDownRight>(32, 544).xscale = 2;
  r.place<objSlopeDownLeft>(704, 544).xscale = 2;
  r.place<objBlock>(0, 576).xscale = 25;   // the shore under the Kid's arrival
  r.place<objBlock>(96, 544).xscale = 19;  // the mound between the slopes
  r.place<objBlock>(-32, 0).yscale = 19;   // no way back
  r.place<objBlock>(800, 0).yscale = 19;
  seaLine(r, 25);
  r.place<objMabbockCloud>(-20, 250);
  r.place<objMabbockCloud3>(560, 220);
  r.place<objPlayerStart>(16, 512);
}
