// The chase's moving obstacles, written as two tables: the groups (what each is
// made of, the box it fills, and its members where their places matter) and the
// triggers with their rows. Groups without a written layout are laid out inside
// their box by one rule: blocks in the middle, up-spikes along the top,
// down-spikes along the bottom, left and right spikes on the two sides.
//
// Each section counts its groups from 0 again. Same-numbered groups of other
// sections lie 992 px or more beside a trigger that names the number, so the
// camera has put them to sleep by the time it fires.
#include "final/stage/chase_obstacles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "final/gimmicks/obstacles.h"
#include "star/shadow_spikes.h"

using namespace engine;

namespace finalstage {
namespace {

// A size of k/31 cells, kept as the single-precision scale the room stores.
constexpr double s31(int k) { return static_cast<double>(static_cast<float>(k / 31.0)) * 32.0; }

enum Kind { B, U, R, L, D };

struct Member {
  Kind kind;
  double x, y, w = 32, h = 32;
};

struct Size {
  double w, h;
};

struct Group {
  double num;
  double x0, x1, y0, y1;  // the box its members fill where placed
  std::vector<Size> blocks;
  int u = 0, r = 0, l = 0, d = 0;
  std::vector<Member> members;  // a written layout; empty for the rule
  bool raised = false;          // placed here, starting 512 px higher
};

Member blk(double x, double y, double w, double h) { return {B, x, y, w, h}; }
Member spk(Kind k, double x, double y) { return {k, x, y}; }

// ---- Groups ------------------------------------------------------------------------------

// Section 1 (x below 3088).
std::vector<Group> section1() {
  return {
      {0, 1728, 1952, 3744, 3904, {}, 3, 2, 1, 0,
       {blk(1760, 3776, 160, 128), blk(1920, 3840, 32, 64), spk(U, 1760, 3744), spk(U, 1824, 3744),
        spk(U, 1888, 3744), spk(L, 1728, 3776), spk(R, 1920, 3776), spk(R, 1920, 3808)}},
      {0.5, 1984, 2048, 3488, 3520, {}, 0, 1, 0, 0, {blk(1984, 3488, 32, 32), spk(R, 2016, 3488)}},
      {0.75, 2144, 2208, 3520, 3584, {}, 0, 1, 3, 0,
       {spk(L, 2144, 3520), spk(L, 2144, 3552), spk(R, 2176, 3520), spk(L, 2176, 3552)}},
      {0.8, 2144, 2176, 3344, 3376, {}, 0, 0, 0, 1, {spk(D, 2144, 3344)}},
      {0.9, 2144, 2176, 3472, 3504, {}, 1, 0, 0, 0, {spk(U, 2144, 3472)}},
      // 1 and 2 start as twins on one spot; the trigger at 2176 splits them.
      {1, 2208, 2368, 3552, 3712, {}, 3, 0, 0, 1,
       {blk(2208, 3616, 160, 96), spk(U, 2208, 3584), spk(U, 2336, 3584), spk(U, 2272, 3584), spk(D, 2272, 3552)}},
      {2, 2208, 2432, 3456, 3712, {}, 6, 1, 1, 2,
       {blk(2208, 3616, 160, 96), blk(2400, 3488, 32, 128), spk(U, 2208, 3584), spk(U, 2240, 3584),
        spk(U, 2272, 3584), spk(U, 2304, 3584), spk(U, 2336, 3584), spk(U, 2400, 3456), spk(R, 2368, 3648),
        spk(L, 2368, 3520), spk(D, 2400, 3616), spk(D, 2400, 3648)}},
      {3, 2624, 2720, 3520, 3680, {{32, 96}, {32, 32}}, 2, 1, 1, 2, {}, true},
  };
}

// Section 2 (3088 to 4672).
std::vector<Group> section2() {
  std::vector<Member> strip;  // group 3: left and right spikes by turns, one up-spike at the end
  for (int i = 0; i < 10; i++) strip.push_back(spk(i % 2 ? R : L, 3712 + 32 * i, 3920));
  strip.push_back(spk(U, 4016, 3904));
  return {
      {0, 3552, 3616, 3744, 3792, {{64, 16}}, 0, 1, 1, 0},
      // The plate at the foot and both spikes on it: under the plate, the right one was walled in for good.
      {1, 3616, 3680, 3888, 3936, {}, 0, 1, 1, 0, {blk(3616, 3920, 64, 16), spk(L, 3616, 3888), spk(R, 3648, 3888)}},
      {2, 3712, 3872, 3904, 3984, {{32, 48}, {32, 48}}, 2, 1, 1, 0},
      {3, 3712, 4048, 3904, 3952, {}, 1, 5, 5, 0, strip},
      {4, 3968, 4064, 3728, 3776, {{96, 16}}, 0, 1, 1, 2},
      {5, 3968, 4128, 3616, 3728, {{32, 80}, {64, 32}}, 1, 1, 4, 0},
      {6, 3616, 3712, 3616, 3776, {}, 1, 3, 1, 1},
      {7, 3744, 3776, 3904, 3936, {{32, 32}}},
      {8, 3872, 3936, 3904, 3936, {{64, 32}}},
      {9, 4288, 4608, 4000, 4224, {{256, 160}}, 5, 2, 0, 2},
      {10, 4032, 4128, 3712, 3776, {{96, 64}}},
      // The largest group: 35 obstacles that fall through the ceiling together.
      {11, 4224, 4624, 3136, 3392,
       {{96, 32}, {96, 32}, {64, 64}, {64, 64}, {32, 96}, {32, 96}, {128, 16}, {128, 16}, {16, s31(16)}, {48, 48}},
       7, 8, 8, 2},
  };
}

// Section 3 (4672 to 7168).
std::vector<Group> section3() {
  // Groups 0 and 1 mirror each other about y 3656 and close in until they overlap by 16.
  std::vector<Member> g0 = {blk(5088, 3824, 96, 48), blk(5120, 3792, 32, 32), spk(U, 5088, 3792),
                            spk(U, 5152, 3792),      spk(U, 5120, 3760),      spk(L, 5088, 3760),
                            spk(R, 5152, 3760)};
  std::vector<Member> g1;
  for (Member m : g0) {
    m.y = 7312 - m.y - m.h;
    if (m.kind == U) m.kind = D;
    g1.push_back(m);
  }
  // 16 and 17: a stack and the same stack upside down.
  std::vector<Member> g16 = {blk(5824, 3984, 160, 16), blk(5840, 3952, 128, 32), blk(5872, 3936, 64, 16),
                             spk(U, 5824, 3952),       spk(U, 5952, 3952),       spk(L, 5840, 3936),
                             spk(R, 5936, 3936)};
  std::vector<Member> g17;
  for (Member m : g16) {
    m.y = 7680 - m.y - m.h;
    if (m.kind == U) m.kind = D;
    g17.push_back(m);
  }
  // 23 and 24 lie on one spot until the trigger at 5872 moves 24.
  std::vector<Member> twin = {blk(5968, 3648, 32, 64), spk(D, 5968, 3712)};
  return {
      {0, 5088, 5184, 3760, 3872, {}, 3, 1, 1, 0, g0},
      {1, 5088, 5184, 3440, 3552, {}, 0, 1, 1, 3, g1},
      {2, 5248, 5312, 4032, 4160, {{32, 96}}, 1, 3, 0, 1},
      {3, 5056, 5216, 3808, 3872, {}, 0, 2, 2, 3,
       {blk(5072, 3808, 128, 32), spk(L, 5056, 3808), spk(L, 5056, 3840), spk(R, 5184, 3808), spk(R, 5184, 3840),
        spk(D, 5088, 3840), spk(D, 5120, 3840), spk(D, 5152, 3840)}},
      {4, 6080, 6176, 3072, 3360, {{32, 224}, {32, 160}}, 1, 1, 1, 2},
      {5, 5984, 6144, 3648, 3712, {{64, 32}, {32, 32}}, 2, 1, 2, 0},
      {6, 5936, 6000, 3504, 3552, {}, 0, 1, 1, 1},
      {7, 6016, 6048, 3520, 3552, {}, 0, 1, 0, 0},
      // Group 8 in two parts; the up-spike of 9 covers the top of 8's block and ends standing on it.
      {8, 5824, 5904, 3648, 3744, {}, 0, 1, 0, 0, {blk(5824, 3648, 32, 80), spk(R, 5872, 3712)}},
      {9, 5824, 5856, 3648, 3680, {}, 1, 0, 0, 0, {spk(U, 5824, 3648)}},
      {8, 5792, 5872, 3648, 3744, {}, 0, 1, 2, 0},
      {10, 5696, 5760, 3648, 3728, {{32, 80}, {16, 48}, {16, 32}}, 1, 0, 0, 0},
      {11, 5728, 5792, 3648, 3712, {}, 1, 1, 0, 0},
      {12, 5824, 5856, 3216, 3360, {{32, 112}}, 0, 0, 0, 1},
      {13, 6352, 6480, 3968, 4032, {}, 2, 0, 0, 2},
      {14, 6368, 6464, 3984, 4016, {{64, 32}}, 2, 0, 0, 0},
      {15, 6256, 6336, 4032, 4336, {{64, 160}, {32, 16}}, 3, 0, 0, 2},
      {16, 5824, 5984, 3936, 4000, {}, 2, 1, 1, 0, g16},
      {17, 5824, 5984, 3680, 3744, {}, 0, 1, 1, 2, g17},
      {18, 5744, 5840, 3936, 4096, {{32, 128}}, 2, 1, 0, 0},
      {19, 5824, 5872, 3680, 3744, {{32, 64}}, 0, 0, 0, 1},
      {19.5, 5840, 5872, 3648, 3744, {{32, 64}}, 0, 0, 0, 1},
      {20, 5904, 6000, 3936, 3968, {}, 0, 1, 2, 0},
      {21, 6000, 6064, 3936, 4000, {{32, 32}, {32, 64}}},
      {22, 6032, 6064, 3952, 3984, {}, 0, 0, 1, 0},
      {23, 5968, 6000, 3648, 3744, {}, 0, 0, 0, 1, twin},
      {24, 5968, 6000, 3648, 3744, {}, 0, 0, 0, 1, twin},
      {25, 6896, 6992, 4048, 4368, {{64, 288}}, 2, 1, 0, 0},
      {26, 7056, 7152, 4048, 4336, {{64, 288}}, 0, 0, 1, 0},
      {27, 7088, 7152, 3056, 3344, {{64, 288}}},
      {28, 7008, 7040, 3088, 3344, {{32, 192}}, 1, 0, 0, 1},
  };
}

// Section 4 (7168 to 9856).
std::vector<Group> section4() {
  // Group 0: a slab with two blocks on top, spikes round them and a row of
  // spikes under it, left and right by turns.
  std::vector<Member> g0 = {blk(7904, 3360, 256, 128), blk(7968, 3296, 64, 64), blk(8096, 3296, 64, 64),
                            blk(8160, 3376, 32, 16),   spk(U, 7968, 3264),      spk(U, 8096, 3264),
                            spk(L, 7936, 3296),        spk(L, 8064, 3296),      spk(R, 8032, 3296),
                            spk(R, 8032, 3328),        spk(R, 8160, 3296),      spk(R, 8160, 3328),
                            spk(L, 8000, 3488),        spk(R, 8032, 3488)};
  for (int i = 0; i < 8; i++) g0.push_back(spk(i % 2 ? R : L, 7904 + 32 * i, 3472));
  return {
      {0, 7904, 8192, 3264, 3520, {}, 2, 9, 7, 0, g0},
      {1, 8064, 8160, 4032, 4064 + s31(80), {}, 2, 0, 0, 0,
       {blk(8064, 4064, 96, s31(80)), spk(U, 8064, 4032), spk(U, 8128, 4032)}},
      {2, 7824, 7920, 4032, 4224, {{64, 160}, {32, 96}}, 2, 1, 0, 0},
      {2.5, 7712, 7776, 3792, 3840, {{64, 32}, {32, 16}}, 0, 1, 0, 0},
      {4, 7952, 8064, 2912, 3232, {{112, 288}}, 0, 0, 0, 1},
      {5, 8096, 8096 + s31(64), 2832, 3232, {{s31(64), 384}}, 0, 1, 1, 0},
      {6, 8320, 8384, 2976, 3360, {}, 1, 0, 0, 1,
       {spk(U, 8320, 2976), blk(8320, 3008, 64, 64), blk(8320, 3104, 64, 224), spk(D, 8320, 3328)}},
      {7, 8544, 8640, 2912, 3360, {{64, 96}, {64, 288}}, 1, 1, 0, 1},
      {8, 8544, 8608, 4032, 4256, {{64, 192}}, 1, 0, 0, 0},
      {9, 8640, 8768, 4032, 4112, {{64, 64}}, 0, 2, 2, 0},
      {10, 8640, 8768, 2944, 3344, {{64, 64}, {64, 256}}, 0, 2, 2, 0},
      // 11 and 12 share a block spot; only their up-spikes tell them apart.
      {11, 8672, 8736, 3136, 3200, {}, 1, 0, 0, 0, {blk(8672, 3168, 64, 32), spk(U, 8704, 3136)}},
      {11.5, 8880, 8912, 3184, 3360, {{32, 144}}, 0, 0, 0, 1},
      {12, 8672, 8736, 3136, 3200, {}, 1, 0, 0, 0, {blk(8672, 3168, 64, 32), spk(U, 8672, 3136)}},
      {13, 9056, 9088, 3648, 3872, {{32, 160}}, 1, 0, 0, 1},
  };
}

// Section 5 (past 9856), up the shaft.
std::vector<Group> section5() {
  return {
      {0, 10400, 10464, 3552, 3712, {{64, 128}}, 0, 0, 0, 2},
      {1, 10832, 10896, 3296, 3424, {{32, 96}, {32, 64}}, 0, 0, 0, 2},
      {2, 10800, 10832, 3392, 3424, {{32, 32}}},
      {3, 10592, 10736, 3360, 3424, {{64, 32}}, 0, 1, 0, 1},
      {4, 10704, 10768, 3296, 3424, {{64, 96}}, 1, 0, 0, 0},
      {4.5, 10736, 10768, 3392, 3424, {}, 0, 1, 0, 0, {spk(R, 10736, 3392)}},
      {5, 10832, 10896, 3296, 3424, {{64, 96}}, 1, 0, 0, 0},
      {5.5, 10832, 10864, 3360, 3392, {}, 0, 0, 1, 0, {spk(L, 10832, 3360)}},
      {6, 10704, 10896, 3296, 3424, {}, 0, 0, 0, 3,
       {blk(10704, 3296, 192, 64), blk(10784, 3360, 32, 32), spk(D, 10704, 3360), spk(D, 10864, 3360),
        spk(D, 10784, 3392)}},
      {7, 10384, 10608, 3056, 3120, {}, 1, 0, 0, 1,
       {blk(10400, 3056, 208, 64), spk(U, 10384, 3056), spk(D, 10384, 3088)}},
      {8, 10464, 10608, 2960, 2992, {{144, 32}}},
      {9, 10464, 10528, 2880, 2960, {{64, 80}}},
      {10, 10576, 10608, 2928, 3024, {}, 0, 2, 0, 0},
  };
}

// The rule for groups without a written layout; the last pass pulls a member
// out to any side of the box that nothing reaches yet.
std::vector<Member> layout(const Group& g) {
  if (!g.members.empty()) return g.members;
  const double W = g.x1 - g.x0, H = g.y1 - g.y0;
  const double left = g.l ? 32 : 0, right = g.r ? 32 : 0, top = g.u ? 32 : 0, bottom = g.d ? 32 : 0;
  std::vector<Member> m;
  auto clampIn = [&](Member& a) {
    a.x = std::clamp(a.x, g.x0, g.x1 - a.w);
    a.y = std::clamp(a.y, g.y0, g.y1 - a.h);
  };
  double cx = g.x0 + left, cy = g.y0 + top, rowH = 0;
  for (const Size& s : g.blocks) {
    if (cx + s.w > g.x1 - right && cx > g.x0 + left) {
      cx = g.x0 + left;
      cy += rowH;
      rowH = 0;
    }
    m.push_back(blk(cx, cy, s.w, s.h));
    cx += s.w;
    rowH = std::max(rowH, s.h);
  }
  const int across = std::max(1, static_cast<int>((W - left - right) / 32));
  const int down = std::max(1, static_cast<int>((H - top - bottom) / 32));
  for (int i = 0; i < g.u; i++) m.push_back(spk(U, g.x0 + left + 32 * (i % across), g.y0));
  for (int i = 0; i < g.d; i++) m.push_back(spk(D, g.x1 - right - 32 - 32 * (i % across), g.y1 - 32));
  for (int i = 0; i < g.l; i++) m.push_back(spk(L, g.x0, g.y0 + top + 32 * (i % down)));
  for (int i = 0; i < g.r; i++) m.push_back(spk(R, g.x1 - 32, g.y1 - bottom - 32 - 32 * (i % down)));
  for (Member& a : m) clampIn(a);
  for (int pass = 0; pass < 2; pass++) {
    auto reaches = [&](const Member& a, int side) {
      switch (side) {
        case 0: return a.x <= g.x0;
        case 1: return a.x + a.w >= g.x1;
        case 2: return a.y <= g.y0;
        default: return a.y + a.h >= g.y1;
      }
    };
    for (int side = 0; side < 4; side++) {
      if (std::any_of(m.begin(), m.end(), [&](const Member& a) { return reaches(a, side); })) continue;
      // Move the member nearest that side, unless it alone holds the opposite one.
      int opposite = side ^ 1;
      Member* best = nullptr;
      double bestGap = 1e9;
      for (Member& a : m) {
        int holders = static_cast<int>(std::count_if(m.begin(), m.end(), [&](const Member& b) { return reaches(b, opposite); }));
        if (reaches(a, opposite) && holders == 1 && m.size() > 1) continue;
        double gap = side == 0 ? a.x - g.x0 : side == 1 ? g.x1 - a.x - a.w : side == 2 ? a.y - g.y0 : g.y1 - a.y - a.h;
        if (gap < bestGap) bestGap = gap, best = &a;
      }
      if (!best) continue;
      if (side == 0) best->x = g.x0;
      if (side == 1) best->x = g.x1 - best->w;
      if (side == 2) best->y = g.y0;
      if (side == 3) best->y = g.y1 - best->h;
    }
  }
  return m;
}

template <class T>
void placeObstacle(RoomDef& r, const Member& a, double num, bool raised) {
  Placement& p = r.place<T>(a.x, a.y, [num, raised](T& o) {
    o.num = num;
    if (raised) o.y = o.ystart - 512;
  });
  p.xscale = a.w / 32;
  p.yscale = a.h / 32;
}

void placeGroup(RoomDef& r, const Group& g) {
  for (const Member& a : layout(g)) {
    switch (a.kind) {
      case B: placeObstacle<objMirvoMovingBlock>(r, a, g.num, g.raised); break;
      case U: placeObstacle<objMirvoMovingSpikeU>(r, a, g.num, g.raised); break;
      case R: placeObstacle<objMirvoMovingSpikeR>(r, a, g.num, g.raised); break;
      case L: placeObstacle<objMirvoMovingSpikeL>(r, a, g.num, g.raised); break;
      case D: placeObstacle<objMirvoMovingSpikeD>(r, a, g.num, g.raised); break;
    }
  }
}

// ---- Triggers ----------------------------------------------------------------------------

struct Row {
  int i;
  double num, mx, my, dur;
};
struct TriggerRow {
  double x, y, xscale, yscale;
  std::vector<Row> rows;
};

constexpr double f31(int k) { return static_cast<double>(static_cast<float>(k / 31.0)); }

const std::vector<TriggerRow>& triggers() {
  static const std::vector<TriggerRow> t = {
      // Section 1.
      {1760, 3760, f31(128), 1, {{0, 0, 0, -160, 40}}},
      {2016, 3456, f31(32), 1, {{0, 0.8, 0, 32, 20}, {1, 0.9, 0, -32, 20}}},
      {2080, 3600, 3, 1, {{0, 0.5, 32, 0, 20}, {1, 0.75, -64, 0, 20}}},
      {2176, 3376, f31(32), 3, {{0, 1, 256, 0, 50}, {1, 2, 512, 0, 70}}},
      {2576, 3440, 1, 6, {{0, 1, 0, 96, 30}, {1, 2, 0, -96, 30}, {2, 3, 0, 512, 50}}},
      // Section 2.
      {3568, 3792, 1, f31(96), {{0, 0, 0, 32, 20}, {1, 1, 0, -48, 20}}},
      {3712, 3488, 8, 1, {{0, 5, -160, 0, 30}, {1, 6, 96, 0, 40}}},
      {3712, 3712, 8, 1, {{0, 3, 0, -32, 30}, {1, 4, 0, 48, 30}}},
      {3776, 3744, 1, 5, {{0, 2, 0, -416, 50}}},
      {3904, 3632, 2, 1, {{0, 7, 0, -96, 30}, {1, 8, 0, -144, 40}}},
      {4128, 3776, 1, 4, {{0, 9, 0, -256, 40}, {1, 10, 96, 0, 30}, {2, 11, 0, 288, 60}}},
      // Section 3.
      {5232, 3440, 1, f31(528), {{0, 0, 0, -112, 40}, {1, 1, 0, 112, 40}}},
      {5328, 3872, 4, 4, {{0, 2, 0, -160, 20}, {1, 3, 256, 0, 20}}},
      {5616, 3456, 2, 2, {{0, 16, 0, -64, 50}, {1, 17, 0, 64, 50}}},
      {5648, 3904, 0.5, 3, {{0, 18, 0, -160, 40}, {1, 19, 0, 64, 50}, {2, 19.5, 0, 160, 60}}},
      {5760, 3872, 3, 1,
       {{0, 20, 0, -16, 30}, {1, 21, 0, -64, 40}, {2, 22, 0, -64, 40}, {3, 23, 0, 96, 50}, {4, 24, 0, 96, 50}}},
      {5872, 3472, 2, f31(32), {{0, 11, 0, -80, 30}, {1, 12, -48, 32, 30}}},
      {5872, 3792, 2, f31(16), {{0, 22, -32, 0, 20}, {1, 24, 32, -16, 20}}},
      {5984, 3552, 1, 3, {{0, 8, 0, -80, 30}, {1, 9, 0, -112, 40}, {2, 10, 0, -80, 50}, {3, 12, 0, 128, 30}}},
      {6016, 3376, 1, 4.5, {{0, 4, 0, 224, 40}, {1, 5, 0, -48, 30}, {2, 6, 0, 32, 50}, {3, 7, 32, 0, 20}}},
      {6112, 3696, 1, f31(208),
       {{0, 18, 0, 160, 40}, {1, 19, 0, -64, 50}, {2, 20, 0, 16, 30}, {3, 21, 0, 64, 40}, {4, 22, 0, 64, 40},
        {5, 23, 0, -96, 50}, {6, 24, 0, -80, 50}, {7, 19.5, 0, -160, 60}}},
      {6448, 3872, 1, 3, {{0, 13, 0, -144, 30}, {1, 14, 0, -48, 20}, {2, 15, 0, -272, 70}}},
      {6736, 3872, 1, f31(64), {{0, 25, 0, -320, 50}}},
      {6768, 3760, 2, f31(32), {{0, 26, 0, -288, 60}, {1, 27, 0, 288, 60}, {2, 28, 0, 480, 40}}},
      // Section 4.
      {7904, 3648, 11, 1, {{0, 0, 0, 352, 40}, {1, 1, 0, -96, 30}}},
      {8064, 3952, 3, 1, {{0, 2, 0, -160, 50}, {1, 4, 0, 352, 70}, {2, 5, 0, 352, 90}, {3, 2.5, 64, 0, 30}}},
      {8160, 3712, f31(32), 0.5, {{0, 6, 0, 352, 30}}},
      {8352, 3632, f31(32), 0.5, {{0, 7, 0, 448, 30}, {1, 8, 0, -192, 30}}},
      {8576, 3856, f31(32), 0.5, {{0, 9, 0, -224, 30}, {1, 10, 0, 416, 30}, {2, 11, 0, 416, 30}, {3, 12, 0, 416, 30}}},
      {8672, 3664, 2, 0.5, {{1, 11.5, 0, 192, 40}, {2, 11, 128, 0, 30}, {3, 12, 256, 0, 50}}},
      {9088, 3824, 5, 0.5, {{0, 13, 768, 0, 90}}},
      // Section 5.
      {10496, 3200, 2, 1,
       {{0, 4, 0, -128, 30}, {1, 4.5, 0, -128, 30}, {2, 5, 0, -128, 50}, {3, 5.5, 0, -128, 50}, {4, 6, 0, -256, 40}}},
      {10560, 3568, 1, 7.5, {{0, 0, 0, 160, 50}}},
      {10704, 2912, 2, 0.5, {{1, 4.5, -32, 0, 20}, {3, 5.5, 32, 0, 20}, {4, 7, 288, 0, 40}}},
      {10704, 3024, 2, 1, {{1, 8, -144, 0, 60}, {3, 9, -64, 0, 50}, {4, 10, 32, 0, 30}}},
      {10800, 3536, 1, 0.5, {{0, 3, 0, 64, 30}}},
      {10832, 2944, 2, 0.5, {{1, 4.5, 32, 0, 20}, {3, 5.5, -32, 0, 20}}},
      {10992, 3008, 4.5, 1,
       {{0, 4, 0, -272, 60}, {1, 4.5, 0, -272, 60}, {2, 5, 0, -240, 50}, {3, 5.5, 0, -240, 50}, {4, 6, 0, -240, 40}}},
      {11040, 3424, 2, 2, {{0, 1, 0, 128, 20}, {1, 2, 0, 176, 30}}},
  };
  return t;
}

}  // namespace

void placeChaseObstacles(RoomDef& r) {
  for (auto section : {section1, section2, section3, section4, section5})
    for (const Group& g : section()) placeGroup(r, g);
  for (const TriggerRow& t : triggers()) {
    std::vector<Row> rows = t.rows;
    Placement& p = r.place<objMirvoMovingObstacleTrigger>(t.x, t.y, [rows](objMirvoMovingObstacleTrigger& o) {
      for (const Row& w : rows) o.entry(w.i, w.num, w.mx, w.my, w.dur);
    });
    p.xscale = t.xscale;
    p.yscale = t.yscale;
  }
  // Each section ends at a reset a little before its save.
  struct Reset {
    double x, y, h;
  };
  for (const Reset& s : {Reset{3088, 3456, 288}, {4672, 3360, 320}, {7168, 3536, 320}, {9856, 3552, 320},
                         {10704, 2656, 80}})
    r.place<objMirvoMovingObstacleReset>(s.x, s.y).yscale = s.h / 32;
  r.place<objMirvoShadowSpikeR>(7904, 3616);
}

}  // namespace finalstage
