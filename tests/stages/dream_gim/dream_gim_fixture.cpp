#include "dream_gim_fixture.h"

namespace {
// Cancels the Kid's pull after his own step, so he stays where a test put him.
class objDreamTestHold : public engine::Instance {
  QLMR_OBJECT(objDreamTestHold, engine::Instance, 97310)
 public:
  void ev_step() override {
    engine::with<objPlayer>([](objPlayer& p) {
      p.gravity = 0;
      p.vspeed = 0;
    });
  }
};
}  // namespace

QLMR_REGISTER(objDreamTestHold, d.visible = false; d.depth = 0;);

namespace dreamfx {
objPlayer* Test::kidAt(double x, double y) {
  auto* k = engine::instance_create<objPlayer>(x, y);
  k->gravity = 0;
  k->frozen = 1;
  if (!engine::instance_exists<objDreamTestHold>()) engine::instance_create<objDreamTestHold>(0, 0);
  return k;
}
}  // namespace dreamfx
