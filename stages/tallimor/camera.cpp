/*
 * Moves view 0 screen by screen, or centred on the Kid when followPlayer is set, and deactivates
 * instances outside the wanted area. The step works out the target, eases the camera to it and
 * writes the view, with any shake on top; the end step then uses that target to switch regions on
 * and off. Togglers and other objects steer the camera by writing its fields, and the parallax
 * background is derived from the view.
 */
#include "stages/tallimor/camera.h"

#include "assets/ids/hazards.h"
#include "assets/ids/tallimor.h"
#include "frame/links.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

constexpr double kScreenW = 800, kScreenH = 608;

// The view's corner that centres the Kid, kept inside the room.
double centred(double pos, double view, double room_size) { return clamp(pos - view / 2, 0, room_size - view); }

double ease(double at, double to) {
  // Covers a sixth of the gap per step and snaps below 1 px, or it would creep on without
  // arriving: 800 px away gives 133.3 at first, 6 px away gives 1.
  double d = to - at;
  return std::fabs(d) < 1 ? to : at + d / 6;
}

}  // namespace

void scrSetTransitionCameraDontDeactivate(Instance& cam, double value) {
  static_cast<objTallimorTransitionCamera&>(cam).dontDeactivate = value;
}

void objTallimorTransitionCamera::ev_create() {
  if (objPlayer* kid = first<objPlayer>()) {
    x = engine::floor(kid->x / kScreenW) * kScreenW;
    y = engine::floor(kid->y / kScreenH) * kScreenH;
  }
  followPlayer = 0;
  dontDeactivate = 0;
  shake = 0;
  continuous = 0;
  // Starting as if in transition makes the first end step with an unchanged target deactivate the
  // rest of the room.
  transitioning = 1;
  xTo = xToPrev = x;
  yTo = yToPrev = y;
}

void objTallimorTransitionCamera::ev_room_start() {
  objPlayer* kid = first<objPlayer>();
  if (!truth(followPlayer) || !kid) return;
  x = xTo = centred(kid->x, view_wview[0], room_width);
  y = yTo = centred(kid->y, view_hview[0], room_height);
  view_xview[0] = x;
  view_yview[0] = y;
}

void objTallimorTransitionCamera::ev_step() {
  if (objPlayer* kid = first<objPlayer>()) {
    // The position is truncated first: x 800 is already the right-hand screen.
    xTo = div(std::trunc(kid->x), view_wview[0]) * view_wview[0];
    yTo = div(std::trunc(kid->y), view_hview[0]) * view_hview[0];
    if (truth(followPlayer)) {
      xTo = centred(kid->x, view_wview[0], room_width);
      yTo = centred(kid->y, view_hview[0], room_height);
    }
    x = ease(x, xTo);
    y = ease(y, yTo);
  }
  view_xview[0] = x;
  view_yview[0] = y;
  // Only the view is shaken, not x and y, so the jolts do not add up. Without continuous, a shake
  // of 10 drops under 0.1 after 90 steps.
  if (shake > 0.1) {
    view_xview[0] += random_range(-shake, shake);
    view_yview[0] += random_range(-shake, shake);
    if (!truth(continuous)) shake *= 0.95;
  }
}

void objTallimorTransitionCamera::ev_end_step() {
  if (truth(dontDeactivate)) return;
  double left = xTo - 20, top = yTo - 20, w = view_wview[0] + 40, h = view_hview[0] + 40;
  bool moved = std::fabs(xToPrev - xTo) > 1 || std::fabs(yToPrev - yTo) > 1;
  // Both tests compare targets, not the view, so a transition closes on the first step whose
  // target is unchanged, even if x is still easing.
  bool still = std::fabs(xToPrev - xTo) < 1 && std::fabs(yToPrev - yTo) < 1;
  if (truth(followPlayer)) {
    instance_activate_region(left, top, w, h, true);
    instance_deactivate_region(left, top, w, h, false, true);
    scrTallimorActivate();
  } else if (moved && !truth(transitioning)) {
    // The screen being scrolled to comes alive while the view travels.
    transitioning = 1;
    instance_activate_region(left, top, w, h, true);
  } else if (truth(transitioning) && still) {
    transitioning = 0;
    instance_deactivate_region(left, top, w, h, false, true);
    scrTallimorActivate();
  }
  xToPrev = xTo;
  yToPrev = yTo;
}

void objTallimorCameraToggler::ev_step() {
  if (!place_meeting(*this, x, y, objPlayer::kIndex)) return;
  with<objTallimorTransitionCamera>([&](objTallimorTransitionCamera& c) { c.followPlayer = toggle; });
}

// objTallimorInfiniteRun picks its change to bg_offset to match this 0.3, so the two must be
// altered together.
void objTallimorParallax::ev_step() { background_x[0] = view_xview[0] * 0.3 + bg_offset; }

void objTallimorHills::ev_create() { image_speed = 0; }

QLMR_REGISTER(objTallimorTransitionCamera, d.sprite = sprCamera; d.visible = false; d.depth = -100000000;);
QLMR_REGISTER(objTallimorCameraToggler, d.sprite = sprTriggerMask; d.visible = false;);
QLMR_REGISTER(objTallimorParallax, d.visible = true;);
QLMR_REGISTER(objTallimorHills, d.sprite = sprTallimorHills; d.depth = 500000;);
