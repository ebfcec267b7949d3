// The second boss fight on small rooms of the fight's size: depth motion and
// projection, the ship's flight, charge and hearts, the hazards' one test at the
// ship's plane, and the boss's intro, hit window, star order and defeat.
#include <cmath>

#include "final/boss2/boss.h"
#include "final/boss2/color_effect.h"
#include "final/boss2/depth_orbs.h"
#include "final/boss2/hazards.h"
#include "final/boss2/rings.h"
#include "final/boss2/ship.h"
#include "final/boss2/star_projectiles.h"
#include "final/boss_attacks/orbs.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/save.h"
#include "player/objPlayer.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

// Steps the second boss fight and compares depth, timing and damage with exact values. Tests on
// the ship and on single projectiles use an empty 1200 by 912 room, whose centre 600, 456 is the
// point that projection draws towards; the derived fixture further down enters the real fight room
// and lets the intro run. Input goes through key presses on the global button settings, and
// outcomes such as deaths, the clear and attempts without a charge are read from global.
class FinalBoss2 : public gamefx::GameTest {
 protected:
  FinalBoss2() : GameTest("final_boss2") {}
  // An empty room of the fight's size, with whatever the test places.
  void startRoom(const std::function<void(RoomDef&)>& setup = {}) {
    global.gameStarted = 1;
    int r = fx::room("rFB2Test", [setup](RoomDef& d) {
      d.width = 1200;
      d.height = 912;
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  // The release comes after the last step, so the game first sees the key up in the step the
  // caller takes next.
  void hold(int key, int steps) {
    keyboard_key_press(key);
    fx::step(steps);
    keyboard_key_release(key);
  }
};

TEST_F(FinalBoss2, DepthMovesByWholeUnitsAndProjectsTowardsTheCentre) {
  struct Case {
    double zspeed;
    std::vector<double> zs;
  };
  // Whole units move and the rest is carried: 2.5 moves 2 and keeps 0.5, the next step makes 3, so
  // z reads 2, 5, 7, 10. Negative speeds are cut towards zero as well, giving -2 and then -5.
  for (const Case& c : {Case{2.5, {2, 5, 7, 10, 12, 15}}, Case{-2.5, {-2, -5, -7, -10}}, Case{-15, {-15, -30, -45}}}) {
    startRoom();
    auto* o = instance_create<objMirvoPseudo3D>(100, 100);
    o->zspeed = c.zspeed;
    for (double z : c.zs) {
      fx::step();
      EXPECT_EQ(o->z, z) << "zspeed " << c.zspeed;
    }
    if (c.zspeed == -15) {
      EXPECT_EQ(o->zspeed_remainder, 0);
    }
  }
  startRoom();
  auto* o = instance_create<objMirvoPseudo3D>(1000, 456);
  o->z = 100;
  fx::step();
  // The expected values fit a scale that halves per 100 units and an offset from the centre
  // multiplied by 0.3 + 0.7 * scale. At z 100 these are 0.5 and 0.65, so x 1000 draws at 860; at z
  // 500 they are 1/32 and 0.321875, so it draws at 728.75.
  EXPECT_NEAR(o->draw_xscale, 0.5, 1e-9);
  EXPECT_NEAR(o->draw_x, 600 + 400 * 0.65, 1e-9);
  EXPECT_NEAR(o->draw_alpha, 0.630, 1e-3);
  EXPECT_EQ(o->depth, 100);
  o->z = 500;
  fx::step();
  EXPECT_NEAR(o->draw_x, 728.75, 1e-9);
}

TEST_F(FinalBoss2, APassedObjectGoesAtMinus375AndAShotGoesInTheDistance) {
  startRoom();
  auto* o = instance_create<objMirvoPseudo3D>(600, 456);
  o->destroy_on_max_z = 1;
  o->zspeed = -5;
  double id = o->id;
  fx::step(74);  // z -370
  EXPECT_TRUE(fx::alive(id));
  fx::step(1);   // z -375
  EXPECT_FALSE(fx::alive(id));
  // A shot at 10 a step lasts to z 3330 and leaves no impact when it goes.
  auto* shot = instance_create<objMirvoFlyingPlayerBullet>(600, 456);
  shot->zspeed = 10;
  double sid = shot->id;
  fx::step(332);
  EXPECT_TRUE(fx::alive(sid));
  fx::step(1);
  EXPECT_FALSE(fx::alive(sid));
  EXPECT_EQ(instance_number<objMirvoParticle>(), 0);
}

TEST_F(FinalBoss2, TheShipFliesEightWaysAndStaysInTheRoom) {
  startRoom();
  auto* s = instance_create<objMirvoFlyingPlayer>(600, 456);
  keyboard_key_press(global.rightButton[0]);
  keyboard_key_press(global.downButton[0]);
  fx::step();
  // The diagonal covers 8 px in total: 8 / sqrt(2) = 5.657 on either axis.
  EXPECT_NEAR(s->x - 600, 5.657, 1e-3);
  EXPECT_NEAR(s->y - 456, 5.657, 1e-3);
  keyboard_key_press(global.leftButton[0]);
  double x = s->x;
  fx::step();
  EXPECT_EQ(s->x, x) << "left and right cancel";
  keyboard_key_release(global.leftButton[0]);
  // Right and down are still held. 200 steps are more than the 584 px to the right limit needs,
  // and the ship stops 16 px inside the room: 1200 - 16 and 912 - 16.
  fx::step(200);
  EXPECT_EQ(s->x, 1184);
  EXPECT_EQ(s->y, 896);
}

TEST_F(FinalBoss2, AFullChargeFiresTwelveAndTheCooldownHoldsTheNextShot) {
  startRoom();
  auto* s = instance_create<objMirvoFlyingPlayer>(600, 456);
  s->can_shoot = 1;
  fx::step(6);
  EXPECT_EQ(instance_number<objMirvoFlyingPlayerBullet>(), 1) << "auto-fire every 6 steps";
  with<objMirvoFlyingPlayerBullet>([](objMirvoFlyingPlayerBullet& b) { b.instance_destroy(); });
  fx::step();
  hold(global.jumpButton[0], 30);
  EXPECT_EQ(s->charge_t, 30);
  EXPECT_EQ(global.FB2AttemptsWithoutCharge, 0);
  fx::step();  // let go: the charged shot
  auto* shot = first<objMirvoFlyingPlayerBullet>();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->damage, 12);
  EXPECT_EQ(shot->image_xscale, 4);
  EXPECT_EQ(s->shoot_t, -24);
  // shoot_t was left at -24 and the next shot comes 24 steps later, four times the usual gap of 6.
  // The charged shot is still flying, so a count above one marks the new shot.
  int step_of_next = 0;
  for (int i = 1; i <= 30 && step_of_next == 0; i++) {
    fx::step();
    if (instance_number<objMirvoFlyingPlayerBullet>() > 1) step_of_next = i;
  }
  EXPECT_EQ(step_of_next, 24);
}

TEST_F(FinalBoss2, ThreeHitsEndTheShipAndTheKidDiesUnseenWhereItWas) {
  startRoom();
  auto* s = instance_create<objMirvoFlyingPlayer>(600, 456);
  double sid = s->id;
  auto* orb = instance_create<objMirvoFBPOrb>(600, 456);
  orb->speed = 0;
  orb->image_alpha = 0.95;
  fx::step();
  EXPECT_EQ(s->hp, 3) << "a killer at 0.95 is harmless";
  orb->image_alpha = 1;
  fx::step();
  EXPECT_EQ(s->hp, 2);
  // The resting orb overlaps the ship the whole time, so the hits are spaced by the
  // invulnerability alone: the second lands on the 80th step after the first, the third 80 steps
  // later.
  fx::step(79);
  EXPECT_EQ(s->hp, 2) << "80 steps of invulnerability";
  fx::step(1);
  EXPECT_EQ(s->hp, 1);
  fx::step(80);
  EXPECT_FALSE(fx::alive(sid));
  EXPECT_EQ(global.FB2AttemptsWithoutCharge, 1);
  EXPECT_EQ(global.death, 1);
}

TEST_F(FinalBoss2, AHazardTestsTheShipOnlyWhereItsDepthCrossesZero) {
  startRoom();
  auto* s = instance_create<objMirvoFlyingPlayer>(600, 456);
  s->hp_iframes = 1000;  // hearts and invulnerability do not protect from a hazard
  double sid = s->id;
  double orb = scrMirvoFB2P3DCurveOrb(600, 456, 201, 600, 456);
  int crossed = 0;
  for (int i = 1; i <= 60 && fx::alive(sid); i++) {
    // Once launched the orb comes 15 units nearer a step: 13 steps leave it at 201 - 195 = 6,
    // still in front, and the 14th takes it to -9, past zero. Steps 40 to 53 are those 14.
    fx::step();
    if (!fx::alive(sid)) crossed = i;
  }
  // Launched at its t 40, it reaches -9 on the 14th end step from there.
  EXPECT_EQ(crossed, 53);
  auto* o = static_cast<objMirvoFB2P3DCurveOrb*>(find_instance(orb));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->z, -9);

  // An impact orb ends (and bursts) in the end step it reaches the plane, then tests
  // its own mask at its room place: a pixel off the ship's hitbox, or unable to
  // kill, it leaves the ship alone.
  struct Case {
    double dx, can_kill;
    bool ends_ship;
  };
  // At 41 px to the side the orb's mask still touches the ship and at 42 it does not; the last
  // case sits right on the ship but has can_kill off.
  for (const Case& c : {Case{-41, 1, true}, Case{-42, 1, false}, Case{0, 0, false}}) {
    startRoom();
    auto* ship = instance_create<objMirvoFlyingPlayer>(600, 456);
    double ship_id = ship->id;
    auto* io = static_cast<objMirvoFB2P3DImpactOrb*>(find_instance(scrMirvoFB2P3DImpactOrb(600 + c.dx, 456, -10, 11)));
    io->can_kill = c.can_kill;
    double io_id = io->id;
    fx::step(99);
    EXPECT_TRUE(fx::alive(ship_id) && fx::alive(io_id)) << "dx " << c.dx;
    fx::step(1);
    EXPECT_FALSE(fx::alive(io_id)) << "dx " << c.dx;
    EXPECT_EQ(fx::alive(ship_id), !c.ends_ship) << "dx " << c.dx << " can_kill " << c.can_kill;
    EXPECT_EQ(instance_number<objMirvoFBPOrb>(), 11) << "the burst comes first either way";
  }
}

TEST_F(FinalBoss2, AnImpactOrbBurstsIntoItsRingUnlessItWasFading) {
  for (bool fading : {false, true}) {
    startRoom();
    double id = scrMirvoFB2P3DImpactOrb(300, 300, -10, 11);
    EXPECT_EQ(instance_number<objMirvoFB2CautionArea>(), 1);
    // Both ways take 100 steps in total. The fade is set with ten steps to go, so the orb still
    // ends on the same step but leaves no ring.
    if (fading) {
      fx::step(90);
      static_cast<objMirvoFB2P3DImpactOrb*>(find_instance(id))->fade_out = 1;
      fx::step(10);
    } else {
      fx::step(100);
    }
    EXPECT_FALSE(fx::alive(id));
    EXPECT_EQ(instance_number<objMirvoFBPOrb>(), fading ? 0 : 11) << (fading ? "fading" : "opaque");
  }
}

// How long each projectile lives: the rules that end it (or keep it) are easy to get
// wrong, and one that leaves too soon or never leaves changes the fight.
TEST_F(FinalBoss2, EachProjectileEndsOnTheStepItsRulesGive) {
  struct Case {
    const char* what;
    std::function<double()> make;
    int alive_after, gone_after;  // steps; gone_after 0: never gone
  };
  // Sets the fade before the object has taken a step, which is the early case the table wants. The
  // generic parameter lets it serve several object types, and the id is returned because the
  // object may be gone after one step.
  auto fading = [](auto* o) {
    o->fade_out = 1;
    return o->id;
  };
  // The wave orb covers 1800 px at 3 a step in 600 steps, from x -400 to 1400, across the 1200 px
  // room. The two green stars differ in their start height alone, which decides whether they show
  // in the view.
  const Case cases[] = {
      {"a wave orb made outside the room crosses it and goes at its travel distance",
       [] {
         auto* o = static_cast<objMirvoFB2P3DWaveOrb*>(find_instance(scrMirvoFB2P3DWaveOrb(-400, 456, 0, 0, 3)));
         o->travel_dist = 1800;
         return o->id;
       },
       599, 600},
      {"a green star that never shows in the view flies on past the room",
       [] {
         auto* g = instance_create<objMirvoFB2PGreenStar>(-100, 850);
         g->direction = 0;
         return g->id;
       },
       400, 0},
      {"a green star that crossed the view goes when it leaves the room",
       [] {
         auto* g = instance_create<objMirvoFB2PGreenStar>(-100, 300);
         g->direction = 0;
         return g->id;
       },
       50, 200},
      {"a wrapping squish orb told to fade before it showed",
       [&] { return fading(instance_create<objMirvoFB2PScreenWrapSquishOrb>(300, 300)); }, 0, 1},
      {"a wrapping squish orb wraps and never leaves by itself",
       [] { return instance_create<objMirvoFB2PScreenWrapSquishOrb>(300, 300)->id; }, 2000, 0},
      {"a circling orb told to fade before its second step",
       [&] { return fading(instance_create<objMirvoFB2PCirclingOrb>(600, 456)); }, 0, 1},
      {"a pull void told to fade before its first end step",
       [&] { return fading(instance_create<objMirvoFB2PPullVoid>(600, 456)); }, 0, 1},
      {"a speed ring bursts at its shrink length", [] { return scrMirvoFB2PSpeedRing(600, 456, 10, 350, 1, 0); },
       349, 350},
      {"a collapse ring collapses 60 steps after its orbs", [] { return scrMirvoFB2PCollapseRing(600, 456, 3, 1); },
       59, 60},
  };
  for (const Case& c : cases) {
    startRoom();
    double id = c.make();
    // With alive_after 0 the object is checked right after its creation, before a step has run.
    fx::step(c.alive_after);
    EXPECT_TRUE(fx::alive(id)) << c.what;
    if (c.gone_after > 0) {
      fx::step(c.gone_after - c.alive_after);
      EXPECT_FALSE(fx::alive(id)) << c.what;
    }
  }
}

// Uses the real fight room instead of an empty one. The boss is looked up afresh at each call, and
// the result is null when there is none, so the long loop below tests it before use.
class FinalBoss2Room : public FinalBoss2 {
 protected:
  objMirvoFinalBoss2* boss() { return first<objMirvoFinalBoss2>(); }
  void enter() {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(room_get_index("rFinalBoss2")));
  }
};

TEST_F(FinalBoss2Room, TheIntroHandsTheKidToTheShipAndTheFirstAttackStartsAtItsHundredAndFirstStep) {
  enter();
  ASSERT_EQ(instance_number<objPlayer>(), 1);
  fx::step(1);
  EXPECT_EQ(instance_number<objMirvoFlyingPlayer>(), 0);
  fx::step(1);
  EXPECT_EQ(instance_number<objPlayer>(), 0);
  EXPECT_EQ(instance_number<objMirvoFlyingPlayer>(), 1);
  // 2 + 148 steps bring the intro to its end at step 150 with the boss at depth 200; the first
  // attack starts 101 steps later, at step 251, which is why the next test begins with 251 steps.
  fx::step(148);
  EXPECT_EQ(boss()->z, 200);
  EXPECT_EQ(boss()->intro_cutscene_finished, 1);
  fx::step(100);
  EXPECT_EQ(boss()->is_attacking, 0);
  EXPECT_EQ(first<objMirvoFlyingPlayer>()->can_shoot, 0);
  fx::step(1);
  EXPECT_EQ(boss()->is_attacking, 1);
  EXPECT_EQ(boss()->t, 1) << "the script saw t 0";
  EXPECT_EQ(first<objMirvoFlyingPlayer>()->can_shoot, 1);
  EXPECT_EQ(boss()->shield_hp, 60);
}

TEST_F(FinalBoss2Room, AShotCountsOnlyInsideTheBossDepthWindow) {
  enter();
  fx::step(251);
  auto* b = boss();
  struct Case {
    double dz, damage, shield_before, shield_after;
    bool stopped;
  };
  // The window runs from the boss's depth to 5 units beyond it, both ends included: 5 counts, 5.1
  // and -1 do not. Damage above what is left takes the shield to 0 and not below, and a shield
  // already at 0 still stops the shot.
  for (const Case& c : {Case{0, 1, 60, 59, true}, Case{5, 1, 60, 59, true}, Case{5.1, 1, 60, 60, false},
                        Case{-1, 1, 60, 60, false}, Case{0, 12, 5, 0, true}, Case{0, 12, 0, 0, true}}) {
    b->shield_hp = c.shield_before;
    // The timer starts at 100 so that its reset to 0 by a hit can be seen.
    b->shield_t = 100;
    auto* shot = instance_create<objMirvoFlyingPlayerBullet>(b->x, b->y);
    shot->damage = c.damage;
    shot->z = b->z + c.dz;
    double id = shot->id;
    b->col_objMirvoFlyingPlayerBullet(*shot);
    EXPECT_EQ(b->shield_hp, c.shield_after) << "dz " << c.dz << " damage " << c.damage;
    EXPECT_EQ(!fx::alive(id) || shot->destroyed(), c.stopped) << "dz " << c.dz;
    if (c.stopped) {
      EXPECT_EQ(b->shield_t, 0);
    }
    if (!c.stopped) shot->instance_destroy();
  }
}

TEST_F(FinalBoss2Room, SixBrokenShieldsBeatTheBossEachStarOnceAndTheClearIsSaved) {
  enter();
  global.noDeath = 1;
  std::vector<double> order;
  // Emptying the shield by hand stands in for the shots that would break it. A star is noted when
  // it differs from the last one noted, so a star that came back later would lengthen the list and
  // fail the comparison with 0 to 5. The guard ends the loop if the fight stalls.
  for (int guard = 0; guard < 20000 && boss() && !truth(boss()->beaten); guard++) {
    if (truth(boss()->is_attacking) && boss()->shield_hp > 0) {
      if (order.empty() || order.back() != boss()->current_star) order.push_back(boss()->current_star);
      boss()->shield_hp = 0;
    }
    fx::step();
  }
  ASSERT_TRUE(boss() && truth(boss()->beaten));
  std::vector<double> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<double>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(global.gameClear, 1);
  EXPECT_EQ(global.noPause, 1);
  EXPECT_EQ(global.noRestart, 1);
  EXPECT_EQ(instance_number<objMirvoFB2DefeatCutsceneColorEffect>(), 1);
  EXPECT_EQ(first<objMirvoFlyingPlayer>()->frozen, 1);
  // From the 35th step after the defeat the view glides onto the boss for 30 steps, and stays.
  fx::step(63);
  // The glide covers steps 35 to 64 after the defeat: at 63 one step is still to go, and at 64 the
  // view is centred on the drawn boss.
  EXPECT_NE(view_xview[0], boss()->draw_x - view_wview[0] / 2) << "still gliding";
  fx::step(1);
  EXPECT_NEAR(view_xview[0], boss()->draw_x - view_wview[0] / 2, 1e-6);
  EXPECT_NEAR(view_yview[0], boss()->draw_y - view_hview[0] / 2, 1e-6);
  fx::step(20);
  EXPECT_NEAR(view_xview[0], boss()->draw_x - view_wview[0] / 2, 1e-6) << "the locked camera leaves it there";
  // The clear is in the save already, before the credits.
  std::string text;
  ASSERT_TRUE(read_file(data_path(frameSaveName(global.savenum)), text));
  double saved = frameDecodeSaveMap(text);
  EXPECT_EQ(frameMapNumber(saved, "saveGameClear", 0), 1);
  // The restart key works here too (it does not read noRestart): it reloads the last
  // save, and the clear stays in it.
  keyboard_key_press(global.restartButton[0]);
  fx::step();
  keyboard_key_release(global.restartButton[0]);
  fx::step();
  EXPECT_EQ(global.gameClear, 1);
  ASSERT_TRUE(read_file(data_path(frameSaveName(global.savenum)), text));
  EXPECT_EQ(frameMapNumber(frameDecodeSaveMap(text), "saveGameClear", 0), 1);
}

TEST_F(FinalBoss2Room, TheColourEffectWritesItsWordAndGoesToTheCreditsAtStepThousand) {
  enter();
  auto* fx_ = instance_create<objMirvoFB2DefeatCutsceneColorEffect>(0, 0);
  EXPECT_EQ(fx_->clear_string, "GAMECLEAR");
  // Four letters stand on the upper row and five on the lower, 130 px apart; both rows share the
  // middle x 395, from (200 + 590) / 2 and (135 + 655) / 2.
  const double xs[9] = {200, 330, 460, 590, 135, 265, 395, 525, 655};
  for (int i = 0; i < 9; i++) {
    EXPECT_EQ(fx_->letter_x[i], xs[i]);
    EXPECT_EQ(fx_->letter_y[i], i < 4 ? 200 : 400);
  }
  double id = fx_->id;
  fx::step(544);
  EXPECT_EQ(fx_->letter_index, 1) << "letter 0 at t 540, letter 1 at 545";
  fx::step(1);
  EXPECT_EQ(fx_->letter_index, 2);
  // The waits add up to 544 + 1 + 454 = 999 steps with the effect still alive; one more makes 1000
  // and changes the room.
  fx::step(1000 - 546);
  EXPECT_TRUE(fx::alive(id));
  fx::step(1);
  EXPECT_EQ(room, room_get_index("rCredits"));
}

}  // namespace
