// Creatures, bosses and shots without art of their own are drawn as what they
// are: figures with an outline, eyes and a pose, and glows with a bright core
// and a soft edge; never as their names, and never off their masks. The last
// suite draws them for real and reads the picture back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/collide/collide.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "engine/gfx/placeholder_figures.h"
#include "gl_window_suite.h"

using namespace engine;
using gfx::Figure;

namespace {

int sprite(const char* name) {
  int id = asset_get_index(name);
  EXPECT_GE(id, 0) << name;
  return id;
}

struct Px {
  int r, g, b, a;
  int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};
Px px_at(const gfx::Image& img, int x, int y) {
  uint32_t p = img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x)];
  return {static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255), static_cast<int>((p >> 16) & 255),
          static_cast<int>(p >> 24)};
}
bool eye_white(Px p) { return p.r > 235 && p.g > 235 && p.b > 235; }
bool pupil(Px p) { return p.luma() < 45 && p.a > 200; }

// Groups of at least `min` pixels the test accepts, joined edge to edge, in the box.
int groups(const gfx::Image& img, int x0, int y0, int w, int h, const std::function<bool(Px)>& test, int min = 2) {
  std::vector<unsigned char> seen(static_cast<size_t>(w * h), 0);
  int found = 0;
  for (int s = 0; s < w * h; ++s) {
    if (seen[static_cast<size_t>(s)] || !test(px_at(img, x0 + s % w, y0 + s / w))) continue;
    std::vector<int> todo{s};
    seen[static_cast<size_t>(s)] = 1;
    int size = 0;
    while (!todo.empty()) {
      int i = todo.back();
      todo.pop_back();
      ++size;
      int x = i % w, y = i / w;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int nx = x + dx, ny = y + dy, j = ny * w + nx;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[static_cast<size_t>(j)]) continue;
        if (!test(px_at(img, x0 + nx, y0 + ny))) continue;
        seen[static_cast<size_t>(j)] = 1;
        todo.push_back(j);
      }
    }
    found += size >= min;
  }
  return found;
}

// The cases and their neighbours: what each sprite is drawn as.
TEST(PlaceholderFigures, EachSpriteIsDrawnAsWhatItsNameSays) {
  struct Case {
    const char* sprite;
    Figure figure;
  };
  const Case cases[] = {
      {"sprMelbovoDragonIdle", Figure::Beast},      {"sprMelbovoDragonAtk1", Figure::Beast},
      {"sprMelbovoDragonMini1", Figure::Beast},     {"sprMelbovoDragonWing", Figure::Wing},
      {"sprMelbovoDragonProj2", Figure::Glow},      {"sprMirvoEnemySlimmy", Figure::Blob},
      {"sprGubbGumi", Figure::Biped},               {"sprBatwingL_kebbo", Figure::Wing},
      {"sprBatwingR_kebbo", Figure::Wing},          {"sprMirvoFBPBlackOrb", Figure::Glow},
      {"sprMirvoFinalBossIdle", Figure::Biped},     {"sprMirvoFinalBossDash", Figure::Biped},
      {"sprMabbockSunfishJones", Figure::Fish},     {"sprMabbockJonesShot", Figure::Glow},
      {"sprGribDisgustingPieceofShit", Figure::Critter}, {"sprBunto_Yuyuko", Figure::Biped},
      {"sprMelbovoAlbatross", Figure::Bird},        {"sprMelbovoGiftPuppetScare", Figure::Biped},
      {"spr_ending_eye1_kebbo", Figure::Eye},       {"sprMirvoChaseMonsterMouth", Figure::Mouth},
      {"sprMelbovoBigSnek", Figure::Worm},          {"sprLaserOnH", Figure::Beam},
      {"sprShurikenDefault", Figure::None},        {"sprExplosion1_Kuvo", Figure::Burst},
      {"sprMirvoFBParticleMagicCircle", Figure::Ring}, {"sprMirvoFBPBubble", Figure::Bubble},
      {"sprite194", Figure::Portrait},              {"sprite198", Figure::Portrait},
      // Scenery, the interface, blocks and the Kid keep their own pictures.
      {"sprPulkoClouds", Figure::None},             {"sprTallimorHills", Figure::None},
      {"sprPlayerIdle", Figure::None},              {"sprGenericNPC1Idle", Figure::None},
      {"sprElevatorBlockUp", Figure::None},         {"sprMirvoEnemyHealthBar", Figure::None},
      {"sprLaserOffH", Figure::None},               {"sprMirvoBlasterTowerBase", Figure::None},
      {"sprSecretItemGlow", Figure::None},          {"sprGubbsTag", Figure::None},
      // Words inside other words: "Tallim-orb-oxing", "Sp-ring", "Fr-ui-t".
      {"sprTallimorBoxingGlove", Figure::None},     {"sprTallimorSpring", Figure::None},
      {"sprRedBulletHolder", Figure::None},         {"sprTavloDartTrapL", Figure::None},
      {"sprMirvoEnemyFruitWarrior", Figure::Biped}, {"sprMirvoEnemyHealthyJar", Figure::Critter},
      {"sprTallimorOrb", Figure::Glow},
      {"sprTavloBoulderTrap", Figure::None},       {"sprAstroid1_Kuvo", Figure::Rock},
      {"sprMelbovoDragonHint", Figure::Ring},
      {"sprUfo_Kuvo", Figure::Ufo},                {"sprThwomp", Figure::Crusher},
      {"sprBetterBlockHammerBro", Figure::Critter}, {"sprBetterBlockHammerBrosBlock", Figure::None},
  };
  for (const Case& c : cases) {
    int spr = sprite(c.sprite);
    const SpriteAsset* a = sprite_asset(spr);
    ASSERT_NE(a, nullptr) << c.sprite;
    EXPECT_STREQ(gfx::figure_name(gfx::figure_of(*a)), gfx::figure_name(c.figure)) << c.sprite;
    if (c.figure != Figure::None) {
      EXPECT_FALSE(gfx::placeholder_shows_name(spr)) << c.sprite;
    }
  }
}

// Every creature picture: inside its mask, outlined, with eyes in its upper
// part; its frames move and its states differ.
TEST(PlaceholderFigures, CreaturesKeepTheirMaskShowEyesAndMove) {
  struct Case {
    const char* sprite;
    const char* other_state;  // a sprite of the same creature in another state, or ""
    int eyes;
  };
  const Case cases[] = {
      {"sprMelbovoDragonIdle", "sprMelbovoDragonAtk1", 2},
      {"sprMirvoFinalBossIdle", "sprMirvoFinalBossKnockedOut", 2},
      {"sprMabbockSunfishJones", "sprMabbockSunfishJonesShoot", 2},
      {"sprGribDisgustingPieceofShit", "sprGribDisgustingBeat", 2},
      {"sprGubbGumi", "", 2},
      {"sprTulmoCirno_Idle", "", 2},
      {"sprMelbovoAlbatross", "", 2},
      {"sprBedoBlob", "", 2},
      {"sprMirvoEyeSentryOpen", "sprMirvoEyeSentryClosed", 1},
      {"sprite194", "sprite196", 2},
      {"sprThwomp", "", 2},
      {"sprMuncher", "", 0},  // a mouth that opens and shuts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    int spr = sprite(c.sprite);
    const SpriteAsset* a = sprite_asset(spr);
    gfx::Image img = gfx::make_sprite_placeholder(spr);
    if (const char* dir = std::getenv("QLMR_TEST_DUMP")) gfx::write_png(std::string(dir) + "/" + a->name + ".png", img);
    ASSERT_EQ(img.w, a->width * std::max(1, a->frames));
    ASSERT_EQ(img.h, a->height);
    bool masked = a->mask != MaskKind::Rect && a->mask != MaskKind::None && a->mask != MaskKind::Precise;
    int off_mask = 0, top = a->height, bottom = -1;
    for (int y = 0; y < a->height; ++y)
      for (int x = 0; x < a->width; ++x) {
        Px p = px_at(img, x, y);
        if (p.a == 0) continue;
        off_mask += masked && !collide::mask_pixel(spr, 0, x, y);
        bool rim = p.r > 180 && p.g < 60 && p.b < 60;  // a killer's rim marks its mask, not the figure
        if (p.a > 100 && !rim) top = std::min(top, y), bottom = std::max(bottom, y);
      }
    EXPECT_EQ(off_mask, 0) << "pixels drawn where the mask does not collide";
    ASSERT_LT(top, bottom);
    // The eyes: whites with pupils in the upper part of the figure.
    int upper = top + (bottom - top) * 6 / 10 - top;
    EXPECT_GE(groups(img, 0, top, a->width, upper, eye_white), c.eyes);
    if (c.eyes) {
      EXPECT_GE(groups(img, 0, top, a->width, upper, pupil, 1), 1);
    }
    // The outline: the figure's outer pixels are darker than its body.
    // (Outside the frame counts as nothing drawn.)
    auto clear = [&](int x, int y) { return x < 0 || y < 0 || x >= a->width || y >= a->height || px_at(img, x, y).a <= 100; };
    int edge = 0, dark = 0;
    for (int y = 0; y < a->height; ++y)
      for (int x = 0; x < a->width; ++x) {
        if (clear(x, y)) continue;
        bool out = clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1);
        if (!out) continue;
        ++edge;
        Px p = px_at(img, x, y);
        dark += p.luma() < 90 || (p.r > 180 && p.g < 60 && p.b < 60);  // ink, or a killer's red rim
      }
    EXPECT_GT(edge, 0);
    EXPECT_GE(dark * 10, edge * 8) << dark << " of " << edge << " outer pixels dark";
    auto differ = [](const gfx::Image& p, int x0, const gfx::Image& q, int x1, int w, int h) {
      int n = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          Px u = px_at(p, x0 + x, y), v = px_at(q, x1 + x, y);
          n += u.r != v.r || u.g != v.g || u.b != v.b || u.a != v.a;
        }
      return n;
    };
    if (a->frames > 1) {
      EXPECT_GT(differ(img, 0, img, a->width, a->width, a->height), a->width * a->height / 100);
    }
    if (*c.other_state) {
      gfx::Image other = gfx::make_sprite_placeholder(sprite(c.other_state));
      int w = std::min(a->width, other.w), h = std::min(a->height, other.h);
      EXPECT_GT(differ(img, 0, other, 0, w, h), w * h / 20) << "the same pose as " << c.other_state;
    }
  }
}

// A dark glow of any shape: dark in the middle of its shape, lit along all
// of its edge (not only where a circle round its box would reach).
TEST(PlaceholderFigures, ADarkGlowOfAnyShapeIsLitAlongItsEdge) {
  for (const char* name : {"sprMirvoDarkVoidTriangleUp", "sprMirvoDarkVoidTriangleDown", "sprMirvoDarkVoidDiamond"}) {
    SCOPED_TRACE(name);
    int spr = sprite(name);
    const SpriteAsset* a = sprite_asset(spr);
    gfx::Image img = gfx::make_sprite_placeholder(spr);
    // How far in a pixel lies, in steps straight to the nearest way out (up to 12).
    auto depth = [&](int x, int y) {
      int d = 12;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        for (int k = 1; k < d; ++k)
          if (!collide::mask_pixel(spr, 0, x + dx * k, y + dy * k)) {
            d = k;
            break;
          }
      return d;
    };
    int heart = 0, inside = 0, lit_edge = 0, edge = 0;
    for (int y = 1; y + 1 < a->height; ++y)
      for (int x = 1; x + 1 < a->width; ++x) {
        if (!collide::mask_pixel(spr, 0, x, y)) continue;
        int d = depth(x, y);
        Px p = px_at(img, x, y);
        // Just inside the edge, past where a killer's red rim may lie.
        if (d >= 6 && d <= 9) edge++, lit_edge += p.luma() > 90;
        else if (d >= 12) ++inside, heart += p.luma() < 40;
      }
    EXPECT_GE(lit_edge * 10, edge * 9) << lit_edge << " of " << edge << " edge pixels lit";
    EXPECT_GE(heart * 2, inside) << "most of the deep inside dark";
  }
}

// No sprite of a creature or a shot writes its own name, and the sprites that
// still do are the ones the survey is told of.
TEST(PlaceholderFigures, NoFigureWritesItsName) {
  int figures = 0;
  for (int spr = 0; spr < sprite_count(); ++spr) {
    const SpriteAsset* a = sprite_asset(spr);
    if (!a || !a->file.empty() || gfx::figure_of(*a) == Figure::None) continue;
    ++figures;
    EXPECT_FALSE(gfx::placeholder_shows_name(spr)) << a->name;
  }
  EXPECT_GT(figures, 200);
  // A sprite whose name is its words ("Game Over") is still drawn by its name.
  EXPECT_TRUE(gfx::placeholder_shows_name(sprite("sprGameOver")));
  EXPECT_FALSE(gfx::placeholder_shows_name(sprite("sprMirvoTowerSlot"))) << "given a look of its own";
  EXPECT_FALSE(gfx::placeholder_shows_name(sprite("sprPulkoClouds"))) << "scenery has its own picture";
  EXPECT_FALSE(gfx::placeholder_shows_name(sprite("sprMelbovoDragonIdle")));
}

// Drawn for real on grey: what carries each picture's meaning shows on screen.
class FigureShots : public gltest::WindowSuite {
 protected:
  // The frame with the sprite's frame 0 drawn with its top-left at (100, 100).
  gfx::Image shot(const char* name, const SpriteAsset*& a) {
    int spr = sprite(name);
    a = sprite_asset(spr);
    background_colour = make_colour_rgb(128, 128, 128);
    background_showcolour = true;
    gfx::frame_begin();
    gfx::view_begin(-1);
    draw_sprite(spr, 0, 100 + a->xorig, 100 + a->yorig);
    gfx::view_end();
    gfx::Image img;
    EXPECT_TRUE(gfx::read_surface_pixels(gfx::app_surface_index(), img));
    if (const char* dir = std::getenv("QLMR_TEST_DUMP")) gfx::write_png(std::string(dir) + "/" + a->name + ".png", img);
    return img;
  }
  static bool grey(Px p) { return p.r == 128 && p.g == 128 && p.b == 128; }
};

TEST_F(FigureShots, CreaturesShowAnOutlineAndEyes) {
  struct Case {
    const char* sprite;
    int eyes;
  };
  // One of each kind of creature.
  const Case cases[] = {{"sprMelbovoDragonIdle", 2},   {"sprMirvoFinalBossIdle", 2},
                        {"sprGribDisgustingPieceofShit", 2}, {"sprMabbockSunfishJones", 2},
                        {"sprMirvoEnemySlimmy", 2},    {"sprMelbovoAlbatross", 2},
                        {"sprMelbovoBigSnek", 2},      {"sprMirvoEyeSentryOpen", 1},
                        {"sprBatwingR_kebbo", 0},      {"sprite194", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    const SpriteAsset* a = nullptr;
    gfx::Image img = shot(c.sprite, a);
    ASSERT_EQ(img.w, 800);
    int x0 = 100, y0 = 100, w = a->width, h = a->height;
    EXPECT_GE(groups(img, x0, y0, w, h, eye_white), c.eyes);
    if (c.eyes) {
      EXPECT_GE(groups(img, x0, y0, w, h, pupil, 1), 1);
    }
    // The outline between the grey and the figure is dark (or a killer's red).
    int edge = 0, dark = 0, drawn = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        Px p = px_at(img, x, y);
        if (grey(p)) continue;
        ++drawn;
        if (!grey(px_at(img, x - 1, y)) && !grey(px_at(img, x + 1, y)) && !grey(px_at(img, x, y - 1)) &&
            !grey(px_at(img, x, y + 1)))
          continue;
        ++edge;
        dark += p.luma() < 100 || (p.r > 170 && p.g < 90 && p.b < 90);
      }
    EXPECT_GT(drawn, w * h / 8) << "the figure fills a good part of its box";
    EXPECT_GE(dark * 10, edge * 7) << dark << " of " << edge << " outer pixels dark";
    EXPECT_TRUE(grey(px_at(img, x0 - 1, y0 - 1)) && grey(px_at(img, x0 + w, y0 + h))) << "drawn outside its box";
  }
}

TEST_F(FigureShots, ShotsGlowFromABrightCoreToASoftEdge) {
  struct Case {
    const char* sprite;
    bool dark;  // a dark heart under a bright rim
  };
  const Case cases[] = {{"sprBedoEnergyBall", false}, {"sprMirvoFBPBlackOrb", true}, {"sprMelbovoDragonProj2", false},
                        {"sprLaserOnH", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    const SpriteAsset* a = nullptr;
    gfx::Image img = shot(c.sprite, a);
    ASSERT_EQ(img.w, 800);
    // The glow fills the mask's box.
    bool whole = a->mask == MaskKind::Rect || a->mask == MaskKind::None;
    double l = whole ? 0 : a->bbox_left, t = whole ? 0 : a->bbox_top;
    double w = whole ? a->width : a->bbox_right - l + 1, h = whole ? a->height : a->bbox_bottom - t + 1;
    double cx = 100 + l + w / 2, cy = 100 + t + h / 2;
    bool beam = gfx::figure_of(*a) == Figure::Beam;
    // Along a line from the middle out: the diagonal (a beam: across it), clear of the rays.
    auto at = [&](double k) {
      double dx = beam ? 0 : k * w / 2 * 0.7071, dy = k * h / 2 * (beam ? 1 : 0.7071);
      return px_at(img, static_cast<int>(cx + dx + (beam ? 3 : 0)), static_cast<int>(cy + dy));
    };
    if (c.dark) {
      EXPECT_LT(at(0).luma(), 50) << "a dark heart";
      EXPECT_GT(at(0.82).luma(), at(0).luma() + 60) << "a bright rim";
    } else {
      EXPECT_GT(at(0).luma(), 200) << "a white-hot core";
      EXPECT_GT(at(0).luma(), at(0.55).luma());
    }
    // The edge is soft: lit, but fading into what is behind.
    Px edge = at(0.9);
    EXPECT_FALSE(grey(edge)) << "the glow reaches its edge";
    EXPECT_LT(std::abs(edge.luma() - 128), std::abs(at(0.5).luma() - 128) + 1) << "and fades there";
  }
}

}  // namespace
