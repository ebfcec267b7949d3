// Nothing parked: the reach check finds what a sealed strip, a block or a slot
// too low for the Kid keeps from him, and every room of the game holds no
// hazard, item, save or switch out of his reach but those declared here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/path.h"
#include "engine/fixture.h"
#include "final/blocks/eyes.h"
#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_cannon.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazards_fixture.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/dream/gim/blocks.h"
#include "stages/elbrom/waters.h"
#include "stages/guk/blocks.h"
#include "stages/guk/finale.h"
#include "stages/mabbock/ice.h"
#include "stages/osvik/keys.h"
#include "stages/tavlo/blocks.h"
#include "stages/trelk/shadow.h"
#include "stages/tulmo/enemies.h"
#include "tools/route/reach.h"

using namespace engine;

namespace {

class Reach : public hz::Test {};

std::set<std::string> parkedAt(const route::ReachReport& rep) {
  std::set<std::string> out;
  for (const route::Parked& p : rep.parked)
    out.insert(p.kind + " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
  return out;
}

template <class T>
void wall(RoomDef& r, double x, double y, double cellsWide, double cellsHigh) {
  Placement& p = r.place<T>(x, y);
  p.xscale = cellsWide;
  p.yscale = cellsHigh;
}

// A floor with a sealed band under it, a block holding a refresher, a slot
// one pixel too low for the Kid and a closed box in the air; the pieces the
// Kid can get to beside each of them stay off the list.
TEST_F(Reach, FindsThePiecesSealedFromTheKidAndOnlyThose) {
  hz::start([](RoomDef& r) {
    r.place<objPlayerStart>(32, 480);
    wall<objBlock>(r, 0, 512, 25, 1);    // the floor
    wall<objBlock>(r, 0, 576, 25, 1);    // under it a band, walled all round
    wall<objBlock>(r, 0, 544, 1, 1);
    wall<objBlock>(r, 768, 544, 1, 1);
    r.place<objSpikeUp>(320, 544);       // in the band
    r.place<objSpikeUp>(320, 480);       // on the floor: in reach
    wall<objBlock>(r, 608, 416, 2, 2);   // a block with a refresher inside
    r.place<objJumpRefresher>(624, 432);
    // A slot 20 pixels high under a shelf: the Kid's 21 do not fit, so the
    // save at its back is out of reach; the spike at its mouth is touched.
    wall<objBlock>(r, 128, 300, 6, 1);
    wall<objBlock>(r, 128, 352, 6, 1);
    wall<objBlock>(r, 320, 332, 1, 1);
    r.place<objSave>(288, 332);
    r.place<objSpikeLeft>(128, 332);
    // A closed box in the air, a cherry of spikes inside.
    wall<objBlock>(r, 448, 96, 4, 1);
    wall<objBlock>(r, 448, 192, 4, 1);
    wall<objBlock>(r, 448, 128, 1, 2);
    wall<objBlock>(r, 544, 128, 1, 2);
    r.place<objSpikeDown>(480, 128);
  });
  route::ReachReport rep = route::parked_pieces();
  EXPECT_EQ(parkedAt(rep), (std::set<std::string>{"objSpikeUp 320,544", "objJumpRefresher 624,432", "objSave 288,332",
                                                  "objSpikeDown 480,128"}));
  EXPECT_EQ(rep.checked, 6);
}

// The Kid comes in by edge exits and warps within the room as well as at the
// start: a band reached only from the edge, or only where a warp leads, or
// only by swapping with his mirror image a layer below, is in reach; the same
// band with its edge walled is not.
TEST_F(Reach, EdgeExitsAndWarpsLeadInToo) {
  struct Case {
    bool edgeExit, warp, mirror;
    bool parked;
  };
  for (Case c : {Case{true, false, false, false}, Case{false, true, false, false}, Case{false, false, true, false},
                 Case{false, false, false, true}}) {
    hz::start([c](RoomDef& r) {
      r.place<objPlayerStart>(32, 64);
      wall<objBlock>(r, 0, 96, 25, 1);   // the start's floor seals the lower half
      wall<objBlock>(r, 0, 576, 25, 1);
      r.place<objSpikeUp>(384, 544);
      if (c.edgeExit) r.place<objOutsideRoomChanger>(800, 512);
      else wall<objBlock>(r, 768, 128, 1, 14);
      // The warp stands in the upper half and leads into the lower one.
      if (c.warp) r.place<objWarp>(256, 32, [](objWarp& w) {
          w.roomTo = room;
          w.warpX = 200;
          w.warpY = 540;
        });
      if (c.mirror) r.place<objTrelkShadow2>(48, 352);
    });
    SCOPED_TRACE(std::to_string(c.edgeExit) + std::to_string(c.warp) + std::to_string(c.mirror));
    EXPECT_EQ(route::parked_pieces().parked.size(), c.parked ? 1u : 0u);
  }
}

// A closed box in the air holds a spike; the ways that open on the Kid's way
// lead into it: a coloured warp whose partner stands inside, a wall of sheep
// blocks, which vanish when he comes up to them, a wall of breakable or leaf
// blocks, which he shoots, flame enemies that bob up and down in its wall, a
// donut block or a falling plate in its roof, which falls away under him,
// cages and key blocks, which open to a key of their number, boxes, which open
// while both their buttons are held (one he stands on, one a box is pushed
// onto), a slip wall, which the saucer chase's trigger takes away, and the
// dream's trigger blocks, which move off once their trigger is touched, and eye
// blocks, which vanish once enough eyes of their group are shot. A warp
// of another colour leaves it sealed, and so do a sheep wall behind a plain
// one, though a sheep block of its colour on the floor is set off, flame
// enemies that stand, a breakable roof, which no level shot meets, a cage or
// key-block wall whose key on the floor is of another number, boxes that want
// two buttons where the floor holds one, a slip wall with no trigger,
// trigger blocks whose trigger on the floor is of another number, and eye
// blocks with one eye too few in sight or whose eyes are of another group.
TEST_F(Reach, ColouredWarpsAndWallsThatOpenLeadInToo) {
  enum Way { WarpSame, WarpOther, SheepWall, SheepBehindPlain, BreakableWall, LeafWall, BreakableRoof, DonutRoof, PlateRoof, EnemyBobs, EnemyStands, CageKey, CageOtherKey,
             KeyBlockKey, KeyBlockOtherKey, BoxTwoButtons, BoxOneOfTwo, SlipWallTrigger, SlipWallAlone, MoverTrigger, MoverOtherTrigger, EyesShot,
             EyeOneShort, EyesOtherGroup, PushWall };
  struct Case {
    Way way;
    bool parked;
  };
  for (Case c : {Case{WarpSame, false}, Case{WarpOther, true}, Case{SheepWall, false}, Case{SheepBehindPlain, true},
                 Case{BreakableWall, false}, Case{LeafWall, false}, Case{BreakableRoof, true}, Case{DonutRoof, false},
                 Case{EnemyBobs, false}, Case{EnemyStands, true}, Case{CageKey, false}, Case{CageOtherKey, true},
                 Case{KeyBlockKey, false}, Case{KeyBlockOtherKey, true}, Case{BoxTwoButtons, false},
                 Case{BoxOneOfTwo, true}, Case{PlateRoof, false}, Case{SlipWallTrigger, false}, Case{SlipWallAlone, true},
                 Case{MoverTrigger, false}, Case{MoverOtherTrigger, true}, Case{EyesShot, false},
                 Case{EyeOneShort, true}, Case{EyesOtherGroup, true}, Case{PushWall, false}}) {
    hz::start([c](RoomDef& r) {
      r.place<objPlayerStart>(32, 480);
      wall<objBlock>(r, 0, 512, 25, 1);
      if (c.way == BreakableRoof || c.way == DonutRoof || c.way == PlateRoof) {
        wall<objBlock>(r, 416, 96, 2, 1);
        if (c.way == DonutRoof) r.place<objBetterBlockDonutBlock>(480, 96);
        else if (c.way == PlateRoof) r.place<objGUKFallingBlock>(480, 96);
        else r.place<objBreakableBlock>(480, 96);
        wall<objBlock>(r, 512, 96, 2, 1);
      } else {
        wall<objBlock>(r, 416, 96, 5, 1);
      }
      wall<objBlock>(r, 416, 192, 5, 1);
      wall<objBlock>(r, 544, 128, 1, 2);
      r.place<objSpikeDown>(480, 128);
      if (c.way == CageKey || c.way == CageOtherKey) {
        for (double y : {128.0, 160.0}) r.place<objMabbockCage>(448, y, [](objMabbockCage& g) { g.trg = 3; });
        r.place<objMabbockKey>(256, 480, [c](objMabbockKey& k) { k.trg = c.way == CageKey ? 3 : 4; });
        return;
      }
      if (c.way == KeyBlockKey || c.way == KeyBlockOtherKey) {
        for (double y : {144.0, 176.0}) r.place<objOsvik_KeyBlock>(464, y, [](objOsvik_KeyBlock& g) { g.trg = 3; });
        r.place<objOsvik_Key>(256, 480, [c](objOsvik_Key& k) { k.trg = c.way == KeyBlockKey ? 3 : 4; });
        return;
      }
      if (c.way == BoxTwoButtons || c.way == BoxOneOfTwo) {
        for (double y : {144.0, 176.0})  // boxes stand by their middles
          r.place<objOsvik_BlockBox>(464, y, [](objOsvik_BlockBox& b) {
            b.trg = 2;
            b.trg1 = 3;
          });
        r.place<objOsvik_ButtonPress_Player>(256, 480, [](objOsvik_ButtonPress_Player& b) { b.trg1 = 3; });
        if (c.way == BoxTwoButtons) r.place<objOsvik_ButtonPress>(320, 480, [](objOsvik_ButtonPress& b) { b.trg = 2; });
        return;
      }
      if (c.way == EnemyBobs || c.way == EnemyStands) {
        for (double y : {128.0, 160.0})
          r.place<objTulmoEnemy_1>(448, y, [c](objTulmoEnemy_1& e) { e.oscillator = c.way == EnemyBobs ? 1 : 0; });
        return;
      }
      if (c.way == LeafWall) {
        r.place<objTavloLeafBreakBlock>(448, 128);
        r.place<objTavloLeafBreakBlock>(448, 160);
        return;
      }
      if (c.way == MoverTrigger || c.way == MoverOtherTrigger) {
        for (double y : {128.0, 160.0}) r.place<objFenkBetterBlockTrigger>(448, y, [](objFenkBetterBlockTrigger& b) { b.trg = 1; });
        r.place<objFreeTrigger>(256, 480, [c](objFreeTrigger& t) { t.trg = c.way == MoverTrigger ? 1 : 2; });
        return;
      }
      if (c.way == EyesShot || c.way == EyeOneShort || c.way == EyesOtherGroup) {
        for (double y : {128.0, 160.0})
          r.place<objMirvoEyeBlock>(448, y, [](objMirvoEyeBlock& b) {
            b.num = 1;
            b.target = 2;
          });
        const double group = c.way == EyesOtherGroup ? 2 : 1;
        r.place<objMirvoEye>(256, 448, [group](objMirvoEye& e) { e.num = group; });
        // The second eye sealed in the box with the spike, or out on the floor.
        r.place<objMirvoEye>(c.way == EyeOneShort ? 512 : 352, c.way == EyeOneShort ? 160 : 448,
                             [group](objMirvoEye& e) { e.num = group; });
        return;
      }
      if (c.way == PushWall) {
        r.place<objPushBlock>(448, 128);
        r.place<objPushBlock>(448, 160);
        return;
      }
      if (c.way == SlipWallTrigger || c.way == SlipWallAlone) {
        wall<objSlipBlock>(r, 448, 128, 1, 2);
        if (c.way == SlipWallTrigger) r.place<objGUKFinalTrigger>(256, 448);
        return;
      }
      if (c.way == BreakableWall || c.way == BreakableRoof || c.way == DonutRoof || c.way == PlateRoof) {
        if (c.way != BreakableWall) {
          wall<objBlock>(r, 448, 128, 1, 2);
        } else {
          r.place<objBreakableBlock>(448, 128);
          r.place<objBreakableBlock>(448, 160);
        }
        return;
      }
      if (c.way != SheepWall && c.way != SheepBehindPlain) {
        wall<objBlock>(r, 448, 128, 1, 2);
        r.place<objColoredWarp>(200, 480, [](objColoredWarp& w) { w.num = 1; });
        r.place<objColoredWarp>(480, 144, [c](objColoredWarp& w) { w.num = c.way == WarpSame ? 1 : 2; });
        return;
      }
      r.place<objSheepBlockY>(448, 128);
      r.place<objSheepBlockY>(448, 160);
      if (c.way == SheepBehindPlain) {
        wall<objBlock>(r, 416, 128, 1, 2);
        r.place<objSheepBlockY>(256, 480);
      }
    });
    SCOPED_TRACE(static_cast<int>(c.way));
    EXPECT_EQ(parkedAt(route::parked_pieces()),
              c.parked ? std::set<std::string>{"objSpikeDown 480,128"} : std::set<std::string>{});
  }
}

// A platform only holds the Kid up: a box in the air with platforms for its
// side wall (he walks through it) or for its floor (he jumps up through it)
// lets him in to its spike; a pit on the floor roofed with platforms between
// its walls does not (he lands on the roof), and no more does one roofed with
// blocks.
TEST_F(Reach, PlatformsHoldTheKidUpAndStopNothingElse) {
  enum Way { SideWall, Floor, PitRoof, PitBlockRoof };
  struct Case {
    Way way;
    bool parked;
  };
  for (Case c : {Case{SideWall, false}, Case{Floor, false}, Case{PitRoof, true}, Case{PitBlockRoof, true}}) {
    hz::start([c](RoomDef& r) {
      r.place<objPlayerStart>(32, 480);
      wall<objBlock>(r, 0, 512, 25, 1);
      if (c.way == SideWall || c.way == Floor) {
        wall<objBlock>(r, 416, 96, 5, 1);
        wall<objBlock>(r, 544, 128, 1, 2);
        r.place<objSpikeDown>(480, 128);
        if (c.way == SideWall) {
          wall<objPlatform>(r, 448, 128, 1, 8);  // platforms are 8 pixels high
          wall<objBlock>(r, 416, 192, 5, 1);
        } else {
          wall<objBlock>(r, 448, 128, 1, 2);
          wall<objBlock>(r, 416, 192, 2, 1);
          wall<objPlatform>(r, 480, 192, 2, 1);
          wall<objBlock>(r, 544, 192, 1, 1);
        }
        return;
      }
      wall<objBlock>(r, 416, 416, 1, 3);
      wall<objBlock>(r, 544, 416, 1, 3);
      if (c.way == PitRoof) wall<objPlatform>(r, 448, 416, 3, 1);
      else wall<objBlock>(r, 448, 416, 3, 1);
      r.place<objSpikeUp>(480, 480);
    });
    SCOPED_TRACE(static_cast<int>(c.way));
    const std::string spike = c.way == SideWall || c.way == Floor ? "objSpikeDown 480,128" : "objSpikeUp 480,480";
    EXPECT_EQ(parkedAt(route::parked_pieces()), c.parked ? std::set<std::string>{spike} : std::set<std::string>{});
  }
}

// A closed box on the floor holds a spike; green water dissolves the blocks
// it runs through, so a green spike the Kid shoots that pours towards the box
// opens it, plain or big; one that pours away from it, or blue water, which
// dissolves nothing, leaves it sealed.
TEST_F(Reach, GreenJetsOpenTheBlocksOnTheirWay) {
  enum Jet { GreenTowards, GreenBigTowards, GreenAway, BlueTowards };
  struct Case {
    Jet jet;
    bool parked;
  };
  for (Case c : {Case{GreenTowards, false}, Case{GreenBigTowards, false}, Case{GreenAway, true}, Case{BlueTowards, true}}) {
    hz::start([c](RoomDef& r) {
      r.place<objPlayerStart>(32, 480);
      wall<objBlock>(r, 0, 512, 25, 1);
      wall<objBlock>(r, 416, 416, 5, 1);
      wall<objBlock>(r, 416, 448, 1, 2);
      wall<objBlock>(r, 544, 448, 1, 2);
      r.place<objSpikeUp>(480, 480);
      switch (c.jet) {
        case GreenTowards: r.place<objPastelGreenLeft>(704, 448); break;
        case GreenBigTowards: r.place<objPastelGreenLeftBig>(704, 448); break;
        case GreenAway: r.place<objPastelGreenRight>(704, 448); break;
        case BlueTowards: r.place<objPastelBlueLeft>(704, 448); break;
      }
    });
    SCOPED_TRACE(static_cast<int>(c.jet));
    EXPECT_EQ(parkedAt(route::parked_pieces()),
              c.parked ? std::set<std::string>{"objSpikeUp 480,480"} : std::set<std::string>{});
  }
}

// A cherry that starts in a closed box in the air and travels a path down to
// the floor is met on its way; the same cherry still, or on a path that stays
// in the box, is out of reach.
TEST_F(Reach, APieceOnAPathIsMetAlongIt) {
  struct Case {
    double pathDown;  // how far the path leads down; 0 for none
    bool parked;
  };
  for (Case c : {Case{0, true}, Case{16, true}, Case{352, false}}) {
    double path = -1;
    if (c.pathDown > 0) {
      path = path_add();
      path_add_point(path, 0, 0, 100);
      path_add_point(path, 0, c.pathDown, 100);
      path_set_closed(path, false);
    }
    hz::start([path](RoomDef& r) {
      r.place<objPlayerStart>(32, 480);
      wall<objBlock>(r, 0, 512, 25, 1);
      wall<objBlock>(r, 448, 96, 4, 1);
      wall<objBlock>(r, 448, 192, 4, 1);
      wall<objBlock>(r, 448, 128, 1, 2);
      wall<objBlock>(r, 544, 128, 1, 2);
      r.place<objCherry>(512, 144, [path](objCherry& k) {
        if (path >= 0) k.path_start(static_cast<int>(path), 1, path_action_reverse, false);
      });
    });
    SCOPED_TRACE(c.pathDown);
    EXPECT_EQ(parkedAt(route::parked_pieces()),
              c.parked ? std::set<std::string>{"objCherry 512,144"} : std::set<std::string>{});
    if (path >= 0) path_delete(path);
  }
}

// A cannon set deep in a wall is met by its shots, which fly through walls
// along its aim: aimed into the room it is in reach, aimed out of it not,
// and one that follows the Kid always is.
TEST_F(Reach, ACannonInAWallIsMetByItsShots) {
  struct Case {
    double dir, follow;
    bool parked;
  };
  for (Case c : {Case{0, 0, false}, Case{180, 0, true}, Case{180, 1, false}}) {
    hz::start([c](RoomDef& r) {
      r.place<objPlayerStart>(320, 480);
      wall<objBlock>(r, 0, 512, 25, 1);
      wall<objBlock>(r, 0, 256, 4, 4);
      r.place<objRedBulletCannon>(48, 320, [c](objRedBulletCannon& k) {
        k.dir = c.dir;
        k.followPlayer = c.follow;
      });
    });
    SCOPED_TRACE(c.dir + c.follow);
    EXPECT_EQ(parkedAt(route::parked_pieces()),
              c.parked ? std::set<std::string>{"objRedBulletCannon 48,320"} : std::set<std::string>{});
  }
}

// Pieces out of the Kid's reach on purpose, each with its reason.
struct Declared {
  const char* room;
  const char* kind;
  double x, y;
  const char* reason;
};

const std::vector<Declared> kDeclared = {
    // The castle draws these spikes behind its wall tiles, inside the walls.
    {"DAVOKGray2", "objSpikeRight", 124, 128, "the room is given so: behind the left wall's tiles"},
    {"DAVOKGray2", "objSpikeRight", 124, 256, "the room is given so: behind the left wall's tiles"},
    {"DAVOKGray4", "objSpikeRight", 683, 288, "the room is given so: behind the shaft wall's tiles"},
    {"DAVOKGray4", "objSpikeRight", 683, 320, "the room is given so: behind the shaft wall's tiles"},
    {"DAVOKRed4", "objSpikeRight", 684, 288, "the room is given so: behind the shaft wall's tiles"},
    {"DAVOKRed4", "objSpikeRight", 684, 320, "the room is given so: behind the shaft wall's tiles"},
    {"DAVOKRed4", "objSpikeRight", 716, 304, "the room is given so: behind the shaft wall's tiles"},
    {"DAVOKRed4", "objSpikeUp", 304, 128, "the room is given so: behind the corridor floor's tiles"},
    {"DAVOKRed4", "DAVOKJumpSpikeTrigger", 272, 128, "the room is given so: rises out of the floor once its lever is thrown"},
    // Four of the refreshers the castle hides behind its tiles stand inside the walls there.
    {"DAVOKRed2", "objJumpRefresher", 160, 120, "the room is given so: hidden behind the wall's tiles"},
    {"DAVOKRed2", "objJumpRefresher", 456, 240, "the room is given so: hidden behind the ledge's tiles"},
    {"DAVOKRed2", "objJumpRefresher", 56, 364, "the room is given so: hidden behind the wall's tiles"},
    {"DAVOKRed2", "objJumpRefresher", 336, 440, "the room is given so: hidden behind the ledge's tiles"},
    {"DAVOKRed2", "objMiniDown", 584, 0, "the room is given so: in the ceiling, behind its tiles"},
    {"rOsvik_02", "objSpikeRight", 16, 496, "the room is given so: sunk in the left wall, behind its tiles"},
    // The pit under the course's falling floor: the flood takes the floor for a wall, but it drops
    // out of the room once its strip is touched.
    {"rTallimorStage1", "objTallimorUp", 6112, 1184, "a trap: under the falling floor, bared when it drops"},
    {"rTallimorStage1", "objTallimorUp", 6144, 1184, "a trap: under the falling floor, bared when it drops"},
    {"rTallimorStage1", "objTallimorUp", 6176, 1184, "a trap: under the falling floor, bared when it drops"},
    {"rTallimorStage1", "objTallimorUp", 6208, 1184, "a trap: under the falling floor, bared when it drops"},
    // The pastel stage hides these behind its tiles, inside the walls.
    {"rPasteloft1", "objCherryDisappear", 432, 368, "the room is given so: hidden behind the tiles"},
    {"rPasteloft1", "objCherryDisappear", 464, 368, "the room is given so: hidden behind the tiles"},
    {"rPasteloft1", "objCherryDisappear", 496, 368, "the room is given so: hidden behind the tiles"},
    {"rPasteloft1", "objCherryDisappear", 528, 368, "the room is given so: hidden behind the tiles"},
    {"rPasteloft1", "objCherryDisappear", 560, 368, "the room is given so: hidden behind the tiles"},
    {"rPasteloft1", "objSpikeLeft", 304, 560, "the room is given so: hidden behind the tiles"},
    {"rPasteloft1", "objSpikeLeft", 368, 560, "the room is given so: hidden behind the tiles"},
    {"rPasteloft1", "objSpikeRight", 400, 368, "the room is given so: hidden behind the tiles"},
    {"rPasteloft1", "objSpikeRight", 336, 560, "the room is given so: hidden behind the tiles"},
    {"rPasteloft1", "objSpikeRight", 400, 560, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objDarodidedUrurivSwaying", 240, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objDarodidedUrurivSwaying", 272, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objDarodidedUrurivSwaying", 304, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objDarodidedUrurivSwaying", 400, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objDarodidedUrurivSwaying", 432, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objDarodidedUrurivSwaying", 464, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objDarodidedUrurivSwaying", 496, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objDarodidedUrurivSwaying", 528, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objSpikeLeft", 416, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objSpikeLeft", 480, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objSpikeRight", 256, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft2", "objSpikeRight", 448, 272, "the room is given so: hidden behind the tiles"},
    {"rPasteloft3", "objDarodidedUruriv", 608, 416, "the room is given so: hidden behind the tiles"},
    {"rPasteloft3_1", "objDarodidedUruriv", 608, 416, "the room is given so: hidden behind the tiles"},
    {"rPasteloft4", "objDarodidedUruriv", 408, 336, "the room is given so: hidden behind the tiles"},
    {"rPasteloft5", "objDarodidedUruriv", 152, 272, "the room is given so: hidden behind the tiles"},
    {"rBevuDromStage10", "objBevuDromElectricSpinner", 400, 544, "the room is given so: centred in the floor, it turns up through it"},
    {"rMelbovo2", "objMelbovoSpikeLeft", -16, 560, "the room is given so: half outside the left edge, behind the tiles"},
    {"rDulvaVisuals_4_Durbi", "objJumpRefresher", 16, 464, "the room is given so: in the left wall"},
    // The stage's letter titles stand in the ceiling row; a title letter is still its gimmick.
    {"rTobbStageTutorial", "objTobbBlueR", 176, 48, "the room is given so: the R of the title TUTORIAL"},
    {"rTobbStageTutorial", "objTobbBlueA", 240, 48, "the room is given so: the A of the title TUTORIAL"},
    {"rTobbStageCorridor", "objTobbGreenR", 112, 48, "the room is given so: an R of the title CORRIDOR"},
    {"rTobbStageCorridor", "objTobbGreenR", 144, 48, "the room is given so: an R of the title CORRIDOR"},
    {"rTobbStageCorridor", "objTobbGreenR", 272, 48, "the room is given so: an R of the title CORRIDOR"},
    {"rTobbStageMaze", "objTobbGreenA", 80, 48, "the room is given so: the A of the title MAZE"},
    {"rBrumoltRoom", "objBrumoltSpikeUp", 1120, 224, "the room is given so: it slides down out of the wall when its trigger is touched"},
    {"rTulmo03_Intro", "objSave", 768, 448, "the room is given so: the Kid flies up in the barrel, past the save"},
    // The chase's moving groups overlap where they are placed and slide apart as the Kid comes.
    {"rFinalStageChase", "objMirvoMovingSpikeD", 5120, 3840, "the room is given so: under its group's block, inside group 0's until that group rises"},
    {"rFinalStageChase", "objMirvoMovingSpikeL", 10832, 3360, "the room is given so: inside the left edge of group 5's block, which the lifts raise"},
};

// A band of a room whose pieces are all declared, with the reason.
struct DeclaredBand {
  const char* room;
  double x1, y1, x2, y2;
  const char* reason;
};
const std::vector<DeclaredBand> kDeclaredBands = {
    {"rWimbola_End", 0, 0, 800, 320,
     "the end room is left bare to play: its upper band shows the stage's blocks and spikes behind a wall, out of play"},
};

// Rooms the Kid never plays in, with why: nothing of them is held to reach;
// no room changer of the game leads to them, and, unless they hold a start of
// their own, the check finds no way in at all.
struct NotPlayed {
  const char* room;
  const char* reason;
  bool ownStart = false;  // it holds a player start, which play never uses
};
const std::vector<NotPlayed> kNotPlayed = {
    {"rRuvoEditor", "the level editor's room: no door, warp or start leads to it"},
    {"room462", "a copy of the letter maze that no warp or room change names", true},
    {"room464", "a copy of the letter maze that no warp or room change names", true},
};

bool developerRoom(const std::string& name) {
  for (const char* prefix : {"rTest", "rFinalTest", "rPlayerTest", "rStageFlowTest"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST_F(Reach, EveryRoomKeepsItsPiecesInReachButThoseDeclared) {
  std::set<const Declared*> used;
  std::set<const DeclaredBand*> usedBands;
  std::set<int> ledTo;  // rooms some room changer leads to
  int rooms = 0;
  for (int r = 0; r < room_count(); ++r) {
    const std::string name = room_get_name(r);
    if (developerRoom(name) || !room_def(r)) continue;
    fx::reset();
    global = Globals{};
    ASSERT_TRUE(fx::start(r)) << name;
    // A room that places its own copy of the world controller (one that
    // removes itself beside the game's) starts the game from it when it is the
    // first room: come back to it with that controller alive.
    if (room != r) {
      room_goto(r);
      fx::step();
      ASSERT_EQ(room, r) << name;
    }
    ++rooms;
    for (Instance* i : all_instances())
      if (auto* c = i->as<objRoomChanger>()) ledTo.insert(static_cast<int>(c->roomTo));
    route::ReachReport rep = route::parked_pieces();
    auto notPlayed = std::find_if(kNotPlayed.begin(), kNotPlayed.end(), [&](const NotPlayed& n) { return name == n.room; });
    if (notPlayed != kNotPlayed.end()) {
      if (!notPlayed->ownStart) {
        EXPECT_EQ(rep.reached, 0) << name << " has a way in now: hold its pieces to reach";
      }
      continue;
    }
    int undeclared = 0;
    std::string list;
    for (const route::Parked& p : rep.parked) {
      auto d = std::find_if(kDeclared.begin(), kDeclared.end(), [&](const Declared& e) {
        return name == e.room && p.kind == e.kind && p.x == e.x && p.y == e.y;
      });
      if (d != kDeclared.end()) {
        used.insert(&*d);
        continue;
      }
      auto band = std::find_if(kDeclaredBands.begin(), kDeclaredBands.end(), [&](const DeclaredBand& b) {
        return name == b.room && p.x >= b.x1 && p.x < b.x2 && p.y >= b.y1 && p.y < b.y2;
      });
      if (band != kDeclaredBands.end()) {
        usedBands.insert(&*band);
        continue;
      }
      ++undeclared;
      list += "\n  " + p.kind + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    }
    EXPECT_EQ(undeclared, 0) << name << " holds pieces the Kid can never reach:" << list;
  }
  EXPECT_GT(rooms, 400);
  for (const NotPlayed& n : kNotPlayed)
    EXPECT_FALSE(ledTo.count(room_get_index(n.room))) << n.room << " has a way in now: hold its pieces to reach";
  for (const DeclaredBand& b : kDeclaredBands) EXPECT_TRUE(usedBands.count(&b)) << b.room << ": its declared band is in reach now";
  for (const Declared& d : kDeclared)
    EXPECT_TRUE(used.count(&d)) << d.room << ": " << d.kind << " (" << d.x << ", " << d.y << ") is in reach now";
}

}  // namespace
