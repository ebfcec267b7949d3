// Barrels and the launched Kid, the edge warps, the music pairs and the
// stage's end, each in a tiny room.
#include <gtest/gtest.h>

#include "assets/ids/tulmo.h"
#include "assets/rooms.h"
#include "frame/objWorld.h"
#include "frame/scripts.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/objWarps.h"
#include "stages/melbovo/legs.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/enemies.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/music.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"
#include "tests/gimmicks/hazards_fixture.h"
#include "stages/tulmo/globals_tulmo.h"

using namespace engine;

namespace {

// These tests place a few objects in a bare room through hz::start, or open a shipped room through
// fx::start, advance the engine with fx::step and then read what is left alive. The launched Kid
// is an object of his own: a barrel swallows objPlayer, a jump press turns him into
// objTulmoBarrelPlayerLaunch, and a solid, a frozen enemy, another barrel, a room exit or the
// final trigger ends that flight in its own way. Theme, mute and current song travel in global and
// the song pair in globalTulmo, so tests set these before the event or step that reads them.
// Pointers are fetched again with first<> wherever a step may have replaced the instance.
class TulmoFlight : public hz::Test {};

TEST_F(TulmoFlight, ABarrelHoldsTheKidAndFiresOnAJumpPress) {
  struct Case {
    double angle, dir, xscale;
  };
  // The shot leaves a quarter turn ahead of the barrel's angle, so 0 fires at 90, straight up, and
  // 270 fires at 360. Only that last one faces right.
  for (const Case& c : {Case{0, 90, -1}, Case{90, 180, -1}, Case{180, 270, -1}, Case{270, 360, 1}}) {
    hz::start([&c](RoomDef& d) { d.place<objTulmoBarrel>(400, 300).angle = c.angle; });
    // The legs stand far outside the barrel, so they can vanish only because the barrel removes
    // them along with the Kid, not because they touch it.
    instance_create<objMelbovoPlayerLegs>(-32, -32);
    instance_create<objPlayer>(400, 300);
    fx::step();
    auto* barrel = first<objTulmoBarrel>();
    EXPECT_EQ(barrel->inside, 1);
    EXPECT_FALSE(instance_exists<objPlayer>()) << "no Kid while in a barrel";
    EXPECT_FALSE(instance_exists<objMelbovoPlayerLegs>());
    fx::step(3);
    EXPECT_FALSE(instance_exists<objTulmoBarrelPlayerLaunch>()) << "nothing fires without a press";
    hz::tap(global.jumpButton[0]);
    auto* shot = first<objTulmoBarrelPlayerLaunch>();
    ASSERT_NE(shot, nullptr) << c.angle;
    EXPECT_EQ(barrel->inside, 0);
    // The shot starts 32 px from the barrel's centre and has already flown one step of 8, so it is
    // 40 px out. For angle 90 the direction is 180, which gives x 360 and y 300; the tolerance
    // absorbs the rounding of lengthdir.
    EXPECT_NEAR(shot->x, 400 + lengthdir_x(32, c.dir) + lengthdir_x(8, c.dir), 1e-9) << c.angle;
    EXPECT_NEAR(shot->y, 300 + lengthdir_y(32, c.dir) + lengthdir_y(8, c.dir), 1e-9);
    EXPECT_EQ(shot->speed, 8);
    EXPECT_EQ(shot->image_xscale, c.xscale) << c.angle;
    EXPECT_FALSE(instance_exists<objPlayer>()) << "no Kid in flight";
  }
}

TEST_F(TulmoFlight, AFlightEndsFlushAgainstASolidAsTheKidWithHisLegs) {
  hz::start([](RoomDef& d) {
    d.place<objBlock>(600, 200).yscale = 4;
    d.place<objTulmoBarrelPlayerLaunch>(300, 250, [](objTulmoBarrelPlayerLaunch& k) {
      k.direction = 0;
      k.speed = 8;
      k.image_xscale = 1;
    });
  });
  // The loop ends on the very step the flight disappears, so the checks below see the Kid as he
  // was handed back, before he falls. The wall is 300 px away, under 38 steps at speed 8, so the
  // bound of 60 leaves room.
  for (int s = 0; s < 60 && instance_exists<objTulmoBarrelPlayerLaunch>(); ++s) fx::step();
  EXPECT_FALSE(instance_exists<objTulmoBarrelPlayerLaunch>());
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->y, 250);
  EXPECT_LT(kid->x, 600);
  EXPECT_GT(kid->x, 590) << "flush against the wall";
  EXPECT_EQ(kid->vspeed, 0);
  EXPECT_EQ(kid->xScale, 1);
  // The flight had no legs with it, so the hand-back has to make one pair: none would leave the
  // Kid legless, two would leave a stray pair behind.
  EXPECT_EQ(instance_number<objMelbovoPlayerLegs>(), 1);
  auto* legs = first<objMelbovoPlayerLegs>();
  EXPECT_EQ(legs->x, kid->x) << "the new legs follow the Kid who came back";
  EXPECT_EQ(legs->y, kid->y);
}

// The Kid's mask is never mirrored, but a flight facing left (a barrel turned
// under 270) has its mask mirrored a pixel left of his: against a wall on the
// right he came back a pixel inside it, stuck, and the crush rule killed him.
// Walls are 32 wide and 384 tall (x 32..63 and 736..767, y 128..511) under a
// ledge that roofs the right wall's corner (x 704..735, y 96..127); the floor
// is y 544.
TEST_F(TulmoFlight, AFlightStoppedByASolidHandsTheKidBackOutsideIt) {
  // Directions are in degrees, counter-clockwise on screen, so 330 is down-right. The pair tx, ty
  // is a unit step, nonzero on one axis only, and tells the checks on which side to look for the
  // solid.
  struct Case {
    const char* what;
    double x, y, dir, xscale, asd;
    int tx, ty;  // toward the solid that stops the flight
  };
  const Case cases[] = {
      {"level into the right wall facing left", 500, 300, 0, -1, 0, 1, 0},
      {"down-right into the right wall (barrel at 240)", 500, 200, 330, -1, 0, 1, 0},
      {"up-right into the right wall, 8 px lower (barrel at -70)", 500, 400, 20, -1, 1, 1, 0},
      {"up-right into the right wall facing right", 500, 400, 30, 1, 0, 1, 0},
      {"up along the right wall into its roof", 731, 300, 90, -1, 0, 0, -1},
      {"level into the left wall", 300, 300, 180, -1, 0, -1, 0},
      {"up-left into the left wall facing right", 300, 400, 160, 1, 0, -1, 0},
      {"down-left into the left wall", 300, 200, 210, -1, 0, -1, 0},
      {"straight down onto the floor facing left", 400, 300, 270, -1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    hz::start([&c](RoomDef& d) {
      d.place<objBlock>(32, 128).yscale = 12;
      d.place<objBlock>(736, 128).yscale = 12;
      d.place<objBlock>(704, 96);
      d.place<objBlock>(0, 544).xscale = 25;
      d.place<objTulmoBarrelPlayerLaunch>(c.x, c.y, [&c](objTulmoBarrelPlayerLaunch& k) {
        k.direction = c.dir;
        k.speed = 8;
        k.image_xscale = c.xscale;
        k.asd = c.asd;
      });
    });
    global.gameStarted = 1;
    instance_create<objBetterBlockCtrl>(0, 0);  // the world's, with the crush rule
    // The steps run one at a time so that the Kid is examined on the step of the hand-back, before
    // gravity or the crush rule can move or remove him.
    for (int s = 0; s < 120 && instance_exists<objTulmoBarrelPlayerLaunch>(); ++s) fx::step();
    ASSERT_FALSE(instance_exists<objTulmoBarrelPlayerLaunch>()) << c.what;
    auto* kid = first<objPlayer>();
    // A missing Kid is recorded and the loop goes on, so one bad row does not hide the results of
    // the rows after it.
    if (!kid) {
      ADD_FAILURE() << c.what << ": no Kid after the hand-back";
      continue;
    }
    // Moving him 2 px toward the solid must hit something, which proves he is within 2 px of it.
    // Together with the place_free check at his own position below, this pins him between touching
    // and overlapping.
    EXPECT_FALSE(place_free(*kid, kid->x + 2 * c.tx, kid->y + 2 * c.ty)) << c.what << ": back where the flight touched";
    // Only the floor row has ty 1. A straight drop must not shift him sideways, and 543 is the
    // last pixel row above the floor at 544.
    if (c.ty == 1) {
      EXPECT_EQ(kid->x, c.x) << "the floor hand-back is as before";
      EXPECT_EQ(kid->bbox_bottom(), 543) << "flush on the floor";
    }
    // This step gives the crush rule its chance: a Kid left inside a solid dies here. He is looked
    // up again because the old pointer may no longer be valid.
    fx::step();
    kid = first<objPlayer>();
    if (!kid) {
      ADD_FAILURE() << c.what << ": the Kid died a step later";
      continue;
    }
    EXPECT_TRUE(place_free(*kid, kid->x, kid->y)) << c.what << ": inside a solid at " << kid->x << "," << kid->y;
  }
}

TEST_F(TulmoFlight, EnemiesStopTheFlightInIceAndKillItInFire) {
  for (double theme : {0.0, 1.0}) {
    hz::start([](RoomDef& d) {
      d.place<objTulmoEnemy_1>(500, 250);
      d.place<objTulmoBarrelPlayerLaunch>(300, 250, [](objTulmoBarrelPlayerLaunch& k) {
        k.direction = 0;
        k.speed = 8;
      });
    });
    global.gameStarted = 1;
    global.theme = theme;
    // The enemy was created before the theme was set, so event_user(0) makes it take up the new
    // theme; in ice that turns it into a solid block.
    first<objTulmoEnemy_1>()->event_user(0);
    // The enemy is 200 px ahead, 25 steps at speed 8, so the flight has met it well before 60.
    fx::step(60);
    EXPECT_FALSE(instance_exists<objTulmoBarrelPlayerLaunch>());
    // The flight is over in both themes, so whether a Kid exists is what tells a stop from a
    // death: a solid enemy hands him back, a burning one does not.
    EXPECT_EQ(instance_exists<objPlayer>(), theme == 1) << "theme " << theme;
  }
}

TEST_F(TulmoFlight, AnotherBarrelCatchesTheFlight) {
  hz::start([](RoomDef& d) {
    d.place<objTulmoBarrel>(600, 250);
    d.place<objTulmoBarrelPlayerLaunch>(300, 250, [](objTulmoBarrelPlayerLaunch& k) {
      k.direction = 0;
      k.speed = 8;
    });
  });
  fx::step(60);
  EXPECT_FALSE(instance_exists<objTulmoBarrelPlayerLaunch>());
  EXPECT_FALSE(instance_exists<objPlayer>());
  // With neither a flight nor a Kid in the room, the inside flag is the proof that the barrel
  // holds him and that he was not simply lost.
  EXPECT_EQ(first<objTulmoBarrel>()->inside, 1);
}

TEST_F(TulmoFlight, EdgeWarpsWrapThenAddTheirOffset) {
  struct Case {
    double w, h, kx, ky, addX, addY, ex, ey;
  };
  // The position is first wrapped by the size of the room being left, then the offset is added. In
  // the first row -5 + 608 = 603 and 603 + 2432 = 3035; in the second -5 + 3200 = 3195 and 3195 -
  // 800 = 2395.
  const Case cases[] = {
      {2400, 608, 200, -5, 0, 2432, 200, 3035},   // up out of the main room into the climb
      {3200, 608, -5, 450, -800, 0, 2395, 450},   // back from the last room to the lava run
      {800, 608, -5, 480, 800, -1, 1595, 479},    // out of the secret room
      {800, 3040, 220, 3045, 0, 0, 220, 5},       // down out of the climb
  };
  for (const Case& c : cases) {
    // The target is as wide and as tall as the largest arrival needs, so each expected position
    // lies inside it and cannot set off another exit.
    int target = fx::room("rTulmoWarpTarget", [](RoomDef& d) { d.width = 3200; d.height = 3040; });
    hz::start([&c, target](RoomDef& d) {
      d.width = c.w;
      d.height = c.h;
      Placement& p = d.place<objTulmoRTM_Warp>(c.kx - 16, c.ky - 16, [&c, target](objTulmoRTM_Warp& w) {
        w.roomTo = target;
        w.addX = c.addX;
        w.addY = c.addY;
      });
      p.xscale = p.yscale = 2;
    });
    // Flipped gravity is set beforehand so that the last check can tell a kept value from one put
    // back to normal.
    global.grav = -1;
    auto* kid = instance_create<objPlayer>(c.kx, c.ky);
    // Without gravity he hardly moves during the step, so a tolerance of 3 px is enough for the
    // arrival.
    kid->gravity = 0;
    fx::step();
    EXPECT_EQ(room, target);
    kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr);
    EXPECT_NEAR(kid->x, c.ex, 3) << c.kx << "," << c.ky;
    EXPECT_NEAR(kid->y, c.ey, 3);
    EXPECT_EQ(global.grav, -1) << "the warp keeps gravity";
  }
}

// The flight leaves by what it touches, not by the room a changer names: the
// climb's top exit still names the empty template room.
TEST_F(TulmoFlight, AFlightLeavesForTheLaunchSceneOrTheLavaRunByWhatItTouches) {
  struct Case {
    bool marker;
    int expect;
  };
  int empty = fx::room("rTulmoEmptyTarget", [](RoomDef&) {});
  for (const Case& c : {Case{false, rTulmo03_Intro}, Case{true, rTulmo03}}) {
    hz::start([&c, empty](RoomDef& d) {
      if (c.marker)
        d.place<objTulmoWall>(400, 284);
      else
        d.place<objOutsideRoomChanger>(400, 284, [empty](objOutsideRoomChanger& o) { o.roomTo = empty; });
      d.place<objTulmoBarrelPlayerLaunch>(300, 300, [](objTulmoBarrelPlayerLaunch& k) {
        k.direction = 0;
        k.speed = 8;
      });
    });
    // The loop stops on arrival because the launch scene places a flight and an objTulmoWall of
    // its own, so further steps could carry the room onward and hide the right answer.
    for (int s = 0; s < 40 && room != c.expect; ++s) fx::step();
    EXPECT_EQ(room, c.expect) << (c.marker ? "marker" : "changer");
  }
}

TEST_F(TulmoFlight, AKidStillInsideTheRoomIsNotWarped) {
  int target = fx::room("rTulmoWarpTarget", [](RoomDef&) {});
  hz::start([target](RoomDef& d) {
    d.place<objTulmoRTM_Warp>(300, -16, [target](objTulmoRTM_Warp& w) { w.roomTo = target; }).xscale = 3;
    d.place<objBlock>(280, 0).xscale = 5;
  });
  int here = room;
  // Touching the warp is not enough, the Kid must also be past the edge. Here he is at y 0, still
  // inside, whereas -5 in the table of the test above counts as out.
  instance_create<objPlayer>(320, 0);
  fx::step(3);
  EXPECT_EQ(room, here);
}

TEST_F(TulmoFlight, TheFlyingKidEndsTheStageOnTheStepsOfTheFade) {
  hz::start([](RoomDef& d) {
    d.place<objTulmoTransitionFinal>(700, 300).yscale = 3;
    d.place<objTulmoBarrelPlayerLaunch>(600, 320, [](objTulmoBarrelPlayerLaunch& k) {
      k.direction = 0;
      k.speed = 8;
    });
  });
  auto* end = first<objTulmoTransitionFinal>();
  int touch = -1;
  // The step of the touch counts as step 0 of the fade, so it has to be found exactly; a single
  // long fx::step would blur the numbers that follow.
  for (int s = 1; s <= 30 && touch < 0; ++s) {
    fx::step();
    if (!instance_exists<objTulmoBarrelPlayerLaunch>()) touch = s;
  }
  ASSERT_GT(touch, 0);
  fx::step(19);
  EXPECT_EQ(end->alpha, 0);
  fx::step();
  EXPECT_DOUBLE_EQ(end->alpha, 0.0025) << "step 20";
  // Alpha grows by 0.0025 a step from step 20 on. By step 419 that makes 400 additions, 400 *
  // 0.0025 = 1, compared with a tolerance because the sum gathers rounding errors.
  fx::step(399);
  EXPECT_NEAR(end->alpha, 1, 1e-9) << "step 419";
  fx::step(50);
  EXPECT_FALSE(instance_exists<objStageClearUI>()) << "not before step 470";
  fx::step();
  EXPECT_TRUE(instance_exists<objStageClearUI>());
}

TEST_F(TulmoFlight, TheKidOnFootDoesNotEndTheStage) {
  hz::start([](RoomDef& d) {
    d.place<objBlock>(0, 480).xscale = 25;
    d.place<objTulmoTransitionFinal>(400, 416).yscale = 2;
  });
  instance_create<objPlayer>(410, 470);
  // The Kid stands within the trigger's column for 600 steps, longer than the 470 a flight needs
  // to bring up the clear screen, so a late start of the fade would show too.
  fx::step(600);
  EXPECT_EQ(first<objTulmoTransitionFinal>()->alpha, 0);
  EXPECT_FALSE(instance_exists<objStageClearUI>());
}

TEST_F(TulmoFlight, ASwitchContinuesTheOtherSongAtTheSamePlace) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rTulmo01_Secret));
  auto* music = first<objTulmoSetMusic>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(global.currentMusicID, musTulmoFire_1);
  // A place well inside the song makes a restart from 0 visible after the switch below.
  audio_sound_set_track_position(global.currentMusic, 40);
  global.theme = 1;
  music->event_user(0);
  EXPECT_EQ(global.currentMusicID, musTulmoIce_1);
  EXPECT_NEAR(audio_sound_get_track_position(global.currentMusic), 40, 1e-6);
  // This is just beyond the loop point of the first pair, so a single step must bring the song
  // back to its beginning.
  audio_sound_set_track_position(global.currentMusic, 86.45);
  fx::step();
  EXPECT_LT(audio_sound_get_track_position(global.currentMusic), 1) << "looped back at 86.43";
  // musicType chooses the pair and the theme chooses the song within it. event_user(1) applies a
  // changed pair, as event_user(0) does a changed theme.
  globalTulmo.musicType = 3;
  music->event_user(1);
  EXPECT_EQ(global.currentMusicID, musTulmoIce_3);
  // At 90 the first pair would already have looped. That the song plays on shows the loop point is
  // taken from the pair now playing.
  audio_sound_set_track_position(global.currentMusic, 90);
  fx::step();
  EXPECT_GT(audio_sound_get_track_position(global.currentMusic), 90) << "pair 3 loops only at 100.763";
}

// The pause menu's music switch brings the stage's own song back, as Ctrl+M does: its
// music object holds a table of songs, so it picks the one of the theme.
TEST_F(TulmoFlight, ThePauseMenuUnmutesTheThemeSong) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rTulmo01_Secret));
  objWorld* world = first<objWorld>();
  // The room's own placements hold no objWorld, so one is made by hand when none came with the
  // start.
  if (!world) world = instance_create<objWorld>(0, 0);
  ASSERT_NE(world, nullptr);
  ASSERT_EQ(global.currentMusicID, musTulmoFire_1);
  world->scrPauseToggleMusic();
  EXPECT_EQ(global.muteMusic, 1);
  EXPECT_FALSE(audio_is_playing(global.currentMusic));
  // The theme changes while the music is muted, so unmuting has to choose the song afresh;
  // resuming the one that was stopped would bring back the fire song.
  global.theme = 1;
  world->scrPauseToggleMusic();
  EXPECT_EQ(global.muteMusic, 0);
  EXPECT_EQ(global.currentMusicID, musTulmoIce_1);
  EXPECT_TRUE(audio_is_playing(global.currentMusic));
}

// The stage moves on to its next song pair where its music changes stand: the
// climb's on foot, the launch scene's in flight, the trigger gone afterwards.
TEST_F(TulmoFlight, TheMusicChangesMoveToTheNextPairOnFootAndInFlight) {
  struct Case {
    int room;
    bool flying;
    double type;
    int song;
  };
  for (const Case& c : {Case{rTulmo02, false, 2, musTulmoFire_2}, Case{rTulmo03_Intro, true, 3, musTulmoFire_3}}) {
    global = Globals{};
    ASSERT_TRUE(fx::start(c.room));
    auto* change = first<objTulmoMusicChange>();
    ASSERT_NE(change, nullptr);
    // The pair is set one below the expected one, so the check on musicType passes only if the
    // trigger itself moved it on.
    globalTulmo.musicType = c.type - 1;  // as the stage arrives from the room before
    // On foot the room's Kid is replaced by one standing on the trigger, which spares the climb up
    // to it. The launch scene needs no such help, as its own flight reaches the trigger.
    if (!c.flying) {
      with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
      instance_create<objPlayer>(change->x + 16, change->y + 16);
    }
    for (int s = 0; s < 20 && instance_exists<objTulmoMusicChange>(); ++s) fx::step();
    EXPECT_FALSE(instance_exists<objTulmoMusicChange>()) << "acts once, then goes";
    EXPECT_EQ(globalTulmo.musicType, c.type) << c.room;
    EXPECT_EQ(global.currentMusicID, c.song) << c.room;
  }
}

}  // namespace

