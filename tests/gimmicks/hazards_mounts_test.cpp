// Yoshi, the hazards that treat a rider differently, and the gimmicks that
// stand in for the Kid or change the room around him.
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "gimmicks/field_camera.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/field_water.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_chomp.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/objBlock.h"
#include "hazards_fixture.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

// Starts a room with a floor and the Kid standing on it: 25 blocks of 32 pixels cover 800, and his
// y of 343 puts him on their top at 352. `more` adds to the same room after him. Once he dies or
// is replaced the pointer must not be used, so tests then ask the engine whether a Kid exists.
objPlayer* kid_on_floor(const std::function<void(RoomDef&)>& more = {}) {
  hz::start([more](RoomDef& r) {
    for (int i = 0; i < 25; ++i) r.place<objBlock>(i * 32, 352);
    r.place<objPlayer>(200, 343);
    if (more) more(r);
  });
  global.gameStarted = 1;
  return first<objPlayer>();
}

class Yoshi : public hz::Test {};

TEST_F(Yoshi, MountOnlyWhenFallingOntoIt) {
  objPlayer* kid = kid_on_floor();
  auto* y = hz::make<objYoshi>(200, 352);
  kid->vspeed = -2;
  // The handler is called directly, so the refusals do not depend on an overlap: first a rising
  // Kid, then a falling one with `dotkid` set. The third call keeps the fall of 2 and changes only
  // that flag.
  y->col_objPlayer(*kid);
  EXPECT_FALSE(instance_exists<objYoshiControl>());
  global.dotkid = 1;
  kid->vspeed = 2;
  y->col_objPlayer(*kid);
  EXPECT_FALSE(instance_exists<objYoshiControl>());
  global.dotkid = 0;
  y->col_objPlayer(*kid);
  EXPECT_TRUE(instance_exists<objYoshiControl>());
  EXPECT_TRUE(y->destroyed());
  auto* second = hz::make<objYoshi>(300, 352);
  second->col_objPlayer(*kid);
  EXPECT_FALSE(second->destroyed());
  EXPECT_EQ(instance_number<objYoshiControl>(), 1);
}

TEST_F(Yoshi, RidingSetsTheKidsValuesAndVModeEndsIt) {
  objPlayer* kid = kid_on_floor();
  hz::make<objYoshiControl>(0, 0);
  fx::step();
  EXPECT_EQ(kid->maxSpeed, 4);
  EXPECT_EQ(kid->maxVspeed, 11);
  EXPECT_EQ(kid->jump, 11);
  EXPECT_EQ(kid->mask_index, sprYoshiMask);
  // The control writes its values onto the Kid himself, so the end of the ride has to put back all
  // four, the normal mask included; otherwise he would keep Yoshi's jump of 11.
  global.playerV = 1;
  fx::step();
  EXPECT_FALSE(instance_exists<objYoshiControl>());
  EXPECT_EQ(kid->maxSpeed, 3);
  EXPECT_EQ(kid->jump, 8.5);
  EXPECT_EQ(kid->maxVspeed, 9);
  EXPECT_EQ(kid->mask_index, sprPlayerMask);
}

TEST_F(Yoshi, AHitCostsYoshiThenTheIframesThenTheKid) {
  objPlayer* kid = kid_on_floor();
  hz::make<objYoshiControl>(0, 0);
  fx::step();
  auto* saw = hz::make<objSaw>(600, 100);
  // At y 343 the Kid is far below the saw at 100, so the contact is a hit and not the bounce a
  // rider gets from above.
  saw->col_objPlayer(*kid);  // from the side
  EXPECT_TRUE(instance_exists<objPlayer>());
  EXPECT_FALSE(instance_exists<objYoshiControl>());
  EXPECT_EQ(instance_number<objYoshiLost>(), 1);
  // No step has run since the first hit, so his iframes still hold; clearing them by hand below
  // leaves nothing between him and the next hit.
  saw->col_objPlayer(*kid);
  EXPECT_TRUE(instance_exists<objPlayer>());
  kid->iframes = 0;
  saw->col_objPlayer(*kid);
  EXPECT_FALSE(instance_exists<objPlayer>());
}

TEST_F(Yoshi, SawBouncesARiderFromAbove) {
  objPlayer* kid = kid_on_floor();
  hz::make<objYoshiControl>(0, 0);
  auto* saw = hz::make<objSaw>(200, 400);
  kid->y = 398;
  saw->col_objPlayer(*kid);
  EXPECT_EQ(kid->vspeed, -5);
  EXPECT_TRUE(instance_exists<objYoshiControl>());
}

TEST_F(Yoshi, MuncherCarriesABlockWhileYoshiIsRidden) {
  kid_on_floor([](RoomDef& r) { r.place<objMuncher>(500, 320); });
  auto* m = first<objMuncher>();
  // Taken after the room start, so the floor's own blocks are in it and the checks look at the one
  // block the muncher adds and removes.
  int blocks = instance_number<objBlock>();
  fx::step();
  EXPECT_EQ(m->sol, 0);
  auto* ctl = hz::make<objYoshiControl>(0, 0);
  fx::step();
  EXPECT_EQ(m->sol, 1);
  EXPECT_EQ(instance_number<objBlock>(), blocks + 1);
  Instance* b = find_instance(m->a);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->y, 319);
  ctl->instance_destroy();
  fx::step();
  EXPECT_EQ(m->sol, 0);
  EXPECT_EQ(instance_number<objBlock>(), blocks);
}

TEST_F(Yoshi, AbandonedYoshiTipsOverAndBloodGoesWithTheThird) {
  hz::start([](RoomDef& r) {
    for (int i = 0; i < 25; ++i) r.place<objBlock>(i * 32, 352);
  });
  auto* d = hz::make<objYoshiDead>(200, 300);
  fx::step(60);
  EXPECT_EQ(d->angle, -20);
  // At rest on the floor (settling may leave its last row in the floor's first).
  double rest = d->y;
  fx::step(5);
  EXPECT_EQ(d->y, rest);
  EXPECT_GE(d->bbox_bottom(), 351);
  EXPECT_LE(d->bbox_bottom(), 352);
  EXPECT_GT(instance_number<objBlood>(), 0);
  int first_blood = instance_number<objBlood>();
  hz::make<objYoshiDead>(300, 300);
  fx::step(20);
  hz::make<objYoshiDead>(400, 300);
  fx::step(20);
  EXPECT_GT(instance_number<objBlood>(), first_blood);
  // No step follows, so the counting and the removal have to happen as this Yoshi is created. It
  // is the third after the first one, which takes the oldest drops to their limit.
  hz::make<objYoshiDead>(500, 300);
  // The first Yoshi's drops have now been counted three times.
  auto drops = instances_of(objBlood::kIndex);
  ASSERT_GT(drops.size(), static_cast<size_t>(first_blood));
  for (Instance* b : drops) EXPECT_LT(static_cast<objBlood*>(b)->gribSpawnNum, 3);
}

class Chomp : public hz::Test {};

TEST_F(Chomp, BitesTheKidStandingOnItAndReArms) {
  hz::start([](RoomDef& r) {
    r.place<objChompTrap>(160, 352);
    r.place<objPlayer>(180, 343);
  });
  global.gameStarted = 1;
  fx::step();
  ASSERT_EQ(instance_number<objChompy>(), 1);
  auto* trap = first<objChompTrap>();
  // The trap holds the id of its jaws while they are out; back at 0 it is ready to bite again.
  EXPECT_EQ(trap->trap, first<objChompy>()->id);
  fx::step(3);
  EXPECT_FALSE(instance_exists<objPlayer>());
  fx::step(20);
  EXPECT_EQ(instance_number<objChompy>(), 0);
  EXPECT_EQ(trap->trap, 0);
}

class Camera : public hz::Test {};

TEST_F(Camera, ShotCameraLeavesOneStatueThatTurnsSolidOnceLeft) {
  objPlayer* kid = kid_on_floor();
  auto* cam = hz::make<objCameraGimmick>(500, 100);
  auto* b1 = hz::make<objBullet>(500, 100);
  cam->col_objBullet(*b1);
  EXPECT_TRUE(b1->destroyed());
  ASSERT_EQ(instance_number<objCameraStatue>(), 1);
  auto* s = first<objCameraStatue>();
  // The statue appears where the Kid is, so it stays passable until he leaves; a solid one would
  // hold him inside.
  EXPECT_FALSE(s->solid);
  EXPECT_EQ(s->image_alpha, 0.5);
  EXPECT_EQ(s->image_blend, c_black);
  auto* b2 = hz::make<objBullet>(500, 100);
  cam->col_objBullet(*b2);
  EXPECT_FALSE(b2->destroyed());
  EXPECT_EQ(instance_number<objCameraStatue>(), 1);
  kid->x = 400;
  // The rise starts at 5.75 and loses 0.25 a step, 23 values that average 3: 23 * 3 = 69 pixels.
  // Thirty steps leave seven spare to show that it then stays put.
  fx::step(30);
  EXPECT_TRUE(s->solid);
  EXPECT_EQ(s->image_alpha, 1);
  EXPECT_EQ(s->vspeed, 0);
  EXPECT_NEAR(s->y, 343 - 69, 1e-9);  // 5.75 + 5.5 + ... + 0.25
  EXPECT_FALSE(instance_exists<objCameraGimmick>());
}

class RotatingRoom : public hz::Test {};

TEST_F(RotatingRoom, HalfTurnReplacesTheKidAndFlipsGravity) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) { r.place<objRotateKidDown>(600, 0); });
  auto* arrow = first<objRotateKidDown>();
  // From here `kid` is gone: a transition object stands in for him while the view turns, and a new
  // Kid appears when it ends.
  arrow->col_objPlayer(*kid);
  EXPECT_FALSE(instance_exists<objPlayer>());
  ASSERT_TRUE(instance_exists<objSpinTransitionPlayer>());
  int steps = 0;
  while (!instance_exists<objPlayer>() && steps < 100) {
    if (steps == 32) hz::tap(global.jumpButton[0]);  // in the last 40 degrees, held
    else fx::step();
    ++steps;
  }
  EXPECT_EQ(steps, 37);
  EXPECT_EQ(view_angle[0], 180);
  EXPECT_EQ(global.grav, -1);
  EXPECT_EQ(global.invertControls, 1);
  EXPECT_FALSE(instance_exists<objSpinTransitionPlayer>());
  EXPECT_EQ(arrow->spin, 0);
}

TEST_F(RotatingRoom, WrongGravityDoesNothing) {
  objPlayer* kid = kid_on_floor();
  hz::make<objRotateKidUp>(0, 0)->col_objPlayer(*kid);
  EXPECT_TRUE(instance_exists<objPlayer>());
  EXPECT_FALSE(instance_exists<objSpinTransitionPlayer>());
}

class ScreenWrap : public hz::Test {};

TEST_F(ScreenWrap, FullWrapCarriesKidAndBulletsAcrossTheView) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) { r.place<objScreenWrapFull>(0, 0); });
  EXPECT_EQ(global.edgeDeath, 0);
  view_xview[0] = 0;
  view_yview[0] = 0;
  view_wview[0] = 800;
  view_hview[0] = 608;
  auto* b = hz::make<objBullet>(798, 100);
  b->hspeed = 5;
  kid->y = 100;  // in the air, clear of the floor
  kid->x = 800;
  // The end step is called alone, so no movement or gravity shifts the positions just set. An x of
  // 800 is already outside the 800-wide view and becomes 0.
  first<objScreenWrapFull>()->ev_end_step();
  EXPECT_EQ(kid->x, 0);
  kid->x = -0.5;
  b->x = 803;
  first<objScreenWrapFull>()->ev_end_step();
  // The view's width is added or taken away, with no clamping to an edge, so the distance past it
  // is kept: -0.5 + 800 = 799.5 and 803 - 800 = 3.
  EXPECT_EQ(kid->x, 799.5);
  EXPECT_EQ(b->x, 3);
  first<objScreenWrapFull>()->ev_room_end();
  EXPECT_EQ(global.edgeDeath, 1);
}

TEST_F(ScreenWrap, StripBringsTheKidBackAtTheTop) {
  objPlayer* kid = kid_on_floor();
  auto* strip = hz::make<objScreenWrap>(0, 608);
  kid->y = 620;
  kid->pet_y = 600;
  strip->col_objPlayer(*kid);
  // Both values drop by the strip's 608, so `pet_y` stays 20 less than the Kid's y: 620 - 608 = 12
  // and 600 - 608 = -8.
  EXPECT_EQ(kid->y, 12);
  EXPECT_EQ(kid->pet_y, -8);
  kid->x = 800;  // on the edge counts as inside
  kid->y = 300;
  strip->col_objPlayer(*kid);
  EXPECT_EQ(kid->x, 800);
}

class Pastel : public hz::Test {};

TEST_F(Pastel, GreenWaterDissolvesBlocksUntilItPasses) {
  hz::start([](RoomDef& r) {
    r.place<objBlock>(200, 200);
    r.place<objPlatform>(200, 264);
    r.place<objPastelGreenRight>(136, 200);
  });
  int blocks = instance_number<objBlock>();
  auto* emitter = first<objPastelGreenRight>();
  auto* bullet = hz::make<objBullet>(140, 210);
  emitter->col_objBullet(*bullet);
  EXPECT_TRUE(bullet->destroyed());
  ASSERT_EQ(instance_number<objPastelGreenWater>(), 1);
  auto* w = first<objPastelGreenWater>();
  EXPECT_EQ(w->hspeed, 2);
  // At 2 pixels a step this is 40 pixels. A placeholder takes the block's place while the water is
  // over it, and the block returns once the water is past.
  fx::step(20);  // reaches the block at 200
  EXPECT_EQ(instance_number<objPlaceholderBlock>(), 1);
  EXPECT_EQ(instance_number<objBlock>(), blocks - 1);
  fx::step(40);  // and leaves it behind
  EXPECT_EQ(instance_number<objPlaceholderBlock>(), 0);
  EXPECT_EQ(instance_number<objBlock>(), blocks);
  EXPECT_EQ(instance_number<objPlatform>(), 1);  // a plain platform is never taken
}

TEST_F(Pastel, BlackSpikeGlidesAwayAndStopsAtABlock) {
  hz::start([](RoomDef& r) {
    r.place<objPastelBlackUp>(100, 300);
    r.place<objBlock>(200, 300);
  });
  auto* s = first<objPastelBlackUp>();
  // Left of the spike and flying right, so the spike is pushed right. It stops flush with the
  // block at 200, its own right edge on pixel 199.
  auto* bullet = hz::make<objBullet>(90, 310);
  bullet->hspeed = 8;
  s->col_objBullet(*bullet);
  EXPECT_EQ(s->moving, 1);
  fx::step(60);
  EXPECT_EQ(s->moving, 0);
  EXPECT_EQ(s->bbox_right(), 199);
  auto* again = hz::make<objBullet>(90, 310);
  again->hspeed = 8;
  s->col_objBullet(*again);  // a block within 2 pixels: stays
  EXPECT_EQ(s->moving, 0);
}

TEST_F(Pastel, BlueEmitterPoursWaterAndMayVanish) {
  hz::start();
  auto* e = hz::make<objPastelBlueUp>(100, 300);
  e->waterXScale = 2;
  e->destroy = 1;
  // The bullet is far from the emitter, as just the handler's effect counts. No step runs
  // afterwards, so the water is seen with its starting values.
  e->col_objBullet(*hz::make<objBullet>(0, 0));
  auto* w = first<objWater2>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->vspeed, -2);
  EXPECT_EQ(w->image_xscale, 2);
  EXPECT_TRUE(e->destroyed());
}

}  // namespace
