#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/io/files.h"
#include "io_fixture.h"

// The manifests built into the program parse, and every generated id names the
// entry it was generated for.
TEST(Assets, ManifestsLoadAndIdsMatchNames) {
  std::string err;
  ASSERT_TRUE(engine::assets_load(&err)) << err;
  for (int i = 0; i < engine::sprite_count(); ++i) {
    const auto* s = engine::sprite_asset(i);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(engine::asset_get_index(s->name), i) << s->name;
    EXPECT_GT(s->width, 0) << s->name;
    EXPECT_LE(s->bbox_left, s->bbox_right) << s->name;
  }
  EXPECT_EQ(engine::sprite_asset(-1), nullptr);
  EXPECT_EQ(engine::sprite_asset(engine::sprite_count()), nullptr);
  EXPECT_EQ(engine::asset_get_index("rInit"), 0);
}

// Every picture file shipped for a sprite holds its frames at the sprite's size,
// side by side: a file of another size is drawn stretched or cut.
TEST(Assets, ArtFilesHoldTheirSpritesFramesAtTheirSize) {
  std::string err;
  ASSERT_TRUE(engine::assets_load(&err)) << err;
  int files = 0;
  for (int i = 0; i < engine::sprite_count(); ++i) {
    const auto* s = engine::sprite_asset(i);
    if (s->file.empty()) continue;
    std::string head;
    ASSERT_TRUE(engine::read_file(s->file, head, 1 << 26)) << s->file;
    ASSERT_GE(head.size(), 24u) << s->file;
    auto be = [&](size_t at) {
      uint32_t v = 0;
      for (size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(head[at + k]);
      return v;
    };
    ++files;
    EXPECT_EQ(be(16), static_cast<uint32_t>(s->width * std::max(1, s->frames))) << s->name;
    EXPECT_EQ(be(20), static_cast<uint32_t>(s->height)) << s->name;
  }
  EXPECT_GT(files, 100);
}

TEST(Assets, UnknownNameIsMinusOne) { EXPECT_EQ(engine::asset_get_index("noSuchAssetAnywhere"), -1); }

namespace {

// A w x h strip whose pixel (x, y) is opaque when x + y is even.
std::string png(int w, int h) {
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<size_t>((y * w + x) * 4 + 3)] = (x + y) % 2 ? 0 : 255;
  std::string s;
  auto append = [](void* to, void* data, int n) {
    static_cast<std::string*>(to)->append(static_cast<char*>(data), static_cast<size_t>(n));
  };
  stbi_write_png_to_func(append, &s, w, h, 4, px.data(), w * 4);
  return s;
}

// The same bytes with the header's size replaced.
std::string declaring(std::string s, uint32_t w, uint32_t h) {
  for (int i = 0; i < 4; ++i) {
    s[16 + static_cast<size_t>(i)] = static_cast<char>(w >> (24 - 8 * i));
    s[20 + static_cast<size_t>(i)] = static_cast<char>(h >> (24 - 8 * i));
  }
  return s;
}

using PictureFiles = TempDataDir;

}  // namespace

// A picture is looked over before it is decoded: a few bytes must not ask for gigabytes,
// whether by the size they declare or by pixel data that inflates past it.
TEST_F(PictureFiles, AreCheckedBeforeTheyAreDecoded) {
  const std::string good = png(6, 4);
  put("good.png", good);
  put("huge.png", declaring(good, 16000, 16000));
  put("wide.png", declaring(good, 20000, 1));
  put("bomb.png", declaring(png(512, 512), 6, 4));
  put("cut.png", good.substr(0, good.size() - 20));
  put("words.png", "not a picture at all");
  put("big.png", good + std::string(engine::kMaxImageFileBytes, '\0'));
  ASSERT_EQ(::mkfifo(path("pipe.png").c_str(), 0644), 0);
  struct Case {
    const char* file;
    bool ok;
    std::string why, logs;  // what the file reader says, for what it refuses itself
  } cases[] = {
      {"good.png", true, "", ""},
      {"huge.png", false, "declares 16000x16000 pixels, more than the 16384 a side and 16777216 in all", ""},
      {"wide.png", false, "declares 20000x1 pixels", ""},
      {"bomb.png", false, "its pixel data is damaged or inflates past the 6x4 pixels it declares", ""},
      {"cut.png", false, "a chunk runs past the end of the file", ""},
      {"words.png", false, "not a PNG file", ""},
      {"big.png", false, "",
       "big.png: " + std::to_string(good.size() + engine::kMaxImageFileBytes) + " bytes, more than the 16777216 bytes"},
      {"pipe.png", false, "", "pipe.png: is a named pipe, not a file"},
      {"missing.png", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    debug_.clear();
    int w = -1, h = -1;
    std::vector<unsigned char> rgba;
    std::string why = "stale";
    EXPECT_EQ(engine::png_load_rgba(path(c.file), w, h, rgba, why), c.ok);
    if (c.why.empty()) {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    if (c.logs.empty()) {
      EXPECT_TRUE(debug_.empty()) << debug_[0];
    } else {
      EXPECT_TRUE(logged(c.logs)) << (debug_.empty() ? "" : debug_[0]);
    }
    if (c.ok) {
      ASSERT_EQ(w, 6);
      ASSERT_EQ(h, 4);
      ASSERT_EQ(rgba.size(), 6u * 4 * 4);
      EXPECT_EQ(rgba[3], 255);
      EXPECT_EQ(rgba[7], 0);
    } else {
      EXPECT_TRUE(rgba.empty());
    }
  }
}

// A precise sprite takes its masks from its picture; one it cannot use is named, and the
// sprite keeps its box.
TEST_F(PictureFiles, PreciseMasksNameAPictureTheyCannotUse) {
  const std::string strip = png(6, 4);  // two frames of 3x4
  put("strip.png", strip);
  put("cut.png", strip.substr(0, strip.size() - 20));
  put("huge.png", declaring(strip, 16000, 16000));
  struct Case {
    const char* file;
    size_t frames;
    std::string says;
  } cases[] = {
      {"strip.png", 2, ""},
      {"cut.png", 0, "sprite sprTest: image " + path("cut.png") + " could not be read: "},
      {"huge.png", 0, "sprite sprTest: image " + path("huge.png") + " could not be read: declares 16000x16000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    debug_.clear();
    engine::SpriteAsset s;
    s.name = "sprTest";
    s.width = 3;
    s.height = 4;
    s.frames = 2;
    s.mask = engine::MaskKind::Precise;
    s.file = path(c.file);
    engine::load_pixel_masks(s);
    ASSERT_EQ(s.pixels.size(), c.frames);
    if (c.says.empty()) {
      EXPECT_TRUE(debug_.empty());
      EXPECT_EQ(s.pixels[1][0], 0);  // (3, 0) of the strip
      EXPECT_EQ(s.pixels[1][1], 1);
    } else {
      EXPECT_TRUE(logged(c.says)) << (debug_.empty() ? "" : debug_[0]);
    }
  }
}
