#pragma once
// The cyberspace stage's levels: cell templates read from ten text files, a
// seeded path through a 3 by 3 grid of cells, and the level built from both.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace ruvo {

// The ten entrance codes, in the order the files are read and the editor lists them.
const std::vector<std::string>& codes();

// Array and string helpers shared by the store, the builder and the editor.
std::vector<std::string> scrRuvoStringSplit(const std::string& str, const std::string& sep);
std::string scrRuvoStringJoin(const std::vector<std::string>& items, const std::string& sep);
bool scrRuvoArrayContains(const std::vector<std::string>& items, const std::string& v);
// Swaps each position with one drawn from the whole array: one draw a position, and
// a biased order that rebuilding a level from its seed relies on.
std::vector<std::string> scrRuvoArrayShuffle(std::vector<std::string> items);
// The rest of an open text file, line breaks included.
std::string scrRuvoFileTextAll(double file);
// True when the instance's own kind (parents do not count) is none of `kinds`.
bool scrRuvoNotIndexes(const engine::Instance& inst, std::initializer_list<int> kinds);

// One entry of a template, checked.
struct Entry {
  int object = -1;
  int sprite = -1;  // -1: the object keeps its own
  double x = 0, y = 0;
};
struct Layout {
  std::string text;  // as written in the file
  std::vector<Entry> entries;
};

// Reads the ten files into the store (at game start). Bad files, layouts and
// entries are skipped with one debug line each; a code left with nothing gets a
// built-in layout with its doorway squares (and a special spot for one letter).
void scrRuvoRoomStorage();
// Parses one file's text for `code`; what it drops is reported with `file` in the line.
std::vector<Layout> parseTemplates(const std::string& code, const std::string& text, const std::string& file);
const std::vector<Layout>& layoutsOf(const std::string& code);
Layout fallbackLayout(const std::string& code);

// The cell record of the walk: the side the path enters by and the side it leaves by.
// Directions: 0 right, 1 up, 2 down, 3 left; -1 none.
struct Cell {
  int entrance = -1, exit = -1;
  int layout = -1;  // index into the code's layouts once chosen
  std::string code;
};

struct Level {
  static constexpr int kSize = 3, kMinCount = 4;
  int startR = -1, startC = -1, finishR = -1, finishC = -1;
  int count = 0;
  std::array<std::array<Cell, kSize>, kSize> grid{};
};

// The walk, the template choice and the build, drawing from the engine's generator
// in a fixed order, so one seed gives one level.
void scrRuvoGenerateGrid(Level& level);
std::string entranceCode(const Cell& c);
void scrRuvoAssignRooms(Level& level);
// Creates the strips and template instances; `fresh` hides them and makes the Kid.
void scrRuvoCreateRooms(const Level& level, bool fresh);

// The stage's look of the shared spikes and mini spikes: (kind, sprite).
const std::vector<std::pair<int, int>>& spikeLooks();

// Cell origin in the layout room.
inline double cellX(int c) { return 16 + 256.0 * c; }
inline double cellY(int r) { return 16 + 192.0 * r; }

}  // namespace ruvo
