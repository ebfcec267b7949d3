// The first boss fight's projectiles on small rooms: the orb's burst and its
// one sound, the beam's warning and shot, beam rows, and the shockwave's
// settling, slide and collapse.
#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/attacks/multi.h"
#include "final/boss_attacks/beam.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_attacks/shockwave.h"
#include "final/boss_phase1/camera.h"
#include "final/dark_clone.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

// Checks the timing and shape of the first boss's beams, shockwaves and orbs step by step in bare
// rooms. The tests start a room, make projectiles through their scripts, and compare positions,
// scales and counts after a known number of steps. The base room has no floor; the derived fixture
// further down adds one for the shockwaves, which look for ground when they are made. Kid deaths
// and sounds are read from global.death and the engine's voice list.
class FinalBoss1Projectiles : public gamefx::GameTest {
 protected:
  FinalBoss1Projectiles() : GameTest("final_boss1") {}
  void startRoom(const std::function<void(RoomDef&)>& setup = {}) {
    global.gameStarted = 1;
    int r = fx::room("rFB1Test", [setup](RoomDef& d) {
      d.width = 1600;
      d.height = 608;
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  static int voices(int snd) {
    int n = 0;
    for (const AudioVoice& v : audio_voices()) n += v.sound == snd;
    return n;
  }
  // A Kid who stands still where he is put.
  objPlayer* kidAt(double x, double y) {
    auto* k = instance_create<objPlayer>(x, y);
    k->frozen = 1;
    k->gravity = 0;
    return k;
  }
  static double kidDeaths() { return global.death; }
};

TEST_F(FinalBoss1Projectiles, ADefaultBeamWarnsTwentyNineStepsFiresOnTheThirtiethAndIsGoneOnTheThirtyEighth) {
  startRoom();
  auto* cam = instance_create<objMirvoFBCam>(0, 0);
  auto* b = static_cast<objMirvoFBPBeam*>(find_instance(scrFBPBeam(400, 300)));
  double id = b->id;
  auto* kid = kidAt(400, 300);
  for (int s = 1; s <= 29; s++) {
    fx::step();
    ASSERT_EQ(b->tell_finished, 0) << "step " << s;
    ASSERT_EQ(b->mask_index, sprMirvoNoMask);
  }
  EXPECT_EQ(kidDeaths(), 0) << "harmless over the Kid during the whole warning";
  EXPECT_NEAR(b->image_angle, 90, 1e-9);
  fx::step();  // 30: fires at the width of a beam with no size given: 90 px
  EXPECT_EQ(b->tell_finished, 1);
  EXPECT_EQ(b->image_alpha, 1);
  EXPECT_EQ(b->image_yscale, 1);
  EXPECT_EQ(voices(sndMirvoFBBeam), 1);
  EXPECT_EQ(cam->shake_dur, 0) << "no shake on the firing step";
  EXPECT_EQ(kidDeaths(), 1) << "deadly from the firing step";
  (void)kid;
  fx::step();  // 31: shakes, thins from 32 px
  EXPECT_EQ(cam->shake_dur, 15);
  EXPECT_EQ(cam->shake_y_dist, 8);
  // The width eases out over seven steps from 32 px: after the first, 32 / 90 * (1 - 0.2225) is
  // about 0.276, or 25 px; after the seventh the sine is 1 and the width is 0.
  EXPECT_NEAR(b->image_yscale, 32.0 / 90 * (1 - std::sin(1.0 / 7 * pi / 2)), 1e-9);
  fx::step(6);  // 37: zero width
  ASSERT_TRUE(fx::alive(id));
  EXPECT_NEAR(b->image_yscale, 0, 1e-9);
  fx::step();  // 38
  EXPECT_FALSE(fx::alive(id));
}

TEST_F(FinalBoss1Projectiles, ABeamTurnsAndSlidesOnlyDuringItsWarning) {
  struct Case {
    FBPBeamArgs a;
    double angle, x, steps_to_fire;
  };
  // Turn and slide run for the 29 warning steps and not on the firing step: 29 turns of 1 degree
  // give 29, and the slide ends at 400 + 100 * sin(87 degrees) = 499.86, just short of 500.
  const Case cases[] = {
      {{.size = 64, .angle = 0, .angle_incr = 1}, 29, 400, 30},
      {{.travel_dist_x = 100}, 90, 400 + 100 * std::sin(29.0 / 30 * pi / 2), 30},
      {{.tell_dur = 1}, 90, 400, 1},
  };
  for (const Case& c : cases) {
    startRoom();
    auto* b = static_cast<objMirvoFBPBeam*>(find_instance(scrFBPBeam(400, 300, c.a)));
    fx::step(static_cast<int>(c.steps_to_fire) - 1);
    EXPECT_EQ(b->tell_finished, 0);
    fx::step();
    EXPECT_EQ(b->tell_finished, 1);
    EXPECT_NEAR(b->image_angle, c.angle, 1e-9);
    EXPECT_NEAR(b->x, c.x, 1e-9);
    fx::step(3);
    EXPECT_NEAR(b->image_angle, c.angle, 1e-9) << "a fired beam no longer turns";
  }
}

TEST_F(FinalBoss1Projectiles, BeamsFiringTogetherPlayOneSoundAndAZeroFireTimeEndsWithoutAShake) {
  startRoom();
  auto* cam = instance_create<objMirvoFBCam>(0, 0);
  for (int i = 0; i < 5; i++) scrFBPBeam(100 + 100 * i, 300, {.fire_dur = 0});
  fx::step(30);
  EXPECT_EQ(instance_number<objMirvoFBPBeam>(), 5);
  EXPECT_EQ(voices(sndMirvoFBBeam), 1);
  // The shake belongs to the step after firing, and a beam with no fire time is gone by then.
  fx::step();
  EXPECT_EQ(instance_number<objMirvoFBPBeam>(), 0);
  EXPECT_EQ(cam->shake_dur, 0);
}

TEST_F(FinalBoss1Projectiles, ABeamRowStartsCountHalvesOfASpacingBackAndIsNotCentred) {
  struct Case {
    double count, vertical;
    std::vector<double> at;
  };
  // The first beam stands count * spacing / 2 before the given point: 400 - 4 * 64 / 2 = 272, or
  // 300 - 3 * 64 / 2 = 204 in the vertical row. So the row's middle lies half a spacing short of
  // the point. A single beam is the exception and stays at 400, not 368.
  const Case cases[] = {
      {4, 0, {272, 336, 400, 464}},
      {5, 0, {240, 304, 368, 432, 496}},
      {1, 0, {400}},
      {3, 1, {204, 268, 332}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    startRoom();
    audio_stop_all();
    scrFBASMultiBeam(400, 300, c.count, 64, c.vertical);
    std::vector<double> at;
    with<objMirvoFBPBeam>([&](objMirvoFBPBeam& b) {
      at.push_back(truth(c.vertical) ? b.y : b.x);
      EXPECT_EQ(b.image_angle, 90) << "left-out values keep the beam's defaults";
      EXPECT_EQ(b.tell_dur, 30);
    });
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at, c.at) << "count " << c.count;
    EXPECT_EQ(voices(sndMirvoFBMultiBeamIndicators), 1) << "one warning, even for no beam";
  }
  startRoom();
  scrFBASMultiBeam(400, 300, 2, 64, 0, {.size = 45, .angle = 0});
  with<objMirvoFBPBeam>([&](objMirvoFBPBeam& b) {
    EXPECT_EQ(b.size, 45);
    // The scale is the size over 90 px, the width of the default beam.
    EXPECT_EQ(b.image_yscale, 0.5);
    EXPECT_EQ(b.image_angle, 0);
  });
}

// Adds a floor that ends at x 1024, short of the room's 1600, so a wave can run out of ground.
// Pointers from waves() come in instance order, and the tests rely on the left wave being first;
// they hold good while those waves live.
class FinalBoss1Shockwave : public FinalBoss1Projectiles {
 protected:
  // A floor whose top is at y 512 from x 0 to 1024.
  void floorRoom(const std::function<void(RoomDef&)>& more = {}) {
    startRoom([more](RoomDef& d) {
      for (int x = 0; x < 1024; x += 32) d.place<objBlock>(x, 512);
      if (more) more(d);
    });
  }
  std::vector<objMirvoFBPShockwave*> waves() {
    std::vector<objMirvoFBPShockwave*> v;
    with<objMirvoFBPShockwave>([&](objMirvoFBPShockwave& w) { v.push_back(&w); });
    return v;
  }
};

TEST_F(FinalBoss1Shockwave, APairSlidesOutEasingAndTheLeftWaveComesFirst) {
  floorRoom();
  scrFBPShockwave(500, 480);
  auto w = waves();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_LT(w[0]->id, w[1]->id);
  EXPECT_EQ(w[0]->travel_dist, -96);
  EXPECT_EQ(w[0]->image_xscale, -1);
  EXPECT_EQ(w[1]->travel_dist, 96);
  // The offsets follow 96 * (1 - (1 - n / 10)^3): step 1 gives 96 * 0.271 = 26.0, step 5 gives 96
  // * 0.875 = 84, and step 10 the full 96. They are rounded to one decimal, hence the tolerance of
  // 0.05.
  const double offsets[] = {26.0, 46.8, 63.1, 75.3, 84.0, 89.9, 93.4, 95.2, 95.9, 96};
  for (double off : offsets) {
    fx::step();
    EXPECT_NEAR(w[0]->x, 500 - off, 0.05);
    EXPECT_NEAR(w[1]->x, 500 + off, 0.05);
  }
  EXPECT_EQ(w[0]->y, w[1]->y);
}

TEST_F(FinalBoss1Shockwave, AWaveSettlesOntoTheFloorUnlessTheDarkCloneIsThere) {
  struct Case {
    double y;
    bool clone;
    double settled;
  };
  // The mask reaches 1 px above the origin: standing on a top at 512 puts the
  // origin at 512, overlapping one pixel down puts it at 513.
  const Case cases[] = {{400, false, 513}, {530, false, 512}, {400, true, 400}};
  // Settling happens while the script makes the waves, so y is final before a single step, and the
  // clone is placed with the room so that it exists by then. A start inside the floor moves up
  // instead, from 530 to 512.
  for (const Case& c : cases) {
    floorRoom([&](RoomDef& d) {
      if (c.clone) d.place<objMirvoDarkClone>(10, 10);
    });
    scrFBPShockwave(500, c.y);
    for (auto* w : waves()) EXPECT_EQ(w->y, c.settled) << "from y " << c.y;
  }
}

TEST_F(FinalBoss1Shockwave, WithNoFloorBelowTheSinkingStopsAtTheRoomBottom) {
  startRoom();
  scrFBPShockwave(500, 100);
  for (auto* w : waves()) EXPECT_EQ(w->y, room_height);
}

TEST_F(FinalBoss1Shockwave, AWaveStopsAtTheFloorsEndAndCollapsesInSixSteps) {
  floorRoom();
  auto w = (scrFBPShockwave(980, 480), waves());
  objMirvoFBPShockwave* right = w[1];
  double id = right->id;
  fx::step();
  // 980 + 26 = 1006: 40 px ahead is past the floor's end at 1024.
  EXPECT_EQ(right->t, right->travel_dur);
  double stop = right->x;
  for (int s = 1; s <= 5; s++) {
    // A collapse step multiplies the scale by 0.65: five steps leave 0.116, and the sixth, which
    // would give 0.075, removes the wave.
    fx::step();
    ASSERT_TRUE(fx::alive(id)) << "collapse step " << s;
    EXPECT_NEAR(right->image_xscale, std::pow(0.65, s), 1e-9);
    EXPECT_EQ(right->image_yscale, std::fabs(right->image_xscale));
    EXPECT_EQ(right->x, stop);
  }
  fx::step();
  EXPECT_FALSE(fx::alive(id));
}

TEST_F(FinalBoss1Shockwave, AZeroTravelTimeCollapsesAtOnceWithoutAfterimages) {
  floorRoom();
  scrFBPShockwave(500, 480, 96, 0);
  int before = instance_number<objMirvoParticle>();
  // With no travel time the first step is already the first collapse step, so the scale is 0.65
  // and the particle count has not grown.
  fx::step();
  EXPECT_EQ(instance_number<objMirvoParticle>(), before);
  for (auto* w : waves()) EXPECT_NEAR(std::fabs(w->image_xscale), 0.65, 1e-9);
}

TEST_F(FinalBoss1Shockwave, AWaveKillsTheKidItRunsInto) {
  floorRoom();
  kidAt(560, 496);
  scrFBPShockwave(500, 480);
  fx::step(4);
  EXPECT_EQ(kidDeaths(), 1);
}

TEST_F(FinalBoss1Projectiles, AnExplosionMakesAFlashAndTheWholePartOfItsSparkCount) {
  struct Case {
    double sparks;
    int particles;
  };
  // One flash plus the whole part of the spark count: 6.7 gives 1 + 6 = 7, 0.9 gives 1, and a
  // negative count adds nothing.
  const Case cases[] = {{6, 7}, {6.7, 7}, {0, 1}, {0.9, 1}, {-2, 1}};
  for (const Case& c : cases) {
    startRoom();
    auto* at = kidAt(300, 200);
    int before = instance_number<objMirvoParticle>();
    scrFBPExplosionParticles(*at, sprMirvoFBPOrb, 7, 1.4, -0.1, 1, 1, c.sparks, 10, 4, -0.4, 10);
    EXPECT_EQ(instance_number<objMirvoParticle>(), before + c.particles) << "sparks " << c.sparks;
  }
}

TEST_F(FinalBoss1Projectiles, OrbsBurstingTogetherPlayOneSoundAndOrbsLeavingTheRoomBurstNot) {
  startRoom();
  for (int i = 0; i < 20; i++) scrFBPOrb(400 + i, 300, {.speed = 0});
  fx::step();
  int before = instance_number<objMirvoParticle>();
  with<objMirvoFBPOrb>([](objMirvoFBPOrb& o) { o.instance_destroy(); });
  EXPECT_EQ(voices(sndMirvoFBOrbExplosion), 1);
  EXPECT_EQ(instance_number<objMirvoParticle>(), before + 20 * 7) << "a flash and six sparks each";
  fx::step();
  audio_stop_all();
  // Three steps of 40 px would take the orb from 1590 to 1710, outside the 1600 px room. It has to
  // go without the burst sound, which is why the voices were stopped just before.
  scrFBPOrb(1590, 300, {.direction = 0, .speed = 40});
  fx::step(3);
  EXPECT_EQ(instance_number<objMirvoFBPOrb>(), 0);
  EXPECT_EQ(voices(sndMirvoFBOrbExplosion), 0);
}

}  // namespace
