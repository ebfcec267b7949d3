// The tower's floors. Each is one framed screen: the Kid arrives in the
// entrance elevator and rides on from the exit elevator. Gravity platforms
// (U turns gravity over while it is normal, D while it is flipped) carry him
// over walls that reach the floor or the ceiling; zero-gravity fields (Z)
// float him over the pits.
#include "assets/rooms.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/pulko/floor12.h"
#include "stages/pulko/gravity.h"
#include "stages/pulko/grid.h"
#include "stages/pulko/narrator.h"
#include "stages/pulko/small.h"
#include "stages/pulko/stage.h"
#include "stages/pulko/tower.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace {

const std::vector<std::pair<char, int>> kLegend = {
    {'#', objBlock::kIndex},         {'^', objSpikeUp::kIndex},
    {'v', objSpikeDown::kIndex},     {'<', objSpikeLeft::kIndex},
    {'>', objSpikeRight::kIndex},    {'U', objPulkoGravityPlatformUp::kIndex},
    {'D', objPulkoGravityPlatformDown::kIndex}, {'Z', objPulkoZeroGravity::kIndex},
};

void towerRoom(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = make_colour_rgb(18, 20, 30);
  r.show_colour = true;
}

// Floors 1 to 11: the grid holds the whole screen, frame included.
void floorRoom(RoomDef& r, const std::vector<std::string>& rows) {
  towerRoom(r);
  r.grid(rows, kLegend);
  r.place<objPulkoRoomManager>(0, 0);
  r.place<objPulkoFloorManager>(0, 0);
  r.place<objPulkoTransition>(0, 0);
  r.place<objPulkoGravityPlatformManager>(0, 0);
}

void textbox(RoomDef& r, const char* line) {
  r.place<objPulkoTextbox>(0, 96, [line](objPulkoTextbox& t) { t.text = line; });
}

}  // namespace

// Floor 1: jumping, taught in three steps: a hop over one spike, a long jump
// over the pit (the narrator's second line waits above it), then double jumps
// up the step, back along the ledge over the pit and across to the shelf
// above the entrance, where the exit stands.
QLMR_ROOM(rPulkoF01) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "########..............###",
                   "###...................###",
                   "###..........^........###",
                   "###.......#######.....###",
                   "###...................###",
                   "###...................###",
                   "###...............#######",
                   "###.....^....^^^..#######",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  r.place<objPulkoTextbox>(0, 128, [](objPulkoTextbox& t) {
    t.text =
        "Good morning Kid! You have been chosen to volunteer as a tester of my newest attraction. I'm looking "
        "forward to your opinion!";
  });
  auto& line = r.place<objPulkoTextboxTrigger>(384, 448, [](objPulkoTextboxTrigger& t) {
    t.text = "I don't want to judge too much, but I did ask HR to get me someone good. Maybe I'm paying them too much.";
  });
  line.xscale = 4;
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(96, 160);
}

// Floor 2: the first platform, in three steps. The wall is too tall to jump,
// so the Kid falls up to the ceiling and walks it; upside down he hops the
// spike that hangs from it and jumps the spiked hole in it, and the second
// platform drops him back down, steered past a spiked ledge into the exit.
QLMR_ROOM(rPulkoF02) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "#########################",
                   "###############vv########",
                   "###........v.....D....###",
                   "###...................###",
                   "###.....##............###",
                   "###.....##............###",
                   "###.....##.....^^^....###",
                   "###.....##.....###....###",
                   "###.....##............###",
                   "###.....##............###",
                   "###.....##............###",
                   "###.....##............###",
                   "###..U..##........^...###",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r,
          "This tower is not the mere obstacle course it may seem to be, for we have finally managed to get gravity "
          "itself under our control.");
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(608, 416);
}

// Floor 3: the platforms now hang in the air, and a flip in the air throws
// the Kid off at a jump's speed. Up to the first one on a double jump, late
// enough that the throw stays clear of the spikes under it; upside down over
// the hanging pair and the wall; a hop down over the last hanging spike into
// the second platform, whose throw up stays clear of the ceiling, and down
// into the exit.
QLMR_ROOM(rPulkoF03) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "#########################",
                   "#########################",
                   "###.......vv.....v....###",
                   "###...................###",
                   "###..........##.......###",
                   "###..........##.......###",
                   "###..........##....D..###",
                   "###..........##.......###",
                   "###....U.....##.......###",
                   "###..........##.......###",
                   "###..........##.......###",
                   "###..........##.......###",
                   "###....^^^...##..^^...###",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r, "Come on Kid, don't look so unimpressed. You act as if you've seen this already.");
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(608, 416);
}

// Floor 4: over a floor wall, down, under a ceiling wall, and up and over a
// second floor wall into the exit.
QLMR_ROOM(rPulkoF04) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "###........D####..v.D.###",
                   "###.........####......###",
                   "###.....#...####......###",
                   "###.....#...####......###",
                   "###.....#...####....#####",
                   "###.....#...####....#####",
                   "###.....#...####....#####",
                   "###.....#...####....#####",
                   "###.....#...####....#####",
                   "###.....#...........#####",
                   "###.....#...........#####",
                   "###.....#...........#####",
                   "###..U..#^^......U^^#####",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r,
          "If you're going to act so smart, I'll leave this one to you. Don't expect any hints on what the Gravity "
          "Platforms\u2122 do!");
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(640, 128);
}

// Floor 5: the button raises the platforms out of the ledge's floor, the
// ceiling carries the Kid over the pit, and the shelf on the right hides the
// "secret": a pocket whose spike drops out of the wall.
QLMR_ROOM(rPulkoF05) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "###..........vv...#######",
                   "###................######",
                   "###...............#######",
                   "###...............#######",
                   "###...............#######",
                   "###...................###",
                   "###............##########",
                   "###...................###",
                   "###...................###",
                   "###.....###...........###",
                   "###.....###...........###",
                   "###.....###...........###",
                   "###.....###^^.........###",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r, "Rumors speak of a secret hidden on this screen.");
  r.place<objPulkoButton>(160, 480);
  // Sunk in the ledge until the button raises them 127.5 pixels.
  r.place<objPulkoGravityPlatformUp>(256, 480);
  r.place<objPulkoGravityPlatformUp>(288, 480);
  // This one rises with them, to the ceiling.
  r.place<objPulkoGravityPlatformDown>(544, 224);
  r.place<objPulkoObjectMover>(0, 0);
  r.place<objSpikeDown>(672, 224, [](objSpikeDown& s) {
    s.depth = 10000;
    // A cell that looks like wall but is empty.
    tile_add(asset_get_index("bPulkoFg05"), 0, 0, 32, 32, 576, 128, 1000);
  });
  r.place<objFreeTrigger>(608, 256, [](objFreeTrigger& t) { t.trg = 1; });
  r.place<objPulkoTextboxTrigger>(608, 256, [](objPulkoTextboxTrigger& t) {
    t.text = "The rumors are unfortunately wrong. Budget limitations and all that corporate stuff.";
  });
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(576, 416);
}

// Floor 6: the exit stands on a slab too high to jump to. Under the slab, up
// around its end, along the ceiling and down onto it.
QLMR_ROOM(rPulkoF06) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "###.......vv...D.vv...###",
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "###....##################",
                   "###.......vvv.........###",
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "###....^^^.....U^^^^^^###",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r, "If I was you I might call this one a puzzle. Not that I would struggle with it, of course.");
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(576, 192);
}

// Floor 7: three walls in a row, floor, ceiling, floor: up, down, up, down.
QLMR_ROOM(rPulkoF07) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "###......D..#....vv..D###",
                   "###.........#.........###",
                   "###.........#.........###",
                   "###....#....#.........###",
                   "###....#....#.........###",
                   "###....#....#.....#...###",
                   "###....#....#.....#...###",
                   "###....#....#.....#...###",
                   "###....#....#.....#...###",
                   "###....#....#.....#...###",
                   "###....#..........#...###",
                   "###....#..........#...###",
                   "###..U.#^.....U...#...###",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r,
          "Do not be fooled by your senses! As convincing as it may look, we are in fact still inside the building.");
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(640, 416);
}

// Floor 8: the field holds whatever speed the Kid brings in. In from the
// ledge on the way up and slow, he hovers in the shaft until he is high
// enough, then drifts right over the spikes on the raised floor, under the
// pair that hangs from the lid before he rises into it and over the spiked
// pillar before he reaches it, and out to the exit.
QLMR_ROOM(rPulkoF08) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "#########################",
                   "###....############...###",
                   "###....ZZZvvZZZZZZZ...###",
                   "###....ZZZZZZZZZZZZ...###",
                   "###....ZZZZZZZZ^^ZZ...###",
                   "###....ZZZZZZZZ##ZZ...###",
                   "###....ZZZZZZZZ##ZZ...###",
                   "###....ZZZZZZZZ##ZZ...###",
                   "###....ZZ^^ZZZZ##ZZ...###",
                   "###....ZZ################",
                   "###....ZZ################",
                   "###....ZZ################",
                   "###....^^################",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r,
          "Since you seem to be getting the hang of things, you should be able to handle the zero gravity field. "
          "Don't even ask how much those cost.");
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(608, 288);
}

// Floor 9: spikes wherever a tester might stand.
QLMR_ROOM(rPulkoF09) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "###........vvD.#....D.###",
                   "###............#......###",
                   "###............#......###",
                   "###......#.....#...######",
                   "###......#.....#...######",
                   "###......#....<#...######",
                   "###......#....<#...######",
                   "###......#.....#...######",
                   "###......#.....#...######",
                   "###......#.........######",
                   "###......#.........######",
                   "###......#.........######",
                   "###...U..#^^.....U^######",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r,
          "If you happen to have a law degree, why not stop by our offices after this? Lots of safety violations to "
          "sort out. You might even get paid!");
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(608, 96);
}

// Floor 10: the field would carry the Kid up to its lid of spikes. He hops
// into it low, a short hop that leaves him rising slowly (falling in takes
// him down onto the spikes under it), slips out of its side below the lid
// onto the ledge, and platforms the rest: over the step and the spiked gap
// beyond it, and up to the exit's shelf.
QLMR_ROOM(rPulkoF10) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "#########################",
                   "#########################",
                   "##############........###",
                   "##############........###",
                   "##############........###",
                   "###.....#vvvv#......#####",
                   "###.....#ZZZZ.........###",
                   "###.....#ZZZZ..#..#######",
                   "###.....#ZZZZ###..#######",
                   "###.....#ZZZZ###^^#######",
                   "###......ZZZZ############",
                   "###......ZZZZ############",
                   "###..###.^^^^############",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r,
          "Everybody wants me to use the zero gravity fields for easy transportation. Don't they find platforming "
          "cooler?");
  r.place<objPulkoElevatorEntrace>(160, 384, [](objPulkoElevatorEntrace&) {
    tile_add(asset_get_index("bPulkoBg10"), 0, 0, 32, 32, 288, 512, 50);
    tile_add(asset_get_index("bPulkoBg10"), 0, 0, 32, 32, 320, 512, 50);
  });
  r.place<objPulkoElevatorExit>(640, 160);
}

// Floor 11: everything learned so far, one after the other.
QLMR_ROOM(rPulkoF11) {
  floorRoom(r, {
                   "#########################",
                   "#########################",
                   "#########################",
                   "###.....vv.D..........###",
                   "###...................###",
                   "###...#...............###",
                   "###...#...............###",
                   "###...#...............###",
                   "###...#.......######..###",
                   "###...#.......ZZZZZZ..###",
                   "###...#.......ZZZZZZ..###",
                   "###...#.......ZZZZZZ..###",
                   "###...#.......ZZZZZZ..###",
                   "###...#.......ZZZZZZ..###",
                   "###...#.......ZZZZZZ..###",
                   "###..U#^^.....^^^^^^..###",
                   "#########################",
                   "#########################",
                   "#########################",
               });
  textbox(r, "Look how much we've learned together! I'm almost impressed by your performance.");
  r.place<objPulkoElevatorEntrace>(96, 416);
  r.place<objPulkoElevatorExit>(640, 416);
}

// Floor 12: "something simple": a climb past spikes from the elevator the
// Kid starts in, the top corridor's hops and the jump over the shaft to the
// far elevator, where the power fails and every spike sinks into its wall;
// then down the shaft whose floor was spikes and along the corridor that
// spikes closed, out through the gap in the floor. The room carries its own
// two-frame tiles (309 on the walls, 166 behind the open cells).
QLMR_ROOM(rPulkoF12) {
  towerRoom(r);
  const std::vector<std::string> rows = {
      "#########################",
      "#########################",
      "#########################",
      "#########################",
      "###.......v...........###",
      "###...................###",
      "###...................###",
      "###..........^........###",
      "#####...#########....####",
      "#####...########......###",
      "#####...########...######",
      "#####>..########....v.###",
      "#####..<#######.......###",
      "#####...#########.....###",
      "#####...vvv...#.......###",
      "#####^^^^^^...#^^^^...###",
      "###########...###########",
      "###########...###########",
      "###########...###########",
  };
  r.grid(rows, kLegend);
  for (size_t k = 0; k < rows.size(); ++k)
    for (size_t c = 0; c < rows[k].size(); ++c) {
      if (rows[k][c] == '#')
        r.place<objPulkoF12Tile>(32.0 * c, 32.0 * k);
      else
        r.place<objPulkoF12Background>(32.0 * c, 32.0 * k);
    }
  r.place<objPulkoRoomManager>(0, 0);
  r.place<objPulkoTransition>(0, 0);
  r.place<objPulkoF12Manager>(0, 0);
  r.place<objPulkoTextbox>(-32, 96, [](objPulkoTextbox& t) {
    t.text = "I'm sure you're getting tired, how about something simple for a change?";
  });
  r.place<objPulkoElevatorF12>(608, 416);
  r.place<objPulkoElevatorF12>(96, 160);
  auto& cut = r.place<objFreeTrigger>(96, 160);
  cut.yscale = 3;
  r.place<objPlayerStart>(624, 480);
  r.place<objOutsideRoomChanger>(384, 608, [](objOutsideRoomChanger& c) {
    c.roomTo = rPulko5050;
    c.smoothTransition = 1;
  });
}
