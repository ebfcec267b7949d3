#pragma once
// Paths and timelines.
#include <functional>
#include <vector>

namespace engine {

struct PathPoint {
  double x, y, speed = 100;
};

double path_add();
void path_delete(double path);
void path_add_point(double path, double x, double y, double speed);
void path_set_closed(double path, bool closed);
void path_set_kind(double path, double kind);  // 0 straight, 1 smooth
void path_clear_points(double path);
double path_get_number(double path);
double path_get_length(double path);
double path_get_x(double path, double pos);  // pos 0..1
double path_get_y(double path, double pos);
double path_get_point_x(double path, double n);
double path_get_point_y(double path, double n);
bool path_exists(double path);

// path_endaction values
constexpr int path_action_stop = 0, path_action_restart = 1, path_action_continue = 2, path_action_reverse = 3;

// Timelines: moments keyed by step, each a function of the running instance.
class Instance;
using Moment = std::function<void(Instance&)>;
double timeline_add();
void timeline_moment_add(double tl, double step, Moment fn);
void timeline_clear(double tl);
double timeline_max_moment(double tl);
bool timeline_exists(double tl);

}  // namespace engine
