// The cyberspace stage's levels: template files read defensively, the seeded
// walk through the 3 by 3 grid, and the level built in a room from both.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/ids/ruvo.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/ruvo/layout.h"
#include "stages/ruvo/objects.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Each test runs on a freshly started engine, with its debug output caught in lines_, so a test
// can check both what a call returned and what it complained about. The tests start their own room
// with hz::start, because SetUp only prepares the engine.
class RuvoLayout : public hz::Test {
 protected:
  void SetUp() override {
    hz::Test::SetUp();
    // The sink holds a pointer into this fixture, so TearDown unhooks it before lines_ goes away;
    // otherwise a later message would be written to a dead vector.
    set_debug_sink(&lines_);
  }
  void TearDown() override {
    set_debug_sink(nullptr);
    hz::Test::TearDown();
  }
  std::vector<std::string> lines_;
};

// Entries are object,sprite,x,y with "/" between them and "|" between layouts. These are the two
// squares the code R requires, in the last 32 pixels of the 256 wide cell (224 + 32 = 256). There
// is no special spot here, so each case decides how many it adds.
const std::string kR = "objRuvoBlocked,sprRuvoBlocked,224,64/objRuvoBlocked,sprRuvoBlocked,224,96";

TEST_F(RuvoLayout, TemplateFilesKeepWhatIsSoundAndNameWhatTheyDrop) {
  hz::start();
  struct Case {
    const char* what;
    std::string text;
    size_t layouts;        // kept
    size_t entries;        // in the first kept layout
    const char* reported;  // a piece of the debug line, or "" for none
  };
  // The leading slash lets this be appended to kR or to itself. The case without doorway squares
  // has to spell the entry out, since a leading slash would open it with an empty entry.
  const std::string special = "/objRuvoSpecial,sprTriggerMask,96,128";
  // A sound layout holds 3 entries: two squares and one special spot. A bad fourth entry is
  // dropped alone and leaves 3, while an unknown sprite keeps its entry and gives 4. A missing or
  // doubled special spot, or missing squares, rejects the whole layout, so 0 are kept.
  const Case cases[] = {
      {"three layouts, in order", kR + special + "|" + kR + special + "|" + kR + special, 3, 3, ""},
      {"a line break at the end", kR + special + "\r\n", 1, 3, ""},
      {"an empty last layout", kR + special + "|", 1, 3, "layout 2: empty layout"},
      {"three fields", kR + special + "/objSpikeUp,sprRuvoSpikeUp,32", 1, 3, "entry 4: has 3 fields"},
      {"a word for a number", kR + special + "/objSpikeUp,sprRuvoSpikeUp,x,1", 1, 3, "not a number"},
      {"outside the cell", kR + special + "/objSpikeUp,sprRuvoSpikeUp,256,0", 1, 3, "outside the cell"},
      {"the Kid", kR + special + "/objPlayer,sprPlayerIdle,32,32", 1, 3, "'objPlayer' is not a kind"},
      {"a plain block", kR + special + "/objBlock,sprBlock,32,32", 1, 3, "'objBlock' is not a kind"},
      {"a room changer", kR + special + "/objRoomChanger,sprWarp,32,32", 1, 3, "'objRoomChanger' is not"},
      {"an unknown sprite", kR + special + "/objSpikeUp,sprNoSuchThing,32,160", 1, 4, "keeps its own"},
      {"no special spot", kR, 0, 0, "exactly one special spot"},
      {"two special spots", kR + special + special, 0, 0, "exactly one special spot"},
      {"no doorway squares", "objRuvoSpecial,sprTriggerMask,96,128", 0, 0, "lacks the doorway squares of R"},
      {"an empty file", "", 0, 0, "the file is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case, so that lines_[0] below is this case's first message and not one left
    // by an earlier case.
    lines_.clear();
    std::vector<ruvo::Layout> got = ruvo::parseTemplates("R", c.text, "RoomR.txt");
    // This has to stop the test on a mismatch, because got[0] is read next and does not exist when
    // nothing was kept.
    ASSERT_EQ(got.size(), c.layouts);
    if (c.layouts) {
      EXPECT_EQ(got[0].entries.size(), c.entries);
    }
    if (*c.reported) {
      ASSERT_FALSE(lines_.empty());
      EXPECT_NE(lines_[0].find("RoomR.txt"), std::string::npos) << lines_[0];
      EXPECT_NE(lines_[0].find(c.reported), std::string::npos) << lines_[0];
    } else {
      // The streamed lines_[0] is evaluated only when the expectation fails, which is exactly when
      // the vector has a first element.
      EXPECT_TRUE(lines_.empty()) << lines_[0];
    }
  }
  // An unknown sprite leaves the object its own; a known one is worn.
  auto got = ruvo::parseTemplates("R", kR + special + "/objSpikeUp,sprNoSuchThing,32,160", "f");
  // The sprite is -1 when its name is unknown, while the object index and the position still come
  // from the entry. The entry was appended last, so back() finds it.
  EXPECT_EQ(got[0].entries.back().sprite, -1);
  EXPECT_EQ(got[0].entries.back().object, object_get_index("objSpikeUp"));
  EXPECT_EQ(got[0].entries.back().y, 160);
  // A code left with nothing plays its squares and, for one side, a special spot.
  ruvo::Layout f = ruvo::fallbackLayout("RU");
  // Two squares a side: RU gets 2 + 2 = 4 entries and no special spot, while D gets 2 + 1 = 3 with
  // one.
  EXPECT_EQ(f.entries.size(), 4u);
  EXPECT_EQ(ruvo::fallbackLayout("D").entries.size(), 3u);
}

TEST_F(RuvoLayout, SplitJoinAndShuffleAsTheFilesNeed) {
  using V = std::vector<std::string>;
  // Empty pieces are kept, so four separators give five pieces, and an empty text gives one empty
  // piece rather than none. An empty separator cuts the text into single characters.
  EXPECT_EQ(ruvo::scrRuvoStringSplit(",a,,b,", ","), (V{"", "a", "", "b", ""}));
  EXPECT_EQ(ruvo::scrRuvoStringSplit("abc", "/"), (V{"abc"}));
  EXPECT_EQ(ruvo::scrRuvoStringSplit("", "/"), (V{""}));
  EXPECT_EQ(ruvo::scrRuvoStringSplit("abc", ""), (V{"a", "b", "c"}));
  EXPECT_EQ(ruvo::scrRuvoStringJoin({"x", "y", "z"}, "|"), "x|y|z");
  EXPECT_EQ(ruvo::scrRuvoStringJoin({"x"}, "|"), "x");
  // One draw a position, even for one element, and the argument is untouched.
  hz::start();
  random_set_seed(7);
  V one{"only"};
  EXPECT_EQ(ruvo::scrRuvoArrayShuffle(one), one);
  double after = random(1);
  random_set_seed(7);
  // Stands in for the one draw the shuffle must make on a single element. If the shuffle skipped
  // it, the next random(1) would differ from the value taken above, and everything drawn later
  // from the same seed would shift.
  irandom(0);
  EXPECT_EQ(random(1), after);
}

TEST_F(RuvoLayout, TheWalkIsAFairPathAndTheSameForOneSeed) {
  hz::start();
  std::set<int> lengthsFromCornerToCentre;
  for (int seed = 0; seed < 300; ++seed) {
    random_set_seed(seed);
    ruvo::Level a;
    ruvo::scrRuvoGenerateGrid(a);
    // Start and finish differ in both row and column, so they are at least two moves apart. The
    // shortest such walk would visit 3 cells, and the count of at least 4 rules that one out.
    EXPECT_NE(a.finishR, a.startR);
    EXPECT_NE(a.finishC, a.startC);
    EXPECT_GE(a.count, 4);
    // Walk it: from the start each exit leads into a cell entered from the opposite side.
    int r = a.startR, c = a.startC, cells = 1;
    EXPECT_EQ(a.grid[r][c].entrance, -1);
    while (!(r == a.finishR && c == a.finishC)) {
      // Directions are 0 right, 1 up, 2 down and 3 left, so the opposite of d is 3 - d: leaving
      // right (0) means entering the next cell from its left (3).
      int d = a.grid[r][c].exit;
      ASSERT_GE(d, 0);
      r += d == 1 ? -1 : d == 2 ? 1 : 0;
      c += d == 0 ? 1 : d == 3 ? -1 : 0;
      ASSERT_EQ(a.grid[r][c].entrance, 3 - d);
      // Nine cells is the whole grid, so a longer walk has come back on itself; stopping here also
      // keeps a looping path from running the test forever.
      ASSERT_LE(++cells, 9);
    }
    EXPECT_EQ(a.grid[r][c].exit, -1);
    EXPECT_EQ(cells, a.count);
    // Corner to centre is two moves, and each step changes the parity of row plus column, so the
    // number of cells is odd. With 3 ruled out, only 5, 7 and 9 remain.
    if (a.startR == 0 && a.startC == 0 && a.finishR == 1 && a.finishC == 1) lengthsFromCornerToCentre.insert(cells);
    random_set_seed(seed);
    ruvo::Level b;
    ruvo::scrRuvoGenerateGrid(b);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_EQ(a.grid[i][j].exit, b.grid[i][j].exit);
  }
  for (int n : lengthsFromCornerToCentre) EXPECT_TRUE(n == 5 || n == 7 || n == 9) << n;

  struct Code {
    int entrance, exit;
    const char* code;
  };
  // The letters do not follow the direction of travel: entering from below (2) and leaving right
  // (0) gives DR, but entering from the left (3) and leaving up (1) gives UL. A side of -1 adds no
  // letter, so a start or finish cell has a one letter code.
  for (Code k : {Code{-1, 0, "R"}, {3, -1, "L"}, {2, 0, "DR"}, {3, 1, "UL"}, {1, 0, "RU"}, {2, 1, "UD"},
                 {0, 3, "RL"}, {2, 3, "LD"}, {-1, -1, ""}}) {
    ruvo::Cell cell;
    cell.entrance = k.entrance;
    cell.exit = k.exit;
    EXPECT_EQ(ruvo::entranceCode(cell), k.code) << k.entrance << " " << k.exit;
  }
}

// The level as the layout room builds it, in a bare room.
TEST_F(RuvoLayout, AFreshLevelHidesItsPiecesAndARebuildMakesNoKid) {
  hz::start();
  ruvo::scrRuvoRoomStorage();
  random_set_seed(42);
  ruvo::Level lv;
  ruvo::scrRuvoGenerateGrid(lv);
  ruvo::scrRuvoAssignRooms(lv);
  ruvo::scrRuvoCreateRooms(lv, true);
  int strips = 0;
  for (Instance* t : instances_of(objRuvoTile::kIndex)) strips += t->sprite_index == sprRuvoSeparate;
  // Each cell on the path gets 28 strips and the unused cells get none; a walk of 4 cells, for
  // example, has 112.
  EXPECT_EQ(strips, 28 * lv.count);
  ASSERT_EQ(instance_number<objPlayer>(), 1);
  objPlayer* kid = first<objPlayer>();
  EXPECT_FALSE(kid->visible);
  // The Kid stands over the start cell's special square.
  EXPECT_GE(kid->x, ruvo::cellX(lv.startC) + 17);
  EXPECT_LT(kid->x, ruvo::cellX(lv.startC) + 256 + 17);
  EXPECT_EQ(instance_number<objRuvoWarp>(), 1);
  objRuvoWarp* warp = first<objRuvoWarp>();
  EXPECT_GE(warp->x, ruvo::cellX(lv.finishC) + 16);
  EXPECT_LT(warp->x, ruvo::cellX(lv.finishC) + 256 + 16);
  std::vector<std::pair<double, double>> firstBuild;
  // The Kid is left out because the rebuild makes none; with him in, the two lists could never
  // match.
  for (Instance* i : instances_of(all))
    if (i->object_index != objPlayer::kIndex) firstBuild.push_back({i->x, i->y});

  hz::start();
  ruvo::scrRuvoRoomStorage();
  // The same seed followed by the same calls in the same order gives the same level. An extra draw
  // between here and scrRuvoCreateRooms would break the comparison at the end.
  random_set_seed(42);
  ruvo::Level again;
  ruvo::scrRuvoGenerateGrid(again);
  ruvo::scrRuvoAssignRooms(again);
  ruvo::scrRuvoCreateRooms(again, false);
  EXPECT_EQ(instance_number<objPlayer>(), 0);
  std::vector<std::pair<double, double>> rebuilt;
  for (Instance* i : instances_of(all)) {
    rebuilt.push_back({i->x, i->y});
    // A rebuilt level does not fly in, so its pieces must show at once; objRuvoNoRestart is the
    // one kind allowed to stay hidden.
    EXPECT_TRUE(i->visible || i->object_index == objRuvoNoRestart::kIndex);
  }
  // The vectors are compared element by element, so the number and the order of the instances must
  // agree as well as their positions.
  EXPECT_EQ(rebuilt, firstBuild);
}

TEST_F(RuvoLayout, TilesOpenUnderDoorwaySquaresAndWallElsewhere) {
  hz::start([](RoomDef& d) {
    d.place<objRuvoBlocked>(100, 100);
    Placement& open = d.place<objRuvoTile>(100, 100);
    open.xscale = 0.1;
    Placement& wall = d.place<objRuvoTile>(300, 100);
    wall.yscale = 0.1;
  });
  fx::step(2);
  // Of the two tiles one is left, and the single block stands at x 300, where no square lies under
  // the tile. The block must also carry the tile's 0.1 scale, or a thin wall would become a full
  // square.
  EXPECT_EQ(instance_number<objRuvoTile>(), 1);
  ASSERT_EQ(instance_number<objBlock>(), 1);
  objBlock* b = first<objBlock>();
  EXPECT_EQ(b->x, 300);
  EXPECT_DOUBLE_EQ(b->image_yscale, 0.1);
}

TEST_F(RuvoLayout, ASquareGivesBackTwoJumpsOncePerTouch) {
  hz::start([](RoomDef& d) {
    Placement& floor = d.place<objBlock>(0, 160);
    floor.xscale = 25;
    d.place<objRuvoBlocked>(200, 128);
  });
  objPlayer* kid = hz::make<objPlayer>(150, 151);
  // Neither 2 nor a number a reset would give, so reaching 2 can only come from the square.
  kid->numJumps = 3;
  keyboard_key_press(global.rightButton[0]);
  // Stops at the first step that shows the reset, so that the key is released while he is still on
  // the square; 40 steps are the limit if it never comes.
  for (int i = 0; i < 40 && rne(kid->numJumps, 2); ++i) fx::step();
  keyboard_key_release(global.rightButton[0]);
  EXPECT_EQ(kid->numJumps, 2) << "walked onto the square";
  kid->numJumps = 1;  // still on the square: no second reset until he leaves it
  fx::step(3);
  EXPECT_EQ(kid->numJumps, 1);
}

// The stage's save answers the shoot button only, sounds on every press it
// takes, and saves only where the family allows (here: the gravity it is for).
TEST_F(RuvoLayout, TheSavePointSoundsOnEachPressButSavesOnlyForItsGravity) {
  struct Case {
    const char* what;
    double grav;
    bool shoot;   // press the shoot button (else the Kid's bullet touches it)
    bool saved;
    bool sound;
  } cases[] = {{"press", 1, true, true, true},
               {"press upside down", -1, true, false, true},
               {"a shot", 1, false, false, false}};
  for (const Case& c : cases) {
    hz::start([](RoomDef& d) { d.place<objRuvoSave>(100, 100); });
    global.difficulty = 3;  // kept at every difficulty
    objRuvoSave* s = first<objRuvoSave>();
    ASSERT_NE(s, nullptr) << c.what;
    objPlayer* kid = hz::make<objPlayer>(110, 110);
    kid->frozen = 1;
    global.grav = c.grav;
    // Silences what an earlier case started; otherwise the shot case could still hear the sound of
    // the press before it.
    audio_stop_all();
    if (c.shoot) {
      hz::tap(global.shootButton[0]);
    } else {
      s->col_objBullet(*hz::make<objBullet>(110, 110));
    }
    // canSave at 0 is the sign that the save was taken, so this checks both directions: 0 where a
    // save is due, and not 0 where it is refused.
    EXPECT_EQ(s->canSave == 0, c.saved) << c.what;
    EXPECT_EQ(audio_is_playing(sndRuvoSave), c.sound) << c.what;
  }
}

TEST(RuvoChroma, ColoursPackRedLowAndTheWrappersTakeTheirFallbacks) {
  struct Case {
    double r, g, b, want;
  };
  // Red is the low byte, then green, then blue: 255 + 128 * 256 + 1 * 65536 = 98559. Values
  // outside 0 to 255 wrap instead of being clamped, so 300 becomes 44 and -1 becomes 255.
  for (Case c : {Case{255, 128, 1, 98559}, {255, 0, 0, 255}, {0, 0, 255, 16711680}, {300, 0, 0, 44}, {-1, 0, 0, 255}}) {
    double result = 0;
    EXPECT_EQ(ruvo::scrRuvoChromaToBGRInt(c.r, c.g, c.b, result), c.want);
    EXPECT_EQ(result, c.want);
  }
  // The colour call writes its answer to the reference as well as returning it, but this one must
  // leave the argument alone; 7 would show any write.
  double untouched = 7;
  EXPECT_EQ(ruvo::scrRuvoChromaUninit(untouched), 0);
  EXPECT_EQ(untouched, 7);
  EXPECT_EQ(ruvo::scrRuvoChromaGetDeviceName("any"), -1);
  EXPECT_EQ(ruvo::scrRuvoChromaGetMaxRow(3), 0);
  EXPECT_EQ(ruvo::chromaKey("RZKEY_A"), 770);
  EXPECT_EQ(ruvo::chromaKey("RZKEY_SPACE"), 1287);
}

}  // namespace

namespace {
// The tutorial is laid out whole: every piece where it stands, 82 of them set by their own code.
TEST(RuvoRooms, TheTutorialHoldsItsPiecesAndTheLayoutRoomItsThree) {
  const RoomDef* t = room_def(room_get_index("rRuvoTutorial"));
  ASSERT_TRUE(t);
  size_t coded = 0, tiles = 0;
  for (const Placement& p : t->instances) {
    // Counts the placements that carry code of their own, whatever their object, so a tile with
    // code is counted in both totals.
    coded += p.code ? 1 : 0;
    tiles += p.object == objRuvoTile::kIndex;
  }
  EXPECT_EQ(t->instances.size(), 214u);
  EXPECT_EQ(coded, 82u);
  EXPECT_EQ(tiles, 56u + 61 + 11 + 1);
  const RoomDef* l = room_def(room_get_index("rRuvoLayout"));
  ASSERT_TRUE(l);
  EXPECT_EQ(l->instances.size(), 3u);
}
}  // namespace
