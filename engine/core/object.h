#pragma once
// Object types and instances. Every game object is a class deriving from its
// parent's class (or from Instance); events are virtual methods.
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/collide/state.h"
#include "engine/core/real.h"

namespace engine {

class Instance;

enum class EventType {
  Create, Destroy, BeginStep, Step, EndStep, Alarm, User, RoomStart, RoomEnd, GameStart, GameEnd,
  AnimationEnd, OutsideRoom, DrawBegin, Draw, DrawEnd, DrawGuiBegin, DrawGui, DrawGuiEnd,
  PreDraw, PostDraw, AsyncSystem, PathEnd, Count
};

// Receives an object's named variables for the state dump.
class VarSink {
 public:
  virtual ~VarSink() = default;
  virtual void put(std::string_view name, double v) = 0;
  virtual void put(std::string_view name, const std::string& v) = 0;
  virtual void put(std::string_view name, const std::vector<double>& v) = 0;
  virtual void put(std::string_view name, const std::vector<std::string>& v) = 0;
  virtual void put(std::string_view name, const std::vector<std::vector<double>>& v) = 0;
};

// Puts each field of a comma-separated name list ("a, b, c") into the sink.
namespace detail {
const std::vector<std::string_view>& split_names(std::string_view names);
template <class T>
void put_one(VarSink& s, std::string_view n, const T& v) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    s.put(n, static_cast<double>(v));
  } else if constexpr (std::is_convertible_v<const T&, std::string>) {
    s.put(n, std::string(v));
  } else if constexpr (requires { std::begin(v); std::end(v); }) {  // containers and plain arrays
    using E = std::decay_t<decltype(*std::begin(v))>;
    if constexpr (std::is_arithmetic_v<E>) {
      std::vector<double> out;
      for (const auto& e : v) out.push_back(static_cast<double>(e));
      s.put(n, out);
    } else if constexpr (std::is_convertible_v<const E&, std::string>) {
      std::vector<std::string> out;
      for (const auto& e : v) out.push_back(std::string(e));
      s.put(n, out);
    } else if constexpr (requires { std::begin(*std::begin(v)); }) {
      std::vector<std::vector<double>> out;
      for (const auto& row : v) {
        std::vector<double> r;
        for (const auto& e : row) r.push_back(static_cast<double>(e));
        out.push_back(r);
      }
      s.put(n, out);
    }
  } else if constexpr (requires { static_cast<double>(v); }) {
    s.put(n, static_cast<double>(v));
  }
}
template <class... T>
void put_fields(VarSink& s, std::string_view names, const T&... v) {
  const auto& ns = split_names(names);
  size_t i = 0;
  (put_one(s, ns[i++], v), ...);
}
}  // namespace detail

using CollisionFn = std::function<void(Instance& self, Instance& other)>;

struct CollisionHandler {
  int other;  // object index of the other kind
  CollisionFn fn;
};

// Which events a type (or an ancestor) declares; the loop skips the rest.
struct EventMask {
  bool has[static_cast<int>(EventType::Count)] = {};
  bool default_draw = true;  // ev_draw is the built-in draw_self
  // ev_draw must run headless: it is the kind's own and not marked as only drawing
  // (QLMR_DRAWS_NOTHING, QLMR_DRAW_ONLY_PICTURES).
  bool headless_draw = false;
};

struct ObjectDef {
  std::string name;
  int index = -1;
  int parent = -1;
  int sprite = -1;
  int mask = -1;
  double depth = 0;
  bool solid = false;
  bool visible = true;
  bool persistent = false;
  Instance* (*factory)() = nullptr;
  EventMask events;
  std::vector<CollisionHandler> collisions;  // own handlers only
  std::function<void(ObjectDef&)> setup;     // run once at start-up (sprites, collisions)
  // Runs this object's own handler (not an override's) on an instance of it or of a child.
  void (*perform)(Instance&, EventType, int) = nullptr;

  template <class Self, class Other>
  void collide(void (Self::*fn)(Other& other)) {
    collisions.push_back({Other::kIndex, [fn](Instance& s, Instance& o) {
                            (static_cast<Self&>(s).*fn)(static_cast<Other&>(o));
                          }});
  }
  // Handler that takes the other as a plain Instance (for kinds known only by index).
  template <class Self>
  void collide_index(int other_index, void (Self::*fn)(Instance& other)) {
    collisions.push_back({other_index, [fn](Instance& s, Instance& o) { (static_cast<Self&>(s).*fn)(o); }});
  }
};

// Registry of every object type, by index.
const ObjectDef* object_def(int index);
const ObjectDef* object_def_by_name(std::string_view name);
int object_get_index(std::string_view name);  // -1 when unknown
std::string object_get_name(int index);
int object_get_parent(int index);
// True when `index` is `kind` or descends from it.
bool object_is_ancestor_or_self(int index, int kind);
// True only when `kind` is a strict ancestor of `index` (an object is not its own ancestor).
inline bool object_is_ancestor(int index, int kind) { return index != kind && object_is_ancestor_or_self(index, kind); }

// Scripts are plain functions here, so running one by reference is a call.
template <class F, class... A>
decltype(auto) script_execute(F&& f, A&&... args) {
  return std::forward<F>(f)(std::forward<A>(args)...);
}
// One-dimensional arrays are vectors: writing past the end grows the array,
// filling the gap with zeros.
template <class T, class V>
void array_set(std::vector<T>& a, double index, V&& v) {
  if (!(index >= 0)) return;
  auto i = static_cast<size_t>(index);
  if (i >= a.size()) a.resize(i + 1, T(0));
  a[i] = std::forward<V>(v);
}
template <class T>
double array_length_1d(const std::vector<T>& a) {
  return static_cast<double>(a.size());
}
const std::vector<int>& object_indices();  // ascending
void register_object(ObjectDef def);
// Finalises the registry (run by World::start); false with the problems in `err`.
bool object_registry_finalise(std::string* err);

class Instance;

namespace detail {
enum class Motion { HSpeed, VSpeed, Speed, Direction };
// The old single-frame switch: -1 animates; n >= 0 shows frame n and stops.
class ImageSingle {
 public:
  explicit ImageSingle(Instance* o) : o_(o) {}
  ImageSingle(const ImageSingle&) = delete;
  operator double() const;
  ImageSingle& operator=(double v);
  ImageSingle& operator=(const ImageSingle& v) { return *this = static_cast<double>(v); }

 private:
  Instance* o_;
};
template <Motion M>
class MotionVar {
 public:
  explicit MotionVar(Instance* o) : o_(o) {}
  MotionVar(const MotionVar&) = delete;
  operator double() const;
  MotionVar& operator=(double v);
  MotionVar& operator=(const MotionVar& v) { return *this = static_cast<double>(v); }
  template <Motion N>
  MotionVar& operator=(const MotionVar<N>& v) { return *this = static_cast<double>(v); }
  MotionVar& operator+=(double v) { return *this = static_cast<double>(*this) + v; }
  MotionVar& operator-=(double v) { return *this = static_cast<double>(*this) - v; }
  MotionVar& operator*=(double v) { return *this = static_cast<double>(*this) * v; }
  MotionVar& operator/=(double v) { return *this = static_cast<double>(*this) / v; }

 private:
  Instance* o_;
};
}  // namespace detail

namespace detail {
// The solid flag, which seldom changes: the collision index keeps the moving
// solid instances apart for place_free, and learns of a change by the count.
extern uint64_t g_solid_changes;
class SolidFlag {
 public:
  SolidFlag& operator=(bool v) {
    if (v != v_) {
      v_ = v;
      ++g_solid_changes;
    }
    return *this;
  }
  SolidFlag& operator=(const SolidFlag& o) { return *this = o.v_; }
  operator bool() const { return v_; }

 private:
  bool v_ = false;
};

// The timeline an instance runs (-1: none). Setting one tells the step's
// timeline pass that there is work for it; until then it need not run.
extern bool g_timelines_used;
class TimelineIndex {
 public:
  TimelineIndex& operator=(int v) {
    v_ = v;
    if (v >= 0) g_timelines_used = true;
    return *this;
  }
  TimelineIndex& operator=(const TimelineIndex& o) { return *this = o.v_; }
  operator int() const { return v_; }

 private:
  int v_ = -1;
};

// One alarm: a whole number of steps; a fractional setting rounds half to even.
class AlarmSlot {
 public:
  AlarmSlot& operator=(double steps) {
    v_ = static_cast<int>(engine::round(steps));
    return *this;
  }
  operator int() const { return v_; }
  int& raw() { return v_; }

 private:
  int v_ = -1;
};
struct Alarms {
  AlarmSlot slot[12];
  AlarmSlot& operator[](int n) { return slot[n]; }
  const AlarmSlot& operator[](int n) const { return slot[n]; }
  const AlarmSlot* begin() const { return slot; }
  const AlarmSlot* end() const { return slot + 12; }
};
}  // namespace detail

// Cache-line aligned: the first line holds, beside the vtable pointer, all that
// the collision index compares at its look at every instance twice a step.
class alignas(64) Instance {
 public:
  static constexpr int kIndex = -1;
  Instance();
  virtual ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // Built-in variables, by the cache line their hot readers share.
  // The collision index's look (with the vtable pointer).
  // x to mask_index stand together, in this order: the look compares them as one.
  double x = 0, y = 0;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  int sprite_index = -1;
  int mask_index = -1;
  double image_index = 0;
  // The step's passes over every instance: timelines, motion, animation.
  int id = 0;
  int object_index = -1;
  double xprevious = 0, yprevious = 0;
  double friction = 0, gravity = 0;
  double image_speed = 1;
  int path_index = -1;
  detail::TimelineIndex timeline_index;
  bool timeline_running = false, timeline_loop = false;
  // The rest.
  double xstart = 0, ystart = 0;
  detail::MotionVar<detail::Motion::HSpeed> hspeed{this};
  detail::MotionVar<detail::Motion::VSpeed> vspeed{this};
  detail::MotionVar<detail::Motion::Speed> speed{this};
  detail::MotionVar<detail::Motion::Direction> direction{this};
  double gravity_direction = 270;
  detail::ImageSingle image_single{this};
  double image_alpha = 1;
  int image_blend = 16777215;
  double depth = 0;
  bool visible = true, persistent = false;
  // `solid` sits with the engine's flags below: a solid-only query reads both.
  detail::Alarms alarm;
  // Paths.
  double path_position = 0, path_positionprevious = 0, path_speed = 0, path_scale = 1;
  double path_orientation = 0;
  int path_endaction = 0;
  // Timelines.
  double timeline_position = 0, timeline_speed = 1;

  // Derived values.
  double bbox_left() const;
  double bbox_right() const;
  double bbox_top() const;
  double bbox_bottom() const;
  int image_number() const;
  double sprite_width() const;
  double sprite_height() const;
  double sprite_xoffset() const;
  double sprite_yoffset() const;

  // Events; a class overrides the ones it has. ev_draw draws the sprite by default.
  virtual void ev_create() {}
  virtual void ev_destroy() {}
  virtual void ev_begin_step() {}
  virtual void ev_step() {}
  virtual void ev_end_step() {}
  virtual void ev_alarm(int n) {}
  virtual void ev_user(int n) {}
  virtual void ev_room_start() {}
  virtual void ev_room_end() {}
  virtual void ev_game_start() {}
  virtual void ev_game_end() {}
  virtual void ev_animation_end() {}
  virtual void ev_outside_room() {}
  virtual void ev_path_end() {}
  virtual void ev_draw_begin() {}
  virtual void ev_draw();
  virtual void ev_draw_end() {}
  virtual void ev_draw_gui_begin() {}
  virtual void ev_draw_gui() {}
  virtual void ev_draw_gui_end() {}
  virtual void ev_pre_draw() {}
  virtual void ev_post_draw() {}
  virtual void ev_async_system() {}

  // The object's named variables, for the dump (QLMR_VARS writes this).
  virtual void dump_vars(VarSink&) const {}

  // Actions on this instance.
  void instance_destroy();  // destroy event now; storage reclaimed at the end of the step
  void draw_self();
  void event_user(int n) { ev_user(n); }
  void action_move_to(double nx, double ny) { x = nx; y = ny; }
  void motion_set(double dir, double spd);
  void motion_add(double dir, double spd);
  void move_towards_point(double px, double py, double spd);
  // Wraps the position around the room edges (horizontally and/or vertically), `margin` beyond them.
  void move_wrap(bool hor, bool vert, double margin);
  void path_start(int path, double spd, int endaction, bool absolute);
  void path_end();

  bool is_a(int kind) const { return object_is_ancestor_or_self(object_index, kind); }
  template <class T>
  bool is() const { return is_a(T::kIndex); }
  template <class T>
  T* as() { return is<T>() ? static_cast<T*>(this) : nullptr; }

  // Engine bookkeeping.
  bool destroyed() const { return destroyed_; }
  bool active() const { return active_ && !destroyed_; }
  uint64_t creation_order() const { return order_; }

  uint64_t born_pass_ = 0;  // event pass during which it was created
  // Motion storage behind the speed/direction proxies.
  double hs_ = 0, vs_ = 0, sp_ = 0, dir_ = 0;

  bool destroyed_ = false;
  bool in_destroy_ = false;
  bool active_ = true;
  detail::SolidFlag solid;

  // Owned by the collision layer: cached covered box and index slot. Just after
  // the flags a query reads with it, so a candidate costs fewer cache lines.
  mutable collide::InstanceState col_;
  bool outside_ = false;     // outside-room state, so the event fires once
  bool in_create_ = false;
  uint64_t order_ = 0;
  int placed_room_ = -1, placed_slot_ = -1;  // its room placement: a kept one is not made twice
  int slot_ = -1;                     // registry slot of its object
  const EventMask* events_ = nullptr;  // its object's events
  double path_ox_ = 0, path_oy_ = 0;  // where the path's first point lies in the room
};

namespace detail {
void motion_set(Instance& o, Motion m, double v);
double motion_get(const Instance& o, Motion m);
inline ImageSingle::operator double() const { return o_->image_speed == 0 ? o_->image_index : -1.0; }
inline ImageSingle& ImageSingle::operator=(double v) {
  if (v < 0) {
    o_->image_speed = 1;
  } else {
    o_->image_index = v;
    o_->image_speed = 0;
  }
  return *this;
}
template <Motion M>
MotionVar<M>::operator double() const { return motion_get(*o_, M); }
template <Motion M>
MotionVar<M>& MotionVar<M>::operator=(double v) {
  motion_set(*o_, M, v);
  return *this;
}

template <class T>
EventMask event_mask_of() {
  EventMask m;
  auto set = [&](EventType e, bool v) { m.has[static_cast<int>(e)] = v; };
#define QLMR_HAS(ev, type) set(EventType::type, !std::is_same_v<decltype(&T::ev), decltype(&Instance::ev)>)
  QLMR_HAS(ev_create, Create);
  QLMR_HAS(ev_destroy, Destroy);
  QLMR_HAS(ev_begin_step, BeginStep);
  QLMR_HAS(ev_step, Step);
  QLMR_HAS(ev_end_step, EndStep);
  QLMR_HAS(ev_alarm, Alarm);
  QLMR_HAS(ev_user, User);
  QLMR_HAS(ev_room_start, RoomStart);
  QLMR_HAS(ev_room_end, RoomEnd);
  QLMR_HAS(ev_game_start, GameStart);
  QLMR_HAS(ev_game_end, GameEnd);
  QLMR_HAS(ev_animation_end, AnimationEnd);
  QLMR_HAS(ev_outside_room, OutsideRoom);
  QLMR_HAS(ev_path_end, PathEnd);
  QLMR_HAS(ev_draw_begin, DrawBegin);
  QLMR_HAS(ev_draw_end, DrawEnd);
  QLMR_HAS(ev_draw_gui_begin, DrawGuiBegin);
  QLMR_HAS(ev_draw_gui, DrawGui);
  QLMR_HAS(ev_draw_gui_end, DrawGuiEnd);
  QLMR_HAS(ev_pre_draw, PreDraw);
  QLMR_HAS(ev_post_draw, PostDraw);
  QLMR_HAS(ev_async_system, AsyncSystem);
#undef QLMR_HAS
  set(EventType::Draw, true);  // every visible instance draws (itself by default)
  m.default_draw = std::is_same_v<decltype(&T::ev_draw), decltype(&Instance::ev_draw)>;
  // A mark holds for the draw event of the class that carries it, so a kind
  // below that draws on its own terms runs its draw headless again.
  bool marked = false;
  if constexpr (requires { typename T::draw_only_pictures; })
    marked = std::is_same_v<decltype(&T::ev_draw), void (T::draw_only_pictures::*)()>;
  m.headless_draw = !m.default_draw && !marked;
  return m;
}

// Non-virtual calls of T's own handlers, for event_perform_object.
template <class T>
void perform_as(Instance& i, EventType e, int n) {
  T& t = static_cast<T&>(i);
  switch (e) {
    case EventType::Create: t.T::ev_create(); break;
    case EventType::Destroy: t.T::ev_destroy(); break;
    case EventType::BeginStep: t.T::ev_begin_step(); break;
    case EventType::Step: t.T::ev_step(); break;
    case EventType::EndStep: t.T::ev_end_step(); break;
    case EventType::Alarm: t.T::ev_alarm(n); break;
    case EventType::User: t.T::ev_user(n); break;
    case EventType::RoomStart: t.T::ev_room_start(); break;
    case EventType::RoomEnd: t.T::ev_room_end(); break;
    case EventType::GameStart: t.T::ev_game_start(); break;
    case EventType::GameEnd: t.T::ev_game_end(); break;
    case EventType::AnimationEnd: t.T::ev_animation_end(); break;
    case EventType::OutsideRoom: t.T::ev_outside_room(); break;
    case EventType::DrawBegin: t.T::ev_draw_begin(); break;
    case EventType::Draw: t.T::ev_draw(); break;
    case EventType::DrawEnd: t.T::ev_draw_end(); break;
    case EventType::DrawGuiBegin: t.T::ev_draw_gui_begin(); break;
    case EventType::DrawGui: t.T::ev_draw_gui(); break;
    case EventType::DrawGuiEnd: t.T::ev_draw_gui_end(); break;
    case EventType::PreDraw: t.T::ev_pre_draw(); break;
    case EventType::PostDraw: t.T::ev_post_draw(); break;
    case EventType::AsyncSystem: t.T::ev_async_system(); break;
    case EventType::PathEnd: t.T::ev_path_end(); break;
    case EventType::Count: break;
  }
}

struct ObjectRegistrar {
  ObjectRegistrar(ObjectDef def) { register_object(std::move(def)); }
};
}  // namespace detail

}  // namespace engine

// In a class body: QLMR_OBJECT(objSpikeUp, objPlayerKiller, 123)
// (kName is there for code that wants it; most classes never read it, which
// clang reports for classes in an anonymous namespace.)
#define QLMR_OBJECT(Cls, ParentCls, Index) \
 public:                                   \
  using Parent = ParentCls;                \
  static constexpr int kIndex = Index;     \
  [[maybe_unused]] static constexpr const char* kName = #Cls;

// In a class body: the object draws nothing (an empty draw event, which keeps
// the default one from drawing its sprite). Headless no draw pass visits it.
#define QLMR_DRAWS_NOTHING(Cls)      \
  using draw_only_pictures = Cls;    \
  void ev_draw() override {}

// In a class body whose draw event does nothing but put pictures on the screen:
// no variable, draw setting, surface or random draw changes in it. Headless it
// is not run. The class must declare the draw event itself.
#define QLMR_DRAW_ONLY_PICTURES(Cls) using draw_only_pictures = Cls

// In a class body: the object's named variables, exposed in the dump. Every
// public variable belongs here (tests/qa/dump_vars_test.cpp holds each object
// to that). The sink's name is one no object uses, so it hides no member.
#define QLMR_VARS(...)                                                       \
  void dump_vars(::engine::VarSink& qlmr_vars_sink_) const override {        \
    Parent::dump_vars(qlmr_vars_sink_);                                      \
    ::engine::detail::put_fields(qlmr_vars_sink_, #__VA_ARGS__, __VA_ARGS__); \
  }

// In one .cpp: QLMR_REGISTER(objSpikeUp, { d.sprite = sprSpikeUp; d.depth = 10; })
// `d` is the ObjectDef; the block runs once at start-up, after every asset id exists.
#define QLMR_REGISTER(Cls, ...)                                                         \
  static ::engine::detail::ObjectRegistrar qlmr_reg_##Cls{[] {                          \
    ::engine::ObjectDef d;                                                              \
    d.name = #Cls;                                                                      \
    d.index = Cls::kIndex;                                                              \
    d.parent = Cls::Parent::kIndex;                                                     \
    d.factory = []() -> ::engine::Instance* { return new Cls(); };                      \
    d.events = ::engine::detail::event_mask_of<Cls>();                                  \
    d.perform = &::engine::detail::perform_as<Cls>;                                     \
    d.setup = [](::engine::ObjectDef & d) { (void)d; __VA_ARGS__ };                     \
    return d;                                                                           \
  }()}
