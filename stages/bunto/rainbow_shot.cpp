/*
 * Moves the boss's shots by their type and removes them once they leave view 0. buntoShot makes a
 * shot and fills it in, the step event steers it, and the end step tests the view after alarm 0
 * has set OutsideDestroy. A type 2 shot calls buntoShot itself for its salvos.
 */
#include "stages/bunto/rainbow_shot.h"

#include <cmath>

#include "assets/ids/bunto.h"
#include "player/objPlayer.h"
#include "stages/bunto/rainbow_boss.h"

using namespace engine;

objBunto_RainbowShot* buntoShot(double x, double y, double type, double frame, double speed, double direction) {
  auto* s = instance_create<objBunto_RainbowShot>(x, y);
  // Set after creation, because ev_create puts type back to -1. StoredSpeed stays 0 here, so a
  // type 2 shot's maker must set it for the shot to move on after a salvo.
  s->type = type;
  s->image_index = frame;
  s->speed = speed;
  s->direction = direction;
  return s;
}

void objBunto_RainbowShot::ev_create() {
  type = -1;
  OutsideDestroy = 0;
  StoredSpeed = 0;
  BurstTimer = 0;
  ShotsFired = 0;
  TargetX = 0;
  TargetY = 0;
  Reversed = 0;
  image_speed = 0;
  alarm[0] = 50;
}

void objBunto_RainbowShot::ev_alarm(int n) {
  if (n == 0 && req(OutsideDestroy, 0)) OutsideDestroy = 1;
}

void objBunto_RainbowShot::ev_step() {
  if (req(type, 1) && y <= 550) speed = 5;

  objBunto_Yuyuko* boss = first<objBunto_Yuyuko>();
  if (req(type, 2) && boss && boss->CurrentHP > 14) {
    double half = sprite_width() / 2;
    if (x - half <= 0 || x + half >= 800) {
      // A negative speed runs backwards along the same direction.
      speed = -speed;
      // Flipped too, so a shot that turns mid-salvo resumes away from the edge.
      StoredSpeed = -StoredSpeed;
    }
    if (BurstTimer > 0) BurstTimer -= 1;
    if (req(BurstTimer, 0)) {
      if (req(ShotsFired, 0)) {
        speed = 0;
        if (objPlayer* kid = first<objPlayer>()) {
          // Taken once per salvo: all four shots, six steps apart, aim at this spot even if the
          // Kid moves.
          TargetX = kid->x;
          TargetY = kid->y;
        }
      }
      if (ShotsFired < 4) {
        buntoShot(x, y, -1, 1, 4, point_direction(x, y, TargetX, TargetY));
        ShotsFired += 1;
        BurstTimer = 6;
      }
      if (req(ShotsFired, 4)) {
        speed = StoredSpeed;
        BurstTimer = irandom_range(50, 100);
        ShotsFired = 0;
      }
    }
  }

  // Without Reversed the shot would turn again whenever it was over 150 pixels from its start.
  if (req(type, 3) && req(image_index, 6) && std::fabs(x - xstart) > 150 && req(Reversed, 0)) {
    direction = direction + 180;
    Reversed = 1;
  }
}

// The outside-view event, tested every step once the shot is old enough.
void objBunto_RainbowShot::ev_end_step() {
  if (!req(OutsideDestroy, 1)) return;
  double vl = view_xview[0], vt = view_yview[0], vr = vl + view_wview[0], vb = vt + view_hview[0];
  if (bbox_right() < vl || bbox_left() > vr || bbox_bottom() < vt || bbox_top() > vb) instance_destroy();
}

QLMR_REGISTER(objBunto_RainbowShot, d.sprite = sprBunto_RainbowShot; d.depth = 0;);
