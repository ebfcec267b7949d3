// Reals, values, the generator and the data structures.
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/fixture.h"

namespace {

TEST(CoreReal, RoundHalfToEven) {
  struct C {
    double in, out;
  };
  // A tie goes to the even neighbour: 1.5 and 2.5 both give 2, while 2.4999 and 2.5001 go to the
  // nearer side. A result of -0.0 for -0.5 also passes, since -0.0 == 0.
  for (C c : std::vector<C>{{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}})
    EXPECT_EQ(engine::round(c.in), c.out) << c.in;
}

TEST(CoreReal, ComparisonsAndTruth) {
  // In doubles 0.1 + 0.2 is 0.30000000000000004, so plain == would fail here; req has to allow a
  // small difference.
  EXPECT_TRUE(engine::req(0.1 + 0.2, 0.3));
  EXPECT_TRUE(engine::req(1, 1 + 0.5e-10));
  // With the line above this brackets the tolerance: 0.5e-10 apart counts as equal, 3e-10 apart
  // does not.
  EXPECT_FALSE(engine::req(1, 1 + 3e-10));
  // Ordering shares that tolerance: values 1e-11 apart are neither less nor greater, and rle holds
  // even though its first argument is slightly larger.
  EXPECT_FALSE(engine::rlt(1, 1 + 1e-11));
  EXPECT_TRUE(engine::rlt(1, 1 + 1e-9));
  EXPECT_FALSE(engine::rgt(1 + 1e-11, 1));
  EXPECT_TRUE(engine::rle(1 + 1e-11, 1));
  // Truth is a threshold, not "non-zero" as in C++: exactly 0.5 is still false, and so is any
  // negative number tried here.
  EXPECT_FALSE(engine::truth(0.5));
  EXPECT_TRUE(engine::truth(0.50001));
  EXPECT_FALSE(engine::truth(-1));
}

TEST(CoreReal, LengthdirCutsTinyFractions) {
  struct C {
    double len, dir, x, y;
  };
  // The comparison is exact on purpose. The cosine of 90 degrees comes out near 6e-17 in doubles,
  // so without the cut x would be about 6e-16 instead of 0. Direction 90 points up, which is y =
  // -10.
  for (C c : std::vector<C>{{10, 0, 10, 0}, {10, 90, 0, -10}, {10, 180, -10, 0}, {10, 270, 0, 10}, {5, 360, 5, 0}}) {
    EXPECT_EQ(engine::lengthdir_x(c.len, c.dir), c.x) << c.dir;
    EXPECT_EQ(engine::lengthdir_y(c.len, c.dir), c.y) << c.dir;
  }
  // A real fraction stays.
  EXPECT_NEAR(engine::lengthdir_x(10, 45), 7.0710678, 1e-6);
  EXPECT_NEAR(engine::lengthdir_y(10, 45), -7.0710678, 1e-6);
  // 2.00005 keeps its fraction (0.00005 < 0.0001 is cut: 2).
  EXPECT_EQ(engine::lengthdir_x(2.00005, 0), 2.0);
  EXPECT_EQ(engine::lengthdir_x(2.0002, 0), 2.0002);
}

TEST(CoreReal, DirectionsAndAngles) {
  EXPECT_EQ(engine::point_direction(0, 0, 10, 0), 0);
  EXPECT_EQ(engine::point_direction(0, 0, 0, -10), 90);  // up: y grows downwards
  EXPECT_EQ(engine::point_direction(0, 0, -10, 0), 180);
  EXPECT_EQ(engine::point_direction(0, 0, 0, 10), 270);
  EXPECT_EQ(engine::point_distance(0, 0, 3, 4), 5);
  struct C {
    double dest, src, d;
  };
  // The result is dest - src brought into the range above -180 up to 180: 10 - 350 = -340 becomes
  // 20, and 350 - 10 = 340 becomes -20. Half a turn is 180 from either side, so 0 - 180 gives 180
  // and not -180.
  for (C c : std::vector<C>{{10, 350, 20}, {350, 10, -20}, {180, 0, 180}, {0, 180, 180}, {90, 90, 0}, {-270, 0, 90}})
    EXPECT_EQ(engine::angle_difference(c.dest, c.src), c.d) << c.dest << " " << c.src;
  EXPECT_NEAR(engine::dsin(30), 0.5, 1e-12);
  EXPECT_NEAR(engine::darctan2(1, 1), 45, 1e-12);
}

TEST(CoreValue, StringsAndEquality) {
  EXPECT_EQ(engine::real_to_string(3), "3");
  EXPECT_EQ(engine::real_to_string(-2), "-2");
  // A number with a fraction prints exactly two decimals, padded with a zero if need be.
  EXPECT_EQ(engine::real_to_string(0.5), "0.50");
  EXPECT_EQ(engine::real_to_string(1.0 / 3), "0.33");
  // Whole numbers print every digit up to 1e18, and -0 as 0; from 1e18 on two decimals follow.
  struct Case {
    double v;
    const char* text;
  };
  // -9007199254740993 lies past 2^53 and has no double of its own, so the literal is already
  // ...992 before the call. 4503599627370495.5 is just below 2^52, where a half still fits. -1e-9
  // rounds to zero and must lose its sign, which printf's %.2f would keep.
  for (Case c : std::vector<Case>{{-0.0, "0"},
                                  {1e17, "100000000000000000"},
                                  {-9007199254740993.0, "-9007199254740992"},
                                  {999999999999999872.0, "999999999999999872"},
                                  {1e18, "1000000000000000000.00"},
                                  {4503599627370495.5, "4503599627370495.50"},
                                  {-1e-9, "0.00"}})
    EXPECT_EQ(engine::real_to_string(c.v), c.text) << c.v;
  EXPECT_EQ(engine::Value("ab").str(), "ab");
  EXPECT_EQ(engine::Value().str(), "undefined");
  EXPECT_TRUE(engine::Value(0.1 + 0.2) == engine::Value(0.3));
  // Equality between two numbers uses the tolerance, but a string is not converted to meet a
  // number.
  EXPECT_FALSE(engine::Value("1") == engine::Value(1));
  EXPECT_EQ(engine::Value("x").real(), 0);
}

// Adds nothing to the base; it gives these tests a world reset before and after each one.
class CoreRandom : public fx::EngineTest {};

TEST_F(CoreRandom, SeededSequencesRepeat) {
  // Takes 22 values through random, irandom_range and choose, so comparing two results covers the
  // three functions together.
  auto draw = [] {
    std::vector<double> v;
    for (int i = 0; i < 20; ++i) v.push_back(engine::random(100));
    v.push_back(engine::irandom_range(3, 5));
    v.push_back(engine::choose({1.0, 2.0, 3.0}));
    return v;
  };
  engine::random_set_seed(42);
  auto a = draw();
  engine::random_set_seed(42);
  auto b = draw();
  EXPECT_EQ(a, b);
  EXPECT_EQ(engine::random_get_seed(), 42);
  engine::random_set_seed(43);
  // Twenty reals in the sequence make an accidental match between two seeds practically
  // impossible.
  EXPECT_NE(draw(), a);
}

TEST_F(CoreRandom, RangesAreInclusiveWhereTheyShouldBe) {
  engine::random_set_seed(1);
  // Sets keep the distinct results. With 2000 draws over four values a missing one is practically
  // impossible, so the equality checks below prove both that the end values are reached and that
  // nothing falls outside.
  std::set<double> ir, irr;
  for (int i = 0; i < 2000; ++i) {
    double r = engine::random(3);
    EXPECT_GE(r, 0);
    // The real-valued range is half-open, unlike the integer ones: 0 may come up, 3 may not.
    EXPECT_LT(r, 3);
    ir.insert(engine::irandom(3));
    irr.insert(engine::irandom_range(-2, 1));
    double rr = engine::random_range(5, 6);
    EXPECT_GE(rr, 5);
    EXPECT_LT(rr, 6);
  }
  EXPECT_EQ(ir, (std::set<double>{0, 1, 2, 3}));
  EXPECT_EQ(irr, (std::set<double>{-2, -1, 0, 1}));
}

TEST_F(CoreRandom, ShuffleFollowsTheSeedAndKeepsItems) {
  // Seeds first, then builds, shuffles, copies out and destroys its own list, so two calls share
  // nothing but the seed they were given.
  auto shuffled = [](double seed) {
    engine::random_set_seed(seed);
    double l = engine::ds_list_create();
    for (int i = 0; i < 10; ++i) engine::ds_list_add(l, i);
    engine::ds_list_shuffle(l);
    std::vector<double> v;
    for (int i = 0; i < 10; ++i) v.push_back(engine::ds_list_find_value(l, i));
    engine::ds_list_destroy(l);
    return v;
  };
  auto a = shuffled(7);
  EXPECT_EQ(a, shuffled(7));
  // Sorting a copy shows that the shuffle is a permutation: a lost or doubled item would break the
  // run from 0 to 9.
  auto sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(CoreRandom, HeadlessRandomizeUsesTheSeed) {
  int r = fx::room("rRnd", [](engine::RoomDef&) {});
  ASSERT_TRUE(fx::start(r, 99));
  // Headless, this takes the run seed given to start, so the next draw must equal the one made
  // after setting 99 by hand.
  engine::randomize();
  double a = engine::random(1);
  engine::random_set_seed(99);
  EXPECT_EQ(engine::random(1), a);
}

// Levels built one after another each randomize: under a fixed run seed every
// call must still give a new sequence, and the same run must give the same ones.
TEST_F(CoreRandom, HeadlessRandomizeGivesEachCallItsOwnRepeatableSeed) {
  int r = fx::room("rRnd", [](engine::RoomDef&) {});
  // Starts a new run with the same seed and records the seed that each of five randomize calls
  // leaves behind.
  auto seeds = [&] {
    EXPECT_TRUE(fx::start(r, 99));
    std::vector<double> out;
    for (int i = 0; i < 5; ++i) {
      engine::randomize();
      out.push_back(engine::random_get_seed());
    }
    return out;
  };
  std::vector<double> first = seeds();
  EXPECT_EQ(first[0], 99);
  // The set drops duplicates, so the sizes match only if the five seeds all differ.
  EXPECT_EQ(std::set<double>(first.begin(), first.end()).size(), first.size());
  for (double s : first) EXPECT_EQ(s, std::floor(s)) << "a seed is stored in the save as a whole number";
  EXPECT_EQ(seeds(), first) << "a new run starts the count again";
}

class CoreDs : public fx::EngineTest {};

TEST_F(CoreDs, MapsListsGrids) {
  double m = engine::ds_map_create();
  engine::ds_map_add(m, "a", 1);
  engine::ds_map_add(m, "a", 2);  // add keeps the first
  engine::ds_map_replace(m, "b", "x");
  engine::ds_map_add(m, 3, 4);
  EXPECT_EQ(engine::ds_map_find_value(m, "a").real(), 1);
  EXPECT_EQ(engine::ds_map_find_value(m, "b").str(), "x");
  EXPECT_TRUE(engine::ds_map_find_value(m, "zz").is_undefined());
  // Keys "a", "b" and 3: the second add of "a" made no entry.
  EXPECT_EQ(engine::ds_map_size(m), 3);
  std::vector<std::string> keys;
  // Each key is found from the one before it, and undefined ends the walk. The order is by key,
  // not by insertion: the number 3 went in last but comes before the strings.
  for (engine::Value k = engine::ds_map_find_first(m); !k.is_undefined(); k = engine::ds_map_find_next(m, k))
    keys.push_back(k.str());
  EXPECT_EQ(keys, (std::vector<std::string>{"3", "a", "b"}));
  engine::ds_map_destroy(m);
  EXPECT_FALSE(engine::ds_map_exists(m));
  // Reading from a destroyed map gives undefined rather than an error.
  EXPECT_TRUE(engine::ds_map_find_value(m, "a").is_undefined());
  EXPECT_NE(engine::ds_map_create(), m);  // ids are not handed out again

  double l = engine::ds_list_create();
  for (double v : {5.0, 1.0, 3.0}) engine::ds_list_add(l, v);
  // The list goes 5,1,3, then 5,9,1,3 after the insert, then 9,1,3 after the delete, which puts 3
  // at index 2. Sorted ascending it is 1,3,9.
  engine::ds_list_insert(l, 1, 9);
  engine::ds_list_delete(l, 0);
  EXPECT_EQ(engine::ds_list_find_index(l, 3), 2);
  EXPECT_EQ(engine::ds_list_find_index(l, 42), -1);
  engine::ds_list_sort(l, true);
  EXPECT_EQ(engine::ds_list_find_value(l, 0).real(), 1);
  EXPECT_EQ(engine::ds_list_find_value(l, 2).real(), 9);
  EXPECT_TRUE(engine::ds_list_find_value(l, 3).is_undefined());

  double g = engine::ds_grid_create(3, 2);
  engine::ds_grid_set(g, 2, 1, "z");
  engine::ds_grid_set(g, 3, 0, 1);  // outside: ignored
  EXPECT_EQ(engine::ds_grid_get(g, 2, 1).str(), "z");
  // A cell that was not set reads as 0.
  EXPECT_EQ(engine::ds_grid_get(g, 0, 0).real(), 0);
  engine::ds_grid_resize(g, 4, 4);
  EXPECT_EQ(engine::ds_grid_get(g, 2, 1).str(), "z");
  EXPECT_EQ(engine::ds_grid_width(g), 4);

  double q = engine::ds_queue_create();
  engine::ds_queue_enqueue(q, 1);
  engine::ds_queue_enqueue(q, 2);
  EXPECT_EQ(engine::ds_queue_dequeue(q).real(), 1);
  EXPECT_EQ(engine::ds_queue_size(q), 1);
}

}  // namespace
