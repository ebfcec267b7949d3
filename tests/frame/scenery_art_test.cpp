// The stand-in pictures of scenery, writing, icons and arrows read as what they
// are: clouds fade at their edges, writing stands in lines of separate words,
// an icon is the same shape wherever the same thing is counted, an arrow points
// its way, and the killers' red rim is never on a picture the Kid wears.
// QLMR_TEST_DUMP=dir writes each picture tested there, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/ids/dream.h"
#include "assets/ids/dream_gim.h"
#include "assets/ids/duud.h"
#include "assets/ids/elbrom.h"
#include "assets/ids/frame.h"
#include "assets/ids/gubbs.h"
#include "assets/ids/bunto.h"
#include "assets/ids/cosmetics.h"
#include "assets/ids/hazards.h"
#include "assets/ids/lobby.h"
#include "assets/ids/mabbock.h"
#include "assets/ids/melbovo.h"
#include "assets/ids/osvik.h"
#include "assets/ids/player.h"
#include "assets/ids/pulko.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/tallimor.h"
#include "assets/ids/tulmo.h"
#include "engine/assets/assets.h"
#include "engine/fixture.h"
#include "engine/gfx/internal.h"

namespace {

using engine::gfx::Image;

// One frame of a sprite's stand-in picture, as its own image.
Image frame_of(int spr, int frame) {
  Image strip = engine::gfx::make_sprite_placeholder(spr);
  const engine::SpriteAsset* a = engine::sprite_asset(spr);
  Image out;
  if (!a || strip.px.empty()) return out;
  out.w = a->width;
  out.h = a->height;
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.px.push_back(strip.px[static_cast<size_t>(y * strip.w + frame * out.w + x)]);
  if (const char* dir = std::getenv("QLMR_TEST_DUMP"))
    engine::gfx::write_png(std::string(dir) + "/" + a->name + "_" + std::to_string(frame) + ".png", out);
  return out;
}

unsigned alpha(const Image& img, int x, int y) { return img.px[static_cast<size_t>(y * img.w + x)] >> 24; }
double luma(uint32_t p) { return 0.299 * (p & 255) + 0.587 * ((p >> 8) & 255) + 0.114 * ((p >> 16) & 255); }

TEST(SceneryArt, CloudsFadeOutAtTheirEdgesAndLeaveSkyBetween) {
  for (int spr : {sprPulkoClouds, sprMabbockCloud1, sprMabbockCloud3, sprOsvik_BkCloud}) {
    Image img = frame_of(spr, 0);
    SCOPED_TRACE(engine::sprite_asset(spr)->name);
    ASSERT_GT(img.w, 0);
    int clear = 0, solid = 0, soft = 0;
    // Along each row, from a cloud's body (alpha over 200) out to clear sky: the
    // pixels between, on average. A hard edge has none.
    int edges = 0, between = 0;
    for (int y = 0; y < img.h; ++y) {
      int since_solid = -1;
      for (int x = 0; x < img.w; ++x) {
        unsigned a = alpha(img, x, y);
        clear += a == 0;
        solid += a > 200;
        soft += a > 0 && a <= 200;
        if (a > 200) since_solid = 0;
        else if (a == 0 && since_solid > 0) ++edges, between += since_solid, since_solid = -1;
        else if (a == 0) since_solid = -1;
        else if (since_solid >= 0) ++since_solid;
      }
    }
    int n = img.w * img.h;
    EXPECT_GT(solid, n / 50) << "a body of cloud";
    EXPECT_GT(clear, n / 5) << "sky between the clouds, not a sheet";
    EXPECT_GT(soft, solid / 4) << "the fading rim is a good part of each cloud";
    ASSERT_GT(edges, 0);
    EXPECT_GE(static_cast<double>(between) / edges, 4.0) << "the edge fades over several pixels";
  }
}

// The ink of a box of writing: pixels far in lightness from the commonest one.
std::vector<unsigned char> ink_of(const Image& img) {
  std::vector<double> l;
  for (uint32_t p : img.px)
    if ((p >> 24) > 128) l.push_back(luma(p));
  std::vector<unsigned char> ink(img.px.size(), 0);
  if (l.empty()) return ink;
  std::nth_element(l.begin(), l.begin() + static_cast<long>(l.size() / 2), l.end());
  double paper = l[l.size() / 2];
  for (size_t i = 0; i < img.px.size(); ++i) ink[i] = (img.px[i] >> 24) > 128 && std::fabs(luma(img.px[i]) - paper) > 60;
  return ink;
}

// Lines: runs of rows with ink; words: runs of ink columns in a line, split by
// gaps. Only the middle of the box counts, away from its rim.
struct Lines {
  int lines = 0, most_words = 0;
};
Lines lines_of(const Image& img, const std::vector<unsigned char>& ink) {
  Lines out;
  int x0 = img.w * 15 / 100, x1 = img.w - x0, y = img.h * 12 / 100, y1 = img.h - y;
  while (y < y1) {
    auto row_has = [&](int yy) {
      for (int x = x0; x < x1; ++x)
        if (ink[static_cast<size_t>(yy * img.w + x)]) return true;
      return false;
    };
    if (!row_has(y)) {
      ++y;
      continue;
    }
    int top = y;
    while (y < y1 && row_has(y)) ++y;
    // A line is at least 2 rows tall and shorter than half the box: not a rim.
    if (y - top < 2 || y - top > img.h / 2) continue;
    ++out.lines;
    int words = 0;
    bool in_word = false;
    for (int x = x0; x < x1; ++x) {
      bool any = false;
      for (int yy = top; yy < y && !any; ++yy) any = ink[static_cast<size_t>(yy * img.w + x)];
      if (any && !in_word) ++words;
      in_word = any;
    }
    out.most_words = std::max(out.most_words, words);
  }
  return out;
}

TEST(SceneryArt, WritingStandsInLinesOfSeparateWords) {
  struct Case {
    int spr;
    int lines;   // at least
    bool pages;  // each frame a different page
    int words = 3;  // on its longest line, at least
  } cases[] = {{sprFenkTextboxes, 3, true},      {sprCollab_DurbiText, 2, true},  {spr_dorvimma_dialogue, 3, true},
               {sprPasteloftHeader1, 1, false},  {sprPasteloftHeader2, 1, false}, {sprOsvik_TINMH, 2, false},
               {sprMabbockEndWords, 1, false},   {sprTallimorBigSign, 2, false, 2}, {sprGubbSecretMessage, 3, false},
               {sprOsvik_SaveText, 1, false, 2}};
  for (const Case& c : cases) {
    const engine::SpriteAsset* a = engine::sprite_asset(c.spr);
    SCOPED_TRACE(a->name);
    std::vector<std::vector<uint32_t>> seen;
    for (int f = 0; f < std::min(a->frames, 5); ++f) {
      Image img = frame_of(c.spr, f);
      Lines got = lines_of(img, ink_of(img));
      EXPECT_GE(got.lines, c.lines) << "frame " << f;
      EXPECT_GE(got.most_words, c.words) << "frame " << f;
      if (!c.pages) continue;
      for (const auto& other : seen) EXPECT_TRUE(other != img.px) << "frame " << f << " repeats an earlier page";
      seen.push_back(img.px);
    }
  }
}

// What an icon is made of, stretched from the box of its opaque pixels to 24 by
// 24: each cell clear, dark, middling or light (a clock's face and hands, a
// skull's eye holes, a gem's facets).
std::vector<int> make_up(const Image& img) {
  int l = img.w, t = img.h, r = -1, b = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (alpha(img, x, y) > 128) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
  std::vector<int> out(24 * 24, 0);
  if (r < 0) return out;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      int sx = l + (x * (r - l + 1)) / 24, sy = t + (y * (b - t + 1)) / 24;
      uint32_t p = img.px[static_cast<size_t>(sy * img.w + sx)];
      double v = luma(p);
      out[static_cast<size_t>(y * 24 + x)] = (p >> 24) <= 128 ? 0 : v < 90 ? 1 : v < 200 ? 2 : 3;
    }
  return out;
}
double alike(const Image& a, const Image& b) {
  auto ma = make_up(a), mb = make_up(b);
  int same = 0;
  for (size_t i = 0; i < ma.size(); ++i) same += ma[i] == mb[i];
  return static_cast<double>(same) / static_cast<double>(ma.size());
}

TEST(SceneryArt, TheSameThingHasTheSameIconOnEveryScreenAndTimeIsNotDeaths) {
  struct Pair {
    const char* what;
    int a, fa, b, fb;
    bool same;
  } pairs[] = {
      {"the door panel's secrets and the pause menu's", sprMirvoStageClearIcons, 2, sprMirvoPauseSecretIcon, 0, true},
      {"the door panel's secrets and the collected secret", sprMirvoStageClearIcons, 2, sprMirvoStageSecretIcon, 0, true},
      {"the elevator's clears and the pause menu's", sprMirvoLobbyStageDoorCleared, 0, sprMirvoPauseClearedStageIcon, 0,
       true},
      {"the door panel's time and deaths", sprMirvoStageClearIcons, 0, sprMirvoStageClearIcons, 1, false},
      {"the door panel's time and secrets", sprMirvoStageClearIcons, 0, sprMirvoStageClearIcons, 2, false},
      {"the door panel's deaths and secrets", sprMirvoStageClearIcons, 1, sprMirvoStageClearIcons, 2, false},
      {"clears and secrets", sprMirvoLobbyStageDoorCleared, 0, sprMirvoPauseSecretIcon, 0, false},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.what);
    double o = alike(frame_of(p.a, p.fa), frame_of(p.b, p.fb));
    if (p.same) EXPECT_GT(o, 0.8);
    else EXPECT_LT(o, 0.7);
  }
  // An icon is a shape on nothing, not a filled square.
  for (int f = 0; f < 3; ++f) EXPECT_EQ(alpha(frame_of(sprMirvoStageClearIcons, f), 0, 0), 0u) << "frame " << f;
  EXPECT_EQ(alpha(frame_of(sprMirvoLobbyStageDoorCleared, 0), 0, 0), 0u);
}

TEST(SceneryArt, ArrowsPointTheirWay) {
  struct Case {
    int spr, frame, dx, dy;
  } cases[] = {{sprMirvoPauseTopOptionArrow, 0, -1, 0},
               {sprMirvoPauseTopOptionArrow, 1, 1, 0},
               {sprMirvoPauseContentArrow, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::sprite_asset(c.spr)->name + " frame " + std::to_string(c.frame));
    Image img = frame_of(c.spr, c.frame);
    // Pixels on each line across the pointing way, from the tail to the tip.
    std::vector<int> across;
    int len = c.dx ? img.w : img.h;
    for (int i = 0; i < len; ++i) {
      int k = (c.dx < 0 || c.dy < 0) ? len - 1 - i : i, n = 0;
      for (int j = 0; j < (c.dx ? img.h : img.w); ++j) n += alpha(img, c.dx ? k : j, c.dx ? j : k) > 128;
      if (n > 0) across.push_back(n);
    }
    ASSERT_GE(across.size(), 6u);
    EXPECT_LT(across.back() * 2, across.front()) << "the tip is narrow, the tail broad";
    EXPECT_GT(*std::max_element(across.begin(), across.end()), across.front()) << "a head broader than the shaft";
    EXPECT_LT(across.front(), c.dx ? img.h : img.w) << "not a filled square";
  }
}

// The acid is a liquid: open above a wavy surface, full below it, the wave
// moving between frames and meeting itself at the segment's two sides (25 of
// them stand side by side).
TEST(SceneryArt, AcidIsASurfaceWhoseWaveRunsAndJoins) {
  const engine::SpriteAsset* a = engine::sprite_asset(sprMelbovoDragonAcid);
  ASSERT_TRUE(a);
  auto surface = [&](const Image& img, int x) {
    for (int y = 0; y < img.h; ++y)
      if (alpha(img, x, y) > 128) return y;
    return img.h;
  };
  std::vector<int> first;
  for (int f = 0; f < a->frames; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    Image img = frame_of(sprMelbovoDragonAcid, f);
    ASSERT_EQ(img.w, 32);
    EXPECT_EQ(alpha(img, 16, 2), 0u) << "open above the surface";
    EXPECT_EQ(alpha(img, 16, img.h - 2), 255u) << "liquid below it";
    int lo = img.h, hi = 0;
    for (int x = 0; x < img.w; ++x) lo = std::min(lo, surface(img, x)), hi = std::max(hi, surface(img, x));
    EXPECT_GE(hi - lo, 2) << "a wave, not a flat line";
    EXPECT_LE(std::abs(surface(img, 0) - surface(img, img.w - 1)), 1) << "segments join";
    std::vector<int> line;
    for (int x = 0; x < img.w; ++x) line.push_back(surface(img, x));
    if (f == 0) {
      first = line;
    } else if (f == a->frames / 2) {
      EXPECT_NE(line, first) << "the wave moves";
    }
  }
}

// A sprite without images draws nothing, whatever its size.
TEST(SceneryArt, ASpriteWithoutImagesIsEmpty) {
  for (int spr : {sprMirvoNoMask, sprTulmoNull}) {
    Image img = engine::gfx::make_sprite_placeholder(spr);
    SCOPED_TRACE(engine::sprite_asset(spr)->name);
    EXPECT_EQ(engine::sprite_asset(spr)->width, 32);
    EXPECT_TRUE(std::all_of(img.px.begin(), img.px.end(), [](uint32_t p) { return (p >> 24) == 0; }));
  }
}

class SceneryRim : public fx::EngineTest {};

TEST_F(SceneryRim, TheRedRimMarksKillersButNeverWhatTheKidWears) {
  // The kinds are known once a world has started.
  int r = fx::room("rRimTest", [](engine::RoomDef&) {});
  ASSERT_TRUE(fx::start(r));
  struct Case {
    int spr;
    bool rim;
  } cases[] = {{sprPlayerFall, false},      {sprPlayerIdle, false},    {sprPlayerJump, false},
               {sprSpikeUp, true},          {sprShurikenDefault, true}, {sprite194, true},
               {sprBunto_GlareTrap, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::sprite_asset(c.spr)->name);
    Image img = frame_of(c.spr, 0);
    int red = 0;
    for (uint32_t p : img.px) red += p == 0xff2020e0u;
    if (c.rim) EXPECT_GT(red, 20);
    else EXPECT_EQ(red, 0);
  }
}

}  // namespace
