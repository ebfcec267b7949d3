/*
 * Pins the string functions the game code relies on: numbers to text and back, character
 * positions, and replacing, counting and formatting. Positions count UTF-8 characters from 1, not
 * bytes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/files.h"

using namespace engine;

TEST(IoStrings, RealsAsText) {
  struct Case {
    double v;
    const char* s;
  } cases[] = {{0, "0"}, {-0.0, "0"}, {12, "12"}, {-3, "-3"}, {1.5, "1.50"}, {0.126, "0.13"},
               {-0.001, "0.00"}, {3725, "3725"}, {1e16, "10000000000000000"}};
  // Whole numbers print bare and others with two decimals, so -0.001 rounds to 0.00 without a
  // sign.
  for (const auto& c : cases) EXPECT_EQ(engine::string(c.v), c.s) << c.v;
  struct Parse {
    const char* s;
    double v;
  } parses[] = {{"12", 12}, {" -3.5 ", -3.5}, {"1e3", 1000}, {".5", 0.5}, {"5.", 5}, {"+2", 2},
                {"abc", 0}, {"12abc", 0}, {"", 0}, {"nan", 0}, {"inf", 0}, {"0x10", 0}, {"1e", 0}};
  // Apart from outer spaces the whole text must be a decimal number; "12abc" gives 0, not 12.
  for (const auto& p : parses) EXPECT_EQ(real(p.s), p.v) << p.s;
}

TEST(IoStrings, PositionsCountCharactersFromOne) {
  const std::string s = "h\xC3\xA9llo";  // héllo
  EXPECT_EQ(string_length(s), 5);
  EXPECT_EQ(string_char_at(s, 2), "\xC3\xA9");
  // Position 0 is read as 1, while one past the end gives an empty string.
  EXPECT_EQ(string_char_at(s, 0), "h");
  EXPECT_EQ(string_char_at(s, 9), "");
  EXPECT_EQ(string_copy(s, 2, 3), "\xC3\xA9ll");
  EXPECT_EQ(string_copy(s, 4, 100), "lo");
  EXPECT_EQ(string_pos("llo", s), 3);
  EXPECT_EQ(string_pos("x", s), 0);
  EXPECT_EQ(string_delete(s, 2, 2), "hlo");
  EXPECT_EQ(string_insert("--", s, 3), "h\xC3\xA9--llo");
  EXPECT_EQ(ord("\xC3\xA9"), 0xE9);
  EXPECT_EQ(chr(0xE9), "\xC3\xA9");
  EXPECT_EQ(chr(65), "A");
}

TEST(IoStrings, ReplaceCountAndFilters) {
  EXPECT_EQ(string_replace("Room.txt.txt", ".txt", ""), "Room.txt");
  EXPECT_EQ(string_replace_all("a,b,,c", ",", ";"), "a;b;;c");
  // The search goes on after each match: the first two letters become b and the last stays.
  EXPECT_EQ(string_replace_all("aaa", "aa", "b"), "ba");
  EXPECT_EQ(string_count("aa", "aaaa"), 2);
  EXPECT_EQ(string_repeat("ab", 3), "ababab");
  EXPECT_EQ(string_digits("a1b2c3"), "123");
  EXPECT_EQ(string_letters("a1B2c3"), "aBc");
  EXPECT_EQ(string_upper("Left Shift"), "LEFT SHIFT");
  EXPECT_EQ(string_lower("F12"), "f12");
  EXPECT_EQ(string_format(3.14159, 3, 2), "  3.14");
  // The width is a minimum, so longer numbers are not cut.
  EXPECT_EQ(string_format(1234, 2, 0), "1234");
}
