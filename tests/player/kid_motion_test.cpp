// The Kid driven by scripted keys, checked step by step against exact values.
#include <cmath>
#include <string>
#include <vector>

#include "player/kid_helpers.h"
#include "player/vine_standins.h"

using namespace kidtest;

namespace {

// What must hold after a given step. Values left at kAny are not checked, so a row names just the
// ones that matter to its case.
struct Expect {
  int step;
  double x = kAny, y = kAny, hspeed = kAny, vspeed = kAny, djump = kAny, onPlatform = kAny, xScale = kAny;
  double grav = kAny, bullets = kAny;
  // When false, his own values are skipped and a game-over screen is expected instead.
  bool alive = true;
};

struct Case {
  const char* name;
  std::vector<std::string> rows;
  double x, y;
  double grav;
  double djump;                    // at the start
  std::vector<std::string> input;  // keys held in each step
  std::vector<Expect> expect;
  double playerV = 0;  // flip-on-jump mode
  // Steps count from 1, so 0 means no flip.
  int flipBefore = 0;  // gravity is turned over (as a gimmick would) before this step
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Takes the room by value, so the caller's copy stays as it was. `row` must exist already.
std::vector<std::string> withRow(std::vector<std::string> rows, size_t row, const std::string& line) {
  rows[row] = line;
  return rows;
}

std::vector<std::string> emptyRoom() { return std::vector<std::string>(19, "........................."); }

// The column spans x 128 to 160 and y 160 to 416. A Kid at x = 122 is flush with its left face and
// has nothing under his feet.
std::vector<std::string> wallColumn() {
  auto rows = emptyRoom();
  for (size_t r = 5; r <= 12; ++r) rows[r] = "....W....................";
  return rows;
}

std::vector<std::string> ceilingRoom() {
  auto rows = emptyRoom();
  rows[0] = "#########################";
  return rows;
}

std::vector<std::string> boxRoom() {
  auto rows = floorRoom();
  rows[0] = "#########################";
  return rows;
}

std::vector<std::string> repeat(const std::string& keys, size_t n) { return std::vector<std::string>(n, keys); }

// Replaces the keys of step 1 and keeps the length, so `rest` must not be empty.
std::vector<std::string> withFirst(const std::string& keys, std::vector<std::string> rest) {
  rest[0] = keys;
  return rest;
}

// Each speed follows from the one before. A jump gives -8.5, and 0.4 of gravity makes it -8.1, so
// y goes from 567 to 558.9. Letting go while rising multiplies the speed by 0.45 before gravity:
// -7.7 becomes -3.465, then -3.065. A fall is cut to 9 before gravity is added, so 9.2 is followed
// by 9.4 and stays there. Landings keep the fraction of y: from 520.3 he comes to rest at 567.3,
// and from 519.55 he first stops at 566.55 and settles at 566.95.
std::vector<Case> cases() {
  // Forty idle steps outlast the latest check that uses them, step 30 of the terminal fall.
  std::vector<std::string> none(40, "");
  return {
      {"ground jump held", floorRoom(), 100, 567, 1, 1, {"J", "J", "J"},
       {{1, 100, 558.9, 0, -8.1, 1}, {2, 100, 551.2, kAny, -7.7}, {3, 100, 543.9, kAny, -7.3}}},
      {"jump released early", floorRoom(), 100, 567, 1, 1, {"J", "J", "", ""},
       {{2, kAny, 551.2, kAny, -7.7}, {3, kAny, 548.135, kAny, -3.065}, {4, kAny, 545.47, kAny, -2.665}}},
      {"double jump once", floorRoom(), 100, 567, 1, 1, {"J", "", "J", "", "J"},
       {{2, kAny, 555.655, kAny, -3.245, 1},
        {3, kAny, 549.055, kAny, -6.6, 0},
        {4, kAny, 546.485, kAny, -2.57, 0},
        {5, kAny, 544.315, kAny, -2.17, 0}}},
      {"terminal fall", emptyRoom(), 100, 20, 1, 1, none,
       {{23, 100, 130.4, 0, 9.2}, {24, 100, 139.8, 0, 9.4}, {30, 100, 196.2, 0, 9.4}}},
      {"landing on a block", floorRoom(), 100, 520.3, 1, 0, none,
       {{14, kAny, 562.3, kAny, 5.6, 0}, {15, 100, 567.3, 0, 0, 1}, {16, 100, 567.3, 0, 0, 1}}},
      {"landing on a platform", withRow(emptyRoom(), 14, "..._....................."), 100, 400.3, 1, 0, none,
       {{13, kAny, 436.7, kAny, 5.2, 0, 0},
        {14, 100, 439, 0, 0, 1, 1},
        {15, 100, 439.4, 0, 0.4, 1, 1},
        {16, 100, 439, 0, 0, 1, 1}}},
      {"flipped landing under a platform", withRow(emptyRoom(), 4, "..._....................."), 100, 180.3, -1,
       0, none,
       {{13, kAny, 143.9, kAny, -5.2, 0, 0},
        {14, 100, 144, 0, 0, 1, 1},
        {15, 100, 143.6, 0, -0.4, 1, 1},
        {16, 100, 144, 0, 0, 1, 1}}},
      {"slope walked up and down", withRow(floorRoom(), 17, "....../##\\..............."), 100, 567, 1, 1,
       std::vector<std::string>(70, "R"),
       {{28, 184, 567.4, 3, 0},
        {29, 187, 566.4, 0, 0},
        {30, 190, 563.4, 0, 0},
        {31, 193, 560.4, 0, 0},
        {40, 220, 535.4, 0, 0},
        {41, 223, 535.4, 3, 0},
        {64, 292, 535.4, 3, 0},
        {65, 295, 537.4, 0, 0},
        {66, 298, 540.4, 0, 0},
        {67, 301, 543.4, 0, 0}}},
      {"walking into a wall", withRow(floorRoom(), 17, "....#...................."), 100, 567, 1, 1,
       std::vector<std::string>(10, "R"),
       {{1, 103, 567.4, 3, 0.4},
        {2, 106, 567.4, 3, 0},
        {7, 121, 567.4, 3, 0},
        {8, 122, 567.4, 0, 0},
        {10, 122, 567.4, 0, 0}}},
      {"wall jump", wallColumn(), 122, 300, 1, 1, {"", "", "J", "JL", "JL"},
       {{1, 122, 302.4, 0, 2.4, 1, kAny, -1},
        {2, 122, 304.8, 0, 2.4},
        {3, 122, 307.2, 0, 2.4, 0, kAny, -1},
        {4, 107, 298.6, -15, -8.6, 0, kAny, -1},
        {5, 104, 290.4, -3, -8.2, 0, kAny, -1}}},
      {"falling up onto a ceiling", ceilingRoom(), 100, 60.3, -1, 0, none,
       {{9, 100, 42.3, 0, -3.6, 0}, {10, 100, 40.3, 0, 0, 1}, {11, 100, 39.9, 0, -0.4, 1}, {12, 100, 39.9, 0, 0, 1}}},
      {"flipped ground jump held", ceilingRoom(), 100, 40, -1, 1, {"J", "J", "J"},
       {{1, 100, 48.1, 0, 8.1, 1}, {2, 100, 55.8, kAny, 7.7}, {3, 100, 63.1, kAny, 7.3}}},
      {"flipped jump released early", ceilingRoom(), 100, 40, -1, 1, {"J", "J", "", ""},
       {{2, kAny, 55.8, kAny, 7.7}, {3, kAny, 58.865, kAny, 3.065}, {4, kAny, 61.53, kAny, 2.665}}},
      {"gravity flipped while standing", boxRoom(), 100, 567, 1, 0, none,
       {{1, 100, 562.6, 0, -0.4, 1, kAny, kAny, -1},
        {2, 100, 561.8, 0, -0.8, 1, kAny, kAny, -1},
        {3, 100, 560.6, 0, -1.2, 1, kAny, kAny, -1}},
       0, 1},
      {"flip on jump", floorRoom(), 100, 567, 1, 1, withFirst("J", repeat("", 60)),
       {{1, 100, 554.1, 0, -9, 1, kAny, kAny, -1},
        {2, 100, 544.7, 0, -9, 1, kAny, kAny, -1},
        {59, 100, 8.9, 0, -9},
        {60, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, false}},
       1},
      {"jumping up through a platform", withRow(floorRoom(), 16, "..._....................."), 100, 567, 1, 0,
       repeat("J", 11),
       {{8, 100, 513.4, 0, -5.3, 1, 0},
        {9, 100, 503, 0, 0, 1, 1},
        {10, 100, 503.4, 0, 0.4, 1, 1},
        {11, 100, 503, 0, 0, 1, 1}}},
      {"bullets at most four, forty steps each", floorRoom(), 100, 567, 1, 1,
       {"S", "", "S", "", "S", "", "S", "", "S", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "S", "", "S"},
       {{1, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, 1},
        {3, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, 2},
        {7, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, 4},
        {9, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, 4},
        {40, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, 4},
        {41, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, 3},
        {42, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, 4},
        {44, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, 4}}},
      {"running off the right edge", floorRoom(), 790, 567, 1, 1, repeat("R", 4),
       {{3, 799, 567.4, 3, 0}, {4, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, false}}},
      {"falling off the bottom edge", emptyRoom(), 100, 580, 1, 1, repeat("", 12),
       {{6, 100, 588.4, 0, 2.4},
        {11, 100, 606.4, 0, 4.4},
        {12, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, false}}},
      {"landing on a block from a fraction above half", floorRoom(), 100, 519.55, 1, 0, repeat("", 17),
       {{14, kAny, 561.55, kAny, 5.6, 0},
        {15, 100, 566.55, 0, 0, 1},
        {16, 100, 566.95, 0, 0.4, 1},
        {17, 100, 566.95, 0, 0, 1}}},
  };
}

class KidMotion : public KidTest, public ::testing::WithParamInterface<Case> {};

TEST_P(KidMotion, FollowsTheScript) {
  const Case& c = GetParam();
  // Set before the room starts, so that he is created under the case's gravity.
  global.grav = c.grav;
  global.gameStarted = 1;  // a death is a death, not a restart of the room
  double dj = c.djump;
  // The letter W is listed twice on purpose: lay() places an object for every entry that matches,
  // so each such cell gets a solid block and a wall-jump object together.
  int room = kidRoom("rKidMotion", c.rows, c.x, c.y, [dj](objPlayer& k) { k.djump = dj; },
                     {{'W', objBlock::kIndex}, {'W', objWalljumpR::kIndex}});
  ASSERT_TRUE(fx::start(room));
  global.playerV = c.playerV;  // after the room start, which clears it
  Keys keys;
  // Index of the next expectation to meet. It only moves forward, so a case must list its
  // expectations by rising step; one out of order would hold up all that follow.
  size_t next = 0;
  for (int s = 1; s <= static_cast<int>(c.input.size()); ++s) {
    keys.set(c.input[static_cast<size_t>(s - 1)]);
    // Turned after the keys are set and before the step, so this step already moves by the new
    // gravity: the flip takes y from 567 to 563, and -0.4 then gives 562.6.
    if (s == c.flipBefore) scrFlipGrav();
    fx::step();
    // A loop, so that several expectations may share a step.
    while (next < c.expect.size() && c.expect[next].step == s) {
      // Advances before the checks, so the `continue` for a dead Kid cannot meet the same entry
      // again.
      const Expect& e = c.expect[next++];
      objPlayer* k = kid();
      // The test for NaN comes first because converting NaN to int is undefined.
      if (!std::isnan(e.bullets)) {
        EXPECT_EQ(engine::instance_number<objBullet>(), static_cast<int>(e.bullets)) << "bullets at step " << s;
      }
      // Handled before `k` is used, as it is null once he has died.
      if (!e.alive) {
        EXPECT_EQ(k, nullptr) << "still alive at step " << s;
        EXPECT_EQ(engine::instance_number<objGameOver>(), 1) << "no game over at step " << s;
        continue;
      }
      ASSERT_NE(k, nullptr) << "step " << s;
      // A NaN is never near anything, so a value left at kAny has to be skipped here rather than
      // compared. The tolerance of 1e-9 absorbs the rounding of repeated sums such as 0.4 + 0.4,
      // yet is far finer than any step of his movement.
      auto check = [&](const char* what, double want, double got) {
        if (!std::isnan(want)) {
          EXPECT_NEAR(got, want, 1e-9) << what << " at step " << s << ": " << got;
        }
      };
      check("x", e.x, k->x);
      check("y", e.y, k->y);
      check("hspeed", e.hspeed, k->hspeed);
      check("vspeed", e.vspeed, k->vspeed);
      check("djump", e.djump, k->djump);
      check("onPlatform", e.onPlatform, k->onPlatform);
      check("xScale", e.xScale, k->xScale);
      check("global.grav", e.grav, global.grav);
    }
  }
  // Fails when an expectation was never reached, for instance one for step 12 in a script of 10
  // steps, which would otherwise pass unseen.
  EXPECT_EQ(next, c.expect.size()) << "expectations past the script";
}

INSTANTIATE_TEST_SUITE_P(Steps, KidMotion, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           // The case's name becomes part of the test's name, so two cases must
                           // still differ once spaces and commas have turned into underscores.
                           std::string n = i.param.name;
                           for (char& ch : n) {
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return n;
                         });

}  // namespace

