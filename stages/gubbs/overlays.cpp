/*
 * Moves the view screen by screen with the Kid, runs the timed lift climb and draws the stage's
 * dressing. The moon drives the climb by writing the shake straight into the camera and the speed
 * into the moving platforms, and the camera then fades the shake by itself. The other objects
 * follow the Kid, wait for a touch or simply hold their place.
 */
#include "stages/gubbs/overlays.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/gubbs.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"

using namespace engine;

void objGubbShakeCamera::ev_create() {
  leaveRoom = 0;
  shake_mag = 0;
  shake_mag_acc = 0;
  event_user(0);
}

// Runs after the step's movement, so the view is picked from where the Kid ended up.
void objGubbShakeCamera::ev_end_step() { event_user(0); }

void objGubbShakeCamera::ev_user(int n) {
  if (n != 0) return;
  // Fades before the Kid is looked up, so a shake dies down even while there is no Kid and the
  // view stands still.
  if (shake_mag > 0) {
    shake_mag -= shake_mag_acc;
    if (shake_mag < 0) shake_mag = 0;
  }
  objPlayer* k = first<objPlayer>();
  if (!k) return;
  double px = k->x, py = k->y;
  if (!truth(leaveRoom)) {
    // Keeps a Kid on the edge from turning the page: in a room 800 wide, x = 800 becomes 799 and
    // the view stays at 0.
    px = std::clamp(px, 0.0, room_width - 1);
    py = std::clamp(py, 0.0, room_height - 1);
  }
  // Snaps to the screen holding the Kid, then adds the shake: with a view 800 wide, x = 1000 gives
  // 800.
  view_xview[0] = std::floor(px / view_wview[0]) * view_wview[0] + irandom_range(-shake_mag, shake_mag);
  view_yview[0] = std::floor(py / view_hview[0]) * view_hview[0] + irandom_range(-shake_mag, shake_mag);
}

namespace {
constexpr double kLiftTop = 224;  // where the climb ends
constexpr double kShakeStep = 640;
}  // namespace

void objMoonGubb::ev_create() {
  scrPlayMusic(musMoonGubb, false);
  t = 0;
}

void objMoonGubb::ev_step() {
  t += 1;
  if (req(t, kShakeStep)) {
    with<objGubbShakeCamera>([](objGubbShakeCamera& c) {
      c.shake_mag = 75;
      // Loses 5 a second, so 75 would take 15 seconds to fade if the lift did not reach the top
      // first.
      c.shake_mag_acc = 5 / room_speed;
    });
    with<objMovingPlatform>([](objMovingPlatform& p) { p.vspeed = -16; });
  }
  // Tested in every step, also before the start, so a moving platform placed above the top is
  // brought down to it.
  with<objMovingPlatform>([](objMovingPlatform& p) {
    if (p.y < kLiftTop) {
      // Its rising speed stays: the lift is pulled back in every step it overshoots.
      p.vspeed = 0;
      // A 16-pixel step can pass the top: from 230 the lift comes to 214 and is set back to 224.
      p.y = kLiftTop;
      with<objGubbShakeCamera>([](objGubbShakeCamera& c) { c.shake_mag = 0; });
    }
  });
}

void objMoonGubb::ev_room_end() { scrStopMusic(); }

void objGubbSpotlight::ev_step() { event_user(0); }

void objGubbSpotlight::ev_end_step() {
  // With delayBow set, the light keeps the place it took in the step event and can trail the Kid's
  // later movement.
  if (!truth(global.delayBow)) event_user(0);
}

void objGubbSpotlight::ev_user(int n) {
  if (n != 0) return;
  objPlayer* k = first<objPlayer>();
  if (!k) return;
  x = k->x;
  y = k->y;
  image_xscale = k->xScale;
  if (req(global.grav, 1)) {
    image_yscale = 1;
  } else {
    image_yscale = -1;
    y += 1;
  }
}

void objBorderGubb::ev_create() {
  x = 0;
  y = 0;
}

void objBossEntryBackGubb::ev_create() {
  x = 0;
  y = 0;
  h = 0;
  s = 255;
  v = 75;
  image_blend = make_color_hsv(h, s, v);
}

void objBossEntryBackGubb::ev_step() {
  image_blend = make_color_hsv(h, s, v);
  h += 1;
}

void objGubbSecretMessage::ev_create() {
  x = 400;
  y = 64;
  // Gone after 250 steps, or sooner if the Kid touches it.
  alarm[0] = 250;
}

void objGubbSecretMessage::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objGubbSecretMessage::col_objPlayer(objPlayer&) { instance_destroy(); }

namespace {
void showWhenTouched(Instance& mark) {
  // Being visible doubles as the mark of having been found, so the sound plays once.
  if (mark.visible || !instance_exists<objPlayer>()) return;
  if (distance_to_object(mark, objPlayer::kIndex) <= 1) {
    audio_play_sound(sndBlockChange, 0, false);
    mark.visible = true;
  }
}
}  // namespace

void objMoleGubb::ev_step() { showWhenTouched(*this); }
void objTagGubb::ev_step() { showWhenTouched(*this); }

QLMR_REGISTER(objGubbShakeCamera, d.sprite = sprCamera; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objMoonGubb, d.depth = 0;);
QLMR_REGISTER(objGubbSpotlight, d.sprite = sprGubbSpotlight; d.depth = -1111111;);
// The frame's very low depth draws it over the spotlight and the rest here; the backdrop's high
// one puts it behind.
QLMR_REGISTER(objBorderGubb, d.sprite = sprBorderGubb; d.depth = -100000000;);
QLMR_REGISTER(objBossEntryBackGubb, d.sprite = sprGubbBossBack; d.depth = 100000000;);
QLMR_REGISTER(objGubbSecretMessage, d.sprite = sprGubbSecretMessage; d.depth = -1;
              d.collide(&objGubbSecretMessage::col_objPlayer););
QLMR_REGISTER(objMoleGubb, d.sprite = sprMoleGubb; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objTagGubb, d.sprite = sprGubbsTag; d.visible = false; d.depth = 0;);
