/*
 * Draws the castle's cherries with a tinted glow and holds a platform still until the Kid touches
 * it. The cherry classes share one set of events and differ by object index, which picks the
 * glow's colour at draw time. The platform keeps its progress in Act: the collision handler sets
 * the speed and raises Act, and from then on each step is handed to the parent.
 */
#include "stages/davok/decor.h"
#include "assets/ids/blocks.h"
#include "assets/ids/davok.h"

using namespace engine;

namespace davok {
// Colours are packed as blue * 65536 + green * 256 + red, so (255, 160, 64) gives 4194304 + 40960
// + 255 = 4235519.
int cherryGlow(int object) {
  if (object == DAVOKCherryGray::kIndex) return 4235519;  // orange (255, 160, 64)
  if (object == DAVOKCherryRed::kIndex) return 16711680;  // blue
  if (object == DAVOKCherryItem::kIndex) return 255;      // red
  return c_white;
}
}  // namespace davok

void davok::GlowCherry::ev_create() { image_speed = 0.0666666666666667; }

void davok::GlowCherry::ev_outside_room() { instance_destroy(); }

void davok::GlowCherry::ev_draw() {
  draw_self();
  draw_sprite_ext(cherryglow, image_index, x + 1, y, image_xscale, image_yscale, image_angle,
                  davok::cherryGlow(object_index), image_alpha);
}

void DAVOKPlatformGray2::ev_create() {
  Parent::ev_create();
  bounce = 1;
  h = 0;
  v = 0;
  Act = 0;
}

void DAVOKPlatformGray2::ev_step() {
  if (req(Act, 1)) Parent::ev_step();
}

void DAVOKPlatformGray2::col_objPlayer(objPlayer&) {
  // With h and v both 0 a touch changes nothing and a later one can still start the platform. Once
  // Act is 1, further touches leave the current speed alone.
  if (req(Act, 0) && (rne(h, 0) || rne(v, 0))) {
    vspeed = v;
    hspeed = h;
    Act = 1;
  }
}

QLMR_REGISTER(DAVOKCherryGray, d.sprite = sprCherryGray; d.depth = 0;);
QLMR_REGISTER(DAVOKCherryRed, d.sprite = sprCherryRed; d.depth = 0;);
QLMR_REGISTER(DAVOKCherryItem, d.sprite = sprCherryItem; d.depth = 0;);
QLMR_REGISTER(object230, d.sprite = sprDAVOKCandelabroRed; d.depth = 0;);
QLMR_REGISTER(object231, d.sprite = sprDAVOKCandelabroBlue; d.depth = 0;);
QLMR_REGISTER(object232, d.sprite = sprDAVOKLightRed; d.depth = 0;);
QLMR_REGISTER(object233, d.sprite = sprDAVOKLightBlue; d.depth = 0;);
QLMR_REGISTER(DAVOKPlatformGray2, d.sprite = sprMovingPlatform; d.depth = 0;
              d.collide(&DAVOKPlatformGray2::col_objPlayer););
