// The grapple stage's rooms hold the counts, starts and settings they are
// built with.
#include <algorithm>
#include <string>
#include <vector>

#include "assets/ids/guk.h"
#include "assets/rooms.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_lasers.h"
#include "stages/guk/blocks.h"
#include "stages/guk/boss.h"
#include "stages/guk/finale.h"
#include "stages/guk/killers.h"
#include "stages/guk/control.h"
#include "stages/guk/lever.h"
#include "stages/guk/room_look.h"
#include "stages/guk/signs.h"

namespace {

using namespace engine;

// Sums the four spike directions, since each direction is an object of its own and has to be
// counted separately. The expected numbers in the room table are these sums, so a spike that is
// merely turned doesn't change them.
int spikes(const RoomDef& r) {
  int n = 0;
  for (int k : {objSpikeUp::kIndex, objSpikeDown::kIndex, objSpikeLeft::kIndex, objSpikeRight::kIndex})
    n += guk::count(r, k);
  return n;
}
int minis(const RoomDef& r) {
  int n = 0;
  for (int k : {objMiniUp::kIndex, objMiniDown::kIndex, objMiniLeft::kIndex, objMiniRight::kIndex})
    n += guk::count(r, k);
  return n;
}

// Kinds counted apart from the plain ones: spikes and minis are summed over
// their four directions.
enum Kind { kBlocks, kSpikes, kMinis, kFalling, kStops, kSigns, kElectric, kElectricOff, kFireballs, kMiniBlocks,
            kLevers, kLeversOn, kBoss, kMines, kArrows, kLasersH, kSaws, kRings, kMoving, kOscY, kExits, kLasersV, kSwitches, kBelts, kRefreshers };

// Turns a Kind into a count in the room's definition. Kinds are either one object or a sum over
// directions, so the table can treat both alike.
int counted(const RoomDef& r, Kind k) {
  switch (k) {
    case kBlocks: return guk::count(r, objBlock::kIndex);
    case kSpikes: return spikes(r);
    case kMinis: return minis(r);
    case kFalling: return guk::count(r, objGUKFallingBlock::kIndex);
    case kStops: return guk::count(r, objGUKStopBlock::kIndex);
    case kSigns: return guk::count(r, objDravelSign::kIndex);
    case kElectric: return guk::count(r, objGUKElectricBlock::kIndex);
    case kElectricOff: return guk::count(r, objGUKElectricBlockOff::kIndex);
    case kFireballs: return guk::count(r, objGUKFireball::kIndex);
    case kMiniBlocks: return guk::count(r, objMiniBlock::kIndex);
    case kLevers: return guk::count(r, objGUKGiantLever::kIndex);
    case kLeversOn: return guk::count(r, objGUKGiantLeverON::kIndex);
    case kBoss: return guk::count(r, objGUKBoss::kIndex);
    case kMines: return guk::count(r, objGUKMine::kIndex);
    case kArrows: return guk::count(r, objDravelArrow::kIndex);
    case kLasersH: return guk::count(r, objCLaserOnH::kIndex);
    case kSaws: return guk::count(r, objGUKSawBlade::kIndex);
    case kRings: return guk::count(r, objCherryCircle::kIndex);
    case kMoving: return guk::count(r, objGUKMovingBlockH::kIndex);
    case kOscY: return guk::count(r, objGUKFireballOscillateY::kIndex);
    case kExits: return guk::count(r, objGUKRoomExit::kIndex);
    case kLasersV: return guk::count(r, objCLaserOnV::kIndex);
    case kSwitches: return guk::count(r, objCLaserSwitch::kIndex);
    case kBelts: return guk::count(r, objGUKConveryor::kIndex);
    case kRefreshers: return guk::count(r, objJumpRefresher::kIndex);
  }
  // Reached when a Kind has no case above. A wanted count is never negative, so -1 makes the check
  // fail instead of passing as an empty room.
  return -1;
}

// Reads the room definitions without starting a room, so it checks what is placed and not what the
// instances do with it.
TEST(GukRooms, EachRoomHoldsItsCountsAndStart) {
  // One expected room: its size, the place of its player start and the counts that matter.
  struct Row {
    int room;
    double w, h, sx, sy;
    std::vector<std::pair<Kind, int>> counts;  // kinds not listed hold none (blocks: any)
  };
  // The first row, for example, wants an 800 by 608 room that starts at 384,384 with 15 plain
  // blocks and none of the other listed kinds.
  const std::vector<Row> rows = {
      {rGUKRoom01, 800, 608, 384, 384, {{kBlocks, 15}}},
      {rGUKRoom02, 800, 608, 32, 384, {{kSpikes, 12}, {kSigns, 1}}},
      {rGUKRoom03, 800, 608, 32, 288, {{kFalling, 7}, {kSpikes, 3}, {kSigns, 1}}},
      {rGUKRoom04, 800, 608, 32, 512, {{kSpikes, 20}, {kMinis, 19}, {kFalling, 1}, {kStops, 1}, {kSigns, 1}}},
      {rGUKRoom05, 800, 608, 16, 256, {{kSpikes, 20}, {kMinis, 18}, {kFalling, 2}, {kStops, 2}, {kSigns, 1}}},
      {rGUKRoomSwitchOff, 800, 1216, 32, 192,
       {{kLevers, 1}, {kElectricOff, 2}, {kFireballs, 4}, {kMinis, 26}, {kSpikes, 2}, {kMiniBlocks, 4}}},
      {rGUKRoomSwitchOn, 800, 608, 384, 272, {{kLeversOn, 1}, {kElectric, 2}, {kMinis, 4}, {kMiniBlocks, 2}}},
      {rGUKRoom06, 800, 608, 160, 512, {{kElectric, 4}, {kSaws, 1}}},
      {rGUKRoom07, 1216, 608, 96, 256, {{kElectric, 6}, {kFireballs, 3}, {kOscY, 2}, {kSaws, 1}}},
      {rGUKRoom08, 800, 608, 64, 96,
       {{kLasersV, 13}, {kSwitches, 1}, {kElectric, 4}, {kFalling, 3}, {kStops, 2}, {kSpikes, 23}, {kMinis, 22}}},
      {rGUKRoom10, 1600, 608, 64, 320,
       {{kElectric, 9}, {kFalling, 6}, {kMoving, 1}, {kStops, 1}, {kFireballs, 5}, {kOscY, 4}, {kSpikes, 11}, {kMinis, 8}}},
      {rGUKRoom12, 3456, 608, 160, 416, {{kFireballs, 5}, {kSaws, 1}, {kExits, 1}}},
      {rGUKRoom13, 800, 608, 0, 352, {{kSpikes, 4}}},
      {rGUKRoom14, 800, 608, 64, 512,
       {{kFireballs, 22}, {kElectric, 5}, {kMoving, 1}, {kStops, 1}, {kSpikes, 21}}},
      {rGUKRoom15, 2400, 608, 64, 320,
       {{kFireballs, 21}, {kElectric, 10}, {kMoving, 3}, {kStops, 3}, {kFalling, 2}, {kSpikes, 63}, {kMinis, 70}}},
      {rGUKRoomChase, 6816, 608, 32, 448,
       {{kFireballs, 228}, {kBelts, 12}, {kFalling, 11}, {kMoving, 6}, {kElectric, 2}, {kSaws, 1}, {kSpikes, 14},
        {kMinis, 12}}},
      {rGUKRoom18, 800, 608, 64, 320, {{kFireballs, 16}, {kElectric, 1}, {kSpikes, 18}}},
      {rGUKRoom20, 800, 1216, 192, 1120, {{kSaws, 2}, {kFalling, 1}, {kStops, 1}, {kSpikes, 38}}},
      {rGUKRoom21, 800, 608, 32, 416, {{kRings, 3}, {kFalling, 3}}},
      {rGUKRoom16, 800, 608, 128, 448,
       {{kFireballs, 171}, {kRefreshers, 9}, {kFalling, 3}, {kMoving, 2}, {kSaws, 1}, {kMiniBlocks, 1}}},
      {rGUKRoom24, 1600, 608, 64, 160, {{kBelts, 39}, {kElectric, 16}}},
      {rGUKRoom23, 1600, 608, 128, 384, {{kBelts, 27}, {kFireballs, 9}, {kRings, 1}, {kSpikes, 6}, {kMinis, 2}}},
      {rGUKRoom25, 1600, 608, 128, 416, {{kBelts, 27}, {kSaws, 1}, {kSpikes, 45}}},
      {rGUKRoomBoss, 800, 1824, 128, 128, {{kBoss, 1}, {kMines, 6}, {kArrows, 3}, {kLasersH, 17}, {kElectric, 1}}},
  };
  for (const Row& c : rows) {
    const RoomDef* r = room_def(c.room);
    // Ends the test here, because everything below reads through the pointer.
    ASSERT_TRUE(r);
    const std::string name = r->name;
    EXPECT_EQ(r->width, c.w) << name;
    EXPECT_EQ(r->height, c.h) << name;
    int starts = 0, controls = 0;
    // One pass counts the player starts and controllers. Each start has its place checked, and the
    // totals then demand exactly one of both, so neither a missing nor a second one gets through.
    for (const Placement& p : r->instances) {
      if (p.object == objPlayerStart::kIndex) {
        ++starts;
        EXPECT_EQ(p.x, c.sx) << name;
        EXPECT_EQ(p.y, c.sy) << name;
      }
      // The comparison gives 0 or 1, so adding it counts the controllers.
      controls += p.object == objGrappleControl::kIndex;
    }
    EXPECT_EQ(starts, 1) << name;
    EXPECT_EQ(controls, 1) << name;
    // This list is written out by hand: a Kind added to the enum but not here would never be
    // checked, even if a row named it.
    for (Kind k : {kBlocks, kSpikes, kMinis, kFalling, kStops, kSigns, kElectric, kElectricOff, kFireballs,
                   kMiniBlocks, kLevers, kLeversOn, kBoss, kMines, kArrows, kLasersH, kSaws, kRings, kMoving, kOscY, kExits, kLasersV, kSwitches, kBelts, kRefreshers}) {
      // -1 means don't check and is used for plain blocks alone. rGUKRoom02 lists no blocks, so
      // any number passes, but it lists no minis either, so a single mini fails it.
      int want = k == kBlocks ? -1 : 0;
      for (auto [kind, n] : c.counts)
        if (kind == k) want = n;
      if (want >= 0) {
        EXPECT_EQ(counted(*r, k), want) << name << " kind " << k;
      }
    }
  }
}

// A plain block under a live one meets a landing Kid first and stops him
// there, so the live floor never kills: live blocks sit on nothing plain.
TEST(GukRooms, NoLiveBlockSitsOnAPlainOne) {
  // The area of a placement, taking 32 pixels as the unscaled size. A live block at y 1664 with a
  // vertical scale of about 3.097 reaches down to about 1763.
  auto box = [](const Placement& p) {
    struct Box {
      double l, t, r, b;
    };
    return Box{p.x, p.y, p.x + 32 * p.xscale, p.y + 32 * p.yscale};
  };
  // The rooms whose rows in the count table list live blocks. A room that gets its first live
  // block has to be added here too, or it isn't looked at.
  for (int room : {rGUKRoomSwitchOn, rGUKRoom06, rGUKRoom07, rGUKRoom08, rGUKRoom10, rGUKRoom14, rGUKRoom15,
                   rGUKRoom18, rGUKRoom24, rGUKRoomBoss, rGUKRoomChase}) {
    const RoomDef* r = room_def(room);
    ASSERT_TRUE(r);
    for (const Placement& live : r->instances) {
      // Compares every live block of a room with every plain one, matching exact object indices.
      if (live.object != objGUKElectricBlock::kIndex) continue;
      for (const Placement& plain : r->instances) {
        if (plain.object != objBlock::kIndex) continue;
        auto a = box(live), b = box(plain);
        // The comparisons are strict, so blocks that merely share an edge pass: a live one from 0
        // to 32 above a plain one from 32 to 64 fails 32 < 32 and doesn't overlap. One pixel of
        // overlap both ways is reported.
        EXPECT_FALSE(a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b)
            << r->name << ": live block at " << live.x << "," << live.y << " over a plain one at " << plain.x << ","
            << plain.y;
      }
    }
  }
}

// The counts can't tell where a thing is placed, so this pins one placement for each listed pair
// of room and object.
TEST(GukRooms, TheLeverAndSignsSitWhereTheRoomsPutThem) {
  struct Anchor {
    int room, object;
    double x, y;
  };
  for (Anchor a : {Anchor{rGUKRoomSwitchOff, objGUKGiantLever::kIndex, 336, 80},
                   Anchor{rGUKRoomBoss, objGUKBoss::kIndex, 400, 128}, Anchor{rGUKRoomBoss, objGUKMine::kIndex, 400, 1408},
                   Anchor{rGUKRoomBoss, objDravelArrow::kIndex, 640, 576},
                   Anchor{rGUKRoomBoss, objCLaserOnH::kIndex, 640, 1760},
                   Anchor{rGUKRoomBoss, objGUKElectricBlock::kIndex, 672, 1664},
                   Anchor{rGUKRoomSwitchOn, objGUKGiantLeverON::kIndex, 336, 48},
                   Anchor{rGUKRoom02, objDravelSign::kIndex, 112, 384}, Anchor{rGUKRoom03, objDravelSign::kIndex, 112, 288},
                   Anchor{rGUKRoom04, objDravelSign::kIndex, 128, 512}, Anchor{rGUKRoom05, objDravelSign::kIndex, 80, 256}}) {
    const RoomDef* r = room_def(a.room);
    bool found = false;
    // One placement has to match object, x and y together. Where a room holds several of a kind,
    // such as the boss room's six mines, the others are free to lie elsewhere.
    for (const Placement& p : r->instances) found |= p.object == a.object && p.x == a.x && p.y == a.y;
    EXPECT_TRUE(found) << r->name;
  }
}

}  // namespace

namespace {

// Unlike the tests above, these start the real rooms, because the settings are read from live
// instances.
class GukRoomSettings : public fx::EngineTest {};

TEST_F(GukRoomSettings, BladesFireballsAndBlocksTakeTheirRoomsSettings) {
  struct Blade {
    int room;
    double x, y, spd;
  };
  // Place and speed of one blade in each of three rooms, 8, 10 and 17.
  for (Blade b : {Blade{rGUKRoom06, 384, 400, 8}, Blade{rGUKRoom07, 432, 224, 10}, Blade{rGUKRoom12, 352, 320, 17}}) {
    // Fresh globals before each start, so that nothing the last room saved or counted carries
    // over.
    global = Globals{};
    ASSERT_TRUE(fx::start(b.room));
    bool found = false;
    with<objGUKSawBlade>([&](objGUKSawBlade& s) {
      // Matches by starting place, which stays the same even if the instance has moved since it
      // was made.
      if (s.xstart == b.x && s.ystart == b.y) {
        found = true;
        EXPECT_EQ(s.spd, b.spd) << room_get_name(b.room);
      }
    });
    // Without this a missing or misplaced blade would pass unnoticed, since the speed check inside
    // would never run.
    EXPECT_TRUE(found) << room_get_name(b.room);
    // Clears the running room before the loop starts the next one.
    fx::reset();
  }
  global = Globals{};
  ASSERT_TRUE(fx::start(rGUKRoom07));
  int osc = 0;
  with<objGUKFireballOscillateY>([&](objGUKFireballOscillateY& f) {
    ++osc;
    // Both balls must have the same swing and offset, so they move together.
    EXPECT_EQ(f.magn, 48);
    EXPECT_EQ(f.period, 160);
    EXPECT_EQ(f.offset, -40);
  });
  // The count guards the checks inside the loop, which would pass without a word if the room held
  // no such ball.
  EXPECT_EQ(osc, 2);
  fx::reset();
  global = Globals{};
  ASSERT_TRUE(fx::start(rGUKRoom14));
  // The room holds one moving block, so the first found is the one meant.
  auto* m = first<objGUKMovingBlockH>();
  ASSERT_TRUE(m);
  // A positive speed goes with the R sprite; the chase's blocks have -3 and the L sprite.
  EXPECT_EQ(m->spd, 1.5);
  EXPECT_EQ(m->sprite_index, sprGUKMovingBlockR);
  fx::reset();
  global = Globals{};
  ASSERT_TRUE(fx::start(rGUKRoomBoss));
  // The boss room holds a single live block, so no search by place is needed.
  auto* gate = first<objGUKElectricBlock>();
  ASSERT_TRUE(gate);
  EXPECT_EQ(gate->depth, 10000002);
  // Scaled to 32 * 3.0968, about 99 pixels high, slightly more than three blocks.
  EXPECT_DOUBLE_EQ(gate->image_yscale, 3.096774101257324);
}

}  // namespace

// The chase's anchored pieces: the blocks that drift left (one placed 4 px
// lower by its own code), the belt run, the blade and the closing walls.
TEST_F(GukRoomSettings, TheChaseHoldsItsAnchoredPieces) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rGUKRoomChase));
  std::vector<std::pair<double, double>> moving;
  // Checks speed, sprite and width on each block and collects the places, which are compared
  // afterwards in any order.
  with<objGUKMovingBlockH>([&](objGUKMovingBlockH& m) {
    moving.push_back({m.x, m.y});
    EXPECT_EQ(m.spd, -3);
    EXPECT_EQ(m.sprite_index, sprGUKMovingBlockL);
    EXPECT_EQ(m.image_xscale, 2);
  });
  // Current places, not starting ones, so the shift of 4 pixels shows: 84 is the one height here
  // that isn't a multiple of 16.
  const std::vector<std::pair<double, double>> want = {{2752, 208}, {2880, 288}, {3056, 84},
                                                       {3216, 80},  {3440, 96},  {3648, 112}};
  // Looks for each wanted place. A seventh block wouldn't fail here; the count of six in the room
  // table catches that.
  for (auto w : want) EXPECT_NE(std::find(moving.begin(), moving.end(), w), moving.end()) << w.first;
  int belts = 0;
  // The run is a single row at height 240. From 5056 to 5408 in steps of 32 there are 352 / 32 + 1
  // = 12 places, which matches the count below.
  with<objGUKConveryor>([&](objGUKConveryor& c) {
    ++belts;
    EXPECT_EQ(c.spd, 3);
    EXPECT_EQ(c.ystart, 240);
    EXPECT_GE(c.xstart, 5056);
    EXPECT_LE(c.xstart, 5408);
  });
  EXPECT_EQ(belts, 12);
  auto* saw = first<objGUKSawBlade>();
  ASSERT_TRUE(saw);
  EXPECT_EQ(saw->x, 6112);
  EXPECT_EQ(saw->spd, -8);
  bool endWall = false, hanging = false;
  with<objBlock>([&](objBlock& b) {
    // Skips instances of other objects that the loop may also visit as kinds of objBlock, so just
    // the plain block can satisfy the two checks.
    if (b.object_index != objBlock::kIndex) return;
    // The closing wall ends with the room: 6752 + 2 * 32 = 6816, the room's width, and 19 * 32 =
    // 608, its height.
    endWall |= b.x == 6752 && b.y == 0 && b.image_xscale == 2 && b.image_yscale == 19;
    // The hanging piece is 5 by 6 blocks and starts at height 4, so its underside is at 4 + 6 * 32
    // = 196.
    hanging |= b.x == 5552 && b.y == 4 && b.image_xscale == 5 && b.image_yscale == 6;
  });
  EXPECT_TRUE(endWall);
  EXPECT_TRUE(hanging);
  auto* gun = first<objGUKTheGun>();
  ASSERT_TRUE(gun);
  // The gun is placed near the room's beginning, far from its right end, so its starting place is
  // what this pins down.
  EXPECT_EQ(gun->xstart, 400);
  EXPECT_EQ(gun->ystart, 272);
}
