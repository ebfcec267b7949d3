// Temporary do-nothing definitions of core functions the file module calls,
// kept apart from core_stub.cpp so merges stay simple. Delete this file when
// the core's real definitions land.
#include "engine/core/ds.h"
#include "engine/core/value.h"
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace engine {
std::string Value::str() const { return {}; }
bool Value::operator==(const Value& o) const { return {}; }
DsKind ds_map_value_kind(double id, const Value& key) { return DsKind::Value; }
DsKind ds_list_value_kind(double id, double pos) { return DsKind::Value; }
void ds_list_mark_as_map(double id, double pos) {}
void ds_list_mark_as_list(double id, double pos) {}
}  // namespace engine
