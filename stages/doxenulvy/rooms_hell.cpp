// The lower half of the lighthouse stage: the flooded rooms under the sea,
// their dark twins after the lamp has gone out, and the lighthouse itself.
#include <algorithm>
#include <string>
#include <vector>

#include "assets/ids/doxenulvy.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/objWorld.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/slopes.h"
#include "player/objPlayer.h"
#include "stages/doxenulvy/killers.h"
#include "stages/doxenulvy/life.h"
#include "stages/doxenulvy/light.h"
#include "stages/doxenulvy/platforms.h"
#include "stages/doxenulvy/rooms_common.h"
#include "stages/doxenulvy/scenery.h"
#include "stages/doxenulvy/sound.h"
#include "stages/doxenulvy/transitions.h"
#include "stages/doxenulvy/water.h"
#include "stages/jesk/sparkles.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace {

constexpr int kMist = 0xdcdae4;      // (228, 218, 220)
constexpr int kNight = 0x1b1b1b;     // (27, 27, 27)
constexpr int kLighthouse = 0xc0c0c0;

enum class Look { Light, Dark };

// Sky layers of the flooded rooms: the still backdrop, the faint drift, the thick top.
void sky(RoomDef& r, Look look) {
  BackgroundDef& back = r.backgrounds[6];
  back.visible = true;
  back.index = bgDoxen_SleepForever;
  back.stretch = true;
  back.alpha = look == Look::Dark ? 0.25 : 1;
  BackgroundDef& drift = r.backgrounds[0];
  drift.visible = true;
  drift.foreground = true;
  drift.index = look == Look::Dark ? bgDoxen_FaintCloudsDark : bgDoxen_FaintClouds;
  BackgroundDef& top = r.backgrounds[3];
  top.visible = true;
  top.foreground = true;
  top.index = look == Look::Dark ? bgDoxen_CloudsDadeThickTopDark : bgDoxen_CloudsFadeThickTop;
}

// What every flooded room but the template carries: breath, birds, wind, surf.
void floodedLife(RoomDef& r) {
  r.place<objDoxen_BreathHandler>(-160, -64);
  r.place<objDoxen_BirdSpawner>(-192, -64);
  r.place<objDoxen_Wind>(-32, -128);
  r.place<objDoxen_FaintWindMarker>(-64, -128);
  r.place<objDoxen_Seashore>(-96, -128);
  r.place<objDoxen_SeaMarker>(-128, -128);
}

void pitchBend(RoomDef& r, bool controller = true) {
  if (controller) r.place<objDoxen_PitchBend>(-32, -160);
  r.place<objDoxen_PitchBendMarker>(-64, -160);
}

void tree(RoomDef& r, double x, double y, bool mirrored = false) {
  Placement& t = r.place<objDoxen_BgTree>(x, y);
  if (mirrored) {
    t.xscale = -1;
    t.x += 128;
  }
}

void trees(RoomDef& r) {
  tree(r, 40, 200);
  tree(r, 330, 180, true);
  tree(r, 600, 210);
}

void edge(RoomDef& r, double x, double y, double xs, double ys, int to) {
  doxen::smoothExit(r, objDoxen_RoomTransition::kIndex, x, y, xs, ys, to);
}

void cog(RoomDef& r, double x, double y, double amount) {
  r.place<objDoxen_WaterTrigger>(x, y, [amount](objDoxen_WaterTrigger& c) { c.riseAmt = amount; });
}

void arrows(RoomDef& r, double x, std::initializer_list<double> ys) {
  for (double y : ys) r.place<objDoxen_Arrow>(x, y);
}

void sideways(RoomDef& r, double x, double y, double hs, double vs) {
  r.place<objDoxen_SidewaysPlatform>(x, y, [hs, vs](objDoxen_SidewaysPlatform& p) {
    p.hspeed = hs;
    p.vspeed = vs;
  });
}

void platform(RoomDef& r, double x, double y, double hs = 0, double vs = 0) {
  r.place<objDoxen_Platform>(x, y, [hs, vs](objDoxen_Platform& p) {
    p.hspeed = hs;
    p.vspeed = vs;
  });
}

void flooded(RoomDef& r, Look look, int colour) {
  doxen::frame(r, colour);
  sky(r, look);
  doxen::clouds(r);
  doxen::music(r, 96, -64, musDoxen_WantToBeDead);
}

}  // namespace

QLMR_ROOM(rDoxenHellTemplate) {
  flooded(r, Look::Light, kMist);
  doxen::water(r, -8, 448, 816, 176);
  r.place<objDoxen_LighthouseTint>(160, -48);
  trees(r);
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    ".........................",  //  0
                    ".........................",  //  1
                    ".........................",  //  2
                    "####.....................",  //  3
                    ".........................",  //  4
                    ".........................",  //  5
                    ".........................",  //  6
                    ".........................",  //  7
                    ".........................",  //  8
                    ".....................####",  //  9
                    ".........................",  // 10
                    ".........................",  // 11
                    ".........................",  // 12
                    ".........................",  // 13
                    ".........................",  // 14
                    ".........................",  // 15
                    ".........................",  // 16
                    "#########################",  // 17
                    "#########################",  // 18
                },
                bgDoxen_Rock);
  r.place<objPlayerStart>(0, 0);
}

QLMR_ROOM(rDoxenHell1) {
  flooded(r, Look::Light, kMist);
  r.place<objPlayMusic>(208, 72);  // a second one, which keeps what plays
  doxen::water(r, -8, 448, 25.75 * 32, 8.258 * 32, 2);
  floodedLife(r);
  r.place<objDoxen_LighthouseTint>(96, -24);
  trees(r);
  arrows(r, 784, {224, 256, 288});
  // Down the well into the sea, under the hood along the sea floor and up to
  // the cog; the pit beyond is roofed too low to jump and too wide to cross
  // in air, so the way over it is to raise the sea and float.
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    ".........................",  //  0  down from the descent
                    ".........................",  //  1
                    "...S.....................",  //  2
                    "#####....................",  //  3
                    "#####....................",  //  4
                    "#####....................",  //  5
                    "#####.KK.................",  //  6  pass them on either side
                    "#####....................",  //  7
                    "#####....KKKKKKKKKKKK....",  //  8  the roof's back kills
                    "#####....############..##",  //  9  the way on, right
                    "#####....#.............##",  // 10
                    "#####....#.............##",  // 11
                    "#####....#.............##",  // 12
                    "#####K...#..###.......###",  // 13  the cog's pillar
                    "#####....#..###KKKKKKK###",  // 14  the pit's floor kills
                    "#####......##############",  // 15  under the hood
                    "#####.K....##############",  // 16
                    "#########################",  // 17
                    "#########################",  // 18
                },
                bgDoxen_Rock);
  r.place<objPlayerStart>(0, 0);
  cog(r, 416, 384, 64);
  platform(r, 704, 352);
  sideways(r, 192, 288, 1, 0);
  Placement& off = r.place<objDoxenCogDisable>(736, 224);
  off.yscale = 2;
  edge(r, 800, 8, 1.25, 18.75, rDoxenHell2);
}

QLMR_ROOM(rDoxenHell2) {
  flooded(r, Look::Light, kMist);
  r.place<objWorld>(-224, -64);  // a stray controller: the one there is removes it
  doxen::water(r, -8, 448, 816, 176);
  floodedLife(r);
  r.place<objDoxen_LighthouseTint>(240, -48);
  trees(r);
  arrows(r, 784, {216, 240, 264});
  // Down the well onto the cog's ledge: the sea climbs off the floor, so the way
  // on runs dry under the rock, over the floor's killers, and up the shaft
  // through the water to the way on.
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    ".........................",  //  0
                    ".........................",  //  1
                    ".........................",  //  2
                    ".........................",  //  3
                    ".........................",  //  4
                    ".........................",  //  5
                    ".........................",  //  6
                    ".........................",  //  7
                    "...S......KKKK...........",  //  8  the shore that a jump from the ledge reaches kills
                    "#####.....########...####",  //  9  in from the left, on at the right
                    "#####.....########...####",  // 10
                    "#####.....#########..####",  // 11  a step up out of the shaft
                    "#####.....########...####",  // 12
                    "#####................####",  // 13
                    "##########..........#####",  // 14  the cog's ledge; the way under the rock
                    "#...................#####",  // 15
                    "#...........KK..K..K#####",  // 16  the floor kills
                    "#...#####################",  // 17  the lowering cog in the nook
                    "#########################",  // 18
                },
                bgDoxen_Rock);
  r.place<objPlayerStart>(0, 0);
  cog(r, 72, 560, -96);
  cog(r, 288, 424, 128);
  r.place<objSlopeUpRight>(688, 336, [](objSlopeUpRight& s) { s.depth = -10000; });
  platform(r, 608, 400);
  sideways(r, 200, 320, 1, 0);
  sideways(r, 260, 384, -1, 0);
  sideways(r, 96, 480, 1, 0);
  sideways(r, 400, 480, -1, 0);
  Placement& off = r.place<objDoxenCogDisable>(736, 224);
  off.yscale = 2;
  edge(r, 800, 0, 1.25, 18, rDoxenHell3);
  edge(r, -32, 0, 1.03, 14.5, rDoxenHell1);
}

// The middle flooded room: the sea stands over a band of air above the
// floor's killers. Off the ledge and down through the sea into the nook for
// the secret, over a killer and a pillar too tall for one jump, under the cog
// that would lower the sea (a full jump there turns it), through the tunnel
// under the wall and up the platforms through the sea to the way on. Its
// dark twin shares the ground.
const std::vector<std::string> kHell3 = {
    //0123456789012345678901234
    ".............##..........",  //  0  the wall down into the sea
    ".............##..........",  //  1
    ".............##..........",  //  2
    ".............##..........",  //  3
    ".............##..........",  //  4
    ".............##..........",  //  5
    ".............##..........",  //  6
    ".............##..........",  //  7
    ".............##..........",  //  8
    "####.........##......####",  //  9  in from the left, on to the right
    "####.........##......####",  // 10
    "####.........##......####",  // 11
    "####......##.##......####",  // 12  the rock the cog hangs under
    "####.........##......####",  // 13
    "####....#............####",  // 14  the pillar; the tunnel under the wall
    "#.......#............####",  // 15
    "#.......#.......S...#####",  // 16  the secret's nook, low on the left; the save past the tunnel
    "#####K######K##K#KKK#####",  // 17
    "#########################",  // 18
};

QLMR_ROOM(rDoxenHell3) {
  flooded(r, Look::Light, kMist);
  doxen::water(r, -8, 448, 816, 176);
  floodedLife(r);
  r.place<objDoxen_LighthouseTint>(288, -24);
  trees(r);
  arrows(r, 784, {264, 296, 328});
  doxen::ground(r, kHell3, bgDoxen_Rock);
  r.place<objPlayerStart>(0, 0);
  cog(r, 352, 424, -128);
  r.place<objVashmereSecretItem>(32, 520, [](objVashmereSecretItem& s) { s.itemID = 9; });
  platform(r, 192, 352);
  platform(r, 560, 384);
  sideways(r, 480, 416, 1, 0);
  sideways(r, 640, 320, -1, 0);
  Placement& off = r.place<objDoxenCogDisable>(672, 224);
  off.yscale = 2;
  edge(r, 800, 0, 1.25, 18.75, rDoxenHell4);
  edge(r, -40, 0, 1.25, 18, rDoxenHell2);
}

QLMR_ROOM(rDoxenHell3Dark) {
  flooded(r, Look::Dark, kMist);
  doxen::water(r, -8, 448, 816, 176);
  floodedLife(r);
  pitchBend(r);
  r.place<objDoxen_LighthouseDarkTint>(304, -16);
  trees(r);
  // In the dark the sea lies low over the floor's killers and the way comes
  // from the right: through the tunnel and onto the pillar, a long jump into
  // the pocket cut into the ledge for the secret, down into the nook and back
  // the same way, up the step and the platforms to the ledge.
  std::vector<std::string> ground = kHell3;
  for (int row = 11; row <= 14; ++row) ground[row].replace(2, 2, "..");
  doxen::ground(r, ground, bgDoxen_Rock);
  r.place<objPlayerStart>(0, 0);
  r.place<objVashmereSecretItem>(96, 416, [](objVashmereSecretItem& s) { s.itemID = 10; });
  platform(r, 192, 352);
  platform(r, 560, 384);
  platform(r, 128, 96, 0, 1);  // sinks down the shaft by the pocket as the Kid climbs out
  sideways(r, 480, 416, 1, 0);
  sideways(r, 640, 320, -1, 0);
  sideways(r, 160, 384, 1.5, 0);
  edge(r, 800, 0, 1.25, 18.75, rDoxenHell4Dark);
}

// Before the lighthouse: its door is a warp that opens after a second. A
// spire too tall to jump stands between the left and the door, so the way
// runs down the ledges on the left, along the sea floor through the tunnel at
// the spire's foot, over the floor's killers, and up the step to the door.
const std::vector<std::string> kHell4 = {
    //0123456789012345678901234
    ".........................",  //  0
    ".........................",  //  1
    ".........................",  //  2
    ".......###...............",  //  3  the spire
    ".......###...............",  //  4
    ".......###...............",  //  5
    ".......###...............",  //  6
    ".......###...............",  //  7
    ".......###...............",  //  8
    "####...###...............",  //  9  in from the left
    "####...###...........S...",  // 10
    "####.#####...........####",  // 11  a ledge on the spire; the lighthouse's rock starts 8 pixels down
    "####...###....#####..####",  // 12
    "####...###....#####..####",  // 13
    "######.###..#######..####",  // 14  a ledge on the wall; the step under the door
    "####..........#####..####",  // 15  the tunnel under the spire
    "####..........#####..####",  // 16
    "####KK##K###KK#####KK####",  // 17  the sea floor and its killers
    "#########################",  // 18
};

void lighthouseFront(RoomDef& r, Look look, int doorTo) {
  flooded(r, look, kNight);
  doxen::water(r, -8, 480, 816, 144);
  floodedLife(r);
  tree(r, 96, 200);
  arrows(r, 424, {336});
  // In the lit room the sea stands high: a rock above it to take a breath on.
  std::vector<std::string> ground = kHell4;
  if (look == Look::Light) ground[7][5] = '#';
  doxen::ground(r, ground, bgDoxen_Rock);
  // The rock's top, so the Kid stands in the lighthouse's door.
  Placement& rock = r.place<objBlock>(416, 360);
  rock.xscale = 6;
  rock.yscale = 0.75;
  for (int i = 0; i < 6; ++i) {
    TileDef t;
    t.background = bgDoxen_Rock;
    t.x = 416 + 32.0 * i;
    t.y = 360;
    t.height = 24;
    t.depth = doxen::kGroundDepth;
    r.tiles.push_back(t);
  }
  r.place<objPlayerStart>(440, 328);
  Placement& door = r.place<objDoxen_DelayWarp>(440, 320, [doorTo](objDoxen_DelayWarp& w) { w.roomTo = doorTo; });
  (void)door;
  edge(r, -32, 0, 1, 19.5, look == Look::Dark ? rDoxenHell3Dark : rDoxenHell3);
}

QLMR_ROOM(rDoxenHell4) {
  lighthouseFront(r, Look::Light, rDoxenInsideLighthouse);
  r.place<objDoxen_Lighthouse>(392, 0);
  r.place<objDoxen_LighthouseCone>(448, 336);
}

QLMR_ROOM(rDoxenHell4Dark) {
  lighthouseFront(r, Look::Dark, rDoxenInsideLighthouseDark);
  r.place<objDoxen_Lighthouse>(392, 0, [](objDoxen_Lighthouse& l) { l.sprite_index = sprDoxen_LighthouseDark; });
  r.place<objDoxen_LighthouseDarkTint>(64, -16);
  pitchBend(r);
}

// --- the lighthouse ---

namespace {

void inside(RoomDef& r, double height = 608) {
  doxen::frame(r, kLighthouse, height);
  doxen::clouds(r);
  r.place<objDoxen_WaterMarker>(-96, -64);
  r.place<objDoxen_WaterShaderHandler>(-128, -64);
}

void door(RoomDef& r, double x, int to) {
  Placement& d = r.place<objRoomChanger>(x, 224, [to](objRoomChanger& c) { c.roomTo = to; });
  d.xscale = 1.03;
  d.yscale = 5.03;
}

void windInside(RoomDef& r) {
  r.place<objDoxen_Wind>(-32, -128);
  r.place<objDoxen_FaintWindMarker>(-64, -128);
}

void highlighter(RoomDef& r) {
  r.place<objDoxen_KillerHighlighter>(-32, -192);
  r.place<objDoxen_HighlighterMarker>(-64, -192);
}

}  // namespace

QLMR_ROOM(rDoxenInsideLighthouse) {
  inside(r);
  doxen::music(r, 188, -60, musDoxen_WantToBeDead);
  windInside(r);
  pitchBend(r, false);
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    "#########################",  //  0
                    "####..................###",  //  1
                    "####..................###",  //  2
                    "####..................###",  //  3
                    "####..................###",  //  4
                    "####..................###",  //  5  the lamp's cog
                    "####..................###",  //  6
                    "####..................###",  //  7
                    "####.....##...........###",  //  8
                    "####..................###",  //  9  doors at both sides
                    "####################..###",  // 10
                    "####################..###",  // 11
                    "#########################",  // 12
                    "#########################",  // 13
                    "#########################",  // 14
                    "#########################",  // 15
                    "#########################",  // 16
                    "#########################",  // 17
                    "#########################",  // 18
                },
                bgDoxen_Brick);
  r.place<objPlayerStart>(192, 288);
  r.place<objDoxen_RustedCylinder>(560, 224);
  r.place<objDoxen_LighthouseInsideCone>(396, 304);
  r.place<objDoxen_LighthouseTrigger>(400, 208);
  door(r, 128, rDoxenHell4);
  door(r, 644, rDoxenHell4);
}

// The cog leaves the Kid on the ledge: the way to the door rides a plank under
// the hanging killer over the floor's. The way up from the start jumps the
// killers (or rides the other plank) onto the ledge, climbs through the gap, runs back
// along the lane over its killer and from the step round the roof's end onto
// it, and on up into the tower.
QLMR_ROOM(rDoxenInsideLighthouseDark) {
  inside(r);
  doxen::music(r, 188, -60, musDoxen_WantToBeDead);
  windInside(r);
  pitchBend(r);
  highlighter(r);
  r.place<objDoxen_GhostSpawner>(-96, -192);
  r.place<objDoxen_LighthouseDarkTint>(128, -16);
  doxen::ground(r,
                {
                    //0123456789012345678901234
                    "#######............######",  //  0  up into the tower
                    "####.................####",  //  1
                    "####....#################",  //  2  the roof over the lane
                    "####.................####",  //  3
                    "####.................####",  //  4
                    "####..#..............####",  //  5  the step, and up past the roof
                    "####....K............####",  //  6  the lane back over its killer
                    "############..###########",  //  7  up through the gap
                    "####.............K...####",  //  8  under the hanging killer
                    "####.......S.........####",  //  9  the cog leaves him here
                    "####.......###.......####",  // 10
                    "####...KKK.###..K..K.####",  // 11  doors at both sides, killers between
                    "#########################",  // 12
                    "#########################",  // 13
                    "#########################",  // 14
                    "#########################",  // 15
                    "#########################",  // 16
                    "#########################",  // 17
                    "#########################",  // 18
                },
                bgDoxen_Brick);
  r.place<objPlayerStart>(160, 352);
  r.place<objDoxen_RustedCylinder>(544, 128);
  for (double x : {64.0, 736.0}) r.place<objJeskSecretTell>(x, 304, [](objJeskSecretTell& t) { t.mode = 1; });
  // Planks over the killers on either side of the ledge, each turned back by it.
  sideways(r, 224, 320, 2, 0);
  sideways(r, 560, 320, -2, 0);
  door(r, 128, rDoxenHell4Dark);
  door(r, 640, rDoxenHell4Dark);
  Placement& up = r.place<objOutsideRoomChanger>(208, -32, [](objOutsideRoomChanger& c) {
    c.roomTo = rDoxenInsideLighthouseDark2;
  });
  up.xscale = 12;
}

QLMR_ROOM(rDoxenInsideLighthouseDark2) {
  inside(r, 1824);
  ViewDef& v = r.views[0];
  v.object = objSmoothCamera::kIndex;
  v.hborder = 400;
  v.vborder = 304;
  doxen::music(r, 188, 1220, musDoxen_WantToBeDead);
  pitchBend(r);
  highlighter(r);
  r.place<objDoxen_GhostSpawner>(-96, -192);
  r.place<objDoxen_LighthouseDarkTint>(128, 1264);
  std::vector<std::string> tower = {
      //0123456789012345678901234
      "############.############",  //  0  out at the top, into the white
      "######.............######",  //  1
      "######.............######",  //  2
  };
  // The shaft, as wide as the rising row: killers jut from either wall by
  // turns, past the middle of the row, so the Kid riding it crosses from side
  // to side under each one. The lowest leaves clear the side of the trigger at
  // the row's foot, and the one just over the halfway save juts short: a Kid
  // restarted there stands under it.
  for (int row = 3; row < 57; ++row) {
    std::string line = "#######...........#######";
    int k = row % 8;
    if (row > 5 && row < 50) {
      if (k == 0) line.replace(7, 6, "KKKKKK");
      else if (k == 4 && row == 28) line.replace(15, 3, "KKK");
      else if (k == 4) line.replace(12, 6, "KKKKKK");
    }
    tower.push_back(line);
  }
  doxen::ground(r, tower, bgDoxen_Brick);
  r.place<objPlayerStart>(384, 1760);
  r.place<objSmoothCamera>(384, 1760);
  r.place<objDoxen_TowerSave>(384, 1760);
  r.place<objDoxen_TowerSave>(384, 864);
  for (int i = 0; i < 11; ++i) r.place<objDoxen_RisePlatform>(224 + 32.0 * i, 1792);
  // Nothing starts the row where no save exists (the two hardest difficulties):
  // there a touch at its foot does.
  r.place<objDoxen_PlatformTrigger>(512, 1760, [](objDoxen_PlatformTrigger& t) {
    if (global.difficulty <= 1) t.instance_destroy();
  });
  // Footholds by the way out: a jump from either leaves the tower.
  platform(r, 384, 72);
  platform(r, 448, 72);
  sideways(r, 232, 600, 1, 0);
  sideways(r, 552, 700, -1, 0);
  sideways(r, 232, 1300, 1, 0);
  sideways(r, 552, 1400, -1, 0);
  r.place<objDoxen_WhiteStripe>(384, 0).xscale = 0.5;
  r.place<objDoxen_WhitenTransition>(384, -32, [](objDoxen_WhitenTransition& w) { w.roomTo = rDoxen_Clear; });
  Placement& down = r.place<objOutsideRoomChanger>(208, 1824, [](objOutsideRoomChanger& c) {
    c.roomTo = rDoxenInsideLighthouseDark;
    c.smoothTransition = 1;
  });
  down.xscale = 12;
}
