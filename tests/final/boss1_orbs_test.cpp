// The first boss fight's orbs and stars on small rooms: the fading orbs' late
// kill, the armed orb's payload, the bouncing star, and the black orbs' ground
// burst.
#include <algorithm>
#include <cmath>

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/boss_attacks/beam.h"
#include "final/boss_attacks/black_orbs.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_attacks/shockwave.h"
#include "final/boss_attacks/star_bounce.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "tests/game_fixture.h"

using namespace engine;

namespace {

// Drives the first boss's orbs and stars in a small room and reads the results back from the
// engine. The tests start the room first, which also clears what an earlier case left behind, then
// create projectiles through their scripts or directly, step the game, and look at counts,
// positions and playing voices. An id is kept beside the pointer where a projectile may end,
// because the pointer must not be read after that.
class FinalBoss1Orbs : public gamefx::GameTest {
 protected:
  FinalBoss1Orbs() : GameTest("final_boss1_orbs") {}
  // 1600 x 608 with a floor whose top is at y 512.
  void floorRoom(const std::function<void(RoomDef&)>& more = {}) {
    global.gameStarted = 1;
    int r = fx::room("rFB1OrbTest", [more](RoomDef& d) {
      d.width = 1600;
      d.height = 608;
      for (int x = 0; x < 1600; x += 32) d.place<objBlock>(x, 512);
      if (more) more(d);
    });
    ASSERT_TRUE(fx::start(r));
    audio_stop_all();
  }
  objPlayer* kidAt(double x, double y) {
    auto* k = instance_create<objPlayer>(x, y);
    k->frozen = 1;
    k->gravity = 0;
    return k;
  }
  static int voices(int snd) {
    int n = 0;
    for (const AudioVoice& v : audio_voices()) n += v.sound == snd;
    return n;
  }
};

TEST_F(FinalBoss1Orbs, FadingOrbsKillOnlyOnceAboveNinetyPercentAndTheirOwnMakerSetsThemUp) {
  struct Case {
    const char* what;
    std::function<double()> make;
  };
  const Case cases[] = {
      {"fade orb", [] { return scrFBPFadeOrb(300, 300, {.speed = 0}); }},
      {"fade-beam orb", [] { return scrFBPFadeBeamOrb(300, 300, {.speed = 0}); }},
  };
  for (const Case& c : cases) {
    floorRoom();
    auto* kid = kidAt(300, 300);
    fx::step(30);  // he settles on the floor
    global.death = 0;
    double id = c.make();
    auto* orb = find_instance(id);
    // The orb is moved to where the kid is after his 30 steps, so the overlap holds wherever he
    // came to rest.
    orb->x = kid->x;
    orb->y = kid->y;
    // Alpha grows by 0.025 a step: 36 steps give 0.9, which does not kill yet, and the 37th gives
    // 0.925, which does.
    fx::step(36);
    EXPECT_EQ(global.death, 0) << c.what << " at alpha 0.9";
    fx::step();
    EXPECT_EQ(global.death, 1) << c.what << " at alpha 0.925";
    EXPECT_FALSE(object_is_ancestor(find_instance(id)->object_index, objPlayerKiller::kIndex)) << c.what;
  }
}

TEST_F(FinalBoss1Orbs, AnArmedOrbLeavesItsPayloadOnTheFirstBlockAndAnUnarmedOnePassesThrough) {
  struct Case {
    double obj;
    int payloads;
    bool bursts;
  };
  const Case cases[] = {
      {static_cast<double>(objMirvoFBPOrb::kIndex), 1, true},
      {-1, 0, false},  // unarmed: through the floor
      {-7, 0, true},   // armed with no object: bursts, leaves nothing
  };
  for (const Case& c : cases) {
    floorRoom();
    double id = scrFBPOrbWithObj(800, 400, c.obj, NAN, {.speed = 0});
    auto* o = static_cast<objMirvoFBPOrbWithObj*>(find_instance(id));
    o->direction = 270;
    o->speed = 8;
    int before = instance_number<objMirvoFBPOrb>();
    // At 8 px a step, 20 steps carry an unhindered orb from y 400 to 560, well past the floor's
    // top at 512.
    fx::step(20);
    EXPECT_EQ(instance_number<objMirvoFBPOrb>() - before, c.payloads) << "object " << c.obj;
    // This demands that a bursting orb is gone and passes by itself for the unarmed one, which the
    // block below checks.
    EXPECT_EQ(!fx::alive(id) || !c.bursts, true) << "object " << c.obj;
    if (!c.bursts) {
      EXPECT_TRUE(fx::alive(id));
      EXPECT_GT(o->y, 520);
    }
  }
}

TEST_F(FinalBoss1Orbs, AStarBouncesOnlyWhileFallingAndAsItsVariablesSay) {
  struct Case {
    FBPBounceArgs a;
    double vspeed_after, hspeed_after;
    int bounces;
  };
  // NAN skips the vertical check. In the last case the kick of 6 and the sideways 2 make a speed
  // of 6.32, turned to 90 degrees: vspeed is -6.32, then -6.12 once gravity is added, and hspeed
  // is 0.
  const Case cases[] = {
      {{.direction = 0, .speed = 2}, NAN, 2, 1},  // reflected fall, then through the floor
      // Seen after the step's gravity (0.2) is applied.
      {{.direction = 0, .speed = 2, .bounce_count = 3, .bounce_pow = 6}, -6 + 0.2, 2, 3},
      // Turned straight up at the speed it had: sqrt(6 * 6 + 2 * 2).
      {{.direction = 0, .speed = 2, .bounce_count = 2, .bounce_pow = 6, .bounce_dir = 90}, -std::sqrt(40.0) + 0.2, 0,
       2},
  };
  for (const Case& c : cases) {
    floorRoom();
    auto* s = static_cast<objMirvoFBPOrbBounce*>(find_instance(scrFBPOrbBounce(400, 300, c.a)));
    double id = s->id;
    int bounces = 0;
    double last_v = 0;
    // The 400-step cap ends the loop if a star stays in play. The alive test stands before the
    // reads of s, which must not be touched once the star is gone.
    for (int i = 0; i < 400 && fx::alive(id); i++) {
      double before = s->bounce_count;
      fx::step();
      if (fx::alive(id) && s->bounce_count < before) {
        bounces++;
        if (bounces == 1) {
          if (!std::isnan(c.vspeed_after)) {
            EXPECT_NEAR(s->vspeed, c.vspeed_after, 1e-9);
          }
          EXPECT_NEAR(s->hspeed, c.hspeed_after, 1e-6);
          EXPECT_LT(s->vspeed, 0);
        }
        last_v = s->vspeed;
      }
    }
    EXPECT_EQ(bounces, c.bounces);
    EXPECT_FALSE(fx::alive(id)) << "falls through and out at last";
    // last_v starts at 0, so this also fails when no bounce was seen.
    EXPECT_LT(last_v, 0);
  }
}

TEST_F(FinalBoss1Orbs, StarsBurstingTogetherPlayOneSoundAndARisingStarCrossesBlocks) {
  floorRoom();
  for (int i = 0; i < 6; i++) scrFBPOrbBounce(300 + 40 * i, 300, {.speed = 0, .gravity = 0});
  with<objMirvoFBPOrbBounce>([](objMirvoFBPOrbBounce& s) { s.instance_destroy(); });
  EXPECT_EQ(voices(sndMirvoFBStarExplosion), 1);
  fx::step();
  // Starting under the floor at 3 px a step, the star rises 120 px in 40 steps, from 560 to 440,
  // through the floor blocks; its one bounce must still be unspent.
  auto* s = static_cast<objMirvoFBPOrbBounce*>(
      find_instance(scrFBPOrbBounce(400, 560, {.direction = 90, .speed = 3, .gravity = 0})));
  fx::step(40);
  EXPECT_EQ(s->bounce_count, 1);
  EXPECT_LT(s->y, 500);
}

TEST_F(FinalBoss1Orbs, AHoverRowDealsItsPlacesIntoPassesAndDropsThemOneAfterAnother) {
  floorRoom();
  auto* caller = instance_create<objMirvoParticle>(800, 200);
  scrFBASMultiHoverOrbs(*caller, 800, 999, 10, 75, 2, 50, 7);
  std::vector<std::pair<double, double>> rows;  // (fall time, target x)
  with<objMirvoFBPHoverBeamOrb>([&](objMirvoFBPHoverBeamOrb& o) {
    EXPECT_EQ(o.y, 200);
    EXPECT_EQ(o.target_y, 200) << "the y argument is not used";
    rows.emplace_back(o.time_until_fall, o.target_x);
  });
  std::sort(rows.begin(), rows.end());
  ASSERT_EQ(rows.size(), 10u);
  // The ten places start at 800 - 75 * 9 / 2 = 462.5 and stand 75 apart. The first pass takes
  // places 0, 2, 4, 6 and 8, the second the odd ones, and the fall times run on from one pass to
  // the next: 50, 57, up to 113.
  const double xs[] = {462.5, 612.5, 762.5, 912.5, 1062.5, 537.5, 687.5, 837.5, 987.5, 1137.5};
  for (size_t i = 0; i < 10; i++) {
    EXPECT_EQ(rows[i].first, 50 + 7 * static_cast<double>(i));
    EXPECT_EQ(rows[i].second, xs[i]);
  }
  floorRoom();
  caller = instance_create<objMirvoParticle>(800, 200);
  scrFBASMultiHoverOrbs(*caller, 800, 200, 10, 75, 3, 50, 7);
  // Ten places in three passes give three orbs a pass, so nine are made and one place stays empty.
  EXPECT_EQ(instance_number<objMirvoFBPHoverBeamOrb>(), 9);
}

TEST_F(FinalBoss1Orbs, ABlackOrbBurstsOnTheGroundWithABeamTwoShockwavesAndItsSmallOrbs) {
  struct Case {
    const char* what;
    std::function<void()> make;
    int small_orbs;
  };
  const Case cases[] = {
      {"hover-beam orb",
       [] {
         auto* o = instance_create<objMirvoFBPHoverBeamOrb>(600, 420);
         o->time_until_fall = 1;
       },
       4},
      {"fade-beam orb", [] { scrFBPFadeBeamOrb(600, 420, {.direction = 270, .speed = 6}); }, 0},
      {"fade-beam orb of 2.7", [] { scrFBPFadeBeamOrb(600, 420, {.direction = 270, .speed = 6, .projectile_count = 2.7}); },
       2},
  };
  for (const Case& c : cases) {
    floorRoom();
    c.make();
    int beams = 0, waves = 0, orbs = 0;
    // Stopping on the step the beam appears takes the counts at the burst itself, before the small
    // orbs or waves can end. A burst that does not come within 120 steps leaves beams at 0 and
    // fails below.
    for (int i = 0; i < 120 && beams == 0; i++) {
      fx::step();
      beams = instance_number<objMirvoFBPBeam>();
      waves = instance_number<objMirvoFBPShockwave>();
      orbs = instance_number<objMirvoFBPOrb>();
    }
    EXPECT_EQ(beams, 1) << c.what;
    EXPECT_EQ(waves, 2) << c.what;
    EXPECT_EQ(orbs, c.small_orbs) << c.what;
    EXPECT_EQ(voices(sndMirvoFBBlackOrbExplosion), 1) << c.what;
    with<objMirvoFBPBeam>([&](objMirvoFBPBeam& b) {
      EXPECT_EQ(b.image_angle, 90);
      EXPECT_EQ(b.tell_dur, 1);
    });
  }
}

TEST_F(FinalBoss1Orbs, ARicochetOrbTurnsAtWallsSlowsDropsAndBurstsOnTheFloor) {
  floorRoom([](RoomDef& d) {
    for (int y = 0; y < 512; y += 32) d.place<objBlock>(1000, y);
  });
  auto* o = instance_create<objMirvoFBPRicochetOrb>(900, 300);
  o->direction = 0;
  o->speed = 9;
  double id = o->id;
  o->time_until_fall = 30;
  // Fifteen steps at 9 px would reach x 1035, past the wall at 1000, so a turn must have happened.
  fx::step(15);
  EXPECT_LT(o->hspeed, 0) << "turned at the wall";
  EXPECT_EQ(o->is_falling, 0);
  fx::step(85);  // t 100: friction sets in
  EXPECT_EQ(o->friction, 0.25);
  // Friction of 0.25 takes at most 7.5 from the speed of 9 in 30 steps, so a zero hspeed here
  // comes from the stop and not from slowing down.
  fx::step(30);  // t 130: stops dead and drops
  EXPECT_EQ(o->is_falling, 1);
  EXPECT_EQ(o->hspeed, 0) << "stopped dead, then gravity";
  for (int i = 0; i < 200 && fx::alive(id); i++) fx::step();
  EXPECT_FALSE(fx::alive(id));
  EXPECT_EQ(instance_number<objMirvoFBPOrb>(), 3);
  EXPECT_EQ(instance_number<objMirvoFBPShockwave>(), 2);
}

}  // namespace
