// The card switches and the snow gimmicks drawn for real on small rooms.
#include "../stage_shots.h"
#include "assets/ids/dream_gim.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/dream/gim/cards.h"
#include "stages/dream/gim/snow.h"

namespace {

using namespace engine;

// Draws the card and snow gimmicks in a walled 800 by 608 room and checks the picture by counting
// pixels of a given colour inside a rectangle. A test skips itself without a display, builds its
// room through enter, steps a little, then shoots and counts. The rectangles follow from the
// placements, so moving an object means moving its rectangle as well. Lower limits show that
// something is drawn, and small upper limits that it is not.
class DreamGimShots : public stageshots::ShotTest {
 protected:
  // The caller's setup runs after the default colour is set, so it can replace it, as the snow
  // room does. The gameStarted flag is raised before the room is entered.
  void enter(const std::function<void(RoomDef&)>& setup) {
    int r = fx::room("rDreamGimShot", [setup](RoomDef& d) {
      d.colour = 0x402018;  // a dark court
      setup(d);
    });
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
  }
  // Walls as the rooms have them: solid blocks under wall tiles at depth 1000000.
  static void walls(RoomDef& d, const std::vector<std::string>& rows, int blend) {
    // The grid places only the solid blocks; the loop below adds the picture over the same cells.
    // Column 3 of row 2, for example, gets a tile at (96, 64).
    d.grid(rows, {{'#', objBlock::kIndex}});
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        if (rows[r][c] != '#') continue;
        TileDef t;
        t.background = bg_ebbo_tiles;
        t.x = 32.0 * c;
        t.y = 32.0 * r;
        t.blend = blend;
        d.tiles.push_back(t);
      }
  }
  // Builds a colour test that accepts each channel when it is less than 24 from the one asked for:
  // 0xd0 (208) takes 185 to 231. This leaves room for shading in the art.
  static auto near(int R, int G, int B) {
    return [R, G, B](int r, int g, int b) { return std::abs(r - R) < 24 && std::abs(g - G) < 24 && std::abs(b - B) < 24; };
  }
};

// 25 columns by 19 rows of 32 pixel cells fill 800 by 608. The bottom row's top edge, at y 576, is
// the floor line the spikes are measured against.
const std::vector<std::string> kCourt = {
    "#########################",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#########################",
};

// A snow field: a ledge on the left, the snowman's hill on the right.
const std::vector<std::string> kSnow = {
    "#########################",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#######.................#",
    "#######.................#",
    "#######.................#",
    "#......................##",
    "#########################",
};

TEST_F(DreamGimShots, CardSwitchesShowFacesBacksAndTheQueensSpikes) {
  // Skipping comes before enter, so without a display no room is opened.
  if (skip_) GTEST_SKIP() << "no display";
  enter([](RoomDef& d) {
    walls(d, kCourt, c_white);
    d.place<obj_dorvimma_kingcontrol>(0, 0);
    d.place<obj_dorvimma_queencontrol>(0, 0);
    d.place<obj_dorvimma_kingofhearts>(144, 440);
    d.place<obj_dorvimma_kingofhearts>(208, 440);
    d.place<obj_dorvimma_aceofspades>(336, 440);
    d.place<obj_dorvimma_queenofclubs>(464, 440);
    d.place<obj_dorvimma_queenofdiamonds>(560, 440);
    // Fourteen black spikes span x 288 to 736 and six red ones x 64 to 256. All are placed at y
    // 576, inside the floor row, so only raised spikes show in the 32 pixels above it, where they
    // are counted.
    for (int x = 288; x <= 704; x += 32) d.place<obj_dorvimma_sUpblack>(x, 576);
    for (int x = 64; x <= 224; x += 32) d.place<obj_dorvimma_sUpred>(x, 576);
    d.place<obj_dorvimma_block>(96, 256, [](obj_dorvimma_block& b) { b.xo = 64; });
    d.place<obj_dorvimma_block>(128, 256, [](obj_dorvimma_block& b) { b.xo = 64; });
    d.place<obj_dorvimma_door>(704, 474);
    d.place<obj_dorvimma_crown>(400, 200);
    Placement& j = d.place<obj_dorvimma_joker>(640, 224);
    j.xscale = j.yscale = 0.5;
  });
  // The Kid shares the first king's x of 144, so he touches that king and not the one at 208.
  auto* kid = instance_create<objPlayer>(144, 452);
  kid->frozen = 1;
  fx::step(3);
  auto img = shoot("dream_card_switches");
  // A picture of another width would put every rectangle below in the wrong place, so the test
  // stops here.
  ASSERT_EQ(img.w, 800);
  // The touched king shows its red face; the other lies on its back.
  EXPECT_GT(count(img, 128, 416, 160, 464, near(0xd0, 0x20, 0x30)), 200);
  // This is the first king's rectangle moved 64 pixels right, the distance between the two. Up to
  // 49 stray red pixels are let through.
  EXPECT_LT(count(img, 192, 416, 224, 464, near(0xd0, 0x20, 0x30)), 50);
  // Clubs face up at first: the black spikes stand out of the floor, the red ones are in it.
  EXPECT_GT(count(img, 288, 544, 736, 576, near(0x18, 0x18, 0x18)), 1500);
  EXPECT_LT(count(img, 64, 544, 256, 576, near(0xe0, 0x20, 0x30)), 50);
}

TEST_F(DreamGimShots, SnowRoomFallsOverTheSnowmanWarpsAndBlocks) {
  if (skip_) GTEST_SKIP() << "no display";
  enter([](RoomDef& d) {
    d.colour = 0x583818;  // a night-blue sky
    walls(d, kSnow, c_white);
    d.place<objFenkSnowSpawner>(0, 0);
    d.place<objDurbiSnowman>(420, 267);
    for (int x = 96; x <= 224; x += 32) d.place<objDurbiSnowBreakBlock>(x, 448);
    d.place<objDurbiSnowTeleWarp>(64, 544, [](objDurbiSnowTeleWarp& w) { w.num = 1; });
    d.place<objDurbiSnowTeleWarp>(320, 160, [](objDurbiSnowTeleWarp& w) { w.num = 1; });
    d.place<objDurbiSnowCherry>(240, 400);
    d.place<objDurbiSnowCherry>(304, 336);
  });
  fx::step(20);
  auto img = shoot("dream_snow");
  ASSERT_EQ(img.w, 800);
  // The snowman fills its corner in snow white; flakes dot the open sky.
  EXPECT_GT(count(img, 440, 290, 740, 560, near(0xf0, 0xf4, 0xff)), 20000);
  // The rectangle starts inside the 32 pixel wall and ends left of the snowman's, so neither adds
  // to the count of flakes.
  EXPECT_GT(count(img, 40, 40, 400, 400, near(0xf8, 0xf8, 0xff)), 150);
  // Five blocks of 32 by 32 cover this rectangle's 5120 pixels; more than 1500 must have the pale
  // block colour, which leaves room for edges and shading.
  EXPECT_GT(count(img, 96, 448, 256, 480, near(0xc8, 0xe0, 0xf0)), 1500);
}

}  // namespace
