// The Kid's bullet and the bow.
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/objBlock.h"
#include "player/lookup.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"

using namespace engine;

void objBullet::ev_create() {
  double facing = 1;
  if (objPlayer* k = first<objPlayer>()) facing = k->xScale;
  hspeed = facing * 16;
  alarm[0] = 40;
  if (kid::isBedoRoom()) {
    int s = kid::asset("sprBedoBullet");
    if (s >= 0) sprite_index = s;
  }
  if (room == rMinigameFloor) depth -= 1;
}

void objBullet::ev_step() {
  const int family = objShootRefresher::kIndex;
  // The one-sided refreshers belong to one stage (-1 when not built in).
  int onlyRightward = kid::obj("objWexa_ShootRefresherR");
  int onlyLeftward = kid::obj("objWexa_ShootRefresherL");
  // Looks one step ahead, so a refresher reacts the step before the bullet reaches it.
  for (Instance* r : instances_of(family)) {
    if (destroyed()) return;
    if (r->destroyed() || !place_meeting(*this, x + hspeed, y, r->id)) continue;
    // Exact kinds: the left-facing one is a child of a right-facing one.
    if (onlyRightward >= 0 && r->object_index == onlyRightward && hspeed < 0) continue;
    if (onlyLeftward >= 0 && r->object_index == onlyLeftward && hspeed > 0) continue;
    r->event_user(0);
  }
}

void objBullet::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objBullet::col_destroy(Instance&) { instance_destroy(); }

void objBow::ev_user(int n) {
  if (n != 0) return;
  objPlayer* k = first<objPlayer>();
  if (!k) {
    instance_destroy();
    return;
  }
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

void objBow::ev_step() { ev_user(0); }

void objBow::ev_end_step() {
  if (!truth(global.delayBow)) ev_user(0);
}

QLMR_REGISTER(objBullet, d.sprite = sprBullet; d.depth = -1; d.solid = false;
              d.collide_index(objBlock::kIndex, &objBullet::col_destroy);
              d.collide_index(objSaveBlocker::kIndex, &objBullet::col_destroy););
QLMR_REGISTER(objBow, d.sprite = sprBow; d.depth = -11; d.persistent = true;);
