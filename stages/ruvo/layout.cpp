/*
 * Turns text templates into playable levels. scrRuvoRoomStorage fills a store of checked layouts,
 * keyed by the letters of a cell's open sides, and puts a built-in layout where a code has none. A
 * level then takes three calls in order on one Level: scrRuvoGenerateGrid walks a path,
 * scrRuvoAssignRooms names the cells' codes and picks layouts, scrRuvoCreateRooms turns the
 * entries into instances. The first two draw random numbers, so a draw added, dropped or moved
 * changes what a seed yields.
 */
#include "stages/ruvo/layout.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "assets/ids/ruvo.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/ruvo/objects.h"

using namespace engine;

namespace ruvo {

namespace {

std::map<std::string, std::vector<Layout>>& store() {
  static std::map<std::string, std::vector<Layout>> s;
  return s;
}

// A damaged file tells its first faults, then how many more it has.
void report(FileFaults& fault, const std::string& file, int layout, int entry, const std::string& why) {
  // Both indices count from 0 and -1 leaves one out; the text counts from 1, so layout 0, entry 2
  // prints as layout 1, entry 3.
  std::string at = file;
  if (layout >= 0) at += ", layout " + std::to_string(layout + 1);
  if (entry >= 0) at += ", entry " + std::to_string(entry + 1);
  fault(at + ": " + why + "; skipped");
}

// A whole number or a decimal, nothing else (no blanks, no exponent games).
bool number(const std::string& s, double& out) {
  // Takes -12.5 and 96, refuses 1e3, +4 and an empty field. On refusal out keeps its value.
  if (s.empty() || s.size() > 16) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  bool digits = false, dot = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') digits = true;
    else if (s[i] == '.' && !dot) dot = true;
    else return false;
  }
  if (!digits) return false;
  out = std::strtod(s.c_str(), nullptr);
  return true;
}

// The kinds a template may place: the editor's palette and the doorway squares.
bool allowedKind(int o) {
  static const char* names[] = {"objRuvoSpecial", "objRuvoSave", "objRuvoTile", "objRuvoBlocked",
                                "objMovingPlatform", "objWater3", "objWalljumpR", "objWalljumpL", "objJumpRefresher",
                                "objSpikeUp", "objSpikeRight", "objSpikeLeft", "objSpikeDown", "objMiniUp",
                                "objMiniRight", "objMiniLeft", "objMiniDown", "objLowGravityField",
                                "objHighGravityField", "objHighSpeedField", "objLowSpeedField", "objSingleJumpStar",
                                "objDoubleJumpStar", "objTripleJumpStar", "objLaserSwitch", "objLaserOnH",
                                "objLaserOnV", "objLaserOffH", "objLaserOffV", "objMuncher", "objSaw",
                                "objSheepSpikeG", "objToggleBlockEmpty", "objToggleBlockFull"};
  static const std::set<int> kinds = [] {
    std::set<int> k;
    for (const char* n : names) k.insert(object_get_index(n));
    return k;
  }();
  return kinds.count(o) > 0;
}

struct Square {
  double x, y;
};
// Positions within a cell of 256 by 192, in steps of 32. The pairs meet across a border: R's
// column at 224 is the last before 256, the right neighbour's 0, where L has the same heights 64
// and 96. A letter other than R, U or L counts as D.
std::vector<Square> squaresOf(char letter) {
  switch (letter) {
    case 'R': return {{224, 64}, {224, 96}};
    case 'U': return {{96, 0}, {128, 0}};
    case 'L': return {{0, 64}, {0, 96}};
    default: return {{96, 160}, {128, 160}};
  }
}

bool hasSquare(const Layout& l, double x, double y) {
  for (const Entry& e : l.entries)
    if (e.object == objRuvoBlocked::kIndex && e.x == x && e.y == y) return true;
  return false;
}
}  // namespace

// entranceCode must spell its answers as here: the store is keyed by these strings, and UR would
// miss the layouts kept under RU.
const std::vector<std::string>& codes() {
  static const std::vector<std::string> c{"RU", "UL", "LD", "DR", "RL", "UD", "R", "U", "L", "D"};
  return c;
}

// Keeps empty pieces, so a,,b split at a comma gives three, and an empty text gives one empty
// piece. parseTemplates counts on that to notice empty layouts and entries and to number the
// others rightly.
std::vector<std::string> scrRuvoStringSplit(const std::string& str, const std::string& sep) {
  std::vector<std::string> out;
  if (sep.empty()) {
    for (char ch : str) out.emplace_back(1, ch);
    return out;
  }
  size_t from = 0;
  for (;;) {
    size_t at = str.find(sep, from);
    if (at == std::string::npos) break;
    out.push_back(str.substr(from, at - from));
    from = at + sep.size();
  }
  out.push_back(str.substr(from));
  return out;
}

std::string scrRuvoStringJoin(const std::vector<std::string>& items, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    out += items[i];
    if (i + 1 < items.size()) out += sep;
  }
  return out;
}

bool scrRuvoArrayContains(const std::vector<std::string>& items, const std::string& v) {
  for (const std::string& s : items)
    if (s == v) return true;
  return false;
}

std::vector<std::string> scrRuvoArrayShuffle(std::vector<std::string> items) {
  const size_t n = items.size();
  for (size_t i = 0; i < n; ++i) {
    size_t j = static_cast<size_t>(irandom(static_cast<double>(n) - 1));
    std::swap(items[i], items[j]);
  }
  return items;
}

std::string scrRuvoFileTextAll(double file) {
  std::string text;
  while (!file_text_eof(file)) text += file_text_readln(file);
  return text;
}

bool scrRuvoNotIndexes(const Instance& inst, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (inst.object_index == k) return false;
  return true;
}

// Splits at | into layouts, at / into entries and at commas into kind, sprite name, x and y. A bad
// entry is dropped alone; the layout's own checks come after its entries, so they judge only what
// was kept.
std::vector<Layout> parseTemplates(const std::string& code, const std::string& raw, const std::string& file) {
  FileFaults fault("cyberspace templates");
  std::vector<Layout> out;
  std::string text = raw;
  // A line break left by an editor at the end is not part of the last field.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.empty()) {
    report(fault, file, -1, -1, "the file is empty");
    return out;
  }
  std::vector<std::string> layouts = scrRuvoStringSplit(text, "|");
  for (size_t li = 0; li < layouts.size(); ++li) {
    int L = static_cast<int>(li);
    if (layouts[li].empty()) {
      report(fault, file, L, -1, "empty layout");
      continue;
    }
    Layout lay;
    // The text stays whole even when entries are dropped, so it can hold more than entries does.
    lay.text = layouts[li];
    std::vector<std::string> entries = scrRuvoStringSplit(layouts[li], "/");
    int specials = 0;
    for (size_t ei = 0; ei < entries.size(); ++ei) {
      int E = static_cast<int>(ei);
      if (entries[ei].empty()) {
        report(fault, file, L, E, "empty entry");
        continue;
      }
      std::vector<std::string> f = scrRuvoStringSplit(entries[ei], ",");
      if (f.size() != 4) {
        report(fault, file, L, E, "has " + std::to_string(f.size()) + " fields, not 4");
        continue;
      }
      Entry e;
      e.object = object_get_index(f[0]);
      if (e.object < 0 || !allowedKind(e.object)) {
        report(fault, file, L, E, "'" + f[0].substr(0, 40) + "' is not a kind a template may place");
        continue;
      }
      if (!number(f[2], e.x) || !number(f[3], e.y)) {
        report(fault, file, L, E, "a coordinate is not a number");
        continue;
      }
      // A cell is 256 by 192, so y 192 would already belong to the row below.
      if (e.x < 0 || e.x > 255 || e.y < 0 || e.y > 191) {
        report(fault, file, L, E, "the position lies outside the cell");
        continue;
      }
      // asset_get_index searches more than sprites, so its number may belong to another type of
      // asset; comparing the name settles it. A wrong sprite costs the entry only its look, so the
      // message does not go through report, which ends in "skipped".
      int spr = asset_get_index(f[1]);
      const SpriteAsset* sa = spr >= 0 ? sprite_asset(spr) : nullptr;
      if (sa && sa->name == f[1]) {
        e.sprite = spr;
      } else {
        e.sprite = -1;
        fault(file + ", layout " + std::to_string(L + 1) + ", entry " + std::to_string(E + 1) + ": no sprite '" +
              f[1].substr(0, 40) + "'; the object keeps its own");
      }
      if (e.object == objRuvoSpecial::kIndex) ++specials;
      lay.entries.push_back(e);
    }
    // One-letter cells are the ends of the path, where scrRuvoCreateRooms turns the special spot
    // into the player or the warp. None would leave the level without its start or finish, two
    // would double it.
    if (code.size() == 1 && specials != 1) {
      report(fault, file, L, -1, "a one-side layout needs exactly one special spot, it has " + std::to_string(specials));
      continue;
    }
    // RU, for one, needs squares at 224,64 and 224,96 and at 96,0 and 128,0. Without them the
    // border strips turn solid and shut the path.
    bool squares = true;
    for (char letter : code)
      for (const Square& s : squaresOf(letter)) squares = squares && hasSquare(lay, s.x, s.y);
    if (!squares) {
      report(fault, file, L, -1, "it lacks the doorway squares of " + code);
      continue;
    }
    out.push_back(std::move(lay));
  }
  return out;
}

Layout fallbackLayout(const std::string& code) {
  Layout l;
  for (char letter : code)
    for (const Square& s : squaresOf(letter)) l.entries.push_back({objRuvoBlocked::kIndex, sprRuvoBlocked, s.x, s.y});
  if (code.size() == 1) l.entries.push_back({objRuvoSpecial::kIndex, -1, 96, 128});
  l.text = "(built in)";
  return l;
}

void scrRuvoRoomStorage() {
  store().clear();
  if (!ds_map_exists(global.maps)) global.maps = ds_map_create();
  for (const std::string& code : codes()) {
    std::string file = "RuvoPibbly\\Room" + code + ".txt";
    std::vector<Layout> got;
    double f = file_text_open_read(file);
    if (f < 0) {
      // Said why already when the file is there (a file too big to be templates is not read at all).
      show_debug_message("cyberspace templates: " + file + ": cannot be read; skipped");
    } else {
      std::string text = scrRuvoFileTextAll(f);
      file_text_close(f);
      got = parseTemplates(code, text, file);
    }
    // No code may end up empty, since scrRuvoAssignRooms takes the first of the shuffled indices
    // without asking.
    if (got.empty()) {
      show_debug_message("cyberspace templates: " + file + " has no usable layout; a plain cell stands in");
      got.push_back(fallbackLayout(code));
    }
    // The size is read before the move, after which the contents of got are unspecified.
    ds_map_set(global.maps, code, static_cast<double>(got.size()));
    store()[code] = std::move(got);
  }
}

const std::vector<Layout>& layoutsOf(const std::string& code) {
  auto it = store().find(code);
  if (it == store().end() || it->second.empty()) {
    // Static because a reference is returned; a map's elements stay put when other codes are
    // added.
    static std::map<std::string, std::vector<Layout>> fallbacks;
    auto& v = fallbacks[code];
    if (v.empty()) v.push_back(fallbackLayout(code));
    return v;
  }
  return it->second;
}

void scrRuvoGenerateGrid(Level& level) {
  const int n = Level::kSize;
  level.startR = static_cast<int>(irandom(n - 1));
  level.startC = static_cast<int>(irandom(n - 1));
  // Start and finish differ in both row and column, so they lie at least two steps apart. Both
  // stay fixed through the retries below.
  do {
    level.finishR = static_cast<int>(irandom(n - 1));
    level.finishC = static_cast<int>(irandom(n - 1));
  } while (level.finishR == level.startR || level.finishC == level.startC);
  for (;;) {
    for (auto& row : level.grid)
      for (Cell& c : row) c = Cell{};
    // Starting at 2 and taking one off at the finish makes count the number of cells on the path:
    // 3 steps give 2 + 3 - 1 = 4. kMinCount therefore turns down the two-step paths.
    int count = 2, r = level.startR, c = level.startC;
    // A cell with either side set is already on the path. The index is not checked here, so the
    // bounds test must come first in each condition.
    auto freeCell = [&](int rr, int cc) {
      const Cell& x = level.grid[static_cast<size_t>(rr)][static_cast<size_t>(cc)];
      return x.entrance == -1 && x.exit == -1;
    };
    for (;;) {
      std::vector<int> cand;
      if (c + 1 < n && freeCell(r, c + 1)) cand.push_back(0);
      if (r - 1 > -1 && freeCell(r - 1, c)) cand.push_back(1);
      if (r + 1 < n && freeCell(r + 1, c)) cand.push_back(2);
      if (c - 1 > -1 && freeCell(r, c - 1)) cand.push_back(3);
      // Dead end: the outer loop wipes the grid and walks again with the next random numbers.
      if (cand.empty()) break;
      // The list shuffle of the engine, on its generator.
      for (size_t i = cand.size(); i > 1; --i) {
        // The whole list is shuffled although only its first item is used; stopping early would
        // shift the draws that follow.
        size_t j = static_cast<size_t>(irandom(static_cast<double>(i - 1)));
        std::swap(cand[i - 1], cand[j]);
      }
      int d = cand[0];
      level.grid[static_cast<size_t>(r)][static_cast<size_t>(c)].exit = d;
      if (d == 0) ++c;
      else if (d == 1) --r;
      else if (d == 2) ++r;
      else --c;
      // 3 - d is the opposite side: leaving by the right (0) means entering by the left (3), and
      // up (1) pairs with down (2).
      level.grid[static_cast<size_t>(r)][static_cast<size_t>(c)].entrance = 3 - d;
      ++count;
      if (r == level.finishR && c == level.finishC) {
        --count;
        break;
      }
    }
    // The start keeps entrance -1 and the finish keeps exit -1, which is how entranceCode tells
    // the ends.
    if (count >= Level::kMinCount && r == level.finishR && c == level.finishC) {
      level.count = count;
      return;
    }
  }
}

std::string entranceCode(const Cell& cell) {
  int a = cell.entrance, b = cell.exit;
  if ((a == -1) != (b == -1)) {
    static const char* one[] = {"R", "U", "D", "L"};
    return one[a == -1 ? b : a];
  }
  if (a == -1) return "";
  // The direction of travel does not matter: left to right (3, 0) and right to left (0, 3) both
  // give RL.
  auto pair = [&](int p, int q) { return (a == p && b == q) || (a == q && b == p); };
  if (pair(0, 1)) return "RU";
  if (pair(1, 3)) return "UL";
  if (pair(3, 2)) return "LD";
  if (pair(2, 0)) return "DR";
  if (pair(0, 3)) return "RL";
  if (pair(1, 2)) return "UD";
  return "";
}

void scrRuvoAssignRooms(Level& level) {
  for (auto& row : level.grid)
    for (Cell& cell : row) {
      cell.code = entranceCode(cell);
      cell.layout = -1;
      if (cell.code.empty()) continue;
      // Shuffle the indices of the code's layouts as the store's array would be.
      const std::vector<Layout>& all = layoutsOf(cell.code);
      // The shuffle makes one draw for each layout, so a template added to a file can change which
      // layouts old seeds choose, in this cell and the ones after it.
      std::vector<std::string> idx;
      for (size_t i = 0; i < all.size(); ++i) idx.push_back(std::to_string(i));
      cell.layout = std::stoi(scrRuvoArrayShuffle(idx)[0]);
    }
}

void scrRuvoCreateRooms(const Level& level, bool fresh) {
  for (int i = 0; i < Level::kSize; ++i)
    for (int j = 0; j < Level::kSize; ++j) {
      const Cell& cell = level.grid[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (cell.layout < 0) continue;
      double xx = cellX(j), yy = cellY(i);
      // Thin tiles that frame the cell; their sprite is how the stage's objects tell them from
      // ordinary tiles. On a shared border both neighbours lay a row, as xx + 256 is the next
      // cell's xx.
      auto strip = [](double x, double y, bool horizontal) {
        Instance* t = instance_create(x, y, objRuvoTile::kIndex);
        t->sprite_index = sprRuvoSeparate;
        (horizontal ? t->image_yscale : t->image_xscale) = 0.1;
      };
      for (int k = 0; k < 8; ++k) {
        strip(xx + 32 * k, yy, true);
        strip(xx + 32 * k, yy + 192, true);
      }
      for (int k = 0; k < 6; ++k) {
        strip(xx, yy + 32 * k, false);
        strip(xx + 256, yy + 32 * k, false);
      }
      const Layout& lay = layoutsOf(cell.code)[static_cast<size_t>(cell.layout)];
      for (const Entry& e : lay.entries) {
        int object = e.object;
        double x = e.x, y = e.y;
        // In a start cell at 528, 208 a special spot at 96, 128 puts the player at 641, 359.
        // Special spots in between stay as they are.
        if (object == objRuvoSpecial::kIndex) {
          if (i == level.startR && j == level.startC) {
            object = objPlayer::kIndex;
            x += 17;
            y += 23;
          } else if (i == level.finishR && j == level.finishC) {
            object = objRuvoWarp::kIndex;
          }
        }
        x += xx;
        y += yy;
        if (object == objPlayer::kIndex && !fresh) continue;
        Instance* inst = instance_create(x, y, object);
        if (!inst || inst->destroyed()) continue;
        if (object == objRuvoWarp::kIndex) {
          inst->x += 16;
          inst->y += 16;
        } else if (e.sprite >= 0) {
          inst->sprite_index = e.sprite;
        }
        // This hides what the templates place, not the strips. Alarm 0 of objRuvoStageControl
        // shows it again.
        if (fresh) inst->visible = false;
      }
    }
}

}  // namespace ruvo

// The template reader the game's start-up runs.
void scrRuvoRoomStorage() { ruvo::scrRuvoRoomStorage(); }
