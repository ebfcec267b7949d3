// The hotel's rooms: the reception, the gallery, floors 1 to 6 and the star
// floor. Each floor is one corridor from the elevator at its left end to its
// right wall, with the stage doors' spots kept clear of water and characters
// (the doors themselves are placed by the door machinery through
// placeHubDoors); the tall floors have a balcony reached by platforms.
#include "assets/ids/lobby.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "hub/hub_links.h"
#include "hub/lobby/lobby_blocks.h"
#include "hub/lobby/lobby_decor.h"
#include "hub/lobby/npc.h"
#include "hub/lobby/review.h"
#include "hub/lobby/rooms_build.h"
#include "stageflow/rooms_common.h"

using namespace engine;
using namespace hubroom;

namespace {

// The shell of a floor: wall paint, side walls, ceiling and the floor slab.
void shell(RoomDef& r, const Look& L, double ceiling, double floorTop, bool floorSlab = true) {
  wall(r, L, 32, r.width - 32, ceiling, floorTop);
  solid(r, L, 0, 0, 32, r.height);
  solid(r, L, r.width - 32, 0, 32, r.height);
  solid(r, L, 32, 0, r.width - 64, ceiling);
  if (floorSlab) solid(r, L, 32, floorTop, r.width - 64, r.height - floorTop);
}

// A solid laid as `pieces` equal blocks side by side, as the floors' counts of them go.
void solidRow(RoomDef& r, const Look& L, double x, double y, double w, double h, int pieces, int object) {
  const double step = w / pieces;
  for (int i = 0; i < pieces; ++i) solid(r, L, x + step * i, y, step, h, object);
}

int darker(int c, double f) {
  return rgb(static_cast<int>((c & 255) * f), static_cast<int>(((c >> 8) & 255) * f),
             static_cast<int>(((c >> 16) & 255) * f));
}

// A door's recess in the wall, trimmed in the floor's trim colour, so a floor reads
// as a hotel corridor around its doors.
void doorFrame(RoomDef& r, double x, double floorTop, const Look& L) {
  paint(r, x - 26, floorTop - 64, 52, 64, L.trim, kWallDepth - 30);
  paint(r, x - 22, floorTop - 60, 44, 60, darker(L.wainscot, 0.6), kWallDepth - 31);
}

// The reception host greets by how far the player has come.
void hostLines(objMirvoNPC& n) {
  n.npc_name = "Concierge";
  n.idle_sprite = sprSpecialNPCBartenderIdle;
  n.talking_sprite = sprSpecialNPCBartenderTalk;
  n.letter_sfx = sndMirvoDialogSoundBartender;
  n.lock_dir = 1;
  std::vector<std::string> lines;
  const double cleared = global.totalStagesCleared, secrets = global.totalSecretsFound,
               stars = global.totalCrystalStarsFound;
  if (truth(global.gameClear)) {
    lines = {"Welcome back, champion of the hotel!", "Every room, every star... the staff still talk about it.",
             "Your suite is always ready."};
  } else if (stars >= 6) {
    lines = {"All six crystal stars! The whole staff felt the building hum.",
             "The last door on the star floor should answer to you now.", "Go on. We'll keep the lights on."};
  } else if (stars >= 1) {
    lines = {"A crystal star! I haven't seen one shine like that in years.",
             "The star floor holds five more. Bring them home safe."};
  } else if (cleared >= 35) {
    lines = {"Every contest stage cleared? Remarkable!",
             "The star floor is where the real challenge waits now."};
  } else if (cleared >= 10) {
    lines = {"Back again? You've cleared " + string(cleared) + " stages already!",
             "The elevator can take you anywhere. Keep it up!"};
  } else if (cleared >= 1 || secrets >= 1) {
    lines = {"Welcome back! I heard you cleared a stage or two.",
             "Each floor has its own doors. Try the ones you haven't seen yet."};
  } else {
    lines = {"Welcome to the hotel! Every door upstairs leads to a contest stage.",
             "Take the elevator on the right to reach the floors.",
             "If you need anything, I'm always right here at the desk."};
  }
  for (size_t i = 0; i < lines.size(); ++i) ds_list_set(n.dialog_list, static_cast<double>(i), lines[i]);
}

}  // namespace

// ---- Reception ------------------------------------------------------------------------
// Warm wood and cream; the desk in the middle, sofas and plants, the gallery door at
// the left end and the elevator at the right.
QLMR_ROOM(rLobbyReception) {
  const Look L{rgb(236, 222, 196), rgb(228, 210, 180), rgb(128, 80, 52), rgb(92, 56, 34),
               rgb(112, 70, 44),  rgb(176, 120, 72),  rgb(150, 36, 48)};
  const double F = 368;
  hubRoom(r, 2000, 456, rgb(60, 36, 24));
  shell(r, L, 176, F);
  for (double x : {400.0, 880.0, 1240.0, 1720.0}) window(r, x, 208, 64, 72, rgb(92, 56, 34), rgb(150, 200, 230));
  for (double x : {560.0, 1400.0, 1560.0}) picture(r, x, 224, 48, 36, rgb(200, 160, 60), rgb(90, 130, 90));
  for (double x : {240.0, 720.0, 1080.0, 1320.0, 1640.0, 1960.0 - 200}) pillar(r, x, 184, F, rgb(210, 190, 160));
  // The front desk, with the host behind it.
  paint(r, 940, F - 40, 120, 40, rgb(120, 72, 40), kFurnitureDepth - 10);
  paint(r, 934, F - 46, 132, 8, rgb(176, 120, 72), kFurnitureDepth - 11);
  paint(r, 990, F - 58, 20, 12, rgb(220, 200, 80), kFurnitureDepth - 12);
  sofa(r, 580, F, 80, rgb(150, 36, 48));
  sofa(r, 1420, F, 80, rgb(150, 36, 48));
  for (double x : {200.0, 860.0, 1140.0, 1780.0}) plant(r, x, F, rgb(160, 100, 60), rgb(60, 130, 70));
  lamp(r, 700, F, rgb(80, 60, 40), rgb(250, 230, 170));
  lamp(r, 1300, F, rgb(80, 60, 40), rgb(250, 230, 170));

  basics(r, 1840, 336, 1110, F);
  npc(r, 300, F, "Aaron", 2, {"I'm sick of hearing my name butchered.", "It's pronounced A. A. Ron.", "*sigh*"});
  npc(r, 460, F, "Marigold", 3,
      {"The gallery through that door has a book for every stage.", "Stand under one and press up to read the judges."});
  npc(r, 620, F, "Timmy", 1, {"Hey there, come take a seat on this luxurious sofa.", "You won't regret it~ ;)"});
  npc(r, 780, F, "Bellhop Rudi", 4,
      {"Luggage? No luggage? Travelling light, I respect that.", "The elevator is at the far right end."}, -1);
  r.place<objMirvoNPC>(1000, F, hostLines);
  npc(r, 1200, F, "Nessa", 5, {"I came for one stage and stayed for thirty.", "The coffee here is suspiciously good."}, -1);
  npc(r, 1380, F, "Old Bertram", 6,
      {"In my day the doors didn't even have handles.", "You young folks have it easy. Mostly."});
  npc(r, 1540, F, "Pip", 7, {"Did you see the orb by the desk?", "Press up under it and you'll run like the wind!"},
      -1);
  r.place<objMirvoBillyTheSign>(1700, F);
  placeHubDoors(r, rLobbyReception);
}

// ---- Gallery --------------------------------------------------------------------------
// Five tiers of paintings, each with its review book floating below; platforms at the
// open ends climb from tier to tier.
QLMR_ROOM(rLobbyGallery) {
  const Look L{rgb(46, 42, 64), rgb(52, 48, 72), rgb(30, 28, 44), rgb(200, 170, 90),
               rgb(70, 62, 92), rgb(140, 120, 170), rgb(110, 30, 40)};
  const double floors[5] = {1368, 1128, 888, 648, 408};
  hubRoom(r, 1232, 1416, rgb(20, 18, 30));
  wall(r, L, 32, 1200, 48, 1368);
  solid(r, L, 0, 0, 32, 1416);
  solid(r, L, 1200, 0, 32, 1416);
  solid(r, L, 32, 0, 1168, 48);
  solid(r, L, 32, 1368, 1168, 48);
  // Tiers open at alternate ends: 1128 and 648 on the left, 888 and 408 on the right.
  for (int k = 1; k < 5; ++k) {
    const bool openLeft = k % 2 == 1;
    const double y = floors[k];
    if (openLeft)
      solid(r, L, 160, y, 1040, 16);
    else
      solid(r, L, 32, y, 1040, 16);
    // The climb from the tier below: two platforms in the open end.
    const double px = openLeft ? 48 : 1088;
    platform(r, L, px, y + 160, 96);
    platform(r, L, px, y + 80, 96);
    paint(r, 32, y + 16, 1168, 6, L.trim, kWallDepth - 3);
  }
  basics(r, 128, 1336, 208, 1368);
  // Paintings and their books, seven to a tier, stage 1 on the ground floor.
  int stage = 1;
  for (int k = 0; k < 5; ++k) {
    for (int i = 0; i < 7; ++i, ++stage) {
      const double x = 240 + 128 * i, f = floors[k];
      const int s = stage;
      r.place<objMirvoPainting>(x, f - 112, [s](objMirvoPainting& p) {
        p.stage_index = 36 - s;
        p.stage_name = "Null";
        p.creator_name = "By: Null";
      });
      r.place<objMirvoReviewBook>(x + 24, f - 40, [s](objMirvoReviewBook& b) { b.stage_index = 36 - s; });
      lamp(r, x + 88, f, rgb(200, 170, 90), rgb(255, 240, 200));
    }
  }
  npc(r, 1130, 1368, "Curator Ilse", 8,
      {"Every painting here belongs to a contest stage.", "The books below them hold what the judges thought.",
       "Press up under a book to read along."},
      -1);
  npc(r, 1040, 408, "Critic Osgood", 9,
      {"Up here the air is thin and the opinions are thick.", "I've read every review twice. Some three times."}, -1);
  placeHubDoors(r, rLobbyGallery);
}

// ---- Floor 1 --------------------------------------------------------------------------
// A frosty mint corridor with a strip of ice between two doors.
QLMR_ROOM(rLobbyFloor1) {
  const Look L{rgb(214, 238, 232), rgb(200, 230, 222), rgb(70, 120, 130), rgb(40, 80, 96),
               rgb(60, 100, 112),  rgb(150, 210, 220), rgb(40, 110, 140)};
  const double F = 368;
  hubRoom(r, 1200, 456, rgb(20, 40, 48));
  wall(r, L, 32, 1168, 176, F);
  solid(r, L, 0, 0, 32, 456);
  solid(r, L, 1168, 0, 32, 456);
  solid(r, L, 32, 0, 1136, 176);
  solid(r, L, 32, F, 768, 88);
  for (int i = 0; i < 3; ++i) {
    Placement& p = r.place<objMirvoIceBlockWithShadow>(800 + 32 * i, F);
    p.xscale = 2;
    paint(r, 800 + 32 * i, F, 32, 16, rgb(190, 240, 255), kFaceDepth);
  }
  solid(r, L, 800, F + 16, 96, 72);
  solid(r, L, 896, F, 272, 88);
  for (double x : {336.0, 480.0, 624.0, 768.0, 912.0, 1056.0}) doorFrame(r, x, F, L);
  for (double x : {392.0, 680.0, 968.0}) window(r, x, 200, 48, 56, rgb(40, 80, 96), rgb(230, 250, 255));
  for (double x : {552.0, 840.0}) picture(r, x - 16, 216, 32, 28, rgb(40, 80, 96), rgb(120, 180, 200));
  plant(r, 240, F, rgb(80, 120, 140), rgb(90, 170, 120));
  plant(r, 1110, F, rgb(80, 120, 140), rgb(90, 170, 120));
  basics(r, 128, 336, 232, F);
  npc(r, 408, F, "Frost", 10, {"Careful on the ice past the fourth door.", "I've slid into that wall more than once."});
  npc(r, 696, F, "Juniper", 11, {"This floor is always a little chilly.", "Good for thinking. Bad for toes."}, -1);
  npc(r, 1120, F, "Milo", 12,
      {"These last doors hold the newest stages.", "Or the oldest. I can never remember which end is which."}, -1);
  placeHubDoors(r, rLobbyFloor1);
}

// ---- Floor 2 --------------------------------------------------------------------------
// The spa floor: teal tiles and two sunken pools between the doors.
QLMR_ROOM(rLobbyFloor2) {
  const Look L{rgb(200, 232, 236), rgb(186, 224, 230), rgb(40, 130, 140), rgb(250, 250, 250),
               rgb(30, 110, 120),  rgb(120, 200, 200), rgb(30, 90, 110)};
  const double F = 560;
  const int noShadow = objMirvoBlockWithoutShadow::kIndex;
  hubRoom(r, 1600, 608, rgb(20, 50, 56));
  wall(r, L, 32, 1568, 328, F);
  solid(r, L, 0, 0, 32, 608, noShadow);
  solid(r, L, 1568, 0, 32, 608, noShadow);
  solidRow(r, L, 32, 0, 1536, 328, 10, noShadow);
  // The floor in pieces around the two pools (x 400-543 and 1008-1167, two cells deep).
  solid(r, L, 32, F, 368, 48, noShadow);
  solid(r, L, 400, F + 32, 144, 16, noShadow);
  solid(r, L, 544, F, 464, 48, noShadow);
  solid(r, L, 1008, F + 32, 160, 16, noShadow);
  solid(r, L, 1168, F, 400, 48, noShadow);
  for (double y : {F, F + 16}) {
    for (double x = 400; x < 544; x += 16) r.place<objMirvoWater>(x, y);
    for (double x = 1008; x < 1168; x += 16) r.place<objMirvoWater>(x, y);
  }
  paint(r, 396, F - 4, 152, 4, rgb(250, 250, 250), kFaceDepth - 2);
  paint(r, 1004, F - 4, 168, 4, rgb(250, 250, 250), kFaceDepth - 2);
  // Loungers and towels.
  for (double x : {200.0, 680.0, 888.0, 1304.0, 1496.0}) paint(r, x - 24, F - 14, 48, 6, rgb(240, 200, 120), kFurnitureDepth);
  for (double x : {368.0, 576.0, 784.0, 992.0, 1200.0, 1408.0}) doorFrame(r, x, F, L);
  for (double x : {440.0, 1060.0}) window(r, x, 360, 64, 72, rgb(250, 250, 250), rgb(150, 210, 250));
  for (double x : {660.0, 860.0, 1280.0}) plant(r, x + 30, F, rgb(250, 250, 250), rgb(50, 150, 110));
  basics(r, 128, 528, 256, F);
  npc(r, 680, F, "Coral", 13, {"The water's lovely today!", "Don't worry, you can always jump back out."});
  npc(r, 888, F, "Lifeguard Hank", 14, {"No running by the pool!", "...Fine, you can run. Just don't slip."}, -1);
  npc(r, 1304, F, "Wren", 15, {"I float, therefore I am.", "That's the whole philosophy. It's very relaxing."});
  npc(r, 1500, F, "Sunny", 16, {"Towels are complimentary.", "So are the compliments. You look great!"}, -1);
  placeHubDoors(r, rLobbyFloor2);
}

// ---- Floor 3 --------------------------------------------------------------------------
// The garden floor: green wallpaper, hanging foliage that drops leaves, and the
// panda's pool at the right.
QLMR_ROOM(rLobbyFloor3) {
  const Look L{rgb(206, 228, 186), rgb(192, 218, 170), rgb(96, 130, 70), rgb(60, 90, 44),
               rgb(90, 110, 60),   rgb(150, 180, 100), rgb(130, 90, 50)};
  const double F = 368;
  hubRoom(r, 1792, 456, rgb(30, 44, 24));
  wall(r, L, 32, 1760, 176, F);
  solid(r, L, 0, 0, 32, 456);
  solid(r, L, 1760, 0, 32, 456);
  solid(r, L, 32, 0, 1728, 176);
  solid(r, L, 32, F, 1088, 88);
  solid(r, L, 1120, 400, 192, 56);
  solid(r, L, 1312, F, 448, 88);
  for (double y : {368.0, 384.0})
    for (double x = 1120; x < 1312; x += 16) r.place<objMirvoWater>(x, y);
  // The panda's ledge over the pool's right end.
  platform(r, L, 1248, 336, 64);
  r.place<objMirvoPandaNPC>(1296, 336).xscale = -1;
  r.place<objOneTimeTrigger>(1136, 384, [](objOneTimeTrigger& t) { t.trg = 1; });
  r.instances.back().xscale = 5.5;
  r.instances.back().yscale = 0.5;
  // Foliage hanging from the ceiling, each with its leaf spawner.
  struct Leaves {
    double x, y, w, h;
    bool pink;
  };
  for (const Leaves& f : {Leaves{400, 176, 48, 32, false}, Leaves{720, 176, 32, 32, true}, Leaves{880, 176, 48, 48, false},
                          Leaves{1180, 176, 48, 32, true}, Leaves{1560, 176, 32, 32, false},
                          Leaves{1660, 176, 48, 32, false}}) {
    paint(r, f.x - 4, f.y, f.w + 8, f.h + 6, f.pink ? rgb(230, 140, 170) : rgb(70, 140, 60), kFurnitureDepth - 5);
    const bool pink = f.pink;
    Placement& s = r.place<objMirvoLeafSpawnerBlock>(f.x, f.y, [pink](objMirvoLeafSpawnerBlock& b) {
      if (pink) b.is_pink = 1;
    });
    s.xscale = f.w / 16;
    s.yscale = f.h / 16;
  }
  for (double x : {320.0, 480.0, 640.0, 800.0, 960.0, 1488.0}) doorFrame(r, x, F, L);
  for (double x : {232.0, 1056.0, 1640.0}) plant(r, x, F, rgb(130, 90, 50), rgb(60, 150, 60));
  for (double x : {552.0, 1400.0, 1600.0, 1700.0, 1080.0}) pillar(r, x, 184, F, rgb(170, 200, 150));
  window(r, 1190, 220, 64, 64, rgb(60, 90, 44), rgb(170, 220, 250));
  basics(r, 128, 336, 240, F);
  npc(r, 400, F, "Gardener Moss", 1, {"Mind the leaves, they fall when they please.", "Pink ones are my favourite."});
  npc(r, 1640, F, "Fern", 3, {"Did the panda tell you about the treasure?", "I'd think twice before diving in..."}, -1);
  placeHubDoors(r, rLobbyFloor3);
}

// ---- Floor 4 --------------------------------------------------------------------------
// The library floor: tall bookshelves, a reading balcony reached by platforms.
QLMR_ROOM(rLobbyFloor4) {
  const Look L{rgb(120, 70, 60), rgb(112, 64, 54), rgb(70, 40, 30), rgb(210, 170, 90),
               rgb(80, 48, 36),  rgb(150, 100, 60), rgb(60, 70, 120)};
  const double F = 752, B = 560;
  hubRoom(r, 1504, 800, rgb(36, 20, 16));
  shell(r, L, 64, F);
  // The balcony and the climb to it from both ends of its underside.
  solid(r, L, 400, B, 704, 16);
  platform(r, L, 280, 672, 96);
  platform(r, L, 168, 592, 96);
  platform(r, L, 1128, 672, 96);
  platform(r, L, 1240, 600, 96);
  paint(r, 400, B - 6, 704, 6, L.trim, kFaceDepth - 2);
  // Bookshelves: a frame with rows of coloured spines.
  for (double x : {96.0, 440.0, 620.0, 800.0, 980.0, 1380.0}) {
    Placement& shade = r.place<objMirvoShadowBlock>(x - 4, B - 172);
    shade.xscale = 72.0 / 16;
    shade.yscale = 168.0 / 16;
    paint(r, x - 4, B - 172, 72, 168, rgb(70, 40, 30), kFurnitureDepth + 30);
    for (int row = 0; row < 4; ++row)
      for (int b = 0; b < 8; ++b)
        paint(r, x + 2 + 8 * b, B - 166 + 40 * row, 6, 34, rgb(80 + 20 * ((b + row) % 5), 60 + 30 * (b % 3), 60 + 25 * row),
              kFurnitureDepth + 29);
  }
  for (double x : {352.0, 544.0, 736.0, 928.0, 1120.0, 1312.0}) doorFrame(r, x, F, L);
  // The balcony's pillars, and pictures between them.
  for (double x : {400.0, 592.0, 784.0, 976.0, 1080.0}) pillar(r, x, B + 16, F, rgb(140, 90, 70));
  for (double x : {496.0, 688.0, 880.0, 1216.0, 1400.0}) picture(r, x - 20, F - 160, 40, 32, rgb(210, 170, 90), rgb(60, 80, 60));
  paint(r, 600, 140, 300, 120, rgb(70, 40, 30), kWallDepth - 20);
  window(r, 610, 150, 280, 100, rgb(210, 170, 90), rgb(40, 50, 90));
  lamp(r, 1430, F, rgb(210, 170, 90), rgb(255, 230, 160));
  basics(r, 128, 720, 232, F);
  npc(r, 448, F, "Librarian Vell", 2, {"Shh! ...Oh, it's you. Welcome.", "The balcony has the comfiest chairs."});
  npc(r, 832, F, "Quill", 4, {"I'm writing a book about the stages on this floor.", "Chapter one: ouch."}, -1);
  npc(r, 1216, F, "Dusty", 5, {"Some of these books haven't been opened in years.", "I'm keeping them company."});
  npc(r, 1420, F, "Professor Pell", 6, {"Jumping is simply falling, delayed.", "Write that down."}, -1);
  npc(r, 560, B, "Reader Ada", 7, {"You climbed all the way up here?", "Then you've earned a quiet moment."});
  npc(r, 980, B, "Tobias", 8, {"From up here you can see every door on the floor.", "Well, the tops of them."}, -1);
  placeHubDoors(r, rLobbyFloor4);
}

// ---- Floor 5 --------------------------------------------------------------------------
// The music floor: violet walls, stage lights, pillars casting their shade.
QLMR_ROOM(rLobbyFloor5) {
  const Look L{rgb(110, 80, 150), rgb(100, 72, 140), rgb(50, 30, 80), rgb(240, 190, 80),
               rgb(60, 40, 90),   rgb(170, 130, 220), rgb(180, 50, 100)};
  const double F = 368;
  hubRoom(r, 1808, 456, rgb(24, 14, 36));
  shell(r, L, 176, F);
  for (double x : {368.0, 592.0, 816.0, 1040.0, 1264.0, 1488.0}) doorFrame(r, x, F, L);
  for (double x : {460.0, 684.0, 908.0, 1132.0, 1356.0, 1580.0}) pillar(r, x + 8, 184, F, rgb(150, 120, 190));
  for (double x : {250.0, 700.0, 1150.0, 1600.0}) {
    paint(r, x, 184, 10, 30, rgb(40, 40, 40), kFurnitureDepth);
    paint(r, x - 6, 212, 22, 10, rgb(250, 240, 180), kFurnitureDepth - 1);
  }
  // A little stage with a piano at the right end.
  paint(r, 1560, F - 16, 200, 16, rgb(90, 50, 30), kFurnitureDepth);
  paint(r, 1680, F - 52, 56, 36, rgb(20, 20, 24), kFurnitureDepth - 1);
  paint(r, 1684, F - 30, 48, 6, rgb(240, 240, 240), kFurnitureDepth - 2);
  basics(r, 128, 336, 240, F);
  npc(r, 480, F, "Melody", 9, {"La la laaa~", "Sorry, I practise wherever I can."});
  npc(r, 704, F, "Drummer Kit", 10, {"Every stage has its own rhythm.", "Find the beat and the jumps come easy."}, -1);
  npc(r, 928, F, "Harmony", 11, {"I only hum in major keys.", "It keeps the mood bright around here."});
  npc(r, 1152, F, "Bass", 12, {"...", "...Nice shoes."}, -1);
  npc(r, 1376, F, "Conductor Leo", 13, {"Tempo, tempo!", "A good run is like a good song: no wasted notes."});
  npc(r, 1620, F, "Rosalind", 14, {"The piano is out of tune.", "I think it prefers it that way."}, -1);
  placeHubDoors(r, rLobbyFloor5);
}

// ---- Floor 6 --------------------------------------------------------------------------
// The observatory floor: a night-blue hall under a skylight of floating stars, with a
// viewing gallery up the platforms.
QLMR_ROOM(rLobbyFloor6) {
  const Look L{rgb(34, 40, 80), rgb(40, 46, 90), rgb(24, 26, 56), rgb(220, 200, 120),
               rgb(40, 44, 84), rgb(110, 120, 200), rgb(80, 60, 140)};
  const double F = 752, B = 560;
  hubRoom(r, 1120, 800, rgb(8, 10, 24));
  shell(r, L, 64, F);
  solid(r, L, 560, B, 400, 16);
  platform(r, L, 440, 672, 96);
  platform(r, L, 360, 600, 96);
  paint(r, 120, 96, 880, 300, rgb(14, 16, 40), kWallDepth - 10);
  const double stars[17][2] = {{160, 140}, {240, 220}, {320, 120}, {400, 300}, {480, 180}, {560, 110},
                               {620, 260}, {700, 160}, {780, 320}, {860, 200}, {940, 130}, {200, 420},
                               {520, 440}, {840, 430}, {300, 520}, {660, 500}, {960, 480}};
  for (const auto& s : stars) r.place<objMirvoFloatingStar>(s[0], s[1]);
  for (double x : {336.0, 496.0, 656.0, 816.0, 976.0}) doorFrame(r, x, F, L);
  // A telescope on the viewing gallery.
  paint(r, 880, B - 40, 8, 40, rgb(180, 180, 200), kFurnitureDepth);
  paint(r, 860, B - 56, 48, 12, rgb(200, 190, 140), kFurnitureDepth - 1);
  for (double x : {576.0, 896.0}) lamp(r, x, F, rgb(120, 120, 160), rgb(200, 220, 255));
  basics(r, 128, 720, 232, F);
  npc(r, 416, F, "Stargazer Nova", 15, {"The stars up there never stop moving.", "Neither should you!"});
  npc(r, 736, F, "Orion", 16, {"These first doors hold the first stages of the contest.", "A fine place to begin."},
      -1, true);
  npc(r, 1050, F, "Luna", 1, {"Shh, I'm counting stars.", "...Seventeen. Always seventeen."}, -1);
  placeHubDoors(r, rLobbyFloor6);
}

// ---- Star floor -----------------------------------------------------------------------
// Five tiers under the night sky, from the grand door at the bottom to the final door
// at the top, joined by platforms on alternating sides.
QLMR_ROOM(rStarFloor) {
  const Look L{rgb(20, 18, 40), rgb(24, 22, 48), rgb(16, 14, 32), rgb(200, 180, 255),
               rgb(60, 56, 110), rgb(170, 160, 240), rgb(90, 80, 160)};
  const int noShadow = objMirvoBlockWithoutShadow::kIndex;
  hubRoom(r, 1392, 1600, rgb(6, 6, 18), false);
  paint(r, 32, 32, 1328, 1456, L.wall);
  // A painted sky: faint bands and a field of small stars, the same every visit.
  for (int b = 0; b < 6; ++b) paint(r, 32, 120 + 240 * b, 1328, 90, b % 2 ? rgb(28, 24, 58) : rgb(34, 26, 66), kWallDepth - 1);
  auto hash = [](unsigned v) {
    v ^= v >> 16;
    v *= 0x7feb352du;
    v ^= v >> 15;
    v *= 0x846ca68bu;
    return v ^ (v >> 16);
  };
  for (unsigned i = 0; i < 420; ++i) {
    const double sx = 40 + hash(2 * i + 1) % 1310, sy = 40 + hash(2 * i + 2) % 1440;
    const double size = i % 7 == 0 ? 4 : 2;
    paint(r, sx, sy, size, size, i % 5 == 0 ? rgb(255, 230, 150) : rgb(220, 220, 255), kWallDepth - 2);
  }
  solid(r, L, 0, 0, 32, 1600, noShadow);
  solid(r, L, 1360, 0, 32, 1600, noShadow);
  solidRow(r, L, 32, 0, 1328, 32, 8, noShadow);
  solidRow(r, L, 32, 1488, 1328, 112, 16, noShadow);
  // Tiers: 1216 from the right, 896 from the left, 464 from the right, 224 from the left.
  solidRow(r, L, 280, 1216, 870, 16, 10, noShadow);
  solidRow(r, L, 250, 896, 870, 16, 10, noShadow);
  solidRow(r, L, 300, 464, 830, 16, 10, noShadow);
  solidRow(r, L, 450, 224, 500, 16, 6, noShadow);
  for (double y : {1216.0, 896.0, 464.0, 224.0}) paint(r, 240, y + 16, 920, 3, L.trim, kWallDepth - 3);
  // The lowest tier's carpet leads from the grand door to the star doors.
  paint(r, 32, 1478, 1328, 10, L.carpet, kFurnitureDepth);
  for (double y : {1400.0, 1312.0}) platform(r, L, 1170, y, 96);
  for (double y : {1136.0, 1056.0, 976.0}) platform(r, L, 150, y, 96);
  for (double y : {816.0, 736.0, 656.0, 576.0, 512.0}) platform(r, L, 1160, y, 96);
  for (double y : {384.0, 304.0}) platform(r, L, 330, y, 96);
  // A patch of ice set into the lowest floor.
  Placement& ice = r.place<objMirvoIceBlockWithShadow>(760, 1488);
  ice.xscale = 4;
  paint(r, 760, 1488, 64, 16, rgb(190, 240, 255), kFaceDepth - 2);
  const double stars[9][2] = {{120, 200}, {300, 120}, {1000, 150}, {1200, 300}, {160, 700},
                              {560, 620}, {900, 700}, {700, 1000}, {1100, 1050}};
  for (const auto& s : stars) r.place<objMirvoFloatingStar>(s[0], s[1]);
  paint(r, 1200, 1150, 64, 40, rgb(70, 140, 60), kFurnitureDepth);
  r.place<objMirvoLeafSpawnerBlock>(1200, 1150).xscale = 4;
  paint(r, 80, 820, 48, 48, rgb(230, 140, 170), kFurnitureDepth);
  Placement& pink = r.place<objMirvoLeafSpawnerBlock>(80, 820, [](objMirvoLeafSpawnerBlock& b) { b.is_pink = 1; });
  pink.xscale = pink.yscale = 3;
  basics(r, 144, 1456, 240, 1488);
  sfroom::placeNamed(r, "objMirvoStarStageCam", 0, 0);
  r.place<objMirvoNPC>(320, 1488, [](objMirvoNPC& n) {
    n.npc_name = "Sans Undertale";
    n.idle_sprite = sprSpecialNPCSansIdle;
    n.talking_sprite = sprSpecialNPCSansTalk;
    n.letter_sfx = sndMirvoDialogSoundSans;
    n.text_font = fComicSans;
    n.lock_dir = 1;
    ds_list_set(n.dialog_list, 0, std::string("* heya. those doors lead to the star stages."));
    ds_list_set(n.dialog_list, 1,
                std::string("* bring back all six crystal stars and the big door up top might open up."));
  });
  placeHubDoors(r, rStarFloor);
}
