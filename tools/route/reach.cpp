#include "tools/route/reach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "engine/collide/internal.h"
#include "engine/engine.h"
#include "final/blocks/eyes.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/hazard_cannon.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/dream/gim/blocks.h"
#include "stages/elbrom/waters.h"
#include "stages/guk/blocks.h"
#include "stages/guk/finale.h"
#include "stages/mabbock/ice.h"
#include "stages/osvik/keys.h"
#include "stages/tavlo/blocks.h"
#include "stages/trelk/shadow.h"
#include "stages/wimbola/wimbo_blocks.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/traps.h"

using namespace engine;

namespace route {

namespace {

// The Kid's box against his origin (his mask's covered pixels, inclusive).
constexpr int kLeft = -5, kTop = -12, kWide = 11, kTall = 21;
// A player start makes the Kid this far right of and below its corner.
constexpr int kStartDx = 17, kStartDy = 23;
// Places along a path looked at for a piece that travels it.
constexpr int kPathSamples = 256;
constexpr double kPi = 3.14159265358979323846;

// Walls a shot breaks: breakable blocks and the forest's leaf blocks.
bool breaksToShot(int object) {
  return object_is_ancestor_or_self(object, objBreakableBlock::kIndex) ||
         object_is_ancestor_or_self(object, objTavloLeafBreakBlock::kIndex);
}

// A green jet: the pastel spike the Kid shoots to pour green water, which
// dissolves every block it runs through while it covers it. Gives the water's
// first box (room pixels, inclusive) and its heading.
struct Jet {
  int l, t, r, b, hs, vs;
};
bool greenJet(Instance& i, Jet& j) {
  double w = 32, h = 32, dx = 0, dy = 0, hs = 0, vs = 0;
  if (i.as<objPastelGreenDown>()) vs = 1;
  else if (i.as<objPastelGreenUp>()) vs = -1;
  else if (i.as<objPastelGreenLeft>()) hs = -1;
  else if (i.as<objPastelGreenRight>()) hs = 1;
  else if (auto* s = dynamic_cast<PastelJetSpike*>(&i)) {
    const JetSpikeRow& row = s->row();
    if (row.water != objPastelGreenWater::kIndex && row.water != objPastelGreenWaterSpecial::kIndex &&
        row.water != objPastelGreenWaterSpecial2::kIndex && row.water != objPastelGreenWaterSpecial3::kIndex)
      return false;
    dx = row.dx, dy = row.dy;
    if (row.scale == JetSpikeRow::Sized) w *= s->pSize2x, h *= s->pSize2y;
    if (row.scale == JetSpikeRow::TallOnly) h *= 2;
    hs = row.hs, vs = row.vs;
    if (row.curve != JetSpikeRow::Straight) {
      const int d = static_cast<int>(std::trunc(s->pDir));
      hs = d == 2 ? -1 : d == 3 ? 1 : 0;
      vs = d == 0 ? -1 : d == 1 ? 1 : 0;
    }
  } else {
    return false;
  }
  j.l = static_cast<int>(std::floor(i.x + dx));
  j.t = static_cast<int>(std::floor(i.y + dy));
  j.r = static_cast<int>(std::ceil(i.x + dx + w)) - 1;
  j.b = static_cast<int>(std::ceil(i.y + dy + h)) - 1;
  j.hs = static_cast<int>(hs);
  j.vs = static_cast<int>(vs);
  return hs != 0 || vs != 0;
}

// A platform (the moving-block family's blocks aside) is no wall: the Kid
// jumps up through it and walks through its sides; it only holds him up.
bool platform(int object) {
  return object_is_ancestor_or_self(object, objPlatform::kIndex) && !object_is_ancestor_or_self(object, objBetterBlock::kIndex);
}
bool wall(int object) {
  if (platform(object)) return false;
  return object_is_ancestor_or_self(object, objBlock::kIndex) || object_is_ancestor_or_self(object, objBetterBlock::kIndex);
}

// A block that keeps moving through the room (a mountain flame enemy that
// bobs or runs, until the ice freezes it where it is) walls nothing for long.
bool mover(Instance& i) {
  if (auto* e = i.as<objTulmoEnemy_1>()) {
    if (req(e->oscillator, 1) || rne(e->speed, 0)) return true;
    bool ringed = false;  // turned round a circle's centre
    with<objTulmoCircle>([&](objTulmoCircle& c) {
      for (double id : c.cherries)
        if (req(id, static_cast<double>(e->id))) ringed = true;
    });
    return ringed;
  }
  return object_is_ancestor_or_self(i.object_index, objTulmoEnemy_2::kIndex);
}

// Box places are indexed by the box's top left corner, from (x0, y0): the
// box's middle stays within the room.
struct Field {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<uint8_t> solid;  // room pixels from (x0, y0), w + kWide by h + kTall
  std::vector<uint8_t> state;  // per box place: 1 fits, 2 reached
  std::vector<uint8_t> landed;  // per box place: its bottom row stands on a platform's top
  int sw() const { return w + kWide; }
  bool inside(int px, int py) const { return px >= 0 && py >= 0 && px < w && py < h; }
  size_t at(int px, int py) const { return static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px); }
};

void paintSolids(Field& f, const std::set<const Instance*>& opened) {
  const int sw = f.sw(), sh = f.h + kTall;
  for (Instance* i : all_instances()) {
    if (!i->active() || !wall(i->object_index) || opened.count(i) || mover(*i)) continue;
    const auto& g = collide::detail::geo(*i);
    if (collide::detail::empty(g)) continue;
    int l = std::max(g.l, f.x0), r = std::min(g.r, f.x0 + sw - 1);
    int t = std::max(g.t, f.y0), b = std::min(g.b, f.y0 + sh - 1);
    for (int py = t; py <= b; ++py)
      for (int px = l; px <= r; ++px)
        if (g.kind == 1 || collide::detail::covers(g, px, py))
          f.solid[static_cast<size_t>(py - f.y0) * static_cast<size_t>(sw) + static_cast<size_t>(px - f.x0)] = 1;
  }
}

// Marks the box places whose bottom row lies on a platform's top row: he
// comes down into them only through the platform, which holds him.
void markPlatformTops(Field& f) {
  f.landed.assign(f.state.size(), 0);
  for (Instance* i : all_instances()) {
    if (!i->active() || !platform(i->object_index)) continue;
    const auto& g = collide::detail::geo(*i);
    if (collide::detail::empty(g)) continue;
    const int py = g.t - (kTall - 1) - f.y0;
    for (int px = g.l - (kWide - 1) - f.x0; px <= g.r - f.x0; ++px)
      if (f.inside(px, py)) f.landed[f.at(px, py)] = 1;
  }
}

// Marks every box place the box fits in: no solid pixel under it.
void markFits(Field& f) {
  const int sw = f.sw(), sh = f.h + kTall;
  // Per pixel, whether the kWide pixels from it rightwards are all open.
  std::vector<uint8_t> row(static_cast<size_t>(f.w) * static_cast<size_t>(sh));
  for (int py = 0; py < sh; ++py) {
    const uint8_t* s = &f.solid[static_cast<size_t>(py) * static_cast<size_t>(sw)];
    int run = 0;  // open pixels ending at px
    std::vector<int> open(static_cast<size_t>(sw));
    for (int px = sw - 1; px >= 0; --px) {
      run = s[px] ? 0 : run + 1;
      open[static_cast<size_t>(px)] = run;
    }
    for (int px = 0; px < f.w; ++px) row[static_cast<size_t>(py) * static_cast<size_t>(f.w) + static_cast<size_t>(px)] = open[static_cast<size_t>(px)] >= kWide;
  }
  for (int px = 0; px < f.w; ++px) {
    int run = 0;
    std::vector<int> down(static_cast<size_t>(sh));
    for (int py = sh - 1; py >= 0; --py) {
      run = row[static_cast<size_t>(py) * static_cast<size_t>(f.w) + static_cast<size_t>(px)] ? run + 1 : 0;
      down[static_cast<size_t>(py)] = run;
    }
    for (int py = 0; py < f.h; ++py)
      if (down[static_cast<size_t>(py)] >= kTall) f.state[f.at(px, py)] = 1;
  }
}

// Floods from the seeds (box places) through every place the box fits.
long long flood(Field& f, const std::vector<std::pair<int, int>>& seeds) {
  std::deque<std::pair<int, int>> todo;
  long long n = 0;
  auto visit = [&](int px, int py, bool down = false) {
    if (!f.inside(px, py)) return;
    if (down && f.landed[f.at(px, py)]) return;
    uint8_t& s = f.state[f.at(px, py)];
    if (s != 1) return;
    s = 2;
    ++n;
    todo.push_back({px, py});
  };
  for (auto [x, y] : seeds) visit(x - f.x0, y - f.y0);
  while (!todo.empty()) {
    auto [px, py] = todo.front();
    todo.pop_front();
    visit(px + 1, py);
    visit(px - 1, py);
    visit(px, py + 1, true);
    visit(px, py - 1);
  }
  return n;
}

// Every fitting box place that meets the room box [l, r] x [t, b], as seeds.
void seedsMeeting(const Field& f, int l, int t, int r, int b, std::vector<std::pair<int, int>>& out) {
  for (int y = t - kTall + 1; y <= b; ++y)
    for (int x = l - kWide + 1; x <= r; ++x)
      if (f.inside(x - f.x0, y - f.y0) && f.state[f.at(x - f.x0, y - f.y0)] == 1) out.push_back({x, y});
}

// Whether a box in reach overlaps the room box [l, r] x [t, b] or, unless
// only overlapping counts (a warp takes him only when he is in it), touches its side.
bool reached(const Field& f, int l, int t, int r, int b, bool touching = true) {
  const int m = touching ? 1 : 0;
  for (int y = t - kTall + 1 - m; y <= b + m; ++y)
    for (int x = l - kWide + 1 - m; x <= r + m; ++x) {
      // The corners only touch diagonally: not a meeting.
      bool cornerX = x == l - kWide || x == r + 1, cornerY = y == t - kTall || y == b + 1;
      if (touching && cornerX && cornerY) continue;
      if (f.inside(x - f.x0, y - f.y0) && f.state[f.at(x - f.x0, y - f.y0)] == 2) return true;
    }
  return false;
}

}  // namespace

bool killer_kind(int object) {
  for (int kind : {objPlayerKiller::kIndex, objToggleSpike::kIndex, objSwitcherSpike::kIndex, Obj_WimboBlockParent::kIndex})
    if (object_is_ancestor_or_self(object, kind)) return true;
  return false;
}

bool reach_target(int object) {
  if (killer_kind(object)) return true;
  for (int kind : {objSave::kIndex, objJumpRefresher::kIndex, objVashmereSecretItem::kIndex,
                   objLaserSwitch::kIndex})
    if (object_is_ancestor_or_self(object, kind)) return true;
  return false;
}

ReachReport parked_pieces() {
  instance_activate_all();
  collide::sync();
  Field f;
  f.x0 = -kWide / 2;  // the box's middle on the room's left edge
  f.y0 = -kTall / 2;
  f.w = static_cast<int>(std::ceil(room_width)) + 1;
  f.h = static_cast<int>(std::ceil(room_height)) + 1;
  f.solid.assign(static_cast<size_t>(f.sw()) * static_cast<size_t>(f.h + kTall), 0);
  f.state.assign(static_cast<size_t>(f.w) * static_cast<size_t>(f.h), 0);
  std::set<const Instance*> opened;  // walls the Kid has opened on his way
  paintSolids(f, opened);
  markFits(f);
  markPlatformTops(f);

  std::vector<std::pair<int, int>> seeds;
  // The Kid's own place, or, where he stands in a wall, the places beside it.
  auto fromOrigin = [&](double x, double y) {
    int bx = static_cast<int>(std::floor(x)) + kLeft, by = static_cast<int>(std::floor(y)) + kTop;
    if (f.inside(bx - f.x0, by - f.y0) && f.state[f.at(bx - f.x0, by - f.y0)] == 1)
      seeds.push_back({bx, by});
    else
      seedsMeeting(f, bx, by, bx + kWide - 1, by + kTall - 1, seeds);
  };
  with<objPlayer>([&](objPlayer& k) { fromOrigin(k.x, k.y); });
  with<objPlayerStart>([&](objPlayerStart& s) { fromOrigin(s.x + kStartDx, s.y + kStartDy); });
  // Edge exits (room changers standing partly outside the room): the Kid
  // arrives just inside the edge they stand beyond.
  const int roomR = static_cast<int>(std::ceil(room_width)) - 1, roomB = static_cast<int>(std::ceil(room_height)) - 1;
  auto outside = [&](const collide::InstanceState& g) { return g.l < 0 || g.t < 0 || g.r > roomR || g.b > roomB; };
  auto wholly = [&](const collide::InstanceState& g) { return g.r < 0 || g.b < 0 || g.l > roomR || g.t > roomB; };
  for (Instance* i : all_instances()) {
    if (!i->active() || !object_is_ancestor_or_self(i->object_index, objRoomChanger::kIndex)) continue;
    const auto& g = collide::detail::geo(*i);
    if (!collide::detail::empty(g) && outside(g)) seedsMeeting(f, g.l - 1, g.t - 1, g.r + 1, g.b + 1, seeds);
    // A warp within the room puts the Kid at its point.
    auto& c = static_cast<objRoomChanger&>(*i);
    if (static_cast<int>(c.roomTo) == room && (c.warpX != 0 || c.warpY != 0)) fromOrigin(c.warpX, c.warpY);
  }
  ReachReport rep;
  rep.reached = flood(f, seeds);
  // Ways in that open as he goes, followed until none opens more:
  // - coloured warps: touching one puts the Kid at its partners of the same
  //   colour; a mirror image swaps him a layer away;
  // - walls that go: coming up to a sheep block sets off every block of its
  //   colour and group, and they vanish; breakable and leaf blocks break to
  //   his shot; push blocks give way to him beside them; donut blocks and
  //   falling plates fall away under him; cages and key blocks open
  //   once he takes a key (a trigger) of their number, boxes once their
  //   buttons are pressed, eye blocks once he can shoot enough of their
  //   eyes. The walls are laid again without them and the
  //   flood goes on from every place already reached.
  std::vector<objColoredWarp*> coloured;
  with<objColoredWarp>([&](objColoredWarp& w) { coloured.push_back(&w); });
  std::vector<bool> taken(coloured.size(), false);
  auto sheepGroup = [](Instance& i, double& xp, double& yp) {
    if (auto* b = i.as<objSheepBlockG>()) return xp = b->xp, yp = b->yp, true;
    if (auto* b = i.as<objSheepBlockR>()) return xp = b->xp, yp = b->yp, true;
    if (auto* b = i.as<objSheepBlockY>()) return xp = b->xp, yp = b->yp, true;
    if (auto* b = i.as<objSheepBlockB>()) return xp = b->xp, yp = b->yp, true;
    return false;
  };
  // A breakable block breaks to a shot, and shots fly level: the Kid beside it
  // breaks it.
  auto shotOpen = [&](const collide::InstanceState& g) {
    for (int y = g.t - kTall + 1; y <= g.b; ++y)
      for (int x : {g.l - kWide, g.r + 1})
        if (f.inside(x - f.x0, y - f.y0) && f.state[f.at(x - f.x0, y - f.y0)] == 2) return true;
    return false;
  };
  // Shots fly level until a wall: the Kid anywhere along the rows of a
  // piece, with open room between, can shoot it.
  auto shotFromAfar = [&](const collide::InstanceState& g) {
    for (int y = g.t - kTall + 1; y <= g.b; ++y)
      for (int d : {-1, 1})
        for (int x = d < 0 ? g.l - kWide : g.r + 1; f.inside(x - f.x0, y - f.y0); x += d) {
          const uint8_t s = f.state[f.at(x - f.x0, y - f.y0)];
          if (s == 2) return true;
          if (s == 0) break;
        }
    return false;
  };
  // A donut block falls away under the Kid standing on it.
  auto stoodOn = [&](const collide::InstanceState& g) {
    const int y = g.t - kTall;
    for (int x = g.l - kWide + 1; x <= g.r; ++x)
      if (f.inside(x - f.x0, y - f.y0) && f.state[f.at(x - f.x0, y - f.y0)] == 2) return true;
    return false;
  };
  std::set<std::tuple<int, double, double>> setOff;
  std::set<double> thrown;   // triggers he has touched
  std::set<double> pressed;  // buttons he can hold down
  std::set<const Instance*> poured;  // green jets he has shot
  for (bool more = true; more;) {
    more = false;
    for (size_t a = 0; a < coloured.size(); ++a) {
      if (taken[a]) continue;
      const auto& g = collide::detail::geo(*coloured[a]);
      if (collide::detail::empty(g) || !reached(f, g.l, g.t, g.r, g.b, false)) continue;
      taken[a] = more = true;
      seeds.clear();
      for (objColoredWarp* b : coloured)
        if (b != coloured[a] && !rne(b->num, coloured[a]->num)) fromOrigin(b->x + 16, b->y + 16);
      rep.reached += flood(f, seeds);
    }
    // The mirror image a layer away: his shot swaps him with it, where it stands free.
    with<objTrelkShadow2>([&](objTrelkShadow2& m) {
      const int k = static_cast<int>(std::lround(std::fabs(m.k)));
      seeds.clear();
      for (int py = 0; py < f.h; ++py)
        for (int px = 0; px < f.w; ++px)
          if (f.state[f.at(px, py)] == 2)
            for (int dy : {k, -k})
              if (f.inside(px, py + dy) && f.state[f.at(px, py + dy)] == 1) seeds.push_back({px + f.x0, py + dy + f.y0});
      if (seeds.empty()) return;
      rep.reached += flood(f, seeds);
      more = true;
    });
    bool opens = false;
    with<objFreeTrigger>([&](objFreeTrigger& t) {
      const auto& g = collide::detail::geo(t);
      if (!collide::detail::empty(g) && !thrown.count(t.trg) && reached(f, g.l, g.t, g.r, g.b, false)) thrown.insert(t.trg);
    });
    // Walls that go once a trigger of their number is touched: cages and key
    // blocks open to their key, the dream's trigger blocks move off, the
    // mountain's fading walls fade.
    auto opensToTrigger = [&](auto& c) {
      if (thrown.count(c.trg)) opens |= opened.insert(&c).second;
    };
    with<objMabbockCage>(opensToTrigger);
    with<objOsvik_KeyBlock>(opensToTrigger);
    with<objFenkBetterBlockTrigger>(opensToTrigger);
    with<objTibboBetterBlockTrigger>(opensToTrigger);
    with<objTulmoBlockTriggerFadeOut>(opensToTrigger);
    // The saucer chase's trigger takes the slip wall beside it away.
    with<objGUKFinalTrigger>([&](objGUKFinalTrigger& t) {
      const auto& g = collide::detail::geo(t);
      if (collide::detail::empty(g) || !reached(f, g.l, g.t, g.r, g.b, false)) return;
      with<objSlipBlock>([&](objSlipBlock& b) { opens |= opened.insert(&b).second; });
    });
    // Buttons: one he stands on, and one he pushes a box onto (a box is
    // taken to be at hand where the button is in reach).
    auto press = [&](Instance& b, double trg) {
      const auto& g = collide::detail::geo(b);
      if (!collide::detail::empty(g) && reached(f, g.l, g.t, g.r, g.b)) pressed.insert(trg);
    };
    with<objOsvik_ButtonPress_Player>([&](objOsvik_ButtonPress_Player& b) { press(b, b.trg1); });
    with<objOsvik_ButtonPress>([&](objOsvik_ButtonPress& b) { press(b, b.trg); });
    with<objOsvik_BlockBox>([&](objOsvik_BlockBox& c) {
      const bool a = pressed.count(c.trg) || thrown.count(c.trg), b = pressed.count(c.trg1) || thrown.count(c.trg1);
      if (truth(c.two) ? a && b : a || b) opens |= opened.insert(&c).second;
    });
    // Eye blocks vanish once enough eyes of their group are broken, and eyes break to shots.
    std::map<double, int> eyesInSight;
    with<objMirvoEye>([&](objMirvoEye& e) {
      const auto& g = collide::detail::geo(e);
      if (!collide::detail::empty(g) && shotFromAfar(g)) ++eyesInSight[e.num];
    });
    with<objMirvoEyeBlock>([&](objMirvoEyeBlock& b) {
      if (eyesInSight[b.num] >= b.target) opens |= opened.insert(&b).second;
    });
    // A green jet he can shoot dissolves the blocks along its way to the edge.
    for (Instance* i : all_instances()) {
      Jet j{};
      if (!i->active() || poured.count(i) || !greenJet(*i, j)) continue;
      const auto& g = collide::detail::geo(*i);
      if (collide::detail::empty(g) || !shotFromAfar(g)) continue;
      poured.insert(i);
      if (j.hs < 0) j.l = 0;
      if (j.hs > 0) j.r = roomR;
      if (j.vs < 0) j.t = 0;
      if (j.vs > 0) j.b = roomB;
      for (Instance* w : all_instances()) {
        if (!w->active() || opened.count(w) || !wall(w->object_index) || w->as<objPlatform>()) continue;
        const auto& wg = collide::detail::geo(*w);
        if (!collide::detail::empty(wg) && wg.l <= j.r && wg.r >= j.l && wg.t <= j.b && wg.b >= j.t)
          opens |= opened.insert(w).second;
      }
    }
    for (Instance* i : all_instances()) {
      double xp = 0, yp = 0;
      if (!i->active() || opened.count(i)) continue;
      const bool sheep = sheepGroup(*i, xp, yp), breaks = breaksToShot(i->object_index);
      const bool falls = object_is_ancestor_or_self(i->object_index, objBetterBlockDonutBlock::kIndex) ||
                         object_is_ancestor_or_self(i->object_index, objGUKFallingBlock::kIndex);
      const bool pushed = object_is_ancestor_or_self(i->object_index, objPushBlock::kIndex);
      if (!sheep && !breaks && !falls && !pushed) continue;
      const auto& g = collide::detail::geo(*i);
      if (collide::detail::empty(g)) continue;
      if (falls && stoodOn(g)) opens |= opened.insert(i).second;
      if (breaks && shotOpen(g)) opens |= opened.insert(i).second;
      if (pushed && shotOpen(g)) opens |= opened.insert(i).second;
      if (sheep && reached(f, g.l, g.t, g.r, g.b)) opens |= setOff.insert({i->object_index, xp, yp}).second;
    }
    if (!opens) continue;
    for (Instance* i : all_instances()) {
      double xp = 0, yp = 0;
      if (i->active() && sheepGroup(*i, xp, yp) && setOff.count({i->object_index, xp, yp})) opened.insert(i);
    }
    std::vector<uint8_t> before = f.state;
    std::fill(f.solid.begin(), f.solid.end(), 0);
    std::fill(f.state.begin(), f.state.end(), 0);
    paintSolids(f, opened);
    markFits(f);
    seeds.clear();
    for (int py = 0; py < f.h; ++py)
      for (int px = 0; px < f.w; ++px)
        if (before[f.at(px, py)] == 2) seeds.push_back({px + f.x0, py + f.y0});
    rep.reached = flood(f, seeds);
    more = true;
  }

  // Only what the room places, where it places it: a piece made later (a shot,
  // a fireball) or one on its way comes to the Kid by itself.
  std::vector<const Placement*> placed;
  if (const RoomDef* def = room_def(room))
    for (const Placement& p : def->instances) placed.push_back(&p);
  auto placedHere = [&](const Instance& i) {
    for (const Placement* p : placed)
      if (p->object == i.object_index && p->x == i.x && p->y == i.y) return true;
    return false;
  };
  for (Instance* i : all_instances()) {
    if (!i->active() || !reach_target(i->object_index)) continue;
    const auto& g = collide::detail::geo(*i);
    // No box, nothing to touch; wholly outside the room, the room's own edge
    // (a strip that kills a fall, a cherry that flies in).
    if (collide::detail::empty(g) || wholly(g) || !placedHere(*i)) continue;
    ++rep.checked;
    // A piece on a path is met anywhere along it (the path drawn through
    // where it stands now).
    bool met = reached(f, g.l, g.t, g.r, g.b);
    if (!met && i->path_index >= 0 && path_exists(i->path_index)) {
      const double px = path_get_x(i->path_index, i->path_position), py = path_get_y(i->path_index, i->path_position);
      for (int k = 0; k <= kPathSamples && !met; ++k) {
        const double at = static_cast<double>(k) / kPathSamples;
        const int dx = static_cast<int>(std::lround((path_get_x(i->path_index, at) - px) * i->path_scale));
        const int dy = static_cast<int>(std::lround((path_get_y(i->path_index, at) - py) * i->path_scale));
        met = reached(f, g.l + dx, g.t + dy, g.r + dx, g.b + dy);
      }
    }
    // A cannon's shots fly through walls along its aim, to the room's edge.
    if (!met) {
      if (auto* c = i->as<objRedBulletCannon>()) {
        if (std::trunc(c->followPlayer) > 0) {
          met = rep.reached > 0;
        } else {
          const double rad = c->dir * kPi / 180, ux = std::cos(rad), uy = -std::sin(rad);
          const int reach = static_cast<int>(std::ceil(std::hypot(room_width, room_height)));
          for (int k = 1; k <= reach && !met; ++k) {
            const int dx = static_cast<int>(std::lround(ux * k)), dy = static_cast<int>(std::lround(uy * k));
            met = reached(f, g.l + dx, g.t + dy, g.r + dx, g.b + dy);
          }
        }
      }
    }
    if (!met) rep.parked.push_back({object_get_name(i->object_index), i->x, i->y});
  }
  // QLMR_REACH_MAP=FILE.ppm draws the room as the check sees it, to look at
  // why a piece is out of reach: walls grey, places the box reached white
  // (by the box's middle), places it fits but never reaches yellow, parked
  // pieces red.
  if (const char* file = std::getenv("QLMR_REACH_MAP")) {
    const int w = f.w, h = f.h;
    std::vector<uint8_t> img(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, 0);
    auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
      if (x < 0 || y < 0 || x >= w || y >= h) return;
      uint8_t* p = &img[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
      p[0] = r, p[1] = g, p[2] = b;
    };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (f.solid[static_cast<size_t>(y - f.y0) * static_cast<size_t>(f.sw()) + static_cast<size_t>(x - f.x0)]) put(x, y, 90, 90, 90);
        int bx = x - kWide / 2 - f.x0, by = y - kTall / 2 - f.y0;
        if (!f.inside(bx, by)) continue;
        uint8_t st = f.state[f.at(bx, by)];
        if (st == 2) put(x, y, 255, 255, 255);
        else if (st == 1) put(x, y, 230, 200, 0);
      }
    for (Instance* i : all_instances())
      for (const Parked& p : rep.parked)
        if (i->active() && i->x == p.x && i->y == p.y && object_get_name(i->object_index) == p.kind) {
          const auto& g = collide::detail::geo(*i);
          for (int y = g.t; y <= g.b; ++y)
            for (int x = g.l; x <= g.r; ++x) put(x, y, 230, 0, 0);
        }
    if (FILE* out = std::fopen(file, "wb")) {
      std::fprintf(out, "P6 %d %d 255\n", w, h);
      std::fwrite(img.data(), 1, img.size(), out);
      std::fclose(out);
    }
  }
  std::sort(rep.parked.begin(), rep.parked.end(), [](const Parked& a, const Parked& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  return rep;
}

}  // namespace route
