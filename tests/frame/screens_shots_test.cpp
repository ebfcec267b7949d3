// Screens a new player met broken, drawn for real (needs a display): each shot
// checks the pixels that carry the screen's meaning (words that are not blank,
// a face that is not a flat square, a killer that is not the snow's white, a
// card that shows, clouds whose edges fade, cherries seen through the snow, a
// framed picture, lines of words).
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"
#include "gl_window.h"
#include "player/player.h"
#include "stages/dream/gim/snow.h"
#include "stages/stage_shots.h"

namespace {

using namespace engine;

class ScreenShots : public stageshots::ShotTest {
 protected:
  // The room entered as a game in progress, as --room does (the world controller first).
  bool enter(const std::string& room) {
    WorldOptions o;
    o.headless = false;
    o.start_room = room;
    return engine::world().start(o);
  }
  static bool dark(int r, int g, int b) { return r + g + b < 120; }
  static bool light(int r, int g, int b) { return r + g + b > 600; }
  static bool white(int r, int g, int b) { return r + g + b > 660; }
  static bool danger(int r, int g, int b) { return r > 200 && g < 60 && b < 60; }
  // How many colours the box holds, and the share of the commonest.
  static std::pair<size_t, double> colours(const gfx::Image& img, int x0, int y0, int x1, int y1) {
    std::map<uint32_t, int> seen;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++n) ++seen[img.px[static_cast<size_t>(y * img.w + x)] & 0xffffffu];
    int most = 0;
    for (auto& [c, k] : seen) most = std::max(most, k);
    return {seen.size(), n ? static_cast<double>(most) / n : 1.0};
  }
};

TEST_F(ScreenShots, DreamIntroCaptionsAndSkipHintCarryWords) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rCollab_DreamIntro"));
  fx::step(200);
  auto first = shoot("dream_caption_1");
  ASSERT_EQ(first.w, 800);
  // The caption bar (464 by 64 at (168, 272)) is light with dark letters on it.
  EXPECT_GT(count(first, 168, 272, 632, 336, light), 15000);
  EXPECT_GT(count(first, 168, 272, 632, 336, dark), 800) << "the caption holds words";
  // The skip hint in the bottom right corner: words, not an empty box.
  EXPECT_GT(count(first, 611, 558, 800, 608, light), 300);
  fx::step(220);
  auto second = shoot("dream_caption_2");
  int differ = 0;
  for (int y = 272; y < 336; ++y)
    for (int x = 168; x < 632; ++x)
      differ += first.px[static_cast<size_t>(y * 800 + x)] != second.px[static_cast<size_t>(y * 800 + x)];
  EXPECT_GT(differ, 100) << "the second caption is not the first";
}

TEST_F(ScreenShots, TheQueenIsAFaceNotAFlatSquare) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rTibboVisuals_4_Queen"));
  fx::step(30);
  auto img = shoot("queen");
  ASSERT_EQ(img.w, 800);
  // The queen covers (416, 256) to (736, 576), scaled ten times.
  auto [n, share] = colours(img, 426, 266, 726, 566);
  EXPECT_GE(n, 4u);
  EXPECT_LT(share, 0.7);
  EXPECT_GT(count(img, 416, 256, 736, 576, light), 2000) << "her eyes";
  EXPECT_GT(count(img, 416, 256, 736, 576, danger), 2000) << "she kills: a red rim";
}

TEST_F(ScreenShots, TheSnowmanIsMarkedDeadlyInEachSnowRoom) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  for (const char* room : {"rFenkVisuals_1_Durbi", "rFenkVisuals_2_Mokebbo", "rFenkVisuals_3_Dulva", "rFenkViausls_4_Tibbo"}) {
    SCOPED_TRACE(room);
    engine::world().reset();
    global = Globals{};
    ASSERT_TRUE(enter(room));
    fx::step(30);
    auto img = shoot(std::string("snowman_") + room);
    ASSERT_EQ(img.w, 800);
    // Red stripes and rim over the snowman's box, where the snow is white.
    EXPECT_GT(count(img, 0, 0, 800, 608, danger), 3000);
  }
}

TEST_F(ScreenShots, TheEndCardShowsAtStep150) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rOsvik_End1"));
  fx::step(149);
  auto img = shoot("osvik_end_card");
  ASSERT_EQ(img.w, 800);
  // 500 by 96 round the room's centre, over black.
  auto lit = [](int r, int g, int b) { return r + g + b > 300; };
  EXPECT_GT(count(img, 150, 256, 650, 352, lit), 30000);
  EXPECT_EQ(count(img, 0, 0, 800, 200, lit), 0);
}

TEST_F(ScreenShots, ThePauseMenuCentreHoldsItsTitleAndTheCountersAreGlyphs) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rGlent6"));
  fx::step(10);
  keyboard_key_press(static_cast<int>(global.pauseButton[0]));
  fx::step();
  keyboard_key_release(static_cast<int>(global.pauseButton[0]));
  fx::step(40);
  auto img = shoot("pause_centre");
  ASSERT_EQ(img.w, 800);
  // The title sprite, 256 by 96 round (400, 296): a light panel with dark words.
  auto [n, share] = colours(img, 272, 248, 528, 344);
  EXPECT_GE(n, 3u);
  EXPECT_LT(share, 0.95);
  EXPECT_GT(count(img, 300, 270, 500, 320, dark), 400) << "PAUSED";
  // The clears and secrets counters (bottom right) show a star and a gem: shapes,
  // not squares, so their box holds background pixels round them.
  auto [icons, icon_share] = colours(img, 580, 575, 720, 600);
  EXPECT_GE(icons, 6u);
  (void)icon_share;
}

// The blurred frame under the pause menu is painted once and copied after while it
// stands still: every frame, as the menu opens, stands, and closes, must match the one
// painted afresh pixel for pixel.
TEST_F(ScreenShots, ThePauseMenuLooksTheSameWithItsBlurKept) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  // Steps after the pause key at which to look: opening (the blur growing), standing,
  // then after the key again, closing.
  const int open_at[] = {2, 9, 25, 26, 40}, close_at[] = {3, 12};
  auto run = [&](bool kept) {
    fx::reset();
    global = Globals{};
    std::vector<gfx::Image> shots;
    if (!enter("rPulkoF01")) return shots;
    gfx::st().kept_pictures = kept;  // after the start, which sets the drawing state afresh
    fx::step(10);
    const int key = static_cast<int>(global.pauseButton[0]);
    auto tap = [&] {
      keyboard_key_press(key);
      fx::step();
      keyboard_key_release(key);
    };
    auto look = [&](const int* at, int n, const char* phase) {
      int done = 0;
      for (int i = 0; i < n; ++i) {
        fx::step(at[i] - done - 1);
        shots.push_back(shoot(std::string(kept ? "kept_" : "painted_") + phase + std::to_string(at[i])));
        done = at[i];
      }
    };
    tap();
    look(open_at, 5, "open");
    EXPECT_EQ(global.gamePaused, 1);
    tap();
    look(close_at, 2, "close");
    return shots;
  };
  const auto painted = run(false), kept = run(true);
  ASSERT_EQ(painted.size(), 7u);
  ASSERT_EQ(kept.size(), painted.size());
  for (size_t i = 0; i < painted.size(); ++i) {
    ASSERT_EQ(kept[i].w, painted[i].w);
    ASSERT_EQ(kept[i].h, painted[i].h);
    size_t differ = 0;
    for (size_t p = 0; p < painted[i].px.size(); ++p) differ += kept[i].px[p] != painted[i].px[p];
    EXPECT_EQ(differ, 0u) << "shot " << i;
  }
  // The menu is there, over the blurred room: not a flat screen.
  EXPECT_GE(colours(kept[3], 0, 0, 800, 608).first, 50u);
}

TEST_F(ScreenShots, ThePauseOptionsListFadesOnlyAtItsTopAndKeepsOffTheBar) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rGlent6"));
  fx::step(10);
  auto tap = [](int key) {
    keyboard_key_press(key);
    fx::step();
    keyboard_key_release(key);
    fx::step();
  };
  tap(static_cast<int>(global.pauseButton[0]));
  fx::step(30);
  tap(vk_right);
  tap(vk_right);
  tap(vk_shift);
  fx::step(40);
  auto img = shoot("pause_options_first");
  ASSERT_EQ(img.w, 800);
  EXPECT_GT(count(img, 150, 140, 300, 160, light), 50) << "the first row, Music";
  // The list fades only at its top: "Set Keyboard Controls" shows at y 486, just
  // above the hint (seen past the hint's end at x 260). Our ninth row, "Controller
  // Options" at y 534, would lie on the bottom bar: it fades there.
  EXPECT_GT(count(img, 270, 474, 340, 498, light), 20);
  EXPECT_LT(count(img, 150, 522, 340, 546, light), 10);
}

TEST_F(ScreenShots, AnEmptySlotShowsDashesForItsTimeAndDeaths) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rNewTitle"));
  fx::step(80);
  keyboard_key_press(vk_shift);  // Play Game
  fx::step();
  keyboard_key_release(vk_shift);
  fx::step(90);
  keyboard_key_press(vk_right);  // slot 2: slot 1 holds the game this start made
  fx::step();
  keyboard_key_release(vk_right);
  fx::step(40);
  auto img = shoot("save_slot_empty");
  ASSERT_EQ(img.w, 800);
  // Slot 2's deaths, right of its skull at (680, 311): "---" is a short level
  // stroke, where "///" rose over the whole height of the letters.
  int rows = 0, lit = 0;
  for (int y = 296; y < 326; ++y) {
    int n = count(img, 692, y, 724, y + 1, light);
    lit += n;
    rows += n > 0;
  }
  EXPECT_GT(lit, 10) << "the deaths are drawn";
  EXPECT_LE(rows, 4);
}

TEST_F(ScreenShots, TheGravityRoomsCountStandsAboveTheGameOverBars) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rGlent6"));
  fx::step(20);
  scrKillPlayer();
  fx::step(120);  // the bars have risen
  auto img = shoot("glent6_game_over");
  ASSERT_EQ(img.w, 800);
  // The count's digits, grey under the overlay, between the lower line (y 480) and
  // the bottom bar (y 536).
  auto lit = [](int r, int g, int b) { return r + g + b > 300; };
  EXPECT_GT(count(img, 380, 484, 500, 536, lit), 60);
}

TEST_F(ScreenShots, TheIntroLogoSnapsInWithoutBlackBars) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rGameIntro"));
  fx::step(757);  // the first chunk is still a tall line on the white
  auto snapping = shoot("intro_logo_snapping");
  ASSERT_EQ(snapping.w, 800);
  auto black = [](int r, int g, int b) { return r + g + b < 200; };
  EXPECT_EQ(count(snapping, 0, 0, 800, 608, black), 0);
  fx::step(41);
  auto logo = shoot("intro_logo");
  EXPECT_GT(count(logo, 100, 200, 700, 400, black), 3000) << "the letters in their shape";
}

TEST_F(ScreenShots, TheSwitchRoomsWallReachesTheTop) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rGUKRoomSwitchOn"));
  fx::step(5);
  auto img = shoot("guk_switch_on");
  ASSERT_EQ(img.w, 800);
  // The sky behind the hall is blue; the wall plates are grey, up to the room's top.
  auto sky = [](int r, int, int b) { return b - r > 60; };
  EXPECT_LT(count(img, 0, 0, 800, 16, sky), 400);
  EXPECT_GT(count(img, 32, 100, 800, 150, sky), 4000) << "the sky is where it was";
}

TEST_F(ScreenShots, TheOpeningDoorOpensAndTheCactusTrapShowsACactus) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rOsvik_OP"));
  fx::step(150);  // the first picture fully in
  auto shut = shoot("osvik_door_shut");
  fx::step(230);  // all three in
  auto open = shoot("osvik_door_open");
  ASSERT_EQ(open.w, 800);
  // The doorway's light (the middle fifth of the screen) widens as the door swings.
  auto bright = [](int r, int g, int b) { return r + g + b > 560; };
  EXPECT_GT(count(open, 300, 140, 500, 540, bright), count(shut, 300, 140, 500, 540, bright) + 8000);
  auto [n, share] = colours(open, 0, 0, 800, 608);
  EXPECT_GE(n, 4u);
  EXPECT_LT(share, 0.8) << "a picture, not a flat screen";

  engine::world().reset();
  global = Globals{};
  ASSERT_TRUE(enter("rTallimorCactus"));
  fx::step(10);
  auto img = shoot("tallimor_cactus");
  // The 512-px killer inside the box: a cactus on red stripes, not a flat green square.
  auto [cn, cshare] = colours(img, 144, 80, 624, 536);
  EXPECT_GE(cn, 3u);
  EXPECT_LT(cshare, 0.6);
  auto warm = [](int r, int g, int b) { return r > 200 && g < 120 && b < 80; };
  EXPECT_GT(count(img, 128, 64, 640, 536, warm), 5000) << "it kills: the killers' red on it";
}

TEST_F(ScreenShots, TheBoatRoomsCloudsAreSoftOverTheSky) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rIcepiercer7"));
  fx::step(30);
  auto img = shoot("icepiercer_clouds");
  ASSERT_EQ(img.w, 800);
  // Above the ship: white cloud, blue sky, and between them the fading rim, paler
  // than the sky and not yet the cloud's white.
  auto sky = [](int r, int g, int b) { return b > 200 && r < 140; };
  auto rim = [](int r, int g, int b) { return b > 200 && r >= 150 && r < 225; };
  EXPECT_GT(count(img, 0, 0, 800, 320, white), 5000) << "clouds";
  EXPECT_GT(count(img, 0, 0, 800, 320, sky), 80000) << "sky between them";
  EXPECT_GT(count(img, 0, 0, 800, 320, rim), 1500) << "their edges fade into the sky";
}

TEST_F(ScreenShots, TheSnowCherriesShowThroughTheSnow) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  for (const char* room : {"rFenkVisuals_1_Durbi", "rFenkVisuals_2_Mokebbo"}) {
    SCOPED_TRACE(room);
    engine::world().reset();
    global = Globals{};
    ASSERT_TRUE(enter(room));
    fx::step(90);  // the snow has fallen over the whole room
    auto img = shoot(std::string("snow_cherries_") + room);
    ASSERT_EQ(img.w, 800);
    // The middle of every cherry on the screen is the cherry's blue, whatever flake
    // drifts over it.
    int seen = 0, hidden = 0;
    with<objDurbiSnowCherry>([&](objDurbiSnowCherry& c) {
      int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
      if (!c.visible || x < 4 || y < 4 || x > 795 || y > 603) return;
      ++seen;
      auto blue = [](int r, int, int b) { return b > r + 80; };
      if (count(img, x - 1, y - 1, x + 2, y + 2, blue) < 9) ++hidden;
    });
    EXPECT_GE(seen, 5);
    EXPECT_EQ(hidden, 0) << "of " << seen;
  }
}

TEST_F(ScreenShots, TheDreamBossIsAFramedPictureThatKills) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("room50"));
  fx::step(20);
  auto img = shoot("dream_picture");
  ASSERT_EQ(img.w, 800);
  // The picture, 130 by 100 round its centre at the right end: many colours, no
  // flat box, with the gold of its frame and the killers' red round it.
  std::map<uint32_t, int> seen;
  int n = 0;
  for (int y = 340; y < 430; ++y)
    for (int x = 676; x < 796; ++x, ++n) ++seen[img.px[static_cast<size_t>(y * 800 + x)] & 0xffffffu];
  int most = 0;
  for (auto& [c, k] : seen) most = std::max(most, k);
  EXPECT_GE(seen.size(), 12u);
  EXPECT_LT(most, n * 6 / 10);
  auto gold = [](int r, int g, int b) { return r > 160 && g > 120 && b < 100; };
  auto danger = [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; };
  EXPECT_GT(count(img, 660, 320, 800, 440, gold), 300) << "its frame";
  EXPECT_GT(count(img, 660, 320, 800, 440, danger), 200) << "it kills";
}

TEST_F(ScreenShots, TheBoatStagesEndWordsStandInLines) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enter("rIcepiercerEnd"));
  fx::step(20);
  auto img = shoot("icepiercer_end_words");
  ASSERT_EQ(img.w, 800);
  // The words' box, (160, 96) to (640, 192): white words with dark edges, in rows
  // with gaps between them, on the room's own colour.
  int rows = 0, gaps = 0;
  bool was = false;
  for (int y = 96; y < 192; ++y) {
    bool words = count(img, 160, y, 640, y + 1, white) > 20;
    rows += words;
    gaps += was && !words;
    was = words;
  }
  EXPECT_GE(rows, 20);
  EXPECT_GE(gaps, 2) << "more than one line";
  auto edge = [](int r, int g, int b) { return r + g + b < 240; };
  EXPECT_GT(count(img, 160, 96, 640, 192, edge), 800) << "the words' edges";
}

}  // namespace
