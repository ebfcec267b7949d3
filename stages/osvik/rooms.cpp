// The opening, the first playing room and the end card. The opening and the
// end card are given whole; the playing room's anchors are given and the
// ground between them is laid out here (see look.h for the map legend).
#include "assets/ids/osvik.h"
#include "frame/objWorld.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/osvik/flow.h"
#include "stages/osvik/keys.h"
#include "stages/osvik/look.h"
#include "stages/osvik/platforms.h"
#include "stages/osvik/save.h"
#include "stages/osvik/spikes.h"
#include "stages/osvik/wind.h"
#include "stages/osvik/world.h"

using namespace engine;

// Three Kids stand frozen on one block behind the pictures of the door scene.
QLMR_ROOM(rOsvik_OP) {
  osvik::blackRoom(r);
  r.place<objOsvik_Happydoor>(0, 0);
  r.place<objBlock>(384, 320);
  r.place<objPlayer>(400, 304);
  r.place<objPlayer>(400, 304);
  r.place<objPlayer>(400, 304, [](objPlayer& p) { p.frozen = 1; });
}

QLMR_ROOM(rOsvik_End1) {
  osvik::blackRoom(r);
  r.place<objOsvik_TINMH>(400, 304);
}

// Two screens. The first: the shut door the Kid comes out of, the save point,
// a spike, then a pit of spikes under a low roof: the roof cuts every jump
// short, so the pit is crossed only by hopping from one falling platform to
// the next before it sinks into the spikes. The second: push the box
// onto its button and stand on your own to open the arch of block boxes, ride
// the refresher up through it, take the key under the ceiling, slip through
// the key blocks and let the wind carry you down past the swinging spikes to
// the warp.
QLMR_ROOM(rOsvik_00) {
  osvik::playingRoom(r, 1600);
  osvik::terrain(r, {
      ".........................###################......",  // 0
      "#.........................................##......",
      "#.........................................##......",
      "#.........................................##......",
      "#.........................................##......",
      "#.........................................##......",  // 5
      "#.........................................##......",
      "#.................................................",  // 7: the key blocks' gap
      "#.......................................####......",
      "#.........................................##......",
      "#.................###########....###########......",  // 10: the low roof over the pit, the arch of boxes
      "#...........................:.........:...##......",
      "#...........................:.........:...##......",
      "#...........................:.........:...##......",
      "#...............^...........:#........:...##......",
      "###################^^^^^^^##################......",  // 15: the pit's spikes
      "############################################......",
      "############################################......",
      "############################################......",
  });
  // The far side's floor stands half a block higher, where its fan stands.
  for (double y = 464; y < 608; y += 32)
    for (double x = 1408; x < 1600; x += 32) osvik::block(r, x, y);
  for (double x : {1408, 1440}) r.place<objSpikeUp>(x, 432);
  osvik::sign(r, 160, 448, osvik::kFrontTiles);

  r.place<objPlayerStart>(448, 448);
  r.place<objOsvik_Door>(400, 480, [](objOsvik_Door& d) {
    d.Active = 0;
    d.image_index = 1;
  });
  r.place<objOsvik_Save>(288, 480);
  r.place<objOsvik_Cloud>(208, 176);
  r.place<objOsvik_Cloud>(560, 128);
  r.place<objOsvik_Cloud>(1136, 400);
  // The pit: two platforms that drop once stood on.
  r.place<objOsvik_FallPlatform>(656, 440);
  r.place<objOsvik_FallPlatform>(752, 440);

  // The box puzzle: the box goes left against the stop onto its button.
  r.place<objOsvik_ButtonPress>(960, 448, [](objOsvik_ButtonPress& b) { b.trg = 0; });
  r.place<objOsvik_ButtonPress_Player>(1216, 448, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 1; });
  for (auto [x, y] : {std::pair{944, 336}, {976, 304}, {1008, 304}, {1040, 336}})
    r.place<objOsvik_BlockBox>(x, y, [](objOsvik_BlockBox& b) { b.trg1 = 1; });
  r.place<objPushBlock>(1072, 464);
  r.place<objOsvik_JumpRefresher>(1008, 400);

  // Up top: a refresher flings the Kid to the key.
  r.place<objOsvik_JumpRefresher>(1184, 176);
  r.place<objOsvik_Key>(1184, 48, [](objOsvik_Key& k) { k.trg = 2; });
  for (double x : {1360, 1392}) r.place<objOsvik_KeyBlock>(x, 240, [](objOsvik_KeyBlock& k) { k.trg = 2; });

  // Down the far side on the wind, between the swinging spikes and the floor spikes.
  r.place<objOsvik_WindBlower>(1472, 464);
  Placement& wind = r.place<objOsvik_Wind>(1472, 464, [](objOsvik_Wind& w) { w.Speed = random_range(3, 5); });
  wind.yscale = 13.5;
  r.place<objOsvik_SpikeMov>(1568, 224, [](objOsvik_SpikeMov& s) {
    s.sprite_index = sprOsvik_SpikeLeft;
    s.up_vertical = 1;
    s.Distance = 128;
    s.Speed = 200;
  });
  r.place<objOsvik_SpikeMov>(1536, 224, [](objOsvik_SpikeMov& s) {
    s.sprite_index = sprOsvik_SpikeRight;
    s.down_vertical = 1;
    s.Distance = 128;
    s.Speed = 200;
  });
  r.place<objOsvik_Warp>(1568, 448);
  // A stray copy of the world controller, off the room: the game's own one is
  // always there first, so this one removes itself as it is made.
  r.place<objWorld>(-32, -32);
}
