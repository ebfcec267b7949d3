// One step of the Kid inside the fields and waters that change his move.
#include <functional>
#include <string>
#include <vector>

#include "gimmicks/block_simple.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_water.h"
#include "player/kid_helpers.h"

using namespace kidtest;

namespace {

struct FieldCase {
  const char* name;
  std::vector<int> fields;  // placed over the Kid
  std::string keys;         // held in the one step
  double djump;             // at the start
  // Sees the Kid after the step, so a case can test one speed or several values at once.
  std::function<void(const objPlayer&)> check;
  std::function<void(objPlayer&)> setup = {};  // his flags, as a stage would leave them
};

// GoogleTest finds this by argument type and prints the case's name in a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// The numbers build on one step from rest in mid-air: gravity adds 0.4 to vspeed and a run sets
// hspeed to 3. High gravity adds 0.7 instead, low 0.2 and vine 0.3, while the elevator's -3 plus
// 0.4 gives -2.6. Cases that pair two fields, or a field and a flag, pin down which one wins.
std::vector<FieldCase> cases() {
  // `want` is captured by copy because the returned check outlives this call.
  auto vs = [](double want) { return [want](const objPlayer& k) { EXPECT_NEAR(k.vspeed, want, 1e-9); }; };
  auto hs = [](double want) { return [want](const objPlayer& k) { EXPECT_NEAR(k.hspeed, want, 1e-9); }; };
  return {
      {"high gravity", {objHighGravityField::kIndex}, "", 1, vs(0.7)},
      {"low gravity", {objLowGravityField::kIndex}, "", 1, vs(0.2)},
      {"high gravity wins over low", {objLowGravityField::kIndex, objHighGravityField::kIndex}, "", 1, vs(0.7)},
      {"low speed", {objLowSpeedField::kIndex}, "R", 1, hs(1)},
      {"high speed", {objHighSpeedField::kIndex}, "R", 1, hs(6)},
      {"low speed wins over high", {objHighSpeedField::kIndex, objLowSpeedField::kIndex}, "R", 1, hs(1)},
      {"magnet lifts and refills", {objMagnetField::kIndex}, "", 0,
       [](const objPlayer& k) {
         EXPECT_NEAR(k.vspeed, -0.31, 1e-9);
         EXPECT_DOUBLE_EQ(k.djump, 1);
       }},
      {"elevator up", {objElevatorBlockUp::kIndex}, "", 1, vs(-2.6)},
      {"wind drifts him", {objWindField::kIndex}, "", 1, hs(-2)},
      {"water gives a ground jump", {objWater::kIndex}, "J", 0,
       [](const objPlayer& k) {
         // A ground jump starts at 8.5 and a double jump at 7, so after 0.4 of gravity they stand
         // at -8.1 and -6.6; the bound of -7 tells them apart.
         EXPECT_LT(k.vspeed, -7);
         EXPECT_DOUBLE_EQ(k.djump, 1);
       }},
      {"water2 allows a spent double jump", {objWater2::kIndex}, "J", 0,
       [](const objPlayer& k) {
         EXPECT_LT(k.vspeed, -6);
         // The jump is granted without a refill, so the count he came with stays 0; water3 below
         // leaves 1.
         EXPECT_DOUBLE_EQ(k.djump, 0);
       }},
      {"water3 gives the double jump back", {objWater3::kIndex}, "J", 0,
       [](const objPlayer& k) {
         EXPECT_LT(k.vspeed, -6);
         EXPECT_DOUBLE_EQ(k.djump, 1);
       }},
      {"no double jump left", {}, "J", 0, vs(0.4)},
      {"vine gravity", {}, "", 1, vs(0.3), [](objPlayer& k) { k.lowGravVine = 1; }},
      {"low gravity wins over vine gravity", {objLowGravityField::kIndex}, "", 1, vs(0.2),
       [](objPlayer& k) { k.lowGravVine = 1; }},
      {"high speed flag", {}, "R", 1, hs(6), [](objPlayer& k) { k.highSpeed = 1; }},
      {"low speed wins over the high speed flag", {objLowSpeedField::kIndex}, "R", 1, hs(1),
       [](objPlayer& k) { k.highSpeed = 1; }},
      {"single jump mode has no double jump", {}, "J", 1, vs(0.4), [](objPlayer& k) { k.numJumps = 1; }},
      {"triple jump mode spends half", {}, "J", 1,
       [](const objPlayer& k) {
         EXPECT_NEAR(k.vspeed, -6.6, 1e-9);
         // Half of the 1 he started with is spent.
         EXPECT_DOUBLE_EQ(k.djump, 0.5);
       },
       [](objPlayer& k) { k.numJumps = 3; }},
      // A flag of an || counts by its whole part: 0.7 is off.
      {"endless jumps at 0.7 are off", {}, "J", 0, vs(0.4), [](objPlayer&) { global.infJump = 0.7; }},
      {"endless jumps", {}, "J", 0,
       [](const objPlayer& k) {
         EXPECT_NEAR(k.vspeed, -6.6, 1e-9);
         EXPECT_DOUBLE_EQ(k.djump, 0);
       },
       [](objPlayer&) { global.infJump = 1; }},
  };
}

class KidFields : public KidTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(KidFields, OneStep) {
  const FieldCase& c = GetParam();
  std::vector<int> fields = c.fields;
  double dj = c.djump;
  auto setup = c.setup;
  // The room has no floor, so he is in the air for the whole step: gravity shows in vspeed, and J
  // cannot be a jump off the ground.
  int r = fx::room("rKidField", [fields, dj, setup](engine::RoomDef& d) {
    for (int f : fields) d.place_index(f, 96, 288);
    d.place<objPlayer>(100, 300, [dj, setup](objPlayer& k) {
      k.djump = dj;
      // Many cases leave this empty, and calling an empty std::function throws.
      if (setup) setup(k);
    });
  });
  ASSERT_TRUE(fx::start(r));
  Keys keys;
  keys.set(c.keys);
  fx::step();
  ASSERT_NE(kid(), nullptr);
  c.check(*kid());
}

INSTANTIATE_TEST_SUITE_P(Kinds, KidFields, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<FieldCase>& i) {
                           std::string n = i.param.name;
                           for (char& ch : n) {
                             // Test names may hold only letters, digits and underscores, so
                             // "elevator up" becomes "elevator_up". The cast is there because
                             // isalnum is undefined for a negative char.
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return n;
                         });

}  // namespace
