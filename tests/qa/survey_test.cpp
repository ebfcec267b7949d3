// The screen survey: every room of the room table in a real window (needs a
// display), a few dozen rooms a test so they run side by side. Each batch prints
// the path of its contact sheet, to look at all its rooms at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/engine.h"
#include "gl_window.h"
#include "tools/qa/survey.h"

namespace {

using engine::gfx::Image;

Image flat(unsigned rgba) {
  Image img;
  img.w = 80;
  img.h = 60;
  img.px.assign(80 * 60, rgba);
  return img;
}
// Every pixel its own shade, as a busy screen.
Image busy() {
  Image img = flat(0);
  for (size_t i = 0; i < img.px.size(); ++i) img.px[i] = 0xff000000u | static_cast<uint32_t>(i * 2654435761u & 0xffffff);
  return img;
}

TEST(SurveyJudge, FlagsOneColourAndBigFlatBoxesButNotTheBackdrop) {
  EXPECT_NE(survey::judge(flat(0xff000000u), {0x000000}), "");  // black all over is a fault, even on a black room
  EXPECT_EQ(survey::judge(busy(), {0x000000}), "");
  Image boxed = busy();
  for (int y = 10; y < 50; ++y)
    for (int x = 10; x < 60; ++x) boxed.px[static_cast<size_t>(y * 80 + x)] = 0xffffffffu;  // 2000 of 4800 pixels
  EXPECT_NE(survey::judge(boxed, {0x203040}), "");
  EXPECT_EQ(survey::judge(boxed, {0xffffff}), "");  // the room's own backdrop colour
  Image small = busy();
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 60; ++x) small.px[static_cast<size_t>(y * 80 + x)] = 0xffffffffu;  // 1000: under a quarter
  EXPECT_EQ(survey::judge(small, {0x203040}), "");
}

TEST(SurveyJudge, RoomsThatStartDarkOnPurposeAreRoomsOfTheTable) {
  auto rooms = survey::table_rooms();
  for (const auto& [name, why] : survey::dark_on_purpose())
    EXPECT_NE(std::find(rooms.begin(), rooms.end(), name), rooms.end()) << name << ": " << why;
}

constexpr int kBatches = 20;

class Survey : public ::testing::TestWithParam<int> {};

TEST_P(Survey, EveryRoomLooksLikeAScreen) {
  if (!gltest::has_display()) GTEST_SKIP() << "no display (DISPLAY is not set): window tests do not run";
  auto all = survey::table_rooms();
  size_t per = (all.size() + kBatches - 1) / kBatches, from = per * static_cast<size_t>(GetParam());
  std::vector<std::string> rooms(all.begin() + static_cast<long>(std::min(from, all.size())),
                                 all.begin() + static_cast<long>(std::min(from + per, all.size())));
  char dir[512];
  std::snprintf(dir, sizeof dir, "%s/survey/batch%02d", QLMR_GAME_DIR, GetParam());
  std::vector<survey::Shot> shots;
  ASSERT_TRUE(survey::run(rooms, 50, dir, shots)) << "DISPLAY is set but the window did not open";
  ASSERT_EQ(shots.size(), rooms.size());
  for (const auto& s : shots) EXPECT_EQ(s.fault, "") << s.room;
  std::string sheet = std::string(dir) + "/contact_sheet.png";
  ASSERT_TRUE(survey::write_contact_sheet(shots, sheet));
  std::printf("contact sheet: %s\n", sheet.c_str());
}

INSTANTIATE_TEST_SUITE_P(Batches, Survey, ::testing::Range(0, kBatches));

}  // namespace
