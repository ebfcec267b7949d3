// The maze: from the start shaft beside the eye, through a 12 by 15 grid of
// letters whose four triggers spring the traps, up to the top corridor and the
// title's E. room464 and room462 are two copies with cells changed; nothing
// leads to them.
#include <map>
#include <utility>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/tobb/look.h"
#include "stages/tobb/switchboard.h"
#include "stages/tobb/traps.h"

using namespace engine;
using namespace tobb;

namespace {
enum class Copy { Maze, Room464, Room462 };

// The grid's letters (x 160 to 543, y 96 to 575). ".." are the cells placed by
// hand below: the triggers, the traps and the letters with settings.
const std::vector<std::string> kGrid = {
    "Bc BB YM GB RB GC YB BB GC GC YC YC",  // y  96
    ".. RF BC YM RV .. BW GJ RJ BM Bj Yc",  // y 128
    ".. GF .. Gc RB Rc BB RC GF Rc BB RV",  // y 160
    "YV Yc Yc BC YG GG GF YW RJ GV YB RC",  // y 192
    "BC GM Yj Rc .. YP RG YF YF GB RB Rc",  // y 224
    "GB Bc Yc BF BR RR .. GF BG Bc Yc RF",  // y 256
    "GF RC BC RB GB RC YW GC GF RR RB Yc",  // y 288
    "RP YF BR RP RW BF GP Bc GF Yc RB RB",  // y 320
    "Bc GC .. BB RC GC YB GC YF GC YC BC",  // y 352
    "GF BW Gc RP GF YF YG Yj .. YR RB RC",  // y 384
    "BB YC GF YF GJ RM YF .. .. Bj GF BB",  // y 416
    "RW YC GP Bc GC YP Rc .. BW YC RB Bc",  // y 448
    "BC GM GF BR YP GW RW GW Bc .. YB GB",  // y 480
    "BJ Bc BW Yc RW .. GF RG RG RP RV GG",  // y 512
    "YW BV BF BF YR .. BM GM YF RP GG YF",  // y 544
};

// The copies' changed cells (by the cell's corner): what stands there instead.
struct Change {
  double x, y;
  const char* room464;  // token, "-" for as in the maze
  const char* room462;
};
const Change kChanges[] = {
    {320, 96, "GX", "GX"},  {192, 224, "GX", "GX"}, {192, 256, "BA", "BA"}, {320, 352, "GX", "GX"},
    {224, 384, "GA", "GA"}, {288, 448, "GX", "GX"}, {352, 448, "RA", "RA"}, {256, 512, "YA", "YA"},
    {512, 128, "-", "YX"},  {256, 192, "-", "BX"},  {160, 224, "-", "BA"},  {320, 288, "-", "RX"},
    {384, 288, "-", "GM"},  {384, 320, "-", "BX"},  {448, 320, "-", "YM"},  {192, 352, "-", "GX"},
    {448, 352, "-", "GX"},  {192, 384, "-", "BA"},  {160, 480, "-", "BX"},  {192, 512, "-", "BX"},
};

std::vector<std::string> gridFor(Copy copy) {
  std::vector<std::string> g = kGrid;
  if (copy == Copy::Maze) return g;
  for (const Change& c : kChanges) {
    std::string token = copy == Copy::Room464 ? c.room464 : c.room462;
    if (token == "-") continue;
    size_t row = static_cast<size_t>((c.y - 96) / 32), col = static_cast<size_t>((c.x - 160) / 32);
    g[row].replace(3 * col, 2, token);
  }
  return g;
}

template <class T>
void trap(RoomDef& r, double x, double y, double trg) {
  r.place<T>(x, y, [trg](T& t) { t.trg = trg; });
}

template <class T>
void trigger(RoomDef& r, double x, double y, double trg, double number) {
  r.place<T>(x, y, [trg, number](T& t) {
    t.trg = trg;
    t.number = number;
  });
}

void mazeRoom(RoomDef& r, Copy copy) {
  stageRoom(r);
  wallMap(r, {
                 "=========================",  //  0
                 "=MAZE               =   =",  //  1
                 "=IIII               =   =",  //  2
                 "=                   = ===",  //  3
                 "=                   = ===",  //  4
                 "=                   = ===",  //  5
                 "=                   = ===",  //  6
                 "=                   = ===",  //  7
                 "=                   = ===",  //  8
                 "=                   = ===",  //  9
                 "=                   = ===",  // 10
                 "=                   = ===",  // 11
                 "=                   = ===",  // 12
                 "=                   = ===",  // 13
                 "=                   = ===",  // 14
                 "=                   = ===",  // 15
                 "=                     ===",  // 16
                 "=                     ===",  // 17
                 "=========================",  // 18
             });
  // The title: its M, A and E never give themselves away in the eye.
  r.place<objTobbBlueM>(32, 32, [](objTobbBlueM& m) { m.isStatic = 1; });
  r.place<objTobbGreenA>(80, 48, [](objTobbGreenA& a) { a.isStatic = 1; });
  r.place<objTobbYellowZ>(96, 32);
  r.place<objTobbRedE>(128, 32, [](objTobbRedE& e) {
    e.roomTo = rTobbStageClear;
    e.isStatic = 1;
  });
  r.place<objTobbGreenI>(32, 64);
  r.place<objTobbYellowI>(64, 64);
  r.place<objTobbRedI>(96, 64);
  r.place<objTobbBlueI>(128, 64);
  // The start shaft: the eye, the start on the save letter, a bullet stop.
  r.place<objTobbEye>(32, 544);
  r.place<objPlayerStart>(64, 544);
  r.place<objTobbGreenS>(64, 544);
  r.place<objSaveBlocker>(96, 544);

  letterMap(r, 160, 96, gridFor(copy));
  // The triggers; the last copy's carry no digits.
  double n = copy == Copy::Room462 ? 0 : 1;
  trigger<objTobbBlueT>(r, 320, 512, 2, 2 * n);
  trigger<objTobbBlueT>(r, 224, 160, 3, 3 * n);
  trigger<objTobbYellowT>(r, 224, 352, 1, 1 * n);
  trigger<objTobbGreenT>(r, 448, 480, 4, 4 * n);
  // The traps, and the slide letters that turn on an entry.
  trap<objTobbT2GreenF>(r, 352, 256, 2);
  trap<objTobbT3RedW>(r, 160, 128, 3);
  trap<objTobbT4YellowCDown>(r, 416, 416, 4);
  trap<objTobbT3YellowF>(r, 160, 160, 3);
  trap<objTobbT1RedCDown>(r, 320, 544, 1);
  trap<objTobbGreenCDown>(r, 384, 416, 3);
  if (copy == Copy::Room462) {
    trap<objTobbT4RedX>(r, 416, 384, 4);
  } else {
    trap<objTobbRedCDown>(r, 416, 384, 4);
  }
  if (copy == Copy::Maze) {
    trap<objTobbBlueCDown>(r, 384, 448, 3);
    r.place<objTobbT3BlueA>(304, 240);  // no settings: it watches entry 0
  } else {
    trap<objTobbT3BlueA>(r, 400, 464, 3);
    r.place<objTobbBlueA>(304, 240);
  }
  r.place<objTobbBlueA>(336, 144);
  // The right field's hidden footholds and the right shaft.
  for (double y : {160.0, 288.0, 544.0}) r.place<objTobbYellowI>(544, y);
  r.place<objTobbBlueI>(608, 416);
  for (double y : {96.0, 224.0, 352.0}) r.place<objTobbBlueW>(672, y);
  for (double y : {176.0, 304.0, 432.0}) r.place<objTobbYellowR>(688, y);
  // The sealed exit at the top right.
  r.place<objTobbBlueE>(736, 64, [](objTobbBlueE& e) { e.roomTo = rTobbStageClear; });
  r.place<objTobbYellowI>(704, 64);
  r.place<objTobbBlueI>(736, 32);
  r.place<objTobbGreenI>(704, 32);
  // Below the room, out of play.
  trap<objTobbT3GreenA>(r, 400, 672, 3);
  if (copy != Copy::Room462) trap<objTobbT4RedX>(r, 464, 656, 4);
  r.place<objTobbMazeSounds>(0, 0);
}
}  // namespace

QLMR_ROOM(rTobbStageMaze) {
  mazeRoom(r, Copy::Maze);
  // Entry 0 is nobody's here: another stage's trigger may have left it set,
  // and it must not rebuild the maze on arrival.
  r.creation_code = [] { hazards::trigger_entry(0) = 0; };
}
QLMR_ROOM(room464) { mazeRoom(r, Copy::Room464); }
QLMR_ROOM(room462) { mazeRoom(r, Copy::Room462); }
