// The long course, 8000 by 1216: ten screens across, two down. The map below is
// the geometry (written by tools/tallimor/gen_course.py between its markers); every anchored trap,
// switch and save point is placed after it, stretch by stretch.
#include <set>

#include "assets/ids/tallimor.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/slopes.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/tallimor/apples.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/camera.h"
#include "stages/tallimor/goombas.h"
#include "stages/tallimor/markers.h"
#include "stages/tallimor/miniboss.h"
#include "stages/tallimor/pipes.h"
#include "stages/tallimor/rooms_look.h"
#include "stages/tallimor/spikewalls.h"
#include "stages/tallimor/traps.h"
#include "stages/stage_map.h"

using namespace engine;

namespace {

// Ground tiles reach from every floor cell down to the room's bottom, through
// the bricks under it; a column with another floor further down (a ledge, the
// tunnel's roof, the upper platform) stops at the first open cell.
void groundTiles(RoomDef& r) {
  // filled takes in whatever has been placed, while floors holds objBlock cells alone, which are
  // the ones that lay ground. Bricks and other objects thus count as solid when deciding where a
  // column breaks off, but lay no tiles themselves.
  std::set<std::pair<int, int>> filled, floors;
  for (const Placement& p : r.instances) {
    // Positions off the grid are cut down to the cell holding their corner: x 2708, y 219 becomes
    // column 84, row 6. Scaled objects count for that one cell, whatever their size.
    std::pair<int, int> cell{static_cast<int>(p.x) / 32, static_cast<int>(p.y) / 32};
    filled.insert(cell);
    if (p.object == objBlock::kIndex) floors.insert(cell);
  }
  // Looks strictly below the given row. The room is 1216 high, so the rows run from 0 to 37 and a
  // floor in the last one has nothing beneath it.
  auto floorBelow = [&](int col, int row) {
    for (int rr = row + 1; rr * 32 < r.height; ++rr)
      if (floors.count({col, rr})) return true;
    return false;
  };
  std::vector<TileDef> extra;
  for (const Placement& p : r.instances) {
    if (p.object != objBlock::kIndex) continue;
    int col = static_cast<int>(p.x) / 32;
    // Starts in the floor's own row, so a floor lays at least one tile. The ground at column 7, y
    // 1088, has no other floor below and lays four: 1088, 1120, 1152 and 1184.
    for (int row = static_cast<int>(p.y) / 32; row * 32 < r.height; ++row) {
      // The first test spares the floor's own cell. The upper platform at y 256 stops here after a
      // single tile, since the row below is open and there is more ground further down; without
      // the break its columns would be filled through the air.
      if (row * 32 > p.y && !filled.count({col, row}) && floorBelow(col, row)) break;
      // Without this stop, stacked floors would lay two tiles in the same cells.
      if (row * 32 > p.y && floors.count({col, row})) break;  // that floor lays its own
      TileDef t;
      t.background = bgTallimorTilesStage1;
      t.x = p.x;
      t.y = row * 32;
      // The lower depth is drawn in front, so the floor's own tile lies over the fill below it.
      // Both values are far behind the objects.
      t.depth = row * 32 == p.y ? 1000000 : 1000005;
      extra.push_back(t);
    }
  }
  // Added to the list, so tiles the room laid earlier, such as those of the platforms, are kept.
  r.tiles.insert(r.tiles.end(), extra.begin(), extra.end());
}

using stagemap::scaled;

// xs and ys are scale factors, not pixels. trg is the number that ties a trigger to what it sets
// off: the pipe at 4224 waits for switch 6, and its trigger is numbered 6. Things meant to go off
// separately need different numbers.
void trigger(RoomDef& r, double x, double y, double xs, double ys, int trg) {
  scaled<objFreeTrigger>(r, x, y, xs, ys, [trg](objFreeTrigger& t) { t.trg = trg; });
}

}  // namespace

QLMR_ROOM(rTallimorStage1) {
  // 8000 by 1216 is 250 by 38 cells of 32 pixels. The map below must keep that size, one character
  // to a cell, for its columns to line up with the pixel positions used after it.
  tallimor::screenRoom(r, 8000, 1216, tallimor::rgb(56, 112, 248));
  BackgroundDef& far = r.backgrounds[0];
  far.visible = true;
  far.index = bgTallimorStage1;
  // Half the room's height, so the picture begins at the top of the lower row of screens. It
  // repeats sideways but not downwards.
  far.y = 608;
  far.htiled = true;
  far.vtiled = false;
  BackgroundDef& clouds = r.backgrounds[1];
  clouds.visible = true;
  clouds.index = bgTallimorClouds;
  clouds.htiled = true;
  clouds.vtiled = false;
  // Kept in the creation code because the scroll speed belongs to the running room rather than to
  // its definition. Index 1 is the clouds, the same slot as r.backgrounds[1]; the far picture in
  // slot 0 is left alone.
  r.creation_code = [] { background_hspeed[1] = 0.5; };

  // # ground   B shiny brick   f fake brick   F fake block   T gone on switch 0
  // ? hidden coin block   ^ v spikes
  r.grid(
      {
          // map:begin
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..................................................................................##############################..........................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "................................................................................BB........................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "...............................................................................BB.........................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          ".................................................................................BB.......................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "...............................................................................BB.........................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          ".................................................................................BB.......................................................................................................................................................................",
          "..........................................................................................................................................................................................................................................................",
          "...................................................................................................................................................................................................................................B......................",
          "........................................................TT.....................BBB...............fffffffffff..............................................................................................................................................",
          "........................................................TT................................................................................................................................................................................................",
          "........................................................TT..........................B...............?.?.?.?........................................................................................................................BBB....................",
          "........................................................TT................................####..........................................................................................................ffffffffffffffffff................................",
          "...........................ffffffffffffffff.............TT..............................##BBBB#...........................................................................................................................................................",
          "........................................................TT..............................BBBBBBB##############..####.....###########..........................................................BBBBBBBBBBBB..?..?......BBB........B.........................",
          "........................................................TT............................##BB....BBBBBBBBBBBBBBB..BBBB....#BBBBBBBBBBB..................########.....###########...................vvvvvv...............BBB..................................",
          ".....................................................#..TT............................BB......BBBBBBBBBBBBBBB..BBBB....BBBBBBBBBBBB##################BBBBBBBB.....BBBBBBBBBBB..............B.......................BBBBB..................................",
          "............................?..?..?..?..?..?............TT........FFFFFFFFFFFFFF....##BB......BB............B..BBBB..##B...........BBBBBBBBBBBBBBBBBBBBBBBBBB^^^^^BBBBBBBBBBB..............B.......................BBBBB..................................",
          ".......##################......................#######..TT..........................BB........BB............B........BB............BBBBBBBBBBBBBBBBBB.......B#####B..........##################......########################################BBBBBBBBBBBBB",
          "......#BBBBBBBBBBBBBBBBBB.....................#BBBBBBB..TT........................##BB........BB............B......##BB......................................BBBBB...........BBBBBBBBBBBBBBBBBB......BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
          ".....#BBBBBBBBBBBBBBBBBBB....................#BBBBBBBB..TT........................BB..........BB............B......BB........................................BBBBB...........BBBBBBBBBBBBBBBB.B......B...................................................B",
          "#####BB..................####################BB.......#########...################BB..........BB.............######BB.........................................................................B^^^^^^B...................................................B",
          // map:end
      },
      {{'#', objBlock::kIndex},
       {'B', objTallimorShinyBlock::kIndex},
       {'f', objTallimorBlockFake2::kIndex},
       {'F', objTallimorBlockFake::kIndex},
       {'T', objTallimorTriggerBlock::kIndex},
       {'?', objTallimorCoinBlock::kIndex},
       {'^', objTallimorUp::kIndex},
       {'v', objTallimorDown::kIndex}});

  // The stage-wide pieces.
  r.place<objPlayerStart>(64, 1152, [](objPlayerStart& s) { s.autosave = 1; });
  r.place<objPlayMusic>(32, 608, [](objPlayMusic& m) { m.BGM = musTallimorOverworld; });
  // Starts in follow mode, where the class default is 0; the togglers near 7200 change the mode
  // later.
  r.place<objTallimorTransitionCamera>(0, 608, [](objTallimorTransitionCamera& c) { c.followPlayer = 1; });
  r.place<objTallimorParallax>(0, 0);

  // Save points, each with its blockers beside it.
  for (auto [sx, sy] : {std::pair{544.0, 1056.0}, {1696.0, 992.0}, {2928.0, 864.0}, {4032.0, 928.0},
                        {4960.0, 960.0}, {7136.0, 1056.0}}) {
    r.place<objSave>(sx, sy);
    // Blockers sit one cell to either side: the save at 544 has them at 512 and 576.
    r.place<objSaveBlocker>(sx - 32, sy);
    // The save at 7136 gets its left blocker alone, at 7104, and the cell at 7168 stays free. The
    // comparison is exact because sx comes straight from the list above.
    if (sx != 7136) r.place<objSaveBlocker>(sx + 32, sy);
  }

  // 0 - 544: the tipping platform and its flame, a goomba on a brick beat.
  r.place<objTallimorWideplatformTrigger1>(256, 1056);
  scaled<objTallimorFlameTrigger>(r, 288, 896, 1, 6);
  r.place<objTallimorGoomba>(528, 720);
  // Four bricks, at 512, 544, 576 and 608. The goomba stands at y 720, one cell above them.
  for (double bx = 512; bx < 640; bx += 32) r.place<objTallimorShinyBlock>(bx, 752);  // its beat
  // The goomba takes no notice of where its bricks end, so these two posts, one on either side of
  // the row, are what keep it on them. If the row is moved or widened, the posts have to go with
  // it.
  scaled<objTallimorWall>(r, 480, 704, 1, 18);
  scaled<objTallimorWall>(r, 640, 704, 1, 18);

  // 544 - 1696: goomba, hills, the paragoomba row and its fake.
  r.place<objTallimorGoomba>(720, 880);
  for (double bx = 640; bx < 768; bx += 32) r.place<objTallimorShinyBlock>(bx, 912);
  // The same arrangement for the second goomba: bricks from 640 to 736, with a post in the cell
  // before and in the cell after.
  scaled<objTallimorWall>(r, 608, 864, 1, 18);
  scaled<objTallimorWall>(r, 768, 864, 1, 18);
  r.place<objTallimorHills>(800, 1056);
  r.place<objTallimorHills>(1120, 1056);
  // Four real ones 64 pixels apart. The fake at 1440 continues the same spacing, height and
  // sprite, so it looks like the fifth of the row.
  for (double px : {1184.0, 1248.0, 1312.0, 1376.0}) r.place<objTallimorParagoomba>(px, 560);
  r.place<objTallimorParagoombaFake>(1440, 560);
  // Hangs above the fake in the same column. Touching it makes the fake slide 32 pixels left, to
  // 1408, out from under whoever is coming down on it.
  scaled<objTallimorParagoombaTrigger>(r, 1440, 480, 1, 2);
  for (double iy : {928.0, 960.0, 992.0}) r.place<objTallimorBlockInvis>(1600, iy);

  // 1696 - 2928: the switch-0 button, its fake floor, the upper platform.
  r.place<objTriggerButton>(1696, 1056).xscale = -1;
  for (double fx : {2016.0, 2048.0, 2080.0})
    r.place<objTallimorBlockFakeTrigger>(fx, 1184, [](objTallimorBlockFakeTrigger& b) { b.image_speed = 0; });
  r.place<objTallimorSpikeWall>(1760, 1056);
  scaled<objTallimorSpikewallTrigger>(r, 1856, 928, 1, 8);
  r.place<objTallimorSpikeWallDown>(2400, 256);
  trigger(r, 2496, 544, 1, 8, 1);
  scaled<objTallimorSpikewallTrigger2>(r, 2528, 1120, 1, 2);
  r.place<objTallimorBigSign>(2688, 192);
  r.place<objTallimorGrowApple>(2708, 219);
  trigger(r, 2699, 2, 0.69, 6.75, 2);
  scaled<objTallimorAppleGauntlet>(r, 2912, 0, 1, 10);
  scaled<objTallimorWall>(r, 2368, 224, 1, 18);
  scaled<objTallimorWall>(r, 2528, 224, 1, 18);

  // 2928 - 4032: the slopes down.
  r.place<objSlopeDownLeft>(3008, 896);
  // One cell right and one down from the slope before it, so the two join into a single incline.
  // Both rest on the ground cells directly below, at y 928 and 960; moving one without the map
  // leaves a gap or a step.
  r.place<objSlopeDownLeft>(3040, 928);
  r.place<objTallimorBlockInvis>(2240, 1088);  // over the chase, where a jump bumps into it
  scaled<objTallimorInfiniteRun>(r, 3552, 672, 1, 13);

  // 4032 - 4960: exploding goomba, the rising pipe, the thwomp, the fake wall and its button.
  scaled<objTallimorExplodingGoomba2>(r, 4143, 1188, 4.5, 1.5);
  // This room is not the star room, so switch 6 sends the pipe straight up at 40 pixels a step:
  // from y 480 it reaches 0 in twelve steps.
  r.place<objTallimorPipe>(4224, 480);
  // Shares the pipe's x but begins at y 160, in the space above it, so the pipe comes up from
  // below at whoever touches the strip.
  trigger(r, 4224, 160, 1, 10, 6);
  r.place<objTallimorThwomp>(4256, 576);
  scaled<objTallimorSpikeWallTrigger3>(r, 4256, 640, 1, 6);
  scaled<objTallimorThwompTrigger>(r, 4384, 576, 1, 4);
  // Gets a different sprite from the T blocks in the map, though it is the same kind of object.
  r.place<objTallimorTriggerBlock>(4192, 960, [](objTallimorTriggerBlock& b) { b.sprite_index = sprTallimorFakeBlock3; });
  // The upper bound is included, giving eight columns from 4224 to 4448 in two rows, sixteen
  // blocks in all.
  for (double cx = 4224; cx <= 4448; cx += 32)
    for (double cy : {928.0, 960.0})
      r.place<objTallimorBlockFake>(cx, cy, [](objTallimorBlockFake& b) { b.image_index = 1; });
  // Stands in the last column and lower row of the fake wall just placed, so it shares its cell
  // with one of those blocks. It works switch 4, a number no trigger call in this room uses.
  r.place<objTriggerButton>(4448, 960, [](objTriggerButton& b) { b.trg = 4; });
  // Six in a row from 4480 to 4640, beginning one cell after the button.
  for (int i = 0; i < 6; ++i) r.place<objCherry>(4480 + 32.0 * i, 940);
  scaled<objTallimorSlideBlockTrigger>(r, 4384, 928, 1, 2);
  r.place<objTallimorMoleYo>(4576, 640);
  trigger(r, 4560, 576, 1, 2, 5);

  // 4960 - 7136: the goomba tower and its mushroom, switch traps, springs, the axe.
  r.place<objTallimorGoombaTower>(5166, 928);
  // These two posts bound the tower's patrol, which starts between them at 5166 and first heads
  // left. They have no hold on it once it chases, since the chase does not test for walls.
  r.place<objTallimorWall>(4992, 1056);
  r.place<objTallimorWall>(5184, 1056);
  r.place<objTallimorMysteryBlock>(5280, 960);
  r.place<objTallimorDingBlock>(5440, 960);
  r.place<objTallimorSpikeTrap>(5408, 736);
  r.place<objTallimorSpikeTrap>(5408, 768);
  trigger(r, 5504, 736, 1, 2, 7);
  // Each of the pair listens to a switch of its own, 8 here and 9 for the next.
  r.place<objTallimorThwomp2>(5568, 928, [](objTallimorThwomp2& t) { t.trg = 8; });
  r.place<objTallimorThwomp2>(5712, 928, [](objTallimorThwomp2& t) { t.trg = 9; });
  scaled<objTallimorWall>(r, 5568, 1088, 6, 1);
  // A trigger carries one number, so two lie on the same spot between the thwomps, and a single
  // pass through it touches both.
  trigger(r, 5632, 1024, 1, 2, 8);
  trigger(r, 5632, 1024, 1, 2, 9);
  r.place<objTallimorBoxingGlove>(5856, 736);
  trigger(r, 5760, 736, 3, 1, 10);
  r.place<objTallimorSpring>(5792, 1056);
  r.place<objTallimorSpring>(5920, 704, [](objTallimorSpring& s) { s.bounce_speed = 15; });
  // The strongest spring of the course: 70, against 15 and 12 for the others given a speed here.
  r.place<objTallimorSpring>(6368, 1056, [](objTallimorSpring& s) { s.bounce_speed = 70; });
  // Tied by number 11 to the trigger after it, which lies 32 pixels higher, starts 16 further
  // right and is one unit narrower. The pair should be moved together.
  scaled<objTallimorMoleYo>(r, 6064, 736, 8, 1, [](objTallimorMoleYo& m) { m.trg = 11; });
  trigger(r, 6080, 704, 7, 1, 11);
  r.place<objTallimorFallingFloor>(6112, 1088);
  trigger(r, 6176, 992, 1, 3, 12);
  // Ends the tower's chase, as contact destroys the tower. At 2 pixels a step it needs close to
  // 900 steps to get here from 5166, so anything put on its way has to be passable or made of
  // shiny blocks, which it breaks.
  r.place<objTallimorAxe>(6944, 992);

  // 7136 - 8000: camera togglers, the spring up to the pipes.
  scaled<objTallimorCameraToggler>(r, 7200, 992, 1, 3);
  // The strip at 7200 keeps the default toggle of 1 and this one sets 0. Going right the Kid meets
  // 1 and then 0, going back 0 and then 1, so the strip he left last decides the mode, and their
  // order matters.
  scaled<objTallimorCameraToggler>(r, 7264, 992, 1, 3, [](objTallimorCameraToggler& t) { t.toggle = 0; });
  // Lies well right of the arena's left walls, which appear at 7200 and 7232, so they close behind
  // the Kid and not on top of him. The boss appears further on, at 7472, and the right walls at
  // 7680 and 7712.
  scaled<objTallimorMinibossTrigger>(r, 7360, 768, 1, 10);
  r.place<objTallimorSpring>(7456, 1056, [](objTallimorSpring& s) { s.bounce_speed = 12; });
  // Ledges from the nest over the arena up to the pipe platform, a double jump apart,
  // above the miniboss's swing.
  for (auto [px, py] : {std::pair{7424.0, 768.0}, {7552.0, 672.0}, {7680.0, 576.0}})
    scaled<objPlatform>(r, px, py, 2, 1);
  // One cell wide, where the three ledges before it are two. The warp pipe at y 448 has a body 64
  // pixels high and so stands exactly on it, at 512.
  r.place<objPlatform>(7808, 512);
  // Must be kept in step with the platforms above. A ledge two cells wide needs two tiles 32
  // pixels apart, such as 7424 and 7456, and the last platform needs one, which makes seven.
  for (auto [px, py] : {std::pair{7424.0, 768.0}, {7456.0, 768.0}, {7552.0, 672.0}, {7584.0, 672.0}, {7680.0, 576.0},
                        {7712.0, 576.0}, {7808.0, 512.0}}) {
    TileDef t;  // the platforms' own look: they are invisible
    t.background = bgTallimorTilesStage1;
    t.x = px;
    t.y = py;
    // Shows just the top 8 pixels of the tile, a thin ledge instead of a full block.
    t.height = 8;
    // The same depth as the surface tiles laid by groundTiles, so ledges and ground are drawn at
    // one level.
    t.depth = 1000000;
    r.tiles.push_back(t);
  }
  // Beyond the room's right edge: the Kid can never reach it.
  scaled<objTallimorSpikeWallTrigger3>(r, 8096, 992, 1, 6);
  // Replaces the destination that ev_create sets. The current room is not the boss room, so this
  // warp and the next take the 50-step wait and then change room, without the end screen.
  r.place<objTallimorPipeWarp>(7824, 448, [](objTallimorPipeWarp& w) { w.roomTo = room_get_index("rTallimorBoss"); });
  // The lower way out, standing on the ground at y 1088: 1024 plus its 64 pixels of height.
  r.place<objTallimorPipeWarp>(7840, 1024, [](objTallimorPipeWarp& w) { w.roomTo = room_get_index("rTallimorCactus"); });

  // Clouds drifting over the lower screens.
  for (int i = 0; i < 13; ++i) r.place<objTallimorCloud>(160 + 600.0 * i, i % 2 ? 704 : 672);
  // Has to come after the map and the placements, because it reads r.instances as they stand now.
  // An objBlock added below this call would be solid but have no ground tiles.
  groundTiles(r);
}
