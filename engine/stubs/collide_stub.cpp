// Temporary do-nothing definitions so everything links before the module lands.
// The module owner deletes this file when the real definitions exist.
#include "engine/collide/collide.h"
#include <string>
#include <vector>
#include <string_view>
#pragma GCC diagnostic ignored "-Wunused-parameter"
namespace engine {
// Answers collision queries as if nothing were ever found, without looking at the instances or
// coordinates passed in. Queries that return an instance give null, yes-or-no queries give false,
// distances are 0, and the move functions leave the instance where it was. No state is kept, so
// the calls can come in any order and repeat with the same result.
bool place_meeting(const Instance& self, double x, double y, double obj) { return {}; }
bool place_free(const Instance& self, double x, double y) { return {}; }
bool place_empty(const Instance& self, double x, double y) { return {}; }
Instance* instance_place(const Instance& self, double x, double y, double obj) { return {}; }
// The list is empty rather than holding a null entry, so a range loop over it makes no pass.
std::vector<Instance*> instance_place_list(const Instance& self, double x, double y, double obj) { return {}; }
bool position_meeting(double x, double y, double obj) { return {}; }
Instance* instance_position(double x, double y, double obj) { return {}; }
bool position_empty(double x, double y) { return {}; }
Instance* collision_point(double x, double y, double obj, bool prec, bool notme, const Instance* self) { return {}; }
Instance* collision_rectangle(double x1, double y1, double x2, double y2, double obj, bool prec, bool notme, const Instance* self) { return {}; }
Instance* collision_circle(double x, double y, double r, double obj, bool prec, bool notme, const Instance* self) { return {}; }
Instance* collision_ellipse(double x1, double y1, double x2, double y2, double obj, bool prec, bool notme, const Instance* self) { return {}; }
Instance* collision_line(double x1, double y1, double x2, double y2, double obj, bool prec, bool notme, const Instance* self) { return {}; }
// A distance of 0 passes any "closer than" test: a check for less than 32 succeeds whatever object
// is named.
double distance_to_object(const Instance& self, double obj) { return {}; }
double distance_to_point(const Instance& self, double x, double y) { return {}; }
Instance* instance_nearest(double x, double y, double obj) { return {}; }
Instance* instance_furthest(double x, double y, double obj) { return {}; }
// The instance arrives by non-const reference, yet its position and speed are not written here or
// in the move functions below.
void move_contact_solid(Instance& self, double dir, double maxdist) {}
void move_contact_all(Instance& self, double dir, double maxdist) {}
void move_outside_solid(Instance& self, double dir, double maxdist) {}
void move_outside_all(Instance& self, double dir, double maxdist) {}
void move_bounce_solid(Instance& self, bool adv) {}
void move_bounce_all(Instance& self, bool adv) {}
bool instances_meet(const Instance& a, const Instance& b) { return {}; }
}
namespace engine::collide {
Box bbox_at(const Instance& self, double x, double y) { return {}; }
void invalidate_all() {}
}
namespace engine {
// These four members of Instance are defined here and not beside its other members in
// core_stub.cpp. Whatever replaces this file must define them too, or the link fails.
double Instance::bbox_left() const { return 0; }
double Instance::bbox_right() const { return 0; }
double Instance::bbox_top() const { return 0; }
double Instance::bbox_bottom() const { return 0; }
}
