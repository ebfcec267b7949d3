#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/ds.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

using namespace engine;
using engine::json::Node;

namespace {
std::string canon(const std::string& text) {
  Node n;
  EXPECT_TRUE(json::parse(text, n)) << text;
  return json::encode(n);
}
}  // namespace

TEST(IoJson, CanonicalTextWhateverTheInputOrder) {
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
    EXPECT_EQ(back.num, c.v) << t;
  }
  EXPECT_EQ(json::encode(Node::number(NAN)), "null");
  EXPECT_EQ(json::encode(Node::number(INFINITY)), "null");
}

TEST(IoJson, StringsEscapeAndDecode) {
  EXPECT_EQ(json::encode(Node::string("a\"b\\c\n\x01/é")), "\"a\\\"b\\\\c\\n\\u0001/é\"");
  Node n;
  ASSERT_TRUE(json::parse("\"\\u00e9\\ud83d\\ude00\\/\\t\"", n));
  EXPECT_EQ(n.str, "é\xF0\x9F\x98\x80/\t");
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

TEST_F(IoJsonMaps, DecodeGivesBackKeysValuesAndNesting) {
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
  EXPECT_EQ(json_decode("12"), -1);
  EXPECT_EQ(json_decode(""), -1);
  double m = json_decode("[1,2]");
  ASSERT_GE(m, 0);
  EXPECT_EQ(ds_map_value_kind(m, "default"), DsKind::List);
  ds_map_destroy(m);
}
