/*
 * Tests the JSON code at two levels. The Node tests cover parse and encode alone: canonical text,
 * shortest numbers, escapes, refused input and the nesting limit. The IoJsonMaps tests cover
 * json_encode and json_decode, which carry the same text to and from ds_map and ds_list ids.
 * Sorted keys run through both, because equal content must give equal text however it was built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/ds.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

using namespace engine;
using engine::json::Node;

namespace {
// Parses and encodes again, so two inputs with the same content can be compared as text. A parse
// failure is recorded but does not stop the caller.
std::string canon(const std::string& text) {
  Node n;
  EXPECT_TRUE(json::parse(text, n)) << text;
  return json::encode(n);
}
}  // namespace

TEST(IoJson, CanonicalTextWhateverTheInputOrder) {
  // Besides sorting keys and dropping spaces, the encoder writes true as 1, so a boolean does not
  // come back as one.
  EXPECT_EQ(canon("{ \"b\" : 1, \"a\" : \"x\", \"c\": [1, 2, {\"z\":null, \"y\": true}] }"),
            "{\"a\":\"x\",\"b\":1,\"c\":[1,2,{\"y\":1,\"z\":null}]}");
  EXPECT_EQ(canon("{\"saveRoom\":\"rHub\",\"death\":3}"), canon("{\"death\":3,\"saveRoom\":\"rHub\"}"));
  // Keys sort by their bytes, so case and brackets order as in ASCII.
  EXPECT_EQ(canon("{\"stageDeath[10]\":0,\"stageDeath[2]\":0,\"Z\":0,\"a\":0}"),
            "{\"Z\":0,\"a\":0,\"stageDeath[10]\":0,\"stageDeath[2]\":0}");
  // The last of equal keys counts.
  EXPECT_EQ(canon("{\"k\":1,\"k\":2}"), "{\"k\":2}");
}

TEST(IoJson, NumbersRoundTripInShortestForm) {
  struct Case {
    double v;
    const char* text;  // nullptr: only the round trip is checked
  } cases[] = {
      {0, "0"}, {-0.0, "0"}, {42, "42"}, {-7, "-7"}, {1e15, "1000000000000000"},
      {0.1, "0.1"}, {2.5, "2.5"}, {1.0 / 3, "0.3333333333333333"}, {123456.789, "123456.789"},
      {1e300, nullptr}, {-1e-7, nullptr}, {5e-324, nullptr}, {9007199254740993.0, nullptr},
  };
  for (const auto& c : cases) {
    std::string t = json::encode(Node::number(c.v));
    if (c.text) {
      EXPECT_EQ(t, c.text) << c.v;
    }
    Node back;
    ASSERT_TRUE(json::parse(t, back));
    // Zero and minus zero compare equal, so the -0.0 case passes although its text "0" has lost
    // the sign.
    EXPECT_EQ(back.num, c.v) << t;
  }
  // JSON has no form for these values, so they become null and do not survive a round trip.
  EXPECT_EQ(json::encode(Node::number(NAN)), "null");
  EXPECT_EQ(json::encode(Node::number(INFINITY)), "null");
}

// The text of a fraction is "%.*g" at the lowest precision that reads back as the same number.
TEST(IoJson, FractionsTakeTheLowestPrecisionThatReadsBack) {
  // A slow but plain reference for the encoder. For 2.5, precision 1 prints "2", which reads back
  // as another number, and precision 2 prints "2.5" and stops. Seventeen digits are enough for any
  // double, so the loop always ends on a match for finite input.
  auto lowest = [](double v) {
    char buf[40];
    for (int prec = 1; prec <= 17; ++prec) {
      std::snprintf(buf, sizeof buf, "%.*g", prec, v);
      if (std::strtod(buf, nullptr) == v) break;
    }
    return std::string(buf);
  };
  // The fixed seed gives the same generator output on each run, so a failure can be repeated.
  std::mt19937_64 rng(7);
  std::vector<double> values = {0.1, 1e-5, 1.5e-300, 5e-324, 2.2250738585072014e-308, 1e22 + 0.5, 9.5e99,
                                9.999999999999999e99, 1e100, 1.0000000000000002e-100, 123456789.12345679};
  for (int i = 0; i < 5000; ++i) {
    double v;
    uint64_t bits = rng();
    // Random bits taken as a double reach all exponents, including the very small ones; the NaN
    // and infinity patterns are left out because they encode as null.
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    // Shifting by 11 leaves 53 bits, which a double holds exactly, and ldexp then divides by a
    // power of two from 0 to 79.
    values.push_back(std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 80)));  // short binary fractions
  }
  for (double v : values) {
    // The bound is 2 to the 53rd. Below it the two forms differ by design: 1e15 is encoded with
    // all its zeros, while the reference would give 1e+15.
    if (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0) continue;  // whole numbers print all digits
    ASSERT_EQ(json::encode(Node::number(v)), lowest(v)) << std::hexfloat << v;
  }
}

TEST(IoJson, StringsEscapeAndDecode) {
  // The slash ends the hex escape, which would otherwise take in any hex digits after it. Slash
  // and é are written as they are; only the control characters, the quote and the backslash are
  // escaped.
  EXPECT_EQ(json::encode(Node::string("a\"b\\c\n\x01/é")), "\"a\\\"b\\\\c\\n\\u0001/é\"");
  Node n;
  // The surrogates d83d and de00 join into the single character U+1F600, which is four bytes in
  // UTF-8.
  ASSERT_TRUE(json::parse("\"\\u00e9\\ud83d\\ude00\\/\\t\"", n));
  EXPECT_EQ(n.str, "é\xF0\x9F\x98\x80/\t");
  // Half a pair is not an error: it becomes the replacement character U+FFFD, and the x after it
  // is kept.
  ASSERT_TRUE(json::parse("\"\\ud800x\"", n));  // a lone surrogate half
  EXPECT_EQ(n.str, "\xEF\xBF\xBDx");
}

TEST(IoJson, InvalidTextIsRefused) {
  const char* bad[] = {
      "", "{", "}", "{\"a\":}", "{\"a\" 1}", "{a:1}", "{\"a\":1,}", "[1,]", "{\"a\":01}", "{\"a\":1.}",
      "{\"a\":.5}", "{\"a\":+1}", "{\"a\":tru}", "{\"a\":\"x}", "{\"a\":\"\x01\"}", "{\"a\":\"\\x\"}",
      "{\"a\":\"\\u12\"}", "{} x", "{}{}", "nul",
  };
  for (const char* t : bad) {
    Node n;
    EXPECT_FALSE(json::parse(t, n)) << t;
  }
}

TEST(IoJson, NestingIsBounded) {
  // Exactly kMaxDepth open brackets must pass and one more must fail, which pins the limit from
  // both sides.
  std::string ok = std::string(json::kMaxDepth, '[') + std::string(json::kMaxDepth, ']');
  std::string deep = std::string(json::kMaxDepth + 1, '[') + std::string(json::kMaxDepth + 1, ']');
  Node n;
  EXPECT_TRUE(json::parse(ok, n));
  EXPECT_FALSE(json::parse(deep, n));
  EXPECT_FALSE(json::parse(std::string(1000000, '['), n));  // no stack overflow
}

// The bridge to ds_map/ds_list needs the core's data structures: maps that do not work fail here.
class IoJsonMaps : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp skips the test body, so broken maps show up as this message and not
  // as a puzzling text difference.
  void SetUp() override {
    double probe = ds_map_create();
    ASSERT_TRUE(ds_map_exists(probe)) << "ds_map_create made no map";
    ds_map_destroy(probe);
  }
};

TEST_F(IoJsonMaps, SameTextHoweverTheMapWasBuilt) {
  double a = ds_map_create(), b = ds_map_create();
  ds_map_add(a, "death", 12);
  ds_map_add(a, "saveRoom", "rHub");
  ds_map_add(a, "time", 3725.5);
  ds_map_add(b, "time", 3725.5);
  ds_map_add(b, "saveRoom", "rHub");
  ds_map_add(b, "death", 12);
  EXPECT_EQ(json_encode(a), json_encode(b));
  EXPECT_EQ(json_encode(a), "{\"death\":12,\"saveRoom\":\"rHub\",\"time\":3725.5}");
  ds_map_destroy(a);
  ds_map_destroy(b);
}

TEST_F(IoJsonMaps, TextOfEveryKindOfContent) {
  struct Case {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers and reach the map
    // only by its id.
    void (*fill)(double m);
    const char* text;
  } cases[] = {
      {"empty", [](double) {}, "{}"},
      {"escapes and numbers",
       [](double m) {
         ds_map_add(m, "q\"\\\n\t\x01é", "a\"b\\c\r\b\f\x1f");
         ds_map_add(m, "big", 1e300);
         ds_map_add(m, "neg", -123456789012.0);
         ds_map_add(m, "tiny", -5e-324);
         ds_map_add(m, "frac", -2.75);
         ds_map_add(m, "nan", NAN);
         ds_map_add(m, "inf", -INFINITY);
         ds_map_add(m, "none", Value{});
         ds_map_add(m, "", 0.1);
       },
       "{\"\":0.1,\"big\":1e+300,\"frac\":-2.75,\"inf\":null,\"nan\":null,\"neg\":-123456789012,\"none\":null,"
       "\"q\\\"\\\\\\n\\t\\u0001é\":\"a\\\"b\\\\c\\r\\b\\f\\u001f\",\"tiny\":-5e-324}"},
      {"nested maps and lists, and ids of destroyed ones",
       [](double m) {
         // An id is just a number until its place is marked as a map or list. Marks go by position
         // from zero: 2 is deep and 4 is gone. The two nulls at the end of the list have different
         // causes, an undefined value and an id whose map was destroyed.
         double inner = ds_map_create(), list = ds_list_create(), deep = ds_map_create(), gone = ds_map_create();
         ds_map_add(deep, "z", "end");
         ds_list_add(list, 1);
         ds_list_add(list, "two");
         ds_list_add(list, deep);
         ds_list_mark_as_map(list, 2);
         ds_list_add(list, Value{});
         ds_list_add(list, gone);
         ds_list_mark_as_map(list, 4);
         ds_map_destroy(gone);
         ds_map_add_list(inner, "list", list);
         ds_map_add_map(m, "inner", inner);
         // No list has this id, so the entry is encoded as null.
         ds_map_add_list(m, "lost", 1e9);
         // Added without a mark, the same id that nests under "inner" is written here as a number.
         ds_map_add(m, "plain id", inner);
       },
       "{\"inner\":{\"list\":[1,\"two\",{\"z\":\"end\"},null,null]},\"lost\":null,\"plain id\":"
       "NUMBER}"},
      // Number keys are written as their text and sort among the strings by it; the last
      // of keys that read the same counts.
      {"number keys",
       [](double m) {
         // The number 10 and the string "10" are separate keys in the map but read the same in
         // JSON, and the later one wins. Sorting is by text, so "10" comes before "2.5".
         ds_map_add(m, 10, "ten");
         ds_map_add(m, 2.5, "two and a half");
         ds_map_add(m, "10", "string ten");
         ds_map_add(m, "1", "one");
         ds_map_add(m, -1, "minus one");
       },
       "{\"-1\":\"minus one\",\"1\":\"one\",\"10\":\"string ten\",\"2.5\":\"two and a half\"}"},
      {"number keys in a nested map",
       [](double m) {
         double inner = ds_map_create();
         ds_map_add(inner, 3, "three");
         ds_map_add(inner, "a", 1);
         ds_map_add_map(m, "n", inner);
       },
       "{\"n\":{\"3\":\"three\",\"a\":1}}"},
  };
  for (const Case& c : cases) {
    double m = ds_map_create();
    c.fill(m);
    std::string want = c.text;
    size_t at = want.find("NUMBER");
    // The id is known only at run time, so its text replaces the six letters of the placeholder.
    if (at != std::string::npos) want.replace(at, 6, json::encode(Node::number(ds_map_find_value(m, "plain id").real())));
    EXPECT_EQ(json_encode(m), want) << c.what;
    ds_map_destroy(m);
  }
}

TEST_F(IoJsonMaps, AMapInsideItselfIsCutOffWithNull) {
  double m = ds_map_create();
  ds_map_add(m, "a", 1);
  ds_map_add_map(m, "self", m);
  std::string want = "null";
  // Built from the inside out. With a limit of 2 the text would be
  // {"a":1,"self":{"a":1,"self":null}}.
  for (int depth = json::kMaxDepth; depth >= 1; --depth) want = "{\"a\":1,\"self\":" + want + "}";
  EXPECT_EQ(json_encode(m), want);
  double list = ds_list_create();
  ds_list_add(list, list);
  ds_list_mark_as_list(list, 0);
  double holder = ds_map_create();
  ds_map_add_list(holder, "l", list);
  want = "null";
  // The holder map takes the first level, so one array fewer fits than the limit.
  for (int depth = json::kMaxDepth; depth >= 2; --depth) want = "[" + want + "]";
  EXPECT_EQ(json_encode(holder), "{\"l\":" + want + "}");
  ds_map_delete(m, "self");  // the map must not outlive the test holding itself
  ds_map_destroy(m);
  ds_map_destroy(holder);
  ds_list_destroy(list);
}

TEST_F(IoJsonMaps, DecodeGivesBackKeysValuesAndNesting) {
  // The keys are already in sorted order, so encoding the decoded map must give this very text.
  const std::string text = "{\"l\":[1,\"two\",{\"k\":null}],\"m\":{\"x\":0.1},\"n\":-3,\"s\":\"str\"}";
  double m = json_decode(text);
  ASSERT_GE(m, 0);
  EXPECT_EQ(ds_map_find_value(m, "n").real(), -3);
  EXPECT_EQ(ds_map_find_value(m, "s").str(), "str");
  EXPECT_EQ(ds_map_value_kind(m, "l"), DsKind::List);
  EXPECT_EQ(ds_map_value_kind(m, "m"), DsKind::Map);
  double l = ds_map_find_value(m, "l").real();
  EXPECT_EQ(ds_list_size(l), 3);
  EXPECT_EQ(ds_list_value_kind(l, 2), DsKind::Map);
  EXPECT_EQ(json_encode(m), text);
  ds_map_delete(m, "s");
  EXPECT_EQ(json_encode(m), "{\"l\":[1,\"two\",{\"k\":null}],\"m\":{\"x\":0.1},\"n\":-3}");
  ds_map_destroy(m);
}

TEST_F(IoJsonMaps, FailuresAndTopLevelArrays) {
  EXPECT_EQ(json_decode("not json"), -1);
  // A bare number is valid for json::parse, but json_decode needs an object or array to make a map
  // from.
  EXPECT_EQ(json_decode("12"), -1);
  EXPECT_EQ(json_decode(""), -1);
  double m = json_decode("[1,2]");
  ASSERT_GE(m, 0);
  // The result is always a map id, so a top-level array is placed under the key "default".
  EXPECT_EQ(ds_map_value_kind(m, "default"), DsKind::List);
  ds_map_destroy(m);
}
