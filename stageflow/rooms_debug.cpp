// The debug hub, the crystal-star room, the stage-clear room and the template room.
#include "assets/rooms.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objTestWarp.h"
#include "stageflow/objWarps.h"
#include "stageflow/rooms_common.h"
#include "stageflow/shared.h"

using namespace engine;

namespace {
// One warp of the hub: its stage number, caption, target room and position. The room is kept as a
// name and looked up later, so the table needs no room ids. Each y is 32 less than that of a shelf
// in rTestHub, so moving a shelf means moving its row here too.
struct TestWarpSpot {
  double stage;
  const char* title;
  const char* room;
  double x, y;
};

// Contest stages fill the long shelves from the top, left to right; the star
// stages climb the short shelves from the bottom.
const TestWarpSpot kTestWarps[] = {
    {0, "Pulko - Gravity Lands", "rPulkoF01", 96, 32},
    {1, "Tallimor - A Safe Journey", "rTallimorStage1", 160, 32},
    {2, "Mirvondel - Builder Kid", "rMirvoMyStage", 224, 32},
    {3, "ZUB - Dreams Roam Endlessly After Midnight", "rCollab_DreamIntro", 288, 32},
    {4, "elbRom - Pasteloft", "rPasteloftEntrance", 352, 32},
    {5, "Tavlo - Deep Forest", "rTavloStage1", 96, 128},
    {6, "Tovo & Melb - Vaporness", "rMelbovo0", 160, 128},
    {7, "fenkorvy - Pastel's Lost Tower", "rFenkStage", 224, 128},
    {8, "Tulmo - Heart of the Mountain", "rTulmo00", 288, 128},
    {9, "Wexamond - Moonlight Bouncin'", "rWexa_Intro", 352, 128},
    {10, "BedoZ - FutureKid", "rstage0", 416, 128},
    {11, "jesk - Angry Water", "rJeskIntro", 96, 224},
    {12, "Duvoranka - SheepBlock Station", "rMyStage1", 160, 224},
    {13, "Kuvo - Pobrith 2", "rKuvo_1", 224, 224},
    {14, "bevuDrom - Kid Agony", "rBevuDromStage1", 288, 224},
    {15, "vopp - Artistic vision", "rVoppStage1", 352, 224},
    {16, "OsvikDrumpil - Strange Happiness", "rOsvik_OP", 416, 224},
    {17, "RuvoPibbly & Hovlan Ebsa - Cyberspace World", "rRuvoTutorial", 96, 320},
    {18, "Mabbock - Aboard the Icepiercer", "rIcepiercer1", 160, 320},
    {19, "doxenulvy - A dive into the void beneath", "rDoxen1", 224, 320},
    {20, "buntoke - Colourful Cacophony", "rBuntoStage1", 288, 320},
    {21, "trelk - White Hell", "rTrelkRoom1", 352, 320},
    {22, "brumolty - Pink Diamond", "rBrumoltRoom", 416, 320},
    {23, "Jurm and Grib - Yoshi and the Two Stooges", "rGrurmTutorial", 96, 416},
    {24, "DAVOK - Cursed Castle", "DAVOKGray1", 160, 416},
    {25, "Dravil - Give Up, Kid!", "rGUKRoom01", 224, 416},
    {26, "GeskLuKest - The Rooms of Familiarity", "rGesk0", 288, 416},
    {27, "Wimbola - Mind - Switch", "rWimbola_0", 352, 416},
    {28, "gubbs - Bamboo Base", "rGubbStage1", 416, 416},
    {29, "nuldrap - ghost land", "nuldraproom1", 96, 512},
    {30, "tevra plim - tevra plim stage", "LSD1", 160, 512},
    {31, "tobb_varle - Alphabet Blocks", "rTobbStageTutorial", 224, 512},
    {32, "Teku Beku & Bexlin Quibwave - Into The Bruhcano", "rArea1", 288, 512},
    {33, "DuuD - A Walk Through Dreamland", "rDuud1", 352, 512},
    {34, "lintcup - VVVVVVamster", "rGlent1", 416, 512},
    {35, "Star stage 1", "rStarLevel1", 544, 512},
    {36, "Star stage 2", "rStarLevel2", 544, 416},
    {37, "Star stage 3", "rStarLevel3", 544, 320},
    {38, "Star stage 4", "rStarLevel4", 544, 224},
    {39, "Star stage 5", "rStarLevel5", 544, 128},
    {40, "Star stage 6", "rStarLevel6", 544, 32},
};
}  // namespace

// Builds the hub from shelves of blocks and one warp per table row. The room is not persistent, so
// it is set up afresh on each visit.
QLMR_ROOM(rTestHub) {
  r.width = 800;
  r.height = 608;
  r.persistent = false;
  for (double y : {64.0, 160.0, 256.0, 352.0, 448.0, 544.0}) {
    // The long shelf covers x = 64 to 480 and the short one 512 to 608, which leaves a gap one
    // block wide between them for moving from shelf to shelf.
    sfroom::blockRow(r, 64, y, 13);
    sfroom::blockRow(r, 512, y, 3);
  }
  // The lowest shelf starts at x = 64, so this block extends it to the left as the floor under the
  // player start and the save point, which share the cell above.
  r.place<objBlock>(32, 544);
  sfroom::placeNamed(r, "objPlayerStartHub", 32, 512);
  r.place<objSave>(32, 512);
  r.place<objWarp>(0, 448, [](objWarp& w) { w.roomTo = rLobbyGallery; });
  // Invisible and stretched over the whole room: the Kid is always inside it.
  sfroom::placeNamed(r, "objHighSpeedField", 0, 0, [](Instance& f) {
    f.visible = false;
    // For this room 800 / 32 = 25 and 608 / 32 = 19. The scale follows the room's size, so a
    // resized hub is still covered.
    f.image_xscale = room_width / 32;
    f.image_yscale = room_height / 32;
  });
  // Rows 0 to 34 land on the long shelves, five on the top one and six on each of the others; rows
  // 35 to 40 take one short shelf each.
  for (const TestWarpSpot& s : kTestWarps) {
    r.place<objTestWarp>(s.x, s.y, [s](objTestWarp& w) {
      w.stage = s.stage;
      w.title = s.title;
      // The name is resolved when the warp's code runs, so a misspelt room name in the table still
      // compiles.
      w.roomTo = room_get_index(s.room);
    });
  }
}

QLMR_ROOM(rDebugStars) {
  r.width = 800;
  r.height = 608;
  r.persistent = false;
  r.place<objPlayerStart>(160, 352);
  // The floor runs from x = 96 to 640, under the start, the save point and the whole row of stars.
  sfroom::blockRow(r, 96, 384, 17);
  r.place<objSave>(352, 352);
  // Star 0 stands at x = 192 and star 5 at 512. The number is captured by value because the code
  // is stored and outlives the loop variable.
  for (int k = 0; k < 6; ++k)
    r.place<objMirvoCrystalStar>(192 + 64.0 * k, 288, [k](objMirvoCrystalStar& s) { s.starNum = k; });
}

// The stage-clear screen's own room: empty, its colour never shows.
QLMR_ROOM(rStageClear) {
  r.width = 800;
  r.height = 608;
  r.colour = sf::rgb(128, 255, 255);
  // View and port have the same size, so the room is shown unscaled. The view's position is not
  // set here and keeps its default.
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].wview = 800;
  r.views[0].hview = 608;
  r.views[0].wport = 800;
  r.views[0].hport = 608;
}
