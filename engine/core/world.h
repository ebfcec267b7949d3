#pragma once
// The running game: rooms, the instance list, the step loop, activation and
// the instance functions game code calls.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// ---- Rooms ---------------------------------------------------------------

struct ViewDef {
  bool visible = false;
  double xview = 0, yview = 0, wview = 800, hview = 608;
  double xport = 0, yport = 0, wport = 800, hport = 608;
  double angle = 0;
  int object = -1;  // object index to follow, -1 none
  double hborder = 32, vborder = 32, hspeed = -1, vspeed = -1;
};

struct BackgroundDef {
  bool visible = false, foreground = false;
  int index = -1;  // background asset
  double x = 0, y = 0;
  bool htiled = true, vtiled = true, stretch = false;
  double hspeed = 0, vspeed = 0, alpha = 1;
  int blend = 16777215;
};

struct TileDef {
  int background = -1;
  double left = 0, top = 0, width = 32, height = 32;  // part of the sheet
  double x = 0, y = 0, depth = 1000000;
  double xscale = 1, yscale = 1, alpha = 1;
  int blend = 16777215;
};

struct Placement {
  int object = -1;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1, angle = 0;
  int blend = 16777215;
  double alpha = 1;
  std::function<void(Instance&)> code;  // instance creation code
};

struct RoomDef {
  std::string name;
  int index = -1;
  double width = 800, height = 608, speed = 50;
  bool persistent = false;
  int colour = 0;
  bool show_colour = true;
  bool views_enabled = false;
  ViewDef views[8];
  BackgroundDef backgrounds[8];
  std::vector<TileDef> tiles;
  std::vector<Placement> instances;
  std::function<void()> creation_code;

  // Placement helpers for room code. The lambda receives the typed instance.
  template <class T>
  Placement& place(double px, double py, std::function<void(T&)> code = {}) {
    Placement p;
    p.object = T::kIndex;
    p.x = px;
    p.y = py;
    if (code) p.code = [code](Instance& i) { code(static_cast<T&>(i)); };
    instances.push_back(std::move(p));
    return instances.back();
  }
  Placement& place_index(int object, double px, double py) {
    Placement p;
    p.object = object;
    p.x = px;
    p.y = py;
    instances.push_back(std::move(p));
    return instances.back();
  }
  // Lays out geometry from an ASCII grid of `cell`-pixel squares: each char of
  // `legend` maps to an object index; '.' and ' ' are empty.
  void grid(const std::vector<std::string>& rows, const std::vector<std::pair<char, int>>& legend,
            double cell = 32, double ox = 0, double oy = 0);
};

// Room definitions are registered by name; the ordered table in assets/rooms.txt
// fixes their indices. A table room with no definition is an empty 800x608 room.
void register_room(std::string name, std::function<void(RoomDef&)> setup);
const RoomDef* room_def(int index);
int room_count();
std::string room_get_name(int index);
int room_get_index(std::string_view name);  // -1 when unknown
bool room_exists(int index);
int room_next(int index);      // -1 past the last
int room_previous(int index);  // -1 before the first
inline constexpr int room_first = 0;
int room_last();
// Adds a room outside the game's table (tests); returns its index. Dropped by World::reset.
int add_test_room(const std::string& name, std::function<void(RoomDef&)> setup);
// Room definitions whose name the table does not list (reported at start).
std::vector<std::string> room_definitions_outside_table();

namespace detail {
struct RoomRegistrar {
  RoomRegistrar(const char* name, void (*setup)(RoomDef&)) { register_room(name, setup); }
};
}  // namespace detail

// Current room state, kept by the world.
extern int room;
extern double room_width, room_height, room_speed;
extern bool room_persistent;
extern double delta_time;  // microseconds of the last step
extern double fps, fps_real;

void room_goto(int index);
// The next room in the table, unless a stage whose chain runs in another order
// names it: the first hook that answers a room index (not -1) wins.
void room_goto_next();
using RoomNextHook = int (*)(int from);
void add_room_next_hook(RoomNextHook hook);
void room_goto_previous();
void room_restart();
void game_restart();
void game_end();

// ---- Instances -----------------------------------------------------------

Instance* instance_create(double x, double y, int object);
template <class T>
T* instance_create(double x, double y) {
  return static_cast<T*>(instance_create(x, y, T::kIndex));
}
void instance_destroy(Instance* inst);
// Object index (below 100000) or instance id.
bool instance_exists(double obj_or_id);
int instance_number(double obj);
// n-th active instance of a kind (descendants included), or nullptr.
Instance* instance_find(double obj, int n);
// Active instance by id, or nullptr.
Instance* find_instance(double id);
template <class T>
bool instance_exists() { return instance_exists(T::kIndex); }
template <class T>
int instance_number() { return instance_number(T::kIndex); }
template <class T>
T* instance_find(int n) { return static_cast<T*>(instance_find(T::kIndex, n)); }
// First active instance of a kind, or nullptr (reads through it yield 0 when absent).
template <class T>
T* first() { return instance_find<T>(0); }
// read_first(&objX::field) for the kind's own fields; for built-ins name the kind:
// read_first<objPlayer>(&objPlayer::x).
template <class T = void, class F, class C>
double read_first(F C::*field) {
  using K = std::conditional_t<std::is_void_v<T>, C, T>;
  static_assert(!std::is_same_v<K, Instance>, "name the kind: read_first<objX>(&objX::x)");
  static_assert(std::is_base_of_v<C, K>);
  K* t = first<K>();
  return t ? static_cast<double>(t->*field) : 0.0;
}

// Snapshot of the active instances of a kind (descendants included) in engine order.
std::vector<Instance*> instances_of(double obj_or_id);
// with (kind): visits a snapshot; instances made inside are not visited, destroyed ones skipped.
void with(double obj_or_id, const std::function<void(Instance&)>& fn);
namespace detail {
// instances_of into a list lent from a pool: `with` runs every step for most
// kinds, and a new vector each time cost an allocation and a free.
class KindSnapshot {
 public:
  explicit KindSnapshot(double obj_or_id);
  ~KindSnapshot();
  KindSnapshot(const KindSnapshot&) = delete;
  KindSnapshot& operator=(const KindSnapshot&) = delete;
  Instance* const* begin() const { return v_->data(); }
  Instance* const* end() const { return v_->data() + v_->size(); }

 private:
  std::vector<Instance*>* v_;
};
// Makes `i` the running instance (`self`) for the scope's lifetime.
class SelfScope {
 public:
  explicit SelfScope(Instance* i);
  ~SelfScope();
  SelfScope(const SelfScope&) = delete;
  SelfScope& operator=(const SelfScope&) = delete;

 private:
  Instance* prev_;
};
}  // namespace detail
template <class T, class F>
void with(F&& fn) {
  for (Instance* i : detail::KindSnapshot(T::kIndex))
    if (i->active()) {
      detail::SelfScope s(i);
      fn(static_cast<T&>(*i));
    }
}
// Every instance, active or not, in creation order (for the engine and the dump).
const std::vector<Instance*>& all_instances();

// The instance whose event is running (for notme and `self`), or nullptr.
Instance* current_self();

// Runs one of the instance's events now (as the engine would, handler inheritance included).
void event_perform(Instance& inst, EventType type, int num);
// Runs `object`'s own handler on `inst` (which must be that object or a child of it).
void event_perform_object(Instance& inst, int object, EventType type, int num);

// Engine modules that keep pointers to instances hear of each one just before it is deleted.
using InstanceHook = void (*)(Instance&);
void add_instance_removed_hook(InstanceHook hook);

// ---- Activation ----------------------------------------------------------

void instance_deactivate_all(bool notme);
void instance_deactivate_object(double obj_or_id);
void instance_deactivate_region(double left, double top, double width, double height, bool inside, bool notme);
void instance_activate_all();
void instance_activate_object(double obj_or_id);
void instance_activate_region(double left, double top, double width, double height, bool inside);

// ---- The world -----------------------------------------------------------

struct WorldOptions {
  bool headless = true;
  unsigned seed = 0;
  bool deterministic = true;  // delta_time fixed to one step; randomize() uses `seed`
  std::string start_room;     // go here in place of the room after room 0
  int slot = 1;               // save slot handed to the room override hook
  int first_room = 0;         // tests: enter this room first (as the game's first room)
  bool start_at = false;      // the --room target's Kid begins at (start_x, start_y)
  double start_x = 0, start_y = 0;
};

// A developer start point for the --room target, handed out once: true and the point
// the first time it is asked for after that room was entered in place of room 0's next.
bool world_take_start_point(double& x, double& y);

// With a start point, called as the --room target is entered, before any of its
// instances is created: makes the Kid there, so the room's cameras meet him as on a
// room entry. Without one, the start point is taken by the room's player start.
void set_start_point_hook(void (*hook)(double x, double y));

// Called just before the --room target is entered in place of the room after room 0.
void set_room_override_hook(void (*hook)(int slot));
// The hook now in place (tests put it back after replacing it).
void (*room_override_hook())(int slot);

class World {
 public:
  // Finalises the registries, enters room 0 and runs its start-up. False (and
  // error() says why) when the registry is bad or the start room unknown.
  bool start(const WorldOptions& opt);
  const std::string& error() const { return error_; }
  // One full step (logic and, when a renderer exists, drawing).
  void step();
  // Logic only; draw() does the drawing phase.
  void step_logic();
  void draw();
  bool ended() const { return ended_; }
  uint64_t step_count() const { return steps_; }
  // Tears everything down (tests call it between cases).
  void reset();

  bool ended_ = false;
  uint64_t steps_ = 0;
  std::string error_;
};

World& world();

}  // namespace engine

// A room's definition in C++: QLMR_ROOM(rTest1) { r.width = 800; r.place<objPlayerStart>(32, 544); }
#define QLMR_ROOM(Name)                                                                   \
  static void qlmr_room_setup_##Name(::engine::RoomDef& r);                              \
  static ::engine::detail::RoomRegistrar qlmr_room_reg_##Name{#Name, qlmr_room_setup_##Name}; \
  static void qlmr_room_setup_##Name(::engine::RoomDef& r)
