#pragma once
// Assets from the manifests: sprites, backgrounds, sounds, fonts, paths, shaders.
// Real files replace generated placeholders when present.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "assets/manifest.h"

namespace engine {

enum class MaskKind { Rect, Box, Ellipse, Diamond, SpikeUp, SpikeDown, SpikeLeft, SpikeRight,
                      SlopeUL, SlopeUR, SlopeDL, SlopeDR, None, Precise };

struct SpriteAsset {
  std::string name;
  int width = 32, height = 32;
  double xorig = 0, yorig = 0;
  int frames = 1;
  double speed = 1;
  MaskKind mask = MaskKind::Rect;
  int bbox_left = 0, bbox_top = 0, bbox_right = 31, bbox_bottom = 31;  // for Box and the rectangle
  unsigned colour = 0xffffff;  // placeholder colour, 0xRRGGBB
  // Placeholder hints: what the art shows ("figure", "face", "star", "gem", "clock",
  // "skull", "drops", "words", "label", "shape", "deadly", the scenery, writing and
  // sign looks of placeholder_scenery.cpp, "frames clock skull gem" for one look a
  // frame; empty: guessed from the name), and the words it carries, one entry a
  // frame (the last one for the rest).
  std::string look;
  std::vector<std::string> text;
  bool separate_masks = false;
  // Per-frame pixel masks (width*height per frame) for Precise, or when loaded from a file.
  std::vector<std::vector<unsigned char>> pixels;
  // RGBA images per frame, filled lazily by the renderer (placeholder or file).
  std::string file;
};

struct BackgroundAsset {
  std::string name;
  int width = 32, height = 32;
  unsigned colour = 0x404040;
  bool tileset = false;
  std::string file;
};

struct SoundAsset {
  std::string name;
  double length = 0.3;  // seconds
  bool music = false;
  double loop_start = 0, loop_end = 0;  // seconds; loop_end 0: whole track
  std::string file;
};

struct FontAsset {
  std::string name;
  double size = 12;
  bool bold = false, italic = false;
  std::string file;  // TrueType file; empty: the system font
};

struct PathAsset {
  std::string name;
  std::vector<double> points;  // x, y, speed triples
  bool closed = false, smooth = false;
  double precision = 4;
};

struct ShaderAsset {
  std::string name;
  std::string vertex, fragment;  // GLSL source, or file names under assets/shaders
};

// Loads the manifests built into the program. Fails (false, message) on a bad entry.
bool assets_load(std::string* error);
const SpriteAsset* sprite_asset(int id);
const BackgroundAsset* background_asset(int id);
const SoundAsset* sound_asset(int id);
const FontAsset* font_asset(int id);
const PathAsset* path_asset(int id);
const ShaderAsset* shader_asset(int id);
int asset_get_index(const std::string& name);  // any kind, rooms and objects included; -1 none
int sprite_count();
int background_count();
int sound_count();
// Fills s.pixels from the alpha of s.file, a strip of s.frames frames (precise masks). A
// picture that cannot be used is named on the debug output and the sprite keeps its box.
void load_pixel_masks(SpriteAsset& s);

// PNG files are checked before they are decoded, against limits far above any real
// picture (the largest is 10112 pixels wide, 1.9 million pixels in all, 264 KB).
constexpr size_t kMaxImageFileBytes = 16 << 20;
constexpr int kMaxImageSide = 16384;
constexpr unsigned long long kMaxImagePixels = 16ULL << 20;
// A PNG in memory, looked over without decoding it: the signature, every chunk within the
// file, a header inside the limits and pixel data that inflates to exactly what the header
// declares. False with the reason in `why`; `w` and `h` are the declared size.
bool png_check(std::string_view bytes, int& w, int& h, std::string& why);
// Reads, checks and decodes a PNG into RGBA bytes, row after row. False with the reason in
// `why`, left empty for a missing file and one the file reader has named already.
bool png_load_rgba(const std::string& file, int& w, int& h, std::vector<unsigned char>& rgba, std::string& why);

// Where real art and audio files are looked up (assets/ in the source tree, or beside the program).
std::string asset_file_dir();

}  // namespace engine
