// The card court: four platforming rooms that share a frame (start and bed
// on the middle ledge, the crown low on the right, the door low on the left),
// the joker's single trick and the queen's audience. Card spikes ('u d l r'
// are half-size ones at the cell's base) and walls are the grid.
#include <string>
#include <vector>

#include "assets/ids/dream_gim.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/dream/beds.h"
#include "stages/dream/gim/cards.h"
#include "stages/dream/room_look.h"
#include "stages/stage_map.h"

using namespace engine;
using namespace dream;

namespace {

// A half-size card spike at its offset in the cell.
stagemap::Mark half(char ch, int object, double dx, double dy) {
  stagemap::Mark m{ch, object, dx, dy};
  m.xs = m.ys = 0.5;
  return m;
}

const std::vector<stagemap::Mark> kCardMarks = {
    {'^', obj_dorvimma_sUp::kIndex},
    {'v', obj_dorvimma_sDown::kIndex},
    {'<', obj_dorvimma_sLeft::kIndex},
    {'>', obj_dorvimma_sRight::kIndex},
    half('u', obj_dorvimma_sUp::kIndex, 8, 16),
    half('d', obj_dorvimma_sDown::kIndex, 8, 0),
    half('l', obj_dorvimma_sLeft::kIndex, 16, 8),
    half('r', obj_dorvimma_sRight::kIndex, 0, 8),
};

void cardMusic(RoomDef& r) { sectionMusic(r, Section::Cards, 0, 0); }

// The shared frame of the four platforming rooms.
// `doorYo` is the door's rise (the king room's door waits 800 px up).
void cardFrame(RoomDef& r, const std::vector<std::string>& map, double crownX = 688, double crownY = 464,
               double doorYo = 0) {
  dreamRoom(r, Section::Cards, {});
  stagemap::build(r, map, look(Section::Cards).tiles, kCardMarks);
  startWithBed(r, Section::Cards, 400, 288);
  r.place<objSaveBlocker>(352, 288);
  if (doorYo != 0) r.place<obj_dorvimma_door>(128, 528, [doorYo](obj_dorvimma_door& d) { d.yo = doorYo; });
  else r.place<obj_dorvimma_door>(128, 528);
  r.place<obj_dorvimma_crown>(crownX, crownY);
  cardMusic(r);
}

// A closed frame of four stretched blocks under the wall tiles.
void fourWalls(RoomDef& r) {
  dreamRoom(r, Section::Cards, {});
  struct Wall {
    double x, y, xs, ys;
  };
  for (Wall w : {Wall{0, 0, 25, 1}, Wall{0, 576, 25, 1}, Wall{0, 32, 1, 17}, Wall{768, 32, 1, 17}}) {
    Placement& b = r.place<objBlock>(w.x, w.y);
    b.xscale = w.xs;
    b.yscale = w.ys;
    for (int i = 0; i < static_cast<int>(w.xs * w.ys); ++i) {
      TileDef t;
      t.background = look(Section::Cards).tiles;
      t.x = w.x + 32.0 * (w.xs > 1 ? i : 0);
      t.y = w.y + 32.0 * (w.ys > 1 ? i : 0);
      t.depth = stagemap::kTileDepth;
      r.tiles.push_back(t);
    }
  }
}

}  // namespace

// Three gravity cells shown as jack cards: the floor one turns the room over.
QLMR_ROOM(rTibboVisuals_1_Ebbo) {
  cardFrame(r, {
      "#########################",  //
      "#ddddddddddddddddddddvvv#",  //
      "#r.l#########r.....l###r#",  //
      "#ru.vvvvvvvvvuuuu...vvvl#",  //
      "#r#r..<##########>...<#>#",  //
      "#>v..u.vvvvvvvvv....u..<#",  //
      "#>..<#>....####>....#>..#",  //
      "#..^^................^^.#",  //
      "#..##................##.#",  //
      "#.........^.............#",  //
      "#.........#####.........#",  //
      "#.....................^.#",  //
      "#.....................#.#",  //
      "#.......................#",  //
      "#.....................^^#",  //
      "#..................######",  //
      "#.......................#",  //
      "#^....^^...^^...^^..^...#",  //
      "#########################",  //
               });
  r.place<obj_dorvimma_gravcontrol>(32, 0);
  for (auto [ax, ay] : {std::pair{416.0, 560.0}, std::pair{280.0, 16.0}, std::pair{752.0, 336.0}})
    r.place<objRotateKidUpFenk>(ax, ay);
}

// Two queens turn over each other; as the diamonds show, the red spikes come
// out of the walls and the black ones go in.
QLMR_ROOM(rTibboVisuals_2_Fenk) {
  cardFrame(r,
            {
      "#########################",  //
      "#ddddddddddddddddddddddd#",  //
      "#rl###r...l###r...<###r.#",  //
      "#ruddduuu..vvv..uuuvvv..#",  //
      "#r#######r......######r.#",  //
      "#>vvvvvvv.......vvvvv^..#",  //
      "#>....#>.............#>.#",  //
      "#>.^..................^.#",  //
      "#>.#..................#.#",  //
      "#.........^.............#",  //
      "#.........#####.........#",  //
      "#...^^..................#",  //
      "#...##..................#",  //
      "#.......................#",  //
      "#.......................#",  //
      "#.......................#",  //
      "#...................#####",  //
      "#^^...^^^..^^...^^..^^^^#",  //
      "#########################",  //
            },
            752, 496);
  r.place<objSaveBlocker>(432, 288);
  r.place<objFenkNoSave>(448, 288);
  r.place<obj_dorvimma_queencontrol>(32, 0);
  for (auto [qx, qy] : {std::pair{608.0, 352.0}, std::pair{464.0, 352.0}, std::pair{32.0, 464.0}})
    r.place<obj_dorvimma_queenofclubs>(qx, qy);
  for (auto [qx, qy] : {std::pair{256.0, 240.0}, std::pair{544.0, 352.0}, std::pair{288.0, 48.0}})
    r.place<obj_dorvimma_queenofdiamonds>(qx, qy);
  for (auto [sx, sy] : {std::pair{544.0, 416.0}, std::pair{736.0, 512.0}, std::pair{544.0, 256.0}, std::pair{480.0, 288.0}})
    r.place<obj_dorvimma_sUpred>(sx, sy);
  r.place<obj_dorvimma_sUpblack>(288, 528);
  r.place<obj_dorvimma_sLeftblack>(480, 288);
  r.place<obj_dorvimma_sLeftblack>(48, 288);
  r.place<obj_dorvimma_sRightred>(48, 448);
  r.place<obj_dorvimma_sRight_CrownFly>(448, 192);
}

// One card and one chance: touched, it sends the door in from far right.
QLMR_ROOM(rTibboVisuals_2_Joker) {
  fourWalls(r);
  r.place<obj_dorvimma_joker>(400, 304);
  r.place<obj_dorvimma_door>(2592, 512, [](obj_dorvimma_door& d) { d.image_index = 1; });
  r.place<obj_dorvimma_crownbow>(80, 544);
  r.place<objPlayerStart>(80, 544);
  cardMusic(r);
}

// Kings slide the card blocks and every spike while the Kid touches one.
QLMR_ROOM(rTibboVisuals_3_Durbi) {
  cardFrame(r, {
      "#########################",  //
      "#ddddddddddddddddddvvvvv#",  //
      "#r.l#########r.....l###r#",  //
      "#ru.vvvvvvvvvuuuu...vvvl#",  //
      "#r#>..<##########>...<#>#",  //
      "#>v..u.vvv.uu^^.....^..<#",  //
      "#>..<#.....####.....#...#",  //
      "#..^^................^^.#",  //
      "#..##................##.#",  //
      "#.........^.............#",  //
      "#.........#####.........#",  //
      "#.....................^.#",  //
      "#.....................#.#",  //
      "#.......................#",  //
      "#.....................^.#",  //
      "#..................######",  //
      "#.......................#",  //
      "#^^...^^...^^.^^....^...#",  //
      "#########################",  //
               },
            688, 464, -800);
  r.place<obj_dorvimma_kingcontrol>(32, 0);
  r.place<obj_dorvimma_kingcontroldoor>(48, 0);
  r.place<obj_dorvimma_kingofheartsdoor>(144, 88);
  r.place<obj_dorvimma_kingofheartsdoor>(-152, -64);
  r.place<obj_dorvimma_block>(224, 448, [](obj_dorvimma_block& b) { b.yo = -48; });
  r.place<obj_dorvimma_block>(224, 576, [](obj_dorvimma_block& b) { b.xo = 64; });
  r.place<obj_dorvimma_block>(464, 576, [](obj_dorvimma_block& b) { b.xo = 128; });
  r.place<obj_dorvimma_block>(614, 448, [](obj_dorvimma_block& b) { b.yo = -128; });
  r.place<obj_dorvimma_block>(608, 224, [](obj_dorvimma_block& b) {
    b.depth = -2;
    b.sprite_index = spr_dorvimma_blockoriginal;
  });
  struct Spike {
    int kind;
    double x, y, scale, depth, xo, yo;
    int sprite;
  };
  const int sR = obj_dorvimma_sRight::kIndex, sL = obj_dorvimma_sLeft::kIndex, sU = obj_dorvimma_sUp::kIndex,
            sD = obj_dorvimma_sDown::kIndex;
  const Spike spikes[] = {
      {sR, 512, 288, 1, 1000001, -32, 0, spr_dorvimma_sRightred},
      {sD, 614, 480, 1, 0, 0, -128, spr_dorvimma_sDownred},
      {sU, 614, 416, 1, 0, 0, -128, spr_dorvimma_sUpred},
      {sU, 630, 448, 1, 1000001, 0, -128, spr_dorvimma_sUpred},
      {sR, 256, 448, 1, 0, 0, -48, spr_dorvimma_sRightred},
      {sU, 224, 416, 1, 0, 0, -48, spr_dorvimma_sUpred},
      {sL, 448, 128, 1, -1, -192, 0, spr_dorvimma_sLeftred},
      {sR, 624, 216, 0.5, 1000001, 0, 48, spr_dorvimma_sRightred},
      {sL, 608, 216, 0.5, 1000001, 0, 48, spr_dorvimma_sLeftred},
      {sL, 480, 260, 0.5, 1000001, 0, -48, spr_dorvimma_sLeftred},
      {sR, 496, 260, 0.5, 1000001, 0, -48, spr_dorvimma_sRightred},
      {sR, 352, 368, 1, 1000001, 0, 0, -1},
      {sL, 288, 368, 1, 1000001, 0, 0, -1},
      {sL, 320, 496, 1, 1000001, 0, 0, -1},
      {sL, 256, 384, 1, 1000001, 0, 0, -1},
      {sD, 224, 576, 1, 1000001, 0, 0, -1},
      {sR, 416, 480, 1, 1000001, 0, 0, -1},
      {sU, 566, 416, 1, 1000001, 0, 0, -1},
      {sL, 576, 96, 1, 1000001, 0, 0, -1},
  };
  for (const Spike& s : spikes) {
    Placement& p = r.place_index(s.kind, s.x, s.y);
    p.xscale = p.yscale = s.scale;
    p.code = [s](Instance& i) {
      auto& o = dynamic_cast<CardOffsets&>(i);
      if (s.depth != 0) i.depth = s.depth;
      o.xo = s.xo;
      o.yo = s.yo;
      if (s.sprite >= 0) i.sprite_index = s.sprite;
    };
  }
  for (double kx : {392.0, 344.0, 296.0})
    r.place<obj_dorvimma_kingofhearts>(kx, 144, [](obj_dorvimma_kingofhearts& k) { k.image_angle = 90; });
  for (auto [kx, ky] : {std::pair{176.0, 304.0}, std::pair{80.0, 400.0}, std::pair{560.0, 176.0}, std::pair{720.0, 240.0},
                        std::pair{208.0, 528.0}, std::pair{496.0, 528.0}, std::pair{680.0, 456.0}})
    r.place<obj_dorvimma_kingofhearts>(kx, ky);
}

// Each ace, touched once, flips every toggle spike of the room.
QLMR_ROOM(rTibboVisuals_4_Dulva) {
  cardFrame(r, {
      "#########################",  //
      "#dddddddddddddvvvvvvvvvv#",  //
      "#rl##rl##rl##rl##rl##r.<#",  //
      "#ruvvu.vv..uuuu..u..u.u<#",  //
      "#r#><#><#><####><#>.#>#>#",  //
      "#>..u^^^^.......^...^...#",  //
      "#...#####.......#...#...#",  //
      "#..^.^..............^.^.#",  //
      "#..#.#..............#.#.#",  //
      "#.........^.............#",  //
      "#.........#####.........#",  //
      "#.......................#",  //
      "#.#.#.................#.#",  //
      "#.......................#",  //
      "#.......................#",  //
      "#..................######",  //
      "#.......................#",  //
      "#^^...^^....^^....^^....#",  //
      "#########################",  //
               });
  r.place<objSaveBlocker>(432, 288);
  r.place<objFenkNoSave>(448, 288);
  r.place<obj_dorvimma_togglespikesprites>(32, 40);
  struct Ace {
    double x, y, scale, angle;
  };
  // The one over the landing below the crown's ledge is met first; the rest
  // hang clear of the way back along the floor.
  for (Ace a : {Ace{496, 528, 1, 0}, Ace{560, 176, 1, 0}, Ace{656, 400, 1, 0}, Ace{336, 400, 1, 0}, Ace{240, 400, 1, 0},
                Ace{624, 240, 1, 0}, Ace{464, 400, 0.5, 0}, Ace{560, 400, 0.5, 0},
                Ace{272, 432, 0.5, 0}, Ace{720, 304, 0.25, 0}, Ace{96, 336, 0.75, 90}}) {
    Placement& p = r.place<obj_dorvimma_aceofspades>(a.x, a.y);
    p.xscale = p.yscale = a.scale;
    p.angle = a.angle;
  }
  // Lit toggle spikes bar the floor on the way back until an ace turns them
  // off; the empty ones, lit from then on, lie behind the Kid.
  for (double ux : {256.0, 288.0, 320.0, 352.0, 640.0, 672.0, 704.0, 736.0}) r.place<objToggleSpike_Up>(ux, 544);
  for (auto [ux, uy] : {std::pair{608.0, 448.0}, std::pair{640.0, 448.0}, std::pair{704.0, 448.0},
                        std::pair{736.0, 448.0}, std::pair{704.0, 352.0}, std::pair{64.0, 352.0},
                        std::pair{128.0, 352.0}})
    r.place<objToggleSpike_UpEmpty>(ux, uy);
  for (double dx : {352.0, 384.0, 416.0}) r.place<objToggleSpike_Down>(dx, 352);
  for (double dx : {256.0, 288.0, 448.0}) r.place<objToggleSpike_DownEmpty>(dx, 352);
  r.place<objToggleSpike_Left>(672, 384);
  r.place<objToggleSpike_Left>(32, 384);
  r.place<objToggleSpike_Right>(96, 384);
  r.place<objToggleSpike_Right>(160, 384);
}

// The queen speaks, the sword falls, the stage goes on.
QLMR_ROOM(rTibboVisuals_4_Queen) {
  fourWalls(r);
  Placement& queen = r.place<obj_dorvimma_her>(416, 256);
  queen.xscale = queen.yscale = 10;
  r.place<obj_dorvimma_sword>(96, 0);
  r.place<objSaveBlocker>(64, 576);
  r.place<objSaveBlocker>(96, 576);
  r.place<obj_dorvimma_crownbow>(80, 544);
  r.place<objPlayerStart>(80, 544);
}
