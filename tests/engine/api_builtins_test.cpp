/*
 * Checks the engine's built-in functions against fixed results, mostly through tables of cases
 * that include the awkward inputs: infinities, NaN, negative or fractional positions, damaged text
 * and unknown ids. The maths, array and external-call tests run without a fixture, while the data
 * structure tests use the engine fixture. Tests that need a running world first start an empty
 * room of their own. Most failure messages carry the case's input, so a broken row can be told
 * from its neighbours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/fixture.h"
#include "engine/gfx/hooks.h"

using namespace engine;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::nan("");

// Expected value, or NaN meaning "not a number expected".
void expect_same(double got, double want, const std::string& what) {
  // NaN is unequal to itself, so an equality check could not confirm it.
  if (std::isnan(want))
    EXPECT_TRUE(std::isnan(got)) << what << " gave " << got;
  else
    EXPECT_EQ(got, want) << what;
}
}  // namespace

// Infinite and NaN arguments count as 0, and tiny results are cut to exactly 0, as 4e-6 shows. A
// finite argument outside -1 to 1, such as pi, still gives NaN from arcsin. The wanted values go
// through float functions first, because a double sine of 0.5 differs in its last digits and the
// comparison is exact.
TEST(ApiMaths, SinAndArcsinAreSinglePrecisionAndTameInfinities) {
  struct Case {
    double arg, want_sin, want_arcsin;
  } cases[] = {
      {0, 0, 0},
      {kInf, 0, 0},
      {-kInf, 0, 0},
      {kNan, 0, 0},
      {pi, 0, kNan},  // float sin(pi) is about -8.7e-8, under the cut
      {pi / 2, 1, kNan},
      {1, static_cast<double>(std::sin(1.0f)), static_cast<double>(std::asin(1.0f))},
      {0.5, static_cast<double>(std::sin(0.5f)), static_cast<double>(std::asin(0.5f))},
      {4e-6, 0, 0},
      {-0.3, static_cast<double>(std::sin(-0.3f)), static_cast<double>(std::asin(-0.3f))},
  };
  for (const auto& c : cases) {
    expect_same(builtin::sin(c.arg), c.want_sin, "sin " + std::to_string(c.arg));
    expect_same(arcsin(c.arg), c.want_arcsin, "arcsin " + std::to_string(c.arg));
  }
}

// Unlike sine, cosine turns an infinity into NaN. It also cuts tiny results: the plain double
// cosine of pi / 2 is about 6e-17, but exactly 0 is wanted.
TEST(ApiMaths, CosIsDoublePrecisionAndPassesInfinitiesOn) {
  struct Case {
    double arg, want;
  } cases[] = {{0, 1}, {pi / 2, 0}, {3 * pi / 2, 0}, {pi, -1}, {1, std::cos(1.0)}, {kInf, kNan}, {kNan, kNan}};
  for (const auto& c : cases) expect_same(builtin::cos(c.arg), c.want, "cos " + std::to_string(c.arg));
  // An ease-in sine at its end lands exactly on the end value.
  double b = 3, e = 7, c = e - b;
  // With b = 3 and c = 4 this is -4 * 0 + 4 + 3 = 7.
  EXPECT_EQ(-c * builtin::cos(1.0 * (pi / 2)) + c + b, e);
}

// A non-finite operand is replaced before the power is taken: 2 to the infinity becomes 2^0 = 1,
// and infinity cubed becomes 0^3 = 0.
TEST(ApiMaths, PowerTakesNonFiniteOperandsAsZero) {
  struct Case {
    double b, e, want;
  } cases[] = {{2, 10, 1024}, {2, kInf, 1}, {2, -kInf, 1}, {kNan, 2, 0}, {kInf, 3, 0}, {9, 0.5, 3}, {-2, 3, -8}};
  for (const auto& c : cases) EXPECT_EQ(power(c.b, c.e), c.want) << c.b << "^" << c.e;
  EXPECT_EQ(builtin::abs(-2.5), 2.5);
  EXPECT_DOUBLE_EQ(mean(2, 4, 9), 5);
  EXPECT_DOUBLE_EQ(mean(7), 7);
}

class ApiDs : public fx::EngineTest {};

TEST_F(ApiDs, ListSetPadsWithZeros) {
  // Starting from {1, 2}, position 4 fills 2 and 3 with zeros before storing the 9. Position 2
  // appends, 1.7 is cut to 1, and -1 changes nothing.
  struct Case {
    double pos;
    std::vector<double> want;
  } cases[] = {{0, {9, 2}}, {1, {1, 9}}, {2, {1, 2, 9}}, {4, {1, 2, 0, 0, 9}}, {-1, {1, 2}}, {1.7, {1, 9}}};
  for (const auto& c : cases) {
    double l = ds_list_create();
    ds_list_add(l, 1);
    ds_list_add(l, 2);
    ds_list_set(l, c.pos, 9);
    // A wrong size ends the test here, before the loop reads entries that may not exist.
    ASSERT_EQ(ds_list_size(l), static_cast<double>(c.want.size())) << c.pos;
    for (size_t i = 0; i < c.want.size(); ++i) {
      Value v = ds_list_find_value(l, static_cast<double>(i));
      // The padding must be real zeros, not some empty value that merely reads as 0.
      EXPECT_TRUE(v.is_real()) << c.pos << " at " << i;
      EXPECT_EQ(v.real(), c.want[i]) << c.pos << " at " << i;
    }
    ds_list_destroy(l);
  }
}

TEST_F(ApiDs, ListTextHasTheEngineLayout) {
  double l = ds_list_create();
  ds_list_add(l, 1.0);
  ds_list_add(l, "a");
  // The whole text is compared, so any change to how a real or a string is written shows up here.
  // Text saved in the former layout might then no longer load.
  EXPECT_EQ(ds_list_write(l),
            "2E010000"
            "02000000"
            "00000000000000000000F03F"
            "0100000001000000"
            "61");
  double m = ds_map_create();
  EXPECT_EQ(ds_map_write(m), "9201000000000000");
}

TEST_F(ApiDs, TowerListOfMapTextsReadsBackToTheSameContent) {
  // A list whose entries are the texts of maps with string keys and real values.
  double towers = ds_list_create();
  for (int i = 0; i < 3; ++i) {
    double t = ds_map_create();
    ds_map_add(t, "x", 32.0 * i);
    ds_map_add(t, "y", -0.1 * i);
    ds_map_add(t, "type", "arrow" + std::to_string(i));
    // The list receives the map's text rather than its id, so the map can be destroyed straight
    // away.
    ds_list_add(towers, ds_map_write(t));
    ds_map_destroy(t);
  }
  std::string text = ds_list_write(towers);

  double back = ds_list_create();
  // Reading must replace what the list held: the size checked below is 3, not 4.
  ds_list_add(back, "former entry");
  ASSERT_TRUE(ds_list_read(back, text));
  ASSERT_EQ(ds_list_size(back), 3);
  for (int i = 0; i < 3; ++i) {
    double t = ds_map_create();
    ASSERT_TRUE(ds_map_read(t, ds_list_find_value(back, i).str()));
    EXPECT_EQ(ds_map_size(t), 3);
    EXPECT_EQ(ds_map_find_value(t, "x").real(), 32.0 * i);
    // The comparison is exact, so the text has to carry the full double; a rounded decimal form of
    // -0.1 could fail.
    EXPECT_EQ(ds_map_find_value(t, "y").real(), -0.1 * i);
    EXPECT_EQ(ds_map_find_value(t, "type").str(), "arrow" + std::to_string(i));
  }
}

TEST_F(ApiDs, BadTextLeavesTheStructureEmpty) {
  double l = ds_list_create();
  ds_list_add(l, 5);
  std::string good = ds_list_write(l);
  double m = ds_map_create();
  ds_map_add(m, "k", 1);
  std::string good_map = ds_map_write(m);
  // Besides plain junk, this holds a good text cut by two characters, one with two extra, and a
  // map's text given to the list reader.
  const std::string bad[] = {"", "zz", good.substr(0, good.size() - 2), good + "00", good_map,
                             "2E010000FFFFFFFF", "2E0100000100000001000000FFFFFF7F41"};
  for (const auto& t : bad) {
    double d = ds_list_create();
    // The old entry shows that a failed read empties the list instead of leaving its former
    // content.
    ds_list_add(d, "old");
    EXPECT_FALSE(ds_list_read(d, t)) << t;
    EXPECT_EQ(ds_list_size(d), 0) << t;
  }
  EXPECT_FALSE(ds_map_read(m, good));
  EXPECT_EQ(ds_map_size(m), 0);
  // No list has the id -1: reading into it fails, and writing it yields empty text.
  EXPECT_FALSE(ds_list_read(-1, good));
  EXPECT_EQ(ds_list_write(-1), "");
}

namespace {
// A chain of three kinds, apiLeaf under apiMid under apiBase, with apiOther outside it, for the
// ancestry test.
class apiBase : public Instance {
  QLMR_OBJECT(apiBase, Instance, 92510)
};
class apiMid : public apiBase {
  QLMR_OBJECT(apiMid, apiBase, 92511)
};
class apiLeaf : public apiMid {
  QLMR_OBJECT(apiLeaf, apiMid, 92512)
};
class apiOther : public Instance {
  QLMR_OBJECT(apiOther, Instance, 92513)
};
QLMR_REGISTER(apiBase, d.visible = false;);
QLMR_REGISTER(apiMid, d.visible = false;);
QLMR_REGISTER(apiLeaf, d.visible = false;);
QLMR_REGISTER(apiOther, d.visible = false;);
class ApiCore : public fx::EngineTest {};
}  // namespace

// Ancestry reaches over several levels, so apiBase counts for apiLeaf, but a kind is not its own
// ancestor and the relation does not run downwards.
TEST_F(ApiCore, ObjectIsAncestorIsStrict) {
  ASSERT_TRUE(fx::start(fx::room("rApiAnc", [](RoomDef&) {})));
  struct Case {
    int obj, kind;
    bool want;
  } cases[] = {{apiLeaf::kIndex, apiBase::kIndex, true},   {apiLeaf::kIndex, apiMid::kIndex, true},
               {apiMid::kIndex, apiBase::kIndex, true},    {apiBase::kIndex, apiBase::kIndex, false},
               {apiBase::kIndex, apiLeaf::kIndex, false},  {apiOther::kIndex, apiBase::kIndex, false},
               {apiLeaf::kIndex, apiLeaf::kIndex, false}};
  for (const auto& c : cases) EXPECT_EQ(object_is_ancestor(c.obj, c.kind), c.want) << c.obj << " of " << c.kind;
}

// Setting a frame number also sets the speed to 0; setting -1 brings the speed back to 1. A new
// instance reads -1, as it is animating.
TEST_F(ApiCore, ImageSingleStopsOnAFrameAndMinusOneAnimates) {
  ASSERT_TRUE(fx::start(fx::room("rApiImg", [](RoomDef&) {})));
  auto* a = instance_create<apiOther>(0, 0);
  EXPECT_EQ(static_cast<double>(a->image_single), -1);
  a->image_single = 1;
  EXPECT_EQ(a->image_index, 1);
  EXPECT_EQ(a->image_speed, 0);
  EXPECT_EQ(static_cast<double>(a->image_single), 1);
  a->image_single = -1;
  EXPECT_EQ(a->image_speed, 1);
  EXPECT_EQ(static_cast<double>(a->image_single), -1);
}

// Index 4 on {1, 2} grows the array to five with zeros between, and a negative index leaves it
// alone.
TEST(ApiCoreHelpers, ArraySetGrowsWithZerosAndScriptExecuteCalls) {
  struct Case {
    double index;
    std::vector<double> want;
  } cases[] = {{0, {7, 2}}, {2, {1, 2, 7}}, {4, {1, 2, 0, 0, 7}}, {-1, {1, 2}}};
  for (const auto& c : cases) {
    std::vector<double> a{1, 2};
    array_set(a, c.index, 7.0);
    EXPECT_EQ(a, c.want) << c.index;
    EXPECT_EQ(array_length_1d(a), static_cast<double>(c.want.size()));
  }
  auto add = [](double x, double y) { return x + y; };
  EXPECT_EQ(script_execute(add, 2.0, 3.0), 5.0);
}

// A call with a defined id returns 0 and is merely counted. Ids that were never handed out,
// including a fraction above a real one, return 0 uncounted.
TEST(ApiIo, ExternalCallsNeverReachALibrary) {
  int before = external_calls_made();
  double a = external_define("lib.dll", "Init", dll_cdecl, ty_real, 0);
  double b = external_define("lib.dll", "SetColour", dll_cdecl, ty_real, 2, {ty_string, ty_real});
  EXPECT_GE(a, 0);
  EXPECT_NE(a, b);
  struct Case {
    double id;
    int calls;
  } cases[] = {{-1, 0}, {1e9, 0}, {a + 0.5, 0}, {a, 1}, {b, 1}};
  for (const auto& c : cases) {
    int n = external_calls_made();
    EXPECT_EQ(external_call(c.id, {"x", "1"}), 0);
    EXPECT_EQ(external_calls_made() - n, c.calls) << c.id;
  }
  external_free("lib.dll");
  EXPECT_EQ(external_call(a), 0);
  // One call each for a and b makes 2: the call after external_free adds nothing, nor do the
  // definitions.
  EXPECT_EQ(external_calls_made() - before, 2);
  EXPECT_NE(os_type, os_windows);
}

TEST_F(ApiCore, EffectsNeverLandInTheGamesParticleSystems) {
  ASSERT_TRUE(fx::start(fx::room("rApiEf", [](RoomDef&) {})));
  // These effects come before the reset on purpose. If the effects kept their old system ids
  // across it, a new system given the same number would collect their particles.
  action_effect(ef_ring, 10, 10, 2, c_black, 1);
  effect_create_below(ef_explosion, 10, 10, 0, c_white);
  gfx::reset();  // drops every particle system, the effects' too
  double mine = part_system_create();
  for (int kind = ef_explosion; kind <= ef_snow; ++kind) {
    effect_create_above(kind, 5, 5, 1, c_white);
    effect_create_below(kind, 5, 5, 1, c_white);
  }
  // A kind outside the looped range must leave the game's system empty too.
  effect_create_above(99, 5, 5, 1, c_white);
  EXPECT_EQ(part_particles_count(mine), 0);
}

TEST_F(ApiCore, HeadlessClockStartsAtMidnightAndFollowsTheSteps) {
  ASSERT_TRUE(fx::start(fx::room("rApiClock", [](RoomDef& r) { r.speed = 50; })));
  // Steps already taken are subtracted, so the total is 50 * 61 = 3050. At 50 steps a second that
  // is 61 seconds, read below as 00:01:01.
  fx::step(static_cast<int>(50 * 61 - world().step_count()));  // 61 s of steps
  EXPECT_EQ(current_year(), 2000);
  EXPECT_EQ(current_month(), 1);
  EXPECT_EQ(current_day(), 1);
  // 1 January 2000 was a Saturday, which is 6 when Sunday is 0.
  EXPECT_EQ(current_weekday(), 6);
  EXPECT_EQ(current_hour(), 0);
  EXPECT_EQ(current_minute(), 1);
  EXPECT_EQ(current_second(), 1);
}
