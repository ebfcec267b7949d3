// Room settings of the test beds' gimmicks that other subsystems own.
#include "stageflow/rooms_common.h"

using namespace engine;

namespace sfroom {

// This setter and those below leave the instance as it is. The casts to void mark the arguments as
// unused on purpose, which keeps the compiler from warning about them.
void scaleGrav(Instance& pushBlock, double factor) {
  (void)pushBlock;
  (void)factor;
}
void setOscillatorType(Instance& o, double type) {
  (void)o;
  (void)type;
}
// The four settings are all doubles, so the compiler cannot catch two swapped arguments; callers
// must keep this order.
void setCannon(Instance& c, double dir, double followPlayer, double delay, double bulletSpeed) {
  (void)c;
  (void)dir;
  (void)followPlayer;
  (void)delay;
  (void)bulletSpeed;
}
void setBalancePid(Instance& p, double pid) {
  (void)p;
  (void)pid;
}
void setPastel(Instance& s, double destroy, double waterSpeed) {
  (void)s;
  (void)destroy;
  (void)waterSpeed;
}
// The text is taken by reference and not kept after the call.
void setSignText(Instance& s, const std::string& text) {
  (void)s;
  (void)text;
}
void setCherryCircle(Instance& c, double motion, double numCherries, double radius, double dt) {
  (void)c;
  (void)motion;
  (void)numCherries;
  (void)radius;
  (void)dt;
}
void setRefreshTime(Instance& b, double t) {
  (void)b;
  (void)t;
}
void setToggleActive(Instance& t, double active) {
  (void)t;
  (void)active;
}
void setExpandHorizontal(Instance& c, double horizontal) {
  (void)c;
  (void)horizontal;
}

}  // namespace sfroom
