// The tower's floors. Each is one framed screen: the Kid arrives in the
// entrance elevator at the bottom left and rides on from the exit elevator.
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stages/pulko/narrator.h"
#include "stages/pulko/stage.h"
#include "stages/pulko/tower.h"

using namespace engine;

namespace {

void floorRoom(RoomDef& r, const std::vector<std::string>& rows) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = make_colour_rgb(18, 20, 30);
  r.show_colour = true;
  r.grid(rows, {{'#', objBlock::kIndex}, {'^', objSpikeUp::kIndex}, {'v', objSpikeDown::kIndex}});
  r.place<objPulkoRoomManager>(0, 0);
  r.place<objPulkoFloorManager>(0, 0);
  r.place<objPulkoTransition>(0, 0);
}

}  // namespace

// Floor 1: a first hop over a spike pit (the narrator's second line waits
// above it) and two steps up to the exit.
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
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "###...................###",
                   "###.................#####",
                   "###.................#####",
                   "###..............########",
                   "###..........^^^.########",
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
  r.place<objPulkoElevatorExit>(608, 288);
}
