// The dream rooms' item room, its unused second layout and the two wimp rooms.
#include "assets/ids/plim.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_water.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/plim/plim_rooms_common.h"

using namespace engine;

namespace {
constexpr double kWhite = 16777215;

void sign(RoomDef& r, double x, double y, const char* text) {
  r.place<objSign>(x, y, [text](objSign& s) {
    s.signText = text;
    s.textColor = kWhite;
  });
}
}  // namespace

// The chamber holds the start, the secret and the clear warp; the corridor
// under its gap holds the four labelled warps above their signs.
QLMR_ROOM(LSDItemRoom) {
  plim::look(r);
  plim::grid(r, {
                    ".........................",
                    ".........................",
                    ".........................",
                    "...##################....",
                    "...#................#....",
                    "...#................#....",
                    "...#................#....",
                    "...#................#....",
                    "...#................#....",
                    "...#................#....",
                    "...#................#....",
                    "...#######..#########....",
                    ".....#............#......",
                    ".....#............#......",
                    ".....#............#......",
                    ".....##############......",
                    ".........................",
                    ".........................",
                    ".........................",
                });
  r.place<objPlayerStart>(576, 320);
  r.place<objSave>(576, 320);
  r.place<objVashmereSecretItem>(384, 256, [](objVashmereSecretItem& s) { s.itemID = 4; });
  r.place<objWarpStageClear>(160, 288);
  plim::warp(r, 224, 384, LSDsecret);
  plim::warp(r, 288, 384, LSDsecret2);
  plim::warp(r, 448, 384, LSD9);
  plim::warp(r, 512, 384, LSD10);
  sign(r, 224, 448, "Original secret 1");
  sign(r, 288, 448, "Original secret 2");
  sign(r, 448, 448, "Cut screen 1");
  sign(r, 512, 448, "Cut screen 2");
  plim::music(r, ComeOnAnd);
  plim::tiles(r);
}

// A second item room on one open floor; nothing leads here.
QLMR_ROOM(room463) {
  plim::look(r);
  plim::grid(r, {"#########################"}, 0, 576);
  plim::sideWalls(r, true, true);
  r.place<objPlayerStart>(736, 544);
  r.place<objSave>(640, 544);
  r.place<objVashmereSecretItem>(656, 480, [](objVashmereSecretItem& s) { s.itemID = 4; });
  r.place<objWarpStageClear>(64, 448);
  plim::warp(r, 224, 448, LSDsecret2);
  plim::warp(r, 320, 448, LSDsecret);
  plim::warp(r, 416, 448, LSD10);
  plim::warp(r, 512, 448, LSD9);
  sign(r, 224, 544, "Original secret 2");
  sign(r, 320, 544, "Original secret 1");
  sign(r, 416, 544, "Cut screen 2");
  sign(r, 512, 544, "Cut screen 1");
  r.place<objPlayMusic>(384, 288, [](objPlayMusic& m) { m.BGM = ComeOnAnd; });
  plim::tiles(r);
}

// A closed pocket with its way back to LSD6 at the top; WIMP spelled above it
// in tiles, one of them solid. Silent.
QLMR_ROOM(LSDwimp) {
  plim::look(r);
  plim::grid(r, {
                    "......................###",
                    "......................#..",
                    "......................#..",
                    "......................#..",
                    "......................#..",
                    "......................#..",
                    "......................#..",
                    "......................###",
                },
             0, 352);
  plim::sideWalls(r, false, true);
  r.place<objBlock>(384, 192);
  r.place<objPlayerStart>(768, 544);
  plim::warp(r, 736, 384, LSD6);
  plim::tiles(r);
  plim::letterTiles(r,
                    {
                        "#...#.###.#...#.##",
                        "#.#.#..#..##.##.##",
                        "#.#.#..#..#.#.#.#.",
                        ".#.#...#..#...#.#.",
                    },
                    128, 192);
}

// The wimp room again, its letters solid, on a floor across the room; nothing leads here.
QLMR_ROOM(LSDwimp2) {
  plim::look(r);
  plim::grid(r,
             {
                 "#...#.###.#...#.##",
                 "#.#.#..#..##.##.##",
                 "#.#.#..#..#.#.#.#.",
                 ".#.#...#..#...#.#.",
             },
             32, 256);
  plim::grid(r, {"#########################"}, 0, 576);
  plim::sideWalls(r, true, true);
  r.place<objPlayerStart>(672, 128);
  plim::warp(r, 32, 544, LSD6);
  plim::tiles(r);
}
