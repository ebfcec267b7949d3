// The running game: instance lists, the step loop, room changes, activation.
#include "engine/core/world.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/collide/collide.h"
#include "engine/collide/internal.h"
#include "engine/core/ds.h"
#include "engine/core/globals_support.h"
#include "engine/core/internal.h"
#include "engine/core/rng.h"
#include "engine/core/rng_internal.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/hooks.h"
#include "engine/input/input.h"

namespace engine {

int room = 0;
double room_width = 800, room_height = 608, room_speed = 50;
bool room_persistent = false;
double delta_time = 20000;
double fps = 50, fps_real = 50;

namespace {

constexpr int kFirstId = 100001;

enum class Request { None, Goto, Restart, GameRestart, End };

struct State {
  std::vector<Instance*> all;                   // creation order, live ones
  std::vector<std::vector<Instance*>> by_type;  // per registry slot, creation order
  // The slots whose by_type list is not empty, ascending. The registry has some
  // two thousand kinds and a room uses a few dozen: passes walk only these.
  std::vector<int> occupied;
  std::vector<uint32_t> slot_events;  // per slot: bit e for event e, kCollisionBit for handlers
  std::vector<Instance*> draw_order;            // largest depth first
  // The instances whose kinds have a draw-pass handler of their own, in the
  // same order: headless, the draw passes walk only these.
  std::vector<Instance*> drawn;
  bool draw_all = true;  // this frame walks draw_order
  std::unordered_map<int, Instance*> by_id;
  std::vector<Instance*> dead;                  // gone, storage freed at the end of the step
  int next_id = kFirstId;
  uint64_t next_order = 1;
  uint64_t pass = 1;
  Instance* self = nullptr;
  bool drawing = false;  // draw passes: the next step's look catches any move

  Request request = Request::None;
  int request_room = -1;
  bool in_step = false;

  // Room-start walk: new instances are slotted in by depth.
  std::vector<Instance*>* walk = nullptr;
  size_t walk_pos = 0;

  WorldOptions opt;
  bool override_pending = false;  // the first change out of room 0 goes to opt.start_room
  bool start_point_pending = false;  // opt.start_at waits for the Kid of that room
  bool started = false;
  std::vector<std::pair<int, const CollisionFn*>> scratch_pairs;
  std::vector<std::pair<int, int>> done_pairs;
  std::chrono::steady_clock::time_point last_step{};
  bool skip_draw = false;  // a room change ended the step before drawing
};

[[gnu::always_inline]] inline State& S() {
  // Never torn down: the world lives as long as the program, and its instances stay
  // reachable to the end, so the leak checker reports only storage that was really lost.
  static State& s = *new State;
  return s;
}

// The game's parts of global state, by rank (see register_globals).
struct GlobalsPart {
  int rank;
  void (*dump)(VarSink&);
  void (*reset)();
};
std::vector<GlobalsPart>& globals_parts() {
  static std::vector<GlobalsPart> v;
  return v;
}
void (*g_override_hook)(int) = nullptr;
void (*g_start_point_hook)(double, double) = nullptr;
std::vector<InstanceHook>& removed_hooks() {
  static std::vector<InstanceHook> v;
  return v;
}

void run_event(Instance& i, EventType t, int n) {
  detail::SelfScope scope(&i);
  switch (t) {
    case EventType::Create: i.ev_create(); break;
    case EventType::Destroy: i.ev_destroy(); break;
    case EventType::BeginStep: i.ev_begin_step(); break;
    case EventType::Step: i.ev_step(); break;
    case EventType::EndStep: i.ev_end_step(); break;
    case EventType::Alarm: i.ev_alarm(n); break;
    case EventType::User: i.ev_user(n); break;
    case EventType::RoomStart: i.ev_room_start(); break;
    case EventType::RoomEnd: i.ev_room_end(); break;
    case EventType::GameStart: i.ev_game_start(); break;
    case EventType::GameEnd: i.ev_game_end(); break;
    case EventType::AnimationEnd: i.ev_animation_end(); break;
    case EventType::OutsideRoom: i.ev_outside_room(); break;
    case EventType::DrawBegin: i.ev_draw_begin(); break;
    case EventType::Draw: i.ev_draw(); break;
    case EventType::DrawEnd: i.ev_draw_end(); break;
    case EventType::DrawGuiBegin: i.ev_draw_gui_begin(); break;
    case EventType::DrawGui: i.ev_draw_gui(); break;
    case EventType::DrawGuiEnd: i.ev_draw_gui_end(); break;
    case EventType::PreDraw: i.ev_pre_draw(); break;
    case EventType::PostDraw: i.ev_post_draw(); break;
    case EventType::AsyncSystem: i.ev_async_system(); break;
    case EventType::PathEnd: i.ev_path_end(); break;
    case EventType::Count: break;
  }
}

constexpr uint32_t kCollisionBit = 1u << static_cast<int>(EventType::Count);
static_assert(static_cast<int>(EventType::Count) < 31, "event bits fit a word");
constexpr uint32_t event_bit(EventType e) { return 1u << static_cast<int>(e); }
// A draw handler that must run headless (not the built-in draw_self, not one marked as only drawing).
constexpr uint32_t kOwnDrawBit = 1u << 31;
constexpr uint32_t kDrawPassBits = event_bit(EventType::PreDraw) | event_bit(EventType::DrawBegin) |
                                   event_bit(EventType::DrawEnd) | event_bit(EventType::PostDraw) |
                                   event_bit(EventType::DrawGuiBegin) | event_bit(EventType::DrawGui) |
                                   event_bit(EventType::DrawGuiEnd) | kOwnDrawBit;
constexpr uint32_t kAnySlot = ~0u;

// Visits the occupied slots in ascending order whose event bits meet `bits`.
// A kind's first instance made meanwhile inserts its slot; the walk goes on
// from the last slot it visited, so none is visited twice.
template <class F>
void for_each_slot(uint32_t bits, F&& f) {
  State& s = S();
  const auto& occ = s.occupied;
  int last = -1;
  for (size_t j = 0; j < occ.size(); ++j) {
    int slot = occ[j];
    if (slot <= last) continue;
    last = slot;
    if (s.slot_events[static_cast<size_t>(slot)] & bits) f(slot);
  }
}

// One pass of an event over the instances: object by object in ascending index,
// each over its instances in creation order. Instances made during the pass wait.
template <class F>
void for_each_in_pass(uint32_t bits, F&& f) {
  State& s = S();
  uint64_t pass = ++s.pass;
  for_each_slot(bits, [&](int slot) {
    auto& v = s.by_type[static_cast<size_t>(slot)];
    for (size_t k = 0; k < v.size(); ++k) {
      Instance* i = v[k];
      if (!i->active() || i->born_pass_ == pass) continue;
      f(*i);
    }
  });
}

void event_pass(EventType e, int n = 0) {
  for_each_in_pass(event_bit(e), [&](Instance& i) { run_event(i, e, n); });
}

// Every live instance, in engine order (for phases that are not one event).
template <class F>
void for_each_engine_order(F&& f) {
  for_each_in_pass(kAnySlot, f);
}

// Whether any kind present in the room has the event.
bool room_has_event(uint32_t bits) {
  State& s = S();
  for (int slot : s.occupied)
    if (s.slot_events[static_cast<size_t>(slot)] & bits) return true;
  return false;
}

bool depth_before_draw(const Instance* a, const Instance* b) {
  if (a->depth != b->depth) return a->depth > b->depth;
  return a->order_ < b->order_;
}

// The order is a total one (creation order breaks ties), so any sort gives the
// same list. Last frame's order is mostly right: insertion sort, unless many moved.
void sort_draw_order(std::vector<Instance*>& d) {
  const size_t limit = 4 * d.size() + 64;
  size_t moves = 0;
  for (size_t k = 1; k < d.size(); ++k) {
    Instance* v = d[k];
    size_t j = k;
    while (j > 0 && depth_before_draw(v, d[j - 1]) && moves <= limit) {
      d[j] = d[j - 1];
      --j;
      ++moves;
    }
    d[j] = v;
    if (moves > limit) {
      std::sort(d.begin(), d.end(), depth_before_draw);
      return;
    }
  }
}

void reclaim() {
  State& s = S();
  if (s.dead.empty()) return;
  // Every destroyed instance is in `dead`. A few (a bullet, a spark) are found by
  // address, so the lists are cleared of them without reading every survivor.
  if (s.dead.size() <= 8) {
    // From the back: what dies soonest (shots, sparks) was made last.
    auto take = [](std::vector<Instance*>& v, Instance* i) {
      auto it = std::find(v.rbegin(), v.rend(), i);
      if (it != v.rend()) v.erase(std::next(it).base());
    };
    for (Instance* i : s.dead) {
      take(s.all, i);
      take(s.by_type[static_cast<size_t>(i->slot_)], i);
      take(s.draw_order, i);
      take(s.drawn, i);
    }
  } else {
    auto gone = [](Instance* i) { return i->destroyed_; };
    std::erase_if(s.all, gone);
    for (int slot : s.occupied) std::erase_if(s.by_type[static_cast<size_t>(slot)], gone);
    std::erase_if(s.draw_order, gone);
    std::erase_if(s.drawn, gone);
  }
  std::erase_if(s.occupied, [&](int slot) { return s.by_type[static_cast<size_t>(slot)].empty(); });
  std::vector<Instance*> dead;
  dead.swap(s.dead);
  for (Instance* i : dead) {
    s.by_id.erase(i->id);
    for (InstanceHook h : removed_hooks()) h(*i);
    delete i;
  }
}

// Takes an instance out of the world without its destroy event (room change, restart).
void drop(Instance* i) {
  if (i->destroyed_) return;
  i->destroyed_ = true;
  S().dead.push_back(i);
}

Instance* make_instance(double x, double y, int object) {
  State& s = S();
  int slot = type_slot(object);
  if (slot < 0) {
    std::fprintf(stderr, "instance_create: object index %d is not registered\n", object);
    return nullptr;
  }
  const ObjectDef& d = *type_at(slot).def;
  Instance* i = d.factory ? d.factory() : new Instance();
  i->object_index = object;
  i->slot_ = slot;
  i->events_ = &d.events;
  i->id = s.next_id++;
  i->order_ = s.next_order++;
  i->born_pass_ = s.pass;
  i->x = i->xstart = i->xprevious = x;
  i->y = i->ystart = i->yprevious = y;
  i->sprite_index = d.sprite;
  i->mask_index = d.mask;
  i->depth = d.depth;
  i->solid = d.solid;
  i->visible = d.visible;
  i->persistent = d.persistent;
  s.all.push_back(i);
  auto& kind = s.by_type[static_cast<size_t>(slot)];
  if (kind.empty()) s.occupied.insert(std::lower_bound(s.occupied.begin(), s.occupied.end(), slot), slot);
  kind.push_back(i);
  s.draw_order.push_back(i);
  if (s.slot_events[static_cast<size_t>(slot)] & kDrawPassBits) s.drawn.push_back(i);
  s.by_id[i->id] = i;
  if (s.walk) {
    // After every instance of equal or smaller depth; visited only if the walk has not passed it.
    auto& w = *s.walk;
    auto pos = std::upper_bound(w.begin(), w.end(), i->depth, [](double dv, Instance* o) { return dv < o->depth; });
    size_t p = static_cast<size_t>(pos - w.begin());
    w.insert(pos, i);
    if (p <= s.walk_pos) ++s.walk_pos;
  }
  return i;
}

void create_event(Instance* i) {
  i->in_create_ = true;
  run_event(*i, EventType::Create, 0);
  i->in_create_ = false;
}

// Room start and game start go along the instances by ascending depth.
void depth_walk(EventType ev) {
  State& s = S();
  std::vector<Instance*> w;
  w.reserve(s.all.size());
  for (Instance* i : s.all)
    if (i->active()) w.push_back(i);
  std::stable_sort(w.begin(), w.end(), [](Instance* a, Instance* b) { return a->depth < b->depth; });
  bool has = room_has_event(event_bit(ev));
  s.walk = &w;
  for (s.walk_pos = 0; has && s.walk_pos < w.size(); ++s.walk_pos) {
    Instance* i = w[s.walk_pos];
    if (!i->active()) continue;
    if (i->events_->has[static_cast<int>(ev)]) run_event(*i, ev, 0);
  }
  s.walk = nullptr;
}

void load_room_globals(const RoomDef& r) {
  room = r.index;
  room_width = r.width;
  room_height = r.height;
  room_speed = r.speed;
  room_persistent = r.persistent;
  if (S().opt.deterministic) {
    delta_time = std::floor(1000000.0 / room_speed);
    fps = fps_real = room_speed;
  }
}

// Enters `target`: placed instances, creation codes, game start (first room), room start.
void enter_room(int target, bool first) {
  const RoomDef* r = room_def(target);
  if (!r) return;
  random_room_entered();
  load_room_globals(*r);
  collide::invalidate_all();
  gfx::room_loaded(target);
  // Every placed instance exists before any create event runs.
  std::vector<Instance*> placed;
  placed.reserve(r->instances.size());
  // Placements whose instance is still here (persistent ones) are not made again.
  std::vector<char> kept(r->instances.size(), 0);
  for (Instance* o : S().all)
    if (!o->destroyed() && o->placed_room_ == target && o->placed_slot_ >= 0 &&
        static_cast<size_t>(o->placed_slot_) < kept.size())
      kept[static_cast<size_t>(o->placed_slot_)] = 1;
  for (const Placement& p : r->instances) {
    const int slot = static_cast<int>(placed.size());
    Instance* i = kept[static_cast<size_t>(slot)] ? nullptr : make_instance(p.x, p.y, p.object);
    if (i) {
      i->placed_room_ = target;
      i->placed_slot_ = slot;
      i->image_xscale = p.xscale;
      i->image_yscale = p.yscale;
      i->image_angle = p.angle;
      i->image_blend = p.blend;
      i->image_alpha = p.alpha;
    }
    placed.push_back(i);
  }
  ++S().pass;
  double sx = 0, sy = 0;
  if (g_start_point_hook && world_take_start_point(sx, sy)) g_start_point_hook(sx, sy);
  for (size_t k = 0; k < placed.size(); ++k) {
    Instance* i = placed[k];
    if (!i || i->destroyed()) continue;
    create_event(i);
    const auto& code = r->instances[k].code;
    if (code && !i->destroyed()) {
      detail::SelfScope scope(i);
      code(*i);
    }
  }
  if (r->creation_code) r->creation_code();
  if (first) depth_walk(EventType::GameStart);
  depth_walk(EventType::RoomStart);
}

void leave_room() {
  State& s = S();
  event_pass(EventType::RoomEnd);
  // Inactive instances stay behind with the room, persistent ones included.
  for (Instance* i : s.all)
    if (!i->persistent || !i->active_) drop(i);
  for (Instance* i : s.all) i->outside_ = false;
}

void game_restart_now() {
  State& s = S();
  for (Instance* i : s.all) drop(i);
  reclaim();
  audio_stop_all();
  globals_reset();
  enter_room(S().opt.first_room, true);
}

int resolve_target(int target) {
  State& s = S();
  if (s.override_pending && room == s.opt.first_room && !s.opt.start_room.empty()) {
    s.override_pending = false;
    int t = room_get_index(s.opt.start_room);
    if (t >= 0) {
      if (g_override_hook) g_override_hook(s.opt.slot);
      s.start_point_pending = s.opt.start_at;
      return t;
    }
  }
  return target;
}

// Carries out pending room requests; true when one happened (the step ends there).
bool apply_requests() {
  State& s = S();
  bool changed = false;
  int guard = 0;
  while (s.request != Request::None && guard++ < 64) {
    Request req = s.request;
    int target = s.request_room;
    s.request = Request::None;
    changed = true;
    switch (req) {
      case Request::End: {
        event_pass(EventType::GameEnd);
        world().ended_ = true;
        s.request = Request::None;
        return true;
      }
      case Request::GameRestart:
        game_restart_now();
        break;
      case Request::Restart:
      case Request::Goto: {
        if (req == Request::Restart) target = room;
        else target = resolve_target(target);
        if (!room_exists(target)) {
          std::fprintf(stderr, "room_goto: room %d does not exist\n", target);
          break;
        }
        leave_room();
        reclaim();
        enter_room(target, false);
        break;
      }
      case Request::None: break;
    }
    reclaim();
  }
  return changed;
}

void request(Request r, int target) {
  State& s = S();
  if (s.request == Request::End) return;
  if (r == Request::GameRestart || s.request != Request::GameRestart) {
    s.request = r;
    s.request_room = target;
  }
}

// ---- step phases ----

void phase_alarms() {
  for_each_in_pass(event_bit(EventType::Alarm), [](Instance& i) {
    // Every alarm counts down first; then the ones that ran out fire in order, so
    // an alarm set by another's event this step starts counting next step.
    bool fire[12] = {};
    bool any = false;
    for (int n = 0; n < 12; ++n) {
      int& a = i.alarm[n].raw();
      if (a > 0) {
        if (--a == 0) {
          a = -1;
          fire[n] = any = true;
        }
      } else if (a == 0) {
        a = -1;
      }
    }
    if (!any) return;
    for (int n = 0; n < 12; ++n) {
      if (!i.active()) return;
      if (fire[n]) run_event(i, EventType::Alarm, n);
    }
  });
}

void phase_timelines() {
  if (!detail::g_timelines_used) return;  // no instance has ever run one
  for_each_engine_order([](Instance& i) {
    if (i.timeline_index >= 0 && i.timeline_running) {
      detail::SelfScope scope(&i);
      timeline_step_instance(i);
    }
  });
}

void phase_motion() {
  for_each_engine_order([](Instance& i) {
    if (i.friction != 0 && i.sp_ != 0) {
      double sp = i.sp_;
      i.speed = std::fabs(sp) <= i.friction ? 0.0 : sp - sign(sp) * i.friction;
    }
    if (i.gravity != 0) i.motion_add(i.gravity_direction, i.gravity);
    i.x += i.hs_;
    i.y += i.vs_;
    if (i.path_index >= 0 && path_step_instance(i)) run_event(i, EventType::PathEnd, 0);
  });
}

void put_back(Instance& i) {
  i.x = i.xprevious;
  i.y = i.yprevious;
}

void phase_collisions() {
  State& s = S();
  s.done_pairs.clear();
  // Between the searches for pairs only the pairs' events run code.
  collide::detail::QuietScope quiet;
  // Many kinds wait for one that is not in the room (an eraser, a shot): no
  // instance of it or a descendant, not even one dying, means nothing to seek.
  auto none_of = [&s](int kind) {
    const int slot = type_slot(kind);
    if (slot < 0) return true;
    const std::vector<int>& desc = type_at(slot).desc_slots;
    if (desc.size() > 8) return false;  // looking costs more than seeking
    for (int ds : desc)
      if (static_cast<size_t>(ds) < s.by_type.size() && !s.by_type[static_cast<size_t>(ds)].empty()) return false;
    return true;
  };
  // Asked once for a kind's handlers, and again when the search makes an instance.
  int asked_slot = -1, asked_next_id = -1;
  std::vector<char> absent;
  for_each_in_pass(kCollisionBit, [&](Instance& a) {
    const TypeInfo& ta = type_at(a.slot_);
    for (size_t h = 0; h < ta.collisions.size(); ++h) {
      if (!a.active()) return;
      if (a.slot_ != asked_slot || s.next_id != asked_next_id) {
        asked_slot = a.slot_, asked_next_id = s.next_id;
        absent.resize(ta.collisions.size());
        for (size_t j = 0; j < ta.collisions.size(); ++j) absent[j] = none_of(ta.collisions[j].first);
      }
      int kind = ta.collisions[h].first;
      if (absent[h]) continue;
      const CollisionFn* fn = ta.collisions[h].second;
      for (Instance* bp : instance_place_list(a, a.x, a.y, kind)) {
        Instance& b = *bp;
        if (&b == &a || !b.active() || !a.active()) continue;
        // An earlier pair's event may have moved them apart: each pair is taken as it stands now.
        if (!instances_meet(a, b)) continue;
        // Only the handler matching b most closely runs.
        const TypeInfo& tb = type_at(b.slot_);
        int match = -1;
        for (int anc : tb.ancestors)
          if (ta.collision_for(anc)) {
            match = anc;
            break;
          }
        if (match != kind) continue;
        std::pair<int, int> key{std::min(a.id, b.id), std::max(a.id, b.id)};
        if (std::find(s.done_pairs.begin(), s.done_pairs.end(), key) != s.done_pairs.end()) continue;
        // b's side of the same pair, if b has a handler for a's kind.
        const CollisionFn* back = nullptr;
        for (int anc : ta.ancestors)
          if ((back = tb.collision_for(anc))) break;
        if (back) s.done_pairs.push_back(key);
        bool solid = a.solid || b.solid;
        if (solid) {
          put_back(a);
          put_back(b);
        }
        {
          detail::SelfScope scope(&a);
          (*fn)(a, b);
        }
        // Both sides of a pair that met get their event, even when the first handler
        // destroyed either of them (a bullet dies on a breakable block, which still breaks).
        if (back && (b.active() || b.destroyed())) {
          detail::SelfScope scope(&b);
          (*back)(b, a);
        }
        if (solid && a.active() && b.active()) {
          a.x += a.hs_;
          a.y += a.vs_;
          b.x += b.hs_;
          b.y += b.vs_;
          if (instances_meet(a, b)) {
            put_back(a);
            put_back(b);
          }
        }
      }
    }
  });
}

void phase_outside() {
  for_each_in_pass(event_bit(EventType::OutsideRoom), [](Instance& i) {
    // A box well inside the room holds an exact box inside it too (or none, and
    // then the place counts): a turned mask is not scanned to learn that, and a
    // moving instance's reach from its origin asks for no geometry at all.
    collide::Box reach;
    if (collide::reach_bound(i, reach) && reach.l >= 0 && reach.r < room_width && reach.t >= 0 &&
        reach.b < room_height) {
      i.outside_ = false;
      return;
    }
    const collide::Box lb = collide::loose_bbox(i);
    if (!lb.empty() && lb.l >= 0 && lb.r < room_width && lb.t >= 0 && lb.b < room_height && i.x >= 0 &&
        i.x < room_width && i.y >= 0 && i.y < room_height) {
      i.outside_ = false;
      return;
    }
    collide::Box b = collide::bbox_at(i, i.x, i.y);
    double l = b.l, r = b.r, t = b.t, bo = b.b;
    if (b.empty()) l = r = i.x, t = bo = i.y;
    bool out = r < 0 || l >= room_width || bo < 0 || t >= room_height;
    if (out && !i.outside_) {
      i.outside_ = true;
      run_event(i, EventType::OutsideRoom, 0);
    } else if (!out) {
      i.outside_ = false;
    }
  });
}

// Frame counts by sprite id, looked up once per sprite (assets do not change while running).
std::vector<int>& frame_cache() {
  static std::vector<int> c;
  return c;
}
int frames_of(int spr) {
  auto& c = frame_cache();
  if (spr < 0) return 0;
  if (static_cast<size_t>(spr) >= c.size()) c.resize(static_cast<size_t>(spr) + 1, -1);
  int& f = c[static_cast<size_t>(spr)];
  if (f < 0) {
    const SpriteAsset* a = sprite_asset(spr);
    f = a ? a->frames : 0;
  }
  return f;
}

void phase_animation() {
  const int kAnimEnd = static_cast<int>(EventType::AnimationEnd);
  State& s = S();
  uint64_t pass = ++s.pass;
  for_each_slot(kAnySlot, [&](int slot) {
    auto& v = s.by_type[static_cast<size_t>(slot)];
    bool has = !v.empty() && v[0]->events_->has[kAnimEnd];
    int last_sprite = -1, last_n = 0;  // a kind's instances mostly share their sprite
    for (size_t k = 0; k < v.size(); ++k) {
      Instance& i = *v[k];
      if (!i.active() || i.born_pass_ == pass) continue;
      i.image_index += i.image_speed;
      if (i.sprite_index != last_sprite) last_sprite = i.sprite_index, last_n = frames_of(last_sprite);
      const int n = last_n;
      if (n <= 0) continue;
      bool ended = false;
      if (i.image_index >= n) {
        i.image_index -= n;
        ended = true;
      } else if (i.image_index < 0) {
        i.image_index += n;
        ended = true;
      }
      if (ended && has) run_event(i, EventType::AnimationEnd, 0);
    }
  });
}

// Headless, nothing drawn shows: the frame's passes need only the instances
// whose kinds have a draw-pass handler of their own, which keep the draw order
// (a total one: depth, then creation order) among themselves. Without a
// renderer the full order is not kept sorted between frames.
void start_frame_order() {
  State& s = S();
  s.draw_all = gfx::active();
  if (!s.draw_all) {
    // A depth that is not a number orders nothing: take the full walk then.
    for (Instance* i : s.drawn)
      if (std::isnan(i->depth)) s.draw_all = true;
  }
  sort_draw_order(s.draw_all ? s.draw_order : s.drawn);
}

// The instances of one draw pass in order; those made during the frame come
// last, in creation order.
template <class F>
void for_each_drawn(F&& f) {
  State& s = S();
  auto& v = s.draw_all ? s.draw_order : s.drawn;
  for (size_t k = 0; k < v.size(); ++k) f(v[k]);
}

void draw_pass(EventType e) {
  const int ev = static_cast<int>(e);
  if (!room_has_event(event_bit(e))) return;
  for_each_drawn([&](Instance* i) {
    if (!i->events_->has[ev] || !i->active() || !i->visible) return;  // the shared mask first
    run_event(*i, e, 0);
  });
}

// The draw pass, with tile layers and particle systems slotted in by depth.
void draw_main_pass() {
  State& s = S();
  if (!gfx::active()) {
    // Tile layers and particle systems draw nothing: only own draw handlers run.
    for_each_drawn([](Instance* i) {
      if (!i->events_->headless_draw || !i->active() || !i->visible) return;
      run_event(*i, EventType::Draw, 0);
    });
    return;
  }
  std::vector<double> layers = gfx::tile_depths();
  std::vector<double> parts = gfx::particle_depths();
  std::sort(parts.begin(), parts.end(), std::greater<double>());
  size_t li = 0, pi = 0;
  auto flush = [&](double depth, bool all_rest) {
    while (li < layers.size() && (all_rest || layers[li] >= depth)) gfx::draw_tile_layer(layers[li++]);
    while (pi < parts.size() && (all_rest || parts[pi] >= depth)) gfx::particles_draw_at_depth(parts[pi++]);
  };
  for (size_t k = 0; k < s.draw_order.size(); ++k) {
    Instance* i = s.draw_order[k];
    if (!i->active() || !i->visible) continue;
    flush(i->depth, false);
    run_event(*i, EventType::Draw, 0);
  }
  flush(0, true);
}

}  // namespace

// ---- public API ----

detail::SelfScope::SelfScope(Instance* i) : prev_(S().self) {
  S().self = i;
  if (collide::detail::g_quiet_depth) collide::detail::code_starts();
}
detail::SelfScope::~SelfScope() {
  // Code that ran as this instance may have moved it; the index looks again.
  if (S().self && !S().drawing) collide::touch(*S().self);
  S().self = prev_;
  if (collide::detail::g_quiet_depth) collide::detail::code_ends();
}

Instance* current_self() { return S().self; }

void register_globals(int rank, void (*dump)(VarSink&), void (*reset)()) {
  auto& v = globals_parts();
  auto at = std::find_if(v.begin(), v.end(), [&](const GlobalsPart& p) { return p.rank < rank; });
  v.insert(at, {rank, dump, reset});
}
void globals_dump(VarSink& s) {
  for (auto& p : globals_parts()) p.dump(s);
}
void globals_reset() {
  for (auto& p : globals_parts()) p.reset();
}

void set_room_override_hook(void (*hook)(int slot)) { g_override_hook = hook; }
void set_start_point_hook(void (*hook)(double x, double y)) { g_start_point_hook = hook; }

bool world_take_start_point(double& x, double& y) {
  State& s = S();
  if (!s.start_point_pending) return false;
  s.start_point_pending = false;
  x = s.opt.start_x;
  y = s.opt.start_y;
  return true;
}
using RoomOverrideHook = void (*)(int slot);
RoomOverrideHook room_override_hook() { return g_override_hook; }
void add_instance_removed_hook(InstanceHook hook) { removed_hooks().push_back(hook); }

bool object_registry_finalise(std::string* err) { return registry_finalise(err); }

void room_goto(int index) { request(Request::Goto, index); }
static std::vector<RoomNextHook>& room_next_hooks() {
  static std::vector<RoomNextHook> h;
  return h;
}
void add_room_next_hook(RoomNextHook hook) { room_next_hooks().push_back(hook); }
void room_goto_next() {
  for (RoomNextHook h : room_next_hooks()) {
    int n = h(room);
    if (n >= 0) {
      room_goto(n);
      return;
    }
  }
  int n = room_next(room);
  if (n >= 0) room_goto(n);
}
void room_goto_previous() {
  int p = room_previous(room);
  if (p >= 0) room_goto(p);
}
void room_restart() { request(Request::Restart, room); }
void game_restart() { request(Request::GameRestart, 0); }
void game_end() { request(Request::End, 0); }

Instance* instance_create(double x, double y, int object) {
  Instance* i = make_instance(x, y, object);
  if (i) create_event(i);
  return i;
}

void instance_destroy(Instance* inst) {
  if (!inst || inst->destroyed_ || inst->in_destroy_) return;
  inst->in_destroy_ = true;
  run_event(*inst, EventType::Destroy, 0);
  inst->in_destroy_ = false;
  inst->destroyed_ = true;
  S().dead.push_back(inst);
}

Instance* find_instance(double id) {
  auto& m = S().by_id;
  auto it = m.find(static_cast<int>(id));
  if (it == m.end() || !it->second->active()) return nullptr;
  return it->second;
}

namespace {
// Visits the active instances of a kind (descendants included) or one id, or all.
template <class F>
void visit_kind(double obj, F&& f) {
  State& s = S();
  if (obj >= kFirstId) {
    if (Instance* i = find_instance(obj)) f(i);
    return;
  }
  if (obj == all) {
    for (int slot : s.occupied)
      for (Instance* i : s.by_type[static_cast<size_t>(slot)])
        if (i->active() && !f(i)) return;
    return;
  }
  int slot = type_slot(static_cast<int>(obj));
  if (slot < 0 || obj < 0) return;
  const std::vector<int>& desc = type_at(slot).desc_slots;
  auto visit = [&](int ds) {
    for (Instance* i : s.by_type[static_cast<size_t>(ds)])
      if (i->active() && !f(i)) return false;
    return true;
  };
  if (desc.size() > s.occupied.size()) {
    // A parent of many kinds: walk the kinds present instead (both lists ascend).
    for (size_t j = 0; j < s.occupied.size(); ++j) {
      const int ds = s.occupied[j];
      if (std::binary_search(desc.begin(), desc.end(), ds) && !visit(ds)) return;
    }
    return;
  }
  for (int ds : desc) {
    if (static_cast<size_t>(ds) >= s.by_type.size()) continue;  // no world running
    if (!visit(ds)) return;
  }
}
}  // namespace

bool instance_exists(double obj) {
  bool found = false;
  visit_kind(obj, [&](Instance*) {
    found = true;
    return false;
  });
  return found;
}

int instance_number(double obj) {
  int n = 0;
  visit_kind(obj, [&](Instance*) {
    ++n;
    return true;
  });
  return n;
}

Instance* instance_find(double obj, int n) {
  Instance* out = nullptr;
  int k = 0;
  visit_kind(obj, [&](Instance* i) {
    if (k++ == n) {
      out = i;
      return false;
    }
    return true;
  });
  return out;
}

std::vector<Instance*> instances_of(double obj) {
  std::vector<Instance*> out;
  visit_kind(obj, [&](Instance* i) {
    out.push_back(i);
    return true;
  });
  return out;
}

namespace {
std::vector<std::vector<Instance*>*>& snapshot_pool() {
  // Never torn down, as the world: the lists stay reachable to the end.
  static auto& pool = *new std::vector<std::vector<Instance*>*>;
  return pool;
}
}  // namespace

detail::KindSnapshot::KindSnapshot(double obj) {
  auto& pool = snapshot_pool();
  if (pool.empty()) {
    v_ = new std::vector<Instance*>;
  } else {
    v_ = pool.back();
    pool.pop_back();
  }
  visit_kind(obj, [this](Instance* i) {
    v_->push_back(i);
    return true;
  });
}

detail::KindSnapshot::~KindSnapshot() {
  v_->clear();
  snapshot_pool().push_back(v_);
}

void with(double obj, const std::function<void(Instance&)>& fn) {
  for (Instance* i : detail::KindSnapshot(obj))
    if (i->active()) {
      detail::SelfScope scope(i);
      fn(*i);
    }
}

const std::vector<Instance*>& all_instances() { return S().all; }

void event_perform(Instance& inst, EventType type, int num) { run_event(inst, type, num); }

void event_perform_object(Instance& inst, int object, EventType type, int num) {
  const ObjectDef* d = object_def(object);
  if (!d || !d->perform || !inst.is_a(object)) return;
  detail::SelfScope scope(&inst);
  d->perform(inst, type, num);
}

// ---- activation ----

namespace {
bool in_region(const Instance& i, double left, double top, double width, double height) {
  collide::Box b = collide::bbox_at(i, i.x, i.y);
  double l = b.l, r = b.r, t = b.t, bo = b.b;
  if (b.empty()) l = r = i.x, t = bo = i.y;
  return l < left + width && r >= left && t < top + height && bo >= top;
}
}  // namespace

void instance_deactivate_all(bool notme) {
  Instance* me = notme ? current_self() : nullptr;
  for (Instance* i : S().all)
    if (i != me && !i->destroyed_) i->active_ = false;
}

void instance_deactivate_object(double obj) {
  for (Instance* i : instances_of(obj)) i->active_ = false;
}

void instance_deactivate_region(double left, double top, double width, double height, bool inside, bool notme) {
  Instance* me = notme ? current_self() : nullptr;
  for (Instance* i : S().all)
    if (i != me && i->active() && in_region(*i, left, top, width, height) == inside) i->active_ = false;
}

void instance_activate_all() {
  for (Instance* i : S().all) i->active_ = true;
}

void instance_activate_object(double obj) {
  State& s = S();
  if (obj >= kFirstId) {
    auto it = s.by_id.find(static_cast<int>(obj));
    if (it != s.by_id.end()) it->second->active_ = true;
    return;
  }
  if (obj == all) {
    instance_activate_all();
    return;
  }
  int slot = type_slot(static_cast<int>(obj));
  if (slot < 0) return;
  for (int ds : type_at(slot).desc_slots)
    if (static_cast<size_t>(ds) < s.by_type.size())
      for (Instance* i : s.by_type[static_cast<size_t>(ds)]) i->active_ = true;
}

void instance_activate_region(double left, double top, double width, double height, bool inside) {
  for (Instance* i : S().all)
    if (!i->active_ && !i->destroyed_ && in_region(*i, left, top, width, height) == inside) i->active_ = true;
}

// ---- the world ----

World& world() {
  static World w;
  return w;
}

namespace {
void teardown() {
  State& s = S();
  frame_cache().clear();
  for (Instance* i : s.all) drop(i);
  reclaim();
  s = State{};
}
}  // namespace

bool World::start(const WorldOptions& opt) {
  teardown();
  ended_ = false;
  steps_ = 0;
  State& s = S();
  s.opt = opt;
  error_.clear();
  if (!registry_finalise(&error_)) {
    std::fprintf(stderr, "%s", error_.c_str());
    ended_ = true;
    return false;
  }
  for (const auto& n : room_definitions_outside_table())
    std::fprintf(stderr, "room %s is defined but not in the room table\n", n.c_str());
  if (!opt.start_room.empty() && room_get_index(opt.start_room) < 0) {
    error_ = "unknown room " + opt.start_room;
    ended_ = true;
    return false;
  }
  if (!room_exists(opt.first_room)) {
    error_ = "room " + std::to_string(opt.first_room) + " does not exist";
    ended_ = true;
    return false;
  }
  s.by_type.assign(static_cast<size_t>(type_count()), {});
  s.slot_events.assign(static_cast<size_t>(type_count()), 0);
  for (int slot = 0; slot < type_count(); ++slot) {
    const TypeInfo& t = type_at(slot);
    uint32_t& bits = s.slot_events[static_cast<size_t>(slot)];
    for (int e = 0; e < static_cast<int>(EventType::Count); ++e)
      if (t.def->events.has[e]) bits |= 1u << e;
    if (!t.collisions.empty()) bits |= kCollisionBit;
    if (t.def->events.headless_draw) bits |= kOwnDrawBit;
  }
  rng_fix_seed(opt.deterministic, opt.seed);
  if (opt.deterministic) random_set_seed(opt.seed);
  else randomize();
  s.override_pending = !opt.start_room.empty();
  s.start_point_pending = false;
  s.started = true;
  s.last_step = std::chrono::steady_clock::now();
  enter_room(opt.first_room, true);
  // Without a world controller nobody leaves room 0: go to the --room target at once.
  if (s.override_pending && s.request == Request::None && !instance_exists(0)) room_goto(room_next(room));
  apply_requests();
  reclaim();
  return true;
}

namespace {
// The logic phases of one step; true when a room change cut the step short.
bool run_phases() {
  State& s = S();
  for (Instance* i : s.all)
    if (i->active()) {
      i->xprevious = i->x;
      i->yprevious = i->y;
    }
  event_pass(EventType::BeginStep);
  if (apply_requests()) return true;
  // Timelines before alarms, outside-room before collisions: the game's step counts rest on it.
  phase_timelines();
  if (apply_requests()) return true;
  phase_alarms();
  if (apply_requests()) return true;
  event_pass(EventType::Step);
  if (apply_requests()) return true;
  phase_motion();
  if (apply_requests()) return true;
  phase_outside();
  if (apply_requests()) return true;
  // Moves made by step events, motion and outside-room events reach the index before the pairs are sought.
  if (!types_with_collisions().empty()) collide::sync();
  phase_collisions();
  if (apply_requests()) return true;
  event_pass(EventType::EndStep);
  if (apply_requests()) return true;
  phase_animation();
  if (apply_requests()) return true;
  gfx::particles_step();
  return false;
}
}  // namespace

void World::step_logic() {
  State& s = S();
  if (ended_ || !s.started) return;
  s.in_step = true;
  ++steps_;
  if (!s.opt.deterministic) {
    auto now = std::chrono::steady_clock::now();
    delta_time = std::chrono::duration<double, std::micro>(now - s.last_step).count();
    s.last_step = now;
    fps = room_speed;
    fps_real = delta_time > 0 ? 1000000.0 / delta_time : room_speed;
  }
  input_begin_step();
  s.skip_draw = run_phases();
  audio_step(1.0 / room_speed);
  reclaim();
  s.in_step = false;
}

void World::draw() {
  State& s = S();
  if (ended_ || !s.started) return;
  struct Drawing {
    State& s;
    explicit Drawing(State& st) : s(st) { s.drawing = true; }
    ~Drawing() { s.drawing = false; }
  } drawing(s);
  if (s.skip_draw) {
    s.skip_draw = false;
    reclaim();
    return;
  }
  start_frame_order();
  gfx::frame_begin();
  draw_pass(EventType::PreDraw);
  bool any_view = false;
  if (view_enabled)
    for (int v = 0; v < 8; ++v) {
      if (!view_visible[v]) continue;
      any_view = true;
      gfx::view_begin(v);
      gfx::draw_backgrounds(false);
      draw_pass(EventType::DrawBegin);
      draw_main_pass();
      gfx::draw_backgrounds(true);
      draw_pass(EventType::DrawEnd);
      gfx::view_end();
    }
  if (!any_view) {
    gfx::view_begin(-1);
    gfx::draw_backgrounds(false);
    draw_pass(EventType::DrawBegin);
    draw_main_pass();
    gfx::draw_backgrounds(true);
    draw_pass(EventType::DrawEnd);
    gfx::view_end();
  }
  gfx::post_draw_begin();
  draw_pass(EventType::PostDraw);
  gfx::gui_begin();
  draw_pass(EventType::DrawGuiBegin);
  draw_pass(EventType::DrawGui);
  draw_pass(EventType::DrawGuiEnd);
  gfx::gui_end();
  gfx::frame_end();
  apply_requests();
  reclaim();
}

void World::step() {
  step_logic();
  draw();
}


void World::reset() {
  teardown();
  ended_ = false;
  steps_ = 0;
  error_.clear();
  rooms_drop_test_rooms();
  paths_timelines_reset();
  ds_reset_all();
  collide::invalidate_all();
  room = 0;
  room_width = 800;
  room_height = 608;
  room_speed = 50;
  room_persistent = false;
  delta_time = 20000;
  fps = fps_real = 50;
  rng_fix_seed(false, 0);
  random_set_seed(0);
  // Keys and sounds of one test must not leak into the next.
  input_reset();
  audio_reset();
  gfx::reset();
}

}  // namespace engine
