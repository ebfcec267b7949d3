// The two reward floors: the secret floor of fourteen loot boxes and the
// minigame floor with its arena. Block faces are room tiles; the block objects
// underneath are the solids (and draw only their shadows).
#include "assets/ids/cosmetics.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "hub/cosmetics/lootbox.h"
#include "hub/cosmetics/minigame.h"
#include "hub/cosmetics/minigame_balls.h"
#include "hub/cosmetics/star_camera.h"
#include "hub/hub_links.h"
#include "hub/lobby/lobby_blocks.h"
#include "hub/lobby/lobby_player.h"
#include "hub/lobby/lobby_decor.h"
#include "hub/lobby/npc.h"
#include "hub/lobby/rooms_build.h"
#include "hub/lobby/speed_orb.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

// The floor's drifting backdrop in slot 0.
void backdrop(RoomDef& r, int bg) {
  BackgroundDef& b = r.backgrounds[0];
  b.visible = true;
  b.index = bg;
  b.htiled = b.vtiled = true;
}

// Faces of a block of w by h 16-pixel cells, in the hotel's manner: a face with a lit edge.
void faceTiles(RoomDef& r, double x, double y, double w, double h, int top, int body) {
  hubroom::paint(r, x, y, w * 16, h * 16, body, hubroom::kFaceDepth);
  hubroom::paint(r, x, y, w * 16, std::min(4.0, h * 16), top, hubroom::kFaceDepth - 1);
}

// A solid of w by h 16-pixel cells with its faces.
Placement& hubSolid(RoomDef& r, int kind, double x, double y, double w, double h, int top, int body) {
  faceTiles(r, x, y, w, h, top, body);
  Placement& p = r.place_index(kind, x, y);
  p.xscale = w;
  p.yscale = h;
  return p;
}


}  // namespace

// ---- Secret floor -----------------------------------------------------------------------

QLMR_ROOM(rLobbyBonusFloor) {
  hubroom::hubRoom(r, 2256, 432, hubroom::rgb(28, 42, 64));
  backdrop(r, bMirvoBonusFloor);
  const int top = make_colour_rgb(214, 188, 255), body = make_colour_rgb(104, 86, 168);
  const int block = objMirvoSparkleShadowBlock::kIndex;
  const int platform = objMirvoSparklePlatform::kIndex;

  r.place<objPlayMusic>(16, -32, [](objPlayMusic& m) { m.BGM = musMirvoBonusFloor; });

  // The vault's walls: panelling low down, a gilt frieze, pilasters between the box
  // columns, and open bays between them where the drifting night shows through.
  using hubroom::paint;
  using hubroom::rgb;
  const int panel = rgb(58, 40, 96), gilt = rgb(232, 190, 92), dusk = rgb(44, 30, 74);
  paint(r, 32, 248, 2192, 72, panel);
  paint(r, 32, 244, 2192, 4, gilt, hubroom::kWallDepth - 3);
  paint(r, 32, 32, 2192, 14, gilt, hubroom::kWallDepth - 3);
  paint(r, 32, 46, 256, 198, dusk);  // the landing by the elevator
  paint(r, 1456, 46, 768, 198, dusk);  // the hall of the grand door
  for (double px = 312; px <= 1448; px += 160) {
    paint(r, px, 46, 16, 198, rgb(92, 66, 148), hubroom::kWallDepth - 1);
    paint(r, px - 4, 46, 24, 8, gilt, hubroom::kWallDepth - 2);
    paint(r, px - 4, 236, 24, 8, gilt, hubroom::kWallDepth - 2);
  }
  for (double px : {1520.0, 1680.0, 2100.0}) hubroom::picture(r, px, 110, 56, 72, gilt, rgb(112, 64, 160));
  paint(r, 1912, 196, 80, 124, gilt, hubroom::kWallDepth - 20);  // the grand door's arch
  paint(r, 1920, 204, 64, 116, rgb(30, 20, 52), hubroom::kWallDepth - 21);
  hubroom::picture(r, 96, 110, 96, 64, gilt, rgb(70, 120, 170));

  // The hall: floor (top at 320), ceiling, end walls; beams hang between the box columns.
  struct Cells {
    double x, y, w, h;
  };
  const Cells shell[] = {
      {0, 320, 48, 7},     {768, 320, 40, 7},    {1408, 320, 53, 7},   // floor
      {0, 0, 48, 2},       {768, 0, 40, 2},      {1408, 0, 53, 2},     // ceiling
      {0, 32, 2, 18},      {2224, 32, 2, 18},                          // end walls
      {288, 32, 2, 4},     {1440, 32, 2, 4},                           // the hall's pillars
      {464, 32, 2, 1},     {624, 32, 2, 1},      {784, 32, 2, 1},      // beams between the columns
      {944, 32, 2, 1},     {1104, 32, 2, 1},     {1264, 32, 2, 1},
      {1600, 32, 8, 2},    {1856, 32, 12, 2},                          // the grand door's vault
      {32, 304, 4, 1},                                                 // a step behind the elevator
      {1744, 32, 3, 1},    {2064, 32, 6, 1},                           // the vault's ribs
  };
  for (const Cells& c : shell) hubSolid(r, block, c.x, c.y, c.w, c.h, top, body);

  // Fourteen platforms six cells wide, in two rows; each box floats 32 pixels over its
  // platform, whose left end lies 48 pixels to the box's left.
  for (double py : {304.0, 176.0})
    for (double px : {352.0, 512.0, 672.0, 832.0, 992.0, 1152.0, 1312.0}) {
      faceTiles(r, px, py, 6, 0.5, top, body);
      Placement& p = r.place_index(platform, px, py);
      p.xscale = 6;
    }

  // The boxes by requirement: lower row left to right, then the upper row.
  struct Box {
    double x, y, hat, pet, need;
  };
  const Box boxes[] = {
      {400, 272, 0, -1, 1},   {560, 272, 1, -1, 2},   {720, 272, 2, -1, 3},   {880, 272, -1, 0, 4},
      {1040, 272, 3, -1, 6},  {1200, 272, 4, -1, 8},  {1360, 272, 5, -1, 10}, {400, 144, -1, 1, 12},
      {560, 144, 6, -1, 14},  {720, 144, 7, -1, 16},  {880, 144, -1, 2, 18},  {1040, 144, 8, -1, 21},
      {1200, 144, 9, -1, 24}, {1360, 144, -1, 3, 27},
  };
  for (const Box& b : boxes)
    r.place<objMirvoLootBox>(b.x, b.y, [b](objMirvoLootBox& box) {
      if (b.hat >= 0) box.hat_id = b.hat;
      if (b.pet >= 0) box.pet_id = b.pet;
      box.min_secret_amnt = b.need;
    });

  r.place<objFloorInitializer>(0, -16);
  r.place<objPlayerStartHub>(128, 288);
  r.place<objMirvoSpeedOrb>(224, 320);
  // Chandeliers: one over each box column, the rest hung lower in the grand door's hall.
  for (double cx = 400; cx <= 1360; cx += 160) r.place<objMirvoChandelier>(cx, 48);
  for (double cx : {1536.0, 1696.0, 1856.0, 2048.0, 2176.0}) r.place<objMirvoChandelier>(cx, 64);

  r.creation_code = [] { background_vspeed[0] = -0.5; };
  placeHubDoors(r, rLobbyBonusFloor);
}

// ---- Minigame floor ---------------------------------------------------------------------

QLMR_ROOM(rMinigameFloor) {
  hubroom::hubRoom(r, 1600, 1024, hubroom::rgb(36, 28, 60), false);  // the star camera scrolls it
  backdrop(r, bMirvoMinigameFloor);
  const int top = make_colour_rgb(255, 196, 140), body = make_colour_rgb(150, 84, 110);
  const int arenaTop = make_colour_rgb(200, 210, 240), arenaBody = make_colour_rgb(70, 80, 120);

  r.place<objPlayMusic>(16, -64, [](objPlayMusic& m) { m.BGM = musMirvoMinigameFloor; });

  // Walls: a warm lounge for the hub part, a gold room above, and the arena left open
  // to the drifting backdrop behind its court lines.
  using hubroom::paint;
  using hubroom::rgb;
  const int lounge = rgb(92, 52, 74), stripe = rgb(104, 60, 84), brass = rgb(226, 170, 84);
  paint(r, 0, 64, 896, 960, lounge);
  for (double sx = 40; sx < 896; sx += 48) paint(r, sx, 64, 16, 912, stripe, hubroom::kWallDepth - 1);
  for (double fy : {320.0, 688.0, 976.0}) paint(r, 32, fy - 60, 864, 4, brass, hubroom::kWallDepth - 3);
  paint(r, 864, 64, 544, 224, rgb(120, 84, 44));
  for (double sx = 872; sx < 1408; sx += 64) paint(r, sx, 64, 24, 224, rgb(136, 98, 52), hubroom::kWallDepth - 1);
  paint(r, 928, 560, 512, 4, brass, hubroom::kWallDepth - 3);
  paint(r, 928, 972, 512, 4, brass, hubroom::kWallDepth - 3);
  for (double cx = 992; cx < 1440; cx += 96) paint(r, cx, 564, 2, 408, rgb(60, 56, 104), hubroom::kWallDepth - 2);
  hubroom::picture(r, 400, 800, 64, 48, brass, rgb(60, 150, 90));
  hubroom::picture(r, 720, 800, 64, 48, brass, rgb(200, 80, 70));
  hubroom::picture(r, 1000, 120, 80, 56, brass, rgb(240, 181, 65));
  r.place<objPlayerStart>(384, 944);
  r.place<objFloorInitializer>(0, -48);
  r.place<objMirvoStarStageCam>(48, -64, [](objMirvoStarStageCam& c) { c.disable_objects = 0; });

  // The arena's fixtures.
  r.place<objMirvoMinigameTarget>(1504, 768);
  r.place<objMirvoMinigameButton>(1104, 976);
  r.place<objMirvoMinigameCannonController>(1008, 960);
  r.place<objMirvoMinigameHighscoreBoard>(584, 824);
  r.place<objMirvoMinigameCamZoomController>(0, -80);
  Placement& zoomOut = r.place<objMirvoMinigameCamZoomTrigger>(896, 560, [](objMirvoMinigameCamZoomTrigger& z) {
    z.zoom_out = 0;
  });
  zoomOut.xscale = 0.5;
  zoomOut.yscale = 13;
  Placement& zoomIn = r.place<objMirvoMinigameCamZoomTrigger>(928, 560);
  zoomIn.xscale = 0.5;
  zoomIn.yscale = 13;
  r.place<objMirvoMinigameLockWall>(896, 560).yscale = 13;
  // Point fields in front of the target, top to bottom 5, 10, 20, 10, 5; their edges are the bands'.
  struct Field {
    double y, h, points;
  };
  for (const Field& f : {Field{560, 3, 5}, Field{656, 2.5, 10}, Field{736, 2, 20}, Field{800, 2.5, 10},
                         Field{880, 3, 5}}) {
    double pts = f.points;
    r.place<objMirvoMinigamePointField>(1432, f.y, [pts](objMirvoMinigamePointField& p) {
      p.points_rewarded = pts;
    }).yscale = f.h;
  }
  // The arena's walls: floor, ceiling and the wall behind the target.
  struct Cells {
    double x, y, w, h;
  };
  for (const Cells& c : {Cells{928, 976, 42, 3}, Cells{928, 512, 42, 3}, Cells{1440, 560, 10, 26}})
    hubSolid(r, objMirvoMinigameWall::kIndex, c.x, c.y, c.w, c.h, arenaTop, arenaBody);
  for (double sx : {1280.0, 1312.0, 1344.0, 1376.0, 1408.0}) r.place<objMirvoMinigameSpike>(sx, 960);

  // The three score boxes, the board between them, and the crown's box in the upper room.
  struct ScoreBox {
    double x, hat, need;
  };
  for (const ScoreBox& b : {ScoreBox{584, 11, 1000}, ScoreBox{496, 10, 800}, ScoreBox{672, 12, 1200}})
    r.place<objMirvoMinigameLootBox>(b.x, 928, [b](objMirvoMinigameLootBox& box) {
      box.hat_id = b.hat;
      box.pet_id = -1;
      box.min_high_score = b.need;
    });
  r.place<objMirvoFullCompletionLootBox>(1120, 176, [](objMirvoFullCompletionLootBox& box) { box.hat_id = 13; });

  r.place<objMirvoSpeedOrb>(288, 896);
  r.place<objMirvoLeTrollNPC>(688, 256);

  // The sign tells the rules; its lines are picked once, on entering, by whether any round has scored.
  r.place<objMirvoNPC>(800, 976, [](objMirvoNPC& n) {
    n.npc_name = "Billy the Sign";
    n.idle_sprite = sprSpecialNPCBillyIdle;
    n.talking_sprite = sprSpecialNPCBillyTalk;
    n.letter_sfx = sndMirvoDialogSoundBilly;
    const char* rules[] = {
        "[Green Balls] reward you with points based on the target color that they hit. You can only interact with "
        "them using your body.",
        "[Golden Balls] reward you with 10 points each time you hit them. If you manage to juggle them till the end, "
        "you get a bonus of 100 points. You can interact with them using both your body and bullets.",
        "Lastly, you've got the [Spiky Balls]. These pointy troublemakers will deduct 10 points from your score every "
        "time you touch them. Make sure to avoid them whenever possible!",
        "And that pretty much covers the basics! Feel free to jump on the red button whenever you're ready.",
        "Have fun and best of luck!"};
    if (req(global.lobbyMinigameHighScore, 0))
      n.say({"Oh, hey, Kid! Welcome to the special zone!",
             "We've got all the good stuff down here. Food, drinks, the latest version of Fenkball Mania (Patent "
             "Pending), you name it!",
             "What's that? You've never played a game of Fenkball Mania (Patent Pending)? Don't sweat it, Kid, the "
             "rules are simple.",
             "There are 3 types of balls.", rules[0], rules[1], rules[2], rules[3], rules[4]});
    else
      n.say({"Wassup, Kid?", "Need to brush up on the rules of Fenkball Mania (Patent Pending)? I gotchu, buddy.",
             "Alright, so there are 3 types of balls.", rules[0], rules[1], rules[2], rules[3], rules[4]});
  });
  r.place<objMirvoNPC>(160, 208, [](objMirvoNPC& n) {
    n.npc_name = "Grey Face";
    n.idle_sprite = sprSpecialNPCTovoIdle;
    n.talking_sprite = sprSpecialNPCTovoTalk;
    n.letter_sfx = sndMirvoDialogSoundDefault;
    n.say({"You should try Tower of Ten Thousand Spikes some time, Kid. It's a fan game, and it's a long one.",
           "That unforgettable experience left me without any braincells or hair."});
  });
  r.place<objMirvoNPC>(368, 320, [](objMirvoNPC& n) {
    n.npc_name = "Corn Fanatic";
    n.idle_sprite = sprSpecialNPCGribIdle;
    n.talking_sprite = sprSpecialNPCGribTalk;
    n.letter_sfx = sndMirvoDialogSoundDefault;
    n.say({"Game", "Game Game Game Game Game Game Game Game Game Game Game Game Game Game"});
  }).xscale = -1;  // faces left
  r.place<objMirvoNPC>(104, 848, [](objMirvoNPC& n) {
    n.npc_name = "Ulvet";
    n.idle_sprite = sprSpecialNPCUlvetIdle;
    n.talking_sprite = sprSpecialNPCUlvetTalk;
    n.letter_sfx = sndMirvoDialogSoundDefault;
    n.say({"What is a game?", "A miserable little pile of needles!"});
  });

  // Camera areas (stretched by their code) and the triggers that pick them.
  struct Area {
    double x, y, xs, ys_placed, index, ys;
  };
  for (const Area& a : {Area{928, 512, 10.5, 0.75, 1, 8}, Area{0, 0, 14, 0.5, 2, 16}, Area{864, 0, 8.5, 0.5, 3, 5.25}}) {
    Area c = a;
    Placement& p = r.place<objMirvoStarCameraArea>(a.x, a.y, [c](objMirvoStarCameraArea& area) {
      area.index = c.index;
      area.image_yscale = c.ys;
    });
    p.xscale = a.xs;
    p.yscale = a.ys_placed;
  }
  struct Trigger {
    double x, y, xs, ys, index;
  };
  for (const Trigger& t : {Trigger{928, 560, 1, 13, 1}, Trigger{880, 560, 1, 13, -1}, Trigger{368, 928, 2, 1.5, -1},
                           Trigger{896, 96, 1, 3.09677, 3}, Trigger{848, 96, 1, 3, 2}, Trigger{176, 592, 4, 1.03226, 2},
                           Trigger{176, 656, 4, 1.03226, -1}}) {
    double i = t.index;
    Placement& p = r.place<objMirvoStarCameraTrigger>(t.x, t.y, [i](objMirvoStarCameraTrigger& c) { c.index = i; });
    p.xscale = t.xs;
    p.yscale = t.ys;
  }

  // The hub part and the upper room: 40 shadowed blocks and one without, in 16-pixel cells.
  const int shadowed = objMirvoBlockWithShadow::kIndex;
  for (const Cells& c : {Cells{208, 48, 36, 1},  Cells{256, 64, 9, 3},    Cells{448, 64, 3, 2},   Cells{784, 64, 9, 2},
                         Cells{752, 192, 6, 4},  Cells{656, 256, 6, 8},   Cells{512, 384, 9, 1},  Cells{416, 352, 6, 2},
                         Cells{304, 320, 7, 23}, Cells{592, 320, 4, 4},   Cells{176, 64, 2, 2},   Cells{128, 64, 3, 3},
                         Cells{112, 112, 1, 7},  Cells{128, 208, 3, 14},  Cells{80, 416, 3, 1},   Cells{64, 416, 1, 7},
                         Cells{32, 528, 9, 10},  Cells{304, 688, 4, 2},   Cells{416, 688, 21, 4}, Cells{752, 656, 2, 2},
                         Cells{784, 592, 3, 4},  Cells{832, 544, 3, 3},   Cells{880, 512, 3, 3},  Cells{32, 688, 1, 10},
                         Cells{32, 848, 7, 6},   Cells{144, 880, 4, 4},   Cells{208, 928, 7, 1},  Cells{304, 944, 1, 2},
                         Cells{304, 976, 39, 2}, Cells{544, 64, 2, 1},    Cells{848, 192, 5, 4},  Cells{928, 48, 24, 1},
                         Cells{1312, 64, 2.13333, 2}, Cells{1344, 96, 1.06667, 6}, Cells{1312, 192, 2, 2},
                         Cells{1280, 224, 2, 4}, Cells{928, 224, 2, 4},   Cells{960, 288, 20, 2}})
    hubSolid(r, shadowed, c.x, c.y, c.w, c.h, top, body);
  hubSolid(r, objMirvoBlockWithoutShadow::kIndex, 1024, 224, 12, 2, top, body);
  for (const Cells& c : {Cells{176, 624, 2, 1}, Cells{272, 624, 2, 1}, Cells{192, 752, 6, 1}, Cells{256, 400, 3, 1},
                         Cells{176, 288, 2, 1}, Cells{176, 208, 4, 1}, Cells{624, 256, 2, 1}}) {
    faceTiles(r, c.x, c.y, c.w, 0.5, top, body);
    Placement& p = r.place<objMirvoPlatform>(c.x, c.y);
    p.xscale = c.w;
  }

  r.creation_code = [] {
    background_hspeed[0] = -0.25;
    background_vspeed[0] = -0.25;
  };
  placeHubDoors(r, rMinigameFloor);
}
