// The balloon stage's rooms.
#include "assets/ids/melbovo.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarps.h"
#include "stages/melbovo/boss.h"
#include "stages/melbovo/boss_fx.h"
#include "stages/melbovo/moon.h"
#include "stages/melbovo/puppet.h"
#include "stageflow/objSave.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/cards.h"
#include "stages/melbovo/legs.h"
#include "stages/melbovo/parallax.h"
#include "stages/melbovo/setpieces.h"
#include "stages/melbovo/spikes.h"
#include "stages/stage_map.h"

using namespace engine;

namespace {

constexpr int kDusk = 0x6a4a48;  // BGR: behind the sky while it loads

// What every stage room shares: its size, the camera view with its borders,
// the sky's marker and the stage music.
void melbovoRoom(RoomDef& r, double w, double h, bool followCamera = true, int music = musMelbovo1) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.colour = kDusk;
  r.views_enabled = true;
  ViewDef& v = r.views[0];
  v.visible = true;
  v.hborder = 400;
  v.vborder = 304;
  if (followCamera) v.object = objSmoothCamera::kIndex;
  r.place<objMelbovoRoom>(0, 0);
  r.place<objPlayMusic>(16, 0, [music](objPlayMusic& m) { m.BGM = music; });
}

std::vector<stagemap::Mark> melbovoMarks() {
  return {
      {'^', objMelbovoSpikeUp::kIndex},       {'v', objMelbovoSpikeDown::kIndex},
      {'<', objMelbovoSpikeLeft::kIndex},     {'>', objMelbovoSpikeRight::kIndex},
      {'i', objMelbovoSpikeMiniUp::kIndex, 8, 16}, {'!', objMelbovoSpikeMiniDown::kIndex, 8, 0},
  };
}

// A room changer at the right edge, `cells` of 32 pixels tall.
void rightExit(RoomDef& r, double y, double cells, int to) {
  r.place<objRoomChanger>(r.width, y, [to](objRoomChanger& c) { c.roomTo = to; }).yscale = cells;
}

}  // namespace

// A quiet first room in two lessons: jump the spikes by the start, then jump
// and jump again over the wall; past it a step that was not there catches
// the fall. The hidden steps lead on up to the ledge at the top left, where
// the "secret" is a joke.
QLMR_ROOM(rMelbovo0) {
  melbovoRoom(r, 800, 608, false);
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#........................",  //  1
      "#........................",  //  2
      "#........................",  //  3
      "#........................",  //  4
      "#........................",  //  5
      "#######..................",  //  6  the ledge the hidden steps lead up to
      "#######..................",  //  7
      "#........................",  //  8
      "#........................",  //  9
      "#........................",  // 10
      "#...................##...",  // 11  the wall to jump twice over
      "#...................##...",  // 12
      "#.........^^^.......##...",  // 13  the spikes to jump by the start
      "#########################",  // 14
      "#########################",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  }, bgMelbovoTiles1, melbovoMarks());
  const double hidden[][2] = {{704, 384}, {544, 320}, {416, 256}};
  for (const auto& h : hidden)
    r.place<objBlockInvis>(h[0], h[1], [](objBlockInvis& b) { b.sprite_index = sprMelbovoBlock; });
  r.place<objMelbovoNoSecretTrg>(192, 0).yscale = 7;
  r.place<objPlayerStart>(288, 416, [](objPlayerStart& s) { s.autosave = 1; });
  rightExit(r, 224, 10, rMelbovo1);
}

// Card steps over the first pit, the save between its blockers, a climb over
// the wall that hides a spike, and the shaft where the balloon waits at the
// bottom: ride it up between the card blocks and out at the right.
QLMR_ROOM(rMelbovo1) {
  melbovoRoom(r, 1600, 608);
  std::vector<stagemap::Mark> marks = melbovoMarks();
  const stagemap::Mark cards[] = {
      {'A', objMelbovoCardBlockA::kIndex},        {'b', objMelbovoCardBlockBOff::kIndex},
      {'c', objMelbovoCardBlockCOff::kIndex},     {'d', objMelbovoCardBlockDOff::kIndex},
      {'2', objMelbovoCardBlockTriggerB::kIndex}, {'3', objMelbovoCardBlockTriggerC::kIndex},
      {'4', objMelbovoCardBlockTriggerD::kIndex},
  };
  marks.insert(marks.end(), std::begin(cards), std::end(cards));
  stagemap::build(r, {
      //0         1         2         3         4
      //01234567890123456789012345678901234567890123456789
      "############################vvvvvvvvvvvvvvvvvvvvvv",  //  0
      "......vvvvvvvvvvvv................................",  //  1
      "..................................................",  //  2
      "..................................................",  //  3
      "........................................ddddd.....",  //  4
      "..................................................",  //  5
      "..................................................",  //  6
      "..................................................",  //  7
      ".................................ddddd............",  //  8
      "..................................................",  //  9
      "..................................................",  // 10
      "...........................#....................<#",  // 11
      "..........2...3............#>...................<#",  // 12
      "..........2...3............#>...................<#",  // 13
      ".......AAA.bbb.ccc.....4ddd#>...................<#",  // 14
      ".......................4...#>...................<#",  // 15
      "######....................^#>...................<#",  // 16
      "######............##########>...................<#",  // 17
      "######^^^^^^^^^^^^##########^^^^^^^...^^^^^^^^^###",  // 18
  }, bgMelbovoTiles1, marks);
  r.place<objMelbovoSpikeDown>(864, 352, [](objMelbovoSpikeDown& sp) { sp.depth = 1000002; });
  r.place<objSmoothCamera>(0, 32, [](objSmoothCamera& c) { c.snapDiv = 8; });
  r.place<objPlayerStart>(0, 480);
  r.place<objSave>(64, 480);
  r.place<objSave>(704, 512);
  for (double bx : {128.0, 608.0, 768.0}) r.place<objSaveBlocker>(bx, bx == 128 ? 480 : 512);
  r.place<objMelbovoBalloon>(1152, 576);
  r.place<objMiniBlock>(1536, 336);
  rightExit(r, 32, 10, rMelbovo2);
}

// A tall room: down from the start to the save, over the mini block into the
// pit where a balloon waits, ride it up past the walled ledge and left until
// the spikes under the block pop it over the ledge, then the high balloon over
// the hanging island's corner to pop on the ceiling and drop onto the exit
// ledge. The balloon under the spiked island is a trap.
QLMR_ROOM(rMelbovo2) {
  melbovoRoom(r, 800, 1216);
  std::vector<stagemap::Mark> marks = melbovoMarks();
  const stagemap::Mark cards[] = {
      {'A', objMelbovoCardBlockA::kIndex},
      {'b', objMelbovoCardBlockBOff::kIndex},
      {'2', objMelbovoCardBlockTriggerB::kIndex},
  };
  marks.insert(marks.end(), std::begin(cards), std::end(cards));
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#vvvvvvvvvvvvvvvvvvvvvvv#",  //  1
      "#>......................#",  //  2
      "#>.......................",  //  3
      "#>.......................",  //  4
      "#>.......................",  //  5
      "#>.......................",  //  6
      "#>.......................",  //  7
      "#>..........^^^..........",  //  8
      "#...........###..........",  //  9
      "#...........vvv..........",  // 10
      "#........................",  // 11
      "#..................######",  // 12
      "#......................<#",  // 13
      "#.................2....<#",  // 14
      "#......................<#",  // 15
      "#...................bb.<#",  // 16
      "#......................<#",  // 17
      "#......................<#",  // 18
      "#...#####..............<#",  // 19
      "#...vvvvv..............<#",  // 20
      "#......................<#",  // 21
      "#......................<#",  // 22
      "#......................<#",  // 23
      "#......................<#",  // 24
      "######AAA..............<#",  // 25  the ledge, walled so only the pit balloon reaches it
      "#########..............<#",  // 26
      "#............^^^^^^....<#",  // 27
      ".............######....<#",  // 28
      "##...........vvvvvv....<#",  // 29
      "##.....................<#",  // 30
      "#......................<#",  // 31
      "#......................<#",  // 32
      "#########...............#",  // 33
      "#########...............#",  // 34
      "#########...............#",  // 35
      "#########...............#",  // 36
      "#########^##^^^^^^^^^^^^#",  // 37
  }, bgMelbovoTiles1, marks);
  r.place<objMelbovoSpikeLeft>(-16, 560, [](objMelbovoSpikeLeft& sp) { sp.depth = 1000002; });
  r.place<objSmoothCamera>(0, 864);
  r.place<objPlayerStart>(0, 896);
  r.place<objSave>(96, 1024);
  const double balloons[][2] = {{320, 1152}, {512, 1064}, {48, 672}};
  for (const auto& b : balloons) r.place<objMelbovoBalloon>(b[0], b[1]);
  r.place<objMiniBlock>(272, 1040);
  rightExit(r, 96, 10, rMelbovo3);
}

// Five rails over open air, down and up: hop the post on the first run and
// ride off its end down to the low run; jump and jump again over the spiked
// block at its end up to the middle run; ride under the lintel, then jump and
// jump again up to the high run, hop its post off its end down to the last
// run, and jump the pair on it into the way out.
QLMR_ROOM(rMelbovo3) {
  melbovoRoom(r, 2400, 608);
  std::vector<stagemap::Mark> marks = melbovoMarks();
  marks.push_back({'r', objMelbovoRailing::kIndex});
  stagemap::build(r, {
      "...........................................................................",  //  0
      "...........................................................................",  //  1
      "...........................................................................",  //  2
      "...........................................................................",  //  3
      "...........................................................................",  //  4
      "...........................................................................",  //  5
      "...........................................................................",  //  6
      "......................................................#....................",  //  7  the post on the high run
      "..............................................rrrrrrrrrrrr.................",  //  8  the high run
      "..........................................##...............................",  //  9  the lintel over the middle run
      "..........................................vv...............................",  // 10
      "....................................................................^^.....",  // 11
      "####........#.................^^^.rrrrrrrrrrrrrr..............rrrrrrrrrrrr.",  // 12  the way in; the middle run; the last run
      ".....rrrrrrrrrrrrrr...........###..........................................",  // 13  the first run; the spiked block over the low run
      "...........................................................................",  // 14
      ".....................rrrrrrrrrrrrrr........................................",  // 15
      "...........................................................................",  // 16
      "...........................................................................",  // 17
      "...........................................................................",  // 18
  }, bgMelbovoTiles1, marks);
  r.place<objSmoothCamera>(0, 288);
  r.place<objPlayerStart>(0, 320);
  r.place<objSave>(32, 352);
  rightExit(r, 128, 9, rMelbovo4);
}

// Rails through a tunnel lined with spikes: over the nook (it shows the whole
// room) and onto the first run, off its end up to the high one, the leap past
// the secret down onto the next, riding off it down to the low run, jump and
// jump again up to the last high run, and off its end over the card bridge
// onto the rails into the way out. Leap too high for the secret and the
// trigger over it turns the bridge to a ghost.
QLMR_ROOM(rMelbovo4) {
  melbovoRoom(r, 1984, 608);
  std::vector<stagemap::Mark> marks = melbovoMarks();
  const stagemap::Mark more[] = {
      {'r', objMelbovoRailing::kIndex},           {'A', objMelbovoCardBlockA::kIndex},
      {'b', objMelbovoCardBlockBOff::kIndex},     {'1', objMelbovoCardBlockTriggerA::kIndex},
      {'2', objMelbovoCardBlockTriggerB::kIndex},
  };
  marks.insert(marks.end(), std::begin(more), std::end(more));
  stagemap::build(r, {
      "##############################################################",  //  0
      "#############################v################################",  //  1
      "###########################vv2vv##############################",  //  2
      "##########################v.....v#############################",  //  3
      "#########################v.......v############################",  //  4
      "#####################vvvv.........v####bbb####################",  //  5  ghost blocks over the middle
      "####################v.......^^^....v###...####################",  //  6
      "###################v........###^....###...#########vvvvv######",  //  7
      "##.###############v.rrrrrrrr####^...vv#...#######vv.......####",  //  8  the first high run
      "#...############vv....^^^^^^#####..........####vv..........###",  //  9
      ".....#####...........^###########...........v#v..rrrrrrr....##",  // 10  the last high run
      ".....................############rrrrrrrr....v......^^^^......",  // 11  the run under the secret's arc
      "..........rrrrrrrrrrr############^^^^^^^^^.....1...^####......",  // 12  the first run
      "##..######..^^^^^^^^^#####################.........#####AAArrr",  // 13  the card bridge and the rails into the way out
      "##rr######^^##############################rrrrrrrrr#####^^^^^^",  // 14  the low run; the rails in the nook
      "##..######################################^^^^^^^^^###########",  // 15
      "##############################################################",  // 16
      "##############################################################",  // 17
      "##############################################################",  // 18
  }, bgMelbovoTiles1, marks);
  r.place<objMelbovoRailing>(272, 528, [](objMelbovoRailing& rail) { rail.depth = 1000001; });
  r.place<objSmoothCamera>(0, 320);
  r.place<objPlayerStart>(0, 352);
  r.place<objSave>(32, 384);
  r.place<objMelbovoScreenShower>(64, 480);
  r.place<objVashmereSecretItem>(896, 128, [](objVashmereSecretItem& it) { it.itemID = 22; });
  rightExit(r, 176, 7.5, rMelbovo5);
}

// The gift is the way over the pit: run the lane, jump up onto the box and
// off it down the chute, weaving past its wall spikes, to the balloon. Ride it
// up the shaft right of the low pair and left of the high one, then steer over
// the ledge before the ceiling pops it and keep running into the exit.
// Whoever is still on the way when the puppet comes out must stand still for it.
QLMR_ROOM(rMelbovo5) {
  melbovoRoom(r, 800, 608, false);
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#####################vvv#",  //  1  the ceiling pops the balloon; the spikes over the ledge too
      "##################.......",  //  2
      "##################>......",  //  3
      "##################>......",  //  4
      "#########vvvvvvvv#.......",  //  5  the spikes over the gift
      "########>.......<#>...###",  //  6  the ledge by the exit
      "########>.......<#....###",  //  7
      "########.........#..<<###",  //  8  the balloon passes left of this pair
      "....vv..........<#....###",  //  9  the lane in
      ".................#....###",  // 10
      "..^....^..^^^^^..#....###",  // 11  the gift is the one stone over this pit
      "###############..#....###",  // 12  the chute down from the gift
      "###############>.#>>..###",  // 13  ...and right of this one
      "###############>.#....###",  // 14
      "############.....v....###",  // 15  the foot of the chute
      "############..........###",  // 16
      "############^^^^....^<###",  // 17
      "#########################",  // 18
  }, bgMelbovoTiles1, melbovoMarks());
  r.place<objMelbovoSpikeUp>(544, 400, [](objMelbovoSpikeUp& sp) { sp.depth = 1000002; });  // under the shaft's wall tile
  r.place<objSave>(32, 352);
  r.place<objPlayerStart>(0, 352);
  r.place<objMelbovoPuppetGift>(400, 288);
  r.place<objMelbovoBalloon>(592, 560);
  r.place<objRoomChanger>(800, 0, [](objRoomChanger& c) { c.roomTo = rMelbovo6; }).yscale = 6;
}

// The gift is the only stone over a pit with no floor, and its puppet sees
// every move. Hop the pair on the way in and stop on the lip short of its
// spike for the first watch; while the puppet sleeps, leap low under the
// hanging spikes onto the box and off it over the pocket's spike, and hold
// still there between the spikes through the next watch; then up the step
// and the gap between the hanging wall and the ledge to the way out.
QLMR_ROOM(rMelbovo6) {
  melbovoRoom(r, 800, 608, false);
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "...........##......##....",  //  1
      "...........##......##....",  //  2
      "...........##......##....",  //  3
      "..^^.......vv......##....",  //  4  the pair on the way in; the spikes that keep the leap to the gift low
      "######.............##....",  //  5
      "######.............##....",  //  6
      "######.............##....",  //  7  the hanging wall ends over the pocket
      "######...^............###",  //  8  the lip: the first watch is waited out short of its spike
      "##########>...........###",  //  9
      "##########>...........###",  // 10
      "##########............###",  // 11
      "##########..........#####",  // 12  the step up out of the pocket
      "##########......^...^^###",  // 13  the pocket between its spikes, where the next watch is waited out
      "##########......#########",  // 14
      "##########......#########",  // 15
      "##########......#########",  // 16
      "##########......#########",  // 17
      "##########......#########",  // 18  the pit goes on below the room
  }, bgMelbovoTiles1, melbovoMarks());
  r.place<objMelbovo_BGController>(64, 0);
  r.place<objPlayerStart>(0, 128);
  r.place<objMelbovoPuppetGift>(448, 256, [](objMelbovoPuppetGift& g) {
    g.cooldown = 40;
    g.cooldown2 = 40;
    g.alarm[0] = 50;
  });
  rightExit(r, 128, 10, rMelbovo7);
}

// Three lanes of card steps, each hop through the next suit's trigger so the
// step ahead turns solid as the one behind turns to a ghost: right along the
// bottom over the spike floor and under the spikes hanging from the lane above,
// up the step at the right end, left along the middle lane, up through the gap
// at its far end and right along the top to the way out. Hanging spikes over
// every step of the upper lanes keep each hop low.
QLMR_ROOM(rMelbovo7) {
  melbovoRoom(r, 800, 608, false);
  std::vector<stagemap::Mark> marks = melbovoMarks();
  // A trigger fills its cell, over a gap, so a Kid standing by it does not touch it.
  const stagemap::Mark cards[] = {
      {'A', objMelbovoCardBlockA::kIndex},                {'b', objMelbovoCardBlockBOff::kIndex},
      {'c', objMelbovoCardBlockCOff::kIndex},             {'d', objMelbovoCardBlockDOff::kIndex},
      {'1', objMelbovoCardBlockTriggerA::kIndex, 16, 16}, {'2', objMelbovoCardBlockTriggerB::kIndex, 16, 16},
      {'3', objMelbovoCardBlockTriggerC::kIndex, 16, 16}, {'4', objMelbovoCardBlockTriggerD::kIndex, 16, 16},
  };
  marks.insert(marks.end(), std::begin(cards), std::end(cards));
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#########################",  //  3
      "#.........vv.vv.vv.......",  //  4  the spikes over the top lane
      "#........1..2..1..2......",  //  5
      "#........................",  //  6
      "####..###.AA.bb.AA.bbb###",  //  7  the top lane, right to the way out
      "#......vv.vv.vv.vv..vv..#",  //  8
      "#........3..4..3...4....#",  //  9  the middle lane, left
      "#.......................#",  // 10
      "#######cc.dd.cc.ddd.###.#",  // 11
      ".......vv.vv.vv.vv....3.#",  // 12
      "####....................#",  // 13
      "####..2..1..2..1..2..1..#",  // 14
      "####...................c#",  // 15  the step up at the right end
      "####AA.bb.AA.bb.AA.bb.A.#",  // 16  the bottom lane, right
      "######^^^^^^^^^^^^^^^^^^#",  // 17
      "#########################",  // 18
  }, bgMelbovoTiles1, marks);
  r.place<objPlayerStart>(0, 384);
  r.place<objSave>(16, 384);
  r.place<objSaveBlocker>(64, 384);
  rightExit(r, -32, 10, rMelbovoFin);
}

// The tall climb: a rail over the pit, steps to the first balloon, and above
// it rails that catch the Kid wherever a block or a hanging spike pops his
// balloon. The side walls open where the screen wraps carry him across; the
// way out is the gap in the ceiling spikes.
QLMR_ROOM(rMelbovoFin) {
  melbovoRoom(r, 800, 1824);
  std::vector<stagemap::Mark> marks = melbovoMarks();
  const stagemap::Mark cards[] = {
      {'r', objMelbovoRailing::kIndex},           {'A', objMelbovoCardBlockA::kIndex},
      {'b', objMelbovoCardBlockBOff::kIndex},     {'1', objMelbovoCardBlockTriggerA::kIndex},
      {'2', objMelbovoCardBlockTriggerB::kIndex},
  };
  marks.insert(marks.end(), std::begin(cards), std::end(cards));
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#.vvvvvvvv.......vvvvvvv#",  //  0
      "#.......................#",  //  1
      "#>..............rrrrr..<#",  //  2
      "#>.....................<#",  //  3
      "#>rrrrrrr..............<#",  //  4
      "#>.....................<#",  //  5
      "#>............rrrrrrrr.<#",  //  6
      "#>.....................<#",  //  7
      "#>..rrrrrr.............<#",  //  8
      "#>...........####......<#",  //  9
      "#>^^^^^......vvvv......<#",  // 10
      "#>#####................<#",  // 11
      "#>vvvvv.....rrrrrrrrr..<#",  // 12
      "#>.....................<#",  // 13
      "#>.rrrrrrrr............<#",  // 14
      "#>.....................<#",  // 15
      "#>.######..............<#",  // 16
      "#>.vvvvvv..............<#",  // 17
      ".........................",  // 18
      "....^^^^^^^..............",  // 19
      "....#######..............",  // 20
      "....vvvvvvv..............",  // 21
      "..............rrrrrrrr...",  // 22
      ".........................",  // 23
      "#>..rrrrrrrrr..........<#",  // 24
      "#>.....................<#",  // 25
      "#>......#######........<#",  // 26
      "#>......vvvvvvv........<#",  // 27
      "#>.rrrrr.......rrrrrrr.<#",  // 28
      "#>.....................<#",  // 29
      "............1............",  // 30
      "........2....##..........",  // 31
      ".........bbbb............",  // 32
      "........2................",  // 33
      "....AAAA.................",  // 34
      ".........................",  // 35
      "#>.................####<#",  // 36
      "#>.................vvvv<#",  // 37
      "#>##...................<#",  // 38
      "#>##rrrrrrrrrrrrrrr....<#",  // 39
      ".........................",  // 40
      "..............^^^^^......",  // 41
      "..............#####......",  // 42
      "......^^^^^^^.vvvvv......",  // 43
      "......#######............",  // 44
      "......vvvvvvv............",  // 45
      "#>.....................<#",  // 46
      "#>...................##<#",  // 47
      "#>^^^^^................<#",  // 48
      "#>#####................<#",  // 49
      "#>vvvvv...........##...<#",  // 50
      "#>.....................<#",  // 51
      "........rrrrrrrrrrrr....#",  // 52
      ".....................####",  // 53
      "######...............####",  // 54
      "######...............####",  // 55
      "######^^^^^^^^^^^^^^^####",  // 56
  }, bgMelbovoTiles1, marks);
  r.place<objSmoothCamera>(0, 1664);
  r.place<objPlayerStart>(0, 1696);
  r.place<objSave>(128, 1632);
  const double balloons[][2] = {{712, 1344}, {512, 1120}, {416, 656}, {584, 536}};
  for (const auto& b : balloons) r.place<objMelbovoBalloon>(b[0], b[1]);
  for (double wy : {576.0, 960.0, 1280.0}) {
    r.place<objScreenWrap>(-32, wy).yscale = 6;
    r.place<objScreenWrap>(800, wy).yscale = 6;
  }
  stagemap::scaled<objKillerBlock>(r, -32, 1824, 27, 1);
  // The way out: the boss room follows this one in room order.
  Placement& top = r.place<objWarpAutosaveNext>(327, -1, [](objWarpAutosaveNext& w) { w.visible = false; });
  top.xscale = 6.625;
  top.yscale = 0.3;
}

// A scrapped climb nothing leads to: rails stacked up a tall shaft, a fast
// balloon, the albatross triggers at the left wrap and over the floor's pit,
// and card shelves under the ceiling by the note. Its warp leads home.
QLMR_ROOM(rMelbovoSecret_Scrap) {
  melbovoRoom(r, 800, 1824);
  std::vector<stagemap::Mark> marks = melbovoMarks();
  const stagemap::Mark more[] = {
      {'r', objMelbovoRailing::kIndex},           {'A', objMelbovoCardBlockA::kIndex},
      {'b', objMelbovoCardBlockBOff::kIndex},     {'c', objMelbovoCardBlockCOff::kIndex},
      {'2', objMelbovoCardBlockTriggerB::kIndex}, {'3', objMelbovoCardBlockTriggerC::kIndex},
  };
  marks.insert(marks.end(), std::begin(more), std::end(more));
  stagemap::build(r, {
      "####vvvvvvvvvvvvvvvvv####",  //  0
      "#.......................#",  //  1
      "#.........ccccc.........#",  //  2
      "#........3.....3........#",  //  3
      "#.AAAAAAA.......bbbbbbb.#",  //  4
      "#...........2...........#",  //  5
      "#...........2...........#",  //  6
      "#.rrrrrrrrrrrrrr........#",  //  7
      "#.......................#",  //  8
      "#.......................#",  //  9
      "#........rrrrrrrrrrrrrr.#",  // 10
      "#.......................#",  // 11
      "#.......................#",  // 12
      "#.......................#",  // 13
      "#.rrrrrrrrrrrrrr........#",  // 14
      "#.......................#",  // 15
      "#.......................#",  // 16
      "#.......................#",  // 17
      "#........rrrrrrrrrrrrrr.#",  // 18
      "#.......................#",  // 19
      "#.......................#",  // 20
      "#.......................#",  // 21
      "#.rrrrrrrrrrrrrr........#",  // 22
      "#.......................#",  // 23
      "#.......................#",  // 24
      "#.......................#",  // 25
      "#........rrrrrrrrrrrrrr.#",  // 26
      "#.......................#",  // 27
      "#.......................#",  // 28
      "#.......................#",  // 29
      "#.rrrrrrrrrrrrrr........#",  // 30
      "#.......................#",  // 31
      "#.......................#",  // 32
      "#.......................#",  // 33
      "#........rrrrrrrrrrrrrr.#",  // 34
      "#.......................#",  // 35
      ".........................",  // 36
      ".........................",  // 37
      ".........................",  // 38
      ".........................",  // 39
      ".........................",  // 40
      ".........................",  // 41
      "#.rrrrrrrrrrrrrr........#",  // 42
      "#.......................#",  // 43
      "#.......................#",  // 44
      "#.......................#",  // 45
      "#........rrrrrrrrrrrrrr.#",  // 46
      "#.......................#",  // 47
      "#.......................#",  // 48
      "#.......................#",  // 49
      "#.rrrrrrrrrrrrrr.........",  // 50
      "#........................",  // 51
      "#........................",  // 52
      "#........................",  // 53
      "#.........AAAAAA.........",  // 54
      "#........................",  // 55
      "#########........########",  // 56
  }, bgMelbovoTiles1, marks);
  r.place<objMelbovoRailing2>(704, 352);  // its creation code sets fields no railing reads
  r.place<objSmoothCamera>(736, 1728);
  r.place<objPlayerStart>(768, 1760);
  r.place<objSave>(672, 1760);
  r.place<objWarp>(672, 1712, [](objWarp& w) { w.roomTo = rMelbovo0; });
  r.place<objMelbovoBalloon>(240, 1280, [](objMelbovoBalloon& b) {
    b.vspd = 1;
    b.max_vspeed = 100;
  });
  r.place<objMelbovoTrigger>(0, 1184, [](objMelbovoTrigger& t) {
    t.trg = 1;
    t.script = scrMelbovoTempAlbatross;
  }).yscale = 2.5;
  // The script names this one by its editor id.
  stagemap::scaled<objMelbovoTrigger>(r, 288, 1808, 8, 1, [](objMelbovoTrigger& t) {
    t.trg = 0;
    t.partner = 1;
    t.script = scrMelbovoTempAlbatross;
  });
  r.place<objSign>(288, 208, [](objSign& s) { s.signText = "note from fenkor: secret item was here"; });
  r.place<objScreenWrap>(-32, 1152).yscale = 6;
  r.place<objScreenWrap>(800, 1152).yscale = 6;
}

// The dragon's arena: one screen, side walls, the floor's middle closed by
// three jump-through platforms, spikes under the ceiling where a balloon ridden
// too high bursts, and the acid waiting below the floor.
QLMR_ROOM(rMelbovoBoss) {
  melbovoRoom(r, 800, 608, true, musMelbovoBoss);
  stagemap::build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#.......vvvvvvvv........#",  //  1
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#.......................#",  //  4
      "#.......................#",  //  5
      "#.......................#",  //  6
      "#.......................#",  //  7
      "#.......................#",  //  8
      "#.......................#",  //  9
      "#.......................#",  // 10
      "#.......................#",  // 11
      "#.......................#",  // 12
      "#.......................#",  // 13
      "#.......................#",  // 14
      "#.......................#",  // 15
      "#.......................#",  // 16
      "###########...###########",  // 17  the platforms close the gap
      "#########################",  // 18
  }, bgMelbovoTiles1, melbovoMarks());
  r.place<objMelbovo_BGController>(16, 0);
  r.place<objMelbovoBossCamera>(0, -32);
  for (double px : {352.0, 384.0, 416.0})
    r.place<objMovingPlatform>(px, 544, [](objMovingPlatform& p) {
      p.sprite_index = sprMelbovoPlatform;
      p.image_speed = 0;
      p.image_index = choose({0, 1});
    });
  for (int i = 0; i < 25; ++i) r.place<objMelbovoAcidTop>(32 * i, 608);
  stagemap::scaled<objMelbovoAcidInside>(r, 0, 640, 25, 4);
  r.place<objMelbovoBoss>(400, 224);
  r.place<objPlayerStart>(384, 512);
}

// The moon scene, whole as its maker left it: four instances and a view that
// only the moon moves (the smooth camera it names never exists here).
QLMR_ROOM(rMelbovoMoon) {
  r.width = 1600;
  r.height = 1835;
  r.speed = 50;
  BackgroundDef& sky = r.backgrounds[0];
  sky.visible = true;
  sky.index = bgMelbovoMoon;
  sky.stretch = true;
  r.views_enabled = true;
  ViewDef& v = r.views[0];
  v.visible = true;
  v.xview = 400;
  v.yview = 1016;
  v.object = objSmoothCamera::kIndex;
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& m) { m.BGM = musMelbovoMoon; });
  r.place<objMelbovoMoon>(800, 176);
  r.place<objMelbovoMoonStarEmitter>(32, 0);
  r.place<objMelbovoMoonBalloon>(784, 1440);
}
