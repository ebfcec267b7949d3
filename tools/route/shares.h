#pragma once
// Killer shares: how much of a room a route's way runs past. For each room the
// Kid plays, the share of its killers (the placed ones the reach check holds to
// reach, by the same rule) that his box comes within kNearPx of, and a map of the
// room with his path drawn over every instance's box. A room crossed along an
// empty edge shows as a low share and a path that misses the red.
//
// The share table (tests/replays/shares.txt) holds each room of each stage route
// at or above its share, so a change that lets the way skirt a room fails that
// route's report; `qlmr_route shares TABLE --write` writes it anew.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace route {

constexpr double kNearPx = 64;  // two cells

struct RoomShare {
  std::string room;
  int killers = 0, passed = 0;
  double share() const { return killers ? static_cast<double>(passed) / killers : 1.0; }
};

// Watches a run step by step (call step() after each one).
class ShareTracker {
 public:
  // With a map prefix, finish() writes PREFIX<room>.png for every room played.
  explicit ShareTracker(std::string map_prefix = "") : map_prefix_(std::move(map_prefix)) {}
  void step();
  // In the order the rooms were first entered.
  std::vector<RoomShare> shares() const;
  // Writes the maps; false when one could not be written.
  bool finish() const;

 private:
  using Key = std::tuple<int, double, double>;  // kind and placed position
  struct Box {
    int object;
    double x, y;
    int l, t, r, b;
  };
  struct Room {
    std::string name;
    int width = 0, height = 0;
    std::set<Key> placed;
    std::map<Key, bool> killers;     // passed yet
    std::vector<Box> boxes;          // every instance as the room was first entered
    std::vector<std::vector<std::pair<int, int>>> path;  // the Kid's origin, in unbroken runs
  };
  void enter();
  std::string map_prefix_;
  std::vector<Room> rooms_;
  int room_index_ = -1;  // the engine's room the run is in
  size_t here_ = 0;      // its entry in rooms_
  std::unordered_map<double, int> counted_;  // instance id: index into keys_, -1 not a counted killer
  std::vector<Key> keys_;
  std::vector<signed char> killer_kind_;  // per object index: -1 unknown, 0 no, 1 yes
  bool broken_ = true;  // the next Kid position starts a new run of the path
  long long steps_here_ = 0;  // steps since the room was entered
};

// One row of the share table: a room of a route, the share it holds at least,
// whether it is one laid out to be crossed (held at kCrossedShare unless the
// reason says why not).
constexpr double kCrossedShare = 0.5;
struct ShareRow {
  std::string route, room;
  double share = 0;
  bool killers = true;  // false: the room places no killer ("-")
  bool crossed = false;
  std::string reason;
};
struct ShareTable {
  std::vector<std::string> header;  // the comment lines above the rows
  std::vector<ShareRow> rows;
};
bool read_share_table(const std::string& file, ShareTable& out, std::string& err);
bool write_share_table(const std::string& file, const ShareTable& table);
// What is wrong with the rows on their own: a crossed room below its share without a reason, a row twice.
std::vector<std::string> share_table_faults(const ShareTable& table);
// The rooms of `route` against their rows: a room below its row or with none, a row of a room not played.
std::vector<std::string> share_faults(const ShareTable& table, const std::string& route,
                                      const std::vector<RoomShare>& measured);
// Replaces the rows of `route` with the measured shares (rounded down to hundredths),
// keeping each room's crossed mark and reason.
void share_rows_update(ShareTable& table, const std::string& route, const std::vector<RoomShare>& measured);

}  // namespace route
