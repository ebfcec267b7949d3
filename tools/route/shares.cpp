/*
 * Measures how near a played route comes to the killers each room places, draws that as maps, and
 * keeps a table of shares that later runs are held to. ShareTracker gathers while the run plays:
 * step() calls enter() whenever the engine's room changes, then extends the Kid's path and marks
 * the killers near him. shares() and finish() only read what was gathered, so they belong after
 * the stepping. The free functions work on the table as plain data: reading it, checking it alone
 * or against measured shares, and replacing one route's rows before it is written back.
 */
#include "tools/route/shares.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/collide/internal.h"
#include "engine/engine.h"
#include "engine/gfx/internal.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "tools/route/reach.h"

using namespace engine;

namespace route {

namespace {
// A Kid moved further than this in one step was put somewhere (a warp, a restart):
// the path breaks there rather than drawing a line across the room.
constexpr int kJumpPx = 48;
// A placed killer gone within this many steps of the room's entry never stood in
// the room as it plays (the cherries a picture turns to apples at once): not counted.
constexpr long long kSettleSteps = 2;

bool wallKind(int object) {
  return object_is_ancestor_or_self(object, objBlock::kIndex) || object_is_ancestor_or_self(object, objBetterBlock::kIndex);
}

// Gap between two pixel boxes (inclusive ends), zero when they meet.
double gap(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2) {
  // The ends are inclusive, so boxes on neighbouring pixels are 1 apart, not 0. A killer 60 px to
  // the side and 20 px below gives hypot(60, 20) = 63.2, within kNearPx; 60 and 30 gives 67.1,
  // outside it.
  const int dx = std::max({0, l2 - r1, l1 - r2}), dy = std::max({0, t2 - b1, t1 - b2});
  return std::hypot(static_cast<double>(dx), static_cast<double>(dy));
}

uint32_t rgba(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 | 0xff000000u;
}

// A colour per kind, steady from run to run: walls grey, killers in reds, the rest in
// the blues and greens, each kind its own shade.
uint32_t kindColour(int object, bool killer) {
  // The hash runs over the name, not the index, so a kind keeps its colour when object numbers
  // shift. v is 0 to 95, which keeps every channel below 256 (at most 200 + 95 / 2 = 247 for a
  // killer's red); rgba() packs them without masking.
  uint32_t h = 2166136261u;
  for (char c : object_get_name(object)) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  const int v = static_cast<int>(h % 96);
  if (wallKind(object)) return rgba(96 + v / 4, 96 + v / 4, 104 + v / 4);
  if (killer) return rgba(200 + v / 2, 30 + v / 2, 40 + v / 3);
  return rgba(20 + v, 110 + v, 150 + v);
}
}  // namespace

void ShareTracker::enter() {
  room_index_ = room;
  steps_here_ = 0;
  const std::string name = room_get_name(room);
  // Rooms are matched by name, so coming back to one goes on with its earlier entry: killers
  // already passed stay passed, and the size and boxes stay those of the first visit.
  auto it = std::find_if(rooms_.begin(), rooms_.end(), [&](const Room& r) { return r.name == name; });
  broken_ = true;
  if (it != rooms_.end()) {
    here_ = static_cast<size_t>(it - rooms_.begin());
    return;
  }
  Room r;
  r.name = name;
  r.width = static_cast<int>(std::ceil(room_width));
  r.height = static_cast<int>(std::ceil(room_height));
  // The positions in the room's definition let step() tell a placed killer from one created during
  // play.
  if (const RoomDef* def = room_def(room))
    for (const Placement& p : def->instances) r.placed.insert({p.object, p.x, p.y});
  for (Instance* i : all_instances()) {
    if (i->destroyed()) continue;
    const auto& g = collide::detail::geo(*i);
    if (!collide::detail::empty(g)) r.boxes.push_back({i->object_index, i->x, i->y, g.l, g.t, g.r, g.b});
  }
  rooms_.push_back(std::move(r));
  here_ = rooms_.size() - 1;
}

void ShareTracker::step() {
  if (room != room_index_) enter();
  ++steps_here_;
  // Taken only after enter(), which may grow rooms_ and so move its elements.
  Room& r = rooms_[here_];
  objPlayer* kid = first<objPlayer>();
  int kl = 0, kt = 0, kr = -1, kb = -1;
  if (kid) {
    const auto& g = collide::detail::geo(*kid);
    kl = g.l, kt = g.t, kr = g.r, kb = g.b;
    const int x = static_cast<int>(std::floor(kid->x)), y = static_cast<int>(std::floor(kid->y));
    // The jump is judged on each axis alone: from x 100 to 148 the run goes on, to 149 it breaks.
    // After a room change or a step without the Kid, broken_ is already true and the old point is
    // not compared.
    if (!broken_ && !r.path.empty() && !r.path.back().empty()) {
      auto [px, py] = r.path.back().back();
      broken_ = std::abs(px - x) > kJumpPx || std::abs(py - y) > kJumpPx;
    }
    if (broken_ || r.path.empty()) r.path.emplace_back();
    if (r.path.back().empty() || r.path.back().back() != std::make_pair(x, y)) r.path.back().push_back({x, y});
    broken_ = false;
  } else {
    broken_ = true;
  }
  const int roomR = r.width - 1, roomB = r.height - 1;
  for (Instance* i : all_instances()) {
    if (i->destroyed()) continue;
    const size_t o = static_cast<size_t>(i->object_index);
    // killer_kind() is asked once per object kind; the answer is kept here for later steps, with
    // -1 filling the indexes not met yet.
    if (o >= killer_kind_.size()) killer_kind_.resize(o + 1, -1);
    if (killer_kind_[o] < 0) killer_kind_[o] = killer_kind(i->object_index);
    if (!killer_kind_[o]) continue;
    // The verdict is taken once per instance id and kept, so a killer that moves off still counts
    // under its placed position, and one that later wanders onto a placed position is not added.
    auto seen = counted_.find(i->id);
    if (seen == counted_.end()) {
      // First seen: counted when the room places it where it stands, and it has a
      // box not wholly outside the room (as the reach check counts its pieces).
      const auto& g = collide::detail::geo(*i);
      const Key key{i->object_index, i->x, i->y};
      int at = -1;
      if (!collide::detail::empty(g) && !(g.r < 0 || g.b < 0 || g.l > roomR || g.t > roomB) && r.placed.count(key)) {
        at = static_cast<int>(keys_.size());
        keys_.push_back(key);
      }
      seen = counted_.emplace(i->id, at).first;
    }
    // In the first two steps the verdict above is already stored, but nothing enters r.killers
    // until the third.
    if (seen->second < 0 || steps_here_ <= kSettleSteps) continue;
    // emplace leaves an existing entry alone, so a killer met again on a later visit neither
    // counts twice nor loses its passed mark. The entry is made even while there is no Kid, since
    // the total does not depend on him.
    auto k = r.killers.emplace(keys_[static_cast<size_t>(seen->second)], false).first;
    if (!kid || k->second) continue;
    const auto& g = collide::detail::geo(*i);
    if (!collide::detail::empty(g) && gap(kl, kt, kr, kb, g.l, g.t, g.r, g.b) <= kNearPx) k->second = true;
  }
}

std::vector<RoomShare> ShareTracker::shares() const {
  std::vector<RoomShare> out;
  for (const Room& r : rooms_) {
    RoomShare s{r.name};
    for (const auto& [key, passed] : r.killers) {
      ++s.killers;
      s.passed += passed;
    }
    out.push_back(s);
  }
  return out;
}

// Without a prefix there is nothing to write, which counts as success. A map that cannot be
// written is reported and the remaining rooms are still drawn.
bool ShareTracker::finish() const {
  if (map_prefix_.empty()) return true;
  bool ok = true;
  for (const Room& r : rooms_) {
    if (r.width <= 0 || r.height <= 0) continue;
    gfx::Image img;
    img.w = r.width, img.h = r.height;
    img.px.assign(static_cast<size_t>(img.w) * static_cast<size_t>(img.h), rgba(16, 18, 30));
    auto put = [&](int x, int y, uint32_t c) {
      if (x >= 0 && y >= 0 && x < img.w && y < img.h) img.px[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x)] = c;
    };
    // The loops are clamped to the image, but the outline test uses the box's own edges, so a side
    // lying outside the room is left out instead of being drawn along the border.
    auto fill = [&](const Box& b, uint32_t c, bool outline_only) {
      for (int y = std::max(0, b.t); y <= std::min(img.h - 1, b.b); ++y)
        for (int x = std::max(0, b.l); x <= std::min(img.w - 1, b.r); ++x)
          if (!outline_only || y == b.t || y == b.b || x == b.l || x == b.r) put(x, y, c);
    };
    // The rest first (some cover the whole room), walls over them, killers on top;
    // a killer the path never came near is ringed in yellow.
    for (int pass = 0; pass < 3; ++pass)
      for (const Box& b : r.boxes) {
        const bool killer = killer_kind(b.object);
        const int want = wallKind(b.object) ? 1 : killer ? 2 : 0;
        if (want == pass) fill(b, kindColour(b.object, killer), false);
      }
    for (const auto& [key, passed] : r.killers) {
      if (passed) continue;
      // The ring is found by comparing keys with the snapshot, so it goes round the box as it
      // stood at the first entry.
      for (const Box& b : r.boxes)
        if (Key{b.object, b.x, b.y} == key) fill(b, rgba(255, 230, 0), true);
    }
    const uint32_t ink = rgba(255, 255, 255);
    for (const auto& run : r.path) {
      for (size_t p = 0; p < run.size(); ++p) {
        auto [x0, y0] = run[p];
        // The last point is paired with itself, so a run of a single point still leaves a dot. n
        // is at least 1, which keeps the divisions below defined; from (10, 10) to (14, 12) it is
        // 4, and s = 2 lands on (12, 11).
        auto [x1, y1] = p + 1 < run.size() ? run[p + 1] : run[p];
        const int n = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
        for (int s = 0; s <= n; ++s) {
          const int x = x0 + (x1 - x0) * s / n, y = y0 + (y1 - y0) * s / n;
          for (int d = 0; d < 4; ++d) put(x + d % 2, y + d / 2, ink);
        }
      }
      if (!run.empty())  // where each run starts, green
        for (int d = -3; d <= 3; ++d)
          for (int e = -3; e <= 3; ++e) put(run.front().first + d, run.front().second + e, rgba(40, 230, 60));
    }
    const std::string file = map_prefix_ + r.name + ".png";
    if (!gfx::write_png(file, img)) {
      std::fprintf(stderr, "qlmr_route: cannot write %s\n", file.c_str());
      ok = false;
    }
  }
  return ok;
}

bool read_share_table(const std::string& file, ShareTable& out, std::string& err) {
  std::ifstream in(file);
  if (!in) {
    err = "cannot read " + file;
    return false;
  }
  // Cleared only once the file is open: a file that cannot be opened leaves out as it was, while
  // an error in a row leaves the rows read before it.
  out = {};
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') {
      if (out.rows.empty() && !line.empty()) out.header.push_back(line);
      continue;
    }
    std::istringstream ls(line);
    ShareRow row;
    std::string share, mark;
    if (!(ls >> row.route >> row.room >> share)) {
      err = file + ":" + std::to_string(n) + ": a row is ROUTE ROOM SHARE [crossed [REASON]]";
      return false;
    }
    if (share == "-") {
      row.killers = false;
    } else {
      char* end = nullptr;
      row.share = std::strtod(share.c_str(), &end);
      // *end is not zero when text follows the number, so "0.5x" is refused.
      if (!end || *end || row.share < 0 || row.share > 1) {
        err = file + ":" + std::to_string(n) + ": the share '" + share + "' is not a number from 0 to 1";
        return false;
      }
    }
    if (ls >> mark) {
      if (mark != "crossed") {
        err = file + ":" + std::to_string(n) + ": after the share comes 'crossed' or nothing, not '" + mark + "'";
        return false;
      }
      row.crossed = true;
      std::getline(ls, row.reason);
      // When only blanks follow the mark, find_first_not_of gives npos and the erase empties the
      // reason, which share_table_faults() takes as none given.
      row.reason.erase(0, row.reason.find_first_not_of(" \t"));
    }
    out.rows.push_back(row);
  }
  return true;
}

bool write_share_table(const std::string& file, const ShareTable& table) {
  std::vector<ShareRow> rows = table.rows;
  // The sort is stable so that the rooms within a route keep the order they had in the table.
  std::stable_sort(rows.begin(), rows.end(), [](const ShareRow& a, const ShareRow& b) { return a.route < b.route; });
  std::ostringstream o;
  for (const std::string& h : table.header) o << h << "\n";
  for (const ShareRow& r : rows) {
    char share[16];
    std::snprintf(share, sizeof share, "%.2f", r.share);
    o << r.route << " " << r.room << " " << (r.killers ? share : "-");
    if (r.crossed) o << " crossed" << (r.reason.empty() ? "" : " " + r.reason);
    o << "\n";
  }
  // Written beside the table and renamed over it only when the stream is still good after close(),
  // so a failed write does not replace the existing table.
  std::ofstream out(file + ".tmp", std::ios::binary);
  out << o.str();
  out.close();
  return out && std::rename((file + ".tmp").c_str(), file.c_str()) == 0;
}

std::vector<std::string> share_table_faults(const ShareTable& table) {
  std::vector<std::string> out;
  std::set<std::pair<std::string, std::string>> seen;
  for (const ShareRow& r : table.rows) {
    if (!seen.insert({r.route, r.room}).second) out.push_back(r.route + " " + r.room + ": two rows");
    if (r.crossed && r.killers && r.share < kCrossedShare - 1e-9 && r.reason.empty())
      out.push_back(r.route + " " + r.room + ": a room laid out to be crossed is held below " +
                    std::to_string(kCrossedShare).substr(0, 3) + " with no reason given");
  }
  return out;
}

namespace {
// The pointer leads into t.rows and holds only until those rows change. With two rows for one
// room, the first is used.
const ShareRow* rowOf(const ShareTable& t, const std::string& route, const std::string& room) {
  for (const ShareRow& r : t.rows)
    if (r.route == route && r.room == room) return &r;
  return nullptr;
}
// Rounding down keeps a run from failing its own row: 2 of 3 killers is 0.6667, stored as 0.66,
// where "%.2f" alone would write 0.67. The small addition keeps 0.29 * 100, slightly under 29 in
// binary, from dropping to 28.
double floorHundredths(double v) { return std::floor(v * 100 + 1e-9) / 100; }
}  // namespace

std::vector<std::string> share_faults(const ShareTable& table, const std::string& route,
                                      const std::vector<RoomShare>& measured) {
  std::vector<std::string> out;
  for (const RoomShare& s : measured) {
    const ShareRow* row = rowOf(table, route, s.room);
    char got[64];
    std::snprintf(got, sizeof got, "%.2f (%d of %d killers)", s.share(), s.passed, s.killers);
    if (!row) {
      out.push_back("the share table has no row for " + s.room + " of " + route + ": it passes " + got);
    } else if (row->killers && s.share() < row->share - 1e-9) {
      char want[16];
      std::snprintf(want, sizeof want, "%.2f", row->share);
      out.push_back("the way skirts " + s.room + ": it passes " + got + ", the share table holds it at " + want);
    }
  }
  // The other direction: rows whose room the run never entered, which the loop over the measured
  // rooms cannot meet.
  for (const ShareRow& r : table.rows) {
    if (r.route != route) continue;
    bool played = std::any_of(measured.begin(), measured.end(), [&](const RoomShare& s) { return s.room == r.room; });
    if (!played) out.push_back("the share table holds " + r.room + " for " + route + ", which no longer plays it");
  }
  return out;
}

// The route's new rows follow the measured order and go after the other routes' rows. A row whose
// room was not measured is dropped, with its mark and reason.
void share_rows_update(ShareTable& table, const std::string& route, const std::vector<RoomShare>& measured) {
  std::vector<ShareRow> kept, mine;
  for (const ShareRow& r : table.rows) (r.route == route ? mine : kept).push_back(r);
  for (const RoomShare& s : measured) {
    ShareRow row{route, s.room, floorHundredths(s.share()), s.killers > 0};
    for (const ShareRow& old : mine)
      if (old.room == s.room) row.crossed = old.crossed, row.reason = old.reason;
    kept.push_back(row);
  }
  table.rows = kept;
}

}  // namespace route
