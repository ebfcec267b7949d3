// Mask bitmaps per sprite frame, built once from the asset description and
// cropped to the pixels they cover.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "engine/collide/internal.h"

namespace engine::collide {
namespace {

// Masks are built the first time a sprite id is asked for and kept until forget_masks() drops them
// all. masks() looks the asset up through g_source, finds its cache slot and runs build_masks(),
// which fills a bitmap the size of the clipped box and passes it to crop(). mask_for() and
// mask_pixel() then pick a frame's entry from that slot. The cache owns the masks, so a pointer
// from mask_for() ends with forget_masks(), which also raises g_generation to mark geometry built
// earlier as stale.
struct SpriteMasks {
  bool built = false;
  bool per_frame = false;
  std::vector<std::unique_ptr<detail::Mask>> frames;  // null entry: no mask
};

SpriteSource g_source = &sprite_asset;
std::vector<SpriteMasks> g_small;
std::unordered_map<int, SpriteMasks> g_large;

// Growing g_small moves its entries, so a returned reference holds only until a larger id is
// added. The masks themselves sit behind unique_ptr and stay where they are.
SpriteMasks& slot(int id) {
  if (id >= 0 && id < (1 << 16)) {
    if (static_cast<size_t>(id) >= g_small.size()) g_small.resize(static_cast<size_t>(id) + 1);
    return g_small[static_cast<size_t>(id)];
  }
  return g_large[id];
}

// Pixel (i, j) of a shape filling a bw x bh box, tested at the pixel's centre
// except for spikes, which are stepped: rows 2k and 2k+1 of a 32-pixel spike
// cover the 2k+2 middle columns, so the tip is two pixels wide.
bool shape_pixel(MaskKind k, int i, int j, int bw, int bh) {
  const double u = i + 0.5, v = j + 0.5;
  const double cx = bw / 2.0, cy = bh / 2.0;
  auto spike = [](int along, int across, int len, int wid) {
    // Integer division makes the steps: in a 32 x 32 box, `along` 0 and 1 give hw 1, 2 and 3 give
    // 2, and 31 gives 16, the full width.
    int hw = along * wid / (2 * len) + 1;
    // Distances from the middle are doubled to stay whole for odd and even widths. With wid 32 and
    // hw 1, columns 15 and 16 pass.
    return std::abs(2 * across + 1 - wid) < 2 * hw;
  };
  switch (k) {
    case MaskKind::Rect:
    case MaskKind::Box:
    case MaskKind::Precise:
      return true;
    case MaskKind::None:
      return false;
    case MaskKind::Ellipse: {
      // cx and cy are at least 0.5, since build_masks() turns away boxes without a pixel.
      double dx = (u - cx) / cx, dy = (v - cy) / cy;
      return dx * dx + dy * dy <= 1.0;
    }
    case MaskKind::Diamond:
      return std::fabs(u - cx) / cx + std::fabs(v - cy) / cy <= 1.0;
    case MaskKind::SpikeUp:
      return spike(j, i, bh, bw);
    case MaskKind::SpikeDown:
      return spike(bh - 1 - j, i, bh, bw);
    case MaskKind::SpikeLeft:
      return spike(i, j, bw, bh);
    case MaskKind::SpikeRight:
      return spike(bw - 1 - i, j, bw, bh);
    // Slopes are named by their filled corner; the diagonal belongs to the solid.
    case MaskKind::SlopeDL:
      return v * bw >= u * bh;
    case MaskKind::SlopeUR:
      return v * bw <= u * bh;
    case MaskKind::SlopeDR:
      return v * bw + u * bh >= static_cast<double>(bw) * bh;
    case MaskKind::SlopeUL:
      return v * bw + u * bh <= static_cast<double>(bw) * bh;
  }
  return true;
}

// Crops a box-sized bitmap to its covered pixels.
std::unique_ptr<detail::Mask> crop(int bl, int bt, int bw, int bh, const std::vector<uint8_t>& bits) {
  // The limits start inverted, so the first covered pixel sets all four, and r stays -1 when
  // nothing is covered.
  int l = bw, r = -1, t = bh, b = -1;
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i)
      if (bits[static_cast<size_t>(j * bw + i)]) {
        if (i < l) l = i;
        if (i > r) r = i;
        if (j < t) t = j;
        if (j > b) b = j;
      }
  if (r < 0) return nullptr;
  auto m = std::make_unique<detail::Mask>();
  m->bl = bl + l;
  m->bt = bt + t;
  m->bw = r - l + 1;
  m->bh = b - t + 1;
  m->full = true;
  m->bits.assign(static_cast<size_t>(m->bw * m->bh), 0);
  for (int j = 0; j < m->bh; ++j)
    for (int i = 0; i < m->bw; ++i) {
      uint8_t on = bits[static_cast<size_t>((j + t) * bw + (i + l))];
      m->bits[static_cast<size_t>(j * m->bw + i)] = on;
      if (!on) m->full = false;
    }
  // A full mask keeps no bitmap, so from here on bit() has to answer from `full`.
  if (m->full) m->bits.clear();
  // An uncovered row or column keeps lo above hi, which marks it as empty.
  m->row_lo.assign(static_cast<size_t>(m->bh), static_cast<int16_t>(m->bw));
  m->row_hi.assign(static_cast<size_t>(m->bh), -1);
  m->col_lo.assign(static_cast<size_t>(m->bw), static_cast<int16_t>(m->bh));
  m->col_hi.assign(static_cast<size_t>(m->bw), -1);
  std::vector<int> per_row(static_cast<size_t>(m->bh), 0), per_col(static_cast<size_t>(m->bw), 0);
  for (int j = 0; j < m->bh; ++j)
    for (int i = 0; i < m->bw; ++i)
      if (m->bit(i, j)) {
        auto J = static_cast<size_t>(j), I = static_cast<size_t>(i);
        m->row_lo[J] = std::min<int16_t>(m->row_lo[J], static_cast<int16_t>(i));
        m->row_hi[J] = std::max<int16_t>(m->row_hi[J], static_cast<int16_t>(i));
        m->col_lo[I] = std::min<int16_t>(m->col_lo[I], static_cast<int16_t>(j));
        m->col_hi[I] = std::max<int16_t>(m->col_hi[I], static_cast<int16_t>(j));
        ++per_row[J], ++per_col[I];
      }
  if (!m->full) {
    // Rounds up to whole 64-bit words: a width of 65 takes two, and pixel 64 is bit 0 of the
    // second.
    m->words = (m->bw + 63) / 64;
    m->packed.assign(static_cast<size_t>(m->words) * static_cast<size_t>(m->bh), 0);
    for (int j = 0; j < m->bh; ++j)
      for (int i = 0; i < m->bw; ++i)
        if (m->bit(i, j)) m->packed[static_cast<size_t>(j * m->words + i / 64)] |= uint64_t{1} << (i % 64);
  }
  m->row_runs = m->col_runs = true;
  // A row is one unbroken run when its count equals its span. Pixels 2, 3 and 5 count 3 over a
  // span of 4, so row_runs turns false. Empty rows don't matter.
  for (size_t j = 0; j < per_row.size(); ++j)
    if (per_row[j] && per_row[j] != m->row_hi[j] - m->row_lo[j] + 1) m->row_runs = false;
  for (size_t i = 0; i < per_col.size(); ++i)
    if (per_col[i] && per_col[i] != m->col_hi[i] - m->col_lo[i] + 1) m->col_runs = false;
  return m;
}

void build_masks(SpriteMasks& sm, const SpriteAsset& s) {
  // Set before the early returns, so a sprite without a mask is not worked out again at each
  // query.
  sm.built = true;
  sm.frames.clear();
  if (s.mask == MaskKind::None || s.frames <= 0) {  // a sprite without images meets nothing
    sm.frames.push_back(nullptr);
    return;
  }
  // The box, clipped to the image; an inverted box covers nothing.
  int bl = std::max(0, s.bbox_left), bt = std::max(0, s.bbox_top);
  // Box edges are inclusive: a right edge of 40 on an image 32 wide becomes 31.
  int br = std::min(s.width - 1, s.bbox_right), bb = std::min(s.height - 1, s.bbox_bottom);
  if (br < bl || bb < bt) {
    sm.frames.push_back(nullptr);
    return;
  }
  const int bw = br - bl + 1, bh = bb - bt + 1;
  const size_t frame_px = static_cast<size_t>(s.width) * static_cast<size_t>(s.height);
  std::vector<uint8_t> bits(static_cast<size_t>(bw * bh));
  if (s.mask == MaskKind::Precise && !s.pixels.empty()) {
    auto from = [&](const std::vector<unsigned char>& px, bool add) {
      for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) {
          size_t src = static_cast<size_t>((bt + j) * s.width + (bl + i));
          // A frame with too few pixels counts as uncovered; the size test must come first, as it
          // guards the read.
          uint8_t on = (px.size() >= frame_px && px[src]) ? 1 : 0;
          uint8_t& d = bits[static_cast<size_t>(j * bw + i)];
          // Separate masks reuse `bits` from frame to frame, so they overwrite each pixel; the
          // union keeps what earlier frames set.
          d = add ? (d | on) : on;
        }
    };
    if (s.separate_masks && s.pixels.size() > 1) {
      sm.per_frame = true;
      for (const auto& px : s.pixels) {
        from(px, false);
        sm.frames.push_back(crop(bl, bt, bw, bh, bits));
      }
      return;
    }
    // One mask for every frame: the union of the frames' pixels.
    for (const auto& px : s.pixels) from(px, true);
    sm.frames.push_back(crop(bl, bt, bw, bh, bits));
    return;
  }
  // A Precise sprite without pixel data also ends up here and gets its whole box.
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i) bits[static_cast<size_t>(j * bw + i)] = shape_pixel(s.mask, i, j, bw, bh) ? 1 : 0;
  sm.frames.push_back(crop(bl, bt, bw, bh, bits));
}

SpriteMasks* masks(int id) {
  const SpriteAsset* s = detail::sprite(id);
  if (!s) return nullptr;
  SpriteMasks& sm = slot(id);
  if (!sm.built) build_masks(sm, *s);
  return &sm;
}

}  // namespace

// Null restores sprite_asset. The old source is returned so that a caller can put it back, and the
// cached masks go because they came from it.
SpriteSource set_sprite_source(SpriteSource src) {
  SpriteSource old = g_source;
  g_source = src ? src : &sprite_asset;
  forget_masks();
  return old;
}

void forget_masks() {
  g_small.clear();
  g_large.clear();
  ++detail::g_generation;
  invalidate_all();
}

bool mask_pixel(int sprite, int frame, int i, int j) {
  SpriteMasks* sm = masks(sprite);
  if (!sm || sm->frames.empty()) return false;
  int n = static_cast<int>(sm->frames.size());
  // i and j are image pixels, and the frame wraps both ways: with four frames, -1 gives 3.
  const detail::Mask* m = sm->frames[static_cast<size_t>(((frame % n) + n) % n)].get();
  if (!m) return false;
  i -= m->bl;
  j -= m->bt;
  if (i < 0 || j < 0 || i >= m->bw || j >= m->bh) return false;
  return m->bit(i, j);
}

namespace detail {

const SpriteAsset* sprite(int id) { return id < 0 ? nullptr : g_source(id); }

uint32_t g_generation = 1;

const Mask* mask_for(int sprite, double image_index) {
  SpriteMasks* sm = masks(sprite);
  if (!sm || sm->frames.empty()) return nullptr;
  // A shared mask serves every frame, so image_index is not looked at.
  if (!sm->per_frame) return sm->frames[0].get();
  double f = std::floor(image_index);
  double n = static_cast<double>(sm->frames.size());
  double w = std::fmod(f, n);
  // fmod keeps the sign: an image_index of -0.5 floors to -1, and with four frames becomes 3.
  if (w < 0) w += n;
  if (!(w >= 0 && w < n)) w = 0;  // NaN or infinite frame numbers
  return sm->frames[static_cast<size_t>(w)].get();
}

// Builds the masks if need be, as the answer is known only afterwards.
bool frames_differ(int sprite) {
  SpriteMasks* sm = masks(sprite);
  return sm && sm->per_frame;
}

}  // namespace detail
}  // namespace engine::collide
