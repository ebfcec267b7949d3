// Temporary do-nothing definitions so everything links before the module lands.
// The module owner deletes this file when the real definitions exist.
#include "engine/core/real.h"
#include "engine/core/value.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/core/rng.h"
#include "engine/core/ds.h"
#include "engine/core/path.h"
#include "engine/core/globals_support.h"
#include "engine/app/app.h"
#include <string>
#include <vector>
#include <string_view>
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace engine {
// Stands in for the maths, object, room, instance, event, data structure, path and application
// calls with fixed answers. Most results come from empty braces: 0, false, null, an empty string
// or an empty vector. Nothing passed in is stored, so a value that is set or added cannot be read
// back through these functions. The exceptions to plain emptiness are the global variables, which
// do hold what is written to them, and the functions that return references, which hand out one
// lasting object each.
double round(double v) { return {}; }
// Zero comes back for any angle, so dcos(0) is 0 here and not the 1 of a cosine. Code that divides
// by one of these results has to expect that.
double dsin(double deg) { return {}; }
double dcos(double deg) { return {}; }
double dtan(double deg) { return {}; }
double darcsin(double v) { return {}; }
double darccos(double v) { return {}; }
double darctan(double v) { return {}; }
double darctan2(double y, double x) { return {}; }
double lengthdir_x(double len, double dir) { return {}; }
double lengthdir_y(double len, double dir) { return {}; }
double point_direction(double x1, double y1, double x2, double y2) { return {}; }
double point_distance(double x1, double y1, double x2, double y2) { return {}; }
double angle_difference(double dest, double src) { return {}; }
std::string real_to_string(double d) { return {}; }
}
namespace engine::detail {
std::vector<std::string_view> split_names(std::string_view names) { return {}; }
}
namespace engine {
const ObjectDef* object_def(int index) { return {}; }
const ObjectDef* object_def_by_name(std::string_view name) { return {}; }
// Gives 0, not a negative "not found" value, for any name. object_def(0) is still null, so an
// index from here does not prove that a definition exists.
int object_get_index(std::string_view name) { return {}; }
std::string object_get_name(int index) { return {}; }
int object_get_parent(int index) { return {}; }
bool object_is_ancestor_or_self(int index, int kind) { return {}; }
// A reference must name an object that outlives the call, hence the static vector. It is shared by
// all callers and stays empty, as register_object adds nothing to it.
const std::vector<int>& object_indices() { static std::vector<int> s; return s; }
// The definition is taken by value and destroyed on return, so object_def keeps giving null after
// a registration.
void register_object(ObjectDef def) {}
}
namespace engine::detail {
void motion_set(Instance& o, Motion m, double v) {}
double motion_get(const Instance& o, Motion m) { return {}; }
}
namespace engine {
// The setup callback is neither run nor kept: room_count stays 0 and room_def stays null however
// many rooms are registered.
void register_room(std::string name, std::function<void(RoomDef&)> setup) {}
const RoomDef* room_def(int index) { return {}; }
int room_count() { return {}; }
std::string room_get_name(int index) { return {}; }
int room_get_index(std::string_view name) { return {}; }
bool room_exists(int index) { return {}; }
int room_next(int index) { return {}; }
int room_previous(int index) { return {}; }
int room_last() { return {}; }
// Variables at namespace scope without an initialiser start at zero. They are real storage, so an
// assignment to them lasts, but room_goto and the other room calls here do not change them.
int room;
double room_width, room_height, room_speed;
bool room_persistent;
double delta_time;
// Both start at 0, so a frame time worked out as 1 / fps would be infinite until something assigns
// them.
double fps, fps_real;
void room_goto(int index) {}
void room_goto_next() {}
void room_goto_previous() {}
void room_restart() {}
void game_restart() {}
void game_end() {}
// Null here means that no instance was made, and a caller must test for it before using the
// result.
Instance* instance_create(double x, double y, int object) { return {}; }
void instance_destroy(Instance* inst) {}
bool instance_exists(double obj_or_id) { return {}; }
int instance_number(double obj) { return {}; }
Instance* instance_find(double obj, int n) { return {}; }
Instance* find_instance(double id) { return {}; }
std::vector<Instance*> instances_of(double obj_or_id) { return {}; }
// The callback is not called, so code in a with body has no effect, and variables it would have
// set keep their old values.
void with(double obj_or_id, const std::function<void(Instance&)>& fn) {}
const std::vector<Instance*>& all_instances() { static std::vector<Instance*> s; return s; }
Instance* current_self() { return {}; }
// Starts at -1, unlike the zeroed variables above, and so cannot be mistaken for the id 0 that
// ds_map_create returns.
double async_load = -1;
void event_perform(Instance& inst, EventType type, int num) {}
void event_perform_object(Instance& inst, int object, EventType type, int num) {}
void instance_deactivate_all(bool notme) {}
void instance_deactivate_object(double obj_or_id) {}
void instance_deactivate_region(double left, double top, double width, double height, bool inside, bool notme) {}
void instance_activate_all() {}
void instance_activate_object(double obj_or_id) {}
void instance_activate_region(double left, double top, double width, double height, bool inside) {}
// The World is built on the first call and the same one is returned from then on, so callers may
// keep the reference and share its members.
World& world() { static World s; return s; }
double random(double n) { return {}; }
// The bounds are not applied: random_range(5, 10) gives 0, which lies outside them. Code that uses
// the result as a divisor or a count must cope with 0.
double random_range(double a, double b) { return {}; }
double irandom(double n) { return {}; }
double irandom_range(double a, double b) { return {}; }
void randomize() {}
void random_set_seed(double seed) {}
double random_get_seed() { return {}; }
// Two maps created in a row both get id 0, so ids cannot tell them apart, and ds_map_exists(0) is
// false even then.
double ds_map_create() { return {}; }
void ds_map_destroy(double id) {}
bool ds_map_exists(double id) { return {}; }
void ds_map_add(double id, const Value& key, const Value& v) {}
void ds_map_replace(double id, const Value& key, const Value& v) {}
void ds_map_set(double id, const Value& key, const Value& v) {}
Value ds_map_find_value(double id, const Value& key) { return {}; }
bool ds_map_exists_key(double id, const Value& key) { return {}; }
void ds_map_delete(double id, const Value& key) {}
void ds_map_clear(double id) {}
double ds_map_size(double id) { return {}; }
// Walks should be bounded by ds_map_size, which is 0 and so allows no pass. The key returned here
// is a default Value, not an entry.
Value ds_map_find_first(double id) { return {}; }
Value ds_map_find_next(double id, const Value& key) { return {}; }
void ds_map_copy(double dst, double src) {}
void ds_map_add_map(double id, const Value& key, double map) {}
void ds_map_add_list(double id, const Value& key, double list) {}
double ds_list_create() { return {}; }
void ds_list_destroy(double id) {}
bool ds_list_exists(double id) { return {}; }
void ds_list_add(double id, const Value& v) {}
void ds_list_insert(double id, double pos, const Value& v) {}
void ds_list_replace(double id, double pos, const Value& v) {}
void ds_list_delete(double id, double pos) {}
Value ds_list_find_value(double id, double pos) { return {}; }
double ds_list_find_index(double id, const Value& v) { return {}; }
double ds_list_size(double id) { return {}; }
void ds_list_clear(double id) {}
void ds_list_shuffle(double id) {}
void ds_list_sort(double id, bool ascending) {}
void ds_list_copy(double dst, double src) {}
bool ds_list_empty(double id) { return {}; }
double ds_grid_create(double w, double h) { return {}; }
void ds_grid_destroy(double id) {}
bool ds_grid_exists(double id) { return {}; }
void ds_grid_resize(double id, double w, double h) {}
double ds_grid_width(double id) { return {}; }
double ds_grid_height(double id) { return {}; }
void ds_grid_set(double id, double x, double y, const Value& v) {}
Value ds_grid_get(double id, double x, double y) { return {}; }
void ds_grid_clear(double id, const Value& v) {}
double ds_queue_create() { return {}; }
void ds_queue_destroy(double id) {}
void ds_queue_enqueue(double id, const Value& v) {}
Value ds_queue_dequeue(double id) { return {}; }
double ds_queue_size(double id) { return {}; }
bool ds_queue_empty(double id) { return {}; }
void ds_queue_clear(double id) {}
double ds_stack_create() { return {}; }
void ds_stack_destroy(double id) {}
void ds_stack_push(double id, const Value& v) {}
Value ds_stack_pop(double id) { return {}; }
Value ds_stack_top(double id) { return {}; }
double ds_stack_size(double id) { return {}; }
bool ds_stack_empty(double id) { return {}; }
// Null matches ds_map_exists being false. Callers that reach for the container itself must test
// the pointer first.
DsMap* ds_map_get(double id) { return {}; }
DsList* ds_list_get(double id) { return {}; }
void ds_reset_all() {}
double path_add() { return {}; }
void path_delete(double path) {}
void path_add_point(double path, double x, double y, double speed) {}
void path_set_closed(double path, bool closed) {}
void path_set_kind(double path, double kind) {}
void path_clear_points(double path) {}
double path_get_number(double path) { return {}; }
double path_get_length(double path) { return {}; }
double path_get_x(double path, double pos) { return {}; }
double path_get_y(double path, double pos) { return {}; }
double path_get_point_x(double path, double n) { return {}; }
double path_get_point_y(double path, double n) { return {}; }
bool path_exists(double path) { return {}; }
double timeline_add() { return {}; }
// The moment function is dropped on return, so ds-style lookups have nothing to find and
// timeline_max_moment stays 0.
void timeline_moment_add(double tl, double step, Moment fn) {}
void timeline_clear(double tl) {}
double timeline_max_moment(double tl) { return {}; }
bool timeline_exists(double tl) { return {}; }
void set_globals_hooks(void (*dump)(VarSink&), void (*reset)()) {}
int app_main(int argc, char** argv) { return {}; }
// False is returned with both out and err left as the caller had them, so an error message printed
// from err shows only what was there before.
bool parse_options(int argc, char** argv, AppOptions& out, std::string& err) { return {}; }
int run_windowed(const AppOptions& opt) { return {}; }
int run_headless(const AppOptions& opt) { return {}; }
bool write_dump(const std::string& file) { return {}; }
std::string dump_json() { return {}; }
}
namespace engine {
Instance::Instance() {}
Instance::~Instance() {}
// One and not 0, so a caller may divide or wrap a frame number by it: 5 % 1 is 0, while 5 % 0 is
// undefined.
int Instance::image_number() const { return 1; }
double Instance::sprite_width() const { return 0; }
double Instance::sprite_height() const { return 0; }
double Instance::sprite_xoffset() const { return 0; }
double Instance::sprite_yoffset() const { return 0; }
void Instance::ev_draw() {}
// Inside Instance's member functions, a plain instance_destroy names this member and hides the
// free function of the same name.
void Instance::instance_destroy() {}
void Instance::draw_self() {}
void Instance::motion_set(double, double) {}
void Instance::motion_add(double, double) {}
void Instance::path_start(int, double, int, bool) {}
void Instance::path_end() {}
void World::start(const WorldOptions&) {}
// Does not call step_logic or draw, so stepping the shared World leaves it as it was built.
void World::step() {}
void World::step_logic() {}
void World::draw() {}
void World::reset() {}
void RoomDef::grid(const std::vector<std::string>&, const std::vector<std::pair<char, int>>&, double, double, double) {}
}
