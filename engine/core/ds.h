#pragma once
// Data structures addressed by real ids, as the game stores them in variables.
#include <map>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace engine {

double ds_map_create();
void ds_map_destroy(double id);
bool ds_map_exists(double id);
void ds_map_add(double id, const Value& key, const Value& v);       // no change when the key exists
void ds_map_replace(double id, const Value& key, const Value& v);   // add or replace
void ds_map_set(double id, const Value& key, const Value& v);
Value ds_map_find_value(double id, const Value& key);               // undefined when missing
bool ds_map_exists_key(double id, const Value& key);
void ds_map_delete(double id, const Value& key);
void ds_map_clear(double id);
double ds_map_size(double id);
Value ds_map_find_first(double id);
Value ds_map_find_next(double id, const Value& key);
void ds_map_copy(double dst, double src);
// Marks a value of the map as a nested map/list (for JSON encoding).
void ds_map_add_map(double id, const Value& key, double map);
void ds_map_add_list(double id, const Value& key, double list);

double ds_list_create();
void ds_list_destroy(double id);
bool ds_list_exists(double id);
void ds_list_add(double id, const Value& v);
void ds_list_insert(double id, double pos, const Value& v);
void ds_list_replace(double id, double pos, const Value& v);
void ds_list_delete(double id, double pos);
Value ds_list_find_value(double id, double pos);
double ds_list_find_index(double id, const Value& v);  // -1 when absent
double ds_list_size(double id);
void ds_list_clear(double id);
void ds_list_shuffle(double id);  // uses the game's generator
void ds_list_sort(double id, bool ascending);
void ds_list_copy(double dst, double src);
bool ds_list_empty(double id);
// Writes entry `pos`, padding the list with 0 up to it; nothing for a negative position.
void ds_list_set(double id, double pos, const Value& v);
// The engine's text form of a list or map: hexadecimal of a little-endian record
// (kind tag, count, then each value as a type tag with a double or a sized string).
// Nested structures are written by their ids, as plain reals.
std::string ds_list_write(double id);
std::string ds_map_write(double id);
// Replace the structure's entries with those of a text from *_write; a text that
// does not parse leaves it empty and gives false.
bool ds_list_read(double id, const std::string& text);
bool ds_map_read(double id, const std::string& text);

double ds_grid_create(double w, double h);
void ds_grid_destroy(double id);
bool ds_grid_exists(double id);
void ds_grid_resize(double id, double w, double h);
double ds_grid_width(double id);
double ds_grid_height(double id);
void ds_grid_set(double id, double x, double y, const Value& v);
Value ds_grid_get(double id, double x, double y);
void ds_grid_clear(double id, const Value& v);

double ds_queue_create();
void ds_queue_destroy(double id);
void ds_queue_enqueue(double id, const Value& v);
Value ds_queue_dequeue(double id);
double ds_queue_size(double id);
bool ds_queue_empty(double id);
void ds_queue_clear(double id);

double ds_stack_create();
void ds_stack_destroy(double id);
void ds_stack_push(double id, const Value& v);
Value ds_stack_pop(double id);
Value ds_stack_top(double id);
double ds_stack_size(double id);
bool ds_stack_empty(double id);

// Marks list entries as nested map/list (for JSON encoding).
void ds_list_mark_as_map(double id, double pos);
void ds_list_mark_as_list(double id, double pos);

// Engine-internal access for the JSON layer.
// What a map entry or list element holds: a plain value or a nested map/list id.
enum class DsKind { Plain, Map, List, Value = Plain };
DsKind ds_map_value_kind(double id, const Value& key);
DsKind ds_list_value_kind(double id, double pos);
struct DsEntry {
  Value v;
  DsKind kind = DsKind::Plain;
};
// Keys order reals (ascending) before strings (bytewise).
struct ValueLess {
  bool operator()(const Value& a, const Value& b) const;
};
struct DsMap {
  std::map<Value, DsEntry, ValueLess> items;
};
struct DsList {
  std::vector<DsEntry> items;
};
DsMap* ds_map_get(double id);
DsList* ds_list_get(double id);
void ds_reset_all();

}  // namespace engine
