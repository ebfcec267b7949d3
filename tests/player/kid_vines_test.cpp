// Clinging to every kind of wall and vine, and what each leaves on the Kid.
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/player.h"
#include "player/kid_helpers.h"
#include "player/vine_standins.h"

using namespace kidtest;

namespace {

// Drives the Kid step by step against one kind of wall or vine and checks the exact position,
// speed and state he ends with. Each table row names the object, the starting vine7, the keys held
// in each step and a check; the parameterised test builds a room from the row, plays the input and
// hands the Kid to the check. A separate test covers walls on his left, with the speeds and facing
// mirrored.
struct VineCase {
  const char* name;
  int vine;      // object placed on the Kid's right
  double vine7;  // which alternating vines hold
  std::vector<std::string> input;
  std::function<void(const objPlayer&)> check;
};

// gtest finds this by argument lookup and prints the case name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const VineCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kCling = {"", ""};
// One string is one step and lists all the keys held in it. He clings first, J goes down while he
// still clings, and only then is L added to take him off the wall.
const std::vector<std::string> kJumpOff = {"", "J", "JL"};
const std::vector<std::string> kDropOff = {"", "", "L"};

std::vector<VineCase> cases() {
  return {
      {"wall slides", objWalljumpR::kIndex, 0, kCling,
       [](const objPlayer& k) {
         // The slide moves 2.4 a step, so the two steps of kCling take him from 300 to 304.8.
         EXPECT_NEAR(k.y, 304.8, 1e-9);
         EXPECT_DOUBLE_EQ(k.xScale, -1);
         EXPECT_EQ(k.sprite_index, sprPlayerSliding);
         EXPECT_DOUBLE_EQ(k.image_speed, 0.5);
       }},
      {"wall jump off", objWalljumpR::kIndex, 0, kJumpOff,
       [](const objPlayer& k) {
         EXPECT_DOUBLE_EQ(k.x, 107);
         // Two steps of sliding and one of jumping: 300 + 2.4 + 2.4 - 8.6 = 296.2. Sideways he
         // makes a single move of 15, from 122 to 107.
         EXPECT_NEAR(k.y, 296.2, 1e-9);
         EXPECT_DOUBLE_EQ(k.hspeed, -15);
         EXPECT_EQ(k.sprite_index, sprPlayerJump);
       }},
      {"wall drop off", objWalljumpR::kIndex, 0, kDropOff,
       [](const objPlayer& k) {
         EXPECT_DOUBLE_EQ(k.x, 119);
         EXPECT_DOUBLE_EQ(k.hspeed, -3);
         EXPECT_NEAR(k.vspeed, 2.4, 1e-9);
         EXPECT_EQ(k.sprite_index, sprPlayerFall);
       }},
      {"ice vine lets him fall", objIceVineR::kIndex, 0, kCling,
       [](const objPlayer& k) {
         EXPECT_NEAR(k.vspeed, 0.8, 1e-9);
         // Speed grows by 0.4 a step as in a free fall: 300 + 0.4 + 0.8 = 301.2. A held slide
         // would have reached 304.8.
         EXPECT_NEAR(k.y, 301.2, 1e-9);
         EXPECT_EQ(k.sprite_index, sprPlayerSliding);
       }},
      {"red vine climbs", objRedVineR::kIndex, 0, kCling,
       [](const objPlayer& k) {
         EXPECT_NEAR(k.vspeed, -1.6, 1e-9);
         // He rises 1.6 in each of the two steps: 300 - 3.2 = 296.8.
         EXPECT_NEAR(k.y, 296.8, 1e-9);
       }},
      {"yellow vine holds still", objYellowVineR::kIndex, 0, kCling,
       [](const objPlayer& k) {
         EXPECT_DOUBLE_EQ(k.y, 300);
         EXPECT_DOUBLE_EQ(k.vspeed, 0);
         EXPECT_DOUBLE_EQ(k.gravity, 0);
       }},
      {"blue vine jump turns gravity over", objBlueVineR::kIndex, 0, kJumpOff,
       [](const objPlayer& k) {
         EXPECT_EQ(global.grav, -1);
         // The usual jump speed of -8.6 with its sign turned, since up is now down the screen.
         EXPECT_NEAR(k.vspeed, 8.6, 1e-9);
         EXPECT_NEAR(k.y, 309.4, 1e-9);
         EXPECT_DOUBLE_EQ(k.djump, 0) << "the flip keeps the spent double jump";
         EXPECT_EQ(k.mask_index, sprPlayerMaskFlip);
       }},
      {"purple vine leaves low gravity", objPurpleVineR::kIndex, 0, {"", "", "L", ""},
       [](const objPlayer& k) {
         EXPECT_DOUBLE_EQ(k.lowGravVine, 1);
         EXPECT_DOUBLE_EQ(k.vinegrav, 1);
         EXPECT_DOUBLE_EQ(k.gravity, 0.3);
       }},
      {"white vine jump turns the black ones on", objWhiteVineR::kIndex, 0, kJumpOff,
       [](const objPlayer& k) {
         EXPECT_EQ(global.vine7, 1);
         EXPECT_DOUBLE_EQ(k.hspeed, -15);
       }},
      {"white vine does not hold while black is live", objWhiteVineR::kIndex, 1, kCling,
       [](const objPlayer& k) {
         // The same 0.8 as a plain two-step fall, and an unturned xScale, show that the vine never
         // took hold.
         EXPECT_NEAR(k.vspeed, 0.8, 1e-9);
         EXPECT_DOUBLE_EQ(k.xScale, 1);
       }},
      {"black vine jump turns the white ones on", objBlackVineR::kIndex, 1, kJumpOff,
       [](const objPlayer&) { EXPECT_EQ(global.vine7, 0); }},
      {"fire vine drop off runs at six", objFireVineR::kIndex, 0, {"", "", "L", "L"},
       [](const objPlayer& k) {
         EXPECT_DOUBLE_EQ(k.maxSpeed, 6);
         EXPECT_DOUBLE_EQ(k.vinespeed, 1);
         EXPECT_DOUBLE_EQ(k.hspeed, -6);
       }},
      {"t-jump wall lends a jump", objWexa_TJumpR::kIndex, 0, kJumpOff,
       [](const objPlayer& k) {
         EXPECT_DOUBLE_EQ(k.numJumps, 3);
         EXPECT_DOUBLE_EQ(k.djump, 0.5);
         EXPECT_DOUBLE_EQ(k.tJump, 1);
       }},
      {"t-jump lend ends with the next double jump", objWexa_TJumpR::kIndex, 0, {"", "J", "JL", "", "J"},
       [](const objPlayer& k) {
         EXPECT_DOUBLE_EQ(k.numJumps, 2);
         EXPECT_DOUBLE_EQ(k.djump, 0);
         EXPECT_DOUBLE_EQ(k.tJump, -4);
       }},
  };
}

class KidVines : public KidTest, public ::testing::WithParamInterface<VineCase> {};

TEST_P(KidVines, ClingAndLeave) {
  const VineCase& c = GetParam();
  // Set before the room starts, so the vines see the wanted state from the first step on.
  global.vine7 = c.vine7;
  std::vector<std::string> rows(19, ".........................");
  // The wall fills column 4 of rows 5 to 12, tall enough that the few steps of sliding or climbing
  // around y 300 never pass its ends.
  for (size_t r = 5; r <= 12; ++r) rows[r] = "....V....................";
  ASSERT_TRUE(fx::start(kidRoom("rKidVine", rows, 122, 300, {}, {{'V', c.vine}})));
  Keys keys;
  for (const auto& held : c.input) {
    keys.set(held);
    fx::step();
  }
  objPlayer* k = kid();
  ASSERT_NE(k, nullptr);
  c.check(*k);
}

// Left-hand kinds stand on his left: he faces right and leaves to the right.
TEST_F(KidTest, LeftHandWallsMirrorTheRightHandOnes) {
  std::vector<std::string> rows(19, ".........................");
  for (size_t r = 5; r <= 12; ++r) rows[r] = "....W....................";
  ASSERT_TRUE(fx::start(kidRoom("rKidWallL", rows, 165, 300, {}, {{'W', objWalljumpL::kIndex}})));
  Keys keys;
  for (const char* held : {"", "J", "JR"}) {
    keys.set(held);
    fx::step();
  }
  objPlayer* k = kid();
  ASSERT_NE(k, nullptr);
  // One step of 15 away from the wall, 165 + 15 = 180, mirrors the 122 to 107 of the right-hand
  // wall.
  EXPECT_DOUBLE_EQ(k->x, 180);
  EXPECT_DOUBLE_EQ(k->hspeed, 15);
  EXPECT_NEAR(k->vspeed, -8.6, 1e-9);
  EXPECT_DOUBLE_EQ(k->xScale, 1);

  fx::reset();
  // A fresh set of globals keeps the first room's play from leaking into the second.
  global = Globals{};
  ASSERT_TRUE(fx::start(kidRoom("rKidVineL", rows, 165, 300, {}, {{'W', objRedVineL::kIndex}})));
  // Lets go of the J and R still held from the first half, which would otherwise take him off the
  // vine.
  keys.set("");
  fx::step(2);
  EXPECT_NEAR(kid()->vspeed, -1.6, 1e-9);
  EXPECT_DOUBLE_EQ(kid()->xScale, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KidVines, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<VineCase>& i) {
                           // gtest accepts only letters, digits and underscores in a test name,
                           // and names must be unique: "t-jump wall lends a jump" becomes
                           // t_jump_wall_lends_a_jump. Two case names that differ only in
                           // punctuation would clash.
                           std::string n = i.param.name;
                           for (char& ch : n) {
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return n;
                         });

}  // namespace

