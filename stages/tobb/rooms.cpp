// Alphabet Blocks: the tutorial, the corridor, the trigger grid, the clear
// room with its old twin, and the bonus room. The chain runs tutorial,
// corridor, trigger grid, maze (rooms_maze.cpp), clear, bonus; every exit is an
// E letter, so the next room's player start makes the Kid anew. The maps are
// the rooms as placed; letters written in them are placed by the lists below.
#include <utility>
#include <vector>

#include "assets/ids/tobb.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/decorations.h"
#include "stages/jesk/sparkles.h"
#include "stages/tobb/look.h"
#include "stages/tobb/switchboard.h"
#include "stages/tobb/globals_tobb.h"

using namespace engine;
using namespace tobb;

namespace {
template <class E>
void exitTo(RoomDef& r, double x, double y, int to) {
  r.place<E>(x, y, [to](E& e) { e.roomTo = to; });
}

// A hidden red X of the trigger grid: shown at entry 1, `what` at entry 2.
template <class X>
void twiceTriggered(RoomDef& r, double x, int what) {
  r.place<X>(x, 160, [what](X& d) {
    d.trg1 = 1;
    d.trg2 = 2;
    d.objToCreate = what;
  });
}

// A flying block of the clear rooms, armed on entry 1.
template <class M>
void frameBlock(RoomDef& r, double x, double y) {
  r.place<M>(x, y, [](M& m) { m.trg = 1; });
}

// The border cells of a room, clockwise from the top-left corner.
std::vector<std::pair<double, double>> borderRing() {
  std::vector<std::pair<double, double>> ring;
  for (double x = 0; x <= 768; x += 32) ring.push_back({x, 0});
  for (double y = 32; y <= 544; y += 32) ring.push_back({768, y});
  for (double x = 768; x >= 0; x -= 32) ring.push_back({x, 576});
  for (double y = 544; y >= 32; y -= 32) ring.push_back({0, y});
  return ring;
}

template <class T>
void row(RoomDef& r, double x0, double x1, double y, double step = 32) {
  for (double x = x0; x <= x1; x += step) r.place<T>(x, y);
}
}  // namespace

// Start bottom left; up the steps, over the spikes, to the save letter and
// through the trigger's cell (the cherry letter fills its middle) to the exit.
QLMR_ROOM(rTobbStageTutorial) {
  stageRoom(r);
  wallMap(r, {
                 "=========================",  //  0
                 "=TUTORIAL=              =",  //  1
                 "==========              =",  //  2
                 "=                       =",  //  3
                 "=                       =",  //  4
                 "=                       =",  //  5
                 "=                       =",  //  6
                 "=                       =",  //  7
                 "=             s     SAVE=",  //  8
                 "=             =======%=X=",  //  9
                 "=             =======%=I=",  // 10
                 "=             =======%=T=",  // 11
                 "=      ^^  ^^^=======%===",  // 12
                 "=     ===================",  // 13
                 "=     ===================",  // 14
                 "=     ===================",  // 15
                 "=   =====================",  // 16
                 "=&  =====================",  // 17
                 "=========================",  // 18
             });
  // TUTORIAL, closed in: its triggers keep entry 0, which nothing here watches.
  r.place<objTobbBlueT>(32, 32);
  r.place<objTobbBlueU>(64, 32);
  r.place<objTobbBlueT>(96, 32);
  r.place<objTobbBlueO>(128, 32);
  r.place<objTobbBlueR>(176, 48);
  r.place<objTobbBlueIVis>(192, 32);
  r.place<objTobbBlueA>(240, 48);
  r.place<objTobbBlueL>(256, 32);
  // SAVE across and EXIT down from the one E.
  r.place<objTobbBlueS>(640, 256);
  r.place<objTobbBlueA>(688, 272);
  r.place<objTobbBlueV>(704, 256);
  exitTo<objTobbBlueE>(r, 736, 256, rTobbStageCorridor);
  r.place<objTobbBlueX>(736, 288);
  r.place<objTobbBlueIVis>(736, 320);
  r.place<objTobbBlueT>(736, 352);
  r.place<objSaveBlocker>(448, 256);
  r.place<objPlayerStart>(32, 544, [](objPlayerStart& s) { s.autosave = 1; });
  // Entering the cherry's cell sets entry 1: the shaft's four killers become
  // two platforms, a lock and a warp that leads nowhere.
  r.place<objFreeTrigger>(672, 256, [](objFreeTrigger& t) { t.trg = 1; });
  auto becomes = [](int what) {
    return [what](TobbTriggerable& t) {
      t.trg = 1;
      t.objToCreate = what;
    };
  };
  r.place<objTobbYellowTriggerable>(672, 288, becomes(objTobbYellowP::kIndex));
  r.place<objTobbRedTriggerable>(672, 320, becomes(objTobbRedP::kIndex));
  r.place<objTobbBlueTriggerable>(672, 352, becomes(objTobbBlueL::kIndex));
  r.place<objTobbGreenTriggerable>(672, 384, becomes(objTobbGreenE::kIndex));
  r.place<objTobbTutorialSounds>(0, 0);
}

// Along the bottom past the cherries and under the platforms, the push and
// shoot signs; up the right shaft to the upper chamber; the ceiling G flips
// the Kid into the left shaft, the yellow G in its wall turns him back; across
// the spring band and the water pool to the exit.
QLMR_ROOM(rTobbStageCorridor) {
  stageRoom(r);
  wallMap(r, {
                 "=========================",  //  0
                 "=CORRIDOR================",  //  1
                 "====================G====",  //  2
                 "=  WWWWWWWvWS   =       =",  //  3
                 "=E WWWWWWWWWW   =       =",  //  4
                 "=  ^^^^^WW^WW   =   S   =",  //  5
                 "=============   =   =   =",  //  6
                 "=   GJJJJJJJ=   =   =   =",  //  7
                 "=   G           =   =B  =",  //  8
                 "=   G           =   =  R=",  //  9
                 "=   GJJJJJJJJ^^^=   =   =",  // 10
                 "=   =============   =   =",  // 11
                 "=   BBBBBBBBBBBBG   =   =",  // 12
                 "=XXXXXXXXXXXXXXXXXXX=  B=",  // 13
                 "=====================   =",  // 14
                 "=  A  PPPPPP    v       =",  // 15
                 "=                       =",  // 16
                 "=SsA  ^^^^^^    ^ MB  > =",  // 17
                 "=====C======CCCC=========",  // 18
             });
  r.place<objTobbGreenC>(32, 32);
  r.place<objTobbGreenO>(64, 32);
  r.place<objTobbGreenR>(112, 48);
  r.place<objTobbGreenR>(144, 48);
  r.place<objTobbGreenIVis>(160, 32);
  r.place<objTobbGreenD>(192, 32);
  r.place<objTobbGreenO>(224, 32);
  r.place<objTobbGreenR>(272, 48);
  r.place<objTobbBlueG>(640, 64);
  row<objTobbBlueW>(r, 96, 352, 96);
  row<objTobbBlueW>(r, 96, 384, 128);
  row<objTobbBlueW>(r, 96, 384, 160);
  r.place<objTobbBlueS>(384, 96);
  r.place<objTobbBlueS>(640, 160);
  exitTo<objTobbGreenE>(r, 32, 128, rTobbStageFIT);
  for (double y : {224.0, 256.0, 288.0, 320.0}) r.place<objTobbGreenG>(128, y);
  r.place<objTobbGreenJDown>(160, 224);
  r.place<objTobbBlueJDown>(192, 224);
  r.place<objTobbRedJDown>(224, 224);
  r.place<objTobbYellowJDown>(256, 224);
  r.place<objTobbGreenJDown>(288, 224);
  r.place<objTobbBlueJDown>(320, 224);
  r.place<objTobbRedJDown>(352, 224);
  r.place<objTobbGreenB>(672, 256);
  r.place<objTobbGreenB>(736, 416);
  r.place<objTobbGreenJ>(160, 320);
  r.place<objTobbBlueJ>(192, 320);
  r.place<objTobbRedJ>(224, 320);
  r.place<objTobbYellowJ>(256, 320);
  r.place<objTobbGreenJ>(288, 320);
  r.place<objTobbBlueJ>(320, 320);
  r.place<objTobbRedJ>(352, 320);
  r.place<objTobbYellowJ>(384, 320);
  // The breakable row over the killer row, colours running yellow, green, blue, red.
  static const int downs[] = {objTobbYellowBDown::kIndex, objTobbGreenBDown::kIndex, objTobbBlueBDown::kIndex,
                              objTobbRedBDown::kIndex};
  for (int i = 0; i < 12; ++i) r.place_index(downs[i % 4], 128 + 32 * i, 384);
  r.place<objTobbYellowGDown>(512, 384);
  static const int killers[] = {objTobbYellowX::kIndex, objTobbRedX::kIndex, objTobbBlueX::kIndex,
                                objTobbGreenX::kIndex};
  for (int i = 0; i < 19; ++i) r.place_index(killers[i % 4], 32 + 32 * i, 416);
  row<objTobbBlueP>(r, 192, 352, 480);
  r.place<objTobbYellowR>(752, 304);
  r.place<objTobbRedA>(112, 496);
  r.place<objTobbRedA>(112, 560);
  r.place<objTobbYellowS>(32, 544);
  r.place<objTobbBlueM>(576, 544);
  r.place<objTobbBlueB>(608, 544);
  r.place<objTobbShootIndicator>(518, 544, [](objTobbShootIndicator& s) { s.sprite_index = sprTobbMoveIndicator; });
  r.place<objTobbShootIndicator>(704, 544);
  r.place<objTobbRedC>(160, 576);
  r.place<objTobbBlueCDown>(384, 576);
  r.place<objTobbRedCDown>(416, 576);
  r.place<objTobbYellowCDown>(448, 576);
  r.place<objTobbGreenCDown>(480, 576);
  // The pool's two spikes that hang between water cells.
  r.place<objSpikeDown>(112, 96);
  r.place<objSpikeDown>(208, 96);
  r.place<objSaveBlocker>(352, 96);
  r.place<objSaveBlocker>(64, 544);
  r.place<objPlayerStart>(32, 544);
}

// The red T fills the room with blocks (entry 1); the green T it reveals
// turns the row of killers into breakable and fake letters (entry 2).
QLMR_ROOM(rTobbStageFIT) {
  stageRoom(r);
  wallMap(r, {
                 "=========================",  //  0
                 "=FIT=        t       ?  =",  //  1
                 "=====  ?             ? e=",  //  2
                 "=         ?          ?  =",  //  3
                 "=   ?                   =",  //  4
                 "=   ???????xxx?????xxxx?=",  //  5
                 "=?  ???????????????????\?=",  //  6
                 "=   ??????   ???   ???  =",  //  7
                 "=                ?      =",  //  8
                 "=    ?????              =",  //  9
                 "=I ??????????   ???     =",  // 10
                 "=EI??????????????????? T=",  // 11
                 "=I                   ?  =",  // 12
                 "=                    ??\?=",  // 13
                 "=Ss                   sS=",  // 14
                 "==BBBFFFFFFFFFFFFFFFBBB==",  // 15
                 "==   III I  I     II   ==",  // 16
                 "==XXXXXXXXXXXXXXXXXXXXX==",  // 17
                 "=========================",  // 18
             });
  r.place<objTobbRedF>(32, 32);
  r.place<objTobbRedIVis>(64, 32);
  r.place<objTobbRedT>(96, 32);  // entry 0, out of reach
  // The exit the Kid sees first is fenced in by invisible letters.
  r.place<objTobbRedI>(32, 320);
  exitTo<objTobbGreenE>(r, 32, 352, rTobbStageMaze);
  r.place<objTobbRedI>(64, 352);
  r.place<objTobbRedI>(32, 384);
  r.place<objTobbRedT>(736, 352, [](objTobbRedT& t) { t.trg = 1; });
  r.place<objPlayerStart>(32, 448);
  r.place<objTobbRedS>(32, 448);
  r.place<objTobbGreenS>(736, 448);
  r.place<objSaveBlocker>(64, 448);
  r.place<objSaveBlocker>(704, 448);
  static const int floorRow[] = {
      objTobbGreenBRight::kIndex, objTobbYellowB::kIndex,    objTobbRedBLeft::kIndex,    objTobbBlueFRight::kIndex,
      objTobbGreenFLeft::kIndex,  objTobbYellowFDown::kIndex, objTobbRedFRight::kIndex,   objTobbBlueF::kIndex,
      objTobbGreenFDown::kIndex,  objTobbYellowFLeft::kIndex, objTobbRedFRight::kIndex,   objTobbBlueFLeft::kIndex,
      objTobbGreenF::kIndex,      objTobbYellowFRight::kIndex, objTobbRedFDown::kIndex,   objTobbBlueFRight::kIndex,
      objTobbGreenF::kIndex,      objTobbYellowFDown::kIndex, objTobbRedBRight::kIndex,   objTobbBlueBLeft::kIndex,
      objTobbGreenB::kIndex};
  for (int i = 0; i < 21; ++i) r.place_index(floorRow[i], 64 + 32 * i, 480);
  for (double x : {160.0, 192.0, 224.0, 288.0, 384.0, 576.0, 608.0}) r.place<objTobbGreenI>(x, 512);
  for (double x = 64; x <= 704; x += 64) r.place<objTobbRedX>(x, 544);
  for (double x = 96; x <= 672; x += 64) r.place<objTobbRedXRight>(x, 544);

  // What the 94 placeholders become at entry 1 (the blue wall where none is named).
  struct Cells {
    int what;
    double y;
    std::vector<double> xs;
  };
  const std::vector<Cells> placeholders = {
      {-1, 64, {224}},
      {-1, 192, {192, 288, 384, 480, 576, 672}},
      {-1, 352, {96, 192, 288, 384, 480, 576, 672}},
      {objTobbGreen::kIndex, 96, {320}},
      {objTobbGreen::kIndex, 192, {128, 224, 320, 416, 512, 608, 704}},
      {objTobbGreen::kIndex, 352, {160, 256, 352, 448, 544, 640}},
      {objTobbGreen::kIndex, 416, {736}},
      {objTobbYellow::kIndex, 192, {160, 256, 352, 448, 544, 640, 736}},
      {objTobbYellow::kIndex, 352, {128, 224, 320, 416, 512, 608}},
      {objTobbYellow::kIndex, 384, {672}},
      {objTobbYellow::kIndex, 416, {672, 704}},
      {objSpikeDown::kIndex, 224, {128, 160, 192, 224, 256, 288, 416, 448, 480, 608, 640, 672}},
      {objSpikeUp::kIndex, 320, {128, 160, 192, 224, 256, 288, 320, 352, 384, 512, 544, 576}},
      {objTobbBlueI::kIndex, 96, {672}},
      {objTobbBlueI::kIndex, 192, {32}},
      {objTobbBlueI::kIndex, 288, {224}},
      {objTobbGreenI::kIndex, 64, {672}},
      {objTobbGreenI::kIndex, 128, {128}},
      {objTobbGreenI::kIndex, 288, {256}},
      {objTobbGreenI::kIndex, 320, {96}},
      {objTobbRedI::kIndex, 256, {544}},
      {objTobbRedI::kIndex, 288, {192}},
      {objTobbYellowI::kIndex, 32, {672}},
      {objTobbYellowI::kIndex, 288, {160, 288}},
      {objTobbRedX::kIndex, 160, {128, 192, 256, 320, 448, 512, 576}},
      {objTobbRedXRight::kIndex, 160, {160, 224, 288, 480, 544, 736}},
  };
  for (const Cells& c : placeholders)
    for (double x : c.xs)
      r.place<objTobbGenericBlockTrigger>(x, c.y, [what = c.what](objTobbGenericBlockTrigger& g) {
        g.trg = 1;
        if (what >= 0) g.objToCreate = what;
      });

  // The seven hidden killers of row y 160, and what entry 2 makes of them.
  twiceTriggered<objTobbDoubleTriggerXRight>(r, 352, objTobbYellowBRight::kIndex);
  twiceTriggered<objTobbDoubleTriggerX>(r, 384, objTobbBlueB::kIndex);
  twiceTriggered<objTobbDoubleTriggerXRight>(r, 416, objTobbGreenBRight::kIndex);
  twiceTriggered<objTobbDoubleTriggerXRight>(r, 608, objTobbGreenFRight::kIndex);
  twiceTriggered<objTobbDoubleTriggerX>(r, 640, objTobbYellowF::kIndex);
  twiceTriggered<objTobbDoubleTriggerXRight>(r, 672, objTobbBlueFRight::kIndex);
  twiceTriggered<objTobbDoubleTriggerX>(r, 704, objTobbGreenB::kIndex);
  r.place<objTobbTriggeredTrigger>(416, 32, [](objTobbTriggeredTrigger& t) {
    t.revealTrg = 1;
    t.newTrg = 2;
  });
  // Beyond the right edge: nothing can touch it.
  r.place<objTobbTriggeredTrigger>(832, 128, [](objTobbTriggeredTrigger& t) {
    t.revealTrg = 2;
    t.newTrg = 3;
    t.trg = 3;
  });
  r.place<objTobbTriggerVisibleBlueE>(736, 64, [](objTobbTriggerVisibleBlueE& e) {
    e.trg = 1;
    e.roomTo = rTobbStageMaze;
  });
  r.place<objTobbFitSounds>(0, 0);
}

namespace {
// The clear room and its old twin: the same words, save letters, stair and
// warp position in a frame of flying blocks. `old` picks the twin's letters.
void clearRoom(RoomDef& r, bool old) {
  stageRoom(r);
  // The frame, clockwise from the top-left corner: yellow, red, blue, green.
  const auto border = borderRing();
  for (size_t i = 0; i < border.size(); ++i) {
    auto [x, y] = border[i];
    switch (i % 4) {
      case 0: frameBlock<objTobbYellowMoving>(r, x, y); break;
      case 1: frameBlock<objTobbRedMoving>(r, x, y); break;
      case 2: frameBlock<objTobbBlueMoving>(r, x, y); break;
      default: frameBlock<objTobbGreenMoving>(r, x, y); break;
    }
  }
  // The step under the warp.
  if (old) {
    frameBlock<objTobbRedMoving>(r, 384, 448);
  } else {
    frameBlock<objTobbBlueMoving>(r, 384, 448);
  }

  auto pick = [old](int current, int twin) { return old ? twin : current; };
  // CLEAR
  r.place_index(pick(objTobbRedC::kIndex, objTobbBlueC::kIndex), 320, 96);
  r.place_index(pick(objTobbYellowL::kIndex, objTobbBlueL::kIndex), 352, 96);
  r.place_index(pick(objTobbGreenE::kIndex, objTobbYellowE::kIndex), 384, 96).code = [](Instance& i) {
    static_cast<objRoomChanger&>(i).roomTo = rTobbStageBonus;
  };
  r.place_index(objTobbBlueA::kIndex, 432, 112);
  r.place_index(pick(objTobbRedR::kIndex, objTobbBlueR::kIndex), 464, 112);
  // THANKS FOR; touching the T sends the frame flying.
  r.place_index(pick(objTobbYellowT::kIndex, objTobbBlueT::kIndex), 224, 160).code = [](Instance& i) {
    static_cast<objFreeTrigger&>(i).trg = 1;
  };
  r.place_index(pick(objTobbGreenH::kIndex, objTobbBlueH::kIndex), 256, 160);
  r.place_index(objTobbBlueA::kIndex, 304, 176);
  r.place_index(pick(objTobbRedN::kIndex, objTobbBlueN::kIndex), 320, 160);
  r.place_index(pick(objTobbYellowK::kIndex, objTobbBlueK::kIndex), 352, 160);
  r.place_index(pick(objTobbGreenS::kIndex, objTobbBlueS::kIndex), 384, 160);
  r.place_index(objTobbBlueF::kIndex, 448, 160);
  r.place_index(pick(objTobbRedO::kIndex, objTobbBlueO::kIndex), 480, 160);
  r.place_index(pick(objTobbYellowR::kIndex, objTobbBlueR::kIndex), 528, 176);
  // PLAYING
  r.place_index(pick(objTobbGreenP::kIndex, objTobbBlueP::kIndex), 288, 224);
  r.place_index(objTobbBlueL::kIndex, 320, 224);
  r.place_index(pick(objTobbRedA::kIndex, objTobbBlueA::kIndex), 368, 240);
  r.place_index(pick(objTobbYellowY::kIndex, objTobbBlueY::kIndex), 384, 224);
  if (old) {
    r.place<objTobbBlueI>(416, 224, [](objTobbBlueI& i) { i.visible = true; });
  } else {
    r.place<objTobbGreenIVis>(416, 224);
  }
  r.place_index(objTobbBlueN::kIndex, 448, 224);
  r.place_index(pick(objTobbRedG::kIndex, objTobbBlueG::kIndex), 480, 224);

  r.place<objPlayerStart>(384, 544);
  if (old) {
    r.place<objWarpStageClear>(384, 320, [](objWarpStageClear& w) {
      w.sprite_index = sprTobbRE;
      w.tobbBlock = 1;
    });
  } else {
    r.place<objWarpStageClear>(384, 320);
    r.place<objJeskSecretTell>(400, 112, [](objJeskSecretTell& t) { t.mode = 1; });
  }
  r.place<objTobbClearSounds>(0, 0);
  r.place<objTobbRedS>(128, 544);
  r.place<objTobbYellowS>(256, 544);
  r.place<objTobbGreenS>(512, 544);
  r.place<objTobbBlueS>(640, 544);
  // A stair of hidden letters on the right, 128, 256 and 384 pixels above the floor.
  r.place<objTobbRedI>(576, 448);
  r.place<objTobbYellowI>(704, 320);
  r.place<objTobbBlueI>(608, 192);
  r.creation_code = [] {
    globalTobb.keyYellow = 0;
    globalTobb.keyBlue = 0;
  };
}
}  // namespace

QLMR_ROOM(rTobbStageClear) { clearRoom(r, false); }
QLMR_ROOM(rTobbStageClearOld) { clearRoom(r, true); }

// The secret above the floor, and the last E, which is the stage-clear warp.
QLMR_ROOM(rTobbStageBonus) {
  stageRoom(r);
  // Only a frame, its colours running round it so that each has 21 walls.
  static const int walls[] = {objTobbBlue::kIndex, objTobbGreen::kIndex, objTobbRed::kIndex, objTobbYellow::kIndex};
  const auto ring = borderRing();
  for (size_t i = 0; i < ring.size(); ++i) r.place_index(walls[i % 4], ring[i].first, ring[i].second);
  r.place<objTobbBlueB>(320, 128);
  r.place<objTobbGreenO>(352, 128);
  r.place<objTobbYellowN>(384, 128);
  r.place<objTobbRedU>(416, 128);
  r.place<objTobbBlueS>(448, 128);
  r.place<objTobbABC>(416, 448, [](objTobbABC& a) { a.itemID = 7; });
  r.place<objWarpStageClear>(736, 544, [](objWarpStageClear& w) {
    w.sprite_index = sprTobbYE;
    w.tobbBlock = 1;
  });
  r.place<objPlayerStart>(32, 544);
}
