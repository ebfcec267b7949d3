#pragma once
// Orbs: the boss ring's riders (two bullets each), the stairs' bobbing orbs that
// hold the barrier, the rising wobbling orbs of the spawner, the saucer's bullet
// orbs, and the ring controllers nothing places.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objSphere_Kuvo : public objPlayerKiller {
  QLMR_OBJECT(objSphere_Kuvo, objPlayerKiller, 35070)
 public:
  double tag = 0, m2d_carrier = engine::noone, m2d_x = 0, m2d_y = 0, followCarrier = 1, enableGravity = 0;
  double theGravity = 0.6, hp = 2, mortal = 1;
  double m2d_temp_array[2] = {0, 0};
  QLMR_VARS(tag, m2d_carrier, m2d_x, m2d_y, followCarrier, enableGravity, theGravity, hp, mortal, m2d_temp_array)
  void ev_create() override;
  void ev_step() override;
  void col_objBullet(objBullet& other);
};

class objSphere_Kuvo_Intro : public objSphere_Kuvo {
  QLMR_OBJECT(objSphere_Kuvo_Intro, objSphere_Kuvo, 35071)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
  void col_objBullet(objBullet& other);
};

class objSphere3_Kuvo : public objPlayerKiller {
  QLMR_OBJECT(objSphere3_Kuvo, objPlayerKiller, 35072)
 public:
  double size = 0.5, theSpeed = 1.5, animation_timer = 0, tag = 0;
  double m2d_carrier = engine::noone, m2d_x = 0, m2d_y = 0, followCarrier = 0, curve = 0;
  QLMR_VARS(size, theSpeed, animation_timer, tag, m2d_carrier, m2d_x, m2d_y, followCarrier, curve)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objSphere2_Kuvo : public objPlayerKiller {
  QLMR_OBJECT(objSphere2_Kuvo, objPlayerKiller, 35073)
 public:
  double scale = 0.25, theAngle = 0;
  QLMR_VARS(scale, theAngle)
  void ev_create() override;
  void ev_outside_room() override;
};

class objSphereSpawner_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSphereSpawner_Kuvo, engine::Instance, 35074)
 public:
  double timer = 0;
  QLMR_VARS(timer)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

class objSphereController_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSphereController_Kuvo, engine::Instance, 35075)
 public:
  double m2d_alpha = 0, m2d_alpha_delta = 0.33, m2d_radius_mult = 1, tag = 0, timer = 0, i = 0, a = engine::noone;
  QLMR_VARS(m2d_alpha, m2d_alpha_delta, m2d_radius_mult, tag, timer, i, a)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

class objSphereController2_Kuvo : public objSphereController_Kuvo {
  QLMR_OBJECT(objSphereController2_Kuvo, objSphereController_Kuvo, 35076)
 public:
  void ev_room_start() override;
  void ev_step() override;
};

class objCircle_Kuvo : public engine::Instance {
  QLMR_OBJECT(objCircle_Kuvo, engine::Instance, 35077)
 public:
  double center_x = 0, center_y = 0, i = 0, a = engine::noone;
  QLMR_VARS(center_x, center_y, i, a)
  void ev_create() override;
};

// The pattern scripts keep their cursors in the caller's `i`, `a` and `yy`;
// the object is the template argument, and each sets the instances' `tag`.
struct KuvoPatternCursor {
  double i = 0, a = engine::noone, yy = 0;
};

// A ring of `count` instances around (x, y), the first at `angle` degrees.
template <class T>
void scrCreateCircleTag_Kuvo(KuvoPatternCursor& self, double x, double y, double radius, double angle, double count,
                             double tag) {
  for (self.i = 0; self.i < count; self.i += 1) {
    double d = 360 / count * self.i + angle;
    T* made = engine::instance_create<T>(x + engine::lengthdir_x(radius, d), y + engine::lengthdir_y(radius, d));
    made->tag = tag;
    self.a = made->id;
  }
}

// A row every 32 + gap pixels from x while below 800; each new one re-aims every
// instance of T, those already in flight included.
template <class T>
void scrHorizontalLine_Kuvo(KuvoPatternCursor& self, double x, double y, double gap, double tag, double speed,
                            double direction, double angle) {
  for (self.yy = x; self.yy < 800; self.yy += 32 + gap) {
    engine::instance_create<T>(self.yy, y);
    engine::with<T>([&](T& t) {
      t.tag = tag;
      t.speed = speed;
      t.direction = direction;
      t.image_angle = angle;
    });
  }
}
